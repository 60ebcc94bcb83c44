#pragma once

#include "model/CAdrGroup.h"

// Group of at most 30 PC fax entries.
class CAdrGroupPcFax : public CAdrGroup
{
public:
    static constexpr quint16 kKind = ADR_PCFAXGROUP;
    static constexpr quint16 kMaxID = AdrMaxID(kKind);
    static constexpr quint16 kCapacity = 30;
    static constexpr quint16 kMemberKind = ADR_PCFAX;

    CAdrGroupPcFax() = default;
    // A plain value copy of every field; CopyFrom is the checked copy.
    CAdrGroupPcFax(const CAdrGroupPcFax&) = default;
    CAdrGroupPcFax& operator=(const CAdrGroupPcFax&) = default;

    quint16 GetKind() const override { return kKind; }
    quint16 GetMaxID() const override { return kMaxID; }
    quint16 GetCapacity() const override { return kCapacity; }
    quint16 GetMemberMaxID() const override { return AdrMaxID(kMemberKind); }
    std::unique_ptr<CAdrGroup> Clone() const override { return std::make_unique<CAdrGroupPcFax>(*this); }

    // Throws int ADR_E_INVALID for a null source or an ID out of range.
    void CopyFrom(const CAdrGroupPcFax* source);
    // The updated-on time is not compared.
    bool IsEqual(const CAdrGroupPcFax* other) const;

    // Seconds since 1970-01-01 00:00 UTC; 0 = never.
    qint64 GetUpdatedOn() const { return m_updatedOn; }
    void SetUpdatedOn(qint64 seconds) { m_updatedOn = seconds; }
    QString GetUpdatedOnText() const;

private:
    qint64 m_updatedOn = 0;
};
