/*
 * Orders names by letters regardless of case, with a locale-aware comparison to break ties.
 * CompareNames does it directly; NameSortKey prepares the folded text and collation key once, for
 * names compared repeatedly.
 */
#include "model/NameOrder.h"

#include <QCollator>

namespace abe {
namespace {

const QCollator& Letters()
{
    static const QCollator collator = [] {
        QCollator c;
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator;
}

QString Folded(const QString& name)
{
    // Form KC unifies compatibility variants, so a full-width A sorts as a plain A.
    return name.normalized(QString::NormalizationForm_KC);
}

} // namespace

int CompareNames(const QString& a, const QString& b)
{
    const QString x = Folded(a);
    const QString y = Folded(b);
    const int byLetters = Letters().compare(x, y);
    // "abc" and "ABC" tie by letters, so the second comparison decides.
    return byLetters != 0 ? byLetters : x.localeAwareCompare(y);
}

// Members initialise in declaration order, so m_text must be declared before m_letters, which is
// built from it.
NameSortKey::NameSortKey(const QString& name) : m_text(Folded(name)), m_letters(Letters().sortKey(m_text)) {}

int NameSortKey::Compare(const NameSortKey& other) const
{
    const int byLetters = m_letters.compare(other.m_letters);
    return byLetters != 0 ? byLetters : m_text.localeAwareCompare(other.m_text);
}

} // namespace abe
