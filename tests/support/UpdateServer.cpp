/*
 * Runs a small HTTP/1.1 responder on a free local port. Accepted sockets stay children of the
 * server, and each socket's request is collected in a dynamic property until the blank line that
 * ends the headers. The path and User-Agent are then recorded, and the route for that path decides
 * the reply; unknown paths get a 404.
 */
#include "UpdateServer.h"

#include <QTcpServer>
#include <QTcpSocket>

UpdateServer::UpdateServer() : m_server(new QTcpServer(this))
{
    // No port is given, so the system picks a free one; host() reads it back.
    m_server->listen(QHostAddress::LocalHost);
    connect(m_server, &QTcpServer::newConnection, this, &UpdateServer::accept);
}

UpdateServer::~UpdateServer() = default;

QString UpdateServer::host() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_server->serverPort());
}

QUrl UpdateServer::url(const QString& path) const
{
    return QUrl(QStringLiteral("http://%1%2").arg(host(), path));
}

void UpdateServer::accept()
{
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        socket->setParent(this); // a silent answer keeps its socket open until the server goes
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
    }
}

void UpdateServer::answer(QTcpSocket* socket)
{
    // A socket is answered once; data arriving after that is ignored.
    if (socket->property("answered").toBool())
        return;
    const QByteArray request = socket->property("request").toByteArray() + socket->readAll();
    socket->setProperty("request", request);
    // The headers can arrive over several readyRead signals, so nothing is answered before the
    // terminating empty line.
    if (!request.contains("\r\n\r\n"))
        return;
    socket->setProperty("answered", true);
    // The path is the second space-separated word, e.g. "GET /wuCorvanta/Corvanta.INF HTTP/1.1"
    // gives "/wuCorvanta/Corvanta.INF".
    const QString path = QString::fromLatin1(request.split(' ').value(1));
    m_requests << path;
    for (const QByteArray& line : request.split('\n')) {
        // 11 is the length of "user-agent:"; trimming drops the trailing carriage return, and the
        // last such header wins.
        if (line.toLower().startsWith("user-agent:"))
            m_userAgent = line.mid(11).trimmed();
    }
    const Route route = m_routes.value(path, Route{"not found", Mode::Answer, 404});
    if (route.mode == Mode::Silent)
        return;
    const QByteArray reason = route.status == 200 ? "OK" : "Other";
    const QByteArray location =
        route.location.isEmpty() ? QByteArray() : "Location: " + route.location + "\r\n";
    socket->write("HTTP/1.1 " + QByteArray::number(route.status) + ' ' + reason + "\r\n" + location +
                  "Content-Length: " + QByteArray::number(route.body.size()) +
                  "\r\nConnection: close\r\n\r\n");
    // Content-Length always states the full body, so BreakOff sends the first half (5 bytes of an
    // 11-byte body) and closes, leaving the client short.
    socket->write(route.mode == Mode::BreakOff ? route.body.left(route.body.size() / 2) : route.body);
    socket->disconnectFromHost();
}
