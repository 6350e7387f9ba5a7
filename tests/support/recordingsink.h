#pragma once

#include "messagesink.h"

#include <QList>
#include <QString>

// Catches the core's message boxes so that tests can see what a user would have seen.
class RecordingSink : public MessageSink
{
public:
    struct Message
    {
        QString text;
        QString title;
        Icon icon;
    };

    RecordingSink() { install(this); }
    ~RecordingSink() override { install(nullptr); }

    void show(const QString &text, const QString &title, Icon icon) override
    {
        messages.append({text, title, icon});
    }
    bool ask(const QString &text, const QString &title, Icon icon) override
    {
        messages.append({text, title, icon});
        return answers.isEmpty() ? false : answers.takeFirst();
    }
    QStringList texts() const
    {
        QStringList t;
        for (const Message &m : messages)
            t.append(m.text);
        return t;
    }
    void clear() { messages.clear(); }

    QList<Message> messages;
    QList<bool> answers; // for questions, in order; No when none is left
};
