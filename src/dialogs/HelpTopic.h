#pragma once

#include <QUrl>

#include <functional>

namespace abe {

// The help page of a context number: help/<number>.html beside the program.
QUrl HelpTopicUrl(int context);
// Opens that page in the desktop's browser.
void OpenHelpTopic(int context);
// Replaces the opener (tests); an empty function restores the desktop's.
void SetHelpOpener(std::function<void(const QUrl&)> opener);

} // namespace abe
