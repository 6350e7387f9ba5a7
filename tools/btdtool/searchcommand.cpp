/*
 * Searches one Bible text file from the shell. The arguments are checked first, then the file, and
 * only then is the search set up with its books, options and two handlers. run() delivers matches
 * and read failures through those handlers, and its outcome gives the closing summary line.
 */
#include "commands.h"

#include "bookrange.h"

#include "bibletextfile.h"
#include "biblesearch.h"
#include "sectioncache.h"

#include <QCommandLineParser>

namespace Commands {

int search(const QStringList &args)
{
    QCommandLineParser p;
    p.addOptions(
        {{QStringLiteral("case"), QString()},
         {QStringLiteral("word"), QString()},
         {QStringLiteral("books"), QString(), QStringLiteral("range"), QStringLiteral("0-65")}});
    p.addPositionalArgument(QStringLiteral("command"), QString());
    p.addPositionalArgument(QStringLiteral("file"), QString());
    p.addPositionalArgument(QStringLiteral("text"), QString());
    // The three words are the command, the file and the text; a search text with spaces has to be
    // quoted in the shell.
    if (!p.parse(args) || p.positionalArguments().size() != 3)
        return usage();
    const auto books = BookRange::parse(p.value(QStringLiteral("books")));
    if (!books) {
        err() << "btdtool: --books takes BookIndex numbers 0..65 and ranges, e.g. 0-4,18"
              << Qt::endl;
        return 2;
    }
    const QString path = p.positionalArguments()[1];
    // Without this check every book would report its own "Keine Daten !".
    if (!BibleTextFile::readTitle(path)) {
        err() << "btdtool: " << path << " is not a readable Bible text data file" << Qt::endl;
        return 1;
    }

    // Every book is read once: keeping the texts would only cost time.
    SectionCache::setLimit(0);
    BibleSearch search(path);
    search.setBooks(*books);
    search.setOptions({p.positionalArguments()[2], p.isSet(QStringLiteral("case")),
                       p.isSet(QStringLiteral("word"))});
    search.setMatchHandler([](const SearchMatch &match) { out() << match.resultLine() << '\n'; });
    // Failures go to standard error, apart from the matches. Neither they nor a search without
    // matches change the exit code, which is 0 once the search has run.
    search.setReadFailureHandler(
        [](const QString &message) { err() << "Programm: " << message << Qt::endl; });
    const BibleSearch::Outcome outcome = search.run();
    out() << outcome.summary() << Qt::endl;
    return 0;
}

} // namespace Commands
