#pragma once

#include "usermessage.h"

#include <functional>

class ReadMatrix;

// The reading list's proposal of a chapter at random. Only unread chapters are proposed: a
// book is drawn uniformly among those with an unread chapter, then one of its unread chapters
// uniformly. With nothing read yet this is a uniform book and a uniform chapter of it.
class RandomChapterChooser
{
public:
    // A number in 0..bound-1, uniformly; bound is at least 1.
    using Source = std::function<int(int bound)>;

    struct Choice
    {
        int book = -1;
        int chapterIndex = -1; // chapter - 1; the book view takes it as its chapter entry
        bool isValid() const { return book >= 0; }
        friend bool operator==(const Choice &, const Choice &) = default;
    };

    // Without a source the program's random generator, seeded at start.
    explicit RandomChapterChooser(Source source = {});

    // Invalid when every chapter is read.
    Choice choose(const ReadMatrix &matrix) const;

    // "Wollen Sie <book> Kapitel <n> lesen ?"; Yes opens the book view on translation slot 0.
    static UserMessage question(const Choice &choice);
    static UserMessage allReadMessage();

private:
    int draw(int bound) const;

    Source m_source;
};
