#pragma once

#include "scansetup/IShareSystem.h"

#include <QString>

namespace abe {

// The three operations that need administrator rights, done by a separate elevated process.
// Each returns the helper's result code (0 success; for unsharing 7, no such share, is also
// done) or -1 when the helper could not be run or was not authorised.
class IElevatedHelper
{
public:
    virtual ~IElevatedHelper() = default;

    virtual int CreateAccount(const QString& name, const QString& password, const QString& comment) = 0;
    virtual int ShareFolder(const QString& folder, const QString& shareName, const QString& loginName,
                            const QString& remark) = 0;
    virtual int UnshareFolder(const QString& computer, const QString& shareName, const QString& loginName) = 0;
    // Read only, and asks for no authentication: every share of this computer, the folders of
    // other users' usershares left out.
    virtual int ListShares(QList<ShareInfo>& shares) = 0;
    // The helper is installed and can be started.
    virtual bool IsUsable() const { return true; }
};

} // namespace abe
