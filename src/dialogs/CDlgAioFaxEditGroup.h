#pragma once

#include "dialogs/CDlgGroupFrame.h"
#include "model/CAdrGroupAioFax.h"

// A printer fax group: ID 1-6, name and up to 200 fax entries.
class CDlgAioFaxEditGroup : public CDlgGroupFrame
{
    Q_OBJECT
public:
    CDlgAioFaxEditGroup(const CAdrData& snapshot, CAdrGroupAioFax& group, abe::IUserPrompt& prompt,
                        QWidget* parent = nullptr);

protected:
    bool RefreshFromSnapshot() override;
    bool IsUnchanged() const override;

private:
    CAdrGroupAioFax& m_record;
    const CAdrGroupAioFax m_initial;
};
