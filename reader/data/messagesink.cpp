/*
 * Passes messages and Yes/No questions to the one installed sink, held in a plain pointer that
 * this code does not own, and writes them to the debug log while none is installed.
 */
#include "messagesink.h"

#include <QDebug>

namespace {
MessageSink *g_sink = nullptr;
}

MessageSink::~MessageSink()
{
    // Only the sink still installed clears the pointer, so destroying one that was replaced
    // earlier leaves its successor in place.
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
