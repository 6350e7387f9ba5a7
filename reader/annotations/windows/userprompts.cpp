#include "userprompts.h"

#include "messagesink.h"

void UserPrompts::show(const UserMessage &message)
{
    Messages::show(message);
}

bool UserPrompts::ask(const UserMessage &question)
{
    return Messages::ask(question);
}
