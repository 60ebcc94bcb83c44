#pragma once

#include "scansetup/IElevatedHelper.h"

#include <QString>

#include <functional>
#include <memory>

namespace abe {

class CScanShare;
class IUserPrompt;

// The document's share and account operations: through the elevated helper when this process
// needs elevation for them (it is not root), otherwise directly. Each reports its own failure
// and returns 0 or -1.
class CDocShareOps
{
public:
    using HelperFactory = std::function<std::unique_ptr<IElevatedHelper>()>;

    // `needsElevation` defaults to "this process is not root"; the factory to the helper
    // client beside the program.
    CDocShareOps(CScanShare& direct, IUserPrompt& prompt);
    CDocShareOps(CScanShare& direct, IUserPrompt& prompt, bool needsElevation, HelperFactory factory);
    ~CDocShareOps();

    int DoShareFolder(const QString& folder, const QString& shareName, const QString& loginName,
                      const QString& password);
    int DoUnshareFolder(const QString& computer, const QString& shareName, const QString& loginName);
    int DoAddScanUser(const QString& name, const QString& password);

    bool NeedsElevation() const { return m_bNeedsElevation; }
    // The helper, created on first use and kept; null when it cannot be created.
    IElevatedHelper* Helper();

private:
    CScanShare& m_direct;
    IUserPrompt& m_prompt;
    bool m_bNeedsElevation;
    HelperFactory m_factory;
    std::unique_ptr<IElevatedHelper> m_helper;
};

} // namespace abe
