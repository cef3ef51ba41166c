"""Ties a server's life to the test that started it."""

import socket


def serve_while_tethered(port, *facts):
    """Tells `facts` to the test that listens on `port`, one a line, and returns when that test is gone.

    The system closes the test's end of the connection however the test ends, also in a crash.
    """
    with socket.create_connection(("127.0.0.1", int(port))) as tether:
        tether.sendall("".join(f"{fact}\n" for fact in facts).encode() + b"\n")
        try:
            tether.recv(1)
        except ConnectionError:
            pass
