/*
 * Checks how lists travel as SOAP arrays: the form they are written in, where received items land,
 * and which sizes and positions are refused. List and At build the XML, and Summary reduces a list
 * to one character per entry so that gaps and order show in a short string. Sizes and positions
 * come from the message itself, so several tests claim far more entries than they send.
 */
#include <gtest/gtest.h>

#include "service/Peer.h"

namespace service_test {
namespace {

/// One character for each entry: the first of its text, or '-' if it is absent.
std::string Summary(const StringArrayType& list) {
    std::string summary;
    for (const ns1__StringType* item : std::span(list.__ptr, list.__size)) {
        // front() needs a text that is not empty, so the items given to this function all have
        // one.
        summary += item ? item->value.front() : '-';
    }
    return summary;
}

std::string List(const std::string& size, const std::string& items, const std::string& attributes = "") {
    // The size comes with its brackets: "[3]" gives ns1:StringType[3], and "[]" leaves the number
    // open.
    return "<l SOAP-ENC:arrayType='ns1:StringType" + size + "' " + attributes + ">" + items + "</l>";
}

std::string At(const std::string& position, const std::string& value) {
    return "<i SOAP-ENC:position='[" + position + "]' value='" + value + "'/>";
}

const std::string kTwoItems = "<item value='a'/><other value='b'></other>";

// The pointer decides the form, not the size: a null one gives a bare element, while a set one
// with size 0 gives an array of type ns1:StringType[0]. A null entry is skipped, and the item
// after it carries its position, here [2], to keep its place.
TEST(ServiceLists, AreWrittenAsArraysOnlyIfTheyHaveOne) {
    Peer peer;
    ns1__StringType a;
    ns1__StringType c;
    a.value = "a";
    c.value = "c";
    ns1__StringType* entries[] = {&a, nullptr, &c};
    StringArrayType list;
    ns1__CompanyType company;
    company.types = &list;
    EXPECT_EQ(peer.Written(company), "<ns1:CompanyType><types></types></ns1:CompanyType>");

    list.__ptr = entries;
    EXPECT_EQ(
        peer.Written(list),
        R"(<SOAP-ENC:Array xsi:type="SOAP-ENC:Array" SOAP-ENC:arrayType="ns1:StringType[0]"></SOAP-ENC:Array>)");

    list.__size = 3;
    EXPECT_EQ(
        peer.Written(company),
        R"(<ns1:CompanyType><types xsi:type="SOAP-ENC:Array" SOAP-ENC:arrayType="ns1:StringType[3]">)"
        R"(<item xsi:type="ns1:StringType" value="a"></item>)"
        R"(<item xsi:type="ns1:StringType" SOAP-ENC:position="[2]" value="c"></item></types></ns1:CompanyType>)");
}

TEST(ServiceLists, AWriteThatFailsAnywhereFailsTheCall) {
    // Static, because fsend is a plain function pointer and its lambda cannot capture anything.
    static int sendsLeft = 0;
    Peer peer(SOAP_IO_DEFAULT, SOAP_ENC_PLAIN);
    // The count drops below zero only when a send has failed, and later sends then succeed. With 0
    // the first send fails and leaves -1; a count that no call uses up stays at zero or above,
    // which ends the loop.
    peer.fsend = [](soap*, const char*, std::size_t) { return sendsLeft-- == 0 ? SOAP_EOF : SOAP_OK; };
    peer.Reply(Response(""));
    ns1__StringType item;
    item.value = "a";
    ns1__StringType* entries[] = {&item};
    StringArrayType list;
    list.__ptr = entries;
    list.__size = 1;
    ns2__CarCompanyHelperResponse response;
    int failing = 0;
    do {
        sendsLeft = failing++;
        const int error = peer.CarCompanyHelper(nullptr, &list, response);
        ASSERT_EQ(error, sendsLeft < 0 ? SOAP_EOF : SOAP_OK) << failing;
    } while (sendsLeft < 0);
    EXPECT_GT(failing, 20);
}

// "[2,2]" makes four entries, and items beyond the size are dropped. After a position, items go on
// from there: x at 1 puts a and b at 2 and 3. With offset 5, a size of 7 leaves two entries, and
// position 6 is the second.
TEST(ServiceLists, PlaceTheirItems) {
    const std::pair<std::string, const char*> cases[] = {
        {"<l/>", ""},
        {List("[0]", ""), ""},
        {"<l>" + kTwoItems + "</l>", "ab"},
        {List("[]", kTwoItems), "ab"},
        {List("[-1]", kTwoItems), "ab"},
        {List("[3]", kTwoItems), "ab-"},
        {List("[2,2]", kTwoItems), "ab--"},
        {List("[1]", kTwoItems + "<i><deep/></i>"), "a"},
        {List("[3]", "<i xsi:nil='true'/>" + kTwoItems), "-ab"},
        {List("[4]", At("1", "x") + kTwoItems), "-xab"},
        {List("[3]", At("2", "z") + At("0", "x")), "x-z"},
        {List("[7]", At("6", "z"), "SOAP-ENC:offset='[5]'"), "-z"},
    };
    for (const auto& [xml, summary] : cases) {
        Peer peer;
        StringArrayType list;
        ASSERT_EQ(peer.Read(xml, list), SOAP_OK) << xml;
        EXPECT_EQ(Summary(list), summary) << xml;
    }
}

// 4294967298 is 2^32 + 2 and would pass for 2 if cut to 32 bits; four times 65536 multiplies to
// 2^64, which wraps to 0 in 64 bits. A position below the offset is as wrong as one past the end.
TEST(ServiceLists, DoNotTrustCountsOrPositions) {
    const std::pair<std::string, int> cases[] = {
        {List("[2]", At("2", "x")), SOAP_IOB},
        {List("[2]", At("-1", "x")), SOAP_IOB},
        {List("[7]", At("4", "x"), "SOAP-ENC:offset='[5]'"), SOAP_IOB},
        {List("[1073741825]", kTwoItems), SOAP_EOM},
        {List("[4294967298]", kTwoItems), SOAP_EOM},
        {List("[65536,65536,65536,65536]", kTwoItems), SOAP_EOM},
        {List("[2000000000]", At("1999999999", "x")), SOAP_EOM},
        {List("[2]", "<item/>"), SOAP_REQUIRED},
    };
    for (const auto& [xml, error] : cases) {
        StringArrayType list;
        EXPECT_EQ(Peer().Read(xml, list), error) << xml;
        EXPECT_EQ(list.__size, 0);
    }
}

// Some 7,100 characters claim 100 times 50,000 entries, 5,000,000 in all. One such list alone is
// accepted, even by the Peer that has just refused the sum.
TEST(ServiceLists, ManyModestCountsCannotAddUpToAHugeOne) {
    const std::string company = "<item><types SOAP-ENC:arrayType='ns1:StringType[50000]'></types></item>";
    Peer peer;
    CompanyArrayType companies;
    EXPECT_EQ(peer.Read("<l>" + Repeat(company, 100) + "</l>", companies), SOAP_EOM);
    EXPECT_EQ(peer.Read("<l>" + company + "</l>", companies), SOAP_OK);
}

TEST(ServiceLists, HoldTwoHundredThousandItems) {
    for (const char* size : {"[200000]", "[]"}) {
        Peer peer;
        StringArrayType list;
        ASSERT_EQ(peer.Read(List(size, Repeat(kTwoItems, 100'000)), list), SOAP_OK);
        EXPECT_TRUE(Summary(list) == Repeat("ab", 100'000));
    }
}

// An array inside its parent may name another item type, but the same array reached through href
// gives SOAP_TYPE.
TEST(ServiceLists, HaveTheirItemTypeCheckedOnlyWhenIndependent) {
    const std::string rest = " SOAP-ENC:arrayType='ns1:PriceType[1]'><i value='a'/></types>";
    ns1__CompanyType company;
    EXPECT_EQ(Peer().Read("<c><types" + rest + "</c>", company), SOAP_OK);
    EXPECT_EQ(Peer().Read("<c><types href='#1'/></c><types id='1'" + rest, company), SOAP_TYPE);
}

}  // namespace
}  // namespace service_test
