#!/usr/bin/python3
"""Prints what a screen reader finds in one running application, as AT-SPI shows it: one line
per push button (its name and description) and per text field (its name and text), fields
separated by tabs. Exit status 3 when no application of that name is on the accessibility bus."""
import sys

import pyatspi


def walk(node, lines, depth=0):
    if node is None or depth > 40:
        return
    role = node.getRoleName()
    if role == "push button":
        lines.append("button\t%s\t%s" % (node.name, node.description))
    elif role == "text":
        try:
            text = node.queryText().getText(0, -1)
        except Exception:  # a field without the text interface
            text = ""
        lines.append("text\t%s\t%s" % (node.name, text))
    for i in range(node.childCount):
        walk(node.getChildAtIndex(i), lines, depth + 1)


def main():
    name = sys.argv[1]
    names = []
    for app in pyatspi.Registry.getDesktop(0):
        if app is None:
            continue
        names.append(app.name)
        if app.name == name:
            lines = []
            walk(app, lines)
            print("\n".join(lines))
            return 0
    print("no application %r among %r" % (name, names), file=sys.stderr)
    return 3


sys.exit(main())
