#pragma once

#include "scansetup/IShareSystem.h"

#include <functional>

#include <sys/types.h>

namespace abe {

struct ToolResult;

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

    // Asked for the whole share list when this user may not read the usershare folder (it
    // keeps out everyone outside its group): the program hands in the elevated helper here.
    using ShareListFallback = std::function<bool(QList<ShareInfo>&)>;
    void SetShareListFallback(ShareListFallback fallback) { m_listFallback = std::move(fallback); }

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
    // The usershares as their files in `folder` say, also those whose folder is gone; false
    // when the folder cannot be read.
    static bool ReadUsershareFiles(const QString& folder, QList<ShareInfo>& shares);

private:
    QStringList NetArgs() const;
    QString UsersharePath() const;
    // Runs `net usershare` as the caller (with the usershare folder's group, so that the share
    // file is the caller's and Samba checks the folder's owner at every connect), or as this
    // process when it acts for itself.
    ToolResult RunNetUsershare(const QStringList& args) const;
    // An existing Unix or Samba account whose name differs from `name` at most in case.
    int NameClash(const QString& name) const;
    void GrantTraverse(const QString& folder, const QString& account);
    QString m_smbConf;
    int m_aclUid = -1;
    ShareListFallback m_listFallback;
};

} // namespace abe
