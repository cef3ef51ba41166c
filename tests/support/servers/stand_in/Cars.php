<?php

/** Cars, with their attachments and repairs. */
trait Cars
{
    private array $repairs = [];

    public function CreateOrReplaceCar(object $car): array
    {
        $answer = ['globalid' => $this->cars->put($car), 'server_datetime' => now()];
        foreach (array_filter((array) ($car->carpartners ?? [])) as $role => $partner) {
            $answer[$role] = $this->CreateOrReplacePartner($partner);
        }
        return $answer;
    }

    public function GetCar(int $id): array
    {
        return ['car_data' => $this->withCurrentPartners($this->cars->get($id))];
    }

    public function SearchCar(?object $pattern): array
    {
        $cars = $this->cars->where(fn ($car) => matches($car, $pattern, [
            'ced_chassis_number_pattern' => 'ced_chassis_number',
            'ced_engine_id_number_pattern' => 'ced_engine_id_number',
            'ced_registration_number_pattern' => 'registration_number',
            'bar_code' => 'bar_code',
        ]));
        return ['partnersdatas' => array_map($this->carRow(...), $cars)];
    }

    public function CheckCar(?object $check): array
    {
        return checkAnswer($this->cars->where(fn ($car) => matches($car, $check, [
            'licencenumber' => 'registration_number',
            'chassisnumber' => 'ced_chassis_number',
            'enginenumber' => 'ced_engine_id_number',
        ])));
    }

    public function CreateCarAttachment(object $attachment): array
    {
        $this->cars->get($attachment->car_global_id);
        return ['attachment_global_id' => $this->attachments->put($attachment), 'datadatetime' => now()];
    }

    public function ReplaceCarAttachment(int $id, object $attachment): array
    {
        $attachment->car_global_id = $this->attachments->get($id)->car_global_id;
        $attachment->attachment_globalid = $id;
        $this->attachments->put($attachment);
        return ['datadatetime' => now()];
    }

    public function DeleteCarAttachment(int $id): array
    {
        $this->attachments->remove($id);
        return ['deleted' => true];
    }

    public function GetCarAttachment(int $id): array
    {
        return ['attachment' => $this->attachments->get($id)];
    }

    public function GetCarAttachments(int $carId): array
    {
        $this->cars->get($carId);
        return ['identifiers' => $this->attachments->where(fn ($file) => $file->car_global_id == $carId)];
    }

    public function CreateHistoryOfRepair(object $head, ?array $items): array
    {
        $id = $this->repairSubject($head);
        $this->repairs[$head->hortitype][$id][] = ['car_datas' => $head, 'items' => $items];
        return [];
    }

    public function GetHistoryOfRepairs(int $id, string $subject): array
    {
        ($subject === 'HORT_CAR' ? $this->cars : $this->partners)->get($id);
        return ['historyofrepairs' => $this->repairs[$subject][$id] ?? []];
    }

    /** The id of the car that was repaired, or of the customer for work without a car. */
    private function repairSubject(object $head): int
    {
        return $head->hortitype === 'HORT_CAR'
            ? $this->cars->get($head->car_global_id ?? 0)->global_id
            : $this->partners->get($head->owner_global_id)->global_id;
    }

    private function withCurrentPartners(object $car): object
    {
        foreach (array_filter((array) ($car->carpartners ?? [])) as $role => $partner) {
            $car->carpartners->$role = $this->partners->get($partner->global_id);
        }
        return $car;
    }

    /** A car as a search shows it. */
    private function carRow(object $car): array
    {
        $holder = $this->withCurrentPartners($car)->carpartners->holder ?? null;
        $owner = $holder ? self::partnerRow($holder) : [];
        return [
            'owner_name' => $owner['name'] ?? null,
            'owner_global_id' => $owner['global_id'] ?? null,
            'owner_address' => $owner['settlement'] ?? null,
            'owner_address_type' => $owner['address_type'] ?? null,
        ] + (array) $car;
    }
}
