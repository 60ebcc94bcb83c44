/*
 * Files contacts into a private copy of the address data and records what became of each. The
 * constructor indexes the existing entries by name and number or address; Add then cleans one
 * contact and hands its fax number to AddFax and its e-mail address to AddEmail. Both look in the
 * index first, take a free ID only for a new entry, and add stored entries to the index, so
 * repeats within one import are found too. Count gathers the resulting rows into the summary that
 * Text turns into the report.
 */
#include "contacts/CContactImport.h"

#include "resources/StringTable.h"

namespace abe::contacts {

namespace {

constexpr int kNothingImported = 2800;
constexpr int kImportFinished = 2801;
constexpr int kAddedPcFax = 2802;
constexpr int kAddedAioFax = 2803;
constexpr int kAddedAioEmail = 2804;
constexpr int kReplaced = 2805;
constexpr int kDuplicates = 2806;
constexpr int kSkipped = 2807;
constexpr int kSkippedRow = 2808;
constexpr int kMoreRows = 2809;

QString fromUtf8(const std::string& s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

} // namespace

// Existing entries go into the hashes as they are stored, while contacts are looked up by their
// cleaned texts, so only an exact match counts. If two entries of a book share name and value, the
// one inserted last gives the ID.
CContactImport::CContactImport(const CAdrData& current, const ContactImportOptions& options)
    : m_data(current)
    , m_options(options)
{
    for (const auto& [id, r] : m_data.PcFaxMap())
        m_pcFax.insert(Key(r->GetName(), r->GetFaxNumber()), id);
    for (const auto& [id, r] : m_data.AioFaxMap())
        m_aioFax.insert(Key(r->GetName(), r->GetNumber()), id);
    for (const auto& [id, r] : m_data.AioEmailMap())
        m_aioEmail.insert(Key(r->GetName(), r->GetAddress()), id);
}

// The separator keeps the border between the two parts: without it, "Ann1" with "23" and "Ann"
// with "123" would both give "Ann123" and pass for duplicates.
QString CContactImport::Key(const QString& name, const QString& value)
{
    return name + QChar(0x1F) + value;
}

// A read problem or an unusable name ends the whole contact with one skipped row. After that the
// fax number and the e-mail address are handled apart, so one may be stored while the other is
// refused.
void CContactImport::Add(const Contact& contact, QList<ImportRow>* rows)
{
    ++m_summary.contacts;
    QList<ImportRow> result;
    const auto skip = [&](SkipReason reason, const QString& name, const QString& detail = {}) {
        ImportRow row;
        row.line = qsizetype(contact.line);
        row.name = name;
        row.reason = reason;
        row.detail = detail;
        result.append(row);
    };

    const QString rawName = ContactDisplayName(contact);
    if (contact.problem != ReadProblem::None) {
        skip(ReasonOf(contact.problem), rawName, fromUtf8(contact.problemDetail));
    } else if (const Cleaned name = CleanName(rawName); !name.ok()) {
        skip(name.reason, rawName);
    } else {
        const Phone* fax = m_options.faxBook ? PickFaxNumber(contact, m_options.anyPhoneAsFax) : nullptr;
        const Email* email = m_options.emailToPrinter ? PickEmail(contact) : nullptr;
        // One row covers the contact as a whole when nothing can be taken from it. If only one of
        // the two is absent, no row reports that.
        if (!fax && !email) {
            const SkipReason reason = m_options.faxBook && m_options.emailToPrinter ? SkipReason::NoFaxOrEmail
                                      : m_options.faxBook                           ? SkipReason::NoFaxNumber
                                                                                    : SkipReason::NoEmail;
            skip(reason, name.text);
        }
        if (fax) {
            const Cleaned number = CleanFaxNumber(fromUtf8(fax->number));
            if (number.ok())
                result.append(AddFax(name.text, number.text, contact));
            else
                skip(number.reason, name.text, fromUtf8(fax->number));
        }
        if (email) {
            const Cleaned address = CleanEmail(fromUtf8(email->address));
            if (address.ok())
                result.append(AddEmail(name.text, address.text));
            else
                skip(address.reason, name.text, fromUtf8(email->address));
        }
    }
    // AddFax and AddEmail do not fill in the line. It has to be set before Count, which copies
    // skipped rows into the summary.
    for (ImportRow& row : result) {
        row.line = qsizetype(contact.line);
        Count(row);
    }
    if (rows)
        rows->append(result);
}

// The row starts out as skipped, so an early return after a failed ID search needs no outcome of
// its own. A PC fax entry also carries company, note and time, which is why replacing it rewrites
// the record, unlike the printer books.
ImportRow CContactImport::AddFax(const QString& name, const QString& number, const Contact& contact)
{
    ImportRow row;
    row.kind = m_options.faxBook;
    row.name = name;
    row.value = number;
    const QString key = Key(name, number);
    if (m_options.faxBook == ADR_PCFAX) {
        row.company = CleanFreeText(fromUtf8(contact.organization), kMaxCompany);
        const QString note = CleanFreeText(fromUtf8(contact.note), kMaxNote);
        CAdrMemberPcFax record;
        if (const auto it = m_pcFax.constFind(key); it != m_pcFax.cend()) {
            row.id = it.value();
            if (!m_options.replaceDuplicates) {
                row.outcome = ImportOutcome::Duplicate;
                return row;
            }
            // The stored record is loaded first, so that what is not set below goes back
            // unchanged.
            m_data.GetPcFax(row.id, &record);
            row.outcome = ImportOutcome::Replaced;
        } else {
            // PC fax entries always take the smallest free ID.
            if (!TakeFreeID(ADR_PCFAX, false, row))
                return row;
            record.SetID(row.id);
            record.SetName(name);
            record.SetFaxNumber(number);
            row.outcome = ImportOutcome::Added;
            // Lets a later contact with the same name and number match this new entry instead of
            // taking another ID.
            m_pcFax.insert(key, row.id);
        }
        // From here on new and replaced entries share the same path.
        record.SetCompany(row.company);
        record.SetNote(note);
        record.SetUpdatedOn(m_options.now);
        m_data.PutPcFax(&record);
        m_changedBooks |= BOOK_PCFAX;
        return row;
    }

    // Name and number are all a printer fax entry holds: replacing keeps it as it is.
    if (IsDuplicate(m_aioFax, key, row) || !TakeFreeID(ADR_AIOFAX, m_options.largestPolicy, row))
        return row;
    // The duplicate check ran before the search for an ID, so a match is still reported as such
    // when the book is full, and it uses up no ID.
    CAdrMemberAioFax record;
    record.SetID(row.id);
    record.SetName(name);
    record.SetNumber(number);
    m_data.PutAioFax(&record);
    m_aioFax.insert(key, row.id);
    m_changedBooks |= BOOK_AIOFAX;
    row.outcome = ImportOutcome::Added;
    return row;
}

bool CContactImport::IsDuplicate(const QHash<QString, quint16>& known, const QString& key, ImportRow& row) const
{
    const auto it = known.constFind(key);
    if (it == known.cend())
        return false;
    // The row points to the entry already in the book, whatever the outcome.
    row.id = it.value();
    row.outcome = m_options.replaceDuplicates ? ImportOutcome::Replaced : ImportOutcome::Duplicate;
    return true;
}

bool CContactImport::TakeFreeID(quint16 kind, bool largest, ImportRow& row)
{
    // Once a book is full it stays full for the rest of the import: no need to ask again.
    const int id = (m_full & kind) ? -1 : m_data.GetNextFreeID(kind, largest);
    // A negative result means that no ID is left. The kind is kept as a bit in m_full, which
    // spares the search for each later contact.
    if (id < 0) {
        m_full |= kind;
        row.reason = SkipReason::BookFull;
        return false;
    }
    row.id = quint16(id);
    return true;
}

// Works like the printer branch of AddFax, with the e-mail index and book.
ImportRow CContactImport::AddEmail(const QString& name, const QString& address)
{
    ImportRow row;
    row.kind = ADR_AIOEMAIL;
    row.name = name;
    row.value = address;
    const QString key = Key(name, address);
    // An e-mail entry holds only name and address: replacing keeps it as it is.
    if (IsDuplicate(m_aioEmail, key, row) || !TakeFreeID(ADR_AIOEMAIL, m_options.largestPolicy, row))
        return row;
    CAdrMemberAioEmail record;
    record.SetID(row.id);
    record.SetName(name);
    record.SetAddress(address);
    m_data.PutAioEmail(&record);
    m_aioEmail.insert(key, row.id);
    m_changedBooks |= BOOK_AIOEMAIL;
    row.outcome = ImportOutcome::Added;
    return row;
}

// Skipped rows are kept whole instead of counted, because Text needs their line, name and reason.
void CContactImport::Count(const ImportRow& row)
{
    switch (row.outcome) {
    case ImportOutcome::Added:
        (row.kind == ADR_PCFAX ? m_summary.addedPcFax
         : row.kind == ADR_AIOFAX ? m_summary.addedAioFax
                                  : m_summary.addedAioEmail)++;
        break;
    case ImportOutcome::Replaced:
        ++m_summary.replaced;
        break;
    case ImportOutcome::Duplicate:
        ++m_summary.duplicates;
        break;
    case ImportOutcome::Skipped:
        m_summary.skipped.append(row);
        break;
    }
}

// Counts of zero leave no line. With 60 skipped rows and a limit of 50, the text lists 50 rows and
// closes with a line for the other 10.
QString ContactImportSummary::Text(int maxRows) const
{
    QStringList lines;
    lines.append(Str(Changed() ? kImportFinished : kNothingImported));
    const auto count = [&](int id, int n) {
        if (n > 0)
            lines.append(FormatStr(id, {QString::number(n)}));
    };
    count(kAddedPcFax, addedPcFax);
    count(kAddedAioFax, addedAioFax);
    count(kAddedAioEmail, addedAioEmail);
    count(kReplaced, replaced);
    count(kDuplicates, duplicates);
    count(kSkipped, int(skipped.size()));
    const int shown = int(qMin<qsizetype>(skipped.size(), maxRows));
    for (int i = 0; i < shown; ++i) {
        const ImportRow& row = skipped.at(i);
        lines.append(FormatStr(kSkippedRow, {QString::number(row.line), row.name, ReasonText(row.reason, row.detail)}));
    }
    if (skipped.size() > shown)
        lines.append(FormatStr(kMoreRows, {QString::number(skipped.size() - shown)}));
    return lines.join(u'\n');
}

} // namespace abe::contacts
