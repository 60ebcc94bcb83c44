#pragma once

#include "cli/DeviceTarget.h"

#include <QString>

class CAdrData;

namespace cli {

// Keeps the book a device holds before the command line changes it, in the device backup store
// the window uses too. `folder` empty: the store's own folder. `file` names the backup written.
bool BackUpDeviceBook(const QString& folder, const DeviceTarget& device, const CAdrData& held, QString& file,
                      QString& reason);

} // namespace cli
