#include "library/helpers/MathHelper.h"
#include "library/helpers/StorageHelperSizeText.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <limits>

using namespace OrvHelper;
using StorageHelper::Multiplier;
using StorageHelper::Units;

namespace {

// Every size text is checked in a locale whose decimal separator is a point, unless a test sets another.
class SizeText : public testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
};

struct SizeCase {
    quint64 size;
    Multiplier multiplier;
    const char* text;
};

TEST_F(SizeText, WorkedValues)
{
    constexpr quint64 kib6 = 1152921504606846976ull; // 1024^6
    const SizeCase cases[] = {
        {0, Multiplier::Kibi, "0 bytes"},
        {1, Multiplier::Kibi, "1 bytes"},
        {1023, Multiplier::Kibi, "1023 bytes"},
        {1024, Multiplier::Kibi, "1 KB"}, // exact: no decimals
        {1025, Multiplier::Kibi, "1.00 KB"},
        {1100, Multiplier::Kibi, "1.07 KB"},
        {1536, Multiplier::Kibi, "1.5 KB"},
        {1048575, Multiplier::Kibi, "1024.00 KB"}, // the unit is chosen before rounding
        {1048576, Multiplier::Kibi, "1 MB"},
        {5000000, Multiplier::Kibi, "4.77 MB"},
        {1073741823, Multiplier::Kibi, "1024.00 MB"},
        {kib6, Multiplier::Kibi, "1024 PB"}, // no unit above P
        {std::numeric_limits<quint64>::max(), Multiplier::Kibi, "16384.00 PB"},
        {999, Multiplier::Kilo, "999 bytes"},
        {1000, Multiplier::Kilo, "1 KB"},
        {1023, Multiplier::Kilo, "1.02 KB"},
        {1048576, Multiplier::Kilo, "1.05 MB"},
        {1005, Multiplier::Kilo, "1.01 KB"}, // 1.005: half away from zero, not to even
        {1025, Multiplier::Kilo, "1.03 KB"},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.size);
        EXPECT_EQ(
            StorageHelper::ConvertTheMeasurementUnitOfFileSize(c.size, true, 2, nullptr, std::nullopt, c.multiplier),
            QString::fromLatin1(c.text));
    }
}

TEST_F(SizeText, GivenUnitPlacesAndTexts)
{
    EXPECT_EQ(StorageHelper::ConvertTheMeasurementUnitOfFileSize(2048, true, 2, nullptr, Units::K), "2 KB");
    EXPECT_EQ(StorageHelper::ConvertTheMeasurementUnitOfFileSize(2048, true, 2, nullptr, Units::Byte), "2048 bytes");
    EXPECT_EQ(StorageHelper::ConvertTheMeasurementUnitOfFileSize(1, true, 2, nullptr, Units::M), "0.00 MB");
    EXPECT_EQ(StorageHelper::ConvertTheMeasurementUnitOfFileSize(1100, false), "1.07");
    EXPECT_EQ(StorageHelper::ConvertTheMeasurementUnitOfFileSize(1100, true, 0), "1 KB");
    EXPECT_EQ(StorageHelper::ConvertTheMeasurementUnitOfFileSize(1100, true, -1), "1.07421875 KB");
    EXPECT_EQ(StorageHelper::ConvertTheMeasurementUnitOfFileSize(1100, true, 12), "1.07421875 KB");

    StorageHelper::VolumeUnitsString texts;
    texts.KBString = QStringLiteral("Ko");
    texts.bytesString = QStringLiteral("octets");
    EXPECT_EQ(StorageHelper::ConvertTheMeasurementUnitOfFileSize(1536, true, 2, &texts), "1.5 Ko");
    EXPECT_EQ(StorageHelper::ConvertTheMeasurementUnitOfFileSize(10, true, 2, &texts), "10 octets");
    EXPECT_EQ(texts.GetUString(std::nullopt), "octets");
}

TEST_F(SizeText, NumberFollowsTheCurrentLanguage)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(StorageHelper::ConvertTheMeasurementUnitOfFileSize(1100), "1,07 KB");
    EXPECT_EQ(StorageHelper::ConvertTheMeasurementUnitOfFileSize(std::numeric_limits<quint64>::max()),
              "16384,00 PB"); // no digit grouping
}

TEST(SizeUnits, UnitSizes)
{
    EXPECT_EQ(StorageHelper::GetUnitSize(Multiplier::Kibi, Units::Byte), 1u);
    EXPECT_EQ(StorageHelper::GetUnitSize(Multiplier::Kibi, Units::P), 1125899906842624ull);
    EXPECT_EQ(StorageHelper::GetUnitSize(Multiplier::Kilo, Units::T), 1000000000000ull);
    EXPECT_EQ(StorageHelper::GetUnitSize(Multiplier::Kibi, Units::K, 1100).toString(QLocale::c()), "1.07421875");
    // Unrounded to 28 significant digits.
    EXPECT_EQ(StorageHelper::GetUnitSize(Multiplier::Kibi, Units::P, std::numeric_limits<quint64>::max())
                  .toString(QLocale::c()),
              "16383.99999999999999911182158");
}

TEST(MathHelper, PowWraps)
{
    EXPECT_EQ(MathHelper::Pow(quint64{2}, quint32{64}), 0u);
    EXPECT_EQ(MathHelper::Pow(quint64{2}, quint32{63}), 9223372036854775808ull);
    EXPECT_EQ(MathHelper::Pow(quint64{3}, quint32{0}), 1u);
    EXPECT_EQ(MathHelper::Pow(qint64{3}, qint32{0}), 1);
    EXPECT_EQ(MathHelper::Pow(qint64{-2}, qint32{3}), -8);
    EXPECT_EQ(MathHelper::Pow(qint64{2}, qint32{63}), std::numeric_limits<qint64>::min());
    EXPECT_EQ(MathHelper::Pow(qint64{2}, qint32{-3}), 8);
}

} // namespace
