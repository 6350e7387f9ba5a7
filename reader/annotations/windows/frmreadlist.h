#pragma once

#include "randomchapterchooser.h"
#include "readinglistpages.h"

#include <QWidget>

#include <array>

struct AnnotationWindowContext;
class QLabel;
class QListWidget;
class QListWidgetItem;
class MultiButton;
class QScrollBar;

// The reading list: six books a page, a check box per chapter, eleven pages on the scroll bar
// and the mouse wheel; the count of chapters read, a chapter proposed at random, clearing.
class FrmReadList : public QWidget
{
    Q_OBJECT

public:
    // The tip of the first opening is shown once per run; tests start a new run with this.
    static void resetFirstOpening();

    explicit FrmReadList(AnnotationWindowContext &context, QWidget *parent = nullptr,
                         RandomChapterChooser chooser = RandomChapterChooser());

    int page() const;
    void showPage(int page);
    // The buttons' operations.
    void chooseAtRandom();
    // "Nächstes ungelesenes Kapitel": reads on in Bible order.
    void chooseNextUnread();
    void clearList();

protected:
    void showEvent(QShowEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void columnItemChanged(int column, QListWidgetItem *item);
    void showReadCount();
    // Asks about a proposed chapter and opens it in the active view's translation.
    void offer(const RandomChapterChooser::Choice &choice, const UserMessage &question);
    void turnWheel(QWheelEvent *event);

    AnnotationWindowContext &m_context;
    RandomChapterChooser m_chooser;
    std::array<QLabel *, ReadingListPages::ColumnCount> m_headers{};
    std::array<QListWidget *, ReadingListPages::ColumnCount> m_lists{};
    std::array<QLabel *, ReadingListPages::ColumnCount> m_footers{};
    QScrollBar *m_scroll = nullptr;
    std::array<MultiButton *, 4> m_buttons{}; // random, clear, close, next unread
    QLabel *m_info = nullptr;
    bool m_drawing = false;
    bool m_ticking = false; // a tick of this window, which the list's change announces back
    int m_wheelAngle = 0;
};
