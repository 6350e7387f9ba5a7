#pragma once

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>

// The vertical banner on the left edge of the quick menus: a colour gradient from the bottom
// upwards and a caption reading upwards. The painter draws on a surface widget it is attached
// to; the surface asks it to paint whenever it is painted itself.
class CLogo
{
public:
    // Start: the active caption's colour of the system; end: its gradient end.
    CLogo();

    // Attaches the painter to a surface (nullptr detaches) and repaints it.
    void attach(QWidget *surface);
    QWidget *surface() const { return m_surface; }

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);

    QColor startColour() const { return m_start; }
    QColor endColour() const { return m_end; }
    // Stores the colour and its parts and repaints an attached surface.
    void setStartColour(const QColor &colour);
    void setEndColour(const QColor &colour);
    int startRed() const { return m_startRgb[0]; }
    int startGreen() const { return m_startRgb[1]; }
    int startBlue() const { return m_startRgb[2]; }
    int endRed() const { return m_endRgb[0]; }
    int endGreen() const { return m_endRgb[1]; }
    int endBlue() const { return m_endRgb[2]; }

    // Paints the gradient and the caption on a surface of size with the surface's font and
    // the caption in textColour.
    void paint(QPainter &painter, const QSize &size, const QFont &font,
               const QColor &textColour) const;

private:
    void repaint();

    QPointer<QWidget> m_surface;
    QString m_caption;
    QColor m_start;
    QColor m_end;
    int m_startRgb[3] = {0, 0, 0};
    int m_endRgb[3] = {0, 0, 0};
};

// The picture box the banner is painted on (`picLogo`).
class LogoSurface : public QWidget
{
    Q_OBJECT

public:
    explicit LogoSurface(QWidget *parent = nullptr);

    CLogo &logo() { return m_logo; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    CLogo m_logo;
};
