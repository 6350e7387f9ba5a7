/*
 * Turns each message or question into a modal QMessageBox and the button pressed into the sink's
 * answer. The kinds with standard buttons share the helper exec and differ in their buttons,
 * default and escape; choose builds its own box because its two captions come from the caller.
 */
#include "messageboxsink.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

QMessageBox::Icon boxIcon(MessageSink::Icon icon)
{
    using Icon = MessageSink::Icon;
    switch (icon) {
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::Warning:
        return QMessageBox::Warning;
    case Icon::Error:
        return QMessageBox::Critical;
    }
    // Reached only by a value outside the enumeration; the box then appears without an icon.
    return QMessageBox::NoIcon;
}

// NoButton as default or escape button leaves that choice to Qt.
int exec(MessageSink::Icon icon, const QString &title, const QString &text,
         QMessageBox::StandardButtons buttons,
         QMessageBox::StandardButton defaultButton = QMessageBox::NoButton,
         QMessageBox::StandardButton escapeButton = QMessageBox::NoButton)
{
    // With no active window the parent is null and the box stands by itself.
    QMessageBox box(boxIcon(icon), title, text, buttons, QApplication::activeWindow());
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    if (escapeButton != QMessageBox::NoButton)
        box.setEscapeButton(escapeButton);
    return box.exec();
}

} // namespace

void MessageBoxSink::show(const QString &text, const QString &title, Icon icon)
{
    exec(icon, title, text, QMessageBox::Ok);
}

bool MessageBoxSink::ask(const QString &text, const QString &title, Icon icon)
{
    return exec(icon, title, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool MessageBoxSink::askKeeping(const QString &text, const QString &title, Icon icon)
{
    // Enter answers No here, so a Yes has to be picked on purpose.
    return exec(icon, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

MessageSink::Answer MessageBoxSink::askThreeWay(const QString &text, const QString &title,
                                                Icon icon, bool defaultKeeps)
{
    // Escape or closing the box gives Cancel. With defaultKeeps Enter does so too; otherwise Enter
    // means Yes.
    switch (exec(icon, title, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                 defaultKeeps ? QMessageBox::Cancel : QMessageBox::Yes, QMessageBox::Cancel)) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

bool MessageBoxSink::choose(const QString &text, const QString &title, Icon icon,
                            const QString &first, const QString &second)
{
    QMessageBox box(boxIcon(icon), title, text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    QPushButton *firstButton = box.addButton(first, QMessageBox::AcceptRole);
    box.addButton(second, QMessageBox::DestructiveRole);
    box.setDefaultButton(firstButton);
    // Closing the box thus counts as the first button and returns true. The answer is read from
    // clickedButton, since the value exec returns says nothing definite for buttons of one's own.
    box.setEscapeButton(firstButton);
    box.exec();
    return box.clickedButton() == firstButton;
}
