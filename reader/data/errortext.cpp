/*
 * Turns errors from the system, from Qt files and from the XML reader into short German messages.
 * File and XML errors are recognised mainly by searching the English or system wording that Qt
 * reports, with the error code as a further guide. ofFile() reduces what it can to an errno value,
 * so that ofErrno() holds the wording in one place. The raw text goes to the log, because the
 * short message loses its detail.
 */
#include "errortext.h"

#include <QFileDevice>
#include <QLoggingCategory>
#include <QXmlStreamReader>

#include <cerrno>
#include <cstring>

namespace {

Q_LOGGING_CATEGORY(lcErrors, "lesepult.errors")

// The errors a user meets with files, most telling first: the system's text for each is
// looked for in what Qt reports.
constexpr int KnownErrors[] = {ENOSPC,       EDQUOT,  EROFS,   EFBIG, EACCES, EPERM,
                               ENOENT,       ENOTDIR, EISDIR,  EIO,   ELOOP,  EMFILE,
                               ENAMETOOLONG, ENFILE,  ETXTBSY, EBUSY, EEXIST};

} // namespace

namespace ErrorText {

// Codes that mean the same to the user share a text. An unlisted value keeps its number, so 200
// gives "Systemfehler 200". Every code in KnownErrors needs a case here, or ofFile() would show a
// number for an error it had recognised.
QString ofErrno(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("Datenträger voll");
    case EROFS:
        return QStringLiteral("Datenträger schreibgeschützt");
    case EFBIG:
        return QStringLiteral("Datei zu groß für den Datenträger");
    case EACCES:
    case EPERM:
        return QStringLiteral("schreibgeschützt oder keine Berechtigung");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("Datei oder Ordner nicht vorhanden");
    case EISDIR:
        return QStringLiteral("ist ein Ordner");
    case EIO:
        return QStringLiteral("Lese- oder Schreibfehler des Datenträgers");
    case ELOOP:
        return QStringLiteral("zu viele Verknüpfungen im Pfad");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("zu viele offene Dateien");
    case ENAMETOOLONG:
        return QStringLiteral("Dateiname zu lang");
    case ETXTBSY:
    case EBUSY:
        return QStringLiteral("Datei wird gerade benutzt");
    case EEXIST:
        return QStringLiteral("Datei ist schon vorhanden");
    default:
        return QStringLiteral("Systemfehler %1").arg(error);
    }
}

// Tries the system's wording first, then Qt's own phrases, and the error category last, since a
// category such as OpenError says nothing about the cause.
QString ofFile(const QFileDevice &file)
{
    const QString raw = file.errorString();
    qCInfo(lcErrors).noquote() << file.fileName() << ":" << raw;
    for (const int error : KnownErrors) {
        // strerror() answers in the encoding of the current locale, so its text is converted the
        // same way before the comparison.
        if (raw.contains(QString::fromLocal8Bit(std::strerror(error)), Qt::CaseInsensitive))
            return ofErrno(error);
    }
    // Qt's own words, without a system text.
    if (raw.contains(QLatin1String("not writable")))
        return ofErrno(EACCES);
    if (raw.contains(QLatin1String("refers to a directory")))
        return ofErrno(EISDIR);
    if (raw.contains(QLatin1String("Partition full")))
        return ofErrno(ENOSPC);
    switch (file.error()) {
    case QFileDevice::ResourceError:
        return ofErrno(ENOSPC);
    case QFileDevice::PermissionsError:
        return ofErrno(EACCES);
    case QFileDevice::ReadError:
        return QStringLiteral("Lesefehler");
    case QFileDevice::WriteError:
        return QStringLiteral("Schreibfehler");
    case QFileDevice::OpenError:
        return QStringLiteral("lässt sich nicht öffnen");
    case QFileDevice::RenameError:
        return QStringLiteral("lässt sich nicht umbenennen");
    case QFileDevice::RemoveError:
        return QStringLiteral("lässt sich nicht entfernen");
    case QFileDevice::CopyError:
        return QStringLiteral("lässt sich nicht kopieren");
    // Reached only when the wording matched nothing either; the empty string then means there is
    // no error to show.
    case QFileDevice::NoError:
        return {};
    default:
        return QStringLiteral("unbekannter Fehler");
    }
}

// Call it only after the reader has reported an error: without one, the text is empty, no test
// matches and the last line would still call the document malformed.
QString ofXml(const QXmlStreamReader &reader)
{
    const QString raw = reader.errorString();
    // This text was set through raiseError() by the program's own parsing code, so it is passed on
    // unchanged and not logged.
    if (reader.error() == QXmlStreamReader::CustomError)
        return raw;
    qCInfo(lcErrors).noquote() << "XML:" << raw;
    if (reader.error() == QXmlStreamReader::PrematureEndOfDocumentError)
        return QStringLiteral("das Dokument bricht vor seinem Ende ab");
    if (reader.error() == QXmlStreamReader::UnexpectedElementError)
        return QStringLiteral("unerwartetes Element");
    // The tests below run in order and the first match wins, so moving one can change the message.
    const auto has = [&raw](const char *words) {
        return raw.contains(QLatin1String(words), Qt::CaseInsensitive);
    };
    // The stem matches both "encoding" and "encoded". It comes before "character", so a message
    // containing both is reported as an encoding error.
    if (has("encod"))
        return QStringLiteral("ungültige Zeichenkodierung");
    if (has("tag mismatch"))
        return QStringLiteral("Start- und Endtag passen nicht zusammen");
    // Covers "entity" and "entities".
    if (has("entit"))
        return QStringLiteral("ungültige oder unbekannte Entität");
    if (has("character"))
        return QStringLiteral("ungültiges Zeichen");
    if (has("extra content"))
        return QStringLiteral("weiterer Inhalt nach dem Ende des Dokuments");
    if (has("attribute"))
        return QStringLiteral("fehlerhaftes Attribut");
    if (has("version") || has("declaration") || has("standalone"))
        return QStringLiteral("fehlerhafte XML-Deklaration");
    // Placed last because the word is so general; a message that also names an attribute or the
    // declaration has already been answered above.
    if (has("expected"))
        return QStringLiteral("unerwartetes Zeichen");
    return QStringLiteral("kein wohlgeformtes XML");
}

} // namespace ErrorText
