#pragma once

#include "dialogs/CDlgGroupFrame.h"
#include "model/CAdrGroupPcFax.h"

// A group of the PC Fax Address Book: name and up to 30 PC fax entries.
class CDlgPcFaxGroup : public CDlgGroupFrame
{
    Q_OBJECT
public:
    CDlgPcFaxGroup(const CAdrData& snapshot, CAdrGroupPcFax& group, abe::IUserPrompt& prompt,
                   QWidget* parent = nullptr);

protected:
    bool RefreshFromSnapshot() override;
    bool IsUnchanged() const override;
    void WriteRecord(quint16 id) override;

private:
    CAdrGroupPcFax& m_record;
    const CAdrGroupPcFax m_initial;
};
