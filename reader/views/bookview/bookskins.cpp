/*
 * Lists the skin files of the program folder, unpacks the picture of one into a temporary file and
 * keeps the chosen file name in the settings. Choosing a skin and restoring the remembered one
 * share the same unpacking step, and both stretch the result to the book's size. A picture is read
 * into memory before its temporary file is removed, and a failed load travels on as a null image.
 */
#include "bookskins.h"

#include "bookart.h"

#include "programfolder.h"
#include "programpaths.h"
#include "settingsstore.h"
#include "skinfile.h"

#include <QBitmap>
#include <QCoreApplication>
#include <QDir>
#include <QPixmap>

#include <algorithm>

namespace {

const QString Section = QStringLiteral("Skin");
const QString Key = QStringLiteral("BookSkin");

// The controls sit at fixed places on the book, so a picture of another size is stretched.
QImage bookSized(const QImage &picture)
{
    const QSize book(BookArt::BookWidth, BookArt::BookHeight);
    // A null picture passes through unchanged, so callers can still recognise a failed load by it.
    if (picture.isNull() || picture.size() == book)
        return picture;
    return picture.scaled(book, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The picture is written where the program may write: beside the skins, or in the user's
// data folder when the program folder is read-only.
QString pictureFolder(const QString &programFolder)
{
    return ProgramPaths(programFolder).writeFolder();
}

} // namespace

BookSkins::BookSkins(SettingsStore &store, const QString &programFolder)
    : m_store(store)
    , m_folder(programFolder)
{
}

BookSkins::Listing BookSkins::list() const
{
    Listing listing;
    listing.files = QDir(m_folder).entryList({QStringLiteral("*.bsf")}, QDir::Files,
                                             QDir::Name | QDir::IgnoreCase);
    // The index is taken before the sort, so it still leads to the right file afterwards. With
    // three files of which the second gives no name, the entries carry 0 and 2.
    for (int i = 0; i < listing.files.size(); ++i) {
        const QString path = ProgramFolder::join(m_folder, listing.files.at(i));
        const QString name = SkinFile::readName(path, SkinFile::BookViewKind).trimmed();
        if (!name.isEmpty())
            listing.entries.append({name, i});
    }
    // Stable, so skins whose names differ only in case keep their folder order.
    std::stable_sort(listing.entries.begin(), listing.entries.end(),
                     [](const Entry &a, const Entry &b) {
                         return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
                     });
    return listing;
}

QImage BookSkins::extractPicture(const QString &fileName, bool *extracted) const
{
    // Succeeds on the same condition as list(): a skin whose name is blank counts as not
    // extracted, even if its picture was written.
    const QString target = SkinFile::pictureFile(pictureFolder(m_folder));
    QString name;
    *extracted = SkinFile::extract(ProgramFolder::join(m_folder, fileName), target,
                                   SkinFile::BookViewKind, &name) &&
                 !name.trimmed().isEmpty();
    if (!*extracted)
        return {};
    // The format comes from the contents; the temporary file's name says nothing.
    return QImage(target);
}

BookSkins::Choice BookSkins::choose(const QString &fileName, QImage *picture)
{
    bool extracted = false;
    const QImage loaded = extractPicture(fileName, &extracted);
    if (!extracted)
        return Choice::NotExtracted;
    if (loaded.isNull())
        return Choice::NotAPicture;
    // Reached only once the picture has loaded, which is what keeps the old setting on failure.
    store(fileName);
    SkinFile::removePicture(pictureFolder(m_folder));
    if (picture)
        *picture = bookSized(loaded);
    return Choice::Applied;
}

void BookSkins::chooseBuiltIn()
{
    store(QString());
}

QString BookSkins::storedSkin() const
{
    return m_store.get(Section, Key);
}

QImage BookSkins::storedPicture() const
{
    const QString fileName = storedSkin();
    if (fileName.isEmpty())
        return {};
    // Clears a picture left over from earlier before the new one is unpacked to the same path.
    SkinFile::removePicture(pictureFolder(m_folder));
    bool extracted = false;
    const QImage loaded = extractPicture(fileName, &extracted);
    // Lets waiting events run before the file is deleted; mouse and keyboard input stays queued,
    // so the user can start nothing in between.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    SkinFile::removePicture(pictureFolder(m_folder));
    // The extracted flag needs no check here: a failed extraction gives a null image, which is
    // returned as such.
    return bookSized(loaded);
}

void BookSkins::store(const QString &fileName)
{
    m_store.save(Section, Key, fileName);
    // Written out at once rather than whenever the store would do it by itself.
    m_store.sync();
}

QRegion BookSkins::outline(const QImage &picture)
{
    const QImage book = bookSized(picture);
    if (book.isNull() || !book.hasAlphaChannel())
        return {};
    // Every pixel that is not fully transparent belongs to the book.
    const QRegion opaque(QPixmap::fromImage(book).mask());
    // A region equal to the whole rectangle means nothing was cut away.
    if (opaque == QRegion(book.rect()))
        return {};
    return opaque;
}
