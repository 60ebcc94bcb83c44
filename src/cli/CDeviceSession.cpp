/*
 * Runs reads, comparisons and updates against one device and turns result codes into texts for the
 * user. Device operations go through Call, which checks the target and keeps a password scope open
 * for the duration of the operation. HeldEquals works on the handle already in m_io and contacts
 * nothing through Call.
 */
#include "cli/CDeviceSession.h"

#include "cli/CDevicePasswordScope.h"
#include "cli/CliStrings.h"
#include "gateway/AdrIoCodes.h"
#include "gateway/CAdrConvert.h"
#include "model/CAdrData.h"

CDeviceSession::CDeviceSession(const DeviceTarget& target, const QByteArray& password)
    : m_io(0x0409, nullptr), m_password(password)
{
    // A constructor has no result to return, so a failure is remembered here and reported by the
    // next Call.
    m_targetOk = m_io.SetDestinationDevice(target.connection, target.address) == ABIF_OK;
}

CDeviceSession::~CDeviceSession()
{
    m_password.fill(0);
}

// `unreachable` is the code to return when the target was not accepted, so reads and writes each
// fail with their own code. `reason` is set only on failure.
quint16 CDeviceSession::Call(quint16 unreachable, const std::function<quint16()>& call, QString& reason)
{
    if (!m_targetOk) {
        reason = cli::Str(cli::S_DEV_UNREACHABLE);
        return unreachable;
    }
    const CDevicePasswordScope scope(m_password);
    const quint16 rc = call();
    // The scope must still be alive here, since its count of requests helps choose the text.
    if (rc != IO_OK)
        reason = Reason(rc, scope.Asked(), scope.HasPassword());
    return rc;
}

bool CDeviceSession::Read(CAdrData& out, QString& reason)
{
    return Call(IO_E_READ, [&] { return m_io.ReadDevice(&out); }, reason) == IO_OK;
}

bool CDeviceSession::ReadHeld(QString& reason)
{
    return Call(IO_E_READ, [&] { return m_io.ReadDeviceHandle(); }, reason) == IO_OK;
}

// ReadHeld has to succeed first. The return value says whether the comparison worked; the answer
// itself is in `same`, which is false on failure.
bool CDeviceSession::HeldEquals(const CAdrData& book, bool& same, QString& reason) const
{
    same = false;
    const quint16 rc = CAdrConvert::ComparePrinterBook(m_io.DeviceHandle(), book, same);
    if (rc == IO_OK)
        return true;
    reason = Reason(rc, 0, false);
    return false;
}

quint16 CDeviceSession::Update(CAdrData& book, QString& reason)
{
    return Call(IO_E_WRITE, [&] { return m_io.UpdateDevice(&book); }, reason);
}

QString CDeviceSession::Reason(quint16 code, int asked, bool hadPassword)
{
    switch (code) {
    case IO_E_NOT_READY:
        return cli::Str(cli::S_DEV_NO_ANSWER);
    case IO_CANCELLED:
    case IO_E_PASSWORD:
        // "Wrong" needs both a request from the device and a password to offer; otherwise the user
        // is told that one is needed.
        return cli::Str(asked > 0 && hadPassword ? cli::S_DEV_PASSWORD_WRONG : cli::S_DEV_PASSWORD_NEEDED);
    case IO_E_SCANNER_BUSY:
        return cli::Str(cli::S_DEV_SCANNER_BUSY);
    case IO_E_BOOK_IN_USE:
        return cli::Str(cli::S_DEV_BOOK_IN_USE);
    case IO_E_CORRUPT:
        return cli::Str(cli::S_DEV_CORRUPT);
    case IO_DELAYED_START:
        return cli::Str(cli::S_DEV_DELAYED_START);
    case IO_E_CONVERT:
        return cli::Str(cli::S_DEV_CONVERT);
    case IO_E_WRITE:
        return cli::Fmt(cli::S_DEV_WRITE_FAILED, {QString::number(code)});
    default:
        return cli::Fmt(cli::S_DEV_READ_FAILED, {QString::number(code)});
    }
}

// Takes the library's 32-bit status, not the IO codes that Reason handles.
QString CDeviceSession::WriteReason(quint32 status)
{
    switch (status) {
    case ABIF_E_PASSWORD_NEEDED:
        return cli::Str(cli::S_DEV_PANEL_LOCK);
    case ABIF_E_CONNECTION:
        return cli::Str(cli::S_DEV_UNREACHABLE);
    case ABIF_E_SCANNER_BUSY:
        return cli::Str(cli::S_DEV_SCANNER_BUSY);
    case ABIF_E_BOOK_IN_USE:
        return cli::Str(cli::S_DEV_BOOK_IN_USE);
    case ABIF_E_LIMIT:
        return cli::Str(cli::S_DEV_RULES);
    case ABIF_E_DELAYED_START:
        return cli::Str(cli::S_DEV_DELAYED_START);
    default:
        // Padded to eight hex digits, so a status of 26 is shown as 0x0000001a.
        return cli::Fmt(cli::S_DEV_WRITE_FAILED, {QStringLiteral("0x%1").arg(status, 8, 16, QLatin1Char('0'))});
    }
}
