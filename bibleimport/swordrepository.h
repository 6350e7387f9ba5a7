#pragma once

#include "sourcebible.h"

#include "result.h"

#include <QList>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

// The SWORD repositories on the net: the standard list of remote sources and those the user
// adds, each source's list of Bible modules, and the download of one module, read by the
// SWORD importer into a SourceBible. Blocking, for a worker thread; cancel() alone may be
// called from another thread. Nothing the program reads is written here: a module lands in a
// temporary folder that is gone when fetchBible returns.
class SwordRepository
{
public:
    struct Source
    {
        QString caption; // unique name, as the list shows it
        QString url;     // "ftp://host/dir", "http://host:port/dir", "https://..."
        bool standard = false;
    };

    struct Module
    {
        QString name;     // the module's name ("GerLut1912")
        QString language; // code as the module gives it ("de", "en", "grc")
        QString description;
        QString version;        // "1.0" when the module names none
        qint64 installSize = 0; // bytes, 0 when unknown
        QString licence;
        QString about;         // plain text, paragraphs as line breaks
        bool ciphered = false; // needs an unlock key: refused
    };

    // Installed state of a module, from what this repository client installed before.
    enum class Mark { None, Installed, Newer };

    // 0..100 and a line for the user.
    using Progress = std::function<void(int percent, const QString &text)>;

    // folder: where the source list, each source's module list and the record of installed
    // modules are kept; made when needed.
    explicit SwordRepository(const QString &folder);
    ~SwordRepository();
    SwordRepository(const SwordRepository &) = delete;
    SwordRepository &operator=(const SwordRepository &) = delete;

    QList<Source> sources() const;
    // A source from an address (ftp, http or https), stored at once; caption defaults to the
    // host and path.
    Result<Source> addSource(const QString &url, const QString &caption = QString());
    // Takes out a source the user added; the standard ones stay.
    bool removeSource(const QString &caption);

    // Loads the source's module list from the net (the network's part of it).
    Result<QList<Module>> refresh(const QString &caption);
    // The Bible modules of the last refresh, without the net; empty before the first.
    QList<Module> modules(const QString &caption) const;

    // Downloads one module into a temporary SWORD tree and reads it. Ciphered modules are
    // refused before any download. The progress runs from 0 to 40 while downloading and to
    // 50 when read; the caller's build, the longest step, takes the rest.
    Result<SourceBible> fetchBible(const QString &caption, const QString &moduleName,
                                   const Progress &progress = {});

    // Stops the running refresh or download soon; it then fails with "Abgebrochen.". Cleared
    // when the next refresh or download starts.
    void cancel();
    bool isCancelled() const { return m_cancel.load(); }

    // A download that receives nothing for this long fails (default 10 s).
    void setStallTimeout(int ms);

    // What was installed from the repositories, to mark the list: installed, or installed in
    // an older version than the one offered.
    void recordInstalled(const Module &module, const QString &path);
    Mark mark(const Module &module) const;

    // Whether the user has accepted the notice shown before the first network access.
    bool noticeAccepted() const;
    void setNoticeAccepted(bool accepted);

    // The standard remote sources that SWORD clients offer.
    static QList<Source> standardSources();
    // Compares SWORD version texts ("1.10" > "1.9"); negative, zero or positive.
    static int compareVersions(const QString &a, const QString &b);
    struct LanguageGroup
    {
        QString name;          // German name of the language
        QList<Module> modules; // by description
    };
    // The modules grouped by language: German first, then the languages by name.
    static QList<LanguageGroup> byLanguage(const QList<Module> &modules);
    // German name of a language code ("de" -> "Deutsch"); the code itself when unknown.
    static QString languageName(const QString &code);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
    std::atomic<bool> m_cancel{false};
};
