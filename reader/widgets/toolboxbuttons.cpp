/*
 * Holds the fixed table behind the toolbox's picture buttons and hands out its rows by index. A
 * row's place is the button's number, so inserting or removing one gives every later button
 * another command and picture. ToolboxPictures::buttonPicture reads the icon name, glyph and
 * colour from here; a row without an icon name gets a null picture there.
 */
#include "toolboxbuttons.h"

#include <array>

namespace ToolboxButtons {

// Returns a reference into static storage, so callers need not copy the row. Indexes outside 0 to
// 23 are caught before the array is touched: -1 and 24 both get the shared empty button.
const ToolboxButton &at(int index)
{
    // Built on the first call and constant afterwards. The values follow the member order of
    // ToolboxButton; its four strings share one type, so swapped ones would still compile. The row
    // at index 21 has a command but no tooltip, and the rows at 22 and 23 are empty. std::array
    // rejects more than Count rows, but fills missing ones with empty buttons without an error.
    // The icon, glyph and colour at index 0 and index 11 are repeated in programPicture and
    // alarmPicture, so a change here does not reach those.
    static const std::array<ToolboxButton, Count> buttons = {{
        {QStringLiteral("Bibel in der Buchansicht öffnen"), QStringLiteral("MnuBuchöffnen"),
         QStringLiteral("x-office-address-book"), QStringLiteral("B"), QColor(0x34, 0x65, 0xa4)},
        {QStringLiteral("Bibel in der Textansicht öffnen"), QStringLiteral("MnuTextöffnen"),
         QStringLiteral("text-x-generic"), QStringLiteral("T"), QColor(0x55, 0x57, 0x53)},
        {QStringLiteral("Multisuche"), QStringLiteral("MnuMultisuche"),
         QStringLiteral("system-search"), QStringLiteral("S"), QColor(0x20, 0x4a, 0x87)},
        {QStringLiteral("Überschriftenverzeichnis"), QStringLiteral("MnuÜberschrift"),
         QStringLiteral("format-justify-left"), QStringLiteral("Ü"), QColor(0x75, 0x50, 0x7b)},
        {QStringLiteral("Markierte Texte"), QStringLiteral("MnuMarktxt"),
         QStringLiteral("emblem-important"), QStringLiteral("!"), QColor(0xf5, 0x79, 0x00)},
        {QStringLiteral("Lesezeichen"), QStringLiteral("mnuLesezeichen"),
         QStringLiteral("bookmark-new"), QStringLiteral("L"), QColor(0x4e, 0x9a, 0x06)},
        {QStringLiteral("Leseliste"), QStringLiteral("mnuReadlist"),
         QStringLiteral("x-office-spreadsheet"), QStringLiteral("✓"), QColor(0x73, 0xd2, 0x16)},
        {QStringLiteral("Wort und Sacherklärung"), QStringLiteral("mnuWSE"),
         QStringLiteral("accessories-character-map"), QStringLiteral("W"),
         QColor(0x8f, 0x59, 0x02)},
        {QStringLiteral("Bibelregister"), QStringLiteral("MnuRegister"),
         QStringLiteral("system-file-manager"), QStringLiteral("R"), QColor(0xc1, 0x7d, 0x11)},
        {QStringLiteral("Notizblock"), QStringLiteral("MnuNotizblock"),
         QStringLiteral("accessories-text-editor"), QStringLiteral("N"), QColor(0xc4, 0xa0, 0x00)},
        {QStringLiteral("Zusatzprogram ausführen"), QStringLiteral("MnuZProg"),
         QStringLiteral("application-x-executable"), QStringLiteral("▶"), QColor(0x2e, 0x34, 0x36)},
        {QStringLiteral("Wecker stellen"), QStringLiteral("MnuWecker"),
         QStringLiteral("appointment-new"), QStringLiteral("◷"), QColor(0x5c, 0x35, 0x66)},
        {QStringLiteral("Player"), QStringLiteral("MnuMidiPlayer"),
         QStringLiteral("audio-x-generic"), QStringLiteral("♪"), QColor(0x4e, 0x9a, 0x06)},
        {QStringLiteral("Das Gute Wort"), QStringLiteral("MnuGoodWord"),
         QStringLiteral("emblem-favorite"), QStringLiteral("♥"), QColor(0xcc, 0x00, 0x00)},
        {QStringLiteral("Tip"), QStringLiteral("MnuTipTrick"), QStringLiteral("dialog-information"),
         QStringLiteral("i"), QColor(0xed, 0xd4, 0x00)},
        {QStringLiteral("Programmwebseite im Internet"), QStringLiteral("MnuWeb"),
         QStringLiteral("internet-web-browser"), QStringLiteral("www"), QColor(0x34, 0x65, 0xa4)},
        {QStringLiteral("Kontaktemail"), QStringLiteral("MnuKontakt"),
         QStringLiteral("mail-message-new"), QStringLiteral("@"), QColor(0x72, 0x9f, 0xcf)},
        {QStringLiteral("Hilfe"), QStringLiteral("MnuHilfe1"), QStringLiteral("help-browser"),
         QStringLiteral("?"), QColor(0x20, 0x4a, 0x87)},
        {QStringLiteral("Buchansicht ändern"), QStringLiteral("mnuBookSkins"),
         QStringLiteral("preferences-desktop-theme"), QStringLiteral("A"),
         QColor(0xad, 0x7f, 0xa8)},
        {QStringLiteral("Zusatzprogrammpath festlegen"), QStringLiteral("MnuZProgPath"),
         QStringLiteral("document-open"), QStringLiteral("P"), QColor(0xc1, 0x7d, 0x11)},
        {QStringLiteral("Kalender"), QStringLiteral("mnuCalendar"),
         QStringLiteral("x-office-calendar"), QStringLiteral("31"), QColor(0xa4, 0x00, 0x00)},
        {QString(), QStringLiteral("mnuNotetextlist"), QStringLiteral("edit-paste"),
         QStringLiteral("≡"), QColor(0x8f, 0x59, 0x02)},
        {},
        {},
    }};
    static const ToolboxButton none;
    if (index < 0 || index >= Count)
        return none;
    // The cast relies on the range check above: a negative int would become a huge std::size_t.
    return buttons[std::size_t(index)];
}

} // namespace ToolboxButtons
