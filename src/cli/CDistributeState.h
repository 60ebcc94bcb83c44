#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// What the last distribution of a book to an inventory left on each device, so that
// `--retry-failed` writes only to the devices that failed. A JSON file, written whole or not
// at all; it names the book by its content's digest, so a retry never sends another book.
class CDistributeState
{
public:
    struct Entry
    {
        QString status; // "ok", "changed", "failed"
        QString reason;
    };

    // The default file of an inventory: in the user's state folder, named after the inventory's path.
    static QString DefaultPath(const QString& inventoryPath);
    static QByteArray BookDigest(const QString& bookPath);

    // False with a reason when the file is missing or damaged.
    bool Load(const QString& path, QString& error);
    bool Save(const QString& path, QString& error) const;

    QByteArray bookDigest;
    QString bookPath;
    QString inventoryPath;
    QMap<QString, Entry> devices; // by host name
};
