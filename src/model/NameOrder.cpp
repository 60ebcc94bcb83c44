#include "model/NameOrder.h"

#include <QCollator>

namespace abe {

int CompareNames(const QString& a, const QString& b)
{
    static const QCollator collator = [] {
        QCollator c;
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    const QString x = a.normalized(QString::NormalizationForm_KC);
    const QString y = b.normalized(QString::NormalizationForm_KC);
    const int byLetters = collator.compare(x, y);
    return byLetters != 0 ? byLetters : x.localeAwareCompare(y);
}

} // namespace abe
