#pragma once

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace kit {

// Value when the input equals When, else Otherwise. The markup names each use by what it does, as
// FalseWhenTrueConverter, which gives false for true and true for anything else.
class ValueWhenConverter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant value MEMBER Value)
    Q_PROPERTY(QVariant otherwise MEMBER Otherwise)
    Q_PROPERTY(QVariant when MEMBER When)
public:
    using QObject::QObject;

    QVariant Value;
    QVariant Otherwise;
    QVariant When;

    Q_INVOKABLE QVariant convert(const QVariant& value) const;
};

} // namespace kit
