#pragma once

#include "randomchapterchooser.h"
#include "usermessage.h"

class ReadMatrix;

// The reading list's "Nächstes ungelesenes Kapitel": reading on in Bible order. The proposal
// is the first unread chapter after the last chapter read, so that a reader who began with
// Matthew goes on in Matthew; behind Revelation it goes on at Genesis 1.
namespace NextUnreadChapter {

// Invalid when every chapter is read.
RandomChapterChooser::Choice find(const ReadMatrix &matrix);

// "Wollen Sie <book> Kapitel <n> lesen ?" under the button's caption.
UserMessage question(const RandomChapterChooser::Choice &choice);

} // namespace NextUnreadChapter
