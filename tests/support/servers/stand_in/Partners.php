<?php

/** Partners, with their addresses and contacts. */
trait Partners
{
    private int $lastDetailId = 0;

    public function CreateOrReplacePartner(object $partner): array
    {
        $id = $this->partners->put($partner);
        $answer = ['globalid' => $id, 'global_id' => $id, 'server_datetime' => now()];
        $idLists = ['addressdatas' => 'address_globalids', 'contactslist' => 'contact_globalids'];
        foreach ($idLists as $list => $ids) {
            $details = $partner->$list ?? [];
            $partner->$list = [];
            foreach ($details as $detail) {
                $this->putDetail($partner->$list, $detail);
            }
            $answer[$ids] = $partner->$list;
        }
        return $answer;
    }

    public function CreateOrReplaceAddress(int $partnerId, object $address): array
    {
        return $this->putDetail($this->partners->get($partnerId)->addressdatas, $address);
    }

    public function CreateOrReplaceContact(int $partnerId, object $contact): array
    {
        return $this->putDetail($this->partners->get($partnerId)->contactslist, $contact);
    }

    public function GetPartner(int $id): array
    {
        return ['partner_data' => $this->partners->get($id)];
    }

    public function SearchPartner(object $pattern): array
    {
        return ['partnersdatas' => $this->findPartners($pattern, [
            'name_pattern' => 'name', 'country_pattern' => 'country', 'post_code_pattern' => 'post_code',
            'settlement_pattern' => 'settlement', 'public_ground_pattern' => 'public_ground',
            'street_number_pattern' => 'street_number', 'contact_pattern' => 'contact',
            'bar_code' => 'bar_code',
        ])];
    }

    public function CheckPartner(object $check): array
    {
        return checkAnswer($this->findPartners($check, [
            'partnername' => 'name', 'partnercountry' => 'country', 'partnerpostcode' => 'post_code',
            'partnersettlement' => 'settlement',
        ]));
    }

    /** Adds, replaces or deletes an address or a contact in a list that is keyed by global id. */
    private function putDetail(array &$list, object $detail): array
    {
        if ($detail->global_id <= 0) {
            $detail->global_id = ++$this->lastDetailId;
        }
        if ($detail->action_type === 'DEL') {
            unset($list[$detail->global_id]);
        } else {
            $list[$detail->global_id] = $detail;
        }
        return ['globalid' => $detail->global_id, 'server_datetime' => now()];
    }

    private function findPartners(object $query, array $members): array
    {
        $ofType = $this->partners->where(fn ($partner) => $partner->partner_type === $query->partner_type);
        $rows = array_map(self::partnerRow(...), $ofType);
        return array_filter($rows, fn ($row) => matches($row, $query, $members));
    }

    /** A partner as a search shows it: with its first address and its first contact. */
    private static function partnerRow(object $partner): array
    {
        $address = reset($partner->addressdatas);
        $contact = reset($partner->contactslist);
        return [
            'country' => $address->adr_country ?? null,
            'post_code' => $address->adr_post_code ?? null,
            'settlement' => $address->adr_settlement ?? null,
            'public_ground' => $address->adr_public_ground ?? null,
            'street_number' => $address->adr_street_number ?? null,
            'address_type' => $address->address_type ?? null,
            'address_global_id' => $address->global_id ?? null,
            'contact' => $contact->data ?? null,
            'contact_type' => $contact->data_type ?? null,
            'contact_global_id' => $contact->global_id ?? null,
        ] + (array) $partner;
    }
}
