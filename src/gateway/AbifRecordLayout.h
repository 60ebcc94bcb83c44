#pragma once

#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>

// The library's packed record layouts: byte offsets and text widths (in UTF-16 code units,
// terminator included), and the field accessors. Records are little-endian without padding.
namespace abifrec {

struct TextField
{
    std::size_t offset;
    int width;
};

// Printer fax entry.
namespace fax {
inline constexpr std::size_t kId = 0;
inline constexpr TextField kName{2, 33};
inline constexpr TextField kNumber{68, 51};
} // namespace fax

// Printer e-mail entry.
namespace email {
inline constexpr std::size_t kId = 0;
inline constexpr TextField kName{2, 33};
inline constexpr TextField kAddress{68, 65};
} // namespace email

// Printer fax group.
namespace faxgroup {
inline constexpr std::size_t kId = 0;
inline constexpr TextField kName{2, 33};
inline constexpr std::size_t kCount = 68;
inline constexpr std::size_t kMembers = 70;
inline constexpr int kMemberSlots = 200;
} // namespace faxgroup

// Printer e-mail group: the member count comes before the name.
namespace emailgroup {
inline constexpr std::size_t kId = 0;
inline constexpr std::size_t kCount = 2;
inline constexpr TextField kName{4, 33};
inline constexpr std::size_t kMembers = 70;
inline constexpr int kMemberSlots = 10;
} // namespace emailgroup

// Server entry.
namespace server {
inline constexpr std::size_t kId = 0;
inline constexpr std::size_t kType = 2; // one byte: 1 SMB, 0 FTP
inline constexpr TextField kName{3, 33};
inline constexpr TextField kServerName{69, 65};
inline constexpr std::size_t kPort = 199; // 16-bit
inline constexpr TextField kLoginName{201, 98};
inline constexpr TextField kLoginPassword{397, 33};
inline constexpr TextField kPath{463, 97};
inline constexpr TextField kShareName{657, 33};
} // namespace server

// PC fax entry.
namespace myfax {
inline constexpr std::size_t kId = 0;
inline constexpr TextField kName{2, 33};
inline constexpr TextField kFaxNumber{68, 51};
inline constexpr TextField kCompany{170, 65};
inline constexpr TextField kNote{300, 255};
inline constexpr std::size_t kCommMode = 810;  // one byte
inline constexpr std::size_t kUpdatedOn = 811; // 64-bit seconds since 1970 UTC
} // namespace myfax

// PC fax group.
namespace myfaxgroup {
inline constexpr std::size_t kId = 0;
inline constexpr TextField kName{2, 33};
inline constexpr std::size_t kUpdatedOn = 68;
inline constexpr std::size_t kCount = 76;
inline constexpr std::size_t kMembers = 78;
inline constexpr int kMemberSlots = 30;
} // namespace myfaxgroup

inline constexpr TextField kSubject{0, 51};
inline constexpr TextField kBody{0, 201};

quint16 GetU16(const std::uint8_t* record, std::size_t offset);
void PutU16(std::uint8_t* record, std::size_t offset, quint16 value);
qint64 GetI64(const std::uint8_t* record, std::size_t offset);
void PutI64(std::uint8_t* record, std::size_t offset, qint64 value);

// The text up to its terminator; a field without one yields its whole width, never more.
QString GetText(const std::uint8_t* record, TextField field);
// Writes at most width - 1 code units and the terminator. A longer text is cut, and a cut
// that would split a surrogate pair drops the pair's first half too.
void PutText(std::uint8_t* record, TextField field, const QString& text);

} // namespace abifrec
