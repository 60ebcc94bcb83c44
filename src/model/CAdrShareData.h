#pragma once

#include <QString>

class CAdrMemberAioServer;

// A folder of this PC shared by the quick setting wizard for a server entry.
class CAdrShareData
{
public:
    CAdrShareData() = default;
    // Defaults, then every field of `source` when it is given.
    explicit CAdrShareData(const CAdrShareData* source);
    CAdrShareData(const CAdrShareData&) = default;
    CAdrShareData& operator=(const CAdrShareData&) = default;
    virtual ~CAdrShareData() = default;

    // Copies every field, list number and server ID included; a null source does nothing.
    void CopyFrom(const CAdrShareData* source);
    // Flags and strings equal; unless mode is 2, list number and server ID too.
    bool IsEqual(const CAdrShareData* other, int mode = 0) const;
    // The record belongs to the entry: same server ID, share name, path, login name and password.
    bool Matches(const CAdrMemberAioServer* entry) const;

    quint8 GetShared() const { return m_shared; }
    void SetShared(quint8 value) { m_shared = value; }
    quint8 GetAutoShare() const { return m_autoShare; }
    void SetAutoShare(quint8 value) { m_autoShare = value; }
    qint32 GetUseScanUser() const { return m_useScanUser; }
    void SetUseScanUser(qint32 value) { m_useScanUser = value; }
    QString GetComputer() const { return m_computer; }
    void SetComputer(const QString& value) { m_computer = value; }
    QString GetShareName() const { return m_shareName; }
    void SetShareName(const QString& value) { m_shareName = value; }
    QString GetFolder() const { return m_folder; }
    void SetFolder(const QString& value) { m_folder = value; }
    QString GetPath() const { return m_path; }
    void SetPath(const QString& value) { m_path = value; }
    QString GetLoginName() const { return m_loginName; }
    void SetLoginName(const QString& value) { m_loginName = value; }
    QString GetLoginPassword() const { return m_loginPassword; }
    void SetLoginPassword(const QString& value) { m_loginPassword = value; }
    // 1-based position in the history's shared-folder list.
    quint16 GetListNumber() const { return m_listNumber; }
    void SetListNumber(quint16 value) { m_listNumber = value; }
    // The server entry using the folder; 0 = none.
    quint16 GetServerID() const { return m_serverID; }
    void SetServerID(quint16 value) { m_serverID = value; }

private:
    quint8 m_shared = 0;
    quint8 m_autoShare = 0;
    qint32 m_useScanUser = 0;
    QString m_computer;
    QString m_shareName;
    QString m_folder;
    QString m_path;
    QString m_loginName;
    QString m_loginPassword;
    quint16 m_listNumber = 0;
    quint16 m_serverID = 0;
};
