/*
 * Copies and compares scan destinations and turns their type and port into display text. The copy
 * validates ID and server type, while the comparison takes the fields as they are.
 */
#include "model/CAdrMemberAioServer.h"

#include "resources/StringTable.h"

void CAdrMemberAioServer::CopyFrom(const CAdrMemberAioServer* source)
{
    if (!source)
        throw ADR_E_INVALID;
    if (source == this)
        return;
    SetID(source->GetID());
    SetName(source->GetName());
    // SetServerType stores any number, so the type is tested here: a source with type 2 throws
    // before the type and connection fields change.
    if (source->m_serverType != kTypeFtp && source->m_serverType != kTypeSmb)
        throw ADR_E_INVALID;
    m_serverType = source->m_serverType;
    m_serverName = source->m_serverName;
    m_loginName = source->m_loginName;
    m_loginPassword = source->m_loginPassword;
    m_path = source->m_path;
    m_shareName = source->m_shareName;
    m_port = source->m_port;
    m_modified = source->m_modified;
}

bool CAdrMemberAioServer::IsEqual(const CAdrMemberAioServer* other) const
{
    if (!other)
        return false;
    if (other == this)
        return true;
    // The password and port count as content; the modified flag does not.
    return m_id == other->m_id && m_name == other->m_name && m_serverType == other->m_serverType &&
           m_serverName == other->m_serverName && m_loginName == other->m_loginName &&
           m_loginPassword == other->m_loginPassword && m_path == other->m_path && m_shareName == other->m_shareName &&
           m_port == other->m_port;
}

QString CAdrMemberAioServer::GetServerTypeText() const
{
    return abe::Str(m_serverType == kTypeSmb ? 61265 : 61266);
}

QString CAdrMemberAioServer::GetPortText() const
{
    // QString::number ignores the locale, so 10021 gives "10021" without a group separator.
    return QString::number(m_port);
}
