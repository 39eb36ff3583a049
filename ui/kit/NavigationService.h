#pragma once

#include "ViewModelBase.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <vector>

class QQmlEngine;
class QJSEngine;

namespace kit {

// Navigation by page type with an optional parameter, over the frame that the shell attaches (one
// offering makePage(url), which makes a page off screen, showPage(page, returning) and dropPage(page)).
// A page type is the base name of its markup: "MainPage" is Views/MainPage.qml. A page whose
// `navigationCacheMode` is "Enabled" or "Required" is made once and shown again on every later visit,
// New, Back or Forward, until the cache is cleared or a refresh makes it anew; any other page is made
// anew each time it is shown, and goes once it is left.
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
    // Forgets the kept pages other than the current one, so that every later visit makes its page
    // anew; keepState is accepted for the callers' sake and changes nothing.
    void ClearCache(bool keepState = false);

    QString CurrentPageType() const;
    QQuickItem* currentPage() const;
    bool CanGoBack() const { return m_stack.size() > 1; }
    // The view model of the current page, or null.
    ViewModelBase* currentViewModel() const;

signals:
    void currentPageChanged();

private:
    // A visit: only the current one holds its page; the others are shown again from the kept pages or
    // made anew.
    struct Entry {
        QString pageType;
        QVariant parameter;
        QPointer<QQuickItem> page;
    };

    explicit NavigationService(QObject* parent = nullptr);
    bool leaveCurrent(NavigationMode mode);
    QCoro::Task<bool> navigate(QString pageType, QVariant parameter, bool replaceCurrent);
    // The kept page of the type, else a new one (kept when its cache mode asks); null without a frame.
    QQuickItem* pageFor(const QString& pageType, bool fresh);
    // Brings the page in over the current one, which goes unless it is kept.
    void show(QQuickItem* page, bool returning);
    void dropUnlessKept(QQuickItem* page);
    void arrive(const Entry& entry, NavigationMode mode);

    QPointer<QQuickItem> m_frame;
    QString m_pageRoot = QStringLiteral("qrc:/Karvello/Views/");
    std::vector<Entry> m_stack;
    QHash<QString, QPointer<QQuickItem>> m_kept;
};

} // namespace kit
