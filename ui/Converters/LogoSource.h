#pragma once

#include <QByteArray>
#include <QString>

namespace Karvello::Ui {

// A logo's bytes as an address an image can show; empty for none, and for bytes that are no image
// (the row then shows its placeholder). Only the header is read, so it is cheap enough per row.
QString LogoSource(const QByteArray& logo);

} // namespace Karvello::Ui
