#pragma once

#include <QImage>
#include <QList>
#include <QString>

// Book pictures the program ships as skins: the built-in book's geometry (pages, control bar)
// in other materials, so that the book view's controls sit where they always do.
namespace SkinArt {

struct Skin
{
    QString fileName; // of the picture, without extension
    QString name;     // display name
    QImage picture;   // 676 x 530, transparent outside the book
};

QImage blueLeather();
QImage lightLinen();
QList<Skin> all();

} // namespace SkinArt
