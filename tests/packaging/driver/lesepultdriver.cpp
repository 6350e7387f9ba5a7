// Drives the installed programs in the layout test. Loaded into Lesepult or LesepultUpdate as
// a Qt generic plugin (QT_QPA_GENERIC_PLUGINS=lesepultdriver), it answers their dialogs,
// takes the steps the test needs through the programs' own menus and buttons, and writes
// what it saw, line by line, to the file named in LESEPULT_DRIVER_REPORT. With
// LESEPULT_DRIVER_SHOW_TRANSLATIONS set it leaves the reader's translation selector open.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QGenericPlugin>
#include <QInputDialog>
#include <QAbstractItemView>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace {

class Driver : public QObject
{
public:
    Driver()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] { step(); });
        m_timer.start(150);
        QTimer::singleShot(120000, this, [this] { finish(QStringLiteral("timeout"), 2); });
    }

private:
    void report(const QString &line)
    {
        QFile file(qEnvironmentVariable("LESEPULT_DRIVER_REPORT"));
        if (file.open(QIODevice::Append | QIODevice::Text))
            file.write(line.toUtf8() + '\n');
    }

    void finish(const QString &line, int code)
    {
        report(line);
        m_timer.stop();
        QCoreApplication::exit(code);
    }

    static QWidget *topLevel(const QString &name)
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->objectName() == name && w->isVisible())
                return w;
        }
        return nullptr;
    }

    void answer(QWidget *modal)
    {
        if (modal->objectName() == QLatin1String("frmSkinSelect")) {
            auto *list = modal->findChild<QListWidget *>(QStringLiteral("List1"));
            if (!list || list->count() == 0)
                return finish(QStringLiteral("skin: none listed"), 1);
            list->setCurrentRow(0);
            report(QStringLiteral("skin: ") + list->currentItem()->text());
            modal->findChild<QPushButton *>(QStringLiteral("Command1_1"))->click();
            m_skinChosen = true;
        } else if (auto *input = qobject_cast<QInputDialog *>(modal)) {
            report(QStringLiteral("title: ") + input->textValue());
            input->accept();
        } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            const QString text = box->text().simplified();
            report(QStringLiteral("message: ") + text);
            if (box->icon() == QMessageBox::Critical)
                return finish(QStringLiteral("error shown"), 1);
            if (QAbstractButton *no = box->button(QMessageBox::No))
                no->click();
            else
                box->accept();
            if (text.contains(QLatin1String("ist installiert")))
                finish(QStringLiteral("imported"), 0);
        } else if (auto *dialog = qobject_cast<QDialog *>(modal)) {
            report(QStringLiteral("dialog: ") + dialog->objectName());
            dialog->reject();
        }
    }

    void step()
    {
        if (QWidget *modal = QApplication::activeModalWidget())
            return answer(modal);
        if (QCoreApplication::applicationName() != QLatin1String("Lesepult"))
            return; // LesepultUpdate imports its arguments by itself
        QWidget *main = topLevel(QStringLiteral("MDIFrm"));
        if (!main)
            return;
        switch (m_phase) {
        case 0:
            if (auto *open = main->findChild<QAction *>(QStringLiteral("MnuTextöffnen"))) {
                QTimer::singleShot(0, open, &QAction::trigger);
                ++m_phase;
            }
            break;
        case 1:
            if (auto *view = main->findChild<QWidget *>(QStringLiteral("FrmTxt"))) {
                auto *translations = view->findChild<QComboBox *>(QStringLiteral("Combo6"));
                QStringList titles;
                for (int i = 0; translations && i < translations->count(); ++i)
                    titles.append(translations->itemText(i));
                report(QStringLiteral("translations: ") + titles.join(u'|'));
                ++m_phase;
                // For a picture of the selector: leave it open and stop here.
                if (translations &&
                    qEnvironmentVariableIsSet("LESEPULT_DRIVER_SHOW_TRANSLATIONS")) {
                    // The last one, the newest import, as if the user had chosen it.
                    const int last = translations->count() - 1;
                    translations->setCurrentIndex(last);
                    Q_EMIT translations->activated(last);
                    view->showMaximized();
                    m_shown = translations;
                }
            }
            break;
        case 2:
            if (m_shown) {
                ++m_phase;
                break;
            }
            if (auto *skins = main->findChild<QAction *>(QStringLiteral("mnuBookSkins"))) {
                // Outside this handler: the dialog is modal, and a timer does not fire again
                // inside its own handler.
                QTimer::singleShot(0, skins, &QAction::trigger);
                ++m_phase;
            }
            break;
        default:
            // Dialogs shown after the main window close the list: it is opened again.
            if (m_shown) {
                if (!m_shown->view()->isVisible())
                    m_shown->showPopup();
                return;
            }
            if (!m_skinChosen)
                break;
            // F1: the help as the installed program shows it.
            if (!m_helpAsked) {
                if (auto *help = main->findChild<QAction *>(QStringLiteral("MnuHilfe1"))) {
                    QTimer::singleShot(0, help, &QAction::trigger);
                    m_helpAsked = true;
                }
            } else if (QWidget *help = topLevel(QStringLiteral("FrmHelp"))) {
                report(QStringLiteral("help: ") + help->windowTitle());
                finish(QStringLiteral("done"), 0);
            }
            break;
        }
    }

    QTimer m_timer;
    int m_phase = 0;
    bool m_skinChosen = false;
    bool m_helpAsked = false;
    QPointer<QComboBox> m_shown;
};

} // namespace

class DriverPlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "lesepultdriver.json")

public:
    QObject *create(const QString &, const QString &) override { return new Driver; }
};

#include "lesepultdriver.moc"
