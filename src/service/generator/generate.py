"""Turns the service's WSDL into the C++ declarations and tables that the serializers walk."""

import argparse
import sys
from pathlib import Path
from urllib.parse import urlsplit

import cpp
import document
import wsdl


def on_host(url, host):
    parts = urlsplit(url)
    return parts._replace(netloc=f"{host}:{parts.port}" if parts.port else host).geturl()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("wsdl", type=Path)
    parser.add_argument("output", type=Path, help="folder for the generated files")
    parser.add_argument("--host", required=True, help="host of the default endpoint and the SOAP actions")
    parser.add_argument("--operation-namespace", required=True)
    arguments = parser.parse_args()

    try:
        service = wsdl.read(arguments.wsdl.read_bytes(), arguments.wsdl)
    except (document.Refusal, OSError) as error:
        sys.exit(str(error))

    service.operation_namespace = arguments.operation_namespace
    service.endpoint = on_host(service.endpoint, arguments.host)
    for operation in service.operations:
        operation.action = on_host(operation.action, arguments.host)

    arguments.output.mkdir(parents=True, exist_ok=True)
    for name, text in cpp.files(service).items():
        (arguments.output / name).write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
