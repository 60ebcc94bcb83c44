#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

namespace abe {

// Opens a web address or a help page with the desktop's handler. Failures are ignored by the
// callers; the return value is for the tests.
bool OpenExternalUrl(const QUrl& url);

// The language of the help pages: the pages of help/<code>/ where they exist, the English
// pages otherwise. Empty or "eng" for English; anything but three lower-case letters is ignored.
void SetHelpLanguage(const QString& code);
// <folder>/<code>/<name> when that page exists, else <folder>/<name>.
QString HelpPagePath(const QString& folder, const QString& code, const QString& name);

// The help page of a context number: <context>.html in the program's help folder (its
// language's subfolder when it has the page). When no
// browser or handler takes it, the user is told so (ShowHelpFailure) instead of nothing happening.
QUrl HelpTopicUrl(int context);
bool OpenHelpTopic(int context);
// The help index, index.html in the same folder; a missing index is reported the same way.
QUrl HelpIndexUrl();
bool OpenHelpIndex();
void ShowHelpFailure(QWidget* parent, const QUrl& page);

// Tests replace the desktop handler so that no browser starts; an empty function restores it.
using UrlOpener = std::function<bool(const QUrl&)>;
void SetUrlOpener(UrlOpener opener);

// The folder a file dialog starts in: that of `current` when given, else that of the last file
// chosen in a file dialog, else Documents (home when there is none), never the working folder.
QString FileDialogFolder(const QString& current = {});
// Remembers the folder of a file the user chose in a file dialog.
void RememberFileDialogChoice(const QString& path);

// A Qt file-dialog filter from a numbered filter string in the form
// "Description (*.ext)|*.ext|All Files (*.*)|*.*||".
QString FileDialogFilter(int stringId);

} // namespace abe
