#pragma once

#include <QMdiSubWindow>

// The frameless child window that carries the book view, cut to the book's outline. The base
// class drops any mask whenever it is resized or changes state, so the outline is set again.
class BookWindow : public QMdiSubWindow
{
    Q_OBJECT

public:
    explicit BookWindow(QWidget *parent = nullptr);

    // Cuts the window to the outline of the book view it carries, or of the built-in book.
    void applyOutline();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void exposeBehind(QWidget *area, const QRegion &uncovered) const;

    QRegion m_outline;
};
