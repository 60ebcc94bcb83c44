#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// The arguments of one subcommand: long options ("--name value", "--name=value"), a few short
// aliases and positional arguments. Errors are user texts from the string table.
class CCliArgs
{
public:
    struct Option
    {
        Option(QString n, bool value = false, QChar alias = QChar())
            : name(std::move(n)), takesValue(value), shortName(alias)
        {
        }
        QString name;    // without the leading "--"
        bool takesValue; // "--name VALUE"
        QChar shortName; // e.g. 'o' for "-o FILE"; null for none
    };

    // `positionalNames` names the required positional arguments in order (for the message when
    // one is missing); `optionalPositionals` more may follow.
    bool Parse(const QStringList& args, const QList<Option>& options, const QStringList& positionalNames,
               int optionalPositionals = 0);

    bool Has(const QString& name) const { return m_values.contains(name); }
    QString Value(const QString& name) const { return m_values.value(name); }
    const QStringList& Positional() const { return m_positional; }
    QString PositionalAt(int i) const { return m_positional.value(i); }
    const QString& Error() const { return m_error; }

private:
    QMap<QString, QString> m_values;
    QStringList m_positional;
    QString m_error;
};
