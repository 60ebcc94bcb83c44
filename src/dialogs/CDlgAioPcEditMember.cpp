/*
 * Lets the user choose members by moving rows between two lists. The constructor puts the current
 * members on the right and the remaining selectable rows on the left. Buttons, double-clicks and
 * drops all end in OnAdd or OnDelete, and so in MoveRows, which applies the member limit to
 * additions only. The caller's result list is written in accept alone, so a cancelled dialog
 * leaves it as it was.
 */
#include "dialogs/CDlgAioPcEditMember.h"

#include "dialogs/CDlgListCtrl.h"
#include "dialogs/CListPairDrag.h"
#include "dialogs/DlgBook.h"
#include "dialogs/ScreenFit.h"
#include "model/CAdrData.h"
#include "model/UserPrompt.h"
#include "platform/ExternalOpen.h"
#include "resources/HelpContexts.h"
#include "resources/StringTable.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

namespace {
constexpr int kDialogId = 138;
constexpr int kHelpContext = abe::HELP_MEMBERSHIP_PICKER;

// Maps an entry book to the book that holds its groups, which LimitAllows needs to look up a group
// by ID. Any kind other than e-mail or PC fax is treated as printer fax.
quint16 GroupKindOf(quint16 bookKind)
{
    switch (bookKind) {
    case _EDITMEMBERPARAM::BookAioEmail:
        return ADR_AIOEMAILGROUP;
    case _EDITMEMBERPARAM::BookPcFax:
        return ADR_PCFAXGROUP;
    default:
        return ADR_AIOFAXGROUP;
    }
}
} // namespace

// The result list, snapshot and prompt are held by reference and must outlive the dialog. The
// parameters are copied, but the lists they point to are read only in this constructor.
CDlgAioPcEditMember::CDlgAioPcEditMember(const _EDITMEMBERPARAM& param, IdMemberList& result, const CAdrData& snapshot,
                                         abe::IUserPrompt& prompt, QWidget* parent)
    : QDialog(parent), m_param(param), m_result(result), m_snapshot(snapshot), m_prompt(prompt)
{
    setObjectName(QStringLiteral("CDlgAioPcEditMember"));
    abe::KeepOnScreen(this);
    if (!m_param.bigIcon.isNull())
        setWindowIcon(m_param.bigIcon);
    if (!m_param.caption.isEmpty())
        setWindowTitle(m_param.caption);

    // The mode turns the meaning of the rows round: they are either the groups one entry belongs
    // to or the members of one group. Labels, column title and limit rule all follow from it.
    const bool groupsOfEntry = m_param.mode == _EDITMEMBERPARAM::GroupsOfEntry;
    m_leftLabel = new QLabel(abe::Str(groupsOfEntry ? 61292 : 61290), this);
    m_leftLabel->setObjectName(QStringLiteral("leftLabel"));
    m_rightLabel = new QLabel(abe::Str(groupsOfEntry ? 61301 : 61291), this);
    m_rightLabel->setObjectName(QStringLiteral("rightLabel"));
    m_left = new CDlgListCtrl(this);
    m_left->setObjectName(QStringLiteral("leftList"));
    m_right = new CDlgListCtrl(this);
    m_right->setObjectName(QStringLiteral("rightList"));
    // Only the source list matters: with two lists, a drop from the left one can only mean adding
    // and a drop from the right one deleting.
    m_drag = new CListPairDrag(this, m_left, m_right,
                               [this](CDlgListCtrl* from, CDlgListCtrl*) { from == m_left ? OnAdd() : OnDelete(); });
    m_leftLabel->setBuddy(m_left);
    m_rightLabel->setBuddy(m_right);
    m_add = new QPushButton(abe::DlgStr(kDialogId, 1046), this);
    m_add->setObjectName(QStringLiteral("addButton"));
    m_delete = new QPushButton(abe::DlgStr(kDialogId, 1022), this);
    m_delete->setObjectName(QStringLiteral("deleteButton"));
    auto* ok = new QPushButton(abe::DlgStr(kDialogId, 1), this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(abe::DlgStr(kDialogId, 2), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    auto* help = new QPushButton(abe::DlgStr(kDialogId, 1080), this);
    help->setObjectName(QStringLiteral("helpButton"));

    auto* grid = new QGridLayout;
    grid->addWidget(m_leftLabel, 0, 0);
    grid->addWidget(m_left, 1, 0);
    auto* middle = new QVBoxLayout;
    middle->addStretch();
    middle->addWidget(m_add);
    middle->addWidget(m_delete);
    middle->addStretch();
    grid->addLayout(middle, 1, 1);
    grid->addWidget(m_rightLabel, 0, 2);
    grid->addWidget(m_right, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    auto* top = new QVBoxLayout(this);
    top->addLayout(grid);
    top->addLayout(buttons);

    const bool idColumn = m_param.noIdColumn == 0;
    const QString nameTitle = abe::Str(groupsOfEntry ? 61247 : 61216);
    // A null pointer for either list counts as an empty list.
    const IdMemberList selectable = m_param.selectable ? *m_param.selectable : IdMemberList();
    const IdMemberList current = m_param.current ? *m_param.current : IdMemberList();
    QSet<quint16> currentIds;
    for (const _IDMEMBER& m : current)
        currentIds.insert(m.id);
    const QHash<quint16, QString> names = DlgBook::NameMap(selectable);
    for (CDlgListCtrl* list : {m_left, m_right}) {
        list->SetupColumns(idColumn, nameTitle, 60, 150);
        // Room for the columns, both frame edges and 4 pixels to spare: with a frame width of 1
        // this gives 60 + 150 + 2 + 4 = 216, or 156 without the ID column.
        list->setMinimumWidth((idColumn ? 60 : 0) + 150 + 2 * list->frameWidth() + 4);
        list->SetItemIcon(m_param.itemIcon);
        list->SetNameMap(names);
        list->setDragEnabled(true);
        list->setDragDropMode(QAbstractItemView::DragOnly);
        // UpdateButtons uses both lists and both buttons, so all four have to exist before a
        // selection change can reach it.
        connect(list, &QTreeWidget::itemSelectionChanged, this, &CDlgAioPcEditMember::UpdateButtons);
        connect(list, &CDlgListCtrl::BeginDrag, this, [this, list] { BeginDragFrom(list); });
    }
    for (const _IDMEMBER& m : selectable) {
        // A row already chosen must not appear on the left too: with 1, 2, 3 selectable and 2
        // current, the left list gets 1 and 3.
        if (!currentIds.contains(m.id))
            m_left->AddRow(m.id, m.name);
    }
    // Current members are added without checking them against the selectable list, so one that is
    // no longer selectable still shows and is kept on OK.
    m_right->AddRows(current);
    m_left->SortBy(0, true);
    m_right->SortBy(0, true);
    if (m_left->topLevelItemCount() > 0) {
        m_left->setCurrentItem(m_left->topLevelItem(0));
        m_left->topLevelItem(0)->setSelected(true);
    }
    m_left->setFocus();
    UpdateButtons();

    connect(m_left, &QTreeWidget::itemDoubleClicked, this, &CDlgAioPcEditMember::OnAdd);
    connect(m_right, &QTreeWidget::itemDoubleClicked, this, &CDlgAioPcEditMember::OnDelete);
    connect(m_add, &QPushButton::clicked, this, &CDlgAioPcEditMember::OnAdd);
    connect(m_delete, &QPushButton::clicked, this, &CDlgAioPcEditMember::OnDelete);
    connect(ok, &QPushButton::clicked, this, &CDlgAioPcEditMember::accept);
    connect(cancel, &QPushButton::clicked, this, &CDlgAioPcEditMember::reject);
    connect(help, &QPushButton::clicked, this, [] { abe::OpenHelpTopic(kHelpContext); });
}

CDlgAioPcEditMember::~CDlgAioPcEditMember() = default;

void CDlgAioPcEditMember::accept()
{
    // Has to come before QDialog::accept, so that the result is filled by the time the caller sees
    // the dialog closed.
    m_result = m_right->Rows();
    QDialog::accept();
}

void CDlgAioPcEditMember::UpdateButtons()
{
    m_add->setEnabled(!m_left->selectedItems().isEmpty());
    m_delete->setEnabled(!m_right->selectedItems().isEmpty());
}

void CDlgAioPcEditMember::OnAdd()
{
    MoveRows(m_left, m_right);
}

void CDlgAioPcEditMember::OnDelete()
{
    MoveRows(m_right, m_left);
}

// Decides for the whole selection at once. For members of a group, the chosen rows and the right
// list are added up; for groups of an entry, each selected group must itself have room for one
// more.
bool CDlgAioPcEditMember::LimitAllows(const CDlgListCtrl* from) const
{
    const QList<QTreeWidgetItem*> selected = from->selectedItems();
    // With a limit of 10 and 8 rows on the right, 2 more make 10 and pass, while 3 would make 11
    // and are refused.
    if (m_param.mode == _EDITMEMBERPARAM::MembersOfGroup)
        return selected.size() + m_right->topLevelItemCount() <= m_param.limit;
    const quint16 groupKind = GroupKindOf(m_param.bookKind);
    for (const QTreeWidgetItem* item : selected) {
        const CAdrGroup* group = DlgBook::FindGroup(m_snapshot, groupKind, CDlgListCtrl::RowID(item));
        // The count comes from the snapshot, not from this dialog's lists. At a limit of 10, a
        // group of 9 passes and one of 10 refuses the whole selection; a group that is not found
        // sets no limit.
        if (group && group->GetMemberCount() >= m_param.limit)
            return false;
    }
    return true;
}

void CDlgAioPcEditMember::MoveRows(CDlgListCtrl* from, CDlgListCtrl* to)
{
    // Walks the rows from top to bottom to get them in display order, which selectedItems() does
    // not promise. The pointers are gathered first because the loop below removes rows from the
    // same list.
    QList<QTreeWidgetItem*> selected;
    for (int i = 0; i < from->topLevelItemCount(); ++i) {
        if (from->topLevelItem(i)->isSelected())
            selected.append(from->topLevelItem(i));
    }
    if (selected.isEmpty())
        return;
    // Nothing has been moved yet at this point, so a refusal leaves both lists and the selection
    // as they were.
    if (to == m_right && !LimitAllows(from)) {
        m_prompt.Message(selected.size() == 1 ? 118 : 119, abe::MsgButtons::Ok, abe::MsgIcon::Warning);
        return;
    }
    to->clearSelection();
    const bool idColumn = from->HasIdColumn();
    for (QTreeWidgetItem* item : selected) {
        const quint16 id = CDlgListCtrl::RowID(item);
        // The name sits in column 1 behind the ID, or in column 0 when there is no ID column.
        const QString name = item->text(idColumn ? 1 : 0);
        QTreeWidgetItem* added = to->AddRow(id, name);
        added->setSelected(true);
        // NoUpdate moves the current row without touching the selection; otherwise each added row
        // would deselect the ones added before it.
        to->setCurrentItem(added, 0, QItemSelectionModel::NoUpdate);
        // takeTopLevelItem hands ownership to the caller, so the row has to be deleted here. The
        // ID and name were read from it above.
        delete from->takeTopLevelItem(from->indexOfTopLevelItem(item));
    }
    // Selects the row that became current after the removal, so that pressing the same button
    // again moves the next one.
    if (QTreeWidgetItem* focused = from->currentItem())
        focused->setSelected(true);
    // Focus stays on the button just used while its list still has rows. Once that list is empty
    // the button will be disabled, so focus goes to the other list instead.
    if (from == m_left)
        (m_left->topLevelItemCount() > 0 ? static_cast<QWidget*>(m_add) : m_right)->setFocus();
    else
        (m_right->topLevelItemCount() > 0 ? static_cast<QWidget*>(m_delete) : m_left)->setFocus();
    UpdateButtons();
}

bool CDlgAioPcEditMember::BeginDragFrom(CDlgListCtrl* source)
{
    if (!source || m_drag->IsDragging())
        return false;
    const QList<QTreeWidgetItem*> selected = source->selectedItems();
    if (selected.isEmpty())
        return false;
    // The selection can come in any order, so the topmost row is found by comparing row positions.
    QTreeWidgetItem* first = selected.first();
    for (QTreeWidgetItem* item : selected) {
        if (source->indexOfTopLevelItem(item) < source->indexOfTopLevelItem(first))
            first = item;
    }
    // The drag image: the first selected row.
    return m_drag->Begin(source,
                         first->text(0) + (source->HasIdColumn() ? QStringLiteral("  ") + first->text(1) : QString()));
}

void CDlgAioPcEditMember::DragMoveTo(const QPoint& globalPos)
{
    m_drag->MoveTo(globalPos);
}

void CDlgAioPcEditMember::DropAt(const QPoint& globalPos)
{
    m_drag->DropAt(globalPos);
}

void CDlgAioPcEditMember::CancelDrag()
{
    m_drag->Cancel();
}

bool CDlgAioPcEditMember::IsDragging() const
{
    return m_drag->IsDragging();
}
