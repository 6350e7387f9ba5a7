#pragma once

#include <QColor>
#include <QPushButton>

// A flat button of the quick menus with its own face and text colours, and others while the
// pointer is over it. Stands in for the multi-style button until that control exists.
class QuickMenuButton : public QPushButton
{
    Q_OBJECT

public:
    explicit QuickMenuButton(QWidget *parent = nullptr);

    void setColours(const QColor &face, const QColor &text, const QColor &hotFace,
                    const QColor &hotText);
    QColor faceColour() const { return m_face; }
    QColor textColour() const { return m_text; }
    QColor hotFaceColour() const { return m_hotFace; }
    QColor hotTextColour() const { return m_hotText; }

    // Whether the pointer is over the button, which then shows its hot colours.
    bool isHot() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QColor m_face;
    QColor m_text;
    QColor m_hotFace;
    QColor m_hotText;
};
