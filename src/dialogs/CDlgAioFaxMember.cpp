/*
 * Edits one printer fax entry on top of CDlgMemberFrame. The constructor copies name and number
 * from the caller's record into edit fields, and the overrides work on the text of those fields.
 * The record itself changes only in WriteRecord, which also gives it the ID passed in.
 */
#include "dialogs/CDlgAioFaxMember.h"

#include "dialogs/CDlgCtrlEdit.h"
#include "model/AdrValidation.h"
#include "resources/HelpContexts.h"
#include "resources/StringTable.h"

#include <QLineEdit>

namespace {

CDlgEditFrame::FrameParams FaxParams()
{
    CDlgEditFrame::FrameParams p;
    p.dialogId = 135;
    p.idDigits = 3;
    p.idWidth = 3;
    p.idMax = 200;
    p.idLabelId = 134;
    p.idLabel = abe::DlgStr(135, 1030);
    p.specifyText = abe::DlgStr(135, 1032);
    p.captionId = 61236;
    p.iconId = 133;
    p.helpContext = abe::HELP_AIOFAX_ENTRY;
    p.nameLabel = abe::DlgStr(135, 65535);
    p.listLabel = abe::DlgStr(135, 1037);
    return p;
}

constexpr CDlgMemberFrame::BookParams kFaxBook{ADR_AIOFAX, ADR_AIOFAXGROUP, 6, 200, 200, _EDITMEMBERPARAM::BookAioFax};

} // namespace

CDlgAioFaxMember::CDlgAioFaxMember(const CAdrData& snapshot, CAdrMemberAioFax& record, abe::IUserPrompt& prompt,
                                   QWidget* parent)
    : CDlgMemberFrame(FaxParams(), kFaxBook, snapshot, record.GetID(), prompt, parent), m_record(record)
{
    setObjectName(QStringLiteral("CDlgAioFaxMember"));
    m_nameEdit->setText(record.GetName());
    m_number = new QLineEdit(record.GetNumber(), this);
    m_number->setObjectName(QStringLiteral("numberEdit"));
    m_number->setMaxLength(50);
    AddField(abe::DlgStr(135, 65534), m_number);
    // Comes last because the name text and the number field have to be in place before the frame
    // is completed.
    FinishFrame();
}

QList<std::pair<int, QString>> CDlgAioFaxMember::RequiredFields() const
{
    // The texts are read at the time of the call, so the list reflects what the user has typed so
    // far.
    return {{134, IdText()}, {61216, NameText()}, {61219, m_number->text()}};
}

bool CDlgAioFaxMember::CheckFields()
{
    if (!CheckField(m_prompt, AdrField::AioFaxName, NameText())) {
        FocusField(m_nameEdit);
        return false;
    }
    // Reached only when the name has passed, so one call reports at most one of the two fields.
    if (!CheckField(m_prompt, AdrField::AioFaxNumber, m_number->text())) {
        FocusField(m_number);
        return false;
    }
    return true;
}

bool CDlgAioFaxMember::ConfirmSameEntry()
{
    // Both texts are taken once, before the search, and the lambda compares each candidate ID with
    // these same copies.
    const QString name = NameText();
    const QString number = m_number->text();
    return AskSameEntry(120, [&](quint16 id) {
        const CAdrMemberAioFax* other = m_snapshot.AioFaxMap().Find(id);
        return other->GetName() == name && other->GetNumber() == number;
    });
}

void CDlgAioFaxMember::WriteRecord(quint16 id)
{
    m_record.SetID(id);
    m_record.SetName(NameText());
    m_record.SetNumber(m_number->text());
}
