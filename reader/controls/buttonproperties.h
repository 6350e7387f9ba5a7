#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

// The keys under which a multi-style button keeps its properties in a form's property set.
namespace ButtonKey {

inline const QString ButtonType = QStringLiteral("BTYPE");
inline const QString Caption = QStringLiteral("TX");
inline const QString Enabled = QStringLiteral("ENAB");
inline const QString Font = QStringLiteral("FONT");
inline const QString ColorScheme = QStringLiteral("COLTYPE");
inline const QString ShowFocusRect = QStringLiteral("FOCUSR");
inline const QString BackColor = QStringLiteral("BCOL");
inline const QString BackOver = QStringLiteral("BCOLO");
inline const QString ForeColor = QStringLiteral("FCOL");
inline const QString ForeOver = QStringLiteral("FCOLO");
inline const QString MaskColor = QStringLiteral("MCOL");
inline const QString MousePointer = QStringLiteral("MPTR");
inline const QString MouseIcon = QStringLiteral("MICON");
inline const QString PictureNormal = QStringLiteral("PICN");
inline const QString PictureOver = QStringLiteral("PICH");
inline const QString UseMaskColor = QStringLiteral("UMCOL");
inline const QString SoftBevel = QStringLiteral("SOFT");
inline const QString PicturePosition = QStringLiteral("PICPOS");
inline const QString UseGreyscale = QStringLiteral("NGREY");
inline const QString SpecialEffect = QStringLiteral("FX");
inline const QString HandPointer = QStringLiteral("HAND");
inline const QString CheckBoxBehaviour = QStringLiteral("CHECK");
inline const QString Value = QStringLiteral("VALUE");
// Only a notification: a new PictureOver is announced under this key, stored under PICH.
inline const QString PictureOverChanged = QStringLiteral("PICO");

// Every stored key, in the order a button reads them.
QStringList all();

} // namespace ButtonKey

// A button's persisted property set: key -> plain value (integer, Boolean, text or bytes), so
// that any store can keep it. The typed readers never fail: an absent key or a value they
// cannot use (wrong type, out of range, bytes that are no picture) gives the caller's
// fallback, because a damaged form file must still open.
//
// Encodings: colours are 24-bit numbers with red in the low byte (R + 256 G + 65536 B);
// fonts the text of QFont::toString(); pictures the bytes of a PNG file (reading takes any
// format QImage knows). Writing an invalid colour, a null picture or an empty font family
// removes the key, so that the reader's default applies again.
class ButtonProperties
{
public:
    bool contains(const QString &key) const { return m_values.contains(key); }
    QVariant value(const QString &key) const { return m_values.value(key); }
    void setValue(const QString &key, const QVariant &value) { m_values.insert(key, value); }
    void remove(const QString &key) { m_values.remove(key); }
    QStringList keys() const { return m_values.keys(); }
    bool isEmpty() const { return m_values.isEmpty(); }

    int integer(const QString &key, int fallback, int min, int max) const;
    bool boolean(const QString &key, bool fallback) const;
    QString text(const QString &key, const QString &fallback) const;
    QColor colour(const QString &key, const QColor &fallback) const;
    QFont font(const QString &key, const QFont &fallback) const;
    // A null image when absent or damaged.
    QImage picture(const QString &key) const;

    void setInteger(const QString &key, int value) { setValue(key, value); }
    void setBoolean(const QString &key, bool value) { setValue(key, value); }
    void setText(const QString &key, const QString &value) { setValue(key, value); }
    void setColour(const QString &key, const QColor &colour);
    void setFont(const QString &key, const QFont &font);
    void setPicture(const QString &key, const QImage &picture);

private:
    QMap<QString, QVariant> m_values;
};
