#pragma once

#include <functional>

class CAddressEditorDoc;
class QWidget;

namespace abe {

class IUserPrompt;

// Gives the document's file commands the program's dialogs they need beyond the document's own
// user interface: the "EMail Message Settings" dialog. `parent` names the window they open over
// at the time they open (the main frame); `prompt` shows their messages.
void InstallFileCommandDialogs(CAddressEditorDoc& doc, IUserPrompt& prompt, std::function<QWidget*()> parent);

// The import of contacts from vCard and CSV files with its summary, and the export as vCard,
// printout and PDF of the shown book or the selection.
void InstallContactCommands(CAddressEditorDoc& doc, IUserPrompt& prompt, std::function<QWidget*()> parent);

// The commands the frame and the application carry themselves rather than the document:
// Environmental Settings (32781) and About (57664). False for any other command.
bool RunSettingsCommand(int id, QWidget* parent);

} // namespace abe
