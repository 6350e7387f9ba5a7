/*
 * Works the good word, tip and alarm windows through their buttons and boxes and checks labels,
 * stored settings and the alarm state. The text windows read a .dat file from the folder they are
 * given, so a test that needs lines writes the file before it builds the window. The alarm window
 * takes its start values from m_state and the switch, stores time and text on OK, but passes its
 * check box on to the switch at once.
 */
#include "frmdialog.h"
#include "frmtimer.h"
#include "frmtip.h"

#include "persistedstate.h"
#include "settingsstore.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>

namespace {

class FakeSwitch : public AlarmSwitch
{
public:
    bool isAlarmArmed() const override { return armed; }
    void setAlarmArmed(bool on) override
    {
        armed = on;
        // Counts every call, even one that repeats the present state, so a needless call shows up
        // in the total.
        ++changes;
    }
    bool armed = false;
    int changes = 0;
};

} // namespace

// The good word, the tips and the alarm window driven as a user drives them.
class TestExtrasWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void goodWordShowsItsOneLineAndUntickingWritesZero();
    void tipWithoutFileSaysSo();
    void markupInALineShowsAsWritten_data();
    void markupInALineShowsAsWritten();
    void alarmOkStoresTimeAndText();
    void alarmAbbrechenDiscards();
    void alarmSwitchActsAtOnce();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<SettingsStore> m_store;
    PersistedState m_state;
    FakeSwitch m_switch;
};

// QtTest uses one test object for all slots, so these fields outlive a test. The alarm returns to
// 7:05 "Tee" and the switch to off with no changes, whatever the test before left behind.
void TestExtrasWindows::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_store = std::make_unique<SettingsStore>(m_dir->filePath("store.ini"));
    m_state.setAlarm(AlarmState{7, 5, QStringLiteral("Tee"), false});
    m_switch = FakeSwitch();
}

void TestExtrasWindows::goodWordShowsItsOneLineAndUntickingWritesZero()
{
    QFile file(m_dir->filePath("goodword.dat"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The line ends in CR LF, and the label must show it without either.
    file.write("Gott ist die Liebe. (1.Joh 4,16)\r\n");
    file.close();
    frmDialog dialog(*m_store, m_dir->path());
    auto *text = dialog.findChild<QLabel *>(QStringLiteral("lblGoodWordText"));
    QCOMPARE(text->text(), QStringLiteral("Gott ist die Liebe. (1.Joh 4,16)"));
    // With a single line in the file the next word is the same one again.
    dialog.findChild<QPushButton *>(QStringLiteral("NextWordCmd"))->click();
    QCOMPARE(text->text(), QStringLiteral("Gott ist die Liebe. (1.Joh 4,16)"));

    auto *box = dialog.findChild<QCheckBox *>(QStringLiteral("chkLoadGoodWordAtStartup"));
    QVERIFY(box->isChecked()); // default 1
    // The setting is written by the click itself, while the dialog is still open.
    box->click();
    QCOMPARE(m_store->get(QStringLiteral("Options"), QStringLiteral("Show Good Word at Startup")),
             QStringLiteral("0"));
}

void TestExtrasWindows::tipWithoutFileSaysSo()
{
    // The stored "0" has to be in place before the dialog is built, which reads it for its check
    // box.
    m_store->save(QStringLiteral("Options"), QStringLiteral("Show Tips at Startup"),
                  QStringLiteral("0"));
    frmTip dialog(*m_store, m_dir->path());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Tips und Tricks"));
    auto *text = dialog.findChild<QLabel *>(QStringLiteral("lblTipText"));
    QCOMPARE(text->text(), QStringLiteral("Die Datei tipofday.dat wurde nicht gefunden? "));
    // Asking for another tip without a file repeats the message and must not empty the label.
    dialog.findChild<QPushButton *>(QStringLiteral("cmdNextTip"))->click();
    QCOMPARE(text->text(), QStringLiteral("Die Datei tipofday.dat wurde nicht gefunden? "));
    QVERIFY(!dialog.findChild<QCheckBox *>(QStringLiteral("chkLoadTipsAtStartup"))->isChecked());
}

void TestExtrasWindows::markupInALineShowsAsWritten_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("label");
    QTest::newRow("good-word") << "goodword.dat"
                               << "lblGoodWordText";
    QTest::newRow("tip") << "tipofday.dat"
                         << "lblTipText";
}

void TestExtrasWindows::markupInALineShowsAsWritten()
{
    QFETCH(QString, file);
    QFETCH(QString, label);
    // A QLabel left to detect the format itself would take this line for rich text. The wide
    // letters would give a large red area.
    const QByteArray line = "<span style=\"background-color:#ff0000\">WWWWWWWWWW</span>"
                            "<img src=\"/etc/passwd\">";
    QFile out(m_dir->filePath(file));
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(line + "\r\n");
    out.close();
    std::unique_ptr<QDialog> dialog;
    if (file == QLatin1String("tipofday.dat"))
        dialog = std::make_unique<frmTip>(*m_store, m_dir->path());
    else
        dialog = std::make_unique<frmDialog>(*m_store, m_dir->path());
    auto *text = dialog->findChild<QLabel *>(label);
    // text() returns the string as it was set, whichever way the label draws it, so this alone
    // doesn't settle the matter and the pixels are examined below.
    QCOMPARE(text->text(), QString::fromLatin1(line));
    dialog->show();
    // The label must have been laid out and shown before its picture is taken.
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    // As markup the words would sit on a red ground.
    const QImage shown = text->grab().toImage();
    int red = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QColor c = shown.pixelColor(x, y);
            // Each match adds 1. The ground colour #ff0000 is 255, 0, 0 and passes all three
            // limits, while black, white and grey fail at least one.
            red += c.red() > 200 && c.green() < 60 && c.blue() < 60;
        }
    }
    QCOMPARE(red, 0);
}

void TestExtrasWindows::alarmOkStoresTimeAndText()
{
    FrmTimer window(m_state, *m_store, m_switch);
    auto *time = window.findChild<QTimeEdit *>();
    QCOMPARE(time->displayFormat(), QStringLiteral("H:mm"));
    // The window opens with the alarm that init put into the state.
    QCOMPARE(time->time(), QTime(7, 5));
    time->setTime(QTime(18, 45));
    window.findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(QStringLiteral("Gebet"));
    window.findChild<QPushButton *>(QStringLiteral("Command1_1"))->click();
    // The outer parentheses are needed because the preprocessor would split the macro's arguments
    // at the commas inside the braces.
    QCOMPARE(m_state.alarm(), (AlarmState{18, 45, QStringLiteral("Gebet"), false}));
    QCOMPARE(m_store->get(QStringLiteral("UserTimer"), QStringLiteral("Hour")),
             QStringLiteral("18"));
    QCOMPARE(m_store->get(QStringLiteral("UserTimer"), QStringLiteral("InfoText")),
             QStringLiteral("Gebet"));
}

// Both fields are changed first, so leaving by this button has something to discard: the state
// keeps 7:05 "Tee".
void TestExtrasWindows::alarmAbbrechenDiscards()
{
    FrmTimer window(m_state, *m_store, m_switch);
    window.findChild<QTimeEdit *>()->setTime(QTime(18, 45));
    window.findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(QStringLiteral("Gebet"));
    auto *abbrechen = window.findChild<QPushButton *>(QStringLiteral("Command1_0"));
    QCOMPARE(abbrechen->text(), QStringLiteral("Abbrechen"));
    abbrechen->click();
    QCOMPARE(m_state.alarm(), (AlarmState{7, 5, QStringLiteral("Tee"), false}));
    // The store is new for each test, so a key found here could only come from this window.
    QVERIFY(!m_store->contains(QStringLiteral("UserTimer"), QStringLiteral("Hour")));
}

void TestExtrasWindows::alarmSwitchActsAtOnce()
{
    // Set before the window is built, because the box takes its first state from the switch.
    m_switch.armed = true;
    FrmTimer window(m_state, *m_store, m_switch);
    auto *aktiv = window.findChild<QCheckBox *>(QStringLiteral("Check1"));
    QVERIFY(aktiv->isChecked());
    aktiv->click();
    QVERIFY(!m_switch.armed);
    aktiv->click();
    QVERIFY(m_switch.armed);
    // Two clicks make exactly two changes without OK being pressed. Ticking the box while the
    // window is built must not reach the switch, or the count would be 3.
    QCOMPARE(m_switch.changes, 2);
}

// The windows are real widgets, so a QApplication is needed, and the pixel test also needs a
// platform that exposes windows.
QTEST_MAIN(TestExtrasWindows)
#include "tst_extraswindows.moc"
