#pragma once

#include <QString>

#include <cstddef>
#include <functional>

class QWidget;

namespace abe {

// Registers the program's dialogs with the address-book library: the file choice of Import and
// the device-password prompt. Called once at start-up; the dialogs open over the active window.
void RegisterLibraryDialogs();
// Removes them again (the library then answers "cancelled").
void UnregisterLibraryDialogs();

// The dialogs alone, for an IAdrIoUi implementation that answers the library on the gateway's
// behalf: false when the user cancels. Null `parent` opens them over the active window.
bool AskDevicePasswordDialog(QWidget* parent, QString& password);
bool ChooseImportFileDialog(QWidget* parent, QString& path);

// The callbacks themselves, for the tests: fill `out` (zero-terminated UTF-8, at most cap-1
// bytes); 0 for OK, non-zero for cancel.
int ImportFileChooserCallback(void* context, char* out, std::size_t cap);
int PasswordPromptCallback(void* context, char* out, std::size_t cap);

// Copies `text` as UTF-8 into `out`; false (and an empty `out`) when it does not fit whole.
bool CopyUtf8(const QString& text, char* out, std::size_t cap);

} // namespace abe
