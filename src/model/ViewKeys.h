#pragma once

// How the views name what they show: the tree's node kinds and the list's row keys.

#include <QtGlobal>

namespace abe {

// Tree node kinds.
enum TreeNodeKind : int {
    NODE_ROOT = 1,
    NODE_PRINTER = 2, // "Printer Address Book"
    NODE_AIOFAX = 3,  // "Fax"
    NODE_AIOEMAIL = 4,
    NODE_AIOSERVER = 5,
    NODE_PCFAX = 6, // "PC Fax Address Book"
    NODE_NONE = 7,
};

// List item key of a row: record ID in bits 0-15, entry kind in bits 16-23, group kind in
// bits 24-31 (0x01 fax, 0x02 e-mail, 0x04 server, 0x08 PC fax).
namespace ListKey {
inline constexpr quint32 kAioFax = 0x00010000;
inline constexpr quint32 kAioEmail = 0x00020000;
inline constexpr quint32 kAioServer = 0x00040000;
inline constexpr quint32 kPcFax = 0x00080000;
inline constexpr quint32 kAioFaxGroup = 0x01000000;
inline constexpr quint32 kAioEmailGroup = 0x02000000;
inline constexpr quint32 kPcFaxGroup = 0x08000000;

// The key of a record of kind `kind` (ADR_* code); 0 for anything else.
quint32 Make(quint16 kind, quint16 id);
// The ADR_* kind code of a key; 0 when the key names none.
quint16 Kind(quint32 key);
inline quint16 ID(quint32 key)
{
    return quint16(key & 0xFFFF);
}
} // namespace ListKey

} // namespace abe
