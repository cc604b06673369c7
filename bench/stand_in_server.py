"""The stand-in server as the server benchmarks start it, and one exchange with it."""

import http.client
import json
import os
import pathlib
import subprocess
import tempfile
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent
PROGRAM = ROOT / "build/release/bin/zendrill-server"
PROBE = "/support2/global/1point7/ping?timestamp=1"
ENVIRONMENT = dict(os.environ, ZENDRILL_INTEGRITY="7919,4660,1048575,13,101")


class Server:
    """A zendrill-server on a fresh data folder, with the students given by name and password, for as long as the
    block lasts."""

    def __init__(self, program, students=None, arguments=()):
        self._program = program
        self._students = students or {}
        self._arguments = list(arguments)

    def __enter__(self):
        self._data = tempfile.TemporaryDirectory()
        for name, password in self._students.items():
            subprocess.run([self._program, "--data", self._data.name, "add-user", name, "--password-stdin"],
                           input=password + "\n", text=True, env=ENVIRONMENT, check=True, stdout=subprocess.DEVNULL)
        self.process = subprocess.Popen([self._program, "--data", self._data.name, *self._arguments], env=ENVIRONMENT,
                                        stdout=subprocess.PIPE, text=True)
        self.port = int(self.process.stdout.readline().rsplit(":", 1)[1])
        return self

    def peak_memory(self):
        return self._memory("VmHWM")

    def memory(self):
        return self._memory("VmRSS")

    def _memory(self, field):
        """In MiB."""
        with open(f"/proc/{self.process.pid}/status") as status:
            for line in status:
                if line.startswith(field + ":"):
                    return int(line.split()[1]) / 1024
        raise RuntimeError(f"No {field}")

    def stop(self):
        """Returns how long the server took to end after SIGTERM."""
        started = time.perf_counter()
        self.process.terminate()
        self.process.wait(timeout=120)
        return (time.perf_counter() - started) * 1000

    def __exit__(self, *_):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self._data.cleanup()


def request(port, method, path, body=None):
    """Returns the status and the body, after one exchange on a connection of its own."""
    connection = http.client.HTTPConnection("127.0.0.1", port, timeout=120)
    try:
        headers = {"Content-Type": "application/json"} if body is not None else {}
        connection.request(method, path, json.dumps(body) if body is not None else None, headers)
        response = connection.getresponse()
        return response.status, response.read()
    finally:
        connection.close()
