// A package's logo as bytes, a stream, an image and a file.
#include "PhoneApps.h"

#include "support/TempDir.h"

#include "engine/Logos.h"
#include "engine/Packages.h"

#include <gtest/gtest.h>

using namespace testing_support;
namespace KH = Karvello::KarvelloHelper;

TEST(Logos, TheEntrysLogoInEveryForm)
{
    TestPhone phone;
    installNotes(phone);
    installWeather(phone);
    const auto notes = KH::GetPackageByFamilyName(notesFamily);

    EXPECT_EQ(KH::GetLogoAsByteArry(notes), notesLogo);
    const auto stream = KH::GetLogoStream(notes);
    ASSERT_TRUE(stream);
    EXPECT_EQ(stream->readAll(), notesLogo);

    // The weather application has no icon file: the placeholder, a real image of the size asked for.
    const auto weather = KH::GetPackageByFamilyName(weatherName);
    const std::optional<QImage> image = KH::GetLogo(weather);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), QSize(48, 48));
    // Not an image: no bitmap.
    EXPECT_FALSE(KH::GetLogo(notes));

    TempDir out;
    out.write("logo.png", QByteArray(1000, 'x'));
    const auto saved = KH::SaveLogo(*notes, KH::DefaultLogoSize(), platform::StorageFolder::fromPath(out.qpath()),
                                    QStringLiteral("logo.png"), 4, {});
    ASSERT_TRUE(saved);
    EXPECT_EQ(out.read("logo.png"), notesLogo);

    platform::Package entryless = *notes;
    entryless.appListEntries.clear();
    EXPECT_FALSE(KH::GetLogoAsByteArry(entryless));
    EXPECT_FALSE(KH::GetLogoStream(entryless));
    EXPECT_FALSE(KH::SaveLogo(entryless, KH::DefaultLogoSize(), platform::StorageFolder::fromPath(out.qpath()),
                              QStringLiteral("none.png"), 4, {}));
    EXPECT_FALSE(std::filesystem::exists(out.path() / "none.png"));
    EXPECT_FALSE(KH::GetLogoAsByteArry(std::nullopt));
    EXPECT_FALSE(KH::GetLogo(std::nullopt));
}
