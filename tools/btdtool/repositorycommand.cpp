// btdtool repository: the SWORD repositories from the shell, for scripts and tests.
#include "commands.h"

#include "swordrepository.h"
#include "translationbuilder.h"

#include "atomicfile.h"

#include <QCommandLineParser>
#include <QTemporaryDir>

#include <algorithm>

namespace Commands {
namespace {

// Returns the exit code for failure, so that a command can print and leave with one "return
// fail(...)".
int fail(const QString &message)
{
    err() << "btdtool: " << message << Qt::endl;
    return 1;
}

// A source for one run: its list lives in a folder that is gone afterwards.
struct OneSource
{
    QTemporaryDir folder;
    std::unique_ptr<SwordRepository> repository;
    QString caption;
};

// Creates the repository in the temporary folder, adds the URL as its source and fetches the
// module list. The caption that addSource() returns is kept, because refresh() and later
// fetchBible() name the source by it. Both commands go through here first, and source has to live
// as long as its repository is used.
Result<QList<SwordRepository::Module>> open(const QString &url, OneSource *source)
{
    using Outcome = Result<QList<SwordRepository::Module>>;
    // The constructor of QTemporaryDir cannot report a failure itself, so it is asked here before
    // the path is used.
    if (!source->folder.isValid())
        return Outcome::failure(
            QStringLiteral("Kein temporärer Ordner: %1").arg(source->folder.errorString()));
    source->repository = std::make_unique<SwordRepository>(source->folder.path());
    const auto added = source->repository->addSource(url);
    if (!added)
        return Outcome::failure(added.error());
    source->caption = added->caption;
    return source->repository->refresh(source->caption);
}

} // namespace

int repository(const QStringList &args)
{
    QCommandLineParser p;
    p.addOptions({{QStringLiteral("number"), QString(), QStringLiteral("n"), QStringLiteral("0")},
                  {QStringLiteral("title"), QString(), QStringLiteral("text")}});
    if (!p.parse(args))
        return fail(p.errorText());
    // The first word is the command itself: "repository list URL" makes three words with the
    // action at index 1, "repository install URL MODULE OUT.btd" makes five.
    const QStringList words = p.positionalArguments();
    const QString action = words.value(1);
    OneSource source;
    if (action == QLatin1String("list") && words.size() == 3) {
        auto modules = open(words[2], &source);
        if (!modules)
            return fail(modules.error());
        // Sorted without regard to case, so the order does not depend on the one the source
        // delivers.
        std::sort(modules->begin(), modules->end(), [](const auto &a, const auto &b) {
            return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
        });
        for (const SwordRepository::Module &m : *modules) {
            // One module per line with tabs between name, language, version and description.
            out() << m.name << '\t' << m.language << '\t' << m.version << '\t' << m.description
                  << (m.ciphered ? QStringLiteral(" (verschlüsselt)") : QString()) << '\n';
        }
        out().flush();
        return 0;
    }
    if (action == QLatin1String("install") && words.size() == 5) {
        bool numberOk = false;
        const int number = p.value(QStringLiteral("number")).toInt(&numberOk);
        // Checked before the source is opened, so a wrong number is reported without any transfer.
        // Text such as "abc" fails through numberOk, 20 through the range.
        if (!numberOk || number < 0 || number > 19)
            return fail(QStringLiteral("--number erwartet eine Zahl von 0 bis 19."));
        const auto modules = open(words[2], &source);
        if (!modules)
            return fail(modules.error());
        const auto bible = source.repository->fetchBible(source.caption, words[3]);
        if (!bible)
            return fail(bible.error());
        TranslationBuilder::Options options;
        options.title = p.value(QStringLiteral("title"));
        options.translationNumber = number;
        const auto file = TranslationBuilder::build(*bible, options);
        if (!file)
            return fail(file.error());
        QString error;
        // The translation is complete in memory by now; a failed fetch or build returns earlier
        // and leaves the target file untouched.
        if (!AtomicFile::write(words[4], *file, &error))
            return fail(
                QStringLiteral("%1 kann nicht geschrieben werden: %2").arg(words[4], error));
        // The success message goes to standard error, so install prints nothing to standard
        // output.
        err() << "btdtool: " << words[3] << " -> " << words[4] << " (" << file->size() << " Bytes)"
              << Qt::endl;
        return 0;
    }
    // Reached by an unknown action and by a known one with the wrong number of words.
    return usage();
}

} // namespace Commands
