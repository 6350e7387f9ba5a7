#pragma once

#include <QPointer>
#include <QWidget>

class QPlainTextEdit;

// "Notizblock": one note of at most 30000 characters, read from "Notiz.txt" of the program
// folder when the window opens and written back when it closes. A file that could not be
// read is only overwritten once the user has changed the note. Before a note with characters
// the file cannot hold is written, the user is told which and may go on writing instead.
class Notepadfrm : public QWidget
{
    Q_OBJECT

public:
    explicit Notepadfrm(const QString &programFolder, QWidget *parent = nullptr);
    ~Notepadfrm() override;

    QString filePath() const { return m_path; }
    // Writes the note; false (and a message) when it could not be written.
    bool save();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void keepWithinLimit();
    // True when the note may be written as it is: nothing would be lost, or the user agreed.
    bool mayLoseCharacters();

    QString m_path;
    QPlainTextEdit *m_text1 = nullptr;
    bool m_readFailed = false;
    bool m_saved = false;
    QPointer<QWidget> m_mainWindow;
    // The note the user agreed to write with its lost characters.
    QString m_agreedNote;
};
