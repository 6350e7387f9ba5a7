/*
 * Carries out four commands of btdtool: building a translation file, listing and checking one,
 * printing a verse, and packing a picture as a skin. Each takes the full argument list, with the
 * program name and the command word in front, and returns the exit status. Results of the listing
 * and of the verse lookup go to out(), while messages and progress go to err(). The two commands
 * that create a file do so as their last step, through the shared writeFile.
 */
#include "commands.h"

#include "importers.h"
#include "translationbuilder.h"

#include "atomicfile.h"
#include "bibletextfile.h"
#include "bookcatalogue.h"
#include "btdformat.h"
#include "rtfreader.h"
#include "sectionrecords.h"
#include "skinfile.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <cstdio>
#include <unistd.h>

namespace Commands {
namespace {

// Prints the reason for a failure itself, so callers only turn false into an exit status.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QString error;
    if (AtomicFile::write(path, bytes, &error))
        return true;
    err() << "btdtool: cannot write " << path << ": " << error << Qt::endl;
    return false;
}

} // namespace

// Runs in three stages: import the source into a SourceBible, build the whole file in memory,
// write it. A failure in either of the first two leaves the output path untouched.
int build(const QStringList &args)
{
    QCommandLineParser p;
    p.addOptions({{QStringLiteral("sword"), QString(), QStringLiteral("module")},
                  {QStringLiteral("osis"), QString(), QStringLiteral("file")},
                  {QStringLiteral("zefania"), QString(), QStringLiteral("file")},
                  {QStringLiteral("number"), QString(), QStringLiteral("n")},
                  {QStringLiteral("title"), QString(), QStringLiteral("text")},
                  {QStringLiteral("out"), QString(), QStringLiteral("file")},
                  {QStringLiteral("keep-notes"), QString()},
                  {QStringLiteral("stored"), QString()}});
    if (!p.parse(args)) {
        err() << "btdtool: " << p.errorText() << Qt::endl;
        return usage();
    }
    // Each isSet() counts as 0 or 1, so the sum tells no source and several sources apart from
    // exactly one.
    const int sources = p.isSet(QStringLiteral("sword")) + p.isSet(QStringLiteral("osis")) +
                        p.isSet(QStringLiteral("zefania"));
    bool numberOk = false;
    // Without --number the value is an empty string, which toInt() refuses, so the option is in
    // effect required.
    const int number = p.value(QStringLiteral("number")).toInt(&numberOk);
    if (sources != 1 || !p.isSet(QStringLiteral("out")) || !numberOk || number < 0 || number > 19) {
        err() << "btdtool: build needs one source, --number 0..19 and --out" << Qt::endl;
        return usage();
    }

    ImportOptions importOptions;
    importOptions.keepNotes = p.isSet(QStringLiteral("keep-notes"));
    QElapsedTimer timer;
    timer.start();
    // Only a starting value; one of the three branches below replaces it.
    Result<SourceBible> bible = Result<SourceBible>::failure(QString());
    if (p.isSet(QStringLiteral("sword")))
        bible = Importers::fromSword(p.value(QStringLiteral("sword")), importOptions);
    else if (p.isSet(QStringLiteral("osis")))
        bible = Importers::fromOsis(p.value(QStringLiteral("osis")), importOptions);
    else
        bible = Importers::fromZefania(p.value(QStringLiteral("zefania")), importOptions);
    if (!bible) {
        err() << "btdtool: " << bible.error() << Qt::endl;
        return 1;
    }
    err() << "read " << bible->title << " in " << timer.elapsed() << " ms" << Qt::endl;
    // Problems the importer lists are printed but do not stop the build. as_const keeps the loop
    // from detaching the list.
    for (const QString &problem : std::as_const(bible->problems))
        err() << "btdtool: " << problem << Qt::endl;

    TranslationBuilder::Options options;
    options.title = p.value(QStringLiteral("title"));
    options.translationNumber = number;
    options.compression = p.isSet(QStringLiteral("stored")) ? 0 : 1;
    // Progress rewrites one line with carriage returns, which only makes sense on a terminal. When
    // stderr goes to a file or a pipe the callback stays unset.
    if (isatty(fileno(stderr))) {
        options.progress = [](int book) {
            // Padding to 20 characters wipes out the rest of a longer name shown before.
            err() << "\r" << BookCatalogue::shortName(book).leftJustified(20) << Qt::flush;
        };
    }
    // Started anew, so the second time covers building and writing without the import.
    timer.restart();
    const auto file = TranslationBuilder::build(*bible, options);
    // Goes back to the start of the line, so that the next message overwrites the last book name.
    if (options.progress)
        err() << "\r";
    if (!file) {
        err() << "btdtool: " << file.error() << Qt::endl;
        return 1;
    }
    if (!writeFile(p.value(QStringLiteral("out")), *file))
        return 1;
    err() << "wrote " << p.value(QStringLiteral("out")) << " (" << file->size() << " bytes) in "
          << timer.elapsed() << " ms" << Qt::endl;
    return 0;
}

// Prints the header and then a row for each book and kind of section. The status is 1 if the
// header cannot be read or a present section fails to read. A mismatch marked WRONG in the header
// is shown but does not change the status.
int info(const QStringList &args)
{
    if (args.size() != 3)
        return usage();
    const QString path = args[2];
    const auto header = BibleTextFile::readHeader(path);
    if (!header) {
        err() << "btdtool: " << path << " is not a Bible text data file" << Qt::endl;
        return 1;
    }
    const qint64 length = QFileInfo(path).size();
    // The two sizes should add up to the file's length; the sum is taken in 64 bits so that it
    // does not wrap. Qt::hex stays in force on the stream, hence the Qt::dec after the check word.
    out() << "file:               " << path << " (" << length << " bytes)\n"
          << "format version:     " << header->formatVersion << "\n"
          << "compression:        " << header->compression << "\n"
          << "size A + size B:    " << header->sizeA << " + " << header->sizeB
          << (qint64(header->sizeA) + header->sizeB == length ? " (ok)" : " (WRONG)") << "\n"
          << "check word:         " << Qt::hex << header->checkWord << Qt::dec
          << (header->computedCheckWord() == header->checkWord ? " (ok)" : " (WRONG)") << "\n"
          << "title:              " << BibleTextFile::titleFromScrambled(header->scrambledTitle)
          << "\n"
          << "translation number: " << header->translationNumber << "\n\n";
    out() << "book              kind   position    stored  unpacked  state\n";
    int failures = 0;
    for (int b = 0; b < BookCatalogue::BookCount; ++b) {
        // Rows follow the BookIndex, but sections are stored by the file's own book numbering.
        // That one counts from 1, hence the subtraction.
        const int pos = BookCatalogue::fileBookNumber(b) - 1;
        for (int k = 0; k < BtdFormat::KindCount; ++k) {
            const BtdFormat::SectionEntry &e = header->sections[k][pos];
            QString state = QStringLiteral("absent");
            if (e.isPresent()) {
                // Reads the section itself instead of relying on its table entry, so damaged data
                // shows up as the state. An absent section is listed but is no failure.
                const auto section = BibleTextFile::readSection(path, pos, BtdFormat::Kinds[k]);
                state = section.ok() ? QStringLiteral("ok") : section.message;
                failures += section.ok() ? 0 : 1;
            }
            out() << QString::number(b).rightJustified(2) << " "
                  << BookCatalogue::shortName(b).leftJustified(14) << " "
                  << QString::number(BtdFormat::Kinds[k]).rightJustified(6) << " "
                  << QString::number(e.position).rightJustified(10) << " "
                  << QString::number(e.storedLength).rightJustified(9) << " "
                  << QString::number(e.uncompressedLength).rightJustified(9) << "  " << state
                  << "\n";
        }
    }
    // The rows end in a plain line break, which does not flush the stream.
    out().flush();
    return failures == 0 ? 0 : 1;
}

// Finds the verse through the book's verse index and cuts it out of the book's text, so both
// sections must be readable. The six arguments are program, command, file, book, chapter and
// verse.
int verse(const QStringList &args)
{
    if (args.size() != 6)
        return usage();
    bool ok1 = false, ok2 = false, ok3 = false;
    const int book = args[3].toInt(&ok1);
    const int chapter = args[4].toInt(&ok2);
    const int verseNumber = args[5].toInt(&ok3);
    // Only the book needs a range check, as it selects the section. A chapter or verse that does
    // not exist simply matches no record and ends in the message at the bottom.
    if (!ok1 || !ok2 || !ok3 || book < 0 || book >= BookCatalogue::BookCount) {
        err() << "btdtool: BOOKINDEX is 0..65, CHAPTER and VERSE are numbers" << Qt::endl;
        return 2;
    }
    const int pos = BookCatalogue::fileBookNumber(book) - 1;
    const auto text = BibleTextFile::readSection(args[2], pos, BtdFormat::RichText);
    if (!text.ok()) {
        err() << "btdtool: " << text.message << Qt::endl;
        return 1;
    }
    const auto read = SectionRecords::readVerseIndex(args[2], pos);
    if (!read) {
        err() << "btdtool: " << read.error() << Qt::endl;
        return 1;
    }
    const QList<VerseIndexRecord> &records = *read;
    // Searches from the front and stops at the first record that matches.
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (records[i].chapter == chapter && records[i].verse == verseNumber) {
            // Converts the text of the whole book, so it is done only once the verse has been
            // found.
            const QString plain = RtfReader::plainText(text.bytes);
            out() << SectionRecords::verseText(plain, records, i) << Qt::endl;
            return 0;
        }
    }
    err() << "btdtool: " << BookCatalogue::shortName(book) << " " << chapter << "," << verseNumber
          << " is not in the verse index" << Qt::endl;
    return 1;
}

// Reads the picture, makes sure it can be shown, and packs its bytes unchanged under the given
// name.
int skin(const QStringList &args)
{
    QCommandLineParser p;
    p.addOptions({{QStringLiteral("name"), QString(), QStringLiteral("text")},
                  {QStringLiteral("kind"), QString(), QStringLiteral("n"), QStringLiteral("0")},
                  {QStringLiteral("out"), QString(), QStringLiteral("file")},
                  {QStringLiteral("stored"), QString()}});
    p.addPositionalArgument(QStringLiteral("command"), QString());
    p.addPositionalArgument(QStringLiteral("picture"), QString());
    if (!p.parse(args) || p.positionalArguments().size() != 2 || !p.isSet(QStringLiteral("name")) ||
        !p.isSet(QStringLiteral("out")))
        return usage();
    // Index 0 holds the command word, so the picture is at 1.
    QFile picture(p.positionalArguments()[1]);
    if (!picture.open(QIODevice::ReadOnly)) {
        err() << "btdtool: " << picture.fileName() << ": " << picture.errorString() << Qt::endl;
        return 1;
    }
    const QByteArray pictureBytes = picture.readAll();
    // The program shows the picture as the book: what no reader can show is refused here,
    // not found out by the reader.
    QBuffer pictureBuffer;
    pictureBuffer.setData(pictureBytes);
    // The reader opens the buffer itself. canRead() goes by the content here, since a buffer has
    // no file name to judge by, and it does not decode the whole picture.
    if (!QImageReader(&pictureBuffer).canRead()) {
        err() << "btdtool: " << picture.fileName() << " is no picture" << Qt::endl;
        return 1;
    }
    SkinFile::BuildOptions options;
    options.kind = p.value(QStringLiteral("kind")).toInt();
    // 0 stands for stored and 1 for compressed, the same choice as in build().
    options.compression = p.isSet(QStringLiteral("stored")) ? 0 : 1;
    const QByteArray skinBytes =
        SkinFile::build(pictureBytes, p.value(QStringLiteral("name")), options);
    return writeFile(p.value(QStringLiteral("out")), skinBytes) ? 0 : 1;
}

} // namespace Commands
