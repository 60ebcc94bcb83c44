/*
 * Copies and compares PC fax entries and formats their time of last update. The copy carries that
 * time along, though equality ignores it.
 */
#include "model/CAdrMemberPcFax.h"

#include "model/AdrFormat.h"

void CAdrMemberPcFax::CopyFrom(const CAdrMemberPcFax* source)
{
    if (!source)
        throw ADR_E_INVALID;
    if (source == this)
        return;
    // An ID out of range throws here, before a field has changed.
    SetID(source->GetID());
    SetName(source->GetName());
    m_faxNumber = source->m_faxNumber;
    m_company = source->m_company;
    m_note = source->m_note;
    m_commMode = source->m_commMode;
    m_updatedOn = source->m_updatedOn;
    m_modified = source->m_modified;
}

bool CAdrMemberPcFax::IsEqual(const CAdrMemberPcFax* other) const
{
    if (!other)
        return false;
    if (other == this)
        return true;
    // Two entries that differ only in modified flag or update time are equal.
    return m_id == other->m_id && m_name == other->m_name && m_faxNumber == other->m_faxNumber &&
           m_company == other->m_company && m_note == other->m_note && m_commMode == other->m_commMode;
}

QString CAdrMemberPcFax::GetUpdatedOnText() const
{
    return AdrFormatUpdatedOn(m_updatedOn);
}
