#pragma once

#include <QCursor>
#include <QImage>
#include <QStringList>

class QWidget;

// The program's own hand cursor (cursor 101) and the controls that show it: the clickable
// controls of the reading, search and list windows.
namespace HandCursor {

constexpr int CursorNumber = 101;

// The hand picture, drawn by the program.
QImage picture();
QCursor cursor();
// Whether widget shows the hand cursor.
bool isShownBy(const QWidget *widget);

// The object names of the controls that window shows the hand on; empty for windows
// without clickable controls of that kind.
QStringList controlsOf(const QString &windowName);
// Puts the hand cursor on the listed controls of window (found by its object name); missing
// controls are skipped.
void ApplyHandCursor(QWidget *window);

} // namespace HandCursor
