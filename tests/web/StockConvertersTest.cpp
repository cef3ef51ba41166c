// The converters that no export calls. The others are tested through the DLL.

#include "QelUtils/errors/QelExcept.h"
#include "web/Handler.h"
#include "web/qeldalvane/records/Stock.h"

namespace {

class StockConverters : public testing::Test {
protected:
    // soap_destroy deletes the C++ objects that gSOAP manages and has to run before soap_end,
    // which releases the rest of the context's temporary memory.
    ~StockConverters() override {
        soap_destroy(&context);
        soap_end(&context);
    }

    // Matches the code and the end of the message, where the record's name stands before a closing
    // parenthesis.
    static auto RaisesSizeErrorFor(const std::string& record) {
        return testing::Throws<QelExceptBase>(
            testing::AllOf(testing::Property(&QelExceptBase::GetErrorCode, 3),
                           testing::Property(&QelExceptBase::what, testing::EndsWith(record + ")"))));
    }

    soap context;
    CallerBlocks blocks;
};

TEST_F(StockConverters, SendProductLinks) {
    dv_productlinks_type links[] = {{12, 1, -2}};
    const auto list = ListOf<dv_productlinks_listtype>(links);
    const ProductlinksArrayType* sent = ProductLinkList2Soap(&context, &list);
    ASSERT_EQ(sent->__size, 1);
    EXPECT_EQ(sent->__ptr[0]->globalid, 1);
    EXPECT_EQ(sent->__ptr[0]->externalid, -2);

    // The list points at links and holds no copy, so the wrong size reaches the converter through
    // it; 12 is the right one.
    links[0].size = 16;
    EXPECT_THAT([&] { ProductLinkList2Soap(&context, &list); }, RaisesSizeErrorFor("dv_productlinks_type"));
}

// Ids above zero travel as pointers to values. Zero, a negative id or a null record leaves the
// pointer null, so -2 reads back as 0.
TEST_F(StockConverters, CarryTheIdsOfAWarehouseWhereTheyArePositive) {
    dv_warehouse_type ids = {12, 1, 2};
    const ns1__WarehouseType* sent = Warehouse2Soap(&context, &ids);
    EXPECT_THAT(sent->globalid, testing::Pointee(1));
    EXPECT_THAT(sent->externalid, testing::Pointee(2));
    EXPECT_THAT(Soap2Warehouse(*sent), SameBytes(ids));
    EXPECT_EQ(Soap2WarehouseId(*sent), 1);

    ids = {12, 0, -2};
    for (const auto* empty : {Warehouse2Soap(&context, &ids), Warehouse2Soap(&context, nullptr)}) {
        EXPECT_EQ(empty->globalid, nullptr);
        EXPECT_EQ(empty->externalid, nullptr);
        EXPECT_THAT(Soap2Warehouse(*empty), SameBytes(dv_warehouse_type{12, 0, 0}));
    }

    ids.size = 8;
    EXPECT_THAT([&] { Warehouse2Soap(&context, &ids); }, RaisesSizeErrorFor("dv_warehouse_type"));
}

// A null name comes back as an empty text, so the expected record has to borrow the pointer in
// got.name. The flags get opposite values so that a swap would show.
TEST_F(StockConverters, ReadAWarehouseBack) {
    for (const bool blocked : {false, true}) {
        const dv_warehousedata_type warehouse = {22, 1, 2, 3, nullptr, blocked, !blocked};
        const dv_warehousedata_type got =
            Soap2WarehouseData(blocks, *WarehouseData2Soap(&context, &warehouse));
        EXPECT_FIELD(got.name, "");
        EXPECT_THAT(got, SameBytes(dv_warehousedata_type{22, 1, 2, 3, got.name, blocked, !blocked}));
    }
}

TEST_F(StockConverters, ReadAPriceSetBack) {
    // The ten values after the size all differ, so two swapped fields would break the byte
    // comparison.
    dv_price_type prices[] = {{72, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}};
    const dv_pricedata_type set = {24, 11, ListOf<dv_price_listtype>(prices)};
    const dv_pricedata_type got = Soap2PricesData(blocks, *PricesData2Soap(&context, &set));
    EXPECT_FIELD(got.size, 24);
    EXPECT_FIELD(got.product_globalid, 11);
    ASSERT_THAT(got.prices, IsListOf(1));
    EXPECT_THAT(got.prices.items[0], SameBytes(prices[0]));
}

}  // namespace
