/*
 * Drives an import from file or memory through to the user's lists and checks the texts shown on
 * the way. A plan is made by read or fromBytes, asked for its notices, questions and target slots,
 * and only then applied with replace or add to a PersistedState. The same plan can be applied
 * several times, which many tests use to compare both ways. Snapshot and a signal spy show that
 * the steps before applying leave the state alone. Tests that cover several kinds of list run one
 * generic lambda through withListType and listOf.
 */
#include "annotationlisting.h"
#include "hostilebytes.h"
#include "listexport.h"
#include "listfileformat.h"
#include "listfixture.h"
#include "listimportplan.h"
#include "persistedstate.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// Import of marked-text, bookmark and note files: the questions, replace and add, and that
// nothing in the user's lists changes before the answers.
class TestListImportPlan : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void roundTrip_data();
    void roundTrip();
    void questions_data();
    void questions();
    void sixHundredRecordsFillTheTable();
    void addIntoThreeFreeSlots_data();
    void addIntoThreeFreeSlots();
    void replaceWithTenRecordsClearsTheRest();
    void unwrittenRecordsAreFreeSlots();
    void addTrimsLeadingSpacesReplaceKeepsThem();
    void notices_data();
    void notices();
    void entriesPointingNowhere();
    void emptyFile();
    void readFailures_data();
    void readFailures();
    void oneChangePerImport();
    void randomInputNeverChangesTheLists();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // A failed check returns from this helper only, so the calling test goes on, though the
    // failure is recorded. The file is closed on return, so the bytes can be read back at once.
    static void writeBytes(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(bytes), bytes.size());
    }

    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

// The second parameter is never read; its type picks the overload. The returned reference points
// into the state, so assigning to it replaces the state's list.
MarkedTextList &listOf(PersistedState &s, const MarkedTextList &)
{
    return s.markedTexts();
}
BookmarkList &listOf(PersistedState &s, const BookmarkList &)
{
    return s.bookmarks();
}
NoteList &listOf(PersistedState &s, const NoteList &)
{
    return s.notes();
}

template <typename List> ListFileKind kindOf()
{
    if constexpr (std::is_same_v<List, MarkedTextList>)
        return ListFileKind::MarkedTexts;
    else if constexpr (std::is_same_v<List, BookmarkList>)
        return ListFileKind::Bookmarks;
    else
        return ListFileKind::Notes;
}

// Runs fn with a default-constructed list of the kind, to pick the type.
template <typename Fn> void withListType(ListFileKind kind, Fn &&fn)
{
    // The lambda is compiled for all three list types, so its body must be valid for each. A
    // failed check inside it leaves only the lambda, and the test goes on after this call.
    switch (kind) {
    case ListFileKind::MarkedTexts:
        fn(MarkedTextList());
        break;
    case ListFileKind::Bookmarks:
        fn(BookmarkList());
        break;
    case ListFileKind::Notes:
        fn(NoteList());
        break;
    case ListFileKind::ReadingList:
        QFAIL("not a list kind");
    }
}

// The lists a state holds, to see that a step changed nothing.
struct Snapshot
{
    // Takes full copies, so later changes to the state do not reach them. The revision is compared
    // as well, to notice a step that moves it while the lists stay equal.
    explicit Snapshot(const PersistedState &s)
        : marked(s.markedTexts())
        , bookmarks(s.bookmarks())
        , notes(s.notes())
        , reading(s.readingList())
        , revision(s.revision())
    {
    }
    bool operator==(const Snapshot &o) const
    {
        return marked == o.marked && bookmarks == o.bookmarks && notes == o.notes &&
               reading == o.reading && revision == o.revision;
    }
    MarkedTextList marked;
    BookmarkList bookmarks;
    NoteList notes;
    ReadingList reading;
    quint64 revision;
};

// Gives every list some entries, the last slot among them, so that leftovers of the old content
// would show after a replace. The three notes are counted again in emptyFile.
void fillOthers(PersistedState &s)
{
    s.markedTexts() = ListFixture::make<MarkedTextList>({1, 4, 9, 500});
    s.bookmarks() = ListFixture::make<BookmarkList>({0, 2, 3, 250});
    s.notes() = ListFixture::make<NoteList>({5, 6, 250});
}

// Ends at 250, the last slot of the note list, so the same slots fit all three kinds. Keep it
// ascending: roundTrip takes the last element as the highest slot.
const QList<int> kHoles = {0, 2, 3, 17, 250};

} // namespace

// Runs before each data row too, not just once per test. Every row thus gets an empty folder, and
// the assignment removes the previous one with its contents.
void TestListImportPlan::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestListImportPlan::roundTrip_data()
{
    QTest::addColumn<ListFileKind>("kind");
    QTest::addColumn<QList<int>>("slots");
    QTest::newRow("marked-full") << ListFileKind::MarkedTexts << ListFixture::range(0, 500);
    QTest::newRow("marked-holes") << ListFileKind::MarkedTexts << kHoles;
    // One entry behind 500 holes: the file still has 501 records, but only one counts as an entry.
    QTest::newRow("marked-last-slot-only") << ListFileKind::MarkedTexts << QList<int>{500};
    QTest::newRow("bookmarks-full") << ListFileKind::Bookmarks << ListFixture::range(0, 500);
    QTest::newRow("bookmarks-holes") << ListFileKind::Bookmarks << kHoles;
    QTest::newRow("notes-full") << ListFileKind::Notes << ListFixture::range(0, 250);
    QTest::newRow("notes-holes") << ListFileKind::Notes << kHoles;
}

void TestListImportPlan::roundTrip()
{
    QFETCH(ListFileKind, kind);
    QFETCH(QList<int>, slots);
    withListType(kind, [&](auto type) {
        using List = decltype(type);
        PersistedState source;
        listOf(source, type) = ListFixture::make<List>(slots);
        const QString file =
            path(QStringLiteral("liste") + ListFileDescription::of(kind).extension);
        QVERIFY(ListExport::write(kind, source, file).ok);

        // Replace: every slot as exported, holes included, whatever the list held before.
        PersistedState replaced;
        // The target starts with other entries in other slots, so a replace that only wrote the
        // used records would leave some of them behind.
        fillOthers(replaced);
        const ListImportPlan plan = ListImportPlan::read(kind, file);
        QVERIFY(plan.ok());
        QVERIFY(plan.notices().isEmpty());
        QCOMPARE(plan.entryCount(), int(slots.size()));
        // The file ends with the last used slot, so holes before it count as records read: kHoles
        // gives 5 entries but 251 records.
        QCOMPARE(plan.recordsRead(), slots.last() + 1);
        plan.replace(replaced);
        QVERIFY(listOf(replaced, type) == listOf(source, type));

        // Add into an empty list: the entries in file order from slot 0 on.
        PersistedState added;
        // Uses the plan that was already applied above; replacing must not have used up its
        // entries.
        plan.add(added);
        List expected = listOf(source, type);
        // Packing closes the holes, so the entries from slots 0, 2, 3, 17 and 250 are expected in
        // slots 0 to 4.
        expected.pack();
        QVERIFY(listOf(added, type) == expected);
        QCOMPARE(listOf(added, type).usedCount(), int(slots.size()));
    });
}

void TestListImportPlan::questions_data()
{
    QTest::addColumn<ListFileKind>("kind");
    QTest::addColumn<QString>("promptLine");
    QTest::addColumn<QString>("replaceQuestion");
    QTest::addColumn<QString>("added");
    // The texts are compared character by character, so the blank before the comma here and the
    // trailing blank in the two other prompts count.
    QTest::newRow("marked")
        << ListFileKind::MarkedTexts
        << "Klicken Sie JA wenn Sie die markierte Text-Liste mit den neuen Daten ersetzen wollen ,"
        << "Wollen Sie wirklich alles ersetzen in der markierte Text-Liste ?"
        << "Daten wurden hinzugefügt !!!";
    QTest::newRow("bookmarks")
        << ListFileKind::Bookmarks
        << "Klicken Sie JA wenn Sie die Lesezeichen-Liste mit den neuen Daten ersetzen wollen "
        << "Wollen Sie wirklich alles ersetzen in der Lesezeichen-Liste ?"
        << "Daten wurden hinzugefügt !!!";
    // For notes the first question names the bookmark list and the second one the note list; only
    // this kind adds the number of entries to the closing message.
    QTest::newRow("notes-name-the-bookmark-list-and-count")
        << ListFileKind::Notes
        << "Klicken Sie JA wenn Sie die Lesezeichen-Liste mit den neuen Daten ersetzen wollen "
        << "Wollen Sie wirklich alles ersetzen in der Notiz/Anmerkungs-Liste ?"
        << "Daten wurden hinzugefügt !!! (2)";
}

void TestListImportPlan::questions()
{
    QFETCH(ListFileKind, kind);
    QFETCH(QString, promptLine);
    QFETCH(QString, replaceQuestion);
    QFETCH(QString, added);
    withListType(kind, [&](auto type) {
        using List = decltype(type);
        const QByteArray bytes = ListFileFormat::encodeList(ListFixture::make<List>({0, 1}));
        // The last argument is the size of the whole file. Passing the size of the bytes says that
        // everything was read, so no notice comes up.
        const ListImportPlan plan = ListImportPlan::fromBytes(kind, bytes, bytes.size());

        const UserMessage choice = plan.choiceQuestion();
        QCOMPARE(choice.text, QStringLiteral("Die Datei wurde eingelesen (Einträge:2)\n") +
                                  promptLine +
                                  QStringLiteral("\noder NEIN um die neuen Daten der Liste hinzu "
                                                 "zufügen .\n(Aktion abbrechen = ABBRECHEN)"));
        QCOMPARE(choice.title, QStringLiteral("Datensatz bearbeiten"));
        QCOMPARE(choice.icon, MessageIcon::Question);
        QCOMPARE(choice.buttons, UserMessage::Buttons::YesNoCancel);

        const UserMessage confirm = plan.replaceQuestion();
        QCOMPARE(confirm.text, replaceQuestion);
        QCOMPARE(confirm.title, QStringLiteral("Daten ersetzen"));
        QCOMPARE(confirm.buttons, UserMessage::Buttons::YesNo);

        PersistedState state;
        const UserMessage replacedMessage = plan.replace(state);
        QCOMPARE(replacedMessage.text,
                 QStringLiteral("Daten wurden ersetzen mit geladenem Datensatz !!!"));
        QCOMPARE(replacedMessage.title, QStringLiteral("Daten ersetzen"));
        QCOMPARE(replacedMessage.icon, MessageIcon::Information);
        // Adds into a second, empty state so that both entries find a free slot and the note
        // message ends in (2).
        PersistedState empty;
        const UserMessage addedMessage = plan.add(empty);
        QCOMPARE(addedMessage.text, added);
        // The message after adding carries the same title as the one after replacing.
        QCOMPARE(addedMessage.title, QStringLiteral("Daten ersetzen"));
    });
}

void TestListImportPlan::sixHundredRecordsFillTheTable()
{
    QByteArray bytes;
    MarkedTextList six;
    for (int k = 0; k < 600; ++k) {
        MarkedTextEntry e;
        // The start number marks each record, which later shows that the first 501 were kept and
        // not the last. Translation and book stay at their defaults, which raise no notice of
        // their own.
        e.start = k;
        e.description = QStringLiteral("Eintrag %1").arg(k);
        bytes += ListFileFormat::encode(e);
    }
    const QString file = path(QStringLiteral("600.bmt"));
    writeBytes(file, bytes);
    const ListImportPlan plan = ListImportPlan::read(ListFileKind::MarkedTexts, file);
    QVERIFY(plan.ok());
    // The file holds 600 * 110 = 66000 bytes, but reading stops at the 501 slots of the table.
    QCOMPARE(plan.recordsRead(), 501);
    QCOMPARE(plan.entryCount(), 501);
    QVERIFY(plan.choiceQuestion().text.startsWith(
        QStringLiteral("Die Datei wurde eingelesen (Einträge:501)\n")));
    QCOMPARE(plan.notices().size(), 1);
    // The notice still knows the full number of records, although the rest was not taken in.
    QVERIFY(plan.notices()[0].text.contains(QStringLiteral("600")));

    PersistedState state;
    plan.replace(state);
    QCOMPARE(state.markedTexts().usedCount(), 501);
    QCOMPARE(state.markedTexts().at(500).start, 500);
    // The stored description is padded to its field width, so the spaces have to go before
    // comparing.
    QCOMPARE(FixedText::trimSpaces(state.markedTexts().at(500).description),
             QStringLiteral("Eintrag 500"));
}

void TestListImportPlan::addIntoThreeFreeSlots_data()
{
    QTest::addColumn<ListFileKind>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("marked") << ListFileKind::MarkedTexts << "Daten wurden hinzugefügt !!!";
    QTest::newRow("bookmarks") << ListFileKind::Bookmarks << "Daten wurden hinzugefügt !!!";
    // The number is that of the entries placed, not of the ten in the file.
    QTest::newRow("notes") << ListFileKind::Notes << "Daten wurden hinzugefügt !!! (3)";
}

void TestListImportPlan::addIntoThreeFreeSlots()
{
    QFETCH(ListFileKind, kind);
    QFETCH(QString, message);
    withListType(kind, [&](auto type) {
        using List = decltype(type);
        const QList<int> freeSlots = {7, 100, 200};
        // Starts from all slots and takes out three, so the list is full but for gaps at the
        // front, in the middle and further back.
        QList<int> used = ListFixture::range(0, List::SlotCount - 1);
        for (int slot : freeSlots)
            used.removeOne(slot);
        PersistedState state;
        listOf(state, type) = ListFixture::make<List>(used);
        // Must be a copy: listOf returns a reference, which would follow the changes made by add.
        const List before = listOf(state, type);

        // Ten entries in the file, at slots 10..19 of their list.
        const List fileList = ListFixture::make<List>(ListFixture::range(10, 19));
        const QByteArray bytes = ListFileFormat::encodeList(fileList);
        const ListImportPlan plan = ListImportPlan::fromBytes(kind, bytes, bytes.size());
        QCOMPARE(plan.entryCount(), 10);
        // Names the slots that add would fill, lowest first, and no more than are free: three for
        // ten entries. The next check makes sure that asking did not fill them.
        QCOMPARE(plan.addTargets(state), freeSlots);
        QVERIFY(listOf(state, type) == before);

        QCOMPARE(plan.add(state).text, message);
        const List &after = listOf(state, type);
        QCOMPARE(after.usedCount(), List::SlotCount);
        // Slot 7 gets the entry from file slot 10, slot 100 that from 11 and slot 200 that from
        // 12. The entries from 13 to 19 find no place and are dropped.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(after.at(freeSlots[i]), fileList.at(10 + i));
        for (int slot : used)
            QCOMPARE(after.at(slot), before.at(slot));
        // With the list full there are no targets left, and the same plan has nothing more to add.
        QVERIFY(plan.addTargets(state).isEmpty());
    });
}

void TestListImportPlan::replaceWithTenRecordsClearsTheRest()
{
    PersistedState state;
    state.bookmarks() = ListFixture::make<BookmarkList>(ListFixture::range(0, 500));
    const BookmarkList ten = ListFixture::make<BookmarkList>(ListFixture::range(0, 9));
    const QByteArray bytes = ListFileFormat::encodeList(ten);
    ListImportPlan::fromBytes(ListFileKind::Bookmarks, bytes, bytes.size()).replace(state);
    QVERIFY(state.bookmarks() == ten);
    // Slots past the end of the file go back to a default entry, numbers included, and are not
    // just marked as free.
    for (int slot = 10; slot < 501; ++slot)
        QCOMPARE(state.bookmarks().at(slot), BookmarkEntry());
}

void TestListImportPlan::unwrittenRecordsAreFreeSlots()
{
    // Records 1 and 3 written, 2 never: two entries, and adding fills the list from slot 0.
    const BookmarkList file = ListFixture::make<BookmarkList>({0, 2});
    const QByteArray bytes = ListFileFormat::encodeList(file);
    const ListImportPlan plan =
        ListImportPlan::fromBytes(ListFileKind::Bookmarks, bytes, bytes.size());
    QCOMPARE(plan.recordsRead(), 3);
    QCOMPARE(plan.entryCount(), 2);
    // The table keeps the hole at its slot; only adding closes it up.
    QVERIFY(!plan.table<BookmarkList>()->isUsed(1));
    // The question counts the records read, the free one included.
    QVERIFY(plan.choiceQuestion().text.contains(QStringLiteral("(Einträge:3)")));

    PersistedState state;
    // Slot 1 is taken, so the two entries must go around it into slots 0 and 2. The hole in the
    // file uses up no slot.
    state.bookmarks().set(1, file.at(0));
    plan.add(state);
    QCOMPARE(state.bookmarks().usedSlots(), (QList<int>{0, 1, 2}));
    QCOMPARE(state.bookmarks().at(0), file.at(0));
    QCOMPARE(state.bookmarks().at(2), file.at(2));
}

// Both ways start from the same plan and an empty state. Replacing keeps the three leading spaces
// as they are in the file, while adding drops them and pads the remaining 10 characters to 512
// again.
void TestListImportPlan::addTrimsLeadingSpacesReplaceKeepsThem()
{
    NoteEntry e;
    e.book = 3;
    e.note = QStringLiteral("   eingerückt");
    const QByteArray bytes = ListFileFormat::encode(e);
    const ListImportPlan plan = ListImportPlan::fromBytes(ListFileKind::Notes, bytes, bytes.size());

    PersistedState replaced;
    plan.replace(replaced);
    QCOMPARE(replaced.notes().at(0).note, QStringLiteral("   eingerückt").leftJustified(512));
    PersistedState added;
    plan.add(added);
    QCOMPARE(added.notes().at(0).note, QStringLiteral("eingerückt").leftJustified(512));
}

void TestListImportPlan::notices_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Kept apart from the bytes, so a row can describe a larger file or one of unknown size
    // without creating it.
    QTest::addColumn<qint64>("fileSize");
    QTest::addColumn<int>("records");
    QTest::addColumn<QString>("notice");
    const QByteArray two = ListFileFormat::encodeList(ListFixture::make<BookmarkList>({0, 1}));
    QTest::newRow("whole-records") << two << qint64(two.size()) << 2 << QString();
    // 262 bytes hold two records of 106 and leave 50. The two whole records are still read.
    QTest::newRow("fifty-bytes-over")
        << two + QByteArray(50, 'x') << qint64(two.size() + 50) << 2
        << "Die Datei endet mit 50 Bytes, die keinen vollständigen Eintrag ergeben (ein Eintrag "
           "hat 106 Bytes). Sie werden nicht eingelesen.";
    // One byte short of a record: nothing is read, yet this gives a notice and not a failure.
    QTest::newRow("less-than-one-record")
        << QByteArray(105, 'x') << qint64(105) << 0
        << "Die Datei endet mit 105 Bytes, die keinen vollständigen Eintrag ergeben (ein Eintrag "
           "hat 106 Bytes). Sie werden nicht eingelesen.";
    QByteArray full;
    for (int i = 0; i < 502; ++i)
        full += two.left(106);
    // With a size of -1 there is no total to name. The 502nd record is the only sign that more
    // follows, so the notice just says that there are more.
    QTest::newRow("pipe-that-goes-on")
        << full << qint64(-1) << 501
        << "Die Datei enthält mehr Einträge, als die Liste fasst (501). Nur die ersten 501 werden "
           "eingelesen.";
    // The bytes end exactly at the 501st record, so the total can only come from the size: 74203 /
    // 106 gives 700 whole records. The 3 bytes left over get no notice of their own.
    QTest::newRow("larger-file-than-read")
        << full.left(501 * 106) << qint64(700 * 106 + 3) << 501
        << "Die Datei enthält 700 Einträge, die Liste fasst 501. Nur die ersten 501 werden "
           "eingelesen.";
}

void TestListImportPlan::notices()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, fileSize);
    QFETCH(int, records);
    QFETCH(QString, notice);
    const ListImportPlan plan = ListImportPlan::fromBytes(ListFileKind::Bookmarks, bytes, fileSize);
    QVERIFY(plan.ok());
    QCOMPARE(plan.recordsRead(), records);
    if (notice.isEmpty()) {
        QVERIFY(plan.notices().isEmpty());
    } else {
        // One notice at most is expected per row, also where the size is both too large and not a
        // multiple of the record size.
        QCOMPARE(plan.notices().size(), 1);
        QCOMPARE(plan.notices()[0].text, notice);
        QCOMPARE(plan.notices()[0].title, QStringLiteral("Datensatz bearbeiten"));
        QCOMPARE(plan.notices()[0].icon, MessageIcon::Information);
    }
}

void TestListImportPlan::entriesPointingNowhere()
{
    BookmarkList file;
    BookmarkEntry e;
    // Translation and book keep their default 0, which is a place that exists, so this entry is
    // not counted in the notice.
    e.description = QStringLiteral("gut");
    file.set(0, e);
    e.book = 66;
    file.set(1, e);
    // Put back to 0 so that the third entry is wrong by its translation alone; each of the two
    // checks has its own entry.
    e.book = 0;
    e.translation = 20;
    file.set(2, e);
    const QByteArray bytes = ListFileFormat::encodeList(file);
    const ListImportPlan plan =
        ListImportPlan::fromBytes(ListFileKind::Bookmarks, bytes, bytes.size());
    // Entries that point nowhere count like the others; the notice mentions two of the three.
    QCOMPARE(plan.entryCount(), 3);
    QCOMPARE(plan.notices().size(), 1);
    QVERIFY(plan.notices()[0].text.startsWith(QStringLiteral("2 Einträge der Datei")));
    // They are kept, as their slots are: a later translation may take them up.
    PersistedState state;
    plan.replace(state);
    QVERIFY(state.bookmarks() == file);
}

void TestListImportPlan::emptyFile()
{
    const QString file = path(QStringLiteral("leer.bal"));
    writeBytes(file, {});
    const ListImportPlan plan = ListImportPlan::read(ListFileKind::Notes, file);
    // An empty file is a valid list without entries, not a failed read, and leaves no partial
    // record to report.
    QVERIFY(plan.ok());
    QCOMPARE(plan.entryCount(), 0);
    QVERIFY(plan.notices().isEmpty());
    QVERIFY(plan.choiceQuestion().text.contains(QStringLiteral("(Einträge:0)")));

    PersistedState state;
    fillOthers(state);
    plan.add(state);
    // Nothing to add, so the three notes from fillOthers remain.
    QCOMPARE(state.notes().usedCount(), 3);
    // Replacing with an empty file empties the list, as an exported empty list would.
    plan.replace(state);
    QCOMPARE(state.notes().usedCount(), 0);
}

void TestListImportPlan::readFailures_data()
{
    QTest::addColumn<QString>("name"); // in the test folder, or a full path
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing-file") << "fehlt.bml"
                                  << "wurde nicht gefunden";
    QTest::newRow("folder") << "ordner.bml"
                            << "ist ein Ordner, keine Datei";
    // Neither may block the program: a pipe without a writer, a device that never ends.
    QTest::newRow("fifo") << "pipe.bml"
                          << "ist keine gewöhnliche Datei";
    QTest::newRow("device-zero") << "/dev/zero"
                                 << "ist keine gewöhnliche Datei";
    QTest::newRow("device-null") << "/dev/null"
                                 << "ist keine gewöhnliche Datei";
}

// Every row makes the folder and the pipe, whether it needs them or not. This works because init
// gives each row a new directory; in a shared one mkdir and mkfifo would fail from the second row
// on.
void TestListImportPlan::readFailures()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("ordner.bml")));
    QCOMPARE(::mkfifo(QFile::encodeName(path(QStringLiteral("pipe.bml"))).constData(), 0600), 0);
    PersistedState state;
    fillOthers(state);
    const Snapshot before(state);

    // A leading slash marks a full path, as for the devices; other names are placed in the test
    // folder.
    const QString file = name.startsWith(u'/') ? name : path(name);
    const ListImportPlan plan = ListImportPlan::read(ListFileKind::Bookmarks, file);
    QVERIFY(!plan.ok());
    QVERIFY(plan.failure().text.startsWith(QStringLiteral("Aktion wurde abgebrochen !!!\n")));
    // Prints the whole message on a mismatch, since the reason is only a part of it.
    QVERIFY2(plan.failure().text.contains(reason), qPrintable(plan.failure().text));
    QVERIFY(plan.failure().text.contains(QDir::toNativeSeparators(file)));
    QCOMPARE(plan.failure().title, QStringLiteral("Fehler Import/Export"));
    QCOMPARE(plan.failure().icon, MessageIcon::Error);
    QCOMPARE(plan.entryCount(), 0);

    // Applying a failed plan is a programming error and still changes nothing.
    QTest::ignoreMessage(QtWarningMsg, "ListImportPlan: replace after a failed read");
    // The failure itself is handed back, so a caller that shows the result of replace shows the
    // reason and no success message.
    QCOMPARE(plan.replace(state), plan.failure());
    QTest::ignoreMessage(QtWarningMsg, "ListImportPlan: add after a failed read");
    plan.add(state);
    QVERIFY(Snapshot(state) == before);
}

void TestListImportPlan::oneChangePerImport()
{
    PersistedState state;
    fillOthers(state);
    // Created after fillOthers, so the signals from filling the lists are not counted.
    QSignalSpy spy(&state, &PersistedState::changed);
    const QByteArray bytes =
        ListFileFormat::encodeList(ListFixture::make<MarkedTextList>(ListFixture::range(0, 99)));
    const Snapshot before(state);

    const ListImportPlan plan =
        ListImportPlan::fromBytes(ListFileKind::MarkedTexts, bytes, bytes.size());
    // The three results are not needed; the calls are here to show that building questions and
    // looking up targets neither signals nor changes anything.
    plan.choiceQuestion();
    plan.replaceQuestion();
    plan.addTargets(state);
    QCOMPARE(spy.count(), 0);
    QVERIFY(Snapshot(state) == before);

    plan.add(state);
    // A hundred entries go in with a single signal, and it must come before add returns, as no
    // event loop runs here.
    QCOMPARE(spy.count(), 1);
    // After adding, the list held the four old entries and the hundred new ones, so replacing is a
    // real change and signals once more.
    plan.replace(state);
    QCOMPARE(spy.count(), 2);
    plan.replace(state); // the same content again: nothing to save
    QCOMPARE(spy.count(), 2);
    PersistedState full;
    full.markedTexts() = ListFixture::make<MarkedTextList>(ListFixture::range(0, 500));
    QSignalSpy fullSpy(&full, &PersistedState::changed);
    plan.add(full); // no free slot: nothing changes
    QCOMPARE(fullSpy.count(), 0);
}

void TestListImportPlan::randomInputNeverChangesTheLists()
{
    // Mutated exports and plain noise, read from memory and from files; each plan is read,
    // its questions built, and then applied to a scratch state, which must stay well-formed.
    QRandomGenerator rng(20240611);
    // One export per kind, with and without holes, as the starting point for the mutated inputs.
    const QByteArray seeds[] = {
        ListFileFormat::encodeList(ListFixture::make<MarkedTextList>(kHoles)),
        ListFileFormat::encodeList(ListFixture::make<BookmarkList>(ListFixture::range(0, 30))),
        ListFileFormat::encodeList(ListFixture::make<NoteList>({0, 1, 5})),
    };
    const ListFileKind kinds[] = {ListFileKind::MarkedTexts, ListFileKind::Bookmarks,
                                  ListFileKind::Notes};
    const AnnotationListing listing(
        [](int t) { return QStringLiteral("Übersetzung %1").arg(t); },
        [](int, int, qint32 p) {
            // The position can be any 32-bit number here. The cast keeps the remainders from going
            // negative: -1 becomes 4294967295, which gives 295 and 195.
            return ChapterVerse{int(quint32(p) % 1000), int(quint32(p) % 300)};
        });
    PersistedState state;
    fillOthers(state);
    // Taken once: state is only asked and never applied to, so it must match this copy in every
    // round.
    const Snapshot before(state);
    const QString file = path(QStringLiteral("zufall.dat"));

    for (int round = 0; round < 1500; ++round) {
        // The seed and the kind are drawn separately, so an export is often read as another kind,
        // with records of the wrong size.
        const int k = int(rng.bounded(3));
        const ListFileKind kind = kinds[rng.bounded(3)];
        QByteArray bytes;
        if (rng.bounded(3) == 0) {
            // From 0 to 1553 bytes, so empty input, parts of a record and several records all
            // occur, up to just below three notes.
            bytes.resize(qsizetype(rng.bounded(3 * 518)));
            for (char &c : bytes)
                c = char(rng.bounded(256));
        } else {
            bytes = mutateBytes(seeds[k], rng);
        }
        ListImportPlan plan = ListImportPlan::fromBytes(kind, bytes, bytes.size());
        // Every tenth round sends the same bytes through a real file as well, and that plan takes
        // the place of the one from memory.
        if (round % 10 == 0) {
            writeBytes(file, bytes);
            plan = ListImportPlan::read(kind, file);
        }
        // Content alone never makes a read fail: any bytes give a plan, at worst one without
        // entries.
        QVERIFY2(plan.ok(), qPrintable(plan.failure().text));
        plan.choiceQuestion();
        plan.addTargets(state);
        QVERIFY2(Snapshot(state) == before, qPrintable(QStringLiteral("round %1").arg(round)));

        // New in each round, so that damage from one input cannot be mistaken for that of the
        // next.
        PersistedState scratch;
        fillOthers(scratch);
        if (rng.bounded(2))
            plan.replace(scratch);
        else
            plan.add(scratch);
        withListType(kind, [&](auto type) {
            const auto &list = listOf(scratch, type);
            using Entry = std::decay_t<decltype(list.at(0))>;
            // Goes over all slots, free ones included: each text must have the exact field width
            // and no zero character, whatever the bytes were.
            for (int slot = 0; slot < list.SlotCount; ++slot) {
                QCOMPARE(list.at(slot).text().size(), Entry::TextWidth);
                QVERIFY(!list.at(slot).text().contains(QChar(0)));
            }
            const QList<AnnotationLine> lines = listing.lines(list);
            // An upper limit only: no entry may give more than one line, and free slots give none.
            QVERIFY(lines.size() <= list.usedCount());
        });
    }
}

QTEST_GUILESS_MAIN(TestListImportPlan)
#include "tst_listimportplan.moc"
