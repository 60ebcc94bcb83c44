/*
 * Shows which groups of the snapshot hold an entry and lets the user pick others. FillList builds
 * the list from the snapshot, OnMembership replaces it with the picker's result, and both keep
 * m_membershipIds in step with the rows. The snapshot is only read here; GetMembership hands the
 * choice to the caller.
 */
#include "dialogs/CDlgMemberFrame.h"

#include "dialogs/CDlgListCtrl.h"
#include "dialogs/DlgBook.h"
#include "model/UserPrompt.h"

#include <QPushButton>

#include <algorithm>

CDlgMemberFrame::CDlgMemberFrame(const FrameParams& params, const BookParams& book, const CAdrData& snapshot,
                                 quint16 recordId, abe::IUserPrompt& prompt, QWidget* parent)
    : CDlgEditFrame(params, snapshot, recordId, prompt, parent), m_book(book)
{
}

QList<quint16> CDlgMemberFrame::GetMembership() const
{
    QList<quint16> ids = m_membershipIds;
    std::sort(ids.begin(), ids.end());
    return ids;
}

bool CDlgMemberFrame::FillList()
{
    // The rows and the IDs are cleared together, as the next picker run starts from the IDs, not
    // from the rows.
    m_list->clear();
    m_membershipIds.clear();
    // A group lists the entry when it holds the entry's ID and the snapshot's entry under that
    // ID carries the name shown.
    QString entryName;
    const bool entryMatches =
        DlgBook::FindEntry(m_snapshot, m_book.entryKind, m_initialId, &entryName) && entryName == NameText();
    const IdMemberList groups = DlgBook::Groups(m_snapshot, m_book.groupKind, m_book.groupMax);
    for (const _IDMEMBER& g : groups) {
        const CAdrGroup* group = DlgBook::FindGroup(m_snapshot, m_book.groupKind, g.id);
        if (entryMatches && group->IsMember(m_initialId)) {
            m_list->AddRow(g.id, g.name);
            m_membershipIds.append(g.id);
        }
    }
    m_list->SetNameMap(DlgBook::NameMap(DlgBook::Groups(m_snapshot, m_book.groupKind, m_book.groupNameMax)));
    m_list->SortBy(0, true);
    // True means that the book has groups at all, even if the entry is in none of them.
    return !groups.isEmpty();
}

void CDlgMemberFrame::OnMembership()
{
    const IdMemberList selectable = DlgBook::Groups(m_snapshot, m_book.groupKind, m_book.groupMax);
    IdMemberList current;
    for (quint16 id : std::as_const(m_membershipIds)) {
        if (const CAdrGroup* group = DlgBook::FindGroup(m_snapshot, m_book.groupKind, id))
            current.append({id, group->GetName()});
    }
    IdMemberList result;
    // When the picker returns false, the list and the IDs stay as they were.
    if (!RunMemberPicker(_EDITMEMBERPARAM::GroupsOfEntry, m_book.pickerBook, m_book.memberLimit, selectable, current, result))
        return;
    m_list->clear();
    m_membershipIds.clear();
    for (const _IDMEMBER& m : std::as_const(result)) {
        m_list->AddRow(m.id, m.name);
        m_membershipIds.append(m.id);
    }
    m_list->Resort();
}

bool CDlgMemberFrame::TargetExists(quint16 id) const
{
    return DlgBook::FindEntry(m_snapshot, m_book.entryKind, id);
}

// Calls sameAs only for IDs that have an entry in the snapshot, skipping the dialog's own, so the
// callback may look the entry up without a null test. The first match asks the question and ends
// the search. True means go on: either nothing matched or the user said Yes.
bool CDlgMemberFrame::AskSameEntry(int questionId, const std::function<bool(quint16 id)>& sameAs)
{
    const int maxId = AdrMaxID(m_book.entryKind);
    for (int id = 1; id <= maxId; ++id) {
        if (id == m_initialId || !DlgBook::FindEntry(m_snapshot, m_book.entryKind, quint16(id)))
            continue;
        if (sameAs(quint16(id)))
            return m_prompt.Message(questionId, abe::MsgButtons::YesNo, abe::MsgIcon::Question) == abe::IDYES;
    }
    return true;
}
