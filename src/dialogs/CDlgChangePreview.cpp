/*
 * Shows the differences held in a CAdrBookDiff as a three-column tree and lets the user go on or
 * cancel. The constructor does all the work: it walks the kinds in a fixed order, adds a summary
 * row for each kind that has changes and hangs the single records below it. The diff is read only
 * there and no reference to it is kept. The dialog writes nothing itself; the caller acts on the
 * accepted or rejected result.
 */
#include "dialogs/CDlgChangePreview.h"
#include "dialogs/ScreenFit.h"

#include "document/CAdrBookDiff.h"
#include "model/AdrCodes.h"
#include "resources/StringTable.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <array>

using namespace abe;

namespace {

constexpr int kCaption = 2620;
constexpr int kIntro = 2621;
constexpr int kSave = 2622;
constexpr int kDistributeCaption = 3201;
constexpr int kDistributeIntro = 3202;
constexpr int kNext = 1013101016;
constexpr int kCancel = 2614;
constexpr int kChangeAdded = 2631;
constexpr int kSummary = 2634;
constexpr int kFirstField = 2640;
constexpr int kFieldCount = 18;

// The order is both the display order and the key to the names: KindName adds the position to
// 2623, so ADR_AIOSERVER at position 4 takes string 2627. A kind that is moved or inserted needs
// its string moved too.
constexpr std::array<quint16, 8> kKinds{ADR_AIOFAX,    ADR_AIOFAXGROUP, ADR_AIOEMAIL, ADR_AIOEMAILGROUP,
                                        ADR_AIOSERVER, ADR_SUBCOMM,     ADR_PCFAX,    ADR_PCFAXGROUP};

QString ChangeName(CAdrBookDiff::Change change)
{
    // Relies on the numeric values of Change matching the order of the strings from 2631 on.
    return Str(kChangeAdded + int(change));
}

} // namespace

QString CDlgChangePreview::KindName(quint16 kind)
{
    for (std::size_t i = 0; i < kKinds.size(); ++i)
        if (kKinds[i] == kind)
            return Str(2623 + int(i));
    return {};
}

QString CDlgChangePreview::FieldNames(quint32 fields)
{
    QStringList names;
    // Bit n takes string 2640 + n, so fields 0b101 gives strings 2640 and 2642 joined by a comma.
    // Bits from 18 up are ignored.
    for (int bit = 0; bit < kFieldCount; ++bit)
        if (fields & (1u << bit))
            names << Str(kFirstField + bit);
    return names.join(QStringLiteral(", "));
}

CDlgChangePreview::CDlgChangePreview(const QString& device, const CAdrBookDiff& diff, bool distributing,
                                     QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ChangePreview"));
    setWindowTitle(Str(distributing ? kDistributeCaption : kCaption));
    KeepOnScreen(this);

    auto* intro = new QLabel(FormatStr(distributing ? kDistributeIntro : kIntro, {device}), this);
    intro->setObjectName(QStringLiteral("Intro"));
    intro->setWordWrap(true);

    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("ChangeTree"));
    m_tree->setColumnCount(3);
    m_tree->setHeaderHidden(true);
    m_tree->setRootIsDecorated(true);
    for (const quint16 kind : kKinds) {
        const int added = diff.Count(kind, CAdrBookDiff::Change::Added);
        const int changed = diff.Count(kind, CAdrBookDiff::Change::Changed);
        const int removed = diff.Count(kind, CAdrBookDiff::Change::Removed);
        if (added + changed + removed == 0)
            continue;
        auto* top =
            new QTreeWidgetItem(m_tree, {FormatStr(kSummary, {KindName(kind), QString::number(added),
                                                              QString::number(changed), QString::number(removed)})});
        top->setFirstColumnSpanned(true);
        for (const auto& item : diff.Items()) {
            if (item.kind != kind)
                continue;
            // Ids are padded to three digits, 7 becoming 007; ADR_SUBCOMM rows leave the id column
            // empty.
            const QString id = kind == ADR_SUBCOMM ? QString() : QStringLiteral("%1").arg(item.id, 3, 10, QChar(u'0'));
            const QString what = item.change == CAdrBookDiff::Change::Changed
                                     ? ChangeName(item.change) + QStringLiteral(": ") + FieldNames(item.fields)
                                     : ChangeName(item.change);
            new QTreeWidgetItem(top, {id, item.name, what});
        }
    }
    // Expanding comes before the column sizing, because rows under a collapsed parent would not
    // count towards the width.
    m_tree->expandAll();
    for (int c = 0; c < 3; ++c)
        m_tree->resizeColumnToContents(c);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* save = buttons->addButton(Str(distributing ? kNext : kSave), QDialogButtonBox::AcceptRole);
    save->setObjectName(QStringLiteral("SaveButton"));
    save->setDefault(true);
    QPushButton* cancel = buttons->addButton(Str(kCancel), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(m_tree, 1);
    layout->addWidget(buttons);
    resize(560, 380);
}
