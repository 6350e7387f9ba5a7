/*
 * Makes long combo box entries readable in full: the drop-down is widened to fit the measured
 * entry texts, which also serve as tooltips.
 */
#include "fulltitles.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QStyle>
#include <QScrollBar>

#include <algorithm>

namespace FullTitles {

void show(QComboBox *selector, bool ownTip)
{
    QAbstractItemView *dropDown = selector->view();
    int widest = 0;
    for (int i = 0; i < selector->count(); ++i) {
        const QString title = selector->itemText(i);
        selector->setItemData(i, title, Qt::ToolTipRole);
        widest = std::max(widest, dropDown->fontMetrics().horizontalAdvance(title));
    }
    // Room for the item margins, the frame and a scroll bar beside the text.
    const int margins = 4 * dropDown->fontMetrics().averageCharWidth();
    // A longest title of 300 px, 7 px average characters, a 1 px frame and a 16 px scroll bar give
    // 300 + 28 + 2 + 16 = 346 px.
    dropDown->setMinimumWidth(widest + margins +
                              2 * dropDown->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) +
                              dropDown->verticalScrollBar()->sizeHint().width());
    if (ownTip)
        return;
    selector->setToolTip(selector->currentText());
    // UniqueConnection keeps repeated calls after refilling from stacking further connections.
    QObject::connect(selector, &QComboBox::currentTextChanged, selector, &QComboBox::setToolTip,
                     Qt::UniqueConnection);
}

} // namespace FullTitles
