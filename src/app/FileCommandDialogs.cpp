#include "app/FileCommandDialogs.h"

#include "app/CAboutDlg.h"
#include "app/CDlgConfiguration.h"
#include "app/CUserInfo.h"
#include "dialogs/CDlgEmailSubComm.h"
#include "document/CAddressEditorDoc.h"
#include "document/CommandIds.h"
#include "model/CAdrSubComm.h"

namespace abe {

void InstallFileCommandDialogs(CAddressEditorDoc& doc, IUserPrompt& prompt, std::function<QWidget*()> parent)
{
    doc.SetSubCommEditor([&prompt, parent = std::move(parent)](CAdrSubComm& subComm) {
        CDlgEmailSubComm dlg(subComm, prompt, parent ? parent() : nullptr);
        return dlg.exec() == QDialog::Accepted;
    });
}

bool RunSettingsCommand(int id, QWidget* parent)
{
    switch (id) {
    case ID_FILE_ENVIRONMENT:
        CDlgConfiguration::Run(CUserInfo(), parent);
        return true;
    case ID_APP_ABOUT:
        CAboutDlg::Run(parent);
        return true;
    default:
        return false;
    }
}

} // namespace abe
