#pragma once

#include <QList>
#include <QPointer>

class QWidget;

// The numbered places of the open text views. Numbers start at 1; a closed view frees its
// number and the next view takes the lowest free one, so numbers stay small and a view's
// caption ends in its number.
class TextViewRegistry
{
public:
    // Takes the lowest free number from 1 up, or a new one past the last.
    int take();
    // Frees a number; unknown numbers are ignored.
    void release(int slot);
    bool isFree(int slot) const;
    // The highest number handed out so far.
    int size() const { return int(m_free.size()) - 1; }

    void setWindow(int slot, QWidget *window);
    QWidget *window(int slot) const;

private:
    // Entry 0 is never used.
    QList<bool> m_free{false};
    QList<QPointer<QWidget>> m_windows{nullptr};
};
