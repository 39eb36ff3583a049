// The main of the interface tests: a real application object for a window offscreen, the software
// renderer, the user's own folders moved into a folder of the run, and every QML warning a failure.
#include "UiTest.h"
#include "support/TempDir.h"

#include <QGuiApplication>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace testing_support::ui {
void recordQmlWarning(const QString& message);
}

namespace {
QtMessageHandler previous = nullptr;

void handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const bool fromQml = (context.category && QByteArray(context.category).startsWith("qt.qml")) ||
                         message.contains(QLatin1String(".qml:")) || QByteArray(context.category) == "qml";
    if (type >= QtWarningMsg && fromQml)
        testing_support::ui::recordQmlWarning(message);
    if (previous)
        previous(type, context, message);
}
} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    testing_support::isolateUserFolders(home.path());
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    previous = qInstallMessageHandler(handler);

    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Karvello"));
    QGuiApplication::setOrganizationName(QStringLiteral("Karvello"));
    QQuickStyle::setStyle(QStringLiteral("Universal"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
