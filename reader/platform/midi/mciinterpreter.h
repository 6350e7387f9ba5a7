#pragma once

#include <QString>

#include <functional>
#include <map>
#include <memory>

class MciDevice;

// The media command strings the music player sends, on sequencer devices:
//   open <path> [type sequencer] [alias <name>]   (the path may be quoted and hold spaces)
//   set <alias> time format milliseconds|ms
//   status <alias> length|position|mode|ready
//   play|pause|resume|stop|close <alias>           close all
// Each command gives an error code (0 = done) and a reply text. Words are case-insensitive.
class MciInterpreter
{
public:
    enum Error {
        NoError = 0,
        UnknownCommand = 261,
        UnknownDevice = 263,
        MissingParameter = 265,
        FileNotFound = 275,
        UnsupportedFunction = 274,
        AliasInUse = 289,
        BadTimeFormat = 293,
        CannotLoadFile = 300,
    };
    struct Reply
    {
        int error = NoError;
        QString text;
    };
    using DeviceFactory = std::function<std::unique_ptr<MciDevice>()>;

    explicit MciInterpreter(DeviceFactory makeDevice);
    ~MciInterpreter();

    Reply execute(const QString &command);
    bool isOpen(const QString &alias) const;
    // The device under the alias, or null; for tests and the position clock.
    MciDevice *device(const QString &alias) const;

private:
    Reply open(const QString &arguments);

    DeviceFactory m_makeDevice;
    // Aliases in lower case: command words and aliases ignore letter case.
    std::map<QString, std::unique_ptr<MciDevice>> m_devices;
};

// The program's one sender of command strings: the reply of the last command, cut to ten
// characters and padded with spaces, stays readable until the next command. An error only
// shows in the reply; it is never reported.
class MciCommandSender
{
public:
    explicit MciCommandSender(MciInterpreter &interpreter)
        : m_interpreter(interpreter)
    {
    }

    // Sends the command and returns the answer field.
    QString SendMciCommand(const QString &command);
    QString answer() const { return m_answer; }
    int lastError() const { return m_lastError; }

private:
    MciInterpreter &m_interpreter;
    QString m_answer = QStringLiteral("0         ");
    int m_lastError = 0;
};
