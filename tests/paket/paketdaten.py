#!/usr/bin/python3
"""What a software centre and a desktop read of the program, checked as they
read it: the committed desktop entry and AppStream metadata pass their
validators, and an install into an empty root holds everything they name.

    paketdaten.py SOURCE BUILD ID VERSION
"""
import os
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

fehler = []


def pruefe(bedingung, was):
    if not bedingung:
        fehler.append(was)


def laufe(*befehl, **kw):
    r = subprocess.run(list(befehl), capture_output=True, text=True, **kw)
    return r.returncode, (r.stdout + r.stderr).strip()


def png_groesse(pfad):
    with open(pfad, "rb") as f:
        kopf = f.read(24)
    if kopf[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", kopf[16:24])


def eintrag(pfad):
    """The [Desktop Entry] group's keys."""
    werte, gruppe = {}, None
    with open(pfad, encoding="utf-8") as f:
        for zeile in f:
            zeile = zeile.strip()
            if zeile.startswith("["):
                gruppe = zeile
            elif gruppe == "[Desktop Entry]" and "=" in zeile and not zeile.startswith("#"):
                k, v = zeile.split("=", 1)
                werte[k] = v
    return werte


def main():
    quelle, bau, ident, version = sys.argv[1:5]
    daten = os.path.join(quelle, "data")

    # The validators, on the committed files: any word from them is a fault.
    rc, aus = laufe("desktop-file-validate", os.path.join(daten, ident + ".desktop"))
    pruefe(rc == 0 and not aus, "desktop-file-validate: " + aus)
    rc, aus = laufe("appstreamcli", "validate", "--no-net", os.path.join(daten, ident + ".metainfo.xml"))
    pruefe(rc == 0, "appstreamcli validate: " + aus)

    with tempfile.TemporaryDirectory(prefix="paketdaten-") as wurzel:
        rc, aus = laufe("cmake", "--install", bau, "--prefix", "/usr",
                        env=dict(os.environ, DESTDIR=wurzel))
        if rc != 0:
            fehler.append("cmake --install: " + aus)
            return
        usr = os.path.join(wurzel, "usr")
        teilen = os.path.join(usr, "share")

        # The installed tree as a software centre's indexer meets it.
        rc, aus = laufe("appstreamcli", "validate-tree", "--no-net", wurzel)
        pruefe(rc == 0, "appstreamcli validate-tree: " + aus)

        meta = os.path.join(teilen, "metainfo", ident + ".metainfo.xml")
        pruefe(os.path.isfile(meta), "not installed: " + meta)
        if not os.path.isfile(meta):
            return
        k = ET.parse(meta).getroot()
        pruefe(k.findtext("id") == ident, "metainfo id: %r" % k.findtext("id"))
        start = k.find("launchable")
        pruefe(start is not None and start.get("type") == "desktop-id" and start.text == ident + ".desktop",
               "launchable is not the entry %s.desktop" % ident)
        pruefe(k.find("content_rating") is not None, "no content rating")
        pruefe(k.findtext("name") and k.findtext("summary"), "no name or summary")
        neueste = k.find("releases/release")
        pruefe(neueste is not None and neueste.get("version") == version,
               "newest release is not the project's version %s" % version)

        desktop = os.path.join(teilen, "applications", ident + ".desktop")
        pruefe(os.path.isfile(desktop), "not installed: " + desktop)
        if os.path.isfile(desktop):
            rc, aus = laufe("desktop-file-validate", desktop)
            pruefe(rc == 0 and not aus, "desktop-file-validate (installed): " + aus)
            e = eintrag(desktop)
            pruefe(os.access(os.path.join(usr, "bin", e.get("Exec", "").split()[0]), os.X_OK),
                   "Exec names no installed program: " + e.get("Exec", ""))
            pruefe(e.get("Icon") == ident, "Icon is not %s: %s" % (ident, e.get("Icon")))
            symbole = os.path.join(teilen, "icons", "hicolor")
            groessen = sorted(os.listdir(symbole)) if os.path.isdir(symbole) else []
            pruefe(groessen, "no symbol installed")
            for g in groessen:
                datei = os.path.join(symbole, g, "apps", e.get("Icon", "") + ".png")
                seite = int(g.split("x")[0])
                pruefe(png_groesse(datei) == (seite, seite), "symbol %s: %s" % (g, png_groesse(datei)
                                                                              if os.path.isfile(datei)
                                                                              else "missing"))

        # The screenshot the metadata names is shipped, with the size it gives.
        bilder = k.findall("screenshots/screenshot/image")
        pruefe(bilder, "no screenshot")
        for b in bilder:
            datei = os.path.join(teilen, "qavo", "screenshots", b.text.rsplit("/", 1)[-1])
            pruefe(os.path.isfile(datei), "screenshot not shipped: " + datei)
            if os.path.isfile(datei):
                pruefe(png_groesse(datei) == (int(b.get("width", 0)), int(b.get("height", 0))),
                       "screenshot %s is %s, the metadata says %sx%s"
                       % (datei, png_groesse(datei), b.get("width"), b.get("height")))


if __name__ == "__main__":
    main()
    for f in fehler:
        print("FAIL:", f)
    print("package data: %s" % ("ok" if not fehler else "%d faults" % len(fehler)))
    sys.exit(1 if fehler else 0)
