#pragma once

#include "messagesink.h"

// Shows the core's messages as modal message boxes in front of everything.
class MessageBoxSink : public MessageSink
{
public:
    void show(const QString &text, const QString &title, Icon icon) override;
    bool ask(const QString &text, const QString &title, Icon icon) override;
    bool askKeeping(const QString &text, const QString &title, Icon icon) override;
    Answer askThreeWay(const QString &text, const QString &title, Icon icon,
                       bool defaultKeeps) override;
    bool choose(const QString &text, const QString &title, Icon icon, const QString &first,
                const QString &second) override;
};
