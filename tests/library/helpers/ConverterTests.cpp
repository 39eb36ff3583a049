#include "library/converters/BooleanToVisibilityConverter.h"
#include "library/converters/DateTimeConverters.h"
#include "library/converters/ImageConverters.h"
#include "library/converters/TextConverters.h"
#include "library/culture/CultureHelper.h"
#include "library/helpers/StorageHelperSizeText.h"
#include "support/TempDir.h"

#include "platform/Error.h"

#include <QBuffer>
#include <QDateTime>
#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>

using namespace OrvHelper;
using namespace OrvHelper::Converters;

namespace {

const QMetaType stringType = QMetaType::fromType<QString>();
const QMetaType intType = QMetaType::fromType<int>();
const QMetaType dateTimeType = QMetaType::fromType<QDateTime>();

QVariant convert(const ValueConverter& converter, const QVariant& value, QMetaType target = stringType,
                 const QVariant& parameter = {})
{
    return converter.Convert(value, target, parameter, {});
}

QVariant convertBack(const ValueConverter& converter, const QVariant& value, QMetaType target = stringType,
                     const QVariant& parameter = {})
{
    return converter.ConvertBack(value, target, parameter, {});
}

} // namespace

TEST(Converters, LocalizedTextsAreLookedUpOnlyForTextTargets)
{
    testing_support::TempDir dir;
    dir.write("en-US/Resources.json", R"({"ResourceLanguage": "en", "Views/Title": "Backups"})");
    CultureHelper::SetResourceLoader(std::make_shared<const platform::ResourceLoader>("en-US", dir.qpath()));
    const LocalizedStringConverter converter;

    EXPECT_EQ(convert(converter, "Views.Title"), "Backups");
    EXPECT_EQ(convert(converter, "Views.Title", stringType, "Fallback"), "Backups");
    EXPECT_EQ(convert(converter, "Views.Missing", stringType, "Fallback"), "Fallback");
    EXPECT_EQ(convert(converter, "Views.Missing"), "Views/Missing");
    EXPECT_EQ(convert(converter, "", stringType, "Fallback"), "Fallback");
    EXPECT_EQ(convert(converter, 5, stringType, "Fallback"), "Fallback");
    EXPECT_FALSE(convert(converter, {}).isValid());

    EXPECT_EQ(convert(converter, "Views.Title", intType, "Fallback"), "Fallback");
    EXPECT_EQ(convert(converter, "Views.Title", intType, ""), "Views.Title");
    EXPECT_FALSE(convert(converter, 5, intType).isValid());

    EXPECT_EQ(convertBack(converter, "text"), "text");
    EXPECT_FALSE(convertBack(converter, 5).isValid());
    CultureHelper::SetResourceLoader(nullptr);
}

TEST(Converters, BooleanToVisibility)
{
    const BooleanToVisibilityConverter converter;
    const std::pair<QVariant, Visibility> forward[] = {
        {true, Visibility::Visible}, {false, Visibility::Collapsed},  {{}, Visibility::Collapsed},
        {1, Visibility::Collapsed},  {"true", Visibility::Collapsed},
    };
    for (const auto& [value, expected] : forward)
        EXPECT_EQ(convert(converter, value).value<Visibility>(), expected) << value.typeName();

    EXPECT_EQ(convertBack(converter, QVariant::fromValue(Visibility::Visible)), true);
    EXPECT_EQ(convertBack(converter, QVariant::fromValue(Visibility::Collapsed)), false);
    EXPECT_EQ(convertBack(converter, true), false);
    EXPECT_EQ(convertBack(converter, {}), false);
}

TEST(Converters, FileSizesOfSixtyFourBitCountsOnly)
{
    const FileSizeToStringConverter converter;
    const QString kilobytes = StorageHelper::ConvertTheMeasurementUnitOfFileSize(1536, true, 2);
    EXPECT_TRUE(kilobytes.endsWith(" KB")) << kilobytes.toStdString();
    EXPECT_EQ(convert(converter, qint64(1536)), kilobytes);
    EXPECT_EQ(convert(converter, quint64(1536)), kilobytes);
    EXPECT_EQ(convert(converter, qint64(-1)), StorageHelper::ConvertTheMeasurementUnitOfFileSize(~quint64(0)));

    EXPECT_EQ(convert(converter, 1536, stringType, "n/a"), "n/a");
    EXPECT_EQ(convert(converter, 1536), "");
    EXPECT_EQ(convert(converter, {}, stringType, 7), 7);
    EXPECT_THROW(convertBack(converter, "1.50 KB"), platform::Error);
}

TEST(Converters, StringFormat)
{
    const StringFormatConverter converter;
    EXPECT_EQ(convert(converter, 5), 5);
    EXPECT_EQ(convert(converter, 5, stringType, "Size: {0}"), "Size: 5");
    EXPECT_EQ(convert(converter, {}, stringType, "[{0}]"), "[]");
    EXPECT_THROW(convert(converter, 5, stringType, 3), platform::Error);
    EXPECT_EQ(convertBack(converter, "Size: 5", stringType, "Size: {0}"), "Size: 5");
}

TEST(Converters, DatesBetweenUniversalAndLocalTime)
{
    // A zone without summer time, away from UTC, so that local and universal times differ.
    setenv("TZ", "<+0530>-5:30", 1);
    tzset();
    const QDateTime utc(QDate(2024, 3, 5), QTime(22, 45, 10), Qt::UTC);

    const DateTimeUTCToLocalConverter local;
    const QDateTime shown = convert(local, utc, dateTimeType).toDateTime();
    EXPECT_EQ(shown.timeSpec(), Qt::LocalTime);
    EXPECT_EQ(shown.time(), QTime(4, 15, 10));
    EXPECT_EQ(shown, utc);
    EXPECT_EQ(convertBack(local, shown, dateTimeType).toDateTime().timeSpec(), Qt::UTC);
    EXPECT_FALSE(convert(local, {}, dateTimeType).isValid());
    EXPECT_FALSE(convert(local, "2024-03-05", dateTimeType).isValid());

    const DateTimeUTCToLocalStringConverter text;
    EXPECT_EQ(convert(text, utc, stringType, "yyyy-MM-dd HH.mm.ss"), "2024-03-06 04.15.10");
    EXPECT_EQ(convertBack(text, "2024-03-06 04.15.10", dateTimeType, "yyyy-MM-dd HH.mm.ss"), utc);
    EXPECT_EQ(convertBack(text, "24-03-06 04.15.10", dateTimeType, "yy-MM-dd HH.mm.ss"), utc);
    // A text that names its zone is read in that zone.
    EXPECT_EQ(convertBack(text, "24-03-05 22.45.10 UTC", dateTimeType, "yy-MM-dd HH.mm.ss t"), utc);
    // The locale's general format shows the year whole and the seconds, and reads back exactly; the
    // locale's other usual forms read back too, to what they show.
    for (const char* name : {"en_US", "de_DE", "ru_RU"}) {
        const QLocale locale(name);
        QLocale::setDefault(locale);
        const QString defaultText = convert(text, utc).toString();
        EXPECT_TRUE(defaultText.contains("2024")) << defaultText.toStdString();
        EXPECT_TRUE(defaultText.contains("15:10")) << defaultText.toStdString();
        EXPECT_EQ(convertBack(text, defaultText, dateTimeType).toDateTime(), utc) << defaultText.toStdString();
        const QDateTime shown = utc.toLocalTime();
        struct Form {
            QString text;
            QDateTime read;
        };
        const Form forms[] = {
            {locale.toString(shown, QLocale::LongFormat), utc},
            {locale.toString(shown.date(), QLocale::LongFormat), QDateTime(shown.date(), QTime(0, 0)).toUTC()},
            {shown.toString(Qt::ISODate), utc},
            // A year of two digits is one of the century that ends in 2049.
            {locale.toString(shown, QLocale::ShortFormat), QDateTime(shown.date(), QTime(4, 15)).toUTC()},
            {locale.toString(shown.addYears(-50), QLocale::ShortFormat),
             QDateTime(shown.date().addYears(-50), QTime(4, 15)).toUTC()},
        };
        for (const Form& form : forms)
            EXPECT_EQ(convertBack(text, form.text, dateTimeType).toDateTime(), form.read)
                << name << ": " << form.text.toStdString();
    }
    QLocale::setDefault(QLocale::system());
    EXPECT_FALSE(convert(text, QDateTime(), stringType).isValid());

    const QDateTime zero(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
    EXPECT_EQ(convertBack(text, "", dateTimeType), zero);
    EXPECT_EQ(convertBack(text, "not a date", dateTimeType), zero);
    EXPECT_EQ(convertBack(text, 5, dateTimeType), zero);
    EXPECT_FALSE(convertBack(text, "", QMetaType::fromType<std::optional<QDateTime>>()).isValid());
    EXPECT_FALSE(convertBack(text, "not a date", stringType).isValid());

    unsetenv("TZ");
    tzset();
}

TEST(Converters, ImageBytes)
{
    QImage image(2, 2, QImage::Format_ARGB32);
    image.fill(qRgba(1, 2, 3, 255));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");

    const BytesBitmapImageConverter bitmap;
    EXPECT_EQ(convert(bitmap, png).value<QImage>().size(), QSize(2, 2));
    EXPECT_FALSE(convert(bitmap, QByteArray("junk")).isValid());
    EXPECT_FALSE(convert(bitmap, "a string").isValid());
    EXPECT_THROW(convertBack(bitmap, png), platform::Error);

    const BytesWriteableBitmapConverter writable;
    const QImage decoded = convert(writable, png).value<QImage>();
    EXPECT_EQ(decoded.format(), QImage::Format_ARGB32);
    EXPECT_EQ(convertBack(writable, decoded).toByteArray().size(), 2 * 2 * 4);
    EXPECT_FALSE(convertBack(writable, QImage()).isValid());
    EXPECT_FALSE(convertBack(writable, png).isValid());
}
