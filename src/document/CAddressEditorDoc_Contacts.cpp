// Contacts of other programs: the import of vCard and CSV files as one undo step, and the
// export as vCard, the printout and the PDF of the shown book or the selection.
#include "document/CAddressEditorDoc.h"

#include "contacts/BookOutput.h"
#include "document/IDocumentUi.h"
#include "document/IDocumentViews.h"
#include "model/AdrCodes.h"

#include <initializer_list>

namespace {

constexpr int kNothingToOutput = 2845;

bool shows(int selected, std::initializer_list<int> nodes)
{
    for (const int n : nodes) {
        if (n == selected)
            return true;
    }
    return false;
}

} // namespace

void CAddressEditorDoc::SetContactCommands(ContactCommands commands)
{
    m_contacts = std::move(commands);
}

void CAddressEditorDoc::OnImportContacts()
{
    if (!m_contacts.import)
        return;
    CAdrData current;
    m_history.CopyCurrent(&current);
    abe::contacts::ContactImportResult result;
    // Cancelled or unreadable: the book stays as it is.
    if (!m_contacts.import(current, m_bPrinterOnline != 0, UseLargestPolicy(), result))
        return;

    const quint16 books = result.changedBooks;
    if (result.summary.Changed() && books && m_history.BeginStep()) {
        m_history.ReplaceBooks(BOOK_ALL, ADR_APPLY_UNSAVED, &result.data);
        if (books & BOOK_PCFAX)
            m_bPcFaxModified = 1;
        if (books & (BOOK_AIOFAX | BOOK_AIOEMAIL))
            m_bPrinterModified = 1;
        CAdrData before;
        if (m_history.EndStep(&before) && m_views) {
            // The list shows the import when the selected node covers a changed book;
            // otherwise the first changed book is selected.
            const int selected = m_views->TreeSelectedNodeKind();
            const bool visible = ((books & BOOK_PCFAX) && shows(selected, {abe::NODE_ROOT, abe::NODE_PCFAX})) ||
                                 ((books & BOOK_AIOFAX) &&
                                  shows(selected, {abe::NODE_ROOT, abe::NODE_PRINTER, abe::NODE_AIOFAX})) ||
                                 ((books & BOOK_AIOEMAIL) &&
                                  shows(selected, {abe::NODE_ROOT, abe::NODE_PRINTER, abe::NODE_AIOEMAIL}));
            if (visible) {
                CAdrData after;
                m_history.CopyCurrent(&after);
                m_views->ListUpdate(before, after);
            } else {
                m_views->TreeSelectNode((books & BOOK_PCFAX)    ? abe::NODE_PCFAX
                                        : (books & BOOK_AIOFAX) ? abe::NODE_AIOFAX
                                                                : abe::NODE_AIOEMAIL);
            }
            m_views->TreeUpdateImagesAndLabel();
        }
    }
    if (m_contacts.showSummary)
        m_contacts.showSummary(result.summary);
}

void CAddressEditorDoc::OnBookOutput(int command)
{
    if (!m_contacts.output)
        return;
    CAdrData all;
    m_history.CopyCurrent(&all);
    const int node = m_views ? m_views->TreeSelectedNodeKind() : abe::NODE_ROOT;
    const QList<quint32> keys = m_views ? m_views->ListSelectedKeys() : QList<quint32>();
    const CAdrData shown = abe::contacts::EntriesOfNode(all, node);
    const CAdrData selected = abe::contacts::EntriesOfKeys(all, keys);
    if (abe::contacts::ContactEntryCount(shown) == 0 && abe::contacts::ContactEntryCount(selected) == 0) {
        m_ui->Message(kNothingToOutput, abe::MsgButtons::Ok, abe::MsgIcon::Information);
        return;
    }
    m_contacts.output(command, all, shown, selected);
}
