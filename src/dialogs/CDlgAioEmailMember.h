#pragma once

#include "dialogs/CDlgMemberFrame.h"

class CAdrMemberAioEmail;
class QLineEdit;

// A printer e-mail entry: address ID, name, e-mail address and its e-mail groups.
class CDlgAioEmailMember : public CDlgMemberFrame
{
    Q_OBJECT
public:
    CDlgAioEmailMember(const CAdrData& snapshot, CAdrMemberAioEmail& record, abe::IUserPrompt& prompt,
                       QWidget* parent = nullptr);

protected:
    QList<std::pair<int, QString>> RequiredFields() const override;
    bool CheckFields() override;
    bool ConfirmSameEntry() override;
    void WriteRecord(quint16 id) override;

private:
    CAdrMemberAioEmail& m_record;
    QLineEdit* m_address = nullptr;
};
