#pragma once

#include "annotationlistwindow.h"

// The bookmark list. Closing it packs the bookmarks into the lowest slots.
class FrmBookmark : public AnnotationListWindow
{
    Q_OBJECT

public:
    explicit FrmBookmark(AnnotationWindowContext &context, QWidget *parent = nullptr);

protected:
    void entrySelected(int slot) override;
    void closeEvent(QCloseEvent *event) override;
};
