#pragma once

// Converters between the records' 16-bit enumerated values and the service's enumerations. They are called
// like functions, as in `AddressType2Soap(address->address_type)`. A value that the other side does not have
// raises code 12 with the converter's name and the value.

#include <qeldalvane.h>

#include <cstdint>
#include <optional>

#include "web/qeldalvane/Position.h"
#include "web/qeldalvane/records/Fields.h"

namespace enumerations {

/// How the wire's values, which count from 0, are ordered against the C values.
enum class Order { kSame, kLastTwoSwapped, kLastFirst };

struct Mapping {
    const char* name;    ///< The converters' name without "2Soap" or "Soap2".
    std::int16_t first;  ///< The lowest C value.
    std::int16_t last;   ///< The highest C value.
    Order order = Order::kSame;

    int ToWire(std::int16_t value, const QelExceptLocation& where) const;
    std::int16_t FromWire(int wire, const QelExceptLocation& where) const;
};

template <class Wire>
extern const Mapping kMapping;

// clang-format off
template <> inline constexpr Mapping kMapping<ns1__ActionType> = {"ActionType", DV_ACTION_NEW, DV_ACTION_GET};
template <> inline constexpr Mapping kMapping<ns1__AddressType> = {"AddressType", DV_AT_HOME_ADDRESS, DV_AT_NA, Order::kLastTwoSwapped};
template <> inline constexpr Mapping kMapping<ns1__ContactType> = {"ContactType", DV_CT_PHONE, DV_CT_AUTO_EMAIL};
template <> inline constexpr Mapping kMapping<ns1__PaymentType> = {"PaymentType", DV_PAY_IN_CASH, DV_PAY_NA};
template <> inline constexpr Mapping kMapping<ns1__PartnerType> = {"PartnerType", DV_PT_CLIENT, DV_PT_WAREHOUSE};
template <> inline constexpr Mapping kMapping<ns1__ClientType> = {"ClientType", DV_CT_PRIVATE_PERSON, DV_CT_SCA};
template <> inline constexpr Mapping kMapping<ns1__ProductFeeType> = {"ProductFee", DV_PFT_AVERAGE_PRICE, DV_PFT_NA};
template <> inline constexpr Mapping kMapping<ns1__DatabaseSource> = {"DbSourceType", DV_DS_AUTODATA, DV_DS_VIVID_TRAILER};
template <> inline constexpr Mapping kMapping<ns1__CategoryType> = {"FuelCatType", DV_CATEGORYTYPE_PETROL, DV_CATEGORYTYPE_NA};
template <> inline constexpr Mapping kMapping<ns1__UseMode> = {"UseMode", DV_UM_TRUCK, DV_UM_NA};
template <> inline constexpr Mapping kMapping<ns1__FuelType> = {"FuelType", DV_FT_PETROL, DV_FT_OTHER};
template <> inline constexpr Mapping kMapping<ns1__VehicleTypes> = {"VehicleType", DV_VT_C1, DV_VT_T5};
template <> inline constexpr Mapping kMapping<ns1__RegistrationPlateType> = {"RegistrationPlateType", DV_REPT_NORMAL, DV_REPT_OTHER};
template <> inline constexpr Mapping kMapping<ns1__CarAttachTypes> = {"CarAttachType", DV_DAT_MOTOR_XML, DV_DAT_DECLARATION};
template <> inline constexpr Mapping kMapping<ns1__SupplierDatasourceType> = {"SupplierDatasourceType", DV_SUPPLIER_MAIN, DV_SUPPLIER_NA, Order::kLastFirst};
template <> inline constexpr Mapping kMapping<ns1__MoveType> = {"MoveType", DV_MOVE_BACK_TO_WAREHOUSE, DV_MOVE_RETURN_GOODS};
template <> inline constexpr Mapping kMapping<ns1__HoritType> = {"HoritType", DV_HORIT_WORK, DV_HORIT_STORE};
template <> inline constexpr Mapping kMapping<ns1__HortiType> = {"HortiType", DV_HORT_CAR, DV_HORT_CUSTOMER};
template <> inline constexpr Mapping kMapping<ns1__HoristType> = {"HoristType", DV_HORIST_NA, DV_HORIST_WORK_GARANTY_NORMAL};
template <> inline constexpr Mapping kMapping<ns1__PaymentMethodType> = {"PayMethodType", DV_PM_CASH, DV_PM_TRANSFER};
template <> inline constexpr Mapping kMapping<ns1__BillCategoryType> = {"BillCatType", DV_BC_WORK_CAR, DV_BC_SHOP_WEB};
template <> inline constexpr Mapping kMapping<ns1__BillType> = {"BillType", DV_BT_BILL, DV_BT_COMMUNITY_IMPEST_STORNO};
template <> inline constexpr Mapping kMapping<ns1__BillHeadExtensionType> = {"HeadExtType", DV_BHET_REGISTRATION_NUMBER, DV_BHET_ORDER_NUMBER};
template <> inline constexpr Mapping kMapping<ns1__BillItemTypes> = {"BillItemType", DV_BIT_WORK, DV_BIT_RUNNINGCOST};
// clang-format on

template <class Wire>
struct ToWire {
    Wire operator()(std::int16_t value, const QelExceptLocation& where = Position()) const {
        return static_cast<Wire>(kMapping<Wire>.ToWire(value, where));
    }
};

template <class Wire>
struct FromWire {
    std::int16_t operator()(Wire wire, const QelExceptLocation& where = Position()) const {
        return kMapping<Wire>.FromWire(static_cast<int>(wire), where);
    }
};

template <class Wire>
struct ToOptionalWire {
    std::optional<std::int16_t> absent;  ///< The C value that leaves the member out, if there is one.

    Wire* operator()(struct soap* soap, std::int16_t value,
                     const QelExceptLocation& where = Position()) const {
        return value != absent ? NewCell(soap, ToWire<Wire>()(value, where)) : nullptr;
    }
};

template <class Wire>
struct FromOptionalWire {
    std::int16_t absent;  ///< The C value of a member that was left out.

    std::int16_t operator()(const Wire* cell, const QelExceptLocation& where = Position()) const {
        return cell ? FromWire<Wire>()(*cell, where) : absent;
    }
};

}  // namespace enumerations

inline constexpr enumerations::ToWire<ns1__ActionType> ActionType2Soap;
inline constexpr enumerations::ToWire<ns1__AddressType> AddressType2Soap;
inline constexpr enumerations::ToWire<ns1__ContactType> ContactType2Soap;
inline constexpr enumerations::ToWire<ns1__PaymentType> PaymentType2Soap;
inline constexpr enumerations::ToWire<ns1__PartnerType> PartnerType2Soap;
inline constexpr enumerations::ToWire<ns1__ClientType> ClientType2Soap;
inline constexpr enumerations::ToWire<ns1__ProductFeeType> ProductFee2Soap;
inline constexpr enumerations::ToWire<ns1__DatabaseSource> DbSourceType2Soap;
inline constexpr enumerations::ToWire<ns1__CategoryType> FuelCatType2Soap;
inline constexpr enumerations::ToWire<ns1__UseMode> UseMode2Soap;
inline constexpr enumerations::ToWire<ns1__FuelType> FuelType2Soap;
inline constexpr enumerations::ToWire<ns1__CarAttachTypes> CarAttachType2Soap;
inline constexpr enumerations::ToWire<ns1__SupplierDatasourceType> SupplierDatasourceType2Soap;
inline constexpr enumerations::ToWire<ns1__MoveType> MoveType2Soap;
inline constexpr enumerations::ToWire<ns1__HoritType> HoritType2Soap;
inline constexpr enumerations::ToWire<ns1__HortiType> HortiType2Soap;
inline constexpr enumerations::ToWire<ns1__HoristType> HoristType2Soap;
inline constexpr enumerations::ToWire<ns1__PaymentMethodType> PayMethodType2Soap;
inline constexpr enumerations::ToWire<ns1__BillCategoryType> BillCatType2Soap;
inline constexpr enumerations::ToWire<ns1__BillType> BillType2Soap;
inline constexpr enumerations::ToWire<ns1__BillHeadExtensionType> HeadExtType2Soap;
inline constexpr enumerations::ToWire<ns1__BillItemTypes> BillItemType2Soap;

inline constexpr enumerations::FromWire<ns1__AddressType> Soap2AddressType;
inline constexpr enumerations::FromWire<ns1__ContactType> Soap2ContactType;
inline constexpr enumerations::FromWire<ns1__PaymentType> Soap2PaymentType;
inline constexpr enumerations::FromWire<ns1__PartnerType> Soap2PartnerType;
inline constexpr enumerations::FromWire<ns1__ClientType> Soap2ClientType;
inline constexpr enumerations::FromWire<ns1__ProductFeeType> Soap2ProductFee;
inline constexpr enumerations::FromWire<ns1__DatabaseSource> Soap2DbSourceType;
inline constexpr enumerations::FromWire<ns1__CategoryType> Soap2FuelCatType;
inline constexpr enumerations::FromWire<ns1__UseMode> Soap2UseMode;
inline constexpr enumerations::FromWire<ns1__FuelType> Soap2FuelType;
inline constexpr enumerations::FromWire<ns1__CarAttachTypes> Soap2CarAttachType;
inline constexpr enumerations::FromWire<ns1__SupplierDatasourceType> Soap2SupplierDatasourceType;
inline constexpr enumerations::FromWire<ns1__MoveType> Soap2MoveType;
inline constexpr enumerations::FromWire<ns1__HoritType> Soap2HoritType;
inline constexpr enumerations::FromWire<ns1__HortiType> Soap2HortiType;
inline constexpr enumerations::FromWire<ns1__HoristType> Soap2HoristType;
inline constexpr enumerations::FromWire<ns1__PaymentMethodType> Soap2PayMethodType;
inline constexpr enumerations::FromWire<ns1__BillCategoryType> Soap2BillCatType;
inline constexpr enumerations::FromWire<ns1__BillType> Soap2BillType;
inline constexpr enumerations::FromWire<ns1__BillHeadExtensionType> Soap2HeadExtType;
inline constexpr enumerations::FromWire<ns1__BillItemTypes> Soap2BillItemType;

// clang-format off
inline constexpr enumerations::ToOptionalWire<ns1__VehicleTypes> VehicleType2Soap{std::nullopt};
inline constexpr enumerations::ToOptionalWire<ns1__RegistrationPlateType> RegistrationPlateType2Soap{DV_REPT_NONE};
inline constexpr enumerations::ToOptionalWire<ns1__ProductFeeType> OptProductFee2Soap{DV_PFT_NA};
inline constexpr enumerations::ToOptionalWire<ns1__SupplierDatasourceType> OptSupplierDatasourceType2Soap{DV_SUPPLIER_NA};

inline constexpr enumerations::FromOptionalWire<ns1__VehicleTypes> Soap2VehicleType{DV_VT_NONE};
inline constexpr enumerations::FromOptionalWire<ns1__RegistrationPlateType> Soap2RegistrationPlateType{DV_REPT_NONE};
inline constexpr enumerations::FromOptionalWire<ns1__ProductFeeType> Soap2OptProductFee{DV_PFT_NA};
inline constexpr enumerations::FromOptionalWire<ns1__SupplierDatasourceType> Soap2OptSupplierDatasourceType{DV_SUPPLIER_NA};
// clang-format on
