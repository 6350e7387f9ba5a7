#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <csignal>

#include <sys/mount.h>
#include <sys/resource.h>

// A disk that a test can make full, to see what a full disk does to a save.
// TmpFs: a tiny RAM disk, filled up with one file; needs the right to mount (root in CI's
// container), else isValid() is false and the test skips.
// SizeLimit: an ordinary folder, and a file size limit for this process (RLIMIT_FSIZE) while
// "full": every write past a few bytes then fails as on a full disk, for root as well.
class TinyDisk
{
public:
    enum class Kind { TmpFs, SizeLimit };

    explicit TinyDisk(Kind kind = Kind::TmpFs)
        : m_kind(kind)
    {
        if (kind == Kind::SizeLimit) {
            m_valid = m_dir.isValid();
            return;
        }
        m_valid = m_dir.isValid() && ::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(),
                                             "tmpfs", 0, "size=256k,mode=0700") == 0;
        m_mounted = m_valid;
    }
    ~TinyDisk()
    {
        free();
        if (m_mounted)
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
    TinyDisk(const TinyDisk &) = delete;
    TinyDisk &operator=(const TinyDisk &) = delete;

    bool isValid() const { return m_valid; }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

    bool fill()
    {
        if (m_kind == Kind::SizeLimit) {
            if (m_full)
                return true;
            if (::getrlimit(RLIMIT_FSIZE, &m_savedLimit) != 0)
                return false;
            m_savedHandler = std::signal(SIGXFSZ, SIG_IGN); // EFBIG instead of the signal
            rlimit small = m_savedLimit;
            small.rlim_cur = 100;
            m_full = ::setrlimit(RLIMIT_FSIZE, &small) == 0;
            return m_full;
        }
        QFile filler(fillerPath());
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
        // The last partial block: the disk keeps no byte free.
        while (filler.write(block.constData(), 1) == 1) {
        }
        m_full = true;
        return true;
    }
    bool free()
    {
        if (!m_full)
            return true;
        m_full = false;
        if (m_kind == Kind::SizeLimit) {
            std::signal(SIGXFSZ, m_savedHandler);
            return ::setrlimit(RLIMIT_FSIZE, &m_savedLimit) == 0;
        }
        return QFile::remove(fillerPath());
    }

private:
    QString fillerPath() const { return m_dir.filePath(QStringLiteral("fuellung")); }

    Kind m_kind;
    QTemporaryDir m_dir;
    bool m_valid = false;
    bool m_mounted = false;
    bool m_full = false;
    rlimit m_savedLimit{};
    void (*m_savedHandler)(int) = SIG_DFL;
};
