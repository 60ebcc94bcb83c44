/*
 * Keeps one address book in memory behind a mutex, answers reads from a cached encoding of it and
 * takes changes as a difference or as a whole book. A change passes the fault switches, the proof
 * of the secret and validation, then has its delayed-start fax entries put back, and is saved
 * before it replaces the book in memory. HoldDelayed and Commit take no lock themselves and count
 * on the caller holding m_mutex. The fault switches are atomics and need no lock.
 */
#include "DeviceState.h"

#include "abiflink.h"
#include "proto/FileStore.h"

#include <map>

using namespace abif;

namespace {
constexpr size_t kMaxBookFile = 4u << 20;
}

DeviceState::DeviceState(std::string bookPath) : m_bookPath(std::move(bookPath)) {}

// Works on local variables until the file has passed its checks, so a failed load leaves the book
// as it was. Without a path the device runs in memory alone.
bool DeviceState::Load(std::string& error)
{
    if (m_bookPath.empty())
        return true;
    Bytes file;
    switch (ReadWholeFile(m_bookPath, kMaxBookFile, file)) {
    case ReadStatus::NotFound:
        return true; // starts empty; the first save creates the file
    case ReadStatus::TooLarge:
        error = "book file too large";
        return false;
    case ReadStatus::NotRegular:
        error = "book file is not a regular file";
        return false;
    case ReadStatus::Failed:
        error = "book file unreadable";
        return false;
    case ReadStatus::Ok:
        break;
    }
    ByteView payload;
    Book book;
    // A backup file of the editor is accepted as a starting book too.
    if ((!UnwrapContainer(file, kMagicDevice, payload) && !UnwrapContainer(file, kMagicBackup, payload)) ||
        !ParseBook(payload, book, kPrinterKinds) || !ValidateBook(book)) {
        error = "book file damaged or of another format";
        return false;
    }
    const std::lock_guard lock(m_mutex);
    m_book = book.Canonical();
    // The cached answer encodes the previous book; dropping it makes the next Read encode the new
    // one.
    m_readAnswer.reset();
    return true;
}

// An empty password counts as none, and without a verifier Accepts lets everybody in.
void DeviceState::SetPassword(std::optional<std::string> password)
{
    const std::lock_guard lock(m_mutex);
    m_password.reset();
    if (password && !password->empty())
        m_password = SecretVerifier(*password);
    if (password)
        explicit_bzero(password->data(), password->size());
}

void DeviceState::SetPanelLock(std::optional<uint16_t> panelLock)
{
    const std::lock_guard lock(m_mutex);
    m_panelLock.reset();
    if (panelLock) {
        char digits[8];
        // Leading zeros are part of the secret: 7 becomes "0007". Even 65535 needs just six bytes
        // with its terminator.
        std::snprintf(digits, sizeof digits, "%04u", static_cast<unsigned>(*panelLock));
        m_panelLock = SecretVerifier(digits);
    }
}

void DeviceState::SetDelayedStart(std::set<uint16_t> faxIds)
{
    const std::lock_guard lock(m_mutex);
    m_delayed = std::move(faxIds);
}

std::set<uint16_t> DeviceState::DelayedStart() const
{
    const std::lock_guard lock(m_mutex);
    return m_delayed;
}

size_t DeviceState::Count(Kind k) const
{
    const std::lock_guard lock(m_mutex);
    return m_book.Count(k);
}

uint32_t DeviceState::Status() const
{
    if (m_faults.notReady)
        return kStatusNotReady;
    if (m_faults.busy)
        return ABIF_E_SCANNER_BUSY;
    return kStatusReady;
}

uint32_t DeviceState::Gate() const
{
    if (m_faults.notReady)
        return ABIF_E_FAILED;
    if (m_faults.busy)
        return ABIF_E_SCANNER_BUSY;
    return ABIF_OK;
}

// The proof is recomputed from the verifier and the given nonce, so one made for another nonce
// does not match.
bool DeviceState::Accepts(const std::optional<Digest>& verifier, const Auth& auth, ByteView nonce) const
{
    if (!verifier)
        return true;
    return auth.present && DigestEqual(auth.proof, AuthProof(*verifier, nonce));
}

// Puts the current state of the delayed fax IDs back into the proposed book and tells whether it
// had to. An ID the sender deleted returns, a changed one gets its old record, and a newly added
// one is taken out again.
bool DeviceState::HoldDelayed(Book& proposed) const
{
    if (m_delayed.empty())
        return false;
    std::map<uint16_t, const uint8_t*> now, next;
    for (size_t i = 0; i < m_book.Count(kFax); ++i)
        now[m_book.IdAt(kFax, i)] = m_book.At(kFax, i);
    for (size_t i = 0; i < proposed.Count(kFax); ++i)
        next[proposed.IdAt(kFax, i)] = proposed.At(kFax, i);
    bool held = false;
    for (const uint16_t id : m_delayed) {
        const auto a = now.find(id);
        const auto b = next.find(id);
        const bool same = (a == now.end() && b == next.end()) ||
                          (a != now.end() && b != next.end() && std::memcmp(a->second, b->second, 170) == 0);
        if (same)
            continue;
        held = true;
        // The two sides differ here, so an ID missing from the current book must be in the
        // proposed one and b can be erased.
        if (a == now.end())
            next.erase(b);
        else
            next[id] = a->second;
    }
    if (!held)
        return false;
    // Collected in a separate buffer because next still points into proposed. The map yields the
    // records in ascending ID order.
    Bytes fax;
    for (const auto& [id, rec] : next)
        fax.insert(fax.end(), rec, rec + kKinds[kFax].size);
    proposed.Raw(kFax) = std::move(fax);
    return true;
}

// The file is written first: if that fails, the book in memory and the cached answer stay as they
// were.
bool DeviceState::Commit(Book&& next)
{
    if (!m_bookPath.empty() &&
        !WriteFileAtomicPrivate(m_bookPath, WrapContainer(kMagicDevice, SerializeBook(next, kPrinterKinds))))
        return false;
    m_book = std::move(next);
    m_readAnswer.reset();
    return true;
}

std::shared_ptr<const Bytes> DeviceState::Read(const Auth& auth, ByteView nonce) const
{
    if (const uint32_t g = Gate(); g != ABIF_OK)
        return std::make_shared<const Bytes>(EncodeResult(g));
    const std::lock_guard lock(m_mutex);
    if (!Accepts(m_password, auth, nonce))
        return std::make_shared<const Bytes>(EncodeResult(ABIF_E_PASSWORD_NEEDED));
    if (!m_readAnswer)
        m_readAnswer = std::make_shared<const Bytes>(EncodeResult(ABIF_OK, &m_book));
    return m_readAnswer;
}

UpdateResponse DeviceState::Update(const UpdateRequest& req, ByteView nonce)
{
    UpdateResponse rsp;
    const std::lock_guard lock(m_mutex);
    // Taken before the checks, so that a refusal also tells the sender which book the device
    // holds.
    rsp.digest = BookDigest(m_book);
    if (const uint32_t g = Gate(); g != ABIF_OK) {
        rsp.result = g;
        return rsp;
    }
    if (m_faults.inUse) {
        rsp.result = ABIF_E_BOOK_IN_USE;
        return rsp;
    }
    if (!Accepts(m_password, req.auth, nonce)) {
        rsp.result = ABIF_E_PASSWORD_NEEDED;
        return rsp;
    }
    // The difference goes onto what the device holds now, even when the sender's base is older.
    const bool baseMatches = req.replace || DigestEqual(req.base, rsp.digest);
    const Book intended =
        req.replace ? req.book.Canonical() : ApplyDiff(m_book, req.diff).Only(kPrinterKinds).Canonical();
    if (!ValidateBook(intended)) {
        rsp.result = ABIF_E_LIMIT;
        return rsp;
    }
    // A copy, because intended is compared later with what was really stored.
    Book proposed = intended;
    const bool held = HoldDelayed(proposed);
    if (!Commit(std::move(proposed))) {
        rsp.result = ABIF_E_FAILED;
        return rsp;
    }
    rsp.result = held ? ABIF_E_DELAYED_START : ABIF_OK;
    rsp.digest = BookDigest(m_book);
    if (baseMatches) {
        // A sender whose base matched can work out the intended book itself, so it needs just the
        // entries the device kept different.
        rsp.corrections = MakeDiff(intended, m_book);
    } else {
        rsp.full = true;
        rsp.book = m_book;
    }
    return rsp;
}

uint32_t DeviceState::Write(WriteRequest&& req, ByteView nonce)
{
    if (const uint32_t g = Gate(); g != ABIF_OK)
        return g;
    const std::lock_guard lock(m_mutex);
    if (m_faults.inUse)
        return ABIF_E_BOOK_IN_USE;
    if (!Accepts(m_panelLock, req.auth, nonce))
        return ABIF_E_PASSWORD_NEEDED;
    Book proposed = req.book.IsCanonical() ? std::move(req.book) : req.book.Canonical();
    if (!ValidateBook(proposed))
        return ABIF_E_LIMIT;
    const bool held = HoldDelayed(proposed);
    if (!Commit(std::move(proposed)))
        return ABIF_E_FAILED;
    return held ? ABIF_E_DELAYED_START : ABIF_OK;
}
