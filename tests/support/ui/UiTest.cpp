#include "UiTest.h"

#include <vector>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMutex>
#include <QTest>

#include <gtest/gtest.h>

namespace testing_support::ui {

namespace {
QMutex warningsLock;
QStringList warnings;

QQuickItem* find(QQuickItem* item, const QString& objectName)
{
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

QStringList takeQmlWarnings()
{
    QMutexLocker lock(&warningsLock);
    return std::exchange(warnings, {});
}

bool waitFor(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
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
    if (!item)
        ADD_FAILURE() << "No visible, enabled item named " << objectName.toStdString();
    return item;
}

void click(QQuickItem* item)
{
    if (!item)
        return;
    QQuickWindow* window = item->window();
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

void click(QQuickWindow* window, const QString& objectName)
{
    click(waitForItem(window, objectName));
}

void clickCommand(QQuickWindow* window, const QString& objectName)
{
    QQuickItem* bar = waitForItem(window, QStringLiteral("commandBar"));
    ASSERT_TRUE(bar);
    if (QQuickItem* button = findItem(bar, objectName)) {
        click(button);
        return;
    }
    click(findItem(bar, QStringLiteral("MoreButton")));
    // The entry of the menu that is open: the bar makes its entries anew as the commands shown change,
    // and one of an earlier set may linger.
    QQuickItem* entry = nullptr;
    ASSERT_TRUE(waitFor([&] {
        std::vector<QQuickItem*> pending{window->contentItem()};
        while (!pending.empty() && !entry) {
            QQuickItem* item = pending.back();
            pending.pop_back();
            QObject* menu =
                item->objectName() == objectName ? qvariant_cast<QObject*>(item->property("menu")) : nullptr;
            if (menu && menu->property("opened").toBool() && item->isVisible() && item->isEnabled())
                entry = item;
            for (QQuickItem* child : item->childItems())
                pending.push_back(child);
        }
        return entry != nullptr;
    })) << "no entry "
        << objectName.toStdString() << " in the open menu";
    click(entry);
}

void typeText(QQuickWindow* window, const QString& text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void pressKey(QQuickWindow* window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(window, key, modifiers);
}

} // namespace testing_support::ui
