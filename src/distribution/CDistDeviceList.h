#pragma once

#include "discovery/SearchResult.h"
#include "distribution/DeviceItemData.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <vector>

// The devices of the distribution dialog and the rules that change them: the merge of a new
// search with the rows it replaces, devices added by hand, check marks (at most 100), panel lock
// passwords, sorting, and the send's items and results. No widgets: the dialog shows it through
// CDistListModel.
class CDistDeviceList
{
public:
    static constexpr int kMaxTicked = 100;
    static constexpr int kMaxRowsForManualAdd = 260;

    struct Row
    {
        _DEVICEITEMDATA item;
        bool checked = false;
        quint64 key = 0; // stays with the row through sorts and searches, for the view's selection
    };

    // One device of a send: the row it came from, its address as the library takes it, and
    // its panel lock password (0xFFFF for none).
    struct SendItem
    {
        int row = 0;
        QByteArray address;
        quint16 panelLock = 0xFFFF;
    };
    struct SendResult
    {
        int row = 0;
        quint32 status = 0;
    };

    enum class ApplyResult {
        Applied,
        Incomplete,   // the password is not four digits: nothing changed (string 206)
        LimitReached, // applied, but some rows stayed unticked at the limit (string 119)
    };

    // The password edit and the tick box for the selected rows.
    struct SelectionSummary
    {
        QString password;
        bool tick = false;
    };

    int Count() const { return int(m_rows.size()); }
    const Row& At(int row) const { return m_rows[size_t(row)]; }
    int IndexOfKey(quint64 key) const;
    int TickedCount() const;
    bool Contains(const QString& address) const; // exact comparison

    // A new search: the rows become the previous list (each keeping its check mark) and the list
    // empties. AddFound inserts at `position` (the number of devices reported before) and returns
    // the row; EndSearch appends the hand-added devices the search did not find and returns how
    // many it appended.
    void BeginSearch();
    bool IsSearching() const { return m_searching; }
    int AddFound(int position, const _SEARCHRESULT& result);
    int EndSearch();

    bool CanAddManual() const { return Count() < kMaxRowsForManualAdd; }
    // Appends a device typed by the user, unticked; -1 for an empty or listed address.
    int AddManual(const QString& address);

    // False when the mark would go on while kMaxTicked rows are ticked already.
    bool SetChecked(int row, bool on);
    ApplyResult ApplySettings(const QList<int>& rows, const QString& passwordText, bool tick);
    SelectionSummary Summarize(const QList<int>& rows) const;

    // Sorts by a column of the dialog's list (0 name, 1 address, 2 password set, 3 status).
    void Sort(int column, bool ascending);

    // The ticked rows in row order.
    std::vector<SendItem> SendItems() const;
    // Stores each result in its row; a success also removes the row's check mark. True when
    // every result is a success.
    bool ApplyResults(const std::vector<SendResult>& results);

private:
    Row MakeRow(const _DEVICEITEMDATA& item, bool checked);

    std::vector<Row> m_rows;
    std::vector<Row> m_previous;
    bool m_searching = false;
    quint64 m_nextKey = 1;
};
