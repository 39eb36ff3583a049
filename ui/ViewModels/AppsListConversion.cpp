// The application list's conversion of the Zelvrant backup sets of a folder into Karvello backups.
#include "AppsListPageModel.h"
#include "ConversionOutcome.h"

#include "engine/conversion/ZelvrantConvert.h"

#include "library/culture/CultureHelper.h"
#include "library/ui/UI.h"

namespace Karvello::Ui {

using OrvHelper::CultureHelper::L;

// A no or a closed picker ends the command before anything is converted. The page's own state is
// not used, so nothing here depends on the page outliving the dialogs.
QCoro::Task<> AppsListPageModel::ConvertFromZelvrant()
{
    using namespace OrvHelper;
    const QString title = L(QStringLiteral("ConvertFromZelvrant"));
    if (!co_await UI::ShowMessageYesNo(L(QStringLiteral("AskConvertFromZelvrant")), title, L(QStringLiteral("Yes")),
                                       L(QStringLiteral("No"))))
        co_return;
    const std::optional<QString> picked = co_await ConversionOutcome::pickSetFolder();
    if (!picked)
        co_return;
    // The backup folder, the stop token and the progress arrive as arguments from the run; only
    // the picked path is fixed here. It is captured by value and becomes a folder object only when
    // the conversion is called, so an error from opening it arises inside that call.
    co_await ConversionOutcome::run(
        [picked = *picked](platform::StorageFolder backupFolder, std::stop_token token,
                           ConversionOutcome::Progress progress) {
            return ZelvrantConvert::Helper::ConvertToKarvelloBackupInfo(
                platform::StorageFolder::fromPath(picked), backupFolder, ConversionOutcome::ErrorReportFileName, token,
                progress);
        },
        ConversionOutcome::Command::WholeSet);
}

} // namespace Karvello::Ui
