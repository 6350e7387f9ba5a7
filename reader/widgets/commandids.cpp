/*
 * Gathers the command ids into the list from which a default CommandRegistry takes the ids it
 * knows. An id declared in the header but left out here would be refused there with a warning, so
 * a new one must be added in both places. The order does not matter to the registry.
 */
#include "commandids.h"

QStringList CommandId::all()
{
    return {OpenBookView,    OpenTextView,     PrinterSetup,      LoadAddIn,
            ImportExport,    Quit,             MultiSearch,       HeadingList,
            NotePad,         MarkedTextList,   BookmarkList,      NoteList,
            ReadingList,     ExtraProgramPath, BookSkins,         BackgroundFromFile,
            BackgroundBuiltIn, BackgroundNone, GoodWord,          WordExplanations,
            Pictures,        BibleRegister,    Abbreviations,     MusicPlayer,
            Alarm,           Calendar,         ExtraProgram,      ToolboxShown,
            ToolboxLeft,     ToolboxRight,     AfterShowNormal,   AfterShowMinimise,
            AfterShowToFront, TileBelow,       TileBeside,        Cascade,
            ArrangeIcons,    Help,             Website,           Contact,
            Tips,            About,            ManageTranslations, LastRead,
            GoToReference};
}
