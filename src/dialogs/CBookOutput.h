#pragma once

#include "contacts/BookOutput.h"

#include <QString>

class QPrinter;
class QTextDocument;
class QWidget;

namespace abe {
class IUserPrompt;

// The printout of entries: one compact table per book (name, number or address, groups,
// company for PC fax entries) under the program's name and the date.
void BuildBookDocument(QTextDocument& document, const QList<contacts::PrintSection>& sections);
// The same pages as the printout, into a PDF file.
bool WriteBookPdf(const QString& path, const QList<contacts::PrintSection>& sections);

// Which entries: the shown book or the selection; asks only when both hold entries. False when
// the user cancelled.
bool ChooseOutputEntries(QWidget* parent, const CAdrData& shown, const CAdrData& selected, CAdrData& chosen);

// Export as vCard, Print (with preview) or Export as PDF, as the document's commands run them.
// `path` replaces the file choice when given.
void RunBookOutput(QWidget* parent, IUserPrompt& prompt, int command, const CAdrData& all, const CAdrData& shown,
                   const CAdrData& selected, QString path = {});

} // namespace abe
