/*
 * Turns address book entries into a vCard file, a PDF file or a previewed printout. RunBookOutput
 * drives it: it settles which entries to use, builds the print sections from them and then
 * branches on the command. PDF export and preview share one printer setup and one HTML document,
 * so both get the same layout. An export asks for a file unless the caller gave a path, then
 * reports success or failure through the prompt. Cancelling the entry choice or the file choice
 * ends the run without a message.
 */
#include "dialogs/CBookOutput.h"

#include "contacts/CVCardWriter.h"
#include "document/CommandIds.h"
#include "model/UserPrompt.h"
#include "platform/ExternalOpen.h"
#include "resources/StringTable.h"

#include <QDate>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QPageLayout>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QSaveFile>
#include <QTextDocument>
#include <QVBoxLayout>

namespace abe {

namespace {

constexpr int kAppName = 57344;
constexpr int kExportDone = 61347;
constexpr int kCannotWrite = 61315;
constexpr int kVCardFilter = 2892;
constexpr int kPdfFilter = 2893;
constexpr int kScopeCaption = 2894;
constexpr int kScopeShown = 2895;
constexpr int kScopeSelected = 2896;
constexpr int kVCardFileName = 2897;
constexpr int kPdfFileName = 2898;
constexpr int kPrintedOn = 2899;

// Used for both the PDF and the preview, so a change here moves both. The margins are in
// millimetres and so do not depend on the printer's resolution.
void setUpPrinter(QPrinter& printer)
{
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    printer.setDocName(Str(kAppName));
}

// The document is built afresh on each call, because the preview may ask for the pages several
// times, each time with other page settings on the printer.
void printTo(QPrinter& printer, const QList<contacts::PrintSection>& sections)
{
    QTextDocument document;
    BuildBookDocument(document, sections);
    document.print(&printer);
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    // QSaveFile writes to a temporary file and replaces the target only in commit. If opening or
    // writing fails, or fewer bytes are taken than given, commit is not reached and a file already
    // at the path keeps its old content.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

QString withSuffix(QString path, const QString& suffix)
{
    // An empty path must stay empty, since callers read it as a cancelled choice. With the suffix
    // .vcf, "book" becomes "book.vcf", while "book.VCF" is kept because case is ignored.
    if (!path.isEmpty() && !path.endsWith(suffix, Qt::CaseInsensitive))
        path += suffix;
    return path;
}

// The file to write, asked for in the folder the file dialogs use, named `nameId` + `suffix`
// to begin with; empty when the user cancels.
QString chooseOutputPath(QWidget* parent, int nameId, const QString& suffix, int filterId)
{
    const QString path = withSuffix(
        QFileDialog::getSaveFileName(parent, QString(), FileDialogFolder() + u'/' + Str(nameId) + suffix, Str(filterId)),
        suffix);
    RememberFileDialogChoice(path);
    return path;
}

} // namespace

// Collects the whole page as one HTML string and hands it over at the end, replacing whatever the
// document held. Titles, column heads and cell texts are escaped first; otherwise a name
// containing < or & would be read as markup and spoil the table.
void BuildBookDocument(QTextDocument& document, const QList<contacts::PrintSection>& sections)
{
    QString html = QStringLiteral("<html><body style=\"font-size:9pt\">");
    html += QStringLiteral("<h2>") + Str(kAppName).toHtmlEscaped() + QStringLiteral("</h2>");
    html += QStringLiteral("<p>") +
            FormatStr(kPrintedOn, {QLocale().toString(QDate::currentDate(), QLocale::ShortFormat)}).toHtmlEscaped() +
            QStringLiteral("</p>");
    for (const contacts::PrintSection& section : sections) {
        html += QStringLiteral("<h3>") + section.title.toHtmlEscaped() + QStringLiteral("</h3>");
        html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\"><thead><tr>");
        for (const QString& column : section.columns)
            html += QStringLiteral("<th align=\"left\">") + column.toHtmlEscaped() + QStringLiteral("</th>");
        html += QStringLiteral("</tr></thead><tbody>");
        // Name, value and groups fill three columns; a fourth heading means the section also shows
        // the company. The cells of each row have to match the headings built above, so a new
        // column needs a change in both places.
        const bool company = section.columns.size() > 3;
        for (const contacts::PrintRow& row : section.rows) {
            html += QStringLiteral("<tr><td>") + row.name.toHtmlEscaped() + QStringLiteral("</td><td>") +
                    row.value.toHtmlEscaped() + QStringLiteral("</td><td>") + row.groups.toHtmlEscaped() +
                    QStringLiteral("</td>");
            if (company)
                html += QStringLiteral("<td>") + row.company.toHtmlEscaped() + QStringLiteral("</td>");
            html += QStringLiteral("</tr>");
        }
        html += QStringLiteral("</tbody></table>");
    }
    html += QStringLiteral("</body></html>");
    document.setHtml(html);
}

bool WriteBookPdf(const QString& path, const QList<contacts::PrintSection>& sections)
{
    QPrinter printer(QPrinter::HighResolution);
    setUpPrinter(printer);
    // Naming the format explicitly gives a PDF even when the caller's path does not end in .pdf.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printTo(printer, sections);
    // QTextDocument::print returns nothing, so the result is judged from the printer's state and
    // from the file being there.
    return printer.printerState() != QPrinter::Error && QFileInfo::exists(path);
}

bool ChooseOutputEntries(QWidget* parent, const CAdrData& shown, const CAdrData& selected, CAdrData& chosen)
{
    const int shownCount = contacts::ContactEntryCount(shown);
    const int selectedCount = contacts::ContactEntryCount(selected);
    // With one side empty there is nothing to ask. For example, 40 shown and 0 selected gives the
    // shown book, and 0 shown with 3 selected gives the selection. When both are empty the result
    // is still true, with the empty shown book as the choice.
    if (selectedCount == 0 || shownCount == 0) {
        chosen = selectedCount == 0 ? shown : selected;
        return true;
    }
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("CDlgOutputEntries"));
    dialog.setWindowTitle(Str(kScopeCaption));
    auto* layout = new QVBoxLayout(&dialog);
    auto* book = new QRadioButton(FormatStr(kScopeShown, {QString::number(shownCount)}), &dialog);
    book->setObjectName(QStringLiteral("shownBook"));
    auto* selection = new QRadioButton(FormatStr(kScopeSelected, {QString::number(selectedCount)}), &dialog);
    selection->setObjectName(QStringLiteral("selection"));
    // One selected row is usually just where the cursor is; several are a choice.
    (selectedCount > 1 ? selection : book)->setChecked(true);
    layout->addWidget(book);
    layout->addWidget(selection);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Radio buttons with the same parent exclude each other, so testing one of them is enough.
    // After a cancel this line is not reached and `chosen` stays as the caller passed it.
    chosen = selection->isChecked() ? selected : shown;
    return true;
}

void RunBookOutput(QWidget* parent, IUserPrompt& prompt, int command, const CAdrData& all, const CAdrData& shown,
                   const CAdrData& selected, QString path)
{
    CAdrData chosen;
    if (!ChooseOutputEntries(parent, shown, selected, chosen))
        return;
    const QList<contacts::PrintSection> sections = contacts::BuildPrintSections(all, chosen);
    switch (command) {
    case ID_FILE_EXPORT_VCARD:
        // A path given by the caller is used exactly as it is; the suffix is added only to a name
        // picked in the dialog.
        if (path.isEmpty())
            path = chooseOutputPath(parent, kVCardFileName, QStringLiteral(".vcf"), kVCardFilter);
        if (path.isEmpty())
            return;
        if (writeFile(path, contacts::WriteVCards(all, chosen)))
            prompt.Message(kExportDone, MsgButtons::Ok, MsgIcon::Information);
        else
            prompt.Message(kCannotWrite);
        return;
    case ID_FILE_EXPORT_PDF:
        if (path.isEmpty())
            path = chooseOutputPath(parent, kPdfFileName, QStringLiteral(".pdf"), kPdfFilter);
        if (path.isEmpty())
            return;
        if (WriteBookPdf(path, sections))
            prompt.Message(kExportDone, MsgButtons::Ok, MsgIcon::Information);
        else
            prompt.Message(kCannotWrite);
        return;
    case ID_FILE_PRINT: {
        QPrinter printer(QPrinter::HighResolution);
        setUpPrinter(printer);
        QPrintPreviewDialog preview(&printer, parent);
        preview.setObjectName(QStringLiteral("printPreview"));
        // The preview emits paintRequested whenever it needs the pages, including after a change
        // of page setup. The lambda holds `sections` by reference, which works because exec blocks
        // here while that list is still alive; a non-blocking preview would need its own copy.
        QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                         [&sections](QPrinter* target) { printTo(*target, sections); });
        preview.exec();
        return;
    }
    default:
        return;
    }
}

} // namespace abe
