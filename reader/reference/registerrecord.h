#pragma once

#include <QString>
#include <QtGlobal>

// One entry of the Bible register: a keyword leading to a verse.
struct RegisterRecord
{
    QString keyword;
    quint8 book = 0; // FileBookNumber 1..66 as the data files number their books
    QString referenceText;
    quint8 chapter = 0; // 1-based
    quint8 verse = 0;   // 1-based

    friend bool operator==(const RegisterRecord &, const RegisterRecord &) = default;
};
