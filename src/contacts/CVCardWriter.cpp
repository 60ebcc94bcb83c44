/*
 * Writes address entries as vCard text, one card per entry, in the order printer fax, printer
 * e-mail, PC fax. Each card is opened by beginCard, gets its own value lines, then the group names
 * that groupList finds, and is closed. Property lines go through appendLine, which folds them and
 * ends them with CRLF, after escaped has protected the values.
 */
#include "contacts/CVCardWriter.h"


namespace abe::contacts {

namespace {

// Comma and semicolon separate values in a vCard, so they get a backslash, as does the backslash
// itself. Dropping CR makes a CRLF in a note one "\n" rather than two breaks.
QString escaped(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'\\' || c == u',' || c == u';')
            out += u'\\';
        if (c == u'\n') {
            out += QStringLiteral("\\n");
            continue;
        }
        if (c == u'\r')
            continue;
        out += c;
    }
    return out;
}

// Folds at 75 bytes without splitting a UTF-8 sequence.
void appendLine(QByteArray& out, const QString& line)
{
    // The limit is in bytes, so the line is encoded before it is measured. A line of 200 ASCII
    // bytes is written as 75, 74 and 51 bytes.
    const QByteArray bytes = line.toUtf8();
    qsizetype start = 0;
    qsizetype limit = 75;
    while (bytes.size() - start > limit) {
        qsizetype cut = start + limit;
        // Bytes of the form 10xxxxxx continue a character; stepping back from them puts the cut
        // before its first byte.
        while (cut > start && (static_cast<unsigned char>(bytes.at(cut)) & 0xC0) == 0x80)
            --cut;
        out += bytes.mid(start, cut - start);
        out += "\r\n ";
        start = cut;
        limit = 74; // the continuation's leading blank counts
    }
    out += bytes.mid(start);
    out += "\r\n";
}

// IDs are looked up in the groups of the entry's own kind. The entries written must therefore
// carry the same IDs as in `all`.
QStringList groupList(const CAdrData& all, quint16 kind, quint16 id)
{
    QStringList names;
    const auto collect = [&](const auto& groups) {
        for (const auto& [gid, g] : groups) {
            if (g->IsMember(id))
                names.append(g->GetName());
        }
    };
    if (kind == ADR_AIOFAX)
        collect(all.AioFaxGroupMap());
    else if (kind == ADR_AIOEMAIL)
        collect(all.AioEmailGroupMap());
    else
        collect(all.PcFaxGroupMap());
    return names;
}

void writeCategories(QByteArray& out, const QStringList& groups)
{
    if (groups.isEmpty())
        return;
    // Each name is escaped before joining, so that only the joining commas separate: "A,B" and "C"
    // become "A\,B,C".
    QStringList list;
    for (const QString& g : groups)
        list.append(escaped(g));
    appendLine(out, QStringLiteral("CATEGORIES:") + list.join(u','));
}

void beginCard(QByteArray& out, const QString& name)
{
    appendLine(out, QStringLiteral("BEGIN:VCARD"));
    appendLine(out, QStringLiteral("VERSION:3.0"));
    appendLine(out, QStringLiteral("FN:") + escaped(name));
    // N has five parts split by semicolons. An entry has a single name, so it goes whole into the
    // first part and the other four stay empty.
    appendLine(out, QStringLiteral("N:") + escaped(name) + QStringLiteral(";;;;"));
}

} // namespace

QByteArray WriteVCards(const CAdrData& all, const CAdrData& chosen)
{
    QByteArray out;
    for (const auto& [id, r] : chosen.AioFaxMap()) {
        beginCard(out, r->GetName());
        appendLine(out, QStringLiteral("TEL;TYPE=fax:") + escaped(r->GetNumber()));
        writeCategories(out, groupList(all, ADR_AIOFAX, id));
        appendLine(out, QStringLiteral("END:VCARD"));
    }
    for (const auto& [id, r] : chosen.AioEmailMap()) {
        beginCard(out, r->GetName());
        appendLine(out, QStringLiteral("EMAIL;TYPE=internet:") + escaped(r->GetAddress()));
        writeCategories(out, groupList(all, ADR_AIOEMAIL, id));
        appendLine(out, QStringLiteral("END:VCARD"));
    }
    for (const auto& [id, r] : chosen.PcFaxMap()) {
        beginCard(out, r->GetName());
        if (!r->GetCompany().isEmpty())
            appendLine(out, QStringLiteral("ORG:") + escaped(r->GetCompany()));
        appendLine(out, QStringLiteral("TEL;TYPE=fax:") + escaped(r->GetFaxNumber()));
        if (!r->GetNote().isEmpty())
            appendLine(out, QStringLiteral("NOTE:") + escaped(r->GetNote()));
        writeCategories(out, groupList(all, ADR_PCFAX, id));
        appendLine(out, QStringLiteral("END:VCARD"));
    }
    return out;
}

} // namespace abe::contacts
