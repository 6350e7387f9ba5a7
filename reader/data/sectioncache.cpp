/*
 * Holds section bytes and plain texts in memory for the whole process, grouped by the file state
 * they were read from. A stamp from stampOf addresses lookups and additions alike, so content kept
 * under one state of a file is not returned for another. Both kinds of content share one byte
 * budget, and whole files are evicted from the front of the list to stay within it. The public
 * functions that touch the store take its one mutex; the internal helpers rely on the caller
 * holding it.
 */
#include "sectioncache.h"

#include <QFile>
#include <QHash>
#include <QList>
#include <QMutex>

#include <sys/stat.h>

namespace SectionCache {
namespace {

// Rich text (5 MB a translation) and plain text (4.5 MB) of several translations.
constexpr qint64 DefaultLimit = 40 * 1024 * 1024;

struct FileEntries
{
    Stamp stamp;
    QHash<qint64, QByteArray> sections; // (book << 32) | kind
    QHash<int, QByteArray> plainTexts;  // UTF-8: half the size of the QString for these texts
    // Sum of the sizes in both hashes. It must change together with them, because eviction
    // subtracts it from the store's total.
    qint64 bytes = 0;
};

struct Store
{
    QList<FileEntries> files; // oldest first
    qint64 bytes = 0;
    qint64 limit = DefaultLimit;
};

Store &store()
{
    static Store s;
    return s;
}

// A search reads the next books on other threads while it searches this one.
QMutex &storeMutex()
{
    static QMutex mutex;
    return mutex;
}

bool sameState(const Stamp &a, const Stamp &b)
{
    return a.device == b.device && a.inode == b.inode && a.size == b.size &&
           a.modifiedNs == b.modifiedNs;
}

// The entries of this path; those of an earlier state of the file are dropped.
FileEntries *entriesOf(const Stamp &file, bool create)
{
    // A path has at most one entry, so the search ends at its first match. The returned pointer
    // leads into the list and holds only until the list changes, hence only under the mutex.
    Store &s = store();
    for (qsizetype i = 0; i < s.files.size(); ++i) {
        if (s.files[i].stamp.path != file.path)
            continue;
        if (sameState(s.files[i].stamp, file))
            return &s.files[i];
        s.bytes -= s.files[i].bytes;
        s.files.removeAt(i);
        break;
    }
    if (!create)
        return nullptr;
    s.files.append(FileEntries{file, {}, {}, 0});
    return &s.files.last();
}

void makeRoom(qint64 wanted)
{
    Store &s = store();
    // Lookups do not move a file back, so the order is that of arrival. With a limit of 100, 90
    // held and 30 wanted, a first file of 40 goes: 50 + 30 fits.
    while (!s.files.isEmpty() && s.bytes + wanted > s.limit) {
        s.bytes -= s.files.constFirst().bytes;
        s.files.removeFirst();
    }
}

qint64 key(int book, int kind)
{
    // The unsigned cast keeps a negative kind from filling the book's half with ones. Book 2, kind
    // 3 gives 8589934595.
    return (qint64(book) << 32) | quint32(kind);
}

} // namespace

std::optional<Stamp> stampOf(const QString &path)
{
    struct stat info;
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    // Seconds and nanoseconds form one number, so that two writes within the same second can still
    // be told apart.
    return Stamp{path, quint64(info.st_dev), quint64(info.st_ino), qint64(info.st_size),
                 qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

std::optional<QByteArray> section(const Stamp &file, int fileBookPosition, int kind)
{
    const QMutexLocker lock(&storeMutex());
    FileEntries *entries = entriesOf(file, false);
    if (!entries)
        return std::nullopt;
    const auto it = entries->sections.constFind(key(fileBookPosition, kind));
    if (it == entries->sections.cend())
        return std::nullopt;
    return *it;
}

void keepSection(const Stamp &file, int fileBookPosition, int kind, const QByteArray &bytes)
{
    const QMutexLocker lock(&storeMutex());
    if (store().limit <= 0)
        return;
    const qint64 size = bytes.size();
    if (size > store().limit)
        return;
    // Eviction comes before the lookup: it may remove this very file, and a pointer taken earlier
    // would dangle.
    makeRoom(size);
    FileEntries *entries = entriesOf(file, true);
    QByteArray &slot = entries->sections[key(fileBookPosition, kind)];
    // A new slot is empty and adds its full size; replacing 200 bytes by 300 adds only 100. Both
    // totals need the old size, so the slot is assigned last.
    entries->bytes += size - slot.size();
    store().bytes += size - slot.size();
    slot = bytes;
}

std::optional<QString> plainText(const Stamp &file, int fileBookPosition)
{
    QMutexLocker lock(&storeMutex());
    FileEntries *entries = entriesOf(file, false);
    if (!entries)
        return std::nullopt;
    const auto it = entries->plainTexts.constFind(fileBookPosition);
    if (it == entries->plainTexts.cend())
        return std::nullopt;
    const QByteArray bytes = *it; // shared, not copied: decoded outside the lock
    lock.unlock();
    return QString::fromUtf8(bytes);
}

void keepPlainText(const Stamp &file, int fileBookPosition, const QString &text)
{
    QMutexLocker lock(&storeMutex());
    if (store().limit <= 0)
        return;
    lock.unlock();
    const QByteArray bytes = text.toUtf8(); // a few milliseconds: outside the lock
    lock.relock();
    // Asked again because setLimit may have run while the lock was released.
    if (store().limit <= 0)
        return;
    const qint64 size = bytes.size();
    if (size > store().limit)
        return;
    makeRoom(size);
    FileEntries *entries = entriesOf(file, true);
    QByteArray &slot = entries->plainTexts[fileBookPosition];
    entries->bytes += size - slot.size();
    store().bytes += size - slot.size();
    slot = bytes;
}

qint64 bytesHeld()
{
    const QMutexLocker lock(&storeMutex());
    return store().bytes;
}

void setLimit(qint64 bytes)
{
    const QMutexLocker lock(&storeMutex());
    store().limit = bytes;
    makeRoom(0);
}

void clear()
{
    const QMutexLocker lock(&storeMutex());
    store().files.clear();
    store().bytes = 0;
}

} // namespace SectionCache
