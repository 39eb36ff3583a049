#include "library/handlers/CommandHandler.h"

#include <gtest/gtest.h>

using OrvHelper::Handlers::CommandHandler;

namespace {

TEST(CommandHandler, RunsTheActionOnlyWhileItCanExecute)
{
    int runs = 0;
    CommandHandler command([&runs] { ++runs; }, false);
    EXPECT_FALSE(command.CanExecute());
    command.Execute();
    EXPECT_EQ(runs, 0);

    command.setCanExecuteProp(true);
    command.Execute(QStringLiteral("ignored"));
    EXPECT_EQ(runs, 1);
    // The property and the invokable are what the interface reaches.
    EXPECT_TRUE(command.property("CanExecuteProp").toBool());
    EXPECT_TRUE(QMetaObject::invokeMethod(&command, "Execute"));
    EXPECT_EQ(runs, 2);
}

TEST(CommandHandler, WithoutAnActionDoesNothing)
{
    CommandHandler command(nullptr, true);
    EXPECT_NO_THROW(command.Execute());
}

TEST(CommandHandler, EverySetNotifies)
{
    CommandHandler command(nullptr, true);
    int notified = 0;
    QObject::connect(&command, &CommandHandler::CanExecuteChanged, [&notified] { ++notified; });
    command.setCanExecuteProp(true); // the same value notifies too
    command.setProperty("CanExecuteProp", false);
    EXPECT_EQ(notified, 2);
    EXPECT_FALSE(command.CanExecute());
}

} // namespace
