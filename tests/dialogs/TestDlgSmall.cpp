// The e-mail message settings and the export source; where a dialog kept on screen opens.
#include "common/ScriptedPrompt.h"
#include "dialogs/CDlgEmailSubComm.h"
#include "dialogs/CDlgExportFrom.h"
#include "dialogs/CDlgMultiLineEdit.h"
#include "dialogs/ScreenFit.h"
#include "model/CAdrSubComm.h"

#include <QClipboard>
#include <QDialog>
#include <QScreen>
#include <QStyle>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace Qt::StringLiterals;

// Drives two dialogs through their child widgets, as a user would, and checks what reaches the
// record or the getters; a first test covers where a dialog opens over its window. The e-mail
// tests pass a CAdrSubComm and a ScriptedPrompt to the dialog, fill in the fields, click a button,
// then compare the record and the messages the prompt collected. The export tests check which
// choices are enabled and when the start button can be pressed. Widgets are found by object name
// and used without a null check, so renaming one in a dialog crashes the test that looks it up.
class TestDlgSmall : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Over the middle of its window, and inside the screen's free area with room for a title
    // bar: it used to open at the screen's corner whatever its window.
    void keptOnScreenOverItsWindow_data()
    {
        QTest::addColumn<QRect>("owner");
        QTest::addColumn<QSize>("size");
        QTest::newRow("over the window") << QRect(300, 200, 400, 300) << QSize(200, 100);
        QTest::newRow("window at the corner") << QRect(0, 0, 200, 150) << QSize(300, 200);
        // No position can make 5000 pixels fit on an ordinary screen, so this row passes only if
        // the height is reduced as well.
        QTest::newRow("taller than the screen") << QRect(100, 100, 400, 300) << QSize(200, 5000);
    }
    void keptOnScreenOverItsWindow()
    {
        QFETCH(QRect, owner);
        QFETCH(QSize, size);
        QWidget window;
        window.setGeometry(owner);
        window.show();
        // Declared after its parent so that it is destroyed first; in the reverse order the window
        // would try to delete a dialog that lives on the stack.
        QDialog dialog(&window);
        dialog.resize(size);
        abe::KeepOnScreen(&dialog);
        dialog.show();
        // Lets the events queued by show() run, so that the geometry read below is the settled
        // one.
        QCoreApplication::processEvents();

        // geometry() leaves out the window frame, which is why the title bar height is taken off
        // separately in the check below.
        const QRect shown = dialog.geometry();
        const QRect free = dialog.screen()->availableGeometry();
        const int title = dialog.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &dialog);
        QVERIFY2(free.contains(shown) && shown.top() - title >= free.top(),
                 qPrintable(u"%1,%2 %3x%4"_s.arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height())));
        // As near the window's middle as the free area lets it be.
        const QPoint middle = window.geometry().center();
        // The centre can come no nearer to an edge than half the dialog's size. For the window at
        // the corner the middle is 99,74; with a free area starting at 0,0 the 300x200 dialog is
        // pushed to x = 150 and to y = 100 plus the title bar.
        const QPoint want(std::clamp(middle.x(), free.left() + shown.width() / 2, free.right() - shown.width() / 2),
                          std::clamp(middle.y(), free.top() + title + shown.height() / 2,
                                     free.bottom() - shown.height() / 2));
        // Halving whole numbers can put each axis off by a pixel, hence the allowance of 2 over
        // both axes together.
        QVERIFY2((shown.center() - want).manhattanLength() <= 2,
                 qPrintable(u"centre %1,%2, expected %3,%4"_s.arg(shown.center().x())
                                .arg(shown.center().y())
                                .arg(want.x())
                                .arg(want.y())));
    }

    void bodyLineBreaks()
    {
        CAdrSubComm record;
        ScriptedPrompt prompt;
        {
            // The inner block destroys the dialog before the record is read, so the text must have
            // been stored by then.
            CDlgEmailSubComm dlg(record, prompt);
            dlg.findChild<QLineEdit*>(u"subjectEdit"_s)->setText(u"Scan"_s);
            auto* body = dlg.findChild<QPlainTextEdit*>(u"bodyEdit"_s);
            body->setFocus();
            QTest::keyClicks(body, u"one"_s);
            QTest::keyClick(body, Qt::Key_Return);
            QTest::keyClicks(body, u"two"_s);
            QTest::keyClick(body, Qt::Key_Return);
            QTest::keyClicks(body, u"three"_s);
            dlg.findChild<QPushButton*>(u"okButton"_s)->click();
            QCOMPARE(dlg.result(), int(QDialog::Accepted));
        }
        QCOMPARE(record.GetBody(), u"one\ntwo\nthree"_s);
        QVERIFY(!record.GetBody().contains(u'\r'));
        // Opened again it shows three lines; a CR LF body from elsewhere shows the same.
        for (const QString& stored : {record.GetBody(), u"one\r\ntwo\r\nthree"_s}) {
            CAdrSubComm again;
            again.SetBody(stored);
            CDlgEmailSubComm dlg(again, prompt);
            auto* body = dlg.findChild<QPlainTextEdit*>(u"bodyEdit"_s);
            // A CR LF pair has to count as one break; taken as two, it would give five blocks
            // instead of three.
            QCOMPARE(body->document()->blockCount(), 3);
            QCOMPARE(body->toPlainText(), u"one\ntwo\nthree"_s);
        }
    }

    void bodyLimitCountsLineBreaksTwice()
    {
        CAdrSubComm record;
        ScriptedPrompt prompt;
        CDlgEmailSubComm dlg(record, prompt);
        dlg.show();
        auto* body = dlg.findChild<QPlainTextEdit*>(u"bodyEdit"_s);
        body->setFocus();
        // 197 letters and a line break counted as two make 199, so the "y" brings the count to 200
        // and the "z" is refused, although the text itself holds only 199 characters.
        QTest::keyClicks(body, QString(197, u'x'));
        QTest::keyClick(body, Qt::Key_Return); // 199
        QTest::keyClicks(body, u"yz"_s);       // room for one more
        QCOMPARE(body->toPlainText(), QString(197, u'x') + u"\ny"_s);
        // With the count at 200 a line break is refused just as a letter is.
        QTest::keyClick(body, Qt::Key_Return);
        QCOMPARE(body->toPlainText(), QString(197, u'x') + u"\ny"_s);
    }

    // A stored body past the limit (line breaks counted twice) is shown whole and written back
    // whole when only the subject changed; typing into it adds nothing.
    void storedBodyPastTheLimitIsKept()
    {
        QString stored;
        // Each line is 19 copies of its own letter, "a" to "j", plus a break, so a lost or swapped
        // line would show in the comparison.
        for (int line = 0; line < 10; ++line)
            stored += QString(19, QChar(u'a' + line)) + u'\n';
        QCOMPARE(stored.size(), 200); // 210 as the device counts
        CAdrSubComm record;
        record.SetSubject(u"Scan"_s);
        record.SetBody(stored);
        ScriptedPrompt prompt;
        CDlgEmailSubComm dlg(record, prompt);
        dlg.show();
        auto* body = dlg.findChild<QPlainTextEdit*>(u"bodyEdit"_s);
        QCOMPARE(body->toPlainText(), stored);
        body->setFocus();
        body->moveCursor(QTextCursor::End);
        QTest::keyClicks(body, u"more"_s);
        QCOMPARE(body->toPlainText(), stored);
        // Pasting does not arrive as key presses, so the limit has to hold for it separately. This
        // overwrites the clipboard of the session the test runs in.
        QGuiApplication::clipboard()->setText(u"pasted"_s);
        body->paste();
        QCOMPARE(body->toPlainText(), stored);
        dlg.findChild<QLineEdit*>(u"subjectEdit"_s)->setText(u"Scanned"_s);
        dlg.findChild<QPushButton*>(u"okButton"_s)->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(record.GetSubject(), u"Scanned"_s);
        QCOMPARE(record.GetBody(), stored);
    }

    void messageChecks_data()
    {
        // An empty message means the input must be accepted; otherwise message is the full text
        // expected in the prompt and focus names the field that must then have the focus.
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::addRow("plain") << u"Hello"_s << u"Line 1\nLine 2"_s << QString() << QString();
        // Neither field is mandatory: an empty subject with an empty body is stored without any
        // message.
        QTest::addRow("both empty") << u""_s << u""_s << QString() << QString();
        QTest::addRow("subject non-ASCII")
            << u"Gr\u00fc\u00dfe"_s << u""_s << (u"Invalid characters in Subject Line.\n"_s + abe::Str(61283))
            << u"subjectEdit"_s;
        // A tab is rejected in the body, while the line break in the first row is accepted.
        QTest::addRow("body tab") << u"Hi"_s << u"a\tb"_s
                                  << (u"Invalid characters in Message Body.\n"_s + abe::Str(61283)) << u"bodyEdit"_s;
    }

    void messageChecks()
    {
        QFETCH(QString, subject);
        QFETCH(QString, body);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        CAdrSubComm record;
        record.SetSubject(u"old"_s);
        ScriptedPrompt prompt;
        CDlgEmailSubComm dlg(record, prompt);
        dlg.show();
        // Both fields are set directly rather than typed, so the check under test is the one made
        // when OK is clicked.
        dlg.findChild<QLineEdit*>(u"subjectEdit"_s)->setText(subject);
        dlg.findChild<QPlainTextEdit*>(u"bodyEdit"_s)->setPlainText(body);
        dlg.findChild<QPushButton*>(u"okButton"_s)->click();
        if (message.isEmpty()) {
            QVERIFY(prompt.shown.isEmpty());
            QCOMPARE(dlg.result(), int(QDialog::Accepted));
            QCOMPARE(record.GetSubject(), subject);
            QCOMPARE(record.GetBody(), body);
        } else {
            QCOMPARE(prompt.shown.size(), 1);
            QCOMPARE(prompt.shown.constFirst().text, message);
            // focusWidget() gives the child that last took the focus within the dialog, so this
            // works even when the window is not the active one.
            QCOMPARE(dlg.focusWidget()->objectName(), focus);
            // A failed check must write nothing at all: in the tab row the subject "Hi" is valid
            // by itself, yet the record still has to hold "old".
            QCOMPARE(record.GetSubject(), u"old"_s);
        }
    }

    void cancelLeavesRecord()
    {
        CAdrSubComm record;
        record.SetSubject(u"s"_s);
        ScriptedPrompt prompt;
        CDlgEmailSubComm dlg(record, prompt);
        dlg.findChild<QLineEdit*>(u"subjectEdit"_s)->setText(u"changed"_s);
        dlg.findChild<QPushButton*>(u"cancelButton"_s)->click();
        QCOMPARE(record.GetSubject(), u"s"_s);
    }

    void exportSource_data()
    {
        QTest::addColumn<bool>("printer");
        QTest::addColumn<QString>("choose");
        // The value GetSource() must return: 1 for the fax choice, 2 for e-mail and 0 for PC fax.
        // An empty choose keeps the button the dialog preselects, which is fax with a printer and
        // PC fax without.
        QTest::addColumn<int>("source");
        QTest::addRow("printer, default") << true << QString() << 1;
        QTest::addRow("printer, e-mail") << true << u"emailRadio"_s << 2;
        QTest::addRow("printer, PC fax") << true << u"pcFaxRadio"_s << 0;
        QTest::addRow("offline") << false << QString() << 0;
    }

    void exportSource()
    {
        QFETCH(bool, printer);
        QFETCH(QString, choose);
        QFETCH(int, source);
        CDlgExportFrom dlg(printer);
        auto* fax = dlg.findChild<QRadioButton*>(u"faxRadio"_s);
        auto* email = dlg.findChild<QRadioButton*>(u"emailRadio"_s);
        auto* pcFax = dlg.findChild<QRadioButton*>(u"pcFaxRadio"_s);
        QCOMPARE(fax->isEnabled(), printer);
        QCOMPARE(email->isEnabled(), printer);
        QCOMPARE(fax->isChecked(), printer);
        QCOMPARE(pcFax->isChecked(), !printer);
        if (!choose.isEmpty())
            dlg.findChild<QRadioButton*>(choose)->setChecked(true);

        auto* start = dlg.findChild<QPushButton*>(u"okButton"_s);
        auto* file = dlg.findChild<QLineEdit*>(u"fileNameEdit"_s);
        QVERIFY(!start->isEnabled());
        dlg.accept(); // Enter without a file name does nothing
        // Rejected is 0, which is also the result of a dialog that has not been finished, so this
        // shows that accept() did not go through.
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        file->setText(u"x"_s);
        QVERIFY(start->isEnabled());
        file->clear();
        QVERIFY(!start->isEnabled());

        // Stands in for the file selection, so that the browse button returns a fixed path at once
        // instead of waiting for a user.
        dlg.SetFileChooser([] { return u"/tmp/book.csv"_s; });
        dlg.findChild<QPushButton*>(u"browseButton"_s)->click();
        QCOMPARE(file->text(), u"/tmp/book.csv"_s);
        // A name filled in by the browse button must enable the start button just as a typed one
        // does.
        QVERIFY(start->isEnabled());
        start->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(dlg.GetSource(), source);
        QCOMPARE(dlg.GetFileName(), u"/tmp/book.csv"_s);
    }

    void browseCancelKeepsName()
    {
        CDlgExportFrom dlg(true);
        auto* file = dlg.findChild<QLineEdit*>(u"fileNameEdit"_s);
        file->setText(u"kept"_s);
        // An empty string is how the chooser reports that nothing was picked; the dialog must not
        // copy it over the name already entered.
        dlg.SetFileChooser([] { return QString(); });
        dlg.findChild<QPushButton*>(u"browseButton"_s)->click();
        QCOMPARE(file->text(), u"kept"_s);
    }
};

// Supplies main() with the application object that widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TestDlgSmall)
#include "TestDlgSmall.moc"
