#include "multibutton.h"

#include "handcursor.h"
#include "hovertracker.h"
#include "multibuttonpainter.h"

#include <QEnterEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QRegion>

MultiButton::MultiButton(QWidget *parent)
    : QPushButton(parent)
    , m_hover(new HoverTracker(this))
{
    setAttribute(Qt::WA_Hover);
    setMouseTracking(true);
    connect(m_hover, &HoverTracker::entered, this, [this] {
        update();
        Q_EMIT mouseOver();
    });
    connect(m_hover, &HoverTracker::left, this, [this] {
        update();
        Q_EMIT mouseOut();
    });
    refresh();
}

MultiButton::MultiButton(int type, const QString &caption, QWidget *parent)
    : MultiButton(parent)
{
    setText(caption);
    setButtonType(type);
}

MultiButton::~MultiButton() = default;

void MultiButton::setButtonType(int type)
{
    if (type < 1 || type > 16 || type == m_type)
        return;
    m_type = type;
    applyRegion();
    refresh();
}

void MultiButton::setColorScheme(int scheme)
{
    if (scheme < 1 || scheme > 4)
        return;
    m_scheme = scheme;
    refresh();
}

void MultiButton::setBackColor(const QColor &colour)
{
    m_backColor = colour;
    refresh();
}

void MultiButton::setBackOver(const QColor &colour)
{
    m_backOver = colour;
    refresh();
}

void MultiButton::setForeColor(const QColor &colour)
{
    m_foreColor = colour;
    refresh();
}

void MultiButton::setForeOver(const QColor &colour)
{
    m_foreOver = colour;
    refresh();
}

void MultiButton::setMaskColor(const QColor &colour)
{
    m_maskColor = colour;
    refresh();
}

void MultiButton::setUseMaskColor(bool use)
{
    m_useMask = use;
    update();
}

void MultiButton::setSoftBevel(bool soft)
{
    m_softBevel = soft;
    refresh();
}

void MultiButton::setShowFocusRect(bool show)
{
    m_showFocusRect = show;
    update();
}

void MultiButton::setSpecialEffect(int effect)
{
    m_specialEffect = qBound(0, effect, 3);
    update();
}

void MultiButton::setPicturePosition(int position)
{
    m_picturePosition = qBound(0, position, 4);
    update();
}

void MultiButton::setUseGreyscale(bool grey)
{
    m_useGreyscale = grey;
    update();
}

void MultiButton::setPictureNormal(const QImage &picture)
{
    m_picture = picture;
    updateGeometry();
    update();
}

void MultiButton::setPictureOver(const QImage &picture)
{
    m_pictureOver = picture;
    update();
}

void MultiButton::setHandPointer(bool hand)
{
    m_handPointer = hand;
    if (hand)
        setCursor(HandCursor::cursor());
    else
        unsetCursor();
}

QImage MultiButton::pictureNormal() const
{
    if (!m_picture.isNull() || icon().isNull())
        return m_picture;
    return icon().pixmap(iconSize(), devicePixelRatio()).toImage();
}

bool MultiButton::isHot() const
{
    return m_hover->isHot();
}

QChar MultiButton::accessKey(const QString &caption)
{
    if (caption.size() < 2)
        return {};
    for (int i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (caption[i + 1] == QLatin1Char('&')) {
            ++i; // a literal ampersand
            continue;
        }
        return caption[i + 1].toLower();
    }
    return {};
}

void MultiButton::refresh()
{
    m_palette = derivePalette(false);
    update();
}

ButtonPalette MultiButton::derivePalette(bool hot) const
{
    ButtonPalette::Source source;
    source.scheme = m_scheme;
    source.buttonType = m_type;
    source.softBevel = m_softBevel;
    const QPalette &own = QWidget::palette();
    source.backColor = m_backColor.isValid() ? m_backColor : own.color(QPalette::Button);
    if (hot && m_scheme == ButtonPalette::OwnColours)
        source.backColor = backOver().isValid() ? backOver() : source.backColor;
    source.backOver = m_backOver;
    source.foreColor = m_foreColor.isValid() ? m_foreColor : own.color(QPalette::ButtonText);
    source.foreOver = m_foreOver;
    source.maskColor = m_maskColor;
    const QWidget *container = parentWidget() ? parentWidget() : this;
    source.containerFace = container->palette().color(container->backgroundRole());
    source.containerText = container->palette().color(container->foregroundRole());
    return ButtonPalette::derive(source);
}

void MultiButton::applyRegion()
{
    const int w = width(), h = height();
    if (w <= 0 || h <= 0)
        return;
    QRegion region(0, 0, w, h);
    const auto cut = [&region](int x, int y, int cw, int ch) { region -= QRegion(x, y, cw, ch); };
    switch (m_type) {
    case 3:
    case 4:
        // two pixels of the outer row and column, one of the next, at every corner
        for (const QPoint &c :
             {QPoint(0, 0), QPoint(w - 2, 0), QPoint(0, h - 1), QPoint(w - 2, h - 1)})
            cut(c.x(), c.y(), 2, 1);
        for (const QPoint &c :
             {QPoint(0, 1), QPoint(w - 1, 1), QPoint(0, h - 2), QPoint(w - 1, h - 2)})
            cut(c.x(), c.y(), 1, 1);
        break;
    case 1:
    case 14:
        for (const QPoint &c :
             {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)})
            cut(c.x(), c.y(), 1, 1);
        break;
    case 5:
        cut(0, h - 1, 1, 1);
        cut(w - 1, 0, 1, 1);
        break;
    case 13:
        region = QRegion(0, 0, w, h, QRegion::Ellipse);
        break;
    default:
        clearMask();
        return;
    }
    setMask(region);
}

QSize MultiButton::sizeHint() const
{
    const QFontMetrics metrics(font());
    const QSize caption = text().isEmpty() ? QSize() : metrics.size(Qt::TextShowMnemonic, text());
    const QImage picture = pictureNormal();
    const QSize pic = picture.isNull() ? QSize() : picture.size() / picture.devicePixelRatio();
    QSize inner;
    if (m_picturePosition == 0 || m_picturePosition == 1)
        inner = QSize(caption.width() + (pic.isEmpty() || caption.isEmpty() ? 0 : 4) + pic.width(),
                      qMax(caption.height(), pic.height()));
    else if (m_picturePosition == 4)
        inner = caption.expandedTo(pic);
    else
        inner = QSize(qMax(caption.width(), pic.width()), caption.height() + 2 + pic.height());
    return (inner + QSize(20, 10)).expandedTo(QSize(24, 22));
}

QSize MultiButton::minimumSizeHint() const
{
    return QSize(16, 16);
}

void MultiButton::paintEvent(QPaintEvent *)
{
    if (!isVisible() || height() == 0)
        return;
    const bool hot = isHot() && isEnabled();
    ButtonFace face;
    face.type = m_type;
    face.scheme = m_scheme;
    face.palette = hot && m_scheme == ButtonPalette::OwnColours ? derivePalette(true) : m_palette;
    face.bounds = rect();
    face.caption = text();
    face.font = font();
    face.picture = pictureNormal();
    face.pictureOver = m_pictureOver;
    face.picturePosition = m_picturePosition;
    face.useMask = m_useMask;
    face.useGreyscale = m_useGreyscale;
    face.softBevel = m_softBevel;
    face.specialEffect = m_specialEffect;
    face.showFocusRect = m_showFocusRect;
    face.hot = hot;
    face.pressed = isDown() || (isCheckable() && isChecked());
    face.enabled = isEnabled();
    face.focused = hasFocus();
    face.isDefault = isDefault();
    QPainter painter(this);
    MultiButtonPainter::paint(painter, face);
}

void MultiButton::resizeEvent(QResizeEvent *event)
{
    QPushButton::resizeEvent(event);
    applyRegion();
}

void MultiButton::enterEvent(QEnterEvent *event)
{
    QPushButton::enterEvent(event);
    if (!(event->buttons() & ~Qt::LeftButton))
        m_hover->pointerEntered();
}

void MultiButton::leaveEvent(QEvent *event)
{
    QPushButton::leaveEvent(event);
    m_hover->pointerLeft();
}

void MultiButton::mouseMoveEvent(QMouseEvent *event)
{
    QPushButton::mouseMoveEvent(event);
    if (event->buttons() == Qt::NoButton && rect().contains(event->position().toPoint()))
        m_hover->pointerEntered();
}

void MultiButton::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        focusNextPrevChild(false);
        return;
    case Qt::Key_Right:
    case Qt::Key_Down:
        focusNextPrevChild(true);
        return;
    default:
        QPushButton::keyPressEvent(event);
    }
}

void MultiButton::changeEvent(QEvent *event)
{
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange)
        refresh();
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        m_hover->pointerLeft();
}

bool MultiButton::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}
