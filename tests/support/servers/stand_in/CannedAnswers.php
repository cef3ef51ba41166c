<?php

/** The operations that keep nothing but the partners in them. Where it can, an answer echoes the request. */
trait CannedAnswers
{
    /** A bill's, a store move's, a move item's or a linked product's global id is its own id plus this. */
    private const ID_OFFSET = 1000;

    public function GetVersion(): array
    {
        return ['database_version' => '1.0', 'service_version' => 'stand-in', 'server_datetime' => now()];
    }

    public function ClientIdentification(): array
    {
        return [];
    }

    public function CreateBill(object $bill): array
    {
        $answer = ['global_id' => $bill->billnum + self::ID_OFFSET, 'data_datetime' => now()];
        foreach (['company', 'customer', 'payer'] as $role) {
            if (isset($bill->$role)) {
                $answer[$role] = ['changed' => true, 'data_datetime' => now()]
                    + $this->CreateOrReplacePartner($bill->$role);
            }
        }
        return $answer;
    }

    public function PutStoreMove(object $move, ?object $partner): array
    {
        $link = fn ($id) =>
            ['externalid' => $id, 'globalid' => $id + self::ID_OFFSET, 'datadatetime' => now()];
        $items = $move->moveitems ?? [];
        return $link($move->externalid) + [
            'moveitems' => array_map($link, array_column($items, 'externalid')),
            'productlinks' => array_map($link, array_column($items, 'product_external_id')),
            'partner' => $partner ? $this->CreateOrReplacePartner($partner) : null,
        ];
    }

    public function CarCompanyHelper(?array $fuelTypes): array
    {
        return ['companies' => [['value' => 'Dacia'], ...$fuelTypes ?? []]];
    }

    public function CarTypeHelper(?array $companies, ?array $fuelTypes): array
    {
        return ['types' => [['value' => 'Logan'], ...$companies ?? [], ...$fuelTypes ?? []]];
    }

    public function HistoryOfRepairItemTypeHelper(?array $itemTypes): array
    {
        return ['items' => [['value' => 'Manoperă'], ...$itemTypes ?? []]];
    }

    public function CustomerGroupHelper(): array
    {
        return ['groups' => [['value' => 'Flote']]];
    }

    public function ClientTypeHelper(): array
    {
        return ['types' => [['value' => 'Persoană fizică', 'id' => 1]]];
    }

    public function ClientStatusHelper(): array
    {
        return ['statuses' => [['value' => 'Activ']]];
    }

    public function CarStatusHelper(): array
    {
        return ['statuses' => [['value' => 'În service']]];
    }

    public function CommentTypeHelper(): array
    {
        return ['comments' => [['value' => 'Notă']]];
    }

    public function FuelTypeHelper(): array
    {
        return ['fueltypes' => [['value' => 'Motorină']]];
    }

    public function GetCarOwnerListByInterval(?object $query): array
    {
        $number = $query->licencenumber->from ?? null;
        return ['owners' => [['name' => 'Ion Popescu', 'registration_number' => $number]]];
    }

    public function GetPartnerList(?object $query): array
    {
        return ['owners' => [['name' => $query->name->from ?? 'Ion Popescu']]];
    }

    public function GetShipmentList(string $from): array
    {
        $item = ['document_no' => 'AVZ-1', 'cross-reference_no' => 'X-1', 'posting_date' => $from];
        return ['items' => [$item]];
    }
}
