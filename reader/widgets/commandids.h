#pragma once

#include <QString>
#include <QStringList>

// The ids of the main window's commands: the object names of its menu items, which the
// toolbox buttons name too. Windows register their commands under these, never under a
// literal, so that a typo cannot leave an item silently disabled.
namespace CommandId {

// Datei
inline const QString OpenBookView = QStringLiteral("MnuBuchöffnen");
inline const QString OpenTextView = QStringLiteral("MnuTextöffnen");
inline const QString PrinterSetup = QStringLiteral("mnuPrinterSetup");
inline const QString LoadAddIn = QStringLiteral("MnuAddInsKLoad");
inline const QString ImportExport = QStringLiteral("MnuImpExp");
inline const QString Quit = QStringLiteral("MnuBeenden");
// Bearbeiten
inline const QString MultiSearch = QStringLiteral("MnuMultisuche");
inline const QString HeadingList = QStringLiteral("MnuÜberschrift");
inline const QString NotePad = QStringLiteral("MnuNotizblock");
inline const QString MarkedTextList = QStringLiteral("MnuMarktxt");
inline const QString BookmarkList = QStringLiteral("mnuLesezeichen");
inline const QString NoteList = QStringLiteral("mnuNotetextlist");
inline const QString ReadingList = QStringLiteral("mnuReadlist");
inline const QString ExtraProgramPath = QStringLiteral("MnuZProgPath");
inline const QString BookSkins = QStringLiteral("mnuBookSkins");
inline const QString BackgroundFromFile = QStringLiteral("mnuBGFileopen");
inline const QString BackgroundBuiltIn = QStringLiteral("mnuBGIntern");
inline const QString BackgroundNone = QStringLiteral("mnuBGEmpty");
// Extras
inline const QString GoodWord = QStringLiteral("MnuGoodWord");
inline const QString WordExplanations = QStringLiteral("mnuWSE");
inline const QString Pictures = QStringLiteral("MnuGrafic");
inline const QString BibleRegister = QStringLiteral("MnuRegister");
inline const QString Abbreviations = QStringLiteral("MnuKurzel");
inline const QString MusicPlayer = QStringLiteral("MnuMidiPlayer");
inline const QString Alarm = QStringLiteral("MnuWecker");
inline const QString Calendar = QStringLiteral("mnuCalendar");
inline const QString ExtraProgram = QStringLiteral("MnuZProg");
// Fenster
inline const QString ToolboxShown = QStringLiteral("mnuIconliste");
inline const QString ToolboxLeft = QStringLiteral("mnuToolboxAlignleft");
inline const QString ToolboxRight = QStringLiteral("mnuToolboxAlignright");
inline const QString AfterShowNormal = QStringLiteral("mnuSetWindowNo");
inline const QString AfterShowMinimise = QStringLiteral("mnuSetWindowMin");
inline const QString AfterShowToFront = QStringLiteral("mnuSetWindowTop");
inline const QString TileBelow = QStringLiteral("Mnuuntereinander");
inline const QString TileBeside = QStringLiteral("Mnunebeneinander");
inline const QString Cascade = QStringLiteral("Mnuüberlappend");
inline const QString ArrangeIcons = QStringLiteral("MnuSymbol");
// ?
inline const QString Help = QStringLiteral("MnuHilfe1");
inline const QString Website = QStringLiteral("MnuWeb");
inline const QString Contact = QStringLiteral("MnuKontakt");
inline const QString Tips = QStringLiteral("MnuTipTrick");
inline const QString About = QStringLiteral("mnuInfo1");
// Our addition: starts LesepultUpdate, the translation installer.
inline const QString ManageTranslations = QStringLiteral("MnuUebersetzungen");
// Our additions: the text view's last passage of the run before, and the reference field.
inline const QString LastRead = QStringLiteral("MnuZuletztGelesen");
inline const QString GoToReference = QStringLiteral("MnuSpringen");

// Every id above.
QStringList all();

} // namespace CommandId
