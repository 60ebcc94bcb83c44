/*
 * Runs the edit and export dialogs modally and passes their results back to the caller. The entry
 * and group methods only pick a dialog class; two templates do the shared work and deduce the
 * record type from the argument. Edits are made on a local copy that is assigned back after OK, so
 * a cancel returns false and leaves the caller's objects as they were.
 */
#include "dialogs/CDialogRunner.h"

#include "dialogs/CDlgAioEmailEditGroup.h"
#include "dialogs/CDlgAioEmailMember.h"
#include "dialogs/CDlgAioFaxEditGroup.h"
#include "dialogs/CDlgAioFaxMember.h"
#include "dialogs/CDlgEmailSubComm.h"
#include "dialogs/CDlgExportFrom.h"
#include "dialogs/CDlgPcFaxGroup.h"
#include "dialogs/CDlgPcFaxMember.h"

namespace {

// The dialog works on a copy; the caller's record changes only with OK.
template <class Dialog, class Record>
bool RunEntry(const CAdrData& snapshot, Record& record, QList<quint16>& groupIds, abe::IUserPrompt& prompt,
              QWidget* parent)
{
    // Declared before the dialog and therefore destroyed after it, so the copy exists for the
    // dialog's whole life.
    Record working = record;
    Dialog dialog(snapshot, working, prompt, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    record = working;
    // The incoming `groupIds` is not shown to the dialog; its content is simply replaced.
    groupIds = dialog.GetMembership();
    return true;
}

// The same scheme as RunEntry, but with no separate membership list to hand back.
template <class Dialog, class Group>
bool RunGroup(const CAdrData& snapshot, Group& group, abe::IUserPrompt& prompt, QWidget* parent)
{
    Group working = group;
    Dialog dialog(snapshot, working, prompt, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    group = working;
    return true;
}

} // namespace

// The prompt is kept by reference and must outlive the runner. The parent sits in a QPointer,
// which turns null if that widget is destroyed, so later dialogs open without a parent.
CDialogRunner::CDialogRunner(abe::IUserPrompt& prompt, QWidget* parent) : m_prompt(prompt), m_parent(parent) {}

bool CDialogRunner::EditAioFax(const CAdrData& snapshot, CAdrMemberAioFax& record, QList<quint16>& groupIds)
{
    return RunEntry<CDlgAioFaxMember>(snapshot, record, groupIds, m_prompt, m_parent);
}

bool CDialogRunner::EditAioEmail(const CAdrData& snapshot, CAdrMemberAioEmail& record, QList<quint16>& groupIds)
{
    return RunEntry<CDlgAioEmailMember>(snapshot, record, groupIds, m_prompt, m_parent);
}

bool CDialogRunner::EditPcFax(const CAdrData& snapshot, CAdrMemberPcFax& record, QList<quint16>& groupIds)
{
    return RunEntry<CDlgPcFaxMember>(snapshot, record, groupIds, m_prompt, m_parent);
}

bool CDialogRunner::EditAioFaxGroup(const CAdrData& snapshot, CAdrGroupAioFax& group)
{
    return RunGroup<CDlgAioFaxEditGroup>(snapshot, group, m_prompt, m_parent);
}

bool CDialogRunner::EditAioEmailGroup(const CAdrData& snapshot, CAdrGroupAioEmail& group)
{
    return RunGroup<CDlgAioEmailEditGroup>(snapshot, group, m_prompt, m_parent);
}

bool CDialogRunner::EditPcFaxGroup(const CAdrData& snapshot, CAdrGroupPcFax& group)
{
    return RunGroup<CDlgPcFaxGroup>(snapshot, group, m_prompt, m_parent);
}

bool CDialogRunner::EditSubComm(CAdrSubComm& subComm)
{
    // Written out because this dialog takes no snapshot, which RunGroup would pass.
    CAdrSubComm working = subComm;
    CDlgEmailSubComm dialog(working, m_prompt, m_parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    subComm = working;
    return true;
}

bool CDialogRunner::RunExportDialog(bool printerBookAvailable, int& source, QString& path)
{
    CDlgExportFrom dialog(printerBookAvailable, m_parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Both values are outputs only: what the caller put in them does not preset the dialog.
    source = dialog.GetSource();
    path = dialog.GetFileName();
    return true;
}
