#pragma once

#include "scansetup/CSMBEasySettingCore.h"

#include <QWizard>

#include <functional>

class CAdrShareData;
class CDlgSMBEasySettingStep1;
class CDlgSMBEasySettingStep2;
class CDlgSMBEasySettingStep3;

namespace abe {
class CQuickSettingState;
class CScanShare;
class IUserPrompt;
} // namespace abe

// "Address Settings Wizard": three pages that prepare a folder of this computer as a scan
// destination. The pages only show and edit; abe::CSMBEasySettingCore holds the values and the
// checks. On Finish the result address (server name, share name, path, login) is ready for the
// server entry dialog and, with Auto Share, the shared-folder record is filled.
class CDlgSMBEasySettingWizard : public QWizard
{
    Q_OBJECT
public:
    enum { Page1 = abe::CSMBEasySettingCore::Page1, Page2, Page3 };

    CDlgSMBEasySettingWizard(abe::CScanShare& scanShare, abe::CQuickSettingState& state, abe::IUserPrompt& prompt,
                             CAdrShareData& record, QWidget* parent = nullptr);
    ~CDlgSMBEasySettingWizard() override;

    abe::CSMBEasySettingCore& Core() { return m_core; }
    const CAdrMemberAioServer& Result() const { return m_core.Result(); }

    // The folder browser (title, start folder) -> chosen folder or empty; tests replace it.
    using FolderChooser = std::function<QString(const QString& title, const QString& start)>;
    void SetFolderChooser(FolderChooser chooser) { m_chooseFolder = std::move(chooser); }
    QString ChooseFolder(const QString& title, const QString& start);

    CDlgSMBEasySettingStep1* Step1() const { return m_step1; }
    CDlgSMBEasySettingStep2* Step2() const { return m_step2; }
    CDlgSMBEasySettingStep3* Step3() const { return m_step3; }

    // Finish.
    void accept() override;

private:
    void OnHelp();
    void FitSubTitle();

    abe::CSMBEasySettingCore m_core;
    CDlgSMBEasySettingStep1* m_step1 = nullptr;
    CDlgSMBEasySettingStep2* m_step2 = nullptr;
    CDlgSMBEasySettingStep3* m_step3 = nullptr;
    FolderChooser m_chooseFolder;
};
