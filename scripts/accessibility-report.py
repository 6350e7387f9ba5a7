#!/usr/bin/python3
"""Lists the controls of a running program that take the focus but have no spoken name.

The program must run with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 on a session bus that has the
accessibility bus; under Xvfb, for example:

    dbus-run-session -- bash -c '
        /usr/libexec/at-spi-bus-launcher --launch-immediately &
        sleep 1
        QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 build/program/Lesepult &
        sleep 4
        scripts/accessibility-report.py Lesepult'

A name is spoken when it holds a word of two letters at least; glyph captions ("◀◀", "▾",
"✕") count as unnamed. Prints, per window, the focusable controls shown and those without a
name, then the totals. The entries of lists and tables are not counted: they are read as
their text. Exit status 1 when an unnamed control was found.
"""

import argparse
import sys

import pyatspi

WINDOW_ROLES = {
    pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG, pyatspi.ROLE_WINDOW,
    pyatspi.ROLE_INTERNAL_FRAME, pyatspi.ROLE_ALERT,
}
ITEM_CONTAINERS = {
    pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE,
    pyatspi.ROLE_TREE_TABLE,
}


def spoken(name):
    run = 0
    for c in name or "":
        run = run + 1 if c.isalpha() else 0
        if run >= 2:
            return True
    return False


def walk(acc, window, report, depth=0):
    if acc is None or depth > 60:
        return
    try:
        states = acc.getState()
        role = acc.getRole()
        name = acc.name or ""
    except Exception:  # the control went away while we looked
        return
    if not states.contains(pyatspi.STATE_SHOWING) and depth > 0:
        return
    if role in WINDOW_ROLES:
        window = f"{acc.getRoleName()} \"{name}\""
        report.setdefault(window, ([], []))
    if depth > 0 and states.contains(pyatspi.STATE_FOCUSABLE) and role not in WINDOW_ROLES:
        shown, unnamed = report.setdefault(window, ([], []))
        entry = f"{acc.getRoleName()} \"{name}\""
        shown.append(entry)
        if not spoken(name):
            unnamed.append(entry)
    if role in ITEM_CONTAINERS:
        return
    for i in range(acc.childCount):
        walk(acc.getChildAtIndex(i), window, report, depth + 1)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("application", help="the application's name, e.g. Lesepult")
    parser.add_argument("--verbose", action="store_true", help="list the named controls too")
    args = parser.parse_args()

    desktop = pyatspi.Registry.getDesktop(0)
    apps = [a for a in desktop if a is not None and a.name == args.application]
    if not apps:
        names = ", ".join(a.name for a in desktop if a is not None)
        sys.exit(f"{args.application} is not on the accessibility bus (found: {names or 'nothing'})")
    report = {}
    for app in apps:
        walk(app, "(application)", report)
    total_shown = total_unnamed = 0
    for window, (shown, unnamed) in report.items():
        if not shown:
            continue
        total_shown += len(shown)
        total_unnamed += len(unnamed)
        print(f"{window}: {len(shown)} focusable, {len(unnamed)} without a name")
        for entry in (shown if args.verbose else unnamed):
            print(f"    {entry}")
    print(f"total: {total_shown} focusable, {total_unnamed} without a name")
    return 1 if total_unnamed else 0


if __name__ == "__main__":
    sys.exit(main())
