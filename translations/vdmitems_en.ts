<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>FileProblems</name>
    <message numerus="yes">
        <source>%1 bytes are not a whole number of 44-byte records: the trailing %n bytes are ignored</source>
        <translation>
            <numerusform>%1 bytes are not a whole number of 44-byte records: the trailing %n byte is ignored</numerusform>
            <numerusform>%1 bytes are not a whole number of 44-byte records: the trailing %n bytes are ignored</numerusform>
        </translation>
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
    <message numerus="yes">
        <source>%1: slot %2 would be empty, and the window lists no item behind an empty slot: %n items would be hidden (%3)</source>
        <translation>
            <numerusform>%1: slot %2 would be empty, and the window lists no item behind an empty slot: %n item would be hidden (%3)</numerusform>
            <numerusform>%1: slot %2 would be empty, and the window lists no item behind an empty slot: %n items would be hidden (%3)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 not saved: the input has %n errors</source>
        <translation>
            <numerusform>%1 not saved: the input has %n error</numerusform>
            <numerusform>%1 not saved: the input has %n errors</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportResult</name>
    <message numerus="yes">
        <source>%1: warning: slot %2 and %n more lie behind the empty slot %3: saved, but the window neither lists nor reaches them</source>
        <translation>
            <numerusform>%1: warning: slot %2 and %n more lie behind the empty slot %3: saved, but the window neither lists nor reaches them</numerusform>
            <numerusform>%1: warning: slot %2 and %n more lie behind the empty slot %3: saved, but the window neither lists nor reaches them</numerusform>
        </translation>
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
    <name>TBulkChangeDialog</name>
    <message numerus="yes">
        <source>%n item(s) selected</source>
        <translation>
            <numerusform>%n item selected</numerusform>
            <numerusform>%n items selected</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) selected; %1</source>
        <translation>
            <numerusform>%n item selected; %1</numerusform>
            <numerusform>%n items selected; %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) selected: changed %1, limited %2</source>
        <translation>
            <numerusform>%n item selected: changed %1, limited %2</numerusform>
            <numerusform>%n items selected: changed %1, limited %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFileTools</name>
    <message numerus="yes">
        <source>Exported %n item(s) to %1</source>
        <translation>
            <numerusform>Exported %n item to %1</numerusform>
            <numerusform>Exported %n items to %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Check of %1 as the table holds it: %n problem(s); a double-click goes to the slot, F7 and Shift+F7 to the next and previous one</source>
        <translation>
            <numerusform>Check of %1 as the table holds it: %n problem; a double-click goes to the slot, F7 and Shift+F7 to the next and previous one</numerusform>
            <numerusform>Check of %1 as the table holds it: %n problems; a double-click goes to the slot, F7 and Shift+F7 to the next and previous one</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>From the table to %1, as diff tells it: %n slot(s) differ; a double-click goes to the slot</source>
        <translation>
            <numerusform>From the table to %1, as diff tells it: %n slot differs; a double-click goes to the slot</numerusform>
            <numerusform>From the table to %1, as diff tells it: %n slots differ; a double-click goes to the slot</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TImportPanel</name>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 and %n more</numerusform>
            <numerusform>%1 and %n more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>slot(s) %1</source>
        <translation>
            <numerusform>slot %1</numerusform>
            <numerusform>slots %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 cannot be imported: it has %n error(s), listed as the tool lists them; a double-click goes to the row&apos;s cell</source>
        <translation>
            <numerusform>%1 cannot be imported: it has %n error, listed as the tool lists it; a double-click goes to the row&apos;s cell</numerusform>
            <numerusform>%1 cannot be imported: it has %n errors, listed as the tool lists them; a double-click goes to the row&apos;s cell</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Slot %1 would be empty, and the Items Base window lists no item behind an empty slot: %n item(s) would be hidden (%2). To take the rows as slots 0, 1, 2, … and leave no gap, choose “renumber”.</source>
        <translation>
            <numerusform>Slot %1 would be empty, and the Items Base window lists no item behind an empty slot: %n item would be hidden (%2). To take the rows as slots 0, 1, 2, … and leave no gap, choose “renumber”.</numerusform>
            <numerusform>Slot %1 would be empty, and the Items Base window lists no item behind an empty slot: %n items would be hidden (%2). To take the rows as slots 0, 1, 2, … and leave no gap, choose “renumber”.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TMergeDialog</name>
    <message numerus="yes">
        <source>%n slot(s) changed only in the file are taken from it;</source>
        <translation>
            <numerusform>%n slot changed only in the file is taken from it;</numerusform>
            <numerusform>%n slots changed only in the file are taken from it;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n slot(s) changed only here are kept.</source>
        <translation>
            <numerusform>%n slot changed only here is kept.</numerusform>
            <numerusform>%n slots changed only here are kept.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n slot(s) were changed on both sides differently: choose which to keep in each.</source>
        <translation>
            <numerusform>%n slot was changed on both sides differently: choose which to keep.</numerusform>
            <numerusform>%n slots were changed on both sides differently: choose which to keep in each.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Chosen: %1 of %n</source>
        <translation>
            <numerusform>Chosen: %1 of %n</numerusform>
            <numerusform>Chosen: %1 of %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TTablePaste</name>
    <message numerus="yes">
        <source>%1: slot %2 would be empty, and the Items Base window lists no item behind an empty slot: %n item(s) would be hidden (%3)</source>
        <translation>
            <numerusform>%1: slot %2 would be empty, and the Items Base window lists no item behind an empty slot: %n item would be hidden (%3)</numerusform>
            <numerusform>%1: slot %2 would be empty, and the Items Base window lists no item behind an empty slot: %n items would be hidden (%3)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TTableWindow</name>
    <message numerus="yes">
        <source>Nothing cloned: %1 items selected, but only %n slot(s) free</source>
        <translation>
            <numerusform>Nothing cloned: %1 items selected, but only %n slot free</numerusform>
            <numerusform>Nothing cloned: %1 items selected, but only %n slots free</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clone %n item(s)</source>
        <translation>
            <numerusform>Clone %n item</numerusform>
            <numerusform>Clone %n items</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n of them hidden by the filters</source>
        <translation>
            <numerusform>; %n of them hidden by the filters</numerusform>
            <numerusform>; %n of them hidden by the filters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n item(s)</source>
        <translation>
            <numerusform>Delete %n item</numerusform>
            <numerusform>Delete %n items</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleted %n item(s)</source>
        <translation>
            <numerusform>Deleted %n item</numerusform>
            <numerusform>Deleted %n items</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undone: %1; %n row(s) back but hidden by the filters</source>
        <translation>
            <numerusform>Undone: %1; %n row back but hidden by the filters</numerusform>
            <numerusform>Undone: %1; %n rows back but hidden by the filters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Redone: %1; %n row(s) back but hidden by the filters</source>
        <translation>
            <numerusform>Redone: %1; %n row back but hidden by the filters</numerusform>
            <numerusform>Redone: %1; %n rows back but hidden by the filters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Change %1 of %n item(s)</source>
        <translation>
            <numerusform>Change %1 of %n item</numerusform>
            <numerusform>Change %1 of %n items</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied %n row(s) with their header</source>
        <translation>
            <numerusform>Copied %n row with its header</numerusform>
            <numerusform>Copied %n rows with their header</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied %n cell(s)</source>
        <translation>
            <numerusform>Copied %n cell</numerusform>
            <numerusform>Copied %n cells</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nothing pasted: %n value(s) cannot be taken; the table is as it was</source>
        <translation>
            <numerusform>Nothing pasted: %n value cannot be taken; the table is as it was</numerusform>
            <numerusform>Nothing pasted: %n values cannot be taken; the table is as it was</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Paste %n value(s)</source>
        <translation>
            <numerusform>Paste %n value</numerusform>
            <numerusform>Paste %n values</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pasted %n value(s) into %1 row(s)</source>
        <translation>
            <numerusform>Pasted %n value into %1 row(s)</numerusform>
            <numerusform>Pasted %n values into %1 row(s)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Paste %n row(s)</source>
        <translation>
            <numerusform>Paste %n row</numerusform>
            <numerusform>Paste %n rows</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pasted %n row(s): %1 changed, %2 added</source>
        <translation>
            <numerusform>Pasted %n row: %1 changed, %2 added</numerusform>
            <numerusform>Pasted %n rows: %1 changed, %2 added</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cloned %n items into slots %1</source>
        <translation>
            <numerusform>Cloned %n item into slots %1</numerusform>
            <numerusform>Cloned %n items into slots %1</numerusform>
        </translation>
    </message>
</context>
</TS>
