// TranslationSelectors: open selectors take in a translation installed while the program runs.
#include "translationselectors.h"

#include "bibletextwriter.h"
#include "translationtable.h"

#include <QComboBox>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Both tests write real translation files, fill combo boxes from a table the way a window would,
// then change the table and call refill(). They share m_dir, so the later test overwrites files of
// the same title.
class TstTranslationSelectors : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void refillKeepsTheChosenTranslation();
    void goneTranslationChoosesTheFirst();

private:
    QString write(const QString &title, int number);
    QTemporaryDir m_dir;
};

// Returns the path of the written file, or an empty string if writing failed.
QString TstTranslationSelectors::write(const QString &title, int number)
{
    BibleTextWriter writer;
    writer.setTitle(title);
    writer.setTranslationNumber(number);
    const QString path = QDir(m_dir.path()).filePath(title + QStringLiteral(".btd"));
    return writer.write(path) ? path : QString();
}

void TstTranslationSelectors::refillKeepsTheChosenTranslation()
{
    TranslationTable table;
    const QString web = write(QStringLiteral("WEB"), 0);
    const QString kjv = write(QStringLiteral("KJV"), 2);
    table.assign({web, kjv});
    QComboBox textView;
    auto closedWindow = std::make_unique<QComboBox>();
    // Each entry carries its slot as data, since list position and slot differ: KJV is entry 1 but
    // slot 2.
    for (QComboBox *selector : {&textView, closedWindow.get()}) {
        for (const auto &item : table.selectorItems())
            selector->addItem(item.title, item.slot);
        TranslationSelectors::track(selector, true);
    }
    textView.setCurrentIndex(1); // KJV, slot 2
    // This selector is destroyed while still tracked; refill() must pass over it.
    closedWindow.reset();
    // Created after the choice above, so only changes made by refill() are counted.
    QSignalSpy changes(&textView, &QComboBox::currentIndexChanged);

    const QString luther = write(QStringLiteral("Luther"), 1);
    table.clear();
    table.assign({web, luther, kjv});
    TranslationSelectors::refill(table);

    QCOMPARE(textView.count(), 3);
    QCOMPARE(textView.itemText(1), QStringLiteral("Luther"));
    QCOMPARE(textView.itemData(1).toInt(), 1);
    // KJV moves from entry 1 to entry 2, yet its slot stays chosen.
    QCOMPARE(textView.currentData().toInt(), 2);
    QCOMPARE(textView.currentText(), QStringLiteral("KJV"));
    // The index moved without a signal, so a window would not reload the text it already shows.
    QCOMPARE(changes.size(), 0);
}

void TstTranslationSelectors::goneTranslationChoosesTheFirst()
{
    TranslationTable table;
    const QString web = write(QStringLiteral("WEB"), 0);
    const QString kjv = write(QStringLiteral("KJV"), 2);
    table.assign({web, kjv});
    QComboBox selector;
    for (const auto &item : table.selectorItems())
        selector.addItem(item.title, item.slot);
    TranslationSelectors::track(&selector, false);
    selector.setCurrentIndex(1);
    // Watches from entry 1, whose translation is about to disappear.
    QSignalSpy changes(&selector, &QComboBox::currentIndexChanged);
    table.clear();
    table.assign({web});
    TranslationSelectors::refill(table);
    QCOMPARE(selector.count(), 1);
    QCOMPARE(selector.currentData().toInt(), 0);
    QCOMPARE(changes.size(), 1); // the window loads the translation it now shows
}

QTEST_MAIN(TstTranslationSelectors)
#include "tst_translationselectors.moc"
