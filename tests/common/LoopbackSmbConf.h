// The smb.conf of a test's own smbd: loopback only, port 445, every state folder below `root`
// (created by the caller), usershares in root/usershares; `extra` adds [global] lines.
#pragma once

#include <QByteArray>
#include <QString>

// `extra` joins [global] only because the template opens no other section after it. Give each
// added line its own newline, and put a share section such as [data] after the last global
// setting, since a section header ends [global].
inline QByteArray LoopbackSmbConf(const QString& root, const QString& extra = {})
{
    // One arg() call replaces each %1, so with a root of /tmp/t the lock folder becomes
    // /tmp/t/lock. `extra` is appended after that step and in UTF-8, so a % sign in it reaches
    // smbd unchanged.
    return QStringLiteral("[global]\n"
                          "  interfaces = lo\n"
                          "  bind interfaces only = yes\n"
                          "  smb ports = 445\n"
                          "  disable netbios = yes\n"
                          "  server role = standalone server\n"
                          "  passdb backend = tdbsam\n"
                          "  map to guest = never\n"
                          "  load printers = no\n"
                          "  printcap name = /dev/null\n"
                          "  disable spoolss = yes\n"
                          "  lock directory = %1/lock\n"
                          "  state directory = %1/state\n"
                          "  cache directory = %1/cache\n"
                          "  pid directory = %1/pid\n"
                          "  private dir = %1/private\n"
                          "  ncalrpc dir = %1/ncalrpc\n"
                          "  binddns dir = %1/binddns\n"
                          "  usershare path = %1/usershares\n"
                          "  usershare max shares = 100\n"
                          "  usershare allow guests = no\n")
               .arg(root)
               .toUtf8() +
           extra.toUtf8();
}
