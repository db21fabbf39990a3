<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>BaseDiff</name>
    <message>
        <source>added %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>removed %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unused bytes differ</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BaseMerge</name>
    <message>
        <source>empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ours %1; theirs %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ours %1 %2, theirs %1 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ours and theirs differ in unused bytes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>[FILE]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>print the listed items as the window shows them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>report every problem of the file; exit 1 if there is any</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write every used slot to standard output (or --output) as CSV (the default), as an xlsx workbook for a spreadsheet, or as JSON that keeps every byte of the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[INPUT]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>build a base from the rows of INPUT (standard input when it is left out or -) and save it over FILE only if every row is valid and no item of FILE would be lost or hidden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show the slots in which two items files differ, field by field; exit 1 if they differ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BASE OURS THEIRS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>merge the changes from BASE to THEIRS into OURS, slot by slot, as a git merge driver; exit 1 on a conflict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown format &apos;%1&apos;: use csv, json or xlsx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown separator &apos;%1&apos;: use &apos;,&apos;, &apos;;&apos; or tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown encoding &apos;%1&apos;: use utf-8, utf-16 or windows-1251</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--replace and --update exclude each other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the --output file name is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ambiguous argument &apos;%1&apos; for &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid argument &apos;%1&apos; for &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valid arguments are:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>backup type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The format of export&apos;s output and of import&apos;s input: csv, json or xlsx. Export writes CSV when it is left out; import then goes by INPUT&apos;s name (.csv, .json, .xlsx), else CSV.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The items file that import writes (default data/vdmitems.dat); the file export writes instead of standard output.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>char</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV only: the field separator, &apos;,&apos;, &apos;;&apos; or tab. Export writes &apos;,&apos;; import finds it in the header line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV only: utf-8, utf-16 or windows-1251. Export writes UTF-8 with a byte order mark; import finds it from the bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make the base exactly the input: items the input lacks are removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change and add only the slots the input names; every other slot keeps its item.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take the rows as slots 0, 1, 2, ... in their order, whatever their slot column says (CSV and xlsx).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write nothing; print what the import would change, slot by slot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the items file as it was as a backup beside it before replacing it, as cp does. CONTROL: none or off, no backup; numbered or t, NAME.~N~, one above the highest there, the newest 10 kept; existing or nil, numbered if numbered backups are there, else simple; simple or never, NAME~ (or NAME and $SIMPLE_BACKUP_SUFFIX). Without CONTROL: $VERSION_CONTROL, else existing. -b takes no CONTROL.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lists, checks, exports, imports, compares and merges the items file of the Items Base editor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FILE and import&apos;s --output default to data/vdmitems.dat in the current folder.
For a spreadsheet use xlsx: a spreadsheet opening CSV turns names such as 007, 3/4 or
=SUM(A1) into numbers, dates and formulas. CSV is for scripts.

Import saves nothing that would remove an item of the base or hide one behind an empty
slot: it says so and exits 1; --replace, --update and --renumber say what is meant.

Examples:
  vdmitems-tool list
  vdmitems-tool check backup/vdmitems.dat
  vdmitems-tool export --format xlsx --output items.xlsx
  vdmitems-tool import --dry-run items.xlsx
  vdmitems-tool import --replace --renumber items.xlsx
  vdmitems-tool export --separator &apos;;&apos; --encoding windows-1251 &gt; excel.csv
  vdmitems-tool export &gt; items.csv
  vdmitems-tool export --format json &gt; items.json
  vdmitems-tool import --output data/vdmitems.dat items.csv
  vdmitems-tool export | sed &apos;s/,2215248,/,2300000,/&apos; | vdmitems-tool import
  vdmitems-tool import --update swords.csv   # only the slots it names
  vdmitems-tool import --backup=numbered items.csv   # keeps data/vdmitems.dat.~1~, ...
  vdmitems-tool diff backup/vdmitems.dat data/vdmitems.dat

Exit status: 0 success; 1 check found problems, import refused its input, diff found
differences or merge a conflict; 2 a usage error, or a file that could not be read or
written.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: vdmitems-tool [options] command [file...]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lists (an entry in any case, or its number from 0 to 255):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;vdmitems-tool --help&apos; for more information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--separator and --encoding are for CSV only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--renumber takes the rows of CSV or xlsx; JSON restores its slots as they are</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no command given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes %2 files, not %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes one file, not %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file name is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes no --%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 is given more than once</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Console</name>
    <message>
        <source>standard output</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CsvFormat</name>
    <message>
        <source>the header row is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the header names no known column; the first line is %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 fields, but the header row has %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CsvReader</name>
    <message>
        <source>a quoted field is not closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text follows a closing quote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a quote inside a field that does not start with one</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CsvText</name>
    <message>
        <source>UTF-16 text must start with its byte order mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the text is not valid UTF-16</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportByFormat</name>
    <message>
        <source>the xlsx workbook could not be made: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>an xlsx workbook is not written to a terminal: give --output FILE, or redirect standard output to a file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>The base was saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file was written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The process cannot access the file because it is being used by another process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file was replaced or moved by another program during the save; nothing was saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup of the file could not be made; nothing was saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot make the backup %1: %2; nothing was saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, but the system could not confirm that it reached the disk: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file was made empty, but the system could not look at it afterwards: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file was changed by another program since it was read</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileProblems</name>
    <message>
        <source>%1: used, but behind the empty slot %2: it is stored and saved, but the window neither lists nor reaches it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: name length %2 is above 30; only 30 name bytes are read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: class %2 is outside the class list (0 to %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: grade %2 is outside the grade list (0 to %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: sale status %2 is outside the sale status list (0 to %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0x%1 at position %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: name byte %2 has no character in Windows-1251</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: name bytes %2 have no character in Windows-1251</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: name byte %2 is a control character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: name bytes %2 are control characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 records, but the table has %2 slots: the last %3 are ignored</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes are not a whole number of 44-byte records: the trailing %n bytes are ignored</source>
        <translation>
            <numerusform>%1 bytes are not a whole number of 44-byte records: the trailing %n byte is ignored</numerusform>
            <numerusform>%1 bytes are not a whole number of 44-byte records: the trailing %n bytes are ignored</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HeaderRow</name>
    <message>
        <source>column %1 is repeated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown column %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>column &quot;%1&quot; is missing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportCommand</name>
    <message numerus="yes">
        <source>%1 not saved: it would lose %2 of its %n items, which the input lacks (%3)</source>
        <translation>
            <numerusform>%1 not saved: it would lose %2 of its %n items, which the input lacks (%3)</numerusform>
            <numerusform>%1 not saved: it would lose %2 of its %n items, which the input lacks (%3)</numerusform>
        </translation>
    </message>
    <message>
        <source>to remove them, import with --replace; to change and add only the input&apos;s slots and keep every other item, import with --update</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1: slot %2 would be empty, and the window lists no item behind an empty slot: %n items would be hidden (%3)</source>
        <translation>
            <numerusform>%1: slot %2 would be empty, and the window lists no item behind an empty slot: %n item would be hidden (%3)</numerusform>
            <numerusform>%1: slot %2 would be empty, and the window lists no item behind an empty slot: %n items would be hidden (%3)</numerusform>
        </translation>
    </message>
    <message>
        <source>to number the rows 0, 1, 2, ... in their order and leave no gap, import with --renumber (with --replace to drop the rows you deleted)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 not saved: the input has %n errors</source>
        <translation>
            <numerusform>%1 not saved: the input has %n error</numerusform>
            <numerusform>%1 not saved: the input has %n errors</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (a dry run: nothing written)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportPlan</name>
    <message>
        <source> and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>slot %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>slots %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 changed, %3 added, %4 removed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportResult</name>
    <message>
        <source>slot %1 is repeated (first at %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: warning: slot %2 lies behind the empty slot %3: saved, but the window neither lists nor reaches it</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1: warning: slot %2 and %n more lie behind the empty slot %3: saved, but the window neither lists nor reaches them</source>
        <translation>
            <numerusform>%1: warning: slot %2 and %n more lie behind the empty slot %3: saved, but the window neither lists nor reaches them</numerusform>
            <numerusform>%1: warning: slot %2 and %n more lie behind the empty slot %3: saved, but the window neither lists nor reaches them</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InputFile</name>
    <message>
        <source>more than %1 MiB, far too much for a base of 1001 items</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ItemFields</name>
    <message>
        <source>class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sale status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name holds the control character U+%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name %1 holds %2, which Windows-1251 lacks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name %1 holds the characters %2, which Windows-1251 lacks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name %1 is %2 characters long; at most %3 fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 is not a whole number from 0 to %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JsonFormat</name>
    <message>
        <source>not a JSON object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>member %1 given twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown member %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>version %1 is not known; this tool reads version %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an array</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>member &quot;items&quot; is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is neither a string nor a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>raw is not %1 hexadecimal digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>raw gives a name length, but the slot is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>length %1 is not a number from 31 to 255</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a length above 30 needs a name of 30 characters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListEntries</name>
    <message>
        <source>%1 %2 is not in the %3 list (%4) nor a number from 0 to 255</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; did you mean &quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  class: %1
  grade: %2
  trade (sale status): %3
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Problems</name>
    <message numerus="yes">
        <source>... and %n more problems</source>
        <translation>
            <numerusform>... and %n more problem</numerusform>
            <numerusform>... and %n more problems</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>XlsxFormat</name>
    <message>
        <source>%1: the sheet %2 is empty: it has no header row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the header names no known column; the first row is %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>XlsxLibrary</name>
    <message>
        <source>the program&apos;s own place is unknown (/proc/self/exe: %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the xlsx module could not be loaded: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not the xlsx module this program was built with</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>XlsxReader</name>
    <message>
        <source>not an xlsx workbook (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be unpacked (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the workbook unpacks to more than %1 MiB, far too much for a base of 1001 items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: malformed XML at line %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not an xlsx workbook (it has no %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the workbook has no sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the workbook names no part for its sheet %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1!%2: the cell names shared string %3, which the workbook lacks</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>XlsxWriter</name>
    <message>
        <source>cannot make a temporary file in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>libxlsxwriter could not start a workbook</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
