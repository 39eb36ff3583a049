#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(KarvelloPlugin)

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Karvello"));
    QGuiApplication::setOrganizationName(QStringLiteral("Karvello"));
    QQuickStyle::setStyle(QStringLiteral("Universal"));

    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/Karvello/Views/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    return QGuiApplication::exec();
}
