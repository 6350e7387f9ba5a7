#pragma once

#include "midiplayercontrol.h"
#include "playlist.h"

#include <QList>
#include <QWidget>

class ImageButton;
class MciInterpreter;
class MidiDisplay;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class MultiButton;
class QTimer;
class SettingsStore;

// The music player: display, image buttons, playlist and the "Titel hinzu" panel. What it
// does lives in MidiPlayerControl; the window passes clicks on and shows the result.
class frmMidiplayer : public QWidget
{
    Q_OBJECT

public:
    // Reads the playlist from the store; closing stops the song and writes it back.
    frmMidiplayer(SettingsStore &store, MciInterpreter &interpreter, QWidget *parent = nullptr);
    ~frmMidiplayer() override;

    MidiPlayerControl &control() { return m_control; }
    // Shows or hides the add panel, resizing the window as Check1 does.
    void showAddPanel(bool shown);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildPlayer();
    void buildAddPanel();
    void refresh();
    void fillPlaylist();
    void pressButton(int index);
    void choosePlace(int index);
    void enterFolder(const QString &folder);
    void addSelectedFile();

    SettingsStore &m_store;
    Playlist m_playlist;
    MidiPlayerControl m_control;
    QString m_folder;
    int m_placeIndex = 0;
    bool m_closed = false;

    QFrame *m_player = nullptr;
    MidiDisplay *m_display = nullptr;
    QList<ImageButton *> m_buttons;
    QListWidget *m_list = nullptr;
    QCheckBox *m_addShown = nullptr;
    QFrame *m_addPanel = nullptr;
    QComboBox *m_places = nullptr;
    QListWidget *m_folders = nullptr;
    QLabel *m_folderPath = nullptr;
    QListWidget *m_files = nullptr;
    QTimer *m_positionTimer = nullptr;
    QTimer *m_introTimer = nullptr;
};
