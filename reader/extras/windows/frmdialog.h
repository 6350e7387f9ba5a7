/*
 * Declares a dialog that takes its lines from a LineChooser it holds by value, and whose mouse
 * handlers share the drag state at the end of the class.
 */
#pragma once

#include "linechooser.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class MultiButton;
class SettingsStore;

// The good word: a short Bible saying from "goodword.dat", on a caption-less window that is
// dragged by its background.
class frmDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr const char *FileName = "goodword.dat";
    // The settings key to which the check box is bound; changing it would lose touch with values
    // stored under the old one.
    static constexpr const char *OptionKey = "Show Good Word at Startup";

    frmDialog(SettingsStore &store, const QString &programFolder, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void showNext();

    // Not owned; it must outlive the dialog.
    SettingsStore &m_store;
    LineChooser m_chooser;
    QLabel *m_lblGoodWordText = nullptr;
    MultiButton *m_nextWordCmd = nullptr;
    MultiButton *m_okButton = nullptr;
    QLabel *m_lblClose = nullptr;
    QCheckBox *m_chkLoadGoodWordAtStartup = nullptr;
    // Meaningful only while m_dragging is true.
    QPoint m_dragOffset;
    bool m_dragging = false;
};
