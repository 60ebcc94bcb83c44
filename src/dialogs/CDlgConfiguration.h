#pragma once

#include "resources/HelpContexts.h"
#include "settings/CUserInfo.h"

#include <QDialog>
#include <QtGlobal>

class QCheckBox;
class QPushButton;
class QSpinBox;
class QRadioButton;

// "Environmental Settings": the New Speed Dial Assignment, the search mode and the reset of the
// saved connection. Edits plain values; Run() reads and writes the settings around it.
class CDlgConfiguration : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kHelpContext = abe::HELP_ENVIRONMENTAL_SETTINGS;

    explicit CDlgConfiguration(QWidget* parent = nullptr);
    ~CDlgConfiguration() override;

    // The command (32781): reads "Config" and the saved-connection flag, runs the dialog and
    // after OK writes both. Returns QDialog::Accepted or Rejected.
    static int Run(const CUserInfo& userInfo, QWidget* parent = nullptr);

    // Values in before exec(), out after OK.
    qint32 m_nConfig1 = 1;    // word 1 of "Config", carried through
    qint32 m_nAssignment = 1; // 1 smallest, 2 largest
    qint32 m_nSearchMode = 1; // non-zero real-time
    int m_nConTypeSave = 1;   // the saved-connection flag
    bool m_bReset = false;    // the reset button was pressed
    CUserInfo::DeviceWriteGuards m_guards; // preview and backups before device writes

    // Puts the values into the controls; exec() calls it, tests may call it before poking them.
    void InitControls();

    void accept() override;

private:
    void OnReset();

    QRadioButton* m_radioSmallest = nullptr; // 1006
    QRadioButton* m_radioLargest = nullptr;  // 1007
    QRadioButton* m_radioRealTime = nullptr; // 1026
    QRadioButton* m_radioOnEnter = nullptr;  // 1027
    QPushButton* m_btnReset = nullptr;       // 1088
    QCheckBox* m_checkPreviewSave = nullptr;
    QCheckBox* m_checkPreviewDistribute = nullptr;
    QCheckBox* m_checkBackup = nullptr;
    QSpinBox* m_spinBackupsKept = nullptr;
    bool m_bInitialised = false;

    void showEvent(QShowEvent* event) override;
};
