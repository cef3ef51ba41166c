#include <cfloat>
#include <cmath>
#include <utility>

#include "web/Samples.h"

namespace {

using testing::ElementsAre;

/// A product, a price and a warehouse in which every field has a value of its own.
struct SampleStock {
    // The comment field does not follow the other texts directly in the record, so it needs an
    // offset of its own.
    const WireTexts<dv_product_type> texts = {
        {offsetof(dv_product_type, productnumber),
         "productnumber productnumber2? name name2? barcode? unit tecdoc_id? make?"},
        {offsetof(dv_product_type, comment), "comment?"},
    };
    // Members are initialised in the order of declaration, so texts has to stand before product,
    // prices before priceData and warehouseName before warehouse. The fractions are halves, which
    // a double holds exactly, so they print as written here.
    dv_product_type product = texts.Filled({
        .size = 91,
        .globalid = 1,
        .externalid = -2,
        .hazardous_material_content = 3.5,
        .hazardous_material_content_limit = 4.5,
        .expenseunit = 5.5,
        .weight = 6.5,
        .supplierdatasource = DV_SUPPLIER_MAIN,
        .datadatetime = 7,
    });

    // The records are packed: three 4-byte integers, seven doubles and a 4-byte time make 12 + 56
    // + 4 = 72 bytes.
    dv_price_type prices[1] = {{
        .size = 72,
        .warehouse_global_id = -11,
        .product_globalid = 12,
        .max_stock = 13.5,
        .min_stock = 14.5,
        .purchase_price = -15.5,
        .wholesale_price = 16.5,
        .retail_selling_price = 17.5,
        .shop_price = 18.5,
        .service_price = 19.5,
        .datadatetime = 20,
    }};
    dv_pricedata_type priceData = {24, 21, ListOf<dv_price_listtype>(prices)};

    std::string warehouseName = Ansi(L"Piteşti");
    // Five 4-byte fields and two one-byte flags make 22. name points into warehouseName, so that
    // string must stay unchanged as long as the record is in use.
    dv_warehousedata_type warehouse = {
        .size = 22, .globalid = 31, .externalid = 32, .datadatetime = 33, .name = warehouseName.data()};
};

// The blanks at both ends let the text be pasted between a tag name and further attributes. The
// time 7 is seven seconds after the start of 1970.
const std::string kProductNumbers = R"( globalid="1" externalid="-2" hazardous_material_content="3.5"
    hazardous_material_content_limit="4.5" expenseunit="5.5" weight="6.5" supplierdatasource="MAIN"
    datadatetime="1970-01-01T00:00:07Z" )";
const std::string kRequiredOfPrice = R"( purchase_price="-15.5" wholesale_price="16.5"
    retail_selling_price="17.5" shop_price="18.5" service_price="19.5" datadatetime="1970-01-01T00:00:20Z" )";
const std::string kPrice =
    kRequiredOfPrice + R"(warehouse_global_id="-11" product_globalid="12" max_stock="13.5" min_stock="14.5")";
// The index -1 matches no flag, so the flags are written as false.
const std::string kZeroProduct =
    R"( externalid="0" datadatetime="1970-01-01T00:00:00Z")" + ProductFlagsXml(-1);

class StockOnStandIn : public StandInHandler, protected SampleStock {};

class Stock : public ScriptedHandler, protected SampleStock {
protected:
    std::uint32_t StoreProduct() {
        return wsqdnCreateOrReplaceProduct(handle, &product, storedProduct.Out());
    }
    std::uint32_t StorePrices() { return wsqdnCreateOrReplacePrices(handle, &priceData, storedPrices.Out()); }

    /// A product with nothing but its id and what else an answer must have.
    std::string BlankProduct(const std::string& id, const std::string& more = "") const {
        // XML forbids a repeated attribute, so more must not name one that is written here
        // already. The id is a text so that a test can pass a number beyond 32 bits.
        return "<item globalid='" + id + "'" + kZeroProduct + texts.BlankXml() + more + "/>";
    }

    /// The products 7, nil, 42, 42 again and 9. The prices are told apart by their warehouses.
    void AnswerWithCatalogue() {
        // Warehouse 3 has no product id at all, and a nil item stands between warehouses 2 and 3,
        // so calls that keep nil items can be told from those that drop them.
        const auto price = [](const std::string& ids) { return "<item " + ids + kRequiredOfPrice + "/>"; };
        Answer(R"(<return errorcode="0"><productdata>)" + BlankProduct("7") + kNilItem +
               BlankProduct("42", "make='first'") + BlankProduct("42", "make='second'") + BlankProduct("9") +
               "</productdata><prices>" + price("warehouse_global_id='1' product_globalid='42'") +
               price("warehouse_global_id='2' product_globalid='7'") + kNilItem +
               price("warehouse_global_id='3'") +
               price("warehouse_global_id='4' product_globalid='4294967338'") +  // 42 in its low 32 bits.
               price("warehouse_global_id='5' product_globalid='42'") + "</prices></return>");
    }

    // Members are destroyed before the base class, so both outputs go while the fixture's handle
    // still exists.
    Output<dv_product_resulttype> storedProduct{handle};
    Output<dv_prices_resulttype> storedPrices{handle};
};

// Lists the warehouse ids in order after checking that byteSize is 72 for each price, 144 for two.
// The unary plus makes a copy, because a reference must not be bound to a misaligned field of a
// packed record. The checks are EXPECT and not ASSERT, since ASSERT can't be used in a function
// that returns a value.
std::vector<int> Warehouses(const dv_price_listtype& prices) {
    EXPECT_FIELD(prices.size, 16);
    EXPECT_EQ(+prices.byteSize, prices.count * 72);
    std::vector<int> ids;
    for (const dv_price_type& price : std::span(prices.items, prices.count)) {
        ids.push_back(+price.warehouse_global_id);
    }
    return ids;
}

// Each round raises one flag, so a flag sent under another's name would show. Its value 2 proves
// that a nonzero value other than 1 also goes out as true. In the answer 4294967297 is 2^32 + 1
// and is cut to 1 in the record, while prod_id is ignored.
TEST_F(Stock, EveryFieldOfAProductGoesOutUnderItsWireName) {
    Answer(R"(<return errorcode="0" prod_id="9" globalid="4294967297" externalid="2"
        lastwrite="1970-01-01T00:00:03Z"/>)");
    for (int flag = 0; flag < kProductFlagCount; ++flag) {
        RaiseProductFlag(product, flag, 2);
        ASSERT_EQ(StoreProduct(), 0U) << LastError();
        ExpectSent("<productdata" + kProductNumbers + texts.Xml() + ProductFlagsXml(flag) + "/>");
    }
    EXPECT_THAT(*storedProduct, SameBytes(dv_product_resulttype{16, 1, 2, 3}));
}

TEST_F(Stock, EveryFieldOfAProductComesBack) {
    Output<dv_product_type> got(handle);
    for (int flag = 0; flag < kProductFlagCount; ++flag) {
        Answer(R"(<return errorcode="0"><productdata><item)" + kProductNumbers + texts.Xml() +
               ProductFlagsXml(flag) + "/></productdata></return>");
        ASSERT_EQ(wsqdnGetProduct(handle, 1, got.Out()), 0U) << LastError();
        // A flag that is true on the wire comes back as 1, whatever nonzero value a caller might
        // have sent.
        RaiseProductFlag(product, flag, 1);
        texts.ExpectSame(*got, product);
    }
    ExpectSent(R"(<productfilter globalid="1"/>)");
}

// Each round leaves one text non-null but empty, and its check is still switched on: null, not
// emptiness, decides. The field productnumber2 is the one behind check_mainproductnumber.
TEST_F(Stock, AProductIsMatchedByEachTextThatIsNotNull) {
    for (int given = 0; given < 5; ++given) {
        const auto text = [&](int index) { return index == given ? Text("") : nullptr; };
        product.productnumber = text(0);
        product.productnumber2 = text(1);
        product.name = text(2);
        product.name2 = text(3);
        product.barcode = text(4);
        ASSERT_EQ(StoreProduct(), 0U) << LastError();
        ExpectSent("<productfiltermode" +
                   FlagsXml({"check_productnumber", "check_mainproductnumber", "check_name", "check_name2",
                             "check_barcode"},
                            given) +
                   "/>");
    }
}

TEST_F(Stock, OptionalValuesCountOnlyAboveZeroInBothDirections) {
    // None of these values is sent: -2.5 is below zero, NaN compares false with everything, and
    // DBL_MIN is left out although it is slightly above zero. The external id and the time are
    // sent even as zero.
    product = texts.Blanked({.size = 91,
                             .hazardous_material_content = -2.5,
                             .hazardous_material_content_limit = DBL_MIN,
                             .expenseunit = NAN,
                             .supplierdatasource = DV_SUPPLIER_NA});
    ASSERT_EQ(StoreProduct(), 0U) << LastError();
    ExpectSent(R"(<productdata globalid="0")" + kZeroProduct + "/>");

    // An answer without supplierdatasource reads back as 10. That value also shows that the item
    // was really read, because a product that is not found gives a record of zeros.
    Answer(R"(<return errorcode="0"><productdata>)" + BlankProduct("0", "weight='-2.5' expenseunit='NaN'") +
           "</productdata></return>");
    Output<dv_product_type> got(handle);
    ASSERT_EQ(wsqdnGetProduct(handle, 0, got.Out()), 0U) << LastError();
    ExpectSent("<productfilter/>");
    texts.ExpectSame(*got, texts.Blanked({.size = 91, .supplierdatasource = 10}));
}

// The first of two products with the same id wins. An id that is missing from the answer is not an
// error: the call returns 0 and a record that holds just its size.
TEST_F(Stock, AProductIsPickedFromTheAnswerByItsId) {
    AnswerWithCatalogue();
    Output<dv_product_type> got(handle);
    ASSERT_EQ(wsqdnGetProduct(handle, 42, got.Out()), 0U) << LastError();
    EXPECT_FIELD(got->make, "first");
    ASSERT_EQ(wsqdnGetProduct(handle, 5, got.Out()), 0U);
    EXPECT_THAT(*got, IsZeroButForSize());

    // The size is 4 + 91 + 16 = 111: its own field, the product and the price list. Warehouse 4 is
    // not among the prices because its product id is compared in full, before it is cut to 32
    // bits.
    Output<dv_product_a_type> priced(handle);
    ASSERT_EQ(wsqdnGetProductA(handle, 42, priced.Out()), 0U);
    ExpectSent(R"(<productfilter globalid="42"/>)");
    EXPECT_FIELD(priced->size, 111);
    EXPECT_FIELD(priced->product.make, "first");
    EXPECT_THAT(Warehouses(priced->prices), ElementsAre(1, 5));

    // An id that is not positive is left out of the filter. No product is found then, but the
    // prices are not narrowed down and come back in full, without the nil one.
    ASSERT_EQ(wsqdnGetProductA(handle, -1, priced.Out()), 0U);
    ExpectSent("<productfilter/>");
    EXPECT_THAT(priced->product, IsZeroButForSize());
    EXPECT_THAT(Warehouses(priced->prices), ElementsAre(1, 2, 3, 4, 5));

    // A product that is found but has no prices gets an empty list whose items pointer is still
    // not null.
    ASSERT_EQ(wsqdnGetProductA(handle, 9, priced.Out()), 0U);
    EXPECT_THAT(Warehouses(priced->prices), ElementsAre());
    EXPECT_NE(+priced->prices.items, nullptr);
}

// Unlike the calls for one product, this one keeps nil items, as records in which even the size is
// 0. They hold their place, so products run 7, nil, 42, 42, 9 and the nil price is the third of
// six.
TEST_F(Stock, AFilterGivesAllProductsAndAllPrices) {
    AnswerWithCatalogue();
    const WireTexts<dv_product_filter_type> filterTexts = {
        {offsetof(dv_product_filter_type, productnumber),
         "productnumber mainproductnumber name name2 barcode"}};
    // The size is 28: two integers and five 32-bit pointers.
    const dv_product_filter_type filter = filterTexts.Filled({.size = 28, .globalid = 3});
    Output<dv_product_listtype> products(handle);
    Output<dv_price_listtype> allPrices(handle);
    ASSERT_EQ(wsqdnGetSameProducts(handle, &filter, products.Out(), allPrices.Out()), 0U) << LastError();
    ExpectSent(R"(<productfilter globalid="3")" + filterTexts.Xml() + "/>");
    ASSERT_THAT(*products, IsListOf(5));
    EXPECT_THAT(products->items[1], SameBytes(dv_product_type{}));
    EXPECT_FIELD(products->items[3].make, "second");
    ASSERT_THAT(Warehouses(*allPrices), ElementsAre(1, 2, 0, 3, 4, 5));
    EXPECT_THAT(allPrices->items[2], SameBytes(dv_price_type{}));

    // The price output is optional and may be null.
    ASSERT_EQ(wsqdnGetSameProducts(handle, &filter, products.Out(), nullptr), 0U);
    EXPECT_THAT(*products, IsListOf(5));
}

// A null filter is sent as an empty one. Prices are joined to products by id, so both products 42
// get the prices 1 and 5. The nil product keeps its place and, unlike in the plain list, has its
// size filled in.
TEST_F(Stock, AFilterGivesEachProductWithItsOwnPrices) {
    AnswerWithCatalogue();
    Output<dv_product_a_listtype> found(handle);
    ASSERT_EQ(wsqdnGetSameProductsA(handle, nullptr, found.Out()), 0U) << LastError();
    ExpectSent("<productfilter/>");
    ASSERT_THAT(*found, IsListOf(5));
    EXPECT_FIELD(found->items[0].size, 111);
    EXPECT_FIELD(found->items[0].product.globalid, 7);
    EXPECT_THAT(Warehouses(found->items[0].prices), ElementsAre(2));
    EXPECT_THAT(found->items[1], IsZeroButForSize());
    EXPECT_THAT(Warehouses(found->items[2].prices), ElementsAre(1, 5));
    EXPECT_THAT(Warehouses(found->items[3].prices), ElementsAre(1, 5));
    EXPECT_THAT(Warehouses(found->items[4].prices), ElementsAre());
}

// The product id 4294967295 is cut to -1 and then compared with the full product ids of the
// prices. It matches the price that says -1, but not the one without an id, and it must not be
// taken for the -1 that asks wsqdnGetProductA for every price.
TEST_F(Stock, AProductWhoseIdEndsInOnesGetsOnlyItsOwnPricesFromAFilter) {
    const auto price = [](const std::string& ids) { return "<item " + ids + kRequiredOfPrice + "/>"; };
    Answer(R"(<return errorcode="0"><productdata>)" + BlankProduct("4294967295") + BlankProduct("5") +
           "</productdata><prices>" + price("warehouse_global_id='1' product_globalid='-1'") +
           price("warehouse_global_id='2' product_globalid='5'") + price("warehouse_global_id='3'") +
           "</prices></return>");
    Output<dv_product_a_listtype> found(handle);
    ASSERT_EQ(wsqdnGetSameProductsA(handle, nullptr, found.Out()), 0U) << LastError();
    ASSERT_THAT(*found, IsListOf(2));
    EXPECT_FIELD(found->items[0].product.globalid, -1);
    EXPECT_THAT(Warehouses(found->items[0].prices), ElementsAre(1));
    EXPECT_THAT(Warehouses(found->items[1].prices), ElementsAre(2));
}

TEST_F(Stock, AnAnswerWithoutProductsGivesEmptyRecords) {
    Answer(R"(<return errorcode="0"><productdata/></return>)");
    Output<dv_product_type> got(handle);
    ASSERT_EQ(wsqdnGetProduct(handle, 1, got.Out()), 0U) << LastError();
    EXPECT_THAT(*got, IsZeroButForSize());

    Output<dv_product_a_type> priced(handle);
    ASSERT_EQ(wsqdnGetProductA(handle, 1, priced.Out()), 0U);
    // With no products in the answer the price list has its size but a null items pointer, unlike
    // the list of a product that merely has no prices.
    EXPECT_THAT(*priced, SameBytes(dv_product_a_type{.size = 111, .prices = {.size = 16}}));

    Output<dv_product_listtype> products(handle);
    Output<dv_price_listtype> allPrices(handle);
    ASSERT_EQ(wsqdnGetSameProducts(handle, nullptr, products.Out(), allPrices.Out()), 0U);
    EXPECT_THAT(*products, IsListOf(0));
    EXPECT_THAT(*allPrices, IsListOf(0));

    Output<dv_product_a_listtype> found(handle);
    ASSERT_EQ(wsqdnGetSameProductsA(handle, nullptr, found.Out()), 0U);
    EXPECT_THAT(*found, IsListOf(0));
}

TEST_F(Stock, EveryFieldOfAPriceGoesOutAndComesBack) {
    // The record has no field for main, so the attribute is accepted and dropped.
    Answer(R"(<return errorcode="0"><prices><item main="true")" + kPrice + "/></prices></return>");
    ASSERT_EQ(StorePrices(), 0U) << LastError();
    ExpectSent(R"(<pricedatas product_globalid="21"><prices><item)" + kPrice + "/></prices></pricedatas>");
    EXPECT_FIELD(storedPrices->size, 20);
    ASSERT_THAT(storedPrices->prices, IsListOf(1));
    EXPECT_THAT(storedPrices->prices.items[0], SameBytes(prices[0]));
}

TEST_F(Stock, PricesOfZeroAndEmptyPriceListsAreSent) {
    // The required prices, the warehouse id and the time are sent even as zero, while a negative
    // stock and a product id of zero are left out.
    prices[0] = {.size = 72, .min_stock = -1};
    ASSERT_EQ(StorePrices(), 0U) << LastError();
    ExpectSent(
        R"(<item warehouse_global_id="0" purchase_price="0" wholesale_price="0" retail_selling_price="0"
        shop_price="0" service_price="0" datadatetime="1970-01-01T00:00:00Z"/>)");
    EXPECT_THAT(storedPrices->prices, IsListOf(0));

    // The list keeps its count of 1, but null items make it an empty list, sent as an empty prices
    // element.
    priceData.prices.items = nullptr;
    ASSERT_EQ(StorePrices(), 0U) << LastError();
    ExpectSent(R"(<pricedatas product_globalid="21"><prices/></pricedatas>)");
}

// The third name, main, has no field in the record, so it is expected as false in both rounds. The
// answer's warhid is ignored, and its global_id fills the first id of the result.
TEST_F(Stock, EveryFieldOfAWarehouseGoesOutUnderItsWireName) {
    Answer(
        R"(<return errorcode="0" warhid="9" global_id="1" externalid="2" lastwrite="1970-01-01T00:00:03Z"/>)");
    Output<dv_warehouse_resulttype> stored(handle);
    for (const int flag : {0, 1}) {
        warehouse.blocked = flag == 0 ? 2 : 0;
        warehouse.purchase_price_only = flag == 1 ? 2 : 0;
        ASSERT_EQ(wsqdnCreateOrReplaceWarehouse(handle, &warehouse, stored.Out()), 0U) << LastError();
        ExpectSent(R"(<warehousedata globalid="31" externalid="32" datadatetime="1970-01-01T00:00:33Z"
            name="Piteşti")" +
                   FlagsXml({"blocked", "purchase_price_only", "main"}, flag) + "/>");
    }
    EXPECT_THAT(*stored, SameBytes(dv_warehouse_resulttype{16, 1, 2, 3}));
}

TEST_F(Stock, EveryFieldOfAWarehouseComesBack) {
    Output<dv_warehousedata_type> got(handle);
    ASSERT_EQ(wsqdnGetWarehouse(handle, 0, got.Out()), 0U) << LastError();
    ExpectSent("<warehouse/>");
    EXPECT_THAT(*got, IsZeroButForSize());

    for (const int flag : {0, 1}) {
        Answer(R"(<return errorcode="0" global_id="31" externalid="32" name="Piteşti")" +
               FlagsXml({"blocked", "purchase_price_only", "main"}, flag) + "/>");
        ASSERT_EQ(wsqdnGetWarehouse(handle, 5, got.Out()), 0U) << LastError();
        EXPECT_FIELD(got->name, warehouseName);
        // The pointer differs from call to call, so the text is compared first and the record then
        // borrows got->name for the byte comparison.
        EXPECT_THAT(*got, SameBytes(dv_warehousedata_type{22, 31, 32, 0, got->name, flag == 0, flag == 1}));
    }
    ExpectSent(R"(<warehouse globalid="5"/>)");
}

// The record holds seconds since 1970 in 32 signed bits. 2038-01-19T03:14:07Z is 2147483647 and
// still fits; one second later gives -1 instead of wrapping round to a negative time. The lower
// end behaves the same way.
TEST_F(Stock, ATimeBeyondThirtyTwoBitsComesBackAsMinusOne) {
    const std::pair<std::string, std::int32_t> cases[] = {
        {"2038-01-19T03:14:07Z", INT32_MAX}, {"2038-01-19T03:14:08Z", -1},
        {"1901-12-13T20:45:52Z", INT32_MIN}, {"1901-12-13T20:45:51Z", -1},
        {"2100-01-01T00:00:00", -1},
    };
    Output<dv_warehouse_resulttype> stored(handle);
    for (const auto& [text, expected] : cases) {
        Answer(R"(<return errorcode="0" warhid="9" lastwrite=")" + text + R"("/>)");
        ASSERT_EQ(wsqdnCreateOrReplaceWarehouse(handle, &warehouse, stored.Out()), 0U) << text;
        EXPECT_FIELD(stored->lastwrite, expected) << text;
    }
}

TEST_F(Stock, NullRecordsAreSentAsDefaults) {
    ASSERT_EQ(wsqdnCreateOrReplaceProduct(handle, nullptr, storedProduct.Out()), 0U) << LastError();
    ExpectSent(R"(<productdata globalid="0")" + kZeroProduct + "/>");
    ExpectSent("<productfiltermode/>");
    EXPECT_THAT(*storedProduct, IsZeroButForSize());

    // A null record leaves out the prices element, whereas a record with an empty list sends an
    // empty one.
    ASSERT_EQ(wsqdnCreateOrReplacePrices(handle, nullptr, storedPrices.Out()), 0U) << LastError();
    ExpectSent(R"(<pricedatas product_globalid="0"/>)");

    Output<dv_warehouse_resulttype> stored(handle);
    ASSERT_EQ(wsqdnCreateOrReplaceWarehouse(handle, nullptr, stored.Out()), 0U) << LastError();
    ExpectSent(
        R"(<warehousedata globalid="0" externalid="0" datadatetime="1970-01-01T00:00:00Z" blocked="false"
        main="false" purchase_price_only="false"/>)");
    EXPECT_THAT(*stored, IsZeroButForSize());
}

// Each row breaks one thing and gives the code and text expected for it, in the order of
// discovery: the size of a record before its contents, and an outer record before those inside it.
// Clearing the price list also sets its size to 0, so it is refused, whereas null items under a
// right size are accepted.
TEST_F(Stock, TheFirstFaultIsReported) {
    ExpectOrderOfErrors([&] { return StoreProduct(); },
                        {
                            {[&] { product.size = 92; }, 3, "struct dv_product_type"},
                            {[&] { product.supplierdatasource = 11; }, 12, "SupplierDatasourceType2Soap, 11"},
                        });
    ExpectOrderOfErrors([&] { return StorePrices(); },
                        {
                            {[&] { priceData.size = 20; }, 3, "struct dv_pricedata_type"},
                            {[&] { priceData.prices = {}; }, 3, "struct dv_price_listtype"},
                            {[&] { prices[0].size = 71; }, 3, "struct dv_price_type"},
                        });

    const dv_product_filter_type filter = {.size = 24};
    Output<dv_product_a_listtype> found(handle);
    ExpectRefused(wsqdnGetSameProductsA(handle, &filter, found.Out()), 3, "struct dv_product_filter_type");
    warehouse.size = 23;
    Output<dv_warehouse_resulttype> stored(handle);
    ExpectRefused(wsqdnCreateOrReplaceWarehouse(handle, &warehouse, stored.Out()), 3,
                  "struct dv_warehousedata_type");
}

// After a failure the product calls set their output to nullptr, but the price and warehouse calls
// leave the caller's pointer as it was. A caller must therefore look at the result code before
// using the pointer. The empty productdata in the first answer makes no difference, since
// errorcode decides.
TEST_F(Stock, AFailureClearsTheOutputsOfProductCallsOnly) {
    Answer(R"(<return errorcode="26"><productdata/></return>)");
    EXPECT_EQ(OutputAfter(26, wsqdnGetProduct, 1), nullptr);
    EXPECT_EQ(OutputAfter(26, wsqdnGetProductA, 1), nullptr);
    EXPECT_EQ(OutputAfter(26, wsqdnGetSameProductsA, nullptr), nullptr);
    auto* products = Untouched<dv_product_listtype>();
    auto* allPrices = Untouched<dv_price_listtype>();
    EXPECT_EQ(wsqdnGetSameProducts(handle, nullptr, &products, &allPrices), 26U);
    EXPECT_EQ(products, nullptr);
    EXPECT_EQ(allPrices, nullptr);

    Answer(R"(<return errorcode="7"/>)");
    EXPECT_EQ(OutputAfter(7, wsqdnCreateOrReplaceProduct, &product), nullptr);
    EXPECT_EQ(OutputAfter(7, wsqdnCreateOrReplacePrices, &priceData), Untouched<dv_prices_resulttype>());
    EXPECT_EQ(OutputAfter(7, wsqdnCreateOrReplaceWarehouse, &warehouse),
              Untouched<dv_warehouse_resulttype>());
    EXPECT_EQ(OutputAfter(7, wsqdnGetWarehouse, 1), Untouched<dv_warehousedata_type>());
}

TEST_F(StockOnStandIn, MakesARoundTripThatLeavesNoBlock) {
    // The ids start at 0 so that the service assigns them. roundTrip writes them back into the
    // samples, which the later steps need to find the records and to compare them.
    product.globalid = warehouse.globalid = 0;
    // The outputs are local to the lambda, so they are destroyed before the blocks are counted.
    // The lambda returns nothing, as ASSERT requires.
    const auto roundTrip = [&] {
        Output<dv_warehouse_resulttype> storedWarehouse(handle);
        ASSERT_EQ(wsqdnCreateOrReplaceWarehouse(handle, &warehouse, storedWarehouse.Out()), 0U)
            << LastError();
        // The price has to name the stored warehouse and, below, the stored product, because
        // wsqdnGetProductA joins prices by product id and the price is then compared byte by byte.
        warehouse.globalid = prices[0].warehouse_global_id = storedWarehouse->global_id;
        Output<dv_warehousedata_type> gotWarehouse(handle);
        ASSERT_EQ(wsqdnGetWarehouse(handle, warehouse.globalid, gotWarehouse.Out()), 0U) << LastError();
        EXPECT_FIELD(gotWarehouse->name, warehouseName);

        Output<dv_product_resulttype> storedProduct(handle);
        ASSERT_EQ(wsqdnCreateOrReplaceProduct(handle, &product, storedProduct.Out()), 0U) << LastError();
        product.globalid = priceData.product_globalid = prices[0].product_globalid = storedProduct->globalid;
        Output<dv_prices_resulttype> storedPrices(handle);
        ASSERT_EQ(wsqdnCreateOrReplacePrices(handle, &priceData, storedPrices.Out()), 0U) << LastError();

        Output<dv_product_type> got(handle);
        ASSERT_EQ(wsqdnGetProduct(handle, product.globalid, got.Out()), 0U) << LastError();
        texts.ExpectSame(*got, product);
        Output<dv_product_a_type> priced(handle);
        ASSERT_EQ(wsqdnGetProductA(handle, product.globalid, priced.Out()), 0U) << LastError();
        ASSERT_THAT(priced->prices, IsListOf(1));
        EXPECT_THAT(priced->prices.items[0], SameBytes(prices[0]));

        // Only the name is given, so the single product and price found here show that the filter
        // works without an id.
        const dv_product_filter_type filter = {.size = 28, .name = product.name};
        Output<dv_product_listtype> products(handle);
        Output<dv_price_listtype> allPrices(handle);
        ASSERT_EQ(wsqdnGetSameProducts(handle, &filter, products.Out(), allPrices.Out()), 0U) << LastError();
        EXPECT_THAT(*products, IsListOf(1));
        EXPECT_THAT(*allPrices, IsListOf(1));
        Output<dv_product_a_listtype> found(handle);
        ASSERT_EQ(wsqdnGetSameProductsA(handle, &filter, found.Out()), 0U) << LastError();
        ASSERT_THAT(*found, IsListOf(1));
        EXPECT_THAT(found->items[0].prices, IsListOf(1));
    };
    EXPECT_EQ(BlocksLeftBy(roundTrip), 0);
}

}  // namespace
