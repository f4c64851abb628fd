# SPDX-License-Identifier: MIT
"""Listens, as a screen reader does, for the running program to show a
notification, and prints what it says; gives up after 20 seconds. Once it
listens it creates the file given as the first argument."""
import sys

import pyatspi
from gi.repository import GLib

heard = []


def on_showing(event):
    source = event.source
    if event.detail1 == 1 and source is not None and source.getRoleName() == "notification":
        heard.append(source.name)
        pyatspi.Registry.stop()


pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
open(sys.argv[1], "w").close()
GLib.timeout_add_seconds(20, pyatspi.Registry.stop)
pyatspi.Registry.start()
print(heard[0] if heard else None)
