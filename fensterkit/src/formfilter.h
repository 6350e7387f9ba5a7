#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace Fensterkit::Internal {

// Stands in for the form's window procedure: repaints a form that is not a multiple-document
// frame when its activation changes.
class FormFilter : public QObject
{
public:
    FormFilter(QWidget *form, bool isMdiFrame);
    ~FormFilter() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_form;
    bool m_isMdiFrame;
};

} // namespace Fensterkit::Internal
