#pragma once

#include "dialogs/CDlgEditFrame.h"

class CAdrMemberAioServer;
class CAdrShareData;
class CDlgCtrlEdit;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace abe {
class CScanSetupContext;
}

// A printer server entry: a scan destination in a shared folder of a computer (SMB) or on an
// FTP server. "Computer Settings wizard..." runs the quick setting wizard and takes its server
// address; the entry stays linked to the shared-folder record the wizard filled only while
// server name, share name, path, login name and password are what the wizard left.
class CDlgAioServerMember : public CDlgEditFrame
{
    Q_OBJECT
public:
    // `scanSetup` may be null: the wizard is then not offered.
    CDlgAioServerMember(const CAdrData& snapshot, CAdrMemberAioServer& record, CAdrShareData& share,
                        abe::IUserPrompt& prompt, const abe::CScanSetupContext* scanSetup, QWidget* parent = nullptr);
    ~CDlgAioServerMember() override;

    bool IsSmb() const;

protected:
    QList<std::pair<int, QString>> RequiredFields() const override;
    bool CheckFields() override;
    bool ConfirmSameEntry() override;
    void WriteRecord(quint16 id) override;
    bool TargetExists(quint16 id) const override;
    bool ConfirmSave() override;
    bool FillList() override { return false; }
    void OnMembership() override {}

private:
    void OnSmb();
    void OnFtp();
    void OnDefaultPort();
    void OnWizard();
    void TakeWizardValues();
    void ClearWizardValues();
    bool WizardValuesUnchanged() const;

    CAdrMemberAioServer& m_record;
    CAdrShareData& m_share;
    const abe::CScanSetupContext* m_scanSetup;
    bool m_bSetupAvailable = false;

    QRadioButton* m_smb = nullptr;
    QRadioButton* m_ftp = nullptr;
    QPushButton* m_wizardButton = nullptr;
    QLineEdit* m_serverName = nullptr;
    QLineEdit* m_shareName = nullptr;
    QLineEdit* m_path = nullptr;
    QLineEdit* m_loginName = nullptr;
    QLineEdit* m_password = nullptr;
    QLineEdit* m_confirm = nullptr;
    CDlgCtrlEdit* m_port = nullptr;
    QCheckBox* m_defaultPort = nullptr;

    // What the wizard (or the opening of a linked entry) left in the five fields.
    bool m_bWizardValues = false;
    QString m_wizServerName;
    QString m_wizShareName;
    QString m_wizPath;
    QString m_wizLoginName;
    QString m_wizPassword;
};
