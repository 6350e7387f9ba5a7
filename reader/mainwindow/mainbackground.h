#pragma once

#include <QObject>

#include <functional>

class CommandRegistry;
class QMdiArea;
class QWidget;
class SettingsStore;

// The background of the main window's child-window area: a built-in pattern or a picture
// file tiled over the whole screen, or none. The choice is kept in the settings at once.
class MainBackground : public QObject
{
    Q_OBJECT

public:
    // The pattern dialog, shown modally; the chosen number or -1. Tests answer in its place.
    using PatternChooser = std::function<int(QWidget *owner)>;

    MainBackground(QMdiArea *area, SettingsStore &store, QObject *parent = nullptr);

    void registerCommands(CommandRegistry &commands);
    void setPatternChooser(PatternChooser chooser) { m_choosePattern = std::move(chooser); }

    // Paints the background the setting names; leaves the present one when the setting is
    // empty or names nothing that can be shown.
    void DoBackgroundPattern();
    // "Öffnen aus Datei", "Standard Hintergrund", "Kein Hintergrund"
    void chooseFile();
    void choosePattern();
    void clear();

    bool hasBackground() const { return m_painted; }

private:
    QMdiArea *m_area;
    SettingsStore &m_store;
    PatternChooser m_choosePattern;
    bool m_painted = false;
};
