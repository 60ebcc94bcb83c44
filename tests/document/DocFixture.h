/*
 * Builds records with predictable content and runs a real CAddressEditorDoc on top of the fakes. A
 * test creates the fixture, sets the fakes and, if needed, the configuration, then calls Start,
 * which hands over the gateway, loads the document and attaches the views. After that it drives
 * `doc` and checks the fakes or the data from Current.
 */
#pragma once

#include "DocFakes.h"

#include "settings/CUserInfo.h"
#include "settings/ConfigRecord.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Fax(3) is named "Fax 3" with number "01233". An empty name selects the default, so this can't
// build a nameless record.
inline CAdrMemberAioFax Fax(quint16 id, const QString& name = {})
{
    CAdrMemberAioFax r;
    r.SetID(id);
    r.SetName(name.isEmpty() ? QStringLiteral("Fax %1").arg(id) : name);
    r.SetNumber(QStringLiteral("0123%1").arg(id));
    return r;
}

inline CAdrMemberAioEmail Email(quint16 id)
{
    CAdrMemberAioEmail r;
    r.SetID(id);
    r.SetName(QStringLiteral("Mail %1").arg(id));
    r.SetAddress(QStringLiteral("m%1@example.org").arg(id));
    return r;
}

// Works for any group type with these setters, for example Group<CAdrGroupAioFax>(1, {2, 3}). It
// doesn't check that the members exist.
template <class G> G Group(quint16 id, std::initializer_list<quint16> members)
{
    G g;
    g.SetID(id);
    g.SetName(QStringLiteral("Group %1").arg(id));
    for (quint16 m : members)
        g.SetMemberMark(m, 1);
    return g;
}

// A document over fake user, views and gateway, with its settings in a temporary folder.
struct DocFixture
{
    QTemporaryDir dir;
    FakeUi ui;
    FakeViews views;
    std::unique_ptr<FakeGateway> gateway = std::make_unique<FakeGateway>();
    // Keeps the gateway reachable after MakeServices has moved the owning pointer away. It must
    // stay declared after `gateway`, from which it is initialised.
    FakeGateway* io = gateway.get();
    // Declared last so that it is destroyed first, while the ui and views it points to still
    // exist.
    std::unique_ptr<CAddressEditorDoc> doc;

    DocFixture()
    {
        // setPath only affects QSettings objects created later, so the redirection is done before
        // any document exists.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.filePath(QStringLiteral("user")));
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, dir.filePath(QStringLiteral("system")));
    }

    // Writes a whole new record, so fields not given here return to their defaults. Call it after
    // the fixture is constructed and before Start if the load should see it.
    static void SetConfig(qint32 access, qint32 assignment, quint32 flags = 0)
    {
        ConfigRecord c;
        c.deviceAccess = access;
        c.newIdAssignment = assignment;
        c.messageFlags = flags;
        CUserInfo().SetConfig(c);
    }

    CAddressEditorDoc::Services MakeServices(const QStringList& args)
    {
        CAddressEditorDoc::Services s;
        s.ui = &ui;
        // Leaves `gateway` null, so a fixture can start only one document with it.
        s.io = std::move(gateway);
        s.commandLine.ParseCommandLine(args);
        return s;
    }

    // Builds the document and runs the start-up load; false when it was cancelled.
    bool Start(const QStringList& args = {QStringLiteral("-USB")},
               std::function<void(CAddressEditorDoc::Services&)> more = {})
    {
        auto s = MakeServices(args);
        // Last chance to change the services, since the document takes them over on the next line.
        if (more)
            more(s);
        doc = std::make_unique<CAddressEditorDoc>(std::move(s));
        const bool ok = doc->InitialLoad();
        // Attached after the load, so views.calls holds nothing from start-up. This also happens
        // when the load was cancelled, and `doc` exists in both cases.
        doc->SetViews(&views);
        return ok;
    }

    // Needs an earlier Start, because `doc` is null until then. The result is a separate object
    // that a test can compare or change.
    CAdrData Current() const
    {
        CAdrData d;
        doc->CopyCurrent(&d);
        return d;
    }
};
