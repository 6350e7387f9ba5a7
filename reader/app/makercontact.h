#pragma once

#include <QUrl>

// The maker's addresses, and the mails the program offers to write to them.
namespace MakerContact {

QString mailAddress();
QString version(); // major.minor.revision
// The mail asking to be told about new versions, offered once at the first start.
QUrl updateNotificationMail();

} // namespace MakerContact
