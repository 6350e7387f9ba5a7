#pragma once

#include "result.h"

#include <QByteArray>
#include <QUrl>

#include <atomic>
#include <functional>

// One HTTP or HTTPS download, blocking, for a worker thread: it runs its own event loop, so
// the caller's thread needs none. Every failure is a German sentence that names the server
// or file, and no fault keeps it waiting longer than the stall time.
namespace HttpFetch {

struct Options
{
    // No byte for this long, from the request on: the server counts as not answering.
    int stallMs = 10000;
    // Set by another thread: the download stops within a tenth of a second.
    const std::atomic<bool> *cancel = nullptr;
    // Bytes received so far, as they come.
    std::function<void(qint64 received)> received;
};

// The body of a successful answer (status 200); anything else, a cut-off body included, is
// a failure. *notFound tells a missing file (404, 410) from a server that failed.
Result<QByteArray> get(const QUrl &url, const Options &options, bool *notFound = nullptr);

// The message for a cancelled download, for callers that tell it apart.
QString cancelledText();

} // namespace HttpFetch
