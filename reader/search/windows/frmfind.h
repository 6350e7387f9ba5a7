#pragma once

#include "navigator.h"

#include <QString>
#include <QWidget>

#include <array>
#include <chrono>

class BibleSearch;
class CounterDisplay;
class PersistedState;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class MultiButton;
class SearchField;
class TranslationTable;

// The multi-search ("Multisuche"): finds a text in any set of books of one translation, lists
// every match with its verse, shows a match in its verse and opens it in a view. One search at
// a time; while it runs the window stays responsive and the search can be cancelled.
class FrmFind : public QWidget
{
    Q_OBJECT

public:
    static constexpr int CollapsedTwips = 4050; // the window's height with the upper part only
    static constexpr int ExpandedTwips = 7875;
    static constexpr int ContentWidth = 560;
    static constexpr int MaxSearchLength = 100;
    static inline const QString NoBookChosen =
        QStringLiteral("Kein Buch ausgewählt – bitte Bücher ankreuzen");

    // Nothing passed is owned; all must outlive the window.
    FrmFind(PersistedState &state, const TranslationTable &translations, Navigator &navigator,
            QWidget *parent = nullptr);
    ~FrmFind() override;

    // A preset of `Combo2`: clears every tick of the book list, then ticks its range.
    void choosePreset(int entry);
    // The search as the search button or Enter starts it; returns when it has ended.
    void search();
    // What the cancel button does: the running search stops before its next find.
    void cancelSearch();
    bool isSearching() const { return m_searching; }
    // Shows result row in the verse box with the search text selected.
    void showResult(int row);
    // `Command3(which)`: 0 a new text view, 1 the book view.
    void openResult(int which);
    // `Check2`: the lower part shown (and the window high) or hidden.
    void setResultsShown(bool shown);

    QString lastSearchText() const { return m_lastSearchText; }
    int searchTranslation() const { return m_searchTranslation; }
    // How often the search lets pending events through (and announces keepAlive()).
    void setKeepAliveInterval(std::chrono::milliseconds interval)
    {
        m_keepAliveInterval = interval;
    }

    QComboBox *searchField() const { return m_combo1; }
    QListWidget *bookList() const { return m_list1; }
    QListWidget *resultList() const { return m_list2; }
    QLabel *infoLabel() const { return m_infoLabel; }
    CounterDisplay *counterDisplay() const { return m_counter; }

Q_SIGNALS:
    // Between finds while a search runs, after pending events went through.
    void keepAlive();
    void searchFinished();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildControls();
    void loadControls();
    void setSearching(bool searching);
    void updateOpeners();
    void sound(Navigator::Sound clip) const;
    void closeFrame();

    PersistedState &m_state;
    const TranslationTable &m_translations;
    Navigator &m_navigator;

    QFrame *m_frame1 = nullptr;
    QLabel *m_label1 = nullptr;
    QComboBox *m_combo1 = nullptr;
    std::array<QCheckBox *, 2> m_check1{};
    QListWidget *m_list1 = nullptr;
    QComboBox *m_combo2 = nullptr;
    QComboBox *m_combo3 = nullptr;
    MultiButton *m_command1 = nullptr;
    MultiButton *m_command2 = nullptr;
    QCheckBox *m_check2 = nullptr;
    QFrame *m_frame2 = nullptr;
    QListWidget *m_list2 = nullptr;
    QPlainTextEdit *m_text1 = nullptr;
    std::array<MultiButton *, 2> m_command3{};
    QFrame *m_infoliste = nullptr;
    QLabel *m_infoLabel = nullptr;
    CounterDisplay *m_counter = nullptr;
    SearchField *m_searchField = nullptr;

    int m_searchTranslation = -1;
    QString m_lastSearchText;
    bool m_searching = false;
    bool m_cancelFlag = false;
    bool m_closeWhenDone = false;
    BibleSearch *m_engine = nullptr;
    std::chrono::milliseconds m_keepAliveInterval{20};
};
