#pragma once

#include "ui/kit/ViewModelBase.h"

#include <QtQml/qqmlregistration.h>

namespace Karvello::Ui {

// The main page's view model: the ways on to the application list and the settings and about sections.
// A way shows only when its page is there.
class MainPageViewModel : public kit::ViewModelBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool canGotoAppsList READ CanGotoAppsList CONSTANT)
    Q_PROPERTY(bool canGotoSettings READ CanGotoSettings CONSTANT)
public:
    using ViewModelBase::ViewModelBase;

    bool CanGotoAppsList() const;
    bool CanGotoSettings() const;

    Q_INVOKABLE void GotoAppsList();
    // The settings page with its settings section (0) or its about section (1).
    Q_INVOKABLE void GotoSettings();
    Q_INVOKABLE void GotoAbout();

    QCoro::Task<> OnNavigatedToAsync(QVariant parameter, kit::NavigationMode mode, QVariantHash state) override;
};

} // namespace Karvello::Ui
