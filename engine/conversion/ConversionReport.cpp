// The plain-text error report of a run: one block for each application that failed.
#include "ConversionSteps.h"

#include "engine/ErrorText.h"
#include "engine/LocalDates.h"

#include "library/helpers/ReportHelper.h"
#include "library/helpers/StorageHelperReCreate.h"

#include <QDateTime>

namespace Karvello::ZelvrantConvert::Helper {

namespace {

// The local date and time in the current language's general form.
QString now()
{
    const QLocale locale;
    return locale.toString(QDateTime::currentDateTime(), generalDateTimeFormat(locale));
}

// Line feed before carriage return, as the reports have always been written.
const QString blockEnd = QStringLiteral("\n\r--------------------------------------\n\r");

} // namespace

ErrorReportFile::ErrorReportFile(platform::StorageFolder folder, const QString& fileName)
    : m_folder(std::move(folder)),
      m_fileName(OrvHelper::StorageHelper::CleanName(fileName))
{}

void ErrorReportFile::append(const DataBackupInfo& app, const std::exception_ptr& error)
{
    // What a person reads of the error, then its details. One substitution pass, so that a "%1" in a
    // name stays as it is.
    const QString told = Karvello::Helper::ErrorMessage(error).value_or(QString()) + QStringLiteral("\n\r") +
                         Karvello::Helper::ErrorFullText(error);
    const QString block =
        QStringLiteral("%1 '%2' (%3) %4").arg(now(), app.DisplayName, app.FamilyName, told) + blockEnd;
    if (m_file) {
        OrvHelper::ReportHelper::ReportToFile(m_folder, m_file->name(), platform::CreationCollisionOption::OpenIfExists,
                                              {block});
        return;
    }
    m_file = OrvHelper::ReportHelper::ReportToFile(m_folder, m_fileName,
                                                   platform::CreationCollisionOption::GenerateUniqueName, {block});
}

} // namespace Karvello::ZelvrantConvert::Helper
