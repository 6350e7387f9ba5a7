#pragma once

#include "multibutton.h"

#include <QColor>

// A button of the quick menus: the multi-style button in its tinted look with the menu's own
// face and text colours, and others while the pointer is over it.
class QuickMenuButton : public MultiButton
{
    Q_OBJECT

public:
    explicit QuickMenuButton(QWidget *parent = nullptr);

    void setColours(const QColor &face, const QColor &text, const QColor &hotFace,
                    const QColor &hotText);
    QColor faceColour() const { return backColor(); }
    QColor textColour() const { return foreColor(); }
    QColor hotFaceColour() const { return backOver(); }
    QColor hotTextColour() const { return foreOver(); }
};
