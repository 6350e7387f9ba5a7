/*
 * Decorates the main window through one FensterkitClient: menu pictures, a flat look for combo
 * boxes, balloon tips and the closing animation. Menu actions are looked up by name in the frame
 * and paired with toolbox or themed pictures. Flat-look and tip objects are made on demand and
 * handed to Qt parents, so no member here points to them.
 */
#include "windoweffects.h"

#include "cflatcontrol.h"
#include "ctooltips.h"
#include "fensterkitclient.h"
#include "mdifrm.h"
#include "toolboxpictures.h"

#include <QAction>
#include <QComboBox>

#include <memory>

namespace {

// The menu items that get a picture, in order, with the toolbox button whose normal picture
// they take (-1: one of the window-arrangement pictures below).
struct PictureSource
{
    const char *item;
    int button;
};

// The button numbers jump from 7 to 11, so a row's position cannot stand in for its number.
constexpr PictureSource ButtonPictures[] = {
    {"MnuBuchöffnen", 0}, {"MnuTextöffnen", 1},  {"MnuMultisuche", 2}, {"MnuÜberschrift", 3},
    {"MnuMarktxt", 4},    {"mnuLesezeichen", 5}, {"mnuReadlist", 6},   {"mnuWSE", 7},
    {"MnuWecker", 11},    {"MnuMidiPlayer", 12}, {"MnuGoodWord", 13},  {"MnuTipTrick", 14},
    {"MnuWeb", 15},
};

QList<FensterkitClient::MenuPicture> menuPictures(MDIFrm &frame)
{
    QList<FensterkitClient::MenuPicture> pictures;
    for (const PictureSource &source : ButtonPictures) {
        // The names hold umlauts as UTF-8 bytes; read as Latin-1, "ö" would become two characters
        // and the lookup would use another name.
        pictures.append({frame.action(QString::fromUtf8(source.item)),
                         ToolboxPictures::buttonPicture(source.button)});
    }
    using ToolboxPictures::themed;
    const QColor arrange(70, 110, 160);
    pictures.append(
        {frame.action(QStringLiteral("Mnuuntereinander")),
         themed(QStringLiteral("view-split-top-bottom"), QStringLiteral("☰"), arrange)});
    pictures.append(
        {frame.action(QStringLiteral("Mnunebeneinander")),
         themed(QStringLiteral("view-split-left-right"), QStringLiteral("◫"), arrange)});
    pictures.append({frame.action(QStringLiteral("Mnuüberlappend")),
                     themed(QStringLiteral("window-duplicate"), QStringLiteral("❐"), arrange)});
    pictures.append({frame.action(QStringLiteral("MnuSymbol")),
                     themed(QStringLiteral("view-grid"), QStringLiteral("▦"), arrange)});
    return pictures;
}

} // namespace

WindowEffects::WindowEffects(MDIFrm &frame)
    : m_frame(frame)
    , m_client(std::make_unique<FensterkitClient>(&frame))
{
}

// Defined here because the header only forward-declares FensterkitClient, and unique_ptr needs the
// complete type to delete it.
WindowEffects::~WindowEffects() = default;

void WindowEffects::setupMenus(bool lightLook)
{
    m_client->setupMenus(lightLook, menuPictures(m_frame));
}

void WindowEffects::attachFlatLook(QComboBox *combo)
{
    QObject *subclass = m_client->subclasser();
    if (!subclass || !combo)
        return;
    // Owned by the combo's container, which drops it after the combo (children go in order).
    QObject *owner = combo->parent() ? combo->parent() : combo;
    auto *flat = new cFlatControl(subclass, owner);
    flat->Attach(combo);
}

bool WindowEffects::setNoteTip(QWidget *indicator, const QString &title, const QString &text)
{
    // The tip is kept as a direct child of its indicator, so this search finds the one made by an
    // earlier call. Tips of nested widgets are not taken for it.
    auto *tip = indicator->findChild<cTooltips *>(QString(), Qt::FindDirectChildrenOnly);
    if (!tip) {
        tip = new cTooltips(m_client->toolTips(), indicator);
        tip->Create(indicator->window(), cTooltips::BalloonStyle);
        tip->setTitle(QStringLiteral("Notiz(en)/Anmerkung(en) zum Text"));
        tip->setIcon(cTooltips::Information);
        tip->AddTool(indicator, 0, text);
        tip->setMaxTipWidth(400);
        tip->SetDelayTime(cTooltips::AutoPopup, 30000);
    }
    // An unavailable tip stays a child of the indicator, so the next call finds it again instead
    // of making another.
    if (!tip->isAvailable())
        return false;
    tip->setTitle(title);
    tip->SetTipText(text);
    return true;
}

void WindowEffects::release()
{
    m_client->animateAndRelease();
}
