#pragma once

#include <QColor>
#include <QHash>
#include <QList>
#include <QtGlobal>

#include <string_view>
#include <vector>

// The reader's group state, its tables and its control-word table: shared by the parser
// (rtfreader.cpp), its keyword table (rtfkeywords.cpp) and the sinks (rtfsinks_p.h).

namespace RtfInternal {

constexpr int MaxDepth = 1024;             // group nesting kept; deeper braces are only counted
constexpr qint64 NumberLimit = 1000000000; // control word parameters saturate here
constexpr int MaxWordLength = 32;
constexpr int MaxTableEntries = 4096; // fonts and colours
constexpr int MaxFontNameLength = 256;
constexpr int MaxTwips = 31680; // 22 inches: paragraph indents and spacing

enum class Dest : quint8 { Text, Skip, FontTable, ColorTable };

enum Underline : quint8 { UlNone, UlSingle, UlDotted, UlDash, UlDashDot, UlDashDotDot, UlWave };
enum VAlign : quint8 { VNormal, VSuper, VSub };
enum Align : quint8 { AlignUnset, AlignL, AlignC, AlignR, AlignJ };

struct CharState
{
    qint32 font = -1;      // \fN, -1: none
    qint32 halfPoints = 0; // \fsN, 0: unset
    qint32 fg = -1;        // \cfN colour table index, -1: none
    qint32 bg = -1;        // \highlightN / \cbN / \chcbpatN
    quint8 bold = 0;
    quint8 italic = 0;
    quint8 underline = UlNone;
    quint8 strike = 0;
    quint8 valign = VNormal;
    quint8 hidden = 0;
    quint8 pad[2] = {0, 0};
    bool operator==(const CharState &) const = default;
};

struct ParaState
{
    qint32 li = 0, ri = 0, fi = 0, sb = 0, sa = 0; // twips
    quint8 align = AlignUnset;
    bool operator==(const ParaState &) const = default;
};

struct Group
{
    CharState chr;
    ParaState para;
    qint16 uc = 1;
    Dest dest = Dest::Text;
};

struct FontEntry
{
    QString name;
    int codepage = 0; // 0: the document's
};

// Font and colour tables, shared by the parser (which fills them) and the document sink.
struct Tables
{
    QHash<int, FontEntry> fonts;
    QList<QColor> colors; // invalid QColor: "auto"
    int defaultFont = -1; // \deffN
    int ansiCodepage = 1252;
    int generation = 0; // bumped on every change, so cached formats can be dropped
};

// ---- control words -------------------------------------------------------------------------

enum class Kw : quint8 {
    // destinations
    SkipDest,
    FontTbl,
    ColorTbl,
    // header
    Rtf,
    Ansicpg,
    Deff,
    Uc,
    U,
    Bin,
    Fcharset,
    Cpg,
    Red,
    Green,
    Blue,
    // character
    Plain,
    B,
    I,
    Ul,
    UlNone,
    UlDotted,
    UlDash,
    UlDashDot,
    UlDashDotDot,
    UlWave,
    Strike,
    V,
    Fs,
    F,
    Cf,
    Bg,
    Super,
    Sub,
    NoSuperSub,
    Up,
    Dn,
    // paragraph
    Pard,
    Ql,
    Qc,
    Qr,
    Qj,
    Li,
    Ri,
    Fi,
    Sb,
    Sa,
    // breaks and special characters
    Par,
    Line,
    Tab,
    Cell,
    SoftBreak,
    Char,
};

struct KeywordEntry
{
    std::string_view name;
    Kw kw;
    char16_t ch; // for Kw::Char
};

// The control words the reader knows, sorted by name.
const std::vector<KeywordEntry> &keywords();
const KeywordEntry *findKeyword(std::string_view word);

} // namespace RtfInternal
