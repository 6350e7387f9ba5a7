/*
 * Lets the user pick a font family and a point size and shows a sample text in that font. The
 * widgets are the only store of the choice: a change in either field leads to updateSample, which
 * reads the font back through chosenFont. Sizes are written, validated and parsed with the German
 * locale, and these three places must agree, or "10,5" would not be understood. OK follows the
 * validator while the size is edited, and chosenFont clamps to the bounds regardless.
 */
#include "fontchooser.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleValidator>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Four significant digits without trailing zeros: 12 becomes "12" and 10.5 becomes "10,5".
QString pointText(qreal points)
{
    return QLocale(QLocale::German).toString(points, 'g', 4);
}

} // namespace

FontChooser::FontChooser(const QFont &current, int minimumPoints, int maximumPoints,
                         QWidget *parent)
    : QDialog(parent)
    , m_minimum(minimumPoints)
    , m_maximum(maximumPoints)
{
    setObjectName(QStringLiteral("FontChooser"));
    setWindowTitle(QStringLiteral("Schriftart"));
    m_face = new QFontComboBox(this);
    m_face->setObjectName(QStringLiteral("FontFace"));
    m_face->setAccessibleName(QStringLiteral("Schriftart"));
    m_face->setCurrentFont(current);
    m_size = new QComboBox(this);
    m_size->setObjectName(QStringLiteral("FontSize"));
    m_size->setAccessibleName(QStringLiteral("Schriftgrad"));
    m_size->setEditable(true);
    // Bounds of 10 and 20 leave 10, 11, 12, 14, 16, 18 and 20.
    for (int points : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72}) {
        if (points >= m_minimum && points <= m_maximum)
            m_size->addItem(pointText(points));
    }
    auto *validator = new QDoubleValidator(m_minimum, m_maximum, 1, m_size);
    validator->setLocale(QLocale(QLocale::German));
    // The default notation would also let exponents such as "1E1" through.
    validator->setNotation(QDoubleValidator::StandardNotation);
    m_size->setValidator(validator);
    // pointSizeF() is -1 for a font set in pixels; such a font starts at the minimum.
    const qreal start = qBound<qreal>(
        m_minimum, current.pointSizeF() > 0 ? current.pointSizeF() : m_minimum, m_maximum);
    // The combo is editable, so the start size need not be one of the list's entries.
    m_size->setCurrentText(pointText(start));

    m_sample = new QLabel(QStringLiteral("Im Anfang war das Wort"), this);
    m_sample->setObjectName(QStringLiteral("FontSample"));
    m_sample->setAlignment(Qt::AlignCenter);
    m_sample->setMinimumSize(320, 90);
    auto *sampleBox = new QGroupBox(QStringLiteral("Beispiel"), this);
    auto *sampleLayout = new QVBoxLayout(sampleBox);
    sampleLayout->addWidget(m_sample);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Schrift&art:"), m_face);
    form->addRow(QStringLiteral("Schrift&grad:"), m_size);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(sampleBox);
    layout->addWidget(buttons);

    connect(m_face, &QFontComboBox::currentFontChanged, this, &FontChooser::updateSample);
    // With a minimum of 8, typing "1" on the way to "12" disables OK until the "2" follows. The
    // sample is updated even then, with the clamped size.
    connect(m_size, &QComboBox::currentTextChanged, this, [this, buttons](const QString &) {
        buttons->button(QDialogButtonBox::Ok)->setEnabled(m_size->lineEdit()->hasAcceptableInput());
        updateSample();
    });
    updateSample();
}

QFont FontChooser::chosenFont() const
{
    // Built from the family alone: bold or italic of the font passed to the constructor does not
    // come back.
    QFont font(m_face->currentFont().family());
    bool ok = false;
    const qreal points = QLocale(QLocale::German).toDouble(m_size->currentText(), &ok);
    // Text that is no number, such as an empty field, counts as the minimum.
    font.setPointSizeF(qBound<qreal>(m_minimum, ok ? points : m_minimum, m_maximum));
    return font;
}

QStringList FontChooser::offeredSizes() const
{
    QStringList sizes;
    for (int i = 0; i < m_size->count(); ++i)
        sizes << m_size->itemText(i);
    return sizes;
}

void FontChooser::updateSample()
{
    m_sample->setFont(chosenFont());
}
