/*
 * Keeps each answer in an optional that is filled at the first question. Adding or deleting a
 * share drops only the share list; names and Samba settings stay for the life of the object, which
 * must not outlive the system it refers to.
 */
#include "scansetup/CShareSystemSnapshot.h"

namespace abe {

bool CShareSystemSnapshot::EnumShares(QList<ShareInfo>& shares)
{
    // A failed read is remembered as well, so it is not repeated until a share is added or
    // deleted.
    if (!m_shares && !m_bEnumFailed) {
        QList<ShareInfo> read;
        if (m_system.EnumShares(read))
            m_shares = read;
        else
            m_bEnumFailed = true;
    }
    shares = m_shares.value_or(QList<ShareInfo>());
    return m_shares.has_value();
}

int CShareSystemSnapshot::AddShare(const QString& name, const QString& folder, const QString& comment,
                                   const QString& account)
{
    // Dropped before the call and whatever its result, so the next EnumShares asks the system
    // again.
    m_shares.reset();
    m_bEnumFailed = false;
    return m_system.AddShare(name, folder, comment, account);
}

int CShareSystemSnapshot::DeleteShare(const QString& name)
{
    m_shares.reset();
    m_bEnumFailed = false;
    return m_system.DeleteShare(name);
}

QString CShareSystemSnapshot::CurrentUserName()
{
    if (!m_currentUser)
        m_currentUser = m_system.CurrentUserName();
    return *m_currentUser;
}

QString CShareSystemSnapshot::ComputerName()
{
    if (!m_computerName)
        m_computerName = m_system.ComputerName();
    return *m_computerName;
}

QString CShareSystemSnapshot::ComputerAddress()
{
    if (!m_computerAddress)
        m_computerAddress = m_system.ComputerAddress();
    return *m_computerAddress;
}

SambaSettings CShareSystemSnapshot::ReadSambaSettings()
{
    if (!m_samba)
        m_samba = m_system.ReadSambaSettings();
    return *m_samba;
}

} // namespace abe
