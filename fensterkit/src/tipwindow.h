#pragma once

#include <QColor>
#include <QMargins>
#include <QPainterPath>
#include <QString>
#include <QWidget>

namespace Fensterkit::Internal {

// The window a ToolTip shows: a plain rectangle, or a rounded balloon whose stem points at the
// spot it is about, with an optional bold title behind a small icon. Drawn by the library.
class TipWindow : public QWidget
{
public:
    enum Icon { NoIcon = 0, Info = 1, Warning = 2, Critical = 3 };

    explicit TipWindow(QWidget *owner);

    void setBalloon(bool balloon) { m_balloon = balloon; }
    bool isBalloon() const { return m_balloon; }
    void setTitle(const QString &title, int icon);
    QString title() const { return m_title; }
    int icon() const { return m_icon; }
    void setText(const QString &text);
    QString text() const { return m_text; }
    void setColours(const QColor &back, const QColor &text);
    QColor backColour() const { return m_back; }
    QColor textColour() const { return m_textColour; }
    // Text lines wrap at this width; 0: they do not.
    void setMaxTextWidth(int width);
    int maxTextWidth() const { return m_maxTextWidth; }
    // The room between the body's edge and the text, per side; a negative value gives the
    // side its default back.
    void setMargins(const QMargins &margins);
    QMargins margins() const;

    // Shows the tip so that the stem (a balloon) or the top left corner points at spot
    // (global), kept on the spot's screen.
    void showAt(const QPoint &spot);
    // Where the stem points, in the window; null for a rectangle.
    QPoint stemTip() const { return m_stemTip; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSize contentSize() const;
    // The balloon's or rectangle's outline; body becomes the part without the stem.
    QPainterPath outline(QRect &body) const;
    QRect textRect(const QRect &body) const;
    void relayout();

    bool m_balloon = false;
    QString m_title;
    int m_icon = NoIcon;
    QString m_text;
    QColor m_back;
    QColor m_textColour;
    int m_maxTextWidth = 0;
    QMargins m_margins{-1, -1, -1, -1};
    QPoint m_spot;
    bool m_stemDown = true;
    bool m_stemLeft = true;
    QPoint m_stemTip;
};

} // namespace Fensterkit::Internal
