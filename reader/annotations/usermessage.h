#pragma once

#include <QString>

// The kind of a message, shown as the box's icon.
enum class MessageIcon { Information, Question, Warning, Error };

// A message box or question that a window shows on behalf of the core, which never shows it.
struct UserMessage
{
    enum class Buttons { Ok, YesNo, YesNoCancel };

    QString text;
    QString title;
    MessageIcon icon = MessageIcon::Information;
    Buttons buttons = Buttons::Ok;
    // Set on questions whose Yes replaces or clears a list: Enter then keeps it (No, or
    // Cancel where there is one).
    bool defaultKeeps = false;

    bool isEmpty() const { return text.isEmpty(); }

    static UserMessage information(const QString &text, const QString &title)
    {
        return {text, title, MessageIcon::Information, Buttons::Ok};
    }
    static UserMessage question(const QString &text, const QString &title,
                                Buttons buttons = Buttons::YesNo)
    {
        return {text, title, MessageIcon::Question, buttons};
    }
    static UserMessage error(const QString &text, const QString &title)
    {
        return {text, title, MessageIcon::Error, Buttons::Ok};
    }
    // How a failure of the Bible data reader is shown: its text under "Programm".
    static UserMessage dataError(const QString &text)
    {
        return error(text, QStringLiteral("Programm"));
    }
    static UserMessage keepingQuestion(const QString &text, const QString &title,
                                       Buttons buttons = Buttons::YesNo)
    {
        return {text, title, MessageIcon::Question, buttons, true};
    }

    friend bool operator==(const UserMessage &, const UserMessage &) = default;
};
