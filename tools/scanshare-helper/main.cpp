// abe-scanshare-helper: the three operations that need root, for the address book editor.
//
// Run through pkexec (the caller is PKEXEC_UID) or directly by root. It reads one request from
// standard input — the operation on the first line, then one field per line — and answers
// "RESULT <n>" on standard output:
//   CREATE-ACCOUNT  name, password, comment
//   SHARE-FOLDER    folder, share name, login name, remark
//   UNSHARE-FOLDER  computer, share name, login name
// Results: 0 done, 1 request refused, 2 not permitted, 3 failed, 4 timed out, 5 account exists,
// 7 no such share. Nothing from the request is trusted; the password is never printed.

#include "model/UserPrompt.h"
#include "scansetup/CScanShare.h"
#include "scansetup/CShareSystemReal.h"
#include "scansetup/CShareSystemSandbox.h"
#include "scansetup/ShareNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;
using namespace abe;

namespace {

constexpr qsizetype kMaxRequest = 16384;

// The helper has no user interface; failures travel as result codes.
class SilentPrompt : public IUserPrompt
{
public:
    int Message(int, MsgButtons, MsgIcon, const QStringList&) override { return IDOK; }
    int MessageText(const QString&, MsgButtons, MsgIcon) override { return IDOK; }
};

int Answer(int result, const char* why = nullptr)
{
    if (why)
        std::fprintf(stderr, "abe-scanshare-helper: %s\n", why);
    std::printf("RESULT %d\n", result);
    std::fflush(stdout);
    return result;
}

bool IsPlainText(const QString& text, qsizetype maxLength)
{
    if (text.size() > maxLength)
        return false;
    return std::none_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; });
}

// The folder must be a real directory (no symbolic link anywhere in its path) owned by the caller.
int CheckFolder(const QString& folder, uid_t caller, const char** why)
{
    if (!IsSafeFolderPath(folder)) {
        *why = "folder path refused";
        return SHARE_E_REFUSED;
    }
    const QByteArray native = QFile::encodeName(folder);
    struct stat st
    {
    };
    if (lstat(native.constData(), &st) != 0) {
        *why = "folder does not exist";
        return SHARE_E_REFUSED;
    }
    if (!S_ISDIR(st.st_mode)) {
        *why = "not a directory";
        return SHARE_E_REFUSED;
    }
    if (QFileInfo(folder).canonicalFilePath() != folder) {
        *why = "folder path goes through a symbolic link";
        return SHARE_E_REFUSED;
    }
    if (st.st_uid != caller) {
        *why = "folder not owned by the caller";
        return SHARE_E_DENIED;
    }
    return SHARE_OK;
}

int Usage()
{
    std::fprintf(stderr, "usage: abe-scanshare-helper [--config SMB.CONF] [--sandbox DIR] < request\n"
                         "Options are accepted only from a caller that is root already.\n");
    return 64;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);

    // Who asks: pkexec names the caller; otherwise it is whoever runs this.
    bool elevated = false;
    uid_t caller = getuid();
    if (const char* p = std::getenv("PKEXEC_UID")) {
        char* end = nullptr;
        const unsigned long v = std::strtoul(p, &end, 10);
        if (*p == '\0' || *end != '\0' || v > 0x7FFFFFFFul)
            return Answer(SHARE_E_REFUSED, "bad PKEXEC_UID");
        caller = static_cast<uid_t>(v);
        elevated = true;
    }

    QString config;
    QString sandbox;
    for (int i = 1; i < argc; ++i) {
        const QByteArray a = argv[i];
        if (elevated) // another configuration would let the caller choose where root writes
            return Answer(SHARE_E_REFUSED, "options are not accepted through pkexec");
        if (a == "--config" && i + 1 < argc)
            config = QFile::decodeName(argv[++i]);
        else if (a == "--sandbox" && i + 1 < argc)
            sandbox = QFile::decodeName(argv[++i]);
        else
            return Usage();
    }

    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        return Answer(SHARE_E_REFUSED, "no request");
    QByteArray request = in.read(kMaxRequest + 1);
    if (request.size() > kMaxRequest)
        return Answer(SHARE_E_REFUSED, "request too long");
    if (!request.endsWith('\n'))
        return Answer(SHARE_E_REFUSED, "incomplete request");
    request.chop(1);
    QStringList lines;
    for (const QByteArray& l : request.split('\n'))
        lines.append(QString::fromUtf8(l));
    request.fill('\0');
    const QString op = lines.takeFirst();

    std::unique_ptr<IShareSystem> system;
    if (!sandbox.isEmpty()) {
        system = std::make_unique<CShareSystemSandbox>(sandbox);
    } else {
        auto real = std::make_unique<CShareSystemReal>(config);
        real->SetCallerUid(static_cast<int>(caller));
        system = std::move(real);
    }
    SilentPrompt prompt;
    CScanShare share(*system, prompt);
    const char* why = nullptr;

    if (op == u"CREATE-ACCOUNT"_s) {
        if (lines.size() != 3)
            return Answer(SHARE_E_REFUSED, "CREATE-ACCOUNT takes 3 fields");
        const QString& name = lines.at(0);
        QString password = lines.at(1);
        const QString& comment = lines.at(2);
        lines[1].fill(u'\0');
        if (!IsSafeAccountName(name))
            return Answer(SHARE_E_REFUSED, "account name refused");
        if (password.isEmpty() || !IsPlainText(password, 128))
            return Answer(SHARE_E_REFUSED, "password refused");
        if (!IsPlainText(comment, 256) || comment.contains(u':'))
            return Answer(SHARE_E_REFUSED, "comment refused");
        // Never give an existing account (root included) a Samba password.
        const int r = system->AddAccount(name, password, comment);
        password.fill(u'\0');
        return Answer(r, r == SHARE_OK ? nullptr : "account not created");
    }

    if (op == u"SHARE-FOLDER"_s) {
        if (lines.size() != 4)
            return Answer(SHARE_E_REFUSED, "SHARE-FOLDER takes 4 fields");
        const QString& folder = lines.at(0);
        const QString& name = lines.at(1);
        const QString& login = lines.at(2);
        const QString& remark = lines.at(3);
        if (!IsSafeShareName(name) || !CScanShare::IsValidShareName(name))
            return Answer(SHARE_E_REFUSED, "share name refused");
        if (!IsSafeAccountName(login))
            return Answer(SHARE_E_REFUSED, "login name refused");
        if (!IsPlainText(remark, 256))
            return Answer(SHARE_E_REFUSED, "remark refused");
        if (const int r = CheckFolder(folder, caller, &why); r != SHARE_OK)
            return Answer(r, why);
        return share.ShareFolder(folder, name, login) == 0 ? Answer(SHARE_OK) : Answer(SHARE_E_FAILED, "not shared");
    }

    if (op == u"UNSHARE-FOLDER"_s) {
        if (lines.size() != 3)
            return Answer(SHARE_E_REFUSED, "UNSHARE-FOLDER takes 3 fields");
        const QString& computer = lines.at(0);
        const QString& name = lines.at(1);
        const QString& login = lines.at(2);
        if (!IsPlainText(computer, 255))
            return Answer(SHARE_E_REFUSED, "computer name refused");
        if (!IsSafeShareName(name))
            return Answer(SHARE_E_REFUSED, "share name refused");
        if (!login.isEmpty() && !IsSafeAccountName(login))
            return Answer(SHARE_E_REFUSED, "login name refused");
        const QString path = share.GetLocalPathOfShare(computer, name);
        if (path.isEmpty())
            return Answer(SHARE_E_NOT_FOUND);
        // Only the owner of the shared folder may stop sharing it.
        if (const int r = CheckFolder(QDir::cleanPath(path), caller, &why); r != SHARE_OK)
            return Answer(r == SHARE_E_REFUSED ? SHARE_E_DENIED : r, why);
        return share.UnshareFolder(computer, name, login, false) == 0 ? Answer(SHARE_OK)
                                                                      : Answer(SHARE_E_FAILED, "not unshared");
    }

    return Answer(SHARE_E_REFUSED, "unknown operation");
}
