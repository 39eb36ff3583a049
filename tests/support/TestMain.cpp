// The main of every test that needs no window: an application object for the event loop and the
// worker pool, and the user's own settings, cache and data folders moved into a folder of the run.
#include <QCoreApplication>
#include <QTemporaryDir>

#include "support/TempDir.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QTemporaryDir home;
    testing_support::isolateUserFolders(home.path());

    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
