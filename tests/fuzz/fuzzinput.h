#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <QFile>

// For readers that take a path: each input goes into one file of a private folder (0700,
// unpredictable name), so that no other user can swap it for a link while the fuzzer runs.
class FuzzInput
{
public:
    explicit FuzzInput(const QString &name)
        : m_path(m_dir.filePath(name))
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
    QTemporaryDir m_dir;
    QString m_path;
};
