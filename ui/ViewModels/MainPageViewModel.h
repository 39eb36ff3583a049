#pragma once

#include "ui/kit/ViewModelBase.h"

#include <QtQml/qqmlregistration.h>

namespace Karvello::Ui {

// The main page's view model: the ways on to the application list and the settings and about sections.
class MainPageViewModel : public kit::ViewModelBase {
    Q_OBJECT
    QML_ELEMENT
public:
    using ViewModelBase::ViewModelBase;

    Q_INVOKABLE void GotoAppsList();
    // The settings page with its settings section (0) or its about section (1).
    Q_INVOKABLE void GotoSettings();
    Q_INVOKABLE void GotoAbout();

    QCoro::Task<> OnNavigatedToAsync(QVariant parameter, kit::NavigationMode mode, QVariantHash state) override;
};

} // namespace Karvello::Ui
