#pragma once

class QAbstractButton;
class QWidget;

namespace abe {

// F1 in a dialog presses its Help button, so every dialog opens its own help page from the
// keyboard. Installed once on the application; further calls do nothing.
void InstallDialogHelpKey();

// The Help button of a dialog or wizard (visible and enabled), or null.
QAbstractButton* DialogHelpButton(QWidget* dialog);

} // namespace abe
