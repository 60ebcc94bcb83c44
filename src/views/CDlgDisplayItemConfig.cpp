/*
 * Edits a column order in two lists that together hold every choosable column once. The
 * constructor splits the ids between the lists, MoveRows carries the selection from one to the
 * other for the buttons, double-clicks and drops, and MoveRow shifts a row inside the right list.
 * The button states are derived from the selections and row counts. Only accept writes back
 * through m_order, a reference, so the caller's order has to outlive the dialog.
 */
#include "views/CDlgDisplayItemConfig.h"

#include "dialogs/CDlgListCtrl.h"
#include "dialogs/CListPairDrag.h"
#include "platform/ExternalOpen.h"
#include "resources/HelpContexts.h"
#include "resources/StringTable.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int kDialogId = 132;
constexpr int kHelpContext = abe::HELP_CUSTOMIZE_VIEW;
constexpr int kStrFirstColumnTitle = 61213;
// Ids 0 and 1 are fixed and never listed; the choosable ones run up to, but not including,
// kColumnCount, so from 2 to 15.
constexpr quint16 kFirstChoosable = 2;
constexpr quint16 kColumnCount = 16;
// Must run without gaps from kFirstChoosable: OnReset fills the left list from the last id + 1,
// here 6, so a skipped id would land in neither list.
constexpr quint16 kResetShown[] = {2, 3, 4, 5};
constexpr int kListWidth = 220;

// The first selected row, or -1.
int FirstSelected(const CDlgListCtrl* list)
{
    int first = -1;
    for (QTreeWidgetItem* item : list->selectedItems()) {
        const int row = list->indexOfTopLevelItem(item);
        if (first < 0 || row < first)
            first = row;
    }
    return first;
}

// Makes the item current and selected in one step. With clearOthers it replaces the selection;
// without, it adds to it, which lets MoveRows leave a whole moved group selected. The keyboard
// focus does not change.
void SelectAndFocus(CDlgListCtrl* list, QTreeWidgetItem* item, bool clearOthers)
{
    const QModelIndex index = list->indexFromItem(item);
    auto flags = QItemSelectionModel::Select | QItemSelectionModel::Rows;
    if (clearOthers)
        flags |= QItemSelectionModel::Clear;
    list->selectionModel()->setCurrentIndex(index, flags);
    list->scrollToItem(item);
}
} // namespace

CDlgDisplayItemConfig::CDlgDisplayItemConfig(ColumnOrder& order, const std::vector<_COLUMNDATA>& columns,
                                             QWidget* parent)
    : QDialog(parent), m_order(order), m_columns(columns)
{
    setObjectName(QStringLiteral("CDlgDisplayItemConfig"));
    setWindowTitle(abe::DlgStr(kDialogId, 0));

    const auto makeList = [this](const char* name) {
        auto* list = new CDlgListCtrl(this);
        list->setObjectName(QLatin1String(name));
        list->SetupColumns(false, QString(), 0, kListWidth);
        list->header()->hide();
        list->header()->setSectionResizeMode(QHeaderView::Stretch);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setMinimumWidth(kListWidth);
        list->header()->setSectionsClickable(false);
        list->setDragEnabled(true);
        list->setDragDropMode(QAbstractItemView::DragOnly);
        // Mouse events of an item view arrive at its viewport, so eventFilter has to watch that
        // and not the list.
        list->viewport()->installEventFilter(this);
        connect(list, &CDlgListCtrl::BeginDrag, this, [this, list] { BeginDragFrom(list); });
        return list;
    };
    m_left = makeList("leftList");
    m_right = makeList("rightList");
    // Needs both lists to exist. A drop ends in the same MoveRows as the buttons.
    m_drag =
        new CListPairDrag(this, m_left, m_right, [this](CDlgListCtrl* from, CDlgListCtrl* to) { MoveRows(from, to); });
    auto* leftLabel = new QLabel(abe::DlgStr(kDialogId, 1017), this);
    leftLabel->setBuddy(m_left);
    auto* rightLabel = new QLabel(abe::DlgStr(kDialogId, 1018), this);
    rightLabel->setBuddy(m_right);

    const auto makeButton = [this](int control, const char* name) {
        auto* button = new QPushButton(abe::DlgStr(kDialogId, control), this);
        button->setObjectName(QLatin1String(name));
        // An auto-default button would take over the Enter key when focused; without it Enter
        // stays with OK.
        button->setAutoDefault(false);
        return button;
    };
    m_add = makeButton(1021, "addButton");
    m_delete = makeButton(1022, "deleteButton");
    m_up = makeButton(1024, "upButton");
    m_down = makeButton(1023, "downButton");
    m_reset = makeButton(1025, "resetButton");
    auto* help = makeButton(1080, "helpButton");
    auto* ok = makeButton(1, "okButton");
    ok->setDefault(true);
    auto* cancel = makeButton(2, "cancelButton");

    auto* middle = new QVBoxLayout;
    middle->addStretch();
    middle->addWidget(m_add);
    middle->addWidget(m_delete);
    middle->addStretch();
    auto* side = new QVBoxLayout;
    side->addStretch();
    side->addWidget(m_up);
    side->addWidget(m_down);
    side->addStretch();
    auto* grid = new QGridLayout;
    grid->addWidget(leftLabel, 0, 0);
    grid->addWidget(m_left, 1, 0);
    grid->addLayout(middle, 1, 1);
    grid->addWidget(rightLabel, 0, 2);
    grid->addWidget(m_right, 1, 2);
    grid->addLayout(side, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_reset);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    auto* top = new QVBoxLayout(this);
    top->addLayout(grid);
    top->addLayout(buttons);

    // Right: the displayed columns after the fixed two, in display order. Ids that are not
    // choosable columns or come twice are left out, so stored rubbish cannot show a bad row.
    std::vector<quint16> shown;
    // A stored order of 0, 1, 4, 4, 20, 3 shows 4 and 3; the left list then gets 2 and 5 to 15.
    for (const quint16 id : m_order) {
        if (id < kFirstChoosable || id >= kColumnCount || std::find(shown.begin(), shown.end(), id) != shown.end())
            continue;
        shown.push_back(id);
        m_right->AddRow(id, TitleOf(id));
    }
    // Left: every other choosable column, by id.
    for (quint16 id = kFirstChoosable; id < kColumnCount; ++id) {
        if (std::find(shown.begin(), shown.end(), id) == shown.end())
            m_left->AddRow(id, TitleOf(id));
    }

    connect(m_add, &QPushButton::clicked, this, &CDlgDisplayItemConfig::OnAdd);
    connect(m_delete, &QPushButton::clicked, this, &CDlgDisplayItemConfig::OnDelete);
    connect(m_up, &QPushButton::clicked, this, &CDlgDisplayItemConfig::OnUp);
    connect(m_down, &QPushButton::clicked, this, &CDlgDisplayItemConfig::OnDown);
    connect(m_reset, &QPushButton::clicked, this, &CDlgDisplayItemConfig::OnReset);
    connect(help, &QPushButton::clicked, this, [] { abe::OpenHelpTopic(kHelpContext); });
    connect(ok, &QPushButton::clicked, this, &CDlgDisplayItemConfig::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_left->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CDlgDisplayItemConfig::OnLeftSelection);
    connect(m_right->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CDlgDisplayItemConfig::OnRightSelection);

    // Nothing is selected on the right yet. Selecting the first left row below enables Add through
    // the signal connected above.
    m_up->setEnabled(false);
    m_down->setEnabled(false);
    OnLeftSelection();
    if (QTreeWidgetItem* first = m_left->topLevelItem(0)) {
        SelectAndFocus(m_left, first, true);
        m_left->setFocus(Qt::OtherFocusReason);
    }
}

CDlgDisplayItemConfig::~CDlgDisplayItemConfig() = default;

QString CDlgDisplayItemConfig::TitleOf(quint16 id) const
{
    // A title from the column data wins; a missing or empty one falls back on the string table,
    // where id 5 is 61213 + 5 = 61218.
    if (id < m_columns.size() && !m_columns[id].strTitle.isEmpty())
        return m_columns[id].strTitle;
    return abe::Str(kStrFirstColumnTitle + id);
}

void CDlgDisplayItemConfig::OnLeftSelection()
{
    m_add->setEnabled(FirstSelected(m_left) >= 0);
    m_delete->setEnabled(FirstSelected(m_right) >= 0);
}

void CDlgDisplayItemConfig::OnRightSelection()
{
    OnLeftSelection();
    UpdateMoveButtons();
}

void CDlgDisplayItemConfig::UpdateMoveButtons()
{
    // Both buttons go by the first selected row: of 4 rows, row 0 can only go down and row 3 only
    // up.
    const int row = FirstSelected(m_right);
    m_up->setEnabled(row > 0);
    m_down->setEnabled(row >= 0 && row < m_right->topLevelItemCount() - 1);
}

// Rebuilds each selected row in the destination from its id and text and deletes the old item, so
// pointers to the items and other data in them do not survive a move.
void CDlgDisplayItemConfig::MoveRows(CDlgListCtrl* source, CDlgListCtrl* destination)
{
    if (FirstSelected(source) < 0)
        return;
    destination->clearSelection();
    // One row at a time, in list order, so the rows keep their order at the destination end.
    for (int row = FirstSelected(source); row >= 0; row = FirstSelected(source)) {
        // Taking the row out also removes it from the selection, which is how the loop advances
        // and ends.
        QTreeWidgetItem* item = source->takeTopLevelItem(row);
        const quint16 id = CDlgListCtrl::RowID(item);
        const QString text = item->text(0);
        delete item;
        SelectAndFocus(destination, destination->AddRow(id, text), false);
    }
    // The source's current row becomes selected, so the same button can be pressed again for the
    // next row.
    if (QTreeWidgetItem* focused = source->currentItem())
        focused->setSelected(true);
    OnRightSelection();
}

void CDlgDisplayItemConfig::OnAdd()
{
    MoveRows(m_left, m_right);
}

void CDlgDisplayItemConfig::OnDelete()
{
    MoveRows(m_right, m_left);
}

void CDlgDisplayItemConfig::MoveRow(int step)
{
    const int row = FirstSelected(m_right);
    if (row < 0)
        return;
    // The target is the index after the removal: of rows A B C, moving A by 1 takes it out and
    // inserts it at 1, giving B A C. The clamp keeps the first row from going up and the last from
    // going down.
    const int to = std::clamp(row + step, 0, m_right->topLevelItemCount() - 1);
    QTreeWidgetItem* item = m_right->takeTopLevelItem(row);
    m_right->insertTopLevelItem(to, item);
    // Taking the row out dropped its selection, so it is set again; further selected rows are
    // cleared, as just the first one moves.
    SelectAndFocus(m_right, item, true);
    UpdateMoveButtons();
}

void CDlgDisplayItemConfig::OnUp()
{
    MoveRow(-1);
}

void CDlgDisplayItemConfig::OnDown()
{
    MoveRow(1);
}

void CDlgDisplayItemConfig::OnReset()
{
    m_left->clear();
    m_right->clear();
    for (const quint16 id : kResetShown)
        m_right->AddRow(id, TitleOf(id));
    for (quint16 id = kResetShown[std::size(kResetShown) - 1] + 1; id < kColumnCount; ++id)
        m_left->AddRow(id, TitleOf(id));
    OnRightSelection();
}

void CDlgDisplayItemConfig::accept()
{
    // The two fixed columns come first, so right rows 4, 2 give 0, 1, 4, 2. The order is complete
    // before it replaces the caller's.
    ColumnOrder order{0, 1};
    for (const quint16 id : m_right->RowIDs())
        order.push_back(id);
    m_order = std::move(order);
    QDialog::accept();
}

// Dragging --------------------------------------------------------------------------------------

bool CDlgDisplayItemConfig::BeginDragFrom(CDlgListCtrl* source)
{
    if (!source || m_drag->IsDragging())
        return false;
    // The drag shows the text of the first selected row, while a drop hands MoveRows the two lists
    // and so moves the whole selection.
    const int row = FirstSelected(source);
    if (row < 0)
        return false;
    return m_drag->Begin(source, source->topLevelItem(row)->text(0));
}

void CDlgDisplayItemConfig::DragMoveTo(const QPoint& globalPos)
{
    m_drag->MoveTo(globalPos);
}

void CDlgDisplayItemConfig::DropAt(const QPoint& globalPos)
{
    m_drag->DropAt(globalPos);
}

void CDlgDisplayItemConfig::CancelDrag()
{
    m_drag->Cancel();
}

bool CDlgDisplayItemConfig::IsDragging() const
{
    return m_drag->IsDragging();
}

QLabel* CDlgDisplayItemConfig::DragImage() const
{
    return m_drag->Image();
}

bool CDlgDisplayItemConfig::eventFilter(QObject* watched, QEvent* event)
{
    // The move works on the selection, not on the event's position. Returning true keeps the list
    // from handling the double-click as well.
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == m_left->viewport()) {
            OnAdd();
            return true;
        }
        if (watched == m_right->viewport()) {
            OnDelete();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
