#include "app/FileCommandDialogs.h"

#include "app/CAboutDlg.h"
#include "app/CDlgConfiguration.h"
#include "app/CUserInfo.h"
#include "dialogs/CDialogRunner.h"
#include "document/CAddressEditorDoc.h"
#include "document/CommandIds.h"
#include "model/CAdrSubComm.h"

namespace abe {

void InstallFileCommandDialogs(CAddressEditorDoc& doc, IUserPrompt& prompt, std::function<QWidget*()> parent)
{
    doc.SetSubCommEditor([&prompt, parent = std::move(parent)](CAdrSubComm& subComm) {
        CDialogRunner runner(prompt, parent ? parent() : nullptr);
        return runner.EditSubComm(subComm);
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
