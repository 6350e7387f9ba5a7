#pragma once

#include <QEvent>
#include <QObject>

#include <functional>

// Calls back after every key release in the watched control: the search boxes search on
// each released key, as the list boxes' own search did.
class KeyReleaseFilter : public QObject
{
public:
    KeyReleaseFilter(QObject *parent, std::function<void()> onRelease)
        : QObject(parent)
        , m_onRelease(std::move(onRelease))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyRelease)
            m_onRelease();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_onRelease;
};
