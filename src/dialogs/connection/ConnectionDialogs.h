#pragma once

#include "document/IDocumentUi.h"

#include <functional>

class CUserInfo;
class QWidget;

// The connection dialogs as the program's document UI runs them (IDocumentUi): modal, plain data
// in and out. `help` receives the Help buttons' topics; it may be empty.
namespace abe {

using HelpOpener = std::function<void(int topic)>;

// "Starting Address Book Editor", with "IP Address Settings" behind Network. A connect type of -1
// preselects USB. On OK `choice` holds the selection, the address and the save flag.
bool RunConnectionDialog(CUserInfo* userInfo, IUserPrompt* prompt, QWidget* parent, ConnectionChoice& choice,
                         const HelpOpener& help = {});

// "IP Address Settings" alone: `address` in and, on OK, out (IPv6 in brackets).
bool RunIpAddressDialog(CUserInfo* userInfo, IUserPrompt* prompt, QWidget* parent, QString& address,
                        const HelpOpener& help = {});

// "Unable to connect to the device" about `device`; `suppress` gets the check box's state when
// closed with OK.
void RunConnectCaution(QWidget* parent, const QString& device, bool& suppress);

} // namespace abe
