#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <QDir>
#include <QFile>
#include <QFileInfo>

// For readers that take a path: each input goes into one file of a private folder (0700,
// unpredictable name), so that no other user can swap it for a link while the fuzzer runs.
// The folder lies in memory where there is /dev/shm: a store's save flushes to disk, which on
// a busy disk took longer than libFuzzer's timeout.
class FuzzInput
{
public:
    explicit FuzzInput(const QString &name)
        : m_dir(folderTemplate())
        , m_path(m_dir.filePath(name))
    {
    }

    // The file's path, or an empty text when it could not be written.
    QString write(const uint8_t *data, size_t size)
    {
        QFile file(m_path);
        if (!m_dir.isValid() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return {};
        file.write(reinterpret_cast<const char *>(data), qint64(size));
        return m_path;
    }
    QString folder() const { return m_dir.path(); }

private:
    static QString folderTemplate()
    {
        const QFileInfo shm(QStringLiteral("/dev/shm"));
        const QString folder = shm.isDir() && shm.isWritable() ? shm.filePath() : QDir::tempPath();
        return folder + QStringLiteral("/lesepult-fuzz-XXXXXX");
    }

    QTemporaryDir m_dir;
    QString m_path;
};
