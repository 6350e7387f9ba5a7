#pragma once

#include "sourcebible.h"

#include "result.h"

#include <QString>
#include <QStringList>

class XmlInput;

// Importers turn a source into a SourceBible. Only the 66 books of the catalogue are kept;
// chapters and verses are taken as the source numbers them. Files may be gzip or xz packed;
// errors are German sentences a reader can act on.
namespace Importers {

Result<SourceBible> fromOsis(const QString &path, const ImportOptions &options);
Result<SourceBible> fromZefania(const QString &path, const ImportOptions &options);
// An OSIS or a Zefania XML file, told apart by its root element.
Result<SourceBible> fromXml(const QString &path, const ImportOptions &options);
// An installed SWORD module, by name (for example "engWEB2015eb").
Result<SourceBible> fromSword(const QString &moduleName, const ImportOptions &options);
// A module of the SWORD tree in folder (its "mods.d" and "modules"), and of no other.
Result<SourceBible> fromSwordFolder(const QString &folder, const QString &moduleName,
                                    const ImportOptions &options);

// The readers behind the file importers, for an input standing on its root element.
Result<SourceBible> readOsis(XmlInput &input, const ImportOptions &options);
Result<SourceBible> readZefania(XmlInput &input, const ImportOptions &options);

struct SwordBible
{
    QString name;        // the module name that fromSword takes
    QString description; // the module's own title
    QString language;    // language code as the module names it ("de", "en")
};
// The Bible text modules SWORD finds on this system ($SWORD_PATH, ~/.sword, /etc/sword.conf),
// sorted by description.
QList<SwordBible> swordBibles();

// BookIndex 0..65 of an OSIS book code ("Gen", "1Sam", "Rev"), -1 for codes outside the
// 66 books (apocrypha and unknown codes).
int bookIndexOfOsisCode(const QString &code);

} // namespace Importers
