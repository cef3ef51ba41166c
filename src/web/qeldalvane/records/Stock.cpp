#include "web/qeldalvane/records/Stock.h"

#include <unordered_map>
#include <vector>

#include "web/qeldalvane/records/Enumerations.h"
#include "web/qeldalvane/records/Lists.h"

namespace {

ns1__PriceType* PriceData2Soap(struct soap* soap, const dv_price_type* source) {
    CheckRecord(source);
    auto* target = NewObject<ns1__PriceType>(soap);
    target->warehouse_global_id = source->warehouse_global_id;
    target->product_globalid = Id2Soap(soap, source->product_globalid);
    target->max_stock = Double2Soap(soap, source->max_stock);
    target->min_stock = Double2Soap(soap, source->min_stock);
    target->purchase_price = source->purchase_price;
    target->wholesale_price = source->wholesale_price;
    target->retail_selling_price = source->retail_selling_price;
    target->shop_price = source->shop_price;
    target->service_price = source->service_price;
    target->datadatetime = source->datadatetime;
    return target;
}

PriceArrayType* PriceList2Soap(struct soap* soap, const dv_price_listtype* source) {
    return ItemList2Soap<PriceArrayType>(soap, source, PriceData2Soap);
}

ns1__ProductlinksType* ProductLink2Soap(struct soap* soap, const dv_productlinks_type* source) {
    CheckRecord(source);
    auto* target = NewObject<ns1__ProductlinksType>(soap);
    target->globalid = source->globalid;
    target->externalid = source->externalid;
    return target;
}

dv_product_type Soap2ProductData(CallerBlocks& blocks, const ns1__ProductDataType& source) {
    return {
        .size = sizeof(dv_product_type),
        .globalid = Low32(source.globalid),
        .externalid = Low32(source.externalid),
        .productnumber = SoapStr2CStr(blocks, source.productnumber),
        .productnumber2 = SoapStr2CStr(blocks, source.productnumber2),
        .name = SoapStr2CStr(blocks, source.name),
        .name2 = SoapStr2CStr(blocks, source.name2),
        .barcode = SoapStr2CStr(blocks, source.barcode),
        .unit = SoapStr2CStr(blocks, source.unit),
        .tecdoc_id = SoapStr2CStr(blocks, source.tecdoc_id),
        .make = SoapStr2CStr(blocks, source.make),
        .hazardous_material_content = Soap2Double(source.hazardous_material_content),
        .hazardous_material_content_limit = Soap2Double(source.hazardous_material_content_limit),
        .comment = SoapStr2CStr(blocks, source.comment),
        .with_serial_number = source.with_serial_number,
        .with_package = source.with_package,
        .with_poolmanagement = source.with_poolmanagement,
        .lastitems = source.lastitems,
        .using_webshop = source.using_webshop,
        .expenseunit = Soap2Double(source.expenseunit),
        .weight = Soap2Double(source.weight),
        .supplierdatasource = Soap2OptSupplierDatasourceType(source.supplierdatasource),
        .datadatetime = source.datadatetime,
    };
}

dv_price_type Soap2PriceData(CallerBlocks&, const ns1__PriceType& source) {
    return {
        .size = sizeof(dv_price_type),
        .warehouse_global_id = Low32(source.warehouse_global_id),
        .product_globalid = Soap2Int(source.product_globalid),
        .max_stock = Soap2Double(source.max_stock),
        .min_stock = Soap2Double(source.min_stock),
        .purchase_price = source.purchase_price,
        .wholesale_price = source.wholesale_price,
        .retail_selling_price = source.retail_selling_price,
        .shop_price = source.shop_price,
        .service_price = source.service_price,
        .datadatetime = source.datadatetime,
    };
}

dv_productlinks_type Soap2ProductLink(CallerBlocks&, const ns1__ProductlinksType& source) {
    return {
        .size = sizeof(dv_productlinks_type),
        .globalid = Low32(source.globalid),
        .externalid = Low32(source.externalid),
    };
}

dv_product_listtype Soap2ProductList(CallerBlocks& blocks, const ProductDataArrayType* source) {
    return Soap2ItemList<dv_product_listtype>(blocks, source, Soap2ProductData);
}

dv_price_listtype Soap2PriceList(CallerBlocks& blocks, const PriceArrayType* source) {
    return Soap2ItemList<dv_price_listtype>(blocks, source, Soap2PriceData);
}

dv_product_type Soap2ProductOfList(CallerBlocks& blocks, const ProductDataArrayType* source,
                                   std::int32_t id) {
    const auto products = ElementsOf(source);
    for (const ns1__ProductDataType* product : products) {
        if (product && product->globalid == id) {
            return Soap2ProductData(blocks, *product);
        }
    }
    return products.empty() ? dv_product_type{} : SizeOnly<dv_product_type>();
}

using PriceGroup = std::vector<const ns1__PriceType*>;

/// The present prices of an answer: all of them, and those of each product id, each group in the answer's
/// order. `listed` tells an answer whose price list has elements, whose groups are then allocated even when
/// they are empty.
struct PriceIndex {
    bool listed = false;
    PriceGroup every;
    std::unordered_map<LONG64, PriceGroup> byProduct;

    [[nodiscard]] const PriceGroup& Of(LONG64 product) const {
        static const PriceGroup none;
        const auto group = byProduct.find(product);
        return group != byProduct.end() ? group->second : none;
    }
};

PriceIndex IndexPrices(const PriceArrayType* prices) {
    PriceIndex index;
    for (const ns1__PriceType* price : ElementsOf(prices)) {
        index.listed = true;
        if (!price) {
            continue;
        }
        index.every.push_back(price);
        if (price->product_globalid) {
            index.byProduct[*price->product_globalid].push_back(price);
        }
    }
    return index;
}

dv_price_listtype Soap2ProductPrices(CallerBlocks& blocks, const PriceIndex& index, const PriceGroup& group) {
    if (!index.listed) {
        return SizeOnly<dv_price_listtype>();
    }
    return ConvertElements<dv_price_listtype>(blocks, group, Soap2PriceData);
}

}  // namespace

ns1__ProductDataType* ProductData2Soap(struct soap* soap, const dv_product_type* source) {
    auto* target = NewObject<ns1__ProductDataType>(soap);
    if (!source) {
        return target;
    }
    CheckRecord(source);
    target->globalid = source->globalid;
    target->externalid = source->externalid;
    target->productnumber = Utf8Text(source->productnumber);
    target->productnumber2 = CStr2SoapStr(soap, source->productnumber2);
    target->name = Utf8Text(source->name);
    target->name2 = CStr2SoapStr(soap, source->name2);
    target->barcode = CStr2SoapStr(soap, source->barcode);
    target->unit = Utf8Text(source->unit);
    target->tecdoc_id = CStr2SoapStr(soap, source->tecdoc_id);
    target->make = CStr2SoapStr(soap, source->make);
    target->hazardous_material_content = Double2Soap(soap, source->hazardous_material_content);
    target->hazardous_material_content_limit = Double2Soap(soap, source->hazardous_material_content_limit);
    target->comment = CStr2SoapStr(soap, source->comment);
    target->with_serial_number = source->with_serial_number != 0;
    target->with_package = source->with_package != 0;
    target->with_poolmanagement = source->with_poolmanagement != 0;
    target->lastitems = source->lastitems != 0;
    target->using_webshop = source->using_webshop != 0;
    target->expenseunit = Double2Soap(soap, source->expenseunit);
    target->weight = Double2Soap(soap, source->weight);
    target->datadatetime = source->datadatetime;
    target->supplierdatasource = OptSupplierDatasourceType2Soap(soap, source->supplierdatasource);
    return target;
}

ns1__ProductFilterModeType* ProductFilterMode2Soap(struct soap* soap, const dv_product_type* source) {
    auto* target = NewObject<ns1__ProductFilterModeType>(soap);
    if (!source) {
        return target;
    }
    CheckRecord(source);
    target->check_productnumber = Bool2Soap(soap, source->productnumber != nullptr);
    target->check_mainproductnumber = Bool2Soap(soap, source->productnumber2 != nullptr);
    target->check_name = Bool2Soap(soap, source->name != nullptr);
    target->check_name2 = Bool2Soap(soap, source->name2 != nullptr);
    target->check_barcode = Bool2Soap(soap, source->barcode != nullptr);
    return target;
}

ns1__ProductFilterType* ProductFilter2Soap(struct soap* soap, const dv_product_filter_type* source) {
    auto* target = NewObject<ns1__ProductFilterType>(soap);
    if (!source) {
        return target;
    }
    CheckRecord(source);
    target->globalid = Id2Soap(soap, source->globalid);
    target->productnumber = CStr2SoapStr(soap, source->productnumber);
    target->mainproductnumber = CStr2SoapStr(soap, source->mainproductnumber);
    target->name = CStr2SoapStr(soap, source->name);
    target->name2 = CStr2SoapStr(soap, source->name2);
    target->barcode = CStr2SoapStr(soap, source->barcode);
    return target;
}

ns1__PricesDataType* PricesData2Soap(struct soap* soap, const dv_pricedata_type* source) {
    auto* target = NewObject<ns1__PricesDataType>(soap);
    if (!source) {
        return target;
    }
    CheckRecord(source);
    target->prices = PriceList2Soap(soap, &source->prices);
    target->product_globalid = source->product_globalid;
    return target;
}

ns1__WarehouseDataType* WarehouseData2Soap(struct soap* soap, const dv_warehousedata_type* source) {
    auto* target = NewObject<ns1__WarehouseDataType>(soap);
    if (!source) {
        return target;
    }
    CheckRecord(source);
    target->globalid = source->globalid;
    target->externalid = source->externalid;
    target->name = Utf8Text(source->name);
    target->blocked = source->blocked != 0;
    target->purchase_price_only = source->purchase_price_only != 0;
    target->datadatetime = source->datadatetime;
    return target;
}

ns1__WarehouseType* Warehouse2Soap(struct soap* soap, const dv_warehouse_type* source) {
    auto* target = NewObject<ns1__WarehouseType>(soap);
    if (!source) {
        return target;
    }
    CheckRecord(source);
    target->globalid = Id2Soap(soap, source->globalid);
    target->externalid = Id2Soap(soap, source->externalid);
    return target;
}

ProductlinksArrayType* ProductLinkList2Soap(struct soap* soap, const dv_productlinks_listtype* source) {
    return ItemList2Soap<ProductlinksArrayType>(soap, source, ProductLink2Soap);
}

ns1__ProductFilterType* ProductId2Soap(struct soap* soap, std::int32_t id) {
    auto* target = NewObject<ns1__ProductFilterType>(soap);
    target->globalid = Id2Soap(soap, id);
    return target;
}

ns1__WarehouseType* WarehouseId2Soap(struct soap* soap, std::int32_t id) {
    auto* target = NewObject<ns1__WarehouseType>(soap);
    target->globalid = Id2Soap(soap, id);
    return target;
}

dv_product_type Soap2ProductAnswer(CallerBlocks& blocks, std::int32_t id,
                                   const ns1__GetProductResponseType& source) {
    dv_product_type product = Soap2ProductOfList(blocks, source.productdata, id);
    product.size = sizeof product;  // Also when the answer has no products at all.
    return product;
}

dv_product_a_type Soap2ProductAAnswer(CallerBlocks& blocks, std::int32_t id,
                                      const ns1__GetProductResponseType& source) {
    // Only the id that the caller gives can take every price; a product of a list takes its own.
    const PriceIndex prices = IndexPrices(source.prices);
    return {
        .size = sizeof(dv_product_a_type),
        .product = Soap2ProductOfList(blocks, source.productdata, id),
        .prices = Soap2ProductPrices(blocks, prices, id == -1 ? prices.every : prices.Of(id)),
    };
}

dv_product_listtype* Soap2SameProducts(CallerBlocks& blocks, const ns1__GetProductResponseType& source,
                                       dv_price_listtype** pricesOut) {
    dv_product_listtype* products = blocks.Copy(Soap2ProductList(blocks, source.productdata));
    if (pricesOut) {
        *pricesOut = blocks.Copy(Soap2PriceList(blocks, source.prices));
    }
    return products;
}

dv_product_a_listtype Soap2ProductAList(CallerBlocks& blocks, const ns1__GetProductResponseType& source) {
    const PriceIndex prices = IndexPrices(source.prices);
    const auto convert = [&](CallerBlocks& owner, const ns1__ProductDataType& product) {
        return dv_product_a_type{
            .size = sizeof(dv_product_a_type),
            .product = Soap2ProductData(owner, product),
            .prices = Soap2ProductPrices(owner, prices, prices.Of(Low32(product.globalid))),
        };
    };
    return Soap2ItemList<dv_product_a_listtype>(blocks, source.productdata, convert, NilItem::kSizeOnly);
}

dv_product_resulttype Soap2ProductResult(const ns1__CreateOrReplaceProductResponseType& source) {
    return {
        .size = sizeof(dv_product_resulttype),
        .globalid = Soap2Int(source.globalid),
        .externalid = Soap2Int(source.externalid),
        .lastwrite = Soap2Time(source.lastwrite),
    };
}

dv_productlinks_listtype Soap2ProductLinkList(CallerBlocks& blocks, const ProductlinksArrayType* source) {
    return Soap2ItemList<dv_productlinks_listtype>(blocks, source, Soap2ProductLink);
}

dv_pricedata_type Soap2PricesData(CallerBlocks& blocks, const ns1__PricesDataType& source) {
    return {
        .size = sizeof(dv_pricedata_type),
        .product_globalid = Low32(source.product_globalid),
        .prices = Soap2PriceList(blocks, source.prices),
    };
}

dv_prices_resulttype Soap2PricesResult(CallerBlocks& blocks,
                                       const ns1__CreateOrReplacePricesResponseType& source) {
    return {.size = sizeof(dv_prices_resulttype), .prices = Soap2PriceList(blocks, source.prices)};
}

dv_warehouse_type Soap2Warehouse(const ns1__WarehouseType& source) {
    return {
        .size = sizeof(dv_warehouse_type),
        .globalid = Soap2WarehouseId(source),
        .externalid = Soap2Int(source.externalid),
    };
}

std::int32_t Soap2WarehouseId(const ns1__WarehouseType& source) {
    return Soap2Int(source.globalid);
}

dv_warehousedata_type Soap2WarehouseData(CallerBlocks& blocks, const ns1__WarehouseDataType& source) {
    return {
        .size = sizeof(dv_warehousedata_type),
        .globalid = Low32(source.globalid),
        .externalid = Low32(source.externalid),
        .datadatetime = source.datadatetime,
        .name = SoapStr2CStr(blocks, source.name),
        .blocked = source.blocked,
        .purchase_price_only = source.purchase_price_only,
    };
}

dv_warehousedata_type Soap2WarehouseAnswer(CallerBlocks& blocks,
                                           const ns1__GetWarehouseResponseType& source) {
    return {
        .size = sizeof(dv_warehousedata_type),
        .globalid = Soap2Int(source.global_id),
        .externalid = Soap2Int(source.externalid),
        .datadatetime = 0,
        .name = SoapStr2CStr(blocks, source.name),
        .blocked = Soap2Bool(source.blocked),
        .purchase_price_only = Soap2Bool(source.purchase_price_only),
    };
}

dv_warehouse_resulttype Soap2WarehouseResult(const ns1__CreateOrReplaceWarehouseResponseType& source) {
    return {
        .size = sizeof(dv_warehouse_resulttype),
        .global_id = Soap2Int(source.global_id),
        .externalid = Soap2Int(source.externalid),
        .lastwrite = Soap2Time(source.lastwrite),
    };
}
