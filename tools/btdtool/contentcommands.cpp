// The program folder's text files, made from their UTF-8 sources in the repository.
#include "commands.h"

#include "goodwords.h"

#include "atomicfile.h"
#include "bookcatalogue.h"
#include "linefile.h"
#include "registerfile.h"
#include "versereference.h"
#include "versetexts.h"
#include "windows1252.h"

#include <QCommandLineParser>
#include <QFile>

namespace Commands {
namespace {

// parse() fills this; once that returns true, inputs holds at least one path and --out was on the
// command line.
struct Options
{
    QStringList inputs;
    QString out;
    QString translation;
};

// One option set serves lines, register and goodwords. The files of --in and --refs end up in one
// list, those of --in first, so the commands need not know which of the two was used. On false the
// callers print the usage and return 2.
bool parse(const QStringList &args, Options *options, bool wantsTranslation)
{
    QCommandLineParser p;
    p.addOptions({{QStringLiteral("in"), QString(), QStringLiteral("file")},
                  {QStringLiteral("refs"), QString(), QStringLiteral("file")},
                  {QStringLiteral("translation"), QString(), QStringLiteral("file")},
                  {QStringLiteral("out"), QString(), QStringLiteral("file")}});
    p.addPositionalArgument(QStringLiteral("command"), QString());
    if (!p.parse(args) || !p.isSet(QStringLiteral("out")))
        return false;
    options->inputs = p.values(QStringLiteral("in")) + p.values(QStringLiteral("refs"));
    options->out = p.value(QStringLiteral("out"));
    options->translation = p.value(QStringLiteral("translation"));
    // Only goodwords asks for a translation; for the other two an absent one is no error.
    return !options->inputs.isEmpty() && (!wantsTranslation || !options->translation.isEmpty());
}

// The lines of UTF-8 sources, with their file and line number for messages.
struct SourceLine
{
    QString text;
    QString file;
    int number = 0;
};

bool readSources(const QStringList &files, QList<SourceLine> *lines)
{
    for (const QString &path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            err() << "btdtool: cannot read " << path << Qt::endl;
            return false;
        }
        QString text = QString::fromUtf8(file.readAll());
        if (text.endsWith(QLatin1Char('\n')))
            text.chop(1);
        const QStringList split = text.split(QLatin1Char('\n'));
        for (int i = 0; i < split.size(); ++i) {
            QString line = split[i];
            // Sources with CRLF line ends give the same text as those with LF.
            if (line.endsWith(QLatin1Char('\r')))
                line.chop(1);
            lines->append({line, path, i + 1});
        }
    }
    return true;
}

// Tests by round trip: a character that does not come back from the code page as itself makes the
// two texts differ. The message names the line, so the caller only has to stop.
bool fitsCodePage(const SourceLine &line)
{
    if (Windows1252::decode(Windows1252::encode(line.text)) == line.text)
        return true;
    err() << "btdtool: " << line.file << ":" << line.number << ": character outside Windows-1252"
          << Qt::endl;
    return false;
}

// The '#' must be the very first character: a line with a space before it counts as data. lines()
// does not ask this, so there blank lines and lines with '#' are entries like the rest.
bool isComment(const SourceLine &line)
{
    return line.text.trimmed().isEmpty() || line.text.startsWith(QLatin1Char('#'));
}

// count only serves the message on standard output; it is not written to the file.
bool write(const QString &path, const QByteArray &bytes, int count)
{
    QString error;
    if (!AtomicFile::write(path, bytes, &error)) {
        err() << "btdtool: cannot write " << path << ": " << error << Qt::endl;
        return false;
    }
    out() << path << ": " << count << " entries" << Qt::endl;
    return true;
}

// Reports a failed parse with file and line itself, so callers just return 1 on an empty result.
std::optional<VerseReference> reference(const SourceLine &line, const QString &text)
{
    const auto parsed = VerseReference::parse(text);
    if (!parsed)
        err() << "btdtool: " << line.file << ":" << line.number << ": not a reference: " << text
              << Qt::endl;
    return parsed;
}

} // namespace

// Turns each source line into one entry, in the same order. Since the file is written last, one
// unsuitable line leaves an existing output file as it was.
int lines(const QStringList &args)
{
    Options options;
    if (!parse(args, &options, false))
        return usage();
    QList<SourceLine> source;
    if (!readSources(options.inputs, &source))
        return 1;
    QStringList entries;
    for (const SourceLine &line : source) {
        if (!fitsCodePage(line))
            return 1;
        entries.append(line.text);
    }
    return write(options.out, LineFile::encode(entries), int(entries.size())) ? 0 : 1;
}

// Builds all records in memory and writes them at the end; a bad line anywhere means that nothing
// is written.
int registerFile(const QStringList &args)
{
    Options options;
    if (!parse(args, &options, false))
        return usage();
    QList<SourceLine> source;
    if (!readSources(options.inputs, &source))
        return 1;
    // keyword|reference|hint; the file's reference text is the hint and the book.
    QList<RegisterRecord> records;
    for (const SourceLine &line : source) {
        if (isComment(line))
            continue;
        // Empty fields are kept, so "word|reference|" still has three fields and passes with an
        // empty hint, while "word|reference" has two and is refused.
        const QStringList fields = line.text.split(QLatin1Char('|'));
        if (fields.size() != 3) {
            err() << "btdtool: " << line.file << ":" << line.number
                  << ": want keyword|reference|hint" << Qt::endl;
            return 1;
        }
        const auto verse = reference(line, fields[1]);
        if (!verse)
            return 1;
        RegisterRecord record;
        record.keyword = fields[0].trimmed();
        // The record carries the number that fileBookNumber() gives for the book, not verse->book
        // itself.
        record.book = quint8(BookCatalogue::fileBookNumber(verse->book));
        record.referenceText =
            fields[2].trimmed() + QStringLiteral(", ") + BookCatalogue::abbreviation(verse->book);
        record.chapter = quint8(verse->chapter);
        record.verse = quint8(verse->verse);
        records.append(record);
    }
    QByteArray bytes;
    QString error;
    if (!RegisterFile::encode(records, &bytes, &error)) {
        err() << "btdtool: " << error << Qt::endl;
        return 1;
    }
    return write(options.out, bytes, int(records.size())) ? 0 : 1;
}

// Looks up each reference in the translation and makes one line from the verse text and the
// reference, so the output depends on which translation is given.
int goodwords(const QStringList &args)
{
    Options options;
    if (!parse(args, &options, true))
        return usage();
    QList<SourceLine> source;
    if (!readSources(options.inputs, &source))
        return 1;
    VerseTexts texts(options.translation);
    QStringList words;
    for (const SourceLine &line : source) {
        if (isComment(line))
            continue;
        // Here the whole line is the reference; there are no fields to split.
        const auto verse = reference(line, line.text);
        if (!verse)
            return 1;
        const auto text = texts.text(verse->book, verse->chapter, verse->verse);
        // A verse the translation lacks, or has without text, stops the run, so no entry is
        // written with a reference but no words.
        if (!text || text->isEmpty()) {
            err() << "btdtool: " << line.file << ":" << line.number << ": " << verse->toString()
                  << " is not in " << options.translation << Qt::endl;
            return 1;
        }
        words.append(GoodWords::line(*text, verse->toString()));
    }
    return write(options.out, LineFile::encode(words), int(words.size())) ? 0 : 1;
}

} // namespace Commands
