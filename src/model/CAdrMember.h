#pragma once

#include "model/AdrCodes.h"

#include <QString>

#include <memory>

// A single destination of an address book (fax, e-mail, server or PC fax entry).
// Records are plain values; containers own copies of them.
class CAdrMember
{
public:
    virtual ~CAdrMember() = default;

    // Kind code (ADR_AIOFAX, ADR_AIOEMAIL, ADR_AIOSERVER or ADR_PCFAX).
    virtual quint16 GetKind() const = 0;
    // Highest valid ID of the kind.
    virtual quint16 GetMaxID() const = 0;
    virtual std::unique_ptr<CAdrMember> Clone() const = 0;

    // Range-checks against 1..GetMaxID(); throws int ADR_E_INVALID and keeps the old ID.
    virtual void SetID(quint16 id);
    virtual void SetName(const QString& name) { m_name = name; }
    virtual quint16 GetID() const { return m_id; }
    virtual QString GetIDText() const; // "%03d"
    virtual QString GetName() const { return m_name; }

    // 1 = added or changed since the book was last read or saved. Copied, never compared.
    qint32 GetModified() const { return m_modified; }
    void SetModified(qint32 modified) { m_modified = modified; }

protected:
    CAdrMember() = default;
    CAdrMember(const CAdrMember&) = default;
    CAdrMember& operator=(const CAdrMember&) = default;

    qint32 m_modified = 0;
    quint16 m_id = 0;
    QString m_name;
};
