#pragma once

class QComboBox;

// Translation titles are often longer than their selector is wide. Call after filling.
namespace FullTitles {

// Each entry carries its whole title as tooltip and the drop-down is as wide as the longest
// title. A selector without a tooltip of its own (ownTip false) shows the chosen title as one.
void show(QComboBox *selector, bool ownTip);

} // namespace FullTitles
