/*
 * Builds the edit dialog for a printer e-mail group. The fixed dialog parameters and book limits
 * go to CDlgGroupFrame, and the two overrides supply what depends on the group's own type. Both
 * work on the caller's group through m_record, while m_initial keeps a copy of the state it had
 * when the dialog was built.
 */
#include "dialogs/CDlgAioEmailEditGroup.h"

#include "resources/HelpContexts.h"
#include "resources/StringTable.h"

namespace {

CDlgEditFrame::FrameParams EmailGroupParams()
{
    CDlgEditFrame::FrameParams p;
    p.dialogId = 167;
    p.idDigits = 2;
    p.idWidth = 2;
    p.idMax = 10;
    p.idLabel = abe::DlgStr(167, 1030);
    p.specifyText = abe::DlgStr(167, 1032);
    p.captionId = 61241;
    p.iconId = 132;
    p.helpContext = abe::HELP_AIOEMAIL_GROUP;
    p.nameLabel = abe::DlgStr(167, 1051);
    p.listLabel = abe::DlgStr(167, 1053);
    p.listNameTitleId = 61216;
    return p;
}

constexpr CDlgGroupFrame::BookParams kEmailGroupBook{ADR_AIOEMAILGROUP, ADR_AIOEMAIL, 100, 10,
                                                     _EDITMEMBERPARAM::BookAioEmail};

} // namespace

CDlgAioEmailEditGroup::CDlgAioEmailEditGroup(const CAdrData& snapshot, CAdrGroupAioEmail& group,
                                             abe::IUserPrompt& prompt, QWidget* parent)
    : CDlgGroupFrame(EmailGroupParams(), kEmailGroupBook, snapshot, group, prompt, parent), m_record(group),
      m_initial(group)
{
    setObjectName(QStringLiteral("CDlgAioEmailEditGroup"));
    FinishFrame();
}

bool CDlgAioEmailEditGroup::RefreshFromSnapshot()
{
    // Looks up by the ID m_record holds now; when the snapshot has no such group, the caller's
    // group stays as it is and false is returned.
    const CAdrGroupAioEmail* stored = m_snapshot.AioEmailGroupMap().Find(m_record.GetID());
    if (stored)
        m_record.CopyFrom(stored);
    return stored != nullptr;
}

bool CDlgAioEmailEditGroup::IsUnchanged() const
{
    return m_record.IsEqual(&m_initial);
}
