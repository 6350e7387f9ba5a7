#pragma once

#include "referenceparser.h"

#include <QLineEdit>

class QLabel;

// The field of the text view's selector row a reader types a reference into ("Joh 3,16"),
// with the short hint it shows when the reference is wrong.
class ReferenceField : public QLineEdit
{
    Q_OBJECT

public:
    explicit ReferenceField(QWidget *parent);

    // Takes the keyboard, its text selected.
    void takeFocus();
    // A short hint, until the reader types again or goes elsewhere; empty hides it.
    void showHint(const QString &hint);
    // The hint hangs in the top right corner of area (the view's text), where it covers no
    // control; without an area, below the field.
    void setHintArea(QWidget *area) { m_hintArea = area; }

Q_SIGNALS:
    // Enter with a reference the parser understood.
    void referenceChosen(const BibleReference &reference);

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    void takeReference();
    void placeHint();

    QLabel *m_hint = nullptr;
    QWidget *m_hintArea = nullptr;
};
