#pragma once

#include <QDialog>

class QLabel;

// "Info zum Lesepult": product, version, the fixed texts, the contact address and a
// launcher for the system's information program. Caption-less; dragged by its background.
class frmAbout : public QDialog
{
    Q_OBJECT

public:
    explicit frmAbout(QWidget *parent = nullptr);

    static QString versionText();
    // Starts the first installed system information program, else says there is none.
    static void showSystemInformation();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *label(const QString &name, const QString &text, const QRect &geometry);

    QLabel *m_link = nullptr;
    QLabel *m_close = nullptr;
    QLabel *m_description = nullptr;
    QLabel *m_disclaimer = nullptr;
    QPoint m_dragOffset;
    bool m_dragging = false;
};
