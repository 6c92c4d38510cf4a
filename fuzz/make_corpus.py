#!/usr/bin/env python3
"""Writes the fuzzer's seed inputs: a few realistic uses of the window, as event bytes."""
import os
import struct

LEFT, RIGHT, MIDDLE = 0, 1, 2
PRESS, MOVE, RELEASE, DOUBLE, SCROLL, KEY, TYPE, TO_START = range(8)
BUTTON3, SCROLLBAR1, EDIT1 = range(3)


def on_area(x, y):
    return bytes([1]) + struct.pack(">HH", x, y)


def near_vertex(index, dx, dy):
    return bytes([0]) + struct.pack(">H", index) + struct.pack(">bb", dx, dy)


def on_windowed(control, dx, dy):
    return bytes([2, control, dx, dy])


def anywhere(x, y):
    return bytes([3]) + struct.pack(">ii", x, y)


# The buttons held, as the platform reports them with each event; forget_release() drops one
# without telling the window, as when a message box takes the release.
held = set()


def held_byte(extra=()):
    return sum(1 << b for b in held | set(extra))


def press(button, where):
    held.add(button)
    return bytes([button, held_byte(), PRESS]) + where


def move(where):
    return bytes([0, held_byte(), MOVE]) + where


def release(button, where=None):
    held.discard(button)
    return bytes([button, held_byte(), RELEASE]) + (where if where is not None else anywhere(0, 0))


def forget_release(button):
    held.discard(button)
    return b""


def click(button, where):
    return press(button, where) + release(button, where)


def double(button, where):
    return bytes([button, held_byte(), DOUBLE]) + where


def scroll(steps):
    return bytes([0, 0, SCROLL, steps])


def scroll_far(thousands):
    return bytes([0, 0, SCROLL, 223 + thousands])


ENTER = 9  # the key's number in the window's list of keys


def search():
    return bytes([0, 0, KEY, BUTTON3, ENTER])


def type_into_edit1(character):
    return bytes([0, 0, TYPE, 0, ord(character)])


def key_to_window(code_point):
    return bytes([0, 0, TYPE, 1]) + struct.pack(">i", code_point)


seeds = {
    "triangle-and-search": click(LEFT, on_area(100, 780)) + click(LEFT, on_area(1300, 780))
    + click(LEFT, on_area(700, 90)) + click(RIGHT, on_area(500, 500)) + scroll(40) + search(),
    "snap-to-first-vertex": click(LEFT, on_area(200, 200)) + click(LEFT, on_area(600, 300))
    + move(near_vertex(0, 3, -4)) + click(LEFT, near_vertex(0, 0, 0))
    + click(RIGHT, near_vertex(0, 0, 0)) + move(on_area(900, 700)) + search(),
    "drag-outside": press(LEFT, on_area(50, 50)) + move(anywhere(-4000, 20))
    + press(RIGHT, anywhere(-4000, -300)) + release(RIGHT) + release(LEFT)
    + click(LEFT, on_area(5, 5)) + search(),
    "double-clicks": double(LEFT, on_area(10, 10)) + double(LEFT, on_area(11, 10))
    + move(near_vertex(1, 0, 0)) + double(LEFT, near_vertex(1, 0, 0)),
    "lost-release": click(LEFT, on_area(100, 100)) + press(LEFT, on_area(300, 100))
    + forget_release(LEFT) + move(on_area(500, 400)) + click(LEFT, on_area(300, 400))
    + press(LEFT, on_windowed(BUTTON3, 10, 10)) + forget_release(LEFT)
    + click(RIGHT, on_area(200, 200)) + search(),
    "windowed-controls": click(LEFT, on_area(300, 300)) + click(LEFT, on_area(400, 300))
    + click(LEFT, on_area(350, 200)) + press(LEFT, on_windowed(SCROLLBAR1, 250, 8))
    + press(RIGHT, on_area(20, 20)) + release(LEFT, on_area(20, 20)) + type_into_edit1("x")
    + click(LEFT, on_windowed(BUTTON3, 100, 12)) + key_to_window(0xE4)
    + press(RIGHT, on_area(350, 260)) + press(LEFT, on_windowed(BUTTON3, 5, 5))
    + release(LEFT, on_windowed(BUTTON3, 5, 5)) + bytes([0, 0, TO_START]),
    "small-triangle-blackened": click(LEFT, on_area(600, 400)) + click(LEFT, on_area(700, 400))
    + click(LEFT, on_area(650, 320)) + click(RIGHT, on_area(650, 380)) + scroll_far(3) + search()
    + search() + scroll(20) + search() + scroll_far(1) + search(),
    "full-table": b"".join(click(LEFT, on_area(i % 1409, (i * 7) % 817)) for i in range(1002))
    + move(near_vertex(3, 0, 0)) + click(LEFT, near_vertex(3, 0, 0))
    + click(RIGHT, near_vertex(3, 0, 0)) + click(RIGHT, on_area(1, 1)) + search(),
}

here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")
os.makedirs(here, exist_ok=True)
for name, data in seeds.items():
    with open(os.path.join(here, name), "wb") as f:
        f.write(data)
