#pragma once

#include "gateway/IAdrIoUi.h"
#include "model/UserPrompt.h"

#include <QList>
#include <QString>
#include <QtGlobal>

class CAdrData;
class CAdrMemberAioFax;
class CAdrMemberAioEmail;
class CAdrMemberAioServer;
class CAdrMemberPcFax;
class CAdrGroupAioFax;
class CAdrGroupAioEmail;
class CAdrGroupPcFax;
class CAdrShareData;

namespace abe {

// The connection choice of the "Starting Address Book Editor" dialog.
struct ConnectionChoice
{
    int connectType = 0;         // 0 USB cable, 1 network, 2 offline
    QString deviceAddress;       // the network device's address; IPv6 in brackets
    bool saveConnection = false; // "Save this device and do not show this dialog box again."
};

// Everything the document asks of the user besides message boxes: the entry and group dialogs,
// file choosers and the connection dialogs, and what the gateway asks (IAdrIoUi: backup and
// restore paths, the export dialog, the device password, the import file). Plain data in, plain data out; the program
// implements it with its dialogs, tests with scripted answers.
//
// Every dialog runs modally on `snapshot`, a read-only copy of the current data that it may
// use for its checks, and on the record to edit. It returns true for OK, and only then has it
// written the edited record (and, for entries, `groupIds`: the IDs of the groups the user
// ticked, ascending). `groupIds` comes in holding the entry's current groups.
class IDocumentUi : public IUserPrompt, public IAdrIoUi
{
public:
    // Entry dialogs.
    virtual bool EditAioFax(const CAdrData& snapshot, CAdrMemberAioFax& record, QList<quint16>& groupIds) = 0;
    virtual bool EditAioEmail(const CAdrData& snapshot, CAdrMemberAioEmail& record, QList<quint16>& groupIds) = 0;
    virtual bool EditPcFax(const CAdrData& snapshot, CAdrMemberPcFax& record, QList<quint16>& groupIds) = 0;
    // The server entry with its shared-folder record; a record with server ID 0 or no share
    // name stands for "no shared folder".
    virtual bool EditAioServer(const CAdrData& snapshot, CAdrMemberAioServer& record, CAdrShareData& share) = 0;

    // Group dialogs.
    virtual bool EditAioFaxGroup(const CAdrData& snapshot, CAdrGroupAioFax& group) = 0;
    virtual bool EditAioEmailGroup(const CAdrData& snapshot, CAdrGroupAioEmail& group) = 0;
    virtual bool EditPcFaxGroup(const CAdrData& snapshot, CAdrGroupPcFax& group) = 0;

    // PC Fax Address Book file choosers: filter string 61270, default extension string 61249.
    // Save asks before overwriting an existing file. Empty when cancelled.
    virtual QString ChoosePcFaxSavePath(const QString& currentPath) = 0;
    virtual QString ChoosePcFaxOpenPath(const QString& currentPath) = 0;

    // "Starting Address Book Editor" (with "IP Address Settings" behind Network): `choice`
    // comes in preselected and, on OK, holds what the user chose.
    virtual bool RunConnectionDialog(ConnectionChoice& choice) = 0;
    // "IP Address Settings" alone: `address` in and out.
    virtual bool RunIpAddressDialog(QString& address) = 0;
    // "Unable to connect to the device" caution about `device` (abe::DeviceLabel); `suppress` is
    // the state of "Do not show this message again." when the user closed it with OK.
    virtual void RunConnectCaution(const QString& device, bool& suppress) = 0;
};

} // namespace abe
