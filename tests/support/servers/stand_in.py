"""Runs the stand-in service on a free loopback port, starting from an empty state.

    stand_in.py COMMAND [ARGS...]   for as long as the command runs, which finds QDN_URL, QDN_USER and
                                    QDN_PASSWORD in its environment; the exit status is the command's
    stand_in.py --tether PORT       for as long as the test that listens on that port lives
"""

import contextlib
import os
import pathlib
import re
import signal
import subprocess
import sys
import tempfile
import threading

from tether import serve_while_tethered

USER = "atelier"
PASSWORD = "parola-de-proba"

PHP_SETTINGS = {
    "display_errors": 0,
    "log_errors": 1,
    "memory_limit": -1,
    "post_max_size": 0,
    "precision": 17,
    "soap.wsdl_cache_enabled": 0,
    "zlib.output_compression": 1,
}


def announced_address(log):
    for line in log:
        if started := re.search(r"\((http://\S+)\) started", line):
            return started[1]
        sys.stderr.write(line)
    sys.exit("PHP's web server did not start.")


def show_errors(log):
    for line in log:
        if "PHP " in line:
            sys.stderr.write(line)


@contextlib.contextmanager
def stand_in():
    """Yields the service's address."""
    with tempfile.TemporaryDirectory(prefix="stand-in-") as folder:
        command = ["php", *(f"-d{name}={value}" for name, value in PHP_SETTINGS.items())]
        command += ["-S", "127.0.0.1:0", pathlib.Path(__file__).parent / "stand_in" / "index.php"]
        settings = {"STAND_IN_STATE": f"{folder}/state", "STAND_IN_USER": USER, "STAND_IN_PASSWORD": PASSWORD}
        php = subprocess.Popen(command, cwd=folder, env=os.environ | settings,
                               stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                               encoding="utf-8", errors="replace")
        try:
            address = announced_address(php.stderr)
            threading.Thread(target=show_errors, args=[php.stderr], daemon=True).start()
            yield f"{address}/dev/qelvanedal/index.php"
        finally:
            php.kill()
            php.wait()


def main(arguments):
    if not arguments:
        sys.exit(__doc__)
    for ending in signal.SIGHUP, signal.SIGINT, signal.SIGTERM:
        signal.signal(ending, lambda number, _: sys.exit(128 + number))
    with stand_in() as url:
        if arguments[0] == "--tether":
            return serve_while_tethered(arguments[1], url, USER, PASSWORD)
        access = {"QDN_URL": url, "QDN_USER": USER, "QDN_PASSWORD": PASSWORD}
        return subprocess.call(arguments, env=os.environ | access)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
