/*
 * Checks the converters between the C interface's enumeration numbers and the wire's, and the
 * exception with which they refuse a number. ExpectMapping walks a table in both directions and
 * then tries the two values next to its ends. Optional enumerations travel as pointers, with null
 * for an absent member, and have tests of their own, because there a number on the C side stands
 * for absence.
 */
#include "web/qeldalvane/records/Enumerations.h"

#include <gmock/gmock.h>

#include <numeric>
#include <vector>

namespace {

// The converter's name and the value close the error text, as in " (PaymentType2Soap, 5)", so a
// converter that reports under another name fails.
auto Refuses(const std::string& converter, int value) {
    const std::string arguments = " (" + converter + ", " + std::to_string(value) + ")";
    return testing::Throws<QelExceptBaseArg>(
        testing::AllOf(testing::Property(&QelExceptBase::GetErrorCode, 12),
                       testing::Property(&QelExceptBase::what, testing::EndsWith(arguments))));
}

/// Expects that the C value i is the wire's `wires[i]` in both directions, and that there are no others.
template <class Wire>
void ExpectMapping(enumerations::ToWire<Wire> toWire, const std::string& name,
                   const std::vector<int>& wires) {
    const auto count = static_cast<std::int16_t>(wires.size());
    for (std::int16_t value = 0; value < count; ++value) {
        EXPECT_EQ(static_cast<int>(toWire(value)), wires[value]) << name;
        EXPECT_EQ(enumerations::FromWire<Wire>()(static_cast<Wire>(wires[value])), value) << name;
    }
    // The C values run from 0 without gaps, so -1 and count are the nearest ones outside.
    EXPECT_THAT([&] { toWire(-1); }, Refuses(name + "2Soap", -1));
    EXPECT_THAT([&] { toWire(count); }, Refuses(name + "2Soap", count));
}

std::vector<int> Same(int count) {
    std::vector<int> wires(count);
    std::iota(wires.begin(), wires.end(), 0);
    return wires;
}

TEST(Enumerations, MapTheirValuesAndRefuseAllOthersByName) {
    // The C values 5 and 6 change places on the wire.
    ExpectMapping(AddressType2Soap, "AddressType", {0, 1, 2, 3, 4, 6, 5});
    // Shifted by one: C 0 is wire 1, C 9 is wire 10, and the last C value, 10, is wire 0.
    ExpectMapping(SupplierDatasourceType2Soap, "SupplierDatasourceType", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0});
    ExpectMapping(ActionType2Soap, "ActionType", Same(4));
    ExpectMapping(ContactType2Soap, "ContactType", Same(8));
    ExpectMapping(PaymentType2Soap, "PaymentType", Same(5));
    ExpectMapping(PartnerType2Soap, "PartnerType", Same(9));
    ExpectMapping(ClientType2Soap, "ClientType", Same(15));
    ExpectMapping(ProductFee2Soap, "ProductFee", Same(8));
    ExpectMapping(DbSourceType2Soap, "DbSourceType", Same(10));
    ExpectMapping(FuelCatType2Soap, "FuelCatType", Same(3));
    ExpectMapping(UseMode2Soap, "UseMode", Same(3));
    ExpectMapping(FuelType2Soap, "FuelType", Same(8));
    ExpectMapping(CarAttachType2Soap, "CarAttachType", Same(9));
    ExpectMapping(MoveType2Soap, "MoveType", Same(20));
    ExpectMapping(HoritType2Soap, "HoritType", Same(2));
    ExpectMapping(HortiType2Soap, "HortiType", Same(2));
    ExpectMapping(HoristType2Soap, "HoristType", Same(27));
    ExpectMapping(PayMethodType2Soap, "PayMethodType", Same(2));
    ExpectMapping(BillCatType2Soap, "BillCatType", Same(11));
    ExpectMapping(BillType2Soap, "BillType", Same(21));
    ExpectMapping(HeadExtType2Soap, "HeadExtType", Same(21));
    ExpectMapping(BillItemType2Soap, "BillItemType", Same(3));
    EXPECT_THAT([] { Soap2AddressType(static_cast<ns1__AddressType>(7)); }, Refuses("Soap2AddressType", 7));
}

TEST(Enumerations, HaveOneValueThatLeavesAnOptionalMemberOut) {
    soap context;
    // The plain ProductFee2Soap turns the same 7 into a wire value, so it cannot replace this
    // variant where a member may be absent.
    EXPECT_EQ(OptProductFee2Soap(&context, 7), nullptr);
    EXPECT_EQ(OptSupplierDatasourceType2Soap(&context, 10), nullptr);
    EXPECT_EQ(RegistrationPlateType2Soap(&context, 0), nullptr);
    // Vehicle type 0 works one way: an absent member comes back as 0, but 0 is refused on the way
    // out.
    EXPECT_THAT([&] { VehicleType2Soap(&context, 0); }, Refuses("VehicleType2Soap", 0));

    EXPECT_EQ(Soap2OptProductFee(nullptr), 7);
    EXPECT_EQ(Soap2OptSupplierDatasourceType(nullptr), 10);
    EXPECT_EQ(Soap2RegistrationPlateType(nullptr), 0);
    EXPECT_EQ(Soap2VehicleType(nullptr), 0);
}

TEST(Enumerations, OfVehiclesAndPlatesCountFromOne) {
    soap context;
    // The wire value is the C value less one, which keeps 0 free for absence: 1 becomes 0, and 9
    // becomes 8.
    EXPECT_EQ(static_cast<int>(*VehicleType2Soap(&context, 1)), 0);
    EXPECT_EQ(static_cast<int>(*RegistrationPlateType2Soap(&context, 9)), 8);
    EXPECT_EQ(Soap2VehicleType(VehicleType2Soap(&context, 46)), 46);
    EXPECT_THAT([&] { VehicleType2Soap(&context, 47); }, Refuses("VehicleType2Soap", 47));
    EXPECT_THAT([&] { RegistrationPlateType2Soap(&context, 10); }, Refuses("RegistrationPlateType2Soap", 10));
}

}  // namespace
