/*
 * Edits one PC fax entry in the caller's record. The constructor copies the record's values into
 * the widgets, RequiredFields, CheckFields and ConfirmSameEntry examine what the widgets hold, and
 * WriteRecord copies it back. The note changes its line breaks on the way in and again on the way
 * out.
 */
#include "dialogs/CDlgPcFaxMember.h"

#include "dialogs/CDlgCtrlEdit.h"
#include "dialogs/CDlgMultiLineEdit.h"
#include "model/AdrValidation.h"
#include "resources/HelpContexts.h"
#include "resources/StringTable.h"

#include <QDateTime>
#include <QLineEdit>

namespace {

CDlgEditFrame::FrameParams PcFaxParams()
{
    CDlgEditFrame::FrameParams p;
    p.dialogId = 141;
    p.hasId = false;
    p.captionId = 61232;
    p.iconId = 131;
    p.helpContext = abe::HELP_PCFAX_ENTRY;
    p.nameLabel = abe::DlgStr(141, 65535);
    p.listLabel = abe::DlgStr(141, 1037);
    p.listIdColumn = false;
    p.listNameWidth = 200;
    return p;
}

// Groups 1 to 500 are both listed and named, and a group takes at most 30 members.
constexpr CDlgMemberFrame::BookParams kPcFaxBook{ADR_PCFAX, ADR_PCFAXGROUP, 500, 500, 30, _EDITMEMBERPARAM::BookPcFax};

} // namespace

CDlgPcFaxMember::CDlgPcFaxMember(const CAdrData& snapshot, CAdrMemberPcFax& record, abe::IUserPrompt& prompt,
                                 QWidget* parent)
    : CDlgMemberFrame(PcFaxParams(), kPcFaxBook, snapshot, record.GetID(), prompt, parent), m_record(record)
{
    setObjectName(QStringLiteral("CDlgPcFaxMember"));
    m_nameEdit->setText(record.GetName());
    m_number = new QLineEdit(record.GetFaxNumber(), this);
    m_number->setObjectName(QStringLiteral("numberEdit"));
    m_number->setMaxLength(50);
    AddField(abe::DlgStr(141, 65534), m_number);
    m_company = new QLineEdit(record.GetCompany(), this);
    m_company->setObjectName(QStringLiteral("companyEdit"));
    m_company->setMaxLength(64);
    AddField(abe::DlgStr(141, 65533), m_company);
    m_note = new CDlgMultiLineEdit(this);
    m_note->setObjectName(QStringLiteral("noteEdit"));
    // The record keeps CR LF line breaks; the edit shows them as its own line breaks, and each
    // counts as the two characters it is stored as.
    QString note = record.GetNote();
    // CR LF pairs must go first: replacing single CRs first would turn each pair into two line
    // breaks.
    note.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    m_note->setPlainText(note);
    // A note of "a", a break and "b" counts as 4, the length it has once stored with CR LF.
    m_note->SetMaxLength(254, true);
    m_note->setFixedHeight(m_note->fontMetrics().lineSpacing() * 4 + 12);
    AddField(abe::DlgStr(141, 65532), m_note);
    FinishFrame();
}

QList<std::pair<int, QString>> CDlgPcFaxMember::RequiredFields() const
{
    return {{61216, NameText()}, {61219, m_number->text()}};
}

// Stops at the first field that fails and puts the focus there, so the user deals with one problem
// at a time.
bool CDlgPcFaxMember::CheckFields()
{
    if (!CheckField(m_prompt, AdrField::PcFaxName, NameText())) {
        FocusField(m_nameEdit);
        return false;
    }
    if (!CheckField(m_prompt, AdrField::PcFaxNumber, m_number->text())) {
        FocusField(m_number);
        return false;
    }
    return true;
}

// Name and number must both be equal, by exact comparison. Two entries with the same name but
// different numbers raise no question, and company and note play no part. The lookup result is
// used without a null test because AskSameEntry passes only IDs it has found.
bool CDlgPcFaxMember::ConfirmSameEntry()
{
    const QString name = NameText();
    const QString number = m_number->text();
    return AskSameEntry(120, [&](quint16 id) {
        const CAdrMemberPcFax* other = m_snapshot.PcFaxMap().Find(id);
        return other->GetName() == name && other->GetFaxNumber() == number;
    });
}

void CDlgPcFaxMember::WriteRecord(quint16)
{
    m_record.SetName(NameText());
    m_record.SetFaxNumber(m_number->text());
    m_record.SetCompany(m_company->text());
    QString note = m_note->toPlainText();
    // Both Unicode separators become plain line breaks first, so that the next step turns every
    // kind of break into CR LF.
    note.replace(QChar(QChar::ParagraphSeparator), u'\n').replace(QChar(QChar::LineSeparator), u'\n');
    m_record.SetNote(note.replace(u'\n', QStringLiteral("\r\n")));
    m_record.SetCommMode(0);
    m_record.SetUpdatedOn(QDateTime::currentSecsSinceEpoch());
}
