#include "model/AdrFormat.h"

#include <QDateTime>
#include <QLocale>

using namespace Qt::StringLiterals;

QString AdrFormatID(int id)
{
    return u"%1"_s.arg(id, 3, 10, QLatin1Char('0'));
}

namespace {

// The locale's short time format with any seconds field (and the separator before it) removed.
QString TimeFormatWithoutSeconds(const QLocale& locale)
{
    const QString format = locale.timeFormat(QLocale::ShortFormat);
    QString out;
    out.reserve(format.size());
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == u'\'') {
            quoted = !quoted;
            out += c;
            continue;
        }
        if (!quoted && c == u's') {
            while (i + 1 < format.size() && format.at(i + 1) == u's')
                ++i;
            // Drop a separator that only stood before the seconds.
            while (!out.isEmpty() && (out.back() == u':' || out.back() == u'.'))
                out.chop(1);
            continue;
        }
        out += c;
    }
    return out.trimmed();
}

} // namespace

QString AdrFormatUpdatedOn(qint64 secondsSinceEpoch)
{
    if (secondsSinceEpoch == 0)
        return {};
    const QLocale locale = QLocale::system();
    const QDateTime local = QDateTime::fromSecsSinceEpoch(secondsSinceEpoch, Qt::LocalTime);
    QString date;
    QString time;
    if (local.isValid()) {
        date = locale.toString(local.date(), QLocale::ShortFormat);
        time = locale.toString(local.time(), TimeFormatWithoutSeconds(locale));
    }
    return date + u' ' + time;
}
