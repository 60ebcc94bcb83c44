#pragma once

#include "cli/DeviceTarget.h"

#include <abiflink.h>

#include <QString>

class CDeviceBackupBatch;

namespace cli {

// Keeps the book a device holds before the command line changes it, in the device backup store
// the window uses too. `folder` empty: the store's own folder. `file` names the backup written.
// `held` is the library's handle of the book just read, saved as it came without converting it again.
bool BackUpDeviceBook(const QString& folder, const DeviceTarget& device, ABIF_DATA held, QString& file,
                      QString& reason);

// The same into a batch that backs up many devices at once: the file is durable only once
// the batch's Commit says so.
bool BackUpDeviceBook(CDeviceBackupBatch& batch, const DeviceTarget& device, ABIF_DATA held, QString& file,
                      QString& reason);

} // namespace cli
