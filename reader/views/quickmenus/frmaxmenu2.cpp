/*
 * Runs the heading menu on the same plan as frmAXMenu, borrowing its banner, placement and wheel
 * helpers: the constructor lays out, prepare loads range, start position and texts, scrolling
 * refills the buttons, and a click stores the entry in the shared values and accepts. Here one
 * scroll step is one heading, so the scroll value is the number of the heading in the top button.
 * The focus is steered back to the x button whenever the dialog is prepared, shown, activated or
 * focused itself.
 */
#include "frmaxmenu2.h"

#include "clogo.h"
#include "frmaxmenu.h"
#include "quickmenubutton.h"
#include "quickmenurules.h"
#include "quickmenuvalues.h"

#include "handcursor.h"

#include <QEvent>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollBar>
#include <QWheelEvent>

namespace {
constexpr int Margin = 4;
constexpr int ScrollWidth = 17;
} // namespace

frmAXMenu2::frmAXMenu2(QuickMenuValues &values, QWidget *parent)
    : QDialog(parent, QuickMenuLayout::windowFlags())
    , m_values(values)
{
    setObjectName(QStringLiteral("frmAXMenu2"));
    setWindowTitle(QStringLiteral("Quickmenu Überschriften"));
    setModal(true);

    // The last button needs no gap below it: with ten buttons, 9 * 24 + 21 = 237 pixels, and 245
    // with both margins.
    const int listHeight = (QuickMenuRules::HeadingButtons - 1) * ButtonPitch + ButtonHeight;
    const int height = listHeight + 2 * Margin;
    m_logo = new LogoSurface(this);
    const int left = QuickMenuLayout::buildBanner(this, m_logo, height);

    for (int i = 0; i < QuickMenuRules::HeadingButtons; ++i) {
        auto *b = new QuickMenuButton(this);
        b->setObjectName(QStringLiteral("AXBMenu_%1").arg(i));
        b->setGeometry(left, Margin + i * ButtonPitch, ButtonWidth, ButtonHeight);
        connect(b, &MultiButton::clicked, this, [this, i] { choose(i); });
        m_buttons[i] = b;
    }
    const int right = left + ButtonWidth + Margin;

    m_close = new MultiButton(MultiButton::Flat, QStringLiteral("x"), this);
    m_close->setObjectName(QStringLiteral("Command1"));
    m_close->setGeometry(right, Margin, ScrollWidth, ScrollWidth);
    m_close->setHandPointer(true);
    connect(m_close, &MultiButton::clicked, this, &QDialog::reject);

    m_scroll = new QScrollBar(Qt::Vertical, this);
    m_scroll->setObjectName(QStringLiteral("VScroll1"));
    m_scroll->setGeometry(right, Margin + ScrollWidth + 2, ScrollWidth,
                          listHeight - ScrollWidth - 2);
    m_scroll->setCursor(HandCursor::cursor());
    m_scroll->setSingleStep(1);
    // A page moves by a full set of buttons, so no heading is skipped or repeated between full
    // pages.
    m_scroll->setPageStep(QuickMenuRules::HeadingButtons);
    connect(m_scroll, &QScrollBar::valueChanged, this, &frmAXMenu2::fillButtons);

    // Measures captions in the buttons' font; never shown.
    m_measure = new QLabel(this);
    m_measure->setObjectName(QStringLiteral("Label1"));
    // The font is copied once, here. If the buttons' font is changed later, this label has to
    // follow, or captions are measured in the wrong size.
    m_measure->setFont(m_buttons[0]->font());
    m_measure->hide();

    setFixedSize(right + ScrollWidth + Margin, height);
}

void frmAXMenu2::prepare()
{
    m_logo->logo().attach(m_logo);
    m_logo->logo().setCaption(QStringLiteral("Quickmenu Überschriften"));
    const int maximum = QuickMenuRules::headingScrollMaximum(int(m_values.texts.size()));
    // Keeps the scroll bar from calling fillButtons during the setup; the direct calls fill the
    // buttons even when the scroll value doesn't change.
    const QSignalBlocker quiet(m_scroll);
    m_scroll->setRange(0, maximum);
    m_scroll->setValue(0);
    fillButtons(0);
    m_scroll->setValue(QuickMenuRules::headingStartPosition(m_values.currentIndex, maximum));
    fillButtons(m_scroll->value());
    m_close->setFocus();
}

void frmAXMenu2::fillButtons(int position)
{
    for (int i = 0; i < QuickMenuRules::HeadingButtons; ++i) {
        QuickMenuButton *b = m_buttons[i];
        const int e = position + i;
        // Beyond the last heading the text is empty, which blanks and disables the button, for
        // instance when a book has fewer headings than the menu has buttons.
        const QString text = e < m_values.texts.size() ? m_values.texts[e] : QString();
        if (text.isEmpty()) {
            b->setToolTip(QString());
            b->setText(QString());
            b->setEnabled(false);
        } else {
            b->setToolTip(text);
            // The colours of the values are text colours here, whereas frmAXMenu uses them for the
            // button face. Entries without one take the palette's button text colour.
            const QColor ink = e < m_values.colours.size() ? m_values.colours[e]
                                                           : palette().color(QPalette::ButtonText);
            const QColor face = palette().color(QPalette::Button);
            // The same pair is passed for the hot state, so the pointer doesn't change the
            // colours.
            b->setColours(face, ink, face, ink);
            const QString shortened = QuickMenuRules::headingButtonText(text);
            // The text is shortened first and then measured, since the width must be that of the
            // text that may be shown. Two average characters are held back from the button width
            // as room at the sides.
            b->setText(QuickMenuRules::headingButtonCaption(
                shortened, m_measure->fontMetrics().horizontalAdvance(shortened),
                b->width() - 2 * b->fontMetrics().averageCharWidth()));
            b->setEnabled(true);
        }
        b->update();
    }
}

void frmAXMenu2::choose(int button)
{
    // Reverses the numbering in fillButtons: button 3 at scroll value 20 is entry 23.
    m_values.currentIndex = m_scroll->value() + button;
    accept();
}

void frmAXMenu2::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Placement happens on the first show only, so a menu shown again stays where it was.
    if (!m_placed) {
        m_placed = true;
        QuickMenuLayout::placeOnPointer(this);
    }
    QuickMenuLayout::routeWheel(this, m_scroll, &m_wheel, true);
    m_close->setFocus();
}

void frmAXMenu2::focusInEvent(QFocusEvent *event)
{
    QDialog::focusInEvent(event);
    m_close->setFocus();
}

void frmAXMenu2::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // Losing activation sends this event too; the check limits the focus change to becoming the
    // active window.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        m_close->setFocus();
}

void frmAXMenu2::hideEvent(QHideEvent *event)
{
    // Takes the wheel filter off the application until the next show.
    QuickMenuLayout::routeWheel(this, m_scroll, &m_wheel, false);
    QDialog::hideEvent(event);
}

void frmAXMenu2::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // The banner runs down the whole inner height.
    m_logo->resize(m_logo->width(), height());
    m_logo->update();
}
