#pragma once

// Converters for products, prices and warehouses.

#include <qeldalvane.h>

#include "web/qeldalvane/records/Fields.h"

/// A null record is no error here: it gives a message object with its default values.
ns1__ProductDataType* ProductData2Soap(struct soap* soap, const dv_product_type* source);
ns1__ProductFilterModeType* ProductFilterMode2Soap(struct soap* soap, const dv_product_type* source);
ns1__ProductFilterType* ProductFilter2Soap(struct soap* soap, const dv_product_filter_type* source);
ns1__PricesDataType* PricesData2Soap(struct soap* soap, const dv_pricedata_type* source);
ns1__WarehouseDataType* WarehouseData2Soap(struct soap* soap, const dv_warehousedata_type* source);
ns1__WarehouseType* Warehouse2Soap(struct soap* soap, const dv_warehouse_type* source);

ProductlinksArrayType* ProductLinkList2Soap(struct soap* soap, const dv_productlinks_listtype* source);

/// Queries by the global id alone.
ns1__ProductFilterType* ProductId2Soap(struct soap* soap, std::int32_t id);
ns1__WarehouseType* WarehouseId2Soap(struct soap* soap, std::int32_t id);

/// The first product of the answer that has this id, without and with its prices.
dv_product_type Soap2ProductAnswer(CallerBlocks& blocks, std::int32_t id,
                                   const ns1__GetProductResponseType& source);
dv_product_a_type Soap2ProductAAnswer(CallerBlocks& blocks, std::int32_t id,
                                      const ns1__GetProductResponseType& source);
/// A new block with all products of the answer. `pricesOut`, unless null, receives one with all its prices,
/// and only when nothing has failed.
dv_product_listtype* Soap2SameProducts(CallerBlocks& blocks, const ns1__GetProductResponseType& source,
                                       dv_price_listtype** pricesOut);
/// All products of the answer, each with its own prices.
dv_product_a_listtype Soap2ProductAList(CallerBlocks& blocks, const ns1__GetProductResponseType& source);

dv_product_resulttype Soap2ProductResult(const ns1__CreateOrReplaceProductResponseType& source);
dv_productlinks_listtype Soap2ProductLinkList(CallerBlocks& blocks, const ProductlinksArrayType* source);
dv_pricedata_type Soap2PricesData(CallerBlocks& blocks, const ns1__PricesDataType& source);
dv_prices_resulttype Soap2PricesResult(CallerBlocks& blocks,
                                       const ns1__CreateOrReplacePricesResponseType& source);
dv_warehouse_type Soap2Warehouse(const ns1__WarehouseType& source);
std::int32_t Soap2WarehouseId(const ns1__WarehouseType& source);
dv_warehousedata_type Soap2WarehouseData(CallerBlocks& blocks, const ns1__WarehouseDataType& source);
dv_warehousedata_type Soap2WarehouseAnswer(CallerBlocks& blocks, const ns1__GetWarehouseResponseType& source);
dv_warehouse_resulttype Soap2WarehouseResult(const ns1__CreateOrReplaceWarehouseResponseType& source);
