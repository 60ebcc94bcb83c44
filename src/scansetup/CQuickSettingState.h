#pragma once

#include "scansetup/QuickShareRecord.h"

#include <QList>
#include <QString>

namespace abe {

// The quick-setting state the document keeps between runs: the Scan Service User the program
// made and the shared-folder list.
class CQuickSettingState
{
public:
    bool m_bScanUserCreated = false;
    QString m_scanUserName;
    QString m_scanUserPassword;
    QList<QuickShareRecord> m_shares;

    bool operator==(const CQuickSettingState&) const = default;
};

} // namespace abe
