/*
 * A push button whose shape, colours, pictures and cursor are set through numbered types and keyed
 * properties. Setters store a value, then either derive the palette anew or just repaint, and
 * announce their key through notify. paintEvent copies the state into a ButtonFace and leaves the
 * drawing to MultiButtonPainter. DisableRefresh holds back palette and repaint until Refresh, and
 * m_reading mutes the announcements while a property bag is loaded. The hot state belongs to the
 * HoverTracker, which the mouse events feed and whose signals trigger the repaint.
 */
#include "multibutton.h"

#include "handcursor.h"
#include "hovertracker.h"
#include "multibuttonpainter.h"

#include <QEnterEvent>
#include <QFont>
#include <QKeyEvent>
#include <QPainter>
#include <QRegion>

#include <iterator>

MultiButton::MultiButton(QWidget *parent)
    : QPushButton(parent)
    , m_hover(new HoverTracker(this))
{
    setAttribute(Qt::WA_Hover);
    // Without tracking, moves with no button held would not arrive, and mouseMoveEvent could not
    // catch up on an entry that enterEvent passed over.
    setMouseTracking(true);
    connect(m_hover, &HoverTracker::entered, this, [this] {
        update();
        Q_EMIT mouseOver();
    });
    connect(m_hover, &HoverTracker::left, this, [this] {
        update();
        Q_EMIT mouseOut();
    });
    // Covers clicks as well as setChecked, so setValue need not announce a real change itself.
    connect(this, &QAbstractButton::toggled, this, [this] { notify(ButtonKey::Value); });
    // Fills m_palette, which paintEvent uses as it stands.
    Refresh();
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
    // A type outside 1 to 16 is dropped without an announcement, while setting the current type
    // again is announced though nothing is redrawn.
    if (type < 1 || type > 16)
        return;
    if (type != m_type) {
        m_type = type;
        // The mask depends on the type, so it is renewed even while refreshing is disabled.
        applyRegion();
        refreshIfAllowed();
    }
    notify(ButtonKey::ButtonType);
}

void MultiButton::setCaption(const QString &caption)
{
    setText(caption);
    notify(ButtonKey::Caption);
}

void MultiButton::setButtonEnabled(bool enabled)
{
    setEnabled(enabled);
    notify(ButtonKey::Enabled);
}

void MultiButton::setButtonFont(const QFont &font)
{
    setFont(font);
    updateGeometry();
    notify(ButtonKey::Font);
}

// This and the setters below change one attribute of a copy of the current font and hand it to
// setButtonFont, so they are announced as Font.
void MultiButton::setFontBold(bool bold)
{
    QFont changed = font();
    changed.setBold(bold);
    setButtonFont(changed);
}

void MultiButton::setFontItalic(bool italic)
{
    QFont changed = font();
    changed.setItalic(italic);
    setButtonFont(changed);
}

void MultiButton::setFontUnderline(bool underline)
{
    QFont changed = font();
    changed.setUnderline(underline);
    setButtonFont(changed);
}

void MultiButton::setFontSize(qreal points)
{
    // QFont takes only sizes above zero; others leave the font as it was.
    if (points <= 0)
        return;
    QFont changed = font();
    changed.setPointSizeF(points);
    setButtonFont(changed);
}

void MultiButton::setFontName(const QString &family)
{
    QFont changed = font();
    changed.setFamily(family);
    setButtonFont(changed);
}

void MultiButton::setColorScheme(int scheme)
{
    if (scheme < 1 || scheme > 4)
        return;
    m_scheme = scheme;
    refreshIfAllowed();
    notify(ButtonKey::ColorScheme);
}

QColor MultiButton::backColor() const
{
    // An invalid colour means that none is set, and the widget's palette then decides.
    return m_backColor.isValid() ? m_backColor : QWidget::palette().color(QPalette::Button);
}

void MultiButton::setBackColor(const QColor &colour)
{
    m_backColor = colour;
    refreshIfAllowed();
    notify(ButtonKey::BackColor);
}

void MultiButton::setBackOver(const QColor &colour)
{
    m_backOver = colour;
    refreshIfAllowed();
    notify(ButtonKey::BackOver);
}

QColor MultiButton::foreColor() const
{
    return m_foreColor.isValid() ? m_foreColor : QWidget::palette().color(QPalette::ButtonText);
}

void MultiButton::setForeColor(const QColor &colour)
{
    m_foreColor = colour;
    refreshIfAllowed();
    notify(ButtonKey::ForeColor);
}

void MultiButton::setForeOver(const QColor &colour)
{
    m_foreOver = colour;
    refreshIfAllowed();
    notify(ButtonKey::ForeOver);
}

void MultiButton::setMaskColor(const QColor &colour)
{
    m_maskColor = colour;
    refreshIfAllowed();
    notify(ButtonKey::MaskColor);
}

void MultiButton::setUseMaskColor(bool use)
{
    // The mask switch is not an input of derivePalette, so a repaint is enough here, as it is in
    // the other setters that call redraw().
    m_useMask = use;
    redraw();
    notify(ButtonKey::UseMaskColor);
}

void MultiButton::setSoftBevel(bool soft)
{
    m_softBevel = soft;
    refreshIfAllowed();
    notify(ButtonKey::SoftBevel);
}

void MultiButton::setShowFocusRect(bool show)
{
    m_showFocusRect = show;
    redraw();
    notify(ButtonKey::ShowFocusRect);
}

void MultiButton::setSpecialEffect(int effect)
{
    // Clamped, not refused: 7 becomes 3 and -1 becomes 0.
    m_specialEffect = qBound(0, effect, 3);
    redraw();
    notify(ButtonKey::SpecialEffect);
}

void MultiButton::setPicturePosition(int position)
{
    m_picturePosition = qBound(0, position, 4);
    // sizeHint lays caption and picture out by position, so the layout has to ask again.
    updateGeometry();
    redraw();
    notify(ButtonKey::PicturePosition);
}

void MultiButton::setUseGreyscale(bool grey)
{
    m_useGreyscale = grey;
    redraw();
    notify(ButtonKey::UseGreyscale);
}

void MultiButton::setPictureNormal(const QImage &picture)
{
    m_picture = picture;
    updateGeometry();
    redraw();
    notify(ButtonKey::PictureNormal);
}

void MultiButton::setPictureOver(const QImage &picture)
{
    // No updateGeometry here: sizeHint measures the normal picture only.
    m_pictureOver = picture;
    redraw();
    // Announced under another key than it is stored under: containers listen for this one.
    notify(ButtonKey::PictureOverChanged);
}

void MultiButton::setMousePointer(int pointer)
{
    // Numbers between the last shape and CustomPointer have no cursor and are ignored.
    if ((pointer < DefaultPointer || pointer > LastShapePointer) && pointer != CustomPointer)
        return;
    m_mousePointer = pointer;
    applyCursor();
    notify(ButtonKey::MousePointer);
}

void MultiButton::setMouseIcon(const QImage &icon)
{
    m_mouseIcon = icon;
    applyCursor();
    notify(ButtonKey::MouseIcon);
}

void MultiButton::setHandPointer(bool hand)
{
    m_handPointer = hand;
    // The hand is stored as an ordinary custom icon. Switching it off therefore also clears an
    // icon or pointer that was set before.
    m_mouseIcon = hand ? HandCursor::picture() : QImage();
    m_mousePointer = hand ? CustomPointer : DefaultPointer;
    applyCursor();
    notify(ButtonKey::HandPointer);
}

void MultiButton::setCheckBoxBehaviour(bool check)
{
    setCheckable(check);
    notify(ButtonKey::CheckBoxBehaviour);
}

void MultiButton::setValue(bool on)
{
    const bool was = isChecked();
    setChecked(on);
    // Also reached when the button is not checkable, since setChecked then changes nothing.
    if (isChecked() == was) // a change is announced by toggled()
        notify(ButtonKey::Value);
}

void MultiButton::notify(const QString &key)
{
    if (!m_reading)
        Q_EMIT propertyChanged(key);
}

void MultiButton::applyCursor()
{
    // Indexed by the pointer number; the assertion below ties the table's length to
    // LastShapePointer.
    static constexpr Qt::CursorShape shapes[] = {
        Qt::ArrowCursor,     Qt::ArrowCursor,   Qt::CrossCursor,     Qt::IBeamCursor,
        Qt::ArrowCursor,     Qt::SizeAllCursor, Qt::SizeBDiagCursor, Qt::SizeVerCursor,
        Qt::SizeFDiagCursor, Qt::SizeHorCursor, Qt::UpArrowCursor,   Qt::WaitCursor,
        Qt::ForbiddenCursor, Qt::BusyCursor,    Qt::WhatsThisCursor, Qt::SizeAllCursor,
    };
    static_assert(std::size(shapes) == LastShapePointer + 1);
    // A custom pointer without an icon is treated as the default: the button shows its parent's
    // cursor again.
    if (m_mousePointer == DefaultPointer ||
        (m_mousePointer == CustomPointer && m_mouseIcon.isNull()))
        unsetCursor();
    else if (m_mousePointer != CustomPointer)
        setCursor(shapes[m_mousePointer]);
    else if (m_mouseIcon.convertToFormat(QImage::Format_ARGB32_Premultiplied) ==
             HandCursor::picture())
        setCursor(HandCursor::cursor()); // with the hand's own hot spot at the finger tip
    else
        setCursor(QCursor(QPixmap::fromImage(m_mouseIcon)));
}

QImage MultiButton::pictureNormal() const
{
    // The picture set by property wins; the icon of the underlying QPushButton only stands in when
    // there is none.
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
    // "Sa&ve" gives v, and "A && &B" gives b because the doubled ampersand is skipped. An
    // ampersand at the very end marks nothing, as the loop stops one character earlier.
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

void MultiButton::Refresh()
{
    // Refresh also lifts an earlier DisableRefresh, so a caller that wants to keep holding back
    // must disable it again.
    m_refreshDisabled = false;
    // The palette for the resting state is cached here; the hot one is derived while painting.
    m_palette = derivePalette(false);
    updateGeometry();
    update();
}

void MultiButton::DisableRefresh()
{
    m_refreshDisabled = true;
}

void MultiButton::refreshIfAllowed()
{
    if (!m_refreshDisabled)
        Refresh();
}

void MultiButton::redraw()
{
    if (!m_refreshDisabled)
        update();
}

void MultiButton::readProperties(const ButtonProperties &bag)
{
    using namespace ButtonKey;
    // Remembered because a caller may have disabled refreshing already; in that case the final
    // Refresh is left to the caller.
    const bool held = m_refreshDisabled;
    // Makes the many setters below end in a single palette derivation instead of one each.
    DisableRefresh();
    // Silences notify, including the call that comes through toggled() when Value changes.
    m_reading = true;
    setButtonType(bag.integer(ButtonType, 2, 1, 16));
    setCaption(bag.text(Caption, QString()));
    setButtonEnabled(bag.boolean(Enabled, true));
    // A font of no set attribute: the container's again.
    setButtonFont(bag.font(Font, QFont()));
    setColorScheme(bag.integer(ColorScheme, ButtonPalette::System, 1, 4));
    setShowFocusRect(bag.boolean(ShowFocusRect, true));
    setBackColor(bag.colour(BackColor, QColor()));
    setBackOver(bag.colour(BackOver, QColor()));
    setForeColor(bag.colour(ForeColor, QColor()));
    setForeOver(bag.colour(ForeOver, QColor()));
    setMaskColor(bag.colour(MaskColor, QColor(192, 192, 192)));
    const int pointer = bag.integer(MousePointer, DefaultPointer, DefaultPointer, CustomPointer);
    // setMousePointer would ignore a number in the gap and keep the pointer from before the
    // reading, so it is turned into the default first.
    setMousePointer(pointer > LastShapePointer && pointer != CustomPointer ? DefaultPointer
                                                                           : pointer);
    setMouseIcon(bag.picture(MouseIcon));
    setPictureNormal(bag.picture(PictureNormal));
    setPictureOver(bag.picture(PictureOver));
    setUseMaskColor(bag.boolean(UseMaskColor, true));
    setSoftBevel(bag.boolean(SoftBevel, false));
    setPicturePosition(bag.integer(PicturePosition, 0, 0, 4));
    setUseGreyscale(bag.boolean(UseGreyscale, false));
    setSpecialEffect(bag.integer(SpecialEffect, 0, 0, 3));
    // Must come before Value, because setChecked has no effect on a button that is not checkable.
    setCheckBoxBehaviour(bag.boolean(CheckBoxBehaviour, false));
    setValue(bag.boolean(Value, false));
    // Last, because the hand replaces MouseIcon and MousePointer; without it they stay as read.
    if (bag.boolean(HandPointer, false))
        setHandPointer(true);
    else
        m_handPointer = false;
    m_reading = false;
    if (!held)
        Refresh();
}

void MultiButton::writeProperties(ButtonProperties &bag) const
{
    using namespace ButtonKey;
    bag.setInteger(ButtonType, m_type);
    bag.setText(Caption, text());
    bag.setBoolean(Enabled, isButtonEnabled());
    // Only a font set on this button is stored. An inherited one is left out, so that after
    // reading back the button still follows its container.
    if (testAttribute(Qt::WA_SetFont))
        bag.setFont(Font, font());
    else
        bag.remove(Font);
    bag.setInteger(ColorScheme, m_scheme);
    bag.setBoolean(ShowFocusRect, m_showFocusRect);
    // The raw members are written, not backColor() or foreColor(), so an unset colour stays unset
    // instead of being frozen at today's palette.
    bag.setColour(BackColor, m_backColor);
    bag.setColour(BackOver, m_backOver);
    bag.setColour(ForeColor, m_foreColor);
    bag.setColour(ForeOver, m_foreOver);
    bag.setColour(MaskColor, m_maskColor);
    bag.setInteger(MousePointer, m_mousePointer);
    bag.setPicture(MouseIcon, m_mouseIcon);
    // m_picture rather than pictureNormal(), which could return the icon.
    bag.setPicture(PictureNormal, m_picture);
    bag.setPicture(PictureOver, m_pictureOver);
    bag.setBoolean(UseMaskColor, m_useMask);
    bag.setBoolean(SoftBevel, m_softBevel);
    bag.setInteger(PicturePosition, m_picturePosition);
    bag.setBoolean(UseGreyscale, m_useGreyscale);
    bag.setInteger(SpecialEffect, m_specialEffect);
    bag.setBoolean(HandPointer, m_handPointer);
    bag.setBoolean(CheckBoxBehaviour, isCheckable());
    bag.setBoolean(Value, isChecked());
}

void MultiButton::initProperties()
{
    // An empty bag makes readProperties apply its defaults.
    readProperties(ButtonProperties());
    // Set again because readProperties has cleared it; the caption from the object name is not
    // announced either.
    m_reading = true;
    setCaption(objectName());
    m_reading = false;
}

ButtonPalette MultiButton::derivePalette(bool hot) const
{
    ButtonPalette::Source source;
    source.scheme = m_scheme;
    source.buttonType = m_type;
    source.softBevel = m_softBevel;
    const QPalette &own = QWidget::palette();
    source.backColor = m_backColor.isValid() ? m_backColor : own.color(QPalette::Button);
    // Only the scheme with own colours swaps its background under the mouse, and only when an over
    // colour is set.
    if (hot && m_scheme == ButtonPalette::OwnColours)
        source.backColor = backOver().isValid() ? backOver() : source.backColor;
    source.backOver = m_backOver;
    source.foreColor = m_foreColor.isValid() ? m_foreColor : own.color(QPalette::ButtonText);
    source.foreOver = m_foreOver;
    source.maskColor = m_maskColor;
    // A button without a parent serves as its own container.
    const QWidget *container = parentWidget() ? parentWidget() : this;
    source.containerFace = container->palette().color(container->backgroundRole());
    source.containerText = container->palette().color(container->foregroundRole());
    return ButtonPalette::derive(source);
}

void MultiButton::applyRegion()
{
    const int w = width(), h = height();
    // Without a size there is nothing to cut; resizeEvent calls this again once there is.
    if (w <= 0 || h <= 0)
        return;
    QRegion region(0, 0, w, h);
    const auto cut = [&region](int x, int y, int cw, int ch) { region -= QRegion(x, y, cw, ch); };
    // The cases take corner pixels out of the full rectangle. For types 3 and 4 the top left
    // corner loses (0,0), (1,0) and (0,1), and the other corners mirror that.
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
    // Only the bottom left and top right corners are cut here.
    case 5:
        cut(0, h - 1, 1, 1);
        cut(w - 1, 0, 1, 1);
        break;
    case 13:
        region = QRegion(0, 0, w, h, QRegion::Ellipse);
        break;
    default:
        // Removes the mask a previous type may have left; the button is a full rectangle again.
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
    // Pictures count in logical pixels: 32 x 32 at a ratio of 2 takes up 16 x 16.
    const QSize pic = picture.isNull() ? QSize() : picture.size() / picture.devicePixelRatio();
    QSize inner;
    // Side by side, with a gap of 4 only when both are there. A caption of 40 x 14 and a picture
    // of 16 x 16 give 60 x 16, and with the margin below 80 x 26.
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
    // A disabled button is not painted hot, even if the tracker still says so.
    const bool hot = isHot() && isEnabled();
    ButtonFace face;
    face.type = m_type;
    face.scheme = m_scheme;
    // The hot palette differs from the cached one only for the scheme with own colours, so it is
    // derived just for that.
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
    // A checked button looks the same as one held down.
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
    // The mask is made for one size and would clip wrongly after a resize.
    applyRegion();
}

void MultiButton::enterEvent(QEnterEvent *event)
{
    QPushButton::enterEvent(event);
    // Entering with no button or just the left one held counts; with another button down the hot
    // state waits for mouseMoveEvent.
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
    // Makes up for a missed entry once no button is held. pointerEntered ignores repeats, so
    // calling it on many moves does no harm.
    if (event->buttons() == Qt::NoButton && rect().contains(event->position().toPoint()))
        m_hover->pointerEntered();
}

void MultiButton::keyPressEvent(QKeyEvent *event)
{
    // Arrow keys move the focus as Tab and Shift+Tab do, and do not reach QPushButton.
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
    // The derived colours also depend on the container, so a new parent calls for a new palette
    // just as a changed one does.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange)
        refreshIfAllowed();
    // Ends the hot state at once, with mouseOut, instead of waiting for the pointer to leave.
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        m_hover->pointerLeft();
}

bool MultiButton::hitButton(const QPoint &pos) const
{
    // The full rectangle takes clicks, whatever part of it a style would draw as the button;
    // corners cut by the mask get no mouse events anyway.
    return rect().contains(pos);
}
