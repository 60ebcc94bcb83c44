// The word-matching test, the row walk of a search, the Search dialog over the list and the
// search-bar filter.
#include "FrameHarness.h"
#include "ViewFixtures.h"
#include "common/ScriptedPrompt.h"
#include "document/CommandIds.h"
#include "document/IDocumentViews.h"
#include "platform/ExternalOpen.h"
#include "views/CAbeWordMatcher.h"
#include "views/CDlgSearch.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace abe;
using namespace Qt::StringLiterals;

namespace {

// The string id of the question expected when a walk ends without a match. dialogSearch compares
// it with each prompt that was shown.
constexpr int kAskContinue = 102;

// PC fax entries whose names sort in this order; shown columns Name, Phone Number, Company.
CAdrData SearchBook()
{
    // The rows are chosen to tell the options apart: "Sales Dept" and "Acme" occur twice, "fax" is
    // in a name and in a company, and "hidden" sits in a field whose column OpenFrame leaves out.
    // Among the e-mail entries, "com" ends one address in capitals and starts the domain of
    // another.
    CAdrData d;
    fixtures::AddPcFax(d, 1, u"Fax Desk"_s, u"0100"_s, u"Acme"_s);
    fixtures::AddPcFax(d, 2, u"Kim"_s, u"0200"_s, u"Sales Dept"_s);
    fixtures::AddPcFax(d, 3, u"Tokyo"_s, u"0300"_s, u"Acme"_s);
    fixtures::AddPcFax(d, 4, u"Tokyo Office"_s, u"0400"_s, u"Sales Dept"_s);
    fixtures::AddPcFax(d, 5, u"Zeta"_s, u"0500"_s, u"fax services"_s, u"hidden"_s);
    fixtures::AddEmail(d, 1, u"Kim"_s, u"kim@example.COM"_s);
    fixtures::AddEmail(d, 2, u"tango"_s, u"t@example.org"_s);
    fixtures::AddEmail(d, 3, u"Comet"_s, u"x@com.example"_s);
    return d;
}

} // namespace

// The matching tests call CAbeWordMatcher directly and need no window. The dialog and search bar
// tests open a frame through OpenFrame, and cleanup takes it down after each data row.
class TestSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void splitWords();
    void wordMatch_data();
    void wordMatch();
    void findRow_data();
    void findRow();

    void dialogOpensResetAndOnce();
    void dialogClosesEveryWay_data();
    void dialogClosesEveryWay();
    void dialogSearch_data();
    void dialogSearch();

    void searchBarFilter_data();
    void searchBarFilter();

private:
    CMainFrame& OpenFrame();
    CDlgSearch* OpenDialog();
    QString SelectedName();

    QTemporaryDir m_settings;
    std::unique_ptr<FrameHarness> h;
    // The dialog is given a pointer to this object, so it is a member that outlives the harness
    // and its windows.
    ScriptedPrompt m_prompt;
};

void TestSearch::initTestCase()
{
    QVERIFY(m_settings.isValid());
    // The settings go to a temporary folder before any frame is opened, so the user's own column
    // layout can neither disturb the tests nor be changed by them.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, m_settings.path() + u"/sys"_s);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestSearch::cleanup()
{
    // The matching tests never create a harness, so both pointers are checked before use.
    if (h && h->frame)
        h->frame->hide();
    h.reset();
    // A new prompt drops unused answers and recorded messages, which would otherwise be counted in
    // the next data row. It comes after the harness is gone, so no dialog is using it.
    m_prompt = ScriptedPrompt();
}

// Builds the common starting point: the PC fax node selected and its five rows sorted by name. The
// expected results of the dialog tests depend on this row order.
CMainFrame& TestSearch::OpenFrame()
{
    h = std::make_unique<FrameHarness>(SearchBook());
    // The column order is set before Open so that the list is built with it. Column 15, the note,
    // is left out, which makes "hidden" unreachable for a search.
    h->doc.order = {0, 1, 3, 4, 6, 14};
    CMainFrame& frame = h->Open();
    h->Select(NODE_PCFAX);
    // SortByColumnIndex takes a position in the list while 3 is a column id, hence the conversion.
    h->List().SortByColumnIndex(h->List().Model()->ColumnOfId(3));
    return frame;
}

// Takes the same route as the Search command and returns the dialog that the list now owns, or
// null. The scripted prompt is put in before any search, so that no real message box can block the
// test.
CDlgSearch* TestSearch::OpenDialog()
{
    h->frame->DispatchCommand(ID_EDIT_FIND);
    CDlgSearch* dialog = h->List().SearchDialog();
    if (dialog)
        dialog->SetPrompt(&m_prompt);
    return dialog;
}

// Gives the name in the one selected row, an empty string when nothing is selected, and a marker
// that equals no name in the book when several rows are. A test can thus compare one string and
// still notice a wrong number of selected rows.
QString TestSearch::SelectedName()
{
    const QList<quint32> keys = h->List().SelectedKeys();
    if (keys.size() != 1)
        return keys.isEmpty() ? QString() : u"<several>"_s;
    // value() returns an empty string for a row number out of range, so a key without a row fails
    // the comparison and not the index.
    return h->Column(3).value(h->RowOf(keys.first()));
}

// Matching ---------------------------------------------------------------------------------------

void TestSearch::splitWords()
{
    // Runs of blanks count as one separator, and blanks at either end give no empty words. An
    // empty word would matter, since every cell contains it.
    QCOMPARE(CAbeWordMatcher::SplitWords(u"  tokyo   sales "_s), (QStringList{u"tokyo"_s, u"sales"_s}));
    QCOMPARE(CAbeWordMatcher::SplitWords(u"one"_s), QStringList{u"one"_s});
    QVERIFY(CAbeWordMatcher::SplitWords(u"   "_s).isEmpty());
    QVERIFY(CAbeWordMatcher::SplitWords(QString()).isEmpty());
}

// The option numbers are the positions in the dialog's option list: 0 any word, 1 all words, 2
// none of the words, 3 a cell starts with a word, 4 a cell ends with a word. Other numbers match
// nothing.
void TestSearch::wordMatch_data()
{
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("option");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<bool>("matches");

    // With "tokyo sales", this row has "tokyo" in the first cell and "sales" in the second, so
    // "all" must collect its words over the whole row and not within one cell.
    const QStringList office{u"Tokyo Office"_s, u"Sales Dept"_s};
    const QStringList tokyo{u"Tokyo"_s, u""_s};
    QTest::newRow("all: words in different cells") << office << u"tokyo sales"_s << 1 << false << true;
    QTest::newRow("all: one word missing") << tokyo << u"tokyo sales"_s << 1 << false << false;
    QTest::newRow("any: one word is enough") << tokyo << u"tokyo sales"_s << 0 << false << true;
    QTest::newRow("any: inside a cell") << office << u"FFI"_s << 0 << false << true;
    QTest::newRow("any: nothing") << office << u"berlin paris"_s << 0 << false << false;
    QTest::newRow("none: a cell contains it") << QStringList{u"FAX line"_s} << u"fax"_s << 2 << false << false;
    QTest::newRow("none: no cell contains any")
        << QStringList{u"Phone"_s, u"0100"_s} << u"fax mail"_s << 2 << false << true;
    // "sal" begins the second cell, "Sales Dept", so the start test applies to each cell. "office"
    // begins a word inside the first cell, which is not enough.
    QTest::newRow("start: at position 0") << office << u"sal"_s << 3 << false << true;
    QTest::newRow("start: not inside") << office << u"office"_s << 3 << false << false;
    QTest::newRow("end: any case") << QStringList{u"kim@example.COM"_s} << u"com"_s << 4 << false << true;
    QTest::newRow("end: not at the start") << QStringList{u"com.example"_s} << u"com"_s << 4 << false << false;
    // The word has three characters and the cell two. The end test must cope with a start position
    // that would be negative.
    QTest::newRow("end: word longer than cell") << QStringList{u"om"_s} << u"com"_s << 4 << false << false;
    QTest::newRow("case: non-ASCII folded") << QStringList{u"Ökonomie"_s} << u"ök"_s << 3 << false << true;
    QTest::newRow("case: match case kept") << tokyo << u"tokyo"_s << 0 << true << false;
    QTest::newRow("case: match case equal") << tokyo << u"Tok"_s << 3 << true << true;
    QTest::newRow("unknown option") << tokyo << u"tokyo"_s << 5 << false << false;
    QTest::newRow("negative option") << tokyo << u"tokyo"_s << -1 << false << false;
    // A text of blanks gives no words: "all" and "none" hold for every row, the rest for none.
    for (int option = 0; option < 5; ++option)
        QTest::addRow("blanks only, option %d", option)
            << tokyo << u"   "_s << option << false << (option == 1 || option == 2);
    // With no cells there is nothing that could contain the word, so "none" holds and "any" does
    // not.
    QTest::newRow("no cells: none holds") << QStringList{} << u"x"_s << 2 << false << true;
    QTest::newRow("no cells: any fails") << QStringList{} << u"x"_s << 0 << false << false;
}

void TestSearch::wordMatch()
{
    QFETCH(QStringList, cells);
    QFETCH(QString, text);
    QFETCH(int, option);
    QFETCH(bool, matchCase);
    QFETCH(bool, matches);
    QCOMPARE(CAbeWordMatcher::Matches(cells, CAbeWordMatcher::SplitWords(text), option, matchCase), matches);
}

// The value -1 stands for "nothing selected" in the input and for "no row found" in the result.
// The cases pair each direction with a selection at an end, in the middle and missing, because the
// walk starts beside the selected row and not on it.
void TestSearch::findRow_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("down");
    QTest::addColumn<bool>("fromStart");
    QTest::addColumn<int>("found");

    // Rows: alpha, beta, alpha2, gamma, alpha3.
    QTest::newRow("down, nothing selected") << u"alpha"_s << -1 << true << false << 0;
    QTest::newRow("down, after the selection") << u"alpha"_s << 0 << true << false << 2;
    QTest::newRow("down, the selected row is skipped") << u"alpha"_s << 2 << true << false << 4;
    QTest::newRow("down, past the last match") << u"alpha"_s << 4 << true << false << -1;
    // fromStart overrides the selection: with row 4 selected the walk still begins at row 0 and
    // finds "alpha" there. Going up, the start is the last row instead.
    QTest::newRow("down, from the start") << u"alpha"_s << 4 << true << true << 0;
    QTest::newRow("up, from the third row") << u"beta"_s << 2 << false << false << 1;
    QTest::newRow("up, tests the first row too") << u"alpha"_s << 2 << false << false << 0;
    QTest::newRow("up, nothing selected starts at the last") << u"alpha"_s << -1 << false << false << 4;
    QTest::newRow("up, first row selected finds nothing") << u"alpha"_s << 0 << false << false << -1;
    QTest::newRow("up, from the start is the last row") << u"alpha"_s << 0 << false << true << 4;
    // An empty text finds nothing, even with fromStart set, where row 0 would be the first to be
    // tested.
    QTest::newRow("empty text") << QString() << -1 << true << true << -1;
}

void TestSearch::findRow()
{
    QFETCH(QString, text);
    QFETCH(int, selected);
    QFETCH(bool, down);
    QFETCH(bool, fromStart);
    QFETCH(int, found);
    const QStringList rows{u"alpha"_s, u"beta"_s, u"alpha2"_s, u"gamma"_s, u"alpha3"_s};
    QList<int> tested;
    _SEARCHREQUEST request;
    request.text = text;
    request.option = CAbeWordMatcher::AnyWords;
    request.downwards = down;
    request.fromStart = fromStart;
    // FindRow gets the cells through a callback, so it can be tested without a list. The callback
    // also records each row asked for, which the loop below checks.
    const int row = CAbeWordMatcher::FindRow(int(rows.size()), selected, request, [&](int r) {
        tested << r;
        return QStringList{rows.at(r)};
    });
    QCOMPARE(row, found);
    // The walk visits neighbouring rows one by one, in its direction.
    for (qsizetype i = 1; i < tested.size(); ++i)
        QCOMPARE(tested.at(i) - tested.at(i - 1), down ? 1 : -1);
}

// The dialog -------------------------------------------------------------------------------------

void TestSearch::dialogOpensResetAndOnce()
{
    CMainFrame& frame = OpenFrame();
    // The key press is meant to reach the Search command through the frame's shortcut, which needs
    // an active window and the focus in the list.
    frame.activateWindow();
    h->List().ListControl()->setFocus();
    QTest::keyClick(h->List().ListControl(), Qt::Key_F, Qt::ControlModifier);
    CDlgSearch* dialog = h->List().SearchDialog();
    QVERIFY(dialog);
    dialog->SetPrompt(&m_prompt);
    m_prompt.answerNext(IDNO); // a search that finds nothing must not go round for ever
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), u"Search"_s);
    // The dialog is not modal, so the list stays usable while it is open.
    QVERIFY(!dialog->isModal());
    QVERIFY(dialog->DownButton()->isChecked());
    QVERIFY(!dialog->UpButton()->isChecked());
    QCOMPARE(dialog->OptionList()->count(), 5);
    QCOMPARE(dialog->OptionList()->itemText(0), u"Any of these words"_s);
    QCOMPARE(dialog->OptionList()->itemText(4), u"End with these words"_s);
    QCOMPARE(dialog->OptionList()->currentIndex(), 0);
    QVERIFY(!dialog->NextButton()->isEnabled());
    QCOMPARE(dialog->TextEdit()->maxLength(), 254);

    // "Next" follows the text.
    dialog->TextEdit()->setText(u"k"_s);
    QVERIFY(dialog->NextButton()->isEnabled());
    dialog->TextEdit()->clear();
    QVERIFY(!dialog->NextButton()->isEnabled());
    // The button is disabled for an empty text, so Search is called directly to show that it
    // returns false by itself. The next check shows that it does so without asking to continue.
    QVERIFY(!dialog->Search(false)); // an empty text finds nothing
    QVERIFY(m_prompt.shown.isEmpty());

    // The Search command of the list's context menu or the toolbar reaches the same dialog.
    dialog->OptionList()->setCurrentIndex(3);
    dialog->UpButton()->setChecked(true);
    dialog->TextEdit()->setText(u"abc"_s);
    // The option, direction and text were changed just before. Getting the same pointer and option
    // 3 shows that the command raises the open dialog and neither makes a second one nor resets
    // it.
    QCOMPARE(OpenDialog(), dialog);
    QCOMPARE(dialog->OptionList()->currentIndex(), 3);

    // Clear resets the dialog, keeping the five options.
    QTest::mouseClick(dialog->ClearButton(), Qt::LeftButton);
    QVERIFY(dialog->DownButton()->isChecked());
    QCOMPARE(dialog->OptionList()->currentIndex(), 0);
    QCOMPARE(dialog->OptionList()->count(), 5);
    QVERIFY(dialog->TextEdit()->text().isEmpty());
    QVERIFY(!dialog->NextButton()->isEnabled());

    // Enter in the text is "Next" (the frame's Enter is for its own window).
    QTest::keyClicks(dialog->TextEdit(), u"kim"_s);
    QApplication::setActiveWindow(dialog); // offscreen activation is late otherwise
    QTest::keyClick(dialog->TextEdit(), Qt::Key_Return);
    QCOMPARE(SelectedName(), u"Kim"_s);
    QVERIFY(dialog->isVisible());

    // Help opens its own topic.
    QUrl opened;
    // The opener is replaced for one click, so that Help records its address and no browser
    // starts. It is put back before the comparison, because a failed QCOMPARE leaves the function
    // at once.
    abe::SetUrlOpener([&opened](const QUrl& url) {
        opened = url;
        return true;
    });
    QTest::mouseClick(dialog->findChild<QPushButton*>(u"helpButton"_s), Qt::LeftButton);
    abe::SetUrlOpener({});
    QCOMPARE(opened, abe::HelpTopicUrl(1012));
}

void TestSearch::dialogClosesEveryWay_data()
{
    QTest::addColumn<int>("how"); // 0 Close button, 1 Escape, 2 window close
    QTest::newRow("Close") << 0;
    QTest::newRow("Escape") << 1;
    QTest::newRow("close box") << 2;
}

void TestSearch::dialogClosesEveryWay()
{
    QFETCH(int, how);
    OpenFrame();
    // QPointer turns null when the dialog is destroyed, which a plain pointer could not show.
    QPointer<CDlgSearch> dialog = OpenDialog();
    QVERIFY(dialog);
    // Option and direction are moved away from their defaults, so that the checks at the end can
    // tell a fresh dialog from one that was kept.
    dialog->OptionList()->setCurrentIndex(4);
    dialog->UpButton()->setChecked(true);
    if (how == 0)
        QTest::mouseClick(dialog->CloseButton(), Qt::LeftButton);
    else if (how == 1)
        QTest::keyClick(dialog->TextEdit(), Qt::Key_Escape);
    else
        dialog->close();
    QVERIFY(!h->List().SearchDialog()); // the owner forgot it at once
    // The object may be deleted later through the event loop, so this check waits and retries,
    // while the owner's pointer must already be null on the line before.
    QTRY_VERIFY(!dialog);               // and the object goes once its window is gone

    // Ctrl+F again: a fresh dialog with option 0 and "Down".
    CDlgSearch* fresh = OpenDialog();
    QVERIFY(fresh);
    QCOMPARE(fresh->OptionList()->currentIndex(), 0);
    QVERIFY(fresh->DownButton()->isChecked());
}

// The walk is expected to begin beside the selected row, and each walk without a match costs one
// answer. The number of answers in a row is therefore also the number of questions expected.
void TestSearch::dialogSearch_data()
{
    QTest::addColumn<int>("node");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("option");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QString>("selectedBefore");
    QTest::addColumn<QList<int>>("answers"); // to message 102, in turn
    QTest::addColumn<QString>("selectedAfter");

    const QList<int> none;
    // PC fax rows by name: Fax Desk, Kim, Tokyo, Tokyo Office, Zeta.
    QTest::newRow("all words in different cells")
        << int(NODE_PCFAX) << u"tokyo sales"_s << 1 << false << QString() << none << u"Tokyo Office"_s;
    // "Fax Desk" contains the word, so the first row passed by "none" is "Kim". The next case
    // starts from "Kim" and goes on to "Tokyo".
    QTest::newRow("none of the words") << int(NODE_PCFAX) << u"fax"_s << 2 << false << QString() << none << u"Kim"_s;
    QTest::newRow("none of the words, next")
        << int(NODE_PCFAX) << u"fax"_s << 2 << false << u"Kim"_s << none << u"Tokyo"_s;
    QTest::newRow("start with, case ignored")
        << int(NODE_PCFAX) << u"ZETA"_s << 3 << false << QString() << none << u"Zeta"_s;
    QTest::newRow("up from the third row tests the second, then the first")
        << int(NODE_PCFAX) << u"desk"_s << 0 << true << u"Tokyo"_s << none << u"Fax Desk"_s;
    // Going up, the walk starts at the last row, and "Zeta" contains "a". "Fax Desk" does too, so
    // a walk from the top would be noticed.
    QTest::newRow("up with nothing selected starts at the last row")
        << int(NODE_PCFAX) << u"a"_s << 0 << true << QString() << none << u"Zeta"_s;
    QTest::newRow("past the last match, Yes starts again at the top")
        << int(NODE_PCFAX) << u"tokyo"_s << 0 << false << u"Tokyo Office"_s << QList<int>{IDYES} << u"Tokyo"_s;
    QTest::newRow("past the last match, No ends")
        << int(NODE_PCFAX) << u"tokyo"_s << 0 << false << u"Tokyo Office"_s << QList<int>{IDNO} << u"Tokyo Office"_s;
    // Every Yes repeats the walk over the whole list and leads to the same question, until No ends
    // it. The selection stays where it was.
    QTest::newRow("nothing anywhere: asked again on each Yes")
        << int(NODE_PCFAX) << u"berlin"_s << 0 << false << u"Kim"_s << QList<int>{IDYES, IDYES, IDNO} << u"Kim"_s;
    QTest::newRow("blanks only, any: nothing")
        << int(NODE_PCFAX) << u"   "_s << 0 << false << QString() << QList<int>{IDYES, IDNO} << QString();
    QTest::newRow("blanks only, all: the first row tested")
        << int(NODE_PCFAX) << u"   "_s << 1 << false << QString() << none << u"Fax Desk"_s;
    QTest::newRow("Type and Register / Group are not searched")
        << int(NODE_PCFAX) << u"address book"_s << 1 << false << QString() << QList<int>{IDNO} << QString();
    // "hidden" is in the record of "Zeta", but its column is not in the order set by OpenFrame.
    QTest::newRow("a column not shown is not searched")
        << int(NODE_PCFAX) << u"hidden"_s << 0 << false << QString() << QList<int>{IDNO} << QString();
    // E-mail rows by name: Comet, Kim, tango, then the group Team.
    QTest::newRow("end with: e-mail address in any case")
        << int(NODE_AIOEMAIL) << u"com"_s << 4 << false << QString() << none << u"Kim"_s;
}

void TestSearch::dialogSearch()
{
    QFETCH(int, node);
    QFETCH(QString, text);
    QFETCH(int, option);
    QFETCH(bool, up);
    QFETCH(QString, selectedBefore);
    QFETCH(QList<int>, answers);
    QFETCH(QString, selectedAfter);

    OpenFrame();
    // OpenFrame has already selected and sorted the PC fax node, and sorting the same column once
    // more would turn the order round. For the e-mail case the direction does not matter, as only
    // Kim's address ends in "com".
    if (node != NODE_PCFAX) {
        h->Select(node);
        h->List().SortByColumnIndex(h->List().Model()->ColumnOfId(3));
    }
    h->List().ListControl()->clearSelection();
    if (!selectedBefore.isEmpty())
        h->List().SelectRow(int(h->Column(3).indexOf(selectedBefore)));
    QCOMPARE(SelectedName(), selectedBefore);

    CDlgSearch* dialog = OpenDialog();
    QVERIFY(dialog);
    for (const int answer : answers)
        m_prompt.answerNext(answer);
    m_prompt.answerNext(IDNO); // not used when all goes well; ends the search when not
    dialog->TextEdit()->setText(text);
    dialog->OptionList()->setCurrentIndex(option);
    (up ? dialog->UpButton() : dialog->DownButton())->setChecked(true);
    QTest::mouseClick(dialog->NextButton(), Qt::LeftButton);

    QCOMPARE(SelectedName(), selectedAfter);
    // Equal counts show both that each scripted answer was used and that the spare IDNO was not.
    QCOMPARE(m_prompt.shown.size(), answers.size());
    for (const auto& shown : m_prompt.shown) {
        QCOMPARE(shown.stringId, kAskContinue);
        QCOMPARE(shown.buttons, MsgButtons::YesNo);
    }
    if (!selectedAfter.isEmpty()) {
        // The found row is also the focused one.
        const QModelIndex current = h->List().ListControl()->currentIndex();
        QCOMPARE(h->Column(3).value(current.row()), selectedAfter);
    }
}

// Search bar -------------------------------------------------------------------------------------

void TestSearch::searchBarFilter_data()
{
    // The bar differs from the dialog in that its text is not split into words: it must stand as a
    // whole at the start of a cell. "tokyo o" therefore leaves out "Tokyo", and "sales" finds rows
    // by their company.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("the whole text is one word") << u"tokyo o"_s << QStringList{u"Tokyo Office"_s};
    QTest::newRow("any cell from the third column") << u"sales"_s << QStringList{u"Kim"_s, u"Tokyo Office"_s};
    QTest::newRow("only at the start") << u"ffice"_s << QStringList{};
    QTest::newRow("not the Type column") << u"PC"_s << QStringList{};
}

void TestSearch::searchBarFilter()
{
    QFETCH(QString, text);
    QFETCH(QStringList, names);
    OpenFrame();
    // Setting the text filters the list at once, with no key or button. The names are compared in
    // order, so the filter must also keep the sort by name.
    h->frame->SearchEdit()->setText(text);
    QCOMPARE(h->Column(3), names);
    h->frame->SearchEdit()->clear();
    // Clearing the text brings back all five PC fax rows.
    QCOMPARE(h->List().RowCount(), 5);
}

QTEST_MAIN(TestSearch)
#include "TestSearch.moc"
