#pragma once

class QEvent;

namespace Fensterkit::Internal {

// A widget's Qt event as the message it stands for (0: none) with its two parameters.
struct Message
{
    int number = 0;
    int wParam = 0;
    int lParam = 0;
};

Message messageOf(const QEvent *event);

} // namespace Fensterkit::Internal
