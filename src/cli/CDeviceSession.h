#pragma once

#include "cli/DeviceTarget.h"
#include "gateway/CAdrInputOutput.h"

#include <QByteArray>
#include <QString>

#include <functional>

class CAdrData;

// One device as the command line talks to it: its gateway, pointed at it, and its password.
// Every failure comes back with a one-line reason for the user.
class CDeviceSession
{
public:
    CDeviceSession(const DeviceTarget& target, const QByteArray& password);
    ~CDeviceSession();
    CDeviceSession(const CDeviceSession&) = delete;
    CDeviceSession& operator=(const CDeviceSession&) = delete;

    // The device's Printer Address Book into the printer kinds of `out`.
    bool Read(CAdrData& out, QString& reason);
    // The same read, kept as HeldHandle() only: a distribution compares it with its book
    // (HeldEquals) without building the device's book.
    bool ReadHeld(QString& reason);
    // Whether the book read last holds the printer kinds of `book`; false, with the reason a
    // Read would give, when it holds a record that cannot be converted.
    bool HeldEquals(const CAdrData& book, bool& same, QString& reason) const;
    // Makes the device hold the printer kinds of `book`, as a difference from the book read
    // last; afterwards `book` holds what the device holds. Result: a gateway code.
    quint16 Update(CAdrData& book, QString& reason);

    // The book as the library delivered it by the last Read or Update (none before).
    ABIF_DATA HeldHandle() const { return m_io.DeviceHandle(); }

    // The reason for a gateway code; `asked`/`hadPassword` tell a refused password from a missing one.
    static QString Reason(quint16 code, int asked, bool hadPassword);
    // The reason for the status a multi-device write left in a device item.
    static QString WriteReason(quint32 status);

private:
    // Runs a gateway call with the device's password at hand; `unreachable` when the target
    // could not be set. The reason is set for anything but IO_OK.
    quint16 Call(quint16 unreachable, const std::function<quint16()>& call, QString& reason);

    CAdrInputOutput m_io;
    QByteArray m_password;
    bool m_targetOk = false;
};
