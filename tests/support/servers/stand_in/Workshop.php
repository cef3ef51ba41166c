<?php

require __DIR__ . '/Partners.php';
require __DIR__ . '/Cars.php';
require __DIR__ . '/Stock.php';
require __DIR__ . '/CannedAnswers.php';

/**
 * The service's state and its operations. Each operation is a method that takes the request's parts behind
 * `auth` and gives the members of the answer, or raises a Refusal.
 */
final class Workshop
{
    use Partners, Cars, Stock, CannedAnswers;

    private Store $partners;
    private Store $cars;
    private Store $attachments;
    private Store $products;
    private Store $warehouses;

    public function __construct(private string $user, private string $password)
    {
        $this->partners = new Store('partner', 'global_id', Refusal::NO_PARTNER);
        $this->cars = new Store('car', 'global_id', Refusal::NO_CAR);
        $this->attachments = new Store('attachment', 'attachment_globalid', Refusal::NO_ATTACHMENT);
        $this->products = new Store('product', 'globalid', Refusal::NO_PRODUCT);
        $this->warehouses = new Store('warehouse', 'globalid', Refusal::NO_WAREHOUSE);
    }

    public function authenticate(?object $auth): void
    {
        $given = [$auth->service_alias_name ?? '', $auth->service_alias_psw ?? ''];
        if ($given !== [$this->user, $this->password]) {
            throw new Refusal('Wrong user or password.', Refusal::NOT_SIGNED_ON);
        }
    }

    public function ChangeServicePassword(?string $password): array
    {
        $this->password = $password ?? '';
        return [];
    }
}

function now(): string
{
    return gmdate('Y-m-d\TH:i:s\Z');
}

/**
 * Whether `$record` passes every test that `$query` sets. `$members` maps the query's members to the
 * record's; a text passes if it holds the query's text, in any case of its ASCII letters.
 */
function matches(array|object $record, ?object $query, array $members): bool
{
    $record = (array) $record;
    foreach ($members as $asked => $member) {
        if (isset($query->$asked) && stripos($record[$member] ?? '', $query->$asked) === false) {
            return false;
        }
    }
    return true;
}

/** The answer to a check. */
function checkAnswer(array $rows): array
{
    return ['globalids' => array_map(fn ($id) => ['globalid' => $id], array_column($rows, 'global_id'))];
}
