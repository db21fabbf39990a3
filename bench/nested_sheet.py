#!/usr/bin/env python3
"""Writes a workbook whose sheet nests elements DEPTH deep (default 2 million: a sheet of about
14 MiB that deflates to a few KiB), the hostile input that the xlsx import must refuse within
its bounds of time and memory.

    nested_sheet.py OUT.xlsx [--depth N]

Time it with `/usr/bin/time -v vdmitems-tool import -o out.dat OUT.xlsx`.
"""
import argparse
import zipfile

MAIN = "http://schemas.openxmlformats.org/spreadsheetml/2006/main"
RELATIONSHIPS = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("out")
    parser.add_argument("--depth", type=int, default=2_000_000)
    args = parser.parse_args()
    sheet = (f'<worksheet xmlns="{MAIN}"><sheetData>' + "<a>" * args.depth + "</a>" * args.depth
             + "</sheetData></worksheet>")
    parts = {
        "[Content_Types].xml":
            '<?xml version="1.0"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/'
            'content-types"/>',
        "xl/workbook.xml":
            f'<?xml version="1.0"?><workbook xmlns="{MAIN}" xmlns:r="{RELATIONSHIPS}"><sheets>'
            '<sheet name="Items" sheetId="1" r:id="rId1"/></sheets></workbook>',
        "xl/_rels/workbook.xml.rels":
            '<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/'
            'package/2006/relationships"><Relationship Id="rId1" Type="' + RELATIONSHIPS +
            '/worksheet" Target="worksheets/sheet1.xml"/></Relationships>',
        "xl/worksheets/sheet1.xml": sheet,
    }
    with zipfile.ZipFile(args.out, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as book:
        for name, text in parts.items():
            book.writestr(name, text)
    print(f"{args.out}: a sheet of {len(sheet)} bytes, elements nested {args.depth} deep")


if __name__ == "__main__":
    main()
