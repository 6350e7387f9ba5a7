/*
 * Declares the object through which windows reach one another: they see it as a Navigator and need
 * not know the other groups. It holds pointers to the groups and references to the frame, the
 * state and the translations, and turns the interface's calls into calls on these. The groups are
 * declared by name only, so a change in one of their headers does not by itself touch the files
 * that include this one.
 */
#pragma once

#include "navigator.h"

#include <QObject>

#include <memory>

class AnnotationWindows;
class DeskWindows;
class ExtrasWindows;
class ReferenceWindows;
class BookSkins;
class BookViews;
class MainBackground;
class MDIFrm;
class MediaWindows;
class PersistedState;
class SearchWindows;
class SettingsStore;
class SoundClips;
class TextViews;
class TranslationTable;
class WindowEffects;

// The program's navigator: builds every window group in the main window's child-window area,
// hands each this object, registers their commands, and answers the windows' requests by
// asking the group concerned. Owned by the main window.
class AppNavigator : public QObject, public Navigator
{
    Q_OBJECT

public:
    // Nothing passed is owned; all must outlive the main window.
    AppNavigator(MDIFrm &frame, PersistedState &state, const TranslationTable &translations,
                 SettingsStore &store, const QString &programFolder);
    // Defined in the source file, where WindowEffects is a complete type, as the unique_ptr needs
    // for deleting it.
    ~AppNavigator() override;

    // The four accessors dereference pointers that the constructor sets, so use them only on a
    // finished navigator.
    TextViews &textViews() const { return *m_textViews; }
    BookViews &bookViews() const { return *m_bookViews; }
    SearchWindows &searchWindows() const { return *m_searchWindows; }
    AnnotationWindows &annotationWindows() const { return *m_annotationWindows; }

    // selectionLength counts only for a passage with a position.
    void openInTextView(const Passage &passage, int selectionLength = 0) override;
    void openInBookView(const Passage &passage) override;
    int activeTranslation() override;
    void showBookView() override;
    void showBookInBookView(int book) override;
    void reopenBookView() override;
    void showNotesList() override;
    void playSound(Sound clip) override;
    int showBookQuickMenu(QComboBox *bookSelector, int currentEntry, int colourLimit) override;
    int showHeadingQuickMenu(QComboBox *headingSelector, const Passage &book,
                             int currentEntry) override;
    // Answers true in every case.
    bool showSpeechWindow(const QString &speechText) override;
    void popUpBookFontSizeMenu() override;
    QPixmap bookSkinPicture() override;
    void applyAfterShowMode(QWidget *window) override;
    void paintBackground() override;
    void showGoodWord() override;
    void showTip() override;
    void setupMenus(bool newLook) override;
    void releaseWindowEffects() override;
    bool midiOutputAvailable() override;
    void openMusicPlayer() override;
    bool soundOutputAvailable() override;
    void applyFlatLook(QComboBox *combo) override;
    // False as well while the window effects do not exist yet.
    bool setNoteTip(QWidget *indicator, const QString &title, const QString &text) override;

private:
    MDIFrm &m_frame;
    PersistedState &m_state;
    const TranslationTable &m_translations;
    // The group pointers are null until the constructor's body sets them one after the other.
    TextViews *m_textViews = nullptr;
    BookViews *m_bookViews = nullptr;
    SearchWindows *m_searchWindows = nullptr;
    AnnotationWindows *m_annotationWindows = nullptr;
    SoundClips *m_sounds = nullptr;
    ReferenceWindows *m_referenceWindows = nullptr;
    ExtrasWindows *m_extrasWindows = nullptr;
    DeskWindows *m_deskWindows = nullptr;
    MediaWindows *m_mediaWindows = nullptr;
    MainBackground *m_background = nullptr;
    std::shared_ptr<BookSkins> m_skins;
    // Set almost last in the constructor; applyFlatLook and setNoteTip check for null.
    std::unique_ptr<WindowEffects> m_effects;
};
