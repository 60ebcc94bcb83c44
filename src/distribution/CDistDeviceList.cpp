/*
 * Keeps the rows of the distribution list and applies the rules for changing them. A search runs
 * as BeginSearch, then AddFound per device, then EndSearch: the old rows wait in m_previous, found
 * devices take their settings back from there by address, and EndSearch settles the rest. A send
 * takes its items from the ticked rows and brings the results back by row number. Each row also
 * has a unique key, which identifies it when its position changes.
 */
#include "distribution/CDistDeviceList.h"

#include "discovery/DeviceAddress.h"
#include "distribution/DistributionRules.h"
#include "model/NameOrder.h"

#include <algorithm>

int CDistDeviceList::IndexOfKey(quint64 key) const
{
    for (int i = 0; i < Count(); ++i) {
        if (m_rows[size_t(i)].key == key)
            return i;
    }
    return -1;
}

int CDistDeviceList::TickedCount() const
{
    return int(std::count_if(m_rows.begin(), m_rows.end(), [](const Row& r) { return r.checked; }));
}

bool CDistDeviceList::Contains(const QString& address) const
{
    return std::any_of(m_rows.begin(), m_rows.end(), [&](const Row& r) { return r.item.strAddress == address; });
}

// Gives the row a fresh key. Keys start at 1, which leaves 0 free to mean "not listed before" in
// AddFound.
CDistDeviceList::Row CDistDeviceList::MakeRow(const _DEVICEITEMDATA& item, bool checked)
{
    Row row;
    row.item = item;
    row.checked = checked;
    row.key = m_nextKey++;
    return row;
}

void CDistDeviceList::BeginSearch()
{
    m_previous = std::move(m_rows);
    m_rows.clear();
    // The tick is parked in the item because AddFound and EndSearch restore it from bSavedCheck.
    for (Row& row : m_previous)
        row.item.bSavedCheck = row.checked ? 1 : 0;
    m_searching = true;
}

int CDistDeviceList::AddFound(int position, const _SEARCHRESULT& result)
{
    _DEVICEITEMDATA item;
    item.strName = result.strName;
    item.strAddress = result.strAddress;
    quint64 key = 0;
    const auto previous = std::find_if(m_previous.begin(), m_previous.end(),
                                       [&](const Row& r) { return r.item.strAddress == result.strAddress; });
    if (previous != m_previous.end()) {
        // The device was listed before: it keeps its password, status, tick and origin.
        item = previous->item;
        key = previous->key;
    }
    Row row = MakeRow(item, item.bSavedCheck != 0);
    // The old key is taken over only while no current row has it. An address reported twice in one
    // search keeps a new key the second time, so IndexOfKey stays unambiguous.
    if (key && IndexOfKey(key) < 0)
        row.key = key;
    // A row found again must not take the tick over the limit.
    if (row.checked && TickedCount() >= kMaxTicked)
        row.checked = false;
    const int at = std::clamp(position, 0, Count());
    m_rows.insert(m_rows.begin() + at, std::move(row));
    return at;
}

int CDistDeviceList::EndSearch()
{
    int appended = 0;
    // Only hand-added devices are carried over; a device that came from an earlier search and was
    // not found again is dropped with m_previous.
    for (const Row& previous : m_previous) {
        if (!previous.item.bManual || Contains(previous.item.strAddress))
            continue;
        Row row = previous;
        // Rows ticked since the search began count too: with 100 ticks in the list, a device that
        // was ticked before comes back unticked.
        row.checked = previous.item.bSavedCheck != 0 && TickedCount() < kMaxTicked;
        if (IndexOfKey(row.key) >= 0)
            row.key = m_nextKey++;
        m_rows.push_back(std::move(row));
        ++appended;
    }
    m_previous.clear();
    m_searching = false;
    return appended;
}

int CDistDeviceList::AddManual(const QString& address)
{
    if (address.isEmpty() || Contains(address))
        return -1;
    _DEVICEITEMDATA item;
    item.strAddress = address;
    item.bManual = 1;
    m_rows.push_back(MakeRow(item, false));
    return Count() - 1;
}

bool CDistDeviceList::SetChecked(int row, bool on)
{
    if (row < 0 || row >= Count())
        return false;
    Row& r = m_rows[size_t(row)];
    // Only a change from off to on is limited, so clearing a tick, or setting one that is already
    // set, works at the limit as well.
    if (on && !r.checked && TickedCount() >= kMaxTicked)
        return false;
    r.checked = on;
    return true;
}

CDistDeviceList::ApplyResult CDistDeviceList::ApplySettings(const QList<int>& rows, const QString& passwordText,
                                                            bool tick)
{
    int password = -1;
    const abe::PanelLockInput input = abe::ClassifyPanelLock(passwordText, &password);
    if (input == abe::PanelLockInput::Incomplete)
        return ApplyResult::Incomplete;
    bool refused = false;
    // The password is stored even where the tick is refused. With 99 rows ticked and two unticked
    // rows selected, the first becomes the hundredth, the second stays unticked, both get the
    // password, and the result is LimitReached.
    for (const int row : rows) {
        if (row < 0 || row >= Count())
            continue;
        m_rows[size_t(row)].item.nPassword = input == abe::PanelLockInput::Complete ? password : -1;
        if (!SetChecked(row, tick))
            refused = true;
    }
    return refused ? ApplyResult::LimitReached : ApplyResult::Applied;
}

CDistDeviceList::SelectionSummary CDistDeviceList::Summarize(const QList<int>& rows) const
{
    SelectionSummary summary;
    if (rows.isEmpty())
        return summary;
    if (rows.size() == 1) {
        const Row& r = At(rows.front());
        summary.password = abe::PanelLockEditText(r.item.nPassword);
        summary.tick = r.checked;
        return summary;
    }
    // For several rows the password stays empty and the tick shows only if all of them are ticked.
    // The rows must exist, as At does not check its argument.
    summary.tick = std::all_of(rows.begin(), rows.end(), [this](int row) { return At(row).checked; });
    return summary;
}

void CDistDeviceList::Sort(int column, bool ascending)
{
    const auto text = [column](const Row& r) {
        switch (column) {
        case 0:
            return r.item.strName;
        case 1:
            return r.item.strAddress;
        case 2:
            return r.item.nPassword > 0 ? QStringLiteral("1") : QStringLiteral("0");
        default:
            return QString::number(r.item.nStatus);
        }
    };
    // Descending order turns the comparison round instead of reversing the list, so equal rows
    // keep their relative order in both directions.
    std::stable_sort(m_rows.begin(), m_rows.end(), [&](const Row& a, const Row& b) {
        // The same order as the other lists of the dialogs.
        const int order = abe::CompareNames(text(a), text(b));
        return ascending ? order < 0 : order > 0;
    });
}

std::vector<CDistDeviceList::SendItem> CDistDeviceList::SendItems() const
{
    std::vector<SendItem> items;
    for (int i = 0; i < Count(); ++i) {
        const Row& r = m_rows[size_t(i)];
        if (!r.checked)
            continue;
        SendItem item;
        // The row number is the only link from a result back to its device, so rows must not be
        // moved, inserted or removed between this call and ApplyResults.
        item.row = i;
        const QString& address = r.item.strAddress;
        item.address = (abe::IsValidIPv6Address(address) ? u'[' + address + u']' : address).toUtf8();
        item.panelLock = abe::PanelLockWireValue(r.item.nPassword);
        items.push_back(std::move(item));
    }
    return items;
}

bool CDistDeviceList::ApplyResults(const std::vector<SendResult>& results)
{
    bool allSent = true;
    for (const SendResult& result : results) {
        // A result for a row that does not exist is not stored but still counts as a failure.
        if (result.row < 0 || result.row >= Count()) {
            allSent = false;
            continue;
        }
        Row& r = m_rows[size_t(result.row)];
        r.item.nStatus = qint32(result.status);
        // Failed rows keep their tick, so the next SendItems returns them again without those that
        // succeeded.
        if (result.status == 0)
            r.checked = false;
        else
            allSent = false;
    }
    return allSent;
}
