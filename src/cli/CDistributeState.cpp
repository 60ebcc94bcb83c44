/*
 * Keeps the outcome of a distribution for each host in one JSON file. Save writes the public
 * fields and Load fills the same fields back, so the two must agree on the key names and the
 * version number. DefaultPath derives the file from the inventory's path, and BookDigest gives the
 * SHA-256 of the book's content.
 */
#include "cli/CDistributeState.h"

#include "cli/CliStrings.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

namespace {
constexpr int kStateVersion = 1;
}

QString CDistributeState::DefaultPath(const QString& inventoryPath)
{
    QString folder = qEnvironmentVariable("XDG_STATE_HOME");
    if (folder.isEmpty())
        folder = QDir::homePath() + QStringLiteral("/.local/state");
    // The absolute path is hashed, so a relative name and the full path of one inventory lead to
    // the same state file; 16 hex digits are the first 8 bytes of the hash.
    const QByteArray key =
        QCryptographicHash::hash(QFileInfo(inventoryPath).absoluteFilePath().toUtf8(), QCryptographicHash::Sha256)
            .toHex()
            .left(16);
    return folder + QStringLiteral("/abe-cli/distribute-") + QString::fromLatin1(key) + QStringLiteral(".json");
}

QByteArray CDistributeState::BookDigest(const QString& bookPath)
{
    // An empty result means the book could not be opened; an empty book still gives 64 hex digits.
    QFile file(bookPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result().toHex();
}

bool CDistributeState::Load(const QString& path, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = cli::Fmt(cli::S_STATE_MISSING, {path});
        return false;
    }
    QJsonParseError parse{};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parse);
    const QJsonObject root = doc.object();
    // A missing version reads as 0 and is refused like a wrong one.
    if (parse.error != QJsonParseError::NoError || root.value(QLatin1String("version")).toInt() != kStateVersion ||
        !root.value(QLatin1String("devices")).isArray()) {
        error = cli::Fmt(cli::S_STATE_DAMAGED, {path});
        return false;
    }
    bookDigest = root.value(QLatin1String("book_sha256")).toString().toLatin1();
    bookPath = root.value(QLatin1String("book")).toString();
    inventoryPath = root.value(QLatin1String("inventory")).toString();
    devices.clear();
    for (const QJsonValue& v : root.value(QLatin1String("devices")).toArray()) {
        const QJsonObject d = v.toObject();
        const QString host = d.value(QLatin1String("host")).toString();
        if (host.isEmpty()) {
            // The fields set above and the hosts before this entry stay changed, so use the object
            // only after a true result.
            error = cli::Fmt(cli::S_STATE_DAMAGED, {path});
            return false;
        }
        devices.insert(host,
                       {d.value(QLatin1String("status")).toString(), d.value(QLatin1String("reason")).toString()});
    }
    return true;
}

bool CDistributeState::Save(const QString& path, QString& error) const
{
    QJsonArray list;
    for (auto it = devices.begin(); it != devices.end(); ++it) {
        QJsonObject d{{QStringLiteral("host"), it.key()}, {QStringLiteral("status"), it.value().status}};
        if (!it.value().reason.isEmpty())
            d.insert(QStringLiteral("reason"), it.value().reason);
        list.append(d);
    }
    const QJsonObject root{{QStringLiteral("version"), kStateVersion},
                           {QStringLiteral("book"), bookPath},
                           {QStringLiteral("book_sha256"), QString::fromLatin1(bookDigest)},
                           {QStringLiteral("inventory"), inventoryPath},
                           {QStringLiteral("devices"), list}};
    // The result is not tested here: without the folder, opening the file below fails and reports
    // it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // The data goes to a temporary file that replaces the old one in commit(), so a failed write
    // leaves the earlier state in place.
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(root).toJson()) < 0 || !file.commit()) {
        error = cli::Fmt(cli::S_STATE_WRITE, {path});
        return false;
    }
    return true;
}
