#pragma once

#include <QDialog>

class QPlainTextEdit;

// The modal editor of a note's text. It works on a buffer: "OK" puts the text into it,
// "Abbrechen" empties it, and closing the window otherwise leaves it as it was.
class FrmNotetextInput : public QDialog
{
    Q_OBJECT

public:
    static constexpr int MaxLength = 512;

    explicit FrmNotetextInput(const QString &buffer, QWidget *parent = nullptr);

    // The buffer as the editor left it.
    QString buffer() const { return m_buffer; }

    // Shows the editor modally and returns the buffer afterwards.
    static QString edit(QWidget *owner, const QString &buffer);

    static QString prompt();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void keepWithinLength();

    QString m_buffer;
    QPlainTextEdit *m_text = nullptr;
};
