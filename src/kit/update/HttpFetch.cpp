/*
 * Performs one guarded GET and turns every way it can end into a FetchResult. `get` refuses
 * insecure URLs and builds a request that checks each redirect and bypasses the cache. It then
 * runs a local event loop while handlers stream pieces to the sink and timers watch for a stall,
 * the deadline and a cancel flag. Every early stop goes through `end`, which records only the
 * first reason and aborts the reply; `outcome` then ranks that reason above the HTTP status and
 * the network error.
 */
#include "kit/update/HttpFetch.h"

#include "kit/update/UpdateSettings.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>
#include <memory>

namespace kit {
namespace {

bool loopback(const QUrl& url)
{
    const QString host = url.host();
    return host == QLatin1String("localhost") || QHostAddress(host).isLoopback();
}

int httpStatus(QNetworkReply* reply)
{
    // 0 when no HTTP answer arrived at all, as when the connection failed.
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// What ended the transfer before it finished by itself.
struct Stop
{
    FetchStatus status = FetchStatus::Ok;
    QString detail;
};

FetchResult outcome(QNetworkReply* reply, const Stop& stop, const HttpFetch::Limits& limits, qint64 received)
{
    FetchResult result{FetchStatus::Ok, QString(), received};
    auto fail = [&result](FetchStatus status, const QString& detail) {
        result.status = status;
        result.detail = detail;
        return result;
    };
    // A stop of this code's own comes first: its abort also sets a network error, which would
    // otherwise be reported in its place.
    if (stop.status != FetchStatus::Ok)
        return fail(stop.status, stop.detail);
    const int status = httpStatus(reply);
    if (status == 404)
        return fail(FetchStatus::NotFound, QStringLiteral("HTTP 404"));
    // Status 0 passes here, so a failed connection is judged by the network error below.
    if (status != 0 && status != 200)
        return fail(FetchStatus::HttpError, QStringLiteral("HTTP %1").arg(status));
    if (reply->error() != QNetworkReply::NoError)
        return fail(received > 0 ? FetchStatus::Incomplete : FetchStatus::Unreachable, reply->errorString());
    // With maxBytes 2310416 and 2310000 received, this gives "2310000 of 2310416 bytes arrived";
    // more than maxBytes was already TooLarge.
    if (limits.exact && received != limits.maxBytes)
        return fail(FetchStatus::Incomplete,
                    QStringLiteral("%1 of %2 bytes arrived").arg(received).arg(limits.maxBytes));
    return result;
}

} // namespace

HttpFetch::HttpFetch(QNetworkAccessManager& manager, const UpdateSettings& settings)
    : m_manager(manager), m_settings(settings)
{
}

bool HttpFetch::secure(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    // An https URL to any host passes; plain http passes only to localhost or a loopback address.
    return url.scheme() == QLatin1String("https") || (url.scheme() == QLatin1String("http") && loopback(url));
}

FetchResult HttpFetch::get(const QUrl& url, const Limits& limits, const Sink& sink, const Progress& progress,
                           const bool* cancelled)
{
    if (!secure(url))
        return {FetchStatus::Insecure,
                QStringLiteral("\"%1\" is neither https nor this machine").arg(url.toString())};
    // A proxy of the environment must not stand between the program and a server on this machine.
    m_manager.setProxy(loopback(url) ? QNetworkProxy(QNetworkProxy::NoProxy)
                                     : QNetworkProxy(QNetworkProxy::DefaultProxy));
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, m_settings.agent);
    // Each redirect waits for the `redirected` handler below, which allows it only to a secure
    // target.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setMaximumRedirectsAllowed(5);
    // The reply is deleted when `get` returns, after the timers and the loop declared below it.
    std::unique_ptr<QNetworkReply> reply(m_manager.get(request));

    Stop stop;
    qint64 received = 0;
    // Only the first reason is kept; the abort makes the reply finish, which ends the loop.
    auto end = [&stop, &reply](FetchStatus status, const QString& detail) {
        if (stop.status == FetchStatus::Ok)
            stop = {status, detail};
        reply->abort();
    };
    QEventLoop loop;
    QTimer stall;
    stall.setSingleShot(true);
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&stall, &QTimer::timeout,
                     [&] { end(FetchStatus::TimedOut, QStringLiteral("no answer")); });
    QObject::connect(&deadline, &QTimer::timeout,
                     [&] { end(FetchStatus::TimedOut, QStringLiteral("no answer in time")); });
    QObject::connect(reply.get(), &QNetworkReply::redirected, [&](const QUrl& target) {
        if (secure(target))
            emit reply->redirectAllowed();
        else
            end(FetchStatus::Insecure, QStringLiteral("redirected to \"%1\"").arg(target.toString()));
    });
    QObject::connect(reply.get(), &QNetworkReply::readyRead, [&] {
        // Drained even when the piece is discarded, so the bytes of an error page never reach the
        // sink.
        const QByteArray piece = reply->readAll();
        if (httpStatus(reply.get()) != 200 || stop.status != FetchStatus::Ok)
            return;
        received += piece.size();
        if (received > limits.maxBytes)
            return end(FetchStatus::TooLarge, QStringLiteral("more than %1 bytes").arg(limits.maxBytes));
        if (!sink(piece))
            return end(FetchStatus::WriteFailed, QStringLiteral("the download could not be written"));
        // Restarted on each piece, so it measures silence; the deadline is never restarted.
        if (limits.stallMs > 0)
            stall.start(limits.stallMs);
        if (progress)
            progress(received);
    });
    QTimer poll; // a cancel comes from the user's own click, seen between two events
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (cancelled && *cancelled)
            end(FetchStatus::Cancelled, QStringLiteral("cancelled"));
    });
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (limits.stallMs > 0)
        stall.start(limits.stallMs);
    if (limits.deadlineMs > 0)
        deadline.start(limits.deadlineMs);
    if (cancelled)
        poll.start(50);
    // A reply can be finished already, as on an immediate error; the loop is then not entered,
    // since nothing would quit it.
    if (!reply->isFinished())
        loop.exec(limits.userInput ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    // A loop also ends when the program is asked to quit; what arrived so far is no answer.
    if (!reply->isFinished())
        end(FetchStatus::Cancelled, QStringLiteral("the program is ending"));
    return outcome(reply.get(), stop, limits, received);
}

} // namespace kit
