#pragma once

#include "dialogs/CDlgMemberFrame.h"

class CAdrMemberAioFax;
class QLineEdit;

// A printer fax entry (speed dial): number, name, fax number and its fax groups.
class CDlgAioFaxMember : public CDlgMemberFrame
{
    Q_OBJECT
public:
    CDlgAioFaxMember(const CAdrData& snapshot, CAdrMemberAioFax& record, abe::IUserPrompt& prompt,
                     QWidget* parent = nullptr);

protected:
    QList<std::pair<int, QString>> RequiredFields() const override;
    bool CheckFields() override;
    bool ConfirmSameEntry() override;
    void WriteRecord(quint16 id) override;

private:
    CAdrMemberAioFax& m_record;
    QLineEdit* m_number = nullptr;
};
