#include "userprompts.h"

#include "messagesink.h"

void UserPrompts::show(const UserMessage &message)
{
    Messages::show(message);
}

bool UserPrompts::ask(const UserMessage &question)
{
    if (question.defaultKeeps)
        return Messages::askKeeping(question.text, question.title, question.icon);
    return Messages::ask(question.text, question.title, question.icon);
}
