/*
 * Reads and writes the program's settings through QSettings, with a short-lived object for each
 * access. Plain values go through Read, ReadInt and Write, and a getter supplies the default when
 * nothing usable is stored. GetDestType and GetDeviceURI go on to the machine-wide store when the
 * user has no value. Column layout and last file name are packed into little-endian byte arrays by
 * the Build functions, and the matching Parse functions must keep the same layout.
 */
#include "settings/CUserInfo.h"

#include "resources/StringTable.h"

#include <QSettings>
#include <QtEndian>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Value names by string number.
constexpr int kDestType = 142;
constexpr int kDeviceURI = 144;
constexpr int kSubnet = 156;
constexpr int kCommunityName = 198;
constexpr int kDiscoveryTimeOut = 199;
constexpr int kConTypeSave = 202;
constexpr int kRegistryKey = 61210;
constexpr int kColumnData = 61212;
constexpr int kConfig = 61245;
constexpr int kLastFileName = 61268;
constexpr int kPreviewBeforeSave = 2690;
constexpr int kPreviewBeforeDistribute = 2691;
constexpr int kBackupBeforeSave = 2692;
constexpr int kBackupsKept = 2693;
constexpr int kMaxBackupsKept = 999;

const QString kProfileName = u"Address Book Editor"_s;
const QString kMachineOrganization = u"KORVA_P2"_s;
const QString kMachineDeviceGroup = u"ZP-DN41"_s;
const QString kMachineLanguage = u"ABELANG_ZP-DN41"_s;
const QString kDebugFlag = u"DebugFlag"_s;
// A stored device URI equal to this word counts as not set, just like a missing one.
const QString kDeviceUriSentinel = u"DUMMY_DATA"_s;

// Bytes 0-1 hold the column id, 2-3 are written as zero and not read, and 4-7 hold the width.
constexpr int kRecordSize = 8;

// The per-user file mirrors the key <string 61210>\Address Book Editor: the first part of
// the key names the organisation folder, the rest and the profile name the file below it.
std::unique_ptr<QSettings> userSettings()
{
    // A key A\B\C gives organisation A and application B/C/Address Book Editor; without a
    // separator the whole key is the organisation.
    QString key = abe::Str(kRegistryKey);
    key.replace(u'\\', u'/');
    const qsizetype slash = key.indexOf(u'/');
    const QString organization = slash < 0 ? key : key.left(slash);
    const QString application = slash < 0 ? kProfileName : key.mid(slash + 1) + u'/' + kProfileName;
    auto s = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, organization, application);
    // Machine-wide values are consulted only where a value says so, never implicitly.
    s->setFallbacksEnabled(false);
    return s;
}

std::unique_ptr<QSettings> machineSettings()
{
    auto s = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::SystemScope, kMachineOrganization,
                                         kProfileName);
    s->setFallbacksEnabled(false);
    return s;
}

// A missing value or one of another type becomes an empty array, which the callers' parsers treat
// as no data.
QByteArray toBytes(const QVariant& v)
{
    return v.typeId() == QMetaType::QByteArray ? v.toByteArray() : QByteArray();
}

} // namespace

QVariant CUserInfo::Read(const QString& name)
{
    return userSettings()->value(name);
}

bool CUserInfo::Write(const QString& name, const QVariant& value)
{
    auto s = userSettings();
    s->setValue(name, value);
    // setValue only changes memory; sync writes the file, so that the status below tells whether
    // this write worked.
    s->sync();
    return s->status() == QSettings::NoError;
}

int CUserInfo::ReadInt(const QString& name, int fallback)
{
    bool ok = false;
    const int v = Read(name).toInt(&ok);
    return ok ? v : fallback;
}

bool CUserInfo::GetConfig(ConfigRecord& record) const
{
    auto s = userSettings();
    record.FromBytes(toBytes(s->value(abe::Str(kConfig))));
    return s->status() != QSettings::AccessError;
}

bool CUserInfo::SetConfig(const ConfigRecord& record) const
{
    return Write(abe::Str(kConfig), record.ToBytes());
}

// Here -1 stands for no value, so a stored -1 also leads to the machine-wide entry in the device
// group.
int CUserInfo::GetDestType() const
{
    const int value = ReadInt(abe::Str(kDestType), -1);
    if (value != -1)
        return value;
    bool ok = false;
    const int machine = machineSettings()->value(kMachineDeviceGroup + u'/' + abe::Str(kDestType)).toInt(&ok);
    return ok ? machine : -1;
}

bool CUserInfo::SetDestType(int value) const
{
    return Write(abe::Str(kDestType), value);
}

// After the prefix, host1:631/ipp is cut to host1 and [::1]:631/ipp to [::1]. The prefix test is
// case-sensitive, and text without the prefix comes back unchanged.
QString CUserInfo::StripHttp(const QString& value)
{
    if (!value.startsWith(u"http://"_s))
        return value;
    const QString rest = value.mid(7);
    // A bracketed IPv6 host keeps its colons; otherwise the host ends at a port or a path.
    if (rest.startsWith(u'[')) {
        // An opening bracket without its closing one yields an empty host.
        const qsizetype close = rest.indexOf(u']');
        return close < 0 ? QString() : rest.left(close + 1);
    }
    qsizetype end = rest.size();
    for (const QChar c : {u':', u'/'}) {
        const qsizetype i = rest.indexOf(c);
        if (i >= 0)
            end = std::min(end, i);
    }
    return rest.left(end);
}

// The user's value loses its http prefix, port and path; the machine-wide one is returned as
// stored.
QString CUserInfo::GetDeviceURI() const
{
    const QVariant v = Read(abe::Str(kDeviceURI));
    const QString value = v.isValid() ? v.toString() : kDeviceUriSentinel;
    if (value == kDeviceUriSentinel)
        return machineSettings()->value(kMachineDeviceGroup + u'/' + abe::Str(kDeviceURI)).toString();
    return StripHttp(value);
}

bool CUserInfo::SetDeviceURI(const QString& text) const
{
    return Write(abe::Str(kDeviceURI), text);
}

int CUserInfo::GetConTypeSave() const
{
    return ReadInt(abe::Str(kConTypeSave), 1);
}

bool CUserInfo::SetConTypeSave(int flag) const
{
    return Write(abe::Str(kConTypeSave), flag != 0 ? 1 : 0);
}

// Missing values take their defaults from a freshly built struct, so the defaults live only in the
// header. The clamp also covers numbers edited in the file: 0 becomes 1 and 5000 becomes 999.
CUserInfo::DeviceWriteGuards CUserInfo::GetDeviceWriteGuards() const
{
    const DeviceWriteGuards defaults;
    DeviceWriteGuards g;
    g.previewSave = ReadInt(abe::Str(kPreviewBeforeSave), defaults.previewSave ? 1 : 0) != 0;
    g.previewDistribute = ReadInt(abe::Str(kPreviewBeforeDistribute), defaults.previewDistribute ? 1 : 0) != 0;
    g.backup = ReadInt(abe::Str(kBackupBeforeSave), defaults.backup ? 1 : 0) != 0;
    g.backupsKept = std::clamp(ReadInt(abe::Str(kBackupsKept), defaults.backupsKept), 1, kMaxBackupsKept);
    return g;
}

// The four writes run in order and stop at the first failure, so false can leave the earlier
// values stored and the later ones unchanged.
bool CUserInfo::SetDeviceWriteGuards(const DeviceWriteGuards& guards) const
{
    return Write(abe::Str(kPreviewBeforeSave), guards.previewSave ? 1 : 0) &&
           Write(abe::Str(kPreviewBeforeDistribute), guards.previewDistribute ? 1 : 0) &&
           Write(abe::Str(kBackupBeforeSave), guards.backup ? 1 : 0) &&
           Write(abe::Str(kBackupsKept), std::clamp(guards.backupsKept, 1, kMaxBackupsKept));
}

QString CUserInfo::GetCommunityName() const
{
    // Only a missing value gives the default; a stored empty string is returned as it is.
    const QVariant v = Read(abe::Str(kCommunityName));
    return v.isValid() ? v.toString() : u"public"_s;
}

bool CUserInfo::SetCommunityName(const QString& text) const
{
    return Write(abe::Str(kCommunityName), text);
}

int CUserInfo::GetDiscoveryTimeOut() const
{
    return ReadInt(abe::Str(kDiscoveryTimeOut), 4);
}

bool CUserInfo::SetDiscoveryTimeOut(int seconds) const
{
    return Write(abe::Str(kDiscoveryTimeOut), seconds);
}

QString CUserInfo::GetSubnet() const
{
    return Read(abe::Str(kSubnet)).toString();
}

bool CUserInfo::SetSubnet(const QString& text) const
{
    return Write(abe::Str(kSubnet), text);
}

// Decodes all records first, then puts columns 0 and 1 in front whatever the stored order. Records
// for 5, 1, 20, 5 therefore give the order 0, 1, 5, because 20 is out of range and the second 5 is
// a repeat.
bool CUserInfo::ParseColumnData(const QByteArray& value, ColumnOrder& order, std::vector<_COLUMNDATA>& columns)
{
    // Integer division drops an incomplete last record: 20 bytes give two records.
    const qsizetype records = value.size() / kRecordSize;
    if (records == 0)
        return false;
    // The code below indexes by column id, up to 15, so all 16 entries must exist.
    if (columns.size() < kColumnCount)
        columns.resize(kColumnCount);

    struct Stored
    {
        quint16 index;
        qint32 width;
    };
    std::vector<Stored> stored;
    stored.reserve(records);
    for (qsizetype i = 0; i < records; ++i) {
        const char* p = value.constData() + i * kRecordSize;
        stored.push_back({qFromLittleEndian<quint16>(p), qFromLittleEndian<qint32>(p + 4)});
    }
    const auto widthOf = [&stored](quint16 index, qint32 fallback) {
        const auto it =
            std::find_if(stored.begin(), stored.end(), [index](const Stored& s) { return s.index == index; });
        return it == stored.end() ? fallback : it->width;
    };

    ColumnOrder result{0, 1};
    // Columns 0 and 1 are shown even when no record names them; they then get the fixed width of
    // 25.
    for (quint16 fixed : {quint16(0), quint16(1)}) {
        columns[fixed].nIndex = fixed;
        columns[fixed].nWidth = widthOf(fixed, kFixedColumnWidth);
    }
    // Columns without a record stay out of the order and keep the entry the caller passed in.
    for (const Stored& s : stored) {
        // A column listed twice would show twice; the first record wins.
        if (s.index < 2 || s.index >= kColumnCount || std::find(result.begin(), result.end(), s.index) != result.end())
            continue;
        result.push_back(s.index);
        columns[s.index].nIndex = s.index;
        columns[s.index].nWidth = s.width;
    }
    order = std::move(result);
    return true;
}

// Writes one record per displayed column, in display order; the widths of columns outside the
// order are not saved. Column 3 at width 100 becomes 03 00 00 00 64 00 00 00.
QByteArray CUserInfo::BuildColumnData(const ColumnOrder& order, const std::vector<_COLUMNDATA>& columns)
{
    QByteArray out;
    out.reserve(qsizetype(order.size()) * kRecordSize);
    for (quint16 index : order) {
        char record[kRecordSize] = {};
        // An id beyond the column list is still written, with width 0.
        const qint32 width = index < columns.size() ? columns[index].nWidth : 0;
        qToLittleEndian<quint16>(index, record);
        qToLittleEndian<qint32>(width, record + 4);
        out.append(record, kRecordSize);
    }
    return out;
}

bool CUserInfo::GetColumnData(ColumnOrder& order, std::vector<_COLUMNDATA>& columns) const
{
    return ParseColumnData(toBytes(Read(abe::Str(kColumnData))), order, columns);
}

bool CUserInfo::SetColumnData(const ColumnOrder& order, const std::vector<_COLUMNDATA>& columns) const
{
    return Write(abe::Str(kColumnData), BuildColumnData(order, columns));
}

QString CUserInfo::ParseLastFileName(const QByteArray& value)
{
    // UTF-16 up to its terminating zero, or to the end when the zero is missing.
    QString out;
    const qsizetype units = value.size() / 2;
    out.reserve(units);
    for (qsizetype i = 0; i < units; ++i) {
        const char16_t c = qFromLittleEndian<quint16>(value.constData() + 2 * i);
        if (c == 0)
            break;
        out.append(QChar(c));
    }
    return out;
}

QByteArray CUserInfo::BuildLastFileName(const QString& path)
{
    // The extra zero-filled unit is the terminator that ParseLastFileName stops at: "ab" takes 6
    // bytes and an empty path 2.
    QByteArray out((path.size() + 1) * 2, '\0');
    for (qsizetype i = 0; i < path.size(); ++i)
        qToLittleEndian<quint16>(path.at(i).unicode(), out.data() + 2 * i);
    return out;
}

QString CUserInfo::GetLastFileName() const
{
    return ParseLastFileName(toBytes(Read(abe::Str(kLastFileName))));
}

bool CUserInfo::SetLastFileName(const QString& path) const
{
    return Write(abe::Str(kLastFileName), BuildLastFileName(path));
}

int CUserInfo::GetDebugFlag() const
{
    return ReadInt(kDebugFlag, 0);
}

QString CUserInfo::GetStateFileKey() const
{
    const QString key = Read(QString::fromLatin1(kStateFileKeySetting)).toString();
    return key.isEmpty() ? DefaultStateFileKey() : key;
}

QString CUserInfo::DefaultStateFileKey()
{
    return u"Tamarin"_s;
}

// A missing value gives a null string; ChooseLanguage tests for exactly that before it turns to
// the desktop's languages.
QString CUserInfo::GetMachineLanguage() const
{
    return machineSettings()->value(kMachineLanguage).toString();
}

// Leaves `value` untouched when it returns false. A stored value of another type counts as
// missing.
bool CUserInfo::GetProfileBinary(const QString& name, QByteArray& value) const
{
    const QVariant v = Read(name);
    if (v.typeId() != QMetaType::QByteArray)
        return false;
    value = v.toByteArray();
    return true;
}

bool CUserInfo::WriteProfileBinary(const QString& name, const QByteArray& value) const
{
    return Write(name, value);
}
