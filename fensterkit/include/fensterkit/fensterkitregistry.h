#pragma once

// Reading and writing the registry files of fensterkit.h for Qt programs; header only, it
// needs QtCore and not the library. A program that does not use Qt reads the same INI files
// itself (see the README).

#include "fensterkit.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QList>
#include <QMetaClassInfo>
#include <QMetaObject>
#include <QObject>
#include <QSaveFile>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace Fensterkit::Registry {

struct ClassEntry
{
    const char *name;
    const char *classId;
    const char *interfaceId;
};

// Every class of the library with its ids, in the order the files list them.
inline const QList<ClassEntry> &classes()
{
    static const QList<ClassEntry> all = {
        {"System", FK_CLSID_SYSTEM, FK_IID_SYSTEM},
        {"Window", FK_CLSID_WINDOW, FK_IID_WINDOW},
        {"Menu", FK_CLSID_MENU, FK_IID_MENU},
        {"User", FK_CLSID_USER, FK_IID_USER},
        {"OS", FK_CLSID_OS, FK_IID_OS},
        {"Computer", FK_CLSID_COMPUTER, FK_IID_COMPUTER},
        {"Project", FK_CLSID_PROJECT, FK_IID_PROJECT},
        {"ToolTip", FK_CLSID_TOOLTIP, FK_IID_TOOLTIP},
        {"ToolTips", FK_CLSID_TOOLTIPS, FK_IID_TOOLTIPS},
        {"Tray", FK_CLSID_TRAY, FK_IID_TRAY},
        {"Trays", FK_CLSID_TRAYS, FK_IID_TRAYS},
        {"ISubclass", FK_CLSID_ISUBCLASS, FK_IID_ISUBCLASS},
        {"GSubclass", FK_CLSID_GSUBCLASS, FK_IID_GSUBCLASS},
        {"CTimer", FK_CLSID_CTIMER, FK_IID_CTIMER},
    };
    return all;
}

// One file's groups in file order: group name -> (key, value) in file order.
struct Group
{
    QString name;
    QList<std::pair<QString, QString>> values;

    QString value(const QString &key) const
    {
        for (const auto &entry : values) {
            if (entry.first == key)
                return entry.second;
        }
        return {};
    }
};
using Groups = QList<Group>;

namespace Detail {

// Undoes the escapes an INI writer may have used in a value: quotes, \\ \" \t \n \r and
// \xHHHH.
inline QString unescaped(QString text)
{
    text = text.trimmed();
    if (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')))
        text = text.mid(1, text.size() - 2);
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\\') || i + 1 >= text.size()) {
            out += c;
            continue;
        }
        const QChar next = text.at(++i);
        switch (next.unicode()) {
        case 't':
            out += QLatin1Char('\t');
            break;
        case 'n':
            out += QLatin1Char('\n');
            break;
        case 'r':
            out += QLatin1Char('\r');
            break;
        case 'x': {
            qsizetype end = i + 1;
            while (end < text.size() && end < i + 5 && isxdigit(text.at(end).toLatin1()))
                ++end;
            bool ok = false;
            const uint code = text.mid(i + 1, end - i - 1).toUInt(&ok, 16);
            if (ok) {
                out += QChar(char16_t(code));
                i = end - 1;
            } else {
                out += next;
            }
            break;
        }
        default:
            out += next;
            break;
        }
    }
    return out;
}

} // namespace Detail

// The groups of one file; group and key names written percent-encoded by older writers are
// decoded. Nothing when the file cannot be read.
inline Groups readFile(const QString &path)
{
    Groups groups;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return groups;
    // A registry file lists a few classes; anything far larger is no registry file.
    const QByteArray data = file.read(1 << 20);
    const QList<QByteArray> lines = data.split('\n');
    for (const QByteArray &raw : lines) {
        const QByteArray line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
            continue;
        if (line.startsWith('[') && line.endsWith(']')) {
            const QByteArray name = QByteArray::fromPercentEncoding(line.mid(1, line.size() - 2));
            groups.append({QString::fromUtf8(name).trimmed(), {}});
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (equals <= 0 || groups.isEmpty())
            continue;
        const QString key =
            QString::fromUtf8(QByteArray::fromPercentEncoding(line.left(equals).trimmed()));
        groups.last().values.append(
            {key, Detail::unescaped(QString::fromUtf8(line.mid(equals + 1)))});
    }
    return groups;
}

// Writes the groups as plain INI (group names as they are, values unquoted), replacing the
// file at once. False when it cannot, or when a value holds a line break.
inline bool writeFile(const QString &path, const Groups &groups)
{
    QByteArray text;
    for (const Group &group : groups) {
        if (!text.isEmpty())
            text += '\n';
        text += '[' + group.name.toUtf8() + "]\n";
        for (const auto &entry : group.values) {
            if (entry.second.contains(QLatin1Char('\n')) ||
                entry.second.contains(QLatin1Char('\r')))
                return false;
            text += entry.first.toUtf8() + '=' + entry.second.toUtf8() + '\n';
        }
    }
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(text);
    return file.commit();
}

// The user's registry file, which wins over the system's.
inline QString userFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/" FK_REGISTRY_FILE);
}

// The system-wide file an administrator writes: under the first folder of $XDG_DATA_DIRS
// (/usr/local/share when it is not set).
inline QString systemFile()
{
    const QStringList dirs = QString::fromLocal8Bit(qgetenv("XDG_DATA_DIRS"))
                                 .split(QLatin1Char(':'), Qt::SkipEmptyParts);
    const QString first = dirs.isEmpty() ? QStringLiteral("/usr/local/share") : dirs.first();
    return first + QStringLiteral("/" FK_REGISTRY_FILE);
}

// Every registry file in the order they are asked: the user's, then the system's.
inline QStringList files()
{
    QStringList all;
    const QStringList dirs = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    for (const QString &dir : dirs) {
        const QString file = dir + QStringLiteral("/" FK_REGISTRY_FILE);
        if (!all.contains(file))
            all.append(file);
    }
    const QString user = userFile();
    all.removeAll(user);
    all.prepend(user);
    return all;
}

// The value of key in the group of classId in the first file that has that group; empty
// when none has. foundIn, when given, names that file.
inline QString lookUp(const char *classId, const QString &key, QString *foundIn = nullptr)
{
    const QString group = QString::fromLatin1(classId).toUpper();
    for (const QString &path : files()) {
        for (const Group &entry : readFile(path)) {
            if (entry.name.toUpper() != group)
                continue;
            if (foundIn)
                *foundIn = path;
            return entry.value(key);
        }
    }
    return {};
}

// The library file registered for a class, empty when none is.
inline QString libraryFor(const char *classId, QString *foundIn = nullptr)
{
    return lookUp(classId, QStringLiteral("Library"), foundIn);
}

// Names libraryPath for every class in the file at path, keeping its other groups.
inline bool registerIn(const QString &path, const QString &libraryPath)
{
    Groups groups = readFile(path);
    for (const ClassEntry &entry : classes()) {
        const QString name = QLatin1String(entry.classId);
        Group group{name,
                    {{QStringLiteral("Name"), QLatin1String(entry.name)},
                     {QStringLiteral("Library"), libraryPath},
                     {QStringLiteral("Interface"), QLatin1String(entry.interfaceId)}}};
        bool replaced = false;
        for (Group &existing : groups) {
            if (existing.name.toUpper() == name) {
                existing = group;
                replaced = true;
            }
        }
        if (!replaced)
            groups.append(group);
    }
    return writeFile(path, groups);
}

// Removes the groups that name libraryPath from the file at path; the others stay.
inline bool unregisterIn(const QString &path, const QString &libraryPath)
{
    if (!QFileInfo::exists(path))
        return true;
    Groups groups = readFile(path);
    groups.removeIf(
        [&](const Group &group) { return group.value(QStringLiteral("Library")) == libraryPath; });
    return writeFile(path, groups);
}

// Whether a loaded library is Fensterkit: it has the four entry points, and the System it hands
// out carries FK_CLSID_SYSTEM and the major version of this header. Runs the library's
// DllGetClassObject once (and deletes what it made). why, when given, says what is missing.
inline bool answersAsFensterkit(QLibrary &library, QString *why = nullptr)
{
    auto fail = [why](const QString &reason) {
        if (why)
            *why = reason;
        return false;
    };
    for (const char *name :
         {"DllRegisterServer", "DllUnregisterServer", "DllGetClassObject", "DllCanUnloadNow"}) {
        if (!library.resolve(name))
            return fail(QStringLiteral("no entry point %1").arg(QLatin1String(name)));
    }
    auto create = reinterpret_cast<DllGetClassObjectFunction>(library.resolve("DllGetClassObject"));
    QObject *system = nullptr;
    if (create(FK_CLSID_SYSTEM, FK_IID_SYSTEM, &system) != FK_S_OK || !system)
        return fail(QStringLiteral("no System"));
    const QMetaObject *meta = system->metaObject();
    const int classId = meta->indexOfClassInfo("ClassId");
    const int version = meta->indexOfClassInfo("Version");
    const QString id =
        classId >= 0 ? QString::fromLatin1(meta->classInfo(classId).value()) : QString();
    const QString number =
        version >= 0 ? QString::fromLatin1(meta->classInfo(version).value()) : QString();
    delete system;
    if (id.compare(QLatin1String(FK_CLSID_SYSTEM), Qt::CaseInsensitive) != 0)
        return fail(QStringLiteral("its System has another class id"));
    if (number.section(QLatin1Char('.'), 0, 0) != QString::number(FK_VERSION_MAJOR))
        return fail(QStringLiteral("version %1, not %2").arg(number).arg(FK_VERSION_MAJOR));
    return true;
}

} // namespace Fensterkit::Registry
