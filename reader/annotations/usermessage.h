#pragma once

#include "messagesink.h"

#include <QString>

// A message box or question that a window shows on behalf of the core, which never shows it.
struct UserMessage
{
    enum class Buttons { Ok, YesNo, YesNoCancel };

    QString text;
    QString title;
    MessageSink::Icon icon = MessageSink::Icon::Information;
    Buttons buttons = Buttons::Ok;
    // Set on questions whose Yes replaces or clears a list: Enter then keeps it (No, or
    // Cancel where there is one).
    bool defaultKeeps = false;

    bool isEmpty() const { return text.isEmpty(); }

    static UserMessage information(const QString &text, const QString &title)
    {
        return {text, title, MessageSink::Icon::Information, Buttons::Ok};
    }
    static UserMessage question(const QString &text, const QString &title,
                                Buttons buttons = Buttons::YesNo)
    {
        return {text, title, MessageSink::Icon::Question, buttons};
    }
    static UserMessage keepingQuestion(const QString &text, const QString &title,
                                       Buttons buttons = Buttons::YesNo)
    {
        return {text, title, MessageSink::Icon::Question, buttons, true};
    }

    friend bool operator==(const UserMessage &, const UserMessage &) = default;
};
