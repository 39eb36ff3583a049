#pragma once

#include <QString>
#include <QStringList>

namespace Karvello::Ui {

// What a toast's notification document asks to show.
struct ToastContent {
    // The texts of the binding, in order: one line, or a title and its content.
    QStringList texts;
    // The first image's source, as written ("ms-appx:///assets/symbol_ok.png").
    QString imageSource;
    bool longDuration = false;
    QString launch;
};

// Reads the document; a document that does not parse gives what was read before the fault.
ToastContent parseToast(const QString& xml);

// The picture of a toast: one of the application's two symbols ("ok", "error"), drawn by the toast
// layer, or for any other image of the application's own, its compiled-in resource.
struct ToastImage {
    QString symbol;
    QString source;
};
ToastImage toastImage(const QString& imageSource);

} // namespace Karvello::Ui
