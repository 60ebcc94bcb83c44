/*
 * Edits one printer e-mail entry on top of CDlgMemberFrame. The constructor fills the name and
 * address fields from the caller's record, the overrides test and compare the text in those
 * fields, and WriteRecord copies it back. Until WriteRecord runs, nothing here changes the record.
 */
#include "dialogs/CDlgAioEmailMember.h"

#include "dialogs/CDlgCtrlEdit.h"
#include "model/AdrValidation.h"
#include "resources/HelpContexts.h"
#include "resources/StringTable.h"

#include <QLineEdit>

namespace {

CDlgEditFrame::FrameParams EmailParams()
{
    CDlgEditFrame::FrameParams p;
    p.dialogId = 139;
    p.idDigits = 3;
    p.idWidth = 3;
    p.idMax = 100;
    p.idLabelId = 124;
    p.idLabel = abe::DlgStr(139, 1030);
    p.specifyText = abe::DlgStr(139, 1032);
    p.captionId = 61240;
    p.iconId = 132;
    p.helpContext = abe::HELP_AIOEMAIL_ENTRY;
    p.nameLabel = abe::DlgStr(139, 65535);
    p.listLabel = abe::DlgStr(139, 1037);
    return p;
}

constexpr CDlgMemberFrame::BookParams kEmailBook{
    ADR_AIOEMAIL, ADR_AIOEMAILGROUP, 10, 100, 10, _EDITMEMBERPARAM::BookAioEmail};

} // namespace

CDlgAioEmailMember::CDlgAioEmailMember(const CAdrData& snapshot, CAdrMemberAioEmail& record, abe::IUserPrompt& prompt,
                                       QWidget* parent)
    : CDlgMemberFrame(EmailParams(), kEmailBook, snapshot, record.GetID(), prompt, parent), m_record(record)
{
    setObjectName(QStringLiteral("CDlgAioEmailMember"));
    m_nameEdit->setText(record.GetName());
    m_address = new QLineEdit(record.GetAddress(), this);
    m_address->setObjectName(QStringLiteral("emailEdit"));
    // The limit also cuts text that is already set: a stored address of 70 characters would show
    // its first 64.
    m_address->setMaxLength(64);
    AddField(abe::DlgStr(139, 1056), m_address);
    FinishFrame();
}

QList<std::pair<int, QString>> CDlgAioEmailMember::RequiredFields() const
{
    // Built anew on each call, so it carries the text now in the fields, not the values the record
    // was opened with.
    return {{124, IdText()}, {61216, NameText()}, {61220, m_address->text()}};
}

bool CDlgAioEmailMember::CheckFields()
{
    // Checking ends at the first field that fails and puts the focus there, so a rejected name is
    // reported before the address is looked at.
    if (!CheckField(m_prompt, AdrField::AioEmailName, NameText())) {
        FocusField(m_nameEdit);
        return false;
    }
    if (!CheckField(m_prompt, AdrField::AioEmailAddress, m_address->text())) {
        FocusField(m_address);
        return false;
    }
    return true;
}

bool CDlgAioEmailMember::ConfirmSameEntry()
{
    const QString name = NameText();
    const QString address = m_address->text();
    return AskSameEntry(121, [&](quint16 id) {
        // Name and address must both match exactly; two entries that share only a name do not
        // count as the same.
        const CAdrMemberAioEmail* other = m_snapshot.AioEmailMap().Find(id);
        return other->GetName() == name && other->GetAddress() == address;
    });
}

void CDlgAioEmailMember::WriteRecord(quint16 id)
{
    m_record.SetID(id);
    m_record.SetName(NameText());
    m_record.SetAddress(m_address->text());
}
