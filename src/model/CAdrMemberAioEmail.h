#pragma once

#include "model/CAdrMember.h"

// Printer e-mail entry: ID, name and e-mail address.
class CAdrMemberAioEmail : public CAdrMember
{
public:
    static constexpr quint16 kKind = ADR_AIOEMAIL;
    static constexpr quint16 kMaxID = AdrMaxID(kKind);

    CAdrMemberAioEmail() = default;
    // A plain value copy of every field; CopyFrom is the checked copy.
    CAdrMemberAioEmail(const CAdrMemberAioEmail&) = default;
    CAdrMemberAioEmail& operator=(const CAdrMemberAioEmail&) = default;

    quint16 GetKind() const override { return kKind; }
    quint16 GetMaxID() const override { return kMaxID; }
    std::unique_ptr<CAdrMember> Clone() const override { return std::make_unique<CAdrMemberAioEmail>(*this); }

    // Throws int ADR_E_INVALID for a null source or an ID out of range.
    void CopyFrom(const CAdrMemberAioEmail* source);
    bool IsEqual(const CAdrMemberAioEmail* other) const;

    QString GetAddress() const { return m_address; }
    void SetAddress(const QString& value) { m_address = value; }

private:
    QString m_address;
};
