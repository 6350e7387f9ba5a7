#pragma once

#include <QColor>
#include <QFont>
#include <QStringList>

#include <functional>
#include <memory>

class QPrinter;
class QWidget;

// What a dialog helper asks the user, as a plain value. The helpers hand it to the dialog
// host, which shows the real dialog; a test installs an answerer instead and sees exactly
// what the user would have been asked.
struct DialogRequest
{
    enum class Kind { OpenFile, OpenFiles, SaveFile, Picture, Colour, Font, PrintSetup };

    Kind kind = Kind::OpenFile;
    QWidget *owner = nullptr;
    QString title;
    // Qt name filters, each "Display name (pattern pattern)"; the first is selected.
    QStringList nameFilters;
    // Without a dot; empty for none.
    QString defaultSuffix;
    QString folder;
    // Picture: the file name the dialog starts with.
    QString initialFile;
    bool executablesOnly = false;
    // Font: the font the dialog starts on and the sizes it allows.
    QFont font;
    int minimumPointSize = 8;
    int maximumPointSize = 48;
};

struct DialogAnswer
{
    bool accepted = false;
    QStringList files;
    QColor colour;
    QFont font;
    // Print setup: the printer chosen, owned by the caller.
    std::shared_ptr<QPrinter> printer;
};

namespace DialogHost {

using Answerer = std::function<DialogAnswer(const DialogRequest &request)>;

// Shows the dialog the request describes, or lets the installed answerer answer.
DialogAnswer ask(const DialogRequest &request);

// Installs an answerer for its lifetime; the previous one comes back afterwards.
class ScopedAnswerer
{
public:
    explicit ScopedAnswerer(Answerer answerer);
    ~ScopedAnswerer();
    ScopedAnswerer(const ScopedAnswerer &) = delete;
    ScopedAnswerer &operator=(const ScopedAnswerer &) = delete;

private:
    Answerer m_previous;
};

} // namespace DialogHost
