#pragma once

#include "discovery/IDeviceSearchReceiver.h"
#include "distribution/CDistDeviceList.h"
#include "distribution/CDistributionSender.h"
#include "distribution/DeviceItemData.h"
#include "model/CAdrData.h"
#include "resources/HelpContexts.h"

#include <QDialog>

#include <memory>

class CDeviceSearchThread;
class CDistListModel;
class CUserInfo;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeView;
namespace abe {
class IUserPrompt;
}

// "Distribute Address Book" (dialog 203): a list of devices, found by a search of the network
// or typed in, each with an optional panel lock password; one send of the Printer Address Book
// to the ticked ones, with the outcome per device in the Status column.
//
// The search runs on its own thread (CDeviceSearchThread) and the send on another
// (CDistributionSender); while either runs, the controls that change the list or send are off.
// Closing stops a search; it waits while a send is still running.
class CDlgDistribution : public QDialog, public IDeviceSearchReceiver
{
    Q_OBJECT
public:
    using _DEVICEITEMDATA = ::_DEVICEITEMDATA;

    static constexpr int kDialogId = 203;
    static constexpr int kHelpTopic = abe::HELP_DISTRIBUTION;

    // `data` is copied; `writer` sends it (CDistributionSender::GatewayWriter for the program).
    CDlgDistribution(const CAdrData& data, CDistributionSender::Writer writer, CUserInfo* userInfo,
                     abe::IUserPrompt* prompt, QWidget* parent = nullptr);
    ~CDlgDistribution() override;

    // Where the search looks for the discovery module and which SNMP port it asks (tests, demo).
    void SetSearchOverrides(const QString& moduleFolder, int snmpPort);
    // Looks at each device before a send writes it (CDistributionSender::BackupGuard).
    void SetSendGuard(CDistributionSender::Guard guard) { m_sender->SetGuard(std::move(guard)); }

    const CDistListModel& Model() const { return *m_model; }
    bool IsSearching() const;
    bool IsSending() const;

    void reject() override;
    void accept() override { reject(); }

    void OnDeviceFound(int index, const _SEARCHRESULT& result) override;
    void OnSearchFinished() override;

Q_SIGNALS:
    void HelpRequested(int topic);

private:
    void OnSearchClicked();
    void OnStartSearch();
    void OnManualAdd();
    void OnApply();
    void OnSend();
    void OnSendFinished(const std::vector<CDistDeviceList::SendResult>& results);
    // One line per device of the send ("ZP-DN41 at 192.0.2.7: Connection Error"), in row order.
    QString ResultsDetail(std::vector<CDistDeviceList::SendResult> results, bool failedOnly) const;
    void OnCriteria();
    void OnHeaderClicked(int column);
    void OnSelectionChanged();
    void OnDevicesChanged();
    QList<int> SelectedRows() const;
    void UpdateEnabling();

    CAdrData m_data;
    CUserInfo* m_userInfo;
    abe::IUserPrompt* m_prompt;
    QString m_moduleFolder;
    int m_snmpPort = 0;
    int m_sortColumn = -1;
    bool m_ascending = true; // the direction of the next sort

    CDistListModel* m_model;
    QLabel* m_lblIntro;         // 1114
    QPushButton* m_btnSearch;   // 1107
    QPushButton* m_btnManual;   // 1115
    QTreeView* m_lstDevices;    // 1116
    QGroupBox* m_grpSettings;   // 1117
    QCheckBox* m_chkTick;       // 1113
    QLabel* m_lblPassword;      // 1118
    QLineEdit* m_edtPassword;   // 1103
    QPushButton* m_btnApply;    // 1119
    QPushButton* m_btnSend;     // 1122
    QPushButton* m_btnCriteria; // 1120
    QPushButton* m_btnHelp;     // 204
    QPushButton* m_btnClose;    // 2
    std::unique_ptr<CDeviceSearchThread> m_search;
    std::unique_ptr<CDistributionSender> m_sender;
};
