#pragma once

#include "buttonpalette.h"
#include "buttonproperties.h"

#include <QImage>
#include <QPushButton>

class HoverTracker;
struct ButtonFace;

// The push button of every window: draws itself in one of sixteen looks (8 flat with an edge
// while hot, 9 with a tinted frame while hot, 3 a rounded gradient with an orange hot frame),
// shows a hot state while the mouse is over it, and can show a picture beside or behind its
// caption or act as a two-state button. Being a QPushButton it keeps clicked(), default
// buttons, access keys and focus handling.
class MultiButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(int ButtonType READ buttonType WRITE setButtonType)
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(bool Enabled READ isButtonEnabled WRITE setButtonEnabled)
    Q_PROPERTY(QFont Font READ font WRITE setButtonFont)
    Q_PROPERTY(bool FontBold READ fontBold WRITE setFontBold)
    Q_PROPERTY(bool FontItalic READ fontItalic WRITE setFontItalic)
    Q_PROPERTY(bool FontUnderline READ fontUnderline WRITE setFontUnderline)
    Q_PROPERTY(qreal FontSize READ fontSize WRITE setFontSize)
    Q_PROPERTY(QString FontName READ fontName WRITE setFontName)
    Q_PROPERTY(int ColorScheme READ colorScheme WRITE setColorScheme)
    Q_PROPERTY(bool ShowFocusRect READ showFocusRect WRITE setShowFocusRect)
    Q_PROPERTY(QColor BackColor READ backColor WRITE setBackColor)
    Q_PROPERTY(QColor BackOver READ backOver WRITE setBackOver)
    Q_PROPERTY(QColor ForeColor READ foreColor WRITE setForeColor)
    Q_PROPERTY(QColor ForeOver READ foreOver WRITE setForeOver)
    Q_PROPERTY(QColor MaskColor READ maskColor WRITE setMaskColor)
    Q_PROPERTY(int MousePointer READ mousePointer WRITE setMousePointer)
    Q_PROPERTY(QImage MouseIcon READ mouseIcon WRITE setMouseIcon)
    Q_PROPERTY(QImage PictureNormal READ pictureNormal WRITE setPictureNormal)
    Q_PROPERTY(QImage PictureOver READ pictureOver WRITE setPictureOver)
    Q_PROPERTY(bool UseMaskColor READ useMaskColor WRITE setUseMaskColor)
    Q_PROPERTY(bool SoftBevel READ softBevel WRITE setSoftBevel)
    Q_PROPERTY(int PicturePosition READ picturePosition WRITE setPicturePosition)
    Q_PROPERTY(bool UseGreyscale READ useGreyscale WRITE setUseGreyscale)
    Q_PROPERTY(int SpecialEffect READ specialEffect WRITE setSpecialEffect)
    Q_PROPERTY(bool HandPointer READ handPointer WRITE setHandPointer)
    Q_PROPERTY(bool CheckBoxBehaviour READ checkBoxBehaviour WRITE setCheckBoxBehaviour)
    Q_PROPERTY(bool value READ value WRITE setValue)
    Q_PROPERTY(QString Version READ version CONSTANT)
    Q_PROPERTY(QObject *hwnd READ hwnd CONSTANT)

public:
    enum { Flat = 8, OfficeXp = 9, WindowsXp = 3 };
    // MousePointer: 0 the control's default, 1..15 the usual shapes (1 arrow, 2 cross,
    // 3 I-beam, 11 hourglass, ...), 99 the MouseIcon picture.
    enum { DefaultPointer = 0, LastShapePointer = 15, CustomPointer = 99 };

    explicit MultiButton(QWidget *parent = nullptr);
    MultiButton(int type, const QString &caption, QWidget *parent = nullptr);
    ~MultiButton() override;

    static QString version() { return QStringLiteral("2.0.7"); }
    // The control's window, as Fensterkit knows windows.
    QObject *hwnd() { return this; }

    // Applies a stored property set; an absent or damaged value gives the property its default
    // (a container's font, unset colours that follow the system or their base colour). Raises
    // no propertyChanged: nothing changed that the container would have to store.
    void readProperties(const ButtonProperties &properties);
    // Stores every property; unset colours, pictures and a font taken from the container
    // leave their keys out, so that they keep following when read back.
    void writeProperties(ButtonProperties &properties) const;
    // The properties of a newly placed button: the defaults, its own name as the caption.
    void initProperties();

    int buttonType() const { return m_type; }
    void setButtonType(int type); // 1..16, others are ignored
    QString caption() const { return text(); }
    void setCaption(const QString &caption);
    // The button's own setting, whether or not its container is disabled.
    bool isButtonEnabled() const { return !testAttribute(Qt::WA_ForceDisabled); }
    void setButtonEnabled(bool enabled);
    // An explicit font; a font without any set attribute follows the container again.
    void setButtonFont(const QFont &font);
    bool fontBold() const { return font().bold(); }
    void setFontBold(bool bold);
    bool fontItalic() const { return font().italic(); }
    void setFontItalic(bool italic);
    bool fontUnderline() const { return font().underline(); }
    void setFontUnderline(bool underline);
    qreal fontSize() const { return font().pointSizeF(); }
    void setFontSize(qreal points); // sizes of 0 or less are ignored
    QString fontName() const { return font().family(); }
    void setFontName(const QString &family);
    int colorScheme() const { return m_scheme; }
    void setColorScheme(int scheme); // 1..4
    // Unset (invalid) colours follow the system's button face and text; those for the hot
    // state follow BackColor and ForeColor.
    QColor backColor() const;
    void setBackColor(const QColor &colour);
    QColor backOver() const { return m_backOver.isValid() ? m_backOver : backColor(); }
    void setBackOver(const QColor &colour);
    QColor foreColor() const;
    void setForeColor(const QColor &colour);
    QColor foreOver() const { return m_foreOver.isValid() ? m_foreOver : foreColor(); }
    void setForeOver(const QColor &colour);
    QColor maskColor() const { return m_maskColor; }
    void setMaskColor(const QColor &colour);
    bool useMaskColor() const { return m_useMask; }
    void setUseMaskColor(bool use);
    bool softBevel() const { return m_softBevel; }
    void setSoftBevel(bool soft);
    bool showFocusRect() const { return m_showFocusRect; }
    void setShowFocusRect(bool show);
    int specialEffect() const { return m_specialEffect; }
    void setSpecialEffect(int effect); // 0..3
    int picturePosition() const { return m_picturePosition; }
    void setPicturePosition(int position); // 0..4
    bool useGreyscale() const { return m_useGreyscale; }
    void setUseGreyscale(bool grey);
    // The icon set with setIcon() stands in when no picture is set.
    QImage pictureNormal() const;
    void setPictureNormal(const QImage &picture);
    QImage pictureOver() const { return m_pictureOver; }
    void setPictureOver(const QImage &picture);
    int mousePointer() const { return m_mousePointer; }
    void setMousePointer(int pointer); // unknown kinds are ignored
    QImage mouseIcon() const { return m_mouseIcon; }
    void setMouseIcon(const QImage &icon);
    // The program's hand cursor (MouseIcon the hand, MousePointer 99), or the default again.
    bool handPointer() const { return m_handPointer; }
    void setHandPointer(bool hand);
    bool checkBoxBehaviour() const { return isCheckable(); }
    void setCheckBoxBehaviour(bool check);
    // Only a button with CheckBoxBehaviour holds a value.
    bool value() const { return isChecked(); }
    void setValue(bool on);

    bool isHot() const;
    // The palette the button draws with now.
    const ButtonPalette &buttonPalette() const { return m_palette; }
    // The lower-cased character after the first single "&", or a null character.
    static QChar accessKey(const QString &caption);
    HoverTracker *hoverTracker() const { return m_hover; }
    // Recomputes palette and layout and redraws; ends a DisableRefresh.
    Q_INVOKABLE void Refresh();
    // Holds back recomputing and redrawing until the next Refresh, for many changes at once.
    Q_INVOKABLE void DisableRefresh();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void mouseOver();
    void mouseOut();
    // A property was set; key is its key in the property set (PictureOver announces "PICO").
    void propertyChanged(const QString &key);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    ButtonPalette derivePalette(bool hot) const;
    void applyRegion();
    void applyCursor();
    void notify(const QString &key);
    // Refresh and update(), unless held back by DisableRefresh.
    void refreshIfAllowed();
    void redraw();

    HoverTracker *m_hover = nullptr;
    ButtonPalette m_palette;
    int m_type = 2;
    int m_scheme = ButtonPalette::System;
    QColor m_backColor;
    QColor m_backOver;
    QColor m_foreColor;
    QColor m_foreOver;
    QColor m_maskColor = QColor(192, 192, 192);
    bool m_useMask = true;
    bool m_softBevel = false;
    bool m_showFocusRect = true;
    bool m_useGreyscale = false;
    bool m_handPointer = false;
    bool m_refreshDisabled = false;
    bool m_reading = false;
    int m_mousePointer = DefaultPointer;
    QImage m_mouseIcon;
    int m_specialEffect = 0;
    int m_picturePosition = 0;
    QImage m_picture;
    QImage m_pictureOver;
};
