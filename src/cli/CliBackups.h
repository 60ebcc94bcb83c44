#pragma once

#include "cli/DeviceTarget.h"

#include <QString>

class CAdrData;

namespace cli {

// Keeps the book a device holds before the command line changes it. `folder` empty: the
// user's backup folder. `file` names the backup written.
bool BackUpDeviceBook(const QString& folder, const DeviceTarget& device, const CAdrData& held, QString& file,
                      QString& reason);

} // namespace cli
