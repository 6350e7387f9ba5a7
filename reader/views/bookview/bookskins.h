#pragma once

#include <QImage>
#include <QList>
#include <QRegion>
#include <QString>
#include <QStringList>

class SettingsStore;

// The book skins in the program folder and the remembered choice among them. Failures are
// returned, never shown: the skin selection tells the user, the book view stays silent.
class BookSkins
{
public:
    struct Entry
    {
        QString name;       // display name, blanks removed at both ends
        int fileIndex = -1; // into Listing::files
    };
    struct Listing
    {
        QStringList files;    // every ".bsf" file of the folder, in folder order
        QList<Entry> entries; // the files that read as skins, sorted by name
    };
    enum class Choice { Applied, NotExtracted, NotAPicture };

    // Neither is owned; the store must outlive this object.
    BookSkins(SettingsStore &store, const QString &programFolder);

    Listing list() const;
    // Loads the skin's picture through the temporary picture file and remembers the file at
    // once. On failure the setting is unchanged and picture untouched.
    Choice choose(const QString &fileName, QImage *picture);
    // Back to the built-in picture, remembered at once.
    void chooseBuiltIn();
    // The remembered file name, relative to the program folder; empty for the built-in one.
    QString storedSkin() const;
    // The remembered skin's picture, book-sized; null for none or one that does not load.
    QImage storedPicture() const;

    // The book-sized picture's opaque pixels; empty when it has no transparent pixel (or no
    // opaque one), since such a picture brings no outline of its own.
    static QRegion outline(const QImage &picture);

private:
    QImage extractPicture(const QString &fileName, bool *extracted) const;
    void store(const QString &fileName);

    SettingsStore &m_store;
    QString m_folder;
};
