/*
 * Presents a CDistDeviceList to Qt views and announces its changes in the order Qt requires. The
 * list holds the rules and the data; the methods here work out which rows a change will touch,
 * make the begin call, change the list, then make the end call. Changes that leave the rows in
 * place are followed by dataChanged instead. Sorting uses the row keys to move the views'
 * persistent indexes along with their rows.
 */
#include "distribution/CDistListModel.h"

#include "distribution/DistributionRules.h"
#include "resources/StringTable.h"

#include <algorithm>

namespace {

// Header strings: "Name", "Address", "Password", "Status".
constexpr int kHeaderIds[CDistListModel::kColumnCount] = {154, 150, 152, 153};

} // namespace

CDistListModel::CDistListModel(QObject* parent) : QAbstractTableModel(parent) {}

int CDistListModel::rowCount(const QModelIndex& parent) const
{
    // A table has no child rows, so any valid parent gets 0.
    return parent.isValid() ? 0 : m_list.Count();
}

int CDistListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant CDistListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_list.Count())
        return {};
    const CDistDeviceList::Row& row = m_list.At(index.row());
    // The key is the same for every column, so a view can find a row again from any of its cells.
    if (role == kKeyRole)
        return QVariant::fromValue(row.key);
    if (role == Qt::CheckStateRole && index.column() == kName)
        return row.checked ? Qt::Checked : Qt::Unchecked;
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case kName:
        return row.item.strName;
    case kAddress:
        return row.item.strAddress;
    case kPassword:
        return abe::PanelLockMarker(row.item.nPassword);
    case kStatus:
        return abe::DistStatusText(row.item.nStatus);
    default:
        return {};
    }
}

QVariant CDistListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= kColumnCount)
        return {};
    return abe::Str(kHeaderIds[section]);
}

Qt::ItemFlags CDistListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == kName)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

bool CDistListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::CheckStateRole || index.column() != kName)
        return false;
    // Anything but Qt::Checked, a partial check included, clears the tick.
    return SetChecked(index.row(), value.toInt() == Qt::Checked);
}

bool CDistListModel::SetChecked(int row, bool on)
{
    // Tested before the list is asked, because the list also returns false for a bad row and that
    // must not be reported as TickRefused.
    if (row < 0 || row >= m_list.Count())
        return false;
    if (!m_list.SetChecked(row, on)) {
        Q_EMIT TickRefused();
        return false;
    }
    const QModelIndex cell = index(row, kName);
    Q_EMIT dataChanged(cell, cell, {Qt::CheckStateRole});
    return true;
}

void CDistListModel::RowsChanged()
{
    // An empty list has no valid corner cells to build the range from.
    if (m_list.Count() > 0)
        Q_EMIT dataChanged(index(0, 0), index(m_list.Count() - 1, kColumnCount - 1));
}

void CDistListModel::BeginSearch()
{
    // The rows are all replaced at once, so a reset is used; persistent indexes held by views
    // become invalid with it.
    beginResetModel();
    m_list.BeginSearch();
    endResetModel();
}

void CDistListModel::AddFound(int position, const _SEARCHRESULT& result)
{
    // Qt must be told the real row before the insertion. The position is therefore clamped here as
    // the list does it, and the list's own clamp then changes nothing.
    const int at = std::clamp(position, 0, m_list.Count());
    beginInsertRows({}, at, at);
    m_list.AddFound(at, result);
    endInsertRows();
}

void CDistListModel::EndSearch()
{
    // The rows to append are known only once the merge has run, so it runs on a copy.
    const int before = m_list.Count();
    CDistDeviceList copy = m_list;
    const int appended = copy.EndSearch();
    // With 5 rows before and 2 appended, rows 5 to 6 are announced while m_list still has 5.
    if (appended > 0)
        beginInsertRows({}, before, before + appended - 1);
    // Taken over even when nothing was appended, since the merge also drops the previous rows and
    // ends the searching state.
    m_list = std::move(copy);
    if (appended > 0)
        endInsertRows();
}

int CDistListModel::AddManual(const QString& address)
{
    // The list makes the same test, but by then beginInsertRows would have announced a row that
    // never comes.
    if (address.isEmpty() || m_list.Contains(address))
        return -1;
    const int at = m_list.Count();
    beginInsertRows({}, at, at);
    m_list.AddManual(address);
    endInsertRows();
    return at;
}

CDistDeviceList::ApplyResult CDistListModel::ApplySettings(const QList<int>& rows, const QString& passwordText,
                                                           bool tick)
{
    const auto result = m_list.ApplySettings(rows, passwordText, tick);
    // LimitReached also needs the update, because passwords and some ticks have changed. The
    // refusal is reported by the return value alone; TickRefused is not emitted here.
    if (result != CDistDeviceList::ApplyResult::Incomplete)
        RowsChanged();
    return result;
}

void CDistListModel::SortBy(int column, bool ascending)
{
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Row numbers lose their meaning in the sort, so the key behind each persistent index is noted
    // first and looked up afterwards. If the row with key 7 moves from 0 to 3, its index moves
    // from row 0 to row 3 in the same column. Both lists must stay in the same order, as Qt pairs
    // them by position.
    const QModelIndexList before = persistentIndexList();
    std::vector<quint64> keys;
    keys.reserve(size_t(before.size()));
    for (const QModelIndex& i : before)
        keys.push_back(m_list.At(i.row()).key);
    m_list.Sort(column, ascending);
    QModelIndexList after;
    after.reserve(before.size());
    for (qsizetype i = 0; i < before.size(); ++i)
        after.append(index(m_list.IndexOfKey(keys[size_t(i)]), before[i].column()));
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

bool CDistListModel::ApplyResults(const std::vector<CDistDeviceList::SendResult>& results)
{
    const bool allSent = m_list.ApplyResults(results);
    // Needed whatever the outcome: failures change the status text, and successes clear the tick
    // as well.
    RowsChanged();
    return allSent;
}
