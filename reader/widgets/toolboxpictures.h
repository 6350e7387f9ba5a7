#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

// The pictures of the toolbox, the alarm and the program. They come from the desktop's icon
// theme; a colourful theme stands in where the desktop names none or lacks an icon, and a
// picture painted here where no theme has it.
namespace ToolboxPictures {

// The theme that stands in for a desktop without one (and fills the gaps of a desktop theme
// that holds only monochrome symbols).
QString standInTheme();
// Makes the shared icon folders searchable and sets the stand-in theme as theme when the
// desktop names none, and as fallback theme.
void ensureIconTheme();

// The picture of toolbox button index; null for the buttons without a command.
QIcon buttonPicture(int index);
QIcon alarmPicture();
QIcon programPicture();

// The theme icon called name, else glyph painted on a rounded square of colour.
QIcon themed(const QString &name, const QString &glyph, const QColor &colour);
QIcon painted(const QString &glyph, const QColor &colour);

} // namespace ToolboxPictures
