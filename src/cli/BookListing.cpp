/*
 * Turns an address book into plain text for comparing. BookListing walks the five printer maps in
 * a fixed order and then the message, so two listings of equal books match line by line. Members
 * supplies the bracketed ID list of both group kinds.
 */
#include "cli/BookListing.h"

#include "model/CAdrData.h"
#include "model/CAdrGroupAioEmail.h"
#include "model/CAdrGroupAioFax.h"
#include "model/CAdrMemberAioEmail.h"
#include "model/CAdrMemberAioFax.h"
#include "model/CAdrMemberAioServer.h"

#include <QStringList>

namespace {

// Joins the member IDs in the order the group returns them, e.g. 3, 7 and 12 become "3,7,12"; a
// group without members gives an empty string.
QString Members(const CAdrGroup& g)
{
    QStringList ids;
    for (const quint16 id : g.GetMemberIDs())
        ids << QString::number(id);
    return ids.join(u',');
}

} // namespace

namespace cli {

QString BookListing(const CAdrData& data)
{
    QStringList lines;
    for (const auto& [id, f] : data.AioFaxMap())
        lines << QStringLiteral("fax %1: %2 <%3>").arg(id).arg(f->GetName(), f->GetNumber());
    for (const auto& [id, g] : data.AioFaxGroupMap())
        lines << QStringLiteral("fax group %1: %2 [%3]").arg(id).arg(g->GetName(), Members(*g));
    for (const auto& [id, e] : data.AioEmailMap())
        lines << QStringLiteral("email %1: %2 <%3>").arg(id).arg(e->GetName(), e->GetAddress());
    for (const auto& [id, g] : data.AioEmailGroupMap())
        lines << QStringLiteral("email group %1: %2 [%3]").arg(id).arg(g->GetName(), Members(*g));
    // The password is reduced to "none" or "set", so changing one set password to another leaves
    // this line as it was.
    for (const auto& [id, s] : data.AioServerMap())
        lines << QStringLiteral("server %1: %2 %3 %4:%5 %6 login %7 password %8")
                     .arg(id)
                     .arg(s->GetName(), s->GetServerTypeText(), s->GetServerName(), s->GetPortText(), s->GetPath(),
                          s->GetLoginName(),
                          s->GetLoginPassword().isEmpty() ? QStringLiteral("none") : QStringLiteral("set"));
    const CAdrSubComm& message = data.SubComm();
    if (!message.GetSubject().isEmpty() || !message.GetBody().isEmpty()) {
        lines << QStringLiteral("message subject: %1").arg(message.GetSubject());
        // Line breaks in the body become a visible \n, which keeps the body on one line of the
        // listing.
        lines
            << QStringLiteral("message body: %1").arg(QString(message.GetBody()).replace(u'\n', QStringLiteral("\\n")));
    }
    // An empty book gives an empty string, not a lone line break.
    return lines.isEmpty() ? QString() : lines.join(u'\n') + u'\n';
}

} // namespace cli
