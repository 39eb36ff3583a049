/*
 * Raises toasts through two helper entry points and sets the status bar service, then checks what
 * the window's items show. Toast texts are polled with waitFor, while the status bar's properties
 * are read straight after its text item has appeared. The toast model and the bar service are
 * single instances shared by the tests: the fixture empties the first, and the status bar test
 * puts the bar's visibility back itself.
 */
#include "ModalFixture.h"

#include "library/ui/ToastHelper.h"
#include "library/ui/ToastNotification.h"
#include "ui/Services/StatusBarService.h"
#include "ui/Services/Toasts.h"

#include <QQmlProperty>

using namespace testing_support::ui;
using namespace OrvHelper;
using Karvello::Ui::Toasts;

namespace {

using WindowNotices = ModalTest;

// Walks the window's items parent first, then children in order, so the list follows the order of
// the items. The lambda is held in a std::function because it calls itself.
QStringList toastTexts()
{
    QStringList texts;
    std::function<void(QQuickItem*)> collect = [&](QQuickItem* item) {
        if (item->objectName() == QLatin1String("toastText") && item->isVisible())
            texts << item->property("text").toString();
        for (QQuickItem* child : item->childItems())
            collect(child);
    };
    collect(ModalTest::window()->contentItem());
    return texts;
}

TEST_F(WindowNotices, AToastShowsItsTextAndSymbolUntilDismissed)
{
    UI::ShowToastNotification(QStringLiteral("symbol_ok.png"), QStringLiteral("<b>Notes</b> backed up"),
                              UI::NotificationAudioNames::Default, QString());
    ASSERT_TRUE(waitFor([] { return toastTexts() == QStringList{QStringLiteral("<b>Notes</b> backed up")}; }));
    QQuickItem* text = item("toastText");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(QQmlProperty::read(text, QStringLiteral("textFormat")).toInt(), 0); // Text.PlainText
    EXPECT_EQ(Toasts::instance()->data(Toasts::instance()->index(0), Toasts::SymbolRole).toString(),
              QStringLiteral("ok"));

    click(window(), QStringLiteral("toastDismiss"));
    ASSERT_TRUE(waitFor([] { return toastTexts().isEmpty(); }));
}

TEST_F(WindowNotices, EachLineBreakOfAToastShowsOnce)
{
    // A carriage return and a line feed side by side count as one break in either order, and so
    // does either alone. Two such pairs in a row are two breaks, which leaves one empty line.
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"Done\n\r2 of 3", "Done\n2 of 3"},       {"Done\r\n2 of 3", "Done\n2 of 3"}, {"Done\r2 of 3", "Done\n2 of 3"},
        {"Done\n\r\n\r2 of 3", "Done\n\n2 of 3"}, {"Done\n2 of 3", "Done\n2 of 3"},
    };
    for (const auto& c : cases) {
        UI::ShowToastNotification(QString::fromLatin1(c.text), UI::NotificationAudioNames::Default, QString());
        // Toasts of earlier cases may still stand, so the last text is compared. With no toast yet
        // the index is -1, for which value() gives an empty string.
        EXPECT_TRUE(waitFor([&] { return toastTexts().value(toastTexts().size() - 1) == QLatin1String(c.shown); }))
            << c.text << " shown as " << toastTexts().value(toastTexts().size() - 1).toStdString();
    }
}

TEST_F(WindowNotices, ToastsStackTheNewestFewAndATagReplacesItsToast)
{
    for (const char* text : {"one", "two", "three", "four"})
        UI::ShowToastNotification(QString::fromLatin1(text), UI::NotificationAudioNames::Default, QString());
    ASSERT_TRUE(waitFor([] {
        return toastTexts() == QStringList{QStringLiteral("two"), QStringLiteral("three"), QStringLiteral("four")};
    }));

    ToastHelper::PopToast(QStringLiteral("Copying"), QStringLiteral("10 %"), QStringLiteral("copy"),
                          QStringLiteral("g"));
    ToastHelper::PopToast(QStringLiteral("Copying"), QStringLiteral("50 %"), QStringLiteral("copy"),
                          QStringLiteral("g"));
    // Three toasts are shown at a time. The first "Copying" pushes out "two"; the second has the
    // same tag and group and takes its place, as otherwise the list would end in "Copying" twice.
    ASSERT_TRUE(waitFor([] {
        return toastTexts() == QStringList{QStringLiteral("three"), QStringLiteral("four"), QStringLiteral("Copying")};
    }));
    EXPECT_EQ(Toasts::instance()->data(Toasts::instance()->index(2), Toasts::BodyRole).toString(),
              QStringLiteral("50 %"));
}

TEST_F(WindowNotices, StatusBarShowsItsColoursAndProgress)
{
    auto* bar = Karvello::Ui::StatusBarService::instance();
    bar->setVisible(true);
    bar->setColors(Qt::black, Qt::white, 1.0);
    bar->setProgressText(QStringLiteral("Updating the cache"));
    bar->setProgressValue(0.25);
    bar->setProgressVisible(true);
    ASSERT_NE(waitForItem(window(), QStringLiteral("statusBarText")), nullptr);
    EXPECT_EQ(property("statusBarText", "text").toString(), QStringLiteral("Updating the cache"));
    EXPECT_EQ(property("statusBarText", "color").value<QColor>(), QColor(Qt::white));
    EXPECT_EQ(property("statusBar", "color").value<QColor>(), QColor(Qt::black));
    EXPECT_DOUBLE_EQ(property("statusBarProgress", "value").toDouble(), 0.25);
    EXPECT_FALSE(property("statusBarProgress", "indeterminate").toBool());

    // Without a value the progress has no known length, so the bar turns from 0.25 to
    // indeterminate.
    bar->setProgressValue(std::nullopt);
    EXPECT_TRUE(property("statusBarProgress", "indeterminate").toBool());
    bar->setProgressVisible(false);
    EXPECT_EQ(item("statusBarText"), nullptr);
    bar->setVisible(false);
    EXPECT_EQ(item("statusBar"), nullptr);
    EXPECT_EQ(property("shell", "y").toDouble(), 0);
    // The service outlives the test, so the bar is left visible for the next one.
    bar->setVisible(true);
}

} // namespace
