/*
 * Edits a single note that is loaded in the constructor and written by save(), either on closing
 * or at the latest in the destructor. Before a close goes through, mayLoseCharacters() decides
 * whether the user has to be asked, both for this window and, by an event filter, for the main
 * window around it. The document's modified flag together with m_readFailed keeps an unreadable
 * file from being replaced by an empty note.
 */
#include "notepadfrm.h"

#include "notepadfile.h"

#include "messagesink.h"
#include "programpaths.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

// The strip above the note: a ruled paper edge with its binding.
QPixmap stripPicture(int width)
{
    QPixmap picture(width, 28);
    QPainter p(&picture);
    QLinearGradient paper(0, 0, 0, 28);
    paper.setColorAt(0, QColor(250, 236, 160));
    paper.setColorAt(1, QColor(236, 214, 120));
    p.fillRect(picture.rect(), paper);
    p.setRenderHint(QPainter::Antialiasing);
    // One binding ring every 24 pixels: a width of 1200 gives 50 of them, from x = 14 to x = 1190.
    for (int x = 14; x < width; x += 24) {
        p.setPen(QPen(QColor(90, 90, 90), 2));
        p.setBrush(QColor(250, 250, 250));
        p.drawEllipse(QPoint(x, 14), 5, 5);
        p.setPen(QPen(QColor(120, 120, 120), 2));
        p.drawLine(x, 2, x, 12);
    }
    p.setPen(QColor(200, 60, 60));
    p.drawLine(0, 27, width, 27);
    return picture;
}

} // namespace

Notepadfrm::Notepadfrm(const QString &programFolder, QWidget *parent)
    : QWidget(parent)
    , m_path(ProgramPaths(programFolder).writableFile(NotepadFile::fileName()))
{
    setObjectName(QStringLiteral("Notepadfrm"));
    setWindowTitle(QStringLiteral("Notizblock"));

    auto *strip = new QLabel(this);
    strip->setObjectName(QStringLiteral("Picture1"));
    strip->setPixmap(stripPicture(1200));
    strip->setFixedHeight(28);
    // Otherwise the label would demand the picture's full 1200 pixels and the window could not be
    // made narrower.
    strip->setMinimumWidth(1);
    m_text1 = new QPlainTextEdit(this);
    m_text1->setObjectName(QStringLiteral("Text1"));
    m_text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text1->setAccessibleName(QStringLiteral("Notizen"));
    QFont font = m_text1->font();
    font.setPointSizeF(9.75);
    m_text1->setFont(font);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(strip);
    layout->addWidget(m_text1);
    resize(480, 360);

    const Result<QString> note = NotepadFile::read(m_path);
    if (note) {
        m_text1->setPlainText(note->left(NotepadFile::MaxCharacters));
    } else {
        m_readFailed = true;
        Messages::show(UserMessage::error(note.error(), QStringLiteral("Notizblock")));
    }
    // Filling the editor is not a change by the user, and save() relies on that after a failed
    // read. The limit is connected afterwards since the loaded text is already cut.
    m_text1->document()->setModified(false);
    connect(m_text1, &QPlainTextEdit::textChanged, this, &Notepadfrm::keepWithinLimit);
}

Notepadfrm::~Notepadfrm()
{
    // The program may end with the window open; the note is kept then too.
    if (!m_saved)
        save();
}

bool Notepadfrm::save()
{
    // Set before writing, so that after a failure the destructor does not try again and repeat the
    // message.
    m_saved = true;
    if (m_readFailed && !m_text1->document()->isModified())
        return true;
    const Result<bool> written = NotepadFile::write(m_path, m_text1->toPlainText());
    if (!written) {
        Messages::show(UserMessage::error(written.error(), QStringLiteral("Notizblock")));
        return false;
    }
    // The file now holds this note, so it no longer needs protection from being overwritten.
    m_readFailed = false;
    return true;
}

void Notepadfrm::closeEvent(QCloseEvent *event)
{
    if (!mayLoseCharacters()) {
        event->ignore();
        return;
    }
    save();
    event->accept();
}

void Notepadfrm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The program's end closes the main window, not this one; the question comes then too.
    if (window() != this && window() != m_mainWindow) {
        // If the window has moved to another main window, the old one must no longer ask about
        // this note.
        if (m_mainWindow)
            m_mainWindow->removeEventFilter(this);
        m_mainWindow = window();
        m_mainWindow->installEventFilter(this);
    }
}

bool Notepadfrm::eventFilter(QObject *watched, QEvent *event)
{
    // The question stands last in the condition, so it comes up just for a close of the main
    // window. Ignoring the event refuses the close, and returning true keeps it from reaching that
    // window.
    if (watched == m_mainWindow && event->type() == QEvent::Close && !mayLoseCharacters()) {
        event->ignore();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool Notepadfrm::mayLoseCharacters()
{
    // Nothing is left to write in these cases, so there is nothing to ask.
    if (m_saved || (m_readFailed && !m_text1->document()->isModified()))
        return true;
    const QString note = m_text1->toPlainText();
    // Closing the main window closes this one too: one answer for the same note.
    if (note == m_agreedNote)
        return true;
    const QString lost = NotepadFile::lostCharacters(note);
    if (lost.isEmpty())
        return true;
    QStringList characters;
    for (qsizetype i = 0; i < lost.size(); ++i) {
        // A character beyond the 16-bit range takes two units, and splitting them would show two
        // broken halves. For such a character followed by a Hebrew letter, size is 3: i = 0 takes
        // two units, i moves on to 2 and takes one, giving two entries.
        const qsizetype length = lost[i].isHighSurrogate() && i + 1 < lost.size() ? 2 : 1;
        characters.append(lost.mid(i, length));
        i += length - 1;
    }
    constexpr int Shown = 40;
    // Must be worked out before the list is cut: with 45 characters, 40 are shown and the dots
    // follow.
    const bool more = characters.size() > Shown;
    characters = characters.mid(0, Shown);
    const QString text =
        QStringLiteral("Der Notizblock speichert nur Zeichen des westeuropäischen Zeichensatzes. "
                       "Diese Zeichen würden als „?“ gespeichert und gingen verloren:\n\n") +
        // The mark keeps the line left to right when it holds only right-to-left letters.
        QChar(0x200E) + characters.join(u' ') + (more ? QStringLiteral(" …") : QString()) +
        QStringLiteral("\n\nTrotzdem speichern? Mit „Nein“ schreiben Sie weiter.");
    if (!Messages::askKeeping(text, QStringLiteral("Notizblock"), MessageSink::Icon::Warning))
        return false;
    m_agreedNote = note;
    return true;
}

void Notepadfrm::keepWithinLimit()
{
    const QString text = m_text1->toPlainText();
    if (text.size() <= NotepadFile::MaxCharacters)
        return;
    // Typing or pasting past the limit keeps the first characters, as a text box would.
    QTextCursor cursor = m_text1->textCursor();
    const int position = qMin(cursor.position(), NotepadFile::MaxCharacters);
    // setPlainText() would emit textChanged and call this method again.
    const QSignalBlocker blocker(m_text1);
    m_text1->setPlainText(text.left(NotepadFile::MaxCharacters));
    cursor = m_text1->textCursor();
    // setPlainText() puts the cursor at the start. With the limit of 30000, a cursor at 30010
    // after pasting goes to 30000, and one further up keeps its place.
    cursor.setPosition(position);
    m_text1->setTextCursor(cursor);
    // setPlainText() clears the flag, and after a failed read the note would then pass for
    // unchanged and not be written.
    m_text1->document()->setModified(true);
}
