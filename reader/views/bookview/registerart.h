#pragma once

#include "bookregister.h"

#include <QRegion>
#include <QWidget>

// Paints the register's tabs on the edges of the book picture, in the colours of the groups;
// the contents tabs take the contents colour. Lies between the book picture and the pages.
class RegisterArt : public QWidget
{
    Q_OBJECT

public:
    RegisterArt(const BookRegister &bookRegister, QWidget *parent);

    // The tabs as drawn for the register's state (by default the closed book's), for a window
    // shaped to the book's outline.
    static QRegion outline(const BookRegister &bookRegister = BookRegister());

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const BookRegister &m_register;
};
