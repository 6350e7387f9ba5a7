/*
 * Reads an on/off switch from the settings store and binds a check box to it, so that each click
 * is saved and synced at once.
 */
#include "startupoption.h"

#include "mainwindowoptions.h"
#include "settingsstore.h"

#include <QCheckBox>

namespace StartupOption {

bool isOn(const SettingsStore &store, const QString &key)
{
    return MainWindowOptions::number(store.get(QStringLiteral("Options"), key), 1) == 1;
}

void bind(QCheckBox *box, SettingsStore &store, const QString &key)
{
    box->setChecked(isOn(store, key));
    // setChecked emits no clicked signal, so setting the box writes nothing. The lambda holds
    // store by reference: the store must outlive the box.
    QObject::connect(box, &QCheckBox::clicked, box, [&store, key](bool checked) {
        store.save(QStringLiteral("Options"), key,
                   checked ? QStringLiteral("1") : QStringLiteral("0"));
        store.sync();
    });
}

} // namespace StartupOption
