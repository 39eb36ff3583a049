/*
 * Drives the settings page of a running application through its window: items are looked up by
 * objectName, clicked, and read back through their QML properties. SetUp brings the application to
 * the main page and openFrom goes on to the settings page, which the clicking helpers need to be
 * showing. Since layout, sliding and popups settle over several event loop turns, the helpers poll
 * with waitFor instead of checking once. An ASSERT_TRUE that fails in a void helper ends that
 * helper only, and the calling test runs on.
 */
#include "SettingsFixture.h"

#include "ui/Services/DialogService.h"
#include "ui/kit/NavigationService.h"
#include "ui/kit/ViewModelBase.h"

#include "library/culture/CultureHelper.h"
#include "platform/Launcher.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QSettings>

#include <algorithm>

namespace testing_support::ui {

void SettingsPageTest::SetUp()
{
    AppTest::SetUp();
    // The state is reached through the class, not through an instance, so it is emptied before
    // start() lest an earlier test's entries carry over.
    kit::ViewModelBase::SessionState().clear();
    home.mkdir("Backups");
    storeBackupFolder(QString::fromStdString(backups()));
    platform::Launcher::setCurrent(&launcher);
    platform::EmailComposer::setCurrent(&composer);
    start();
    ASSERT_TRUE(showsPage(QStringLiteral("MainPage")));
    // The window's own dialogs, answered by clicks.
    platform::Dialogs::setCurrent(Karvello::Ui::DialogService::instance());
}

void SettingsPageTest::TearDown()
{
    AppTest::TearDown();
    // The launcher and the composer are members of the fixture and die with it, so the current
    // pointers must not outlast this call.
    platform::Launcher::setCurrent(nullptr);
    platform::EmailComposer::setCurrent(nullptr);
    // A test that switched the language leaves the texts to be read anew.
    OrvHelper::CultureHelper::SetResourceLoader(nullptr);
}

void SettingsPageTest::openFrom(const QString& tile)
{
    click(window, tile);
    ASSERT_TRUE(showsPage(QStringLiteral("SettingsPage")));
}

bool SettingsPageTest::showsSection(int index)
{
    return waitFor([&] {
        QQuickItem* pivot = findItem(window, QStringLiteral("MyPivot"));
        if (!pivot || pivot->property("currentIndex").toInt() != index)
            return false;
        // The index tells which section was chosen, not that the slide to it is over; for that the
        // list must have stopped at the section's offset.
        const auto* list = qvariant_cast<QQuickItem*>(pivot->property("contentItem"));
        return list && !list->property("moving").toBool() &&
               qFuzzyCompare(list->property("contentX").toReal() + 1, index * list->width() + 1);
    });
}

void SettingsPageTest::clickInSection(const QString& objectName)
{
    QQuickItem* item = waitForItem(window, objectName);
    ASSERT_TRUE(item) << objectName.toStdString();
    QQuickItem* section = item->parentItem();
    while (section && !section->objectName().endsWith(QLatin1String("Section")))
        section = section->parentItem();
    ASSERT_TRUE(section) << objectName.toStdString();
    // The item is scrolled into view first, as a user would; a section whose layout has just grown
    // takes its new height at the next polish.
    auto* content = qvariant_cast<QQuickItem*>(section->property("contentItem"));
    ASSERT_TRUE(waitFor([&] {
        if (!polished(window))
            return false;
        // The position within the content does not depend on the scrolling. With a section 600
        // high and content 1000 high, maxY is 400, so an item at 700 scrolls to 400 and shows at
        // 300.
        const qreal top = item->mapToItem(content, QPointF()).y();
        const qreal maxY = std::max<qreal>(0, section->property("contentHeight").toReal() - section->height());
        section->setProperty("contentY", std::clamp<qreal>(top - 20, 0, maxY));
        const qreal shownAt = item->mapToItem(section, QPointF()).y();
        return polished(window) && shownAt >= 0 && shownAt + item->height() <= section->height();
    })) << objectName.toStdString()
        << " stays out of view";
    click(item);
}

void SettingsPageTest::choose(const QString& choice, const QString& entry)
{
    clickInSection(choice);
    click(window, entry);
    // The list closes before the page takes input again.
    ASSERT_TRUE(waitFor([&] {
        QQuickItem* combo = findItem(window, choice);
        const QObject* popup = combo ? qvariant_cast<QObject*>(combo->property("popup")) : nullptr;
        return popup && !popup->property("visible").toBool();
    }));
}

QString SettingsPageTest::answerMessage()
{
    QQuickItem* dialog = waitForItem(window, QStringLiteral("dialogCard"));
    EXPECT_TRUE(dialog);
    if (!dialog)
        return {};
    QQuickItem* content = findItem(dialog, QStringLiteral("dialogContent"));
    const QString text = content ? content->property("text").toString() : QString();
    Karvello::Ui::DialogService* service = Karvello::Ui::DialogService::instance();
    // The request may be deleted once it is answered; the QPointer then turns null, which the wait
    // below counts as gone.
    const QPointer<Karvello::Ui::DialogRequest> answered = service->current();
    click(findItem(dialog, QStringLiteral("dialogButton0")));
    EXPECT_TRUE(waitFor([&] {
        // Either the next request is already current, and its card is left for another call, or
        // the card must have left the window.
        const Karvello::Ui::DialogRequest* now = service->current();
        return (!answered || now != answered) && (now || !findItem(window, QStringLiteral("dialogCard")));
    }));
    return text;
}

QString SettingsPageTest::textOf(const QString& objectName)
{
    QQuickItem* item = findItem(window, objectName);
    return item ? item->property("text").toString() : QString();
}

QVariant SettingsPageTest::stored(const QString& key)
{
    // A key never written gives an invalid QVariant, by which tests tell "not stored" from a
    // stored value.
    return QSettings(QStringLiteral("Karvello"), QStringLiteral("Karvello")).value(key);
}

} // namespace testing_support::ui
