#pragma once

#include "usermessage.h"

// The core's messages and Yes/No questions, shown through the message sink.
namespace UserPrompts {

void show(const UserMessage &message);
// True for Yes.
bool ask(const UserMessage &question);

} // namespace UserPrompts
