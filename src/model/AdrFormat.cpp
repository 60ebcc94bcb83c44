#include "model/AdrFormat.h"

#include <QDateTime>
#include <QLocale>

#include <ctime>
#include <algorithm>
#include <optional>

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
    // Lists format hundreds of these at once: the locale and its time format are looked up once
    // (again only when the system locale changes), and the local time comes straight from the C
    // library, without Qt re-reading the time zone for every conversion.
    struct Format
    {
        QLocale locale;
        QString time;
    };
    thread_local std::optional<Format> cached;
    const QLocale system = QLocale::system();
    if (!cached || cached->locale != system)
        cached = Format{system, TimeFormatWithoutSeconds(system)};
    const QLocale& locale = cached->locale;
    QDate day;
    QTime clock;
    std::tm parts{};
    const std::time_t seconds = std::time_t(secondsSinceEpoch);
    if (qint64(seconds) == secondsSinceEpoch && localtime_r(&seconds, &parts)) {
        day = QDate(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday);
        clock = QTime(parts.tm_hour, parts.tm_min, std::min(parts.tm_sec, 59));
    } else {
        const QDateTime local = QDateTime::fromSecsSinceEpoch(secondsSinceEpoch, Qt::LocalTime);
        if (local.isValid()) {
            day = local.date();
            clock = local.time();
        }
    }
    QString date;
    QString time;
    if (day.isValid() && clock.isValid()) {
        date = locale.toString(day, QLocale::ShortFormat);
        time = locale.toString(clock, cached->time);
    }
    return date + u' ' + time;
}
