// The distribution dialogs offscreen, over a scripted write: the manual address check, panel
// lock input, the tick limit, the send with its confirmation and per-device statuses, sorting.
#include "common/ModalDriver.h"
#include "common/ScriptedPrompt.h"

#include "dialogs/distribution/CDlgDistAddAddress.h"
#include "dialogs/distribution/CDlgDistribution.h"
#include "distribution/CDistListModel.h"
#include "document/IDocGateway.h"
#include "model/CAdrData.h"
#include "settings/CUserInfo.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <atomic>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// The devices' answers by address; every write is recorded.
struct ScriptedWrite
{
    // Keyed by the address exactly as the writer receives it, so an IPv6 device needs its
    // brackets: "[fe80::5]", not "fe80::5".
    QMap<QByteArray, quint32> answers; // absent: success
    // One inner list per call of the writer, in call order: writes.at(1) is the second send.
    QList<QList<QByteArray>> writes;   // addresses of each write
    // Atomic because the test clears it while the writer polls it from another thread.
    std::atomic<bool> hold{false};     // keeps the write running until cleared

    // The returned function captures this, so the ScriptedWrite must stay in place and outlive the
    // dialog that holds the function.
    CDistributionSender::Writer Writer()
    {
        return [this](const CAdrData&, AbifDeviceItem* items, quint16 count) {
            QList<QByteArray> addresses;
            for (quint16 i = 0; i < count; ++i) {
                addresses.append(QByteArray(items[i].address));
                // Each device's result goes back through its own item. The call as a whole returns
                // 0 even when some devices fail, so a failure shows only in the status.
                items[i].status = answers.value(QByteArray(items[i].address), 0);
            }
            // Recorded before the wait below, so a write that is being held already counts as
            // made. The list has no lock: read it once the send has ended.
            writes.append(addresses);
            while (hold)
                QThread::msleep(5);
            return quint16(0);
        };
    }
};

} // namespace

// Fixture for the dialog tests. Qt Test runs init and cleanup around each test function and each
// data row, so no rows, ticks or prompts carry over from one to the next.
class TestDistributionDialog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void initialState();
    void addAddress_data();
    void addAddress();
    void manualAddButton();
    void panelLockAndTicks();
    void tickInListThenApply();
    void tickLimitShowsMessage();
    void sendShowsStatusPerDevice();
    void sendAnsweredNo();
    void longResultListIsCounted();
    void closeWaitsForSend();
    void sortByHeader();

private:
    // The view shows this model directly, with no proxy between them, so a row number means the
    // same in the view, the model and List().
    CDistListModel* Model() { return qobject_cast<CDistListModel*>(View()->model()); }
    QTreeView* View() { return m_dlg->findChild<QTreeView*>(u"lstDevices"_s); }
    // Finds a widget by its object name. A name that is not in the dialog gives null, and the test
    // then crashes on it instead of failing a check.
    template <class T> T* Child(const QString& name) { return m_dlg->findChild<T*>(name); }
    void Select(const QList<int>& rows);

    std::unique_ptr<QTemporaryDir> m_dir;
    CUserInfo m_userInfo;
    ScriptedPrompt m_prompt;
    ScriptedWrite m_write;
    // Declared last, so it is destroyed first: the dialog holds pointers to m_userInfo and
    // m_prompt and a writer bound to m_write.
    std::unique_ptr<CDlgDistribution> m_dlg;
};

void TestDistributionDialog::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Must come before the dialog is built, because setPath does not affect QSettings objects that
    // already exist.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir->filePath(u"user"_s));
    // Assigned in place, so that the address handed to the dialog stays the same; this drops the
    // prompts and answers of the previous test.
    m_prompt = ScriptedPrompt();
    // Cleared member by member, since the atomic flag makes ScriptedWrite impossible to assign.
    m_write.answers.clear();
    m_write.writes.clear();
    m_dlg = std::make_unique<CDlgDistribution>(CAdrData(), m_write.Writer(), &m_userInfo, &m_prompt);
    m_dlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dlg.get()));
}

void TestDistributionDialog::cleanup()
{
    // A failed check returns from the test at once, perhaps with a write still held. Clearing the
    // flag before the dialog goes lets that writer leave its loop.
    m_write.hold = false;
    m_dlg.reset();
}

// Replaces the selection with whole rows; an empty list leaves nothing selected. The current index
// is not moved, so a test that sends keys to the list has to set it itself.
void TestDistributionDialog::Select(const QList<int>& rows)
{
    QItemSelectionModel* selection = View()->selectionModel();
    selection->clearSelection();
    for (int row : rows)
        selection->select(Model()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void TestDistributionDialog::initialState()
{
    QCOMPARE(Model()->rowCount(), 0);
    QVERIFY(!m_dlg->IsSearching());
    QVERIFY(!Child<QPushButton>(u"btnSend"_s)->isEnabled());
    QVERIFY(!Child<QGroupBox>(u"grpSettings"_s)->isEnabled());
    QVERIFY(!Child<QPushButton>(u"btnApply"_s)->isEnabled());
    QVERIFY(Child<QPushButton>(u"btnManual"_s)->isEnabled());
    QVERIFY(Child<QPushButton>(u"btnSearch"_s)->isEnabled());
    auto* password = Child<QLineEdit>(u"edtPassword"_s);
    QCOMPARE(password->echoMode(), QLineEdit::Password);
    QCOMPARE(password->maxLength(), 4);
    int pos = 0;
    // validate takes its arguments by non-const reference, hence the local variables. Invalid,
    // rather than Intermediate, means the edit refuses the letter as it is typed.
    QString letters = u"12a"_s;
    QCOMPARE(password->validator()->validate(letters, pos), QValidator::Invalid);
    QCOMPARE(View()->header()->sectionSize(0), 150);
    QCOMPARE(Model()->headerData(3, Qt::Horizontal).toString(), abe::Str(153));

    QSignalSpy help(m_dlg.get(), &CDlgDistribution::HelpRequested);
    Child<QPushButton>(u"btnHelp"_s)->click();
    QCOMPARE(help.count(), 1);
    QCOMPARE(help.at(0).at(0).toInt(), 1033);
}

void TestDistributionDialog::addAddress_data()
{
    QTest::addColumn<QString>("text");
    // The id of the message expected from accept(): 522 for text that is no usable address, 157
    // for an address already in the list.
    QTest::addColumn<int>("message"); // 0: none
    QTest::addColumn<bool>("closes");
    // A listed address is refused naming the device it is: "ZP-DN41 at 10.0.0.1".
    QTest::addRow("empty adds nothing") << QString() << 0 << true;
    QTest::addRow("ipv4") << u"192.168.1.20"_s << 0 << true;
    QTest::addRow("ipv6 with zone") << u"fe80::1%3"_s << 0 << true;
    // 300 is above 255, the largest value of an IPv4 part.
    QTest::addRow("bad octet") << u"192.168.1.300"_s << 522 << false;
    QTest::addRow("host name") << u"printer.local"_s << 522 << false;
    // Brackets are refused on input, although the writer is later given IPv6 addresses in
    // brackets.
    QTest::addRow("bracketed") << u"[::1]"_s << 522 << false;
    QTest::addRow("listed") << u"10.0.0.1"_s << 157 << false;
    // Padded parts are decimal: kept without the zeros, and a padded form of a listed address is
    // that address.
    QTest::addRow("padded ipv4") << u"192.168.001.010"_s << 0 << true;
    QTest::addRow("padded, listed") << u"010.000.000.001"_s << 157 << false;
}

void TestDistributionDialog::addAddress()
{
    QFETCH(QString, text);
    QFETCH(int, message);
    QFETCH(bool, closes);
    CDistDeviceList list;
    // The one entry that the "listed" and "padded, listed" rows collide with.
    list.AddManual(u"10.0.0.1"_s);
    CDlgDistAddAddress dlg(list, &m_prompt);
    dlg.show();
    auto* edit = dlg.findChild<QLineEdit*>(u"edtAddress"_s);
    QCOMPARE(edit->maxLength(), 256);
    edit->setText(text);
    // Called directly instead of running the dialog modally, so that a refused address can be seen
    // to leave it open.
    dlg.accept();
    QCOMPARE(m_prompt.ids(), message ? QList<int>{message} : QList<int>{});
    // Only the duplicate message carries a detail, the label of the listed device; for 522 the
    // detail is empty.
    if (message)
        QCOMPARE(m_prompt.shown.first().detail, message == 157 ? abe::DeviceLabel(1, u"10.0.0.1"_s) : QString());
    QCOMPARE(dlg.result() == QDialog::Accepted, closes);
    QCOMPARE(dlg.isVisible(), !closes);
    // The address comes back as typed except for the padded row, where 001 becomes 1 and 010
    // becomes 10. After a refusal the whole text is selected, so typing replaces it.
    if (closes)
        QCOMPARE(dlg.Address(), text == u"192.168.001.010"_s ? u"192.168.1.10"_s : text);
    else
        QCOMPARE(edit->selectedText(), text);
}

void TestDistributionDialog::manualAddButton()
{
    // Set up before the click, because the click returns only after the address dialog has closed.
    OnNextModal<CDlgDistAddAddress>([](CDlgDistAddAddress* dlg) {
        dlg->findChild<QLineEdit*>(u"edtAddress"_s)->setText(u"10.1.2.3"_s);
        dlg->accept();
    });
    Child<QPushButton>(u"btnManual"_s)->click();
    QCOMPARE(Model()->rowCount(), 1);
    const auto& row = Model()->List().At(0);
    QCOMPARE(row.item.strAddress, u"10.1.2.3"_s);
    QVERIFY(row.item.strName.isEmpty());
    QCOMPARE(row.item.bManual, 1);
    // -1 stands for no password, which keeps it apart from 0, the value of "0000".
    QCOMPARE(row.item.nPassword, -1);
    QVERIFY(!row.checked);
    QVERIFY(!Child<QPushButton>(u"btnSend"_s)->isEnabled());
    // The new row is the current one and selected, so the keyboard goes on with it.
    auto* list = Child<QTreeView>(u"lstDevices"_s);
    QCOMPARE(list->currentIndex(), Model()->index(0, CDistListModel::kName));
    QCOMPARE(list->selectionModel()->selectedRows().size(), 1);
    QVERIFY(Child<QGroupBox>(u"grpSettings"_s)->isEnabled());
    // Space goes to the list, not the panel, and toggles the tick of the current row. This works
    // only because adding the row also made it current.
    QTest::keyClick(list, Qt::Key_Space);
    QVERIFY(Model()->List().At(0).checked);

    // An empty address adds nothing.
    OnNextModal<CDlgDistAddAddress>([](CDlgDistAddAddress* dlg) { dlg->accept(); });
    Child<QPushButton>(u"btnManual"_s)->click();
    QCOMPARE(Model()->rowCount(), 1);
}

void TestDistributionDialog::panelLockAndTicks()
{
    // Three rows, so that row 2, which is never selected, shows that Apply leaves other rows
    // alone.
    for (int i = 1; i <= 3; ++i)
        Model()->AddManual(u"10.0.0.%1"_s.arg(i));
    auto* password = Child<QLineEdit>(u"edtPassword"_s);
    auto* tick = Child<QCheckBox>(u"chkTick"_s);
    auto* apply = Child<QPushButton>(u"btnApply"_s);

    Select({0});
    QVERIFY(apply->isEnabled() && password->isEnabled() && tick->isEnabled());
    // Typed key by key, so the text passes the validator. It is stored as the number 42; the
    // leading zeros are put back only for display in the edit.
    QTest::keyClicks(password, u"0042"_s);
    tick->setChecked(true);
    apply->click();
    QCOMPARE(Model()->List().At(0).item.nPassword, 42);
    QVERIFY(Model()->List().At(0).checked);
    // The list shows a mask, not the digits.
    QCOMPARE(Model()->data(Model()->index(0, CDistListModel::kPassword)).toString(), u"****"_s);
    QVERIFY(Child<QPushButton>(u"btnSend"_s)->isEnabled());

    // Selecting the row again shows its password with four digits and its tick.
    Select({1});
    QCOMPARE(password->text(), QString());
    QVERIFY(!tick->isChecked());
    Select({0});
    QCOMPARE(password->text(), u"0042"_s);
    QVERIFY(tick->isChecked());

    // Several rows: the edit empties; the box is on only when all are ticked.
    Select({0, 1});
    // Row 0 is ticked and row 1 is not, so the box is off.
    QCOMPARE(password->text(), QString());
    QVERIFY(!tick->isChecked());

    // Three digits: 206, the edit keeps the focus, nothing changes.
    password->setText(u"123"_s);
    // Changed together with the bad password to show that a refusal is all or nothing: row 1 must
    // not get the tick either.
    tick->setChecked(true);
    apply->click();
    QCOMPARE(m_prompt.ids(), QList<int>{206});
    QCOMPARE(password->selectedText(), u"123"_s);
    QCOMPARE(Model()->List().At(0).item.nPassword, 42);
    QVERIFY(!Model()->List().At(1).checked);

    // An empty edit removes the passwords of all selected rows.
    password->clear();
    apply->click();
    QCOMPARE(Model()->List().At(0).item.nPassword, -1);
    QCOMPARE(Model()->data(Model()->index(0, CDistListModel::kPassword)).toString(), QString());
    QVERIFY(Model()->List().At(0).checked && Model()->List().At(1).checked);
    QVERIFY(!Model()->List().At(2).checked);

    // No selection: the settings are off.
    Select({});
    QVERIFY(!apply->isEnabled() && !password->isEnabled());
}

// A row ticked in the list (Space) after it was selected: the box follows it, so that applying
// a panel lock password to the row keeps its tick.
void TestDistributionDialog::tickInListThenApply()
{
    Model()->AddManual(u"127.0.0.61"_s);
    Model()->AddManual(u"127.0.0.62"_s);
    auto* tick = Child<QCheckBox>(u"chkTick"_s);
    View()->setFocus();
    // Unlike Select(), this also makes the row current, and Space acts on the current row.
    View()->setCurrentIndex(Model()->index(1, 0));
    QVERIFY(!tick->isChecked());
    QTest::keyClick(View(), Qt::Key_Space);
    QVERIFY(Model()->List().At(1).checked);
    QVERIFY(tick->isChecked());
    QTest::keyClicks(Child<QLineEdit>(u"edtPassword"_s), u"1234"_s);
    // Apply writes the box along with the password, so a box left at its old state would untick
    // row 1 here.
    Child<QPushButton>(u"btnApply"_s)->click();
    QVERIFY(Model()->List().At(1).checked);
    QCOMPARE(Model()->List().At(1).item.nPassword, 1234);
    QVERIFY(!Model()->List().At(0).checked);
}

void TestDistributionDialog::tickLimitShowsMessage()
{
    for (int i = 0; i <= 100; ++i)
        Model()->AddManual(u"10.0.%1.%2"_s.arg(i / 200).arg(i % 200 + 1));
    for (int i = 0; i < 100; ++i)
        QVERIFY(Model()->setData(Model()->index(i, 0), Qt::Checked, Qt::CheckStateRole));
    QVERIFY(m_prompt.ids().isEmpty());
    // The 101st tick is refused: setData returns false, the message appears once and the count
    // stays at 100.
    QVERIFY(!Model()->setData(Model()->index(100, 0), Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(m_prompt.ids(), QList<int>{119});
    QCOMPARE(Model()->List().TickedCount(), 100);
}

void TestDistributionDialog::sendShowsStatusPerDevice()
{
    Model()->AddManual(u"10.0.0.1"_s);
    Model()->AddManual(u"fe80::5"_s);
    Model()->AddManual(u"10.0.0.3"_s);
    Model()->AddManual(u"10.0.0.4"_s); // not ticked
    Model()->ApplySettings({0, 1, 2}, u"0007"_s, true);
    m_write.answers = {{"[fe80::5]", 0x20000003u}, {"10.0.0.3", 0x22010002u}};

    // Queued before the click, because the confirmation is asked while the click is being handled.
    m_prompt.answerNext(abe::IDYES);
    Child<QPushButton>(u"btnSend"_s)->click();
    QCOMPARE(m_prompt.shown.at(0).stringId, 155);
    // The question counts the ticked rows, 3, not the 4 in the list.
    QCOMPARE(m_prompt.shown.at(0).text, abe::FormatStr(155, {u"3"_s}));
    // Keeps processing events while it waits, and fails if the send has not ended within the time
    // limit.
    QTRY_VERIFY(!m_dlg->IsSending());
    QCOMPARE(m_write.writes.size(), 1);
    QCOMPARE(m_write.writes.at(0), (QList<QByteArray>{"10.0.0.1", "[fe80::5]", "10.0.0.3"}));
    const auto status = [this](int row) {
        return Model()->data(Model()->index(row, CDistListModel::kStatus)).toString();
    };
    QCOMPARE(status(0), abe::Str(158));
    QCOMPARE(status(1), abe::Str(159));
    QCOMPARE(status(2), abe::Str(162));
    QCOMPARE(status(3), QString());
    // A written device loses its tick and a failed one keeps it, so that pressing Send again
    // retries just the failures.
    QVERIFY(!Model()->List().At(0).checked);
    QVERIFY(Model()->List().At(1).checked && Model()->List().At(2).checked);
    // 165 closes a send in which some device failed, 164 one in which all were written.
    QCOMPARE(m_prompt.ids().last(), 165);
    // Below it, the devices that were not written, each with its status.
    const auto line = [](const QString& address, int text) -> QString {
        return abe::DeviceLabel(1, address) + u": "_s + abe::Str(text);
    };
    QCOMPARE(m_prompt.shown.last().detail, line(u"fe80::5"_s, 159) + u'\n' + line(u"10.0.0.3"_s, 162));

    // The second send goes only to the devices that failed.
    m_write.answers.clear();
    m_prompt.answerNext(abe::IDYES);
    Child<QPushButton>(u"btnSend"_s)->click();
    QTRY_VERIFY(!m_dlg->IsSending());
    QCOMPARE(m_write.writes.at(1), (QList<QByteArray>{"[fe80::5]", "10.0.0.3"}));
    QCOMPARE(m_prompt.ids().last(), 164);
    // With no failures the detail lists the devices written by this send; row 0, written by the
    // first one, is not in it.
    QCOMPARE(m_prompt.shown.last().detail, line(u"fe80::5"_s, 158) + u'\n' + line(u"10.0.0.3"_s, 158));
    QCOMPARE(status(1), abe::Str(158));
    // The last ticks are gone, so there is nothing left to send.
    QVERIFY(!Child<QPushButton>(u"btnSend"_s)->isEnabled());
}

// The message box stays on the screen: past ten devices the rest is a count.
void TestDistributionDialog::longResultListIsCounted()
{
    QList<int> rows;
    for (int i = 1; i <= 13; ++i) {
        rows.append(Model()->AddManual(u"10.0.1.%1"_s.arg(i)));
        // Only device 2 succeeds, which leaves 12 failures among the 13 devices.
        m_write.answers.insert(u"10.0.1.%1"_s.arg(i).toLatin1(), i == 2 ? 0u : 0x22010002u);
    }
    Model()->ApplySettings(rows, QString(), true);
    m_prompt.answerNext(abe::IDYES);
    Child<QPushButton>(u"btnSend"_s)->click();
    QTRY_VERIFY(!m_dlg->IsSending());
    QCOMPARE(m_prompt.ids().last(), 165);
    const QStringList lines = m_prompt.shown.last().detail.split(u'\n');
    // Ten device lines and one line for the rest.
    QCOMPARE(lines.size(), 11);
    QCOMPARE(lines.first(), abe::DeviceLabel(1, u"10.0.1.1"_s) + u": "_s + abe::Str(162));
    QCOMPARE(lines.at(1), abe::DeviceLabel(1, u"10.0.1.3"_s) + u": "_s + abe::Str(162)); // .2 was written
    // 12 failures less the 10 listed leave 2.
    QCOMPARE(lines.last(), abe::FormatStr(3200, {u"2"_s}));
}

void TestDistributionDialog::sendAnsweredNo()
{
    Model()->AddManual(u"10.0.0.1"_s);
    Model()->SetChecked(0, true);
    m_prompt.answerNext(abe::IDNO);
    Child<QPushButton>(u"btnSend"_s)->click();
    QVERIFY(!m_dlg->IsSending());
    // The writer runs on another thread, so a write started by mistake gets time to show up before
    // the check.
    QTest::qWait(50);
    QVERIFY(m_write.writes.isEmpty());
    QCOMPARE(m_prompt.ids(), QList<int>{155});
}

void TestDistributionDialog::closeWaitsForSend()
{
    Model()->AddManual(u"10.0.0.1"_s);
    Model()->SetChecked(0, true);
    // Set before the click, since the writer may reach its loop as soon as the send starts.
    m_write.hold = true;
    m_prompt.answerNext(abe::IDYES);
    Child<QPushButton>(u"btnSend"_s)->click();
    QVERIFY(m_dlg->IsSending());
    // While the devices are written nothing changes the list and the dialog stays open.
    QVERIFY(!View()->isEnabled());
    QVERIFY(!Child<QPushButton>(u"btnSearch"_s)->isEnabled());
    QVERIFY(!Child<QPushButton>(u"btnManual"_s)->isEnabled());
    QVERIFY(!Child<QPushButton>(u"btnSend"_s)->isEnabled());
    // Ignored while the send runs; the same call closes the dialog once the send has ended.
    m_dlg->reject();
    QVERIFY(m_dlg->isVisible());
    m_write.hold = false;
    QTRY_VERIFY(!m_dlg->IsSending());
    // The result message has already been shown by the time IsSending() turns false.
    QCOMPARE(m_prompt.ids().last(), 164);
    QVERIFY(View()->isEnabled());
    m_dlg->reject();
    QVERIFY(!m_dlg->isVisible());
}

void TestDistributionDialog::sortByHeader()
{
    Model()->AddManual(u"10.0.0.2"_s);
    Model()->AddManual(u"10.0.0.1"_s);
    Model()->AddManual(u"10.0.0.3"_s);
    Select({0}); // the selection follows its row
    QHeaderView* header = View()->header();
    // Reads the list itself, so the test sees that sorting reorders the stored rows and not just
    // the view.
    const auto order = [this] {
        QStringList out;
        for (int i = 0; i < Model()->rowCount(); ++i)
            out.append(Model()->List().At(i).item.strAddress);
        return out;
    };
    // Emitted directly in place of a mouse click, so the test does not depend on where the header
    // section lies.
    Q_EMIT header->sectionClicked(1);
    QCOMPARE(order(), (QStringList{u"10.0.0.1"_s, u"10.0.0.2"_s, u"10.0.0.3"_s}));
    QCOMPARE(header->sortIndicatorSection(), 1);
    QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
    QCOMPARE(View()->selectionModel()->selectedRows().at(0).row(), 1);
    // A second click on the same column reverses the order.
    Q_EMIT header->sectionClicked(1);
    QCOMPARE(order(), (QStringList{u"10.0.0.3"_s, u"10.0.0.2"_s, u"10.0.0.1"_s}));
    QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
    // Another column starts ascending.
    Q_EMIT header->sectionClicked(0);
    QCOMPARE(header->sortIndicatorSection(), 0);
    QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
}

// The moc file is included below because the Q_OBJECT class is defined in this source file and not
// in a header.
QTEST_MAIN(TestDistributionDialog)
#include "TestDistributionDialog.moc"
