#include "dialogs/CDlgAioEmailEditGroup.h"

namespace {

CDlgEditFrame::FrameParams EmailGroupParams()
{
    CDlgEditFrame::FrameParams p;
    p.idDigits = 2;
    p.idWidth = 2;
    p.idMax = 10;
    p.idLabel = CDlgAioEmailEditGroup::tr("&Group ID :");
    p.specifyText = CDlgAioEmailEditGroup::tr("Specify an Address &Number");
    p.captionId = 61241;
    p.iconId = 132;
    p.helpContext = 1003;
    p.nameLabel = CDlgAioEmailEditGroup::tr("G&roup Name :");
    p.listLabel = CDlgAioEmailEditGroup::tr("M&embers in Group :");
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
    const CAdrGroupAioEmail* stored = m_snapshot.AioEmailGroupMap().Find(m_record.GetID());
    if (stored)
        m_record.CopyFrom(stored);
    return stored != nullptr;
}

bool CDlgAioEmailEditGroup::IsUnchanged() const
{
    return m_record.IsEqual(&m_initial);
}
