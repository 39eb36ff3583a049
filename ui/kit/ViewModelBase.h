#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace kit {

class NavigationService;

class Navigation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Only the modes are of use.")
public:
    enum Mode { New, Back, Forward, Refresh };
    Q_ENUM(Mode)
};
using NavigationMode = Navigation::Mode;

// Handed to a page's view model before the page is left; setting Cancel keeps the page.
// It is read when the view model's hook first suspends or returns.
struct NavigatingEventArgs {
    NavigationMode NavigationMode = Navigation::New;
    bool Cancel = false;
};

// The base of every page's view model. Pages declare theirs in their markup as `viewModel`; the
// navigation service calls the two hooks as the page is shown and left.
class ViewModelBase : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A page declares a view model of its own kind.")
public:
    explicit ViewModelBase(QObject* parent = nullptr);

    NavigationService* NavigationService() const;
    // The string-keyed store that the pages share.
    static QVariantHash& SessionState();

    // parameter and state are taken by value: the hooks may outlive the navigation that started them.
    virtual QCoro::Task<> OnNavigatedToAsync(QVariant parameter, NavigationMode mode, QVariantHash state);
    virtual QCoro::Task<> OnNavigatingFromAsync(std::shared_ptr<NavigatingEventArgs> args);

protected:
    // Stores value and emits changed when it differs from what is stored; answers whether it did.
    template <typename T, typename Owner> bool update(T& storage, const T& value, void (Owner::*changed)())
    {
        if (storage == value)
            return false;
        storage = value;
        emit(static_cast<Owner*>(this)->*changed)();
        return true;
    }
};

} // namespace kit
