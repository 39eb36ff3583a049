#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace kit {

// One entry of the menu: the page it leads to (with its parameter), its label and its icon. It shows
// only while it is visible and its page is compiled in; the menu checks the entry of the current page.
class HamburgerButtonInfo : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString pageType READ PageType WRITE setPageType NOTIFY changed)
    Q_PROPERTY(QVariant pageParameter MEMBER m_pageParameter NOTIFY changed)
    Q_PROPERTY(QString label MEMBER m_label NOTIFY changed)
    Q_PROPERTY(QString icon MEMBER m_icon NOTIFY changed)
    Q_PROPERTY(bool visible READ Visibility WRITE setVisibility NOTIFY changed)
    Q_PROPERTY(bool isChecked READ IsChecked WRITE setIsChecked NOTIFY changed)
    Q_PROPERTY(bool isEnabled READ IsEnabled WRITE setIsEnabled NOTIFY changed)
public:
    using QObject::QObject;

    QString PageType() const { return m_pageType; }
    void setPageType(const QString& pageType);
    QVariant PageParameter() const { return m_pageParameter; }
    bool Visibility() const { return m_visible; }
    void setVisibility(bool visible);
    bool IsChecked() const { return m_checked; }
    void setIsChecked(bool checked);
    bool IsEnabled() const { return m_enabled; }
    void setIsEnabled(bool enabled);

signals:
    void changed();

private:
    QString m_pageType;
    QVariant m_pageParameter;
    QString m_label;
    QString m_icon;
    bool m_visible = true;
    bool m_checked = false;
    bool m_enabled = true;
};

} // namespace kit
