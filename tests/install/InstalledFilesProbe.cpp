// Copied beside an installed program, this runs the program's own lookups from there and says
// what they found, one "<what> <path or answer>" line each:
//   abe-installed-files-probe <subnet> <snmp port>
// It opens the help index (through a recording opener instead of a browser), loads the
// translation the machine settings ask for and opens the index in that language, loads the
// discovery module and searches <subnet> with it. The exit status is the number of lookups that failed.
#include "discovery/CExodus.h"
#include "platform/ExternalOpen.h"
#include "settings/AppPaths.h"
#include "settings/Language.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return 100;
    QTextStream out(stdout);
    int failed = 0;
    const auto report = [&](bool ok, const char* what, const QString& detail) {
        out << what << ' ' << (ok ? detail : QStringLiteral("FAILED ") + detail) << '\n';
        failed += ok ? 0 : 1;
    };

    const abe::DataFolders folders = abe::AppDataFolders();
    report(folders.installed, "layout", folders.installed ? QStringLiteral("installed") : QStringLiteral("build"));
    report(true, "helper", folders.helper);

    QString opened;
    abe::SetUrlOpener([&](const QUrl& url) {
        opened = url.toLocalFile();
        return true;
    });
    report(abe::OpenHelpIndex(), "help-index", opened);

    const abe::LanguageChoice language = abe::ChooseLanguage();
    const bool translated = abe::InstallTranslation(language.code, folders.translations);
    report(translated, "translation", abe::TranslationFileName(language.code, folders.translations));
    // The help index again, in the language the program now speaks.
    abe::SetHelpLanguage(translated ? language.code : QString());
    report(abe::OpenHelpIndex(), "help-index-language", opened);

    CExodus search;
    search.SetSnmpPort(args.at(2).toInt());
    const bool loaded = search.Load() && search.Init();
    report(loaded, "module", search.ModulePath());
    QStringList found;
    if (search.HasContext()) {
        search.Search([&](int, const _SEARCHRESULT& r) { found.append(r.strAddress + u'=' + r.strName); }, 2,
                      QStringLiteral("public"), args.at(1));
    }
    report(!found.isEmpty(), "found", found.join(u' '));
    out.flush();
    return failed;
}
