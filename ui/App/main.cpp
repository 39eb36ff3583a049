#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Karvello"));
    QGuiApplication::setOrganizationName(QStringLiteral("Karvello"));
    QQuickStyle::setStyle(QStringLiteral("Universal"));

    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/Views/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    return QGuiApplication::exec();
}
