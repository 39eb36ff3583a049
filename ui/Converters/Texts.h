#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace Karvello::Ui {

// The markup's way to texts: a resource key in, the text of the current language out (a missing text
// shows the default, else the key). get() is the library's LocalizedStringConverter, as every binding
// of a text to its key calls it. Markup shows every outside text as plain text.
class Texts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static Texts* create(QQmlEngine*, QJSEngine*);

    Q_INVOKABLE QString get(const QString& key, const QString& fallback = {}) const;
    // With values formatted in: {0} the first.
    Q_INVOKABLE QString format(const QString& key, const QStringList& values, const QString& fallback = {}) const;
    // The plural form for number, its values formatted in.
    Q_INVOKABLE QString plural(const QString& key, double number, const QStringList& values = {},
                               const QString& fallback = {}) const;

private:
    using QObject::QObject;
};

} // namespace Karvello::Ui
