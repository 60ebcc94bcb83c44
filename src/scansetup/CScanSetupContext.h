#pragma once

namespace abe {

class CDocShareOps;
class CQuickSettingState;
class CScanShare;

// What the server entry dialog and the quick setting wizard work with: this computer's share
// questions, the document's elevated share operations and the document's Scan Service User
// (name, password, created flag), which the wizard may choose or make up.
class CScanSetupContext
{
public:
    CScanShare* scanShare = nullptr;
    CDocShareOps* shareOps = nullptr;
    CQuickSettingState* state = nullptr;
    bool vistaOrLater = false; // the share operations need the elevated helper

    // The folder setup can be offered: a share name can be made, the Samba configuration
    // allows account-protected shares and, where elevation is needed, the helper is there.
    bool IsAvailable() const;
    // Why it cannot be offered: the number of a string that says what is missing; 0 when it can.
    int UnavailableReason() const;
    // The elevated helper exists or could be created; always true without elevation.
    bool ObtainHelper() const;
};

} // namespace abe
