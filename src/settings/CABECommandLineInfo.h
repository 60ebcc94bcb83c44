#pragma once

#include <QString>
#include <QStringList>

// The program's command line: switches "NET" (followed by the device address) and "USB",
// written with "/" or "-" and matched case-sensitively; the first plain parameter names a
// PC fax file to open, as the application framework takes it.
class CABECommandLineInfo
{
public:
    enum ShellCommand { FileNew, FileOpen };

    virtual ~CABECommandLineInfo() = default;

    // Every parameter after the program name, in order.
    void ParseCommandLine(const QStringList& arguments);

    // One parameter; `bFlag` when it was written as a switch, with the "/" or "-" removed.
    virtual void ParseParam(const QString& param, bool bFlag, bool bLast);

    // Splits a raw parameter into switch or plain parameter. A parameter written with "/"
    // is a switch only when the rest holds no further "/" and it names no existing file, so
    // absolute paths such as /home/u/book.sad stay file names.
    static bool IsSwitch(const QString& raw, QString& param);

    // The PC fax file the document should open: the first plain parameter that is not the
    // device address taken by "NET" (the framework's own parser would take the address).
    QString PcFaxFile() const;

    // What the framework's parser made of the command line.
    ShellCommand m_nShellCommand = FileNew;
    QString m_strFileName;

    bool m_bExpectAddress = false;
    int m_nConnectType = -1; // -1 none, 0 USB, 1 network
    QString m_strAddress;

private:
    void ParseFrameworkParam(const QString& param, bool bFlag);
    QString m_strPcFaxFile;
};
