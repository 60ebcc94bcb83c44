#pragma once

#include "model/CAdrData.h"

#include <QList>
#include <QSet>
#include <QtGlobal>

#include <array>

class CAdrHistory;

// The records a paste or a drop moves: copies of the picked records with their IDs unchanged,
// and a copy of the whole snapshot they were picked from.
using AdrTransferSource = std::array<CAdrData, 2>;

// Moves records into the books through the history: paste into a book or category, with new
// IDs and the conversions between PC fax entries and printer fax entries, and adding entries to
// a group. Each operation is one history step; it shows nothing itself but says which message
// the caller has to show.
class CAdrTransfer
{
public:
    enum class Kind {
        None,
        FaxToFax,
        EmailToEmail,
        ServerToServer,
        PcFaxToPcFax,
        PcFaxToFax, // PC fax entries become printer fax entries
        FaxToPcFax, // printer fax entries become PC fax entries
    };

    struct Outcome
    {
        bool stepOpened = false; // a history step could be opened
        bool appended = false;   // it appended a snapshot; `before` is the state before it
        CAdrData before;
        bool pcFax = false;   // something was stored into the PC Fax Address Book
        bool printer = false; // ... into the Printer Address Book
        int message = 0;      // string to show: 118 or 119, or 0
    };

    // `largest`: the printer kinds' ID policy (PC fax kinds always take the smallest free ID);
    // `now`: the updated-on time of pasted PC fax records.
    CAdrTransfer(CAdrHistory& history, bool largest, qint64 now);

    // The transfer a paste of `records` onto a tree node kind (1-6) makes; None for nothing.
    static Kind Choose(const CAdrData& records, int nodeKind);
    // Whether `records` may be pasted onto a node kind (1-6).
    static bool CanPaste(const CAdrData& records, bool printerBookLoaded, int nodeKind);
    // Whether list rows of these keys can be copied together: one selection category (a group
    // counts as the kind of its members), except that printer fax and PC fax may be mixed.
    static bool IsCopyableSelection(const QList<quint32>& keys);
    // Copies the records of list item keys from `from` into `to` (servers without their shared
    // folder); keys of records that `from` lacks are skipped.
    static void CopyRecords(const CAdrData& from, const QList<quint32>& keys, CAdrData& to);

    // Pastes the first set of `source` onto a node kind in one step.
    Outcome Paste(const AdrTransferSource& source, int nodeKind);
    // Adds the entries `ids` to the group of list item key `groupKey` in one step; existing
    // members are skipped, a group that would overflow is left alone (message 118 or 119).
    Outcome AddEntries(const QList<quint16>& ids, quint32 groupKey);

    // The name of a pasted PC fax record: "Copy - name", "Copy (1) - name", ... cut to 32
    // characters, the first that none of `taken` bears; the name itself when all are taken.
    static QString UniqueName(const QString& name, const QSet<QString>& taken);

private:
    bool Largest(quint16 kind) const;
    bool FitsCapacity(Kind kind, const CAdrData& records, const CAdrData& target) const;
    void Store(Kind kind, const AdrTransferSource& source, const CAdrData& target, Outcome& outcome);
    template <class G, class E>
    Outcome AddToGroup(const QList<quint16>& ids, quint16 groupId, const CAdrMap<G>& groups, const CAdrMap<E>& entries,
                       bool (CAdrHistory::*storeEntry)(const E*), bool (CAdrHistory::*storeGroup)(const G*));

    CAdrHistory& m_history;
    bool m_largest;
    qint64 m_now;
};
