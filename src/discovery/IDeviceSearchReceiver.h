#pragma once

#include "discovery/SearchResult.h"

// The dialog side of a device search. Both calls arrive on the thread of the receiver's object.
class IDeviceSearchReceiver
{
public:
    virtual ~IDeviceSearchReceiver() = default;
    // A new device; index is the number of devices this search reported before it (the row).
    // The search waits until this returns.
    virtual void OnDeviceFound(int index, const _SEARCHRESULT& result) = 0;
    // The search ended by itself. Not called after Stop().
    virtual void OnSearchFinished() = 0;
};
