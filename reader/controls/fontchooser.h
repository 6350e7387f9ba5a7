#pragma once

#include <QDialog>
#include <QFont>

class QComboBox;
class QFontComboBox;
class QLabel;

// The font dialog: a face and a size in points between the given bounds (halves allowed),
// with a sample. It offers only sizes within the bounds, unlike the platform dialog.
class FontChooser : public QDialog
{
    Q_OBJECT

public:
    FontChooser(const QFont &current, int minimumPoints, int maximumPoints,
                QWidget *parent = nullptr);

    QFont chosenFont() const;
    // The sizes offered in the list, within the bounds.
    QStringList offeredSizes() const;

private:
    void updateSample();

    QFontComboBox *m_face = nullptr;
    QComboBox *m_size = nullptr;
    QLabel *m_sample = nullptr;
    int m_minimum;
    int m_maximum;
};
