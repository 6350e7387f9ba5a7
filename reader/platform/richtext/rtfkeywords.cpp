/*
 * Turns the name of an RTF control word into the entry that tells the parser what to do.
 * keywords() builds the list once, mapping synonyms to one action and adding the destinations to
 * be skipped. On the first findKeyword() call, KeywordTable hashes that list into a fixed array of
 * slots that point back into it, so the list must stay unchanged from then on. Later lookups only
 * read the array, and a word without an entry gives null, which the parser ignores.
 */
#include "rtfreaderstate_p.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace RtfInternal {

const std::vector<KeywordEntry> &keywords()
{
    static const std::vector<KeywordEntry> table = [] {
        // The parser reads the third value for Kw::Char alone, as the character to emit: emdash
        // gives 0x2014. Words that share an action differ in nothing further on, so ul, ulw, uldb
        // and ulth all become a single underline. Names match exactly, including upper and lower
        // case.
        std::vector<KeywordEntry> t = {
            {"fonttbl", Kw::FontTbl, 0},
            {"colortbl", Kw::ColorTbl, 0},
            {"rtf", Kw::Rtf, 0},
            {"ansicpg", Kw::Ansicpg, 0},
            {"deff", Kw::Deff, 0},
            {"uc", Kw::Uc, 0},
            {"u", Kw::U, 0},
            {"bin", Kw::Bin, 0},
            {"fcharset", Kw::Fcharset, 0},
            {"cpg", Kw::Cpg, 0},
            {"red", Kw::Red, 0},
            {"green", Kw::Green, 0},
            {"blue", Kw::Blue, 0},
            {"plain", Kw::Plain, 0},
            {"b", Kw::B, 0},
            {"i", Kw::I, 0},
            {"ul", Kw::Ul, 0},
            {"ulw", Kw::Ul, 0},
            {"uldb", Kw::Ul, 0},
            {"ulth", Kw::Ul, 0},
            {"ulnone", Kw::UlNone, 0},
            {"uld", Kw::UlDotted, 0},
            {"ulthd", Kw::UlDotted, 0},
            {"uldash", Kw::UlDash, 0},
            {"ulthdash", Kw::UlDash, 0},
            {"ulldash", Kw::UlDash, 0},
            {"uldashd", Kw::UlDashDot, 0},
            {"ulthdashd", Kw::UlDashDot, 0},
            {"uldashdd", Kw::UlDashDotDot, 0},
            {"ulthdashdd", Kw::UlDashDotDot, 0},
            {"ulwave", Kw::UlWave, 0},
            {"ulhwave", Kw::UlWave, 0},
            {"ululdbwave", Kw::UlWave, 0},
            {"strike", Kw::Strike, 0},
            {"striked", Kw::Strike, 0},
            {"v", Kw::V, 0},
            {"fs", Kw::Fs, 0},
            {"f", Kw::F, 0},
            {"cf", Kw::Cf, 0},
            {"cb", Kw::Bg, 0},
            {"highlight", Kw::Bg, 0},
            {"chcbpat", Kw::Bg, 0},
            {"super", Kw::Super, 0},
            {"sub", Kw::Sub, 0},
            {"nosupersub", Kw::NoSuperSub, 0},
            {"up", Kw::Up, 0},
            {"dn", Kw::Dn, 0},
            {"pard", Kw::Pard, 0},
            {"ql", Kw::Ql, 0},
            {"qc", Kw::Qc, 0},
            {"qr", Kw::Qr, 0},
            {"qj", Kw::Qj, 0},
            {"qd", Kw::Qj, 0},
            {"li", Kw::Li, 0},
            {"lin", Kw::Li, 0},
            {"ri", Kw::Ri, 0},
            {"rin", Kw::Ri, 0},
            {"fi", Kw::Fi, 0},
            {"sb", Kw::Sb, 0},
            {"sa", Kw::Sa, 0},
            {"par", Kw::Par, 0},
            {"row", Kw::Par, 0},
            {"nestrow", Kw::Par, 0},
            {"line", Kw::Line, 0},
            {"tab", Kw::Tab, 0},
            {"cell", Kw::Cell, 0},
            {"nestcell", Kw::Cell, 0},
            {"page", Kw::SoftBreak, 0},
            {"sect", Kw::SoftBreak, 0},
            {"column", Kw::SoftBreak, 0},
            {"emdash", Kw::Char, 0x2014},
            {"endash", Kw::Char, 0x2013},
            {"emspace", Kw::Char, 0x2003},
            {"enspace", Kw::Char, 0x2002},
            {"qmspace", Kw::Char, 0x2005},
            {"bullet", Kw::Char, 0x2022},
            {"lquote", Kw::Char, 0x2018},
            {"rquote", Kw::Char, 0x2019},
            {"ldblquote", Kw::Char, 0x201C},
            {"rdblquote", Kw::Char, 0x201D},
            {"zwj", Kw::Char, 0x200D},
            {"zwnj", Kw::Char, 0x200C},
            {"zwbo", Kw::Char, 0x200B},
            {"ltrmark", Kw::Char, 0x200E},
            {"rtlmark", Kw::Char, 0x200F},
        };
        // Destinations whose contents are not document text.
        static const char *const skipped[] = {
            "info",
            "stylesheet",
            "pict",
            "header",
            "headerl",
            "headerr",
            "headerf",
            "footer",
            "footerl",
            "footerr",
            "footerf",
            "footnote",
            "annotation",
            "object",
            "objdata",
            "objclass",
            "objname",
            "fldinst",
            "fldtype",
            "formfield",
            "datafield",
            "listtable",
            "listoverridetable",
            "listpicture",
            "revtbl",
            "rsidtbl",
            "xmlnstbl",
            "themedata",
            "colorschememapping",
            "latentstyles",
            "datastore",
            "generator",
            "filetbl",
            "pn",
            "pntxta",
            "pntxtb",
            "bkmkstart",
            "bkmkend",
            "atnid",
            "atnauthor",
            "atnref",
            "atndate",
            "atrfstart",
            "atrfend",
            "comment",
            "doccomm",
            "author",
            "title",
            "subject",
            "keywords",
            "operator",
            "creatim",
            "revtim",
            "printim",
            "buptim",
            "company",
            "category",
            "manager",
            "hlinkbase",
            "nonshppict",
            "shp",
            "shpinst",
            "shpgrp",
            "shptxt",
            "sp",
            "do",
            "pgdsctbl",
            "pgptbl",
            "mmathPr",
            "protusertbl",
            "userprops",
            "docvar",
            "xe",
            "tc",
            "txe",
            "template",
            "ftnsep",
            "ftnsepc",
            "ftncn",
            "aftnsep",
            "aftnsepc",
            "aftncn",
            "background",
            "private",
            "password",
            "passwordhash",
            "wgrffmtfilter",
            "defchp",
            "defpap",
            "fchars",
            "lchars",
            "oldcprops",
            "oldpprops",
            "oldsprops",
            "oldtprops",
            "ud",
        };
        // The parser answers SkipDest by switching the current group to Dest::Skip. Groups opened
        // inside inherit that, and closing the group brings the outer destination back. A
        // destination left out here would have its contents read as document text.
        for (const char *s : skipped)
            t.push_back({s, Kw::SkipDest, 0});
        // Has to happen before the list is handed out: KeywordTable stores the addresses of
        // entries, and sorting later would put other words behind them.
        std::sort(t.begin(), t.end(),
                  [](const KeywordEntry &a, const KeywordEntry &b) { return a.name < b.name; });
        return t;
    }();
    return table;
}

namespace {

// Every control word of a book is looked up: an open-addressed table with a short hash over the
// few letters of a control word costs a fraction of a general-purpose hash map's lookup.
class KeywordTable
{
public:
    KeywordTable()
    {
        for (const KeywordEntry &e : keywords()) {
            // Linear probing: a taken slot sends the entry on to the next one, wrapping at the
            // end. A name listed twice would take two slots, and find() would only ever reach the
            // one placed first.
            std::size_t slot = hash(e.name) & Mask;
            while (m_slots[slot].entry)
                slot = (slot + 1) & Mask;
            m_slots[slot] = {e.name, &e};
        }
    }

    const KeywordEntry *find(std::string_view word) const
    {
        // Follows the same path as the constructor. Entries are never removed, so the first empty
        // slot proves that the word is unknown. Both loops depend on free slots being left, so
        // Size must stay above the number of entries.
        for (std::size_t slot = hash(word) & Mask; m_slots[slot].entry; slot = (slot + 1) & Mask) {
            if (m_slots[slot].name == word)
                return m_slots[slot].entry;
        }
        return nullptr;
    }

private:
    // Four times the number of control words known: probes stay short.
    static constexpr std::size_t Size = 2048;
    // Replaces a modulo, which works only while Size is a power of two: slot 2047 + 1 is 2048, and
    // masked with 2047 it becomes 0.
    static constexpr std::size_t Mask = Size - 1;

    static std::size_t hash(std::string_view word)
    {
        // Unsigned arithmetic, so the multiplication may wrap around. The cast to an unsigned byte
        // below keeps a char above 0x7F from being sign-extended, which would make the hash depend
        // on the platform.
        std::uint32_t h = 2166136261u; // FNV-1a
        for (const char c : word)
            h = (h ^ std::uint8_t(c)) * 16777619u;
        // Only the low eleven bits survive the mask, so higher bits are folded into them first.
        // For "b", h is 0xE70C2DE5; its low bits 0x5E5 combined with 0x618 from the shifted value
        // give slot 0x3FD.
        return h ^ (h >> 15);
    }

    // The name is kept beside the pointer, so a comparison during probing does not have to follow
    // the pointer into the list. A null entry marks a free slot.
    struct Slot
    {
        std::string_view name;
        const KeywordEntry *entry = nullptr;
    };
    // The braces matter: they start every slot as free, which the probing loops test.
    std::array<Slot, Size> m_slots{};
};

} // namespace

const KeywordEntry *findKeyword(std::string_view word)
{
    // Built on the first call, with the language guarding that step against several threads. The
    // constructor calls keywords(), so the list is complete before the table and, as statics are
    // destroyed in reverse order, outlives it.
    static const KeywordTable table;
    return table.find(word);
}

} // namespace RtfInternal
