/*
 * Runs the dialog that reads a text aloud with a chosen voice, speed and pitch. Clicks go to
 * SpeechControls, which decides what happens and which buttons may be used; the window then reads
 * that state back through updateButtons(). In the other direction, signals of SpeechOutput change
 * the title, reset the controls when the audio stops and mark the word being spoken. The widgets
 * have to be built before the signals are connected and the voices listed.
 */
#include "speechwindow.h"

#include "mediapictures.h"

#include "messagesink.h"
#include "multibutton.h"
#include "speechoutput.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>

Speech::Speech(const QString &speechText, QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint)
    , m_output(new SpeechOutput(SpeechOutput::Output::Speakers, this))
    , m_controls(std::make_unique<SpeechControls>(*m_output, speechText))
{
    setObjectName(QStringLiteral("Speech"));
    setWindowTitle(QStringLiteral("Text zur Sprache"));
    build();
    connect(m_output, &SpeechOutput::audioStarted, this,
            [this] { setWindowTitle(QStringLiteral("Audio start")); });
    connect(m_output, &SpeechOutput::audioStopped, this, [this] {
        setWindowTitle(QStringLiteral("Audio stop"));
        // The controls must hear of the stop first, because updateButtons() reads its answers from
        // them.
        m_controls->audioStopped();
        updateButtons();
    });
    connect(m_output, &SpeechOutput::wordReached, this, &Speech::showWord);

    const QList<SpeechVoice> &voices = m_output->engine().voices();
    // Rows follow the order of the engine's voices, so a row number can be handed to chooseVoice()
    // as the voice's position.
    for (const SpeechVoice &voice : voices)
        m_voices->addItem(voice.name);
    if (voices.isEmpty()) {
        Messages::show(QStringLiteral("Keine SpeechEngine vorhanden !!!\n"
                                      "Bitte Installieren Sie diese Komponenten :\n"
                                      "libespeak-ng1 und espeak-ng-data\n"
                                      "(SpeechEngine und Sprachdaten)"),
                       QStringLiteral("Sprachausgabe"), MessageSink::Icon::Information);
    } else if (voices.size() > 1) {
        // With two or more voices the second is preselected; a single voice stays unselected until
        // it is clicked. Setting the row does not emit itemClicked, so the voice has to be chosen
        // explicitly in the next step.
        m_voices->setCurrentRow(1);
        chooseVoice(1);
    }
    updateButtons();
}

Speech::~Speech() = default;

// Lays out all widgets at fixed positions and connects them. It needs m_controls to exist already,
// because the text box is filled from it here.
void Speech::build()
{
    setFixedSize(460, 352);
    auto *settings = new QGroupBox(QStringLiteral("Einstellung"), this);
    settings->setObjectName(QStringLiteral("Frame1"));
    settings->setGeometry(8, 6, 444, 134);
    auto *language = new QLabel(QStringLiteral("Sprache"), settings);
    language->move(10, 20);
    m_voices = new QListWidget(settings);
    m_voices->setObjectName(QStringLiteral("List1"));
    m_voices->setGeometry(10, 38, 200, 88);
    m_voices->setAccessibleName(QStringLiteral("Sprache"));
    connect(m_voices, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { chooseVoice(m_voices->row(item)); });

    m_speedLabel = new QLabel(settings);
    m_speedLabel->setObjectName(QStringLiteral("Label2"));
    m_speedLabel->setGeometry(222, 22, 150, 16);
    m_speed = new QScrollBar(Qt::Horizontal, settings);
    m_speed->setObjectName(QStringLiteral("HScroll1"));
    m_speed->setGeometry(222, 40, 150, 17);
    m_speed->setFocusPolicy(Qt::StrongFocus);
    m_speed->setAccessibleName(QStringLiteral("Geschwindigkeit"));
    m_pitchLabel = new QLabel(settings);
    m_pitchLabel->setObjectName(QStringLiteral("Label3"));
    m_pitchLabel->setGeometry(222, 66, 150, 16);
    m_pitch = new QScrollBar(Qt::Horizontal, settings);
    m_pitch->setObjectName(QStringLiteral("HScroll2"));
    m_pitch->setGeometry(222, 84, 150, 17);
    m_pitch->setFocusPolicy(Qt::StrongFocus);
    m_pitch->setAccessibleName(QStringLiteral("Stimmhöhe"));
    connect(m_speed, &QScrollBar::valueChanged, this, [this](int value) {
        // Without a voice a moved slider changes neither the engine nor the label. The same holds
        // for the pitch below.
        if (!m_controls->hasVoices())
            return;
        m_controls->setSpeed(value);
        m_speedLabel->setText(QStringLiteral("Geschw.: %1").arg(value));
    });
    connect(m_pitch, &QScrollBar::valueChanged, this, [this](int value) {
        if (!m_controls->hasVoices())
            return;
        m_controls->setPitch(value);
        m_pitchLabel->setText(QStringLiteral("Stimme   : %1").arg(value));
    });

    m_picture = new QLabel(settings);
    m_picture->setObjectName(QStringLiteral("Picture1"));
    m_picture->setGeometry(384, 18, 48, 48);
    m_picture->setFrameShape(QFrame::StyledPanel);
    // This label and the next stay hidden and merely hold the two portraits; chooseVoice() copies
    // the fitting one into the visible picture.
    m_femalePicture = new QLabel(this);
    m_femalePicture->setObjectName(QStringLiteral("Image1_0"));
    m_femalePicture->setPixmap(
        MediaPictures::speechPicture(MediaPictures::SpeechPicture::FemaleVoice));
    m_femalePicture->hide();
    m_malePicture = new QLabel(this);
    m_malePicture->setObjectName(QStringLiteral("Image1_1"));
    m_malePicture->setPixmap(MediaPictures::speechPicture(MediaPictures::SpeechPicture::MaleVoice));
    m_malePicture->hide();
    auto *test = new MultiButton(MultiButton::Flat, QStringLiteral("Test"), settings);
    test->setObjectName(QStringLiteral("cmdTest"));
    test->setGeometry(378, 98, 60, 26);
    connect(test, &MultiButton::clicked, this, [this] {
        m_controls->test();
        updateButtons();
    });

    auto *textFrame = new QGroupBox(QStringLiteral("Text"), this);
    textFrame->setObjectName(QStringLiteral("Frame2"));
    textFrame->setGeometry(8, 146, 444, 150);
    m_text = new QPlainTextEdit(textFrame);
    m_text->setObjectName(QStringLiteral("Text1"));
    m_text->setReadOnly(true);
    m_text->setAccessibleName(QStringLiteral("Vorzulesender Text"));
    m_text->setGeometry(10, 22, 424, 120);
    QFont font = m_text->font();
    font.setPointSizeF(9.75);
    m_text->setFont(font);
    // The text to be read shows from the start, so the user sees what Start will read.
    m_text->setPlainText(m_controls->text());

    // These buttons carry a picture and no text, so the tip also serves as the name a screen
    // reader speaks. They are 44 wide and placed 48 apart, which leaves a gap of 4 pixels.
    const auto pictureButton = [this](const QString &name, const QString &tip, int x) {
        auto *button = new MultiButton(MultiButton::Flat, QString(), this);
        button->setObjectName(name);
        button->setToolTip(tip);
        button->setAccessibleName(tip);
        button->setGeometry(x, 304, 44, 36);
        button->setIconSize(QSize(40, 32));
        return button;
    };
    m_start = pictureButton(QStringLiteral("Command1"), QStringLiteral("Start"), 160);
    m_pause = pictureButton(QStringLiteral("Command3"), QStringLiteral("Pause"), 208);
    m_stop = pictureButton(QStringLiteral("Command4"), QStringLiteral("Stop"), 256);
    const auto icon = [](MediaPictures::SpeechPicture picture) {
        QIcon i(MediaPictures::speechPicture(picture, true));
        // Supplying a disabled pixmap makes Qt show the veiled picture instead of deriving a grey
        // one itself, so updateButtons() has only to enable or disable the button.
        i.addPixmap(MediaPictures::speechPicture(picture, false), QIcon::Disabled);
        return i;
    };
    m_start->setIcon(icon(MediaPictures::SpeechPicture::Start));
    m_pause->setIcon(icon(MediaPictures::SpeechPicture::Pause));
    m_stop->setIcon(icon(MediaPictures::SpeechPicture::Stop));
    connect(m_start, &MultiButton::clicked, this, [this] {
        m_controls->start();
        // Replacing the text resets the cursor and with it the marked word, so it is done just
        // when the text really differs. An empty shown text leaves the box as it is.
        if (!m_controls->shownText().isEmpty() && m_text->toPlainText() != m_controls->shownText())
            m_text->setPlainText(m_controls->shownText());
        updateButtons();
    });
    connect(m_pause, &MultiButton::clicked, this, [this] {
        m_controls->pause();
        updateButtons();
    });
    connect(m_stop, &MultiButton::clicked, this, [this] {
        m_controls->stop();
        updateButtons();
    });
}

// Makes the voice at a list row current and brings sliders, labels and portrait in line with it.
// If the row is out of range or the controls refuse the voice, everything on screen stays as it
// was.
void Speech::chooseVoice(int position)
{
    if (position < 0 || position >= m_voices->count() || !m_controls->chooseVoice(position))
        return;
    const SpeechEngine &engine = m_output->engine();
    {
        // Setting a range moves a value that lies outside it and would emit valueChanged. If a
        // slider stood at 0 and the new range began at 80, the handler would send 80 to the engine
        // before its real speed is read in the lines below. The blockers prevent that and end with
        // this scope, so the user's own moves are reported again.
        const QSignalBlocker quietSpeed(m_speed);
        const QSignalBlocker quietPitch(m_pitch);
        m_speed->setRange(engine.speedMinimum(), engine.speedMaximum());
        m_speed->setValue(engine.speed());
        m_pitch->setRange(engine.pitchMinimum(), engine.pitchMaximum());
        m_pitch->setValue(engine.pitch());
    }
    // The blocked handlers did not write the labels, so both are set here from the engine's
    // values.
    m_speedLabel->setText(QStringLiteral("Geschw.: %1").arg(engine.speed()));
    m_pitchLabel->setText(QStringLiteral("Stimme   : %1").arg(engine.pitch()));
    // The portrait is chosen from the voice's name as listed; a name that maps to neither kind
    // clears the picture left by the voice before.
    switch (SpeechControls::pictureFor(m_voices->item(position)->text())) {
    case SpeechControls::VoicePicture::Female:
        m_picture->setPixmap(m_femalePicture->pixmap());
        break;
    case SpeechControls::VoicePicture::Male:
        m_picture->setPixmap(m_malePicture->pixmap());
        break;
    case SpeechControls::VoicePicture::None:
        m_picture->clear();
        break;
    }
}

// Copies the state of the controls to the Start and Pause buttons. It has to follow each action
// that can change this state, which is why the click handlers and the audioStopped handler end
// with it. Start's tip is renewed as well, since the controls supply it along with the enabled
// state.
void Speech::updateButtons()
{
    m_start->setEnabled(m_controls->startEnabled());
    m_start->setToolTip(m_controls->startTip());
    m_pause->setEnabled(m_controls->pauseEnabled());
}

// Marks the spoken word by selecting it in the text box. The test phrase is not the text in the
// box, so its word positions would mark unrelated places and are ignored.
void Speech::showWord(int position, int length)
{
    if (m_text->toPlainText().isEmpty() || m_controls->speakingTest())
        return;
    QTextCursor cursor = m_text->textCursor();
    cursor.setPosition(position);
    // A length of 0 still marks one character, and the end is held inside the text. In a text of
    // 20 characters, position 18 with length 5 would reach 23 and is cut to 20. KeepAnchor leaves
    // the start fixed, so the move creates a selection.
    cursor.setPosition(
        std::min<int>(position + std::max(length, 1), int(m_text->toPlainText().size())),
        QTextCursor::KeepAnchor);
    m_text->setTextCursor(cursor);
    m_text->setFocus();
}

// The close button and Escape also arrive here, through QDialog's reject(). The output is told to
// stop before the dialog finishes, so speech is ended on each of these ways out and not left to
// the destructor.
void Speech::done(int result)
{
    m_output->stopAndDiscard();
    QDialog::done(result);
}
