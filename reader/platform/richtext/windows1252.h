#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Texts in data files and RTF are 8-bit Windows-1252.
namespace Windows1252 {
QString decode(QByteArrayView bytes);
// Characters outside the code page become '?'.
QByteArray encode(const QString &text);
} // namespace Windows1252
