/*
 * Simulates the share system on a single JSON file. Queries load that file through State; changes
 * load it, edit a copy and write the whole object back through SetState. Only the file name is
 * held in memory, so a preset written between two calls takes effect at the next one. The changing
 * operations ask Fails first, which lets a preset failure win over every other result and leave
 * the state as it was.
 */
#include "scansetup/CShareSystemSandbox.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <SafeFile.h>

#include <sys/stat.h>

namespace abe {

using namespace Qt::Literals::StringLiterals;

CShareSystemSandbox::CShareSystemSandbox(QString folder) : m_file(QDir(folder).filePath(u"sandbox.json"_s))
{
    // Creates missing parent folders too, but not the state file, which first appears with
    // SetState.
    QDir().mkpath(folder);
}

QJsonObject CShareSystemSandbox::State() const
{
    QFile f(m_file);
    // A file that cannot be opened counts as an empty state, and so does text that is not valid
    // JSON, since the parser then yields an empty object. Each reader therefore supplies its own
    // default for a missing key.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(f.readAll()).object();
}

void CShareSystemSandbox::SetState(const QJsonObject& state)
{
    const QByteArray json = QJsonDocument(state).toJson();
    safefile::WriteAtomic(QFile::encodeName(m_file).toStdString(), json.constData(), static_cast<size_t>(json.size()));
}

void CShareSystemSandbox::Set(const QString& key, const QJsonValue& value)
{
    // Replaces one key and keeps the others, unlike SetState, which drops whatever the given
    // object lacks.
    QJsonObject s = State();
    s.insert(key, value);
    SetState(s);
}

bool CShareSystemSandbox::Fails(const char* operation) const
{
    // Without a "fail" list the array is empty and no operation fails. The match is exact, so the
    // list must spell the operation as the calling method does.
    return State().value(u"fail"_s).toArray().contains(QString::fromLatin1(operation));
}

QByteArray CShareSystemSandbox::PasswordDigest(const QString& password)
{
    return QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha256).toHex();
}

bool CShareSystemSandbox::EnumShares(QList<ShareInfo>& shares)
{
    shares.clear();
    const QJsonObject s = State();
    // The caller's list is already empty here, so a denied call leaves no old entries behind.
    if (s.value(u"enumDenied"_s).toBool())
        return false;
    for (const QJsonValue& v : s.value(u"shares"_s).toArray()) {
        const QJsonObject o = v.toObject();
        // A share preset without "owner" gets -1, the value ShareInfo uses for an unknown owner.
        shares.append({o.value(u"name"_s).toString(), o.value(u"path"_s).toString(), o.value(u"owner"_s).toInt(-1)});
    }
    return true;
}

int CShareSystemSandbox::AddShare(const QString& name, const QString& folder, const QString& comment,
                                  const QString& account)
{
    if (Fails("AddShare"))
        return SHARE_E_FAILED;
    if (!QFileInfo(folder).isDir())
        return SHARE_E_FAILED;
    QJsonObject s = State();
    // Sharing counts as switched on unless the key says false, the same default ReadSambaSettings
    // reports.
    if (!s.value(u"usershares"_s).toBool(true))
        return SHARE_E_DENIED;
    QJsonArray shares;
    for (const QJsonValue& v : s.value(u"shares"_s).toArray()) {
        // Drops a share whose name differs at most in case, so adding replaces: with "Data"
        // recorded, adding "DATA" leaves one share, "DATA", at the end of the list.
        if (v.toObject().value(u"name"_s).toString().compare(name, Qt::CaseInsensitive) != 0)
            shares.append(v);
    }
    // A share belongs to the owner of its folder, as a usershare made by that user does.
    struct stat st
    {
    };
    const int owner = lstat(QFile::encodeName(folder).constData(), &st) == 0 ? static_cast<int>(st.st_uid) : -1;
    shares.append(QJsonObject{
        {u"name"_s, name}, {u"path"_s, folder}, {u"comment"_s, comment}, {u"account"_s, account}, {u"owner"_s, owner}});
    s.insert(u"shares"_s, shares);
    SetState(s);
    return SHARE_OK;
}

int CShareSystemSandbox::DeleteShare(const QString& name)
{
    if (Fails("DeleteShare"))
        return SHARE_E_FAILED;
    QJsonObject s = State();
    QJsonArray shares;
    bool found = false;
    for (const QJsonValue& v : s.value(u"shares"_s).toArray()) {
        // Compares without regard to case, as AddShare does, so "data" removes a share recorded as
        // "Data".
        if (v.toObject().value(u"name"_s).toString().compare(name, Qt::CaseInsensitive) == 0)
            found = true;
        else
            shares.append(v);
    }
    // Returns before the write, so an unknown name leaves the file untouched.
    if (!found)
        return SHARE_E_NOT_FOUND;
    s.insert(u"shares"_s, shares);
    SetState(s);
    return SHARE_OK;
}

bool CShareSystemSandbox::AccountExists(const QString& name)
{
    if (name.isEmpty())
        return false;
    const QJsonObject s = State();
    // "accounts" is an object keyed by name and holds what AddAccount made; "systemAccounts" is a
    // plain list of preset names. Both lookups are case-sensitive.
    return s.value(u"accounts"_s).toObject().contains(name) || s.value(u"systemAccounts"_s).toArray().contains(name);
}

int CShareSystemSandbox::AddAccount(const QString& name, const QString& password, const QString& comment)
{
    if (Fails("AddAccount"))
        return SHARE_E_FAILED;
    // Account names clash without regard to case, as Samba's user database keys them.
    const QJsonObject known = State();
    // Gathers the names from both places, because the keys of a JSON object can only be looked up
    // exactly. With "Anna" in either one, adding "anna" gives SHARE_E_EXISTS.
    QStringList names = known.value(u"accounts"_s).toObject().keys();
    for (const QJsonValue& v : known.value(u"systemAccounts"_s).toArray())
        names << v.toString();
    if (names.contains(name, Qt::CaseInsensitive))
        return SHARE_E_EXISTS;
    QJsonObject s = State();
    QJsonObject accounts = s.value(u"accounts"_s).toObject();
    accounts.insert(
        name, QJsonObject{{u"password"_s, QString::fromLatin1(PasswordDigest(password))}, {u"comment"_s, comment}});
    s.insert(u"accounts"_s, accounts);
    SetState(s);
    return SHARE_OK;
}

QStringList CShareSystemSandbox::FolderAccess(const QString& folder) const
{
    QStringList out;
    // The folder string is the key just as given, so "/srv/a" and "/srv/a/" have separate lists.
    // An unknown folder gives an empty list.
    for (const QJsonValue& v : State().value(u"acl"_s).toObject().value(folder).toArray())
        out.append(v.toString());
    return out;
}

int CShareSystemSandbox::GrantFolderAccess(const QString& folder, const QString& account)
{
    if (Fails("GrantFolderAccess") || !QFileInfo(folder).isDir())
        return SHARE_E_FAILED;
    QJsonObject s = State();
    QJsonObject acl = s.value(u"acl"_s).toObject();
    QJsonArray entries = acl.value(folder).toArray();
    // An account already listed is a success without a write, which keeps at most one entry per
    // account as long as entries come from here.
    if (entries.contains(account))
        return SHARE_OK;
    entries.append(account);
    acl.insert(folder, entries);
    s.insert(u"acl"_s, acl);
    SetState(s);
    return SHARE_OK;
}

int CShareSystemSandbox::RevokeFolderAccess(const QString& folder, const QString& account)
{
    if (Fails("RevokeFolderAccess"))
        return SHARE_E_FAILED;
    QJsonObject s = State();
    QJsonObject acl = s.value(u"acl"_s).toObject();
    QJsonArray entries = acl.value(folder).toArray();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (entries.at(i).toString() == account) {
            entries.removeAt(i); // the first entry for the account only
            break;
        }
    }
    // Also reached when no entry matched: revoking a right that was never granted succeeds and may
    // record an empty list for the folder.
    acl.insert(folder, entries);
    s.insert(u"acl"_s, acl);
    SetState(s);
    return SHARE_OK;
}

QString CShareSystemSandbox::CurrentUserName()
{
    // The default also applies when the stored value is not a string.
    return State().value(u"currentUser"_s).toString(u"user"_s);
}

QString CShareSystemSandbox::ComputerName()
{
    return State().value(u"computerName"_s).toString(u"SANDBOXPC"_s);
}

QString CShareSystemSandbox::ComputerAddress()
{
    return State().value(u"computerAddress"_s).toString(u"127.0.0.1"_s);
}

SambaSettings CShareSystemSandbox::ReadSambaSettings()
{
    const QJsonObject s = State();
    SambaSettings out;
    // With an empty state Samba counts as installed with usershares on, so a test presets only
    // what should differ. These defaults are not those of a fresh SambaSettings, where both are
    // false. The usershare folder path stays empty.
    out.installed = s.value(u"installed"_s).toBool(true);
    out.usersharesEnabled = s.value(u"usershares"_s).toBool(true);
    out.forcedGuest = s.value(u"forcedGuest"_s).toBool(false);
    out.domainMember = s.value(u"domainMember"_s).toBool(false);
    out.netbiosName = ComputerName();
    return out;
}

} // namespace abe
