/*
 * Carries out the three background commands on the child-window area. A new choice goes into the
 * settings first, and DoBackgroundPattern() then reads it back from there and paints it, so
 * startup and menu can share one path. clear() does not take that path and sets the plain brush
 * itself.
 */
#include "mainbackground.h"

#include "backgroundsetting.h"
#include "frmpattern.h"

#include "commandids.h"
#include "commandregistry.h"
#include "picturedialog.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMdiArea>
#include <QScreen>

MainBackground::MainBackground(QMdiArea *area, SettingsStore &store, QObject *parent)
    : QObject(parent)
    , m_area(area)
    , m_store(store)
{
    // exec() blocks until the dialog closes, and the dialog still exists when its result is read.
    m_choosePattern = [](QWidget *owner) {
        frmPattern dialog(owner);
        dialog.exec();
        return dialog.chosenPattern();
    };
}

void MainBackground::registerCommands(CommandRegistry &commands)
{
    // The commands capture this, so the registry must not run them once this object is gone.
    commands.set(CommandId::BackgroundFromFile, [this] { chooseFile(); });
    commands.set(CommandId::BackgroundBuiltIn, [this] { choosePattern(); });
    commands.set(CommandId::BackgroundNone, [this] { clear(); });
}

void MainBackground::DoBackgroundPattern()
{
    const QImage picture = BackgroundSetting::read(m_store).picture();
    if (picture.isNull())
        return;
    // Tiled once over the whole screen, as large as the area can ever grow.
    const QScreen *screen = m_area->screen() ? m_area->screen() : QGuiApplication::primaryScreen();
    // The fixed size serves when there is no screen at all.
    const QSize size = screen ? screen->size() : QSize(1024, 768);
    m_area->setBackground(QPixmap::fromImage(BackgroundTiling::tiled(picture, size)));
    m_painted = true;
}

void MainBackground::chooseFile()
{
    const QString file = FileDialogs::PictureOpenDialog(
        m_area->window(), QString(), QStringLiteral("Bilder (*.bmp,*.jpg)|*.bmp;*.jpg"),
        QStringLiteral("Öffnen..."));
    // No file was chosen: setting and background stay as they are.
    if (file.isEmpty())
        return;
    // The path is stored, not the picture, so the file is read anew at each painting.
    BackgroundSetting::write(m_store, file);
    DoBackgroundPattern();
}

void MainBackground::choosePattern()
{
    const int chosen = m_choosePattern(m_area->window());
    if (chosen < 0)
        return;
    BackgroundSetting::write(m_store, BackgroundSetting::patternText(chosen));
    DoBackgroundPattern();
}

void MainBackground::clear()
{
    BackgroundSetting::write(m_store, QString());
    // The area's own dark grey again; the window keeps its state and only repaints.
    m_area->setBackground(m_area->palette().brush(QPalette::Dark));
    m_painted = false;
    // Pending events are handled here, so other handlers can run before clear() returns.
    QCoreApplication::processEvents();
    m_area->viewport()->update();
}
