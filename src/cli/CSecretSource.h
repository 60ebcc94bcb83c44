#pragma once

#include <QByteArray>
#include <QString>

// Where a device password or panel lock password comes from: a file readable by its owner
// only, or an environment variable. Never the command line, and never shown: errors name the
// file or the variable, not the value.
class CSecretSource
{
public:
    enum class Kind {
        None,
        File,
        Environment,
    };

    CSecretSource() = default;
    static CSecretSource FromFile(const QString& path) { return CSecretSource(Kind::File, path); }
    static CSecretSource FromEnvironment(const QString& variable) { return CSecretSource(Kind::Environment, variable); }

    bool IsSet() const { return m_kind != Kind::None; }
    Kind GetKind() const { return m_kind; }
    const QString& Where() const { return m_where; }

    // The secret: the first line of the file without its line end, or the variable's value.
    // A missing file, one that others can read, an empty secret or an unset variable fail
    // with the reason in `error`.
    bool Read(QByteArray& secret, QString& error) const;

    // A panel lock password is four digits; `value` gets 0-9999.
    bool ReadPanelLock(int& value, QString& error) const;

private:
    CSecretSource(Kind kind, QString where) : m_kind(kind), m_where(std::move(where)) {}

    Kind m_kind = Kind::None;
    QString m_where;
};
