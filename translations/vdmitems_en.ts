<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>TTableWindow</name>
    <message numerus="yes">
        <location filename="../table/table_window.cpp" line="366"/>
        <source>Nothing cloned: %n item(s) selected, but only %1 slot(s) free</source>
        <translation>
            <numerusform>Nothing cloned: %n item selected, but only %1 slot(s) free</numerusform>
            <numerusform>Nothing cloned: %n items selected, but only %1 slot(s) free</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../table/table_window.cpp" line="372"/>
        <source>Clone %n item(s)</source>
        <translation>
            <numerusform>Clone %n item</numerusform>
            <numerusform>Clone %n items</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../table/table_window.cpp" line="375"/>
        <source>Cloned into slot(s) %1</source>
        <translation>
            <numerusform>Cloned into slot %1</numerusform>
            <numerusform>Cloned into slots %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../table/table_window.cpp" line="376"/>
        <source>; %n of them hidden by the filters</source>
        <translation>
            <numerusform>; %n of them hidden by the filters</numerusform>
            <numerusform>; %n of them hidden by the filters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../table/table_window.cpp" line="390"/>
        <source>Delete %n item(s)</source>
        <translation>
            <numerusform>Delete %n item</numerusform>
            <numerusform>Delete %n items</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../table/table_window.cpp" line="393"/>
        <source>Deleted %n item(s)</source>
        <translation>
            <numerusform>Deleted %n item</numerusform>
            <numerusform>Deleted %n items</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../table/table_window.cpp" line="422"/>
        <source>Undone: %1; %n row(s) back but hidden by the filters</source>
        <translation>
            <numerusform>Undone: %1; %n row back but hidden by the filters</numerusform>
            <numerusform>Undone: %1; %n rows back but hidden by the filters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../table/table_window.cpp" line="433"/>
        <source>Redone: %1; %n row(s) back but hidden by the filters</source>
        <translation>
            <numerusform>Redone: %1; %n row back but hidden by the filters</numerusform>
            <numerusform>Redone: %1; %n rows back but hidden by the filters</numerusform>
        </translation>
    </message>
</context>
</TS>
