#pragma once

#include "dialogs/EditMemberParam.h"
#include "model/CAdrData.h"

#include <QDialog>

#include <functional>
#include <utility>

class CDlgCtrlEdit;
class CDlgListCtrl;
class QCheckBox;
class QGridLayout;
class QLabel;
class QPushButton;

namespace abe {
class IUserPrompt;
}

// What the entry and group dialogs share: the address number field with its "Specify" box,
// the caption that follows the ID and name, the name field, the membership list with its
// "Group Membership..." button, and the order of the OK checks. The dialog works on a copy of
// the snapshot and writes into the caller's record only once every check has passed.
class CDlgEditFrame : public QDialog
{
    Q_OBJECT
public:
    struct FrameParams
    {
        int dialogId = 0; // template number: the key of the dialog's texts
        bool hasId = true;
        int idDigits = 3;    // most digits of the ID edit
        int idWidth = 3;     // zero-padded width of the ID text, 0 = plain
        int idMax = 200;     // accepted range 1..idMax
        int idLabelId = 134; // name of the ID field in the "Fill in" message
        QString idLabel;     // label of the ID edit
        QString specifyText; // text of the "Specify" check box
        int captionId = 0;   // with the ID value and the name, or the name alone
        int iconId = 133;
        int helpContext = 0;
        QString nameLabel;
        int nameLabelId = 61216; // name of the name field in the "Fill in" message
        QString listLabel;
        bool listIdColumn = true;
        int listNameTitleId = 61247;
        int listNameWidth = 150;
        bool hasList = true; // false: no membership list and button (server entries)
    };

    // How child dialogs (picker, confirmation) are run; tests answer them without a loop.
    using DialogRunner = std::function<int(QDialog&)>;

    ~CDlgEditFrame() override;

    void SetDialogRunner(DialogRunner runner) { m_runDialog = std::move(runner); }
    // The OK sequence.
    void accept() override;

protected:
    CDlgEditFrame(const FrameParams& params, const CAdrData& snapshot, quint16 recordId, abe::IUserPrompt& prompt,
                  QWidget* parent);

    // Adds a labelled field below the name, in tab order.
    void AddField(const QString& label, QWidget* field);
    // Completes the set-up once the fields exist: list, caption, enabling, tab order, focus.
    void FinishFrame();

    // OK sequence steps of the concrete dialog.
    virtual QList<std::pair<int, QString>> RequiredFields() const = 0; // (label string, text)
    virtual bool CheckFields() = 0;                                    // characters, after the ID
    virtual bool ConfirmSameEntry() { return true; }
    virtual void WriteRecord(quint16 id) = 0;
    virtual bool TargetExists(quint16 id) const = 0;
    virtual bool ConfirmSave() { return true; }
    // Fills the list and tells whether the list and the button are usable.
    virtual bool FillList() = 0;
    virtual void OnMembership() = 0;

    // Shows the invalid-characters message failed by a check: select and focus the field.
    static void FocusField(QWidget* field);
    void UpdateCaption();
    QString IdText() const;
    QString NameText() const;
    int RunChild(QDialog& dialog);
    // Runs the membership picker of this dialog in `mode`; true and `result` on OK.
    bool RunMemberPicker(quint16 mode, quint16 bookKind, int limit, const IdMemberList& selectable,
                         const IdMemberList& current, IdMemberList& result);

    const FrameParams m_params;
    const CAdrData m_snapshot;
    const quint16 m_initialId;
    abe::IUserPrompt& m_prompt;

    CDlgCtrlEdit* m_idEdit = nullptr;
    QCheckBox* m_specify = nullptr;
    CDlgCtrlEdit* m_nameEdit = nullptr;
    CDlgListCtrl* m_list = nullptr;
    QPushButton* m_membership = nullptr;
    QString m_initialIdText;

private:
    void OnSpecify();

    QGridLayout* m_grid = nullptr;
    QList<QWidget*> m_fields;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_help = nullptr;
    QLabel* m_listLabel = nullptr;
    DialogRunner m_runDialog;
};
