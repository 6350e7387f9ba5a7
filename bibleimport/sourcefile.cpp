/*
 * Reads a whole source file into memory, unpacking gzip or xz on the way. The file is opened and
 * checked once, and its first bytes choose between a plain read and a Decoder. Packed files go
 * through the same unpack loop twice, first to learn the size and then to fill a buffer of that
 * size. Both decoders hide their library behind one step call that advances the caller's pointers.
 * Every failure travels up as a finished German message, so callers only pass it on.
 */
#include "sourcefile.h"

#include "errortext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <lzma.h>
#include <zlib.h>

#include <cerrno>
#include <memory>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Bytes = Result<QByteArray>;

// Opens without blocking and checks what was opened, so that a pipe or a device named like a
// Bible file cannot hang the import.
Result<bool> openRegularFile(const QString &path, QFile *file)
{
    using Opened = Result<bool>;
    const QString name = SourceFile::shown(path);
    // Without O_NONBLOCK, opening a pipe that has no writer would wait here, before the check of
    // the file type could refuse it.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // Saved at once, since later calls may overwrite errno.
        const int e = errno;
        if (e == ENOENT || e == ENOTDIR)
            return Opened::failure(QStringLiteral("Die Datei %1 wurde nicht gefunden.").arg(name));
        if (e == EACCES || e == EPERM)
            return Opened::failure(
                QStringLiteral("Die Datei %1 darf nicht gelesen werden.").arg(name));
        return Opened::failure(QStringLiteral("Die Datei %1 kann nicht geöffnet werden (%2).")
                                   .arg(name, ErrorText::ofErrno(e)));
    }
    // Zeroed, so that after a failed fstat the mode is no folder and the general message is
    // chosen.
    struct stat info
    {
    };
    // Asks the open descriptor, not the path, so the answer is about the very file that will be
    // read.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return Opened::failure(S_ISDIR(info.st_mode)
                                   ? QStringLiteral("%1 ist ein Ordner, keine Datei.").arg(name)
                                   : QStringLiteral("%1 ist keine gewöhnliche Datei.").arg(name));
    }
    // For a plain file this is the size limit; for a packed one it bounds the packed size, and
    // unpack checks the rest. Exactly 64 MiB still passes.
    if (info.st_size > SourceFile::MaxUnpackedSize) {
        ::close(fd);
        return Opened::failure(
            QStringLiteral("Die Datei %1 ist zu groß für eine Bibel.").arg(name));
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // From here on the QFile owns the descriptor and closes it. The failure paths up to this point
    // close it by hand.
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Opened::failure(QStringLiteral("Die Datei %1 kann nicht gelesen werden (%2).")
                                   .arg(name, ErrorText::ofFile(*file)));
    }
    return true;
}

// Returns a Result of bytes; callers with another result type take only its error text.
Bytes readFailure(const QString &path, const QFile &file)
{
    return Bytes::failure(QStringLiteral("Die Datei %1 kann nicht gelesen werden (%2).")
                              .arg(SourceFile::shown(path), ErrorText::ofFile(file)));
}

Bytes damaged(const QString &path, const char *format)
{
    return Bytes::failure(
        QStringLiteral("Die %1-Datei %2 ist beschädigt oder unvollständig und kann nicht "
                       "entpackt werden.")
            .arg(QLatin1String(format), SourceFile::shown(path)));
}

Bytes tooLarge(const QString &path)
{
    return Bytes::failure(QStringLiteral("Die Datei %1 ist entpackt zu groß für eine Bibel.")
                              .arg(SourceFile::shown(path)));
}

// 1 MiB, the size of the input buffer and of the scratch output.
constexpr qsizetype Chunk = 1 << 20;

// More asks for another call, with fresh input or room where these have run out. Damaged also
// covers a decoder that could not be set up.
enum class Step { More, End, Damaged };

// One of the two packings, fed from the file a chunk at a time.
class Decoder
{
public:
    virtual ~Decoder() = default;
    virtual const char *format() const = 0;
    // Unpacks from in into out; both advance. lastInput: no input follows what is given.
    virtual Step step(const char *&in, qsizetype &inLeft, char *&out, qsizetype &outLeft,
                      bool lastInput) = 0;
};

// Decodes with zlib. Input and output counts must fit zlib's uInt, which holds here: input comes
// in chunks of 1 MiB, and the output room is at most 64 MiB and one byte.
class GzipDecoder : public Decoder
{
public:
    // Adding 16 to the window bits makes zlib expect a gzip header and trailer. The stream is
    // zeroed beforehand, which selects zlib's default allocator.
    GzipDecoder() { m_ok = inflateInit2(&m_stream, 16 + MAX_WBITS) == Z_OK; }
    ~GzipDecoder() override { inflateEnd(&m_stream); }
    const char *format() const override { return "gzip"; }
    Step step(const char *&in, qsizetype &inLeft, char *&out, qsizetype &outLeft,
              bool lastInput) override
    {
        if (!m_ok)
            return Step::Damaged;
        // The cast only satisfies zlib's declaration; inflate does not write to its input.
        m_stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(in));
        m_stream.avail_in = uInt(inLeft);
        m_stream.next_out = reinterpret_cast<Bytef *>(out);
        m_stream.avail_out = uInt(outLeft);
        int status = inflate(&m_stream, Z_NO_FLUSH);
        in += inLeft - qsizetype(m_stream.avail_in);
        // Updated after the pointer, which needs the old count: with 1000 bytes given and 200 left
        // over, in moves by 800 and inLeft becomes 200.
        inLeft = m_stream.avail_in;
        out += outLeft - qsizetype(m_stream.avail_out);
        outLeft = m_stream.avail_out;
        if (status == Z_STREAM_END) {
            // Concatenated members (gzip -c a b) are one file to gunzip too.
            if (inLeft == 0 && lastInput)
                return Step::End;
            // Prepares the stream for the next member. Success sets Z_OK, so the test below asks
            // for another call.
            status = inflateReset(&m_stream);
        }
        // The last bytes of a cut file may still give Z_OK. The call after that has no input,
        // makes no progress and ends as Damaged below.
        if (status == Z_OK)
            return Step::More;
        // No progress: fine while more input or room may come, a cut file otherwise.
        if (status == Z_BUF_ERROR && !(lastInput && inLeft == 0 && outLeft > 0))
            return Step::More;
        return Step::Damaged;
    }

private:
    z_stream m_stream{};
    bool m_ok = false;
};

class XzDecoder : public Decoder
{
public:
    // UINT64_MAX lifts liblzma's memory limit. LZMA_CONCATENATED makes it continue over several
    // streams by itself, so no reset is needed as for gzip.
    XzDecoder() { m_ok = lzma_stream_decoder(&m_stream, UINT64_MAX, LZMA_CONCATENATED) == LZMA_OK; }
    ~XzDecoder() override { lzma_end(&m_stream); }
    const char *format() const override { return "xz"; }
    Step step(const char *&in, qsizetype &inLeft, char *&out, qsizetype &outLeft,
              bool lastInput) override
    {
        if (!m_ok)
            return Step::Damaged;
        m_stream.next_in = reinterpret_cast<const uint8_t *>(in);
        m_stream.avail_in = size_t(inLeft);
        m_stream.next_out = reinterpret_cast<uint8_t *>(out);
        m_stream.avail_out = size_t(outLeft);
        // With LZMA_CONCATENATED the end is reported only after LZMA_FINISH, so lastInput has to
        // be passed on correctly.
        const lzma_ret status = lzma_code(&m_stream, lastInput ? LZMA_FINISH : LZMA_RUN);
        in += inLeft - qsizetype(m_stream.avail_in);
        inLeft = qsizetype(m_stream.avail_in);
        out += outLeft - qsizetype(m_stream.avail_out);
        outLeft = qsizetype(m_stream.avail_out);
        if (status == LZMA_STREAM_END)
            return Step::End;
        if (status == LZMA_OK)
            return Step::More;
        if (status == LZMA_BUF_ERROR && !(lastInput && inLeft == 0 && outLeft > 0))
            return Step::More;
        return Step::Damaged;
    }

private:
    // liblzma requires this initializer before a stream's first use.
    lzma_stream m_stream = LZMA_STREAM_INIT;
    bool m_ok = false;
};

// Returns null for anything that starts with neither signature, including an empty file; read then
// takes the bytes as they are.
std::unique_ptr<Decoder> decoderFor(QByteArrayView head)
{
    if (head.startsWith("\x1f\x8b"))
        return std::make_unique<GzipDecoder>();
    // The length is given because the signature contains a zero byte. The literal is split because
    // "7" is a hex digit and would otherwise become part of the \xfd escape.
    if (head.startsWith(QByteArrayView("\xfd"
                                       "7zXZ\0",
                                       6)))
        return std::make_unique<XzDecoder>();
    return nullptr;
}

// Unpacks the whole file from its start. Without a target only the unpacked size is found, in
// a small scratch buffer: a file that would unpack to gigabytes is refused without memory for
// them. With one, target holds exactly size bytes when the file unpacks to as many.
Result<qint64> unpack(QFile &file, const QString &path, QByteArray *target, qint64 size)
{
    using Size = Result<qint64>;
    // The second pass finds the file where the first one left it.
    if (!file.seek(0))
        return Size::failure(readFailure(path, file).error());
    QByteArray input(Chunk, Qt::Uninitialized);
    // peek does not move the position, so the decoder still gets the signature. Six bytes cover
    // the longer of the two.
    const qint64 headSize = file.peek(input.data(), 6);
    const std::unique_ptr<Decoder> decoder =
        decoderFor(QByteArrayView(input.constData(), qMax<qint64>(headSize, 0)));
    if (!decoder)
        return Size::failure(readFailure(path, file).error());
    QByteArray scratch(target ? 0 : Chunk, Qt::Uninitialized);
    if (target)
        target->resize(size + 1); // one more: a file that grew between the passes shows
    char *out = target ? target->data() : scratch.data();
    qsizetype outLeft = target ? qsizetype(size + 1) : Chunk;
    qint64 produced = 0;
    const char *in = input.constData();
    qsizetype inLeft = 0;
    bool lastInput = false;
    for (;;) {
        // Refills only when the decoder has used up the buffer, because reading overwrites it from
        // the start.
        if (inLeft == 0 && !lastInput) {
            const qint64 n = file.read(input.data(), Chunk);
            if (n < 0)
                return Size::failure(readFailure(path, file).error());
            in = input.constData();
            inLeft = qsizetype(n);
            // Usually already true for the last chunk with data, so the decoder learns with that
            // chunk that nothing follows.
            lastInput = file.atEnd() || n == 0;
        }
        const char *before = out;
        const Step step = decoder->step(in, inLeft, out, outLeft, lastInput);
        produced += out - before;
        // Checked after each step, so the sizing pass goes at most one chunk beyond the limit
        // before it stops.
        if (produced > SourceFile::MaxUnpackedSize)
            return Size::failure(tooLarge(path).error());
        if (step == Step::End)
            break;
        // A full target means more data than the first pass counted: for a size of 5000 there is
        // room for 5001 bytes, and filling them all without reaching the end is a failure.
        if (step == Step::Damaged || (target && outLeft == 0))
            return Size::failure(damaged(path, decoder->format()).error());
        // While sizing, the output is thrown away and the same scratch buffer is filled again.
        // With a target, out and outLeft simply carry on.
        if (!target) {
            out = scratch.data();
            outLeft = Chunk;
        }
    }
    // Cuts off the spare byte.
    if (target)
        target->resize(qsizetype(produced));
    return produced;
}

} // namespace

QString SourceFile::shown(const QString &path)
{
    return QStringLiteral("„%1“").arg(QDir::toNativeSeparators(path));
}

Result<QByteArray> SourceFile::read(const QString &path)
{
    QFile file;
    const Result<bool> opened = openRegularFile(path, &file);
    if (!opened)
        return Bytes::failure(opened.error());
    char head[6] = {};
    const qint64 headSize = file.peek(head, sizeof head);
    // The decoder made here only answers whether the file is packed; unpack creates its own for
    // each pass.
    if (!decoderFor(QByteArrayView(head, qMax<qint64>(headSize, 0)))) {
        QByteArray bytes = file.readAll();
        // readAll returns whatever it got, so a read error shows only in the file's state.
        if (file.error() != QFileDevice::NoError)
            return readFailure(path, file);
        return bytes;
    }
    // Twice through the file: first for the size, with no memory for a bomb's gigabytes,
    // then into a buffer of exactly that size.
    const Result<qint64> size = unpack(file, path, nullptr, 0);
    if (!size)
        return Bytes::failure(size.error());
    QByteArray bytes;
    const Result<qint64> unpacked = unpack(file, path, &bytes, *size);
    if (!unpacked)
        return Bytes::failure(unpacked.error());
    return bytes;
}
