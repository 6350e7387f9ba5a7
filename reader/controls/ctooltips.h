#pragma once

#include <QObject>
#include <QPointer>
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
    enum Icon { NoIcon = 0, Information = 1, Warning = 2, Error = 3 };
    enum DelayTime { Automatic = 0, Reshow = 1, AutoPopup = 2, Initial = 3 };

    // toolTips: Fensterkit's System.ToolTips, or null. The object lives as a child of parent.
    cTooltips(QObject *toolTips, QObject *parent);
    ~cTooltips() override;

    bool isAvailable() const { return m_tip != nullptr; }

    // The window that owns the tip and the tip's style.
    void Create(QWidget *window, int style);
    // The control the tip shows on, with its text; the tip watches the control's mouse itself.
    void AddTool(QWidget *control, int flags, const QString &text);
    // Title and icon are set together.
    void setTitle(const QString &title);
    void setIcon(int icon);
    void SetTipText(const QString &text);
    void SetDelayTime(int kind, int milliseconds);
    void setMaxTipWidth(int width);

private:
    void setTitleIcon();

    QPointer<QObject> m_toolTips;
    QPointer<QObject> m_tip;
    QPointer<QWidget> m_window;
    int m_style = 0;
    QString m_title;
    int m_icon = NoIcon;
};
