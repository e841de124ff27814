#!/usr/bin/env python3
"""check_catalogs.py FRESH.pot COMMITTED.pot MSGFMT LANG.po...: the catalogs are complete.

The committed template is the one the sources make now (apart from its date); every language's
catalog holds exactly the template's texts, each translated, none fuzzy, and msgfmt --check finds
nothing wrong; a translation keeps its text's mnemonic (an & before a letter), and is not empty."""
import re
import subprocess
import sys

from po_reader import read_entries


def entries(path):
    """{msgid: msgstr} of a catalog (its header and obsolete entries left out) and its flags."""
    found, flags = {}, {}
    with open(path, encoding="utf-8") as f:
        for comments, fields in read_entries(f.read().split("\n")):
            if fields["msgid"]:
                found[fields["msgid"]] = fields.get("msgstr", "")
                flags[fields["msgid"]] = " ".join(c for c in comments if c.startswith("#,"))
    return found, flags


def without_date(path):
    with open(path, encoding="utf-8") as f:
        return [line for line in f if not line.startswith('"POT-Creation-Date:')]


MNEMONIC = re.compile(r"&[^&\s]")


def main():
    fresh, committed, msgfmt, catalogs = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
    faults = []
    if without_date(fresh) != without_date(committed):
        faults.append("po/numarix.pot differs from the texts of the sources: "
                      "cmake --build build --target numarix_update_po, then translate")
    template, _ = entries(fresh)
    for catalog in catalogs:
        run = subprocess.run([msgfmt, "--check", "--statistics", "-o", "/dev/null", catalog],
                             capture_output=True, text=True)
        report = (run.stdout + run.stderr).strip()
        if run.returncode != 0 or "fuzzy" in report or "untranslated" in report:
            faults.append(f"{catalog}: msgfmt says: {report}")
        print(f"{catalog}: {report}")
        translated, flags = entries(catalog)
        for msgid in template:
            if msgid not in translated:
                faults.append(f"{catalog}: no entry for {msgid!r}")
        for msgid, msgstr in translated.items():
            if msgid not in template:
                faults.append(f"{catalog}: {msgid!r} is no longer in the sources")
            if not msgstr.strip():
                faults.append(f"{catalog}: {msgid!r} is not translated")
            if "fuzzy" in flags[msgid]:
                faults.append(f"{catalog}: {msgid!r} is fuzzy")
            if len(MNEMONIC.findall(msgid)) != len(MNEMONIC.findall(msgstr)):
                faults.append(f"{catalog}: {msgstr!r} does not keep the mnemonic of {msgid!r}")
    for fault in faults:
        print(fault, file=sys.stderr)
    sys.exit(1 if faults else 0)


main()
