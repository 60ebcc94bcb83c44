#pragma once

#include "model/CAdrMember.h"

// Printer fax entry: ID, name and phone number.
class CAdrMemberAioFax : public CAdrMember
{
public:
    static constexpr quint16 kKind = ADR_AIOFAX;
    static constexpr quint16 kMaxID = AdrMaxID(kKind);

    CAdrMemberAioFax() = default;
    // A plain value copy of every field; CopyFrom is the checked copy.
    CAdrMemberAioFax(const CAdrMemberAioFax&) = default;
    CAdrMemberAioFax& operator=(const CAdrMemberAioFax&) = default;

    quint16 GetKind() const override { return kKind; }
    quint16 GetMaxID() const override { return kMaxID; }
    std::unique_ptr<CAdrMember> Clone() const override { return std::make_unique<CAdrMemberAioFax>(*this); }

    // Throws int ADR_E_INVALID for a null source or an ID out of range.
    void CopyFrom(const CAdrMemberAioFax* source);
    bool IsEqual(const CAdrMemberAioFax* other) const;

    QString GetNumber() const { return m_number; }
    void SetNumber(const QString& value) { m_number = value; }

private:
    QString m_number;
};
