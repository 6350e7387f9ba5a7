#pragma once

#include "livecount.h"

#include <QObject>
#include <QPointer>

class QWidget;

namespace Fensterkit::Internal {

// Refuses the closes the user asks of a window (its close button and keys, which belong to the
// window manager here) while it lives; the program's own close() still closes.
class CloseGuard : public QObject
{
public:
    explicit CloseGuard(QWidget *window);
    ~CloseGuard() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    LiveToken m_token;
    QPointer<QWidget> m_window;
};

} // namespace Fensterkit::Internal
