/*
 * Turns the wizard's and dialogs' share questions into calls on IShareSystem, and reports failed
 * changes through the prompt. Questions read the share list afresh on each call and compare share
 * names without case but folders with it. ShareFolder needs an account that exists already, so
 * AddScanUser has to come first for a new one. UnshareFolder undoes both halves of ShareFolder,
 * the share and the folder right. The static functions work on text alone and ask the system
 * nothing.
 */
#include "scansetup/CScanShare.h"

#include "model/UserPrompt.h"
#include "resources/StringTable.h"
#include "scansetup/ShareNames.h"

#include <QDir>
#include <QRandomGenerator>

namespace abe {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kMsgCannotCreateUser = 11318;
constexpr int kMsgCannotShare = 11319;
constexpr int kMsgCannotUnshare = 11332;
constexpr int kMsgUnshared = 11409;
constexpr int kAccountComment = 11501;
constexpr int kShareRemark = 11502;
constexpr int kScanUserPrefix = 105;

const QString kUpper = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"_s;
const QString kLetters = u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"_s;
const QString kDigits = u"0123456789"_s;

// One character: an even draw takes a letter, an odd one a digit. Passwords come from here too,
// so the numbers come from the system's secure source rather than a time-seeded generator.
QString RandomChars(int count, const QString& letters)
{
    // Each character costs two draws: one picks the set, the other the position in it.
    QRandomGenerator* rng = QRandomGenerator::system();
    QString out;
    for (int i = 0; i < count; ++i) {
        const QString& set = (rng->generate() % 2 == 0) ? letters : kDigits;
        out += set.at(static_cast<qsizetype>(rng->generate() % static_cast<quint32>(set.size())));
    }
    return out;
}

bool IsSeparator(QChar c)
{
    return c == u'\\' || c == u'/';
}

// The cleaning is textual: "/srv//scan/" becomes "/srv/scan", while symbolic links are not
// resolved. Comparisons clean both sides, so only such differences in spelling are ignored.
QString CleanFolder(const QString& folder)
{
    return folder.isEmpty() ? folder : QDir::cleanPath(folder);
}

} // namespace

CScanShare::CScanShare(IShareSystem& system, IUserPrompt& prompt) : m_system(system), m_prompt(prompt) {}

int CScanShare::ShareFolder(const QString& folder, const QString& shareName, const QString& account)
{
    QList<ShareInfo> shares;
    if (!m_system.EnumShares(shares)) {
        m_prompt.Message(kMsgCannotShare);
        return -1;
    }
    // A share of this name counts as done, without a look at its folder or the account's rights.
    // IsShareNameTaken is the call that tells whether the name belongs to another folder.
    for (const ShareInfo& s : shares) {
        if (s.name.compare(shareName, Qt::CaseInsensitive) == 0)
            return 0;
    }
    if (!m_system.AccountExists(account)) {
        m_prompt.Message(kMsgCannotShare);
        return -1;
    }
    const QString path = CleanFolder(folder);
    const bool shared = m_system.AddShare(shareName, path, Str(kShareRemark), account) == SHARE_OK;
    // A share that was added stays even when the folder right fails.
    const bool granted = m_system.GrantFolderAccess(path, account) == SHARE_OK;
    // The folder right is attempted even when the share failed, and one message covers either
    // failure.
    if (!shared || !granted) {
        m_prompt.Message(kMsgCannotShare);
        return -1;
    }
    return 0;
}

int CScanShare::UnshareFolder(const QString& computer, const QString& shareName, const QString& account,
                              bool showMessage)
{
    // The folder has to be looked up before the share is deleted, because afterwards the list no
    // longer names it and the rights could not be revoked.
    const QString path = GetLocalPathOfShare(computer, shareName);
    if (!path.isEmpty()) {
        const int r = m_system.DeleteShare(shareName);
        // A share that vanished in the meantime is as good as deleted, so its folder rights are
        // still taken back.
        if (r != SHARE_OK && r != SHARE_E_NOT_FOUND) {
            m_prompt.Message(kMsgCannotUnshare);
            return -1;
        }
        // The folder keeps the rights of the logged-on user and of the administrator.
        if (!account.isEmpty() && account.compare(m_system.CurrentUserName(), Qt::CaseInsensitive) != 0 &&
            account.compare(u"Administrator"_s, Qt::CaseInsensitive) != 0 && account != u"root"_s)
            m_system.RevokeFolderAccess(path, account);
    }
    if (showMessage)
        m_prompt.Message(kMsgUnshared, MsgButtons::Ok, MsgIcon::Information);
    return 0;
}

int CScanShare::AddScanUser(const QString& name, const QString& password)
{
    if (m_system.AddAccount(name, password, Str(kAccountComment)) != SHARE_OK) {
        m_prompt.Message(kMsgCannotCreateUser);
        return -1;
    }
    return 0;
}

// Makes names of 14 characters: five for the prefix, eight random ones and a final "$", which
// keeps the share out of the list Windows clients show. An empty result means that the share list
// could not be read or that 100 tries were all taken; IsAutoShareAvailable relies on this.
QString CScanShare::GenerateShareName()
{
    QList<ShareInfo> shares;
    if (!m_system.EnumShares(shares))
        return {};
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name = u"SCAN_"_s + RandomChars(8, kUpper) + u'$';
        // Samba share names ignore case, so a name differing only in case is taken as well.
        const bool taken = std::any_of(shares.cbegin(), shares.cend(), [&](const ShareInfo& s) {
            return s.name.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (!taken)
            return name;
    }
    return {};
}

// Only proposes a user: nothing is created until AddScanUser is called with the two values. The
// name is checked against existing accounts, and the password gets 14 characters of its own.
void CScanShare::GenerateScanUser(QString& name, QString& password)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = Str(kScanUserPrefix) + u'_' + RandomChars(8, kLetters);
        if (!m_system.AccountExists(name))
            break;
    }
    password = RandomChars(14, kLetters);
}

bool CScanShare::AccountExists(const QString& name)
{
    return !name.isEmpty() && m_system.AccountExists(name);
}

QString CScanShare::FindShareOfFolder(const QString& folder)
{
    QList<ShareInfo> shares;
    if (folder.isEmpty() || !m_system.EnumShares(shares))
        return {};
    // Folder names are case-sensitive here.
    const QString wanted = CleanFolder(folder);
    for (const ShareInfo& s : shares) {
        // The first share of the folder decides. If that is IPC$, the answer is empty and the
        // search ends, since it is no share to scan into.
        if (!s.path.isEmpty() && CleanFolder(s.path) == wanted)
            return s.name.compare(u"IPC$"_s, Qt::CaseInsensitive) == 0 ? QString() : s.name;
    }
    return {};
}

QString CScanShare::GetLocalPathOfShare(const QString& computer, const QString& shareName)
{
    QList<ShareInfo> shares;
    if (!IsThisComputer(computer) || !m_system.EnumShares(shares))
        return {};
    for (const ShareInfo& s : shares) {
        if (s.name.compare(shareName, Qt::CaseInsensitive) == 0)
            return s.path;
    }
    return {};
}

// Accepts the host name or the one address that ComputerAddress reports; another alias of this
// computer is taken for a different machine.
bool CScanShare::IsThisComputer(const QString& name)
{
    if (name.isEmpty())
        return false;
    if (name.compare(m_system.ComputerName(), Qt::CaseInsensitive) == 0)
        return true;
    const QString address = m_system.ComputerAddress();
    return !address.isEmpty() && name.compare(address, Qt::CaseInsensitive) == 0;
}

QString CScanShare::GetThisComputerName()
{
    return m_system.ComputerName();
}

QString CScanShare::GetThisComputerAddress()
{
    return m_system.ComputerAddress();
}

bool CScanShare::IsAutoShareAvailable()
{
    // A generated name is used only as a probe here: getting one proves that the share list can be
    // read.
    if (GenerateShareName().isEmpty())
        return false;
    const SambaSettings s = m_system.ReadSambaSettings();
    if (!s.installed || !s.usersharesEnabled)
        return false;
    // Forced guest access would leave an account-based share unprotected.
    return !(s.forcedGuest && !s.domainMember);
}

bool CScanShare::IsDomainMember()
{
    return m_system.ReadSambaSettings().domainMember;
}

bool CScanShare::IsUncPath(const QString& path)
{
    // The first two separators must be the same character, so a mixed "\/" start is refused.
    if (path.size() < 3 || !IsSeparator(path.at(0)) || path.at(1) != path.at(0))
        return false;
    // Starting at index 3 leaves room for a server name of at least one character. "//nas/scan"
    // passes through the separator at index 5, "//nas" has none and fails.
    for (qsizetype i = 3; i < path.size(); ++i) {
        if (IsSeparator(path.at(i)))
            return true;
    }
    return false;
}

// Expects the two leading separators to be there and skips them unchecked. "//nas/scan/in/a" has
// its next separators at 5 and 10, which gives "nas", "scan" and "in/a"; separators within the
// rest stay as written.
void CScanShare::SplitUncPath(const QString& path, QString& server, QString& share, QString& rest)
{
    // Clearing first leaves the later parts empty when the path ends early. It also means that
    // `path` must not be one of the output strings.
    server.clear();
    share.clear();
    rest.clear();
    qsizetype i = 2;
    auto next = [&](qsizetype from) {
        for (qsizetype j = from; j < path.size(); ++j) {
            if (IsSeparator(path.at(j)))
                return j;
        }
        return qsizetype(-1);
    };
    const qsizetype a = next(i);
    if (a < 0) {
        server = path.mid(i);
        return;
    }
    server = path.mid(i, a - i);
    const qsizetype b = next(a + 1);
    if (b < 0) {
        share = path.mid(a + 1);
        return;
    }
    share = path.mid(a + 1, b - a - 1);
    rest = path.mid(b + 1);
}

bool CScanShare::IsValidShareName(const QString& name)
{
    if (name.isEmpty() || name.startsWith(u' ') || name.endsWith(u' '))
        return false;
    // Names made of dots alone, such as "." and "..", stand for folders in a path.
    if (std::all_of(name.cbegin(), name.cend(), [](QChar c) { return c == u'.'; }))
        return false;
    return HasValidShareNameChars(name);
}

bool CScanShare::HasValidShareNameChars(const QString& name)
{
    static const QString forbidden = u"\"/:|<>;,*?\\[]+="_s;
    return std::none_of(name.cbegin(), name.cend(), [](QChar c) { return forbidden.contains(c); });
}

bool CScanShare::IsShareableName(const QString& name)
{
    return IsValidShareName(name) && IsSafeShareName(name);
}

bool CScanShare::IsShareNameTaken(const QString& computer, const QString& name, const QString& folder)
{
    QList<ShareInfo> shares;
    // False also covers another computer and an unreadable list, so it does not prove the name
    // free; CanListShares tells the second case apart.
    if (!IsThisComputer(computer) || !m_system.EnumShares(shares))
        return false;
    for (const ShareInfo& s : shares) {
        if (s.name.compare(name, Qt::CaseInsensitive) == 0)
            return s.path.isEmpty() || CleanFolder(s.path) != CleanFolder(folder);
    }
    return false;
}

bool CScanShare::CanListShares()
{
    QList<ShareInfo> shares;
    return m_system.EnumShares(shares);
}

} // namespace abe
