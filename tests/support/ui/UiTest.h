#pragma once

#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

// Interface tests drive the real window with real input events, offscreen and with the software
// renderer. Every QML warning during a test fails it.
namespace testing_support::ui {

// Processes events until condition holds or timeoutMs pass; answers whether it held. The timeout is
// only a bound for a test that would otherwise hang, never what a test measures.
bool waitFor(const std::function<bool()>& condition, int timeoutMs = 20000);

// The visible, enabled item of that objectName below the window's content, or null.
QQuickItem* findItem(QQuickWindow* window, const QString& objectName);
// The same below root (root included).
QQuickItem* findItem(QQuickItem* root, const QString& objectName);
// Waits for the item to be there, visible and enabled; fails the test when it does not come.
QQuickItem* waitForItem(QQuickWindow* window, const QString& objectName);

// A press and release of the left button at the item's centre.
// Whether the window's layouts have placed their items: until then an item just shown, hidden or
// resized leaves the others where they stood, and a place read off them is stale.
bool polished(QQuickWindow* window);
// Waits until they have.
void waitForPolish(QQuickWindow* window);

void click(QQuickItem* item);
// Waits for the item, then clicks it.
void click(QQuickWindow* window, const QString& objectName);
// Clicks the command of that objectName in the shown page's command bar: its button, or its entry in
// the bar's "more" menu when the width left it there.
void clickCommand(QQuickWindow* window, const QString& objectName);
// Key presses, as typed on the keyboard.
void typeText(QQuickWindow* window, const QString& text);
void pressKey(QQuickWindow* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// The text of key in the interface's language, as the interface shows it.
QString localized(const char* key);

// The QML warnings seen since the last call, which clears them.
QStringList takeQmlWarnings();

// The base of interface tests: a test fails when QML warned while it ran.
class QmlTest : public ::testing::Test {
protected:
    void SetUp() override { takeQmlWarnings(); }
    void TearDown() override
    {
        const QStringList warnings = takeQmlWarnings();
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
    }
};

} // namespace testing_support::ui
