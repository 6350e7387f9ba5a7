#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// What the good word and the tips window show: a randomly chosen line of their file.
class LineChooser
{
public:
    // next() gives numbers in [0, 1).
    explicit LineChooser(std::function<double()> next);
    // Seeded from the seconds since midnight, as each opening reseeds.
    static LineChooser seededNow();

    // Reads "goodword.dat" or "tipofday.dat" of the folder. False when the file is missing;
    // the text is then the missing-file message.
    bool load(const QString &programFolder, const QString &fileName, bool lineBreakAfterMessage);
    void setLines(QStringList lines);

    // Picks a line anew (the same can come again) and returns the text to show.
    QString next();

    const QString &text() const { return m_text; }
    int current() const { return m_current; } // 1-based; 0 before the first pick
    int count() const { return int(m_lines.size()); }

    static QString missingFileText(const QString &fileName, bool lineBreak);

private:
    std::function<double()> m_random;
    QStringList m_lines;
    int m_current = 0;
    QString m_text;
};
