/*
 * Runs each dialog modally as a local object, copying the caller's data in before exec() and back
 * out only after OK, so a cancelled dialog leaves the caller's variables alone.
 */
#include "dialogs/connection/ConnectionDialogs.h"

#include "dialogs/connection/CDlgConnectCaution.h"
#include "dialogs/connection/CDlgConnectionType.h"
#include "dialogs/connection/CIPAddrDlg.h"

namespace abe {

bool RunConnectionDialog(CUserInfo* userInfo, IUserPrompt* prompt, QWidget* parent, ConnectionChoice& choice,
                         const HelpOpener& help)
{
    CDlgConnectionType dialog(userInfo, prompt, parent);
    dialog.SetSelection(choice.connectType);
    dialog.SetSaveChecked(choice.saveConnection);
    dialog.SetAddress(choice.deviceAddress);
    // Calling an empty std::function throws, so an unset opener is not connected at all.
    if (help)
        QObject::connect(&dialog, &CDlgConnectionType::HelpRequested, &dialog, help);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    choice.connectType = dialog.GetSelection();
    // For USB and offline this is the address passed in, as only the network choice asks for
    // another.
    choice.deviceAddress = dialog.Address();
    choice.saveConnection = dialog.IsSaveChecked();
    return true;
}

bool RunIpAddressDialog(CUserInfo* userInfo, IUserPrompt* prompt, QWidget* parent, QString& address,
                        const HelpOpener& help)
{
    CIPAddrDlg dialog(userInfo, prompt, address, parent);
    if (help)
        QObject::connect(&dialog, &CIPAddrDlg::HelpRequested, &dialog, help);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    address = dialog.Address();
    return true;
}

void RunConnectCaution(QWidget* parent, const QString& device, bool& suppress)
{
    CDlgConnectCaution dialog(device, parent);
    // Closing with Esc keeps the caller's value, even if the box was ticked.
    if (dialog.exec() == QDialog::Accepted)
        suppress = dialog.IsSuppressChecked();
}

} // namespace abe
