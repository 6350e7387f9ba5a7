/*
 * Builds the MIDI player window and hands its clicks to m_control, which works on the playlist
 * that the window loads and saves. After an action the window reads the state back: fillPlaylist()
 * rebuilds the list box and ends in refresh(), which brings title, display, selected row and intro
 * timer into line. Two timers drive the control between clicks. The lower panel browses folders,
 * where enterFolder() keeps m_folder as the base for adding a file. Closing shuts the control and
 * saves the playlist; the destructor does so when no close came before.
 */
#include "frmmidiplayer.h"

#include "imagebutton.h"
#include "mediapictures.h"
#include "mididisplay.h"
#include "musicfolders.h"

#include "accessibility.h"
#include "fixedframe.h"
#include "messagesink.h"
#include "multibutton.h"
#include "settingsstore.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QTimer>

namespace {

// Indexed by button number, the same number that pressButton() receives: 0 to 6 transport, 7 to 16
// the digits with 0 last, 17 the blank, 18 the intro scan. buildPlayer() reads an entry for each
// button, so the list must be as long as ButtonCount and in the same order.
const QStringList ButtonTips = {QStringLiteral("Wiedergabe"),
                                QStringLiteral("Pause"),
                                QStringLiteral("Stop"),
                                QStringLiteral("Erster Titel"),
                                QStringLiteral("voriger Titel"),
                                QStringLiteral("nächster Titel"),
                                QStringLiteral("Letzter Titel"),
                                QStringLiteral("1"),
                                QStringLiteral("2"),
                                QStringLiteral("3"),
                                QStringLiteral("4"),
                                QStringLiteral("5"),
                                QStringLiteral("6"),
                                QStringLiteral("7"),
                                QStringLiteral("8"),
                                QStringLiteral("9"),
                                QStringLiteral("0"),
                                QString(),
                                QStringLiteral("Anspielen 10 sek")};

// What a screen reader says for each picture button; the digits start their title.
QString spokenName(int index)
{
    if (index >= 7 && index <= 16)
        return QStringLiteral("Titel ") + ButtonTips[index];
    if (index == MidiPlayerControl::IntroScanButton)
        return QStringLiteral("Alle Titel 10 Sekunden anspielen");
    return ButtonTips[index];
}

// Window and player panel sizes with and without the add panel.
constexpr QSize WideSize(506, 408);
constexpr QSize NarrowSize(324, 174);
constexpr int WidePanel = 497;
constexpr int NarrowPanel = 309;
constexpr int PanelHeight = 140;

// No layout manages these widgets, so the label is sized to its text here. The parent owns it.
QLabel *label(const QString &text, QWidget *parent, QPoint at)
{
    auto *l = new QLabel(text, parent);
    l->move(at);
    l->adjustSize();
    return l;
}

} // namespace

frmMidiplayer::frmMidiplayer(SettingsStore &store, MciInterpreter &interpreter, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
    , m_control(m_playlist, interpreter)
{
    setObjectName(QStringLiteral("frmMidiplayer"));
    // The stored titles must be in the playlist before fillPlaylist() copies them into the list
    // box.
    m_playlist.load(store);
    buildPlayer();
    buildAddPanel();

    m_positionTimer = new QTimer(this);
    m_positionTimer->setInterval(250);
    connect(m_positionTimer, &QTimer::timeout, this, [this] {
        // The timer runs for the window's whole life and does nothing while the control is not
        // open.
        if (!m_control.isOpen())
            return;
        m_control.tick();
        refresh();
    });
    m_positionTimer->start();
    m_introTimer = new QTimer(this);
    // Fires once per start. The refresh() after introTick() starts it again as long as the scan is
    // running.
    m_introTimer->setSingleShot(true);
    m_introTimer->setInterval(11000);
    connect(m_introTimer, &QTimer::timeout, this, [this] {
        m_control.introTick();
        refresh();
    });

    m_control.open();
    // Comes after both timers are made, because the refresh() inside it uses m_introTimer.
    fillPlaylist();
    // The check box is ticked already, so no signal does this; the window gets its first size
    // here.
    showAddPanel(true);
    choosePlace(0);
    refresh();
}

frmMidiplayer::~frmMidiplayer()
{
    // After closeEvent() the control is closed and the list saved, and neither is repeated.
    if (!m_closed) {
        m_control.close();
        m_playlist.save(m_store);
    }
}

void frmMidiplayer::buildPlayer()
{
    m_player = new QFrame(this);
    m_player->setObjectName(QStringLiteral("Frame1"));
    m_player->setFrameShape(QFrame::StyledPanel);
    m_player->setGeometry(4, 4, WidePanel, PanelHeight);
    QLabel *title = label(QStringLiteral("MidiPlayer"), m_player, QPoint(8, 2));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    title->adjustSize();

    m_display = new MidiDisplay(m_player);
    m_display->move(8, 18);

    for (int i = 0; i < MidiPlayerControl::ButtonCount; ++i) {
        auto *button = new ImageButton(MediaPictures::playerButton(i, false),
                                       MediaPictures::playerButton(i, true), m_player);
        button->setObjectName(QStringLiteral("Ctrlx_%1").arg(i));
        if (!ButtonTips[i].isEmpty())
            button->setToolTip(ButtonTips[i]);
        button->setAccessibleName(spokenName(i));
        // The blank picture between the digits and the intro scan does nothing.
        if (ButtonTips[i].isEmpty())
            button->setFocusPolicy(Qt::NoFocus);
        // i is captured by value, since the click comes long after the loop has ended.
        connect(button, &ImageButton::clicked, this, [this, i] { pressButton(i); });
        // Appended in number order, so that m_buttons[i] is button i, as the placing below
        // expects.
        m_buttons.append(button);
    }
    // Transport in two rows beside the display, the digits 1 … 9, 0 below it.
    const int firstRow[] = {0, 1, 2, 18};
    const int secondRow[] = {3, 4, 5, 6};
    // Column k starts at 176 + 31 * k, the fourth at 269. The intro scan, button 18, thus closes
    // the row of play, pause and stop.
    for (int k = 0; k < 4; ++k) {
        m_buttons[firstRow[k]]->move(176 + 31 * k, 18);
        m_buttons[secondRow[k]]->move(176 + 31 * k, 46);
    }
    // Steps of 27 from x = 8: digit 1 at 8, digit 0 (index 16) at 251 and the blank at 278.
    for (int index = 7; index <= 17; ++index)
        m_buttons[index]->move(8 + 27 * (index - 7), 116);

    m_list = new QListWidget(m_player);
    m_list->setObjectName(QStringLiteral("List1"));
    m_list->setToolTip(QStringLiteral("Playliste"));
    m_list->setAccessibleName(QStringLiteral("Playliste"));
    m_list->setGeometry(312, 18, 178, 92);
    // Long titles are cut at the edge; the click tooltip names them.
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setTextElideMode(Qt::ElideRight);
    connect(m_list, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        m_list->setToolTip(m_control.clickTitle(m_list->row(item)));
    });
    // Shared by double-click and the Enter key. Enter brings no mouse click before it, so the
    // tooltip is set here as well.
    const auto startTitle = [this](QListWidgetItem *item) {
        m_list->setToolTip(m_control.clickTitle(m_list->row(item)));
        m_control.doubleClickTitle(m_list->row(item));
        refresh();
    };
    connect(m_list, &QListWidget::itemDoubleClicked, this, startTitle);
    Accessibility::openOnEnter(m_list, [this, startTitle] {
        // There is no current item in an empty list.
        if (QListWidgetItem *item = m_list->currentItem())
            startTitle(item);
    });

    auto *remove = new MultiButton(MultiButton::Flat, QStringLiteral("Entfernen"), m_player);
    remove->setObjectName(QStringLiteral("cmdRemove"));
    remove->setToolTip(QStringLiteral("entfernt Titel aus der Liste"));
    remove->setGeometry(312, 114, 84, 22);
    connect(remove, &MultiButton::clicked, this, [this] {
        // The list box holds a copy of the titles, so it is rebuilt after the control has changed
        // the playlist; the two move buttons do the same.
        m_control.removeSelected();
        fillPlaylist();
    });
    auto *up = new MultiButton(MultiButton::Flat, QStringLiteral("▲"), m_player);
    up->setObjectName(QStringLiteral("cmdUp"));
    up->setToolTip(QStringLiteral("Titel nach oben"));
    up->setAccessibleName(up->toolTip());
    up->setGeometry(402, 114, 42, 22);
    connect(up, &MultiButton::clicked, this, [this] {
        m_control.moveSelectedUp();
        fillPlaylist();
    });
    auto *down = new MultiButton(MultiButton::Flat, QStringLiteral("▼"), m_player);
    down->setObjectName(QStringLiteral("cmdDown"));
    down->setToolTip(QStringLiteral("Titel nach unten"));
    down->setAccessibleName(down->toolTip());
    down->setGeometry(448, 114, 42, 22);
    connect(down, &MultiButton::clicked, this, [this] {
        m_control.moveSelectedDown();
        fillPlaylist();
    });

    m_addShown = new QCheckBox(QStringLiteral("Titel hinzu (anzeigen)"), this);
    m_addShown->setObjectName(QStringLiteral("Check1"));
    m_addShown->setChecked(true);
    m_addShown->move(8, PanelHeight + 8);
    m_addShown->adjustSize();
    // Connected after setChecked(true): the slot uses m_addPanel, which buildAddPanel() creates
    // later.
    connect(m_addShown, &QCheckBox::toggled, this, &frmMidiplayer::showAddPanel);
}

void frmMidiplayer::buildAddPanel()
{
    m_addPanel = new QFrame(this);
    m_addPanel->setObjectName(QStringLiteral("Frame2"));
    m_addPanel->setFrameShape(QFrame::StyledPanel);
    m_addPanel->setGeometry(4, PanelHeight + 32, WidePanel, 228);

    QLabel *placesLabel = label(QStringLiteral("&Laufwerke"), m_addPanel, QPoint(8, 4));
    m_places = new QComboBox(m_addPanel);
    m_places->setObjectName(QStringLiteral("Drive1"));
    m_places->setAccessibleName(QStringLiteral("Laufwerke"));
    m_places->setGeometry(8, 22, 236, 24);
    placesLabel->setBuddy(m_places);
    // The path goes along as item data, and choosePlace() reads it from there rather than from the
    // shown text.
    for (const MusicFolders::Place &place : MusicFolders::places())
        m_places->addItem(QStringLiteral("%1 (%2)").arg(place.name, place.path), place.path);
    // activated comes from the user's choice alone, so setCurrentIndex() in choosePlace() does not
    // call the slot again.
    connect(m_places, &QComboBox::activated, this, &frmMidiplayer::choosePlace);

    QLabel *foldersLabel = label(QStringLiteral("&Verzeichnisse"), m_addPanel, QPoint(8, 52));
    m_folderPath = new QLabel(m_addPanel);
    m_folderPath->setGeometry(8, 68, 236, 16);
    m_folderPath->setStyleSheet(QStringLiteral("color: #555;"));
    m_folders = new QListWidget(m_addPanel);
    m_folders->setObjectName(QStringLiteral("Dir1"));
    m_folders->setAccessibleName(QStringLiteral("Verzeichnisse"));
    m_folders->setGeometry(8, 86, 236, 134);
    foldersLabel->setBuddy(m_folders);
    connect(m_folders, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        // cleanPath resolves dots, so ".." under "/music/midi" would lead to "/music" and not
        // lengthen the path.
        enterFolder(QDir::cleanPath(m_folder + u'/' + item->text()));
    });

    QLabel *filesLabel = label(QStringLiteral("&Datei"), m_addPanel, QPoint(252, 4));
    m_files = new QListWidget(m_addPanel);
    m_files->setObjectName(QStringLiteral("File1"));
    m_files->setAccessibleName(QStringLiteral("Dateien"));
    m_files->setGeometry(252, 22, 236, 166);
    filesLabel->setBuddy(m_files);
    // Double-click, Enter and the add button end in the same method, which takes the list's
    // current row.
    connect(m_files, &QListWidget::itemDoubleClicked, this, &frmMidiplayer::addSelectedFile);
    Accessibility::openOnEnter(m_files, [this] { addSelectedFile(); });

    auto *add = new MultiButton(MultiButton::Flat, QStringLiteral("Hinzufügen"), m_addPanel);
    add->setObjectName(QStringLiteral("cmdAdd"));
    add->setToolTip(QStringLiteral("fügt Titel in die Liste hinzu"));
    add->setGeometry(252, 194, 236, 26);
    connect(add, &MultiButton::clicked, this, &frmMidiplayer::addSelectedFile);
}

void frmMidiplayer::showAddPanel(bool shown)
{
    // When the box disagrees, setChecked() emits toggled and this method runs once more inside the
    // call; by then the box agrees, so it goes no deeper.
    if (m_addShown->isChecked() != shown)
        m_addShown->setChecked(shown);
    // The playlist and its buttons start at x = 312, beyond the narrow panel's 309, so shrinking
    // the panel cuts them off without hiding each one.
    m_player->resize(shown ? WidePanel : NarrowPanel, PanelHeight);
    m_addPanel->setVisible(shown);
    const QSize size = shown ? WideSize : NarrowSize;
    FixedFrame::setContentSize(this, size.width(), size.height());
}

void frmMidiplayer::closeEvent(QCloseEvent *event)
{
    // The timers stop first, so that no tick reaches the control once it is closed.
    m_positionTimer->stop();
    m_introTimer->stop();
    m_control.close();
    m_playlist.save(m_store);
    m_closed = true;
    event->accept();
}

// A button may change the title, the display or the intro scan, so all of them are read back
// afterwards.
void frmMidiplayer::pressButton(int index)
{
    m_control.pressButton(index);
    refresh();
}

void frmMidiplayer::fillPlaylist()
{
    // Clearing also drops the selected row; refresh() sets it again from the control.
    m_list->clear();
    m_list->addItems(m_playlist.titles());
    refresh();
}

void frmMidiplayer::refresh()
{
    setWindowTitle(m_control.caption());
    m_display->showDisplay(m_control.display());
    // The control owns the selection and the list box follows. An index past the end, as with an
    // empty list, is left alone, and the list's signals are blocked so that this correction does
    // not pass for a choice by the user.
    if (m_list->currentRow() != m_control.selected() && m_control.selected() < m_list->count()) {
        const QSignalBlocker quiet(m_list);
        m_list->setCurrentRow(m_control.selected());
    }
    // Starting a running QTimer begins its interval anew. As the position timer calls this method
    // every 250 ms while the control is open, the 11 seconds would never run out without the
    // isActive() test.
    if (!m_control.introScanRunning())
        m_introTimer->stop();
    else if (!m_introTimer->isActive())
        m_introTimer->start();
}

void frmMidiplayer::choosePlace(int index)
{
    const QString path = m_places->itemData(index).toString();
    if (!MusicFolders::isReadable(path)) {
        Messages::show(QStringLiteral("Kann auf Laufwerk nicht zugreifen !\n"
                                      "Sie müssen ein Datenträger(Diskette) einlegen."),
                       QStringLiteral("MidiPlayer"), MessageSink::Icon::Error);
        m_places->setCurrentIndex(0);
        // Falls back to the first place, by a direct call because setCurrentIndex() triggers none.
        // The test ends the recursion: if the first place is unreadable too, its message is shown
        // and the browser stays as it was.
        if (index != 0)
            choosePlace(0);
        return;
    }
    m_placeIndex = index;
    enterFolder(path);
}

void frmMidiplayer::enterFolder(const QString &folder)
{
    // An unreadable folder changes nothing, so the files on show still belong to m_folder.
    if (!MusicFolders::isReadable(folder))
        return;
    m_folder = folder;
    // Cut in the middle, a long path keeps its start and its end visible; the tooltip has it
    // whole.
    m_folderPath->setText(
        m_folderPath->fontMetrics().elidedText(folder, Qt::ElideMiddle, m_folderPath->width()));
    m_folderPath->setToolTip(folder);
    m_folders->clear();
    m_folders->addItems(MusicFolders::subfolders(folder));
    m_files->clear();
    m_files->addItems(MusicFolders::midiFiles(folder));
}

void frmMidiplayer::addSelectedFile()
{
    QListWidgetItem *file = m_files->currentItem();
    // Without a current file, or with a full playlist, the request is dropped without a message.
    if (m_files->count() == 0 || !file || m_playlist.isFull())
        return;
    // The list shows bare file names, so m_folder has to go with them. The list box is rebuilt
    // only when the control reports that it took the file.
    if (m_control.add(m_folder, file->text()))
        fillPlaylist();
}
