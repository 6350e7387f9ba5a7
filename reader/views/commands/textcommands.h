#pragma once

#include "annotationmaker.h"
#include "textcommanddialogs.h"

#include <QObject>
#include <QMenu>
#include <QPointer>
#include <QString>

#include <functional>

class QAction;
class QTextDocument;
class QTextEdit;
class QWidget;
class TextCommandTarget;
struct TextViewContext;

// The commands on the text of the active view, gathered in the main window's context menu:
// fonts, selecting, copying, saving, printing, annotations, the reading list and speech.
class TextCommands : public QObject
{
    Q_OBJECT

public:
    // Fills menu with the command items. activeTarget names the window the commands act on;
    // none: they do nothing. owner's window owns the dialogs.
    TextCommands(TextViewContext &context, QMenu *menu,
                 std::function<TextCommandTarget *()> activeTarget, QWidget *owner);
    ~TextCommands() override;

    // Replaces the dialogs, as tests do to answer them.
    void setDialogs(TextCommandDialogs dialogs);
    const TextCommandDialogs &dialogs() const { return m_dialogs; }

    // A command item of the menu by name, nullptr for an unknown name.
    QAction *item(const QString &name) const;

    void changeFont();
    void restoreStandardFont();
    void MakeBookmark();
    void MakeMarkedText();
    void MakeNote();
    void selectAll();
    void selectSentence();
    void copy();
    // "Kopieren mit Stellenangabe": the selection after its reference and translation, as
    // plain and as rich text.
    void copyWithReference();
    void saveSelection();
    void saveText();
    void printSelection();
    void printText();
    void markChapterRead();
    void readAloud();

    // What the last read-aloud command handed to speech output.
    QString speechText() const { return m_speechText; }

    static QString capsIsReadCaption(int chapter);

private:
    void buildMenu();
    QTextEdit *activeText() const;
    void applyReadingFont(QTextEdit *text);
    // The save dialog until a name is chosen that may be written; empty when cancelled.
    QString chooseSaveTarget(bool offerCancel);
    void writeFile(const QString &path, const QByteArray &bytes);
    // The print dialog, then the pages; offset: where text starts in the window's text.
    void print(const QTextDocument &text, int offset, int pageCount);
    QString pageTitle(int first, int last) const;
    AnnotationMaker annotationMaker();

    TextViewContext &m_context;
    QPointer<QMenu> m_menu;
    std::function<TextCommandTarget *()> m_activeTarget;
    TextCommandDialogs m_dialogs;
    QString m_speechText;
};
