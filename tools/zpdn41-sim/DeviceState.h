#pragma once

#include "proto/Protocol.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>

// Switches a test flips while the simulator runs.
struct Faults
{
    std::atomic<bool> busy{false};     // scanner in use
    std::atomic<bool> inUse{false};    // address book in use by the device
    std::atomic<bool> notReady{false}; // warming up, no paper path, ...
    std::atomic<bool> drop{false};     // answers are cut off mid-frame, nothing is applied
    std::atomic<int> slowMs{0};        // delay before every answer
    // Updates and writes are applied, then answered this much later or not at all: the
    // client gives up although the device saved.
    std::atomic<int> lateMs{0};
    std::atomic<bool> dropAfter{false};
};

// The device's address book and rules. Thread-safe.
class DeviceState
{
public:
    static constexpr uint32_t kStatusReady = 0x21000000u;
    static constexpr uint32_t kStatusNotReady = 0x22000001u;

    explicit DeviceState(std::string bookPath);

    // Loads the book file when it exists; false (with a reason) for a damaged one.
    bool Load(std::string& error);

    void SetPassword(std::optional<std::string> password);
    void SetPanelLock(std::optional<uint16_t> panelLock);
    void SetDelayedStart(std::set<uint16_t> faxIds);
    std::set<uint16_t> DelayedStart() const;
    size_t Count(abif::Kind k) const;

    uint32_t Status() const;
    // The encoded read answer (result and book), kept ready between changes of the book.
    std::shared_ptr<const abif::Bytes> Read(const abif::Auth& auth, abif::ByteView nonce) const;
    abif::UpdateResponse Update(const abif::UpdateRequest& req, abif::ByteView nonce);
    uint32_t Write(abif::WriteRequest&& req, abif::ByteView nonce);

    Faults& faults() { return m_faults; }

private:
    uint32_t Gate() const; // busy / not ready answers that come before anything else
    bool Accepts(const std::optional<abif::Digest>& verifier, const abif::Auth& auth, abif::ByteView nonce) const;
    bool HoldDelayed(abif::Book& proposed) const;
    bool Commit(abif::Book&& next);

    const std::string m_bookPath;
    mutable std::mutex m_mutex;
    abif::Book m_book;
    mutable std::shared_ptr<const abif::Bytes> m_readAnswer;
    std::optional<abif::Digest> m_password; // verifiers only; the secrets are not kept
    std::optional<abif::Digest> m_panelLock;
    std::set<uint16_t> m_delayed;
    Faults m_faults;
};
