#pragma once

#include "AboutPartViewModel.h"
#include "SettingsPartViewModel.h"

#include "ui/kit/ViewModelBase.h"

#include <QtQml/qqmlregistration.h>

namespace Karvello::Ui {

// The settings page's view model: its settings section and its about section, made with it.
class SettingsPageViewModel : public kit::ViewModelBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Karvello::Ui::SettingsPartViewModel* settingsPartViewModel READ SettingsPartViewModel CONSTANT)
    Q_PROPERTY(Karvello::Ui::AboutPartViewModel* aboutPartViewModel READ AboutPartViewModel CONSTANT)
public:
    explicit SettingsPageViewModel(QObject* parent = nullptr);

    Karvello::Ui::SettingsPartViewModel* SettingsPartViewModel() const { return m_settingsPart; }
    Karvello::Ui::AboutPartViewModel* AboutPartViewModel() const { return m_aboutPart; }

    // Gives the page back its menu when it was full screen, hands the parameter to the page and looks
    // at the backup folder.
    QCoro::Task<> OnNavigatedToAsync(QVariant parameter, kit::NavigationMode mode, QVariantHash state) override;

signals:
    // The page was shown with this navigation parameter.
    void navigatedTo(const QVariant& parameter);

private:
    Karvello::Ui::SettingsPartViewModel* m_settingsPart;
    Karvello::Ui::AboutPartViewModel* m_aboutPart;
};

} // namespace Karvello::Ui
