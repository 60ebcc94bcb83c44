#pragma once

#include <QWidget>

#include <functional>

class CAddressEditorDoc;
namespace abe {
class IUserPrompt;

// Gives the document its "Distribute Address Book" dialog over the program's gateway. Without a
// real gateway (the tests' documents) nothing is installed and the command does nothing.
void InstallDistribution(CAddressEditorDoc& doc, IUserPrompt& prompt, std::function<QWidget*()> parent);

} // namespace abe
