/*
 * Looks up texts by number in a table built into the program and returns them translated, split
 * into fields or with placeholders filled. FormatStr and StrField build on Str and so work on the
 * translated text, while StrBuiltIn reads the table directly. An unknown number gives an empty
 * string throughout.
 */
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

// The included entries must be in ascending order of id, because find uses a binary search and
// could miss one out of place.
constexpr Entry kStrings[] = {
#include "resources/StringTableData.inc"
};

const Entry* find(int id)
{
    const auto it = std::lower_bound(std::begin(kStrings), std::end(kStrings), id,
                                     [](const Entry& e, int value) { return e.id < value; });
    // lower_bound stops at the first id not below the wanted one, which may be a higher number or
    // the end.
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
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != u'%' || i + 1 >= n) {
            out += c;
            continue;
        }
        if (text.at(i + 1) == u'%') {
            out += u'%';
            ++i;
            continue;
        }
        // %[-0]*[width](s|d)
        qsizetype j = i + 1;
        bool zero = false;
        bool left = false;
        for (; j < n && (text.at(j) == u'0' || text.at(j) == u'-'); ++j)
            (text.at(j) == u'0' ? zero : left) = true;
        int width = 0;
        // The limit keeps the number from overflowing: reading stops once the width reaches 1000,
        // so it never exceeds 9999.
        for (; j < n && text.at(j).isDigit() && width < 1000; ++j)
            width = width * 10 + text.at(j).digitValue();
        if (j >= n || (text.at(j) != u's' && text.at(j) != u'd')) {
            // Only the percent sign is copied; the characters after it follow in the next rounds,
            // and no argument is used up.
            out += c; // not a placeholder: keep the text as it stands
            continue;
        }
        // When the arguments run out, the placeholder becomes empty text, still padded to its
        // width.
        QString arg = next < args.size() ? args.at(next) : QString();
        ++next;
        if (arg.size() < width) {
            const qsizetype pad = width - arg.size();
            if (left)
                arg += QString(pad, u' ');
            else if (zero && text.at(j) == u'd') {
                // Zeros go after a sign: "%05d" with "-42" gives "-0042".
                const bool sign = !arg.isEmpty() && (arg.at(0) == u'-' || arg.at(0) == u'+');
                arg.insert(sign ? 1 : 0, QString(pad, u'0'));
            } else
                arg.prepend(QString(pad, u' '));
        }
        out += arg;
        // Continues after the conversion letter, once the loop has added one.
        i = j;
    }
    return out;
}

QString StrField(int id, int field)
{
    const QStringList fields = Str(id).split(u'\n');
    return field >= 0 && field < fields.size() ? fields.at(field) : QString();
}

bool HasStr(int id)
{
    return find(id) != nullptr;
}

QString StrBuiltIn(int id)
{
    const Entry* e = find(id);
    return e ? QString::fromUtf8(e->text) : QString();
}

} // namespace abe
