/*
 * Watches one form, which must not be null at construction, and repaints it on activation changes
 * unless it is an MDI frame.
 */
#include "formfilter.h"

#include <QEvent>
#include <QWidget>

namespace Fensterkit::Internal {

FormFilter::FormFilter(QWidget *form, bool isMdiFrame)
    : m_form(form)
    , m_isMdiFrame(isMdiFrame)
{
    m_form->installEventFilter(this);
}

FormFilter::~FormFilter()
{
    if (m_form)
        m_form->removeEventFilter(this);
}

bool FormFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_form && event->type() == QEvent::ActivationChange && !m_isMdiFrame)
        m_form->update();
    // The form still handles the event itself.
    return false;
}

} // namespace Fensterkit::Internal
