#pragma once

#include <QColor>
#include <QHash>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

// A balloon (or plain) tip with a title and an icon on one control, shown by Fensterkit's
// ToolTips. Without the library every member does nothing and isAvailable() is false, so the
// window can fall back to a plain tooltip.
class cTooltips : public QObject
{
    Q_OBJECT

public:
    // Window styles and tool flags of the tip, with the library's values.
    static constexpr int BalloonStyle = 64;
    static constexpr int NonTracking = 16;
    static constexpr int Tracking = 32;
    enum Icon { NoIcon = 0, Information = 1, Warning = 2, Error = 3 };
    enum DelayTime { Automatic = 0, Reshow = 1, AutoPopup = 2, Initial = 3 };
    enum Side { LeftMargin = 0, TopMargin = 1, RightMargin = 2, BottomMargin = 3 };

    // toolTips: Fensterkit's System.ToolTips, or null. The object lives as a child of parent.
    cTooltips(QObject *toolTips, QObject *parent);
    ~cTooltips() override;

    bool isAvailable() const { return m_tip != nullptr; }

    // The window that owns the tip and the tip's style.
    void Create(QWidget *window, int style);
    // The control the tip shows on, with its text; the tip watches the control's mouse itself
    // unless it is tracking.
    void AddTool(QWidget *control, int flags, const QString &text);
    // Takes the tool away; the tip shows no more.
    void DeleteTool();
    int ToolCount() const { return m_tip ? 1 : 0; }
    // Title and icon are set together.
    void setTitle(const QString &title);
    void setIcon(int icon);
    void SetTipText(const QString &text);
    void SetDelayTime(int kind, int milliseconds);
    int GetDelayTime(int kind) const;
    void setMaxTipWidth(int width);
    int maxTipWidth() const;
    // The room between the tip's edge and its text, in pixels; -1 for the default.
    void setMargin(int side, int pixels);
    int margin(int side) const;
    void setBackColor(const QColor &colour);
    QColor backColor() const;
    void setForeColor(const QColor &colour);
    QColor foreColor() const;
    // A tracking tip shows only at SetTrackPosition, not when the mouse rests on the control.
    void SetTracking(bool tracking);
    bool isTracking() const { return m_flags & Tracking; }
    // Shows a tracking tip pointing at the global position.
    void SetTrackPosition(const QPoint &position);
    // The part of the control the tip is about, in the control's coordinates; an empty
    // rectangle stands for the whole control.
    void SetToolRect(const QRect &rect);
    // Whether point (in the control's coordinates) lies on the tool.
    bool HitTest(const QPoint &point) const;
    void HideTips();
    // A disabled tip does not show; enabling it again brings back the tool as it was.
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }

private:
    void setTitleIcon();
    void addTip();
    void removeTip();
    void applySettings();

    QPointer<QObject> m_toolTips;
    QPointer<QObject> m_tip;
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_control;
    int m_style = 0;
    int m_flags = NonTracking;
    QString m_text;
    QString m_title;
    int m_icon = NoIcon;
    bool m_enabled = true;
    // Kept here so that a tip made again (tracking switched, enabled again) keeps them.
    QHash<int, int> m_delays;
    int m_maxTipWidth = 0;
    QMargins m_margins{-1, -1, -1, -1};
    QColor m_backColor;
    QColor m_foreColor;
    QRect m_toolRect;
};
