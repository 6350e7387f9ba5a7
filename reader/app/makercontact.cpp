/*
 * Gives the mail address and the version, and builds a prefilled mail from them as a mailto link.
 */
#include "makercontact.h"

QString MakerContact::mailAddress()
{
    return QStringLiteral("kontakt@lesepult.example");
}

QString MakerContact::version()
{
    return QStringLiteral("2.0.363");
}

QUrl MakerContact::updateNotificationMail()
{
    const QString address = mailAddress();
    // The fields follow one question mark and are parted by ampersands; %0A is a line break in the
    // body. Spaces and umlauts may stand as they are, since QUrl's default tolerant parsing
    // encodes them.
    return QUrl(QStringLiteral("mailto:") + address + QStringLiteral("?cc=") + address
                + QStringLiteral("&subject=Updateservice Lesepult ") + version()
                + QStringLiteral("&body=Sehr geehrtes Lesepult-Softwareteam,%0A"
                                 "hiermit möchte ich kostenlos und unverbindlich "
                                 "benachrichtigt werden,%0A"
                                 "wenn eine neue Version ihres Programms erhältlich ist.%0A%0A"
                                 "Mit freundlichen Grüssen %0A"));
}
