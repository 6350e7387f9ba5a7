#pragma once

#include <QString>

#include <functional>

class MciInterpreter;

// The click sounds and the media command strings, for any window. The program installs the
// player and the interpreter once; without them both stay silent.
namespace MediaHelpers {

// The built-in sounds 629 to 632 (and the alarm's 633).
using SoundPlayer = std::function<void(int number)>;
void installSoundPlayer(SoundPlayer player);
// Plays the sound; pending window events are handled before and after. Failures are ignored.
void PlayResourceSound(int number);

void installInterpreter(MciInterpreter *interpreter);
// Sends the command and returns the shared answer field (ten characters, "0" and spaces
// before the first command and whenever no interpreter is there). Errors stay silent.
QString SendMciCommand(const QString &command);
QString mciAnswer();

} // namespace MediaHelpers
