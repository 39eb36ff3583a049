/*
 * Drives a Qt Quick window as a user would: finds items by object name, waits for conditions while
 * events are processed, and sends mouse and key events. The search covers visible, enabled items.
 * Clicks go through waitForPolish(), so that they use final positions. QML warnings collect in a
 * list shared under a lock until a test takes them.
 */
#include "UiTest.h"

#include "library/culture/CultureHelper.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMutex>
#include <QTest>
#include <QtQuickTest/quicktest.h>

#include <gtest/gtest.h>

namespace testing_support::ui {

namespace {
// Guards warnings, so that messages may be recorded and taken on different threads.
QMutex warningsLock;
QStringList warnings;

QQuickItem* find(QQuickItem* item, const QString& objectName)
{
    // A hidden item ends the search of its whole branch.
    if (!item || !item->isVisible())
        return nullptr;
    if (item->objectName() == objectName && item->isEnabled())
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = find(child, objectName))
            return found;
    }
    return nullptr;
}
} // namespace

void recordQmlWarning(const QString& message)
{
    QMutexLocker lock(&warningsLock);
    warnings << message;
}

QString localized(const char* key)
{
    return OrvHelper::CultureHelper::getLocalizedString(QString::fromLatin1(key));
}

QStringList takeQmlWarnings()
{
    QMutexLocker lock(&warningsLock);
    // Hands the list over and empties it in one step under the lock, so each warning is returned
    // once.
    return std::exchange(warnings, {});
}

bool waitFor(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    // The condition is tested before the clock: one that already holds succeeds without any event
    // being processed, even with a timeout of 0.
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QTest::qWait(5);
    }
    return true;
}

QQuickItem* findItem(QQuickWindow* window, const QString& objectName)
{
    return window ? find(window->contentItem(), objectName) : nullptr;
}

QQuickItem* findItem(QQuickItem* root, const QString& objectName)
{
    return find(root, objectName);
}

QQuickItem* waitForItem(QQuickWindow* window, const QString& objectName)
{
    QQuickItem* item = nullptr;
    waitFor([&] { return (item = findItem(window, objectName)) != nullptr; });
    // Records a failure without ending the test and returns null, which click() ignores.
    if (!item)
        ADD_FAILURE() << "No visible, enabled item named " << objectName.toStdString();
    return item;
}

bool polished(QQuickWindow* window)
{
    return !window || !QQuickTest::qIsPolishScheduled(window);
}

void waitForPolish(QQuickWindow* window)
{
    if (!polished(window))
        QQuickTest::qWaitForPolish(window);
}

void click(QQuickItem* item)
{
    if (!item)
        return;
    QQuickWindow* window = item->window();
    // An item shown a moment ago has its place only once its layout has been polished: the click
    // would land where it stood before.
    waitForPolish(window);
    // An item of 100 by 40 at scene position (10, 20), neither scaled nor rotated, is clicked at
    // (60, 40).
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

void click(QQuickWindow* window, const QString& objectName)
{
    click(waitForItem(window, objectName));
}

// Clicks the command on the bar itself if it is there, otherwise opens the menu and clicks its
// entry. A failed ASSERT returns from this function alone; the calling test goes on.
void clickCommand(QQuickWindow* window, const QString& objectName)
{
    QQuickItem* bar = waitForItem(window, QStringLiteral("commandBar"));
    ASSERT_TRUE(bar);
    if (QQuickItem* button = findItem(bar, objectName)) {
        click(button);
        return;
    }
    // findChild() follows QObject ownership, so it can reach the menu while it is closed, when a
    // search of visible items would not.
    auto* menu = bar->findChild<QObject*>(QStringLiteral("MoreMenu"));
    ASSERT_TRUE(menu);
    click(findItem(bar, QStringLiteral("MoreButton")));
    // The entry the open menu holds now, once its list has laid it out where a click lands on it: the
    // bar makes its entries anew as the commands shown change, and those of an earlier set linger a
    // while, outside the list.
    QQuickItem* entry = nullptr;
    ASSERT_TRUE(waitFor([&] {
        // Each poll starts afresh, so an entry from an earlier round that the bar has since
        // replaced is not clicked.
        entry = nullptr;
        auto* list = qvariant_cast<QQuickItem*>(menu->property("contentItem"));
        if (!menu->property("opened").toBool() || !list)
            return false;
        const int count = menu->property("count").toInt();
        for (int i = 0; i < count && !entry; ++i) {
            QQuickItem* item = nullptr;
            // Called by name through the meta-object; if the call fails, item stays null and the
            // row is passed over.
            QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, i));
            if (item && item->objectName() == objectName && item->isVisible() && item->isEnabled())
                entry = item;
        }
        if (!entry || entry->parentItem() != qvariant_cast<QQuickItem*>(list->property("contentItem")))
            return false;
        // In a list 200 high, an entry 40 high at y = 190 has its centre at 210, outside the list,
        // so the wait goes on.
        const QPointF centre = list->mapFromItem(entry, QPointF(entry->width() / 2, entry->height() / 2));
        return list->contains(centre);
    })) << "no entry "
        << objectName.toStdString() << " in the open menu";
    click(entry);
    // The entry's command acts as the menu closes.
    EXPECT_TRUE(waitFor([&] { return !menu->property("visible").toBool(); }));
}

void typeText(QQuickWindow* window, const QString& text)
{
    // The character travels as the event's text and the key code stays unknown, so this suits text
    // fields; shortcuts need pressKey().
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void pressKey(QQuickWindow* window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(window, key, modifiers);
}

} // namespace testing_support::ui
