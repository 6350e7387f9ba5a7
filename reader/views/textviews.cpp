/*
 * Opens text views as numbered child windows and finds the active one for the shared commands. A
 * new view takes a slot from the registry, is framed, sized, placed and activated, and gets its
 * passage only after pending events have run. Opening at a text position first turns the position
 * into chapter and verse, opens a view there, then selects in its text.
 */
#include "textviews.h"

#include "frmtxt.h"
#include "textcommands.h"
#include "textplacement.h"

#include "messagesink.h"
#include "translationtable.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTextEdit>

namespace {
constexpr QSize PreferredSize(940, 640);
constexpr int CascadeStep = 28;
constexpr int CascadeSteps = 6;
} // namespace

TextViews::TextViews(PersistedState &state, const TranslationTable &translations, QMdiArea *area,
                     QMenu *contextMenu, QObject *parent)
    : QObject(parent)
    , m_area(area)
    , m_context{state, translations, {}, {}, {}, contextMenu}
{
    m_commands = std::make_unique<TextCommands>(
        m_context, contextMenu, [this]() -> TextCommandTarget * { return activeView(); }, area);
}

TextViews::~TextViews() = default;

FrmTxt *TextViews::OpenTextView(int translationSlot, int bookIndex, int chapterEntry,
                                int verseEntry, int headingEntry)
{
    const int slot = m_registry.take();
    auto *view = new FrmTxt(m_context, slot);
    QPointer<FrmTxt> alive(view);
    // The slot is given back when the view is destroyed, not when it is closed, so it stays taken
    // as long as the view exists.
    connect(view, &QObject::destroyed, this, [this, slot] { m_registry.release(slot); });
    QMdiSubWindow *frame = m_area->addSubWindow(view);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    const QSize room = m_area->viewport()->size() - QSize(40, 40);
    // In a viewport of 800 by 600 the room is 760 by 560, which caps the preferred size; the
    // frame's minimum size hint wins if it is larger still.
    frame->resize(PreferredSize.boundedTo(room).expandedTo(frame->minimumSizeHint()));
    frame->show();
    // Cascaded by number, so that every new view lies fully inside the area.
    const int step = CascadeStep * ((slot - 1) % CascadeSteps);
    // Slot 1 gives an offset of 0, slot 6 gives 140, and slot 7 starts at 0 again.
    const QPoint place(step, step);
    const QRect inside = m_area->viewport()->rect();
    frame->move(inside.contains(QRect(place, frame->size())) ? place : QPoint(0, 0));
    m_area->setActiveSubWindow(frame);
    // Handling events here can delete the new view, so it is watched through a QPointer and
    // callers must expect null.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (!alive)
        return nullptr;
    view->showPassage(translationSlot, bookIndex, chapterEntry, verseEntry, headingEntry);
    m_registry.setWindow(slot, view);
    return alive;
}

FrmTxt *TextViews::OpenPassageInTextView(int translationSlot, int bookIndex, qint32 position,
                                         int length)
{
    const auto found = m_context.translations.chapterAtPosition(translationSlot, bookIndex, position);
    if (!found)
        Messages::show(UserMessage::dataError(found.error()));
    const ChapterVerse place = found.valueOr({});
    FrmTxt *view = OpenTextView(translationSlot, bookIndex, place.chapter - 1, place.verse - 1, -1);
    // If another window has become active meanwhile, the selection is skipped and the focus stays
    // where it is.
    FrmTxt *active = activeView();
    if (!view || active != view)
        return view;
    TextPlacement::select(view->textControl(), position, length);
    view->textControl()->setFocus();
    return view;
}

FrmTxt *TextViews::activeView() const
{
    // The area reports no active child window while the program is in the background, so the
    // current one is asked for first.
    QMdiSubWindow *frame = m_area->currentSubWindow();
    if (!frame)
        frame = m_area->activeSubWindow();
    return frame ? qobject_cast<FrmTxt *>(frame->widget()) : nullptr;
}
