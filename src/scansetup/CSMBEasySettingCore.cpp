/*
 * Holds the rules of a three-page wizard that turns a chosen folder into server, share, path and
 * login for a scan destination. The save folder leads page 1: a change to it reruns the share
 * lookup, which sets the other fields and what may be edited. Leaving a page checks its fields and
 * only then copies them into m_result, which the later pages read. A share still to be made uses
 * the scan user and goes from page 1 straight to page 3, while an existing one needs a login from
 * page 2. Finish() hands the collected values to the record.
 */
#include "scansetup/CSMBEasySettingCore.h"

#include "model/AdrValidation.h"
#include "model/CAdrShareData.h"
#include "model/UserPrompt.h"
#include "resources/StringTable.h"
#include "scansetup/CQuickSettingState.h"
#include "scansetup/CScanShare.h"
#include "scansetup/SecretText.h"

#include <QDir>
#include <QFileInfo>

namespace abe {

namespace {

constexpr int kMsgShareNameTooLong = 61333;
constexpr int kMsgShareNameTaken = 114;
constexpr int kMsgPasswordMismatch = 61332;
constexpr int kMsgShareNameRule = 2100;
constexpr int kMsgPathTooLong = 2101;
constexpr qsizetype kMaxPath = 96; // the server entry's path field
constexpr qsizetype kMaxShareName = 32;
constexpr qsizetype kMaxLoginName = 20;
constexpr qsizetype kMaxPassword = 32;

bool IsSeparator(QChar c)
{
    return c == u'/' || c == u'\\';
}

// Makes spellings comparable: "/srv/a/../scans/" becomes "/srv/scans". This works on the text
// alone, so symbolic links are not followed.
QString CleanFolder(const QString& folder)
{
    return folder.isEmpty() ? folder : QDir::cleanPath(folder);
}

} // namespace

// The wizard has a share object of its own, on the same system as the given one but with the
// wizard's prompt. It is built from m_system, so the class must declare m_system before
// m_scanShare.
CSMBEasySettingCore::CSMBEasySettingCore(CScanShare& scanShare, CQuickSettingState& state, IUserPrompt& prompt,
                                         CAdrShareData& record)
    : m_system(scanShare.System()), m_scanShare(m_system, prompt), m_state(state), m_prompt(prompt), m_record(record)
{
    m_page1.sharedFolderReadOnly = true;
}

CSMBEasySettingCore::~CSMBEasySettingCore()
{
    WipeText(m_page2.password);
    WipeText(m_page2.confirm);
    // Writing to a QString whose buffer is shared makes a copy first, so m_result lets go of the
    // password before pw is wiped.
    QString pw = m_result.GetLoginPassword();
    m_result.SetLoginPassword({});
    WipeText(pw);
}

// --- helpers ---

QString CSMBEasySettingCore::RemoveControlChars(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        // Tabs and line ends, as a pasted text may bring along, are dropped: "a", tab, "b" becomes
        // "ab". U+0000 lies outside the range and stays.
        if ((u >= 0x01 && u <= 0x1F) || u == 0x7F)
            continue;
        out.append(c);
    }
    return out;
}

// Looks at the last character only: "C:" is a bare drive, "C:/scans" is not. IsExistingFolder
// turns down whatever this accepts.
bool CSMBEasySettingCore::IsBareDrive(const QString& path)
{
    return path.endsWith(u':');
}

// True for the same folder as well as for one below it; false when either is empty. Both sides are
// cleaned first, so a trailing slash makes no difference.
bool CSMBEasySettingCore::FolderContains(const QString& folder, const QString& outer)
{
    if (folder.isEmpty() || outer.isEmpty())
        return false;
    // Folder names are case-sensitive here, and a folder lies below another only at a
    // separator: /srv/scans2 is not inside /srv/scans.
    const QString f = CleanFolder(folder);
    const QString o = CleanFolder(outer);
    if (f == o)
        return true;
    // The root is the one cleaned path that ends in a separator, so the test below would look one
    // character too far: for "/srv" it would find the "s" at index 1.
    if (o == QStringLiteral("/"))
        return f.startsWith(u'/');
    return f.startsWith(o) && f.size() > o.size() && f.at(o.size()) == u'/';
}

// The part of folder that lies under outer, without outer separators and with backslashes, as
// share paths are written: "/srv/scans/a/b" under "/srv/scans" gives "a\b". Empty both when the
// folders are the same and when folder is not inside outer, so callers that must tell these apart
// ask FolderContains first.
QString CSMBEasySettingCore::PathBelow(const QString& folder, const QString& outer)
{
    if (!FolderContains(folder, outer))
        return {};
    const QString f = CleanFolder(folder);
    const QString o = CleanFolder(outer);
    QString rest = f.mid(o.size());
    qsizetype from = 0;
    qsizetype to = rest.size();
    while (from < to && IsSeparator(rest.at(from)))
        ++from;
    while (to > from && IsSeparator(rest.at(to - 1)))
        --to;
    rest = rest.mid(from, to - from);
    rest.replace(u'/', u'\\');
    return rest;
}

bool CSMBEasySettingCore::IsExistingFolder(const QString& path) const
{
    // A relative path would depend on the current directory of the process, so it is refused even
    // if it exists.
    if (path.isEmpty() || IsBareDrive(path) || !QDir::isAbsolutePath(path))
        return false;
    return QFileInfo(path).isDir();
}

// Needed after a network path, which leaves the name of its server in m_computerName: a local
// folder must go with this computer's name. A name that already stands for this computer is kept
// as it is.
void CSMBEasySettingCore::ApplyComputerNameRule()
{
    if (m_computerName.isEmpty() || !m_scanShare.IsThisComputer(m_computerName))
        m_computerName = m_scanShare.GetThisComputerName();
}

// Leaves the "use save folder" box and the locks on the shared folder alone; the caller has to set
// those if they must change.
void CSMBEasySettingCore::ResetPage1()
{
    m_page1.saveInFolder.clear();
    m_page1.sharedFolder.clear();
    m_page1.shareName.clear();
    m_page1.autoShareBox = true;
    m_page1.autoShareEnabled = true;
    m_page1.shareNameEnabled = true;
    m_page1.shareNameReadOnly = false;
}

// After a share name past the device's limit: the page starts over with the folder fields locked.
void CSMBEasySettingCore::RejectLongShareName()
{
    m_prompt.Message(kMsgShareNameTooLong, MsgButtons::Ok, MsgIcon::Warning);
    ResetPage1();
    m_page1.useSaveInFolder = true;
    m_page1.sharedFolderEnabled = true;
    m_page1.sharedFolderReadOnly = true;
    m_page1.sharedBrowseEnabled = false;
}

// A folder that is shared already keeps its share; no new one is made.
void CSMBEasySettingCore::UseExistingShare(const QString& share)
{
    // With the box off, NextFromPage1 goes to page 2, where the login for the existing share is
    // entered.
    m_page1.autoShareBox = false;
    m_page1.autoShareEnabled = false;
    m_page1.shareNameReadOnly = true;
    ApplyComputerNameRule();
    m_page1.shareName = share;
}

// The shared folder follows the save folder, or is chosen freely.
void CSMBEasySettingCore::ApplyUseSaveInFolder()
{
    // When the choice becomes free, the text in sharedFolder stays; ClickUseSaveInFolder is what
    // empties it.
    Page1State& p = m_page1;
    if (p.useSaveInFolder) {
        p.sharedFolderReadOnly = true;
        p.sharedBrowseEnabled = false;
        p.sharedFolder = p.saveInFolder;
    } else {
        p.sharedFolderEnabled = true;
        p.sharedFolderReadOnly = false;
        p.sharedBrowseEnabled = true;
    }
}

// --- page 1 ---

void CSMBEasySettingCore::SetSaveInFolder(const QString& text)
{
    m_page1.saveInFolder = RemoveControlChars(text);
    OnSaveInFolderChanged();
}

void CSMBEasySettingCore::SetSharedFolder(const QString& text)
{
    m_page1.sharedFolder = RemoveControlChars(text);
    OnSharedFolderChanged();
}

void CSMBEasySettingCore::SetShareName(const QString& text)
{
    m_page1.shareName = RemoveControlChars(text);
}

void CSMBEasySettingCore::OnSaveInFolderChanged()
{
    Page1State& p = m_page1;
    // A folder on a network path is shared already, by the server named in it. Share and computer
    // name are therefore taken from the path, and the fields for making a share are locked.
    if (CScanShare::IsUncPath(p.saveInFolder)) {
        QString server, share, rest;
        CScanShare::SplitUncPath(p.saveInFolder, server, share, rest);
        if (share.size() > kMaxShareName) {
            RejectLongShareName();
            p.useSaveInFolderEnabled = false;
            return;
        }
        p.useSaveInFolder = false;
        p.autoShareBox = false;
        p.sharedFolder.clear();
        p.shareName = share;
        m_computerName = server;
        p.useSaveInFolderEnabled = false;
        p.sharedFolderEnabled = false;
        p.sharedBrowseEnabled = false;
        p.autoShareEnabled = false;
        p.shareNameReadOnly = true;
        m_autoShare = false;
        m_networkPath = true;
        return;
    }

    // The first local folder after a network path: box, shared folder and share name still come
    // from that path and are put back. The computer name follows further down, through
    // ApplyComputerNameRule.
    if (m_networkPath) {
        p.useSaveInFolder = true;
        p.autoShareBox = true;
        p.sharedFolder.clear();
        p.shareName.clear();
        m_networkPath = false;
    }
    // An empty answer means that the folder has no share yet.
    const QString s = m_scanShare.FindShareOfFolder(p.saveInFolder);
    if (s.size() > kMaxShareName) {
        RejectLongShareName();
        return;
    }
    if (!s.isEmpty()) {
        // Already shared: that share is used as it is.
        p.useSaveInFolder = true;
        p.useSaveInFolderEnabled = false;
        p.sharedFolderReadOnly = true;
        p.sharedBrowseEnabled = false;
        UseExistingShare(s);
        p.sharedFolder = p.saveInFolder;
        m_autoShare = false;
        return;
    }
    ApplyComputerNameRule();
    // Once page 1 has been left with the scan user, the shared folder stays tied to the save
    // folder: the box is set and cannot be cleared.
    if (m_useScanUser)
        p.useSaveInFolder = true;
    p.useSaveInFolderEnabled = !m_useScanUser;
    ApplyUseSaveInFolder();
    // Must come after ApplyUseSaveInFolder, which may just have copied the save folder into the
    // shared folder looked up here.
    OnSharedFolderChanged();
}

void CSMBEasySettingCore::OnSharedFolderChanged()
{
    Page1State& p = m_page1;
    const QString s = m_scanShare.FindShareOfFolder(p.sharedFolder);
    if (s.size() > kMaxShareName) {
        m_prompt.Message(kMsgShareNameTooLong, MsgButtons::Ok, MsgIcon::Warning);
        ResetPage1();
        p.shareNameEnabled = true;
    } else if (!s.isEmpty()) {
        p.shareNameEnabled = true;
        UseExistingShare(s);
        m_result.SetPath({});
    } else {
        p.autoShareBox = true;
        p.autoShareEnabled = true;
        p.shareNameEnabled = true;
        p.shareNameReadOnly = false;
        // A new name is generated at each such change, so a name typed earlier is replaced when
        // the folder changes.
        p.shareName = p.saveInFolder.isEmpty() ? QString() : m_scanShare.GenerateShareName();
    }
    // Only a longer path can lie below the shared folder. With /srv/scans/in saved and /srv/scans
    // shared the path is "in"; PathBelow gives an empty one if the longer path lies elsewhere.
    // NextFromPage1 sets the path again when the page is left.
    if (!p.sharedFolder.isEmpty() && p.saveInFolder.size() > p.sharedFolder.size())
        m_result.SetPath(PathBelow(p.saveInFolder, p.sharedFolder));
    else
        m_result.SetPath({});
}

void CSMBEasySettingCore::ClickUseSaveInFolder(bool on)
{
    Page1State& p = m_page1;
    p.useSaveInFolder = on;
    ApplyUseSaveInFolder();
    // The copied save folder is removed so that the user picks one; until then CanLeavePage1 is
    // false for a local folder.
    if (!on) {
        p.sharedFolder.clear();
        p.autoShareBox = true;
    }
    OnSharedFolderChanged();
}

// Clearing the box also empties the name, so the page cannot be left until a share name has been
// entered.
void CSMBEasySettingCore::ClickAutoShare(bool on)
{
    m_autoShare = on;
    m_page1.autoShareBox = on;
    m_page1.shareName = on ? m_scanShare.GenerateShareName() : QString();
}

// Silent, so it can be asked after any change of a field. Checks that need a message, such as a
// share name already in use, wait for NextFromPage1.
bool CSMBEasySettingCore::CanLeavePage1() const
{
    const Page1State& p = m_page1;
    if (m_computerName.isEmpty() || p.saveInFolder.isEmpty())
        return false;
    // A network path is not a local folder, so the tests for existing folders are left out for it.
    const bool network = CScanShare::IsUncPath(p.saveInFolder);
    if (!network && !IsExistingFolder(p.saveInFolder))
        return false;
    // With a freely chosen shared folder the save folder must lie inside it, or no path from the
    // share would lead there.
    if (!p.useSaveInFolder && !network) {
        if (p.sharedFolder.isEmpty() || !FolderContains(p.saveInFolder, p.sharedFolder) ||
            !IsExistingFolder(p.sharedFolder))
            return false;
    }
    if (p.shareName.isEmpty() || p.shareName.size() > kMaxShareName || !CScanShare::IsValidShareName(p.shareName))
        return false;
    // A share the save will make must have a name that sharing takes.
    return !p.autoShareBox || CScanShare::IsShareableName(p.shareName);
}

// The message number for a share name that sharing would refuse, or 0. An empty name is not
// complained about yet, and with the box off no share is made, so the rule does not apply.
int CSMBEasySettingCore::ShareNameHint() const
{
    const Page1State& p = m_page1;
    if (!p.autoShareBox || p.shareName.isEmpty())
        return 0;
    const bool fine = p.shareName.size() <= kMaxShareName && CScanShare::IsShareableName(p.shareName);
    return fine ? 0 : kMsgShareNameRule;
}

// Runs its checks first and changes m_result and m_folderToShare only after the last one. When it
// returns PageStay, only m_autoShare has been taken over from the box.
CSMBEasySettingCore::Page CSMBEasySettingCore::NextFromPage1()
{
    Page1State& p = m_page1;
    const QString entered = p.sharedFolder;
    const bool network = CScanShare::IsUncPath(p.saveInFolder);
    // Compared in cleaned form, so "/srv/scans/" and "/srv/scans" count as one folder and give an
    // empty path.
    const bool same = !p.saveInFolder.isEmpty() && CleanFolder(p.saveInFolder) == CleanFolder(entered);
    m_autoShare = p.autoShareBox;

    QString shared = entered;
    if (network) {
        shared = p.saveInFolder;
    } else {
        // A name this user cannot see the folder of (another user's share) is taken as well.
        if (m_scanShare.IsShareNameTaken(m_scanShare.GetThisComputerName(), p.shareName, entered)) {
            m_prompt.Message(kMsgShareNameTaken, MsgButtons::Ok, MsgIcon::Warning);
            return PageStay;
        }
    }
    if (!CheckField(m_prompt, AdrField::WizardShareName, p.shareName))
        return PageStay;
    if (m_autoShare && !network && ShareNameHint() != 0) {
        m_prompt.Message(kMsgShareNameRule, MsgButtons::Ok, MsgIcon::Warning);
        return PageStay;
    }

    QString path;
    // The save folder itself is shared here, so path stays empty and scans go to the top of the
    // share.
    if (same || p.useSaveInFolder)
        shared = p.saveInFolder;
    else
        path = PathBelow(p.saveInFolder, shared);
    // Nothing on this computer is to be shared for a network path, so m_folderToShare becomes
    // empty.
    if (network)
        shared.clear();
    // The server entry keeps at most 96 characters of path; a shorter one would point elsewhere.
    if (path.size() > kMaxPath) {
        m_prompt.Message(kMsgPathTooLong, MsgButtons::Ok, MsgIcon::Warning);
        return PageStay;
    }

    m_result.SetServerName(m_computerName);
    m_result.SetShareName(p.shareName);
    m_result.SetPath(path);
    m_folderToShare = CleanFolder(shared);

    if (m_autoShare) {
        // The name and password are generated once and then reused, so shares made later get the
        // same scan user.
        if (m_state.m_scanUserName.isEmpty()) {
            // Kept at once, so the next run offers the same user even if this one is cancelled.
            QString name, password;
            m_scanShare.GenerateScanUser(name, password);
            m_state.m_scanUserName = name;
            m_state.m_scanUserPassword = password;
            WipeText(password);
        }
        m_result.SetLoginName(m_state.m_scanUserName);
        m_result.SetLoginPassword(m_state.m_scanUserPassword);
        m_useScanUser = true;
        return Page3;
    }
    // Removes a scan user login left from an earlier pass through this page; ActivatePage2 would
    // otherwise show it as the user's own.
    m_result.SetLoginName({});
    m_result.SetLoginPassword({});
    m_useScanUser = false;
    return Page2;
}

// --- page 2 ---

void CSMBEasySettingCore::ActivatePage2()
{
    m_useScanUser = false;
    // Filled from m_result, so coming back from page 3 shows the login entered before. The
    // confirmation is filled too, or an unchanged page would fail the comparison.
    m_page2.loginName = m_result.GetLoginName();
    m_page2.password = m_result.GetLoginPassword();
    m_page2.confirm = m_page2.password;
}

void CSMBEasySettingCore::SetLoginName(const QString& text)
{
    m_page2.loginName = text;
}

void CSMBEasySettingCore::SetPassword(const QString& text)
{
    // Assigning alone would only release the old password's memory, not overwrite it.
    WipeText(m_page2.password);
    m_page2.password = text;
}

void CSMBEasySettingCore::SetConfirmPassword(const QString& text)
{
    WipeText(m_page2.confirm);
    m_page2.confirm = text;
}

// An empty password is allowed. A differing confirmation does not count here either; NextFromPage2
// reports it with a message.
bool CSMBEasySettingCore::CanLeavePage2() const
{
    const Page2State& p = m_page2;
    return !p.loginName.isEmpty() && p.loginName.size() <= kMaxLoginName &&
           CScanShare::HasValidShareNameChars(p.loginName) && p.password.size() <= kMaxPassword &&
           p.confirm.size() <= kMaxPassword;
}

bool CSMBEasySettingCore::NextFromPage2()
{
    const Page2State& p = m_page2;
    if (!CheckField(m_prompt, AdrField::WizardLoginName, p.loginName))
        return false;
    // Both fields are tested without a prompt, so a single message appears even when both hold
    // invalid characters.
    if (!IsValidField(AdrField::WizardLoginPassword, p.password) ||
        !IsValidField(AdrField::WizardLoginPassword, p.confirm)) {
        const AdrFieldRule& rule = GetFieldRule(AdrField::WizardLoginPassword);
        ShowInvalidCharsMessage(m_prompt, rule.fieldNameId, rule.hintId);
        return false;
    }
    if (p.password != p.confirm) {
        m_prompt.Message(kMsgPasswordMismatch, MsgButtons::Ok, MsgIcon::Warning);
        return false;
    }
    // Reached only when all checks have passed; until then m_result keeps the login it had.
    m_result.SetLoginName(p.loginName);
    m_result.SetLoginPassword(p.password);
    return true;
}

// --- page 3 ---

QList<std::pair<QString, QString>> CSMBEasySettingCore::Page3Rows() const
{
    // One of three texts: no scan user is involved, the program has already created it, or it is
    // still to be created.
    QString scanUser;
    if (!m_useScanUser)
        scanUser = Str(61330);
    else
        scanUser = Str(m_state.m_bScanUserCreated ? 61329 : 61328);
    return {
        {Str(133), m_result.GetServerName()},
        {Str(61223), m_result.GetShareName()},
        {Str(61224), m_result.GetPath()},
        {Str(61225), m_result.GetLoginName()},
        {Str(61319), Str(61324)},
        {Str(61320), Str(m_autoShare ? 61326 : 61327)},
        {Str(61321), m_folderToShare},
        {Str(61322), scanUser},
    };
}

void CSMBEasySettingCore::Finish()
{
    // The record describes a share the program is to make. For an existing share it is left
    // untouched, and the entered values stay in m_result.
    if (!m_autoShare)
        return;
    m_record.SetComputer(m_result.GetServerName());
    m_record.SetShareName(m_result.GetShareName());
    m_record.SetPath(m_result.GetPath());
    m_record.SetFolder(m_folderToShare);
    m_record.SetLoginName(m_result.GetLoginName());
    m_record.SetLoginPassword(m_result.GetLoginPassword());
    m_record.SetAutoShare(1);
    m_record.SetUseScanUser(m_useScanUser ? 1 : 0);
    // Nothing has been shared at this point: the record only notes what is wanted, so it starts as
    // not shared.
    m_record.SetShared(0);
    // NextFromPage1 has normally stored the pair already. The state is only referenced and can
    // have been emptied since, so it is filled again from the result.
    if (m_useScanUser && m_state.m_scanUserName.isEmpty()) {
        m_state.m_scanUserName = m_result.GetLoginName();
        m_state.m_scanUserPassword = m_result.GetLoginPassword();
    }
}

} // namespace abe
