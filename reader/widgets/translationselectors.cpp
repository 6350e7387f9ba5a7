/*
 * Keeps one program-wide list of combo boxes and refills them from a table on request. The
 * QPointer entries turn null when a box is destroyed, and both functions drop those before using
 * the list.
 */
#include "translationselectors.h"

#include "fulltitles.h"

#include "translationtable.h"

#include <QComboBox>
#include <QList>
#include <QPointer>

namespace {

struct Tracked
{
    QPointer<QComboBox> selector;
    bool ownTip = false;
};

QList<Tracked> &tracked()
{
    static QList<Tracked> list;
    return list;
}

} // namespace

void TranslationSelectors::track(QComboBox *selector, bool ownTip)
{
    auto &list = tracked();
    // Dropping an earlier entry for the same box keeps it listed once, with the latest ownTip.
    list.removeIf([selector](const Tracked &t) { return !t.selector || t.selector == selector; });
    list.append({selector, ownTip});
}

void TranslationSelectors::refill(const TranslationTable &table)
{
    auto &list = tracked();
    list.removeIf([](const Tracked &t) { return !t.selector; });
    for (const Tracked &t : std::as_const(list)) {
        QComboBox *selector = t.selector;
        // Read before clear(), which loses it; the slot identifies the translation, as its row may
        // move.
        const QVariant chosen = selector->currentData();
        int index = -1;
        {
            const QSignalBlocker quiet(selector);
            selector->clear();
            for (const auto &item : table.selectorItems())
                selector->addItem(item.title, item.slot);
            FullTitles::show(selector, t.ownTip);
            index = chosen.isValid() ? selector->findData(chosen) : -1;
            if (index >= 0)
                selector->setCurrentIndex(index);
            else
                selector->setCurrentIndex(-1);
        }
        // Runs after the blocker is gone, so this change does signal.
        if (index < 0 && selector->count() > 0)
            selector->setCurrentIndex(0);
    }
}
