/*
 * Holds a file's lines and picks one through a number function given at construction, so a fixed
 * function gives repeatable picks. load() replaces the lines and picks at once; when the file is
 * missing it changes the text alone and keeps the earlier lines.
 */
#include "linechooser.h"

#include "linefile.h"
#include "programfolder.h"

#include <QRandomGenerator>
#include <QTime>

#include <memory>

LineChooser::LineChooser(std::function<double()> next)
    : m_random(std::move(next))
{
}

LineChooser LineChooser::seededNow()
{
    auto generator = std::make_shared<QRandomGenerator>(
        quint32(QTime::currentTime().msecsSinceStartOfDay() / 1000));
    // The generator is shared, so copies of the chooser draw from one sequence.
    return LineChooser([generator] { return generator->generateDouble(); });
}

QString LineChooser::missingFileText(const QString &fileName, bool lineBreak)
{
    return QStringLiteral("Die Datei ") + fileName + QStringLiteral(" wurde nicht gefunden? ") +
           (lineBreak ? QStringLiteral("\r\n") : QString());
}

bool LineChooser::load(const QString &programFolder, const QString &fileName,
                       bool lineBreakAfterMessage)
{
    const std::optional<QStringList> lines =
        LineFile::read(ProgramFolder::join(programFolder, fileName));
    if (!lines) {
        m_text = missingFileText(fileName, lineBreakAfterMessage);
        return false;
    }
    setLines(*lines);
    next();
    return true;
}

void LineChooser::setLines(QStringList lines)
{
    m_lines = std::move(lines);
    m_current = 0;
}

QString LineChooser::next()
{
    const int n = count();
    // With four lines, 0.5 gives int(3.0) = 3, the third line. Without lines the position becomes
    // 1 and the text stays as it was.
    m_current = int(m_random() * n + 1);
    if (m_current > n)
        m_current = 1;
    if (n > 0)
        m_text = m_lines[m_current - 1];
    return m_text;
}
