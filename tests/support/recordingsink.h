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
    Answer askThreeWay(const QString &text, const QString &title, Icon icon,
                       bool defaultKeeps) override
    {
        messages.append({text, title, icon});
        keepingDefaults.append(defaultKeeps);
        return threeWayAnswers.isEmpty() ? Answer::Cancel : threeWayAnswers.takeFirst();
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
    // For Yes/No/Cancel questions, in order; Cancel when none is left.
    QList<Answer> threeWayAnswers;
    QList<bool> keepingDefaults; // per Yes/No/Cancel question asked
};
