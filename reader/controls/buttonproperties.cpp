/*
 * Reads and writes a button's properties as plain values in one key-to-value map. Each typed
 * reader fetches the raw value, checks its type and range, and falls back when a check fails; an
 * absent key yields an invalid value and so takes the same way. The setters for colours, fonts and
 * pictures encode into the form the matching reader expects, or remove the key.
 */
#include "buttonproperties.h"

#include "buttonpalette.h"

#include <QBuffer>

#include <optional>

namespace ButtonKey {

QStringList all()
{
    return {ButtonType,  Caption,           Enabled,      Font,
            ColorScheme, ShowFocusRect,     BackColor,    BackOver,
            ForeColor,   ForeOver,          MaskColor,    MousePointer,
            MouseIcon,   PictureNormal,     PictureOver,  UseMaskColor,
            SoftBevel,   PicturePosition,   UseGreyscale, SpecialEffect,
            HandPointer, CheckBoxBehaviour, Value};
}

} // namespace ButtonKey

namespace {

// Doubles and Booleans are left out on purpose: toLongLong() would convert them too, and a
// fraction would pass as a whole number.
bool isNumber(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

// Numbers and texts of whole numbers; a fraction, a Boolean or bytes count as damaged.
std::optional<qlonglong> wholeNumber(const QVariant &value)
{
    // Stays false for a type that enters neither branch, which then ends as nullopt.
    bool ok = false;
    qlonglong number = 0;
    if (isNumber(value))
        number = value.toLongLong(&ok);
    else if (value.typeId() == QMetaType::QString)
        number = value.toString().trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return number;
}

} // namespace

int ButtonProperties::integer(const QString &key, int fallback, int min, int max) const
{
    const std::optional<qlonglong> number = wholeNumber(value(key));
    // The range is tested on the 64-bit number, before the cast could cut it. A value outside is
    // not clamped: with a range of 1 to 4, a stored 7 gives the fallback, not 4.
    return number && *number >= min && *number <= max ? int(*number) : fallback;
}

bool ButtonProperties::boolean(const QString &key, bool fallback) const
{
    const QVariant stored = value(key);
    if (stored.typeId() == QMetaType::Bool)
        return stored.toBool();
    if (stored.typeId() == QMetaType::QString) {
        const QString word = stored.toString().trimmed().toLower();
        if (word == QLatin1String("true"))
            return true;
        // Other words go on to the number test: "-1" is true and "0" false, while "yes" gives the
        // fallback.
        if (word == QLatin1String("false"))
            return false;
    }
    // Form files often keep Booleans as numbers: 0 false, -1 (or any other) true.
    if (const std::optional<qlonglong> number = wholeNumber(stored))
        return *number != 0;
    return fallback;
}

QString ButtonProperties::text(const QString &key, const QString &fallback) const
{
    const QVariant stored = value(key);
    return stored.typeId() == QMetaType::QString ? stored.toString() : fallback;
}

QColor ButtonProperties::colour(const QString &key, const QColor &fallback) const
{
    const std::optional<qlonglong> number = wholeNumber(value(key));
    // A larger number would lose its upper bits in fromNumber(): 16777216 (0x1000000) would come
    // out as black.
    if (!number || *number < 0 || *number > 0xffffff)
        return fallback;
    return ButtonColours::fromNumber(int(*number));
}

QFont ButtonProperties::font(const QString &key, const QFont &fallback) const
{
    const QVariant stored = value(key);
    if (stored.typeId() != QMetaType::QString)
        return fallback;
    const QString description = stored.toString();
    // What QFont::toString() writes: the family, then whole numbers (a size may have a
    // fraction), and in the longest form a style name. Checked here because fromString()
    // takes a garbled number as zero and complains on the console about the rest.
    const QStringList fields = description.split(QLatin1Char(','));
    const qsizetype count = fields.size();
    // Accepted are 1, 2 or 10 to 17 fields, so "Arial" and "Arial,12" pass and "Arial,12,5" does
    // not. split() yields one field even for an empty text, so first() has something to read.
    if (fields.first().trimmed().isEmpty() || (count > 2 && count < 10) || count > 17)
        return fallback;
    // The limit of 16 leaves out the seventeenth field, the style name, which is no number.
    for (qsizetype i = 1; i < qMin<qsizetype>(count, 16); ++i) {
        bool ok = false;
        fields.at(i).trimmed().toDouble(&ok);
        if (!ok)
            return fallback;
    }
    QFont font;
    // A font sized in pixels reports -1 as its point size and the other way round, so one positive
    // size is enough.
    if (!font.fromString(description) || (font.pointSizeF() <= 0 && font.pixelSize() <= 0))
        return fallback;
    return font;
}

QImage ButtonProperties::picture(const QString &key) const
{
    const QVariant stored = value(key);
    if (stored.typeId() != QMetaType::QByteArray)
        return {};
    // Bytes that cannot be decoded give a null image, the same answer as for an absent key.
    return QImage::fromData(stored.toByteArray());
}

void ButtonProperties::setColour(const QString &key, const QColor &colour)
{
    if (colour.isValid())
        setValue(key, ButtonColours::toNumber(colour));
    else
        remove(key);
}

void ButtonProperties::setFont(const QString &key, const QFont &font)
{
    if (font.family().isEmpty())
        remove(key);
    else
        setValue(key, font.toString());
}

void ButtonProperties::setPicture(const QString &key, const QImage &picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // Tested in this order, a null picture is never encoded, and a failed save removes the key
    // rather than storing partial bytes.
    if (!picture.isNull() && buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "PNG"))
        setValue(key, bytes);
    else
        remove(key);
}
