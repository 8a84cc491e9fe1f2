#!/usr/bin/python3
"""Runs one command beside a print server of its own: a private cupsd (its
own configuration, spool and log under a temporary folder, reached only
through a socket there, so runs side by side never meet) with one PDF queue
as the default printer. The queue's device is a file that CUPS itself
writes; a PDF job goes through the PDF filter of CUPS as on a real PDF
printer. Everything started here is ended when the command ends.

    cupssitzung.py [--behalten DATEI] -- command ...

The command finds the server as every CUPS client does, through
CUPS_SERVER; QAVO_CUPS_WARTESCHLANGE names the queue and QAVO_CUPS_AUSGABE
the file its printouts land in; with --behalten, QAVO_CUPS_BEHALTEN names a
file where a test may keep a printout. HOME and CUPS_SERVERROOT are the
temporary folder: no lpoptions of the user or the system choose another
default printer, and lpoptions written by the command stay there.
"""
import argparse
import os
import pwd
import grp
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time

WARTEZEIT = 20.0  # seconds for the server to come up
WARTESCHLANGE = "Qavo-PDF"
HIER = os.path.dirname(os.path.abspath(__file__))


def warte(bedingung, was):
    ende = time.monotonic() + WARTEZEIT
    while time.monotonic() < ende:
        if bedingung():
            return
        time.sleep(0.05)
    raise SystemExit(f"cupssitzung: {was} in {WARTEZEIT} s")


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--behalten", help="a file where the test keeps its printout")
    p.add_argument("befehl", nargs=argparse.REMAINDER)
    a = p.parse_args()
    befehl = a.befehl[1:] if a.befehl[:1] == ["--"] else a.befehl
    if not befehl:
        p.error("no command")
    cupsd = shutil.which("cupsd", path="/usr/sbin:/sbin:" + os.environ.get("PATH", ""))
    if not cupsd:
        raise SystemExit("cupssitzung: cupsd not found (Debian package cups)")

    tmp = tempfile.mkdtemp(prefix="cupssitzung-")
    # The filters run as the server's user, lp when it runs as root: they
    # must reach the spool and the PPD below this folder.
    os.chmod(tmp, 0o755)
    server = None
    try:
        for ordner in ("spool/tmp", "cache", "state", "log", "ppd"):
            os.makedirs(os.path.join(tmp, ordner))
        pfad = os.path.join(tmp, "cups.sock")
        ausgabe = os.path.join(tmp, "ausgabe", "druck.pdf")
        os.makedirs(os.path.dirname(ausgabe))
        if os.geteuid() == 0:
            benutzer = "User lp\nGroup lp\n"
        else:
            # Unprivileged, the server and its filters run as the caller.
            benutzer = (f"User {pwd.getpwuid(os.getuid()).pw_name}\n"
                        f"Group {grp.getgrgid(os.getgid()).gr_name}\n")
        with open(os.path.join(tmp, "cupsd.conf"), "w") as f:
            # No network, no browsing; every operation allowed to whoever can
            # reach the socket, which only this test can.
            f.write(f"Listen {pfad}\nBrowsing Off\nLogLevel info\nDefaultAuthType None\n"
                    "MaxJobs 0\nPreserveJobHistory Yes\n"
                    "<Policy default>\n<Limit All>\nOrder deny,allow\n</Limit>\n</Policy>\n")
        with open(os.path.join(tmp, "cups-files.conf"), "w") as f:
            f.write(f"ServerRoot {tmp}\nStateDir {tmp}/state\nCacheDir {tmp}/cache\n"
                    f"RequestRoot {tmp}/spool\nTempDir {tmp}/spool/tmp\n"
                    "ServerBin /usr/lib/cups\nDataDir /usr/share/cups\n"
                    f"AccessLog {tmp}/log/access_log\nErrorLog {tmp}/log/error_log\n"
                    f"PageLog {tmp}/log/page_log\nPrintcap {tmp}/printcap\n"
                    f"{benutzer}FileDevice Yes\n")

        server = subprocess.Popen(
            [cupsd, "-f", "-c", os.path.join(tmp, "cupsd.conf"), "-s", os.path.join(tmp, "cups-files.conf")],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        env = dict(os.environ)
        for alt in ("LPDEST", "PRINTER", "CUPS_USER"):
            env.pop(alt, None)
        env["CUPS_SERVER"] = pfad
        env["CUPS_SERVERROOT"] = tmp
        env["HOME"] = tmp
        lauf = lambda *b: subprocess.run(list(b), env=env, capture_output=True, text=True)

        def bereit():
            if server.poll() is not None:
                raise SystemExit("cupssitzung: cupsd ended at once")
            # lpstat -r says "not running" with exit code 0: ask the socket.
            with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as s:
                try:
                    s.connect(pfad)
                    return True
                except OSError:
                    return False

        warte(bereit, "cupsd did not come up")
        r = lauf("lpadmin", "-p", WARTESCHLANGE, "-E", "-v", "file://" + ausgabe,
                 "-P", os.path.join(HIER, "pdfdrucker.ppd"))
        if r.returncode != 0:
            raise SystemExit("cupssitzung: lpadmin: " + r.stderr)
        r = lauf("lpadmin", "-d", WARTESCHLANGE)
        if r.returncode != 0:
            raise SystemExit("cupssitzung: lpadmin -d: " + r.stderr)

        env["QAVO_CUPS_WARTESCHLANGE"] = WARTESCHLANGE
        env["QAVO_CUPS_AUSGABE"] = ausgabe
        if a.behalten:
            env["QAVO_CUPS_BEHALTEN"] = os.path.abspath(a.behalten)
        rc = subprocess.run(befehl, env=env).returncode
        if rc != 0:
            # What the server said about the jobs helps more than the exit code.
            try:
                with open(os.path.join(tmp, "log", "error_log")) as f:
                    sys.stderr.write("cupsd's log:\n" + "".join(f.readlines()[-40:]))
            except OSError:
                pass
        return rc
    finally:
        if server is not None and server.poll() is None:
            server.send_signal(signal.SIGTERM)
            try:
                server.wait(10)
            except subprocess.TimeoutExpired:
                server.kill()
                server.wait()
        shutil.rmtree(tmp, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
