/*
 * Lets the user pick a picture for the book view from a list, or go back to the built-in one.
 * fillList keeps the listing, and each list item carries an index into its files, which
 * chooseSelected turns back into a file for BookSkins to load. The result goes out through the
 * m_apply callback, which installBookSkins ties to the book view, and the window closes only after
 * a choice has succeeded.
 */
#include "frmskinselect.h"

#include "bookart.h"
#include "bookviews.h"
#include "frmbook.h"

#include "commandids.h"
#include "commandregistry.h"
#include "messagesink.h"
#include "multibutton.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPixmap>
#include <QVBoxLayout>

#include <memory>

namespace {

const QString Title = QStringLiteral("Skins");

void showError()
{
    Messages::show(QStringLiteral("Skin Data konnte nicht geladen werden !"), Title,
                   MessageSink::Icon::Error);
}

} // namespace

FrmSkinSelect::FrmSkinSelect(BookSkins &skins, ApplyPicture apply, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
    , m_skins(skins)
    , m_apply(std::move(apply))
{
    setObjectName(QStringLiteral("frmSkinSelect"));
    setWindowTitle(QStringLiteral("Skin"));

    auto *frame = new QGroupBox(QStringLiteral("Verfügbare Skins"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    m_list = new QListWidget(frame);
    m_list->setObjectName(QStringLiteral("List1"));
    QFont bold = m_list->font();
    bold.setBold(true);
    bold.setPointSizeF(9.75);
    m_list->setFont(bold);
    (new QVBoxLayout(frame))->addWidget(m_list);

    const std::array<QString, 3> captions = {QStringLiteral("Abbrechen"), QStringLiteral("Ok"),
                                             QStringLiteral("Orginal Skin")};
    auto *row = new QHBoxLayout;
    // The row runs Cancel, BuiltIn, Ok, that is 0, 2, 1, while captions and m_buttons are indexed
    // by the enum value; captions[2] is therefore the middle button.
    for (const int b : {Cancel, BuiltIn, Ok}) {
        m_buttons[b] = new MultiButton(MultiButton::Flat, captions[b], this);
        m_buttons[b]->setObjectName(QStringLiteral("Command1_%1").arg(b));
        m_buttons[b]->setCursor(BookArt::handCursor());
        // Keeps Enter in the list from pressing a button, which QDialog would otherwise do with an
        // auto-default one.
        m_buttons[b]->setAutoDefault(false);
        row->addWidget(m_buttons[b]);
    }
    m_list->setCursor(BookArt::handCursor());
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(row);
    resize(360, 300);
    setFixedSize(size());

    connect(m_buttons[Cancel], &MultiButton::clicked, this, &QDialog::close);
    connect(m_buttons[Ok], &MultiButton::clicked, this, &FrmSkinSelect::chooseSelected);
    connect(m_buttons[BuiltIn], &MultiButton::clicked, this, &FrmSkinSelect::chooseBuiltIn);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &FrmSkinSelect::chooseSelected);
    fillList();
}

void FrmSkinSelect::fillList()
{
    m_listing = m_skins.list();
    if (m_listing.files.isEmpty()) {
        Messages::show(QStringLiteral("Keine Skins vorhanden !"), Title,
                       MessageSink::Icon::Information);
        return;
    }
    for (const BookSkins::Entry &entry : m_listing.entries) {
        auto *item = new QListWidgetItem(entry.name, m_list);
        item->setData(Qt::UserRole, entry.fileIndex);
    }
}

void FrmSkinSelect::chooseSelected()
{
    const QListWidgetItem *item = m_list->currentItem();
    // The current item can be unselected, and there may be none at all, so both are checked.
    if (!item || !item->isSelected()) {
        Messages::show(QStringLiteral("Sie mussen erst einen Eintrag auswählen !"), Title,
                       MessageSink::Icon::Information);
        return;
    }
    QImage picture;
    const QString file = m_listing.files.value(item->data(Qt::UserRole).toInt());
    // On failure the window stays open for another choice, and the book keeps its picture.
    if (m_skins.choose(file, &picture) != BookSkins::Choice::Applied) {
        showError();
        return;
    }
    // An empty std::function would throw when called.
    if (m_apply)
        m_apply(QPixmap::fromImage(picture));
    close();
}

void FrmSkinSelect::chooseBuiltIn()
{
    m_skins.chooseBuiltIn();
    if (m_apply)
        m_apply(QPixmap());
    close();
}

std::shared_ptr<BookSkins> installBookSkins(CommandRegistry &commands, QWidget *dialogParent,
                                            BookViews &bookViews, SettingsStore &store,
                                            const QString &programFolder)
{
    auto skins = std::make_shared<BookSkins>(store, programFolder);
    QWidget *parent = dialogParent;
    BookViews *views = &bookViews;
    // The command holds its own share of the skins, so the reference given to each window stays
    // valid as long as the command is registered, even if the caller drops the returned pointer.
    commands.set(CommandId::BookSkins, [skins, parent, views] {
        // show() returns at once and the choice comes later, so the callback holds a copy of the
        // pointer and no reference to a local variable.
        const auto apply = [views](const QPixmap &picture) {
            views->showBookView()->setBookPicture(picture);
        };
        auto *window = new FrmSkinSelect(*skins, apply, parent);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setModal(true);
        window->show();
    });
    return skins;
}
