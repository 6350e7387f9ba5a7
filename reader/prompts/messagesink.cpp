/*
 * Routes messages and questions to the installed sink, held in g_sink. Without one it writes the
 * text to the debug log and returns a fixed answer: Cancel for a three-way question, false for the
 * others. The UserMessage overloads of show, ask and askThreeWay unpack the message and pass it to
 * the ones that take text, title and icon.
 */
#include "messagesink.h"

#include <QDebug>

namespace {
MessageSink *g_sink = nullptr;
}

MessageSink::~MessageSink()
{
    // A sink that a later install() has replaced must not take its successor away when it is
    // destroyed.
    if (g_sink == this)
        g_sink = nullptr;
}

void MessageSink::install(MessageSink *sink)
{
    g_sink = sink;
}

MessageSink *MessageSink::installed()
{
    return g_sink;
}

void Messages::show(const QString &text, const QString &title, MessageSink::Icon icon)
{
    if (g_sink)
        g_sink->show(text, title, icon);
    else
        qWarning().noquote() << title << ":" << text;
}

void Messages::show(const UserMessage &message)
{
    if (!message.isEmpty())
        show(message.text, message.title, message.icon);
}

bool Messages::ask(const UserMessage &question)
{
    // The plain ask() is not told which answer is the default, so a question that protects data
    // has to go to askKeeping(), where Enter means No.
    if (question.defaultKeeps)
        return askKeeping(question.text, question.title, question.icon);
    return ask(question.text, question.title, question.icon);
}

bool Messages::askKeeping(const QString &text, const QString &title, MessageSink::Icon icon)
{
    if (g_sink)
        return g_sink->askKeeping(text, title, icon);
    qWarning().noquote() << title << ":" << text << "(no one to answer: No)";
    return false;
}

bool Messages::ask(const QString &text, const QString &title, MessageSink::Icon icon)
{
    if (g_sink)
        return g_sink->ask(text, title, icon);
    qWarning().noquote() << title << ":" << text << "(no one to answer: No)";
    return false;
}

MessageSink::Answer Messages::askThreeWay(const QString &text, const QString &title,
                                          MessageSink::Icon icon, bool defaultKeeps)
{
    if (g_sink)
        return g_sink->askThreeWay(text, title, icon, defaultKeeps);
    qWarning().noquote() << title << ":" << text << "(no one to answer: Cancel)";
    return MessageSink::Answer::Cancel;
}

MessageSink::Answer Messages::askThreeWay(const UserMessage &question)
{
    return askThreeWay(question.text, question.title, question.icon, question.defaultKeeps);
}

bool Messages::choose(const UserMessage &question, const QString &first, const QString &second)
{
    if (g_sink)
        return g_sink->choose(question.text, question.title, question.icon, first, second);
    // False means the second button, so its words are logged as the answer.
    qWarning().noquote() << question.title << ":" << question.text << "(no one to answer:" << second
                         << ")";
    return false;
}
