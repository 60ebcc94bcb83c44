/*
 * Checks the callbacks through which the device library asks the user for a password or an import
 * file, and the UTF-8 copy into fixed buffers. The callbacks are registered once for the whole run
 * and taken back at the end. Each test first arms an answer for the next dialog and then makes the
 * library call that opens it, so the order of these two steps matters. The password tests run
 * against a simulated device, where a wrong password shows up only at the next read.
 */
#include "app/LibraryDialogs.h"
#include "common/ModalDriver.h"
#include "common/SimDevice.h"
#include "dialogs/CDlgDevicePassword.h"

#include <abiflink.h>

#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <atomic>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

using Block = std::array<unsigned char, ABIF_BLOCK_SIZE>;

// What the user does in the password dialog: type a text and press OK, or cancel. `request`
// receives what the dialog says about the device that asks.
void answerPassword(const QString& text, bool ok, bool* echoHidden = nullptr, QString* request = nullptr)
{
    // The lambda writes through echoHidden and request when the dialog opens, so the caller's
    // variables must live until the library call has returned.
    OnNextModal<CDlgDevicePassword>([text, ok, echoHidden, request](CDlgDevicePassword* dlg) {
        if (request) {
            // A hidden label counts as no text, so a test sees just what the user would see.
            auto* label = dlg->findChild<QLabel*>(u"requestText"_s);
            *request = label && !label->isHidden() ? label->text() : QString();
        }
        auto* edit = dlg->findChild<QLineEdit*>(u"editPassword"_s);
        if (echoHidden)
            *echoHidden = edit && edit->echoMode() == QLineEdit::Password;
        if (edit)
            edit->insert(text); // typed; key clicks cannot carry non-ASCII
        ok ? dlg->accept() : dlg->reject();
    });
}

// An empty path stands for Cancel.
void chooseFile(const QString& path)
{
    OnNextModal<QFileDialog>([path](QFileDialog* dlg) {
        if (path.isEmpty()) {
            dlg->reject();
            return;
        }
        dlg->selectFile(path);
        static_cast<QDialog*>(dlg)->accept(); // QFileDialog's own accept() checks the file
    });
}

} // namespace

// The library's questions to the user, answered through the program's dialogs.
class TestLibraryDialogs : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        SimDevice::UseTestPort();
        abe::RegisterLibraryDialogs();
    }
    void cleanupTestCase() { abe::UnregisterLibraryDialogs(); }

    void copyUtf8_data()
    {
        // cap is the whole buffer size, the terminating zero included: "abc" needs 4.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cap");
        QTest::addColumn<bool>("fits");
        QTest::addRow("ascii") << u"abc"_s << 4 << true;
        QTest::addRow("no room for the terminator") << u"abcd"_s << 4 << false;
        // "päss" has four characters but five bytes in UTF-8, since ä takes two. With the
        // terminator it needs 6, so 5 is one short and the next row just fits.
        QTest::addRow("non-ASCII counted in bytes") << u"päss"_s << 5 << false;
        QTest::addRow("non-ASCII fits") << u"päss"_s << 6 << true;
        QTest::addRow("empty") << QString() << 1 << true;
    }

    void copyUtf8()
    {
        QFETCH(QString, text);
        QFETCH(int, cap);
        QFETCH(bool, fits);
        // Filled with x so that a missing terminator, or a buffer left untouched on failure, shows
        // up as stray text in the comparison below.
        QByteArray out(cap, 'x');
        QCOMPARE(abe::CopyUtf8(text, out.data(), std::size_t(cap)), fits);
        // Never a half-written text: either all of it or nothing.
        QCOMPARE(QString::fromUtf8(out.constData()), fits ? text : QString());
    }

    // The simulated device asks for its password: a wrong one is asked again, the right one
    // reads the book, Cancel answers "cancelled".
    void devicePasswordThroughTheDialog()
    {
        const QString pwFile = m_dir.filePath(u"pw"_s);
        {
            // The inner scope closes the file, so the whole line is on disk before the simulator
            // starts with it. The line feed at its end is not part of what the dialog answers
            // later.
            QFile f(pwFile);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("dev-pässword\n");
        }
        SimDevice sim;
        QVERIFY(sim.Start(1, {u"--password-file"_s, pwFile}));
        Block device{}, password{};
        QCOMPARE(
            AbifDevice_SetDestinationDevice(device.data(), ABIF_CONNECT_NETWORK, sim.address().toUtf8().constData()),
            ABIF_OK);
        ABIF_DATA data = ABIFData_Create();

        // The password block is still all zero here, and the device refuses the read. This is the
        // state in which a program has to ask the user.
        QCOMPARE(uint(AbifDevice_ReadData(device.data(), data, 8, password.data())), ABIF_E_PASSWORD_NEEDED);
        answerPassword(u"cancel me"_s, false);
        QCOMPARE(uint(AbifDevice_CertificationPassword(device.data(), 0x1F, password.data())), ABIF_E_CANCELLED);

        // The prompt names the device; only after a refusal does it say the password was wrong.
        const QString asks = u"The device at %1 asks for its password."_s.arg(sim.address());
        const QString refused = u"The password was not accepted."_s;
        bool hidden = false;
        QString request;
        // Certification returns ABIF_OK even for a wrong password, because it does not report the
        // refusal. That comes from the next ReadData, which asks for a password again.
        answerPassword(u"wrong"_s, true, &hidden, &request);
        QCOMPARE(AbifDevice_CertificationPassword(device.data(), 0x1F, password.data()), ABIF_OK);
        QVERIFY(hidden);
        QVERIFY2(request.contains(asks) && !request.contains(refused), qPrintable(request));
        QCOMPARE(uint(AbifDevice_ReadData(device.data(), data, 8, password.data())), ABIF_E_PASSWORD_NEEDED);

        // The same password block is passed again after the refused read, and now the prompt must
        // carry both the request and the refusal.
        answerPassword(u"dev-pässword"_s, true, nullptr, &request);
        QCOMPARE(AbifDevice_CertificationPassword(device.data(), 0x1F, password.data()), ABIF_OK);
        QVERIFY2(request.contains(asks) && request.contains(refused), qPrintable(request));
        // The prompt must not show any part of the password.
        QVERIFY(!request.contains(u"pässword"_s));
        QCOMPARE(AbifDevice_ReadData(device.data(), data, 8, password.data()), ABIF_OK);
        ABIFData_Delete(data);

        // Over USB the prompt says so.
        Block usb{}, usbPassword{};
        QCOMPARE(AbifDevice_SetDestinationDevice(usb.data(), ABIF_CONNECT_USB, ""), ABIF_OK);
        answerPassword(QString(), false, nullptr, &request);
        QCOMPARE(uint(AbifDevice_CertificationPassword(usb.data(), 0x1F, usbPassword.data())), ABIF_E_CANCELLED);
        // Compared as a whole, so no refusal text from the network device may leak into the first
        // prompt for another device.
        QCOMPARE(request, u"The device connected by USB asks for its password."_s);
    }

    // A library call from a worker thread still gets its dialog on the user-interface thread.
    void passwordPromptFromAWorkerThread()
    {
        // -1 means the worker has not finished; the callback's own result for an accepted dialog
        // is 0.
        std::atomic<int> rc{-1};
        std::array<char, 64> out{};
        answerPassword(u"from-worker"_s, true);
        std::thread worker([&] { rc = abe::PasswordPromptCallback(nullptr, out.data(), out.size()); });
        // The wait keeps the event loop of this thread running, which the dialog needs. Calling
        // join() first would block the very thread that has to show it, and neither thread could
        // go on.
        QTRY_VERIFY_WITH_TIMEOUT(rc != -1, 10000);
        worker.join();
        QCOMPARE(rc.load(), 0);
        QCOMPARE(QString::fromUtf8(out.data()), u"from-worker"_s);
    }

    void importAsksForTheFile()
    {
        const QString csv = m_dir.filePath(u"people.csv"_s);
        {
            QFile f(csv);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Two rows below the header, each with an empty field, must give two entries: an empty
            // company or note does not drop the row.
            f.write("Name,Fax Number,Company,Note\r\nAnna,0123,ACME,\r\nBo,0456,,note\r\n");
        }
        ABIF_DATA data = ABIFData_Create();
        chooseFile(csv);
        QCOMPARE(Abif_Import(nullptr, "", 2, data, 0x200), ABIF_OK);
        QCOMPARE(ABIFData_GetCount_MyFax(data), 2);
        ABIFData_Delete(data);

        // A fresh data object, so that the count of 0 shows that the cancelled import added
        // nothing.
        data = ABIFData_Create();
        chooseFile(QString());
        QCOMPARE(uint(Abif_Import(nullptr, "", 2, data, 0x200)), ABIF_E_CANCELLED);
        QCOMPARE(ABIFData_GetCount_MyFax(data), 0);
        ABIFData_Delete(data);
    }

    void importChooserOffersCsv()
    {
        QStringList filters;
        OnNextModal<QFileDialog>([&filters](QFileDialog* dlg) {
            filters = dlg->nameFilters();
            dlg->reject();
        });
        std::array<char, 16> out{};
        // A dismissed chooser is reported to the library as 1. The filters are read before the
        // dialog closes, and CSV must come first.
        QCOMPARE(abe::ImportFileChooserCallback(nullptr, out.data(), out.size()), 1);
        QCOMPARE(filters, (QStringList{u"CSV File (*.csv)"_s, u"All Files (*.*)"_s}));
    }
};

QTEST_MAIN(TestLibraryDialogs)
#include "TestLibraryDialogs.moc"
