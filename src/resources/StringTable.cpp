#include "resources/StringTable.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace abe {
namespace {

struct Entry
{
    int id;
    const char* text; // UTF-8
};

constexpr Entry kStrings[] = {
#include "resources/StringTableData.inc"
};

const Entry* find(int id)
{
    const auto it = std::lower_bound(std::begin(kStrings), std::end(kStrings), id,
                                     [](const Entry& e, int value) { return e.id < value; });
    return (it != std::end(kStrings) && it->id == id) ? it : nullptr;
}

} // namespace

QString Str(int id)
{
    const Entry* e = find(id);
    if (!e)
        return {};
    // The number tells apart equal English texts in the translation files.
    const QByteArray number = QByteArray::number(id);
    return QCoreApplication::translate("StringTable", e->text, number.constData());
}

QString FormatStr(int id, const QStringList& args)
{
    const QString text = Str(id);
    QString out;
    out.reserve(text.size());
    qsizetype next = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'%' && i + 1 < text.size() && (text.at(i + 1) == u's' || text.at(i + 1) == u'd')) {
            if (next < args.size())
                out += args.at(next);
            ++next;
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

bool HasStr(int id)
{
    return find(id) != nullptr;
}

} // namespace abe
