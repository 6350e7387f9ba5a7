#pragma once

#include <QLibrary>
#include <QString>

// A system library opened when it is first needed instead of when the program starts. The
// synthesizer and the speech engine pull in some thirty further libraries (sound servers,
// audio files, threads); linked directly they would be loaded and relocated at every start
// and stay in memory for readers who never play music or listen to a passage.
class LazyLibrary
{
public:
    // The library's file is lib<name>.so.<major>, as the package installs it.
    LazyLibrary(const QString &name, int major)
        : m_library(name, major)
    {
    }

    // Opens the library once; false when it is missing or damaged.
    bool open()
    {
        if (!m_tried) {
            m_tried = true;
            m_open = m_library.load();
        }
        return m_open;
    }

    QString errorString() const { return m_library.errorString(); }

    // Sets function to the library's symbol of that name; false when it has none.
    template <typename Function> bool resolve(Function &function, const char *symbol)
    {
        function = reinterpret_cast<Function>(m_library.resolve(symbol));
        return function != nullptr;
    }

private:
    // Never unloaded: the engines keep threads and callbacks for the rest of the run.
    QLibrary m_library;
    bool m_tried = false;
    bool m_open = false;
};
