#include "support/TempDir.h"

#include "library/helpers/ReportHelper.h"

#include <gtest/gtest.h>

using namespace OrvHelper;
using platform::CreationCollisionOption;

namespace {

TEST(ReportToFile, OpenIfExistsAppendsUtf8LinesWithCrLf)
{
    testing_support::TempDir dir;
    const auto folder = platform::StorageFolder::fromPath(dir.qpath());
    ReportHelper::ReportToFile(folder, QStringLiteral("Report.txt"), CreationCollisionOption::OpenIfExists,
                               {QStringLiteral("first"), QStringLiteral("Zoë's notes")});
    ReportHelper::ReportToFile(folder, QStringLiteral("Report.txt"), CreationCollisionOption::OpenIfExists,
                               {QStringLiteral("third")});
    EXPECT_EQ(dir.read("Report.txt"), QByteArray("first\r\nZo\xc3\xab's notes\r\nthird\r\n"));
}

TEST(ReportToFile, ReplaceExistingStartsOver)
{
    testing_support::TempDir dir;
    dir.write("Report.txt", "an earlier report\r\n");
    const auto folder = platform::StorageFolder::fromPath(dir.qpath());
    ReportHelper::ReportToFile(folder, QStringLiteral("Report.txt"), CreationCollisionOption::ReplaceExisting,
                               {QStringLiteral("new")});
    EXPECT_EQ(dir.read("Report.txt"), QByteArray("new\r\n"));
}

TEST(ReportToFile, CreationErrorsReachTheCaller)
{
    testing_support::TempDir dir;
    dir.write("Report.txt", "kept\r\n");
    const auto folder = platform::StorageFolder::fromPath(dir.qpath());
    EXPECT_THROW(ReportHelper::ReportToFile(folder, QStringLiteral("Report.txt"), CreationCollisionOption::FailIfExists,
                                            {QStringLiteral("x")}),
                 platform::Error);
    EXPECT_EQ(dir.read("Report.txt"), QByteArray("kept\r\n"));
}

} // namespace
