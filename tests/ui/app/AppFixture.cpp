#include "AppFixture.h"

#include "ui/SettingsService.h"
#include "ui/kit/ModalHost.h"
#include "ui/kit/NavigationService.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSettings>
#include <QTest>

namespace testing_support::ui {

QCoro::Task<std::optional<QString>> FakePickers::pickSingleFolder(platform::FolderPickerSettings settings)
{
    ++calls;
    lastStartLocation = settings.suggestedStartLocation;
    lastTitle = settings.title;
    co_return answer();
}

QCoro::Task<int> RecordingDialogs::showMessage(platform::MessageDialog dialog)
{
    messages.push_back(dialog);
    co_return dialog.cancelIndex;
}

QCoro::Task<platform::CheckBoxAnswer> RecordingDialogs::showCheckBoxQuestion(platform::CheckBoxQuestion)
{
    co_return {};
}

QCoro::Task<platform::TextInputAnswer> RecordingDialogs::showTextInput(platform::TextInputDialog)
{
    co_return {};
}

QCoro::Task<platform::ContentDialogResult> RecordingDialogs::showReport(platform::ReportDialog)
{
    co_return platform::ContentDialogResult::None;
}

void AppTest::SetUp()
{
    QmlTest::SetUp();
    QSettings(QStringLiteral("Karvello"), QStringLiteral("Karvello")).clear();
    QGuiApplication::setQuitOnLastWindowClosed(false);
    kit::ModalHost::instance()->setIsModal(false);
}

void AppTest::TearDown()
{
    stop();
    QmlTest::TearDown();
    // The scene graph keeps the textures of a window's images past the window and gives them back only
    // when the next window starts drawing; a process whose last window showed images would end holding
    // them. A small window drawn once lets them go.
    {
        QQuickWindow probe;
        probe.resize(10, 10);
        probe.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&probe));
        QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
}

QQuickWindow* AppTest::start(Karvello::Ui::StartKind kind)
{
    app = std::make_unique<Karvello::Ui::App>();
    platform::Pickers::setCurrent(&pickers);
    platform::Dialogs::setCurrent(&dialogs);
    window = app->CreateRootElement(kind);
    EXPECT_NE(window, nullptr);
    if (window) {
        window->requestActivate();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    }
    return window;
}

void AppTest::stop()
{
    // What the last step queued runs before the window goes.
    QCoreApplication::processEvents();
    app.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window = nullptr;
    platform::Pickers::setCurrent(nullptr);
    platform::Dialogs::setCurrent(nullptr);
}

bool AppTest::showsPage(const QString& pageType)
{
    // Input reaches the page once the frame has finished moving it in.
    return waitFor([&] {
        const QQuickItem* frame = findItem(window, QStringLiteral("Frame"));
        return kit::NavigationService::instance()->CurrentPageType() == pageType && findItem(window, pageType) &&
               frame && !frame->property("busy").toBool();
    });
}

void AppTest::storeBackupFolder(const QString& path)
{
    QSettings(QStringLiteral("Karvello"), QStringLiteral("Karvello")).setValue(QStringLiteral("BackupFolder"), path);
}

} // namespace testing_support::ui
