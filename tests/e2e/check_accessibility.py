"""What a screen reader finds in the running sorane, read from the AT-SPI
tree as Orca reads it, and driven as a user would: the name field named by
its label, the Hangul result reachable with Tab and read by its name, the
韓国の公式表記 item a toggle when off as when on, the settings dialog with its
options before OK and Cancel, and Esc closing it; for a name in kanji, the
parts to decide labelled by their part, reached with Tab, the notes read
with the result, and a reading typed in taken.

Run by run_accessibility.sh inside a session with an accessibility bus and
the program started; prints the first thing it finds wrong and exits 1."""
import subprocess
import sys
import time

import pyatspi

NAME_LABEL = "名前入力(ひらがなで姓と名の間にスペースを入れてください。)"


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def wait_for(what, condition, seconds=20):
    """Polls `condition` until it gives something true, which is returned."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            found = condition()
        except Exception:  # an object that went away while it was read
            found = None
        if found:
            return found
        time.sleep(0.05)
    fail("timed out waiting for " + what)


def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def find(node, predicate):
    if predicate(node):
        return node
    for child in children(node):
        found = find(child, predicate)
        if found is not None:
            return found
    return None


def has(node, state):
    return node.getState().contains(state)


def labelled_by(node):
    return [relation.getTarget(i).name
            for relation in node.getRelationSet()
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
            for i in range(relation.getNTargets())]


def program():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "sorane":
            return app
    return None


app = wait_for("sorane on the accessibility bus", program)
frame = wait_for("the main window", lambda: find(
    app, lambda n: n.getRoleName() == "frame" and n.name == "ソラネ(そらね)"))

# The name field is named by its label and says which label names it.
field = find(frame, lambda n: n.getRoleName() == "text")
if field is None:
    fail("no name field")
if field.name != NAME_LABEL or labelled_by(field) != [NAME_LABEL]:
    fail(f"name field: name {field.name!r}, labelled by {labelled_by(field)}")

# The result is a text a screen reader reaches with Tab and reads by name.
result = find(frame, lambda n: n.getRoleName() == "label" and has(n, pyatspi.STATE_FOCUSABLE))
if result is None:
    fail("no focusable result in " + repr([(n.getRoleName(), n.name) for n in children(children(frame)[0])]))
field.queryEditableText().setTextContents("やまだ たろう")
convert = find(frame, lambda n: n.getRoleName() == "push button" and n.name == "変換")
convert.queryAction().doAction(0)
wait_for("the result read as 야마다 다로우", lambda: result.name == "야마다 다로우")
field.queryComponent().grabFocus()
wait_for("the name field focused", lambda: has(field, pyatspi.STATE_FOCUSED))
subprocess.run(["xdotool", "key", "Tab"], check=True)
wait_for("the result focused after Tab", lambda: has(result, pyatspi.STATE_FOCUSED))

# 韓国の公式表記 is a toggle, off and on.
official = find(frame, lambda n: n.name == "韓国の公式表記(K)")
if official is None or official.getRoleName() != "check box" or has(official, pyatspi.STATE_CHECKED):
    fail("韓国の公式表記 off: " + (repr(official.getRoleName()) if official else "missing"))
official.queryAction().doAction(0)
wait_for("韓国の公式表記 checked", lambda: has(official, pyatspi.STATE_CHECKED))
if official.getRoleName() != "check box":
    fail("韓国の公式表記 on: " + official.getRoleName())

# The dialog: the options first, then OK and Cancel; Esc closes it.
subprocess.run(["xdotool", "search", "--name", "^ソラネ\\(そらね\\)$", "windowactivate", "--sync"],
               check=True, stdout=subprocess.DEVNULL)
wait_for("the main window active", lambda: has(frame, pyatspi.STATE_ACTIVE))
subprocess.run(["xdotool", "key", "alt+o", "p"], check=True)
dialog = wait_for("the settings dialog", lambda: find(
    app, lambda n: n.getRoleName() == "dialog" and has(n, pyatspi.STATE_SHOWING)))
order = [(n.getRoleName(), n.name) for n in children(dialog)]
expected = [("panel", "コピーしたいパターンを選んでください"),
            ("panel", "貼り付けたいパターンを選んでください"),
            ("push button", "OK"), ("push button", "Cancel")]
if order != expected:
    fail(f"the dialog reads {order}")
wait_for("the dialog active", lambda: has(dialog, pyatspi.STATE_ACTIVE))
subprocess.run(["xdotool", "key", "Escape"], check=True)
wait_for("the dialog closed by Esc", lambda: not has(dialog, pyatspi.STATE_SHOWING))
wait_for("the main window back", lambda: has(frame, pyatspi.STATE_SHOWING))

# A name in kanji: 堀内 read one way of several, 汰門 known to no source.
field.queryEditableText().setTextContents("堀内 汰門")
convert.queryAction().doAction(0)
unknown = "読みのわからない部分を省きました: 「汰門」"
wait_for("the unknown part said with the result", lambda: unknown in result.description)
choice = wait_for("the list of 堀内's readings", lambda: find(
    frame, lambda n: n.getRoleName() == "combo box" and has(n, pyatspi.STATE_SHOWING)))
if labelled_by(choice) != ["「堀内」の読み"]:
    fail(f"the list of readings is labelled by {labelled_by(choice)}")
entry = find(frame, lambda n: n.getRoleName() == "text" and n.name == "「汰門」の読み")
if entry is None or labelled_by(entry) != ["「汰門」の読み"]:
    fail("no field for the reading of 汰門, labelled by its part")
if find(frame, lambda n: n.getRoleName() == "label" and n.name == unknown) is None:
    fail("the unknown part is not said on a line of its own")
close = find(frame, lambda n: n.getRoleName() == "push button" and n.name == "閉じる")
close.queryComponent().grabFocus()
wait_for("閉じる focused", lambda: has(close, pyatspi.STATE_FOCUSED))
subprocess.run(["xdotool", "key", "Tab"], check=True)
wait_for("the list focused after Tab", lambda: has(choice, pyatspi.STATE_FOCUSED))
subprocess.run(["xdotool", "key", "Tab"], check=True)
wait_for("the field focused after Tab", lambda: has(entry, pyatspi.STATE_FOCUSED))
entry.queryEditableText().setTextContents("たもん")
subprocess.run(["xdotool", "key", "Return"], check=True)
wait_for("the result read with the reading typed", lambda: result.name == "호리우치 다몬")
print("accessibility test passed")
