#include "settingsstore.h"

#include "atomicfile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool isValidName(const QString &name)
{
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\');
}

bool checkAddress(const QString &section, const QString &key)
{
    if (isValidName(section) && isValidName(key))
        return true;
    qWarning("SettingsStore: invalid address \"%s\" / \"%s\"", qUtf8Printable(section),
             qUtf8Printable(key));
    return false;
}

// The six random characters of a temporary file mix letters and digits; a user's word of six
// letters ("backup") or a date ("240101") does not.
bool looksRandom(QStringView suffix)
{
    const auto any = [suffix](auto test) {
        return std::any_of(suffix.begin(), suffix.end(), test);
    };
    const int kinds = int(any([](QChar c) { return c.isLower(); })) +
                      int(any([](QChar c) { return c.isUpper(); })) +
                      int(any([](QChar c) { return c.isDigit(); }));
    return kinds >= 2;
}

QString address(const QString &section, const QString &key)
{
    return section + u'/' + key;
}

} // namespace

SettingsStore::SettingsStore()
    : SettingsStore(defaultFilePath())
{
}

SettingsStore::SettingsStore(const QString &filePath, const QList<StoreMend::ListKeys> &lists)
    : m_filePath(filePath)
{
    removeStaleTemporaries(m_filePath, StaleTemporaryAge);
    m_openError = checkPath(m_filePath);
    if (!m_openError.isEmpty()) {
        openStandIn();
        return;
    }
    dropStrayKeys(lists);
    open();
}

void SettingsStore::dropStrayKeys(const QList<StoreMend::ListKeys> &lists)
{
    if (lists.isEmpty())
        return;
    QFile file(m_filePath);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray text = file.readAll();
    file.close();
    const std::optional<QByteArray> mended = StoreMend::withoutStrayKeys(text, lists);
    if (!mended)
        return;
    // Under the lock the settings object writes under, so that another copy's save waits.
    // Should the write fail, the store is read as it is: slowly, but whole.
    clearStaleLock();
    QLockFile lock(QFileInfo(m_filePath).absoluteFilePath() + QStringLiteral(".lock"));
    QString error;
    if (!lock.tryLock(2000) || !AtomicFile::write(m_filePath, *mended, &error))
        qWarning("SettingsStore: stray list keys stay in %s: %s", qUtf8Printable(m_filePath),
                 qUtf8Printable(error));
}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Lesepult/Lesepult.conf");
}

void SettingsStore::open()
{
    m_settings = std::make_unique<QSettings>(m_filePath, QSettings::IniFormat);
    // Never fall back to writing the file in place: a half-written store would lose lists.
    m_settings->setAtomicSyncRequired(true);
}

void SettingsStore::openStandIn()
{
    // The values live in a private file meanwhile: the settings object reads and writes its
    // file by itself (when the event loop gets to it and when destroyed too), and reading a
    // pipe would block the program for good.
    m_standIn = std::make_unique<QTemporaryDir>();
    m_settings = std::make_unique<QSettings>(m_standIn->filePath(QStringLiteral("Lesepult.conf")),
                                             QSettings::IniFormat);
}

QString SettingsStore::checkPath(const QString &path)
{
    const QString shown = QDir::toNativeSeparators(path);
    // Opened without blocking: a pipe would otherwise wait for a writer that never comes.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // Absent, unreadable or unreachable: the usual reading and saving report those.
        return {};
    }
    struct stat info
    {
    };
    const bool known = ::fstat(fd, &info) == 0;
    ::close(fd);
    if (!known || S_ISREG(info.st_mode))
        return {};
    if (S_ISDIR(info.st_mode))
        return QStringLiteral("%1 ist ein Ordner, keine Datei.").arg(shown);
    return QStringLiteral("%1 ist keine gewöhnliche Datei (sondern etwa eine Pipe oder ein "
                          "Gerät) und wird weder gelesen noch überschrieben.")
        .arg(shown);
}

QString SettingsStore::get(const QString &section, const QString &key,
                           const QString &defaultValue) const
{
    if (!checkAddress(section, key))
        return defaultValue;
    const QVariant value = m_settings->value(address(section, key));
    if (!value.isValid())
        return defaultValue;
    // An unquoted value with commas, written by hand, reads as a list.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

void SettingsStore::save(const QString &section, const QString &key, const QString &text)
{
    if (checkAddress(section, key))
        m_settings->setValue(address(section, key), text);
}

bool SettingsStore::contains(const QString &section, const QString &key) const
{
    return checkAddress(section, key) && m_settings->contains(address(section, key));
}

QStringList SettingsStore::sections() const
{
    return m_settings->childGroups();
}

QStringList SettingsStore::keys(const QString &section) const
{
    if (!isValidName(section))
        return {};
    m_settings->beginGroup(section);
    const QStringList result = m_settings->childKeys();
    m_settings->endGroup();
    return result;
}

int SettingsStore::removeStaleTemporaries(const QString &filePath, std::chrono::seconds minimumAge)
{
    // The atomic save writes "<file>.XXXXXX" beside the store and renames it over the store;
    // a kill in between leaves it. Only that exact pattern is ours, and only an old one is
    // stale: a young one may belong to a save running right now.
    const QFileInfo store(filePath);
    const QRegularExpression ours(
        QStringLiteral("^%1\\.[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(store.fileName())));
    const QDateTime now = QDateTime::currentDateTime();
    const QFileInfoList candidates =
        store.absoluteDir().entryInfoList({store.fileName() + QStringLiteral(".??????")},
                                          QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    int removed = 0;
    for (const QFileInfo &file : candidates) {
        if (!ours.match(file.fileName()).hasMatch() ||
            !looksRandom(QStringView(file.fileName()).right(6)) || file.ownerId() != ::getuid())
            continue;
        if (file.lastModified().secsTo(now) < minimumAge.count())
            continue;
        if (QFile::remove(file.absoluteFilePath()))
            ++removed;
    }
    return removed;
}

void SettingsStore::clearStaleLock()
{
    // A writer killed just after creating its lock file leaves it empty, and QSettings then
    // waits 30 s before it takes the lock as stale, with the program frozen. A save holds the
    // lock for milliseconds, so one second is plenty.
    const QString lockPath = QFileInfo(m_filePath).absoluteFilePath() + QStringLiteral(".lock");
    if (!QFileInfo::exists(lockPath))
        return;
    QLockFile lock(lockPath);
    lock.setStaleLockTime(1000);
    if (lock.tryLock(2000))
        lock.unlock();
}

bool SettingsStore::sync()
{
    // A store opened over a pipe or a folder writes once the user has moved it away.
    if (m_standIn) {
        const QString unusable = checkPath(m_filePath);
        if (!unusable.isEmpty()) {
            m_lastError = unusable;
            if (m_observer)
                m_observer(false);
            return false;
        }
        carryValuesTo(m_filePath);
        m_standIn.reset();
    }
    clearStaleLock();
    // A failure of a write the event loop made on its own sticks to the settings object and
    // would fail this sync too, although it writes the file.
    if (m_settings->status() != QSettings::NoError)
        reopenKeepingValues();
    m_settings->sync();
    const bool ok = m_settings->status() == QSettings::NoError;
    if (ok) {
        m_lastError.clear();
    } else {
        m_lastError = diagnose();
        reopenKeepingValues();
    }
    if (m_observer)
        m_observer(ok);
    return ok;
}

QString SettingsStore::diagnose() const
{
    // QSettings only says that it failed; a trial write of the same size finds out why.
    const QFileInfo info(m_filePath);
    const QString folder = info.absolutePath();
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder))
        return QStringLiteral("Der Ordner kann nicht angelegt werden: ") + folder;
    const QString reason = AtomicFile::probe(m_filePath, qMax<qint64>(info.size(), 256 * 1024));
    return reason.isEmpty() ? QStringLiteral("Die Datei kann nicht geschrieben werden.") : reason;
}

void SettingsStore::reopenKeepingValues()
{
    // QSettings keeps reporting an error once one happened. Carry every value, the unwritten
    // ones included, over to a fresh object so that a later sync can succeed.
    carryValuesTo(m_filePath);
}

void SettingsStore::carryValuesTo(const QString &backingPath)
{
    QList<std::pair<QString, QVariant>> values;
    const QStringList all = m_settings->allKeys();
    values.reserve(all.size());
    for (const QString &key : all)
        values.append({key, m_settings->value(key)});
    // Gone first: settings objects of one file share its state, the failure included.
    m_settings.reset();
    m_settings = std::make_unique<QSettings>(backingPath, QSettings::IniFormat);
    m_settings->setAtomicSyncRequired(true);
    for (const auto &[key, value] : std::as_const(values))
        m_settings->setValue(key, value);
}
