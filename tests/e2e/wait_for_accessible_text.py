"""wait_for_accessible_text.py TEXT [SECONDS]: waits until an object of the
running sorane shows TEXT as its accessible name, as a screen reader would
read it; exits 1 naming the texts it found instead when none does in time
(20 s by default)."""
import sys
import time

import pyatspi


def names(node):
    yield node.name
    for i in range(node.childCount):
        yield from names(node.getChildAtIndex(i))


def shown_texts():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "sorane":
            return list(names(app))
    return []


text = sys.argv[1]
deadline = time.monotonic() + (float(sys.argv[2]) if len(sys.argv) > 2 else 20)
texts = []
while time.monotonic() < deadline:
    try:
        texts = shown_texts()
    except Exception:  # an object that went away while it was read
        texts = []
    if text in texts:
        sys.exit(0)
    time.sleep(0.05)
print(f"no {text!r} among {[t for t in texts if t]}", file=sys.stderr)
sys.exit(1)
