<?php

/** Ends an operation with one of the service's error codes. */
final class Refusal extends Exception
{
    public const NO_WAREHOUSE = 7;
    public const NO_PARTNER = 15;
    public const NO_CAR = 16;
    public const NOT_SIGNED_ON = 17;
    public const NO_PRODUCT = 26;
    public const NO_ATTACHMENT = 39;
}

/** The records of one kind, by global id. Ids count from 1. */
final class Store
{
    public array $records = [];
    private int $lastId = 0;

    public function __construct(private string $kind, private string $idMember, private int $unknownIdCode)
    {
    }

    public function get(int $id): object
    {
        return $this->records[$id] ?? throw new Refusal("There is no $this->kind $id.", $this->unknownIdCode);
    }

    /** Adds a record whose id is not positive, or replaces the one of that id. Gives the id. */
    public function put(object $record): int
    {
        $id = $record->{$this->idMember} ?? 0;
        if ($id > 0) {
            $this->get($id);
        } else {
            $id = $record->{$this->idMember} = ++$this->lastId;
        }
        $this->records[$id] = $record;
        return $id;
    }

    public function remove(int $id): void
    {
        $this->get($id);
        unset($this->records[$id]);
    }

    /** The records that `$filter` accepts. */
    public function where(callable $filter): array
    {
        return array_values(array_filter($this->records, $filter));
    }
}
