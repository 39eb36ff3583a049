#include "library/handlers/CommandHandler.h"

#include <gtest/gtest.h>

using OrvHelper::Handlers::CommandHandler;

namespace {

TEST(CommandHandler, RunsTheActionOnlyWhileItCanExecute)
{
    int runs = 0;
    CommandHandler command([&runs] { ++runs; }, false);
    EXPECT_FALSE(command.canExecute());
    command.execute();
    EXPECT_EQ(runs, 0);

    command.setCanExecute(true);
    command.execute(QStringLiteral("ignored"));
    EXPECT_EQ(runs, 1);
    // The property and the invokable are what the interface reaches.
    EXPECT_TRUE(command.property("canExecute").toBool());
    EXPECT_TRUE(QMetaObject::invokeMethod(&command, "execute"));
    EXPECT_EQ(runs, 2);
}

TEST(CommandHandler, WithoutAnActionDoesNothing)
{
    CommandHandler command(nullptr, true);
    EXPECT_NO_THROW(command.execute());
}

TEST(CommandHandler, EverySetNotifies)
{
    CommandHandler command(nullptr, true);
    int notified = 0;
    QObject::connect(&command, &CommandHandler::canExecuteChanged, [&notified] { ++notified; });
    command.setCanExecute(true); // the same value notifies too
    command.setProperty("canExecute", false);
    EXPECT_EQ(notified, 2);
    EXPECT_FALSE(command.canExecute());
}

} // namespace
