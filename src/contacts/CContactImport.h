#pragma once

#include "contacts/ContactCleaning.h"
#include "contacts/ContactRecord.h"
#include "model/CAdrData.h"

#include <QHash>
#include <QList>
#include <QString>

namespace abe::contacts {

// Where the contacts go.
struct ContactImportOptions
{
    quint16 faxBook = ADR_PCFAX;  // ADR_PCFAX, ADR_AIOFAX, or 0: fax numbers are not taken
    bool emailToPrinter = false;  // e-mail addresses become printer e-mail entries
    bool anyPhoneAsFax = false;   // a contact without a fax number gives its other number
    bool replaceDuplicates = false;
    bool largestPolicy = false;   // ID assignment of the printer books ("Config" word 3)
    qint64 now = 0;               // updated-on time of new PC fax entries
};

enum class ImportOutcome { Added, Replaced, Duplicate, Skipped };

// What became of one contact in one book (a contact may give a fax and an e-mail entry).
struct ImportRow
{
    qsizetype line = 0;
    quint16 kind = 0; // ADR_PCFAX, ADR_AIOFAX, ADR_AIOEMAIL; 0 when skipped before a book
    quint16 id = 0;
    QString name;
    QString value; // number or address as stored
    QString company;
    ImportOutcome outcome = ImportOutcome::Skipped;
    SkipReason reason = SkipReason::None;
    QString detail;
};

struct ContactImportSummary
{
    int contacts = 0;
    int addedPcFax = 0;
    int addedAioFax = 0;
    int addedAioEmail = 0;
    int replaced = 0;
    int duplicates = 0;
    QList<ImportRow> skipped;

    int Added() const { return addedPcFax + addedAioFax + addedAioEmail; }
    bool Changed() const { return Added() + replaced > 0; }
    // Counts per book, duplicates and the skipped rows with their reasons (the first
    // `maxRows`). Never says the import completed when nothing was added.
    QString Text(int maxRows = 50) const;
};

// An import as the document takes it: the data with the contacts filed, the books that
// changed and what to tell the user.
struct ContactImportResult
{
    CAdrData data;
    quint16 changedBooks = 0;
    ContactImportSummary summary;
};

// Files contacts into a copy of the address data by the options. Feeding the same contacts
// to a fresh object gives the same result, so a preview of the first rows shows exactly what
// the import stores.
class CContactImport
{
public:
    CContactImport(const CAdrData& current, const ContactImportOptions& options);

    // Files one contact; its rows are appended to `rows` when given.
    void Add(const Contact& contact, QList<ImportRow>* rows = nullptr);

    const CAdrData& Data() const { return m_data; }
    const ContactImportSummary& Summary() const { return m_summary; }
    // BOOK_PCFAX, BOOK_AIOFAX, BOOK_AIOEMAIL of the books that changed.
    quint16 ChangedBooks() const { return m_changedBooks; }

private:
    ImportRow AddFax(const QString& name, const QString& number, const Contact& contact);
    ImportRow AddEmail(const QString& name, const QString& address);
    // A duplicate of an entry already known under `key`: the row takes its ID and outcome.
    bool IsDuplicate(const QHash<QString, quint16>& known, const QString& key, ImportRow& row) const;
    // The next free ID of `kind` into `row`; false, with the row skipped, when the book is full.
    bool TakeFreeID(quint16 kind, bool largest, ImportRow& row);
    void Count(const ImportRow& row);
    static QString Key(const QString& name, const QString& value);

    CAdrData m_data;
    ContactImportOptions m_options;
    ContactImportSummary m_summary;
    quint16 m_changedBooks = 0;
    // Name and number/address to ID, per kind, for the duplicate check.
    QHash<QString, quint16> m_pcFax;
    QHash<QString, quint16> m_aioFax;
    QHash<QString, quint16> m_aioEmail;
    // Kinds whose IDs ran out: an import only adds, so they stay full.
    quint16 m_full = 0;
};

} // namespace abe::contacts
