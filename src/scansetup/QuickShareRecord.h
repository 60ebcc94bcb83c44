#pragma once

#include <QString>

namespace abe {

// The stored fields of a shared-folder record: what the state file keeps of each folder the
// program shared for a server entry. The document converts to and from its own records.
struct QuickShareRecord
{
    bool shared = false;
    bool autoShare = false;
    quint16 serverId = 0; // 0: attached to no server entry
    QString computer;
    QString path;
    QString shareName;
    QString folder;
    QString loginName;
    QString loginPassword;

    bool operator==(const QuickShareRecord&) const = default;
};

} // namespace abe
