#pragma once

#include "model/CAdrMember.h"

// Printer server entry: a scan destination, a shared folder of a computer (SMB, type 1) or an
// FTP server (type 0).
class CAdrMemberAioServer : public CAdrMember
{
public:
    static constexpr quint16 kKind = ADR_AIOSERVER;
    static constexpr quint16 kMaxID = AdrMaxID(kKind);
    static constexpr quint16 kTypeFtp = 0;
    static constexpr quint16 kTypeSmb = 1;

    CAdrMemberAioServer() = default;
    // A plain value copy of every field; CopyFrom is the checked copy.
    CAdrMemberAioServer(const CAdrMemberAioServer&) = default;
    CAdrMemberAioServer& operator=(const CAdrMemberAioServer&) = default;

    quint16 GetKind() const override { return kKind; }
    quint16 GetMaxID() const override { return kMaxID; }
    std::unique_ptr<CAdrMember> Clone() const override { return std::make_unique<CAdrMemberAioServer>(*this); }

    // Throws int ADR_E_INVALID for a null source, an ID out of range, or a source whose server
    // type is neither 0 nor 1 (then ID and name were already copied).
    void CopyFrom(const CAdrMemberAioServer* source);
    bool IsEqual(const CAdrMemberAioServer* other) const;

    quint16 GetServerType() const { return m_serverType; }
    void SetServerType(quint16 type) { m_serverType = type; }
    QString GetServerName() const { return m_serverName; }
    void SetServerName(const QString& value) { m_serverName = value; }
    QString GetLoginName() const { return m_loginName; }
    void SetLoginName(const QString& value) { m_loginName = value; }
    QString GetLoginPassword() const { return m_loginPassword; }
    void SetLoginPassword(const QString& value) { m_loginPassword = value; }
    QString GetPath() const { return m_path; }
    void SetPath(const QString& value) { m_path = value; }
    QString GetShareName() const { return m_shareName; }
    void SetShareName(const QString& value) { m_shareName = value; }
    qint32 GetPort() const { return m_port; }
    void SetPort(qint32 port) { m_port = port; }

    // "Computer (SMB)" for type 1, "Server (FTP)" otherwise.
    QString GetServerTypeText() const;
    QString GetPortText() const;

private:
    quint16 m_serverType = kTypeSmb;
    QString m_serverName;
    QString m_loginName;
    QString m_loginPassword;
    QString m_path;
    QString m_shareName;
    qint32 m_port = 0;
};
