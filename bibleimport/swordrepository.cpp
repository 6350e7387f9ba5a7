// The repository client: libsword's InstallMgr for the source list, the module lists and the
// installs, with our own HTTP transport so that every download can be stopped and times out.
#include "swordrepository.h"

#include "httpfetch.h"
#include "importers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>

#include <filemgr.h>
#include <installmgr.h>
#include <remotetrans.h>
#include <swmgr.h>
#include <swmodule.h>

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <mutex>

namespace {

QString fromConf(const sword::SWModule &module, const char *text)
{
    if (!text)
        return QString();
    return module.getEncoding() == sword::ENC_LATIN1 ? QString::fromLatin1(text)
                                                     : QString::fromUtf8(text);
}

// Conf texts carry RTF-like paragraph marks ("\par", "\qc").
QString plainConfText(QString text)
{
    static const QRegularExpression paragraph(QStringLiteral("\\\\par[d]?\\b ?"));
    static const QRegularExpression control(QStringLiteral("\\\\[a-z]+\\b ?"));
    text.replace(paragraph, QStringLiteral("\n"));
    text.remove(control);
    QStringList lines = text.split(u'\n');
    for (QString &line : lines)
        line = line.simplified();
    return lines.join(u'\n').trimmed();
}

bool isBible(const sword::SWModule *module)
{
    return module && std::strcmp(module->getType(), "Biblical Texts") == 0;
}

QString safeFolderName(const QString &caption)
{
    QString name;
    for (const QChar c : caption)
        name.append(c.isLetterOrNumber() || c == u'-' || c == u'.' ? c : QChar(u'_'));
    return name;
}

// A whole gzip stream holding whole tar blocks: what a damaged or cut-off module list is
// not. Checked before InstallMgr unpacks it, which does not stop on a damaged stream.
bool isCompleteGzipTar(const QByteArray &bytes)
{
    z_stream stream{};
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK)
        return false;
    QByteArray input = bytes;
    stream.next_in = reinterpret_cast<Bytef *>(input.data());
    stream.avail_in = uInt(input.size());
    qint64 total = 0;
    int rc = Z_OK;
    char buffer[16384];
    while (rc == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef *>(buffer);
        stream.avail_out = sizeof buffer;
        rc = inflate(&stream, Z_NO_FLUSH);
        total += qint64(sizeof buffer - stream.avail_out);
        if (rc == Z_BUF_ERROR || (rc == Z_OK && stream.avail_in == 0 && stream.avail_out != 0))
            break; // the input ended before the stream did
    }
    inflateEnd(&stream);
    return rc == Z_STREAM_END && total >= 512 && total % 512 == 0;
}

// What one operation learnt from its downloads.
struct TransferState
{
    int stallMs = 10000;
    const std::atomic<bool> *cancel = nullptr;
    QString firstError;
    // After a server failed (not a missing file), further requests of the operation fail at
    // once: InstallMgr tries another route after a failure, and a stalled server would
    // otherwise be waited for twice.
    bool serverFailed = false;
    qint64 fileBytes = 0; // of the file being loaded
    qint64 doneBytes = 0; // of the files before it
    std::function<void(qint64)> received;
};

class HttpTransport : public sword::RemoteTransport
{
public:
    HttpTransport(const char *host, TransferState &state)
        : sword::RemoteTransport(host)
        , m_state(state)
    {
    }

    char getURL(const char *destPath, const char *sourceURL, sword::SWBuf *destBuf) override
    {
        if (m_state.serverFailed)
            return -1;
        HttpFetch::Options options;
        options.stallMs = m_state.stallMs;
        options.cancel = m_state.cancel;
        options.received = [this](qint64 bytes) {
            m_state.fileBytes = bytes;
            if (m_state.received)
                m_state.received(m_state.doneBytes + bytes);
        };
        bool notFound = false;
        const auto body = HttpFetch::get(QUrl(QString::fromUtf8(sourceURL)), options, &notFound);
        m_state.doneBytes += m_state.fileBytes;
        m_state.fileBytes = 0;
        if (!body) {
            if (m_state.firstError.isEmpty())
                m_state.firstError = body.error();
            m_state.serverFailed = !notFound;
            return -1;
        }
        if (QByteArray(sourceURL).endsWith(".tar.gz") && !isCompleteGzipTar(*body)) {
            if (m_state.firstError.isEmpty())
                m_state.firstError = QStringLiteral("Die Modulliste (mods.d.tar.gz) ist "
                                                    "beschädigt. Bitte später noch einmal "
                                                    "versuchen.");
            m_state.serverFailed = true;
            return -1;
        }
        if (destBuf) {
            destBuf->setSize(0);
            destBuf->append(body->constData(), body->size());
            return 0;
        }
        const QString path = QString::fromUtf8(destPath);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(*body) != body->size()) {
            if (m_state.firstError.isEmpty())
                m_state.firstError = QStringLiteral("%1 kann nicht geschrieben werden: %2")
                                         .arg(QDir::toNativeSeparators(path), file.errorString());
            return -1;
        }
        return 0;
    }

    // The entries of a server's HTML folder listing: every relative link of one level.
    std::vector<sword::DirEntry> getDirList(const char *dirURL) override
    {
        std::vector<sword::DirEntry> entries;
        sword::SWBuf page;
        if (getURL("", dirURL, &page) != 0)
            return entries;
        static const QRegularExpression link(QStringLiteral("href\\s*=\\s*\"([^\"]+)\""),
                                             QRegularExpression::CaseInsensitiveOption);
        QStringList seen;
        auto it = link.globalMatch(QString::fromUtf8(page.c_str()));
        while (it.hasNext()) {
            QString target = QUrl::fromPercentEncoding(it.next().captured(1).toUtf8());
            if (target.startsWith(u'?') || target.startsWith(u'/') || target.startsWith(u'#') ||
                target.startsWith(QLatin1String("..")) || target.contains(QLatin1String("://")))
                continue;
            const bool folder = target.endsWith(u'/');
            if (folder)
                target.chop(1);
            if (target.isEmpty() || target.contains(u'/') || seen.contains(target))
                continue;
            seen.append(target);
            sword::DirEntry entry;
            entry.name = target.toUtf8().constData();
            entry.size = 0;
            entry.isDirectory = folder;
            entries.push_back(entry);
        }
        return entries;
    }

private:
    TransferState &m_state;
};

class Manager : public sword::InstallMgr
{
public:
    Manager(const char *privatePath, TransferState &state)
        : sword::InstallMgr(privatePath)
        , m_state(state)
    {
    }

    // The user agreed to the notice before the window let any network access happen.
    bool isUserDisclaimerConfirmed() const override { return true; }

protected:
    sword::RemoteTransport *createHTTPTransport(const char *host, sword::StatusReporter *) override
    {
        return new HttpTransport(host, m_state);
    }

private:
    TransferState &m_state;
};

} // namespace

struct SwordRepository::Impl
{
    QString folder;
    TransferState state;
    std::unique_ptr<Manager> manager;

    sword::InstallSource *source(const QString &caption) const
    {
        const auto it = manager->sources.find(caption.toUtf8().constData());
        return it == manager->sources.end() ? nullptr : it->second;
    }
    QString settingsPath() const { return QDir(folder).filePath(QStringLiteral("lesepult.ini")); }
};

SwordRepository::SwordRepository(const QString &folder)
    : d(std::make_unique<Impl>())
{
    d->folder = QDir(folder).absolutePath();
    QDir().mkpath(d->folder);
    d->state.cancel = &m_cancel;
    d->manager = std::make_unique<Manager>((d->folder + u'/').toUtf8().constData(), d->state);
    bool added = false;
    for (const Source &s : standardSources()) {
        if (!d->source(s.caption)) {
            addSource(s.url, s.caption);
            added = true;
        }
    }
    if (added)
        d->manager->saveInstallConf();
}

SwordRepository::~SwordRepository() = default;

QList<SwordRepository::Source> SwordRepository::standardSources()
{
    return {
        {QStringLiteral("CrossWire"), QStringLiteral("ftp://ftp.crosswire.org/pub/sword/raw"),
         true},
        {QStringLiteral("CrossWire (HTTPS)"),
         QStringLiteral("https://www.crosswire.org/ftpmirror/pub/sword/raw"), true},
        {QStringLiteral("CrossWire Beta"),
         QStringLiteral("ftp://ftp.crosswire.org/pub/sword/betaraw"), true},
        {QStringLiteral("CrossWire Attic"),
         QStringLiteral("ftp://ftp.crosswire.org/pub/sword/atticraw"), true},
        {QStringLiteral("CrossWire Wycliffe"),
         QStringLiteral("ftp://ftp.crosswire.org/pub/sword/wyclifferaw"), true},
        {QStringLiteral("eBible.org"), QStringLiteral("ftp://ftp.ebible.org/sword"), true},
        {QStringLiteral("IBT"), QStringLiteral("ftp://ftp.ibt.org.ru/pub/modsword/raw"), true},
    };
}

QList<SwordRepository::Source> SwordRepository::sources() const
{
    QList<Source> list;
    for (const Source &s : standardSources()) {
        if (d->source(s.caption))
            list.append(s);
    }
    QList<Source> own;
    for (const auto &[caption, is] : d->manager->sources) {
        const QString name = QString::fromUtf8(caption.c_str());
        if (std::any_of(list.cbegin(), list.cend(),
                        [&](const Source &s) { return s.caption == name; }))
            continue;
        QString directory = QString::fromUtf8(is->directory.c_str());
        if (!directory.startsWith(u'/'))
            directory.prepend(u'/');
        own.append({name,
                    QString::fromUtf8(is->type.c_str()).toLower() + QStringLiteral("://") +
                        QString::fromUtf8(is->source.c_str()) + directory,
                    false});
    }
    std::sort(own.begin(), own.end(), [](const Source &a, const Source &b) {
        return QString::localeAwareCompare(a.caption, b.caption) < 0;
    });
    return list + own;
}

Result<SwordRepository::Source> SwordRepository::addSource(const QString &url,
                                                           const QString &caption)
{
    using Outcome = Result<Source>;
    const QUrl address = QUrl::fromUserInput(url.trimmed());
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || address.host().isEmpty() ||
        (scheme != QLatin1String("ftp") && scheme != QLatin1String("http") &&
         scheme != QLatin1String("https")))
        return Outcome::failure(
            QStringLiteral("„%1“ ist keine Adresse einer Quelle. Erwartet wird eine FTP-, HTTP- "
                           "oder HTTPS-Adresse wie https://server.example/sword.")
                .arg(url.trimmed()));
    const QString host = address.port() > 0
                             ? QStringLiteral("%1:%2").arg(address.host()).arg(address.port())
                             : address.host();
    QString directory = address.path();
    while (directory.endsWith(u'/'))
        directory.chop(1);
    const QString name = caption.trimmed().isEmpty() ? host + directory : caption.trimmed();
    const QString normal = scheme + QStringLiteral("://") + host + directory;
    for (const Source &s : sources()) {
        if (s.caption.compare(name, Qt::CaseInsensitive) == 0)
            return Outcome::failure(
                QStringLiteral("Eine Quelle namens „%1“ gibt es schon.").arg(name));
        QString other = s.url;
        while (other.endsWith(u'/'))
            other.chop(1);
        if (other == normal)
            return Outcome::failure(
                QStringLiteral("Diese Adresse hat schon die Quelle „%1“.").arg(s.caption));
    }
    auto *is = new sword::InstallSource(scheme.toUpper().toUtf8().constData());
    is->caption = name.toUtf8().constData();
    is->source = host.toUtf8().constData();
    is->directory = (directory.isEmpty() ? QStringLiteral("/") : directory).toUtf8().constData();
    is->uid = safeFolderName(name).toUtf8().constData();
    is->localShadow = (d->folder + u'/' + safeFolderName(name)).toUtf8().constData();
    d->manager->sources[is->caption] = is;
    d->manager->saveInstallConf();
    const QList<Source> standardList = standardSources();
    const bool standard = std::any_of(standardList.cbegin(), standardList.cend(),
                                      [&](const Source &s) { return s.caption == name; });
    return Source{name, normal, standard};
}

bool SwordRepository::removeSource(const QString &caption)
{
    const auto standard = standardSources();
    if (std::any_of(standard.cbegin(), standard.cend(),
                    [&](const Source &s) { return s.caption == caption; }))
        return false;
    const auto it = d->manager->sources.find(caption.toUtf8().constData());
    if (it == d->manager->sources.end())
        return false;
    QDir(QString::fromUtf8(it->second->localShadow.c_str())).removeRecursively();
    delete it->second;
    d->manager->sources.erase(it);
    d->manager->saveInstallConf();
    return true;
}

Result<QList<SwordRepository::Module>> SwordRepository::refresh(const QString &caption)
{
    using Outcome = Result<QList<Module>>;
    sword::InstallSource *is = d->source(caption);
    if (!is)
        return Outcome::failure(QStringLiteral("Die Quelle „%1“ gibt es nicht.").arg(caption));
    m_cancel = false;
    d->state.firstError.clear();
    d->state.serverFailed = false;
    d->state.received = nullptr;
    d->manager->setTimeoutMillis(d->state.stallMs);
    const int rc = d->manager->refreshRemoteSource(is);
    if (m_cancel)
        return Outcome::failure(HttpFetch::cancelledText());
    // A failed server is a failure even where InstallMgr's second route reports success.
    if (rc != 0 || d->state.serverFailed) {
        // No list of a source that failed: the old one would be taken for the current one.
        QDir(QString::fromUtf8(is->localShadow.c_str()) + QStringLiteral("/mods.d"))
            .removeRecursively();
        is->flush();
        return Outcome::failure(
            QStringLiteral("Die Modulliste der Quelle „%1“ kann nicht geladen werden.\n%2")
                .arg(caption, d->state.firstError.isEmpty()
                                  ? QStringLiteral("Der Server ist nicht erreichbar.")
                                  : d->state.firstError));
    }
    is->flush();
    return modules(caption);
}

QList<SwordRepository::Module> SwordRepository::modules(const QString &caption) const
{
    QList<Module> list;
    sword::InstallSource *is = d->source(caption);
    if (!is ||
        !QFileInfo::exists(QString::fromUtf8(is->localShadow.c_str()) + QStringLiteral("/mods.d")))
        return list;
    for (const auto &[name, module] : is->getMgr()->getModules()) {
        if (!isBible(module))
            continue;
        Module m;
        m.name = QString::fromUtf8(name.c_str());
        m.language = QString::fromUtf8(module->getLanguage());
        m.description = fromConf(*module, module->getDescription()).simplified();
        m.version = fromConf(*module, module->getConfigEntry("Version")).trimmed();
        if (m.version.isEmpty())
            m.version = QStringLiteral("1.0");
        m.installSize = QString::fromLatin1(module->getConfigEntry("InstallSize")).toLongLong();
        m.licence = fromConf(*module, module->getConfigEntry("DistributionLicense")).simplified();
        if (m.licence.isEmpty())
            m.licence = fromConf(*module, module->getConfigEntry("Copyright")).simplified();
        m.about = plainConfText(fromConf(*module, module->getConfigEntry("About")));
        m.ciphered = module->getConfigEntry("CipherKey") != nullptr;
        list.append(m);
    }
    return list;
}

Result<SourceBible> SwordRepository::fetchBible(const QString &caption, const QString &moduleName,
                                                const Progress &progress)
{
    using Outcome = Result<SourceBible>;
    sword::InstallSource *is = d->source(caption);
    if (!is)
        return Outcome::failure(QStringLiteral("Die Quelle „%1“ gibt es nicht.").arg(caption));
    const QList<Module> offered = modules(caption);
    const auto found = std::find_if(offered.cbegin(), offered.cend(),
                                    [&](const Module &m) { return m.name == moduleName; });
    if (found == offered.cend())
        return Outcome::failure(QStringLiteral("Die Quelle „%1“ bietet kein Bibelmodul %2 an. "
                                               "Bitte die Liste der Quelle aktualisieren.")
                                    .arg(caption, moduleName));
    if (found->ciphered)
        return Outcome::failure(
            QStringLiteral("„%1“ (%2) ist verschlüsselt: es lässt sich nur mit einem "
                           "Freischaltschlüssel lesen, den der Herausgeber vergibt. Lesepult "
                           "kann solche Module nicht übernehmen.")
                .arg(found->description, moduleName));
    m_cancel = false;
    d->state.firstError.clear();
    d->state.serverFailed = false;
    d->state.doneBytes = 0;
    d->state.fileBytes = 0;
    const qint64 size = found->installSize;
    d->state.received = [&](qint64 bytes) {
        if (!progress)
            return;
        const int percent = size > 0 ? int(std::min<qint64>(bytes * 40 / size, 40)) : 0;
        progress(percent, QStringLiteral("Lade %1 ... %2 KB").arg(moduleName).arg(bytes / 1024));
    };
    if (progress)
        progress(0, QStringLiteral("Lade %1 ...").arg(moduleName));
    d->manager->setTimeoutMillis(d->state.stallMs);

    QTemporaryDir tree(QDir::temp().filePath(QStringLiteral("lesepult-sword-XXXXXX")));
    if (!tree.isValid() || !QDir(tree.path()).mkpath(QStringLiteral("mods.d")))
        return Outcome::failure(
            QStringLiteral("Kein Platz für das Herunterladen: %1").arg(tree.errorString()));
    int rc = 0;
    {
        sword::SWMgr target((tree.path() + u'/').toUtf8().constData(), true, nullptr, false, false);
        rc = d->manager->installModule(&target, nullptr, moduleName.toUtf8().constData(), is);
    }
    d->state.received = nullptr;
    // InstallMgr loads a module through the source's own folder; only the list stays there.
    QDir(QString::fromUtf8(is->localShadow.c_str()) + QStringLiteral("/modules"))
        .removeRecursively();
    if (m_cancel)
        return Outcome::failure(HttpFetch::cancelledText());
    if (rc != 0)
        return Outcome::failure(QStringLiteral("Das Modul %1 kann nicht geladen werden.\n%2")
                                    .arg(moduleName, d->state.firstError.isEmpty()
                                                         ? QStringLiteral("Der Server ist nicht "
                                                                          "erreichbar.")
                                                         : d->state.firstError));
    if (progress)
        progress(40, QStringLiteral("Lese %1 ...").arg(found->description));
    auto bible = Importers::fromSwordFolder(tree.path(), moduleName, ImportOptions());
    if (!bible)
        return Outcome::failure(
            QStringLiteral("Das Modul %1 ist geladen, lässt sich aber nicht lesen: %2")
                .arg(moduleName, bible.error()));
    if (m_cancel)
        return Outcome::failure(HttpFetch::cancelledText());
    if (progress)
        progress(50, QStringLiteral("%1 gelesen.").arg(found->description));
    return bible;
}

void SwordRepository::cancel()
{
    m_cancel = true;
}

void SwordRepository::setStallTimeout(int ms)
{
    d->state.stallMs = ms;
}

void SwordRepository::recordInstalled(const Module &module, const QString &path)
{
    QSettings settings(d->settingsPath(), QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("Installed"));
    settings.setValue(module.name, QStringList{module.version, path});
}

SwordRepository::Mark SwordRepository::mark(const Module &module) const
{
    QSettings settings(d->settingsPath(), QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("Installed"));
    const QStringList record = settings.value(module.name).toStringList();
    if (record.size() < 2 || !QFileInfo::exists(record[1]))
        return Mark::None;
    return compareVersions(module.version, record[0]) > 0 ? Mark::Newer : Mark::Installed;
}

bool SwordRepository::noticeAccepted() const
{
    QSettings settings(d->settingsPath(), QSettings::IniFormat);
    return settings.value(QStringLiteral("General/NoticeAccepted")).toBool();
}

void SwordRepository::setNoticeAccepted(bool accepted)
{
    QSettings settings(d->settingsPath(), QSettings::IniFormat);
    settings.setValue(QStringLiteral("General/NoticeAccepted"), accepted);
}

int SwordRepository::compareVersions(const QString &a, const QString &b)
{
    const QStringList left = a.split(u'.');
    const QStringList right = b.split(u'.');
    for (qsizetype i = 0; i < std::max(left.size(), right.size()); ++i) {
        const int x = left.value(i).toInt();
        const int y = right.value(i).toInt();
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

QString SwordRepository::languageName(const QString &code)
{
    static const QHash<QString, QString> names = {
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("en"), QStringLiteral("Englisch")},
        {QStringLiteral("es"), QStringLiteral("Spanisch")},
        {QStringLiteral("fr"), QStringLiteral("Französisch")},
        {QStringLiteral("it"), QStringLiteral("Italienisch")},
        {QStringLiteral("nl"), QStringLiteral("Niederländisch")},
        {QStringLiteral("pt"), QStringLiteral("Portugiesisch")},
        {QStringLiteral("pl"), QStringLiteral("Polnisch")},
        {QStringLiteral("ru"), QStringLiteral("Russisch")},
        {QStringLiteral("uk"), QStringLiteral("Ukrainisch")},
        {QStringLiteral("cs"), QStringLiteral("Tschechisch")},
        {QStringLiteral("da"), QStringLiteral("Dänisch")},
        {QStringLiteral("sv"), QStringLiteral("Schwedisch")},
        {QStringLiteral("no"), QStringLiteral("Norwegisch")},
        {QStringLiteral("nb"), QStringLiteral("Norwegisch")},
        {QStringLiteral("fi"), QStringLiteral("Finnisch")},
        {QStringLiteral("hu"), QStringLiteral("Ungarisch")},
        {QStringLiteral("ro"), QStringLiteral("Rumänisch")},
        {QStringLiteral("tr"), QStringLiteral("Türkisch")},
        {QStringLiteral("ar"), QStringLiteral("Arabisch")},
        {QStringLiteral("zh"), QStringLiteral("Chinesisch")},
        {QStringLiteral("ko"), QStringLiteral("Koreanisch")},
        {QStringLiteral("ja"), QStringLiteral("Japanisch")},
        {QStringLiteral("la"), QStringLiteral("Latein")},
        {QStringLiteral("grc"), QStringLiteral("Altgriechisch")},
        {QStringLiteral("el"), QStringLiteral("Griechisch")},
        {QStringLiteral("he"), QStringLiteral("Hebräisch")},
        {QStringLiteral("hbo"), QStringLiteral("Althebräisch")},
    };
    const QString base = code.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
    return names.value(base, code);
}

QList<SwordRepository::LanguageGroup> SwordRepository::byLanguage(const QList<Module> &modules)
{
    QList<LanguageGroup> groups;
    for (const Module &m : modules) {
        const QString name = languageName(m.language);
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const LanguageGroup &g) { return g.name == name; });
        if (group == groups.end()) {
            groups.append({name, {}});
            group = groups.end() - 1;
        }
        group->modules.append(m);
    }
    const QString german = languageName(QStringLiteral("de"));
    std::sort(groups.begin(), groups.end(), [&](const LanguageGroup &a, const LanguageGroup &b) {
        if ((a.name == german) != (b.name == german))
            return a.name == german;
        return QString::localeAwareCompare(a.name, b.name) < 0;
    });
    for (LanguageGroup &g : groups)
        std::sort(g.modules.begin(), g.modules.end(), [](const Module &a, const Module &b) {
            return QString::localeAwareCompare(a.description, b.description) < 0;
        });
    return groups;
}
