/*
 * Opens text views as MDI subwindows and finds the one that commands act on. A new view, the
 * last-read place and a given passage all end in OpenTextView(), which takes a number, frames and
 * places the view, lets pending events run and then loads the passage. A passage with a character
 * position goes through OpenPassageInTextView() first, which turns it into chapter and verse,
 * opens that and selects the characters. The views share one context held here, and each gives its
 * number back when destroyed.
 */
#include "textviews.h"

#include "frmtxt.h"
#include "textcommands.h"
#include "textplacement.h"

#include "commandids.h"
#include "commandregistry.h"
#include "messagesink.h"
#include "passage.h"
#include "persistedstate.h"
#include "translationtable.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTextEdit>

#include <algorithm>

namespace {
constexpr QSize PreferredSize(940, 640);
constexpr int CascadeStep = 28;
constexpr int CascadeSteps = 6;
} // namespace

TextViews::TextViews(QMdiArea *area, Navigator &navigator, PersistedState &state,
                     const TranslationTable &translations, QMenu *contextMenu, QObject *parent)
    : QObject(parent)
    , m_area(area)
    , m_context{state, translations, navigator, {}, {}, contextMenu}
    , m_runBefore(state.resume())
{
    // The target is looked up at each call, so commands follow whichever view is active at that
    // moment.
    m_commands = std::make_unique<TextCommands>(
        m_context, contextMenu, [this]() -> TextCommandTarget * { return activeView(); }, area);
}

TextViews::~TextViews() = default;

void TextViews::registerCommands(CommandRegistry &commands)
{
    commands.set(CommandId::OpenTextView, [this] { openNewView(); });
    commands.set(CommandId::LastRead, [this] { openLastRead(); });
    commands.set(CommandId::GoToReference, [this] { goToReference(); });
}

FrmTxt *TextViews::openNewView()
{
    const int last = m_context.state.resume().translation;
    // A translation that is not in use falls back to entry 0.
    const int slot = m_context.translations.inUse(last) ? last : 0;
    return OpenTextView(Passage::fromEntries(slot, 0, 0, 0, 0));
}

FrmTxt *TextViews::openLastRead()
{
    // The place known at construction comes first, because reading since then may have moved the
    // current one.
    const ReadingResume resume =
        m_runBefore.hasTextPassage() ? m_runBefore : m_context.state.resume();
    if (!resume.hasTextPassage() || !m_context.translations.inUse(resume.textTranslation)) {
        Messages::show(QStringLiteral("Es ist noch keine zuletzt gelesene Stelle bekannt ."),
                       QStringLiteral("Zuletzt gelesen"), MessageSink::Icon::Information);
        return nullptr;
    }
    return OpenTextView(resume.textPassage());
}

FrmTxt *TextViews::goToReference()
{
    FrmTxt *view = activeView();
    if (!view)
        view = openNewView();
    if (view)
        view->focusReferenceField();
    return view;
}

FrmTxt *TextViews::OpenTextView(const Passage &passage)
{
    // The other function calls back here with a passage made by Passage::at(), which must carry no
    // position or the two would call each other endlessly.
    if (passage.hasPosition())
        return OpenPassageInTextView(passage, 0);
    const int slot = m_registry.take();
    auto *view = new FrmTxt(m_context, slot);
    QPointer<FrmTxt> alive(view);
    // Tied to destruction, so the number is also freed when the view goes before its passage is
    // shown.
    connect(view, &QObject::destroyed, this, [this, slot] { m_registry.release(slot); });
    QMdiSubWindow *frame = m_area->addSubWindow(view);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    const QSize room = m_area->viewport()->size() - QSize(40, 40);
    // In an area of 800 x 600 the room is 760 x 560, and the frame takes that size unless its
    // minimum is larger.
    frame->resize(PreferredSize.boundedTo(room).expandedTo(frame->minimumSizeHint()));
    frame->show();
    // Cascaded by number, so that every new view lies fully inside the area.
    const int step = CascadeStep * ((slot - 1) % CascadeSteps);
    // Number 1 gives 0, number 6 gives 140 and number 7 starts again at 0.
    const QPoint place(step, step);
    const QRect inside = m_area->viewport()->rect();
    frame->move(inside.contains(QRect(place, frame->size())) ? place : QPoint(0, 0));
    m_area->setActiveSubWindow(frame);
    // Lets the frame's show and resize events be handled before the passage scrolls. Handlers run
    // here may also destroy the view, hence the check of the guarded pointer before it is used
    // again.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (!alive)
        return nullptr;
    view->showPassage(passage);
    m_registry.setWindow(slot, view);
    return alive;
}

FrmTxt *TextViews::OpenPassageInTextView(const Passage &passage, int length)
{
    const qint32 position = std::max(passage.position, 0);
    const auto found =
        m_context.translations.chapterAtPosition(passage.translation, passage.book, position);
    if (!found)
        Messages::show(UserMessage::dataError(found.error()));
    // After a failed lookup the book still opens, at the default chapter and verse.
    const ChapterVerse place = found.valueOr({});
    FrmTxt *view =
        OpenTextView(Passage::at(passage.translation, passage.book, place.chapter, place.verse));
    // Events handled while opening may have made another window active; the view is then returned
    // without a selection and without taking the focus.
    FrmTxt *active = activeView();
    if (!view || active != view)
        return view;
    TextPlacement::select(view->textControl(), position, length);
    view->textControl()->setFocus();
    return view;
}

FrmTxt *TextViews::activeView() const
{
    // Unlike activeSubWindow(), this also answers while the application itself is inactive. A
    // frame holding another kind of widget gives null.
    QMdiSubWindow *frame = m_area->currentSubWindow();
    if (!frame)
        frame = m_area->activeSubWindow();
    return frame ? qobject_cast<FrmTxt *>(frame->widget()) : nullptr;
}
