/*
 * Gives the conversion tests a known phone, language and time zone, writes the set to be converted
 * and reads back what the conversion produced. A test writes metadata and data into the set
 * folder, runs the conversion with a receiver that collects its progress, and then examines JSON
 * files and report blocks. Setup changes state of the whole process, the resource loader and TZ,
 * so teardown has to undo it for the tests that follow.
 */
#include "ConversionFixture.h"

#include "library/culture/CultureHelper.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <ctime>

namespace testing_support {

using namespace Karvello::ZelvrantConvert;

// The receiver points to this log, which must outlive the conversion. Adding takes the lock, so
// reports may arrive from any thread.
Helper::Progress ProgressLog::receiver()
{
    return [this](const OrvHelper::Progresses::ProgressInfo& info) {
        const std::lock_guard lock(m_mutex);
        m_reports.push_back(info);
    };
}

std::vector<OrvHelper::Progresses::ProgressInfo> ProgressLog::reports() const
{
    // The list is copied under the lock, so a caller can go through it while further reports come
    // in.
    const std::lock_guard lock(m_mutex);
    return m_reports;
}

QStringList ProgressLog::texts() const
{
    QStringList texts;
    for (const auto& info : reports())
        texts << info.Text;
    return texts;
}

void ConversionTest::SetUp()
{
    installNotes(phone);
    installWeather(phone);
    OrvHelper::CultureHelper::SetResourceLoader(std::make_shared<const platform::ResourceLoader>(
        QStringLiteral("en-US"), QStringLiteral(KARVELLO_SOURCE_DIR "/assets/strings")));
    // An unset variable and an empty one both read as empty, so whether it was set is kept
    // separately; teardown needs it to choose between restoring and removing.
    m_hadTz = qEnvironmentVariableIsSet("TZ");
    m_tz = qgetenv("TZ");
    // In POSIX notation the offset is what must be added to local time to get UTC, so -5:30 means
    // five and a half hours ahead: 10:00 UTC is 15:30 here.
    qputenv("TZ", "IST-5:30");
    // The C library works with the zone it has read, so it is told to read the variable again,
    // here and after restoring it.
    tzset();
}

void ConversionTest::TearDown()
{
    OrvHelper::CultureHelper::SetResourceLoader(nullptr);
    if (m_hadTz)
        qputenv("TZ", m_tz);
    else
        qunsetenv("TZ");
    tzset();
}

void ConversionTest::writeMetadata(const QList<SetApp>& apps, const QString& creationDate, const QString& extra) const
{
    QJsonArray list;
    for (const SetApp& app : apps)
        list.append(QJsonObject{
            {"PackageId", app.packageId}, {"DisplayName", app.displayName}, {"FamilyName", app.familyName}});
    const QJsonObject set{{"Name", "Test set"},
                          {"Apps", list},
                          {"Subtitle", "apps"},
                          {"DeviceModel", "Kestrel 650"},
                          {"DeviceName", "Marta's phone"},
                          {"CreationDate", creationDate}};
    QByteArray json = QJsonDocument(set).toJson();
    // The extra text goes in right behind the opening brace, followed by a comma, so it must be
    // complete members without a comma at the end. Working on the text also allows what a
    // QJsonObject cannot hold, such as a key that occurs twice.
    if (!extra.isEmpty())
        json.insert(json.indexOf('{') + 1, extra.toUtf8() + ",");
    sets.write("metadata.json", json);
}

void ConversionTest::writeData(const QList<std::pair<QString, QByteArray>>& entries) const
{
    writeZip(sets.path() / "data.zip", entries);
}

Helper::ConvertResult ConversionTest::convertWholeSet(std::stop_token token)
{
    return wait(Helper::ConvertToKarvelloBackupInfo(
        setFolder(), backupFolder(), QStringLiteral("Convert Error Report.txt"), token, progress.receiver()));
}

// Failures are recorded but do not stop the test: a file that cannot be parsed gives an empty
// object.
QJsonObject readJson(const std::filesystem::path& file)
{
    QFile in(QString::fromStdString(file.string()));
    EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << file;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(in.readAll(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << file << error.errorString().toStdString();
    return document.object();
}

QStringList reportBlocks(const std::filesystem::path& file)
{
    QFile in(QString::fromStdString(file.string()));
    EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << file;
    // Each block ends with its line of 38 hyphens between LF CR pairs, then the report's own CR LF.
    const QString end = QStringLiteral("\n\r") + QString(38, u'-') + QStringLiteral("\n\r\r\n");
    QString text = QString::fromUtf8(in.readAll());
    EXPECT_TRUE(text.endsWith(end)) << text.toStdString();
    QStringList blocks = text.split(end);
    // Since the text ends with the separator, the split leaves an empty part at the end: two
    // blocks give three parts. Removing it leaves just the blocks.
    blocks.removeLast();
    return blocks;
}

} // namespace testing_support
