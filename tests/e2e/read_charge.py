"""Prints the charge shown by the running program, read through the accessibility
tree; waits until it equals the expected text given as the first argument."""
import sys
import time

import pyatspi


def find_charge(node):
    """The charge label, described as "Charge"."""
    if node is None:
        return None
    if node.getRoleName() == "label" and node.description == "Charge":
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
