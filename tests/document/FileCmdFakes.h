/*
 * Adds a scripted gateway for the file commands and a builder for PC fax records. One `result`
 * decides the outcome of all four commands, each of which logs its name before returning it, so
 * failed attempts are visible too.
 */
#pragma once

#include "DocFixture.h"

#include "document/IDocFileGateway.h"
#include "model/CAdrSubComm.h"

// Import, export, backup and restore with scripted results; Import and Restore fill the data
// through `fill`.
class ScriptedFiles : public abe::IDocFileGateway
{
public:
    quint16 result = 0;
    // Copied to the caller only when Import succeeds. 0 is a real value here and is passed on;
    // only negative values leave the caller's variable alone.
    int lastBookOut = -1; // -1: untouched
    std::function<void(CAdrData&)> fill;
    QStringList calls;
    // From the last Import, in the order PC fax, fax, e-mail.
    QList<int> limits;
    // Shared by Import and Export, so it shows the flag of whichever ran last. Backup and Restore
    // don't change it.
    bool printerFlag = false;

    quint16 Import(CAdrData* data, bool printerBookOpen, bool, int limitPcFax, int limitFax, int limitEMail,
                   int& lastBook) override
    {
        calls << QStringLiteral("import");
        printerFlag = printerBookOpen;
        limits = {limitPcFax, limitFax, limitEMail};
        // Data is filled in only on success. With a nonzero result, or without a `fill`, the
        // caller's data stays as it was.
        if (result == 0 && fill)
            fill(*data);
        if (result == 0 && lastBookOut >= 0)
            lastBook = lastBookOut;
        return result;
    }
    quint16 Export(const CAdrData*, bool printerBookAvailable) override
    {
        calls << QStringLiteral("export");
        printerFlag = printerBookAvailable;
        return result;
    }
    quint16 Backup(const CAdrData*) override
    {
        calls << QStringLiteral("backup");
        return result;
    }
    quint16 Restore(CAdrData* data) override
    {
        calls << QStringLiteral("restore");
        if (result == 0 && fill)
            fill(*data);
        return result;
    }
};

// PcFax(7) is named "PC 7" with fax number "04567". As with Fax, an empty name gives the default.
inline CAdrMemberPcFax PcFax(quint16 id, const QString& name = {})
{
    CAdrMemberPcFax r;
    r.SetID(id);
    r.SetName(name.isEmpty() ? QStringLiteral("PC %1").arg(id) : name);
    r.SetFaxNumber(QStringLiteral("0456%1").arg(id));
    return r;
}
