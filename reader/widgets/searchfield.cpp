/*
 * Gives an editable combo box the behaviour of a search input. Its event filter turns Enter into
 * searchRequested and passes printable keys to complete(), which asks SearchCompletion for a
 * matching list entry and swallows the key when one is found; other keys go on to normal editing.
 * The list that setHistory fills is also what completion searches.
 */
#include "searchfield.h"

#include "searchcompletion.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

SearchField::SearchField(QComboBox *field, QObject *parent)
    : QObject(parent)
    , m_field(field)
{
    // Keys reach the combo box, which hands them to its line edit without filters; a key sent
    // to the line edit itself comes through the second filter.
    m_field->installEventFilter(this);
    m_field->lineEdit()->installEventFilter(this);
}

void SearchField::setHistory(const QStringList &texts)
{
    // clear() empties the edit text too, so it is saved first.
    const QString typed = m_field->currentText();
    m_field->clear();
    for (const QString &text : texts) {
        if (!text.trimmed().isEmpty())
            m_field->addItem(text);
    }
    m_field->setCurrentIndex(-1);
    m_field->setEditText(typed);
}

bool SearchField::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || (watched != m_field && watched != m_field->lineEdit()))
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        Q_EMIT searchRequested();
        return true;
    }
    const QString typed = key->text();
    // Keys without exactly one printable character, such as Backspace or the arrows, stay with
    // normal editing.
    if (typed.size() != 1 || typed.front().unicode() < 32 || typed.front() == QChar(0x7f))
        return false;
    return complete(typed.front());
}

bool SearchField::complete(QChar typed)
{
    QLineEdit *edit = m_field->lineEdit();
    QStringList entries;
    for (int i = 0; i < m_field->count(); ++i)
        entries.append(m_field->itemText(i));
    const auto match = SearchCompletion::complete(entries, edit->text(), edit->selectionStart(),
                                                  edit->selectedText().size(), typed);
    if (match.index < 0)
        return false;
    m_field->setCurrentIndex(match.index);
    const QString entry = m_field->itemText(match.index);
    edit->setText(entry);
    // Selecting backwards leaves the cursor after the prefix: with 7 characters and prefix 2,
    // setSelection(7, -5) marks the last five.
    edit->setSelection(entry.size(), -(entry.size() - match.prefixLength));
    return true;
}
