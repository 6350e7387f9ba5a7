/*
 * Builds the note dialog in code and runs it modally through edit, which returns the buffer by
 * value. The accept or reject result is not looked at: m_buffer alone tells the caller what
 * happened, so each way of closing must leave it right before the dialog ends. While the user
 * types, keepWithinLength holds the text to MaxLength.
 */
#include "frmnotetextinput.h"

#include "fixedtext.h"
#include "multibutton.h"

#include <QFont>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QVBoxLayout>

namespace {
constexpr QSize FormSize(452, 176);
constexpr int TextHeight = 84;
} // namespace

QString FrmNotetextInput::prompt()
{
    return QStringLiteral(
        "Sie haben eine Textstelle markiert wo die Notiz/Anmerkung stehen soll . Bitte geben Sie "
        "nun den Text ein. Bestätigen sie ihre Eingabe mit OK. Oder wenn sie sich es anders "
        "überlegt haben, bestätigen sie mit ABBRECHEN.");
}

FrmNotetextInput::FrmNotetextInput(const QString &buffer, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_buffer(buffer)
{
    setObjectName(QStringLiteral("FrmNotetextInput"));
    setWindowTitle(QStringLiteral("Notiz/Anmerkung"));
    setModal(true);

    auto *label = new QLabel(prompt(), this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setWordWrap(true);
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("Text1"));
    // Tab moves on to the buttons instead of putting a tab character into the note.
    m_text->setTabChangesFocus(true);
    m_text->setFixedHeight(TextHeight);
    // Only the displayed text is cut and trimmed. m_buffer keeps the text as passed in, and that
    // is what closing the window returns.
    m_text->setPlainText(FixedText::trimSpaces(buffer.left(MaxLength)));
    // With everything selected, the first key typed replaces the proposal.
    m_text->selectAll();
    connect(m_text, &QPlainTextEdit::textChanged, this, &FrmNotetextInput::keepWithinLength);

    auto *ok = new MultiButton(MultiButton::WindowsXp, QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Command1_0"));
    QFont bold = ok->font();
    bold.setBold(true);
    ok->setFont(bold);
    // Without auto default, Enter does not press a button that merely happens to be next in line.
    ok->setAutoDefault(false);
    auto *cancel = new MultiButton(MultiButton::WindowsXp, QStringLiteral("Abbrechen"), this);
    cancel->setObjectName(QStringLiteral("Command1_1"));
    cancel->setAutoDefault(false);
    connect(ok, &MultiButton::clicked, this, [this] {
        // The buffer is filled before accept ends the modal loop, so edit reads the final text.
        m_buffer = m_text->toPlainText();
        accept();
    });
    connect(cancel, &MultiButton::clicked, this, [this] {
        m_buffer.clear();
        reject();
    });

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *column = new QVBoxLayout(this);
    column->addWidget(label);
    column->addWidget(m_text, 1);
    column->addLayout(buttons);
    // The form size is a minimum: a size hint of 400 by 210 gives a window of 452 by 210, so
    // larger fonts do not cut off the prompt.
    setFixedSize(sizeHint().expandedTo(FormSize));
    m_text->setFocus();
}

QString FrmNotetextInput::edit(QWidget *owner, const QString &buffer)
{
    FrmNotetextInput editor(buffer, owner);
    editor.exec();
    return editor.buffer();
}

void FrmNotetextInput::showEvent(QShowEvent *event)
{
    if (const QScreen *screen = this->screen()) {
        // The frame including the title bar is centred in the screen area left free by task bars.
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    QDialog::showEvent(event);
}

// Escape is caught before QDialog sees it, whose own handling would reject without emptying the
// buffer.
void FrmNotetextInput::keyPressEvent(QKeyEvent *event)
{
    // Escape means "Abbrechen"; only the window's close box keeps the proposed text.
    if (event->key() == Qt::Key_Escape) {
        m_buffer.clear();
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Cuts from the end, wherever the typing happened: in a full text of 512, a character typed at
// position 10 stays and the last one drops off.
void FrmNotetextInput::keepWithinLength()
{
    const QString text = m_text->toPlainText();
    if (text.size() <= MaxLength)
        return;
    QTextCursor cursor = m_text->textCursor();
    // The cursor may stand beyond the cut. Pasting 30 characters at position 500 puts it at 530,
    // which becomes 512.
    const int position = std::min(cursor.position(), MaxLength);
    // setPlainText would emit textChanged and call this method again. It also resets the cursor
    // and the undo history, so the cursor is set anew below.
    QSignalBlocker block(m_text);
    m_text->setPlainText(text.left(MaxLength));
    cursor = m_text->textCursor();
    cursor.setPosition(position);
    m_text->setTextCursor(cursor);
}
