#!/usr/bin/python3
"""Runs one command in a desktop of its own: a fresh Xvfb display of the given
size with the openbox window manager and, if asked, a session bus with the
accessibility bus. Everything started here is ended when the command ends.

    xsitzung.py [--schirm 1280x1024] [--atspi] -- command ...
"""
import argparse
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

WARTEZEIT = 20.0  # seconds for any part of the desktop to come up


def warte(bedingung, was):
    ende = time.monotonic() + WARTEZEIT
    while time.monotonic() < ende:
        if bedingung():
            return
        time.sleep(0.02)
    raise SystemExit(f"xsitzung: {was} did not come up in {WARTEZEIT} s")


def beenden(proc, sig=signal.SIGTERM, frist=5):
    """Asks a process to end and waits for it; kills it after frist seconds."""
    proc.send_signal(sig)
    try:
        proc.wait(frist)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()


def hat_fenstermanager(env):
    r = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=env,
                       capture_output=True, text=True)
    return r.returncode == 0 and "window id" in r.stdout


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--schirm", default="1280x1024")
    p.add_argument("--atspi", action="store_true")
    p.add_argument("befehl", nargs=argparse.REMAINDER)
    a = p.parse_args()
    befehl = a.befehl[1:] if a.befehl[:1] == ["--"] else a.befehl
    if not befehl:
        p.error("no command")

    prozesse = []
    tmp = tempfile.mkdtemp(prefix="xsitzung-")
    try:
        # Xvfb picks a free display itself and writes its number when ready.
        lesen, schreiben = os.pipe()
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(schreiben), "-screen", "0", f"{a.schirm}x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(schreiben,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        prozesse.append(xvfb)
        os.close(schreiben)
        nummer = b""
        with os.fdopen(lesen, "rb") as f:
            while not nummer.endswith(b"\n"):
                stueck = f.read(1)
                if not stueck:
                    raise SystemExit("xsitzung: Xvfb ended before it was ready")
                nummer += stueck
        env = dict(os.environ)
        env["DISPLAY"] = ":" + nummer.decode().strip()
        env["XDG_RUNTIME_DIR"] = tmp
        env["QT_QPA_PLATFORM"] = "xcb"
        env.pop("WAYLAND_DISPLAY", None)

        if a.atspi:
            bus = subprocess.run(["dbus-launch", "--sh-syntax"], env=env, capture_output=True,
                                 text=True, check=True).stdout
            for zeile in bus.splitlines():
                if zeile.startswith("DBUS_SESSION_BUS_ADDRESS="):
                    env["DBUS_SESSION_BUS_ADDRESS"] = zeile.split("=", 1)[1].rstrip(";").strip("'")
                if zeile.startswith("DBUS_SESSION_BUS_PID="):
                    pid = int(zeile.split("=", 1)[1].rstrip(";"))
                    prozesse.append(pid)
            env["QT_ACCESSIBILITY"] = "1"
            env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
            env["NO_AT_BRIDGE"] = "0"

        ob = subprocess.Popen(["openbox", "--sm-disable"], env=env,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        prozesse.append(ob)
        warte(lambda: hat_fenstermanager(env), "openbox")

        return subprocess.run(befehl, env=env).returncode
    finally:
        for pr in reversed(prozesse):
            if isinstance(pr, int):
                try:
                    os.kill(pr, signal.SIGTERM)
                except ProcessLookupError:
                    pass
            else:
                beenden(pr)
        shutil.rmtree(tmp, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
