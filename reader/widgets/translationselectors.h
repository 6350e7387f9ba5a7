#pragma once

class QComboBox;
class TranslationTable;

// The translation selectors of the open windows, so that a translation LesepultUpdate installs
// while the program runs shows up in them at once.
namespace TranslationSelectors {

// Remembers a filled selector until it is destroyed; ownTip as for FullTitles::show.
void track(QComboBox *selector, bool ownTip);
// Fills every remembered selector anew from the table. The chosen translation stays chosen
// without a change signal; only a selector whose translation is gone chooses the first one.
void refill(const TranslationTable &table);

} // namespace TranslationSelectors
