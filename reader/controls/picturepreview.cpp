/*
 * Shows one picture scaled into a fixed panel, with a line of text below it. showFile() completes
 * the name, reads the picture, and stores it together with its caption; paintEvent() later draws
 * the stored picture where pictureRect() puts it. The static helpers hold the rules for text,
 * scaling and file names and depend only on their arguments, apart from the depth that
 * description() reads from a bitmap's file.
 */
#include "picturepreview.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPainter>

#include <cmath>

namespace {

constexpr int LabelHeight = 22;

// The colour depth stored in a bitmap file's header, or 0.
int bitmapDepth(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // Thirty bytes reach just past the depth field at 28 and 29, which is stored low byte first:
    // 24 and 0 give 24. The quint8 casts keep bytes above 127 from turning negative.
    const QByteArray head = file.read(30);
    if (head.size() < 30 || !head.startsWith("BM"))
        return 0;
    return quint8(head[28]) | (quint8(head[29]) << 8);
}

} // namespace

PicturePreview::PicturePreview(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmDlgExtra"));
    setFixedSize(PanelWidth, PanelHeight);
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("lblPreview"));
    m_label->setAlignment(Qt::AlignCenter);
    QFont bold = m_label->font();
    bold.setBold(true);
    m_label->setFont(bold);
}

QRect PicturePreview::previewArea() const
{
    return QRect(8, 8, width() - 16, height() - 16 - LabelHeight);
}

void PicturePreview::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const QRect area = previewArea();
    // QRect::bottom() is the last row inside the area, hence the + 1. With a height of 222 the
    // area covers rows 8 to 191 and the label starts at 192.
    m_label->setGeometry(area.left(), area.bottom() + 1, area.width(), LabelHeight);
}

void PicturePreview::clear()
{
    m_picture = QImage();
    m_label->clear();
    update();
}

void PicturePreview::showFile(const QString &path, const QString &rememberedPattern)
{
    // Emptying first means that no early return below leaves the previous picture on show.
    clear();
    if (path.isEmpty() || QFileInfo(path).isDir())
        return;
    const QString file = completedPath(path, rememberedPattern);
    QImageReader reader(file);
    // Applies the orientation stored in the file, so the caption gives the size of the picture as
    // turned.
    reader.setAutoTransform(true);
    const QImage picture = reader.read();
    if (picture.isNull()) {
        m_label->setText(QStringLiteral("Kann Bild nicht anzeigen !"));
        return;
    }
    m_picture = picture;
    m_label->setText(description(file, picture) + sizeText(QFileInfo(file).size()));
    update();
}

QString PicturePreview::caption() const
{
    return m_label->text();
}

QRect PicturePreview::pictureRect() const
{
    return m_picture.isNull() ? QRect() : fitted(m_picture.size(), previewArea());
}

QString PicturePreview::description(const QString &path, const QImage &picture)
{
    QString extension = QFileInfo(path).suffix().toLower();
    if (extension == QLatin1String("jpeg"))
        extension = QStringLiteral("jpg");
    QString text =
        extension == QLatin1String("bmp") ? QStringLiteral("Bitmap") : extension.toUpper();
    text += QStringLiteral(" %1x%2").arg(picture.width()).arg(picture.height());
    if (const int depth = extension == QLatin1String("bmp") ? bitmapDepth(path) : 0)
        text += QStringLiteral("x%1BPP").arg(depth);
    return text;
}

QString PicturePreview::sizeText(qint64 bytes)
{
    if (bytes > 1024)
        return QStringLiteral(" (%1 KB)").arg(bytes / 1024);
    return QStringLiteral(" (%1 Bytes)").arg(bytes);
}

QRect PicturePreview::fitted(const QSize &picture, const QRect &area)
{
    // An empty area would make the divisions below divide by zero, and an empty picture would give
    // a ratio of zero.
    if (picture.isEmpty() || area.isEmpty())
        return {};
    // 850x184 in an area of 425x184 has the ratios 2 and 1; dividing by 2 gives 425x92, placed 46
    // rows below the area's top.
    const double ratio =
        std::max(double(picture.width()) / area.width(), double(picture.height()) / area.height());
    const QSize size(qRound(picture.width() / ratio), qRound(picture.height() / ratio));
    return QRect(area.left() + (area.width() - size.width()) / 2,
                 area.top() + (area.height() - size.height()) / 2, size.width(), size.height());
}

QString PicturePreview::completedPath(const QString &path, const QString &pattern)
{
    // Only the file name is searched, so a dot in a folder name does not count as an extension.
    // With "*.bmp", "tree" becomes "tree.bmp".
    const QString name = QFileInfo(path).fileName();
    if (name.right(5).contains(QLatin1Char('.')) || pattern.size() < 3)
        return path;
    const int dot = pattern.indexOf(QLatin1Char('.'));
    return dot < 0 ? path : path + pattern.mid(dot);
}

void PicturePreview::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect area = previewArea();
    p.fillRect(area, palette().color(QPalette::Base));
    p.setPen(palette().color(QPalette::Mid));
    // drawRect() with a thin pen reaches one pixel past the rectangle's width and height, so this
    // frame runs just outside the filled area.
    p.drawRect(area.adjusted(-1, -1, 0, 0));
    if (!m_picture.isNull()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(pictureRect(), m_picture);
    }
}
