/*
 * Makes a label act as a push button by swapping an up and a down pixmap. Mouse release, keyboard
 * and screen reader all end in the same clicked() signal, so a receiver need not know where a
 * press came from. The accessible class becomes active through a factory that the first button
 * installs.
 */
#include "imagebutton.h"

#include "handcursor.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace {

// A push button to a screen reader, which presses it as the mouse does.
class ImageButtonAccessible : public QAccessibleWidget
{
public:
    explicit ImageButtonAccessible(ImageButton *button)
        : QAccessibleWidget(button, QAccessible::Button)
    {
        addControllingSignal(QStringLiteral("clicked()"));
    }

    QString text(QAccessible::Text t) const override
    {
        // The tooltip stands in as the spoken name while no accessible name is set.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return widget()->toolTip();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString &action) override
    {
        if (action == pressAction())
            QMetaObject::invokeMethod(widget(), "clicked");
    }
};

QAccessibleInterface *imageButtonFactory(const QString &, QObject *object)
{
    if (auto *button = qobject_cast<ImageButton *>(object))
        return new ImageButtonAccessible(button);
    return nullptr;
}

} // namespace

ImageButton::ImageButton(QPixmap up, QPixmap down, QWidget *parent)
    : QLabel(parent)
    , m_up(std::move(up))
    , m_down(std::move(down))
{
    setPixmap(m_up);
    setFixedSize(m_up.size());
    setCursor(HandCursor::cursor());
    setFocusPolicy(Qt::StrongFocus);
    // The static initializer runs once per process, so later buttons do not install the factory
    // again.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(imageButtonFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled)
}

void ImageButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        setPixmap(m_down);
}

void ImageButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    setPixmap(m_up);
    // The pressed widget keeps the mouse until release, so dragging off the picture before letting
    // go restores it without a click.
    if (rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

void ImageButton::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Holding a key down clicks once; the repeats are still accepted below and so do not
        // travel on to the parent.
        if (!event->isAutoRepeat())
            Q_EMIT clicked();
        event->accept();
        break;
    default:
        QLabel::keyPressEvent(event);
    }
}

void ImageButton::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = rect().adjusted(1, 1, -1, -1);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
}
