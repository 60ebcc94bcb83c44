/*
 * Splits the words after the subcommand into option values and positionals, checked against the
 * option list the caller passes. Parse goes through the words once and stops at the first error,
 * leaving its text for Error; the counts of positionals are checked at the end. Has, Value and
 * PositionalAt are meaningful only after Parse returned true.
 */
#include "cli/CCliArgs.h"

#include "cli/CliStrings.h"

namespace {

const CCliArgs::Option* Find(const QList<CCliArgs::Option>& options, const QString& name)
{
    for (const CCliArgs::Option& o : options)
        if (o.name == name)
            return &o;
    return nullptr;
}

const CCliArgs::Option* FindShort(const QList<CCliArgs::Option>& options, QChar c)
{
    // Options without an alias hold a null character and are skipped, so they can never match.
    for (const CCliArgs::Option& o : options)
        if (!o.shortName.isNull() && o.shortName == c)
            return &o;
    return nullptr;
}

// Secrets never come from the command line; say where they belong instead of "unknown option".
bool IsSecretOption(const QString& name)
{
    return name == QLatin1String("password") || name == QLatin1String("panel-lock");
}

} // namespace

bool CCliArgs::Parse(const QStringList& args, const QList<Option>& options, const QStringList& positionalNames,
                     int optionalPositionals)
{
    // Clears the previous result, so one object can parse again.
    m_values.clear();
    m_positional.clear();
    m_error.clear();
    bool onlyPositional = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        // A lone "-" counts as a positional, and so does each word after "--", even one that
        // starts with a dash.
        if (onlyPositional || arg == QLatin1String("-") || !arg.startsWith(u'-')) {
            m_positional << arg;
            continue;
        }
        if (arg == QLatin1String("--")) {
            onlyPositional = true;
            continue;
        }
        const Option* option = nullptr;
        QString name;
        QString inlineValue;
        bool hasInline = false;
        if (arg.startsWith(QLatin1String("--"))) {
            name = arg.mid(2);
            // Split at the first "=", so "--output=a=b" gives the name "output" and the value
            // "a=b".
            if (const qsizetype eq = name.indexOf(u'='); eq >= 0) {
                inlineValue = name.mid(eq + 1);
                name.truncate(eq);
                hasInline = true;
            }
            option = Find(options, name);
        } else if (arg.size() == 2) {
            // Short options are exactly two characters: "-o FILE" works, while "-oFILE" is
            // reported as unknown.
            option = FindShort(options, arg.at(1));
            if (option)
                name = option->name;
        }
        if (!option) {
            // Named without its value: "--panel-lock=1234" must not echo the secret.
            const QString shown = arg.section(u'=', 0, 0);
            m_error = IsSecretOption(name) ? cli::Fmt(cli::S_ARG_SECRET, {shown})
                                           : cli::Fmt(cli::S_ARG_UNKNOWN_OPTION, {shown});
            return false;
        }
        if (!option->takesValue) {
            if (hasInline) {
                m_error = cli::Fmt(cli::S_ARG_NO_VALUE, {arg.section(u'=', 0, 0)});
                return false;
            }
            // A flag is stored with an empty value; Has tells it from one not given.
            m_values.insert(name, QString());
            continue;
        }
        if (!hasInline) {
            if (i + 1 >= args.size()) {
                m_error = cli::Fmt(cli::S_ARG_NEEDS_VALUE, {arg});
                return false;
            }
            // Takes the next word whatever it looks like, and the increment keeps the loop from
            // reading it again.
            inlineValue = args.at(++i);
        }
        // A repeated option replaces its earlier value, so the last one counts.
        m_values.insert(name, inlineValue);
    }
    if (m_values.contains(QStringLiteral("help")))
        return true; // help needs no other argument
    if (m_positional.size() < positionalNames.size()) {
        // The number given is the index of the first one missing: with DEVICE and FILE required
        // and one word given, FILE is named.
        m_error = cli::Fmt(cli::S_ARG_MISSING, {positionalNames.at(m_positional.size())});
        return false;
    }
    if (m_positional.size() > positionalNames.size() + optionalPositionals) {
        m_error = cli::Fmt(cli::S_ARG_UNEXPECTED, {m_positional.at(positionalNames.size() + optionalPositionals)});
        return false;
    }
    return true;
}
