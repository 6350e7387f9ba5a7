#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>

class QLabel;

// The preview panel of the picture dialog (frmDlgExtra) and the rules it shows pictures by.
class PicturePreview : public QWidget
{
    Q_OBJECT

public:
    static constexpr int PanelWidth = 441; // 6615 x 3330 twips
    static constexpr int PanelHeight = 222;

    explicit PicturePreview(QWidget *parent = nullptr);

    // Shows the picture of path (with the remembered filter's extension appended when the name
    // has none); empties the panel for an empty path or a folder.
    void showFile(const QString &path, const QString &rememberedPattern);
    void clear();
    QString caption() const;
    const QImage &picture() const { return m_picture; }
    // Where the picture is drawn in the preview area.
    QRect pictureRect() const;

    // "Bitmap 120x80x24BPP", "JPG 640x480": type word, size and, for bitmaps, colour depth.
    static QString description(const QString &path, const QImage &picture);
    // " (12 KB)" above 1024 bytes, " (1024 Bytes)" up to it.
    static QString sizeText(qint64 bytes);
    // picture scaled by the larger of the two ratios so that it fits area whole (small
    // pictures grow), centred.
    static QRect fitted(const QSize &picture, const QRect &area);
    // path with the pattern's extension (from its ".") appended when the last five
    // characters of the name hold no "." and the pattern has at least three characters.
    static QString completedPath(const QString &path, const QString &pattern);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QRect previewArea() const;

    QLabel *m_label = nullptr;
    QImage m_picture;
};
