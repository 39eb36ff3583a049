#include "ui/App/App.h"

#include "platform/Languages.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QQuickStyle>
#include <QTranslator>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(KarvelloPlugin)

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Karvello"));
    QGuiApplication::setOrganizationName(QStringLiteral("Karvello"));
    // Lets the desktop match the window to the installed karvello.desktop and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("karvello"));
    QQuickStyle::setStyle(QStringLiteral("Universal"));

    Karvello::Ui::App app;
    // Qt's own texts, such as the buttons of its folder and file dialogs, in the interface's language
    // where Qt has them.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(platform::ApplicationLanguages::currentLanguage()), QStringLiteral("qt"),
                     QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexts);
    if (!app.CreateRootElement())
        return 1;
    return QGuiApplication::exec();
}
