/*
 * Loads one QML window for the whole suite and empties it of dialogs, toasts, edit text and busy
 * state around each test. The engine and the window pointer are static, so they outlive a single
 * test and are released at suite tear-down. SetUp and TearDown both run clear(), which settles
 * queued work before and after it dismisses things.
 */
#include "ModalFixture.h"

#include "ui/Services/DialogService.h"
#include "ui/Services/Toasts.h"
#include "ui/Services/WindowServices.h"
#include "ui/Views/Busy.h"
#include "ui/Views/EditText.h"
#include "ui/kit/ModalHost.h"

#include "platform/Dispatcher.h"

#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(KarvelloPlugin)

using namespace testing_support::ui;

void ModalTest::SetUpTestSuite()
{
    // The services go in before the QML is loaded, so they are there for bindings evaluated during
    // the load.
    Karvello::Ui::installWindowServices();
    s_engine = std::make_unique<QQmlApplicationEngine>();
    s_engine->addImportPath(QStringLiteral("qrc:/"));
    s_engine->load(QUrl::fromLocalFile(QStringLiteral(KARVELLO_SOURCE_DIR "/tests/ui/modal/ModalTestRoot.qml")));
    ASSERT_FALSE(s_engine->rootObjects().isEmpty());
    s_window = qobject_cast<QQuickWindow*>(s_engine->rootObjects().first());
    ASSERT_NE(s_window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(s_window));
}

void ModalTest::TearDownTestSuite()
{
    clear();
    // The engine owns the root window, so the plain pointer dangles from here until it is nulled.
    s_engine.reset();
    s_window = nullptr;
}

void ModalTest::SetUp()
{
    QmlTest::SetUp();
    ASSERT_NE(s_window, nullptr);
    clear();
    s_window->setProperty("windowBackRequests", 0);
}

void ModalTest::TearDown()
{
    clear();
    QmlTest::TearDown();
}

void ModalTest::settle()
{
    // Work is run in the order it was queued: once this runs, all that came before it has.
    bool reached = false;
    platform::Dispatcher::post([&reached] { reached = true; });
    waitFor([&reached] { return reached; });
}

void ModalTest::clear()
{
    using namespace Karvello::Ui;
    settle();
    EditText::Hide();
    Busy::SetBusy(false, {}, {}, nullptr, std::nullopt, std::nullopt, false);
    settle();
    while (DialogRequest* request = DialogService::instance()->current())
        request->dismiss();
    Toasts* toasts = Toasts::instance();
    // Row 0 is looked up again each turn, since a dismissal shifts the rows behind it.
    while (toasts->count() > 0)
        toasts->dismiss(toasts->data(toasts->index(0), Toasts::IdRole).toInt());
    settle();
}

QQuickItem* ModalTest::item(const char* objectName)
{
    return findItem(s_window, QString::fromLatin1(objectName));
}

QVariant ModalTest::property(const char* objectName, const char* name)
{
    QQuickItem* found = item(objectName);
    // A missing item gives an invalid QVariant, which converts to an empty string, 0 or false.
    return found ? found->property(name) : QVariant();
}

bool ModalTest::isModal()
{
    return kit::ModalHost::instance()->IsModal();
}

void ModalTest::clickAt(QPointF point, Qt::MouseButton button)
{
    QTest::mouseClick(s_window, button, Qt::NoModifier, point.toPoint());
}
