#pragma once

#include "dialogs/CDlgMemberFrame.h"

class CAdrMemberPcFax;
class CDlgMultiLineEdit;
class QLineEdit;

// An entry of the PC Fax Address Book: name, fax number, company, note and its PC fax groups.
// Its ID comes from the document and is not shown.
class CDlgPcFaxMember : public CDlgMemberFrame
{
    Q_OBJECT
public:
    CDlgPcFaxMember(const CAdrData& snapshot, CAdrMemberPcFax& record, abe::IUserPrompt& prompt,
                    QWidget* parent = nullptr);

protected:
    QList<std::pair<int, QString>> RequiredFields() const override;
    bool CheckFields() override;
    bool ConfirmSameEntry() override;
    void WriteRecord(quint16 id) override;

private:
    CAdrMemberPcFax& m_record;
    QLineEdit* m_number = nullptr;
    QLineEdit* m_company = nullptr;
    CDlgMultiLineEdit* m_note = nullptr;
};
