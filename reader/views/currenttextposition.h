#pragma once

// Where the caret stood in the text view last worked in. The context menu names its chapter
// and marks that chapter as read.
struct CurrentTextPosition
{
    int chapter = 0; // 1-based; 0 while no text view has recorded one
    int verse = 0;
    int heading = 0; // 1-based number of the heading; 0 = before the first heading
    int book = 0;    // BookIndex
};
