// Importers::fromSword: a Bible module installed for SWORD (libsword), read verse by verse.
// With the repository client, the only file that includes SWORD headers.
#include "importers.h"

#include "biblecollector.h"
#include "osisfragmentreader.h"
#include "textbuilder.h"

#include <QDir>

#include <markupfiltmgr.h>
#include <swmgr.h>
#include <swmodule.h>
#include <versekey.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// Converts by the encoding the module declares and treats a null pointer as empty text. It serves
// raw entries and descriptions; text from the render filters is already UTF-8.
QString fromModule(const sword::SWModule &module, const char *text)
{
    if (!text)
        return QString();
    return module.getEncoding() == sword::ENC_LATIN1 ? QString::fromLatin1(text)
                                                     : QString::fromUtf8(text);
}

// Accepts null, so callers can pass a lookup result unchecked.
bool isBible(const sword::SWModule *module)
{
    return module && std::strcmp(module->getType(), "Biblical Texts") == 0;
}

// Builds the part in brackets of the message for an unknown module, so that the user sees which
// names would work.
QString installedModules(sword::SWMgr &manager)
{
    QStringList names;
    for (const auto &entry : manager.getModules()) {
        if (isBible(entry.second))
            names.append(QString::fromUtf8(entry.first.c_str()));
    }
    return names.isEmpty() ? QStringLiteral("es ist kein Bibelmodul installiert")
                           : QStringLiteral("installierte Bibelmodule: %1").arg(names.join(u", "));
}

// Declared ahead because both entry points below call it. The later unnamed namespace is the same
// one, so this is the function defined there.
Result<SourceBible> readModule(sword::SWMgr &manager, const QString &moduleName,
                               const ImportOptions &options);

} // namespace

QList<Importers::SwordBible> Importers::swordBibles()
{
    // No markup filters are needed, as only names, descriptions and languages are read.
    sword::SWMgr manager;
    QList<SwordBible> bibles;
    for (const auto &entry : manager.getModules()) {
        if (!isBible(entry.second))
            continue;
        // Everything is copied into QStrings, because the modules are gone once the manager is
        // destroyed.
        bibles.append({QString::fromUtf8(entry.first.c_str()),
                       fromModule(*entry.second, entry.second->getDescription()).simplified(),
                       QString::fromUtf8(entry.second->getLanguage())});
    }
    // Sorted by description in the order of the user's locale, not by module name.
    std::sort(bibles.begin(), bibles.end(), [](const SwordBible &a, const SwordBible &b) {
        return QString::localeAwareCompare(a.description, b.description) < 0;
    });
    return bibles;
}

Result<SourceBible> Importers::fromSword(const QString &moduleName, const ImportOptions &options)
{
    // Reads the configuration as every SWORD program does: $SWORD_PATH, ~/.sword,
    // /etc/sword.conf (Debian: /usr/share/sword). Render filters give UTF-8 plain text for
    // modules not in OSIS markup; OSIS entries are read raw.
    sword::SWMgr manager(new sword::MarkupFilterMgr(sword::FMT_PLAIN, sword::ENC_UTF8));
    // The module belongs to the manager, so all reading has to happen while the manager exists;
    // the returned SourceBible holds its own strings.
    return readModule(manager, moduleName, options);
}

Result<SourceBible> Importers::fromSwordFolder(const QString &folder, const QString &moduleName,
                                               const ImportOptions &options)
{
    // Only this folder: neither ~/.sword nor the system's modules.
    sword::SWMgr manager(QDir(folder).absolutePath().append(u'/').toUtf8().constData(), true,
                         new sword::MarkupFilterMgr(sword::FMT_PLAIN, sword::ENC_UTF8), false,
                         false);
    return readModule(manager, moduleName, options);
}

namespace {

Result<SourceBible> readModule(sword::SWMgr &manager, const QString &moduleName,
                               const ImportOptions &options)
{
    sword::SWModule *module = manager.getModule(moduleName.toUtf8().constData());
    if (!module) {
        return Result<SourceBible>::failure(
            QStringLiteral("Das SWORD-Modul %1 ist nicht installiert (%2).")
                .arg(moduleName, installedModules(manager)));
    }
    if (!isBible(module)) {
        return Result<SourceBible>::failure(
            QStringLiteral("Das SWORD-Modul %1 ist kein Bibeltext, sondern vom Typ „%2“.")
                .arg(moduleName, QString::fromUtf8(module->getType())));
    }
    // This is the module's own key, so the setting below applies to the walk through the module. A
    // module without a verse key cannot be read by chapter and verse.
    auto *key = dynamic_cast<sword::VerseKey *>(module->getKey());
    if (!key) {
        return Result<SourceBible>::failure(
            QStringLiteral("Das SWORD-Modul %1 hat keine Verse.").arg(moduleName));
    }
    // Only verses: no module, testament, book or chapter introductions (Book 0:0, Book N:0).
    key->setIntros(false);
    // Linked verses (one text for several verses) once, under the first verse.
    module->setSkipConsecutiveLinks(true);

    const bool osis = module->getMarkup() == sword::FMT_OSIS;
    if (!osis) {
        // Switched off before the first entry is rendered, so that the plain text holds only the
        // verse. The import options reach only the OSIS reader: keepNotes has no effect on modules
        // in other markup.
        manager.setGlobalOption("Footnotes", "Off");
        manager.setGlobalOption("Cross-references", "Off");
        manager.setGlobalOption("Strong's Numbers", "Off");
        manager.setGlobalOption("Morphological Tags", "Off");
        manager.setGlobalOption("Headings", "Off");
    }

    OsisFragmentReader fragmentReader(options);
    BibleCollector collector;
    // No real position has -1, so the first verse always triggers a book lookup.
    int lastBookNumber = -1;
    int lastTestament = -1;
    int bookIndex = -1;
    // increment past the last verse sets the module's error, and popError reads and clears it,
    // which ends the loop.
    for (module->setPosition(sword::TOP); !module->popError(); module->increment()) {
        const auto *position = dynamic_cast<const sword::VerseKey *>(module->getKey());
        if (!position)
            break;
        // SWORD counts books within each testament, so Genesis and Matthew are both book 1 and the
        // number alone does not identify a book. The lookup runs only when the book changes, not
        // for each verse.
        if (position->getBook() != lastBookNumber || position->getTestament() != lastTestament) {
            lastBookNumber = position->getBook();
            lastTestament = position->getTestament();
            bookIndex =
                Importers::bookIndexOfOsisCode(QString::fromLatin1(position->getOSISBookName()));
        }
        const int chapter = position->getChapter();
        const int verse = position->getVerse();
        // Skips books outside the 66, whose index is negative, and positions that are no verse.
        if (bookIndex < 0 || chapter <= 0 || verse <= 0)
            continue;
        // Asked before the entry is fetched, so no text is read for a refused number.
        if (!collector.acceptNumbers(bookIndex, SourceNumber::of(chapter), SourceNumber::of(verse)))
            continue;
        if (osis) {
            // The raw entry bypasses the render filters; OsisFragmentReader does their work and
            // also finds the headings. raw must stay alive during read, which works on views into
            // it.
            const QString raw = fromModule(*module, module->getRawEntry());
            if (raw.trimmed().isEmpty())
                continue; // a key of the versification this module has no text for
            const OsisFragmentReader::Verse v = fragmentReader.read(raw);
            collector.addVerse(bookIndex, chapter, verse, v.text, v.headings);
        } else {
            // stripText returns the entry as the plain-text filters leave it. No headings are
            // passed on for these modules.
            const QString text = TextBuilder::normalized(QString::fromUtf8(module->stripText()));
            if (text.isEmpty())
                continue;
            collector.addVerse(bookIndex, chapter, verse, text);
        }
    }
    // Reached also when the module has entries but none in a book of the 66, for which an empty
    // Bible would be no useful result.
    if (!collector.hasBooks()) {
        return Result<SourceBible>::failure(
            QStringLiteral("Im SWORD-Modul %1 steht keines der 66 Bücher der Bibel.")
                .arg(moduleName));
    }
    // The module's description becomes the title, with runs of white space reduced to single
    // spaces.
    return collector.take(fromModule(*module, module->getDescription()).simplified());
}

} // namespace
