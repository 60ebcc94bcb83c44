/*
 * Decides whether the folder setup can be offered and, if not, which string explains it.
 * IsAvailable gives the verdict; UnavailableReason walks through the same conditions one at a time
 * and reports the first that fails. ObtainHelper settles for a helper object that exists, whereas
 * the other two also want it usable.
 */
#include "scansetup/CScanSetupContext.h"

#include "scansetup/CDocShareOps.h"
#include "scansetup/CScanShare.h"
#include "scansetup/IElevatedHelper.h"

namespace abe {

namespace {
constexpr int kNoSamba = 2102;
constexpr int kNoUsershares = 2103;
constexpr int kNoHelper = 2104;
constexpr int kNoShareList = 2105;
constexpr int kForcedGuest = 2106;
} // namespace

bool CScanSetupContext::IsAvailable() const
{
    if (!scanShare || !state || !scanShare->IsAutoShareAvailable())
        return false;
    // Auto Share is what the helper will do after the save; without it nothing could be made.
    return !vistaOrLater || (shareOps && shareOps->Helper() && shareOps->Helper()->IsUsable());
}

int CScanSetupContext::UnavailableReason() const
{
    if (IsAvailable())
        return 0;
    if (!scanShare || !state)
        return kNoHelper;
    const SambaSettings samba = scanShare->System().ReadSambaSettings();
    if (!samba.installed)
        return kNoSamba;
    if (!samba.usersharesEnabled)
        return kNoUsershares;
    if (vistaOrLater && !(shareOps && shareOps->Helper() && shareOps->Helper()->IsUsable()))
        return kNoHelper;
    if (samba.forcedGuest && !samba.domainMember)
        return kForcedGuest;
    // Left over when the tests above find nothing, as when GenerateShareName came back empty
    // because the share list cannot be read.
    return kNoShareList;
}

bool CScanSetupContext::ObtainHelper() const
{
    if (!vistaOrLater)
        return true;
    return shareOps && shareOps->Helper() != nullptr;
}

} // namespace abe
