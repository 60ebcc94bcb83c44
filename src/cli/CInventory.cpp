/*
 * Turns an inventory text into a flat list of hosts, each with its merged variables and a parsed
 * device target. Load reads the file and picks the syntax, then Parse runs ParseIni or ParseYaml,
 * which fill the shared host list, group map and group order, mostly through AddHost. Finish must
 * come last: it needs all groups and hosts to work out which group variables reach which host, and
 * only then can an address be chosen. Errors found while parsing carry the line number, so both
 * parsers count lines from 1, blank ones included.
 */
#include "cli/CInventory.h"

#include "cli/CliStrings.h"
#include "discovery/DeviceAddress.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <functional>

namespace {

// Finish treats this group as holding all hosts, whether or not they are listed under it.
const QString kAll = QStringLiteral("all");
// INI host lines before the first section header go into this group.
const QString kUngrouped = QStringLiteral("ungrouped");

const QStringList kKnownSettings = {
    QStringLiteral("abe_address"),         QStringLiteral("abe_password_file"),  QStringLiteral("abe_password_env"),
    QStringLiteral("abe_panel_lock_file"), QStringLiteral("abe_panel_lock_env"),
};

// Our own variables are checked so that a typo does not silently send without a password.
QString CheckVariable(const QString& key)
{
    // An empty result means the variable is accepted. Names without the "abe_" prefix pass
    // unchecked, since they belong to Ansible.
    if (!key.startsWith(QLatin1String("abe_")) || kKnownSettings.contains(key))
        return {};
    // These two would hold the secret itself, so they get their own message instead of the one for
    // an unknown name.
    if (key == QLatin1String("abe_password") || key == QLatin1String("abe_panel_lock"))
        return cli::Fmt(cli::S_INV_SECRET_INLINE, {key, key, key});
    return cli::Fmt(cli::S_INV_UNKNOWN_SETTING, {key});
}

QString Unquote(const QString& value)
{
    // The size test keeps a lone quote from counting as both its own start and end. Both ends must
    // match: "a b" in double quotes loses them, while a value that opens with one kind and closes
    // with the other stays as it is.
    if (value.size() >= 2 && (value.startsWith(u'"') || value.startsWith(u'\'')) && value.endsWith(value.at(0)))
        return value.mid(1, value.size() - 2);
    return value;
}

// Splits an INI host line into words; quotes group spaces. False on an open quote.
bool SplitWords(const QString& line, QStringList& words)
{
    QString word;
    QChar quote;
    bool inWord = false;
    for (const QChar c : line) {
        // Inside quotes spaces and '#' are ordinary characters. The quotes stay in the word, so
        // abe_address="a b" comes out as one word and Unquote strips its value later.
        if (!quote.isNull()) {
            word += c;
            if (c == quote)
                quote = QChar();
            continue;
        }
        // A '#' within a word belongs to it: "dev#1" is one word, "dev #1" is "dev" and a comment.
        if (c == u'#' && !inWord)
            break; // the rest is a comment
        if (c.isSpace()) {
            if (inWord)
                words << word;
            word.clear();
            inWord = false;
            continue;
        }
        if (c == u'"' || c == u'\'')
            quote = c;
        word += c;
        inWord = true;
    }
    if (!quote.isNull())
        return false;
    // The last word has no space after it to close it in the loop.
    if (inWord)
        words << word;
    return true;
}

// "dev[01:03].example" → dev01.example, dev02.example, dev03.example.
QStringList ExpandRange(const QString& pattern)
{
    // The first group is greedy, so with several ranges in a pattern the last one is expanded and
    // the others stay as text.
    static const QRegularExpression range(QStringLiteral("^(.*)\\[(\\d+):(\\d+)\\](.*)$"));
    const QRegularExpressionMatch m = range.match(pattern);
    if (!m.hasMatch())
        return {pattern};
    const int from = m.captured(2).toInt();
    const int to = m.captured(3).toInt();
    // The empty list is the sign of a bad range, which AddHost reports. The limit allows up to
    // 4097 names, so a mistyped bound cannot flood the host list.
    if (to < from || to - from > 4096)
        return {};
    // A leading zero in the lower bound asks for padding to its length: [08:11] gives 08, 09, 10,
    // 11, while [8:11] has width 0 and gives 8, 9, 10, 11.
    const int width = m.captured(2).startsWith(u'0') ? int(m.captured(2).size()) : 0;
    QStringList out;
    for (int i = from; i <= to; ++i)
        out << m.captured(1) + QStringLiteral("%1").arg(i, width, 10, QLatin1Char('0')) + m.captured(4);
    return out;
}

} // namespace

// The file wins when both variables are present. Presence decides, not content, so an empty file
// name does not fall back to the environment. Group variables count here only after Finish has
// merged them into vars.
CSecretSource CInventory::Host::Password() const
{
    if (vars.contains(QStringLiteral("abe_password_file")))
        return CSecretSource::FromFile(vars.value(QStringLiteral("abe_password_file")));
    if (vars.contains(QStringLiteral("abe_password_env")))
        return CSecretSource::FromEnvironment(vars.value(QStringLiteral("abe_password_env")));
    return {};
}

// Follows the same order as Password: file first, then environment, else a default source.
CSecretSource CInventory::Host::PanelLock() const
{
    if (vars.contains(QStringLiteral("abe_panel_lock_file")))
        return CSecretSource::FromFile(vars.value(QStringLiteral("abe_panel_lock_file")));
    if (vars.contains(QStringLiteral("abe_panel_lock_env")))
        return CSecretSource::FromEnvironment(vars.value(QStringLiteral("abe_panel_lock_env")));
    return {};
}

bool CInventory::LooksLikeYaml(const QString& path, const QByteArray& text)
{
    if (path.endsWith(QLatin1String(".yml")) || path.endsWith(QLatin1String(".yaml")))
        return true;
    for (const QByteArray& raw : text.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        return line == "---" || (line.endsWith(':') && !line.startsWith('['));
    }
    return false;
}

bool CInventory::Load(const QString& path, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = cli::Fmt(cli::S_INV_UNREADABLE, {path});
        return false;
    }
    const QByteArray text = file.readAll();
    return Parse(text, path, LooksLikeYaml(path, text), error);
}

// Matches the exact name after range expansion. The pointer goes into m_hosts, so the next Load or
// Parse invalidates it.
const CInventory::Host* CInventory::Find(const QString& name) const
{
    for (const Host& h : m_hosts)
        if (h.name == name)
            return &h;
    return nullptr;
}

QString CInventory::LineError(int line, const QString& reason) const
{
    return cli::Fmt(cli::S_INV_LINE, {m_name, QString::number(line), reason});
}

bool CInventory::Parse(const QByteArray& text, const QString& name, bool yaml, QString& error)
{
    // Set before parsing because LineError puts it into each message. The containers are cleared
    // so that a second Parse does not mix two inventories; after a failure they may hold part of
    // the new one.
    m_name = name;
    m_hosts.clear();
    m_groups.clear();
    m_groupOrder.clear();
    if (!(yaml ? ParseYaml(text, error) : ParseIni(text, error)))
        return false;
    return Finish(error);
}

// Adds the hosts a pattern stands for to a group, or extends those already known. A host named in
// several groups stays one entry: its variables accumulate, a later value replaces an earlier one,
// and its line remains that of the first mention.
bool CInventory::AddHost(const QString& group, const QString& pattern, const QMap<QString, QString>& vars, int line,
                         QString& error)
{
    const QStringList names = ExpandRange(pattern);
    if (names.isEmpty()) {
        error = LineError(line, cli::Fmt(cli::S_INV_BAD_ADDRESS, {pattern}));
        return false;
    }
    // All names are checked before the first host is touched, so a bad variable adds nothing from
    // this line.
    for (auto it = vars.begin(); it != vars.end(); ++it) {
        if (const QString bad = CheckVariable(it.key()); !bad.isEmpty()) {
            error = LineError(line, bad);
            return false;
        }
    }
    for (const QString& n : names) {
        auto found = std::find_if(m_hosts.begin(), m_hosts.end(), [&](const Host& h) { return h.name == n; });
        if (found == m_hosts.end()) {
            Host h;
            h.name = n;
            h.line = line;
            m_hosts.push_back(h);
            // push_back may move the vector's storage, so the iterator is taken afresh.
            found = m_hosts.end() - 1;
        }
        for (auto it = vars.begin(); it != vars.end(); ++it)
            found->vars.insert(it.key(), it.value());
        // This test must come before m_groups[group] below, which creates the group; otherwise the
        // group would be missing from m_groupOrder and Finish would skip its variables.
        if (!m_groups.contains(group))
            m_groupOrder << group;
        if (!m_groups[group].hosts.contains(n))
            m_groups[group].hosts << n;
    }
    return true;
}

bool CInventory::ParseIni(const QByteArray& text, QString& error)
{
    // Says how the lines after a header are read; it holds until the next header.
    enum class Section { Hosts, Vars, Children };
    QString group = kUngrouped;
    Section section = Section::Hosts;
    int lineNo = 0;
    for (const QByteArray& raw : text.split('\n')) {
        ++lineNo;
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(u'#') || line.startsWith(u';'))
            continue;
        // "[::1]:9150" is a host, not a section.
        const bool bracketedHost =
            line.startsWith(u'[') && abe::IsValidIPv6Address(line.mid(1, line.indexOf(u']') - 1));
        if (line.startsWith(u'[') && !bracketedHost) {
            static const QRegularExpression header(QStringLiteral("^\\[([A-Za-z0-9_.-]+)(?::(vars|children))?\\]$"));
            const QRegularExpressionMatch m = header.match(line);
            if (!m.hasMatch()) {
                error = LineError(lineNo, cli::Fmt(cli::S_INV_SECTION, {line}));
                return false;
            }
            group = m.captured(1);
            section = m.captured(2) == QLatin1String("vars")       ? Section::Vars
                      : m.captured(2) == QLatin1String("children") ? Section::Children
                                                                   : Section::Hosts;
            // A group is recorded at its first header of any kind, even with no hosts. That place
            // in the order matters in Finish, where it settles ties between groups of equal size.
            if (!m_groups.contains(group)) {
                m_groups.insert(group, {});
                m_groupOrder << group;
            }
            continue;
        }
        if (section == Section::Children) {
            if (line.contains(u' ')) {
                error = LineError(lineNo, cli::Fmt(cli::S_INV_SECTION, {line}));
                return false;
            }
            // The child need not exist yet, as its section may come later; Finish takes an unknown
            // name as an empty group.
            m_groups[group].children << line;
            continue;
        }
        if (section == Section::Vars) {
            // The first '=' splits the line, so the value may contain more of them. Position 0
            // would mean an empty name and is refused together with a missing '='.
            const qsizetype eq = line.indexOf(u'=');
            if (eq <= 0) {
                error = LineError(lineNo, cli::Fmt(cli::S_INV_BAD_VARIABLE, {line}));
                return false;
            }
            const QString key = line.left(eq).trimmed();
            if (const QString bad = CheckVariable(key); !bad.isEmpty()) {
                error = LineError(lineNo, bad);
                return false;
            }
            m_groups[group].vars.insert(key, Unquote(line.mid(eq + 1).trimmed()));
            continue;
        }
        QStringList words;
        if (!SplitWords(line, words)) {
            error = LineError(lineNo, cli::Str(cli::S_INV_QUOTE));
            return false;
        }
        if (words.isEmpty())
            continue;
        QMap<QString, QString> vars;
        // The first word is the host pattern and the rest are its variables. No spaces are trimmed
        // around '=', so "a = b" is three words and is refused.
        for (qsizetype i = 1; i < words.size(); ++i) {
            const qsizetype eq = words.at(i).indexOf(u'=');
            if (eq <= 0) {
                error = LineError(lineNo, cli::Fmt(cli::S_INV_BAD_VARIABLE, {words.at(i)}));
                return false;
            }
            vars.insert(words.at(i).left(eq), Unquote(words.at(i).mid(eq + 1)));
        }
        if (!AddHost(group, words.first(), vars, lineNo, error))
            return false;
    }
    return true;
}

// Works in two passes: the lines become a tree of nodes by their indentation, then readGroup walks
// the tree and stores groups and hosts. Nodes keep their line so that the second pass can still
// name it in errors.
bool CInventory::ParseYaml(const QByteArray& text, QString& error)
{
    // The block-mapping subset that host lists use: "key:" opens a mapping, "key: value" is a
    // scalar; "{}", "~", "null" and nothing are empty. Lists, anchors and flow collections are
    // not host lists and are refused with their line.
    struct Node
    {
        QString key;
        QString value;
        bool scalar = false;
        int line = 0;
        std::vector<Node> children;
    };
    Node root;
    // The open mappings from the root down to the latest node, each with its indentation. The
    // root's -1 is below any real indentation, so it is never popped and there is always a parent.
    std::vector<std::pair<int, Node*>> stack{{-1, &root}};
    int lineNo = 0;
    for (const QByteArray& raw : text.split('\n')) {
        ++lineNo;
        const QString full = QString::fromUtf8(raw);
        const QString line = full.trimmed();
        if (line.isEmpty() || line.startsWith(u'#') || line == QLatin1String("---") || line == QLatin1String("..."))
            continue;
        int indent = 0;
        while (indent < full.size() && full.at(indent) == u' ')
            ++indent;
        // The index is valid because the trimmed line is not empty, so a character other than a
        // space follows the indentation.
        if (full.at(indent) == u'\t') {
            error = LineError(lineNo, cli::Str(cli::S_INV_INDENT));
            return false;
        }
        if (line.startsWith(u'-') || line.startsWith(u'&') || line.startsWith(u'*') || line.startsWith(u'[')) {
            error = LineError(lineNo, cli::Fmt(cli::S_INV_UNSUPPORTED, {line}));
            return false;
        }
        // The key ends at the first ": " or a final ":"; IPv6 and "host:port" keys keep theirs.
        qsizetype colon = -1;
        QString key;
        if (line.startsWith(u'"') || line.startsWith(u'\'')) {
            const qsizetype close = line.indexOf(line.at(0), 1);
            if (close < 0) {
                error = LineError(lineNo, cli::Str(cli::S_INV_QUOTE));
                return false;
            }
            key = line.mid(1, close - 1);
            colon = line.indexOf(u':', close);
        } else {
            // For "fe80::1:" there is no ": ", so the final colon ends the key and the name is
            // fe80::1. In "dev1: # spare" the key is dev1 and the comment is dropped from the
            // value below.
            colon = line.indexOf(QLatin1String(": "));
            if (colon < 0 && line.endsWith(u':'))
                colon = line.size() - 1;
            key = line.left(colon).trimmed();
        }
        if (colon < 0 || key.isEmpty()) {
            error = LineError(lineNo, cli::Fmt(cli::S_INV_UNSUPPORTED, {line}));
            return false;
        }
        QString value = line.mid(colon + 1).trimmed();
        if (!value.startsWith(u'"') && !value.startsWith(u'\'')) {
            // A comment needs a space before its '#', so "a#b" stays whole. Quoted values skip
            // this step and must end with their closing quote.
            if (const qsizetype hash = value.indexOf(QLatin1String(" #")); hash >= 0)
                value = value.left(hash).trimmed();
            if (value.startsWith(u'#'))
                value.clear();
        } else if (value.size() < 2 || !value.endsWith(value.at(0))) {
            error = LineError(lineNo, cli::Str(cli::S_INV_QUOTE));
            return false;
        }
        // Quotes are still in place here, so a quoted "null" or "{}" is kept as text.
        if (value == QLatin1String("{}") || value == QLatin1String("~") || value == QLatin1String("null"))
            value.clear();
        else if (value.startsWith(u'{') || value.startsWith(u'[') || value.startsWith(u'&') || value.startsWith(u'*') ||
                 value.startsWith(u'|') || value.startsWith(u'>')) {
            error = LineError(lineNo, cli::Fmt(cli::S_INV_UNSUPPORTED, {line}));
            return false;
        }

        // Closes the nodes at the same or a deeper level. With indentations 0, 2, 4 on the stack,
        // a line at 2 pops 4 and 2 and becomes a child of the node at 0.
        while (stack.back().first >= indent)
            stack.pop_back();
        Node* parent = stack.back().second;
        if (parent->scalar) {
            error = LineError(lineNo, cli::Str(cli::S_INV_INDENT));
            return false;
        }
        Node node;
        node.key = key;
        node.value = Unquote(value);
        // Tested on the value before Unquote, so a pair of quotes with nothing between them is
        // still a scalar and cannot take children.
        node.scalar = !value.isEmpty();
        node.line = lineNo;
        // Growing this vector may move the parent's earlier children, but the loop above has
        // already popped them, so no pointer left on the stack dangles.
        parent->children.push_back(std::move(node));
        stack.emplace_back(indent, &parent->children.back());
    }

    // Groups: hosts, vars, children. Unknown keys of a group are refused.
    std::function<bool(const QString&, const Node&)> readGroup = [&](const QString& group, const Node& g) {
        if (!m_groups.contains(group)) {
            m_groups.insert(group, {});
            m_groupOrder << group;
        }
        for (const Node& part : g.children) {
            if (part.key == QLatin1String("hosts")) {
                for (const Node& h : part.children) {
                    QMap<QString, QString> vars;
                    for (const Node& v : h.children) {
                        // Host variables are plain values; one that opens a mapping of its own is
                        // refused.
                        if (!v.children.empty()) {
                            error = LineError(v.line, cli::Fmt(cli::S_INV_UNSUPPORTED, {v.key}));
                            return false;
                        }
                        vars.insert(v.key, v.value);
                    }
                    if (h.scalar) {
                        error = LineError(h.line, cli::Fmt(cli::S_INV_BAD_VARIABLE, {h.key}));
                        return false;
                    }
                    if (!AddHost(group, h.key, vars, h.line, error))
                        return false;
                }
            } else if (part.key == QLatin1String("vars")) {
                for (const Node& v : part.children) {
                    if (const QString bad = CheckVariable(v.key); !bad.isEmpty()) {
                        error = LineError(v.line, bad);
                        return false;
                    }
                    m_groups[group].vars.insert(v.key, v.value);
                }
            } else if (part.key == QLatin1String("children")) {
                for (const Node& child : part.children) {
                    // The child is linked by name and then read as a full group. A bare "web:"
                    // here just refers to a group whose content may stand elsewhere in the file.
                    m_groups[group].children << child.key;
                    if (!readGroup(child.key, child))
                        return false;
                }
            } else {
                error = LineError(part.line, cli::Fmt(cli::S_INV_UNSUPPORTED, {part.key}));
                return false;
            }
        }
        return true;
    };
    for (const Node& top : root.children) {
        if (top.scalar) {
            error = LineError(top.line, cli::Fmt(cli::S_INV_UNSUPPORTED, {top.key}));
            return false;
        }
        if (!readGroup(top.key, top))
            return false;
    }
    return true;
}

// Resolves what could not be known line by line: merges group variables into each host, then picks
// and parses its address. An inventory without hosts fails here.
bool CInventory::Finish(QString& error)
{
    // Every host a group reaches, through its children too.
    std::function<void(const QString&, QSet<QString>&, QSet<QString>&)> reach =
        [&](const QString& group, QSet<QString>& hosts, QSet<QString>& seen) {
            // Stops groups that contain each other from recursing forever, and visits a group
            // reached by two paths once.
            if (seen.contains(group))
                return;
            seen.insert(group);
            const Group g = m_groups.value(group);
            for (const QString& h : g.hosts)
                hosts.insert(h);
            for (const QString& c : g.children)
                reach(c, hosts, seen);
        };
    // Wider groups first, so that a narrower group's variables win, and the host's own last.
    struct Scope
    {
        QString group;
        QSet<QString> hosts;
    };
    std::vector<Scope> scopes;
    for (const QString& g : m_groupOrder) {
        Scope s{g, {}};
        QSet<QString> seen;
        if (g == kAll)
            for (const Host& h : m_hosts)
                s.hosts.insert(h.name);
        else
            reach(g, s.hosts, seen);
        scopes.push_back(std::move(s));
    }
    // Later scopes overwrite earlier ones below. If all has 5 hosts and web has 2 of them, web is
    // applied second and its value wins on those two. The sort is stable, so among groups of equal
    // size the one that appeared later in the file wins.
    std::stable_sort(scopes.begin(), scopes.end(),
                     [](const Scope& a, const Scope& b) { return a.hosts.size() > b.hosts.size(); });
    for (Host& h : m_hosts) {
        QMap<QString, QString> merged;
        for (const Scope& s : scopes) {
            if (!s.hosts.contains(h.name))
                continue;
            // Binding to a member of the temporary Group keeps that copy alive for the loop.
            const QMap<QString, QString>& vars = m_groups.value(s.group).vars;
            for (auto it = vars.begin(); it != vars.end(); ++it)
                merged.insert(it.key(), it.value());
        }
        // h.vars still holds just the host's own variables, so they are applied last and override
        // any group.
        for (auto it = h.vars.begin(); it != h.vars.end(); ++it)
            merged.insert(it.key(), it.value());
        h.vars = merged;
        // Tries abe_address first, then ansible_host, then the host name. As the merged variables
        // are used, either may come from a group.
        const QString address =
            h.vars.value(QStringLiteral("abe_address"), h.vars.value(QStringLiteral("ansible_host"), h.name));
        if (!DeviceTarget::Parse(address, h.target) || h.target.connection != 1) {
            // The line is where the host was first named, even if the address came from a variable
            // set elsewhere.
            error = LineError(h.line, cli::Fmt(cli::S_INV_BAD_ADDRESS, {address}));
            return false;
        }
    }
    if (m_hosts.empty()) {
        error = cli::Fmt(cli::S_INV_EMPTY, {m_name});
        return false;
    }
    return true;
}
