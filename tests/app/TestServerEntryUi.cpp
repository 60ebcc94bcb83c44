// The program's server entry command path: CDocumentUi runs the server entry dialog with the
// document's scan-to-PC pieces, and keeps a Scan Service User the wizard made up.
#include "app/CDocumentUi.h"
#include "common/ModalDriver.h"
#include "dialogs/CDlgAioServerMember.h"
#include "dialogs/CDlgSMBEasySettingWizard.h"
#include "document/DocFakes.h"
#include "model/CAdrShareData.h"
#include "scansetup/CDocShareOps.h"
#include "scansetup/CScanShare.h"
#include "scansetup/CShareSystemSandbox.h"
#include "settings/CUserInfo.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

class TestServerEntryUi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wizardThroughTheDocumentUi_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("entry saved") << true;
        QTest::newRow("entry cancelled") << false;
    }
    // Runs the whole chain inside one call of EditAioServer: the server entry dialog opens, its
    // button opens the wizard, and both are answered by the callbacks armed beforehand.
    void wizardThroughTheDocumentUi()
    {
        QFETCH(bool, accept);
        QTemporaryDir dir;
        // setPath works only for QSettings objects made afterwards, so it must come before
        // CUserInfo. Otherwise the test could read and write the real settings of whoever runs it.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.filePath(u"user"_s));
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, dir.filePath(u"system"_s));
        const QString scans = dir.filePath(u"Scans"_s);
        QDir().mkpath(scans);

        // The document gets plain pointers to ui, scanShare and ops, so these are declared before
        // it and destroyed after it.
        CUserInfo userInfo;
        CDocumentUi ui(userInfo);
        abe::CShareSystemSandbox sys(dir.filePath(u"box"_s));
        abe::CScanShare scanShare(sys, ui);
        abe::CDocShareOps ops(scanShare, ui, false, {});
        CAddressEditorDoc::Services s;
        s.ui = &ui;
        s.io = std::make_unique<FakeGateway>();
        s.scanShare = &scanShare;
        s.shareOps = &ops;
        s.vistaOrLater = false;
        CAddressEditorDoc doc(std::move(s));
        // The document needs the ui in its services and the ui needs the document, so this second
        // half of the link can be made only once both exist.
        ui.SetScanSetup(&scanShare, &ops, &doc);
        // Taken after all the setup, so that any later difference would come from the dialogs.
        const QJsonObject before = sys.State();

        bool wizardRan = false;
        OnNextModal<CDlgAioServerMember>([&](CDlgAioServerMember* dlg) {
            // Armed inside the outer answer and before the click, because the click opens the
            // wizard and returns only when that has closed.
            OnNextModal<CDlgSMBEasySettingWizard>([&](CDlgSMBEasySettingWizard* wizard) {
                QTest::keyClicks(wizard->findChild<QLineEdit*>(u"saveInEdit"_s), scans);
                wizard->next();
                // Reaching Page3 shows that the wizard took the folder; on an invalid page next()
                // would stay where it was.
                wizardRan = wizard->currentId() == CDlgSMBEasySettingWizard::Page3;
                wizard->button(QWizard::FinishButton)->click();
            });
            dlg->findChild<QPushButton*>(u"wizardButton"_s)->click();
            dlg->findChild<QLineEdit*>(u"nameEdit"_s)->setText(u"This PC"_s);
            if (accept)
                dlg->findChild<QPushButton*>(u"okButton"_s)->click();
            else
                dlg->reject();
        });
        CAdrData snapshot;
        CAdrMemberAioServer record;
        // The ID is set on the record only. It must turn up in the share data as the server ID
        // after an accepted dialog.
        record.SetID(4);
        CAdrShareData share;
        QCOMPARE(ui.EditAioServer(snapshot, record, share), accept);
        QVERIFY(wizardRan);

        // The made-up Scan Service User stays with the document either way; nothing was
        // created on this computer yet.
        const QString user = doc.QuickSettingState().m_scanUserName;
        QVERIFY(user.startsWith(u"KORVA_"_s));
        QCOMPARE(doc.QuickSettingState().m_scanUserPassword.size(), 14);
        QVERIFY(!doc.QuickSettingState().m_bScanUserCreated);
        QCOMPARE(sys.State(), before);
        if (accept) {
            // The test typed neither the server name nor the login name, so both must have come
            // from the wizard.
            QCOMPARE(record.GetServerName(), u"SANDBOXPC"_s);
            QCOMPARE(record.GetLoginName(), user);
            QCOMPARE(share.GetServerID(), quint16(4));
            QCOMPARE(share.GetFolder(), scans);
        } else {
            // The name was typed before the cancel, so an empty name shows that the dialog does
            // not write to the record until it is accepted.
            QCOMPARE(record.GetName(), QString());
        }
    }
};

QTEST_MAIN(TestServerEntryUi)
#include "TestServerEntryUi.moc"
