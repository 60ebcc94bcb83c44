#pragma once

#include "discovery/IDeviceSearchReceiver.h"
#include "resources/HelpContexts.h"

#include <QDialog>

#include <memory>

class CDeviceSearchThread;
class CUserInfo;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
namespace abe {
class IUserPrompt;
}

// "IP Address Settings" (dialog 505): the device address, typed or picked from a live search of
// the network. The search never outlives the dialog: OK and Cancel stop it first.
class CIPAddrDlg : public QDialog, public IDeviceSearchReceiver
{
    Q_OBJECT
public:
    static constexpr int kDialogId = 505;
    static constexpr int kHelpTopic = abe::HELP_IP_ADDRESS_SETTINGS;

    CIPAddrDlg(CUserInfo* userInfo, abe::IUserPrompt* prompt, const QString& address, QWidget* parent = nullptr);
    ~CIPAddrDlg() override;

    // The accepted address: IPv6 in brackets.
    QString Address() const { return m_address; }

    // Where the search looks for the discovery module and which SNMP port it asks (tests, demo).
    void SetSearchOverrides(const QString& moduleFolder, int snmpPort);
    bool IsSearching() const;

    void accept() override;
    void reject() override;

    void OnDeviceFound(int index, const _SEARCHRESULT& result) override;
    void OnSearchFinished() override;

Q_SIGNALS:
    void HelpRequested(int topic);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void PostStartSearch();
    void OnStartSearch();
    void OnSearchAllToggled(bool on);
    void OnCriteria();
    void UpdateSearchControls();
    void FitColumns();

    CUserInfo* m_userInfo;
    abe::IUserPrompt* m_prompt;
    QString m_address;
    QString m_moduleFolder;
    int m_snmpPort = 0;

    QLineEdit* m_edtAddress;       // 507
    QCheckBox* m_chkSearchAll;     // 510
    QTreeWidget* m_lstResult;      // 511
    QPushButton* m_btnSearchAgain; // 512
    QPushButton* m_btnCriteria;    // 513
    std::unique_ptr<CDeviceSearchThread> m_search;
};
