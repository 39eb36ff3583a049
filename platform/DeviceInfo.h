#pragma once

#include <QString>

namespace platform::DeviceInfo {

// The device's name as its owner knows it (the host name here).
QString friendlyName();
// The maker's product name of the device, from the firmware's tables where they are readable.
QString systemProductName();

} // namespace platform::DeviceInfo
