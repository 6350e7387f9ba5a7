/*
 * Passes messages on to the message sink, dropping empty ones, and sends a question with
 * defaultKeeps to askKeeping instead of ask.
 */
#include "userprompts.h"

#include "messagesink.h"

void UserPrompts::show(const UserMessage &message)
{
    if (!message.isEmpty())
        Messages::show(message.text, message.title, message.icon);
}

bool UserPrompts::ask(const UserMessage &question)
{
    if (question.defaultKeeps)
        return Messages::askKeeping(question.text, question.title, question.icon);
    return Messages::ask(question.text, question.title, question.icon);
}
