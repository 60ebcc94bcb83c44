#pragma once

#include "dialogs/CDlgEditFrame.h"
#include "dialogs/EditMemberParam.h"

class CAdrGroup;

// The frame of the group dialogs: the member list chosen with the membership picker and the
// confirmation of the members before a changed group is accepted.
class CDlgGroupFrame : public CDlgEditFrame
{
    Q_OBJECT
public:
    struct BookParams
    {
        quint16 groupKind;
        quint16 entryKind;
        int entryMax; // member entries: IDs 1..entryMax
        int limit;    // most members of the group
        quint16 pickerBook;
    };

protected:
    CDlgGroupFrame(const FrameParams& params, const BookParams& book, const CAdrData& snapshot, CAdrGroup& group,
                   abe::IUserPrompt& prompt, QWidget* parent);

    QList<std::pair<int, QString>> RequiredFields() const override;
    bool CheckFields() override;
    void WriteRecord(quint16 id) override;
    bool TargetExists(quint16 id) const override;
    bool ConfirmSave() override;
    bool FillList() override;
    void OnMembership() override;

    // The working group becomes the snapshot's group under its ID; false when there is none.
    virtual bool RefreshFromSnapshot() = 0;
    // The working group still equals the group as it was handed in.
    virtual bool IsUnchanged() const = 0;

    const BookParams m_book;
    CAdrGroup& m_group;

private:
    bool m_firstPress = false;
};
