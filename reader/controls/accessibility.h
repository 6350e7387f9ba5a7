#pragma once

#include <QString>

#include <functional>

class QAbstractItemView;
class QWidget;

// What a screen reader hears of the program's windows.
namespace Accessibility {

// Makes combo boxes speak their accessible name, as every other control does; left to
// themselves they give their current text as their name, so a listener hears a value
// ("World English Bible (WEB)") but not what it chooses. Their text stays their value.
// Call once, after the application object exists.
void install();

// Tells a screen reader the text a message-like window shows: the window's description
// becomes text, and an alert is raised while it is shown, so it is read out as a message
// box's text is. Call again when the text changes.
void announce(QWidget *window, const QString &text);

// Runs open when Enter or Return is pressed in view, as a double-click on an entry does.
void openOnEnter(QAbstractItemView *view, const std::function<void()> &open);

} // namespace Accessibility
