// The dialogs around device writes: the change preview's summary and rows, and Restore's list
// of kept backups (newest on top, the chosen file, the way to another file).
#include "dialogs/CDlgChangePreview.h"
#include "dialogs/CDlgRestoreBackups.h"
#include "document/CAdrBookDiff.h"
#include "model/CAdrData.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

class TestDlgDeviceWrites : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void previewShowsKindsAndFields()
    {
        CAdrData before;
        CAdrMemberAioFax f;
        f.SetID(4);
        f.SetName(u"Ann"_s);
        before.PutAioFax(&f);
        // The copy is taken before the number is set. Putting f again under ID 4 then replaces the
        // entry in the copy alone, so the comparison finds one changed entry rather than an added
        // one.
        CAdrData after = before;
        f.SetNumber(u"555"_s);
        after.PutAioFax(&f);
        CAdrMemberAioEmail e;
        e.SetID(1);
        e.SetName(u"Bob"_s);
        after.PutAioEmail(&e);
        const CAdrBookDiff diff = CAdrBookDiff::Compute(CAdrBookDiff::Book::Printer, &before, after);

        CDlgChangePreview dlg(u"ZP-DN41 at 10.0.0.1"_s, diff);
        QTreeWidget* tree = dlg.Tree();
        // Only kinds with differences get a top-level row: here fax entries with one change and
        // e-mail entries with one addition.
        QCOMPARE(tree->topLevelItemCount(), 2);
        QCOMPARE(tree->topLevelItem(0)->text(0), u"Fax entries: 0 added, 1 changed, 0 removed"_s);
        // In the child rows column 0 is the ID with three digits, column 1 the name and column 2
        // what happened to the entry.
        QCOMPARE(tree->topLevelItem(0)->child(0)->text(0), u"004"_s);
        QCOMPARE(tree->topLevelItem(0)->child(0)->text(2), u"changed: Fax number"_s);
        QCOMPARE(tree->topLevelItem(1)->child(0)->text(1), u"Bob"_s);
        QCOMPARE(tree->topLevelItem(1)->child(0)->text(2), u"added"_s);
    }

    void restoreListsNewestFirst()
    {
        const QDateTime t(QDate(2026, 5, 1), QTime(9, 30), Qt::UTC);
        const QList<CDeviceBackupStore::Entry> kept{{u"/b/new.sbk"_s, 1, u"10.0.0.1"_s, t.addDays(1)},
                                                    {u"/b/old.sbk"_s, 0, QString(), t}};
        CDlgRestoreBackups dlg(kept);
        QCOMPARE(dlg.List()->topLevelItemCount(), 2);
        QCOMPARE(dlg.List()->topLevelItem(0)->text(1), u"ZP-DN41 at 10.0.0.1"_s);
        QCOMPARE(dlg.List()->topLevelItem(1)->text(1), u"ZP-DN41 on the USB cable"_s);
        // Nothing has been selected yet, so the top entry must be the choice at opening.
        QCOMPARE(dlg.ChosenPath(), u"/b/new.sbk"_s);
        dlg.List()->setCurrentItem(dlg.List()->topLevelItem(1));
        QCOMPARE(dlg.ChosenPath(), u"/b/old.sbk"_s);

        // Queued before exec, which blocks: the click runs inside its event loop and ends it with
        // the separate result code OtherFile, not with Accepted or Rejected.
        QTimer::singleShot(0, &dlg, [&] { dlg.findChild<QPushButton*>(u"OtherFileButton"_s)->click(); });
        QCOMPARE(dlg.exec(), int(CDlgRestoreBackups::OtherFile));
    }
};

QTEST_MAIN(TestDlgDeviceWrites)
#include "TestDlgDeviceWrites.moc"
