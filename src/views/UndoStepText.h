#pragma once

#include "document/IDocumentViews.h"

#include <QString>

class CAdrData;

namespace abe {

// What one history step changed, as the Edit menu names it ("Delete 3 Entries (PC Fax)") and
// the tree node that shows it; NODE_NONE and an empty text when nothing differs.
struct StepChange
{
    QString text;
    int node = NODE_NONE;
};

StepChange DescribeStep(const CAdrData& before, const CAdrData& after);

} // namespace abe
