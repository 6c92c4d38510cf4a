"""Reads a program's windows over AT-SPI, the way a screen reader does.

Waits until the application named by the first argument is on the accessibility bus, then
answers each line on standard input with one line of JSON on standard output:
  {"tree": the application's accessible objects, each with its role, name, extents on the
           screen and children, and its value and text where it has them,
   "heard": the children-changed events heard since the last answer, each with its change
            ("add" or "remove"), the role of the object whose children changed and, for
            "add", the name of the child}
with "error" in place of "tree" when an object went while the tree was being read. Events
are heard between answers, so a tree may already show what the next answer's events tell.
Ends with its input.
"""

import json
import sys
import time

import pyatspi
from gi.repository import GLib

heard = []


def on_event(event):
    if event.type.major != "children-changed":
        return
    change = {"change": event.type.minor, "source": event.source.getRoleName()}
    if event.type.minor == "add":
        change["child"] = event.any_data.name
    heard.append(change)


def node(accessible):
    read = {"role": accessible.getRoleName(), "name": accessible.name}
    try:
        extents = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        read["extents"] = [extents.x, extents.y, extents.width, extents.height]
    except NotImplementedError:
        pass
    try:
        read["value"] = accessible.queryValue().currentValue
    except NotImplementedError:
        pass
    try:
        read["text"] = accessible.queryText().getText(0, -1)
    except NotImplementedError:
        pass
    read["children"] = [node(child) for child in accessible]
    return read


def application(name, seconds):
    give_up = time.monotonic() + seconds
    while time.monotonic() < give_up:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name and app.childCount > 0:
                return app
        time.sleep(0.1)
    sys.exit(f"{name} did not show up on the accessibility bus")


def main():
    app = application(sys.argv[1], 10)
    # Qt announces a child that goes only to those who also listen for state changes.
    pyatspi.Registry.registerEventListener(
        on_event, "object:children-changed", "object:state-changed"
    )
    loop = GLib.MainLoop()

    def answer(_source, _condition):
        if not sys.stdin.readline():
            loop.quit()
            return False
        try:
            read = {"tree": node(app)}
        except Exception as error:  # pyatspi raises various kinds for a vanished object
            read = {"error": str(error)}
        read["heard"] = list(heard)
        heard.clear()
        print(json.dumps(read, ensure_ascii=False), flush=True)
        return True

    GLib.io_add_watch(sys.stdin, GLib.IO_IN | GLib.IO_HUP, answer)
    loop.run()


if __name__ == "__main__":
    main()
