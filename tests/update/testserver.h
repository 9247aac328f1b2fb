#pragma once

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

// The suite's HTTPS server (https_server.py) on 127.0.0.1:443 with a certificate for
// "localhost" from a certificate authority of its own. Routes are files it re-reads on
// every request; its log lists every connection and request it saw.
class TestServer
{
public:
    ~TestServer()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.closeWriteChannel();
            if (!m_process.waitForFinished(3000))
                m_process.kill();
            m_process.waitForFinished(3000);
        }
    }

    bool start()
    {
        if (!m_dir.isValid())
            return false;
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral("/usr/bin/python3"),
                        {QStringLiteral(NURALIN_SOURCE_DIR "/tests/update/https_server.py"), m_dir.path()});
        if (!m_process.waitForStarted(10000))
            return false;
        for (int i = 0; i < 300 && !m_process.canReadLine(); ++i) {
            if (m_process.state() == QProcess::NotRunning)
                return false;
            m_process.waitForReadyRead(100);
        }
        return m_process.readLine().trimmed() == "ready";
    }

    QString path(const QString &name) const { return m_dir.filePath(name); }

    QList<QSslCertificate> authority() const { return QSslCertificate::fromPath(path(QStringLiteral("ca.pem"))); }

    // Serves body at urlPath as spec says (status, headers, chunked, declare_length,
    // declared_length, stall_after, stall_seconds, chunk_size).
    void route(const QString &urlPath, QJsonObject spec, const QByteArray &body = {})
    {
        const QString file = QStringLiteral("body%1").arg(++m_bodies);
        QFile out(path(file));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(body);
        out.close();
        spec.insert(QStringLiteral("body_file"), file);
        m_routes.insert(urlPath, spec);
        QFile routes(path(QStringLiteral("routes.json.new")));
        QVERIFY(routes.open(QIODevice::WriteOnly));
        routes.write(QJsonDocument(m_routes).toJson());
        routes.close();
        QFile::remove(path(QStringLiteral("routes.json")));
        QVERIFY(QFile::rename(routes.fileName(), path(QStringLiteral("routes.json"))));
    }

    QStringList log() const
    {
        QFile file(path(QStringLiteral("log")));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // Requests for one path since the log was last cleared.
    int requestsFor(const QString &urlPath) const { return log().count(QStringLiteral("get 443 ") + urlPath); }
    // The header fields of each request since the log was last cleared, as received.
    QList<QList<QPair<QString, QString>>> requestHeaders() const
    {
        QList<QList<QPair<QString, QString>>> requests;
        for (const QString &line : log().filter(QRegularExpression(QStringLiteral("^headers ")))) {
            QList<QPair<QString, QString>> fields;
            const QJsonArray pairs = QJsonDocument::fromJson(line.mid(8).toUtf8()).array();
            for (const QJsonValue &pair : pairs)
                fields.append({pair.toArray().at(0).toString(), pair.toArray().at(1).toString()});
            requests << fields;
        }
        return requests;
    }
    int connections() const { return int(log().filter(QStringLiteral("connect")).size()); }
    void clearLog() const { QFile::remove(path(QStringLiteral("log"))); }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    QJsonObject m_routes;
    int m_bodies = 0;
};
