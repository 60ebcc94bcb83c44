#pragma once

#include <QWizardPage>

class CDlgSMBEasySettingWizard;
class QCheckBox;
class QLineEdit;

// Page 2 of the wizard: the login the device uses for a share that is not the Scan Service
// User's.
class CDlgSMBEasySettingStep2 : public QWizardPage
{
    Q_OBJECT
public:
    explicit CDlgSMBEasySettingStep2(CDlgSMBEasySettingWizard& wizard);

    void initializePage() override;
    void cleanupPage() override;
    bool isComplete() const override;
    bool validatePage() override;
    int nextId() const override;

private:
    CDlgSMBEasySettingWizard& m_wizard;
    QLineEdit* m_loginName = nullptr;
    QLineEdit* m_password = nullptr;
    QLineEdit* m_confirm = nullptr;
    QCheckBox* m_useScanUser = nullptr;
};
