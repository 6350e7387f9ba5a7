// libFuzzer entry point over RtfReader and RtfWriter (built with -DLESEPULT_FUZZ=ON and clang):
//   build-rtffuzz/tests/rtffuzz -dict=tests/platform/richtext/fuzz/rtf.dict \
//       CORPUS_DIR tests/platform/richtext/fuzz/seeds
// Checks, besides ASan's: plainText() equals the document's toPlainText() after read(), the
// writer's RTF reads back to the same text, and a fragment's RTF to the selected text.
#include "rtfreader.h"
#include "rtfwriter.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "rtffuzz: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "rtffuzz";
    static char *argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv); // QTextDocument's fonts need one
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Raw data, not a copy: ASan sees every read past the end.
    const QByteArray input =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString plain = RtfReader::plainText(input);

    QTextDocument doc;
    RtfReader::read(input, &doc);
    if (doc.toPlainText() != plain)
        fail("plainText() differs from toPlainText() after read()");

    const QByteArray written = RtfWriter::write(&doc);
    if (RtfReader::plainText(written) != plain)
        fail("the writer's RTF does not read back to the same text");

    if (plain.size() >= 2 && size >= 2) {
        const int n = int(plain.size());
        const int a = data[0] % n;
        const int b = a + 1 + data[1] % (n - a);
        QTextCursor sel(&doc);
        sel.setPosition(a);
        sel.setPosition(b, QTextCursor::KeepAnchor);
        const QString got = RtfReader::plainText(RtfWriter::write(QTextDocumentFragment(sel)));
        const QString wanted = plain.mid(a, b - a);
        if (got.size() != wanted.size())
            fail("a fragment's RTF does not read back to the selection's length");
        if (!wanted.front().isLowSurrogate() && !wanted.back().isHighSurrogate() && got != wanted)
            fail("a fragment's RTF does not read back to the selected text");
    }
    return 0;
}
