#pragma once

#include "model/CAdrMember.h"

// PC fax entry of the PC Fax Address Book.
class CAdrMemberPcFax : public CAdrMember
{
public:
    static constexpr quint16 kKind = ADR_PCFAX;
    static constexpr quint16 kMaxID = AdrMaxID(kKind);

    CAdrMemberPcFax() = default;
    // A plain value copy of every field; CopyFrom is the checked copy.
    CAdrMemberPcFax(const CAdrMemberPcFax&) = default;
    CAdrMemberPcFax& operator=(const CAdrMemberPcFax&) = default;

    quint16 GetKind() const override { return kKind; }
    quint16 GetMaxID() const override { return kMaxID; }
    std::unique_ptr<CAdrMember> Clone() const override { return std::make_unique<CAdrMemberPcFax>(*this); }

    // Throws int ADR_E_INVALID for a null source or an ID out of range.
    void CopyFrom(const CAdrMemberPcFax* source);
    // The updated-on time is not compared.
    bool IsEqual(const CAdrMemberPcFax* other) const;

    QString GetFaxNumber() const { return m_faxNumber; }
    void SetFaxNumber(const QString& value) { m_faxNumber = value; }
    QString GetCompany() const { return m_company; }
    void SetCompany(const QString& value) { m_company = value; }
    QString GetNote() const { return m_note; }
    void SetNote(const QString& value) { m_note = value; }
    quint16 GetCommMode() const { return m_commMode; }
    void SetCommMode(quint16 mode) { m_commMode = mode; }
    // Seconds since 1970-01-01 00:00 UTC; 0 = never.
    qint64 GetUpdatedOn() const { return m_updatedOn; }
    void SetUpdatedOn(qint64 seconds) { m_updatedOn = seconds; }

    QString GetUpdatedOnText() const;

private:
    QString m_faxNumber;
    QString m_company;
    QString m_note;
    quint16 m_commMode = 0;
    qint64 m_updatedOn = 0;
};
