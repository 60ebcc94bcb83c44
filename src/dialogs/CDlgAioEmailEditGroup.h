#pragma once

#include "dialogs/CDlgGroupFrame.h"
#include "model/CAdrGroupAioEmail.h"

// A printer e-mail group: ID 1-10, name and up to 10 e-mail entries.
class CDlgAioEmailEditGroup : public CDlgGroupFrame
{
    Q_OBJECT
public:
    CDlgAioEmailEditGroup(const CAdrData& snapshot, CAdrGroupAioEmail& group, abe::IUserPrompt& prompt,
                          QWidget* parent = nullptr);

protected:
    bool RefreshFromSnapshot() override;
    bool IsUnchanged() const override;

private:
    CAdrGroupAioEmail& m_record;
    const CAdrGroupAioEmail m_initial;
};
