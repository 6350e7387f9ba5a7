#pragma once

#include "buttonpalette.h"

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
    Q_PROPERTY(int ColorScheme READ colorScheme WRITE setColorScheme)
    Q_PROPERTY(bool HandPointer READ handPointer WRITE setHandPointer)
    Q_PROPERTY(bool value READ value WRITE setValue)

public:
    enum { Flat = 8, OfficeXp = 9, WindowsXp = 3 };

    explicit MultiButton(QWidget *parent = nullptr);
    MultiButton(int type, const QString &caption, QWidget *parent = nullptr);
    ~MultiButton() override;

    static QString version() { return QStringLiteral("2.0.7"); }

    int buttonType() const { return m_type; }
    void setButtonType(int type); // 1..16, others are ignored
    int colorScheme() const { return m_scheme; }
    void setColorScheme(int scheme); // 1..4
    QColor backColor() const { return m_backColor; }
    void setBackColor(const QColor &colour);
    // Unset (invalid) colours for the hot state follow BackColor and ForeColor.
    QColor backOver() const { return m_backOver.isValid() ? m_backOver : m_backColor; }
    void setBackOver(const QColor &colour);
    QColor foreColor() const { return m_foreColor; }
    void setForeColor(const QColor &colour);
    QColor foreOver() const { return m_foreOver.isValid() ? m_foreOver : m_foreColor; }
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
    // The program's hand cursor, or the arrow again.
    bool handPointer() const { return m_handPointer; }
    void setHandPointer(bool hand);
    bool checkBoxBehaviour() const { return isCheckable(); }
    void setCheckBoxBehaviour(bool check) { setCheckable(check); }
    bool value() const { return isChecked(); }
    void setValue(bool on) { setChecked(on); }

    bool isHot() const;
    // The palette the button draws with now.
    const ButtonPalette &buttonPalette() const { return m_palette; }
    // The lower-cased character after the first single "&", or a null character.
    static QChar accessKey(const QString &caption);
    HoverTracker *hoverTracker() const { return m_hover; }
    // Recomputes the palette and redraws.
    void refresh();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void mouseOver();
    void mouseOut();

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
    int m_specialEffect = 0;
    int m_picturePosition = 0;
    QImage m_picture;
    QImage m_pictureOver;
};
