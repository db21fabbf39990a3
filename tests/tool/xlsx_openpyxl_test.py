#!/usr/bin/env python3
"""The xlsx export read and written again by an independent implementation, openpyxl.

Builds a base byte by byte, exports it with `vdmitems-tool export --format xlsx`, and checks
with openpyxl what a spreadsheet user gets: names as string cells exactly as stored, Cry and
price as numbers, a bold frozen header, drop-down lists of the entries and range checks. Then openpyxl saves
the workbook (once untouched, once with a cell changed as a user would) and `import` must give
back the base, or the base with that change, byte for byte.

Usage: xlsx_openpyxl_test.py VDMITEMS_TOOL
"""
import os
import struct
import subprocess
import sys
import tempfile

import openpyxl

# Written out here, not taken from the program: what the items file's lists hold.
CLASSES = ["Blunt", "Book", "Boots", "Bow", "Dagger", "Dual Sword", "Fist", "Full Body",
           "Gloves", "Helmet", "Jewellery", "Lower Body", "Polearm", "Sword", "Upper Body"]
GRADES = ["NO-Grade", "D-Grade", "C-Grade", "B-Grade", "A-Grade", "S-Grade"]
TRADES = ["Продается", "Не продается"]

# (class, name, grade, cry, price, trade): names a spreadsheet would turn into numbers, dates
# and formulas, and one of each extreme.
ITEMS = [
    (13, "Меч стража", 5, 1500, 2215248, 0),
    (3, "007", 1, 10, 400, 1),
    (0, "3/4", 0, 0, 0, 0),
    (4, "1e5", 2, 65535, 4294967295, 1),
    (5, "=SUM(A1)", 3, 1, 1, 0),
    (6, "+7", 4, 2, 2, 0),
    (7, "12345678901234567890", 0, 3, 3, 0),
    (8, "1 500", 0, 4, 4, 0),
    (9, "1 мая", 0, 5, 5, 1),
    (14, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123", 0, 6, 6, 0),
]


def record(item):
    cls, name, grade, cry, price, trade = item
    raw = name.encode("cp1251")
    return struct.pack("<BBB30sBHIB3s", cls, grade, len(raw), raw, 0, cry, price, trade, b"")


def base_bytes(items):
    return b"".join(record(item) for item in items) + bytes(44 * (1001 - len(items)))


def run(tool, *args):
    done = subprocess.run([tool, *args], capture_output=True)
    if done.returncode != 0:
        sys.exit(f"{' '.join(args)}: exit {done.returncode}\n{done.stderr.decode()}")
    return done


def check(condition, what):
    if not condition:
        sys.exit(f"FAIL: {what}")


def validation_of(sheet, column):
    """The data validation that covers row 2 of the column, or None."""
    for rule in sheet.data_validations.dataValidation:
        if f"{column}2" in rule.sqref:
            return rule
    return None


def main():
    tool = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory() as folder:
        os.chdir(folder)
        with open("base.dat", "wb") as out:
            out.write(base_bytes(ITEMS))
        run(tool, "export", "--format", "xlsx", "--output", "items.xlsx", "base.dat")

        book = openpyxl.load_workbook("items.xlsx")
        sheet = book.worksheets[0]
        check(sheet.title == "Items", f"first sheet is {sheet.title!r}")
        header = [cell.value for cell in sheet[1]]
        check(header == ["slot", "class", "name", "grade", "cry", "price", "trade"],
              f"header {header}")
        check(all(cell.font.b for cell in sheet[1]), "header is bold")
        check(sheet.freeze_panes == "A2", f"frozen at {sheet.freeze_panes}")
        check(sheet.max_row == 1 + len(ITEMS), f"{sheet.max_row} rows")
        for row, item in enumerate(ITEMS, start=2):
            cls, name, grade, cry, price, trade = item
            cells = sheet[row]
            check(cells[2].data_type == "s" and cells[2].value == name,
                  f"row {row}: name {cells[2].value!r} as {cells[2].data_type}")
            check(cells[0].data_type == "n" and cells[0].value == row - 2, f"row {row}: slot")
            check(cells[4].data_type == "n" and cells[4].value == cry, f"row {row}: cry")
            check(cells[5].data_type == "n" and cells[5].value == price, f"row {row}: price")
            check([cells[1].value, cells[3].value, cells[6].value] ==
                  [CLASSES[cls], GRADES[grade], TRADES[trade]], f"row {row}: lists")
        check(sheet.column_dimensions["C"].width >= 30, "the name column is wide enough")

        check(len(book.worksheets) == 1, f"{len(book.worksheets)} sheets")
        for column, entries in (("B", CLASSES), ("D", GRADES), ("G", TRADES)):
            rule = validation_of(sheet, column)
            check(rule is not None and rule.type == "list", f"column {column}: a list")
            listed = rule.formula1.strip('"').split(",")
            check(listed == entries, f"column {column}: entries {listed}")
            check(str(rule.sqref) == f"{column}2:{column}1002", f"{column}: {rule.sqref}")
        for column, low, high in (("A", 0, 1000), ("E", 0, 65535), ("F", 0, 4294967295)):
            rule = validation_of(sheet, column)
            check(rule is not None and rule.type == "whole" and rule.operator in (None, "between") and
                  float(rule.formula1) == low and float(rule.formula2) == high,
                  f"column {column}: whole number from {low} to {high}")
        rule = validation_of(sheet, "C")
        check(rule is not None and rule.type == "textLength" and rule.operator in (None, "between") and
              float(rule.formula2) == 30,
              "names at most 30 characters")

        # Saved untouched by another program: the same base back.
        book.save("resaved.xlsx")
        run(tool, "import", "--output", "back.dat", "resaved.xlsx")
        with open("back.dat", "rb") as back:
            check(back.read() == base_bytes(ITEMS), "the untouched workbook gives the base back")

        # Edited as a user would: a price typed as a number, a name typed over, a row added.
        sheet["F3"] = 450
        sheet["C4"] = "Лук"
        sheet.append([10, "Bow", "Новый", "D-Grade", 7, 7000, "Не продается"])
        book.save("edited.xlsx")
        edited = list(ITEMS)
        edited[1] = (3, "007", 1, 10, 450, 1)
        edited[2] = (0, "Лук", 0, 0, 0, 0)
        edited.append((3, "Новый", 1, 7, 7000, 1))
        run(tool, "import", "--update", "--output", "back.dat", "edited.xlsx")
        with open("back.dat", "rb") as back:
            check(back.read() == base_bytes(edited), "the edited workbook gives the edited base")
    print("the xlsx export through openpyxl and back: same base")


if __name__ == "__main__":
    main()
