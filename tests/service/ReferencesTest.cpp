/*
 * Checks how an object that is reached by more than one pointer travels: written once under an id
 * and named by href elsewhere, then turned back into equal pointers on reading. The writing tests
 * compare XML with the expected text; the reading tests supply an answer and look at the pointers
 * or the error code.
 */
#include <gtest/gtest.h>

#include "service/Peer.h"

namespace service_test {
namespace {

TEST(ServiceReferences, ASharedObjectIsWrittenOnceAfterTheRequest) {
    Peer peer;
    ns1__PartnerReturnType partner;
    ns1__CreateOrReplaceCarResponseType car;
    car.holder = car.operator_ = &partner;
    EXPECT_EQ(
        peer.Written(car),
        R"(<ns1:CreateOrReplaceCarResponseType errorcode="0"><holder href="#_1"/><operator href="#_1"/>)"
        R"(</ns1:CreateOrReplaceCarResponseType><id id="_1" xsi:type="ns1:PartnerReturnType" global_id="0"></id>)");
}

TEST(ServiceReferences, ListsAreSharedByTheirArray) {
    Peer peer;
    ns1__StringType* entries[] = {nullptr};
    StringArrayType companies;
    companies.__ptr = entries;
    // The two list objects differ but hold the same __ptr, and that address, not the address of
    // the list object, makes them one array in the XML.
    StringArrayType fuelTypes = companies;
    ns2__CarTypeHelperResponse response;
    peer.CarTypeHelper(nullptr, &companies, &fuelTypes, response);
    EXPECT_EQ(peer.RequestBody(),
              R"(<ns2:CarTypeHelper><companies href="#_1"/><fueltypes href="#_1"/></ns2:CarTypeHelper>)"
              R"(<id id="_1" xsi:type="SOAP-ENC:Array" SOAP-ENC:arrayType="ns1:StringType[0]"></id>)");
}

TEST(ServiceReferences, ResolveForwardAndBackward) {
    Peer peer;
    ns2__FuelTypeHelperResponse response;
    peer.ReplyWithBody(
        "<r href='#response'/>"
        "<x id='response'><return href='#answer'/></x>"
        "<x id='answer' xsi:type='ns1:AuthType' errorcode='9'><fueltypes href='#list'/></x>"
        "<x id='list'><i id='a' value='a'/><i href='#b'/><i href='#a'></i><i href='#b'/></x>"
        "<x id='b' value='b'/>");
    ASSERT_EQ(peer.FuelTypeHelper(nullptr, response), SOAP_OK);
    EXPECT_EQ(response.return_->errorcode, 9);
    const StringArrayType& list = *response.return_->fueltypes;
    ASSERT_EQ(list.__size, 4);
    EXPECT_EQ(list.__ptr[0]->value, "a");
    EXPECT_EQ(list.__ptr[1]->value, "b");
    // Compares addresses, not values: `#a` is named after its element and `#b` twice before it,
    // and both must lead to one shared object.
    EXPECT_EQ(list.__ptr[2], list.__ptr[0]);
    EXPECT_EQ(list.__ptr[3], list.__ptr[1]);
}

TEST(ServiceReferences, MayPointIntoTheHeader) {
    Peer peer;
    ns2__GetVersionResponse response;
    peer.Reply(Envelope("<r><return href='#v'/></r>", "<ns1:VersionResponseType id='v' error='e'/>"));
    ASSERT_EQ(peer.GetVersion(response), SOAP_OK);
    EXPECT_EQ(*response.return_->error, "e");
}

TEST(ServiceReferences, NeverLeaveAPointerToSomethingElse) {
    // An id on an object of another type, or a chain that returns to itself such as #a to #b to
    // #a, gives SOAP_HREF; the href of a nil element is ignored.
    const std::pair<const char*, int> cases[] = {
        {"<c><holder href='#x'/><operator href='#x'/></c>", SOAP_MISSING_ID},
        {"<c id='x'><holder href='#x'/></c>", SOAP_HREF},
        {"<c><holder href='#x'/><operator><address_globalids id='x'/></operator></c>", SOAP_HREF},
        {"<c><holder href='#x'/><operator><address_globalids href='#x'/></operator></c>", SOAP_HREF},
        {"<c><holder href='#x'/></c><p id='x'/><p id='x'/>", SOAP_DUPLICATE_ID},
        {"<c><operator xsi:nil='1' href='x'/><holder xsi:nil='1' href='x'/></c>", SOAP_OK},
        {"<c href='#a'/><c id='a' href='#b'/><c id='b' href='#a'/>", SOAP_HREF},
    };
    for (const auto& [xml, error] : cases) {
        Peer lenient(SOAP_IO_DEFAULT);
        ns1__CreateOrReplaceCarResponseType car;
        EXPECT_EQ(lenient.Read(xml, car), error) << xml;
        // Even after an error the member must be null, so that a caller cannot follow a
        // half-resolved address.
        EXPECT_EQ(car.holder, nullptr) << xml;
    }
}

TEST(ServiceReferences, SurviveAnEntryThatIsGivenTwice) {
    Peer peer;
    StringArrayType list;
    // Entry 0 is set three times while `#a` is still unresolved. Both sources hold the value "a",
    // so the check below does not depend on which one wins.
    ASSERT_EQ(peer.Read("<l SOAP-ENC:arrayType='ns1:StringType[1]'><i href='#a'/>"
                        "<i SOAP-ENC:position='[0]' href='#a'/><i SOAP-ENC:position='[0]' value='a'/></l>"
                        "<x id='a' value='a'/>",
                        list),
              SOAP_OK);
    EXPECT_EQ(list.__ptr[0]->value, "a");
}

}  // namespace
}  // namespace service_test
