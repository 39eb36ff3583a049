#pragma once

#include "platform/Notifications.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <vector>

class QQmlEngine;
class QJSEngine;

namespace Karvello::Ui {

// The toasts drawn in the window, newest last: each stays some seconds (a long one longer) or until
// it is dismissed. A toast with the tag and group of one shown replaces it; past the few that fit,
// the oldest goes.
class Toasts : public QAbstractListModel, public platform::ToastNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role { IdRole = Qt::UserRole + 1, TitleRole, BodyRole, SymbolRole, ImageRole, LaunchRole };
    static constexpr int maxShown = 3;
    static constexpr int shortMs = 6000;
    static constexpr int longMs = 25000;

    static Toasts* instance();
    static Toasts* create(QQmlEngine*, QJSEngine*);

    // Any thread; the toast appears from the interface thread.
    void show(const platform::ToastNotification& toast) override;
    Q_INVOKABLE void dismiss(int id);

    int count() const { return static_cast<int>(m_toasts.size()); }
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    struct Toast {
        int id;
        QString tag;
        QString group;
        QString title;
        QString body;
        QString symbol;
        QString image;
        QString launch;
    };

    explicit Toasts(QObject* parent = nullptr) : QAbstractListModel(parent) {}
    void add(const platform::ToastNotification& toast);
    void removeAt(int row);

    std::vector<Toast> m_toasts;
    int m_nextId = 1;
};

} // namespace Karvello::Ui
