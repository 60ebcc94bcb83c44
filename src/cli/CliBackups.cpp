/*
 * Saves the address book read from a device, either through a store made for the one call or into
 * a batch shared by many devices. Both overloads turn a failed save into a reason naming the
 * folder.
 */
#include "cli/CliBackups.h"

#include "cli/CliStrings.h"
#include "document/CDeviceBackupStore.h"
#include "gateway/AdrIoCodes.h"

namespace cli {

bool BackUpDeviceBook(const QString& folder, const DeviceTarget& device, ABIF_DATA held, QString& file, QString& reason)
{
    // One store per call: devices are backed up from several threads at once.
    CDeviceBackupStore store(folder);
    if (store.Save(device.connection, device.address, held, &file) != IO_OK) {
        reason = Fmt(S_DEV_BACKUP_FAILED, {store.Folder()});
        // Clears the name so that no caller reports a backup that was not saved.
        file.clear();
        return false;
    }
    return true;
}

bool BackUpDeviceBook(CDeviceBackupBatch& batch, const DeviceTarget& device, ABIF_DATA held, QString& file,
                      QString& reason)
{
    if (batch.Save(device.connection, device.address, held, &file) != IO_OK) {
        reason = Fmt(S_DEV_BACKUP_FAILED, {batch.Folder()});
        file.clear();
        return false;
    }
    return true;
}

} // namespace cli
