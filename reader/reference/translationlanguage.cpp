#include "translationlanguage.h"

#include "versetexts.h"

#include <QRegularExpression>
#include <QSet>

bool TranslationLanguage::isGerman(const QString &dataFile)
{
    // Short words every German Bible uses in these verses and no English or Spanish one does.
    static const QSet<QString> german = {
        QStringLiteral("und"),    QStringLiteral("der"),  QStringLiteral("die"),
        QStringLiteral("das"),    QStringLiteral("den"),  QStringLiteral("dem"),
        QStringLiteral("nicht"),  QStringLiteral("ist"),  QStringLiteral("ich"),
        QStringLiteral("gott"),   QStringLiteral("mit"),  QStringLiteral("auf"),
        QStringLiteral("welt"),   QStringLiteral("sohn"), QStringLiteral("herr"),
        QStringLiteral("himmel"), QStringLiteral("erde"), QStringLiteral("wird"),
    };
    struct Verse
    {
        int book, chapter, verse;
    };
    static const Verse probes[] = {{0, 1, 1}, {18, 23, 1}, {42, 3, 16}, {44, 8, 28}};
    static const QRegularExpression split(QStringLiteral("[^\\p{L}]+"));
    VerseTexts texts(dataFile);
    int words = 0;
    int hits = 0;
    for (const Verse &v : probes) {
        const auto text = texts.text(v.book, v.chapter, v.verse);
        if (!text)
            continue;
        for (const QString &word : text->toLower().split(split, Qt::SkipEmptyParts)) {
            ++words;
            hits += german.contains(word) ? 1 : 0;
        }
    }
    // A German text has about one such word in four; others next to none.
    return words >= 10 && hits * 8 >= words;
}
