// Writes the fuzz targets' seed corpus: small real files made by our own writers, one folder
// per target, so that the fuzzers start from inputs that get past every check.
//   fuzzseeds <folder>
#include "addinfile.h"
#include "bibleregister.h"
#include "linefile.h"
#include "listexport.h"
#include "midifilebuilder.h"
#include "notepadfile.h"
#include "persistedstate.h"
#include "persistedstateio.h"
#include "registerfile.h"
#include "rtfwriter.h"
#include "settingsstore.h"
#include "skinfile.h"
#include "translationbuilder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTextDocument>

#include <cstdio>

namespace {

// Set by main() before the writers run, since they build their output paths on it.
QString g_root;
// Only goes from true to false, so a later success cannot hide an earlier failure. main() turns it
// into the exit code once the writers are through.
bool g_ok = true;

// Returns nothing to the caller: a failure goes to stderr and into g_ok. A folder that could not
// be made shows up as the failed open, and a short write counts as a failure too.
void put(const QString &target, const QString &name, const QByteArray &bytes)
{
    const QString folder = g_root + u'/' + target;
    QDir().mkpath(folder);
    QFile file(folder + u'/' + name);
    // WriteOnly alone empties an existing file, so a second run into the same folder leaves no
    // tail of an older, longer seed.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "fuzzseeds: cannot write %s\n", qPrintable(file.fileName()));
        g_ok = false;
    }
}

// The filled books 0, 38 and 65 are the three that btdfuzz chooses from, so its reads find entries
// whichever one an input's byte selects. Keep both places in step. The first book also has a
// heading and a second chapter.
SourceBible smallBible()
{
    SourceBible bible;
    bible.title = QStringLiteral("Saatbibel");
    bible.books[0].entries = {
        {SourceEntry::Heading, 0, 0, QStringLiteral("Die Schöpfung")},
        {SourceEntry::Verse, 1, 1, QStringLiteral("Am Anfang schuf Gott Himmel und Erde.")},
        {SourceEntry::Verse, 1, 2, QStringLiteral("Und die Erde war wüst und leer.")},
        {SourceEntry::Verse, 2, 1, QStringLiteral("So wurden vollendet Himmel und Erde.")}};
    bible.books[38].entries = {{SourceEntry::Verse, 1, 1, QStringLiteral("Siehe, ich sende.")}};
    bible.books[65].entries = {{SourceEntry::Verse, 22, 21, QStringLiteral("Amen.")}};
    return bible;
}

// Puts an entry into each list that lists() exports and settings() saves. Books count from zero
// here: John is 42 and Psalms 18, while chapters count from one, as in markChapterRead(18, 23) for
// Psalm 23.
void fill(PersistedState &state)
{
    BookmarkEntry bookmark;
    bookmark.translation = 1;
    bookmark.book = 42;
    bookmark.position = 4711;
    bookmark.description = QStringLiteral("Johannes 3, 16");
    state.bookmarks().add(bookmark);
    MarkedTextEntry marked;
    marked.book = 18;
    marked.start = 100;
    marked.length = 30;
    marked.description = QStringLiteral("Psalm 23");
    state.markedTexts().add(marked);
    NoteEntry note;
    note.book = 0;
    note.position = 12;
    note.note = QStringLiteral("Eine Notiz mit Ümlauten");
    state.notes().add(note);
    state.markChapterRead(18, 23);
    state.markChapterRead(0, 1);
}

// Builds the same text with compression 1 and 0, so that the fuzzer starts with a file for either
// setting. The first build that fails ends the loop, and the other file is then not tried.
void translations()
{
    for (int compression : {1, 0}) {
        TranslationBuilder::Options options;
        options.translationNumber = 3;
        options.compression = compression;
        const auto bytes = TranslationBuilder::build(smallBible(), options);
        if (!bytes.ok()) {
            std::fprintf(stderr, "fuzzseeds: %s\n", qPrintable(bytes.error()));
            g_ok = false;
            return;
        }
        // The compression value is part of the name, giving saat1.btd and saat0.btd; with one
        // shared name the second would overwrite the first.
        put(QStringLiteral("btdfuzz"), QStringLiteral("saat%1.btd").arg(compression), *bytes);
    }
}

// One filled state serves all four files; the kind tells ListExport which of its lists to write.
void lists()
{
    PersistedState state;
    fill(state);
    const QList<std::pair<ListFileKind, QString>> kinds = {
        {ListFileKind::MarkedTexts, QStringLiteral("liste.bmt")},
        {ListFileKind::Bookmarks, QStringLiteral("liste.blz")},
        {ListFileKind::Notes, QStringLiteral("liste.bnt")},
        {ListFileKind::ReadingList, QStringLiteral("liste.blt")}};
    for (const auto &[kind, name] : kinds)
        put(QStringLiteral("listfuzz"), name, ListExport::fileBytes(kind, state));
}

void skins()
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::darkRed);
    // The buffer writes into this array through a pointer, so the array is declared first and
    // outlives it.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // The format has to be named, as a buffer has no file suffix to derive it from.
    image.save(&buffer, "PNG");
    for (int compression : {1, 0}) {
        SkinFile::BuildOptions options;
        options.compression = compression;
        put(QStringLiteral("skinfuzz"), QStringLiteral("haut%1.bsf").arg(compression),
            SkinFile::build(png, QStringLiteral("Leder"), options));
    }
}

// Saves one full store, then copies a few of its keys into small ones. The full store must
// therefore be filled before the loop and stay open during it.
void settings()
{
    const QString path = g_root + QStringLiteral("/settingsfuzz/Lesepult.conf");
    // A store opened on an existing file takes over its keys, so those of an earlier run would end
    // up in the seed.
    QFile::remove(path);
    SettingsStore store(path);
    PersistedState state;
    fill(state);
    state.rememberSearch(QStringLiteral("Gnade"));
    if (!SavePersistedState(store, state))
        g_ok = false;
    // Small stores of one group each, written by the store itself: the fuzzer keeps inputs
    // short (a full store has about 7000 keys), and these reach every group's checks.
    const QList<std::pair<QString, QStringList>> groups = {
        {QStringLiteral("lesezeichen"),
         {"UserBookmarks.ResBooks", "UserBookmarks.BookIndex", "UserBookmarks.BookPosition",
          "UserBookmarks.BookmarkDescription"}},
        {QStringLiteral("markiert"),
         {"UserMarkedTexts.ResBooks", "UserMarkedTexts.BookIndex", "UserMarkedTexts.MarkedStart",
          "UserMarkedTexts.MarkedLenght", "UserMarkedTexts.MarkedDescription"}},
        {QStringLiteral("notizen"),
         {"UserNoteTexts.ResBooks", "UserNoteTexts.BookIndex", "UserNoteTexts.BookPosition",
          "UserNoteTexts.MarkedDescription"}},
        {QStringLiteral("rest"),
         {"Readlist", "AIGListName", "AIGListPath", "TimerCount", "FindText"}}};
    for (const auto &[name, sections] : groups) {
        const QString small = g_root + QStringLiteral("/settingsfuzz/%1.conf").arg(name);
        QFile::remove(small);
        SettingsStore part(small);
        for (const QString &section : sections) {
            // Two indexes a section keep the file short. Where the full store has no value, the
            // fallback "7" goes in, so the key is written all the same.
            for (const QString &key : {QStringLiteral("0"), QStringLiteral("1")})
                part.save(section, key, store.get(section, key, QStringLiteral("7")));
        }
        part.save(QStringLiteral("Font"), QStringLiteral("FontSize"), QStringLiteral("12"));
        if (!part.sync())
            g_ok = false;
    }
    // A short one, as a user might edit it by hand.
    put(QStringLiteral("settingsfuzz"), QStringLiteral("kurz.conf"),
        "[UserBookmarks.BookIndex]\n0=42\n[Readlist]\n5=1\n[Font]\nFontName=Arial\n");
}

// linefuzz decodes each input both as a line file and as a register, so both seeds go into its one
// folder. The line file has an empty line in the middle on purpose of coverage.
void textFiles()
{
    put(QStringLiteral("linefuzz"), QStringLiteral("wse.dat"),
        LineFile::encode({QStringLiteral("Abba - Vater"), QString(),
                          QStringLiteral("Zion, der Berg Jerusalems (Ps 2,6)")}));
    QByteArray bytes;
    QString error;
    // Books count from one here, unlike in fill(): John is 43, not 42. The second keyword holds a
    // comma of its own.
    RegisterFile::encode({{QStringLiteral("Gnade"), 43, QStringLiteral("Joh 1,17"), 1, 17},
                          {QStringLiteral("Liebe, die"), 46, QStringLiteral("1Kor 13,4"), 13, 4}},
                         &bytes, &error);
    put(QStringLiteral("linefuzz"), QStringLiteral("Register.dat"), bytes);
}

// Two paragraphs with bold, italic and coloured text, and with characters beyond ASCII such as the
// euro sign. QTextDocument needs the QGuiApplication from main() for its fonts.
void richText()
{
    QTextDocument document;
    document.setHtml(QStringLiteral("<p><b>1</b> Am Anfang schuf Gott <i>Himmel</i> und Erde."
                                    "</p><p style='color:#ff8000'>Ölberg – „Zitat“ €</p>"));
    put(QStringLiteral("rtffuzz"), QStringLiteral("geschrieben.rtf"), RtfWriter::write(&document));
}

// xmlfuzz gives each input to both importers, so both dialects share a folder; the OSIS note gives
// its keepNotes switch something to act on. The literals are written byte for byte, so this source
// must stay UTF-8 for the XML declarations to hold.
void sources()
{
    put(QStringLiteral("xmlfuzz"), QStringLiteral("osis.xml"),
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<osis><osisText><header><work><title>Saat</title></work></header>"
        "<div type=\"book\" osisID=\"Gen\"><chapter osisID=\"Gen.1\">"
        "<title type=\"sub\">Die Schöpfung</title>"
        "<verse osisID=\"Gen.1.1\">Am Anfang<note>Fußnote</note> schuf Gott.</verse>"
        "</chapter></div></osisText></osis>\n");
    put(QStringLiteral("xmlfuzz"), QStringLiteral("zefania.xml"),
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<XMLBIBLE biblename=\"Saat\"><BIBLEBOOK bnumber=\"1\"><CHAPTER cnumber=\"1\">"
        "<CAPTION>Die Schöpfung</CAPTION><VERS vnumber=\"1\">Am Anfang schuf Gott.</VERS>"
        "</CHAPTER></BIBLEBOOK></XMLBIBLE>\n");
}

void extras()
{
    AddInFile addIn;
    addIn.title = QStringLiteral("Die Stiftshütte");
    addIn.description = QStringLiteral("Der Grundriss\nmit Vorhof und Heiligtum.");
    // No decodable picture, only bytes that the add-in carries along. The 25 is a byte count given
    // by hand, so it has to follow any change to the text.
    addIn.picture = QByteArray("\xff\xd8\xff\xe0 kein ganzes Bild \xff\xd9", 25);
    // Slots 0 and 3 are filled and those between them left at their defaults, so the file has a
    // gap in its links.
    addIn.links[0] = {1, 25, 8};
    addIn.links[3] = {57, 9, 11};
    const Result<QByteArray> bytes = addIn.encode();
    if (bytes)
        put(QStringLiteral("bgffuzz"), QStringLiteral("stiftshuette.bgf"), *bytes);
    else
        g_ok = false;

    const QString notes = g_root + QStringLiteral("/notepadfuzz");
    // NotepadFile writes its file itself instead of going through put(), so the folder has to be
    // made here.
    QDir().mkpath(notes);
    if (!NotepadFile::write(
            notes + QStringLiteral("/Notiz.txt"),
            QStringLiteral("Einkaufen: Brot, Öl.\r\nPsalm 23 lernen – bis Freitag.")))
        g_ok = false;

    MidiFileBuilder song(96);
    const int melody = song.addTrack();
    const int bass = song.addTrack();
    song.tempo(melody, 0, 600000);
    // The tempo changes at tick 192, where the third of the four melody notes starts, so the tempo
    // map has more than one stretch to add up. MIDI gives tempo in microseconds per quarter note:
    // 600000 is 100 beats a minute, 400000 is 150.
    song.tempo(melody, 192, 400000);
    for (int tick = 0; tick < 384; tick += 96) {
        // tick / 48 grows by two a step, so the melody goes 60, 62, 64, 66 while the bass stays on
        // 36.
        song.note(melody, tick, 90, 60 + tick / 48);
        song.note(bass, tick, 180, 36);
    }
    song.endOfTrack(melody, 400);
    song.endOfTrack(bass, 400);
    put(QStringLiteral("midifuzz"), QStringLiteral("lied.mid"), song.bytes());
}

} // namespace

// Exit codes: 0 when all went well, 1 when g_ok was cleared, 2 for a wrong call.
int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    // Counted after the application object exists, because Qt takes its own options, such as
    // -platform, out of argc and argv.
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzzseeds <folder>\n");
        return 2;
    }
    g_root = QString::fromLocal8Bit(argv[1]);
    translations();
    lists();
    skins();
    settings();
    textFiles();
    richText();
    sources();
    extras();
    return g_ok ? 0 : 1;
}
