/*
 * Translates OSIS names and references into what the importers work with. roleOf goes through the
 * element names in order and returns at the first match, looking at attributes only for the few
 * names whose meaning depends on them. roleNeedsAttributes lists those names, so the two functions
 * must be changed together. parseOsisId cuts a reference down step by step without copying the
 * book code. No function here keeps any state.
 */
#include "osismarkup.h"

namespace {

bool isOneOf(QStringView name, std::initializer_list<QStringView> names)
{
    for (QStringView n : names) {
        if (name == n)
            return true;
    }
    return false;
}

} // namespace

bool OsisMarkup::roleNeedsAttributes(QStringView name)
{
    return name == u"note" || name == u"title" || name == u"reference" || name == u"div";
}

InlineText::Role OsisMarkup::roleOf(QStringView name, const QXmlStreamAttributes &attributes)
{
    using Role = InlineText::Role;
    // The most frequent elements first (<w> wraps most words in Strong's-tagged texts).
    if (name == u"w" || name == u"hi" || name == u"transChange" || name == u"divineName")
        return Role::Transparent;
    if (name == u"l" || name == u"lg" || name == u"lb" || name == u"p")
        return Role::Space;
    if (name == u"q")
        return Role::Gap;
    if (name == u"note") {
        // Cross-references are dropped here, whatever the import options say about notes.
        return attributes.value(QLatin1String("type")) == u"crossReference" ? Role::Dropped
                                                                            : Role::Note;
    }
    if (name == u"reference") {
        // The label of a note ("1:1 "); other references keep their text.
        return attributes.value(QLatin1String("type")) == u"annotateRef" ? Role::Dropped
                                                                         : Role::Transparent;
    }
    if (name == u"title") {
        const QStringView type = attributes.value(QLatin1String("type"));
        // Book titles, chapter labels, running heads and parallel-passage lines are no
        // section headings.
        if (isOneOf(type, {u"main", u"chapter", u"runningHead", u"parallel"}))
            return Role::Dropped;
        return Role::Heading;
    }
    if (name == u"speaker")
        return Role::Heading;
    if (name == u"div") {
        const QStringView type = attributes.value(QLatin1String("type"));
        // With sID or eID the div is a milestone that encloses nothing, so dropping its content
        // would have no effect on the section it marks; it counts as a break instead.
        if (isOneOf(type, {u"introduction", u"x-introduction", u"preface", u"glossary", u"index",
                           u"titlePage", u"coverPage", u"colophon"}) &&
            attributes.value(QLatin1String("sID")).isEmpty() &&
            attributes.value(QLatin1String("eID")).isEmpty())
            return Role::Dropped;
        return Role::Space;
    }
    if (isOneOf(name,
                {u"milestone", u"list", u"item", u"table", u"row", u"cell", u"head", u"chapter",
                 u"verse", u"closer", u"salute", u"signed", u"label", u"lineGroup", u"br"}))
        return Role::Space;
    if (isOneOf(name, {u"figure", u"index", u"header", u"work"}))
        return Role::Dropped;
    // An unknown element keeps its text.
    return Role::Transparent;
}

OsisMarkup::Reference OsisMarkup::parseOsisId(QStringView osisId)
{
    Reference ref;
    osisId = osisId.trimmed();
    // The space is cut first, so that a colon or "!" of a later reference cannot affect the first.
    // "Bible:Gen.1.4a!x Gen.1.5" becomes "Bible:Gen.1.4a!x", "Gen.1.4a!x", "Gen.1.4a", and then
    // book Gen, chapter 1, verse 4.
    if (const qsizetype space = osisId.indexOf(u' '); space >= 0)
        osisId = osisId.left(space);
    if (const qsizetype colon = osisId.indexOf(u':'); colon >= 0)
        osisId = osisId.mid(colon + 1);
    if (const qsizetype bang = osisId.indexOf(u'!'); bang >= 0)
        osisId = osisId.left(bang);
    const qsizetype dot1 = osisId.indexOf(u'.');
    if (dot1 < 0) {
        ref.book = osisId;
        return ref;
    }
    // A view into the caller's string, valid only as long as that string.
    ref.book = osisId.left(dot1);
    const qsizetype dot2 = osisId.indexOf(u'.', dot1 + 1);
    if (dot2 < 0) {
        ref.chapter = SourceNumber::parse(osisId.mid(dot1 + 1));
        return ref;
    }
    ref.chapter = SourceNumber::parse(osisId.mid(dot1 + 1, dot2 - dot1 - 1));
    ref.verse = SourceNumber::parse(osisId.mid(dot2 + 1));
    return ref;
}
