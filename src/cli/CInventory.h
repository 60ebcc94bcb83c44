#pragma once

#include "cli/CSecretSource.h"
#include "cli/DeviceTarget.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <vector>

// The devices of a distribution, read from an inventory file: one address per line, or the
// INI or YAML host list that Ansible uses, with groups, group variables and children. The
// variables this program reads (everything else is left to Ansible):
//   abe_address             the device's address when the host name is not (else ansible_host)
//   abe_password_file/_env  device password: a file only its owner can read, or a variable
//   abe_panel_lock_file/_env  panel lock password (four digits), the same way
// A secret written into the inventory itself is refused.
class CInventory
{
public:
    struct Host
    {
        QString name;
        int line = 0;
        QMap<QString, QString> vars; // group variables merged, the host's own win
        DeviceTarget target;

        CSecretSource Password() const;
        CSecretSource PanelLock() const;
    };

    // Reads and checks the whole file; on failure `error` names the file, the line and why.
    bool Load(const QString& path, QString& error);
    // The same from text; `name` stands for the file in messages, `yaml` picks the syntax.
    bool Parse(const QByteArray& text, const QString& name, bool yaml, QString& error);

    const std::vector<Host>& Hosts() const { return m_hosts; }
    const Host* Find(const QString& name) const;

    static bool LooksLikeYaml(const QString& path, const QByteArray& text);

private:
    struct Group
    {
        QStringList hosts;
        QStringList children;
        QMap<QString, QString> vars;
    };

    bool ParseIni(const QByteArray& text, QString& error);
    bool ParseYaml(const QByteArray& text, QString& error);
    bool AddHost(const QString& group, const QString& pattern, const QMap<QString, QString>& vars, int line,
                 QString& error);
    bool Finish(QString& error);
    QString LineError(int line, const QString& reason) const;

    QString m_name;
    std::vector<Host> m_hosts;
    QMap<QString, Group> m_groups;
    QStringList m_groupOrder;
};
