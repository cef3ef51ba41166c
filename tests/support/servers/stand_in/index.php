<?php
// The stand-in for the workshop service; stand_in.py starts it. PHP's SoapServer does all the XML, so the
// library meets a SOAP implementation that shares no code with it.

require __DIR__ . '/Schema.php';
require __DIR__ . '/Store.php';
require __DIR__ . '/Workshop.php';

const WSDL = __DIR__ . '/../../../../src/service/service.wsdl';

/** What all operations have in common: the password check, the error code, and an answer that is whole. */
final class Endpoint
{
    public function __construct(private Workshop $workshop, private Schema $schema)
    {
    }

    public function __call(string $operation, array $parameters): object
    {
        try {
            if ($operation !== 'GetVersion') {
                $this->workshop->authenticate(array_shift($parameters));
            }
            $answer = $this->workshop->$operation(...$parameters) + ['errorcode' => 0];
        } catch (Refusal $refusal) {
            $answer = ['errorcode' => $refusal->getCode(), 'error' => $refusal->getMessage()];
        }
        return $this->schema->completeAnswer($operation, $answer);
    }
}

$stateFile = getenv('STAND_IN_STATE');
$workshop = is_file($stateFile)
    ? unserialize(file_get_contents($stateFile))
    : new Workshop(getenv('STAND_IN_USER'), getenv('STAND_IN_PASSWORD'));

$server = new SoapServer(WSDL);
$server->setObject(new Endpoint($workshop, new Schema(WSDL)));
$server->handle();

file_put_contents($stateFile, serialize($workshop));
