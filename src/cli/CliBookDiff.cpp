/*
 * Lists, kind by kind, which record IDs would be added, changed or removed if the target book
 * replaced the current one. Compare handles one pair of maps and BookChanges calls it for the five
 * kinds of records, then treats the message separately.
 */
#include "cli/CliBookDiff.h"

#include "cli/CliStrings.h"
#include "model/CAdrData.h"
#include "model/CAdrGroupAioEmail.h"
#include "model/CAdrGroupAioFax.h"
#include "model/CAdrMemberAioEmail.h"
#include "model/CAdrMemberAioFax.h"
#include "model/CAdrMemberAioServer.h"

namespace {

template <class T>
void Compare(const CAdrMap<T>& current, const CAdrMap<T>& target, const QString& kind, int label,
             QList<cli::KindChanges>& out)
{
    // With IDs 1 and 2 held and 2 and 3 in the target, 3 is added, 1 is removed, and 2 is changed
    // only if its records are unequal. A kind without differences leaves no entry.
    cli::KindChanges c{kind, label, {}, {}, {}};
    for (const auto& [id, record] : target) {
        const T* held = current.Find(id);
        if (!held)
            c.added << id;
        else if (!held->IsEqual(record.get()))
            c.changed << id;
    }
    for (const auto& [id, record] : current)
        if (!target.Find(id))
            c.removed << id;
    if (!c.added.isEmpty() || !c.changed.isEmpty() || !c.removed.isEmpty())
        out << c;
}

} // namespace

namespace cli {

QList<KindChanges> BookChanges(const CAdrData& current, const CAdrData& target)
{
    QList<KindChanges> out;
    Compare(current.AioFaxMap(), target.AioFaxMap(), QStringLiteral("fax"), S_KIND_FAX, out);
    Compare(current.AioFaxGroupMap(), target.AioFaxGroupMap(), QStringLiteral("fax_groups"), S_KIND_FAX_GROUP, out);
    Compare(current.AioEmailMap(), target.AioEmailMap(), QStringLiteral("email"), S_KIND_EMAIL, out);
    Compare(current.AioEmailGroupMap(), target.AioEmailGroupMap(), QStringLiteral("email_groups"),
            S_KIND_EMAIL_GROUP, out);
    Compare(current.AioServerMap(), target.AioServerMap(), QStringLiteral("servers"), S_KIND_SERVER, out);
    // The message is compared as a whole and has no record IDs to list, so a fixed 1 in the
    // changed list marks the difference.
    if (!current.IsEqualSubComm(&target))
        out << KindChanges{QStringLiteral("message"), S_KIND_MESSAGE, {}, {1}, {}};
    return out;
}

} // namespace cli
