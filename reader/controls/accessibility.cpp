/*
 * Gives combo boxes their own accessibility interface, raises alerts for message-like windows and
 * binds the Enter keys of item views. Once the factory is installed, Qt's queries for a combo box
 * are answered with a NamedComboBox. For a message window the text is stored as its description,
 * and an event filter left on the window repeats the alert at later shows.
 */
#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QShortcut>
#include <QVariant>

namespace {

// Role, value, list and editor as the built-in combo box interface has them; only the name
// comes from the accessible name where one is set.
class NamedComboBox : public QAccessibleWidget
{
public:
    explicit NamedComboBox(QComboBox *combo)
        : QAccessibleWidget(combo, QAccessible::ComboBox)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        const QComboBox *c = combo();
        // A box named "Bible" that shows "WEB" answers Name with "Bible" and Value with "WEB".
        // Without an accessible name both give "WEB".
        if (t == QAccessible::Value || (t == QAccessible::Name && c->accessibleName().isEmpty()))
            return c->isEditable() && c->lineEdit() ? c->lineEdit()->text() : c->currentText();
        return QAccessibleWidget::text(t);
    }

    // The list is child 0 and the editor, if there is one, child 1. child() and indexOfChild()
    // must keep to the same numbering.
    int childCount() const override { return editor() ? 2 : 1; }

    QAccessibleInterface *child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(combo()->view());
        if (index == 1 && editor())
            return QAccessible::queryAccessibleInterface(editor());
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        if (child->object() == combo()->view())
            return 0;
        if (editor() && child->object() == editor())
            return 1;
        return -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        // x and y are screen coordinates, while rect() is in the editor's own, hence the mapping.
        // The list is not hit-tested; a point outside the editor gives null.
        if (editor() && editor()->rect().contains(editor()->mapFromGlobal(QPoint(x, y))))
            return child(1);
        return nullptr;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }

    QString localizedActionDescription(const QString &action) const override
    {
        if (action == showMenuAction() || action == pressAction())
            return QStringLiteral("Liste öffnen");
        return QString();
    }

    void doAction(const QString &action) override
    {
        // Both actions toggle: with the list open, either one closes it.
        if (action == showMenuAction() || action == pressAction()) {
            if (combo()->view()->isVisible())
                combo()->hidePopup();
            else
                combo()->showPopup();
        }
    }

private:
    // The cast holds because the constructor takes nothing but a QComboBox.
    QComboBox *combo() const { return static_cast<QComboBox *>(widget()); }
    QLineEdit *editor() const { return combo()->isEditable() ? combo()->lineEdit() : nullptr; }
};

void raiseAlert(QWidget *window)
{
    QAccessibleEvent alert(window, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

// Raises the alert each time its window is shown.
class ShowAlert : public QObject
{
public:
    explicit ShowAlert(QWidget *window)
        : QObject(window)
    {
        // The filter is a child of the window it watches, so it is deleted together with it.
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched == parent())
            raiseAlert(static_cast<QWidget *>(watched));
        // False lets the event go on to the window; true would swallow it.
        return false;
    }
};

QAccessibleInterface *comboFactory(const QString &, QObject *object)
{
    // Asked with the most derived class name first, so it comes before the built-in one
    // for combo boxes of every class.
    if (auto *combo = qobject_cast<QComboBox *>(object))
        return new NamedComboBox(combo);
    // Null leaves other objects to the remaining factories.
    return nullptr;
}

} // namespace

namespace Accessibility {

void install()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(comboFactory);
}

void announce(QWidget *window, const QString &text)
{
    // Setting the description announces the change itself.
    window->setAccessibleDescription(text);
    // The property marks a window that already has its filter. Without it, each change of text
    // would add another, and one show would raise several alerts.
    const char *const watched = "lesepultAlertOnShow";
    if (!window->property(watched).toBool()) {
        window->setProperty(watched, true);
        new ShowAlert(window);
    }
    // A window already on screen gets no Show event from this call, so the alert is raised
    // directly; for a hidden one the filter does it later.
    if (window->isVisible())
        raiseAlert(window);
}

void openOnEnter(QAbstractItemView *view, const std::function<void()> &open)
{
    // Qt has separate keys for the main Return and the keypad's Enter.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto *shortcut = new QShortcut(QKeySequence(key), view);
        // With this context the keys work while the view itself has the focus, so Enter in other
        // widgets of the window keeps its meaning.
        shortcut->setContext(Qt::WidgetShortcut);
        QObject::connect(shortcut, &QShortcut::activated, view, open);
    }
}

} // namespace Accessibility
