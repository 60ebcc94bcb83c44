#pragma once

#include <abiflink.h>

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class CAdrData;

// What writing a book changes, record by record: the same difference the library's update
// sends. Both books are packed into the library's records exactly as the gateway writes them
// and compared byte by byte, so a text cut to its field width or a member beyond a group's
// array changes nothing here either, and a record differs exactly when the update carries it.
//
// Kinds are the ADR_* codes of model/AdrCodes.h; the e-mail defaults (subject and body) are
// one record of kind ADR_SUBCOMM with ID 0. Items come per kind in the library's book order
// (printer: fax entries, fax groups, e-mail entries, e-mail groups, servers, e-mail defaults;
// PC fax: entries, groups), ascending by ID within a kind.
//
// QtCore only; no dialog, no document: the preview dialog and the command line show it.
class CAdrBookDiff
{
public:
    enum class Change { Added, Changed, Removed };

    // The record fields a change can touch; a changed record names at least one.
    enum Field : quint32 {
        FieldName = 1u << 0,
        FieldNumber = 1u << 1, // fax number of printer and PC fax entries
        FieldAddress = 1u << 2,
        FieldMembers = 1u << 3,
        FieldServerType = 1u << 4,
        FieldServerName = 1u << 5,
        FieldPort = 1u << 6,
        FieldLoginName = 1u << 7,
        FieldLoginPassword = 1u << 8, // only that it changed, never the value
        FieldPath = 1u << 9,
        FieldShareName = 1u << 10,
        FieldCompany = 1u << 11,
        FieldNote = 1u << 12,
        FieldCommMode = 1u << 13,
        FieldUpdatedOn = 1u << 14,
        FieldSubject = 1u << 15,
        FieldBody = 1u << 16,
        FieldOther = 1u << 17, // bytes outside the named fields (a record from elsewhere)
    };

    struct Item
    {
        quint16 kind = 0;
        Change change = Change::Added;
        quint16 id = 0;
        // The record's name: the new one, or the removed record's; empty for the e-mail defaults.
        QString name;
        quint32 fields = 0; // Field bits; 0 for added and removed records
    };

    // Which part of the address data is compared.
    enum class Book { Printer, PcFax };

    // `lastRead` null: no book was read, so the update replaces everything (all records are
    // added). A record that does not convert gives an invalid result (Ok() false).
    static CAdrBookDiff Compute(Book book, const CAdrData* lastRead, const CAdrData& next);
    // The base is what the library delivered last (the gateway's kept handle, may be null).
    static CAdrBookDiff Compute(Book book, ABIF_DATA lastRead, const CAdrData& next);

    bool Ok() const { return m_ok; }
    bool IsEmpty() const { return m_items.isEmpty(); }
    const QList<Item>& Items() const { return m_items; }
    // Records of `kind` with that change.
    int Count(quint16 kind, Change change) const;

    // Stable English keys of the set bits, in bit order ("name", "members", ...), for the
    // command line and logs; the window shows its own translated names.
    static QStringList FieldKeys(quint32 fields);
    static QString KindKey(quint16 kind);
    static QString ChangeKey(Change change);

private:
    bool m_ok = false;
    QList<Item> m_items;
};
