// The command bar at phone size and wide: its first command always stands in it, a label stands on
// one line where the buttons fit so, and the bar has one height whatever its labels.
#include "ModalFixture.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <memory>

using namespace testing_support::ui;

namespace {

using CommandBars = ModalTest;

// A bar of that width with one primary command for each label ("c0", "c1", ...) and one secondary.
std::unique_ptr<QQuickItem> bar(int width, const QStringList& labels)
{
    QStringList actions;
    for (qsizetype i = 0; i < labels.size(); ++i)
        actions << QStringLiteral("Action { objectName: \"c%1\"; text: \"%2\"; icon.name: \"backup\" }")
                       .arg(QString::number(i), labels[i]);
    const QString commands = actions.join(QStringLiteral(", "));
    const QString qml = QStringLiteral("import QtQuick\nimport QtQuick.Controls\nimport Karvello\n"
                                       "CommandBar {\n width: %1\n primaryCommands: [%2]\n"
                                       " secondaryCommands: [Action { text: \"Other\" }]\n}")
                            .arg(QString::number(width), commands);
    QQmlComponent component(qmlEngine(ModalTest::window()));
    component.setData(qml.toUtf8(), QUrl(QStringLiteral("qrc:/CommandBarTest.qml")));
    auto* made = qobject_cast<QQuickItem*>(component.create());
    EXPECT_NE(made, nullptr) << component.errorString().toStdString();
    if (made)
        made->setParentItem(ModalTest::window()->contentItem());
    return std::unique_ptr<QQuickItem>(made);
}

// The label of the command's button: its text and the lines it takes.
const QQuickItem* labelOf(QQuickItem* button, const QString& text)
{
    if (!button)
        return nullptr;
    if (button->property("text").toString() == text && button->property("lineCount").isValid())
        return button;
    for (QQuickItem* child : button->childItems()) {
        if (const QQuickItem* found = labelOf(child, text))
            return found;
    }
    return nullptr;
}

TEST_F(CommandBars, LabelsStandOnOneLineWhereTheyFitAndTheBarKeepsOneHeight)
{
    const QStringList english{"Back up", "Reset", "Refresh"};
    const QStringList russianPage{"Резервная копия", "Сбросить", "Обновить"};
    const QStringList russian{"Резервное копирование данных приложения", "Сбросить", "Обновить"};
    const std::unique_ptr<QQuickItem> short_ = bar(360, english);
    const std::unique_ptr<QQuickItem> page = bar(360, russianPage);
    const std::unique_ptr<QQuickItem> long_ = bar(360, russian);
    ASSERT_TRUE(short_ && page && long_);
    ASSERT_TRUE(waitFor(
        [&] { return findItem(short_.get(), "c2") && findItem(page.get(), "c2") && findItem(long_.get(), "c2"); }));
    // The lines a label takes once the bar is laid out.
    const auto lines = [](QQuickItem* bar, int index, const QString& text) {
        const QQuickItem* label = labelOf(findItem(bar, QStringLiteral("c%1").arg(index)), text);
        return label ? label->property("lineCount").toInt() : 0;
    };
    for (int i = 0; i < int(english.size()); ++i) {
        EXPECT_TRUE(waitFor([&] { return lines(short_.get(), i, english[i]) == 1; }, 2000)) << english[i].toStdString();
        EXPECT_TRUE(waitFor([&] { return lines(page.get(), i, russianPage[i]) == 1; }, 2000))
            << russianPage[i].toStdString();
    }
    // Every command stands in the bar, the long label on two lines; both bars have the same height.
    EXPECT_TRUE(waitFor([&] { return lines(long_.get(), 0, russian[0]) == 2; }, 2000));
    EXPECT_EQ(short_->height(), long_->height());
    EXPECT_EQ(short_->height(), page->height());
}

TEST_F(CommandBars, TheFirstCommandStandsInTheBarWhateverItsLabel)
{
    for (const int width : {360, 120}) {
        const std::unique_ptr<QQuickItem> narrow =
            bar(width, {"Резервное копирование данных приложения", "Сбросить данные приложения", "Обновить"});
        ASSERT_TRUE(narrow);
        EXPECT_TRUE(waitFor([&] { return findItem(narrow.get(), "c0") != nullptr; })) << width;
        EXPECT_TRUE(findItem(narrow.get(), "MoreButton")) << width;
    }
}

} // namespace
