/*
 * Shows one add-in at a time: its picture, its description and its numbered links to Bible
 * passages. The constructor fills the upper list with the titles it can read and remembers the
 * slot behind each. Choosing an entry reads that add-in's file into m_addIn, and the link label
 * and both jump buttons then work from this copy. A jump turns the chosen link into a passage and
 * hands it to the navigator.
 */
#include "frmgrafic.h"

#include "addinlist.h"
#include "addinpicture.h"

#include "bookcatalogue.h"
#include "handcursor.h"
#include "messagesink.h"
#include "multibutton.h"
#include "navigator.h"
#include "passage.h"
#include "programfolder.h"

#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>

namespace {

constexpr QSize PictureSize(644, 484);

// The jump buttons' pictures: an open book, and a page of lines.
QIcon buttonPicture(bool textView)
{
    QPixmap picture(24, 24);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 40, 20), 1.2));
    if (textView) {
        p.setBrush(Qt::white);
        p.drawRect(QRectF(5.5, 2.5, 13, 19));
        // Gives five lines, at y = 6, 9, 12, 15 and 18.
        for (int y = 6; y <= 18; y += 3)
            p.drawLine(QPointF(8, y), QPointF(16, y));
    } else {
        p.setBrush(QColor(150, 40, 40));
        p.drawRoundedRect(QRectF(1.5, 4.5, 21, 16), 2, 2);
        p.setBrush(QColor(250, 246, 230));
        p.drawRect(QRectF(3.5, 5.5, 8, 13));
        p.drawRect(QRectF(12.5, 5.5, 8, 13));
    }
    return QIcon(picture);
}

QLabel *caption(const QString &text, const QRect &geometry, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(geometry);
    return label;
}

} // namespace

FrmGrafic::FrmGrafic(const AddInList &list, Navigator &navigator, const QString &pictureFolder,
                     QWidget *parent)
    : QWidget(parent)
    , m_navigator(navigator)
    , m_list(list)
    , m_pictureFolder(pictureFolder)
{
    setObjectName(QStringLiteral("FrmGrafic"));
    setWindowTitle(QStringLiteral("Grafiken und Karten"));

    // Left edge of the right-hand column: 644 + 16 = 660, which leaves 8 pixels on either side of
    // the picture. The window's width is reckoned from it as well, 660 + 308 = 968.
    const int right = PictureSize.width() + 16;
    caption(QStringLiteral("Überschrift"), QRect(right, 8, 300, 18), this);
    m_combo1 = new QComboBox(this);
    m_combo1->setObjectName(QStringLiteral("Combo1"));
    m_combo1->setToolTip(QStringLiteral("Auswahl AddIns-Grafik"));
    m_combo1->setAccessibleName(QStringLiteral("Grafik oder Karte"));
    m_combo1->setGeometry(right, 28, 300, 24);

    m_picture1 = new QLabel(this);
    m_picture1->setObjectName(QStringLiteral("Picture1"));
    m_picture1->setFrameShape(QFrame::Panel);
    m_picture1->setFrameShadow(QFrame::Sunken);
    m_picture1->setAlignment(Qt::AlignCenter);
    m_picture1->setGeometry(QRect(QPoint(8, 8), PictureSize));

    caption(QStringLiteral("Beschreibung der Grafik oder Karte"), QRect(right, 62, 300, 18), this);
    m_text1 = new QPlainTextEdit(this);
    m_text1->setObjectName(QStringLiteral("Text1"));
    m_text1->setReadOnly(true);
    m_text1->setToolTip(QStringLiteral("Beschreibung zum Bild"));
    m_text1->setAccessibleName(QStringLiteral("Beschreibung der Grafik oder Karte"));
    m_text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text1->setGeometry(right, 82, 300, 320);

    caption(QStringLiteral("Links zu den Textstellen"), QRect(right, 410, 300, 18), this);
    m_combo2 = new QComboBox(this);
    m_combo2->setObjectName(QStringLiteral("Combo2"));
    m_combo2->setToolTip(QStringLiteral("Auswahl Link"));
    m_combo2->setAccessibleName(QStringLiteral("Link zur Textstelle"));
    m_combo2->setGeometry(right, 430, 56, 24);
    // Shown from 1 but indexed from 0, so entry "1" stands for links[0].
    for (int k = 1; k <= AddInFile::LinkCount; ++k)
        m_combo2->addItem(QString::number(k));
    m_lblInfo = new QLabel(this);
    m_lblInfo->setObjectName(QStringLiteral("lblInfo"));
    m_lblInfo->setToolTip(QStringLiteral("Link Buch,Kapitel,Vers"));
    m_lblInfo->setGeometry(right + 64, 430, 236, 24);
    const QString tips[2] = {QStringLiteral("In der Buchansicht zeigen"),
                             QStringLiteral("In der Textansicht zeigen")};
    // Index 0 is the book view and 1 the text view; the pictures, the tips and the jump()
    // connections below all rely on this order.
    for (int i = 0; i < 2; ++i) {
        m_command3[i] = new MultiButton(MultiButton::Flat, QString(), this);
        m_command3[i]->setObjectName(QStringLiteral("Command3_%1").arg(i));
        m_command3[i]->setIcon(buttonPicture(i == 1));
        m_command3[i]->setIconSize(QSize(24, 24));
        m_command3[i]->setToolTip(tips[i]);
        m_command3[i]->setAccessibleName(tips[i]);
        m_command3[i]->setCursor(HandCursor::cursor());
        m_command3[i]->setGeometry(right + 56 * i, 460, 48, 32);
    }
    setFixedSize(right + 308, PictureSize.height() + 16);

    // Slots whose file is missing or whose title cannot be read are passed over in silence. List
    // entry i belongs to m_slots[i], so both must grow together: with slots 0, 2 and 5 usable,
    // entry 1 leads to slot 2.
    for (int slot = 0; slot < AddInList::SlotCount; ++slot) {
        if (!ProgramFolder::fileExists(m_list.path(slot)))
            continue;
        const Result<QString> title = AddInFile::readTitle(m_list.path(slot));
        if (!title)
            continue;
        m_combo1->addItem(*title);
        m_slots.append(slot);
    }
    m_combo2->setCurrentIndex(0);
    showLink();

    // Connected only after the list is filled. The first addItem() on an empty list already makes
    // entry 0 current and would otherwise call chooseAddIn() before its slot had been appended.
    connect(m_combo1, &QComboBox::currentIndexChanged, this, &FrmGrafic::chooseAddIn);
    connect(m_combo2, &QComboBox::currentIndexChanged, this, &FrmGrafic::showLink);
    connect(m_command3[0], &MultiButton::clicked, this, [this] { jump(false); });
    connect(m_command3[1], &MultiButton::clicked, this, [this] { jump(true); });
    // Loads the first add-in by hand, since its selection went unheard. With no usable add-in the
    // picture and the description stay empty.
    if (!m_slots.isEmpty())
        chooseAddIn(0);
}

void FrmGrafic::chooseAddIn(int index)
{
    // A combo box reports -1 when nothing is selected, so the index is checked before it is used
    // on m_slots.
    if (index < 0 || index >= m_slots.size())
        return;
    // Only the title was read at the start; the whole file is read on each choice. If that fails,
    // the user is told and the previous add-in remains, with its text, picture and links.
    const Result<AddInFile> file = AddInFile::read(m_list.path(m_slots[index]));
    if (!file) {
        Messages::show(UserMessage::error(file.error(), windowTitle()));
        return;
    }
    m_addIn = *file;
    m_text1->setPlainText(m_addIn.description);
    // A picture that cannot be written or read leaves the one shown before.
    const Result<QString> path = AddInPicture::extract(m_addIn.picture, m_pictureFolder);
    QPixmap picture;
    // load() is tried only if the picture could be extracted. The pixmap is fitted into 640x480, 4
    // pixels less each way than the label, with its proportions kept: 1280x720 becomes 640x360.
    if (path && picture.load(*path, "JPG"))
        m_picture1->setPixmap(picture.scaled(PictureSize - QSize(4, 4), Qt::KeepAspectRatio,
                                             Qt::SmoothTransformation));
    // The chosen link number stays the same, but it now points into the new add-in. This runs even
    // when the picture failed, as the description and links are already the new ones.
    showLink();
}

AddInLink FrmGrafic::currentLink() const
{
    const int k = m_combo2->currentIndex();
    // With no number selected the index is -1 and a default link is returned; both callers ask
    // isPresent() before using the fields.
    return k >= 0 && k < AddInFile::LinkCount ? m_addIn.links[k] : AddInLink();
}

void FrmGrafic::showLink()
{
    const AddInLink link = currentLink();
    // Puts the parts together as long book name, space, chapter, comma, verse, so chapter 3 and
    // verse 16 end in "3,16".
    m_lblInfo->setText(link.isPresent()
                           ? BookCatalogue::longName(link.book) + u' ' +
                                 QString::number(link.chapter) + u',' + QString::number(link.verse)
                           : QStringLiteral("kein Link"));
}

void FrmGrafic::jump(bool textView)
{
    const AddInLink link = currentLink();
    // The buttons stay enabled without a link, so a click then simply does nothing.
    if (!link.isPresent())
        return;
    const Passage passage = Passage::at(0, link.book, link.chapter, link.verse);
    if (textView)
        m_navigator.openInTextView(passage);
    else
        m_navigator.openInBookView(passage);
    // Called after the passage has been opened, for either view, and given this window; without a
    // link it is not reached.
    m_navigator.applyAfterShowMode(this);
}
