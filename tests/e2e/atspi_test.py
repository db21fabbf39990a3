"""What a screen reader learns of the running window over AT-SPI, and real keys sent to it.

Usage (with DISPLAY and the session bus of a running AT-SPI registry set):
  atspi_test.py lists           reads each drop-down list's purpose and chosen entry, chooses
                                another entry in each with the keyboard and reads them again;
                                opens and closes one list. Prints what it read.
  atspi_test.py question TEXT   waits for the program's question box and checks its text
  atspi_test.py press CAPTION   presses the button of that caption in the question box
Exits 1 with a message on the first thing that differs.
"""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

PROGRAM = "Vardelmo ~ Items Base"
WINDOW = "База предметов ~ Редактирование"
TIMEOUT = 20


def fail(message):
    print(f"atspi_test: FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "30", *names], check=True)


# The name changes the bridge announced, as (purpose, new name), and the lists that were
# announced as focused, in order.
announced = []
focused = []


def on_event(event):
    source = event.source
    if source.getRole() != pyatspi.ROLE_COMBO_BOX:
        return
    if event.type.startswith("object:property-change:accessible-name"):
        announced.append((source.description, event.any_data))
    elif event.type.startswith("focus"):
        focused.append(source.description)


def until(what, condition):
    """Dispatches AT-SPI events until condition() is true; fails after TIMEOUT seconds."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + TIMEOUT
    while True:
        while context.iteration(False):
            pass
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            fail(f"timed out waiting for {what}")
        time.sleep(0.05)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for at in range(desktop.childCount):
        app = desktop.getChildAtIndex(at)
        if app is not None and app.name == PROGRAM:
            return app
    return None


def descendants(node, role):
    found = []
    for at in range(node.childCount):
        child = node.getChildAtIndex(at)
        if child is None:
            continue
        if child.getRole() == role:
            found.append(child)
        # The entries inside a list are not what is looked for here.
        if child.getRole() != pyatspi.ROLE_COMBO_BOX:
            found.extend(descendants(child, role))
    return found


def window(name):
    app = application()
    if app is None:
        return None
    for at in range(app.childCount):
        child = app.getChildAtIndex(at)
        if child is not None and child.name == name:
            return child
    return None


def lists_by_purpose(main):
    return {combo.description: combo for combo in descendants(main, pyatspi.ROLE_COMBO_BOX)}


def has(node, state):
    return node.getState().contains(state)


def read_lists():
    main = until(f'the window "{WINDOW}"', lambda: window(WINDOW))
    lists = lists_by_purpose(main)
    purposes = ["Грейд", "Класс", "Продажа", "Номер предмета"]
    if sorted(lists) != sorted(purposes):
        fail(f"lists described as {sorted(lists)}, expected {sorted(purposes)}")

    # The other controls keep the names they had.
    named = {
        pyatspi.ROLE_TEXT: ["Название предмета", "Cry", "Цена", "Список предметов"],
        pyatspi.ROLE_PUSH_BUTTON: ["Добавить в массив", "Записать в файл",
                                   "Удалить выбранный предмет"],
        pyatspi.ROLE_CHECK_BOX: ["Режим редактирования"],
    }
    for role, names in named.items():
        present = [node.name for node in descendants(main, role)]
        for name in names:
            if name not in present:
                fail(f"no {role} named {name!r}, only {present}")

    def chosen():
        return {purpose: lists[purpose].name for purpose in purposes}

    before = chosen()
    expected_before = {"Грейд": "NO-Grade", "Класс": "Blunt", "Продажа": "Продается",
                       "Номер предмета": ""}
    if before != expected_before:
        fail(f"at the start the lists read {before}, expected {expected_before}")
    for purpose in purposes[:3]:
        if not has(lists[purpose], pyatspi.STATE_COLLAPSED):
            fail(f"the list {purpose} is not collapsed while closed")

    # The program learns of a listener with a signal of its own, which may come after the first
    # keys; the focus events are listened to last, so once one arrives the program announces
    # name changes as well. Qt announces a list's new choice as a change of its name, but only
    # to those who listen for value changes too, as screen readers do.
    pyatspi.Registry.registerEventListener(on_event, "object:property-change:accessible-name",
                                           "object:value-changed")
    pyatspi.Registry.registerEventListener(on_event, "focus:")

    def choose(purpose, expected):
        until(f"the focus announced in the list {purpose}", lambda: purpose in focused)
        keys("Down")
        until(f'the list {purpose} to read "{expected}"', lambda: lists[purpose].name == expected)
        until(f'"{expected}" announced for {purpose}', lambda: (purpose, expected) in announced)

    # The name box has the focus; Tab goes past Cry, Price, the add button, the listing and
    # the save button to the grade list, then on through the class and sale status lists.
    keys("Tab", "Tab", "Tab", "Tab", "Tab", "Tab")
    choose("Грейд", "D-Grade")
    keys("Tab")
    choose("Класс", "Book")
    keys("Tab")
    choose("Продажа", "Не продается")
    by_keys = chosen()
    # Edit mode chooses the first item number, from the program's code.
    keys("Tab", "space")
    until('the item number to read "0"', lambda: lists["Номер предмета"].name == "0")
    until('"0" announced', lambda: ("Номер предмета", "0") in announced)
    keys("Tab")
    choose("Номер предмета", "1")
    # Item 1 is loaded into the editor: the lists change from code, and say so.
    loaded = {"Грейд": "D-Grade", "Класс": "Bow", "Продажа": "Продается", "Номер предмета": "1"}
    until(f"the lists to read item 1, {loaded}", lambda: chosen() == loaded)
    until("item 1's sale status announced", lambda: ("Продажа", "Продается") in announced)
    until("item 1's class announced", lambda: ("Класс", "Bow") in announced)

    selector = lists["Номер предмета"]
    keys("alt+Down")
    until("the item number list expanded", lambda: has(selector, pyatspi.STATE_EXPANDED)
          and not has(selector, pyatspi.STATE_COLLAPSED))
    keys("Escape")
    until("the item number list collapsed", lambda: has(selector, pyatspi.STATE_COLLAPSED)
          and not has(selector, pyatspi.STATE_EXPANDED))

    after = chosen()
    print("What a screen reader reads of each list (its description: its name), at the start,")
    print("after Down in each of the first three, and after choosing item 1 in the last:")
    for purpose in purposes:
        print(f"  {purpose}: {before[purpose]!r}, {by_keys[purpose]!r}, {after[purpose]!r}")


def question(text):
    box = until("the question box", lambda: window(PROGRAM))
    labels = [node.name for node in descendants(box, pyatspi.ROLE_LABEL)]
    if text not in labels:
        fail(f"the question box says {labels}, expected {text!r}")


def press(caption):
    box = until("the question box", lambda: window(PROGRAM))
    for button in descendants(box, pyatspi.ROLE_PUSH_BUTTON):
        if button.name == caption:
            action = button.queryAction()
            for at in range(action.nActions):
                if action.getName(at) == "Press":
                    action.doAction(at)
                    return
    fail(f"no button {caption!r} in the question box")


if __name__ == "__main__":
    if sys.argv[1:2] == ["lists"]:
        read_lists()
    elif sys.argv[1:2] == ["question"] and len(sys.argv) == 3:
        question(sys.argv[2])
    elif sys.argv[1:2] == ["press"] and len(sys.argv) == 3:
        press(sys.argv[2])
    else:
        fail(__doc__)
