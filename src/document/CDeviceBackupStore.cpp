#include "document/CDeviceBackupStore.h"

#include "gateway/AdrIoCodes.h"
#include "gateway/CAbifHandle.h"
#include "gateway/CAdrConvert.h"
#include "gateway/CAdrInputOutput.h"

#include <SafeFile.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>
#include <QTimeZone>
#include <QUrl>

#include <algorithm>
#include <mutex>

using namespace Qt::StringLiterals;

namespace {

const QString kUsbKey = u"usb"_s;
const QString kNetPrefix = u"net-"_s;
const QString kSuffix = u".sbk"_s;
const QString kTimeFormat = u"yyyyMMdd'T'HHmmsszzz"_s;
constexpr QChar kSeparator = u'@';

// Splits "<device>@<time>.sbk"; false for any other name.
bool ParseName(const QString& name, CDeviceBackupStore::Entry& entry)
{
    if (!name.endsWith(kSuffix))
        return false;
    const qsizetype at = name.lastIndexOf(kSeparator);
    if (at <= 0)
        return false;
    const QString key = name.left(at);
    const QString stamp = name.mid(at + 1, name.size() - at - 1 - kSuffix.size());
    // Parsed field by field: the stamp is UTC and must not pass through the local time zone.
    if (stamp.size() != 18 || stamp.at(8) != u'T')
        return false;
    const QDate date = QDate::fromString(stamp.left(8), u"yyyyMMdd"_s);
    const QTime clock = QTime::fromString(stamp.mid(9), u"HHmmsszzz"_s);
    if (!date.isValid() || !clock.isValid())
        return false;
    const QDateTime time(date, clock, Qt::UTC);
    if (key == kUsbKey) {
        entry.connection = 0;
        entry.address.clear();
    } else if (key.startsWith(kNetPrefix)) {
        entry.connection = 1;
        entry.address = QUrl::fromPercentEncoding(key.mid(kNetPrefix.size()).toLatin1());
        if (entry.address.isEmpty())
            return false;
    } else {
        return false;
    }
    entry.time = time;
    return true;
}

} // namespace

CDeviceBackupStore::CDeviceBackupStore(const QString& folder, int keep)
    : m_folder(folder.isEmpty() ? DefaultFolder() : folder), m_keep(std::max(keep, 1))
{
}

QString CDeviceBackupStore::DefaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           u"/address-book-editor/device-backups"_s;
}

void CDeviceBackupStore::SetKeep(int keep)
{
    m_keep = std::max(keep, 1);
}

QString CDeviceBackupStore::DeviceKey(int connection, const QString& address)
{
    if (connection == 0)
        return kUsbKey;
    // Only unreserved characters stay as they are, so '/', '@', ':' and '%' never reach the name.
    return kNetPrefix + QString::fromLatin1(QUrl::toPercentEncoding(address));
}

bool CDeviceBackupStore::PrepareFolder()
{
    if (!QDir().mkpath(m_folder)) {
        m_error = u"Cannot create the backup folder %1"_s.arg(m_folder);
        return false;
    }
    // The backups hold the device's server login passwords.
    QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return true;
}

namespace {

// Names handed out in this process and not written yet. Stores on several threads (one per
// device being read) may back up the same device within one millisecond; the file system
// shows neither name until its file is renamed into place.
std::mutex g_namesMutex;
QSet<QString> g_namesInUse;

} // namespace

QString CDeviceBackupStore::NewPath(const QString& key, const QDateTime& when) const
{
    // Two backups within one millisecond: the later one takes the next free millisecond.
    QDateTime t = when.toUTC();
    const std::lock_guard lock(g_namesMutex);
    for (;;) {
        const QString path = m_folder + u'/' + key + kSeparator + t.toString(kTimeFormat) + kSuffix;
        if (!g_namesInUse.contains(path) && !QFileInfo::exists(path)) {
            g_namesInUse.insert(path);
            return path;
        }
        t = t.addMSecs(1);
    }
}

void CDeviceBackupStore::ReleasePath(const QString& path)
{
    const std::lock_guard lock(g_namesMutex);
    g_namesInUse.remove(path);
}

quint16 CDeviceBackupStore::Save(int connection, const QString& address, const CAdrData& book, QString* path,
                                 const QDateTime& when)
{
    CAbifHandle handle = CAbifHandle::Create();
    if (!handle) {
        m_error = u"Out of memory"_s;
        return IO_E_WRITE;
    }
    if (const quint16 rc = CAdrConvert::WritePrinterBook(book, handle.Get()); rc != IO_OK) {
        m_error = u"A record of the book does not convert"_s;
        return rc;
    }
    return Save(connection, address, handle.Get(), path, when);
}

quint16 CDeviceBackupStore::Save(int connection, const QString& address, ABIF_DATA book, QString* path,
                                 const QDateTime& when)
{
    m_error.clear();
    if (!book) {
        m_error = u"No book"_s;
        return IO_E_ARGUMENT;
    }
    if (!PrepareFolder())
        return IO_E_WRITE;
    const QString file = NewPath(DeviceKey(connection, address), when);
    const quint16 rc = CAdrInputOutput::WriteBackupFile(file, book);
    ReleasePath(file);
    if (rc != IO_OK) {
        m_error = u"Cannot write the backup file %1"_s.arg(file);
        return rc;
    }
    if (path)
        *path = file;
    Prune(connection, address);
    return IO_OK;
}

QList<CDeviceBackupStore::Entry> CDeviceBackupStore::List() const
{
    return ListMatching(u'*' + kSuffix);
}

QList<CDeviceBackupStore::Entry> CDeviceBackupStore::List(int connection, const QString& address) const
{
    // Device keys hold only unreserved characters and '%', nothing a name filter would read as a
    // pattern, so only this device's files are listed and parsed (a distribution saves one
    // backup per device into a folder holding every device's).
    const QString key = DeviceKey(connection, address);
    QList<Entry> out = ListMatching(key + kSeparator + u'*' + kSuffix);
    out.removeIf([&](const Entry& e) { return DeviceKey(e.connection, e.address) != key; });
    return out;
}

QList<CDeviceBackupStore::Entry> CDeviceBackupStore::ListMatching(const QString& pattern) const
{
    QList<Entry> out;
    const QDir dir(m_folder);
    for (const QString& name : dir.entryList(QStringList{pattern}, QDir::Files)) {
        Entry e;
        if (!ParseName(name, e))
            continue;
        e.path = dir.filePath(name);
        out.append(e);
    }
    std::sort(out.begin(), out.end(),
              [](const Entry& a, const Entry& b) { return a.time != b.time ? a.time > b.time : a.path > b.path; });
    return out;
}

void CDeviceBackupStore::Prune(int connection, const QString& address)
{
    const QList<Entry> entries = List(connection, address);
    for (qsizetype i = m_keep; i < entries.size(); ++i)
        QFile::remove(entries.at(i).path);
}

CDeviceBackupBatch::CDeviceBackupBatch(const QString& folder, int keep) : m_store(folder, keep) {}

quint16 CDeviceBackupBatch::Save(int connection, const QString& address, ABIF_DATA book, QString* path,
                                 const QDateTime& when)
{
    if (!book)
        return IO_E_ARGUMENT;
    {
        const std::lock_guard lock(m_mutex);
        if (!m_folderReady && !m_store.PrepareFolder())
            return IO_E_WRITE;
        m_folderReady = true;
    }
    // Reserved until written, so one device listed twice gets two names.
    const QString file = m_store.NewPath(CDeviceBackupStore::DeviceKey(connection, address), when);
    const quint16 rc = CAdrInputOutput::WriteBackupFile(file, book, false);
    CDeviceBackupStore::ReleasePath(file);
    const std::lock_guard lock(m_mutex);
    if (rc != IO_OK)
        return rc;
    m_pending.push_back({file, connection, address});
    if (path)
        *path = file;
    return IO_OK;
}

QStringList CDeviceBackupBatch::Commit()
{
    const std::lock_guard lock(m_mutex);
    std::vector<Pending> pending;
    pending.swap(m_pending);
    if (pending.empty())
        return {};
    std::vector<std::string> paths;
    paths.reserve(pending.size());
    for (const Pending& p : pending)
        paths.push_back(QFile::encodeName(p.path).toStdString());
    std::vector<bool> durable;
    safefile::SyncFiles(paths, durable);
    // The names of the new files, after their content.
    const bool named = safefile::SyncFolder(QFile::encodeName(m_store.Folder()).toStdString());

    QStringList failed;
    for (size_t i = 0; i < pending.size(); ++i) {
        if (named && durable[i])
            m_durable.insert(CDeviceBackupStore::DeviceKey(pending[i].connection, pending[i].address));
        else
            failed.append(pending[i].path);
    }
    return failed;
}

void CDeviceBackupBatch::Prune()
{
    const std::lock_guard lock(m_mutex);
    if (m_durable.isEmpty())
        return;
    // One listing for the whole batch.
    QHash<QString, int> kept;
    for (const CDeviceBackupStore::Entry& e : m_store.List()) {
        const QString key = CDeviceBackupStore::DeviceKey(e.connection, e.address);
        if (m_durable.contains(key) && ++kept[key] > m_store.Keep())
            QFile::remove(e.path);
    }
    m_durable.clear();
}
