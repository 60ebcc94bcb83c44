// The example playbook (docs/ansible) run by Debian's ansible-playbook with connection: local,
// applying a book to ten simulators through the collection's module and abe-cli: the first run
// changes every device, the second changes none, and check mode writes nothing.
#include "CliFixture.h"
#include "common/SimDevice.h"

#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

using namespace Qt::Literals::StringLiterals;

class TestCliAnsible : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void playbookChangedThenOkAndCheckWritesNothing();

private:
    // Result of one playbook run. If it does not start or finish in time, exit stays -1 and both
    // maps stay empty.
    struct Play
    {
        int exit = -1;
        QString output;
        QMap<QString, int> changed; // per host, from the recap
        QMap<QString, int> failed;
    };
    Play RunPlaybook(const QStringList& extra);

    QTemporaryDir m_dir;
    QString m_inventory;
};

TestCliAnsible::Play TestCliAnsible::RunPlaybook(const QStringList& extra)
{
    const QString source = qEnvironmentVariable("ABE_SOURCE_DIR");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Home, state and Ansible's own folders all go into the test's folder, so the run does not
    // depend on the user's files or leave anything among them.
    env.insert(u"HOME"_s, m_dir.path());
    env.insert(u"XDG_STATE_HOME"_s, m_dir.filePath(u"state"_s));
    env.insert(u"ANSIBLE_HOME"_s, m_dir.filePath(u"ansible"_s));
    env.insert(u"ANSIBLE_LOCAL_TEMP"_s, m_dir.filePath(u"ansible/tmp"_s));
    env.insert(u"ANSIBLE_COLLECTIONS_PATH"_s, source + u"/contrib/ansible"_s);
    // Colour codes in the recap would keep the pattern below from matching.
    env.insert(u"ANSIBLE_NOCOLOR"_s, u"1"_s);
    // One fork per device, so that all ten hosts are handled at the same time; Ansible's default
    // is five.
    env.insert(u"ANSIBLE_FORKS"_s, u"10"_s);
    env.insert(u"ANSIBLE_RETRY_FILES_ENABLED"_s, u"0"_s);
    env.insert(u"ABE_CLI"_s, CliFixture::Program());
    env.insert(u"ABIFLINK_TIMEOUT_MS"_s, u"3000"_s);
    QProcess p;
    p.setProcessEnvironment(env);
    // Errors and normal output go into one text, so that a failed check can show everything the
    // playbook said.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(u"ansible-playbook"_s, QStringList{u"-i"_s, m_inventory, source + u"/docs/ansible/playbook.yml"_s} + extra);
    Play play;
    if (!p.waitForStarted(10000) || !p.waitForFinished(300000)) {
        p.kill();
        p.waitForFinished(2000);
        return play;
    }
    play.exit = p.exitCode();
    play.output = QString::fromUtf8(p.readAll());
    // Reads one recap line per host. For example, "printer-40 : ok=3 changed=1 unreachable=0
    // failed=0" gives the host printer-40 with changed 1 and failed 0. MultilineOption lets ^
    // match at the start of each line, not just of the whole text.
    static const QRegularExpression recap(
        u"^(\\S+)\\s*:\\s*ok=\\d+\\s+changed=(\\d+)\\s+unreachable=\\d+\\s+failed=(\\d+)"_s,
        QRegularExpression::MultilineOption);
    for (auto it = recap.globalMatch(play.output); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        play.changed.insert(m.captured(1), m.captured(2).toInt());
        play.failed.insert(m.captured(1), m.captured(3).toInt());
    }
    return play;
}

void TestCliAnsible::playbookChangedThenOkAndCheckWritesNothing()
{
    if (QStandardPaths::findExecutable(u"ansible-playbook"_s).isEmpty())
        QSKIP("ansible-playbook is not installed (scripts/install-deps.sh installs ansible-core)");
    QVERIFY(m_dir.isValid());

    constexpr int kDevices = 10;
    std::vector<std::unique_ptr<SimDevice>> sims;
    // The spaces are part of the YAML structure: the host lines added in the loop must be indented
    // deeper than "hosts:", and their address deeper still.
    QString inventory = u"all:\n  children:\n    zpdn41:\n      vars:\n        ansible_connection: local\n"
                        "        ansible_python_interpreter: /usr/bin/python3\n"
                        "        abe_backup_dir: %1\n      hosts:\n"_s.arg(m_dir.filePath(u"backups"_s));
    // The numbers 40 to 49 name both the simulator and its host, so a failing host in the recap
    // can be traced to its device.
    for (int i = 0; i < kDevices; ++i) {
        auto sim = std::make_unique<SimDevice>();
        QVERIFY(sim->Start(40 + i));
        inventory += u"        printer-%1:\n          abe_address: \"%2\"\n"_s.arg(40 + i).arg(sim->Target());
        sims.push_back(std::move(sim));
    }
    m_inventory = m_dir.filePath(u"inventory.yml"_s);
    QVERIFY(CliFixture::WriteFile(m_inventory, inventory.toUtf8()));
    const QString bookA = m_dir.filePath(u"a.sbk"_s);
    const QString bookB = m_dir.filePath(u"b.sbk"_s);
    QVERIFY(CliFixture::SaveBook(bookA, CliFixture::Book(3, u"A"_s)));
    QVERIFY(CliFixture::SaveBook(bookB, CliFixture::Book(5, u"B"_s)));

    const auto expectEvery = [&](const Play& play, int changed) {
        QVERIFY2(play.exit == 0, qPrintable(play.output));
        // Checks that the recap lists all the devices, since a missing host would otherwise pass
        // the loop unnoticed.
        QCOMPARE(play.changed.size(), kDevices);
        for (auto it = play.changed.begin(); it != play.changed.end(); ++it) {
            QVERIFY2(it.value() == changed, qPrintable(it.key() + u"\n"_s + play.output));
            QCOMPARE(play.failed.value(it.key()), 0);
        }
    };

    // Book A has three fax entries. Each host must report exactly one changed task, and each
    // simulator is then asked directly, so the result does not rest on the playbook's word.
    expectEvery(RunPlaybook({u"-e"_s, u"book="_s + bookA}), 1);
    for (const auto& sim : sims)
        QCOMPARE(sim->Count(u"Fax"_s), 3);

    // The same book again: the devices already hold it, so no task may report a change.
    expectEvery(RunPlaybook({u"-e"_s, u"book="_s + bookA}), 0);

    // Check mode with another book: every device would change, none is written.
    const Play check = RunPlaybook({u"-e"_s, u"book="_s + bookB, u"--check"_s, u"--diff"_s});
    // Check mode reports the same count as a real change, so only the devices themselves can show
    // that nothing was written: 3 fax entries as in book A, not 5 as in book B.
    expectEvery(check, 1);
    // The last entry of book B must appear in the output, which shows that the difference was
    // worked out from the new book.
    QVERIFY2(check.output.contains(u"B fax 5"_s), qPrintable(check.output));
    for (const auto& sim : sims)
        QCOMPARE(sim->Count(u"Fax"_s), 3);
    const CliFixture cli(m_dir.path());
    // Equal counts could hide changed contents, so the first device is also compared with book A,
    // entry by entry, through a separate run of the program.
    const CliRun read = cli.Run({u"diff"_s, sims.front()->Target(), bookA});
    QVERIFY2(read.exit == 0, qPrintable(read.Describe()));
}

// No window is used, so the test gets by without a display.
QTEST_GUILESS_MAIN(TestCliAnsible)
#include "TestCliAnsible.moc"
