#pragma once

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace Karvello::Ui {

// The code of the settings page (SettingsPage.qml): which of its sections a navigation asks for.
class SettingsPage : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(SettingsPageCode)
public:
    using QObject::QObject;

    // The section to show for the navigation parameter: a number, or a text that holds one as it is
    // or as JSON ("1", "\"1\""). One past the last section or more is the last; -1 when the parameter
    // names none (absent, not a number, negative) or there are no sections, and the page keeps its
    // first section.
    Q_INVOKABLE int OnNavigatedTo(const QVariant& parameter, int sectionCount) const;
};

} // namespace Karvello::Ui
