#pragma once

#include "settings/ColumnData.h"
#include "settings/ConfigRecord.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <vector>

class QSettings;

// The settings store: every value the program keeps per user, with the machine-wide
// fallbacks. Stateless; each call goes to the settings files. Value names come from the
// string table, so they stay the same in every language.
//
// Per user:     <config home>/KORVA_P2/ZP-DN41/Address Book Editor.conf
// Machine-wide: <system config>/KORVA_P2/Address Book Editor.conf (group "ZP-DN41" for the
//               device fallbacks; "ABELANG_ZP-DN41" at the top level)
class CUserInfo
{
public:
    static constexpr int kColumnCount = 16;
    static constexpr int kFixedColumnWidth = 25;

    virtual ~CUserInfo() = default;

    // Defaults when absent or shorter than 16 bytes; false only when the store cannot be read.
    bool GetConfig(ConfigRecord& record) const;
    bool SetConfig(const ConfigRecord& record) const;

    int GetDestType() const;
    bool SetDestType(int value) const;

    QString GetDeviceURI() const;
    bool SetDeviceURI(const QString& text) const;

    int GetConTypeSave() const;
    bool SetConTypeSave(int flag) const;

    QString GetCommunityName() const;
    bool SetCommunityName(const QString& text) const;

    int GetDiscoveryTimeOut() const;
    bool SetDiscoveryTimeOut(int seconds) const;

    QString GetSubnet() const;
    bool SetSubnet(const QString& text) const;

    // Reads "ColumnData" over `columns` (16 records indexed by column id): the displayed
    // order and the stored widths. False, with nothing changed, when the value is absent,
    // empty or holds no whole record.
    bool GetColumnData(ColumnOrder& order, std::vector<_COLUMNDATA>& columns) const;
    bool SetColumnData(const ColumnOrder& order, const std::vector<_COLUMNDATA>& columns) const;

    QString GetLastFileName() const;
    bool SetLastFileName(const QString& path) const;

    int GetDebugFlag() const;

    // What happens before the program writes a device's book (Environmental Settings): the
    // changes shown first (for Save and for Distribute), and a backup kept of what the device
    // holds, the newest `backupsKept` per device.
    struct DeviceWriteGuards
    {
        bool previewSave = false;
        bool previewDistribute = true;
        bool backup = true;
        int backupsKept = 10;
    };
    DeviceWriteGuards GetDeviceWriteGuards() const;
    bool SetDeviceWriteGuards(const DeviceWriteGuards& guards) const;
    // The encoding word of the quick-setting state file ("StateFileKey"); the built-in word
    // when none is set, so that files written before stay readable.
    QString GetStateFileKey() const;
    // The value's name and the built-in word; the state file names them too.
    static constexpr char kStateFileKeySetting[] = "StateFileKey";
    static QString DefaultStateFileKey();

    // The machine-wide language value, empty when absent.
    QString GetMachineLanguage() const;

    // Plain access to per-user values for the window layout ("WindowPosition" and friends).
    bool GetProfileBinary(const QString& name, QByteArray& value) const;
    bool WriteProfileBinary(const QString& name, const QByteArray& value) const;

    // Byte layouts, exposed for the tests and for callers that hold the raw value.
    static bool ParseColumnData(const QByteArray& value, ColumnOrder& order, std::vector<_COLUMNDATA>& columns);
    static QByteArray BuildColumnData(const ColumnOrder& order, const std::vector<_COLUMNDATA>& columns);
    static QString ParseLastFileName(const QByteArray& value);
    static QByteArray BuildLastFileName(const QString& path);
    static QString StripHttp(const QString& value);

private:
    static QVariant Read(const QString& name);
    static bool Write(const QString& name, const QVariant& value);
    static int ReadInt(const QString& name, int fallback);
};
