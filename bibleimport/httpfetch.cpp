/*
 * Fetches one URL and blocks until the reply has finished, failed, stalled or been cancelled. get
 * sends the request and runs a local event loop, in which the finished signal, the progress
 * callback and the timer watching the cancel flag are handled. Afterwards it tests the outcome in
 * the order cancelled, network or HTTP error, short body. failureText words a failed reply,
 * looking at the HTTP status before the network error.
 */
#include "httpfetch.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <memory>

namespace {

// QUrl::port() is -1 when the URL names no port; then the host stands alone.
QString server(const QUrl &url)
{
    return url.port() > 0 ? QStringLiteral("%1:%2").arg(url.host()).arg(url.port()) : url.host();
}

QString failureText(const QUrl &url, QNetworkReply &reply, int stallMs)
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A path ending in a slash has no file name, so the whole path is shown.
    const QString file = url.fileName().isEmpty() ? url.path() : url.fileName();
    if (status == 404 || status == 410)
        return QStringLiteral("Die Datei %1 gibt es auf dem Server %2 nicht (Fehler %3).")
            .arg(file, server(url))
            .arg(status);
    if (status >= 400)
        return QStringLiteral("Der Server %1 lehnt die Datei %2 ab (Fehler %3 %4).")
            .arg(server(url), file)
            .arg(status)
            .arg(reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
    switch (reply.error()) {
    case QNetworkReply::HostNotFoundError:
        return QStringLiteral("Der Server %1 ist nicht bekannt. Stimmt die Adresse, und besteht "
                              "eine Verbindung zum Internet?")
            .arg(server(url));
    case QNetworkReply::ConnectionRefusedError:
        return QStringLiteral("Der Server %1 nimmt keine Verbindung an. Vielleicht ist er außer "
                              "Betrieb oder die Adresse ist falsch.")
            .arg(server(url));
    // A cancel by the caller has already returned in get, so a cancelled operation here comes from
    // the transfer timeout.
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::TimeoutError:
        // Whole seconds are shown without a decimal: 10000 ms gives "10", 2500 ms gives "2.5".
        return QStringLiteral("Der Server %1 antwortet nicht: seit %2 Sekunden kam nichts an. "
                              "Bitte später noch einmal versuchen.")
            .arg(server(url))
            .arg(stallMs / 1000.0, 0, 'f', stallMs % 1000 ? 1 : 0);
    case QNetworkReply::SslHandshakeFailedError:
        return QStringLiteral("Die sichere Verbindung zum Server %1 kam nicht zustande: %2")
            .arg(server(url), reply.errorString());
    case QNetworkReply::RemoteHostClosedError:
        return QStringLiteral("Die Übertragung von %1 brach ab: der Server %2 hat die "
                              "Verbindung vorzeitig beendet.")
            .arg(file, server(url));
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::UnknownNetworkError:
        return QStringLiteral("Keine Verbindung zum Netz: der Server %1 ist nicht erreichbar.")
            .arg(server(url));
    default:
        return QStringLiteral("Die Datei %1 kann vom Server %2 nicht geladen werden: %3")
            .arg(file, server(url), reply.errorString());
    }
}

} // namespace

QString HttpFetch::cancelledText()
{
    return QStringLiteral("Abgebrochen.");
}

Result<QByteArray> HttpFetch::get(const QUrl &url, const Options &options, bool *notFound)
{
    if (notFound)
        *notFound = false;
    using Outcome = Result<QByteArray>;
    if (options.cancel && options.cancel->load())
        return Outcome::failure(cancelledText());
    QNetworkAccessManager network;
    // Follows redirects, but not from HTTPS to plain HTTP.
    network.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkRequest request(url);
    // Counts time without any transfer, not the whole duration, so a slow but steady download is
    // not cut off.
    request.setTransferTimeout(options.stallMs);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    QNetworkReply *reply = network.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (options.received)
        QObject::connect(reply, &QNetworkReply::downloadProgress, &loop,
                         [&options](qint64 received, qint64) { options.received(received); });
    bool cancelled = false;
    QTimer poll;
    if (options.cancel) {
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            // The flag makes abort run once and later tells a cancel from a stall, as both can end
            // with the same error code. abort emits finished, which ends the loop.
            if (options.cancel->load() && !cancelled) {
                cancelled = true;
                reply->abort();
            }
        });
        poll.start(100);
    }
    // A quit that comes before exec has no effect, so waiting for a reply that is already finished
    // would never end.
    if (!reply->isFinished())
        loop.exec();
    poll.stop();
    const QByteArray body = reply->isOpen() ? reply->readAll() : QByteArray();
    // Declared after network, so the reply is deleted before the manager that is its parent.
    std::unique_ptr<QNetworkReply> owner(reply);
    if (cancelled)
        return Outcome::failure(cancelledText());
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Not reached after a cancel, so *notFound then stays false.
    if (notFound)
        *notFound = status == 404 || status == 410;
    // Status 0 means that there is no HTTP status, as with a file: URL; without an error it
    // passes.
    if (reply->error() != QNetworkReply::NoError || (status != 200 && status != 0))
        return Outcome::failure(failureText(url, *reply, options.stallMs));
    // A server that closes early after announcing the length: Qt may take the short body.
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    // Without a Content-Length the check is skipped. With 1000 bytes announced and 600 received,
    // the download fails.
    if (length.isValid() && length.toLongLong() != body.size())
        return Outcome::failure(
            QStringLiteral("Die Übertragung von %1 brach ab: vom Server %2 kamen %3 von %4 "
                           "Bytes an.")
                .arg(url.fileName(), server(url))
                .arg(body.size())
                .arg(length.toLongLong()));
    return body;
}
