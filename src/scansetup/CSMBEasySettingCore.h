#pragma once

#include "model/CAdrMemberAioServer.h"
#include "scansetup/CScanShare.h"
#include "scansetup/CShareSystemSnapshot.h"

#include <QList>
#include <QString>

#include <utility>

class CAdrShareData;

namespace abe {

class CQuickSettingState;
class IUserPrompt;

// The quick setting wizard without its widgets: the values and control states of its three
// pages, the checks behind Next, and what Finish hands back. It asks this computer about its
// shares and accounts but changes nothing there; the share and the Scan Service User are made
// when the Printer Address Book is saved.
//
// Page 1 finds the save-in folder, the folder to share, the path below the share and the
// share name; page 2 takes a login for a share the user keeps himself; page 3 shows the
// result. Pages move 1 -> 3 with Auto Share and 1 -> 2 -> 3 without it.
class CSMBEasySettingCore
{
public:
    enum Page { PageStay = 0, Page1 = 1, Page2 = 2, Page3 = 3 };

    // Values and control states of page 1.
    struct Page1State
    {
        QString saveInFolder;
        QString sharedFolder;
        QString shareName;
        bool useSaveInFolder = true; // "Use a network shared folder as the Save In folder."
        bool useSaveInFolderEnabled = true;
        bool sharedFolderEnabled = false;
        bool sharedFolderReadOnly = false;
        bool sharedBrowseEnabled = false;
        bool autoShareBox = true;
        bool autoShareEnabled = true;
        bool shareNameEnabled = true;
        bool shareNameReadOnly = false;
    };

    struct Page2State
    {
        QString loginName;
        QString password;
        QString confirm;
    };

    // `state` is the document's quick-setting state: its Scan Service User is used, or made
    // up and stored there, when Auto Share is chosen. `record` is filled at Finish with Auto Share.
    CSMBEasySettingCore(CScanShare& scanShare, CQuickSettingState& state, IUserPrompt& prompt, CAdrShareData& record);
    ~CSMBEasySettingCore();
    CSMBEasySettingCore(const CSMBEasySettingCore&) = delete;
    CSMBEasySettingCore& operator=(const CSMBEasySettingCore&) = delete;

    // --- Page 1 ---
    const Page1State& GetPage1() const { return m_page1; }
    // A change of an edit (typed, browsed or dropped). Control characters are removed first.
    void SetSaveInFolder(const QString& text);
    void SetSharedFolder(const QString& text);
    void SetShareName(const QString& text);
    void ClickUseSaveInFolder(bool on);
    void ClickAutoShare(bool on);
    // Whether Next is offered.
    bool CanLeavePage1() const;
    // The string that page 1 shows beside a share name Auto Share could not share (the
    // share-name rule), or 0.
    int ShareNameHint() const;
    // Next pressed: the page to go to, or PageStay after a refused check (its message shown).
    Page NextFromPage1();

    // --- Page 2 ---
    const Page2State& GetPage2() const { return m_page2; }
    void ActivatePage2();
    void SetLoginName(const QString& text);
    void SetPassword(const QString& text);
    void SetConfirmPassword(const QString& text);
    bool CanLeavePage2() const;
    // Next pressed: true to go to page 3.
    bool NextFromPage2();

    // --- Page 3 ---
    // (item, setting) rows; the password is never shown.
    QList<std::pair<QString, QString>> Page3Rows() const;
    Page BackFromPage3() const { return m_autoShare ? Page1 : Page2; }
    void Finish();

    // What the server entry dialog copies: server name, share name, path, login name and
    // login password.
    const CAdrMemberAioServer& Result() const { return m_result; }
    bool GetAutoShare() const { return m_autoShare; }
    bool GetUseScanUser() const { return m_useScanUser; }
    QString GetFolderToShare() const { return m_folderToShare; }
    QString GetComputerName() const { return m_computerName; }
    QString GetResultPath() const { return m_result.GetPath(); }

    // Helpers of the folder rules, public for the pages and tests.
    static QString RemoveControlChars(const QString& text);
    static bool IsBareDrive(const QString& path);
    // `folder` is `outer` itself or lies below it.
    static bool FolderContains(const QString& folder, const QString& outer);
    // The part of `folder` below `outer`, folder names joined by backslashes as the device
    // writes paths inside a share; empty when `folder` is not below `outer`.
    static QString PathBelow(const QString& folder, const QString& outer);

private:
    void OnSaveInFolderChanged();
    void OnSharedFolderChanged();
    void ApplyComputerNameRule();
    void ResetPage1();
    void RejectLongShareName();
    void UseExistingShare(const QString& share);
    void ApplyUseSaveInFolder();
    bool IsExistingFolder(const QString& path) const;

    // The computer's shares and names are read once per wizard run: the pages ask on every
    // keystroke and each answer would run the Samba tools.
    CShareSystemSnapshot m_system;
    CScanShare m_scanShare;
    CQuickSettingState& m_state;
    IUserPrompt& m_prompt;
    CAdrShareData& m_record;

    CAdrMemberAioServer m_result;
    bool m_useScanUser = false;
    bool m_autoShare = true;
    QString m_folderToShare;

    Page1State m_page1;
    QString m_computerName;
    bool m_networkPath = false;
    Page2State m_page2;
};

} // namespace abe
