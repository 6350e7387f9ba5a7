#pragma once

#include "inlinetext.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// Reads the OSIS markup of one verse as SWORD stores it: a fragment that need not be
// well-formed XML (elements may open in one verse and close in another, milestones abound).
// A small tolerant tokenizer feeds the shared InlineText / OsisMarkup rules: an end tag
// closes the nearest open element of its name (and those opened inside it), an end tag
// without a matching start is ignored, and elements still open at the end are closed.
//
// The entry ends early at the end of its book (<div type="book" eID="…"/>) or at the start of
// a glossary (<div type="glossary">): SWORD glues back matter such as the WEB glossary onto
// the last verse.
class OsisFragmentReader
{
public:
    explicit OsisFragmentReader(const ImportOptions &options)
        : m_inline(options)
    {
    }

    struct Verse
    {
        QString text;
        QStringList headings; // in reading order, all before the verse
    };
    Verse read(QStringView fragment);

private:
    // Returns false where the entry ends early.
    bool startTag(QStringView tag, bool selfClosing);
    void endTag(QStringView name);

    InlineText m_inline;
    QList<QStringView> m_open; // names of open elements, inside the fragment being read
    QString m_decoded;
};
