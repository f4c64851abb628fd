# SPDX-License-Identifier: MIT
"""Prints what the running program's charge label says through the accessibility
tree, such as "You will charge $2.22"; waits until it equals the expected text
given as the first argument."""
import sys
import time

import pyatspi


def find_charge(node):
    """The charge label: a notification described as "Charge"."""
    if node is None:
        return None
    if node.getRoleName() == "notification" and node.description == "Charge":
        return node
    for child in node:
        found = find_charge(child)
        if found is not None:
            return found
    return None


def read_charge():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name.lower() == "flendrax":
            label = find_charge(app)
            if label is not None:
                return label.name
    return None


expected = sys.argv[1]
charge = None
for _ in range(100):
    charge = read_charge()
    if charge == expected:
        break
    time.sleep(0.1)
print(charge)
