#include "scansetup/CScanSetupContext.h"

#include "scansetup/CDocShareOps.h"
#include "scansetup/CScanShare.h"

namespace abe {

bool CScanSetupContext::IsAvailable() const
{
    return scanShare && state && scanShare->IsAutoShareAvailable();
}

bool CScanSetupContext::ObtainHelper() const
{
    if (!vistaOrLater)
        return true;
    return shareOps && shareOps->Helper() != nullptr;
}

} // namespace abe
