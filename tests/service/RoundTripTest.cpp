// Every operation of the proxy against the stand-in service, whose XML is read and written by PHP.

#include <gmock/gmock.h>

#include <sstream>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "service/Service.h"
#include "support/StandIn.h"

namespace {

using Proxy = qelvanedalwsdlBindingProxy;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pointee;

constexpr std::time_t kMoment = 1'700'000'000;
// Holds letters of several UTF-8 bytes, characters that XML escapes, and a carriage return, line
// feed and tab, which an XML parser may turn into other white space unless they are written as
// character references.
const std::string kAwkwardText = "Ştefan & \"Fiii\" <Ţară>\r\n\t€";

/// A list of one item, which the test owns.
template <class List>
struct ListOf {
    // The list holds the address of this object's own `item`, which in turn holds the address of
    // `only`, so both must outlive the calls that send the list.
    explicit ListOf(typename List::Item& only) : item(&only) {
        list.__ptr = &item;
        list.__size = 1;
    }
    // The list in a copy would still point to the `item` of the original.
    ListOf(const ListOf&) = delete;

    typename List::Item* item;
    List list;
};

// Throws instead of using ASSERT, because a function with a result cannot contain that macro;
// GoogleTest reports the exception as a failure of the test.
template <class T>
T& Present(T* member) {
    if (!member) {
        throw std::runtime_error("A member of the answer is absent.");
    }
    return *member;
}

/// One member of every item of a list.
template <class List, class Member>
std::vector<Member> Each(const List* list, Member List::Item::*member) {
    std::vector<Member> members;
    // An absent list throws here, while a list of size 0 gives an empty vector without reading
    // __ptr, so the two cases stay distinct.
    for (int i = 0; i < Present(list).__size; ++i) {
        members.push_back(Present(list->__ptr[i]).*member);
    }
    return members;
}

template <class List>
auto& Only(const List* list) {
    // No item and several items both throw, so the caller knows that entry 0 exists and is the
    // whole list.
    if (Present(list).__size != 1) {
        throw std::runtime_error("The list has " + std::to_string(list->__size) + " items.");
    }
    return Present(list->__ptr[0]);
}

/// The response structure, which an operation takes last.
template <class... Parameters>
auto ResponseOf(int (Proxy::*)(Parameters...))
    -> std::decay_t<std::tuple_element_t<sizeof...(Parameters) - 1, std::tuple<Parameters...>>>;

// Links the request objects by pointer: car to partners, partners to partner, partner to
// addresses, addresses to address. A test that changes one of them changes what later requests
// carry, with no linking of its own.
class RoundTrip : public testing::Test {
protected:
    RoundTrip() {
        proxy.soap_endpoint = standIn.Url().c_str();
        auth.service_alias_name = standIn.User();
        auth.service_alias_psw = standIn.Password();
        address.adr_settlement = "Braşov";
        address.external_id = 70;
        partner.name = kAwkwardText;
        partner.addressdatas = &addresses.list;
        partners.holder = &partner;
        car.registration_number = "BV 01 ABC";
        car.carpartners = &partners;
    }

    /// The answer to an operation, whatever its error code.
    template <class Operation, class... Arguments>
    auto& Call(Operation operation, Arguments... arguments) {
        // ResponseOf has no body and is never run; decltype uses only its return type. For GetCar,
        // whose last parameter refers to a ns2__GetCarResponse, this declares a
        // ns2__GetCarResponse.
        decltype(ResponseOf(operation)) response;
        // The operations called through here take auth first and the response last; GetVersion
        // takes no auth and is called directly. A transport error or SOAP fault throws, but an
        // error code inside the answer does not.
        if ((proxy.*operation)(&auth, arguments..., response) != SOAP_OK) {
            std::ostringstream fault;
            proxy.soap_stream_fault(fault);
            throw std::runtime_error(fault.str());
        }
        // The response structure is local, but the object behind return_ is managed by the proxy's
        // context and stays valid after this function returns.
        return Present(response.return_);
    }

    /// The answer to an operation that must succeed.
    template <class Operation, class... Arguments>
    auto& Ok(Operation operation, Arguments... arguments) {
        auto& answer = Call(operation, arguments...);
        // EXPECT and not ASSERT, since the function still has to return the answer. The error text
        // is optional, so its pointer is tested before it is printed.
        EXPECT_EQ(answer.errorcode, 0) << (answer.error ? *answer.error : "");
        return answer;
    }

    StandIn standIn;
    Proxy proxy{service::kInputMode, service::kOutputMode};
    ns1__AuthType auth;
    ns1__AddressDataType address;
    ListOf<AddressDataArrayType> addresses{address};
    ns1__PartnerDataType partner;
    ns1__CarPartnerDataType partners;
    ns1__CarDataType car;
};

TEST_F(RoundTrip, SignOn) {
    ns2__GetVersionResponse version;
    ASSERT_EQ(proxy.GetVersion(version), SOAP_OK);
    EXPECT_THAT(Present(version.return_).service_version, Pointee(std::string("stand-in")));

    ns1__LocalisationType localisation;
    ns1__ClientIdentificationType client;
    Ok(&Proxy::ClientIdentification, &localisation, &client);

    Ok(&Proxy::ChangeServicePassword, kAwkwardText);
    // `auth` still has the old password. The refusal is an ordinary answer with an error code, not
    // a SOAP fault, so Call returns it.
    const auto& refusal = Call(&Proxy::ClientIdentification, &localisation, &client);
    EXPECT_EQ(refusal.errorcode, StandIn::kNotSignedOn);
    EXPECT_THAT(refusal.error, Pointee(std::string("Wrong user or password.")));
    auth.service_alias_psw = kAwkwardText;
    Ok(&Proxy::ClientIdentification, &localisation, &client);
}

TEST_F(RoundTrip, Partners) {
    // Greater than 2^32, which is 4,294,967,296, so a 32-bit step on the way would change it.
    partner.external_id = 5'000'000'000;
    // As a double the sum is 0.30000000000000004; fifteen digits would write it as 0.3, and the
    // exact comparison below would fail.
    partner.par_work_hourly_fee = 0.1 + 0.2;
    partner.data_datetime = kMoment;
    const auto& stored = Ok(&Proxy::CreateOrReplacePartner, &partner);
    EXPECT_THAT(stored.globalid, Pointee(1));
    EXPECT_EQ(Only(stored.address_globalids).external_id, 70);

    // The address was already stored with the partner, so this changes only what is sent next:
    // partner "1" ends up with two addresses, Braşov and then Iaşi.
    address.adr_settlement = "Iaşi";
    EXPECT_THAT(Ok(&Proxy::CreateOrReplaceAddress, "1", &address).globalid, Pointee(2));
    ns1__ContactDataType contact;
    contact.data = "0268 123456";
    contact.preffered = true;
    EXPECT_THAT(Ok(&Proxy::CreateOrReplaceContact, "1", &contact).globalid, Pointee(3));

    const auto& read = Present(Ok(&Proxy::GetPartner, "1").partner_data);
    EXPECT_EQ(read.name, kAwkwardText);
    EXPECT_EQ(read.external_id, partner.external_id);
    EXPECT_EQ(read.par_work_hourly_fee, partner.par_work_hourly_fee);
    EXPECT_EQ(read.data_datetime, kMoment);
    EXPECT_EQ(read.tax_number, nullptr);
    EXPECT_THAT(Each(read.addressdatas, &ns1__AddressDataType::adr_settlement),
                ElementsAre("Braşov", "Iaşi"));
    EXPECT_TRUE(Only(read.contactslist).preffered);
    EXPECT_EQ(Call(&Proxy::GetPartner, "2").errorcode, StandIn::kNoPartner);

    // Meant to match the "Fiii" inside kAwkwardText, so the search has to accept a part of the
    // name and ignore case.
    std::string name = "fiii";
    ns1__SearchPartnerPatternType pattern;
    pattern.name_pattern = &name;
    EXPECT_THAT(Only(Ok(&Proxy::SearchPartner, &pattern).partnersdatas).contact, Pointee(contact.data));
    ns1__CheckPartnerType check;
    check.partnername = &name;
    EXPECT_EQ(Only(Ok(&Proxy::CheckPartner, &check).globalids).globalid, 1);
    // `check` points to `name`, so the next request carries the new text. The answer must then
    // hold an empty list, as Each throws for an absent one.
    name = "nobody";
    EXPECT_THAT(Each(Ok(&Proxy::CheckPartner, &check).globalids, &ns1__CheckGlobalidType::globalid),
                IsEmpty());
}

TEST_F(RoundTrip, Cars) {
    // One object in two places travels as a reference.
    partners.operator_ = &partner;
    // Holder and operator are the same object, so the service must store one partner and return
    // the id 1 for both.
    const auto& stored = Ok(&Proxy::CreateOrReplaceCar, &car);
    EXPECT_THAT(stored.globalid, Pointee(1));
    EXPECT_EQ(Present(stored.holder).global_id, 1);
    EXPECT_EQ(Present(stored.operator_).global_id, 1);

    const auto& read = Present(Ok(&Proxy::GetCar, "1").car_data);
    EXPECT_EQ(read.registration_number, "BV 01 ABC");
    EXPECT_EQ(read.ced_chassis_number, "");
    EXPECT_EQ(Present(Present(read.carpartners).operator_).name, kAwkwardText);
    EXPECT_EQ(Call(&Proxy::GetCar, "2").errorcode, StandIn::kNoCar);

    std::string number = "01 abc";
    ns1__SearchCarPatternType pattern;
    pattern.ced_registration_number_pattern = &number;
    EXPECT_EQ(Only(Ok(&Proxy::SearchCar, &pattern).partnersdatas).owner_address, "Braşov");
    ns1__CheckCarType check;
    check.licencenumber = &number;
    EXPECT_EQ(Only(Ok(&Proxy::CheckCar, &check).globalids).globalid, 1);
}

TEST_F(RoundTrip, Attachments) {
    Ok(&Proxy::CreateOrReplaceCar, &car);
    ns1__CarAttachmentType attachment;
    attachment.car_global_id = 1;
    // The trailing line feed has to survive, since the member is compared as text and not as
    // decoded bytes.
    attachment.base64_data = "QUJD\n";
    EXPECT_THAT(Ok(&Proxy::CreateCarAttachment, &attachment).attachment_global_id, Pointee(1));
    EXPECT_EQ(Only(Ok(&Proxy::GetCarAttachments, 1).identifiers).base64_data, "QUJD\n");

    attachment.base64_data = std::string(300'000, 'Q');
    Ok(&Proxy::ReplaceCarAttachment, 1, &attachment);
    // Compared inside EXPECT_TRUE so that a failure does not print two texts of 300,000
    // characters.
    EXPECT_TRUE(Present(Ok(&Proxy::GetCarAttachment, 1).attachment).base64_data == attachment.base64_data);

    EXPECT_THAT(Ok(&Proxy::DeleteCarAttachment, 1).deleted, Pointee(true));
    EXPECT_EQ(Call(&Proxy::GetCarAttachment, 1).errorcode, StandIn::kNoAttachment);
}

TEST_F(RoundTrip, Repairs) {
    Ok(&Proxy::CreateOrReplaceCar, &car);
    // Built from the inside out, because the lists hold pointers: worker into workers, workers
    // into item, item into items. These locals must live until the call that sends them has
    // returned.
    ns1__RepairItemWorkerType worker;
    worker.worker_name = "Mihai";
    ListOf<RepairItemWorkerArray> workers(worker);
    ns1__RepairItemType item;
    item.quantity = 1.5;
    item.workers = &workers.list;
    ListOf<RepairItemArray> items(item);
    ns1__RepairedCarDatas head;
    head.owner_global_id = 1;
    head.hortitype = ns1__HortiType::HORT_CUSTOMER;
    head.description = "Revizie";
    Ok(&Proxy::CreateHistoryOfRepair, &head, &items.list);

    const auto& repair = Only(Ok(&Proxy::GetHistoryOfRepairs, "1", head.hortitype).historyofrepairs);
    EXPECT_EQ(Present(repair.car_datas).description, "Revizie");
    EXPECT_EQ(Only(repair.items).quantity, 1.5);
    EXPECT_EQ(Only(Only(repair.items).workers).worker_name, "Mihai");
    // No repair was stored under this type, which must give a list of size 0 and not an absent
    // one, for which Present would throw.
    EXPECT_EQ(Present(Ok(&Proxy::GetHistoryOfRepairs, "1", ns1__HortiType::HORT_CAR).historyofrepairs).__size,
              0);
}

TEST_F(RoundTrip, Stock) {
    ns1__WarehouseDataType warehouse;
    warehouse.name = "Depozit";
    EXPECT_THAT(Ok(&Proxy::CreateOrReplaceWarehouse, &warehouse).global_id, Pointee(1));
    // Shared by pointer between warehouseIds and the product filter: 1 finds the first warehouse
    // and the first product, and the change to 2 further down makes both queries miss.
    LONG64 id = 1;
    ns1__WarehouseType warehouseIds;
    warehouseIds.globalid = &id;
    EXPECT_THAT(Ok(&Proxy::GetWarehouse, &warehouseIds).name, Pointee(warehouse.name));

    ns1__ProductDataType product;
    product.name = "Bujie";
    ns1__ProductFilterModeType mode;
    EXPECT_THAT(Ok(&Proxy::CreateOrReplaceProduct, &product, &mode).globalid, Pointee(1));
    ns1__PriceType price;
    // 12.35 has no exact binary form, so the equality below needs written digits that lead back to
    // the same double.
    price.shop_price = 12.35;
    ListOf<PriceArrayType> prices(price);
    ns1__PricesDataType pricing;
    pricing.product_globalid = 1;
    pricing.prices = &prices.list;
    EXPECT_THAT(Only(Ok(&Proxy::CreateOrReplacePrices, &pricing).prices).product_globalid, Pointee(1));

    ns1__ProductFilterType filter;
    filter.globalid = &id;
    const auto& found = Ok(&Proxy::GetProduct, &filter);
    EXPECT_EQ(Only(found.productdata).name, "Bujie");
    EXPECT_EQ(Only(found.prices).shop_price, 12.35);
    id = 2;
    EXPECT_EQ(Call(&Proxy::GetProduct, &filter).errorcode, StandIn::kNoProduct);
    EXPECT_EQ(Call(&Proxy::GetWarehouse, &warehouseIds).errorcode, StandIn::kNoWarehouse);
}

TEST_F(RoundTrip, Documents) {
    ns1__MoveItemsType item;
    item.externalid = 8;
    ListOf<MoveItemsArrayType> items(item);
    ns1__StoreMoveType move;
    move.externalid = 7;
    move.moveitems = &items.list;
    const auto& moved = Ok(&Proxy::PutStoreMove, &move, &partner);
    EXPECT_THAT(moved.externalid, Pointee(7));
    EXPECT_THAT(Only(moved.moveitems).externalid, Pointee(8));
    EXPECT_THAT(Present(moved.partner).globalid, Pointee(1));

    ns1__PartnerDataExtendedType customer;
    customer.addressdatas = &addresses.list;
    ns1__BillDataType bill;
    bill.billnum = 9;
    bill.customer = &customer;
    // In this answer errorcode is a pointer, so Ok, which compares the member itself with 0, does
    // not fit and the code is checked here.
    const auto& billed = Call(&Proxy::CreateBill, &bill);
    EXPECT_THAT(billed.errorcode, Pointee(0));
    EXPECT_THAT(billed.global_id, Pointee(1009));
    EXPECT_EQ(Only(Present(billed.customer).address_globalids).external_id, 70);

    const auto& shipment = Only(Ok(&Proxy::GetShipmentList, kMoment).items);
    EXPECT_EQ(shipment.posting_date, kMoment);
    EXPECT_EQ(shipment.cross_reference_no, "X-1");
}

TEST_F(RoundTrip, LookUps) {
    const auto values = [](const StringArrayType* list) { return Each(list, &ns1__StringType::value); };
    ns1__StringType word;
    word.value = "GPL";
    ListOf<StringArrayType> words(word);
    // "GPL" is the word that was sent, so finding it behind the service's own entry shows that the
    // list arrived. CarTypeHelper gets the same list for both arguments and returns the word
    // twice.
    EXPECT_THAT(values(Ok(&Proxy::CarCompanyHelper, &words.list).companies), ElementsAre("Dacia", "GPL"));
    EXPECT_THAT(values(Ok(&Proxy::CarTypeHelper, &words.list, &words.list).types),
                ElementsAre("Logan", "GPL", "GPL"));
    EXPECT_THAT(values(Ok(&Proxy::HistoryOfRepairItemTypeHelper, &words.list).items),
                ElementsAre("Manoperă", "GPL"));
    EXPECT_THAT(values(Ok(&Proxy::CustomerGroupHelper).groups), ElementsAre("Flote"));
    EXPECT_THAT(values(Ok(&Proxy::ClientStatusHelper).statuses), ElementsAre("Activ"));
    EXPECT_THAT(values(Ok(&Proxy::CarStatusHelper).statuses), ElementsAre("În service"));
    EXPECT_THAT(values(Ok(&Proxy::CommentTypeHelper).comments), ElementsAre("Notă"));
    EXPECT_THAT(values(Ok(&Proxy::FuelTypeHelper).fueltypes), ElementsAre("Motorină"));
    EXPECT_EQ(Only(Ok(&Proxy::ClientTypeHelper).types).id, 1);

    ns1__IntervalType interval;
    // Expected back as a registration number and as a name, which shows that the interval reached
    // the service in both queries.
    interval.from = "A";
    ns1__CarOwnerListIntervalType ownerQuery;
    ownerQuery.licencenumber = &interval;
    EXPECT_THAT(Only(Ok(&Proxy::GetCarOwnerListByInterval, &ownerQuery).owners).registration_number,
                Pointee(interval.from));
    ns1__PartnerListType partnerQuery;
    partnerQuery.name = &interval;
    EXPECT_EQ(Only(Ok(&Proxy::GetPartnerList, &partnerQuery).owners).name, "A");
}

}  // namespace
