#pragma once

#include <abiflink.h>

#include <QtGlobal>

class CAdrData;

// Conversion between a library data handle and a CAdrData, kind by kind. Readers add the
// records of one kind from the handle to the data; writers append the records of one kind of
// the data to the handle. All return a gateway result code (gateway/AdrIoCodes.h): readers
// 0, 3 (a record did not convert; records stored before it stay stored) or 11 (no free ID
// left for a renumbered entry); writers 0 or 3. A record that the handle cannot deliver is
// skipped.
class CAdrConvert
{
public:
    // Entry readers. With `renumber`, each record takes the next free ID of `data` under the
    // given policy instead of its own; the PC fax reader always takes the smallest free ID and
    // stamps each renumbered entry with the current time.
    static quint16 ReadAioFax(ABIF_DATA handle, CAdrData& data, bool renumber = false, bool largest = false);
    static quint16 ReadAioEmail(ABIF_DATA handle, CAdrData& data, bool renumber = false, bool largest = false);
    static quint16 ReadPcFax(ABIF_DATA handle, CAdrData& data, bool renumber = false);
    static quint16 ReadAioServer(ABIF_DATA handle, CAdrData& data);
    static quint16 ReadAioFaxGroup(ABIF_DATA handle, CAdrData& data);
    static quint16 ReadAioEmailGroup(ABIF_DATA handle, CAdrData& data);
    static quint16 ReadPcFaxGroup(ABIF_DATA handle, CAdrData& data);
    // Leaves the defaults unchanged when the handle lacks the subject or the body.
    static quint16 ReadSubComm(ABIF_DATA handle, CAdrData& data);

    // Writers; a kind without records makes no library call.
    static quint16 WriteAioFax(const CAdrData& data, ABIF_DATA handle);
    static quint16 WriteAioEmail(const CAdrData& data, ABIF_DATA handle);
    static quint16 WritePcFax(const CAdrData& data, ABIF_DATA handle);
    static quint16 WriteAioServer(const CAdrData& data, ABIF_DATA handle);
    static quint16 WriteAioFaxGroup(const CAdrData& data, ABIF_DATA handle);
    static quint16 WriteAioEmailGroup(const CAdrData& data, ABIF_DATA handle);
    static quint16 WritePcFaxGroup(const CAdrData& data, ABIF_DATA handle);
    // Always writes both the subject and the body, empty ones included.
    static quint16 WriteSubComm(const CAdrData& data, ABIF_DATA handle);

    // Whole books in their fixed order (printer: fax entries, fax groups, e-mail entries,
    // e-mail groups, servers, e-mail defaults; PC fax: entries, groups). The first failure
    // stops the sequence and is returned. Reading adds to what `data` holds.
    static quint16 ReadPrinterBook(ABIF_DATA handle, CAdrData& data);
    static quint16 WritePrinterBook(const CAdrData& data, ABIF_DATA handle);
    // Whether the printer book in `handle` equals the printer kinds of `data`: what reading it
    // with ReadPrinterBook and comparing the books would say, without building the book. It
    // stops at the first record that differs; up to there a record that cannot be read fails
    // the comparison as it fails the read.
    static quint16 ComparePrinterBook(ABIF_DATA handle, const CAdrData& data, bool& same);
    static quint16 ReadPcFaxBook(ABIF_DATA handle, CAdrData& data);
    static quint16 WritePcFaxBook(const CAdrData& data, ABIF_DATA handle);

    // Removes the kinds a printer book read replaces (entries and groups; the e-mail defaults
    // are replaced by the read itself).
    static void RemovePrinterKinds(CAdrData& data);
};
