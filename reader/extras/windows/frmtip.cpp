/*
 * Shows one line of a tip file in a modal dialog and steps to another on request. The LineChooser
 * holds the lines and the current position; the label just displays what it returns, and each new
 * text is also announced for assistive technology. The check box is tied to its setting by
 * StartupOption, so closing the dialog needs no storing of its own.
 */
#include "frmtip.h"

#include "startupoption.h"

#include "accessibility.h"
#include "multibutton.h"
#include "toolboxpictures.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QScreen>

// CustomizeWindowHint turns off the default window hints, so the title bar has just what is listed
// here.
frmTip::frmTip(SettingsStore &store, const QString &programFolder, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
    , m_store(store)
    , m_chooser(LineChooser::seededNow())
{
    setObjectName(QStringLiteral("frmTip"));
    setWindowTitle(QStringLiteral("Tips und Tricks"));
    setModal(true);
    setFixedSize(470, 256);

    // The white picture area with the bulb, the heading and the tip.
    auto *area = new QFrame(this);
    area->setObjectName(QStringLiteral("Picture1"));
    area->setGeometry(10, 10, 340, 200);
    area->setFrameShape(QFrame::Box);
    // A plain frame does not paint its background by itself; without this the white set below
    // would not show. The labels inside stay transparent and let it through.
    area->setAutoFillBackground(true);
    QPalette white = area->palette();
    white.setColor(QPalette::Window, Qt::white);
    area->setPalette(white);

    auto *bulb = new QLabel(area);
    bulb->setPixmap(ToolboxPictures::themed(QStringLiteral("dialog-information"),
                                            QStringLiteral("!"), QColor(200, 150, 0))
                        .pixmap(32, 32));
    bulb->setGeometry(10, 10, 32, 32);
    auto *heading = new QLabel(QStringLiteral("Wußten Sie schon.."), area);
    QFont big = heading->font();
    big.setPointSize(13);
    big.setBold(true);
    heading->setFont(big);
    heading->setGeometry(52, 10, 270, 32);

    auto *line = new QFrame(area);
    line->setFrameShape(QFrame::HLine);
    line->setGeometry(10, 48, 320, 2);

    m_lblTipText = new QLabel(area);
    m_lblTipText->setObjectName(QStringLiteral("lblTipText"));
    // The lines come from a file anyone may edit: shown as written, never as markup.
    m_lblTipText->setTextFormat(Qt::PlainText);
    m_lblTipText->setWordWrap(true);
    m_lblTipText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_lblTipText->setGeometry(52, 60, 274, 132);

    m_cmdOK = new MultiButton(MultiButton::Flat, QStringLiteral("OK"), this);
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdOK->setGeometry(362, 10, 98, 28);
    // The Enter key thus closes the dialog.
    m_cmdOK->setDefault(true);
    m_cmdNextTip = new MultiButton(MultiButton::Flat, QStringLiteral("Nächster Tip"), this);
    m_cmdNextTip->setObjectName(QStringLiteral("cmdNextTip"));
    m_cmdNextTip->setGeometry(362, 44, 98, 28);
    m_chkLoadTipsAtStartup = new QCheckBox(QStringLiteral("&Tips beim Starten anzeigen"), this);
    m_chkLoadTipsAtStartup->setObjectName(QStringLiteral("chkLoadTipsAtStartup"));
    m_chkLoadTipsAtStartup->setGeometry(12, 220, 300, 28);
    StartupOption::bind(m_chkLoadTipsAtStartup, m_store, QLatin1String(OptionKey));

    connect(m_cmdOK, &MultiButton::clicked, this, &QDialog::accept);
    connect(m_cmdNextTip, &MultiButton::clicked, this, [this] {
        m_lblTipText->setText(m_chooser.next());
        Accessibility::announce(this, m_lblTipText->text());
    });

    // The lines must be loaded before text() is asked for the first tip.
    m_chooser.load(programFolder, QLatin1String(FileName), false);
    m_lblTipText->setText(m_chooser.text());
    Accessibility::announce(this, m_chooser.text());
    if (const QScreen *screen = (parent ? parent->screen() : this->screen()))
        move(screen->availableGeometry().center() - rect().center());
}
