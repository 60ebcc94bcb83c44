#pragma once

#include "scansetup/IShareSystem.h"

#include <QString>

namespace abe {

class IUserPrompt;

// Shares a folder of this computer for the device, creates the Scan Service User and answers
// the questions around them. Operations that change the system report their own failure to
// the user and return -1; 0 is success.
class CScanShare
{
public:
    CScanShare(IShareSystem& system, IUserPrompt& prompt);

    int ShareFolder(const QString& folder, const QString& shareName, const QString& account);
    int UnshareFolder(const QString& computer, const QString& shareName, const QString& account, bool showMessage);
    int AddScanUser(const QString& name, const QString& password);

    QString GenerateShareName();
    void GenerateScanUser(QString& name, QString& password);
    bool AccountExists(const QString& name);
    QString FindShareOfFolder(const QString& folder);
    QString GetLocalPathOfShare(const QString& computer, const QString& shareName);
    bool IsThisComputer(const QString& name);
    QString GetThisComputerName();
    QString GetThisComputerAddress();
    bool IsAutoShareAvailable();
    bool IsDomainMember();

    // Network paths written \\server\share\path or //server/share/path.
    static bool IsUncPath(const QString& path);
    static void SplitUncPath(const QString& path, QString& server, QString& share, QString& rest);
    static bool IsValidShareName(const QString& name);
    // The character part of IsValidShareName alone (no rule about blanks at the ends or dots).
    static bool HasValidShareNameChars(const QString& name);
    // A name under which this computer really shares a folder: IsValidShareName and the
    // stricter usershare rule of IsSafeShareName.
    static bool IsShareableName(const QString& name);

    // This computer has a share `name` (any case) of another folder than `folder`, or one
    // whose folder is not known to this user.
    bool IsShareNameTaken(const QString& computer, const QString& name, const QString& folder);
    // The share list can be read at all; without it no share can be said to be missing.
    bool CanListShares();

    IShareSystem& System() { return m_system; }

private:
    IShareSystem& m_system;
    IUserPrompt& m_prompt;
};

} // namespace abe
