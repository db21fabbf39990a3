"""The table window as a screen reader reads it over AT-SPI, driven with real keys.

Usage (with DISPLAY and the session bus of a running AT-SPI registry set):
  table_atspi_test.py en|ru
                          on the base of table_atspi_test.sh, with the window started in
                          English or in Russian: the table's and the filters' names, each cell
                          read as its shown text, the not-listed row's description; then an
                          edit through the keyboard: the editors' names, the changed row's
                          description, and undo taking the mark away.
Exits 1 with a message on the first thing that differs.
"""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

PROGRAM = "vdmitems-table"
TIMEOUT = 20

# What a screen reader hears in each language. The lists' entries (Sword, S-Grade, Продается)
# are the file's own words and read the same in both.
SAID = {
    "en": {
        "window": "data/vdmitems.dat — Items Base Table",
        "table": "Items",
        "filter lines": ["Filter by Slot", "Filter by Name", "Filter by Cry", "Filter by Price"],
        "filter lists": ["Filter by Class", "Filter by Grade", "Filter by Sale status"],
        "not listed": "not listed by the Items Base window",
        "changed": "changed",
        "name editor": "Name",
    },
    "ru": {
        "window": "data/vdmitems.dat — Таблица базы предметов",
        "table": "Предметы",
        "filter lines": ["Фильтр по столбцу «Номер»", "Фильтр по столбцу «Название»",
                         "Фильтр по столбцу «Cry»", "Фильтр по столбцу «Цена»"],
        "filter lists": ["Фильтр по столбцу «Класс»", "Фильтр по столбцу «Грейд»",
                         "Фильтр по столбцу «Продажа»"],
        "not listed": "не показан в окне «База предметов»",
        "changed": "изменён",
        "name editor": "Название",
    },
}


def fail(message):
    print(f"table_atspi_test: FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "30", *names], check=True)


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
            fail(f"timed out waiting for {what}; the focus went to {heard()}")
        time.sleep(0.05)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for at in range(desktop.childCount):
        app = desktop.getChildAtIndex(at)
        if app is not None and app.name == PROGRAM:
            return app
    return None


def main_window():
    app = application()
    if app is None:
        return None
    for at in range(app.childCount):
        child = app.getChildAtIndex(at)
        if child is not None and child.getRole() == pyatspi.ROLE_FRAME:
            return child
    return None


def descendants(node, role):
    found = []
    for at in range(node.childCount):
        child = node.getChildAtIndex(at)
        if child is None:
            continue
        if child.getRole() == role:
            found.append(child)
        # A table's children are its cells, read through its table interface instead.
        if child.getRole() not in (pyatspi.ROLE_TABLE, pyatspi.ROLE_MENU_BAR):
            found.extend(descendants(child, role))
    return found


# What took the keyboard focus, as a screen reader hears it at the time: role and name, in
# order (an editor is gone once it closes).
focused = []


def heard():
    return focused


def on_focus(event):
    if event.detail1 == 1:
        focused.append((event.source.getRole(), event.source.name))


def main(said):
    frame = until("the table window", main_window)
    if frame.name != said["window"]:
        fail(f"the window is named {frame.name!r}, expected {said['window']!r}")
    tables = descendants(frame, pyatspi.ROLE_TABLE)
    if [table.name for table in tables] != [said["table"]]:
        fail(f"tables named {[table.name for table in tables]}, expected {[said['table']]}")
    table = tables[0].queryTable()

    # Each filter by its column: a line for the numbers and the name, a list for the lists.
    lines = [node.name for node in descendants(frame, pyatspi.ROLE_TEXT)]
    buttons = [node.name for node in descendants(frame, pyatspi.ROLE_PUSH_BUTTON)]
    for name in said["filter lines"]:
        if name not in lines:
            fail(f"no filter line named {name!r}, only {lines}")
    for name in said["filter lists"]:
        if name not in buttons:
            fail(f"no list filter named {name!r}, only {buttons}")

    def cells(row):
        return [table.getAccessibleAt(row, column) for column in range(table.nColumns)]

    def names(row):
        return [cell.name for cell in cells(row)]

    def descriptions(row):
        return {cell.description for cell in cells(row)}

    # Every cell reads as the table shows it: the lists' entries, a class outside its list as
    # its number. Slot 3 lies behind the empty slot 2.
    shown = [["0", "Меч", "Sword", "S-Grade", "250", "1000", "Не продается"],
             ["1", "Лук", "Bow", "D-Grade", "99", "7", "Продается"],
             ["3", "Шлем", "200", "B-Grade", "5", "50", "Продается"]]
    if (table.nRows, table.nColumns) != (3, 7):
        fail(f"the table has {table.nRows} rows of {table.nColumns} cells, expected 3 of 7")
    for row, expected in enumerate(shown):
        if names(row) != expected:
            fail(f"row {row} reads {names(row)}, expected {expected}")
    for row in (0, 1):
        if descriptions(row) != {""}:
            fail(f"row {row} is described as {descriptions(row)}, expected nothing")
    for description in descriptions(2):
        if said["not listed"] not in description:
            fail(f"a cell of the row behind the gap is described as {description!r}")

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")

    def editor(name):
        return lambda: any(heard == name for _, heard in focused)

    # The focus starts on the first row's name: F2 opens its editor, Enter takes the new name.
    keys("F2")
    until(f"the name's editor, named {said['name editor']}, focused", editor(said["name editor"]))
    keys("ctrl+a")
    subprocess.run(["xdotool", "type", "--delay", "30", "Axe"], check=True)
    keys("Return")
    until("the edited cell to read Axe", lambda: names(0)[1] == "Axe")
    until(f"the edited row described as {said['changed']}",
          lambda: all(said["changed"] in description for description in descriptions(0)))
    if descriptions(1) != {""}:
        fail(f"an untouched row is described as {descriptions(1)}")

    # The class's editor is a drop-down list, which Qt's bridge on Linux names by its choice,
    # as it names the designed window's lists; Escape leaves the class as it was.
    keys("Right", "F2")
    until("the class's editor, named Sword, focused",
          lambda: (pyatspi.ROLE_COMBO_BOX, "Sword") in focused)
    keys("Escape")
    until("the class's editor closed", lambda: focused and focused[-1][0] != pyatspi.ROLE_COMBO_BOX)

    # Undone, the row is as it was read and no longer said to be changed.
    keys("ctrl+z")
    until("the undone cell to read Меч", lambda: names(0)[1] == "Меч")
    until("the undone row no longer described as changed", lambda: descriptions(0) == {""})

    print("What a screen reader reads of the table window:")
    filters = [name for name in lines + buttons
               if name in said["filter lines"] + said["filter lists"]]
    print(f"  the table {tables[0].name!r}; the filters {filters}")
    for row, expected in enumerate(shown):
        print(f"  row {row}: {expected}")
    print(f"  the row behind the gap described as {sorted(descriptions(2))}")


if __name__ == "__main__":
    if len(sys.argv) != 2 or sys.argv[1] not in SAID:
        fail(__doc__)
    main(SAID[sys.argv[1]])
