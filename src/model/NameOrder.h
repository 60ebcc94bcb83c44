#pragma once

#include <QCollatorSortKey>
#include <QString>

namespace abe {

// The order of names in the lists: the user's locale, ignoring character width and ranking
// letter case below the letters themselves. <0, 0 or >0 like a compare.
int CompareNames(const QString& a, const QString& b);

// The same order, prepared once per name for sorting many of them.
class NameSortKey
{
public:
    explicit NameSortKey(const QString& name);
    int Compare(const NameSortKey& other) const;

private:
    QString m_text; // width folded
    QCollatorSortKey m_letters;
};

} // namespace abe
