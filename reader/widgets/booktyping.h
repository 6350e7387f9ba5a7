#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QComboBox;

// Typing in a book selector picks a book by the start of its name, the canonical order
// deciding ("1K" 1.Koenige), where the list's own search would want the dots typed too.
class BookTyping : public QObject
{
    Q_OBJECT

public:
    // choose is called with the book typed when it is not the selector's current one.
    BookTyping(QComboBox *books, std::function<void(int book)> choose);

    // The first book in canonical order whose short name or citation name begins with
    // typed, dots and blanks not counted; -1 for none.
    static int bookStartingWith(const QString &typed);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QComboBox *m_books;
    std::function<void(int)> m_choose;
    QString m_typed;      // what was typed in one go
    qint64 m_typedAt = 0; // when, in ms since the epoch
};
