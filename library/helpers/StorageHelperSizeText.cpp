/*
 * Turns a byte count into display text. Without a given unit the largest fitting one is chosen,
 * then the count is divided by that unit's size, rounded, and joined with the unit's text. Unit
 * values outside K to P are treated as bytes throughout.
 */
#include "StorageHelperSizeText.h"

#include "MathHelper.h"

namespace OrvHelper::StorageHelper {

namespace {

// Values outside K to P count as bytes, as their text does.
bool isLargerUnit(Units unit)
{
    return unit >= Units::K && unit <= Units::P;
}

Units chooseUnit(quint64 sizeInBytes, Multiplier multiplier)
{
    // Goes from largest to smallest, so the first fit wins: with 1024, 1536 bytes give K and 1023
    // give Byte.
    for (Units unit : {Units::P, Units::T, Units::G, Units::M, Units::K}) {
        if (GetUnitSize(multiplier, unit) <= sizeInBytes)
            return unit;
    }
    return Units::Byte;
}

} // namespace

const QString& VolumeUnitsString::GetUString(std::optional<Units> unit) const
{
    switch (unit.value_or(Units::Byte)) {
    case Units::K:
        return KBString;
    case Units::M:
        return MBString;
    case Units::G:
        return GBString;
    case Units::T:
        return TBString;
    case Units::P:
        return PBString;
    default:
        return bytesString;
    }
}

quint64 GetUnitSize(Multiplier multiplier, Units mUnit)
{
    if (!isLargerUnit(mUnit))
        return 1;
    // M with Kibi is 1024 to the power 2, or 1048576; the largest, P, is 2 to the power 50 and
    // fits a quint64.
    return MathHelper::Pow(static_cast<quint64>(multiplier), static_cast<quint32>(mUnit));
}

Decimal GetUnitSize(Multiplier multiplier, Units mUnit, quint64 sizeInBytes)
{
    if (!isLargerUnit(mUnit))
        return Decimal::fromInteger(sizeInBytes);
    return Decimal::quotient(sizeInBytes, GetUnitSize(multiplier, mUnit));
}

QString ConvertTheMeasurementUnitOfFileSize(quint64 sizeInBytes, bool ShowSizeUnit_1, int Decimal_Places,
                                            const VolumeUnitsString* _UnitsString, std::optional<Units> Unit,
                                            Multiplier multiplier)
{
    static const VolumeUnitsString defaultTexts;
    const VolumeUnitsString& texts = _UnitsString ? *_UnitsString : defaultTexts;
    // The unit is fixed before rounding, so 1048575 bytes stay in K and round to 1024 there.
    const Units unit = Unit.value_or(chooseUnit(sizeInBytes, multiplier));
    const QString number = GetUnitSize(multiplier, unit, sizeInBytes).roundedAwayFromZero(Decimal_Places).toString();
    if (!ShowSizeUnit_1)
        return number;
    return number + QLatin1Char(' ') + texts.GetUString(unit);
}

} // namespace OrvHelper::StorageHelper
