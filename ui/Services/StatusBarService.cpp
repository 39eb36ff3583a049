/*
 * Each setter stores its value and emits the one changed() signal, so bound markup reads its
 * properties again whichever of them was set. Values are not compared first: setting an equal one
 * emits too.
 */
#include "StatusBarService.h"

#include <QQmlEngine>

namespace Karvello::Ui {

StatusBarService* StatusBarService::instance()
{
    static auto* bar = new StatusBarService();
    return bar;
}

StatusBarService* StatusBarService::create(QQmlEngine*, QJSEngine*)
{
    auto* bar = instance();
    QQmlEngine::setObjectOwnership(bar, QQmlEngine::CppOwnership);
    return bar;
}

void StatusBarService::setColors(const QColor& background, const QColor& foreground, double backgroundOpacity)
{
    m_background = background;
    m_foreground = foreground;
    m_backgroundOpacity = backgroundOpacity;
    emit changed();
}

void StatusBarService::setVisible(bool visible)
{
    m_visible = visible;
    emit changed();
}

void StatusBarService::setProgressText(const QString& text)
{
    m_progressText = text;
    emit changed();
}

void StatusBarService::setProgressValue(std::optional<double> value)
{
    // An empty optional makes the progress indeterminate, whereas 0 is a real value.
    m_progressValue = value;
    emit changed();
}

void StatusBarService::setProgressVisible(bool visible)
{
    m_progressVisible = visible;
    emit changed();
}

} // namespace Karvello::Ui
