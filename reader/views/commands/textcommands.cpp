/*
 * Carries out the commands of the context menu on the text of the active window. Each menu action
 * leads straight to one method, which asks m_activeTarget for the window when it runs, so a
 * command follows the reader from window to window. Fonts, annotations and read chapters go into
 * the shared state of the context; reading aloud goes through its navigator. Questions to the
 * reader pass through m_dialogs or Messages, and a cancelled dialog ends a command before it has
 * changed or written anything. Printing a selection and printing the whole text meet in print(),
 * which differs only in the offset it is given.
 */
#include "textcommands.h"

#include "navigator.h"

#include "readingfont.h"
#include "savetarget.h"
#include "sentencerange.h"
#include "speechpreparation.h"
#include "textcommandtarget.h"
#include "textprint.h"
#include "textviewcontext.h"

#include "atomicfile.h"
#include "citation.h"
#include "referenceparser.h"
#include "messagesink.h"
#include "persistedstate.h"
#include "rtfwriter.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QTimer>
#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>

namespace {

const QString SaveTitle = QStringLiteral("Speichern des Textes");
const QString PrintTitle = QStringLiteral("Drucken");
const QString NoSelection = QStringLiteral("Sie haben keinen Text markiert !");

// Runs a change of the text's font and then scrolls back to the text that was at the top,
// so that the reader does not lose the place.
template <typename Change> void keepingPlace(QTextEdit *text, Change change)
{
    // A few pixels in: the very edge still belongs to the line above.
    const int top = text->cursorForPosition(QPoint(4, 4)).position();
    // The top position has to be taken before this call: a new font moves every line, and
    // afterwards the same pixel would belong to other text.
    change();
    const auto scrollBack = [text, top] {
        // The whole text is laid out first; the control would do it bit by bit later.
        text->document()->size();
        // characterCount() includes the end mark of the last paragraph, so the last position a
        // cursor can take is one less. The bound keeps the cursor valid even if the text has
        // become shorter by the time the delayed call runs.
        QTextCursor at(text->document());
        at.setPosition(std::min(top, text->document()->characterCount() - 1));
        QScrollBar *bar = text->verticalScrollBar();
        // cursorRect() counts from the visible top edge, so its top is exactly the distance still
        // to scroll. With the bar at 1000 and the old top line now 250 pixels down, the bar goes
        // to 1250. Once the line is at the edge the distance is 0, so a second call does no harm.
        bar->setValue(bar->value() + text->cursorRect(at).top());
    };
    // The first call avoids a visible jump, the delayed one corrects it if the bar's old maximum
    // cut the value short. The timer is bound to text, so it is dropped if the control is
    // destroyed before then.
    scrollBack();
    // The scroll bar learns the new length of the text only once the layout is done.
    QTimer::singleShot(0, text, scrollBack);
}

} // namespace

// context is kept as a reference and has to outlive this object. The menu is held by a QPointer,
// so its destruction elsewhere is noticed.
TextCommands::TextCommands(TextViewContext &context, QMenu *menu,
                           std::function<TextCommandTarget *()> activeTarget, QWidget *owner)
    : m_context(context)
    , m_menu(menu)
    , m_activeTarget(std::move(activeTarget))
    , m_dialogs(TextCommandDialogs::standard(owner))
{
    buildMenu();
}

TextCommands::~TextCommands() = default;

void TextCommands::setDialogs(TextCommandDialogs dialogs)
{
    // The commands look at m_dialogs only when they run, so the exchange takes effect at once and
    // the menu needs no rebuilding.
    m_dialogs = std::move(dialogs);
}

QString TextCommands::capsIsReadCaption(int chapter)
{
    // Chapter 23 gives "23. Kapitel als gelesen markieren in der Leseliste"; the menu starts with
    // the same words without a number.
    return QString::number(chapter) +
           QStringLiteral(". Kapitel als gelesen markieren in der Leseliste");
}

void TextCommands::buildMenu()
{
    // Without a menu the commands can still be called as methods; only their items are absent.
    if (!m_menu)
        return;
    // The order of the rows is the order in the menu. A row without a command becomes a separator,
    // whatever its caption says, so a new item needs both caption and command.
    const struct
    {
        const char *name;
        QString caption; // empty: a separator
        void (TextCommands::*command)();
    } items[] = {
        {"mnuFont", QStringLiteral("Schriftart ändern"), &TextCommands::changeFont},
        {"MnuStdFont", QStringLiteral("Standart-Schriftart wiederherstellen"),
         &TextCommands::restoreStandardFont},
        {"mnuspace20", {}, nullptr},
        {"mnuLesezeichenX", QStringLiteral("Lesezeichen"), &TextCommands::MakeBookmark},
        {"MnuWichtigerText", QStringLiteral("Wichtiger Text "), &TextCommands::MakeMarkedText},
        {"mnuNotetext", QStringLiteral("Notiz/Anmerkung zum Text"), &TextCommands::MakeNote},
        {"mnuSpace21", {}, nullptr},
        {"MnuAllesauswählen", QStringLiteral("Alles auswählen"), &TextCommands::selectAll},
        {"MnuSatzauswählen", QStringLiteral("Satz auswählen"), &TextCommands::selectSentence},
        {"MnuKopieren", QStringLiteral("Kopieren"), &TextCommands::copy},
        {"MnuKopierenStelle", QStringLiteral("Kopieren mit Stellenangabe"),
         &TextCommands::copyWithReference},
        {"MnuSpace22", {}, nullptr},
        {"MnuMarkTextsave", QStringLiteral("markierter Text speichern unter ..."),
         &TextCommands::saveSelection},
        {"MnuTextsave", QStringLiteral("Text speichern unter..."), &TextCommands::saveText},
        {"space23", {}, nullptr},
        {"mnuPrintMarkTxt", QStringLiteral("markierter Text drucken"),
         &TextCommands::printSelection},
        {"mnuPrintTxt", QStringLiteral("Text drucken"), &TextCommands::printText},
        {"mnuSpace24", {}, nullptr},
        {"mnuCapsIsRead", QStringLiteral("Kapitel als gelesen markieren in der Leseliste"),
         &TextCommands::markChapterRead},
        {"mnuSpace25", {}, nullptr},
        {"mnuTxtSpeech", QStringLiteral("Text lesen (Sprachausgabe)"), &TextCommands::readAloud},
    };
    for (const auto &entry : items) {
        QAction *action = entry.command ? m_menu->addAction(entry.caption) : m_menu->addSeparator();
        // Some names contain umlauts and have to be read as UTF-8, or item() would not find them.
        // Separators are named too, so item() can return one of them.
        action->setObjectName(QString::fromUtf8(entry.name));
        if (entry.command)
            connect(action, &QAction::triggered, this, entry.command);
    }
}

QAction *TextCommands::item(const QString &name) const
{
    // Also true once the menu has been destroyed, since the QPointer then turns null.
    if (!m_menu)
        return nullptr;
    for (QAction *action : m_menu->actions()) {
        if (action->objectName() == name)
            return action;
    }
    return nullptr;
}

QTextEdit *TextCommands::activeText() const
{
    // No callback, no active window and a window without a text control all end in nullptr here,
    // so callers need just one test.
    TextCommandTarget *target = m_activeTarget ? m_activeTarget() : nullptr;
    return target ? target->textControl() : nullptr;
}

void TextCommands::applyReadingFont(QTextEdit *text)
{
    // The font comes from the state, not from a parameter: whoever changes it has to store the new
    // name and size before calling this.
    keepingPlace(text, [&] {
        ReadingFont::apply(text->document(), m_context.state.readingFontName(),
                           m_context.state.readingFontSize());
    });
}

void TextCommands::changeFont()
{
    QTextEdit *text = activeText();
    if (!text || !m_dialogs.chooseFont)
        return;
    // The dialog starts from the stored font, not from the one at the caret, so it shows what the
    // reader chose last.
    const auto chosen = m_dialogs.chooseFont(
        QFont(m_context.state.readingFontName(), m_context.state.readingFontSize()));
    if (!chosen)
        return;
    m_context.state.setReadingFontName(chosen->family());
    // The size is stored as roundedPointSize() gives it and then read back by applyReadingFont(),
    // so the text on screen and the stored setting cannot differ.
    m_context.state.setReadingFontSize(ReadingFont::roundedPointSize(chosen->pointSizeF()));
    applyReadingFont(text);
}

void TextCommands::restoreStandardFont()
{
    QTextEdit *text = activeText();
    // Without an active text the stored font stays as it is too; the command does not reset the
    // setting behind the reader's back.
    if (!text)
        return;
    m_context.state.setReadingFontName(PersistedState::defaultReadingFontName());
    m_context.state.setReadingFontSize(PersistedState::DefaultReadingFontSize);
    applyReadingFont(text);
}

AnnotationMaker TextCommands::annotationMaker()
{
    // Made anew for each command, so that it works with the dialogs in use at that moment, also
    // after setDialogs().
    return AnnotationMaker(m_context.state, m_dialogs.input, m_dialogs.editNote);
}

void TextCommands::MakeBookmark()
{
    if (TextCommandTarget *target = m_activeTarget())
        annotationMaker().MakeBookmark(*target);
}

void TextCommands::MakeMarkedText()
{
    if (TextCommandTarget *target = m_activeTarget())
        annotationMaker().MakeMarkedText(*target);
}

void TextCommands::MakeNote()
{
    if (TextCommandTarget *target = m_activeTarget()) {
        annotationMaker().MakeNote(*target);
        // Has to come after MakeNote(), so that a window which refreshes its note display finds
        // the finished state.
        target->notesChanged();
    }
}

void TextCommands::selectAll()
{
    if (QTextEdit *text = activeText()) {
        QTextCursor all = text->textCursor();
        all.select(QTextCursor::Document);
        // textCursor() returns a copy; the selection becomes visible only when the cursor is set
        // back.
        text->setTextCursor(all);
    }
}

void TextCommands::selectSentence()
{
    QTextEdit *text = activeText();
    if (!text)
        return;
    QTextCursor cursor = text->textCursor();
    const QString plain = text->document()->toPlainText();
    // The caret or the present selection says which sentence is meant. Positions in the plain text
    // equal cursor positions because each paragraph end counts as one character in both.
    const auto sentence = SentenceRange::around(plain, cursor.selectionStart(),
                                                cursor.selectionEnd() - cursor.selectionStart());
    // The first call sets the anchor at the start of the sentence, the second moves only the caret
    // to its end; the other way round the selection would be lost. The end is held within the
    // text: start 100 and length 50 in a text of 120 characters select up to 120.
    cursor.setPosition(int(sentence.start));
    cursor.setPosition(int(std::min(sentence.start + sentence.length, plain.size())),
                       QTextCursor::KeepAnchor);
    text->setTextCursor(cursor);
}

void TextCommands::copy()
{
    if (QTextEdit *text = activeText())
        QGuiApplication::clipboard()->setText(text->textCursor().selection().toPlainText());
}

void TextCommands::copyWithReference()
{
    TextCommandTarget *target = m_activeTarget ? m_activeTarget() : nullptr;
    QTextEdit *text = target ? target->textControl() : nullptr;
    if (!text)
        return;
    const QTextCursor selection = text->textCursor();
    if (!selection.hasSelection()) {
        Messages::show(NoSelection, QStringLiteral("Kopieren"), MessageSink::Icon::Information);
        return;
    }
    // Both ends are looked up because a selection can run over several verses. The selection's end
    // lies behind its last character: one from 10 to 20 covers 10 to 19, so 19 is asked. Asking 20
    // could name the following verse when the selection stops right at a verse end.
    const auto first = target->verseAt(selection.selectionStart());
    const auto last = target->verseAt(std::max(selection.selectionEnd() - 1, 0));
    const int book = target->bookIndex();
    // If the window cannot name either verse or has no book, the reference stays empty and the
    // text is still copied with the translation title.
    const QString reference =
        first && last && book >= 0 ? Citation::reference(book, *first, *last) : QString();
    // The clipboard takes ownership in setMimeData(), so the object is not deleted here. It
    // carries plain and rich text together, and the program pasting it takes the form it can use.
    auto *data = new QMimeData;
    data->setText(Citation::plainText(reference, target->translationTitle(),
                                      selection.selection().toPlainText()));
    data->setHtml(
        Citation::html(reference, target->translationTitle(), selection.selection().toHtml()));
    QGuiApplication::clipboard()->setMimeData(data);
}

QString TextCommands::chooseSaveTarget(bool offerCancel)
{
    using Answer = TextCommandDialogs::Answer;
    const QString question = QStringLiteral("Datei wirklich überschreiben ?");
    for (;;) {
        const QString path =
            m_dialogs.chooseSaveFile ? m_dialogs.chooseSaveFile(QStringLiteral("Text")) : QString();
        // An absent save dialog counts as a cancelled one.
        if (path.isEmpty())
            return {};
        if (!QFileInfo::exists(path))
            return SaveTarget::withRtfExtension(path);
        // The answer No passes both tests below and opens the save dialog again. Only with
        // offerCancel can the question itself end the command; otherwise the reader leaves through
        // the save dialog.
        Answer answer = Answer::No;
        if (offerCancel)
            answer = m_dialogs.askYesNoCancel(question, SaveTitle);
        else if (Messages::ask(question, SaveTitle, MessageSink::Icon::Question))
            answer = Answer::Yes;
        if (answer == Answer::Cancel)
            return {};
        if (answer == Answer::Yes) {
            // A write-protected file is replaced too. It stays until the new one is whole.
            QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner);
            return path;
        }
    }
}

void TextCommands::writeFile(const QString &path, const QByteArray &bytes)
{
    // A full disk or a vanished folder leaves a file being replaced as it was.
    QString error;
    if (!AtomicFile::write(path, bytes, &error)) {
        Messages::show(QStringLiteral("Die Datei kann nicht geschrieben werden !\n") + path +
                           u'\n' + error,
                       SaveTitle, MessageSink::Icon::Warning);
    }
}

void TextCommands::saveSelection()
{
    QTextEdit *text = activeText();
    if (!text)
        return;
    const QTextCursor selection = text->textCursor();
    // Tested before the dialog opens, so that nobody chooses a file name for nothing.
    if (!selection.hasSelection()) {
        Messages::show(QStringLiteral("Sie haben keinen Text markiert !"), SaveTitle,
                       MessageSink::Icon::Information);
        return;
    }
    const QString path = chooseSaveTarget(false);
    if (!path.isEmpty())
        writeFile(path, RtfWriter::write(selection.selection()) + "\r\n");
}

void TextCommands::saveText()
{
    QTextEdit *text = activeText();
    if (!text)
        return;
    const QString path = chooseSaveTarget(true);
    if (!path.isEmpty())
        writeFile(path, RtfWriter::write(text->document()));
}

// first and last are positions in the window's text, not in the printed document, because
// verseAt() knows only the former. Callers printing a part of the text add its offset beforehand.
QString TextCommands::pageTitle(int first, int last) const
{
    TextCommandTarget *target = m_activeTarget ? m_activeTarget() : nullptr;
    if (!target)
        return {};
    const QString translation = target->translationTitle();
    const auto from = target->verseAt(first);
    const auto to = target->verseAt(last);
    const int book = target->bookIndex();
    if (!from || !to || book < 0)
        return translation;
    // Chapters only: a page head names where the reader is, not every verse.
    QString head = ReferenceParser::citationName(book) + u' ' + QString::number(from->chapter);
    // A page from chapter 22 into chapter 23 is headed "22–23" after the book's name, a page
    // within one chapter just "22".
    if (to->chapter != from->chapter)
        head += QStringLiteral("–%1").arg(to->chapter);
    return translation.isEmpty() ? head : head + QStringLiteral(" – ") + translation;
}

void TextCommands::print(const QTextDocument &text, int offset, int pageCount)
{
    if (!m_dialogs.setUpPrinter)
        return;
    QPrinter printer(QPrinter::HighResolution);
    // The job is named after the whole printed stretch. With offset 500 and 101 characters, end
    // mark included, it reaches from 500 to 600.
    const QString name = pageTitle(offset, offset + text.characterCount() - 1);
    if (!m_dialogs.setUpPrinter(printer, pageCount, name))
        return;
    // The page positions count from the start of the printed document. For a selection starting at
    // 500, position 40 on the page is 540 in the window, where the verse is looked up.
    const auto printed = TextPrint::print(text, printer, [this, offset](int first, int last) {
        return pageTitle(offset + first, offset + last);
    });
    if (!printed)
        Messages::show(printed.error(), PrintTitle, MessageSink::Icon::Warning);
}

void TextCommands::printSelection()
{
    QTextEdit *text = activeText();
    if (!text)
        return;
    const QTextCursor cursor = text->textCursor();
    if (!cursor.hasSelection()) {
        Messages::show(NoSelection, PrintTitle, MessageSink::Icon::Information);
        return;
    }
    // The selection is printed from a document of its own. A fragment does not bring along the
    // default font of its document, so that is copied first; otherwise text without an explicit
    // font would be printed differently.
    QTextDocument selection;
    selection.setDefaultFont(text->document()->defaultFont());
    QTextCursor(&selection).insertFragment(cursor.selection());
    QPrinter layout(QPrinter::HighResolution);
    // This printer only measures for the page count. As a PDF device it needs no installed
    // printer. The pages are laid out again for the printer the reader then chooses, so the final
    // number can differ.
    layout.setOutputFormat(QPrinter::PdfFormat);
    print(selection, cursor.selectionStart(), TextPrint::pageCount(selection, layout));
}

void TextCommands::printText()
{
    QTextEdit *text = activeText();
    if (!text || text->document()->isEmpty())
        return;
    // A whole book is hundreds of pages: the reader learns how many before anything starts.
    QPrinter layout(QPrinter::HighResolution);
    layout.setOutputFormat(QPrinter::PdfFormat);
    const int pages = TextPrint::pageCount(*text->document(), layout);
    const QString question =
        QStringLiteral("Der ganze Text wird gedruckt: etwa %1 Seiten .\nWirklich drucken ?")
            .arg(pages);
    if (Messages::ask(question, QStringLiteral("Text drucken"), MessageSink::Icon::Question))
        print(*text->document(), 0, pages);
    // The focus returns to the text after either answer.
    text->setFocus();
}

void TextCommands::markChapterRead()
{
    // Unlike the other commands this one uses the recorded caret position rather than the active
    // window.
    const CurrentTextPosition &current = m_context.position;
    if (current.chapter == 0) {
        Messages::show(QStringLiteral("Kein aktuelles Kapitel"), QStringLiteral("Lesepult"),
                       MessageSink::Icon::Information);
        return;
    }
    m_context.state.markChapterRead(current.book, current.chapter);
}

void TextCommands::readAloud()
{
    QTextEdit *text = activeText();
    if (!text)
        return;
    if (!m_context.navigator.soundOutputAvailable()) {
        Messages::show(QStringLiteral("Es ist keine Soundkarte oder Treiber vorhanden !\n"
                                      "Sprachausgabe ist nicht möglich ."),
                       QStringLiteral("Sprachausgabe"), MessageSink::Icon::Information);
        return;
    }
    QTextCursor selection = text->textCursor();
    if (!selection.hasSelection()) {
        Messages::show(QStringLiteral("Sie müssen erst eine Textstelle markieren !"),
                       QStringLiteral("Sprachausgabe"), MessageSink::Icon::Information);
        return;
    }
    text->setTextCursor(selection);
    text->setFocus();
    // Stored before the window is asked for, so speechText() has the prepared text even when no
    // speech window can be shown and the message below appears.
    m_speechText = SpeechPreparation::prepare(selection.selection().toPlainText());
    if (m_context.navigator.showSpeechWindow(m_speechText))
        return;
    Messages::show(QStringLiteral("Die Sprachausgabe steht in dieser Version noch nicht zur "
                                  "Verfügung ."),
                   QStringLiteral("Sprachausgabe"), MessageSink::Icon::Information);
}
