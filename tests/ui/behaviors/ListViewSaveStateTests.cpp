// A list's scroll position kept over a change of its items, on a real list view.
#include "ui/Behaviors/ListViewSaveState.h"

#include "support/Wait.h"
#include "support/ui/UiTest.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

#include <memory>

using namespace Karvello::Ui;
using testing_support::wait;

namespace {

constexpr qreal rowHeight = 40;

class ListViewSaveStateTest : public testing_support::ui::QmlTest {
protected:
    void SetUp() override
    {
        QmlTest::SetUp();
        QQmlComponent component(&engine);
        component.setData(R"(import QtQuick
Window {
    width: 200; height: 200; visible: true
    ListView {
        objectName: "list"; anchors.fill: parent
        delegate: Rectangle { width: 200; height: 40 }
    }
})",
                          QUrl());
        window.reset(qobject_cast<QQuickWindow*>(component.create()));
        ASSERT_TRUE(window) << component.errorString().toStdString();
        list = window->findChild<QQuickItem*>(QStringLiteral("list"));
        list->setProperty("model", QVariant::fromValue<QObject*>(&model));
    }

    static std::vector<QString> names(int first, int count)
    {
        std::vector<QString> made;
        for (int i = first; i < first + count; ++i)
            made.push_back(QStringLiteral("item%1").arg(i));
        return made;
    }
    qreal contentY() const { return list->property("contentY").toReal(); }

    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    QQuickItem* list = nullptr;
    RecordListModel<QString> model{{{Qt::UserRole + 1, "name"}}, [](const QString& name, int) { return name; }};
};

TEST_F(ListViewSaveStateTest, TheSameItemComesBackIntoViewAfterTheItemsChange)
{
    ListViewSaveState<QString> kept(
        list, [](const QString& item) { return item; },
        [](QString key) -> QCoro::Task<std::optional<QString>> { co_return key; },
        [](const QString& item) { return item; });
    model.setItems(names(0, 100));
    list->setProperty("contentY", 10 * rowHeight + 30);
    kept.SaveState();

    // Two items come in front, and the view is back at the top.
    model.setItems(names(-2, 102));
    list->setProperty("contentY", 0.0);
    wait(kept.LoadState());
    EXPECT_DOUBLE_EQ(contentY(), 12 * rowHeight + 30);
}

TEST_F(ListViewSaveStateTest, NothingMovesWithoutAPositionOrWhenItsItemIsGone)
{
    ListViewSaveState<QString> kept(
        list, [](const QString& item) { return item; },
        [this](QString key) -> QCoro::Task<std::optional<QString>> {
            for (const QString& item : model.items())
                if (item == key)
                    co_return item;
            co_return std::nullopt;
        },
        [](const QString& item) { return item; });
    model.setItems(names(0, 100));
    list->setProperty("contentY", 200.0);
    wait(kept.LoadState());
    EXPECT_DOUBLE_EQ(contentY(), 200.0);

    list->setProperty("contentY", 10 * rowHeight);
    kept.SaveState();
    model.setItems(names(20, 80));
    list->setProperty("contentY", 0.0);
    wait(kept.LoadState());
    EXPECT_DOUBLE_EQ(contentY(), 0.0);
}

} // namespace
