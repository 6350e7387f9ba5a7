#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class BibleRegister;
class MDIFrm;
class Navigator;
class QMdiArea;
class QMdiSubWindow;
class TranslationTable;

// The explanations, the register and the abbreviations as child windows of an area, one of
// each: opening one that is open brings it forward (the explanations read their file anew).
class ReferenceWindows : public QObject
{
    Q_OBJECT

public:
    // Nothing passed is owned; all must outlive this object.
    ReferenceWindows(QMdiArea *area, const QString &programFolder,
                     const BibleRegister &bibleRegister, const TranslationTable &translations,
                     Navigator &navigator, QObject *parent = nullptr);

    QWidget *showExplanations();
    QWidget *showRegister();
    QWidget *showAbbreviations();

private:
    QWidget *show(QPointer<QMdiSubWindow> &frame, const std::function<QWidget *()> &make);

    QMdiArea *m_area;
    QString m_programFolder;
    const BibleRegister &m_register;
    const TranslationTable &m_translations;
    Navigator &m_navigator;
    QPointer<QMdiSubWindow> m_wseFrame;
    QPointer<QMdiSubWindow> m_registerFrame;
    QPointer<QMdiSubWindow> m_kurzelFrame;
};

// Gives the main window's items "Wort und Sacherklärung" (F9, toolbox), "Bibelregister"
// (Ctrl+B, toolbox) and "Abkürzungen" (Ctrl+A) their commands.
ReferenceWindows *installReferenceWindows(MDIFrm &frame, const QString &programFolder,
                                          const BibleRegister &bibleRegister,
                                          const TranslationTable &translations,
                                          Navigator &navigator);
