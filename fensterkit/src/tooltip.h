#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace Fensterkit {

class ToolTipPrivate;
class ToolTips;

// One tip window on one control of a client form, drawn by the library: a rectangle or a
// balloon, with a title and an icon, shown while the mouse rests on the control or, tracking,
// only when Activate says so. Made by ToolTips.add.
class ToolTip : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("ClassId", "{5C188E12-7A04-11D8-991F-EE78EB432A52}")
    Q_CLASSINFO("InterfaceId", "{5C188E11-7A04-11D8-991F-EE78EB432A52}")
    Q_CLASSINFO("DefaultMember", "Text")
    Q_PROPERTY(QString Text READ text WRITE setText)
    // Colours as 32-bit RGB values (red in the low byte).
    Q_PROPERTY(int BackColor READ backColor WRITE setBackColor)
    Q_PROPERTY(int TextColor READ textColor WRITE setTextColor)
    // The width at which the text wraps, in pixels; 0: it does not wrap.
    Q_PROPERTY(int MaxTipWidth READ maxTipWidth WRITE setMaxTipWidth)
    // Whether the tip window is showing now.
    Q_PROPERTY(bool Visible READ isVisible)

public:
    ToolTip(QObject *form, QObject *control, int style, int behavior, ToolTips *owner);
    ~ToolTip() override;

    // The delay of one DELAYTIME kind, in milliseconds.
    Q_INVOKABLE int Delay(int ToolTipDelayTime) const;
    // AUTOMATIC sets the other three from one value, as the system does.
    Q_INVOKABLE void Delay(int ToolTipDelayTime, int milliseconds);
    // Shows (True) or hides a tracking tip at an edge, the middle or a point of the control.
    Q_INVOKABLE void Activate(int ToolTipActivateDirection, int ordinate, int absicca, bool value);
    Q_INVOKABLE void TitleIcon(const QString &ToolTipTitle, int icon);
    // The room between the tip's edge and its text on one side (0 left, 1 top, 2 right,
    // 3 bottom) in pixels; a negative value gives the side its default back.
    Q_INVOKABLE int Margin(int side) const;
    Q_INVOKABLE void Margin(int side, int pixels);
    // The part of the control the tip is about, in the control's pixels: a resting mouse
    // shows the tip only there. An empty rectangle stands for the whole control.
    Q_INVOKABLE void ToolRect(int left, int top, int width, int height);

    QString text() const;
    void setText(const QString &text);
    int backColor() const;
    void setBackColor(int colour);
    int textColor() const;
    void setTextColor(int colour);
    int maxTipWidth() const;
    void setMaxTipWidth(int width);
    bool isVisible() const;

    // Registers the control as the tool, with its text and title; once per tool.
    bool registerTool(const QString &text, const QString &title, int icon);
    // Takes the tool away: the tip hides and stops watching the control.
    void deleteTool();
    // The tip window, null without a form.
    QWidget *tipWindow() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::unique_ptr<ToolTipPrivate> d;
};

} // namespace Fensterkit
