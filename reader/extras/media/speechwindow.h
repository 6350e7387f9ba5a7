#pragma once

#include "speechcontrols.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QScrollBar;
class MultiButton;
class SpeechOutput;

// "Text zur Sprache": voices, speed and pitch, the test sentence, and Start / Pause / Stop
// for the prepared text; the word being spoken is selected in Text1. The buttons' logic is
// SpeechControls'.
class Speech : public QDialog
{
    Q_OBJECT

public:
    // Without voices the window says which packages to install and stays open without them.
    Speech(const QString &speechText, QWidget *owner = nullptr);
    ~Speech() override;

    SpeechOutput &output() { return *m_output; }
    SpeechControls &controls() { return *m_controls; }
    // Applies the voice at the list position as a click on it does.
    void chooseVoice(int position);

protected:
    void done(int result) override;

private:
    void build();
    void updateButtons();
    void showWord(int position, int length);

    SpeechOutput *m_output;
    std::unique_ptr<SpeechControls> m_controls;
    QListWidget *m_voices = nullptr;
    QScrollBar *m_speed = nullptr;
    QScrollBar *m_pitch = nullptr;
    QLabel *m_speedLabel = nullptr;
    QLabel *m_pitchLabel = nullptr;
    QLabel *m_picture = nullptr;
    QLabel *m_femalePicture = nullptr;
    QLabel *m_malePicture = nullptr;
    QPlainTextEdit *m_text = nullptr;
    MultiButton *m_start = nullptr;
    MultiButton *m_pause = nullptr;
    MultiButton *m_stop = nullptr;
};
