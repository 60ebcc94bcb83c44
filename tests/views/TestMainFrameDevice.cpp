// The main frame over the real document, gateway and library, on a simulated device that holds
// the demo's sample book: both books shown, an edit highlighted, Save All clears it.
#include "FrameHarness.h"
#include "common/SimDevice.h"
#include "document/CAddressEditorDoc.h"
#include "document/CAdrIoGateway.h"
#include "document/CommandIds.h"
#include "document/DocFakes.h"
#include "gateway/CAdrInputOutput.h"
#include "settings/CUserInfo.h"
#include "views/CDocumentFrameAdapter.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace abe;
using namespace Qt::StringLiterals;

// The slots run in declaration order: initTestCase prepares files, environment and the simulated
// device that the single scenario then uses. The members outlive the locals of the scenario, so
// the document and gateway are gone before the device and the folder.
class TestMainFrameDevice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A failed QVERIFY here makes Qt Test skip the scenario, so nothing runs against half a setup.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        const QString sample = qEnvironmentVariable("ABE_BIN_DIR") + u"/../sample/"_s;
        QVERIFY(QFile::copy(sample + u"sample-printer.sbk"_s, m_dir.filePath(u"device.sbk"_s)));
        QVERIFY(QFile::copy(sample + u"sample-pcfax.sad"_s, m_dir.filePath(u"Sample.sad"_s)));
        // QFile::copy takes over the permissions of the source, so a read-only sample would give a
        // read-only copy. Save All has to write this file.
        QFile::setPermissions(m_dir.filePath(u"Sample.sad"_s), QFile::ReadOwner | QFile::WriteOwner);
        qputenv("HOME", m_dir.path().toUtf8());
        qputenv("ABIFLINK_PORT", QByteArray::number(SimDevice::Port()));
        qputenv("ABIFLINK_TIMEOUT_MS", "3000");
        // setPath affects just the QSettings objects created after it, so both scopes are moved
        // into the temporary folder before the document exists.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.filePath(u"user"_s));
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, m_dir.filePath(u"system"_s));
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QVERIFY(m_sim.Start(7, {u"--book"_s, m_dir.filePath(u"device.sbk"_s)}));
    }

    void sampleBookOnTheDevice()
    {
        CAddressEditorDoc::Services services;
        services.ui = &m_ui;
        services.io = std::make_unique<CAdrIoGateway>(std::make_unique<CAdrInputOutput>(0x0409, &m_ui));
        services.commandLine.ParseCommandLine({u"/NET"_s, m_sim.Address(7), m_dir.filePath(u"Sample.sad"_s)});
        // Services is moved into the document, so everything has to be filled in before this line.
        CAddressEditorDoc doc(std::move(services));
        QVERIFY(doc.InitialLoad());
        QVERIFY(doc.IsPrinterOnline());

        CDocumentFrameAdapter adapter(doc);
        CMainFrame frame;
        QVERIFY(frame.Create(&adapter));
        doc.SetViews(&frame);
        frame.InitialUpdateAndShow();
        frame.resize(1100, 720);
        CAbeListView& list = *frame.GetListView();

        QCOMPARE(frame.GetTreeView()->Node(NODE_PRINTER)->text(0), u"Printer Address Book(%1)"_s.arg(m_sim.Address(7)));
        // The root node lists both books: 17 entries and 6 groups make 23 rows. The PC fax node
        // below accounts for 4 and 2 of them.
        QCOMPARE(list.RowCount(), 23);
        QCOMPARE(frame.StatusText(), u"Entry Data: 17, Group Data: 6"_s);
        frame.GetTreeView()->SelectNode(NODE_PCFAX);
        QCOMPARE(frame.StatusText(),
                 u"Entry Data: 4, Group Data: 2, SAD File Name %1"_s.arg(m_dir.filePath(u"Sample.sad"_s)));

        // A new fax entry: shown at once, highlighted as changed.
        frame.GetTreeView()->SelectNode(NODE_AIOFAX);
        // This stands in for the user filling in the entry dialog: it writes the record and
        // returns true as for OK.
        m_ui.aioFax = [](const CAdrData&, CAdrMemberAioFax& r, QList<quint16>&) {
            r.SetName(u"Night Desk"_s);
            r.SetNumber(u"0399990000"_s);
            return true;
        };
        frame.Action(ID_TOOL_NEW_AIOFAX)->trigger();
        // The key joins the record kind and the number, so the new fax entry is expected to get
        // number 4.
        const int row = list.Model()->RowOfKey(ListKey::kAioFax | 4);
        QVERIFY(row >= 0);
        QCOMPARE(list.RowText(row, 3), u"Night Desk"_s);
        QCOMPARE(list.Model()->data(list.Model()->index(row, 3), Qt::BackgroundRole).value<QColor>(),
                 QColor(255, 255, 153));
        list.SelectRow(row);
        // Pending layout and paint work is finished first, so that the screenshot shows the new
        // selection.
        frame.GetDetailView()->FlushLayout();
        QCoreApplication::processEvents();
        QDir().mkpath(u"screenshots"_s);
        QVERIFY(frame.grab().save(u"screenshots/main-device.png"_s));

        // Save All: the device holds it, nothing is highlighted any more.
        frame.Action(ID_FILE_SAVE_ALL)->trigger();
        // An empty list of prompt ids means that the save raised no message.
        QCOMPARE(m_ui.prompt.ids(), QList<int>{});
        QVERIFY(!adapter.IsModified());
        QCOMPARE(m_sim.Control(u"count Fax"_s), u"ok 7"_s);
        // The row is looked up again by key, because a row number from before the save need not
        // hold afterwards.
        const int saved = list.Model()->RowOfKey(ListKey::kAioFax | 4);
        QVERIFY(saved >= 0);
        QVERIFY(!list.Model()->data(list.Model()->index(saved, 3), Qt::BackgroundRole).isValid());
        frame.hide();
        // The frame is destroyed before the document, being declared later, so the document must
        // drop its pointer to it first.
        doc.SetViews(nullptr);
    }

private:
    QTemporaryDir m_dir;
    SimDevice m_sim;
    FakeUi m_ui;
};

QTEST_MAIN(TestMainFrameDevice)
#include "TestMainFrameDevice.moc"
