// lesepult-bench: response times of the program under an X server (Xvfb).
//
//   lesepult-bench views --folder DIR [--runs N] [--word W]
//       opens the reading and search windows in this process and times each action from its
//       input event to the last paint of its result, N runs; prints one line per figure.
//   lesepult-bench launch --title REGEX [--key F3] [--quiet MS] -- PROGRAM ARGS...
//       starts any program and times it to its painted main window through the X server;
//       prints the figures and the process's memory.
// scripts/benchmark.sh runs both side by side with other readers.
#include "launchprobe.h"
#include "paintclock.h"
#include "viewprobe.h"

#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace {

double median(QList<double> values)
{
    if (values.isEmpty())
        return -1;
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

int usage()
{
    std::fputs(
        "usage: lesepult-bench views --folder DIR [--runs N] [--word W]\n"
        "       lesepult-bench launch --title REGEX [--key Fn] [--quiet MS] -- PROGRAM ARGS...\n",
        stderr);
    return 2;
}

QString option(const QStringList &args, const QString &name, const QString &fallback = {})
{
    const qsizetype at = args.indexOf(name);
    return at >= 0 && at + 1 < args.size() ? args[at + 1] : fallback;
}

int launch(const QStringList &args)
{
    const qsizetype dashes = args.indexOf(QStringLiteral("--"));
    if (dashes < 0 || dashes + 1 >= args.size())
        return usage();
    LaunchProbe::Options options;
    options.command = args.mid(dashes + 1);
    const QStringList own = args.first(dashes);
    options.title = QRegularExpression(option(own, QStringLiteral("--title"), QStringLiteral(".")));
    options.keyAfterStart = option(own, QStringLiteral("--key"));
    options.quietMs = option(own, QStringLiteral("--quiet"), QStringLiteral("250")).toInt();
    const LaunchProbe::Figures f = LaunchProbe::run(options);
    if (!f.ok) {
        std::fprintf(stderr, "launch: %s\n", qPrintable(f.error));
        return 1;
    }
    std::printf("first_paint_ms=%.1f settled_ms=%.1f key_ms=%.1f rss_kb=%lld pss_kb=%lld\n",
                f.firstPaintMs, f.settledMs, f.keySettledMs, f.rssKb, f.pssKb);
    return 0;
}

int views(int &argc, char **argv, const QStringList &args)
{
    // A store, data and runtime folder of its own: never the user's lists, never the first
    // start's question, never a running copy's single-instance server.
    QTemporaryDir home;
    for (const char *name :
         {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR", "XDG_CACHE_HOME"})
        qputenv(name, home.path().toLocal8Bit());
    PaintClock app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lesepult"));
    const QString folder = option(args, QStringLiteral("--folder"));
    if (folder.isEmpty())
        return usage();
    const int runs = option(args, QStringLiteral("--runs"), QStringLiteral("5")).toInt();
    const QString word = option(args, QStringLiteral("--word"), QStringLiteral("Jerusalem"));
    for (const ViewProbe::Figure &f : ViewProbe::run(folder, runs, word)) {
        std::printf("%s first_ms=%.1f median_ms=%.1f min_ms=%.1f max_ms=%.1f runs=%lld\n",
                    qPrintable(f.name), f.ms.value(0, -1), median(f.ms),
                    f.ms.isEmpty() ? -1 : *std::min_element(f.ms.cbegin(), f.ms.cend()),
                    f.ms.isEmpty() ? -1 : *std::max_element(f.ms.cbegin(), f.ms.cend()),
                    qlonglong(f.ms.size()));
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    if (args.value(0) == u"launch")
        return launch(args.mid(1));
    if (args.value(0) == u"views")
        return views(argc, argv, args.mid(1));
    return usage();
}
