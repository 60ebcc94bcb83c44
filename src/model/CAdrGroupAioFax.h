#pragma once

#include "model/CAdrGroup.h"

// Group of at most 200 printer fax entries.
class CAdrGroupAioFax : public CAdrGroup
{
public:
    static constexpr quint16 kKind = ADR_AIOFAXGROUP;
    static constexpr quint16 kMaxID = AdrMaxID(kKind);
    static constexpr quint16 kCapacity = 200;
    static constexpr quint16 kMemberKind = ADR_AIOFAX;

    CAdrGroupAioFax() = default;
    // A plain value copy of every field; CopyFrom is the checked copy.
    CAdrGroupAioFax(const CAdrGroupAioFax&) = default;
    CAdrGroupAioFax& operator=(const CAdrGroupAioFax&) = default;

    quint16 GetKind() const override { return kKind; }
    quint16 GetMaxID() const override { return kMaxID; }
    quint16 GetCapacity() const override { return kCapacity; }
    quint16 GetMemberMaxID() const override { return AdrMaxID(kMemberKind); }
    std::unique_ptr<CAdrGroup> Clone() const override { return std::make_unique<CAdrGroupAioFax>(*this); }

    // Throws int ADR_E_INVALID for a null source or an ID out of range.
    void CopyFrom(const CAdrGroupAioFax* source);
    bool IsEqual(const CAdrGroupAioFax* other) const;
};
