#include "windows1252.h"

#include "rtfcodepage_p.h"

QString Windows1252::decode(QByteArrayView bytes)
{
    const char16_t *high = RtfCodepage::highTable1252();
    QString s(bytes.size(), Qt::Uninitialized);
    QChar *out = s.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        out[i] = QChar(b < 0x80 ? char16_t(b) : high[b - 0x80]);
    }
    return s;
}

QByteArray Windows1252::encode(const QString &text)
{
    QByteArray out(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        const int b = RtfCodepage::encode1252(c);
        // The five bytes the code page leaves undefined decode as the C1 controls of the
        // same number; they go back as those bytes, so that decode and encode round-trip.
        if (b >= 0)
            out[i] = char(b);
        else if (c >= 0x80 && c <= 0x9f)
            out[i] = char(c);
        else
            out[i] = '?';
    }
    return out;
}
