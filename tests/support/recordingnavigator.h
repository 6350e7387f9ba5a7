/*
 * Replaces the real navigator in window tests: a test sets the answer members, lets the window act
 * and then compares the recorded lists. Calls with arguments mostly have a list of their own,
 * while the plain ones add a word to calls. Order is therefore known within a list but not between
 * two lists. Nothing is cleared between steps, so entries add up over the life of the object. Some
 * queries, such as activeTranslation(), only answer and leave no trace.
 */
#pragma once

#include "navigator.h"

#include <QComboBox>
#include <QList>
#include <QTest>
#include <QStringList>
#include <QWidget>

#include <functional>

// Readable passages in failed comparisons.
inline char *toString(const Passage &p)
{
    // QCOMPARE finds this overload through the type of its argument and frees the result with
    // delete[], so the text has to come from QTest::toString() or another new[].
    return QTest::toString(QStringLiteral("Passage(t%1 b%2 %3,%4 h%5 p%6)")
                               .arg(p.translation)
                               .arg(p.book)
                               .arg(p.chapter)
                               .arg(p.verse)
                               .arg(p.heading)
                               .arg(p.position));
}

// A navigator that records what the windows ask of it and answers as the test says: the quick
// menus return a fixed choice (or the current entry), everything else is only written down.
class RecordingNavigator : public Navigator
{
public:
    struct Opening
    {
        Passage passage;
        int selectionLength = 0;
        // Lets a test compare the whole list of openings in one QCOMPARE.
        friend bool operator==(const Opening &, const Opening &) = default;
    };
    struct QuickMenu
    {
        // Not owned: it points into the window under test and must not be used after that window
        // is gone.
        QComboBox *selector = nullptr;
        int currentEntry = -1;
        int colourLimit = 0; // the heading menu: 0
        // Filled by the heading menu only; the book menu leaves a default passage.
        Passage book;
    };

    void openInTextView(const Passage &passage, int selectionLength = 0) override
    {
        // Recorded before forwarding, so an opening that the forwarded call sets off in turn comes
        // later in the list.
        textViewOpenings.append({passage, selectionLength});
        if (forwardTextView)
            forwardTextView(passage, selectionLength);
    }
    void openInBookView(const Passage &passage) override { bookViewOpenings.append(passage); }
    int activeTranslation() override { return translationOfActiveView; }
    void showBookView() override { calls.append(QStringLiteral("bookView")); }
    void showBookInBookView(int book) override { booksInBookView.append(book); }
    void reopenBookView() override
    {
        // Noted twice: the word keeps the place among the other calls, the counter gives the
        // number directly.
        calls.append(QStringLiteral("reopenBookView"));
        ++reopened;
    }
    void showNotesList() override { calls.append(QStringLiteral("showNotesList")); }
    void playSound(Sound clip) override { sounds.append(clip); }
    int showBookQuickMenu(QComboBox *bookSelector, int currentEntry, int colourLimit) override
    {
        quickMenus.append({bookSelector, currentEntry, colourLimit, {}});
        // Entry 0 is a valid choice, hence >= 0: with bookChoice 0 and current entry 7 the answer
        // is 0, with -1 it is 7.
        return bookChoice >= 0 ? bookChoice : currentEntry;
    }
    int showHeadingQuickMenu(QComboBox *headingSelector, const Passage &book,
                             int currentEntry) override
    {
        quickMenus.append({headingSelector, currentEntry, 0, book});
        return headingChoice;
    }
    bool showSpeechWindow(const QString &speechText) override
    {
        // The text is kept even when hasSpeech makes the answer false, so a test can check what
        // would have been spoken.
        spoken.append(speechText);
        return hasSpeech;
    }
    void popUpBookFontSizeMenu() override { calls.append(QStringLiteral("fontSizeMenu")); }
    QPixmap bookSkinPicture() override { return skinPicture; }
    void applyAfterShowMode(QWidget *window) override { afterShown.append(window); }
    void paintBackground() override { calls.append(QStringLiteral("background")); }
    void showGoodWord() override { calls.append(QStringLiteral("goodWord")); }
    void showTip() override { calls.append(QStringLiteral("tip")); }
    void setupMenus(bool newLook) override
    {
        // The flag becomes part of the word, so calls shows both the order and the look asked for.
        calls.append(newLook ? QStringLiteral("menus:new") : QStringLiteral("menus:old"));
    }
    void releaseWindowEffects() override { calls.append(QStringLiteral("releaseEffects")); }
    bool midiOutputAvailable() override { return hasMidi; }
    void openMusicPlayer() override { calls.append(QStringLiteral("musicPlayer")); }
    bool soundOutputAvailable() override { return hasSoundOutput; }
    void applyFlatLook(QComboBox *combo) override { flatCombos.append(combo); }
    bool setNoteTip(QWidget *indicator, const QString &title, const QString &text) override
    {
        noteTips.append({indicator, title, text});
        return hasBalloons;
    }

    // Answers of the quick menus; negative: closed with "x" (the book menu then returns the
    // current entry, the heading menu -1).
    int bookChoice = -1;
    int headingChoice = -1;
    bool hasSpeech = false;
    bool hasMidi = false;
    // True from the start, unlike the three around it, so a test has to switch sound output off to
    // see a window without it.
    bool hasSoundOutput = true;
    bool hasBalloons = false;
    QPixmap skinPicture;
    int translationOfActiveView = 0;
    // Where the test wants text views really opened.
    std::function<void(const Passage &, int)> forwardTextView;

    QList<Opening> textViewOpenings;
    QList<Passage> bookViewOpenings;
    QList<int> booksInBookView;
    // Holds plain integers, which relies on Sound converting to int implicitly.
    QList<int> sounds;
    QList<QuickMenu> quickMenus;
    QStringList spoken;
    int reopened = 0;
    QList<QWidget *> afterShown;
    struct NoteTip
    {
        QWidget *indicator;
        QString title;
        QString text;
    };
    QList<QComboBox *> flatCombos;
    // NoteTip has no comparison operator, so tests check its members one by one.
    QList<NoteTip> noteTips;
    // The words are not always the method names: showBookView() leaves "bookView", but
    // showNotesList() leaves "showNotesList".
    QStringList calls;
};
