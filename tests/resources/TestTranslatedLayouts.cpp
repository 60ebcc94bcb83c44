// The main window and the entry, group, picker, server, wizard and distribution dialogs in every
// language: no label, button or box title is cut by its widget and no two texts overlap. Also
// writes a screenshot of each window in each language (German and Traditional Chinese among
// them) to screenshots/<code>/ in this build folder.
#include "common/ScriptedPrompt.h"
#include "dialogs/CDlgAioEmailEditGroup.h"
#include "dialogs/CDlgAioEmailMember.h"
#include "dialogs/CDlgAioFaxEditGroup.h"
#include "dialogs/CDlgAioFaxMember.h"
#include "dialogs/CDlgAioPcEditMember.h"
#include "dialogs/CDlgAioServerMember.h"
#include "dialogs/CDlgConfiguration.h"
#include "dialogs/CDlgPcFaxGroup.h"
#include "dialogs/CDlgPcFaxMember.h"
#include "dialogs/CDlgSMBEasySettingWizard.h"
#include "dialogs/distribution/CDlgDistribution.h"
#include "model/CAdrShareData.h"
#include "scansetup/CQuickSettingState.h"
#include "scansetup/CScanShare.h"
#include "scansetup/CShareSystemSandbox.h"
#include "settings/CUserInfo.h"
#include "settings/Language.h"
#include "views/FrameHarness.h"
#include "views/ViewFixtures.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>
#include <QTranslator>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The text as shown: "&&" is an ampersand, a single "&" marks the accelerator.
QString Shown(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Either way the "&" is skipped and the character after it kept, so "Save && &Quit"
        // becomes "Save & Quit". An "&" at the very end has nothing to mark and stays in the text.
        if (text.at(i) == u'&' && i + 1 < text.size())
            ++i;
        out += text.at(i);
    }
    return out;
}

// The width and height of `text` in `fm`, one line per "\n" (or wrapped at `wrapWidth`).
QSize TextSize(const QFontMetrics& fm, const QString& text, int wrapWidth = 0)
{
    // Without the wrap flag the text breaks at "\n" alone, and the huge area keeps the rectangle
    // from limiting the result. A `wrapWidth` of zero counts as no wrapping, so a text left with
    // no visible width is measured at its full width and reported as cut.
    const int flags = wrapWidth > 0 ? int(Qt::TextWordWrap) : 0;
    const QRect area(0, 0, wrapWidth > 0 ? wrapWidth : 1 << 20, 1 << 20);
    return fm.boundingRect(area, flags, text).size();
}

// One text to measure. Texts() fills it in and LayoutProblems() then narrows `area` to the visible
// part. The widget still belongs to its window, so a list of these must not outlive the window.
struct TextWidget
{
    QWidget* widget;
    QString text; // as shown
    QRect area;   // where the text has to fit, in the widget's coordinates
    // Set from a label's word wrap. Buttons and box titles keep false and are measured line by
    // line.
    bool wrap = false;
};

// The texts of the visible labels, buttons and box titles of `window`.
QList<TextWidget> Texts(QWidget* window)
{
    QList<TextWidget> found;
    // Visibility is judged relative to `window`, so widgets inside a hidden page or box are left
    // out even if they were not hidden themselves.
    const auto visible = [window](QWidget* w) {
        return w->isVisibleTo(window) && w->width() > 0 && w->height() > 0;
    };
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!visible(label) || label->text().isEmpty() || !label->pixmap().isNull())
            continue;
        QString text = label->text();
        // Markup must not count as width: "<b>Fax</b>" is measured as "Fax".
        if (Qt::mightBeRichText(text) || label->textFormat() == Qt::RichText) {
            QTextDocument doc;
            doc.setHtml(text);
            text = doc.toPlainText();
        } else if (label->buddy()) {
            text = Shown(text);
        }
        // QLabel's own margin is not part of contentsRect(), so it comes off separately on all
        // four sides.
        const int m = label->margin();
        found.append({label, text, label->contentsRect().adjusted(m, m, -m, -m), label->wordWrap()});
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!visible(button) || button->text().isEmpty())
            continue;
        if (auto* tool = qobject_cast<QToolButton*>(button); tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
            continue;
        // The whole button is the starting area. The branches below take off what the style draws
        // beside the text, and other kinds of button keep the full rectangle.
        QRect area = button->rect();
        QStyle* style = button->style();
        if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button)) {
            const bool check = qobject_cast<QCheckBox*>(button);
            const int indicator = style->pixelMetric(check ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth,
                                                     nullptr, button);
            const int spacing = style->pixelMetric(check ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing,
                                                   nullptr, button);
            // Moving the left edge leaves the right one in place: with an indicator of 16 and a
            // spacing of 6, a check box 120 wide has 98 left for its text.
            area.setLeft(indicator + spacing);
        } else if (qobject_cast<QPushButton*>(button)) {
            // Half of the style's margin comes off each side: a button 80 wide with a margin of 6
            // leaves 74.
            const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) / 2;
            area.adjust(margin, 0, -margin, 0);
        }
        // An icon takes its width plus a gap of 4 from whatever the steps above left, so a 16
        // pixel icon costs 20.
        if (!button->icon().isNull())
            area.setLeft(area.left() + button->iconSize().width() + 4);
        found.append({button, Shown(button->text()), area});
    }
    for (QGroupBox* box : window->findChildren<QGroupBox*>()) {
        if (!visible(box) || box->title().isEmpty())
            continue;
        // QGroupBox's own initStyleOption() is protected, so the option is filled by hand. The
        // style places the title from these values; a checkable box needs the check box flag, or
        // the title would be measured as if it started where the check box is.
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxLabel | (box->isCheckable() ? QStyle::SC_GroupBoxCheckBox : QStyle::SC_None);
        option.lineWidth = 1;
        option.features = box->isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
        QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        // The title may run up to the box's right edge.
        title.setRight(box->width() - 1);
        found.append({box, Shown(box->title()), title});
    }
    return found;
}

// What is cut or overlapping in `window`, one line each.
QStringList LayoutProblems(QWidget* window)
{
    QStringList problems;
    // The list is a changeable copy because the first loop narrows each area in place. The overlap
    // loop further down works from the widgets' full rectangles instead.
    QList<TextWidget> texts = Texts(window);
    for (TextWidget& t : texts) {
        // What a parent cuts off is not room for the text either.
        t.area = t.area.intersected(t.widget->visibleRegion().boundingRect());
        // Each widget is measured in its own font, which can differ from the window's.
        const QFontMetrics fm = t.widget->fontMetrics();
        const QString name = u"%1 \"%2\""_s.arg(t.widget->objectName().isEmpty()
                                                  ? QString::fromLatin1(t.widget->metaObject()->className())
                                                  : t.widget->objectName(),
                                              QString(t.text).replace(u'\n', u' '));
        // Wrapping can fail in two ways: a single word wider than the area, or too many lines.
        // Three lines of 16 pixels need 48 and do not fit an area 32 high.
        if (t.wrap) {
            const QSize need = TextSize(fm, t.text, t.area.width());
            if (need.width() > t.area.width() || need.height() > t.area.height())
                problems << u"%1: needs %2x%3 wrapped, has %4x%5"_s.arg(name)
                                .arg(need.width())
                                .arg(need.height())
                                .arg(t.area.width())
                                .arg(t.area.height());
            continue;
        }
        // The widest line decides the width, while the height covers all lines. One pixel of extra
        // height is tolerated: a text 17 high passes in an area of 16, one 18 high is reported.
        int width = 0;
        for (const QString& line : t.text.split(u'\n'))
            width = std::max(width, fm.horizontalAdvance(line));
        const int height = TextSize(fm, t.text).height();
        if (width > t.area.width() || height > t.area.height() + 1)
            problems << u"%1: needs %2x%3, has %4x%5"_s.arg(name)
                            .arg(width)
                            .arg(height)
                            .arg(t.area.width())
                            .arg(t.area.height());
    }
    // Texts of one window never overlap (a box holds its own labels; leave those out).
    for (qsizetype i = 0; i < texts.size(); ++i) {
        // Starting at i + 1 compares each pair once and no widget with itself.
        for (qsizetype j = i + 1; j < texts.size(); ++j) {
            QWidget* a = texts.at(i).widget;
            QWidget* b = texts.at(j).widget;
            if (a->isAncestorOf(b) || b->isAncestorOf(a))
                continue;
            // Widgets may have different parents, so both rectangles are moved to window
            // coordinates first. Whole widgets are compared, not just the drawn text. Touching is
            // no overlap: a label at x 10 with width 50 ends at 59, and a neighbour starting at 60
            // passes.
            const QRect ra(a->mapTo(window, QPoint()), a->size());
            const QRect rb(b->mapTo(window, QPoint()), b->size());
            if (ra.intersects(rb))
                problems << u"\"%1\" overlaps \"%2\""_s.arg(texts.at(i).text, texts.at(j).text);
        }
    }
    return problems;
}

// Finds translators whose direct parent is the application object; one owned by anything else
// stays installed. Deleting a QTranslator also takes it out of the application.
void RemoveTranslators()
{
    qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly));
}

} // namespace

// One object serves all tests and data rows, so its members carry over from one row to the next
// unless they are reset.
class TestTranslatedLayouts : public QObject
{
    Q_OBJECT

    QTemporaryDir m_tmp;
    // Check() collects here instead of failing at once, so that one run lists the faults of all
    // windows. windows() clears the list for each language and fails at the end if anything is in
    // it.
    QStringList m_problems;
    // Prefix of the messages and name of the screenshot and sandbox folders. It has to be set
    // before Check() or ForEachDialog() runs.
    QString m_code;

    // Shows `window` laid out, checks it and, for the screenshot languages, grabs it.
    void Check(QWidget& window, const QString& name)
    {
        // The window has to be on screen before it is measured: LayoutProblems() uses
        // visibleRegion(), which is empty for a hidden widget, so each text would seem cut.
        window.show();
        QCoreApplication::processEvents();
        if (!QTest::qWaitForWindowExposed(&window)) {
            m_problems << u"%1 %2: not shown"_s.arg(m_code, name);
            return;
        }
        for (const QString& p : LayoutProblems(&window))
            m_problems << u"%1 %2: %3"_s.arg(m_code, name, p);
        // Nothing here filters by language, so each one gets its folder, as in
        // screenshots/ger/main.png below the current directory. If the folder cannot be made, the
        // failed save reports it.
        const QString folder = QDir::current().absoluteFilePath(u"screenshots/"_s + m_code);
        QDir().mkpath(folder);
        if (!window.grab().toImage().save(folder + u'/' + name + u".png"_s))
            m_problems << u"%1 %2: screenshot not written"_s.arg(m_code, name);
        window.hide();
    }

    // Each dialog once, shown to `check` as a user first sees it.
    void ForEachDialog(const std::function<void(QWidget&, const QString&)>& check)
    {
        // All dialogs share this book and prompt. Each dialog lives in its own block, after the
        // record it is built from, so it is destroyed before that record and before the next
        // dialog opens. `check` therefore must not keep the reference it receives.
        const CAdrData book = fixtures::SmallBook();
        ScriptedPrompt prompt;
        {
            CAdrMemberAioFax record;
            book.GetAioFax(3, &record);
            CDlgAioFaxMember dlg(book, record, prompt);
            check(dlg, u"entry-fax"_s);
        }
        {
            CAdrMemberAioEmail record;
            book.GetAioEmail(1, &record);
            CDlgAioEmailMember dlg(book, record, prompt);
            check(dlg, u"entry-email"_s);
        }
        {
            CAdrMemberPcFax record;
            book.GetPcFax(1, &record);
            CDlgPcFaxMember dlg(book, record, prompt);
            check(dlg, u"entry-pcfax"_s);
        }
        {
            CAdrGroupAioFax group;
            book.GetAioFaxGroup(1, &group);
            CDlgAioFaxEditGroup dlg(book, group, prompt);
            check(dlg, u"group-fax"_s);
        }
        {
            CAdrGroupAioEmail group;
            book.GetAioEmailGroup(1, &group);
            CDlgAioEmailEditGroup dlg(book, group, prompt);
            check(dlg, u"group-email"_s);
        }
        {
            CAdrGroupPcFax group;
            book.GetPcFaxGroup(1, &group);
            CDlgPcFaxGroup dlg(book, group, prompt);
            check(dlg, u"group-pcfax"_s);
        }
        {
            const IdMemberList selectable{{3, u"Tokyo Office"_s}, {9, u"Berlin"_s}, {12, u"admin desk"_s}};
            const IdMemberList current{{3, u"Tokyo Office"_s}};
            _EDITMEMBERPARAM param;
            // `param` holds the addresses of both lists, so they have to stay alive as long as it
            // is used. Entry 3 is in both, which gives the picker one member already chosen.
            param.selectable = &selectable;
            param.current = &current;
            param.caption = u"Group Dial - 001 : Sales"_s;
            param.limit = 200;
            IdMemberList result;
            CDlgAioPcEditMember dlg(param, result, book, prompt);
            check(dlg, u"picker"_s);
        }

        // The folder carries the language code, such as "box-ger", so the languages do not share
        // sandbox files. `system` is declared before `scanShare`, which is built on it, and so
        // outlives it.
        abe::CShareSystemSandbox system(m_tmp.filePath(u"box-"_s + m_code));
        abe::CScanShare scanShare(system, prompt);
        abe::CQuickSettingState state;
        {
            CAdrMemberAioServer record;
            CAdrShareData share;
            book.GetAioServer(1, &record, &share);
            CDlgAioServerMember dlg(book, record, share, prompt, nullptr);
            check(dlg, u"server"_s);
        }
        for (const int page :
             {CDlgSMBEasySettingWizard::Page1, CDlgSMBEasySettingWizard::Page2, CDlgSMBEasySettingWizard::Page3}) {
            CAdrShareData share;
            CDlgSMBEasySettingWizard wizard(scanShare, state, prompt, share);
            // Shown first, as a user sees each page: the header is laid out with the shown fonts.
            wizard.show();
            // restart() goes back to the start page, so the start id must be set first; this opens
            // a later page without filling in the ones before it.
            wizard.setStartId(page);
            wizard.restart();
            check(wizard, u"wizard-%1"_s.arg(page - CDlgSMBEasySettingWizard::Page1 + 1));
        }
        {
            CUserInfo userInfo;
            CDlgDistribution dlg(
                book, [](const CAdrData&, AbifDeviceItem*, quint16) { return quint16(0); }, &userInfo, &prompt);
            check(dlg, u"distribution"_s);
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_tmp.isValid());
        // setPath() affects QSettings objects created afterwards, so it has to run before any
        // window is built. From then on settings are read and written in the temporary folder, not
        // in those of the user running the test.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_tmp.filePath(u"user"_s));
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, m_tmp.filePath(u"machine"_s));
    }

    // Runs after every test function and data row, failed ones included. Otherwise one language's
    // translator would still be active in the next row.
    void cleanup() { RemoveTranslators(); }

    void windows_data()
    {
        QTest::addColumn<QString>("code");
        // English is built in and has no .qm file, so its row is added by hand.
        QTest::newRow("eng") << u"eng"_s;
        const QStringList files = QDir(qEnvironmentVariable("ABE_BIN_DIR")).entryList({u"AddressEditorRes_*.qm"_s});
        for (const QString& file : files) {
            // "AddressEditorRes_ger.qm" gives "ger.qm" after the first underscore and "ger" before
            // the dot.
            const QString code = file.section(u'_', 1).section(u'.', 0, 0);
            QTest::newRow(qPrintable(code)) << code;
        }
    }

    void windows()
    {
        QFETCH(QString, code);
        m_code = code;
        m_problems.clear();
        // The translation goes in before any window is built, since a window that reads its texts
        // while being constructed would otherwise show English.
        if (code != "eng"_L1)
            QVERIFY(abe::InstallTranslation(code, qEnvironmentVariable("ABE_BIN_DIR")));

        {
            // The block ends the main window's harness before the dialogs are opened.
            FrameHarness h(fixtures::SmallBook());
            CMainFrame& frame = h.Open();
            frame.resize(1100, 720);
            h.Select(abe::NODE_AIOFAX);
            // The key combines the list kind with the entry number, here fax entry 3, the same one
            // ForEachDialog() opens.
            h.SelectRows({abe::ListKey::kAioFax | 3});
            QCoreApplication::processEvents();
            h.Detail().FlushLayout();
            Check(frame, u"main"_s);
        }

        ForEachDialog([this](QWidget& window, const QString& name) { Check(window, name); });

        QVERIFY2(m_problems.isEmpty(), qPrintable(m_problems.join(u'\n')));
    }

    // Every dialog fits the screen's free area, title bar included: in German, the longest texts,
    // and in the second run on a small screen at scale 2.
    void dialogsFitTheScreen()
    {
        // Check() is not used here, but ForEachDialog() still needs the code for its sandbox
        // folder.
        m_code = u"ger"_s;
        QVERIFY(abe::InstallTranslation(m_code, qEnvironmentVariable("ABE_BIN_DIR")));
        QStringList tooLarge;
        const auto fits = [&tooLarge](QWidget& window, const QString& name) {
            window.show();
            QCoreApplication::processEvents();
            const QRect available = window.screen()->availableGeometry();
            // A window manager puts its title bar on top of what the test screen frames.
            QRect frame = window.frameGeometry();
            // With the contents at y 30 and a title bar of 24 the top becomes 6; at y 10 it
            // becomes -14 and the window is reported. A frame that already reaches higher is kept.
            // setTop() leaves the bottom edge alone, so the height in the message includes the
            // title bar.
            frame.setTop(
                std::min(frame.top(), window.geometry().top() -
                                          window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window)));
            if (!available.contains(frame))
                tooLarge << u"%1: %2x%3 at %4,%5 on %6x%7"_s.arg(name)
                                .arg(frame.width())
                                .arg(frame.height())
                                .arg(frame.x())
                                .arg(frame.y())
                                .arg(available.width())
                                .arg(available.height());
            window.hide();
        };
        ForEachDialog(fits);
        // ForEachDialog() does not include the settings dialog, so it is checked for size here,
        // and not for cut or overlapping texts.
        CDlgConfiguration settings;
        fits(settings, u"settings"_s);
        QVERIFY2(tooLarge.isEmpty(), qPrintable(tooLarge.join(u'\n')));
    }
};

// Widgets need a QApplication, which this macro creates. The moc output is included after it
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestTranslatedLayouts)
#include "TestTranslatedLayouts.moc"
