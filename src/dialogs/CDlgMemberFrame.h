#pragma once

#include "dialogs/CDlgEditFrame.h"
#include "dialogs/EditMemberParam.h"

// The frame of the entry dialogs: the list of the groups the entry belongs to, chosen with the
// membership picker. The chosen group IDs are the result the caller reads after OK.
class CDlgMemberFrame : public CDlgEditFrame
{
    Q_OBJECT
public:
    struct BookParams
    {
        quint16 entryKind;
        quint16 groupKind;
        int groupMax;     // groups listed and offered: IDs 1..groupMax
        int groupNameMax; // groups in the name map: IDs 1..groupNameMax
        int memberLimit;  // most members of one group
        quint16 pickerBook;
    };

    // The groups the entry is to belong to, ascending, so that an unchanged choice compares
    // equal to the entry's old membership whatever order the picker returned.
    QList<quint16> GetMembership() const;

protected:
    CDlgMemberFrame(const FrameParams& params, const BookParams& book, const CAdrData& snapshot, quint16 recordId,
                    abe::IUserPrompt& prompt, QWidget* parent);

    bool FillList() override;
    void OnMembership() override;
    bool TargetExists(quint16 id) const override;

    // Question 120/121 when another entry under another ID has the same name and `second` text.
    bool AskSameEntry(int questionId, const std::function<bool(quint16 id)>& sameAs);

    const BookParams m_book;
    QList<quint16> m_membershipIds;
};
