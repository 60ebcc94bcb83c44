/*
 * Shows real modal message boxes and answers them from code, checking the texts, the returned
 * answer and the layout. Showing a box blocks the test until it closes, so each test first queues
 * a zero-delay timer and then calls the prompt. The timer fires in the box's own event loop,
 * copies what is on display into locals of the test and closes the box. Only then does the call
 * return and the comparison start.
 */
#include "platform/CMessageBoxPrompt.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

// Lets the enum be stored in a QVariant, as a test data column requires.
Q_DECLARE_METATYPE(abe::MsgButtons)

// The program's message box: caption string 57344, the numbered text, the buttons asked for.
class TestMessageBoxPrompt : public QObject
{
    Q_OBJECT

    struct Seen
    {
        // Both strings stay empty if no box was found, so the comparisons after the call fail.
        QString title;
        QString text;
    };

    // Presses `button` on the next message box and remembers what it showed.
    static void pressOnNextBox(QMessageBox::StandardButton button, Seen& seen)
    {
        // Call this before the box is opened, as nothing after a blocking call would run in time.
        // The lambda holds `seen` by reference, so the caller's object must still exist when the
        // timer fires.
        QTimer::singleShot(0, qApp, [button, &seen] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            seen = {box->windowTitle(), box->text()};
            // Without the wanted button the box must still be closed, or the test would wait
            // forever.
            if (QAbstractButton* b = box->button(button))
                b->click();
            else
                box->reject(); // the answer then shows the missing button
        });
    }

private Q_SLOTS:
    void message_data()
    {
        QTest::addColumn<int>("stringId");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<abe::MsgButtons>("buttons");
        // The button to press and the answer are separate columns: the prompt has to translate
        // Qt's button values into its own ID constants.
        QTest::addColumn<int>("press");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("text");
        QTest::addRow("error, OK") << 61314 << QStringList{} << abe::MsgButtons::Ok << int(QMessageBox::Ok)
                                   << int(abe::IDOK) << u"Cannot read the file."_s;
        QTest::addRow("question, No") << 129 << QStringList{} << abe::MsgButtons::YesNo << int(QMessageBox::No)
                                      << int(abe::IDNO)
                                      << u"Do you want to cancel changes and create new PC Fax Address Book file?"_s;
        QTest::addRow("three buttons, Cancel")
            << 61243 << QStringList{} << abe::MsgButtons::YesNoCancel << int(QMessageBox::Cancel) << int(abe::IDCANCEL)
            << u"Address Book has been updated. \nDo you want to save changes?"_s;
        QTest::addRow("retry")
            << 61349 << QStringList{} << abe::MsgButtons::RetryCancel << int(QMessageBox::Retry) << int(abe::IDRETRY)
            << u"Unable to connect to the device.\nThe cable may be disconnected, or the power may be off."_s;
        // The argument takes the place of the placeholder in the string, so "3" must show up as "3
        // device(s)".
        QTest::addRow("arguments filled")
            << 155 << QStringList{u"3"_s} << abe::MsgButtons::YesNo << int(QMessageBox::Yes) << int(abe::IDYES)
            << u"The address book will be sent to 3 device(s).  Are you sure?"_s;
    }

    void message()
    {
        QFETCH(int, stringId);
        QFETCH(QStringList, args);
        QFETCH(abe::MsgButtons, buttons);
        QFETCH(int, press);
        QFETCH(int, answer);
        QFETCH(QString, text);

        Seen seen;
        pressOnNextBox(QMessageBox::StandardButton(press), seen);
        CMessageBoxPrompt prompt;
        QCOMPARE(prompt.Message(stringId, buttons, abe::MsgIcon::Information, args), answer);
        QCOMPARE(seen.title, u"Address Book Editor"_s);
        QCOMPARE(seen.text, text);
    }

    // A short message with a list of devices under it: each device's line stays on one line, as
    // wide as the box allows, instead of being wrapped to the width of the message.
    void detailLinesAreNotWrapped()
    {
        const QString detail = u"ZP-DN41 at 127.0.77.3: Successful\nZP-DN41 at 127.0.77.4: Successful"_s;
        // These start values make the test fail if the label is not found, since -1 >= 0 is false.
        int labelWidth = -1;
        int lineWidth = 0;
        QTimer::singleShot(0, qApp, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            // This is the object name Qt itself gives to the label with the informative text, so
            // the lookup depends on Qt's internals.
            if (auto* label = box->findChild<QLabel*>(u"qt_msgbox_informativelabel"_s)) {
                labelWidth = label->contentsRect().width();
                // Measures the first line in the label's own font. Both lines have the same number
                // of characters, so one stands for the pair.
                lineWidth = label->fontMetrics().horizontalAdvance(detail.section(u'\n', 0, 0));
            }
            // Outside the label check, so that the box also closes when the label is missing.
            box->accept();
        });
        CMessageBoxPrompt prompt;
        prompt.MessageTextDetail(u"Data sent successfully."_s, detail, abe::MsgButtons::Ok,
                                 abe::MsgIcon::Information);
        QVERIFY2(labelWidth >= lineWidth,
                 qPrintable(u"detail %1 px wide for a line of %2 px"_s.arg(labelWidth).arg(lineWidth)));
    }
};

// Message boxes are widgets and need a QApplication, which this macro creates, unlike the guiless
// one.
QTEST_MAIN(TestMessageBoxPrompt)
#include "TestMessageBoxPrompt.moc"
