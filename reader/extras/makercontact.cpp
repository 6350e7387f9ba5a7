/*
 * Supplies the fixed contact data and builds from it two mailto URLs and a note about the web
 * pages. The builders take address, version and alternative pages from the functions here, so a
 * change in one of those reaches the mails and the note.
 */
#include "makercontact.h"

QString MakerContact::mailAddress()
{
    return QStringLiteral("kontakt@example.org");
}

QString MakerContact::version()
{
    return QStringLiteral("2.0.363");
}

QUrl MakerContact::updateNotificationMail()
{
    const QString address = mailAddress();
    // In a mailto URL the first field follows "?" and later ones "&", so a plain "&" inside the
    // body would end it. %0A is an encoded line feed; spaces and umlauts stay as typed, since QUrl
    // encodes them when it parses tolerantly, its default.
    return QUrl(QStringLiteral("mailto:") + address + QStringLiteral("?cc=") + address +
                QStringLiteral("&subject=Updateservice Lesepult ") + version() +
                QStringLiteral("&body=Sehr geehrtes Lesepult-Softwareteam,%0A"
                               "hiermit möchte ich kostenlos und unverbindlich "
                               "benachrichtigt werden,%0A"
                               "wenn eine neue Version ihres Programms erhältlich ist.%0A%0A"
                               "Mit freundlichen Grüssen %0A"));
}

QUrl MakerContact::contactMail()
{
    const QString address = mailAddress();
    // The subject comes last here, which a mailto URL permits, so the version ends up in the
    // subject and not in the body.
    return QUrl(QStringLiteral("mailto:") + address + QStringLiteral("?cc=") + address +
                QStringLiteral("&body=Sehr geehrtes Lesepult-Softwareteam,%0A%0A"
                               "bitte hier eingeben%0A%0AMit freundlichen Grüssen"
                               "&subject=Lesepult ") +
                version());
}

QUrl MakerContact::webPage()
{
    return QUrl(QStringLiteral("https://lesepult.example.org/"));
}

QStringList MakerContact::alternativeWebPages()
{
    return {QStringLiteral("https://www.example.org/lesepult/"),
            QStringLiteral("https://download.example.org/lesepult/")};
}

QString MakerContact::webPageNotice()
{
    return QStringLiteral("Achtung wenn die Web-Seite nicht gefunden wird dann versuchen Sie "
                          "folgende :\r\n") +
           alternativeWebPages().join(QStringLiteral("\r\n")) +
           QStringLiteral("\r\n(Es kann aber auch sein, das die Webseite nur zurzeit nicht "
                          "erreichbar ist. Versuchen Sie es später noch einmal.)");
}
