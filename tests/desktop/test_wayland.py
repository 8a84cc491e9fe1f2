#!/usr/bin/python3
"""The program on Wayland, on a headless weston compositor of its own (own
runtime folder and socket), with no X server in reach unless said:

1. The task driver (the program with its real environment, driven through
   its handlers) runs natively on the compositor at output scales 1 and 2:
   the information box comes and closes, one drawing task is answered right,
   and the plot is drawn at the window's ratio.
2. The program itself, in a Wayland session (GNOME's, which older Qt versions
   sent to X11), comes up on the compositor with no platform named: its
   information box is mapped there (seen in the client's Wayland protocol
   log). Qt chooses Wayland first and X11 after it by itself.
3. Without Qt's Wayland plugin it comes up through X11 (an Xvfb display
   standing in for XWayland).

    test_wayland.py AUFGABE QAVO
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

from xsitzung import beenden

WARTEZEIT = 60.0  # seconds; a sanitizer build on a busy machine starts slowly
PLUGINS = "/usr/lib/x86_64-linux-gnu/qt6/plugins/platforms"
fehler = []


def pruefe(ok, was):
    print(("ok    " if ok else "FEHLER") + " " + was, flush=True)
    if not ok:
        fehler.append(was)


def warte(bedingung):
    ende = time.monotonic() + WARTEZEIT
    while time.monotonic() < ende:
        if bedingung():
            return True
        time.sleep(0.05)
    return False


class Weston:
    def __init__(self, laufzeit, skala):
        self.socket = f"qavo-{os.getpid()}-{skala}"
        self.laufzeit = laufzeit
        self.proc = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", f"--socket={self.socket}", "--idle-time=0",
             "--width=1920", "--height=1200", f"--scale={skala}", "--no-config"],
            env=dict(os.environ, XDG_RUNTIME_DIR=laufzeit),
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if not warte(lambda: os.path.exists(os.path.join(laufzeit, self.socket))):
            raise SystemExit("weston did not come up")

    def umgebung(self, **mehr):
        env = dict(os.environ)
        for weg in ("DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "QT_SCALE_FACTOR"):
            env.pop(weg, None)
        env.update(XDG_RUNTIME_DIR=self.laufzeit, WAYLAND_DISPLAY=self.socket)
        env.update(mehr)
        return env

    def ende(self):
        beenden(self.proc)


def aufgabe_auf(weston, aufgabe, skala):
    r = subprocess.run([aufgabe], env=weston.umgebung(QT_QPA_PLATFORM="wayland"), capture_output=True,
                       text=True, timeout=120)
    print(r.stdout, end="")
    pruefe(r.returncode == 0 and "fertig" in r.stdout, f"scale {skala}: the task driver finished")
    pruefe("plattform wayland" in r.stdout, f"scale {skala}: ran on the wayland platform")
    pruefe(f"leinwand {skala} " in r.stdout, f"scale {skala}: the plot drawn at ratio {skala}")


# Runs the program until the information box shows on the compositor, as
# the client's own protocol log tells, or the time is up.
def programm_zeigt_infobox(befehl, env):
    env = dict(env, WAYLAND_DEBUG="client")
    proc = subprocess.Popen(befehl, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    gesehen = False
    ende = time.monotonic() + WARTEZEIT
    try:
        os.set_blocking(proc.stderr.fileno(), False)
        rest = ""
        while time.monotonic() < ende and proc.poll() is None:
            try:
                stueck = os.read(proc.stderr.fileno(), 65536).decode(errors="replace")
            except BlockingIOError:
                stueck = ""
            if stueck:
                rest += stueck
                if 'set_title("Info zum Programm")' in rest and "xdg_toplevel" in rest:
                    gesehen = True
                    break
                rest = rest[-4000:]
            time.sleep(0.05)
    finally:
        beenden(proc)
    return gesehen


def main():
    aufgabe, qavo = sys.argv[1], sys.argv[2]
    laufzeit = tempfile.mkdtemp(prefix="wayland-")
    os.chmod(laufzeit, 0o700)
    try:
        for skala in (1, 2):
            w = Weston(laufzeit, skala)
            try:
                aufgabe_auf(w, aufgabe, skala)
                if skala == 1:
                    env = w.umgebung(XDG_SESSION_TYPE="wayland", XDG_CURRENT_DESKTOP="GNOME")
                    pruefe(programm_zeigt_infobox([qavo], env),
                           "in a GNOME Wayland session the program shows its information box on the compositor")
            finally:
                w.ende()

        # No Wayland plugin: a copy of the program whose qt.conf points to a
        # plugin folder with X11's platform only.
        kopie = os.path.join(laufzeit, "ohne-wayland")
        os.makedirs(os.path.join(kopie, "plugins", "platforms"))
        os.symlink(os.path.join(PLUGINS, "libqxcb.so"), os.path.join(kopie, "plugins", "platforms", "libqxcb.so"))
        shutil.copy(qavo, kopie)
        with open(os.path.join(kopie, "qt.conf"), "w") as f:
            f.write(f"[Paths]\nPlugins = {os.path.join(kopie, 'plugins')}\n")
        lesen, schreiben = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(schreiben), "-screen", "0", "1280x1024x24",
                                 "-nolisten", "tcp"], pass_fds=(schreiben,), stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        os.close(schreiben)
        with os.fdopen(lesen) as f:
            anzeige = ":" + f.readline().strip()
        w = Weston(laufzeit, 1)
        try:
            env = w.umgebung(XDG_SESSION_TYPE="wayland", DISPLAY=anzeige)
            gefunden = False
            protokoll = open(os.path.join(laufzeit, "ohne-wayland.log"), "w+")
            proc = subprocess.Popen([os.path.join(kopie, os.path.basename(qavo))], env=env,
                                    stdout=protokoll, stderr=subprocess.STDOUT)
            try:
                gefunden = warte(lambda: subprocess.run(
                    ["xdotool", "search", "--name", "Info zum Programm"], env=dict(env, DISPLAY=anzeige),
                    capture_output=True).returncode == 0)
                pruefe(gefunden, "without the Wayland plugin the program shows its information box through X11")
            finally:
                proc.terminate()
                proc.wait(5)
                if not gefunden:
                    protokoll.seek(0)
                    print(protokoll.read()[-3000:])
                protokoll.close()
        finally:
            w.ende()
            xvfb.terminate()
            xvfb.wait(5)
    finally:
        shutil.rmtree(laufzeit, ignore_errors=True)
    print(f"{'FEHLGESCHLAGEN' if fehler else 'BESTANDEN'}: {len(fehler)} Fehler", flush=True)
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main())
