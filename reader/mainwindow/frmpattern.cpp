/*
 * Lets the user scroll through the built-in patterns and take one. A change of the scroll bar's
 * value leads to showPattern(), which tiles the pattern into the preview and notes its number
 * there as a property. "Ok" copies the scroll bar's value into m_chosen, which the caller reads
 * after the dialog has closed; the other ways out leave it untouched.
 */
#include "frmpattern.h"

#include "backgroundpatterns.h"
#include "backgroundsetting.h"

#include "handcursor.h"
#include "multibutton.h"

#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>

namespace {

// 4710 x 2520 twips and the frame's parts, at 15 twips a pixel
constexpr QSize WindowSize(314, 168);
constexpr QRect FrameRect(8, 4, 184, 156);
// This and the next rectangle are relative to the frame, since both widgets are its children.
constexpr QRect PreviewRect(10, 18, 149, 129);
constexpr QRect ScrollRect(161, 18, 17, 129);
constexpr QSize ButtonSize(98, 27);

} // namespace

frmPattern::frmPattern(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmPattern"));
    setWindowTitle(QStringLiteral("Hintergrundmuster ..."));
    setFixedSize(WindowSize);

    auto *frame = new QGroupBox(QStringLiteral("Vorschau"), this);
    frame->setGeometry(FrameRect);
    m_preview = new QLabel(frame);
    m_preview->setObjectName(QStringLiteral("Picture1"));
    m_preview->setGeometry(PreviewRect);
    m_preview->setFrameShape(QFrame::StyledPanel);
    m_scroll = new QScrollBar(Qt::Vertical, frame);
    m_scroll->setObjectName(QStringLiteral("VScroll1"));
    m_scroll->setGeometry(ScrollRect);
    // The maximum is a value the bar can take, hence Count - 1.
    m_scroll->setRange(0, BackgroundPatterns::Count - 1);
    m_scroll->setPageStep(5);
    m_scroll->setFocusPolicy(Qt::StrongFocus);
    m_scroll->setAccessibleName(QStringLiteral("Muster"));
    m_scroll->setValue(0);
    m_scroll->setCursor(HandCursor::cursor());

    m_ok = new MultiButton(MultiButton::WindowsXp, QStringLiteral("Ok"), this);
    m_ok->setObjectName(QStringLiteral("Command1_1"));
    m_cancel = new MultiButton(MultiButton::WindowsXp, QStringLiteral("Abbrechen"), this);
    m_cancel->setObjectName(QStringLiteral("Command1_0"));
    // QRect::right() is the last pixel inside, here 191, so the buttons start at 203 and end
    // within the window's 314 pixels.
    const int left = FrameRect.right() + 12;
    m_ok->setGeometry(QRect(QPoint(left, FrameRect.top() + 14), ButtonSize));
    m_cancel->setGeometry(
        QRect(QPoint(left, FrameRect.top() + 14 + ButtonSize.height() + 10), ButtonSize));
    m_ok->setDefault(true);
    for (MultiButton *b : {m_ok, m_cancel})
        b->setHandPointer(true);

    connect(m_scroll, &QScrollBar::valueChanged, this, &frmPattern::showPattern);
    connect(m_ok, &MultiButton::clicked, this, [this] {
        // Set before accept(), so that a slot reacting to the dialog's end already sees the
        // choice.
        m_chosen = m_scroll->value();
        accept();
    });
    connect(m_cancel, &MultiButton::clicked, this, &QDialog::reject);
    // The bar already stood at 0 and has reported no change, so the first preview needs this call.
    showPattern(0);
}

int frmPattern::shownPattern() const
{
    return m_preview->property("pattern").toInt();
}

void frmPattern::showPattern(int number)
{
    // The preview shows a piece of the background as it will look, tiled.
    const QImage tile = BackgroundPatterns::pattern(number);
    // The preview is slightly larger than a 128 pixel tile, so the start of the neighbouring
    // copies shows at its right and lower edge.
    m_preview->setPixmap(QPixmap::fromImage(BackgroundTiling::tiled(tile, m_preview->size())));
    m_preview->setProperty("pattern", number);
}
