#include "RunReport.h"

#include "engine/ErrorText.h"
#include "engine/LocalDates.h"

#include "library/helpers/ReportHelper.h"
#include "library/helpers/StorageHelperReCreate.h"

#include <QDateTime>

namespace Karvello {

namespace {

// Line feed then carriage return, kept inside the one line as the reports have always had it.
const QString lfcr = QStringLiteral("\n\r");

QString messageOf(const std::exception_ptr& error)
{
    return Helper::ErrorMessage(error).value_or(QString());
}

} // namespace

RunReport::RunReport()
    : m_format(generalDateTimeFormat(m_locale)),
      m_fileName(
          OrvHelper::StorageHelper::CleanName(QStringLiteral("Backup Report - ") + now() + QStringLiteral(".txt")))
{}

QString RunReport::now() const
{
    return m_locale.toString(QDateTime::currentDateTime(), m_format);
}

void RunReport::missingDataFolder(const AppInfoCached& app)
{
    m_lines << now() + QStringLiteral(" - Cannot Get dataFolder. app DisplayName: ") + app.DisplayName() +
                   QStringLiteral(" , PackageFullname: ") + app.FullName();
}

void RunReport::backupError(const AppInfoCached& app, const std::exception_ptr& error)
{
    m_lines << now() + QStringLiteral(" - Exception : Cannot create backup. app DisplayName: ") + app.DisplayName() +
                   QStringLiteral(" , PackageFullname: ") + app.FullName() + lfcr + messageOf(error) + lfcr +
                   Helper::ErrorFullText(error);
}

void RunReport::canceled()
{
    m_lines << now() + QStringLiteral(" - Canceled");
}

void RunReport::saveError(const std::exception_ptr& error)
{
    m_lines << now() + QStringLiteral(" - Exception : Cannot save backup info! ") + messageOf(error) + lfcr +
                   Helper::ErrorFullText(error);
}

void RunReport::writeTo(const platform::StorageFolder& folder) const
{
    OrvHelper::ReportHelper::ReportToFile(folder, m_fileName, platform::CreationCollisionOption::OpenIfExists, m_lines);
}

} // namespace Karvello
