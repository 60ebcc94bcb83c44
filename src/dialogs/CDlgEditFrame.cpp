/*
 * Lays out and drives a record dialog whose subclass supplies the extra fields, the checks and the
 * writing. The constructor creates the shared widgets, the subclass adds its own with AddField,
 * and FinishFrame then arranges everything and fills the list. FinishFrame has to be called by the
 * subclass after its fields exist, because it uses the virtual FillList, which a base constructor
 * could not dispatch to the subclass. On OK, accept runs the subclass's steps in a fixed order and
 * closes the dialog only if none of them stops it.
 */
#include "dialogs/CDlgEditFrame.h"

#include "dialogs/CDlgAioPcEditMember.h"
#include "dialogs/CDlgCtrlEdit.h"
#include "dialogs/CDlgListCtrl.h"
#include "dialogs/DlgIcons.h"
#include "dialogs/ScreenFit.h"
#include "model/AdrValidation.h"
#include "model/UserPrompt.h"
#include "platform/ExternalOpen.h"
#include "resources/StringTable.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

CDlgEditFrame::CDlgEditFrame(const FrameParams& params, const CAdrData& snapshot, quint16 recordId,
                             abe::IUserPrompt& prompt, QWidget* parent)
    : QDialog(parent), m_params(params), m_snapshot(snapshot), m_initialId(recordId), m_prompt(prompt)
{
    abe::KeepOnScreen(this);
    m_grid = new QGridLayout;
    if (m_params.hasId) {
        m_idEdit = new CDlgCtrlEdit(this);
        m_idEdit->setObjectName(QStringLiteral("idEdit"));
        m_idEdit->SetDigitsOnly(true);
        m_idEdit->setMaxLength(m_params.idDigits);
        m_specify = new QCheckBox(m_params.specifyText, this);
        m_specify->setObjectName(QStringLiteral("specifyCheck"));
        auto* idLabel = new QLabel(m_params.idLabel, this);
        idLabel->setBuddy(m_idEdit);
        m_grid->addWidget(idLabel, 0, 0);
        m_grid->addWidget(m_idEdit, 0, 1);
        m_grid->addWidget(m_specify, 0, 2);
        // With a width of 3, ID 7 becomes "007"; with width 0 it stays "7". The text is kept so
        // that OnSpecify can put it back.
        m_initialIdText = m_params.idWidth > 0
                              ? QStringLiteral("%1").arg(recordId, m_params.idWidth, 10, QLatin1Char('0'))
                              : QString::number(recordId);
        // Set before EditChanged is connected: UpdateCaption reads the name edit, which is still
        // null at this point.
        m_idEdit->setText(m_initialIdText);
        m_idEdit->setEnabled(false);
        connect(m_idEdit, &CDlgCtrlEdit::EditChanged, this, &CDlgEditFrame::UpdateCaption);
        // Uses clicked rather than toggled, so only a user's action runs OnSpecify, not a
        // setChecked call from code.
        connect(m_specify, &QCheckBox::clicked, this, &CDlgEditFrame::OnSpecify);
    }
    m_nameEdit = new CDlgCtrlEdit(this);
    m_nameEdit->setObjectName(QStringLiteral("nameEdit"));
    m_nameEdit->setMaxLength(32);
    auto* nameLabel = new QLabel(m_params.nameLabel, this);
    nameLabel->setBuddy(m_nameEdit);
    m_grid->addWidget(nameLabel, 1, 0);
    m_grid->addWidget(m_nameEdit, 1, 1, 1, 2);
    // m_fields collects the widgets in the order FinishFrame uses for the tab chain, so the name
    // comes first.
    m_fields.append(m_nameEdit);
    connect(m_nameEdit, &CDlgCtrlEdit::EditChanged, this, &CDlgEditFrame::UpdateCaption);

    // The list, its label and the button are created even when hasList is false; FinishFrame hides
    // them then. Code that touches m_list therefore needs no null check.
    m_listLabel = new QLabel(m_params.listLabel, this);
    m_list = new CDlgListCtrl(this);
    m_list->setObjectName(QStringLiteral("memberList"));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_listLabel->setBuddy(m_list);
    m_list->SetupColumns(m_params.listIdColumn, abe::Str(m_params.listNameTitleId), 60, m_params.listNameWidth);
    m_list->SetItemIcon(abe::DialogIcon(m_params.iconId));
    m_membership = new QPushButton(abe::DlgStr(m_params.dialogId, 1039), this);
    m_membership->setObjectName(QStringLiteral("membershipButton"));
    connect(m_membership, &QPushButton::clicked, this, &CDlgEditFrame::OnMembership);

    m_ok = new QPushButton(abe::DlgStr(m_params.dialogId, 1), this);
    m_ok->setObjectName(QStringLiteral("okButton"));
    m_ok->setDefault(true);
    m_cancel = new QPushButton(abe::DlgStr(m_params.dialogId, 2), this);
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    m_help = new QPushButton(abe::DlgStr(m_params.dialogId, 1080), this);
    m_help->setObjectName(QStringLiteral("helpButton"));
    connect(m_ok, &QPushButton::clicked, this, &CDlgEditFrame::accept);
    connect(m_cancel, &QPushButton::clicked, this, &CDlgEditFrame::reject);
    const int help = m_params.helpContext;
    connect(m_help, &QPushButton::clicked, this, [help] { abe::OpenHelpTopic(help); });

    setWindowIcon(abe::DialogIcon(m_params.iconId));
}

CDlgEditFrame::~CDlgEditFrame() = default;

void CDlgEditFrame::AddField(const QString& label, QWidget* field)
{
    auto* l = new QLabel(label, this);
    l->setBuddy(field);
    // rowCount is the first free row. The name sits in row 1, so the first added field lands in
    // row 2 and the next in row 3.
    const int row = m_grid->rowCount();
    // Top alignment keeps the label beside the first line of a tall field.
    m_grid->addWidget(l, row, 0, Qt::AlignTop);
    m_grid->addWidget(field, row, 1, 1, 2);
    m_fields.append(field);
}

void CDlgEditFrame::FinishFrame()
{
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_help);
    auto* top = new QVBoxLayout(this);
    top->addLayout(m_grid);
    if (m_params.hasList) {
        auto* listBox = new QHBoxLayout;
        listBox->addWidget(m_list, 1);
        auto* side = new QVBoxLayout;
        side->addWidget(m_membership);
        side->addStretch();
        listBox->addLayout(side);
        top->addWidget(m_listLabel);
        top->addLayout(listBox, 1);
    } else {
        // Left out of the layout, these widgets would otherwise appear on top of the others in the
        // dialog's corner.
        m_listLabel->hide();
        m_list->hide();
        m_membership->hide();
    }
    top->addLayout(buttons);

    // FillList runs for dialogs without a list too; its result enables the list and the button
    // together.
    const bool usable = FillList();
    m_list->setEnabled(usable);
    m_membership->setEnabled(usable);
    UpdateCaption();

    QList<QWidget*> order = m_fields;
    if (m_params.hasList)
        order << m_list << m_membership;
    order << m_ok << m_cancel << m_help;
    // The ID edit and its box come last in the chain although they stand at the top, as the edit
    // is normally locked and the name is what the user goes to first.
    if (m_params.hasId)
        order << m_idEdit << m_specify;
    // Links each widget to the one before it, so the loop starts at 1; the chain must hold the
    // widgets in their final order.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
    m_nameEdit->setFocus();
}

QString CDlgEditFrame::IdText() const
{
    // Dialogs without an ID field have no edit, and their ID text is empty.
    return m_idEdit ? m_idEdit->text() : QString();
}

QString CDlgEditFrame::NameText() const
{
    return m_nameEdit->text();
}

void CDlgEditFrame::UpdateCaption()
{
    // The ID is shown as a number, so the padding zeros of the edit do not appear in the caption.
    if (m_params.hasId)
        setWindowTitle(abe::FormatStr(m_params.captionId, {QString::number(AdrTextToInt(IdText())), NameText()}));
    else
        setWindowTitle(abe::FormatStr(m_params.captionId, {NameText()}));
}

// Unticking the box discards a typed ID and restores the initial one. The setText call also
// refreshes the caption through EditChanged.
void CDlgEditFrame::OnSpecify()
{
    if (m_specify->isChecked()) {
        m_idEdit->setEnabled(true);
    } else {
        m_idEdit->setText(m_initialIdText);
        m_idEdit->setEnabled(false);
    }
}

// Line edits and plain text edits get their content selected so that typing replaces it; other
// widgets only receive the focus.
void CDlgEditFrame::FocusField(QWidget* field)
{
    if (auto* edit = qobject_cast<QLineEdit*>(field)) {
        edit->selectAll();
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(field)) {
        text->selectAll();
        text->ensureCursorVisible();
    }
    field->setFocus();
}

// A runner set by SetDialogRunner takes the place of exec, and its return value is treated as the
// dialog's result code.
int CDlgEditFrame::RunChild(QDialog& dialog)
{
    return m_runDialog ? m_runDialog(dialog) : dialog.exec();
}

bool CDlgEditFrame::RunMemberPicker(quint16 mode, quint16 bookKind, int limit, const IdMemberList& selectable,
                                    const IdMemberList& current, IdMemberList& result)
{
    // The parameter block only points to the caller's two lists, so they must outlive the picker;
    // both it and the block end with this call.
    _EDITMEMBERPARAM param;
    param.selectable = &selectable;
    param.current = &current;
    param.mode = mode;
    param.bigIcon = abe::DialogIcon(m_params.iconId);
    param.caption = windowTitle();
    param.itemIcon = param.bigIcon;
    // The flag is the reverse of listIdColumn: a list with an ID column passes 0.
    param.noIdColumn = m_params.listIdColumn ? 0 : 1;
    param.bookKind = bookKind;
    param.limit = limit;

    CDlgAioPcEditMember picker(param, result, m_snapshot, m_prompt, this);
    return RunChild(picker) == QDialog::Accepted;
}

// Each step that fails returns early and leaves the dialog open. Empty fields come first, then the
// ID, the subclass's own checks, the write, the question about an occupied ID and the final
// confirmation.
void CDlgEditFrame::accept()
{
    // Required fields, all named in one message.
    QStringList empty;
    const QList<std::pair<int, QString>> required = RequiredFields();
    for (const auto& [labelId, text] : required) {
        if (text.isEmpty())
            empty.append(abe::Str(labelId));
    }
    if (!empty.isEmpty()) {
        m_prompt.MessageText(abe::Str(123) + empty.join(u'\n'), abe::MsgButtons::Ok, abe::MsgIcon::Warning);
        return;
    }
    // Without an ID field the record keeps the ID it came with.
    quint16 id = m_initialId;
    if (m_params.hasId && !CheckIDText(m_prompt, IdText(), m_params.idMax, &id)) {
        FocusField(m_idEdit);
        return;
    }
    if (!CheckFields() || !ConfirmSameEntry())
        return;
    try {
        WriteRecord(id);
    } catch (int) {
        return; // the ID was refused; the range check above makes this unreachable
    }
    // Asks only when the ID was changed to one already in use. Starting from 5, keeping 5 asks
    // nothing, while typing 8 asks if the snapshot has an 8. Anything but OK returns to the
    // dialog.
    if (m_params.hasId && id != m_initialId && TargetExists(id) &&
        m_prompt.Message(61300, abe::MsgButtons::OkCancel, abe::MsgIcon::Warning) != abe::IDOK)
        return;
    if (!ConfirmSave())
        return;
    QDialog::accept();
}
