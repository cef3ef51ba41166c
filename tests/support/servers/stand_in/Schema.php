<?php

/**
 * Fills in what an answer must have. The library leaves empty texts and lists out of its requests, yet
 * insists on every required member of an answer.
 */
final class Schema
{
    private const BLANKS = [
        'xsd:string' => '', 'xsd:long' => 0, 'xsd:double' => 0, 'xsd:boolean' => false,
        'xsd:dateTime' => '1970-01-01T00:00:00Z',
    ];

    private SimpleXMLElement $wsdl;

    public function __construct(string $wsdlFile)
    {
        $this->wsdl = simplexml_load_file($wsdlFile);
    }

    public function completeAnswer(string $operation, array $answer): object
    {
        [$type] = $this->wsdl->xpath("wsdl:message[@name='{$operation}Response']/wsdl:part/@type");
        return $this->complete($answer, $type);
    }

    private function complete(mixed $value, string $type): mixed
    {
        if (str_starts_with($type, 'xsd:')) {
            return $value ?? self::BLANKS[$type];
        }
        [$definition] = $this->wsdl->xpath("wsdl:types/xsd:schema/*[concat('ns1:', @name)='$type']");
        if ($choices = $definition->xpath('.//xsd:enumeration/@value')) {
            return $value ?? (string) $choices[0];
        }
        if ($itemTypes = $definition->xpath('.//@wsdl:arrayType')) {
            $itemType = rtrim($itemTypes[0], '[]');
            return array_map(fn ($item) => $this->complete($item, $itemType), array_values($value ?? []));
        }
        $given = (array) $value;
        $record = new stdClass();
        foreach ($definition->xpath('.//xsd:element | xsd:attribute') as $member) {
            $name = (string) $member['name'];
            if (isset($given[$name]) || ($member['use'] != 'optional' && $member['minOccurs'] != '0')) {
                $record->$name = $this->complete($given[$name] ?? null, $member['type']);
            }
        }
        return $record;
    }
}
