#pragma once

#include "sectionrecords.h"

#include <QString>

// A copied passage with its place: "Johannes 3,16 (Lutherbibel 1912): Also hat Gott …".
namespace Citation {

// "Johannes 3,16"; a range "Johannes 3,16-18", across chapters "Johannes 3,36-4,2".
QString reference(int book, const ChapterVerse &first, const ChapterVerse &last);
// The reference, the translation's title in brackets, a colon and the text with its line
// breaks and runs of blanks made single blanks.
QString plainText(const QString &reference, const QString &translation, const QString &text);
// The same as HTML around the selection's own formatted HTML body.
QString html(const QString &reference, const QString &translation, const QString &fragmentHtml);

} // namespace Citation
