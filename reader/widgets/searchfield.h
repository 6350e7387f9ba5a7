#pragma once

#include <QObject>

class QComboBox;

// The search field of a text view: Enter starts the search, and typing completes the text
// from the field's list.
class SearchField : public QObject
{
    Q_OBJECT

public:
    explicit SearchField(QComboBox *field, QObject *parent = nullptr);

    // Shows the texts as the list, keeping what the field holds; blank texts are left out.
    void setHistory(const QStringList &texts);

Q_SIGNALS:
    void searchRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool complete(QChar typed);

    QComboBox *m_field;
};
