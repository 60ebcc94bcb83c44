/*
 * Converts between 16-bit ADR_* kind codes and the flags in the upper half of a list key, so that
 * one number names both a record and its kind.
 */
#include "model/ViewKeys.h"

#include "model/AdrCodes.h"

namespace abe::ListKey {

quint32 Make(quint16 kind, quint16 id)
{
    switch (kind) {
    case ADR_AIOFAX:
        // The flag leaves the low 16 bits clear, so OR joins the two without loss: id 5 gives
        // 0x00010005.
        return kAioFax | id;
    case ADR_AIOEMAIL:
        return kAioEmail | id;
    case ADR_AIOSERVER:
        return kAioServer | id;
    case ADR_PCFAX:
        return kPcFax | id;
    case ADR_AIOFAXGROUP:
        return kAioFaxGroup | id;
    case ADR_AIOEMAILGROUP:
        return kAioEmailGroup | id;
    case ADR_PCFAXGROUP:
        return kPcFaxGroup | id;
    default:
        return 0;
    }
}

quint16 Kind(quint32 key)
{
    // The whole upper half must match one flag, so 0x00030005, with two flags set, gives 0.
    switch (key & 0xFFFF0000u) {
    case kAioFax:
        return ADR_AIOFAX;
    case kAioEmail:
        return ADR_AIOEMAIL;
    case kAioServer:
        return ADR_AIOSERVER;
    case kPcFax:
        return ADR_PCFAX;
    case kAioFaxGroup:
        return ADR_AIOFAXGROUP;
    case kAioEmailGroup:
        return ADR_AIOEMAILGROUP;
    case kPcFaxGroup:
        return ADR_PCFAXGROUP;
    default:
        return 0;
    }
}

} // namespace abe::ListKey
