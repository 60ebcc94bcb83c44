/*
 * Keeps a list of rows, each an ID with a name, and sorts them by either one. AddRow stores the
 * record ID as item data on column 0, and row lookup and sorting read it from there rather than
 * from the text shown. A header click goes through HeaderClick to SortBy, which takes the rows
 * out, orders them and puts them back. SetupColumns must come before the first AddRow, because it
 * decides which column takes the name.
 */
#include "dialogs/CDlgListCtrl.h"

#include "dialogs/CElidedTipDelegate.h"

#include "model/AdrFormat.h"
#include "model/NameOrder.h"
#include "resources/StringTable.h"

#include <QHeaderView>

#include <algorithm>

namespace {
constexpr int kIdRole = Qt::UserRole;

} // namespace

CDlgListCtrl::CDlgListCtrl(QWidget* parent) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSortingEnabled(false);
    header()->setSectionsClickable(true);
    header()->setSortIndicatorShown(true);
    header()->setStretchLastSection(true);
    connect(header(), &QHeaderView::sectionClicked, this, &CDlgListCtrl::HeaderClick);
    CElidedTipDelegate::Install(this);
}

void CDlgListCtrl::SetupColumns(bool idColumn, const QString& nameTitle, int idWidth, int nameWidth)
{
    m_idColumn = idColumn;
    if (idColumn) {
        setHeaderLabels({abe::Str(61215), nameTitle});
        setColumnWidth(0, idWidth);
        setColumnWidth(1, nameWidth);
    } else {
        setHeaderLabels({nameTitle});
        setColumnWidth(0, nameWidth);
    }
}

QTreeWidgetItem* CDlgListCtrl::AddRow(quint16 id, const QString& name)
{
    auto* item = new QTreeWidgetItem(this);
    if (m_idColumn) {
        item->setText(0, AdrFormatID(id));
        item->setText(1, name);
    } else {
        item->setText(0, name);
    }
    if (!m_itemIcon.isNull())
        item->setIcon(0, m_itemIcon);
    item->setData(0, kIdRole, id);
    return item;
}

void CDlgListCtrl::AddRows(const IdMemberList& rows)
{
    for (const _IDMEMBER& m : rows)
        AddRow(m.id, m.name);
}

quint16 CDlgListCtrl::RowID(const QTreeWidgetItem* item)
{
    return item ? quint16(item->data(0, kIdRole).toUInt()) : 0;
}

IdMemberList CDlgListCtrl::Rows() const
{
    IdMemberList out;
    const int nameColumn = m_idColumn ? 1 : 0;
    for (int i = 0; i < topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = topLevelItem(i);
        out.append({RowID(item), item->text(nameColumn)});
    }
    return out;
}

QList<quint16> CDlgListCtrl::RowIDs() const
{
    QList<quint16> out;
    for (int i = 0; i < topLevelItemCount(); ++i)
        out.append(RowID(topLevelItem(i)));
    return out;
}

// Names come from the map given to SetNameMap, not from the row text. An ID missing from the map
// compares as an empty name, so the map must be set before a sort by name.
bool CDlgListCtrl::LessThan(quint16 a, quint16 b, bool byName) const
{
    if (!byName)
        return a < b;
    return abe::CompareNames(m_names.value(a), m_names.value(b)) < 0;
}

// Without an ID column, column 0 holds the name, so a sort by column 0 is then a sort by name.
void CDlgListCtrl::SortBy(int column, bool ascending)
{
    m_sortColumn = column;
    m_shownAscending = ascending;
    const bool byName = !m_idColumn || column != 0;

    // Selection and current row are noted first, since taking an item out of the tree loses both.
    const QList<QTreeWidgetItem*> selected = selectedItems();
    QTreeWidgetItem* current = currentItem();
    QList<QTreeWidgetItem*> items;
    while (topLevelItemCount() > 0)
        items.append(takeTopLevelItem(0));
    // A descending sort swaps the arguments instead of reversing the result, so rows with equal
    // keys keep their order both ways.
    std::stable_sort(items.begin(), items.end(), [&](const QTreeWidgetItem* x, const QTreeWidgetItem* y) {
        return ascending ? LessThan(RowID(x), RowID(y), byName) : LessThan(RowID(y), RowID(x), byName);
    });
    addTopLevelItems(items);
    if (current)
        setCurrentItem(current, 0, QItemSelectionModel::NoUpdate);
    for (QTreeWidgetItem* item : selected)
        item->setSelected(true);
    header()->setSortIndicator(column, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    m_nextAscending = !ascending;
}

void CDlgListCtrl::HeaderClick(int column)
{
    // After an ascending sort by column 0, a click on column 0 sorts descending, while a click on
    // column 1 starts ascending.
    const bool ascending = column != m_sortColumn ? true : m_nextAscending;
    SortBy(column, ascending);
}

void CDlgListCtrl::Resort()
{
    SortBy(m_sortColumn, m_shownAscending);
}

// The base method is not called, so Qt starts no drag of its own and the signal is the whole
// effect.
void CDlgListCtrl::startDrag(Qt::DropActions)
{
    Q_EMIT BeginDrag();
}
