/*
 * Holds the state of a status bar that C++ code sets through the platform::StatusBar interface and
 * markup reads through properties. The properties have no WRITE accessor, so data flows one way,
 * from the setters to the markup, with changed() as the only notification. C++ and QML share one
 * object, reached through instance() and create().
 */
#pragma once

#include "platform/Notifications.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace Karvello::Ui {

// The phone's status bar, drawn at the top of the window: its colours (the window's own until some
// are set) and its progress indicator with a line of text and a value, or running without one.
class StatusBarService : public QObject, public platform::StatusBar {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool visible READ isVisible NOTIFY changed)
    Q_PROPERTY(bool hasColors READ hasColors NOTIFY changed)
    Q_PROPERTY(QColor background READ background NOTIFY changed)
    Q_PROPERTY(QColor foreground READ foreground NOTIFY changed)
    Q_PROPERTY(double backgroundOpacity READ backgroundOpacity NOTIFY changed)
    Q_PROPERTY(bool progressVisible READ progressVisible NOTIFY changed)
    Q_PROPERTY(QString progressText READ progressText NOTIFY changed)
    Q_PROPERTY(bool progressDeterminate READ progressDeterminate NOTIFY changed)
    Q_PROPERTY(double progressValue READ progressValue NOTIFY changed)
public:
    static StatusBarService* instance();
    static StatusBarService* create(QQmlEngine*, QJSEngine*);

    void setColors(const QColor& background, const QColor& foreground, double backgroundOpacity) override;
    void setVisible(bool visible) override;
    void setProgressText(const QString& text) override;
    void setProgressValue(std::optional<double> value) override;
    void setProgressVisible(bool visible) override;

    bool isVisible() const { return m_visible; }
    // The background alone decides. A default-constructed QColor is invalid, so this is false
    // until setColors() brings a valid background, and an invalid one makes it false again.
    bool hasColors() const { return m_background.isValid(); }
    QColor background() const { return m_background; }
    QColor foreground() const { return m_foreground; }
    double backgroundOpacity() const { return m_backgroundOpacity; }
    bool progressVisible() const { return m_progressVisible; }
    QString progressText() const { return m_progressText; }
    bool progressDeterminate() const { return m_progressValue.has_value(); }
    // Gives 0 both for no value and for a value of 0; progressDeterminate() tells the two apart.
    double progressValue() const { return m_progressValue.value_or(0); }

signals:
    void changed();

private:
    // Private, so that the QML engine cannot construct an instance of its own and has to go
    // through create().
    explicit StatusBarService(QObject* parent = nullptr) : QObject(parent) {}

    bool m_visible = true;
    QColor m_background;
    QColor m_foreground;
    double m_backgroundOpacity = 1;
    bool m_progressVisible = false;
    QString m_progressText;
    std::optional<double> m_progressValue;
};

} // namespace Karvello::Ui
