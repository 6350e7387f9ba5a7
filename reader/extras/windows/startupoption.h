#pragma once

#include <QString>

class QCheckBox;
class SettingsStore;

// The "Options" switches of the good word and the tips: read as numbers (default 1), written
// as "0" or "1" the moment the box is clicked.
namespace StartupOption {
bool isOn(const SettingsStore &store, const QString &key);
// Sets the box from the store and keeps the store in step with every click.
void bind(QCheckBox *box, SettingsStore &store, const QString &key);
} // namespace StartupOption
