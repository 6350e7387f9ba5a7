/*
 * Rebuilds a combo box from a table's selector items; an empty table leaves it empty.
 */
#include "translationselector.h"

#include "translationtable.h"

#include <QComboBox>

void fillTranslationList(QComboBox *list, const TranslationTable &table)
{
    list->clear();
    for (const auto &item : table.selectorItems())
        list->addItem(item.title, item.slot);
    if (list->count() > 0)
        list->setCurrentIndex(0);
}
