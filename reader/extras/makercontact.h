#pragma once

#include <QStringList>
#include <QUrl>

// The maker's addresses, and the mails the program offers to write to them. The addresses
// are placeholders on a reserved domain until the real ones are known.
namespace MakerContact {

QString mailAddress();
QString version(); // major.minor.revision
// The mail asking to be told about new versions, offered once at the first start.
QUrl updateNotificationMail();
// The contact mail of "Kontakt" and of the about window's address.
QUrl contactMail();
// The main web page, and two others to try when it cannot be reached.
QUrl webPage();
QStringList alternativeWebPages();
// The note shown before the web page is opened.
QString webPageNotice();

} // namespace MakerContact
