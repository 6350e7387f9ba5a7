#pragma once

class QComboBox;
class TranslationTable;

// Fills a translation selector: one entry per slot in use, its title as text and its slot
// number as item data; the first entry is chosen.
void fillTranslationList(QComboBox *list, const TranslationTable &table);
