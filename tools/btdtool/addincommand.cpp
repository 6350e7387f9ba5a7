// btdtool bgf: packs a picture, a title, a description and links into a graphics add-in.
#include "commands.h"

#include "addinfile.h"
#include "atomicfile.h"
#include "bookcatalogue.h"
#include "versereference.h"
#include "windows1252.h"

#include <QCommandLineParser>
#include <QFile>

namespace Commands {
namespace {

// Reports a file that cannot be opened itself, so callers only have to return. In that case bytes
// keeps its old content.
bool readFile(const QString &path, QByteArray *bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        err() << "btdtool: cannot read " << path << ": " << file.errorString() << Qt::endl;
        return false;
    }
    *bytes = file.readAll();
    return true;
}

// Tests by a round trip: a text passes only if encoding and decoding it gives back the same
// string. The parameter what names the text in the message.
bool fitsCodePage(const QString &text, const char *what)
{
    if (Windows1252::decode(Windows1252::encode(text)) == text)
        return true;
    err() << "btdtool: the " << what << " has characters outside Windows-1252" << Qt::endl;
    return false;
}

} // namespace

// Checks the options first, then reads both files, then checks picture, texts and links. The
// output is written only after all of this and the encoding have succeeded. Too many links end
// with 2, bad input or a failed write with 1.
int addIn(const QStringList &args)
{
    QCommandLineParser p;
    p.addOptions({{QStringLiteral("title"), QString(), QStringLiteral("text")},
                  {QStringLiteral("description"), QString(), QStringLiteral("file")},
                  {QStringLiteral("link"), QString(), QStringLiteral("reference")},
                  {QStringLiteral("out"), QString(), QStringLiteral("file")}});
    // The command word counts as a positional argument, so two are required and the picture is
    // number 1.
    p.addPositionalArgument(QStringLiteral("command"), QString());
    p.addPositionalArgument(QStringLiteral("picture"), QString());
    if (!p.parse(args) || p.positionalArguments().size() != 2 || !p.isSet(QStringLiteral("out")) ||
        !p.isSet(QStringLiteral("title")) || !p.isSet(QStringLiteral("description"))) {
        err() << "btdtool: bgf needs a picture, --title, --description and --out" << Qt::endl;
        return usage();
    }
    const QStringList links = p.values(QStringLiteral("link"));
    // This limit also keeps the index into file.links within range further down.
    if (links.size() > AddInFile::LinkCount) {
        err() << "btdtool: an add-in has at most ten links" << Qt::endl;
        return 2;
    }

    AddInFile file;
    file.title = p.value(QStringLiteral("title"));
    QByteArray description;
    if (!readFile(p.positionalArguments().at(1), &file.picture) ||
        !readFile(p.value(QStringLiteral("description")), &description))
        return 1;
    // Looks at the first three bytes only; an empty or shorter file fails here too.
    if (!file.picture.startsWith("\xFF\xD8\xFF")) {
        err() << "btdtool: the picture is no JPEG file" << Qt::endl;
        return 1;
    }
    // Trimming drops the line break that usually ends a text file.
    file.description = QString::fromUtf8(description).trimmed();
    if (!fitsCodePage(file.title, "title") || !fitsCodePage(file.description, "description"))
        return 1;
    for (int k = 0; k < links.size(); ++k) {
        const std::optional<VerseReference> reference = VerseReference::parse(links[k]);
        // The reference is tested first, because the chapter can only be looked up once parsing
        // has succeeded.
        if (!reference || reference->chapter > BookCatalogue::chapterCount(reference->book)) {
            err() << "btdtool: link " << k + 1
                  << " is no reference such as \"Apg 13,4\": " << links[k] << Qt::endl;
            return 1;
        }
        // Links fill the slots in the order given on the command line; messages count them from 1.
        file.links[k] = {reference->book, reference->chapter, reference->verse};
    }
    const Result<QByteArray> bytes = file.encode();
    if (!bytes) {
        err() << "btdtool: " << bytes.error() << Qt::endl;
        return 1;
    }
    QString error;
    if (!AtomicFile::write(p.value(QStringLiteral("out")), *bytes, &error)) {
        err() << "btdtool: cannot write " << p.value(QStringLiteral("out")) << ": " << error
              << Qt::endl;
        return 1;
    }
    return 0;
}

} // namespace Commands
