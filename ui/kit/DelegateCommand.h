#pragma once

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace kit {

// A command over an action and an optional can-execute test. Execute() runs the action only when the
// test answers true at that moment. Pages bind their buttons' enabled state to the view models' flags.
class DelegateCommand : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Commands are made by the view models.")
public:
    DelegateCommand(std::function<void(const QVariant&)> action, std::function<bool(const QVariant&)> canExecute,
                    QObject* parent);
    DelegateCommand(std::function<void()> action, std::function<bool()> canExecute, QObject* parent);
    explicit DelegateCommand(std::function<void()> action, QObject* parent);

    Q_INVOKABLE bool CanExecute(const QVariant& parameter = {}) const;
    Q_INVOKABLE void Execute(const QVariant& parameter = {});
    void RaiseCanExecuteChanged() { emit CanExecuteChanged(); }

signals:
    void CanExecuteChanged();

private:
    std::function<void(const QVariant&)> m_action;
    std::function<bool(const QVariant&)> m_canExecute;
};

} // namespace kit
