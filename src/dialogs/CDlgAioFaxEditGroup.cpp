/*
 * Builds the edit dialog for a printer fax group, giving CDlgGroupFrame the fax numbers, labels
 * and limits. The overrides reload the caller's group from the snapshot and compare it with the
 * copy taken at construction.
 */
#include "dialogs/CDlgAioFaxEditGroup.h"

#include "resources/HelpContexts.h"
#include "resources/StringTable.h"

namespace {

CDlgEditFrame::FrameParams FaxGroupParams()
{
    CDlgEditFrame::FrameParams p;
    p.dialogId = 166;
    p.idDigits = 1;
    p.idWidth = 0;
    p.idMax = 6;
    p.idLabel = abe::DlgStr(166, 1030);
    p.specifyText = abe::DlgStr(166, 1032);
    p.captionId = 61238;
    p.iconId = 133;
    p.helpContext = abe::HELP_AIOFAX_GROUP;
    p.nameLabel = abe::DlgStr(166, 1051);
    p.listLabel = abe::DlgStr(166, 1053);
    p.listNameTitleId = 61216;
    return p;
}

constexpr CDlgGroupFrame::BookParams kFaxGroupBook{ADR_AIOFAXGROUP, ADR_AIOFAX, 200, 200, _EDITMEMBERPARAM::BookAioFax};

} // namespace

CDlgAioFaxEditGroup::CDlgAioFaxEditGroup(const CAdrData& snapshot, CAdrGroupAioFax& group, abe::IUserPrompt& prompt,
                                         QWidget* parent)
    : CDlgGroupFrame(FaxGroupParams(), kFaxGroupBook, snapshot, group, prompt, parent), m_record(group),
      m_initial(group)
{
    setObjectName(QStringLiteral("CDlgAioFaxEditGroup"));
    FinishFrame();
}

bool CDlgAioFaxEditGroup::RefreshFromSnapshot()
{
    const CAdrGroupAioFax* stored = m_snapshot.AioFaxGroupMap().Find(m_record.GetID());
    // A group not yet in the snapshot is left untouched, and the false result tells the caller
    // that nothing was reloaded.
    if (stored)
        m_record.CopyFrom(stored);
    return stored != nullptr;
}

bool CDlgAioFaxEditGroup::IsUnchanged() const
{
    // m_initial is a copy, not a reference, so changes made through m_record cannot alter the
    // state compared against.
    return m_record.IsEqual(&m_initial);
}
