/*
 * Binds a wrapper to one QWidget and controls the animation, opacity and stacking of its top-level
 * window. Init stores the form and classifies it as MDI frame, MDI child or neither; afterwards
 * those calls act on target(), which is null while no form is bound. Animate installs the form
 * filter on first use, and UnInit, which the destructor also runs, undoes the binding. The form is
 * held in a QPointer, so one that is destroyed elsewhere reads as null.
 */
#include "window.h"

#include "formfilter.h"
#include "menu.h"
#include "menu_p.h"
#include "system.h"
#include "window_p.h"
#include "windowanimator.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

namespace Fensterkit {

namespace {

const char *const SubclassProperty = "WindowSubClassProcedure";
const char *const PointerProperty = "WindowPointer";

// A multiple-document frame holds a workspace of child windows of its own.
bool isMdiFrame(QWidget *form)
{
    if (qobject_cast<QMdiArea *>(form))
        return true;
    const QList<QMdiArea *> areas = form->findChildren<QMdiArea *>();
    // findChildren searches the whole tree, so it also finds an area in a separate dialog owned by
    // the form. Comparing window() leaves such an area out.
    return std::any_of(areas.begin(), areas.end(),
                       [form](QMdiArea *area) { return area->window() == form; });
}

bool isMdiChild(QWidget *form)
{
    for (QWidget *w = form; w; w = w->parentWidget()) {
        if (qobject_cast<QMdiSubWindow *>(w))
            return true;
    }
    return false;
}

} // namespace

QPointer<Window> &currentWindow()
{
    static QPointer<Window> current;
    return current;
}

WindowPrivate::WindowPrivate(Window *q, System *system)
    : q(q)
    , system(system)
{
}

WindowPrivate::~WindowPrivate() = default;

QWidget *WindowPrivate::target() const
{
    return form ? form->window() : nullptr;
}

void WindowPrivate::installFormSubclassing()
{
    // The property doubles as the marker of an installed filter, so repeated Animate calls keep
    // the existing one.
    if (!form || form->property(SubclassProperty).isValid())
        return;
    formFilter = std::make_unique<Internal::FormFilter>(form, isMdi);
    form->setProperty(SubclassProperty, QVariant::fromValue(quintptr(formFilter.get())));
    form->setProperty(PointerProperty, QVariant::fromValue(quintptr(form.data())));
}

void WindowPrivate::removeFormSubclassing()
{
    // The filter belongs to this object and is released even when the form is already gone, hence
    // before the null check.
    formFilter.reset();
    if (!form)
        return;
    // An invalid QVariant removes a dynamic property, so installFormSubclassing() can install
    // again later.
    form->setProperty(SubclassProperty, QVariant());
    form->setProperty(PointerProperty, QVariant());
}

bool WindowPrivate::menuHooksInstalled() const
{
    return form && form->property("MenuHookID").isValid();
}

void WindowPrivate::removeMenuHooks()
{
    if (menu)
        menu->d->removeHooks();
}

Window::Window(System *system)
    : QObject(system)
    , d(std::make_unique<WindowPrivate>(this, system))
{
    currentWindow() = this;
}

Window::~Window()
{
    UnInit();
}

void Window::Animate(int animationStyle, int animationDelay)
{
    // An MDI frame is never animated (its children would lose their painting).
    if (!d->form || d->isMdi)
        return;
    d->installFormSubclassing();
    Internal::animateWindow(d->target(), animationStyle, animationDelay);
}

void Window::Init(QObject *WindowObject)
{
    auto *form = qobject_cast<QWidget *>(WindowObject);
    if (!form)
        return;
    if (d->form) {
        d->removeFormSubclassing();
        d->removeMenuHooks();
    }
    d->form = form;
    d->isMdi = isMdiFrame(form);
    // The frame test wins: a form that holds a workspace and also sits in a subwindow counts as a
    // frame.
    d->isMdiChild = !d->isMdi && isMdiChild(form);
    // The child's own id would make it a native window; its frame's is what acts.
    QWidget *native = d->isMdiChild ? form->window() : form;
    d->handle = static_cast<int>(native->winId());
}

void Window::UnInit()
{
    // Both removals need the state cleared below: the first takes the properties off d->form, the
    // second reaches the hooks through d->menu.
    d->removeFormSubclassing();
    d->removeMenuHooks();
    d->form = nullptr;
    d->handle = 0;
    // The QPointer turns null with the delete, so a later menu() call builds a new Menu.
    delete d->menu.data();
    if (currentWindow() == this)
        currentWindow() = nullptr;
}

int Window::handle() const
{
    // Asked afresh for an MDI child, so a child that has moved to another top-level window reports
    // that one. Other forms answer with the id Init stored.
    if (d->form && d->isMdiChild)
        return static_cast<int>(d->form->window()->winId());
    return d->handle;
}

QObject *Window::menu()
{
    if (!d->menu)
        d->menu = new Menu(this);
    return d->menu.data();
}

bool Window::isMdi() const
{
    return d->isMdi;
}

QObject *Window::system() const
{
    return d->system;
}

int Window::translucency() const
{
    QWidget *target = d->target();
    return target ? qRound(target->windowOpacity() * 255) : 255;
}

void Window::setTranslucency(int alpha)
{
    // Values outside the range are clamped: 300 acts as 255 and -5 as 0.
    if (QWidget *target = d->target())
        target->setWindowOpacity(qBound(0, alpha, 255) / 255.0);
}

bool Window::alwaysOnTop() const
{
    return d->alwaysOnTop;
}

void Window::setAlwaysOnTop(bool on)
{
    // Stored before the null check, so the getter returns the last value written even with no form
    // bound.
    d->alwaysOnTop = on;
    QWidget *target = d->target();
    if (!target)
        return;
    const bool visible = target->isVisible();
    const QRect geometry = target->geometry();
    target->setWindowFlag(Qt::WindowStaysOnTopHint, on);
    // Changing a flag hides a top-level window; it comes back where it was.
    if (visible) {
        target->setGeometry(geometry);
        target->show();
    }
}

QWidget *Window::form() const
{
    return d->form;
}

} // namespace Fensterkit
