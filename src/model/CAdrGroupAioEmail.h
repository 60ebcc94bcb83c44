#pragma once

#include "model/CAdrGroup.h"

// Group of at most 10 printer e-mail entries.
class CAdrGroupAioEmail : public CAdrGroup
{
public:
    static constexpr quint16 kKind = ADR_AIOEMAILGROUP;
    static constexpr quint16 kMaxID = AdrMaxID(kKind);
    static constexpr quint16 kCapacity = 10;
    static constexpr quint16 kMemberKind = ADR_AIOEMAIL;

    CAdrGroupAioEmail() = default;
    // A plain value copy of every field; CopyFrom is the checked copy.
    CAdrGroupAioEmail(const CAdrGroupAioEmail&) = default;
    CAdrGroupAioEmail& operator=(const CAdrGroupAioEmail&) = default;

    quint16 GetKind() const override { return kKind; }
    quint16 GetMaxID() const override { return kMaxID; }
    quint16 GetCapacity() const override { return kCapacity; }
    quint16 GetMemberMaxID() const override { return AdrMaxID(kMemberKind); }
    std::unique_ptr<CAdrGroup> Clone() const override { return std::make_unique<CAdrGroupAioEmail>(*this); }

    // Throws int ADR_E_INVALID for a null source or an ID out of range.
    void CopyFrom(const CAdrGroupAioEmail* source);
    bool IsEqual(const CAdrGroupAioEmail* other) const;
};
