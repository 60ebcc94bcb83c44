#pragma once

#include <QWizardPage>

class CDlgSMBEasySettingWizard;
class CDragEdit;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Page 1 of the wizard: the folder in which scans are saved, the folder to share, the share name.
class CDlgSMBEasySettingStep1 : public QWizardPage
{
    Q_OBJECT
public:
    explicit CDlgSMBEasySettingStep1(CDlgSMBEasySettingWizard& wizard);

    void initializePage() override;
    bool isComplete() const override;
    bool validatePage() override;
    int nextId() const override;

    // Shows the core's values and control states.
    void Refresh();

private:
    void OnSaveInEdited();
    void OnSharedEdited();
    void OnBrowseSaveIn();
    void OnBrowseShared();

    CDlgSMBEasySettingWizard& m_wizard;
    CDragEdit* m_saveIn = nullptr;
    QPushButton* m_saveInBrowse = nullptr;
    QCheckBox* m_useSaveIn = nullptr;
    CDragEdit* m_shared = nullptr;
    QPushButton* m_sharedBrowse = nullptr;
    QCheckBox* m_autoShare = nullptr;
    QLineEdit* m_shareName = nullptr;
    QLabel* m_shareNameHint = nullptr; // the share-name rule, while the name breaks it
    int m_target = 0;                  // where the last accepted Next goes
};
