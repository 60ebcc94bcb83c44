/*
 * Checks names and paths by pattern or character by character, and only accepts or refuses, never
 * corrects.
 */
#include "scansetup/ShareNames.h"

#include <QRegularExpression>

namespace abe {

using namespace Qt::Literals::StringLiterals;

bool IsSafeAccountName(const QString& name)
{
    // \z matches only at the very end, whereas "$" would also let a trailing line feed through.
    static const QRegularExpression re(u"\\A[A-Za-z_][A-Za-z0-9_.-]{0,31}\\z"_s);
    return re.match(name).hasMatch();
}

bool IsSafeShareName(const QString& name)
{
    // One first character, up to 78 more and the optional "$" make 80.
    static const QRegularExpression re(u"\\A[\\p{L}\\p{N}_][\\p{L}\\p{N}_. -]{0,78}\\$?\\z"_s);
    return re.match(name).hasMatch();
}

bool IsSafeFolderPath(const QString& path)
{
    if (!path.startsWith(u'/') || path.size() > 4096)
        return false;
    for (const QChar c : path) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    }
    const QStringList parts = path.split(u'/');
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString& part = parts.at(i);
        if (part == u"."_s || part == u".."_s)
            return false;
        // "/" splits into two empty parts and passes; "/a/" gives three and is refused, as is
        // "/a//b".
        if (part.isEmpty() && !(i == parts.size() - 1 && parts.size() == 2)) // only "/" may end in "/"
            return false;
    }
    return true;
}

} // namespace abe
