/*
 * Turns one line of command text into a call on a device. execute() splits off the verb, hands
 * "open" to its own parser, then finds the device by alias and dispatches the remaining words. The
 * map owns the open devices, so closing one means erasing its entry. MciCommandSender sits on top
 * and turns each reply into a field of fixed width.
 */
#include "mciinterpreter.h"

#include "mcidevice.h"

#include <QFileInfo>
#include <QRegularExpression>

MciInterpreter::MciInterpreter(DeviceFactory makeDevice)
    : m_makeDevice(std::move(makeDevice))
{
}

// Defined here because destroying the map's unique_ptrs needs the complete MciDevice, which the
// header only declares.
MciInterpreter::~MciInterpreter() = default;

bool MciInterpreter::isOpen(const QString &alias) const
{
    return m_devices.count(alias.toLower()) > 0;
}

MciDevice *MciInterpreter::device(const QString &alias) const
{
    const auto found = m_devices.find(alias.toLower());
    // Ownership stays with the map: the pointer is valid only until the alias is closed.
    return found == m_devices.end() ? nullptr : found->second.get();
}

MciInterpreter::Reply MciInterpreter::execute(const QString &command)
{
    const QString trimmed = command.trimmed();
    // " Status Song mode " gives the verb "status" and the rest "Song mode".
    const qsizetype space = trimmed.indexOf(QLatin1Char(' '));
    const QString verb = trimmed.left(space < 0 ? trimmed.size() : space).toLower();
    const QString rest = space < 0 ? QString() : trimmed.mid(space + 1).trimmed();
    // Branches off before the words are split and lowered, because a path may hold spaces and its
    // letter case matters.
    if (verb == QLatin1String("open"))
        return open(rest);

    const QStringList words = rest.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // An empty command is an unknown one. A verb standing alone lacks its alias, and this is
    // answered before the verb itself is checked.
    if (words.isEmpty())
        return {verb.isEmpty() ? UnknownCommand : MissingParameter, {}};
    const QString alias = words.first().toLower();
    // Handled before the device lookup, so it succeeds with no device open.
    if (verb == QLatin1String("close") && alias == QLatin1String("all")) {
        m_devices.clear();
        return {};
    }
    static const QStringList verbs = {QStringLiteral("set"),    QStringLiteral("status"),
                                      QStringLiteral("play"),   QStringLiteral("pause"),
                                      QStringLiteral("resume"), QStringLiteral("stop"),
                                      QStringLiteral("close")};
    // Tested before the alias, so a wrong verb on an unknown alias gives UnknownCommand.
    if (!verbs.contains(verb))
        return {UnknownCommand, {}};
    MciDevice *target = device(alias);
    if (!target)
        return {UnknownDevice, {}};
    // Joining with single spaces collapses longer runs, so the comparisons below can use fixed
    // texts.
    const QString arguments = words.mid(1).join(QLatin1Char(' ')).toLower();

    if (verb == QLatin1String("set")) {
        if (!arguments.startsWith(QLatin1String("time format ")))
            return {arguments.isEmpty() ? MissingParameter : UnsupportedFunction, {}};
        // "time format " is 12 characters long. Milliseconds are the only unit, so there is
        // nothing to store.
        const QString format = arguments.mid(12);
        if (format != QLatin1String("milliseconds") && format != QLatin1String("ms"))
            return {BadTimeFormat, {}};
        return {};
    }
    if (verb == QLatin1String("status")) {
        if (arguments == QLatin1String("length"))
            return {NoError, QString::number(target->lengthMs())};
        if (arguments == QLatin1String("position"))
            return {NoError, QString::number(target->positionMs())};
        if (arguments == QLatin1String("ready"))
            return {NoError, QStringLiteral("true")};
        if (arguments == QLatin1String("mode")) {
            switch (target->mode()) {
            case MciDevice::Mode::Playing:
                return {NoError, QStringLiteral("playing")};
            case MciDevice::Mode::Paused:
                return {NoError, QStringLiteral("paused")};
            case MciDevice::Mode::Stopped:
                return {NoError, QStringLiteral("stopped")};
            }
        }
        return {arguments.isEmpty() ? MissingParameter : UnsupportedFunction, {}};
    }
    // Further words are accepted only after play; "stop song now" gives UnsupportedFunction.
    if (!arguments.isEmpty() && verb != QLatin1String("play"))
        return {UnsupportedFunction, {}};
    // Both verbs share one call, since a device's play() goes on from where it stands.
    if (verb == QLatin1String("play") || verb == QLatin1String("resume"))
        target->play();
    else if (verb == QLatin1String("pause"))
        target->pause();
    else if (verb == QLatin1String("stop"))
        target->stop();
    else if (verb == QLatin1String("close"))
        m_devices.erase(alias);
    return {};
}

MciInterpreter::Reply MciInterpreter::open(const QString &arguments)
{
    // The path runs up to the trailing "type x" / "alias y" pairs, so it may hold spaces.
    static const QRegularExpression form(
        QStringLiteral(R"re(^(?:"([^"]*)"|(.+?))((?:\s+(?:type|alias)\s+\S+)*)\s*$)re"),
        QRegularExpression::CaseInsensitiveOption);
    // The unquoted path matches lazily and grows until only pairs are left. "/m/my song.mid type
    // sequencer alias Song" gives the path "/m/my song.mid" and the pairs " type sequencer alias
    // Song".
    const QRegularExpressionMatch match = form.match(arguments);
    if (arguments.isEmpty() || !match.hasMatch())
        return {MissingParameter, {}};
    const QString path = match.captured(1).isEmpty() ? match.captured(2) : match.captured(1);
    const QStringList pairs = match.captured(3).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QString type = QStringLiteral("sequencer");
    // Without an alias pair the path itself names the device; of several alias pairs the last one
    // counts.
    QString alias = path;
    for (qsizetype i = 0; i + 1 < pairs.size(); i += 2) {
        if (pairs[i].compare(QLatin1String("type"), Qt::CaseInsensitive) == 0)
            type = pairs[i + 1].toLower();
        else
            alias = pairs[i + 1];
    }
    if (type != QLatin1String("sequencer"))
        return {UnknownDevice, {}};
    // Checked before a device is made, so the one already open under this alias is not disturbed.
    if (isOpen(alias))
        return {AliasInUse, {}};
    if (!QFileInfo(path).isFile())
        return {FileNotFound, {}};
    std::unique_ptr<MciDevice> opened = m_makeDevice ? m_makeDevice() : nullptr;
    // A device that fails to open is destroyed on return and never enters the map.
    if (!opened || !opened->open(path))
        return {CannotLoadFile, {}};
    m_devices[alias.toLower()] = std::move(opened);
    // The reply is the number of devices now open, "1" for the first.
    return {NoError, QString::number(m_devices.size())};
}

QString MciCommandSender::SendMciCommand(const QString &command)
{
    m_answer = QStringLiteral("0");
    const MciInterpreter::Reply reply = m_interpreter.execute(command);
    m_lastError = reply.error;
    // "playing" gets three trailing spaces, and a longer text loses all after its tenth character.
    // Error replies carry no text, so they give ten spaces.
    m_answer = reply.text.left(10).leftJustified(10, QLatin1Char(' '));
    return m_answer;
}
