// Logos of list entries: the qualified file that fits, and a placeholder for one that is missing or
// lies outside the package.
#include "TestPhone.h"

#include "platform/packages/Package.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace platform;
using testing_support::TestPhone;

namespace {

// Lays out the files of one package on a test phone, asks an AppListEntry for a logo of a given
// size and judges the bytes it returns. Most files hold a short text instead of an image, often
// their own name, so the result tells which file was chosen. A placeholder is the one result that
// has to decode as a real PNG.
const QString location = QStringLiteral("C:\\Data\\Programs\\WindowsApps\\Orvane");
// The same directory as location, written as a path below the phone's root where the drive is a
// folder; both must change together. File names are appended directly, so the final slash is
// needed.
const std::string folder = "C/Data/Programs/WindowsApps/Orvane/";

AppListEntry entry(std::vector<LogoReference> logos)
{
    return AppListEntry{QStringLiteral("Orvane Notes"), location, std::move(logos)};
}

// A plain tile of that size, as the placeholder is.
bool isPlaceholder(const QByteArray& bytes, int side)
{
    // Text such as "outside" does not decode and gives a null image, so a file returned by mistake
    // fails here rather than passing as a placeholder.
    const QImage image = QImage::fromData(bytes, "PNG");
    if (image.isNull() || image.width() != side || image.height() != side)
        return false;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if (image.pixel(x, y) != image.pixel(0, 0))
                return false;
    return true;
}

} // namespace

TEST(Logo, TheQualifiedFileThatFits)
{
    TestPhone phone;
    // Several of these must lose: an unknown qualifier, another extension, a high contrast form,
    // and the file of the other logo.
    for (const char* name :
         {"Square44x44Logo.scale-100.png", "Square44x44Logo.scale-200.png", "Square44x44Logo.targetsize-48.png",
          "Square44x44Logo.altform-unplated_targetsize-48.png", "Square44x44Logo.targetsize-256_contrast-black.png",
          "Square44x44Logo.old.png", "Square44x44Logo.scale-400.jpg", "Square150x150Logo.scale-100.png"})
        phone.write(folder + "Assets/" + name, name);
    // The numbers are the sizes at scale 100, so the 44 logo gives 44 pixels at scale-100 and 88
    // at scale-200.
    const AppListEntry e = entry(
        {{QStringLiteral("Assets\\Square44x44Logo.png"), 44}, {QStringLiteral("Assets\\Square150x150Logo.png"), 150}});

    // The usable sizes are 44, 48 and 88. A side of 60 skips 44 and 48 and takes 88. A side of 300
    // also gets 88, although the second logo has a file of 150, because the first logo that has
    // files decides.
    const std::pair<double, const char*> cases[] = {
        {16, "Square44x44Logo.scale-100.png"}, // the smallest that is large enough
        {44, "Square44x44Logo.scale-100.png"},
        {48, "Square44x44Logo.targetsize-48.png"}, // plain before the unplated form of the same size
        {60, "Square44x44Logo.scale-200.png"},
        {300, "Square44x44Logo.scale-200.png"}, // none large enough: the largest; high contrast never
    };
    for (const auto& [side, expected] : cases) {
        SCOPED_TRACE(side);
        EXPECT_EQ(e.logo(QSizeF(side, side)).toStdString(), expected);
    }
}

TEST(Logo, UnqualifiedFileAndLetterCase)
{
    TestPhone phone;
    // The reference below is all lower case, so on a case-sensitive file system the folder and the
    // file must be matched without regard to case.
    phone.write(folder + "Assets/ApplicationIcon.PNG", "icon");
    EXPECT_EQ(entry({{QStringLiteral("assets\\applicationicon.png"), 100}}).logo(QSizeF(48, 48)).toStdString(), "icon");
}

TEST(Logo, NextLogoWhenTheFirstHasNoFiles)
{
    TestPhone phone;
    phone.write(folder + "Assets/Square150x150Logo.scale-100.png", "tile");
    // The first logo's folder exists but holds no file for it, the second's folder does not exist,
    // and the third is written with a forward slash; the first two must be passed over quietly.
    const AppListEntry e = entry({{QStringLiteral("Assets\\Square44x44Logo.png"), 44},
                                  {QStringLiteral("Missing\\Square30x30Logo.png"), 30},
                                  {QStringLiteral("Assets/Square150x150Logo.png"), 150}});
    EXPECT_EQ(e.logo(QSizeF(48, 48)).toStdString(), "tile");
}

// None of these reaches a file of the package, though each names one that exists.
TEST(Logo, PlaceholderForMissingLogosAndThoseOutsideThePackage)
{
    TestPhone phone;
    phone.write("C/Data/Programs/WindowsApps/Secret.png", "outside");
    phone.write(folder + "Assets/Real.png", "inside");
    // The link's path stays inside the package while its target does not, so examining the text of
    // the path is not enough.
    std::filesystem::create_symlink(phone.dir().path() / "C/Data/Programs/WindowsApps/Secret.png",
                                    phone.dir().path() / (folder + "Assets/Linked.png"));
    std::filesystem::create_directories(phone.dir().path() / "C/Data/Programs/WindowsApps/Elsewhere");
    phone.write("C/Data/Programs/WindowsApps/Elsewhere/Real.png", "outside");
    // Here the file itself is an ordinary one and a folder on the way to it is the link, so each
    // step of the path counts.
    std::filesystem::create_directory_symlink(phone.dir().path() / "C/Data/Programs/WindowsApps/Elsewhere",
                                              phone.dir().path() / (folder + "LinkedFolder"));

    // Being inside the package is not sufficient: "./Assets/Real.png" and the path with a doubled
    // backslash would lead to Real.png, yet dot parts and empty parts are refused as well.
    const char* paths[] = {
        "..\\Secret.png",
        "Assets\\..\\..\\Secret.png",
        "Assets/../Real.png",
        "./Assets/Real.png",
        "\\Data\\Programs\\WindowsApps\\Secret.png",
        "C:\\Data\\Programs\\WindowsApps\\Secret.png",
        "C:Secret.png",
        "Assets\\\\Real.png",
        "Assets\\Linked.png",
        "LinkedFolder\\Real.png",
        "Assets\\Absent.png",
        "",
    };
    for (const char* path : paths) {
        SCOPED_TRACE(path);
        EXPECT_TRUE(isPlaceholder(entry({{QString::fromLatin1(path), 44}}).logo(QSizeF(48, 48)), 48));
    }
    // The placeholder is square and takes the larger side in whole pixels, so 62.5 by 30 gives 63
    // by 63.
    EXPECT_TRUE(isPlaceholder(entry({}).logo(QSizeF(62.5, 30)), 63));
    // The plain path to the same Real.png works, which shows that the refusals above come from the
    // form of the path and not from the setup.
    EXPECT_EQ(entry({{QStringLiteral("Assets\\Real.png"), 44}}).logo(QSizeF(48, 48)).toStdString(), "inside");
}
