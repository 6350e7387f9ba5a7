#pragma once

#include <QPoint>
#include <QWidget>

class QLabel;

// The start-up window: product, version, maker and a line that tells what is being loaded.
class SplashWindow : public QWidget
{
    Q_OBJECT

public:
    explicit SplashWindow(QWidget *parent = nullptr);

    // Shows the text and paints it at once: start-up blocks the event loop between steps.
    void setLoadInfo(const QString &text);
    QString loadInfo() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QLabel *m_loadInfo = nullptr;
    QPoint m_dragOffset;
    bool m_dragging = false;
};
