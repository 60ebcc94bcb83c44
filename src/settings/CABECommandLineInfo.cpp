/*
 * Turns the program's arguments into connection settings, a device address and file names. Each
 * argument goes through IsSwitch to ParseParam, which keeps its own results in the members and
 * passes what is neither NET nor USB on to ParseFrameworkParam for a second, independent reading.
 */
#include "settings/CABECommandLineInfo.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

void CABECommandLineInfo::ParseCommandLine(const QStringList& arguments)
{
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        QString param;
        const bool flag = IsSwitch(arguments.at(i), param);
        ParseParam(param, flag, i + 1 == arguments.size());
    }
}

bool CABECommandLineInfo::IsSwitch(const QString& raw, QString& param)
{
    // A lone "-" or "/" is too short to be a switch and stays a plain parameter.
    if (raw.size() > 1 && raw.front() == u'-') {
        param = raw.mid(1);
        return true;
    }
    if (raw.size() > 1 && raw.front() == u'/' && !raw.mid(1).contains(u'/') && !QFileInfo::exists(raw)) {
        param = raw.mid(1);
        return true;
    }
    param = raw;
    return false;
}

void CABECommandLineInfo::ParseParam(const QString& param, bool bFlag, bool /*bLast*/)
{
    if (bFlag && param == u"NET"_s) {
        m_bExpectAddress = true;
        m_nConnectType = 1;
        return;
    }
    if (bFlag && param == u"USB"_s) {
        m_nConnectType = 0;
        return;
    }
    // With -NET printer1 book.sad the address becomes printer1 and the PC fax file book.sad, while
    // m_strFileName becomes printer1, the first plain parameter.
    if (!bFlag && m_bExpectAddress && m_strAddress.isEmpty())
        m_strAddress = param;
    else if (!bFlag && m_strPcFaxFile.isEmpty())
        m_strPcFaxFile = param;
    ParseFrameworkParam(param, bFlag);
}

void CABECommandLineInfo::ParseFrameworkParam(const QString& param, bool bFlag)
{
    // The framework takes the first plain parameter as the file to open; it has no use here
    // for any switch it does not know.
    if (bFlag || !m_strFileName.isEmpty())
        return;
    m_strFileName = param;
    m_nShellCommand = FileOpen;
}

QString CABECommandLineInfo::PcFaxFile() const
{
    return m_strPcFaxFile;
}
