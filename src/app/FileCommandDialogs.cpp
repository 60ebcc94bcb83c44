/*
 * Connects the document's commands to dialogs by giving it callbacks, so the document need not
 * know the dialog classes. The callbacks ask for their parent window when they run, not when they
 * are installed. Settings and About bypass the document and are run directly by command id.
 */
#include "app/FileCommandDialogs.h"

#include "dialogs/CAboutDlg.h"
#include "dialogs/CBookOutput.h"
#include "dialogs/CDialogRunner.h"
#include "dialogs/CDlgConfiguration.h"
#include "dialogs/CDlgContactImport.h"
#include "document/CAddressEditorDoc.h"
#include "document/CommandIds.h"
#include "model/CAdrSubComm.h"
#include "model/UserPrompt.h"
#include "settings/CUserInfo.h"

namespace abe {

void InstallFileCommandDialogs(CAddressEditorDoc& doc, IUserPrompt& prompt, std::function<QWidget*()> parent)
{
    // The prompt is captured by reference and must outlive the document's use of this callback.
    doc.SetSubCommEditor([&prompt, parent = std::move(parent)](CAdrSubComm& subComm) {
        CDialogRunner runner(prompt, parent ? parent() : nullptr);
        return runner.EditSubComm(subComm);
    });
}

void InstallContactCommands(CAddressEditorDoc& doc, IUserPrompt& prompt, std::function<QWidget*()> parent)
{
    CAddressEditorDoc::ContactCommands commands;
    // `parent` is copied, not moved, because the output callback below needs it too.
    commands.import = [&prompt, parent](const CAdrData& current, bool online, bool largest,
                                        contacts::ContactImportResult& result) {
        return RunContactImport(parent ? parent() : nullptr, prompt, current, online, largest, result);
    };
    commands.showSummary = [&prompt](const contacts::ContactImportSummary& summary) {
        // An import that changed nothing is shown as a warning.
        prompt.MessageText(summary.Text(), MsgButtons::Ok, summary.Changed() ? MsgIcon::Information : MsgIcon::Warning);
    };
    commands.output = [&prompt, parent](int command, const CAdrData& all, const CAdrData& shown,
                                        const CAdrData& selected) {
        RunBookOutput(parent ? parent() : nullptr, prompt, command, all, shown, selected);
    };
    doc.SetContactCommands(std::move(commands));
}

bool RunSettingsCommand(int id, QWidget* parent)
{
    switch (id) {
    case ID_FILE_ENVIRONMENT:
        // The temporary settings object lives until Run() returns.
        CDlgConfiguration::Run(CUserInfo(), parent);
        return true;
    case ID_APP_ABOUT:
        CAboutDlg::Run(parent);
        return true;
    default:
        // False tells the caller that the command is still unhandled.
        return false;
    }
}

} // namespace abe
