#pragma once

#include "Decimal.h"

#include <QString>

#include <optional>

// The size text shown everywhere: a byte count as a number of bytes, KB, MB, GB, TB or PB.
namespace OrvHelper::StorageHelper {

enum class Units : qint32 { Byte = 0, K = 1, M = 2, G = 3, T = 4, P = 5 };
enum class Multiplier : quint64 { Kibi = 1024, Kilo = 1000 };

// The texts of the units, the same for both multipliers.
struct VolumeUnitsString {
    QString bytesString = QStringLiteral("bytes");
    QString KBString = QStringLiteral("KB");
    QString MBString = QStringLiteral("MB");
    QString GBString = QStringLiteral("GB");
    QString TBString = QStringLiteral("TB");
    QString PBString = QStringLiteral("PB");

    // K to P their own texts; Byte, none or any other value bytesString.
    const QString& GetUString(std::optional<Units> unit) const;
};

// The unit's size in bytes: multiplier to the power of the unit's number.
quint64 GetUnitSize(Multiplier multiplier, Units mUnit);
// sizeInBytes in that unit, unrounded.
Decimal GetUnitSize(Multiplier multiplier, Units mUnit, quint64 sizeInBytes);

// The number of units (Unit, else the largest whose size is not above sizeInBytes) in the current
// language's number format; rounded half away from zero to Decimal_Places fractional digits when it
// has more (none when Decimal_Places is negative); followed by a space and the unit's text when
// ShowSizeUnit_1 is set. _UnitsString may be null for the default texts. Never fails.
QString ConvertTheMeasurementUnitOfFileSize(quint64 sizeInBytes, bool ShowSizeUnit_1 = true, int Decimal_Places = 2,
                                            const VolumeUnitsString* _UnitsString = nullptr,
                                            std::optional<Units> Unit = std::nullopt,
                                            Multiplier multiplier = Multiplier::Kibi);

} // namespace OrvHelper::StorageHelper
