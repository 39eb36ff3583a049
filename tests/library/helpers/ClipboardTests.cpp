#include "library/helpers/Helper.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

using OrvHelper::Helpers::Helper::CopyToClipBoard;

TEST(Clipboard, TextIsCopiedAndAnEmptyTextClearsOnlyWhenAsked)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    CopyToClipBoard("C:\\Data\\Users\\DefApps\\AppData", false);
    EXPECT_EQ(clipboard->text(), "C:\\Data\\Users\\DefApps\\AppData");

    CopyToClipBoard("", false);
    EXPECT_EQ(clipboard->text(), "C:\\Data\\Users\\DefApps\\AppData");

    CopyToClipBoard(QString(), true);
    EXPECT_EQ(clipboard->text(), "");
}
