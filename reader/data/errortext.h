#pragma once

#include <QString>

class QFileDevice;
class QXmlStreamReader;

// German words for the file and XML errors that the system and Qt report in English, to go
// into the program's German messages. The English text goes to the log only, where it helps
// whoever looks into a fault.
namespace ErrorText {

// A few words for a system error number: "Datenträger voll", "schreibgeschützt", ...
QString ofErrno(int error);
// The same for a file's last error, found from what the file reports.
QString ofFile(const QFileDevice &file);
// What is wrong with the document an XML reader stopped in: "ungültige Zeichenkodierung", ...
// Errors the program raised itself are German already and come back as they are.
QString ofXml(const QXmlStreamReader &reader);

} // namespace ErrorText
