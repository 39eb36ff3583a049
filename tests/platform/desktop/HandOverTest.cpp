// Handing requests to the desktop's programs: what counts as taken, and the arguments the desktop's
// launcher and e-mail composer give xdg-open and xdg-email, through stand-ins of those on the PATH.
#include "support/TempDir.h"

#include "platform/Email.h"
#include "platform/HandOver.h"
#include "platform/Launcher.h"
#include "platform/Storage.h"

#include <QFile>
#include <QUrl>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace {

using testing_support::TempDir;

// xdg-open and xdg-email stand-ins that keep their arguments, one a line, and end with the code the test
// sets; like the real one, the xdg-email stand-in refuses an empty body.
class DesktopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedPath = qgetenv("PATH");
        const QByteArray script =
            "#!/bin/sh\n"
            "printf '%s\\n' \"$@\" > \"$(dirname \"$0\")/args\"\n"
            "prev=\n"
            "for a in \"$@\"; do [ \"$prev\" = --body ] && [ -z \"$a\" ] && exit 1; prev=$a; done\n"
            "exit $(cat \"$(dirname \"$0\")/code\")\n";
        for (const char* name : {"bin/xdg-open", "bin/xdg-email"}) {
            dir.write(name, script);
            ::chmod((dir.path() / name).c_str(), 0755);
        }
        answer(0);
        qputenv("PATH", QFile::encodeName(dir.qpath("bin")) + ':' + savedPath);
    }
    void TearDown() override { qputenv("PATH", savedPath); }

    void answer(int code) const { dir.write("bin/code", QByteArray::number(code)); }
    QStringList arguments() const { return QString::fromUtf8(dir.read("bin/args")).split('\n', Qt::SkipEmptyParts); }

    TempDir dir;
    QByteArray savedPath;
};

TEST_F(DesktopTest, AProgramTookTheRequestWhenItEndsWellOrRunsOn)
{
    EXPECT_TRUE(platform::handOver(QStringLiteral("xdg-open"), {QStringLiteral("x")}));
    answer(3); // xdg-open: no program for it
    EXPECT_FALSE(platform::handOver(QStringLiteral("xdg-open"), {QStringLiteral("x")}));
    answer(4); // xdg-open: the program failed
    EXPECT_FALSE(platform::handOver(QStringLiteral("xdg-open"), {QStringLiteral("x")}));
    EXPECT_FALSE(platform::handOver(QStringLiteral("no-such-program-here"), {}));
    // An opener that runs the program it found in its own place has taken the request.
    EXPECT_TRUE(platform::handOver(QStringLiteral("sleep"), {QStringLiteral("5")}, 50));
}

TEST_F(DesktopTest, TheLauncherTellsWhetherAProgramOpenedTheFolderTheFileOrTheAddress)
{
    dir.write("data/a b.zip", "PK");
    const platform::StorageFolder folder = platform::StorageFolder::fromPath(dir.qpath("data"));
    const platform::StorageFile file = platform::StorageFile::fromPath(dir.qpath("data/a b.zip"));
    platform::Launcher& launcher = platform::Launcher::current();

    EXPECT_TRUE(launcher.launchFolder(folder));
    EXPECT_EQ(arguments(), QStringList{dir.qpath("data")});
    EXPECT_TRUE(launcher.launchUri(QUrl(QStringLiteral("https://example.org/a b"))));
    EXPECT_EQ(arguments(), QStringList{"https://example.org/a%20b"});

    answer(3);
    EXPECT_FALSE(launcher.launchFolder(folder));
    EXPECT_FALSE(launcher.launchFile(file));
    EXPECT_EQ(arguments(), QStringList{dir.qpath("data/a b.zip")});
    EXPECT_FALSE(launcher.launchUri(QUrl(QStringLiteral("https://example.org/"))));
}

TEST_F(DesktopTest, AnEMailWithoutABodyIsHandedOverAndOneRefusedIsNotTaken)
{
    platform::EmailMessage message;
    message.to = QStringLiteral("support@example.org");
    message.subject = QStringLiteral("Karvello");
    EXPECT_TRUE(platform::EmailComposer::current().compose(message));
    EXPECT_EQ(arguments(), (QStringList{"--utf8", "--subject", "Karvello", "support@example.org"}));

    message.body = QStringLiteral("Version : 1");
    message.attachment = dir.qpath("report.txt");
    EXPECT_TRUE(platform::EmailComposer::current().compose(message));
    EXPECT_EQ(arguments(), (QStringList{"--utf8", "--subject", "Karvello", "--body", "Version : 1", "--attach",
                                        dir.qpath("report.txt"), "support@example.org"}));
    answer(3);
    EXPECT_FALSE(platform::EmailComposer::current().compose(message));
}

} // namespace
