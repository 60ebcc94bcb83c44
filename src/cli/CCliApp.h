#pragma once

#include "cli/CCliArgs.h"
#include "cli/CCliOutput.h"
#include "cli/CSecretSource.h"

#include <QStringList>

class CAdrData;
class QJsonObject;

// The command line program: picks the subcommand, parses its arguments and runs it. Every
// subcommand returns the exit status of CCliOutput::Exit.
class CCliApp
{
public:
    // `args` without the program name.
    int Run(const QStringList& args);

private:
    int Search(const CCliArgs& a, const CCliOutput& out);
    int Read(const CCliArgs& a, const CCliOutput& out);
    int Export(const CCliArgs& a, const CCliOutput& out);
    int Diff(const CCliArgs& a, const CCliOutput& out);
    int Apply(const CCliArgs& a, const CCliOutput& out);
    int Distribute(const CCliArgs& a, const CCliOutput& out);
    // diff (apply false) and apply share everything up to the write.
    int Compare(const CCliArgs& a, const CCliOutput& out, bool apply);

    // --password-file / --password-env of the single-device commands.
    static bool DevicePassword(const CCliArgs& a, QByteArray& password, QString& error);
    static QJsonObject Counts(const CAdrData& data);
};
