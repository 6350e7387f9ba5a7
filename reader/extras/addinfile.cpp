/*
 * Converts between add-in files and their title, description, picture and links. Reading passes
 * through checkHeader(), which must succeed before a part is cut out by its stored length;
 * readTitle() stops after the title, while read() loads the whole file for parse(). encode()
 * mirrors parse() in the link bytes, line breaks and text encoding, and failures come back as
 * messages in the result.
 */
#include "addinfile.h"

#include "windows1252.h"

#include <QFile>
#include <QtEndian>

#include <cstring>
#include <limits>

namespace {

constexpr char Magic[] = "BGFF";

QString damaged(const QString &what)
{
    return QStringLiteral("Die Add-In-Datei ist beschädigt: %1.").arg(what);
}

struct Lengths
{
    qint64 title = 0;
    qint64 description = 0;
    qint64 picture = 0;
};

// Checks the header against the file size; 64-bit sums so that huge lengths cannot wrap.
Result<Lengths> checkHeader(const QByteArray &header, qint64 fileSize)
{
    // Comes first because the reads below go up to byte 15 without a check of their own.
    if (header.size() < AddInFile::HeaderSize)
        return Result<Lengths>::failure(damaged(QStringLiteral("der Kopf ist zu kurz")));
    if (!header.startsWith(Magic))
        return Result<Lengths>::failure(
            QStringLiteral("Die Datei ist keine Add-In-Datei für Grafiken und Karten."));
    const char *p = header.constData();
    Lengths l{qFromLittleEndian<qint32>(p + 4), qFromLittleEndian<qint32>(p + 8),
              qFromLittleEndian<qint32>(p + 12)};
    if (l.title < 0 || l.description < 0 || l.picture < 0)
        return Result<Lengths>::failure(damaged(QStringLiteral("eine Länge ist negativ")));
    // Only a file that is too short fails; bytes behind the picture are accepted and ignored by
    // parse(). A header with lengths 10, 20 and 1000 needs at least 1086 bytes.
    if (AddInFile::HeaderSize + l.title + l.description + l.picture > fileSize)
        return Result<Lengths>::failure(
            damaged(QStringLiteral("die Datei endet vor dem Ende des Bildes")));
    return l;
}

QString decodeDescription(QByteArrayView bytes)
{
    QString text = Windows1252::decode(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

} // namespace

Result<AddInFile> AddInFile::parse(const QByteArray &bytes)
{
    // Makes the fixed offsets of the links and the sliced() calls below valid, as sliced() must
    // not be given a range outside the data.
    const Result<Lengths> lengths = checkHeader(bytes.left(HeaderSize), bytes.size());
    if (!lengths)
        return Result<AddInFile>::failure(lengths.error());
    AddInFile file;
    for (int k = 0; k < LinkCount; ++k) {
        // The links fill bytes 16 to 55, right up to the end of the header. The first byte of each
        // entry is not read, and encode() leaves it zero.
        const auto *entry = reinterpret_cast<const uchar *>(bytes.constData() + 16 + 4 * k);
        // Bytes 18, 5, 17 give book 18, chapter 4, verse 16. A zero chapter or verse byte becomes
        // -1, so the link counts as absent.
        file.links[k] = {entry[1], entry[2] - 1, entry[3] - 1};
        // A book byte beyond the catalogue names no book: no link rather than a wrong one.
        if (!file.links[k].isPresent() || file.links[k].book > 65)
            file.links[k] = AddInLink();
    }
    const QByteArrayView all(bytes);
    qint64 at = HeaderSize;
    file.title = Windows1252::decode(all.sliced(at, lengths->title)).trimmed();
    at += lengths->title;
    file.description = decodeDescription(all.sliced(at, lengths->description));
    at += lengths->description;
    file.picture = bytes.mid(at, lengths->picture);
    return file;
}

Result<AddInFile> AddInFile::read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Result<AddInFile>::failure(
            QStringLiteral("Die Add-In-Datei %1 kann nicht gelesen werden.").arg(path));
    return parse(file.readAll());
}

Result<QString> AddInFile::readTitle(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Result<QString>::failure(
            QStringLiteral("Die Add-In-Datei %1 kann nicht gelesen werden.").arg(path));
    // Reading the header leaves the file position at the title, which the next read relies on. The
    // size comes from the file, so the lengths are checked without loading the picture.
    const Result<Lengths> lengths = checkHeader(file.read(HeaderSize), file.size());
    if (!lengths)
        return Result<QString>::failure(lengths.error());
    return Windows1252::decode(file.read(lengths->title)).trimmed();
}

Result<QByteArray> AddInFile::encode() const
{
    QByteArray header(HeaderSize, '\0');
    for (int k = 0; k < LinkCount; ++k) {
        const AddInLink &link = links[k];
        // The entry stays all zero, which parse() reads back as no link. Chapter and verse are
        // above 0 from here on, so only their upper limit needs a check.
        if (!link.isPresent())
            continue;
        if (link.book < 0 || link.book > 65 || link.chapter > MaxLinkNumber ||
            link.verse > MaxLinkNumber)
            return Result<QByteArray>::failure(
                QStringLiteral("Link %1 liegt außerhalb der Bibel.").arg(k + 1));
        // The limit of 254 keeps chapter + 1 and verse + 1 within one byte. Where char is signed
        // the value may turn negative, but the bits stay and parse() reads them as uchar.
        header[16 + 4 * k + 1] = char(link.book);
        header[16 + 4 * k + 2] = char(link.chapter + 1);
        header[16 + 4 * k + 3] = char(link.verse + 1);
    }
    QString lines = description;
    // Brings all breaks to "\n" first; otherwise an existing CR LF would become CR CR LF in the
    // next step.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    const QByteArray titleBytes = Windows1252::encode(title);
    const QByteArray descriptionBytes = Windows1252::encode(lines);
    // Measured on the encoded bytes, after the line breaks have grown, and added up in 64 bits.
    // The limit keeps each length within its signed 32-bit field and the whole file within that
    // range too.
    const qint64 total = qint64(titleBytes.size()) + descriptionBytes.size() + picture.size();
    if (total > std::numeric_limits<qint32>::max() - HeaderSize)
        return Result<QByteArray>::failure(QStringLiteral("Das Add-In ist zu groß."));
    // Copies the four letters without the terminating zero of the array, which would fall into the
    // title length.
    std::memcpy(header.data(), Magic, 4);
    qToLittleEndian<qint32>(titleBytes.size(), header.data() + 4);
    qToLittleEndian<qint32>(descriptionBytes.size(), header.data() + 8);
    qToLittleEndian<qint32>(picture.size(), header.data() + 12);
    return header + titleBytes + descriptionBytes + picture;
}
