#!/usr/bin/python3
"""What a screen reader does on the accessibility bus as it starts: asks the AT-SPI registry
for the events it follows (focus, states, text, windows), says "listening" once the
registry has them, and then waits for events until it is ended. tests/sound_check.py runs
it beside the program, which must then leave the speaking to the screen reader."""

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

EVENTS = ("object:state-changed:focused", "object:text-changed", "object:children-changed", "window:activate")


def follow(event):
    pass


listener = Atspi.EventListener.new(follow)
for event in EVENTS:
    if not listener.register(event):
        raise SystemExit("cannot listen for %s" % event)
print("listening", flush=True)
Atspi.event_main()
