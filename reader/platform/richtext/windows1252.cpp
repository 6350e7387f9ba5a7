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
        const int b = RtfCodepage::encode1252(text[i].unicode());
        out[i] = b < 0 ? '?' : char(b);
    }
    return out;
}
