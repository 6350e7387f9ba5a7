/*
 * Declares the tip dialog and the two names it works with: the file its lines are loaded from and
 * the settings key of its check box.
 */
#pragma once

#include "linechooser.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class MultiButton;
class SettingsStore;

// "Tips und Tricks": a usage tip from "tipofday.dat".
class frmTip : public QDialog
{
    Q_OBJECT

public:
    static constexpr const char *FileName = "tipofday.dat";
    // Settings are looked up by this exact text, so changing it would orphan values already
    // stored.
    static constexpr const char *OptionKey = "Show Tips at Startup";

    frmTip(SettingsStore &store, const QString &programFolder, QWidget *parent = nullptr);

private:
    SettingsStore &m_store;
    LineChooser m_chooser;
    QLabel *m_lblTipText = nullptr;
    MultiButton *m_cmdNextTip = nullptr;
    MultiButton *m_cmdOK = nullptr;
    QCheckBox *m_chkLoadTipsAtStartup = nullptr;
};
