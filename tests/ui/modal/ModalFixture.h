#pragma once

#include "support/ui/UiTest.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QVariant>

#include <memory>

// One window for the suite, laid out as the application's, with the window services installed.
// Each test starts with nothing modal, no dialog and no toast.
class ModalTest : public testing_support::ui::QmlTest {
public:
    static QQuickWindow* window() { return s_window; }
    static QQuickItem* item(const char* objectName);
    static QVariant property(const char* objectName, const char* name);
    static bool isModal();
    // Returns once the work queued to the interface thread before the call has run.
    static void settle();
    // A click at a point of the window.
    static void clickAt(QPointF point, Qt::MouseButton button = Qt::LeftButton);

protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

private:
    static void clear();
    static inline std::unique_ptr<QQmlApplicationEngine> s_engine;
    static inline QQuickWindow* s_window = nullptr;
};
