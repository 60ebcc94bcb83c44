/*
 * Shows a group's name, its member count and its members, and lets the user agree or go back.
 * Everything is filled in by the constructor from the arguments, and the dialog changes none of
 * them. OK and Cancel lead directly to the base class, so the result code of the dialog is the
 * user's answer.
 */
#include "dialogs/CDlgGroupConfirm.h"

#include "dialogs/CDlgListCtrl.h"
#include "dialogs/DlgBook.h"
#include "dialogs/DlgIcons.h"
#include "platform/ExternalOpen.h"
#include "resources/HelpContexts.h"
#include "resources/StringTable.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {
constexpr int kDialogId = 165;
constexpr int kHelpContext = abe::HELP_GROUP_CONFIRM;
} // namespace

CDlgGroupConfirm::CDlgGroupConfirm(const QString& groupName, const IdMemberList& members, bool idColumn, int iconId,
                                   QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("CDlgGroupConfirm"));
    setWindowTitle(abe::DlgStr(kDialogId, 0));

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("infoIcon"));
    // Size and picture both come from the current style, so the icon matches that of the style's
    // own message boxes.
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, this).pixmap(size, size));
    auto* text = new QLabel(abe::FormatStr(61279, {groupName}), this);
    text->setObjectName(QStringLiteral("confirmText"));
    text->setWordWrap(true);
    // The count is taken from the same list that fills the rows below.
    auto* count = new QLabel(abe::FormatStr(61278, {QString::number(members.size())}), this);
    count->setObjectName(QStringLiteral("countText"));

    m_list = new CDlgListCtrl(this);
    m_list->setObjectName(QStringLiteral("confirmList"));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->SetItemIcon(abe::DialogIcon(iconId));
    m_list->SetupColumns(idColumn, abe::Str(61216), 100, 400);
    m_list->AddRows(members);
    // The names come from the members alone, as this list shows no other entries.
    m_list->SetNameMap(DlgBook::NameMap(members));
    // Sorting comes last, when the rows and their names are in place.
    m_list->SortBy(0, true);

    auto* ok = new QPushButton(abe::DlgStr(kDialogId, 1), this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(abe::DlgStr(kDialogId, 2), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    auto* help = new QPushButton(abe::DlgStr(kDialogId, 1080), this);
    help->setObjectName(QStringLiteral("helpButton"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [] { abe::OpenHelpTopic(kHelpContext); });

    auto* head = new QHBoxLayout;
    head->addWidget(icon, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->addWidget(text);
    texts->addWidget(count);
    head->addLayout(texts, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    auto* top = new QVBoxLayout(this);
    top->addLayout(head);
    // Only the list stretches, so a larger window shows more members.
    top->addWidget(m_list, 1);
    top->addLayout(buttons);
    // A starting size, not a fixed one; the user can still resize the window.
    resize(560, 360);
}
