#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QTextBrowser;

// The program's help: German HTML pages of the program folder's "hilfe" folder, shown with
// links between them, a search in the page and printing.
class FrmHelp : public QWidget
{
    Q_OBJECT

public:
    static QString folderName() { return QStringLiteral("hilfe"); }
    static QString startPage() { return QStringLiteral("index.html"); }

    explicit FrmHelp(const QString &programFolder, QWidget *parent = nullptr);

    // False when the help pages are missing.
    bool hasPages() const { return m_hasPages; }
    // A page of the help folder, such as "kalender.html".
    void showPage(const QString &page);
    // Looks for the text from the cursor on, forward or back; wraps once at the end.
    bool find(const QString &text, bool backward = false);
    void print();

private:
    QString m_folder;
    bool m_hasPages = false;
    QTextBrowser *m_browser = nullptr;
    QLineEdit *m_findText = nullptr;
    QLabel *m_findInfo = nullptr;
};
