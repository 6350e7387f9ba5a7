#pragma once

#include "registerrecord.h"

#include <QList>
#include <QString>

// The Bible register of the run: read once at start-up and kept until the program ends.
class BibleRegister
{
public:
    static constexpr const char *FileName = "Register.dat";

    // Reads "Register.dat" of the folder; a missing file leaves one empty record.
    void load(const QString &programFolder);
    void setRecords(QList<RegisterRecord> records) { m_records = std::move(records); }

    const QList<RegisterRecord> &records() const { return m_records; }
    // Records with an empty keyword count too.
    int count() const { return int(m_records.size()); }
    // 0 when the whole file was read; else the line that ended the loading.
    int failedLine() const { return m_failedLine; }

    struct Line
    {
        QString text;
        int record = 0; // number of the record in file order, from 0
    };
    // A line for every record whose keyword is not blank, in file order.
    QList<Line> lines() const;

    // keyword - reference text chapter,verse
    static QString lineText(const RegisterRecord &record);
    // The BookIndex of the record's file book number; -1 when no book has it.
    static int bookIndex(const RegisterRecord &record);
    // Short name chapter,verse; the name is empty when no book has the record's number.
    static QString referenceLabel(const RegisterRecord &record);

    static BibleRegister &instance();

private:
    QList<RegisterRecord> m_records{RegisterRecord{}};
    int m_failedLine = 0;
};
