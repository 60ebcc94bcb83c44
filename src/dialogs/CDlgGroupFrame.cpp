/*
 * Supplies the group's part of the shared dialog: filling the list, choosing members, checking and
 * writing. It works directly on the caller's group object, while the snapshot is only looked up.
 * Members enter the group as soon as the picker is accepted; ID and name follow in WriteRecord
 * during OK.
 */
#include "dialogs/CDlgGroupFrame.h"

#include "dialogs/CDlgCtrlEdit.h"
#include "dialogs/CDlgGroupConfirm.h"
#include "dialogs/CDlgListCtrl.h"
#include "dialogs/DlgBook.h"
#include "model/AdrValidation.h"
#include "model/UserPrompt.h"

CDlgGroupFrame::CDlgGroupFrame(const FrameParams& params, const BookParams& book, const CAdrData& snapshot,
                               CAdrGroup& group, abe::IUserPrompt& prompt, QWidget* parent)
    : CDlgEditFrame(params, snapshot, group.GetID(), prompt, parent), m_book(book), m_group(group)
{
    m_nameEdit->setText(group.GetName());
}

bool CDlgGroupFrame::FillList()
{
    m_list->clear();
    m_list->AddRows(DlgBook::ExistingMembers(m_snapshot, m_group, m_book.entryKind));
    const IdMemberList entries = DlgBook::Entries(m_snapshot, m_book.entryKind, m_book.entryMax);
    m_list->SetNameMap(DlgBook::NameMap(entries));
    m_list->SortBy(0, true);
    // Tells whether the book has entries to choose from, not whether the group has members: an
    // empty group can still be filled.
    return !entries.isEmpty();
}

void CDlgGroupFrame::OnMembership()
{
    const IdMemberList selectable = DlgBook::Entries(m_snapshot, m_book.entryKind, m_book.entryMax);
    bool known = true;
    if (!m_firstPress) {
        // The first choice starts from the group as the book holds it.
        known = RefreshFromSnapshot();
        m_firstPress = true;
    }
    // If the refresh reports false, the picker opens with no current members. Later presses start
    // from the members now in the group.
    const IdMemberList current =
        known ? DlgBook::ExistingMembers(m_snapshot, m_group, m_book.entryKind) : IdMemberList();

    IdMemberList result;
    if (!RunMemberPicker(_EDITMEMBERPARAM::MembersOfGroup, m_book.pickerBook, m_book.limit, selectable, current, result))
        return;
    m_list->clear();
    m_group.RemoveAllMembers();
    // Cuts the result before the list and the group are filled, so both get the same members. With
    // a limit of 20, a result of 23 loses its last three.
    if (result.size() > m_book.limit)
        result.resize(m_book.limit);
    for (const _IDMEMBER& m : std::as_const(result)) {
        m_list->AddRow(m.id, m.name);
        m_group.AddMember(m.id);
    }
    m_list->Resort();
}

QList<std::pair<int, QString>> CDlgGroupFrame::RequiredFields() const
{
    if (m_params.hasId)
        return {{126, IdText()}, {61247, NameText()}};
    return {{61247, NameText()}};
}

bool CDlgGroupFrame::CheckFields()
{
    if (!CheckField(m_prompt, AdrField::GroupName, NameText())) {
        FocusField(m_nameEdit);
        return false;
    }
    return true;
}

void CDlgGroupFrame::WriteRecord(quint16 id)
{
    // A group without an ID field keeps the ID it has.
    if (m_params.hasId)
        m_group.SetID(id);
    m_group.SetName(NameText());
}

bool CDlgGroupFrame::TargetExists(quint16 id) const
{
    return DlgBook::FindGroup(m_snapshot, m_book.groupKind, id) != nullptr;
}

bool CDlgGroupFrame::ConfirmSave()
{
    // An unchanged group is saved without a question.
    if (IsUnchanged())
        return true;
    const IdMemberList members = DlgBook::ExistingMembers(m_snapshot, m_group, m_book.entryKind);
    // With no members to list, a plain OK or Cancel message replaces the confirmation window.
    if (members.isEmpty())
        return m_prompt.Message(116, abe::MsgButtons::OkCancel, abe::MsgIcon::Information) == abe::IDOK;
    CDlgGroupConfirm confirm(NameText(), members, m_params.listIdColumn, m_params.iconId, this);
    return RunChild(confirm) == QDialog::Accepted;
}
