#pragma once

// The three annotation lists and their windows.
enum class AnnotationKind { Bookmarks, MarkedTexts, Notes };
