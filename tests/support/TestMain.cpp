// The main of every test that needs no window: an application object for the event loop and the
// worker pool, and the user's own settings, cache and data folders moved into a folder of the run.
#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    QTemporaryDir home;
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"}) {
        const QString dir = home.path() + QLatin1Char('/') + QLatin1String(name);
        setenv(name, dir.toLocal8Bit().constData(), 1);
    }
    setenv("KARVELLO_PHONE", (home.path() + QStringLiteral("/phone")).toLocal8Bit().constData(), 0);

    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
