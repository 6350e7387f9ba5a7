#pragma once

#include <QList>
#include <QString>

// Runs the reading and search windows of a real main window in this process and times user
// actions from the input event to the end of the last paint of the widget that shows the
// result, once painting has settled.
class ViewProbe
{
public:
    struct Figure
    {
        QString name;
        QList<double> ms; // one per run, in run order
    };

    // programFolder: a folder with translations (at least two for the translation change).
    static QList<Figure> run(const QString &programFolder, int runs, const QString &searchWord);
};
