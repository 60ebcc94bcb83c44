/*
 * Plays the user behind IAdrIoUi: a test sets the answers first, runs the gateway, then reads what
 * was asked. Path answers stay in place and repeat on later calls, while passwords are used up
 * from the front. A cancelled dialog returns false and leaves the caller's output arguments as
 * they were.
 */
#pragma once

#include "gateway/IAdrIoUi.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <optional>

// Answers the gateway's dialogs from a script; an empty script answers "cancel".
class ScriptedIoUi : public IAdrIoUi
{
public:
    std::optional<QString> backupSavePath;
    std::optional<QString> backupOpenPath;
    std::optional<QString> importFile;
    bool exportConfirmed = false;
    int exportSource = 0;
    QString exportPath;
    // With "a" and then nullopt queued, the first question gets "a", the second is cancelled, and
    // so is any later one.
    std::deque<std::optional<QString>> passwords; // nullopt = cancel

    int passwordAsked = 0;
    int exportAsked = 0;
    bool exportPrinterFlag = false;

    bool ChooseBackupSavePath(QString& path) override { return Give(backupSavePath, path); }
    bool ChooseBackupOpenPath(QString& path) override { return Give(backupOpenPath, path); }
    bool ChooseImportFile(QString& path) override { return Give(importFile, path); }
    bool RunExportDialog(bool printerBookAvailable, int& source, QString& path) override
    {
        ++exportAsked;
        // Noted before the cancel check, so a test sees the flag for a dialog that was cancelled
        // too.
        exportPrinterFlag = printerBookAvailable;
        if (!exportConfirmed)
            return false;
        source = exportSource;
        path = exportPath;
        return true;
    }
    bool AskDevicePassword(QString& password) override
    {
        ++passwordAsked;
        if (passwords.empty())
            return false;
        const std::optional<QString> next = passwords.front();
        passwords.pop_front();
        if (!next)
            return false;
        password = *next;
        return true;
    }

private:
    static bool Give(const std::optional<QString>& answer, QString& out)
    {
        if (!answer)
            return false;
        out = *answer;
        return true;
    }
};
