#pragma once

#include <QString>
#include <QUrl>

#include <functional>

namespace abe {

// Opens a web address or a help page with the desktop's handler. Failures are ignored by the
// callers; the return value is for the tests.
bool OpenExternalUrl(const QUrl& url);

// The help page of a context number: <context>.html in the program's help folder.
QUrl HelpTopicUrl(int context);
bool OpenHelpTopic(int context);
// The help index, index.html in the same folder; a missing index opens nothing.
QUrl HelpIndexUrl();
bool OpenHelpIndex();

// Tests replace the desktop handler so that no browser starts; an empty function restores it.
using UrlOpener = std::function<bool(const QUrl&)>;
void SetUrlOpener(UrlOpener opener);

// A Qt file-dialog filter from a numbered filter string in the form
// "Description (*.ext)|*.ext|All Files (*.*)|*.*||".
QString FileDialogFilter(int stringId);

} // namespace abe
