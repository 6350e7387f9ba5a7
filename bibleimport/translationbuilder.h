#pragma once

#include "sourcebible.h"

#include "result.h"

#include <QByteArray>
#include <QString>

#include <functional>

// Makes a complete Bible text data file from a source: every book's text, headings, verse
// index and three page tables, compressed and checksummed.
class TranslationBuilder
{
public:
    struct Options
    {
        QString title; // empty: the source's title
        int translationNumber = 0;
        int compression = 1;
        std::function<void(int bookIndex)> progress;
        // Asked before each book; true stops the build with "Abgebrochen.".
        std::function<bool()> cancelled;
    };

    static Result<QByteArray> build(const SourceBible &bible, const Options &options);
};
