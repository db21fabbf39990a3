<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>Sample</name>
    <message>
        <source>Saved %1 as %2</source>
        <translation>%1 записан как %2</translation>
    </message>
    <message>
        <source>Not translated yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>Не удалось открыть файл</translation>
    </message>
    <message>
        <source>Wrote %1</source>
        <translation>Записано %1 из %2</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) changed</source>
        <translation>
            <numerusform>Изменён %n предмет</numerusform>
            <numerusform>Изменено %n предмета</numerusform>
            <numerusform>Изменено %n предметов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n problem(s)</source>
        <translation>
            <numerusform>%n ошибка</numerusform>
            <numerusform>%n ошибки</numerusform>
            <numerusform>много ошибок</numerusform>
        </translation>
    </message>
    <message>
        <source>Removed from the sources</source>
        <translation type="vanished">Убрано из исходников</translation>
    </message>
</context>
</TS>
