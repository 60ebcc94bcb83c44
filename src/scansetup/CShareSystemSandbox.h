#pragma once

#include "scansetup/IShareSystem.h"

#include <QJsonObject>

namespace abe {

// The share/account interface inside a folder: every share, account, folder right and the
// Samba settings live in "sandbox.json" there, so tests (and the helper's sandbox mode) can
// read and preset them. Passwords are kept only as SHA-256 digests.
//
// Preset keys: "computerName", "computerAddress", "currentUser", "installed", "usershares",
// "forcedGuest", "domainMember" (booleans), "systemAccounts" (names that already exist),
// "fail" (names of operations that fail, e.g. "AddShare"), "enumDenied".
class CShareSystemSandbox : public IShareSystem
{
public:
    explicit CShareSystemSandbox(QString folder);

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

    // For tests: the whole recorded state, and a way to preset it.
    QJsonObject State() const;
    void SetState(const QJsonObject& state);
    void Set(const QString& key, const QJsonValue& value);
    // Accounts that hold `account` on `folder`.
    QStringList FolderAccess(const QString& folder) const;
    static QByteArray PasswordDigest(const QString& password);

private:
    bool Fails(const char* operation) const;
    QString m_file;
};

} // namespace abe
