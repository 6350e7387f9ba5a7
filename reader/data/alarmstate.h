#pragma once

#include <QString>
#include <QtGlobal>

// The one daily alarm: its time, its notification text and whether it is armed.
struct AlarmState
{
    quint8 hour = 0;
    quint8 minute = 0;
    QString text;
    bool armed = false;

    friend bool operator==(const AlarmState &, const AlarmState &) = default;
};
