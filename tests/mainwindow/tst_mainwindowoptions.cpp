/*
 * Checks how MainWindowOptions turns the text kept in a SettingsStore into typed start options.
 * The value tests save one raw string under its section and key, call MainWindowOptions::read() on
 * the same store and compare one field with the expected value. init() builds a new store in its
 * own temporary directory before every test function and every data row, so no stored value
 * carries over. The _data() functions hold the odd inputs: other spellings, spaces, empty text,
 * words and numbers out of range.
 */
#include "mainwindowoptions.h"

#include "settingsstore.h"

#include <QTemporaryDir>
#include <QTest>

class TestMainWindowOptions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void emptyStoreGivesDefaults();
    void toolsPanel_data();
    void toolsPanel();
    void alarmOn_data();
    void alarmOn();
    void numbers_data();
    void numbers();
    void toolsPanelWrittenAsBooleanText();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<SettingsStore> m_store;
};

void TestMainWindowOptions::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // The path lies inside the directory made one line above, so the directory has to exist first.
    // cleanup() goes the other way round and lets go of the store before the directory is removed.
    m_store = std::make_unique<SettingsStore>(m_dir->filePath(QStringLiteral("store.conf")));
}

void TestMainWindowOptions::cleanup()
{
    m_store.reset();
    m_dir.reset();
}

void TestMainWindowOptions::emptyStoreGivesDefaults()
{
    const MainWindowOptions o = MainWindowOptions::read(*m_store);
    QCOMPARE(o.toolsPanel, true);
    QCOMPARE(o.showGoodWord, 1);
    QCOMPARE(o.showTips, 1);
    QCOMPARE(o.alarmOn, false);
    QCOMPARE(o.newMenuShow, 1);
    QCOMPARE(o.newMenuXP, 1);
    QCOMPARE(o.windowState, 1);
}

// In these rows the panel is hidden by the word false in several spellings and by zero, even with
// spaces around it. Empty text, an unknown word and a number too large for 64 bits leave it shown.
void TestMainWindowOptions::toolsPanel_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("shown");
    QTest::newRow("True") << "True" << true;
    QTest::newRow("true") << "true" << true;
    QTest::newRow("minus-one") << "-1" << true;
    QTest::newRow("one") << "1" << true;
    QTest::newRow("False") << "False" << false;
    QTest::newRow("false") << "false" << false;
    QTest::newRow("FALSE") << "FALSE" << false;
    QTest::newRow("zero") << "0" << false;
    QTest::newRow("zero-with-spaces") << " 0 " << false;
    QTest::newRow("empty") << "" << true;
    QTest::newRow("word") << "nein" << true;
    QTest::newRow("huge-number") << "99999999999999999999" << true;
}

void TestMainWindowOptions::toolsPanel()
{
    QFETCH(QString, stored);
    QFETCH(bool, shown);
    m_store->save(QStringLiteral("Options"), QStringLiteral("ToolsPanel"), stored);
    QCOMPARE(MainWindowOptions::read(*m_store).toolsPanel, shown);
}

// Stricter than the tools panel: of these texts the exact "1" alone arms the alarm. "True" and
// "-1" switch the panel on but leave the alarm off, and so does a 1 with a space before it.
void TestMainWindowOptions::alarmOn_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("armed");
    QTest::newRow("one") << "1" << true;
    QTest::newRow("zero") << "0" << false;
    QTest::newRow("True") << "True" << false;
    QTest::newRow("minus-one") << "-1" << false;
    QTest::newRow("one-with-space") << " 1" << false;
    QTest::newRow("empty") << "" << false;
}

void TestMainWindowOptions::alarmOn()
{
    QFETCH(QString, stored);
    QFETCH(bool, armed);
    m_store->save(QStringLiteral("UserTimer"), QStringLiteral("On"), stored);
    QCOMPARE(MainWindowOptions::read(*m_store).alarmOn, armed);
}

void TestMainWindowOptions::numbers_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("value");
    QTest::newRow("window-state-2") << "WindowState"
                                    << "2" << 2;
    // The accepted range is 0 to 2, and a number outside it becomes the default 1 rather than the
    // nearest limit: 3 does not become 2, and -3 does not become 0.
    QTest::newRow("window-state-3-to-default") << "WindowState"
                                               << "3" << 1;
    QTest::newRow("window-state-negative-to-default") << "WindowState"
                                                      << "-3" << 1;
    QTest::newRow("window-state-0") << "WindowState"
                                    << "0" << 0;
    QTest::newRow("window-state-word") << "WindowState"
                                       << "oben" << 1;
    QTest::newRow("window-state-fraction") << "WindowState"
                                           << "1.5" << 1;
    QTest::newRow("good-word-off") << "Show Good Word at Startup"
                                   << "0" << 0;
    QTest::newRow("good-word-word") << "Show Good Word at Startup"
                                    << "ja" << 1;
    QTest::newRow("tips-off") << "Show Tips at Startup"
                              << "0" << 0;
    QTest::newRow("new-menu-off") << "NewMenuShow"
                                  << "0" << 0;
    QTest::newRow("new-menu-spaces") << "NewMenuShow"
                                     << " 0 " << 0;
    // Unlike WindowState, this value is passed on as stored: 2 stays 2 instead of falling back to
    // 1.
    QTest::newRow("xp-look-off") << "NewMenuXP"
                                 << "2" << 2;
}

void TestMainWindowOptions::numbers()
{
    QFETCH(QString, key);
    QFETCH(QString, stored);
    QFETCH(int, value);
    m_store->save(QStringLiteral("Options"), key, stored);
    const MainWindowOptions o = MainWindowOptions::read(*m_store);
    // A key used in numbers_data() needs an entry here. value() returns 0 for a key it does not
    // find, which would equal the expected 0 of the rows that switch something off.
    const QHash<QString, int> read = {{QStringLiteral("WindowState"), o.windowState},
                                      {QStringLiteral("Show Good Word at Startup"), o.showGoodWord},
                                      {QStringLiteral("Show Tips at Startup"), o.showTips},
                                      {QStringLiteral("NewMenuShow"), o.newMenuShow},
                                      {QStringLiteral("NewMenuXP"), o.newMenuXP}};
    QCOMPARE(read.value(key), value);
}

void TestMainWindowOptions::toolsPanelWrittenAsBooleanText()
{
    QCOMPARE(MainWindowOptions::booleanText(true), QStringLiteral("True"));
    QCOMPARE(MainWindowOptions::booleanText(false), QStringLiteral("False"));
    // What is written reads back as itself.
    for (const bool value : {true, false}) {
        m_store->save(QStringLiteral("Options"), QStringLiteral("ToolsPanel"),
                      MainWindowOptions::booleanText(value));
        QCOMPARE(MainWindowOptions::read(*m_store).toolsPanel, value);
    }
}

// Runs without an application object, which is enough because nothing here uses widgets or an
// event loop.
QTEST_APPLESS_MAIN(TestMainWindowOptions)
#include "tst_mainwindowoptions.moc"
