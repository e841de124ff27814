#!/usr/bin/python3
"""screenshot-window.py FILE [TITLE]: with numarix just started on this display and session bus,
captures the home window (no TITLE) or opens the calculator titled TITLE through its launcher, as a
screen reader would press it, and captures that window into FILE. TITLE is the English title; in
another desktop language (LANGUAGE) the program's catalog beside NUMARIX_PROGRAM gives the one
shown."""
import gettext
import os
import subprocess
import sys
import time

import pyatspi


def application():
    for _ in range(200):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "numarix":
                return app
        time.sleep(0.1)
    sys.exit("screenshot-window: numarix is not on the accessibility bus")


def find_button(node, name, depth=0):
    if node is None or depth > 40:
        return None
    if node.getRoleName() == "push button" and node.name == name:
        return node
    for i in range(node.childCount):
        found = find_button(node.getChildAtIndex(i), name, depth + 1)
        if found:
            return found
    return None


def capture(title, path):
    # xdotool cannot read a title with letters beyond Latin-1 (French "Convertisseur d’unités").
    found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name",
                            "^%s$" % title], capture_output=True, text=True, timeout=30)
    window = found.stdout.split()[0]
    # Keep the pointer off the window, so no key shows its hover face.
    subprocess.run(["xdotool", "mousemove", "0", "0"], check=True)
    time.sleep(1.5)
    subprocess.run(["import", "-window", window, path], check=True)


def translated(title):
    program = os.environ.get("NUMARIX_PROGRAM")
    if not program:
        return title
    bindir = os.path.dirname(os.path.realpath(program))
    for localedir in (os.path.join(bindir, "locale"), os.path.join(bindir, "..", "share", "locale")):
        catalog = gettext.translation("numarix", localedir, fallback=True)
        if type(catalog) is not gettext.NullTranslations:
            return catalog.gettext(title)
    return title


def main():
    path = sys.argv[1]
    app = application()
    if len(sys.argv) < 3:
        capture("NUMARIX", path)
        return
    title = translated(sys.argv[2])
    button = find_button(app, title)
    if button is None:
        sys.exit("screenshot-window: no launcher named %r" % title)
    button.queryAction().doAction(0)
    capture(title, path)


main()
