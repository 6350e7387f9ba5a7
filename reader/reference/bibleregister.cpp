/*
 * Holds the records read by RegisterFile and turns them into display text. load() replaces the
 * records and the failed line together; lines() and the static helpers only read.
 */
#include "bibleregister.h"

#include "registerfile.h"

#include "bookcatalogue.h"
#include "programfolder.h"

void BibleRegister::load(const QString &programFolder)
{
    const RegisterFile::Contents contents =
        RegisterFile::load(ProgramFolder::join(programFolder, QLatin1String(FileName)));
    m_records = contents.records;
    m_failedLine = contents.failedLine;
}

QList<BibleRegister::Line> BibleRegister::lines() const
{
    QList<Line> lines;
    for (int i = 0; i < m_records.size(); ++i) {
        // The index counts blank records too: if the middle one of three has no keyword, the lines
        // carry 0 and 2, which still fit records().
        if (!m_records[i].keyword.trimmed().isEmpty())
            lines.append({lineText(m_records[i]), i});
    }
    return lines;
}

QString BibleRegister::lineText(const RegisterRecord &record)
{
    return record.keyword + QStringLiteral(" - ") + record.referenceText + QLatin1Char(' ') +
           QString::number(record.chapter) + QLatin1Char(',') + QString::number(record.verse);
}

int BibleRegister::bookIndex(const RegisterRecord &record)
{
    return BookCatalogue::bookIndexOfFileBookNumber(record.book);
}

QString BibleRegister::referenceLabel(const RegisterRecord &record)
{
    const int book = bookIndex(record);
    // bookIndex() gives -1 for an unknown number, and the label then starts with the space, as in
    // " 3,16".
    const QString name = book >= 0 ? BookCatalogue::shortName(book) : QString();
    return name + QLatin1Char(' ') + QString::number(record.chapter) + QLatin1Char(',') +
           QString::number(record.verse);
}

BibleRegister &BibleRegister::instance()
{
    static BibleRegister shared;
    return shared;
}
