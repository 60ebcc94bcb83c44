#pragma once

#include <QString>
#include <QUrl>

#include <functional>

namespace abe {

// Opens a web address or a help page with the desktop's handler. Failures are ignored by the
// callers; the return value is for the tests.
bool OpenExternalUrl(const QUrl& url);

// The help page of a context number: help/<context>.html beside the program.
QUrl HelpTopicUrl(int context);
bool OpenHelpTopic(int context);

// Tests replace the desktop handler so that no browser starts; an empty function restores it.
using UrlOpener = std::function<bool(const QUrl&)>;
void SetUrlOpener(UrlOpener opener);

// A Qt file-dialog filter from a numbered filter string in the form
// "Description (*.ext)|*.ext|All Files (*.*)|*.*||".
QString FileDialogFilter(int stringId);

} // namespace abe
