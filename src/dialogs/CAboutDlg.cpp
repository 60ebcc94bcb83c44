/*
 * Builds and runs the modal about box: an icon, a bold model name, title, version and maker lines,
 * and a flat button that opens the web site. Run reads the version from QCoreApplication and
 * blocks until the box is closed. The constructor fills the widgets once from the string
 * resources. The button's caption and the page it opens come from the same helper, so the two
 * agree.
 */
#include "dialogs/CAboutDlg.h"

#include "platform/ExternalOpen.h"
#include "resources/StringTable.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr int kDialogId = 100;
constexpr int kWebAddress = 103;
constexpr int kTitle = 128;
constexpr int kModelName = 137;
constexpr int kVersion = 61244;
constexpr int kModelPointSize = 18;
} // namespace

CAboutDlg::CAboutDlg(const QString& productVersion, QWidget* parent) : QDialog(parent)
{
    setObjectName(u"CAboutDlg"_s);
    setWindowTitle(abe::FormatStr(abe::DialogTextId(kDialogId, 0), {abe::StrField(kTitle, 0)}));

    m_icon = new QLabel(this);
    m_icon->setObjectName(u"icon1013"_s);
    QIcon icon = QApplication::windowIcon();
    // An application without a window icon gives a null icon, whose pixmap would leave the label
    // blank; the style's computer icon takes its place.
    if (icon.isNull())
        icon = style()->standardIcon(QStyle::SP_ComputerIcon);
    m_icon->setPixmap(icon.pixmap(48, 48));

    m_staticModel = new QLabel(abe::Str(kModelName), this);
    m_staticModel->setObjectName(u"static1014"_s);
    // Starts from the dialog's own font, so only weight and size differ from the lines below it.
    QFont bold = font();
    bold.setWeight(QFont::Bold);
    bold.setPointSize(kModelPointSize);
    m_staticModel->setFont(bold);

    m_staticTitle = new QLabel(abe::Str(kTitle), this);
    m_staticTitle->setObjectName(u"static1015"_s);
    m_staticVersion = new QLabel(VersionLine(productVersion), this);
    m_staticVersion->setObjectName(u"static1016"_s);
    m_staticMaker = new QLabel(abe::DlgStr(kDialogId, 1017), this);
    m_staticMaker->setObjectName(u"static1017"_s);

    m_btnWebSite = new QPushButton(WebSiteAddress(), this);
    m_btnWebSite->setObjectName(u"button1097"_s);
    m_btnWebSite->setFlat(true);
    m_btnWebSite->setCursor(Qt::PointingHandCursor);
    connect(m_btnWebSite, &QPushButton::clicked, this, &CAboutDlg::OnWebSite);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::accepted, this, &CAboutDlg::accept);

    auto* texts = new QVBoxLayout;
    texts->addWidget(m_staticModel);
    texts->addWidget(m_staticTitle);
    texts->addWidget(m_staticVersion);
    texts->addWidget(m_staticMaker);
    texts->addWidget(m_btnWebSite, 0, Qt::AlignLeft);

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_icon, 0, 0, Qt::AlignTop);
    grid->addLayout(texts, 0, 1);
    grid->addWidget(buttons, 1, 0, 1, 2);
    // Ties the window to the layout's size hint: it fits texts of whatever length the string
    // tables supply, and the user cannot resize it.
    grid->setSizeConstraint(QLayout::SetFixedSize);

    m_btnWebSite->setFocus();
}

CAboutDlg::~CAboutDlg() = default;

void CAboutDlg::Run(QWidget* parent)
{
    CAboutDlg dlg(QCoreApplication::applicationVersion(), parent);
    dlg.exec();
}

QString CAboutDlg::VersionLine(const QString& productVersion)
{
    // Without this return the label would show the format's fixed words with no number after them.
    if (productVersion.isEmpty())
        return {};
    QString version = productVersion;
    // A version already written with dots passes through unchanged.
    version.replace(u',', u'.');
    return abe::FormatStr(kVersion, {version});
}

QString CAboutDlg::WebSiteAddress()
{
    return abe::StrBuiltIn(kWebAddress);
}

void CAboutDlg::OnWebSite()
{
    // A browser that does not start is not worth a message.
    abe::OpenExternalUrl(QUrl(WebSiteAddress()));
}
