/*
 * Picks a book while the reader types in its selector. An event filter gathers printable keys that
 * follow each other within the keyboard input interval, looks up the first book whose name starts
 * with them and reports a change through the callback. Keys gathered here do not reach the
 * selector's own search.
 */
#include "booktyping.h"

#include "bookcatalogue.h"
#include "referenceparser.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QKeyEvent>

namespace {

QString typingKey(const QString &text)
{
    QString key = text.toLower();
    key.remove(u'.');
    key.remove(u' ');
    return key;
}

} // namespace

BookTyping::BookTyping(QComboBox *books, std::function<void(int)> choose)
    : QObject(books)
    , m_books(books)
    , m_choose(std::move(choose))
{
    books->installEventFilter(this);
}

int BookTyping::bookStartingWith(const QString &typed)
{
    const QString key = typingKey(typed);
    // Typing only "." leaves an empty key, which every name starts with, so it would match the
    // first book.
    if (key.isEmpty())
        return -1;
    for (int book = 0; book < BookCatalogue::BookCount; ++book) {
        if (typingKey(BookCatalogue::shortName(book)).startsWith(key) ||
            typingKey(ReferenceParser::citationName(book)).startsWith(key))
            return book;
    }
    return -1;
}

bool BookTyping::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_books || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    const QString text = key->text();
    if (text.isEmpty() || !text.at(0).isPrint() || (key->modifiers() & Qt::ControlModifier))
        return QObject::eventFilter(watched, event);
    if (QDateTime::currentMSecsSinceEpoch() - m_typedAt > QApplication::keyboardInputInterval())
        m_typed.clear();
    // A blank on its own still opens the list, as the keyboard expects.
    if (m_typed.isEmpty() && text == u" ")
        return QObject::eventFilter(watched, event);
    m_typed += text;
    const int book = bookStartingWith(m_typed);
    // Text without a match chooses nothing but stays gathered until a pause clears it, so letters
    // typed straight after it are added to it.
    if (book >= 0 && book != m_books->currentIndex())
        m_choose(book);
    // The pause counts from when the book is open: a slow load must not split "1K" in two.
    m_typedAt = QDateTime::currentMSecsSinceEpoch();
    return true;
}
