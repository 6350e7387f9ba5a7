/*
 * Gives any window free functions for sounds and media commands, backed by a player and a command
 * sender held in function-local statics.
 */
#include "mediahelpers.h"

#include "mciinterpreter.h"

#include <QCoreApplication>

#include <memory>

namespace MediaHelpers {

namespace {

SoundPlayer &player()
{
    static SoundPlayer installed;
    return installed;
}

std::unique_ptr<MciCommandSender> &sender()
{
    static std::unique_ptr<MciCommandSender> installed;
    return installed;
}

QString &emptyAnswer()
{
    // "0" followed by nine spaces, ten characters in all.
    static QString answer = QStringLiteral("0").leftJustified(10, QLatin1Char(' '));
    return answer;
}

} // namespace

void installSoundPlayer(SoundPlayer soundPlayer)
{
    player() = std::move(soundPlayer);
}

void PlayResourceSound(int number)
{
    if (!player())
        return;
    // An installed player is called between two rounds of event handling, so slots may run before
    // this returns.
    QCoreApplication::processEvents();
    player()(number);
    QCoreApplication::processEvents();
}

void installInterpreter(MciInterpreter *interpreter)
{
    // A new sender replaces the old one together with its answer; null brings back emptyAnswer().
    sender() = interpreter ? std::make_unique<MciCommandSender>(*interpreter) : nullptr;
}

QString SendMciCommand(const QString &command)
{
    if (!sender())
        return emptyAnswer();
    return sender()->SendMciCommand(command);
}

QString mciAnswer()
{
    return sender() ? sender()->answer() : emptyAnswer();
}

} // namespace MediaHelpers
