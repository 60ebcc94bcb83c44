#pragma once

#include "resources/HelpContexts.h"

#include <QDialog>

#include <functional>

class CUserInfo;
class QButtonGroup;
class QCheckBox;
namespace abe {
class IUserPrompt;
}

// "Starting Address Book Editor" (dialog 197): USB, network or offline. Choosing the network asks
// for the device address in "IP Address Settings"; cancelling that keeps this dialog open.
class CDlgConnectionType : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kDialogId = 197;
    static constexpr int kHelpTopic = abe::HELP_CONNECTION_TYPE;
    enum Selection { kUsb = 0, kNetwork = 1, kOffline = 2 };

    // Asks for the address, starting from the given one; false when the user cancelled.
    using AddressAsker = std::function<bool(QString& address)>;

    CDlgConnectionType(CUserInfo* userInfo, abe::IUserPrompt* prompt, QWidget* parent = nullptr);

    // -1 (no connection chosen yet) selects USB.
    void SetSelection(int connectType);
    int GetSelection() const;
    void SetSaveChecked(bool save);
    bool IsSaveChecked() const;
    void SetAddress(const QString& address) { m_address = address; }
    QString Address() const { return m_address; }

    // Replaces "IP Address Settings" (tests).
    void SetAddressAsker(AddressAsker asker) { m_askAddress = std::move(asker); }

    void accept() override;

Q_SIGNALS:
    void HelpRequested(int topic);

private:
    CUserInfo* m_userInfo;
    abe::IUserPrompt* m_prompt;
    QButtonGroup* m_radios; // 1110, 1111, 1112
    QCheckBox* m_chkSave;   // 1113
    QString m_address;
    AddressAsker m_askAddress;
};
