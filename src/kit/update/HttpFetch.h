#pragma once

#include <QByteArray>
#include <QEventLoop>
#include <QString>
#include <QUrl>
#include <functional>

class QNetworkAccessManager;

namespace kit {

struct UpdateSettings;

enum class FetchStatus {
    Ok,
    NotFound,
    Unreachable, // no connection, no such host, refused
    TimedOut,
    Insecure, // plain http to another host than this machine
    TooLarge,
    Incomplete, // fewer bytes than announced
    HttpError,
    WriteFailed,
    Cancelled
};

struct FetchResult
{
    FetchStatus status = FetchStatus::Ok;
    QString detail; // for the log
    qint64 bytes = 0;
    bool ok() const { return status == FetchStatus::Ok; }
};

// One GET in the calling thread: a local event loop runs until the answer is in, so the
// caller waits as for a plain function, and a timer ends a server that does not answer.
class HttpFetch
{
public:
    struct Limits
    {
        qint64 maxBytes = 0;
        bool exact = false;     // exactly maxBytes, or the fetch is Incomplete
        int deadlineMs = 0;     // the whole answer within this (0: no deadline)
        int stallMs = 0;        // no byte for this long ends it (0: never)
        bool userInput = false; // the user may act meanwhile (a cancel button)
    };
    // Takes each piece as it arrives; false when it could not be kept (a full disk).
    using Sink = std::function<bool(const QByteArray& piece)>;
    using Progress = std::function<void(qint64 received)>;

    HttpFetch(QNetworkAccessManager& manager, const UpdateSettings& settings);

    FetchResult get(const QUrl& url, const Limits& limits, const Sink& sink, const Progress& progress = {},
                    const bool* cancelled = nullptr);

    // https, or plain http to this machine only (a test server).
    static bool secure(const QUrl& url);

private:
    QNetworkAccessManager& m_manager;
    const UpdateSettings& m_settings;
};

} // namespace kit
