#pragma once

#include "scansetup/IShareSystem.h"

namespace abe {

// The shares, accounts and folder rights of this computer: Samba usershares (net usershare),
// a local no-login account with a Samba password (useradd, smbpasswd), POSIX ACL entries
// (getfacl, setfacl) and the Samba configuration (testparm). Tools run by fixed paths with a
// time-out each; most changes need root.
class CShareSystemReal : public IShareSystem
{
public:
    // `smbConf` names the Samba configuration to use; empty for the system's own.
    explicit CShareSystemReal(QString smbConf = {});

    // Act for this user instead of the current one: folder rights are changed as that user
    // and it counts as the current user (the elevated helper acts for its caller, who owns the
    // folder). -1 for the current user.
    void SetCallerUid(int uid) { m_aclUid = uid; }

    bool EnumShares(QList<ShareInfo>& shares) override;
    int AddShare(const QString& name, const QString& folder, const QString& comment, const QString& account) override;
    int DeleteShare(const QString& name) override;
    bool AccountExists(const QString& name) override;
    int AddAccount(const QString& name, const QString& password, const QString& comment) override;
    int GrantFolderAccess(const QString& folder, const QString& account) override;
    int RevokeFolderAccess(const QString& folder, const QString& account) override;
    QString CurrentUserName() override;
    QString ComputerName() override;
    QString ComputerAddress() override;
    SambaSettings ReadSambaSettings() override;

    // The [section] / key = value blocks of testparm or net usershare info output.
    static QList<ShareInfo> ParseShareList(const QByteArray& text);

private:
    QStringList NetArgs() const;
    void GrantTraverse(const QString& folder, const QString& account);
    QString m_smbConf;
    int m_aclUid = -1;
};

} // namespace abe
