#pragma once

#include "scansetup/IShareSystem.h"

#include <optional>

namespace abe {

// Answers the questions about this computer (share list, names, Samba settings) once and then
// from memory, for a dialog that asks them on every keystroke while the real answers come
// from running the Samba tools. Changes go through to the system and drop what was kept.
class CShareSystemSnapshot : public IShareSystem
{
public:
    explicit CShareSystemSnapshot(IShareSystem& system) : m_system(system) {}

    bool EnumShares(QList<ShareInfo>& shares) override;
    int AddShare(const QString& name, const QString& folder, const QString& comment, const QString& account) override;
    int DeleteShare(const QString& name) override;
    bool AccountExists(const QString& name) override { return m_system.AccountExists(name); }
    int AddAccount(const QString& name, const QString& password, const QString& comment) override
    {
        return m_system.AddAccount(name, password, comment);
    }
    int GrantFolderAccess(const QString& folder, const QString& account) override
    {
        return m_system.GrantFolderAccess(folder, account);
    }
    int RevokeFolderAccess(const QString& folder, const QString& account) override
    {
        return m_system.RevokeFolderAccess(folder, account);
    }
    QString CurrentUserName() override;
    QString ComputerName() override;
    QString ComputerAddress() override;
    SambaSettings ReadSambaSettings() override;

private:
    IShareSystem& m_system;
    std::optional<QList<ShareInfo>> m_shares;
    bool m_bEnumFailed = false;
    std::optional<QString> m_currentUser;
    std::optional<QString> m_computerName;
    std::optional<QString> m_computerAddress;
    std::optional<SambaSettings> m_samba;
};

} // namespace abe
