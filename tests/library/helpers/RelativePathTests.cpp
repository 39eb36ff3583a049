#include "library/helpers/StringHelper.h"

#include "platform/Error.h"

#include <gtest/gtest.h>

using OrvHelper::StringHelper::MakeRelativePath;

TEST(MakeRelativePath, FromAFolderOrAFileToAnother)
{
    struct Case {
        QString from;
        QString to;
        QString expected;
    };
    const Case cases[] = {
        {"C:\\Data\\Users\\", "C:\\Data\\Users\\Public\\Notes.txt", "Public\\Notes.txt"},
        // Without the final separator the folder's own name is a file name, not part of the base.
        {"C:\\Data\\Users", "C:\\Data\\Users\\Public\\Notes.txt", "Users\\Public\\Notes.txt"},
        {"C:\\Data\\Users\\Public\\", "C:\\Data\\Other\\a.txt", "..\\..\\Other\\a.txt"},
        {"C:\\DATA\\users\\", "c:\\Data\\Users\\a b%.txt", "a b%.txt"},
        {"C:\\Data\\", "C:\\Data\\", ""},
        {"/home/user/Backups/", "/home/user/Backups/App 1/a.zip", "App 1\\a.zip"},
        {"/home/user/Backups/", "/home/user/backups/a.zip", "..\\backups\\a.zip"},
        {"https://example.org/a/b/", "https://example.org/a/c/d?x=%20y#top", "../c/d?x= y#top"},
        {"https://example.org/a/", "https://example.com/a/b", "https://example.com/a/b"},
        // Another scheme: the target comes back as it was given.
        {"https://example.org/a/", "C:\\Data\\a.txt", "C:\\Data\\a.txt"},
        // So does a path on another drive.
        {"C:\\Data\\Users\\", "D:\\x\\y.txt", "D:\\x\\y.txt"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MakeRelativePath(c.from, c.to), c.expected) << c.from.toStdString() << " -> " << c.to.toStdString();
}

TEST(MakeRelativePath, EmptyOrUnreadablePathsAreArgumentErrors)
{
    const std::pair<QString, QString> cases[] = {
        {"", "C:\\a"},
        {"C:\\a", ""},
        {"relative\\path", "C:\\a"},
        {"C:\\a", "x:"},
    };
    for (const auto& [from, to] : cases) {
        try {
            MakeRelativePath(from, to);
            ADD_FAILURE() << from.toStdString() << " -> " << to.toStdString();
        } catch (const platform::Error& error) {
            EXPECT_EQ(error.kind(), platform::ErrorKind::InvalidArgument);
        }
    }
    try {
        MakeRelativePath("C:\\a", "");
    } catch (const platform::Error& error) {
        EXPECT_TRUE(error.message().contains("toPath")) << error.message().toStdString();
    }
}
