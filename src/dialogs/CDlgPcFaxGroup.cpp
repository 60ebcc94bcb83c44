/*
 * Sets up the group frame for PC fax groups and supplies the steps that need the concrete record
 * type. The caller's group is edited in place through m_record, while m_initial keeps a copy from
 * construction for IsUnchanged to compare with.
 */
#include "dialogs/CDlgPcFaxGroup.h"

#include "resources/HelpContexts.h"
#include "resources/StringTable.h"

#include <QDateTime>

namespace {

CDlgEditFrame::FrameParams PcFaxGroupParams()
{
    CDlgEditFrame::FrameParams p;
    p.dialogId = 163;
    p.hasId = false;
    p.captionId = 61234;
    p.iconId = 131;
    p.helpContext = abe::HELP_PCFAX_GROUP;
    p.nameLabel = abe::DlgStr(163, 1051);
    p.listLabel = abe::DlgStr(163, 1053);
    p.listIdColumn = false;
    p.listNameTitleId = 61216;
    p.listNameWidth = 200;
    return p;
}

// Offers entries with IDs 1 to 500 and allows at most 30 of them in a group.
constexpr CDlgGroupFrame::BookParams kPcFaxGroupBook{ADR_PCFAXGROUP, ADR_PCFAX, 500, 30, _EDITMEMBERPARAM::BookPcFax};

} // namespace

CDlgPcFaxGroup::CDlgPcFaxGroup(const CAdrData& snapshot, CAdrGroupPcFax& group, abe::IUserPrompt& prompt,
                               QWidget* parent)
    : CDlgGroupFrame(PcFaxGroupParams(), kPcFaxGroupBook, snapshot, group, prompt, parent), m_record(group),
      m_initial(group)
{
    setObjectName(QStringLiteral("CDlgPcFaxGroup"));
    FinishFrame();
}

bool CDlgPcFaxGroup::RefreshFromSnapshot()
{
    // Only m_record is overwritten. m_initial stays as handed in, so a stored group that differs
    // from it counts as a change.
    const CAdrGroupPcFax* stored = m_snapshot.PcFaxGroupMap().Find(m_record.GetID());
    if (stored)
        m_record.CopyFrom(stored);
    return stored != nullptr;
}

bool CDlgPcFaxGroup::IsUnchanged() const
{
    return m_record.IsEqual(&m_initial);
}

void CDlgPcFaxGroup::WriteRecord(quint16 id)
{
    // The base writes its part first; the time stamp, in seconds since 1970, is then added to the
    // same record.
    CDlgGroupFrame::WriteRecord(id);
    m_record.SetUpdatedOn(QDateTime::currentSecsSinceEpoch());
}
