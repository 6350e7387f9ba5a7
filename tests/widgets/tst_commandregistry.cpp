/*
 * Checks a registry that maps known command ids to functions, runs them and signals when a command
 * becomes available or stops being so. Each test builds its own registry, so commands set in one
 * don't reach another.
 */
#include "commandids.h"
#include "commandregistry.h"

#include <QSignalSpy>
#include <QTest>

class TestCommandRegistry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void knownIdRunsItsCommand();
    void unknownIdIsRefused_data();
    void unknownIdIsRefused();
    void availabilityIsAnnouncedOnChangeOnly();
    void commandMayReplaceItselfWhileRunning();
    void idsAreDistinct();
};

void TestCommandRegistry::knownIdRunsItsCommand()
{
    CommandRegistry commands;
    int runs = 0;
    // A known id with no function set yet is refused with false.
    QVERIFY(!commands.run(CommandId::MultiSearch));
    QVERIFY(commands.set(CommandId::MultiSearch, [&runs] { ++runs; }));
    QVERIFY(commands.has(CommandId::MultiSearch));
    QVERIFY(commands.run(CommandId::MultiSearch));
    QCOMPARE(runs, 1);
}

void TestCommandRegistry::unknownIdIsRefused_data()
{
    QTest::addColumn<QString>("id");
    QTest::newRow("typo") << "MnuMultiSuche";
    QTest::newRow("hidden-menu-item") << "mnuBookFontSize_0";
    QTest::newRow("empty") << "";
}

void TestCommandRegistry::unknownIdIsRefused()
{
    QFETCH(QString, id);
    CommandRegistry commands;
    QSignalSpy changes(&commands, &CommandRegistry::availabilityChanged);
    // Has to come before the calls that warn. The text must match exactly, and the test fails if
    // the message doesn't appear.
    QTest::ignoreMessage(
        QtWarningMsg,
        qPrintable(QStringLiteral("CommandRegistry: unknown command id \"%1\"").arg(id)));
    QVERIFY(!commands.set(id, [] {}));
    QVERIFY(!commands.has(id));
    QVERIFY(!commands.run(id));
    // A refused id must not be announced as available.
    QCOMPARE(changes.count(), 0);
}

void TestCommandRegistry::availabilityIsAnnouncedOnChangeOnly()
{
    CommandRegistry commands;
    QSignalSpy changes(&commands, &CommandRegistry::availabilityChanged);
    commands.set(CommandId::OpenBookView, [] {});
    commands.set(CommandId::OpenBookView, [] {}); // replaced: still available
    // An empty function takes the command away, which is the second and last change; repeating it
    // on the next line announces nothing.
    commands.set(CommandId::OpenBookView, {});
    commands.set(CommandId::OpenBookView, {});
    QCOMPARE(changes.count(), 2);
    QCOMPARE(changes[0], (QVariantList{CommandId::OpenBookView, true}));
    QCOMPARE(changes[1], (QVariantList{CommandId::OpenBookView, false}));
}

void TestCommandRegistry::commandMayReplaceItselfWhileRunning()
{
    CommandRegistry commands;
    QStringList ran;
    commands.set(CommandId::Alarm, [&] {
        // Replaces the function that is running at this moment. The append below still uses its
        // captures, so run() has to keep the old function alive until it returns.
        commands.set(CommandId::Alarm, [&ran] { ran.append(QStringLiteral("second")); });
        ran.append(QStringLiteral("first"));
    });
    commands.run(CommandId::Alarm);
    commands.run(CommandId::Alarm);
    QCOMPARE(ran, (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
}

void TestCommandRegistry::idsAreDistinct()
{
    const QStringList ids = CommandId::all();
    // The set drops duplicates, so it is smaller than the list as soon as two ids are equal.
    QCOMPARE(QSet<QString>(ids.cbegin(), ids.cend()).size(), ids.size());
}

QTEST_GUILESS_MAIN(TestCommandRegistry)
#include "tst_commandregistry.moc"
