#pragma once

#include "ViewModelBase.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <vector>

class QQmlEngine;
class QJSEngine;

namespace kit {

// Navigation by page type with an optional parameter, over the frame that the shell attaches (a
// StackView offering the functions pushPage(url) and replacePage(url), each returning the new page,
// and popPage()). A page type is the base name of its markup: "MainPage" is Views/MainPage.qml.
// A page whose `navigationCacheMode` is "Disabled" is made anew each time it is shown.
class NavigationService : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString currentPageType READ CurrentPageType NOTIFY currentPageChanged)
    Q_PROPERTY(QQuickItem* currentPage READ currentPage NOTIFY currentPageChanged)
    Q_PROPERTY(bool canGoBack READ CanGoBack NOTIFY currentPageChanged)
public:
    static NavigationService* instance();
    static NavigationService* create(QQmlEngine*, QJSEngine*);

    // Where the pages' markup is found; "qrc:/Karvello/Views/" unless a test points elsewhere.
    void setPageRoot(const QString& root) { m_pageRoot = root; }

    Q_INVOKABLE void attachFrame(QQuickItem* frame);

    // True when the page was shown; false when the current page kept itself (its view model or its
    // cancel function said so).
    QCoro::Task<bool> NavigateAsync(QString pageType, QVariant parameter = {});
    // The same, the page shown in place of the current one, which Back then does not return to (a
    // page that only leads into the application, such as the welcome page, leaves so).
    QCoro::Task<bool> NavigateReplacingAsync(QString pageType, QVariant parameter = {});
    QCoro::Task<bool> GoBackAsync();
    QCoro::Task<> RefreshAsync(std::optional<QVariant> parameter = std::nullopt);

    Q_INVOKABLE void Navigate(const QString& pageType, const QVariant& parameter = {});
    Q_INVOKABLE void GoBack();
    Q_INVOKABLE void Refresh();
    // Forgets the pages kept for going back, other than the current one; keepState is accepted for
    // the callers' sake and changes nothing.
    void ClearCache(bool keepState = false);

    QString CurrentPageType() const;
    QQuickItem* currentPage() const;
    bool CanGoBack() const { return m_stack.size() > 1; }
    // The view model of the current page, or null.
    ViewModelBase* currentViewModel() const;

signals:
    void currentPageChanged();

private:
    struct Entry {
        QString pageType;
        QVariant parameter;
        QPointer<QQuickItem> page;
    };

    explicit NavigationService(QObject* parent = nullptr);
    bool leaveCurrent(NavigationMode mode);
    QCoro::Task<bool> navigate(QString pageType, QVariant parameter, bool replaceCurrent);
    QQuickItem* show(const char* function, const QString& pageType);
    void arrive(const Entry& entry, NavigationMode mode);

    QPointer<QQuickItem> m_frame;
    QString m_pageRoot = QStringLiteral("qrc:/Karvello/Views/");
    std::vector<Entry> m_stack;
};

} // namespace kit
