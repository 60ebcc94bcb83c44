#pragma once

#include <QList>
#include <QString>

namespace abe {

// One share of this computer as the share list reports it.
struct ShareInfo
{
    QString name;
    QString path;   // local folder; empty when not known (another user's share listed by the helper)
    int owner = -1; // the user a usershare belongs to; -1 for shares of the configuration or when unknown
};

// What the Samba configuration allows.
struct SambaSettings
{
    bool installed = false;         // smbd and testparm present
    bool usersharesEnabled = false; // a usershare folder and a share limit above 0
    bool forcedGuest = false;       // every connection is mapped to the guest account
    bool domainMember = false;      // security = ads or domain
    QString netbiosName;            // the server part of a local account in share ACLs
    QString usersharePath;          // the folder holding one file per usershare
};

// Result of a platform operation. The values are also the elevated helper's result codes.
enum ShareStatus : int {
    SHARE_OK = 0,
    SHARE_E_REFUSED = 1,   // input refused (bad name, path, owner)
    SHARE_E_DENIED = 2,    // not permitted, or sharing switched off
    SHARE_E_FAILED = 3,    // a tool failed
    SHARE_E_TIMEOUT = 4,   // a tool did not finish in time
    SHARE_E_EXISTS = 5,    // the account already exists
    SHARE_E_NOT_FOUND = 7, // no such share (unsharing counts it as done)
};

// Share, account, folder-permission and Samba-configuration operations of this computer.
// The real implementation changes the system; the sandbox one records everything in a folder.
class IShareSystem
{
public:
    virtual ~IShareSystem() = default;

    // Every share of this computer; false when the list cannot be read.
    virtual bool EnumShares(QList<ShareInfo>& shares) = 0;
    // A share of `folder` under `name`, writable for `account` only, not open to guests.
    virtual int AddShare(const QString& name, const QString& folder, const QString& comment,
                         const QString& account) = 0;
    virtual int DeleteShare(const QString& name) = 0;

    virtual bool AccountExists(const QString& name) = 0;
    // A local account that cannot log in, with a Samba password.
    virtual int AddAccount(const QString& name, const QString& password, const QString& comment) = 0;

    // Read, write and delete rights for `account` on `folder` and everything created in it;
    // nothing is changed when the folder already has an entry for the account.
    virtual int GrantFolderAccess(const QString& folder, const QString& account) = 0;
    virtual int RevokeFolderAccess(const QString& folder, const QString& account) = 0;

    virtual QString CurrentUserName() = 0;
    virtual QString ComputerName() = 0;
    virtual QString ComputerAddress() = 0;
    virtual SambaSettings ReadSambaSettings() = 0;
};

} // namespace abe
