#include "ViewModelBase.h"

#include "NavigationService.h"

namespace kit {

ViewModelBase::ViewModelBase(QObject* parent) : QObject(parent) {}

NavigationService* ViewModelBase::NavigationService() const
{
    return kit::NavigationService::instance();
}

QVariantHash& ViewModelBase::SessionState()
{
    static QVariantHash state;
    return state;
}

QCoro::Task<> ViewModelBase::OnNavigatedToAsync(QVariant, NavigationMode, QVariantHash)
{
    co_return;
}

QCoro::Task<> ViewModelBase::OnNavigatingFromAsync(std::shared_ptr<NavigatingEventArgs>)
{
    co_return;
}

} // namespace kit
