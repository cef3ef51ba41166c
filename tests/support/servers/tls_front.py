"""Puts TLS in front of a plain loopback server, for as long as the test that listens on the tether lives.

    tls_front.py --tether PORT BACKEND_PORT trusted|untrusted|expired|misnamed|tls1.1

Tells the test its port and the certificate of the authority to trust, in hexadecimal. That authority is made
at first use and kept in the Wine prefix, the only place where it is trusted.
"""

import contextlib
import os
import pathlib
import select
import socket
import ssl
import subprocess
import sys
import tempfile
import threading
import warnings

from tether import serve_while_tethered

NEW_KEY = ["-newkey", "rsa:2048", "-nodes", "-keyout", "key.pem"]


def openssl(folder, *arguments):
    subprocess.run(["openssl", *arguments], cwd=folder, check=True, capture_output=True)


def make_authority(folder, name):
    openssl(folder, "req", "-x509", *NEW_KEY, "-subj", f"/CN={name}", "-days", "3650",
            "-out", "certificate.pem")
    return pathlib.Path(folder)


def trusted_authority():
    home = pathlib.Path(os.environ["WINEPREFIX"], "test-authority")
    if not home.exists():
        # Of the tests that race to make it, the first to rename its draft wins.
        with tempfile.TemporaryDirectory(dir=home.parent) as draft, contextlib.suppress(OSError):
            make_authority(draft, "Trusted test authority").rename(home)
    return home


def server_context(kind):
    with tempfile.TemporaryDirectory() as folder, tempfile.TemporaryDirectory() as stranger:
        issuer = make_authority(stranger, "Unknown authority") if kind == "untrusted" else trusted_authority()
        host = "elsewhere.example" if kind == "misnamed" else "localhost"
        openssl(folder, "req", "-new", *NEW_KEY, "-subj", f"/CN={host}",
                "-addext", f"subjectAltName=DNS:{host}", "-out", "request.pem")
        openssl(folder, "x509", "-req", "-in", "request.pem", "-copy_extensions", "copy",
                "-CA", issuer / "certificate.pem", "-CAkey", issuer / "key.pem",
                "-days", "-1" if kind == "expired" else "1", "-out", "certificate.pem")
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(f"{folder}/certificate.pem", f"{folder}/key.pem")
    if kind == "tls1.1":
        warnings.simplefilter("ignore", DeprecationWarning)
        context.set_ciphers("DEFAULT:@SECLEVEL=0")
        context.minimum_version = context.maximum_version = ssl.TLSVersion.TLSv1_1
    return context


def relay(client, context, backend_port):
    """Passes bytes both ways until one side hangs up."""
    with contextlib.suppress(OSError), context.wrap_socket(client, server_side=True) as secure:
        with socket.create_connection(("127.0.0.1", backend_port)) as backend:
            peer = {secure: backend, backend: secure}
            while True:
                for source in select.select(peer, [], [])[0]:
                    # More than a TLS record holds, so that nothing waits where select cannot see it.
                    block = source.recv(65536)
                    if not block:
                        return
                    peer[source].sendall(block)


def accept_clients(listener, *arguments):
    while True:
        threading.Thread(target=relay, args=[listener.accept()[0], *arguments], daemon=True).start()


def main(_, tether_port, backend_port, kind):
    authority = ssl.PEM_cert_to_DER_cert((trusted_authority() / "certificate.pem").read_text())
    listener = socket.create_server(("127.0.0.1", 0))
    arguments = [listener, server_context(kind), int(backend_port)]
    threading.Thread(target=accept_clients, args=arguments, daemon=True).start()
    serve_while_tethered(tether_port, listener.getsockname()[1], authority.hex())


if __name__ == "__main__":
    main(*sys.argv[1:])
