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
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

const QString kUsbKey = u"usb"_s;
const QString kNetPrefix = u"net-"_s;
const QString kSuffix = u".sbk"_s;
const QString kTimeFormat = u"yyyyMMdd'T'HHmmsszzz"_s;
constexpr QChar kSeparator = u'@';

// The value of a run of decimal digits; -1 for anything else.
int Digits(QStringView s)
{
    int v = 0;
    for (const QChar c : s) {
        if (c < u'0' || c > u'9')
            return -1;
        v = v * 10 + (c.unicode() - u'0');
    }
    return v;
}

// "yyyyMMddTHHmmsszzz" as a UTC time. Read digit by digit: a folder of a thousand backups is
// listed after every distribution, and the stamp must not pass through the local time zone.
bool ParseStamp(QStringView stamp, QDateTime* time)
{
    if (stamp.size() != 18 || stamp.at(8) != u'T')
        return false;
    const int y = Digits(stamp.sliced(0, 4)), mon = Digits(stamp.sliced(4, 2)), d = Digits(stamp.sliced(6, 2));
    const int h = Digits(stamp.sliced(9, 2)), m = Digits(stamp.sliced(11, 2)), sec = Digits(stamp.sliced(13, 2)),
              ms = Digits(stamp.sliced(15, 3));
    if (y < 0 || !QDate::isValid(y, mon, d) || !QTime::isValid(h, m, sec, ms))
        return false;
    if (time)
        *time = QDateTime(QDate(y, mon, d), QTime(h, m, sec, ms), Qt::UTC);
    return true;
}

// Splits "<device>@<time>.sbk" into the device key and the stamp; false for any other name.
bool SplitName(const QString& name, QStringView& key, QStringView& stamp)
{
    if (!name.endsWith(kSuffix))
        return false;
    const qsizetype at = name.lastIndexOf(kSeparator);
    if (at <= 0)
        return false;
    key = QStringView(name).first(at);
    stamp = QStringView(name).sliced(at + 1, name.size() - at - 1 - kSuffix.size());
    return true;
}

// Splits "<device>@<time>.sbk"; false for any other name.
bool ParseName(const QString& name, CDeviceBackupStore::Entry& entry)
{
    QStringView keyView, stamp;
    QDateTime time;
    if (!SplitName(name, keyView, stamp) || !ParseStamp(stamp, &time))
        return false;
    const QString key = keyView.toString();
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

QString CDeviceBackupBatch::FileOfSameBook(ABIF_DATA book, std::unique_lock<std::mutex>& lock, Written*& mine)
{
    mine = nullptr;
    for (;;) {
        const auto same = std::find_if(m_written.begin(), m_written.end(), [&](const Written& w) {
            return ABIFData_SamePrinterBook(w.book.Get(), book) == 1;
        });
        if (same != m_written.end() && !same->path.isEmpty())
            return same->path;
        if (same != m_written.end()) {
            // Being written: its name is worth the wait, a file of our own costs a sync.
            m_writtenChanged.wait(lock);
            continue;
        }
        if (m_written.size() < kMaxWritten) {
            Written w{CAbifHandle::Create(), {}};
            if (w.book && ABIFData_Copy(w.book.Get(), book) == ABIF_OK)
                mine = &m_written.emplace_back(std::move(w));
        }
        return {};
    }
}

quint16 CDeviceBackupBatch::Save(int connection, const QString& address, ABIF_DATA book, QString* path,
                                 const QDateTime& when)
{
    if (!book)
        return IO_E_ARGUMENT;
    Written* mine = nullptr;
    QString same;
    {
        std::unique_lock lock(m_mutex);
        if (!m_folderReady && !m_store.PrepareFolder())
            return IO_E_WRITE;
        m_folderReady = true;
        same = FileOfSameBook(book, lock, mine);
    }
    // Reserved until written, so one device listed twice gets two names.
    const QString file = m_store.NewPath(CDeviceBackupStore::DeviceKey(connection, address), when);
    // A new name of a file whose content is on disk already; Commit syncs both names' folder.
    const bool linked =
        !same.isEmpty() && link(QFile::encodeName(same).constData(), QFile::encodeName(file).constData()) == 0;
    // Its content is synced here, before it gets its name, while the other devices are still
    // being read; Commit has only the folder left to sync.
    const quint16 rc =
        linked ? IO_OK : CAdrInputOutput::WriteBackupFile(file, book, CAdrInputOutput::BackupSync::ContentOnly);
    CDeviceBackupStore::ReleasePath(file);
    const std::lock_guard lock(m_mutex);
    if (mine) {
        if (rc == IO_OK)
            mine->path = file;
        else
            m_written.remove_if([&](const Written& w) { return &w == mine; });
        m_writtenChanged.notify_all();
    } else if (!same.isEmpty() && !linked && rc == IO_OK) {
        // The earlier file is gone (pruned by another run, say): later devices link to this one.
        for (Written& w : m_written)
            if (w.path == same)
                w.path = file;
    }
    if (rc != IO_OK)
        return rc;
    m_pending.push_back({file, connection, address, linked ? same : QString()});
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
    // Their content went to disk as they were saved; each must still be there under its name
    // for the folder's sync to keep it.
    std::vector<char> present(pending.size(), 0);
    for (size_t i = 0; i < pending.size(); ++i) {
        struct stat st
        {
        };
        present[i] = lstat(QFile::encodeName(pending[i].path).constData(), &st) == 0 && S_ISREG(st.st_mode);
    }
    // A linked name raised its file's link count, which only a sync of the file keeps: once per
    // file, through any of its names still there.
    QSet<QString> linkedSynced;
    for (size_t i = 0; i < pending.size(); ++i) {
        const QString& to = pending[i].linkedTo;
        if (present[i] && !to.isEmpty() && !linkedSynced.contains(to) &&
            safefile::SyncFile(QFile::encodeName(pending[i].path).toStdString()))
            linkedSynced.insert(to);
    }
    const bool named = safefile::SyncFolder(QFile::encodeName(m_store.Folder()).toStdString());

    QStringList failed;
    for (size_t i = 0; i < pending.size(); ++i) {
        if (named && present[i] && (pending[i].linkedTo.isEmpty() || linkedSynced.contains(pending[i].linkedTo)))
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
    // One listing for the whole batch, by name only: within one device the fixed-width stamps
    // sort as their times do.
    QHash<QString, QStringList> names;
    const QDir dir(m_store.Folder());
    for (const QString& name : dir.entryList(QStringList{u'*' + kSuffix}, QDir::Files, QDir::Unsorted)) {
        QStringView key, stamp;
        if (!SplitName(name, key, stamp) || !ParseStamp(stamp, nullptr))
            continue;
        const QString device = key.toString();
        if (m_durable.contains(device))
            names[device].append(name);
    }
    for (QStringList& list : names) {
        std::sort(list.begin(), list.end(), std::greater<>());
        for (qsizetype i = m_store.Keep(); i < list.size(); ++i)
            QFile::remove(dir.filePath(list.at(i)));
    }
    m_durable.clear();
}
