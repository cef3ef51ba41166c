<?php

/** Products, their prices, and warehouses. */
trait Stock
{
    /** By product id, then by warehouse id. */
    private array $prices = [];

    public function CreateOrReplaceProduct(object $product): array
    {
        $this->products->put($product);
        return ['lastwrite' => now()] + (array) $product;
    }

    public function GetProduct(?object $filter): array
    {
        $products = isset($filter->globalid)
            ? [$this->products->get($filter->globalid)]
            : $this->products->where(fn ($product) => matches($product, $filter, [
                'productnumber' => 'productnumber', 'mainproductnumber' => 'productnumber2',
                'name' => 'name', 'name2' => 'name2', 'barcode' => 'barcode',
            ]));
        $prices = array_map(fn ($product) => $this->prices[$product->globalid] ?? [], $products);
        return ['productdata' => $products, 'prices' => array_merge(...$prices)];
    }

    public function CreateOrReplacePrices(object $request): array
    {
        $id = $this->products->get($request->product_globalid)->globalid;
        foreach ($request->prices ?? [] as $price) {
            $price->product_globalid = $id;
            $this->prices[$id][$price->warehouse_global_id] = $price;
        }
        return ['prices' => $this->prices[$id] ?? []];
    }

    public function CreateOrReplaceWarehouse(object $warehouse): array
    {
        return ['global_id' => $this->warehouses->put($warehouse), 'lastwrite' => now()] + (array) $warehouse;
    }

    public function GetWarehouse(?object $ids): array
    {
        $warehouse = $this->warehouses->get($ids->globalid ?? 0);
        return ['global_id' => $warehouse->globalid] + (array) $warehouse;
    }
}
