#pragma once

#include "inlinetext.h"
#include "sourcebible.h"

#include <QStringView>
#include <QXmlStreamAttributes>

// What OSIS elements mean for the plain text: shared by the OSIS file importer and the SWORD
// importer, whose entries are OSIS fragments.
namespace OsisMarkup {

// The role of an inline OSIS element (by local name) for InlineText. Structural elements
// (<div type="book">, <chapter>, <verse>) are the importer's; as inline elements they are
// breaks.
InlineText::Role roleOf(QStringView name, const QXmlStreamAttributes &attributes);
// Whether roleOf looks at the attributes of an element of this name: a reader may skip
// parsing them otherwise.
bool roleNeedsAttributes(QStringView name);

struct Reference
{
    QStringView book;     // the OSIS book code
    SourceNumber chapter; // no digits: none
    SourceNumber verse;   // no digits: none
};
// The first reference of an osisID such as "Gen.1.1", "Gen.1.1 Gen.1.2", "Bible:Gen.1.1!a",
// "Gen.1". Chapter and verse take the leading digits of their part ("4a" -> 4); the part's
// text is kept for a report.
Reference parseOsisId(QStringView osisId);

} // namespace OsisMarkup
