#pragma once

#include <QWizardPage>

class CDlgSMBEasySettingWizard;
class QTreeWidget;

// Page 3 of the wizard: the settings that Finish hands back, read only.
class CDlgSMBEasySettingStep3 : public QWizardPage
{
    Q_OBJECT
public:
    explicit CDlgSMBEasySettingStep3(CDlgSMBEasySettingWizard& wizard);

    void initializePage() override;
    int nextId() const override { return -1; }

    QTreeWidget* List() const { return m_list; }

private:
    CDlgSMBEasySettingWizard& m_wizard;
    QTreeWidget* m_list = nullptr;
};
