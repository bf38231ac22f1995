#pragma once

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <vector>

class QTcpServer;
class QTcpSocket;

// A small HTTP server on 127.0.0.1 for the update tests, served by the test's own event loop:
// each path answers with a body, never answers, or breaks off halfway; anything else is 404.
class UpdateServer : public QObject
{
    Q_OBJECT
public:
    enum class Mode { Answer, Silent, BreakOff };
    struct Route
    {
        QByteArray body;
        Mode mode = Mode::Answer;
        int status = 200;
        QByteArray location; // sent with a redirect status
    };

    UpdateServer();
    ~UpdateServer() override;

    QString host() const; // "127.0.0.1:<port>"
    QUrl url(const QString& path) const;
    void serve(const QString& path, const QByteArray& body) { m_routes[path] = Route{body}; }
    void serve(const QString& path, const Route& route) { m_routes[path] = route; }
    const QStringList& requests() const { return m_requests; }
    QByteArray lastUserAgent() const { return m_userAgent; }

private:
    void accept();
    void answer(QTcpSocket* socket);

    QTcpServer* m_server;
    QMap<QString, Route> m_routes;
    QStringList m_requests;
    QByteArray m_userAgent;
};
