/*
 * Keeps the quick-setting state on disk as a run of encoded blocks: a header with the version, the
 * scan user and the record count, then one block per share record. Fields carry no tags, so the
 * payload functions and ReadFrom must name them in the same order and width. Writing encodes
 * everything in memory before it replaces the file. Reading decodes into a fresh state that
 * reaches the caller only when all counted blocks were good. A state read back can then be used to
 * offer lost shares again.
 */
#include "scansetup/CQuickSettingFile.h"

#include "abiflink.h"
#include "model/UserPrompt.h"
#include "resources/StringTable.h"
#include "scansetup/CDocShareOps.h"
#include "scansetup/CScanShare.h"
#include "settings/CUserInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtEndian>

#include <SafeFile.h>

#include <sys/stat.h>
#include <unistd.h>

namespace abe {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kMsgRecover = 104;
constexpr int kFileName = 110;
constexpr int kVersion = 111;
constexpr int kMsgDamaged = 191;
constexpr int kMakerFolder = 61210;

// Rounds up to a multiple of 8: 13 gives 20 / 8 = 2, so 16; 16 gives 23 / 8 = 2, so 16 again; 0
// stays 0.
qsizetype Rounded(qsizetype n)
{
    return (n + 7) / 8 * 8;
}

// Payload writer: texts are a 32-bit byte count and the UTF-8 bytes with their NUL.
class PayloadWriter
{
public:
    void Byte(bool v) { m_data.append(v ? '\1' : '\0'); }
    void U16(quint16 v)
    {
        char b[2];
        qToLittleEndian(v, b);
        m_data.append(b, 2);
    }
    void Text(const QString& s)
    {
        const QByteArray bytes = s.toUtf8();
        char b[4];
        // The count includes the NUL: "abc" is stored as the count 4 and four bytes, and an empty
        // text still takes five bytes in all.
        qToLittleEndian(static_cast<quint32>(bytes.size() + 1), b);
        m_data.append(b, 4);
        m_data.append(bytes);
        m_data.append('\0');
    }
    const QByteArray& Data() const { return m_data; }
    void Wipe() { m_data.fill('\0'); }

private:
    QByteArray m_data;
};

// Reads fields in the order they were written. Each method checks the bytes left first and returns
// false, with its target untouched, when they do not suffice. Text() may already have passed the
// count by then, so reading must stop at the first false.
class PayloadReader
{
public:
    explicit PayloadReader(const QByteArray& data) : m_data(data) {}
    bool Byte(bool& v)
    {
        if (m_pos + 1 > m_data.size())
            return false;
        v = m_data.at(m_pos++) != 0;
        return true;
    }
    bool U16(quint16& v)
    {
        if (m_pos + 2 > m_data.size())
            return false;
        v = qFromLittleEndian<quint16>(m_data.constData() + m_pos);
        m_pos += 2;
        return true;
    }
    bool Text(QString& s)
    {
        if (m_pos + 4 > m_data.size())
            return false;
        const quint32 n = qFromLittleEndian<quint32>(m_data.constData() + m_pos);
        m_pos += 4;
        // Compared with what is left instead of adding n to the position, so a huge count from a
        // damaged block cannot overflow the sum.
        if (n > static_cast<quint32>(m_data.size() - m_pos))
            return false;
        QByteArray bytes = m_data.mid(m_pos, n);
        m_pos += n;
        // Cuts off the NUL the writer added. A text without one is taken whole, and one with an
        // earlier NUL ends there.
        const qsizetype nul = bytes.indexOf('\0');
        if (nul >= 0)
            bytes.truncate(nul);
        s = QString::fromUtf8(bytes);
        return true;
    }

private:
    // Only a reference: the array must outlive the reader and keep its content until the last
    // field is read.
    const QByteArray& m_data;
    qsizetype m_pos = 0;
};

// The count comes last and must equal the number of share blocks that follow, because ReadFrom
// asks for exactly that many.
QByteArray HeaderPayload(const CQuickSettingState& state, quint16 count)
{
    PayloadWriter w;
    w.Text(Str(kVersion));
    w.Byte(state.m_bScanUserCreated);
    w.Text(state.m_scanUserName);
    w.Text(state.m_scanUserPassword);
    w.U16(count);
    return w.Data();
}

QByteArray SharePayload(const QuickShareRecord& r)
{
    PayloadWriter w;
    w.Byte(r.shared);
    w.Byte(r.autoShare);
    w.U16(r.serverId);
    w.Text(r.computer);
    w.Text(r.path);
    w.Text(r.shareName);
    w.Text(r.folder);
    w.Text(r.loginName);
    w.Text(r.loginPassword);
    return w.Data();
}

} // namespace

const char* const CQuickSettingFile::kEncodingKeySetting = CUserInfo::kStateFileKeySetting;

QString CQuickSettingFile::DefaultEncodingKey()
{
    return CUserInfo::DefaultStateFileKey();
}

// The NUL is part of the key, since the block functions pass on key.size(): a word of 5 bytes
// makes a key of 6. Dropping it would change the key that existing files were encoded with.
CQuickSettingFile::CQuickSettingFile(IUserPrompt& prompt, QString stateFolder, const QString& key)
    : m_prompt(prompt), m_folder(std::move(stateFolder)), m_key(key.toUtf8() + '\0')
{
    // FilePath() joins folder and file name without a separator of its own.
    if (!m_folder.endsWith(u'/'))
        m_folder += u'/';
}

QString CQuickSettingFile::GetStateFolder()
{
    QString maker = Str(kMakerFolder);
    // A backslash is an ordinary file name character on this platform, so it has to become a slash
    // to separate folders.
    maker.replace(u'\\', u'/');
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u'/' + maker +
           u"/Address Book Editor/"_s;
}

QString CQuickSettingFile::FilePath() const
{
    return m_folder + Str(kFileName);
}

// A payload of 13 bytes gives a block of 8 + 16 = 24 bytes. An empty result means failure and
// cannot be mistaken for a block, because even an empty payload yields the 8 length bytes.
QByteArray CQuickSettingFile::EncodeBlock(const QByteArray& payload, const QByteArray& key)
{
    const auto* k = reinterpret_cast<const unsigned char*>(key.constData());
    const int keyLength = static_cast<int>(key.size());
    char lengthBytes[8] = {};
    qToLittleEndian(static_cast<quint32>(payload.size()), lengthBytes);
    QByteArray out(8 + Rounded(payload.size()), '\0');
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    const int n1 = Abif_Encode(k, keyLength, o, reinterpret_cast<const unsigned char*>(lengthBytes), 4);
    if (n1 != 8)
        return {};
    if (payload.isEmpty())
        return out;
    const int n2 = Abif_Encode(k, keyLength, o + 8, reinterpret_cast<const unsigned char*>(payload.constData()),
                               static_cast<int>(payload.size()));
    if (n2 != Rounded(payload.size()))
        return {};
    return out;
}

// After 0 the device stands at the start of the next block, which lets ReadFrom call this in a
// loop. After -1 its position is of no further use, and payload may already have been replaced.
int CQuickSettingFile::ReadBlock(QIODevice& in, const QByteArray& key, QByteArray& payload)
{
    const auto* k = reinterpret_cast<const unsigned char*>(key.constData());
    const int keyLength = static_cast<int>(key.size());
    const QByteArray head = in.read(8);
    if (head.size() != 8)
        return -1;
    unsigned char lengthBytes[4] = {};
    if (Abif_Decode(k, keyLength, lengthBytes, reinterpret_cast<const unsigned char*>(head.constData()), 4) != 4)
        return -1;
    const quint32 length = qFromLittleEndian<quint32>(lengthBytes);
    // A length beyond the payload limit only comes from a damaged file.
    if (length > kMaxPayload)
        return -1;
    // The padding is read along with the data, so the next block is found: a length of 13 takes 16
    // bytes from the device. The limit of 1000 is a multiple of 8 itself, so no body is longer
    // than that.
    const QByteArray body = in.read(Rounded(length));
    if (body.size() != Rounded(length))
        return -1;
    payload = QByteArray(static_cast<qsizetype>(length), '\0');
    if (length > 0 && Abif_Decode(k, keyLength, reinterpret_cast<unsigned char*>(payload.data()),
                                  reinterpret_cast<const unsigned char*>(body.constData()),
                                  static_cast<int>(length)) != static_cast<int>(length))
        return -1;
    return 0;
}

CQuickSettingFile::ReadResult CQuickSettingFile::ReadFrom(QIODevice& in, CQuickSettingState& state) const
{
    QByteArray payload;
    if (ReadBlock(in, m_key, payload) != 0)
        return ReadResult::Damaged;
    PayloadReader header(payload);
    QString version;
    if (!header.Text(version))
        return ReadResult::Damaged;
    // Checked before the other fields are read, so a different field layout behind another version
    // text is not reported as damage.
    if (version != Str(kVersion))
        return ReadResult::OtherVersion;
    // Filled apart from the caller's state: if the third of five records is bad, the two good ones
    // are dropped and state stays as it was.
    CQuickSettingState next;
    quint16 count = 0;
    if (!header.Byte(next.m_bScanUserCreated) || !header.Text(next.m_scanUserName) ||
        !header.Text(next.m_scanUserPassword) || !header.U16(count))
        return ReadResult::Damaged;
    // The decoded header held the password. Its fields have been copied out by now, and the reader
    // on it is not used again.
    payload.fill('\0');
    for (quint16 i = 0; i < count; ++i) {
        if (ReadBlock(in, m_key, payload) != 0)
            return ReadResult::Damaged;
        PayloadReader r(payload);
        QuickShareRecord rec;
        if (!r.Byte(rec.shared) || !r.Byte(rec.autoShare) || !r.U16(rec.serverId) || !r.Text(rec.computer) ||
            !r.Text(rec.path) || !r.Text(rec.shareName) || !r.Text(rec.folder) || !r.Text(rec.loginName) ||
            !r.Text(rec.loginPassword))
            return ReadResult::Damaged;
        payload.fill('\0');
        next.m_shares.append(rec);
    }
    state = next;
    return ReadResult::Ok;
}

void CQuickSettingFile::ReadQuickSettingState(CQuickSettingState& state)
{
    // Opened without blocking: a FIFO or device in the file's place is damage, not a file to wait on.
    int fd = -1;
    const safefile::OpenStatus opened = safefile::OpenRegular(QFile::encodeName(FilePath()).toStdString(), fd);
    // No file yet is the normal first run: no message, and the state stays as it is.
    if (opened == safefile::OpenStatus::NotFound)
        return;
    QFile file;
    if (opened != safefile::OpenStatus::Ok || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        // A descriptor that was opened but not taken over by QFile has to be closed here; fd is
        // still -1 when there was none.
        if (fd >= 0)
            ::close(fd);
        ResetQuickSettingState(state);
        return;
    }
    const ReadResult r = ReadFrom(file, state);
    file.close();
    if (r == ReadResult::Damaged)
        ResetQuickSettingState(state);
    else if (r == ReadResult::OtherVersion)
        QFile::remove(FilePath());
}

// Drops state and file together, so that the next run, which finds no file, starts from the same
// empty state.
void CQuickSettingFile::ResetQuickSettingState(CQuickSettingState& state)
{
    m_prompt.Message(kMsgDamaged);
    state.m_bScanUserCreated = false;
    state.m_scanUserName.clear();
    state.m_scanUserPassword.clear();
    state.m_shares.clear();
    QFile::remove(FilePath());
}

// All size checks and the encoding come before the disk is touched, so a false from them leaves
// the previous file in place.
bool CQuickSettingFile::WriteQuickSettingState(const CQuickSettingState& state)
{
    QList<QByteArray> blocks;
    quint16 count = 0;
    for (const QuickShareRecord& rec : state.m_shares) {
        // Records without a server entry or share name are not stored, and count follows the
        // blocks really added: five records, two of them with server ID 0, give a count of 3.
        if (rec.serverId == 0 || rec.shareName.isEmpty())
            continue;
        const QByteArray payload = SharePayload(rec);
        if (payload.size() > kMaxPayload)
            return false; // the reader would refuse it; keep the file as it is
        blocks.append(EncodeBlock(payload, m_key));
        ++count;
    }
    // Built last because it needs the final count, then put in front, where the reader expects it.
    const QByteArray header = HeaderPayload(state, count);
    if (header.size() > kMaxPayload)
        return false;
    blocks.prepend(EncodeBlock(header, m_key));
    // An empty entry is EncodeBlock's sign of failure; joined in, it would leave fewer blocks than
    // the header counts.
    if (std::any_of(blocks.cbegin(), blocks.cend(), [](const QByteArray& b) { return b.isEmpty(); }))
        return false;

    if (!QDir().mkpath(m_folder))
        return false;
    QByteArray content;
    for (const QByteArray& b : blocks)
        content += b;
    // The file holds the scan user's password: owner only. Written whole or not at all, so a
    // full disk keeps the previous file.
    const bool written = safefile::WriteAtomic(QFile::encodeName(FilePath()).toStdString(), content.constData(),
                                               static_cast<size_t>(content.size()), {S_IRUSR | S_IWUSR, true});
    content.fill('\0');
    return written;
}

void CQuickSettingFile::CheckSharedFolders(bool printerOnline, const QList<QuickShareRecord>& attached,
                                           const CQuickSettingState& state, CScanShare& share, CDocShareOps& ops)
{
    // Without the share list no folder can be said to be unshared.
    if (!printerOnline || !share.CanListShares())
        return;
    for (const QuickShareRecord& rec : attached) {
        // Only folders for which the lookup finds no share are offered.
        if (rec.serverId == 0 || !share.FindShareOfFolder(rec.folder).isEmpty())
            continue;
        // Asked for one folder at a time; any answer but Yes skips that folder and goes on with
        // the next.
        if (m_prompt.Message(kMsgRecover, MsgButtons::YesNo, MsgIcon::Question, {rec.shareName}) != IDYES)
            continue;
        // The account has to be there before a folder is shared for it. It is made again only if
        // the state says the program created it and it has since disappeared.
        if (state.m_bScanUserCreated && !share.AccountExists(state.m_scanUserName))
            ops.DoAddScanUser(state.m_scanUserName, state.m_scanUserPassword);
        ops.DoShareFolder(rec.folder, rec.shareName, state.m_scanUserName, state.m_scanUserPassword);
    }
}

} // namespace abe
