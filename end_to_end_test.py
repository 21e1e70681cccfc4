#!/usr/bin/env python3
"""End-to-end tests of the built sortdemo program.

Usage: end_to_end_test.py [LAUNCHER...] PROGRAM

Everything before PROGRAM is a command that runs it, such as "wine" for the
Windows executable.
"""

import fcntl
import os
import pty
import re
import resource
import signal
import struct
import subprocess
import sys
import tempfile
import termios
import unittest

# The one copy of the expected bytes, which the C and C++ tests embed too.
EXPECTED_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "testing",
                             "expected_output.txt")
with open(EXPECTED_FILE, "rb") as expected_file:
    EXPECTED = expected_file.read()

COMMAND = sys.argv[1:]
# The Windows executable, run under Wine.
WINDOWS = bool(COMMAND) and COMMAND[-1].lower().endswith(".exe")


def run(extra_args=(), **kwargs):
    kwargs.setdefault("stdout", subprocess.PIPE)
    kwargs.setdefault("stderr", subprocess.PIPE)
    if "input" not in kwargs:
        kwargs.setdefault("stdin", subprocess.DEVNULL)
    kwargs.setdefault("timeout", 60)
    return subprocess.run(COMMAND + list(extra_args), check=False, **kwargs)


class OutputTest(unittest.TestCase):
    def test_expected_text_is_well_formed(self):
        # An editor's stray final newline or carriage return would show here.
        self.assertEqual(len(EXPECTED), 329)
        lines = EXPECTED.decode("utf-8").splitlines(keepends=True)
        self.assertEqual([len(line.encode("utf-8")) for line in lines], [105, 96, 128])
        self.assertEqual([len(line) for line in lines], [82, 78, 94])

    def test_writes_the_three_lines_exactly(self):
        result = run()
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stdout, EXPECTED)
        self.assertEqual(len(result.stdout), 329)
        self.assertNotIn(b"\r", result.stdout)
        self.assertEqual(result.stderr, b"")

    def test_reads_no_input(self):
        cases = {
            "arguments": dict(extra_args=["--help", "-v", "*", "%q"]),
            "environment": dict(env={**os.environ, "LANG": "C", "LC_ALL": "tr_TR.UTF-8",
                                     "POSIXLY_CORRECT": "1"}),
            "standard input": dict(input=b"zzz\nAAA\n"),
        }
        for name, kwargs in cases.items():
            with self.subTest(name):
                result = run(**kwargs)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(result.stdout, EXPECTED)

    def test_writes_the_same_bytes_to_a_file(self):
        path = os.path.join(os.environ.get("TMPDIR", "/tmp"), f"sortdemo-{os.getpid()}.out")
        try:
            with open(path, "wb") as out:
                result = run(stdout=out)
            self.assertEqual(result.returncode, 0, result.stderr)
            with open(path, "rb") as written:
                self.assertEqual(written.read(), EXPECTED)
        finally:
            os.unlink(path)


class FailedOutputTest(unittest.TestCase):
    """A failed write is ignored: the program goes on and still exits 0."""

    def test_standard_output_closed(self):
        result = run(stdout=None, pass_fds=(), preexec_fn=lambda: os.close(1))
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_standard_output_full(self):
        with open("/dev/full", "wb") as full:
            result = run(stdout=full)
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_standard_output_read_only(self):
        with open(os.devnull, "rb") as read_only:
            result = run(stdout=read_only)
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_reader_of_the_pipe_has_gone(self):
        read_end, write_end = os.pipe()
        os.close(read_end)
        try:
            # restore_signals gives the child the default SIGPIPE action, which
            # would kill it if the program did not ignore the signal itself.
            result = run(stdout=write_end, restore_signals=True)
        finally:
            os.close(write_end)
        self.assertNotEqual(result.returncode, -signal.SIGPIPE, "killed by SIGPIPE")
        self.assertEqual(result.returncode, 0, result.stderr)

    # Windows has no file-size limit; under Wine the signal would strike Wine's
    # own process, which no Windows program can set to be ignored.
    @unittest.skipIf(WINDOWS, "RLIMIT_FSIZE and SIGXFSZ are POSIX's")
    def test_file_size_limit_reached(self):
        # A limit of 0 fails the first write outright; 100 cuts the first line
        # (105 bytes) short, so the write that meets it has taken some bytes.
        for limit in (0, 100):
            with self.subTest(limit=limit):

                def limit_file_size():
                    # Python ignores SIGXFSZ and a child inherits that unless
                    # restore_signals (on by default) resets it; the default
                    # action, which kills the process, is set here either way.
                    signal.signal(signal.SIGXFSZ, signal.SIG_DFL)
                    _, hard = resource.getrlimit(resource.RLIMIT_FSIZE)
                    resource.setrlimit(resource.RLIMIT_FSIZE, (limit, hard))

                with tempfile.TemporaryFile() as out:
                    result = run(stdout=out, preexec_fn=limit_file_size)
                    out.seek(0)
                    written = out.read()
                self.assertNotEqual(result.returncode, -signal.SIGXFSZ, "killed by SIGXFSZ")
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(written, EXPECTED[:limit])


# Cursor and mode sequences that a console may send around its text.
TERMINAL_CONTROL = re.compile(rb"\x1b\[[0-9;?]*[A-Za-z]|\x1b\][^\x07]*\x07")


def run_on_terminal(columns=200, rows=50):
    """Runs the program on a pseudo-terminal in a UTF-8 locale; returns what
    the terminal received and the exit status."""
    pid, terminal = pty.fork()
    if pid == 0:
        # The first line is longer than the usual 80 columns.
        fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", rows, columns, 0, 0))
        os.execvpe(COMMAND[0], COMMAND, {**os.environ, "LANG": "C.UTF-8", "LC_ALL": "C.UTF-8"})
    received = bytearray()
    while True:
        try:
            chunk = os.read(terminal, 4096)
        except OSError:  # the terminal closes with the program
            break
        if not chunk:
            break
        received += chunk
    os.close(terminal)
    _, status = os.waitpid(pid, 0)
    return bytes(received), os.waitstatus_to_exitcode(status)


class TerminalTest(unittest.TestCase):
    def test_text_shows_intact_on_a_terminal(self):
        # Under Wine the program sees a console whose code page is not UTF-8:
        # only text handed over as UTF-16 shows the Cyrillic intact there.
        received, status = run_on_terminal()
        self.assertEqual(status, 0)
        shown = TERMINAL_CONTROL.sub(b"", received).replace(b"\r", b"")
        self.assertEqual(shown.decode("utf-8", errors="replace"), EXPECTED.decode("utf-8"))


if __name__ == "__main__":
    if not COMMAND:
        sys.exit(__doc__)
    unittest.main(argv=sys.argv[:1], verbosity=2)
