#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// The library's converters as the markup declares and calls them: each keeps no state and asks the
// library's converter of the same name, so that a value reads in the markup as it reads everywhere.
namespace Karvello::Ui {

// Whether an element bound through it is shown: only a boolean true shows it; false, none or any
// other value collapses it.
class BooleanToVisibilityConverter : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    using QObject::QObject;

    Q_INVOKABLE bool convert(const QVariant& value) const;
};

// A logo's image bytes as the address of the image they decode to, for an Image's source; empty for
// none and for bytes that decode to no image, so that the element shows its placeholder. Each image
// is decoded once and kept, by its bytes, for every element that shows it.
class BytesBitmapImageConverter : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    using QObject::QObject;

    Q_INVOKABLE QString convert(const QVariant& value) const;
};

} // namespace Karvello::Ui
