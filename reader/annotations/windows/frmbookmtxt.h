#pragma once

#include "annotationlistwindow.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class MultiButton;

// The marked-text list: also sets the marking colour, and shows the marked text of the
// selected entry in a quick view. Closing it packs the marked texts into the lowest slots.
class FrmBookmTxt : public AnnotationListWindow
{
    Q_OBJECT

public:
    static constexpr int PlainHeight = 317;
    static constexpr int QuickViewHeight = 460;

    explicit FrmBookmTxt(AnnotationWindowContext &context, QWidget *parent = nullptr);

    // The colour dialog's choice becomes the marking colour unless it was cancelled.
    void chooseMarkingColor();
    void resetMarkingColor();
    void setQuickViewShown(bool shown);

protected:
    void entrySelected(int slot) override;
    void entryGone() override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showMarkingColor();
    QString markedText(int slot) const;

    MultiButton *m_colorButton = nullptr;
    QLabel *m_swatch = nullptr;
    QLabel *m_sample = nullptr;
    QCheckBox *m_quickViewSwitch = nullptr;
    QGroupBox *m_quickViewFrame = nullptr;
    QPlainTextEdit *m_quickView = nullptr;
};
