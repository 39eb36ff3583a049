#include "ui/App/App.h"

#include <QGuiApplication>
#include <QQuickStyle>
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
    if (!app.CreateRootElement())
        return 1;
    return QGuiApplication::exec();
}
