<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>TBackupsDialog</name>
    <message>
        <location filename="../table/backups_dialog.cpp" line="33"/>
        <location filename="../table/backups_dialog.cpp" line="43"/>
        <source>Backups</source>
        <translation>Резервные копии</translation>
    </message>
    <message>
        <location filename="../table/backups_dialog.cpp" line="36"/>
        <source>The file as each save found it, newest first. Open loads one into the table as one step; the file changes only when you save.</source>
        <translation>Файл таким, каким его застало каждое сохранение, сначала самые новые. «Открыть» загружает копию в таблицу одним шагом; файл меняется, только когда вы его запишете.</translation>
    </message>
    <message>
        <location filename="../table/backups_dialog.cpp" line="45"/>
        <source>Backup</source>
        <translation>Копия</translation>
    </message>
    <message>
        <location filename="../table/backups_dialog.cpp" line="45"/>
        <source>Saved</source>
        <translation>Записана</translation>
    </message>
    <message>
        <location filename="../table/backups_dialog.cpp" line="45"/>
        <source>Slots differing from the table</source>
        <translation>Ячеек отличается от таблицы</translation>
    </message>
    <message>
        <location filename="../table/backups_dialog.cpp" line="56"/>
        <source>cannot be read: %1</source>
        <translation>не читается: %1</translation>
    </message>
    <message>
        <location filename="../table/backups_dialog.cpp" line="69"/>
        <source>&amp;Open</source>
        <translation>&amp;Открыть</translation>
    </message>
</context>
<context>
    <name>TChangedFileBar</name>
    <message>
        <location filename="../table/changed_file_bar.cpp" line="9"/>
        <source>The file changed</source>
        <translation>Файл изменён</translation>
    </message>
    <message>
        <location filename="../table/changed_file_bar.cpp" line="39"/>
        <source>Another program changed %1. Merge Now takes its changes into the table beside yours, asking where both changed a slot; nothing is saved.</source>
        <translation>Другая программа изменила %1. «Объединить сейчас» переносит её изменения в таблицу рядом с вашими и спрашивает там, где обе стороны изменили одну ячейку; ничего не записывается.</translation>
    </message>
    <message>
        <location filename="../table/changed_file_bar.cpp" line="42"/>
        <source>Another program changed %1. Reload shows it as it is now; Undo takes the reload back.</source>
        <translation>Другая программа изменила %1. «Перечитать» показывает файл таким, каков он сейчас; отмена возвращает прежнее.</translation>
    </message>
    <message>
        <location filename="../table/changed_file_bar.cpp" line="45"/>
        <source>&amp;Merge Now</source>
        <translation>&amp;Объединить сейчас</translation>
    </message>
    <message>
        <location filename="../table/changed_file_bar.cpp" line="45"/>
        <source>&amp;Reload</source>
        <translation>Пе&amp;речитать</translation>
    </message>
    <message>
        <location filename="../table/changed_file_bar.cpp" line="50"/>
        <source>Another program removed or renamed %1. Save makes it again from the table.</source>
        <translation>Другая программа удалила или переименовала %1. Запись в файл создаст его заново из таблицы.</translation>
    </message>
</context>
<context>
    <name>TExportDialog</name>
    <message>
        <location filename="../table/export_dialog.cpp" line="19"/>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <location filename="../table/export_dialog.cpp" line="24"/>
        <source>CSV: comma, UTF-8 (for scripts)</source>
        <translation>CSV: запятая, UTF-8 (для скриптов)</translation>
    </message>
    <message>
        <location filename="../table/export_dialog.cpp" line="25"/>
        <source>CSV for Excel under a Russian locale: semicolon, Windows-1251</source>
        <translation>CSV для Excel с русскими региональными настройками: точка с запятой, Windows-1251</translation>
    </message>
    <message>
        <location filename="../table/export_dialog.cpp" line="26"/>
        <source>CSV with the separator and encoding below</source>
        <translation>CSV с разделителем и кодировкой, выбранными ниже</translation>
    </message>
    <message>
        <location filename="../table/export_dialog.cpp" line="27"/>
        <source>xlsx workbook (for a spreadsheet)</source>
        <translation>Книга xlsx (для электронной таблицы)</translation>
    </message>
    <message>
        <location filename="../table/export_dialog.cpp" line="28"/>
        <source>JSON (every byte, to restore as it is)</source>
        <translation>JSON (все байты, чтобы восстановить как есть)</translation>
    </message>
    <message>
        <location filename="../table/export_dialog.cpp" line="33"/>
        <source>Tab</source>
        <translation>Табуляция</translation>
    </message>
    <message>
        <location filename="../table/export_dialog.cpp" line="36"/>
        <source>UTF-8 with a byte order mark</source>
        <translation>UTF-8 с меткой порядка байтов</translation>
    </message>
    <message>
        <location filename="../table/export_dialog.cpp" line="37"/>
        <source>UTF-16 with a byte order mark</source>
        <translation>UTF-16 с меткой порядка байтов</translation>
    </message>
    <message>
        <location filename="../table/export_dialog.cpp" line="39"/>
        <source>&amp;Format:</source>
        <translation>&amp;Формат:</translation>
    </message>
    <message>
        <location filename="../table/export_dialog.cpp" line="40"/>
        <source>&amp;Separator:</source>
        <translation>&amp;Разделитель:</translation>
    </message>
    <message>
        <location filename="../table/export_dialog.cpp" line="41"/>
        <source>&amp;Encoding:</source>
        <translation>&amp;Кодировка:</translation>
    </message>
    <message>
        <location filename="../table/export_dialog.cpp" line="47"/>
        <source>E&amp;xport…</source>
        <translation>&amp;Экспортировать…</translation>
    </message>
    <message>
        <location filename="../table/export_dialog.cpp" line="85"/>
        <source>A spreadsheet keeps names such as 007 or 3/4 as they are in a workbook; CSV opened there may turn them into numbers.</source>
        <translation>В книге электронная таблица сохраняет названия вроде 007 или 3/4 как есть; открыв CSV, она может превратить их в числа.</translation>
    </message>
    <message>
        <location filename="../table/export_dialog.cpp" line="87"/>
        <source>JSON keeps every byte of each record, empty slots too.</source>
        <translation>JSON сохраняет все байты каждой записи, и пустых ячеек тоже.</translation>
    </message>
    <message>
        <location filename="../table/export_dialog.cpp" line="88"/>
        <source>Rows of the used slots in slot order, with a header row.</source>
        <translation>Строки занятых ячеек по порядку номеров, со строкой заголовка.</translation>
    </message>
</context>
<context>
    <name>TFileTools</name>
    <message>
        <location filename="../table/file_tools.cpp" line="99"/>
        <source>Problems</source>
        <translation>Проблемы</translation>
    </message>
    <message>
        <location filename="../table/file_tools.cpp" line="107"/>
        <source>Differences</source>
        <translation>Различия</translation>
    </message>
    <message>
        <location filename="../table/file_tools.cpp" line="93"/>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <location filename="../table/file_tools.cpp" line="100"/>
        <source>Check</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <location filename="../table/file_tools.cpp" line="108"/>
        <source>Comparison</source>
        <translation>Сравнение</translation>
    </message>
    <message>
        <location filename="../table/file_tools.cpp" line="72"/>
        <location filename="../table/file_tools.cpp" line="81"/>
        <source>That line names no row of the table</source>
        <translation>Эта строка не указывает на строку таблицы</translation>
    </message>
    <message>
        <location filename="../table/file_tools.cpp" line="86"/>
        <source>Import %1</source>
        <translation>Импорт %1</translation>
    </message>
    <message>
        <location filename="../table/file_tools.cpp" line="91"/>
        <source>Nothing imported</source>
        <translation>Ничего не импортировано</translation>
    </message>
    <message>
        <location filename="../table/file_tools.cpp" line="124"/>
        <source>&amp;Import…</source>
        <translation>&amp;Импорт…</translation>
    </message>
    <message>
        <location filename="../table/file_tools.cpp" line="125"/>
        <source>&amp;Export…</source>
        <translation>&amp;Экспорт…</translation>
    </message>
    <message>
        <location filename="../table/file_tools.cpp" line="129"/>
        <source>&amp;Check</source>
        <translation>&amp;Проверить</translation>
    </message>
    <message>
        <location filename="../table/file_tools.cpp" line="131"/>
        <source>C&amp;ompare with Another Base…</source>
        <translation>&amp;Сравнить с другой базой…</translation>
    </message>
    <message>
        <location filename="../table/file_tools.cpp" line="133"/>
        <source>&amp;Next Problem</source>
        <translation>С&amp;ледующая проблема</translation>
    </message>
    <message>
        <location filename="../table/file_tools.cpp" line="135"/>
        <source>&amp;Previous Problem</source>
        <translation>П&amp;редыдущая проблема</translation>
    </message>
    <message>
        <location filename="../table/file_tools.cpp" line="147"/>
        <source>Import Items</source>
        <translation>Импорт предметов</translation>
    </message>
    <message>
        <location filename="../table/file_tools.cpp" line="148"/>
        <source>Tables (*.csv *.xlsx *.json);;CSV (*.csv);;Workbooks (*.xlsx);;JSON (*.json);;All files (*)</source>
        <translation>Таблицы (*.csv *.xlsx *.json);;CSV (*.csv);;Книги (*.xlsx);;JSON (*.json);;Все файлы (*)</translation>
    </message>
    <message>
        <location filename="../table/file_tools.cpp" line="152"/>
        <source>Compare with Another Base</source>
        <translation>Сравнить с другой базой</translation>
    </message>
    <message>
        <location filename="../table/file_tools.cpp" line="153"/>
        <source>Items files (*.dat);;All files (*)</source>
        <translation>Файлы предметов (*.dat);;Все файлы (*)</translation>
    </message>
    <message>
        <location filename="../table/file_tools.cpp" line="159"/>
        <source>Export Items</source>
        <translation>Экспорт предметов</translation>
    </message>
    <message>
        <location filename="../table/file_tools.cpp" line="181"/>
        <source>%1 cannot be imported: %2</source>
        <translation>%1 нельзя импортировать: %2</translation>
    </message>
    <message>
        <location filename="../table/file_tools.cpp" line="188"/>
        <location filename="../table/file_tools.cpp" line="281"/>
        <source>%1 could not be read: %2</source>
        <translation>Не удалось прочитать %1: %2</translation>
    </message>
    <message>
        <location filename="../table/file_tools.cpp" line="198"/>
        <source>Import of %1: see what it changes, then Apply</source>
        <translation>Импорт %1: посмотрите, что он изменит, затем нажмите «Применить»</translation>
    </message>
    <message>
        <location filename="../table/file_tools.cpp" line="199"/>
        <source>Nothing imported from %1: see why below</source>
        <translation>Из %1 ничего не импортировано: причины ниже</translation>
    </message>
    <message>
        <location filename="../table/file_tools.cpp" line="220"/>
        <source>Nothing exported: %1</source>
        <translation>Ничего не экспортировано: %1</translation>
    </message>
    <message>
        <location filename="../table/file_tools.cpp" line="229"/>
        <source>%1 was not written: %2</source>
        <translation>%1 не записан: %2</translation>
    </message>
    <message>
        <location filename="../table/file_tools.cpp" line="235"/>
        <source>%1 was written, but the system could not confirm that it reached the disk: %2</source>
        <translation>%1 записан, но система не подтвердила, что данные дошли до диска: %2</translation>
    </message>
    <message>
        <location filename="../table/file_tools.cpp" line="242"/>
        <source>%1 was not written: %2 A file there is as it was.</source>
        <translation>%1 не записан: %2 Прежний файл остался как был.</translation>
    </message>
    <message numerus="yes">
        <location filename="../table/file_tools.cpp" line="245"/>
        <source>Exported %n item(s) to %1</source>
        <translation>
            <numerusform>Экспортирован %n предмет в %1</numerusform>
            <numerusform>Экспортировано %n предмета в %1</numerusform>
            <numerusform>Экспортировано %n предметов в %1</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../table/file_tools.cpp" line="252"/>
        <source>Check: no problems</source>
        <translation>Проверка: проблем нет</translation>
    </message>
    <message>
        <location filename="../table/file_tools.cpp" line="265"/>
        <source>Check of %1 as the table holds it: no problems</source>
        <translation>Проверка %1 в том виде, в каком он в таблице: проблем нет</translation>
    </message>
    <message numerus="yes">
        <location filename="../table/file_tools.cpp" line="266"/>
        <source>Check of %1 as the table holds it: %n problem(s); a double-click goes to the slot, F7 and Shift+F7 to the next and previous one</source>
        <translation>
            <numerusform>Проверка %1 в том виде, в каком он в таблице: %n проблема; двойной щелчок переходит к ячейке, F7 и Shift+F7 — к следующей и предыдущей</numerusform>
            <numerusform>Проверка %1 в том виде, в каком он в таблице: %n проблемы; двойной щелчок переходит к ячейке, F7 и Shift+F7 — к следующей и предыдущей</numerusform>
            <numerusform>Проверка %1 в том виде, в каком он в таблице: %n проблем; двойной щелчок переходит к ячейке, F7 и Shift+F7 — к следующей и предыдущей</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../table/file_tools.cpp" line="296"/>
        <source>The table and %1 hold the same bytes</source>
        <translation>В таблице и в %1 одни и те же байты</translation>
    </message>
    <message numerus="yes">
        <location filename="../table/file_tools.cpp" line="297"/>
        <source>From the table to %1, as diff tells it: %n slot(s) differ; a double-click goes to the slot</source>
        <translation>
            <numerusform>От таблицы к %1, как показывает diff: различается %n ячейка; двойной щелчок переходит к ней</numerusform>
            <numerusform>От таблицы к %1, как показывает diff: различаются %n ячейки; двойной щелчок переходит к ячейке</numerusform>
            <numerusform>От таблицы к %1, как показывает diff: различаются %n ячеек; двойной щелчок переходит к ячейке</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../table/file_tools.cpp" line="315"/>
        <source>No problem to go to</source>
        <translation>Переходить не к чему: проблем нет</translation>
    </message>
    <message>
        <location filename="../table/file_tools.cpp" line="327"/>
        <source>Slot %1 is not in the table as shown: it is empty, or the filters hide it</source>
        <translation>Ячейки %1 нет среди показанных строк: она пуста или скрыта фильтрами</translation>
    </message>
</context>
<context>
    <name>TFilterBar</name>
    <message>
        <location filename="../table/filter_bar.cpp" line="21"/>
        <source>Text: contains it (case ignored, ё as е); !text: does not contain it; =x: equals; !=x: does not equal; &gt;n, &gt;=n, &lt;n, &lt;=n: compared; a..b: from a to b. Escape clears it.</source>
        <translation>Текст: содержит его (регистр не важен, ё как е); !текст: не содержит; =x: равно; !=x: не равно; &gt;n, &gt;=n, &lt;n, &lt;=n: сравнение; a..b: от a до b. Escape очищает фильтр.</translation>
    </message>
    <message>
        <location filename="../table/filter_bar.cpp" line="48"/>
        <location filename="../table/filter_bar.cpp" line="96"/>
        <source>Filter by %1</source>
        <translation>Фильтр по столбцу «%1»</translation>
    </message>
    <message>
        <location filename="../table/filter_bar.cpp" line="51"/>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <location filename="../table/filter_bar.cpp" line="61"/>
        <source>Operators for %1</source>
        <translation>Операторы фильтра «%1»</translation>
    </message>
    <message>
        <location filename="../table/filter_bar.cpp" line="62"/>
        <source>Insert an operator into the filter</source>
        <translation>Вставить оператор в фильтр</translation>
    </message>
    <message>
        <location filename="../table/filter_bar.cpp" line="69"/>
        <source>equals</source>
        <translation>равно</translation>
    </message>
    <message>
        <location filename="../table/filter_bar.cpp" line="69"/>
        <source>does not equal</source>
        <translation>не равно</translation>
    </message>
    <message>
        <location filename="../table/filter_bar.cpp" line="70"/>
        <source>does not contain</source>
        <translation>не содержит</translation>
    </message>
    <message>
        <location filename="../table/filter_bar.cpp" line="70"/>
        <source>greater than</source>
        <translation>больше</translation>
    </message>
    <message>
        <location filename="../table/filter_bar.cpp" line="71"/>
        <source>at least</source>
        <translation>не меньше</translation>
    </message>
    <message>
        <location filename="../table/filter_bar.cpp" line="71"/>
        <source>less than</source>
        <translation>меньше</translation>
    </message>
    <message>
        <location filename="../table/filter_bar.cpp" line="72"/>
        <source>at most</source>
        <translation>не больше</translation>
    </message>
    <message>
        <location filename="../table/filter_bar.cpp" line="72"/>
        <source>from .. to</source>
        <translation>от .. до</translation>
    </message>
    <message>
        <location filename="../table/filter_bar.cpp" line="81"/>
        <source>Clear the filter</source>
        <translation>Очистить фильтр</translation>
    </message>
    <message>
        <location filename="../table/filter_bar.cpp" line="97"/>
        <source>The entries shown; Escape shows all</source>
        <translation>Показываемые значения; Escape показывает все</translation>
    </message>
    <message>
        <location filename="../table/filter_bar.cpp" line="98"/>
        <location filename="../table/filter_bar.cpp" line="106"/>
        <location filename="../table/filter_bar.cpp" line="167"/>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <location filename="../table/filter_bar.cpp" line="105"/>
        <source>%1 entries shown</source>
        <translation>Показано значений: %1</translation>
    </message>
    <message>
        <location filename="../table/filter_bar.cpp" line="110"/>
        <source>Other values</source>
        <translation>Другие значения</translation>
    </message>
    <message>
        <location filename="../table/filter_bar.cpp" line="169"/>
        <source>None</source>
        <translation>Ничего</translation>
    </message>
    <message>
        <location filename="../table/filter_bar.cpp" line="170"/>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
</context>
<context>
    <name>TImportPanel</name>
    <message numerus="yes">
        <location filename="../table/import_panel.cpp" line="31"/>
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 и ещё %n</numerusform>
            <numerusform>%1 и ещё %n</numerusform>
            <numerusform>%1 и ещё %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../table/import_panel.cpp" line="32"/>
        <source>slot(s) %1</source>
        <translation>
            <numerusform>ячейка %1</numerusform>
            <numerusform>ячейки %1</numerusform>
            <numerusform>ячейки %1</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../table/import_panel.cpp" line="51"/>
        <source>Make the base the input, but remove &amp;no item it lacks</source>
        <translation>Сделать базу такой, как во входном файле, но &amp;не удалять предметы, которых в нём нет</translation>
    </message>
    <message>
        <location filename="../table/import_panel.cpp" line="52"/>
        <source>&amp;Keep every item the input lacks (update)</source>
        <translation>&amp;Оставить все предметы, которых нет во входном файле (update)</translation>
    </message>
    <message>
        <location filename="../table/import_panel.cpp" line="54"/>
        <source>Take the rows as slots 0, 1, 2, … in their &amp;order (renumber)</source>
        <translation>Взять строки как &amp;ячейки 0, 1, 2, … по порядку (renumber)</translation>
    </message>
    <message>
        <location filename="../table/import_panel.cpp" line="76"/>
        <location filename="../table/import_panel.cpp" line="82"/>
        <source>Found from the file</source>
        <translation>Определить по файлу</translation>
    </message>
    <message>
        <location filename="../table/import_panel.cpp" line="79"/>
        <source>Tab</source>
        <translation>Табуляция</translation>
    </message>
    <message>
        <location filename="../table/import_panel.cpp" line="86"/>
        <source>&amp;Separator:</source>
        <translation>Раз&amp;делитель:</translation>
    </message>
    <message>
        <location filename="../table/import_panel.cpp" line="53"/>
        <source>Make the base exactly the input (&amp;replace)</source>
        <translation>Сделать базу &amp;ровно такой, как во входном файле (replace)</translation>
    </message>
    <message>
        <location filename="../table/import_panel.cpp" line="87"/>
        <source>Enco&amp;ding:</source>
        <translation>&amp;Кодировка:</translation>
    </message>
    <message>
        <location filename="../table/import_panel.cpp" line="95"/>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <location filename="../table/import_panel.cpp" line="104"/>
        <source>&amp;Apply</source>
        <translation>При&amp;менить</translation>
    </message>
    <message>
        <location filename="../table/import_panel.cpp" line="106"/>
        <source>&amp;Cancel</source>
        <translation>Отм&amp;ена</translation>
    </message>
    <message>
        <location filename="../table/import_panel.cpp" line="119"/>
        <source>Import of %1</source>
        <translation>Импорт %1</translation>
    </message>
    <message numerus="yes">
        <location filename="../table/import_panel.cpp" line="161"/>
        <source>%1 cannot be imported: it has %n error(s), listed as the tool lists them; a double-click goes to the row&apos;s cell</source>
        <translation>
            <numerusform>%1 нельзя импортировать: в нём %n ошибка, она показана так, как её показывает утилита; двойной щелчок переходит к ячейке строки</numerusform>
            <numerusform>%1 нельзя импортировать: в нём %n ошибки, они показаны так, как их показывает утилита; двойной щелчок переходит к ячейке строки</numerusform>
            <numerusform>%1 нельзя импортировать: в нём %n ошибок, они показаны так, как их показывает утилита; двойной щелчок переходит к ячейке строки</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../table/import_panel.cpp" line="166"/>
        <source>Nothing is changed while any error remains: mend the input and import it again.</source>
        <translation>Пока остаётся хоть одна ошибка, ничего не меняется: исправьте входной файл и импортируйте его снова.</translation>
    </message>
    <message>
        <location filename="../table/import_panel.cpp" line="177"/>
        <source>What importing %1 changes, slot by slot (as import --dry-run tells it):</source>
        <translation>Что изменит импорт %1, по ячейкам (как показывает import --dry-run):</translation>
    </message>
    <message>
        <location filename="../table/import_panel.cpp" line="181"/>
        <source>%1 changed, %2 added, %3 removed</source>
        <translation>изменено %1, добавлено %2, удалено %3</translation>
    </message>
    <message>
        <location filename="../table/import_panel.cpp" line="185"/>
        <source>The table would lose %1 of its %2 items, which the input lacks (%3): to remove them, choose “exactly the input”; to keep them, choose “Keep every item”.</source>
        <translation>Таблица потеряла бы %1 из своих %2 предметов, которых нет во входном файле (%3): чтобы удалить их, выберите «точно такой, как во входном файле»; чтобы оставить, выберите «Оставить все предметы».</translation>
    </message>
    <message numerus="yes">
        <location filename="../table/import_panel.cpp" line="191"/>
        <source>Slot %1 would be empty, and the Items Base window lists no item behind an empty slot: %n item(s) would be hidden (%2). To take the rows as slots 0, 1, 2, … and leave no gap, choose “renumber”.</source>
        <translation>
            <numerusform>Ячейка %1 осталась бы пустой, а окно «База предметов» не показывает предметы за пустой ячейкой: %n предмет был бы скрыт (%2). Чтобы взять строки как ячейки 0, 1, 2, … без пропусков, выберите «renumber».</numerusform>
            <numerusform>Ячейка %1 осталась бы пустой, а окно «База предметов» не показывает предметы за пустой ячейкой: %n предмета были бы скрыты (%2). Чтобы взять строки как ячейки 0, 1, 2, … без пропусков, выберите «renumber».</numerusform>
            <numerusform>Ячейка %1 осталась бы пустой, а окно «База предметов» не показывает предметы за пустой ячейкой: %n предметов были бы скрыты (%2). Чтобы взять строки как ячейки 0, 1, 2, … без пропусков, выберите «renumber».</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../table/import_panel.cpp" line="198"/>
        <source>The input changes nothing in the table.</source>
        <translation>Входной файл ничего не меняет в таблице.</translation>
    </message>
    <message>
        <location filename="../table/import_panel.cpp" line="199"/>
        <source>Apply: %1; one step that Undo takes back, saved when you save.</source>
        <translation>«Применить»: %1; это один шаг, который снимается отменой, а в файл он попадёт, когда вы запишете базу.</translation>
    </message>
    <message>
        <location filename="../table/import_panel.cpp" line="217"/>
        <source>Imported %1: %2</source>
        <translation>Импортирован %1: %2</translation>
    </message>
</context>
<context>
    <name>TItemDelegate</name>
    <message>
        <location filename="../table/item_delegate.cpp" line="53"/>
        <location filename="../table/item_delegate.cpp" line="60"/>
        <location filename="../table/item_delegate.cpp" line="128"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../table/item_delegate.cpp" line="66"/>
        <source>Editor of the cell; Enter or Tab takes it, Escape cancels</source>
        <translation>Правка ячейки; Enter или Tab принимает, Escape отменяет</translation>
    </message>
</context>
<context>
    <name>TItemTableModel</name>
    <message>
        <location filename="../table/item_table_model.cpp" line="55"/>
        <source>Edit name</source>
        <translation>Правка названия</translation>
    </message>
    <message>
        <location filename="../table/item_table_model.cpp" line="55"/>
        <source>Edit class</source>
        <translation>Правка класса</translation>
    </message>
    <message>
        <location filename="../table/item_table_model.cpp" line="55"/>
        <source>Edit grade</source>
        <translation>Правка грейда</translation>
    </message>
    <message>
        <location filename="../table/item_table_model.cpp" line="56"/>
        <source>Edit Cry</source>
        <translation>Правка Cry</translation>
    </message>
    <message>
        <location filename="../table/item_table_model.cpp" line="56"/>
        <source>Edit price</source>
        <translation>Правка цены</translation>
    </message>
    <message>
        <location filename="../table/item_table_model.cpp" line="56"/>
        <source>Edit sale status</source>
        <translation>Правка продажи</translation>
    </message>
    <message>
        <location filename="../table/item_table_model.cpp" line="57"/>
        <source>Add item</source>
        <translation>Добавление предмета</translation>
    </message>
    <message>
        <location filename="../table/item_table_model.cpp" line="205"/>
        <source>Changed since the file was last read or saved</source>
        <translation>Изменён после того, как файл был прочитан или записан</translation>
    </message>
    <message>
        <location filename="../table/item_table_model.cpp" line="206"/>
        <source>changed</source>
        <translation>изменён</translation>
    </message>
    <message>
        <location filename="../table/item_table_model.cpp" line="209"/>
        <source>Not listed by the Items Base window: an empty slot comes before it</source>
        <translation>Не показан в окне «База предметов»: перед ним пустая ячейка</translation>
    </message>
    <message>
        <location filename="../table/item_table_model.cpp" line="210"/>
        <source>not listed by the Items Base window</source>
        <translation>не показан в окне «База предметов»</translation>
    </message>
    <message>
        <location filename="../table/item_table_model.cpp" line="215"/>
        <source>%1 is not an entry of the list</source>
        <translation>%1 нет в списке</translation>
    </message>
    <message>
        <location filename="../table/item_table_model.cpp" line="232"/>
        <source>Slot</source>
        <translation>Номер</translation>
    </message>
    <message>
        <location filename="../table/item_table_model.cpp" line="234"/>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <location filename="../table/item_table_model.cpp" line="236"/>
        <source>Class</source>
        <translation>Класс</translation>
    </message>
    <message>
        <location filename="../table/item_table_model.cpp" line="238"/>
        <source>Grade</source>
        <translation>Грейд</translation>
    </message>
    <message>
        <location filename="../table/item_table_model.cpp" line="240"/>
        <source>Cry</source>
        <translation>Cry</translation>
    </message>
    <message>
        <location filename="../table/item_table_model.cpp" line="242"/>
        <source>Price</source>
        <translation>Цена</translation>
    </message>
    <message>
        <location filename="../table/item_table_model.cpp" line="244"/>
        <source>Sale status</source>
        <translation>Продажа</translation>
    </message>
</context>
<context>
    <name>TMergeDialog</name>
    <message>
        <location filename="../table/merge_dialog.cpp" line="23"/>
        <source>Empty slot</source>
        <translation>Пустая ячейка</translation>
    </message>
    <message>
        <location filename="../table/merge_dialog.cpp" line="28"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../table/merge_dialog.cpp" line="31"/>
        <source>The same values; bytes without meaning differ</source>
        <translation>Значения те же; различаются байты без значения</translation>
    </message>
    <message>
        <location filename="../table/merge_dialog.cpp" line="42"/>
        <source>Merge with the File</source>
        <translation>Объединение с файлом</translation>
    </message>
    <message>
        <location filename="../table/merge_dialog.cpp" line="46"/>
        <source>Another program changed %1 since it was read.</source>
        <translation>Файл %1 изменила другая программа после того, как он был прочитан.</translation>
    </message>
    <message numerus="yes">
        <location filename="../table/merge_dialog.cpp" line="47"/>
        <source>%n slot(s) changed only in the file are taken from it;</source>
        <translation>
            <numerusform>%n ячейка, изменённая только в файле, берётся из него;</numerusform>
            <numerusform>%n ячейки, изменённые только в файле, берутся из него;</numerusform>
            <numerusform>%n ячеек, изменённых только в файле, берутся из него;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../table/merge_dialog.cpp" line="49"/>
        <source>%n slot(s) changed only here are kept.</source>
        <translation>
            <numerusform>%n ячейка, изменённая только здесь, остаётся.</numerusform>
            <numerusform>%n ячейки, изменённые только здесь, остаются.</numerusform>
            <numerusform>%n ячеек, изменённых только здесь, остаются.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../table/merge_dialog.cpp" line="50"/>
        <source>%n slot(s) were changed on both sides differently: choose which to keep in each.</source>
        <translation>
            <numerusform>%n ячейка изменена с обеих сторон по-разному: выберите, что в ней оставить.</numerusform>
            <numerusform>%n ячейки изменены с обеих сторон по-разному: выберите, что оставить в каждой.</numerusform>
            <numerusform>%n ячеек изменены с обеих сторон по-разному: выберите, что оставить в каждой.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../table/merge_dialog.cpp" line="59"/>
        <source>Ours: this window</source>
        <translation>Наше: это окно</translation>
    </message>
    <message>
        <location filename="../table/merge_dialog.cpp" line="59"/>
        <source>Theirs: the file now</source>
        <translation>Их: файл сейчас</translation>
    </message>
    <message>
        <location filename="../table/merge_dialog.cpp" line="74"/>
        <source>Slot %1, ours: this window</source>
        <translation>Ячейка %1, наше: это окно</translation>
    </message>
    <message>
        <location filename="../table/merge_dialog.cpp" line="75"/>
        <source>Slot %1, theirs: the file now</source>
        <translation>Ячейка %1, их: файл сейчас</translation>
    </message>
    <message>
        <location filename="../table/merge_dialog.cpp" line="91"/>
        <source>All &amp;Ours</source>
        <translation>Все &amp;наши</translation>
    </message>
    <message>
        <location filename="../table/merge_dialog.cpp" line="93"/>
        <source>All &amp;Theirs</source>
        <translation>Все &amp;их</translation>
    </message>
    <message>
        <location filename="../table/merge_dialog.cpp" line="95"/>
        <source>&amp;Merge and Save</source>
        <translation>&amp;Объединить и записать</translation>
    </message>
    <message>
        <location filename="../table/merge_dialog.cpp" line="95"/>
        <source>&amp;Merge</source>
        <translation>&amp;Объединить</translation>
    </message>
    <message numerus="yes">
        <location filename="../table/merge_dialog.cpp" line="122"/>
        <source>Chosen: %1 of %n</source>
        <translation>
            <numerusform>Выбрано: %1 из %n</numerusform>
            <numerusform>Выбрано: %1 из %n</numerusform>
            <numerusform>Выбрано: %1 из %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TNameValidator</name>
    <message>
        <location filename="../table/name_validator.cpp" line="18"/>
        <source>A name cannot be empty; to remove an item, delete it</source>
        <translation>Название не может быть пустым; чтобы убрать предмет, удалите его</translation>
    </message>
    <message>
        <location filename="../table/name_validator.cpp" line="20"/>
        <source>A name holds at most %1 characters</source>
        <translation>В названии не больше %1 символов</translation>
    </message>
    <message>
        <location filename="../table/name_validator.cpp" line="23"/>
        <source>A name cannot hold the control character %1</source>
        <translation>В названии не может быть управляющего символа %1</translation>
    </message>
    <message>
        <location filename="../table/name_validator.cpp" line="26"/>
        <source>&quot;%1&quot; cannot be stored: a name holds only characters of the Windows-1251 code page</source>
        <translation>«%1» нельзя записать: в названии только символы кодовой страницы Windows-1251</translation>
    </message>
</context>
<context>
    <name>TOtherChanges</name>
    <message>
        <location filename="../table/other_changes.cpp" line="53"/>
        <source>The file was changed by another program since it was read. Merge its changes with the table&apos;s, or write over them?</source>
        <translation>После чтения файл изменила другая программа. Объединить её изменения с изменениями таблицы или записать поверх них?</translation>
    </message>
    <message>
        <location filename="../table/other_changes.cpp" line="55"/>
        <source>Merge…</source>
        <translation>Объединить…</translation>
    </message>
    <message>
        <location filename="../table/other_changes.cpp" line="55"/>
        <source>Overwrite</source>
        <translation>Перезаписать</translation>
    </message>
    <message>
        <location filename="../table/other_changes.cpp" line="55"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../table/other_changes.cpp" line="57"/>
        <location filename="../table/other_changes.cpp" line="67"/>
        <source>Merge with the file</source>
        <translation>Объединение с файлом</translation>
    </message>
    <message>
        <location filename="../table/other_changes.cpp" line="68"/>
        <source>Merged with %1; nothing is saved yet</source>
        <translation>Объединено с %1; пока ничего не записано</translation>
    </message>
    <message>
        <location filename="../table/other_changes.cpp" line="80"/>
        <source>Reload</source>
        <translation>Перечитывание файла</translation>
    </message>
    <message>
        <location filename="../table/other_changes.cpp" line="80"/>
        <source>Reloaded %1</source>
        <translation>Перечитан %1</translation>
    </message>
    <message>
        <location filename="../table/other_changes.cpp" line="89"/>
        <source>%1 could not be read, so nothing was merged: %2</source>
        <translation>Не удалось прочитать %1, поэтому ничего не объединено: %2</translation>
    </message>
</context>
<context>
    <name>TTableWindow</name>
    <message>
        <location filename="../table/table_window.cpp" line="59"/>
        <source>Message</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <location filename="../table/table_window.cpp" line="68"/>
        <source>Items</source>
        <translation>Предметы</translation>
    </message>
    <message>
        <location filename="../table/table_window.cpp" line="70"/>
        <source>The used slots of the base; F2 or typing edits a cell, a header click sorts</source>
        <translation>Занятые ячейки базы; F2 или ввод текста правит ячейку, щелчок по заголовку сортирует</translation>
    </message>
    <message>
        <location filename="../table/table_window.cpp" line="88"/>
        <source>Not re-sorted or re-filtered since the last change: F5 does it</source>
        <translation>После последнего изменения не пересортировано и не отфильтровано заново: нажмите F5</translation>
    </message>
    <message>
        <location filename="../table/table_window.cpp" line="159"/>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <location filename="../table/table_window.cpp" line="160"/>
        <source>&amp;Open…</source>
        <translation>&amp;Открыть…</translation>
    </message>
    <message>
        <location filename="../table/table_window.cpp" line="162"/>
        <source>Open &amp;Your Own Base</source>
        <translation>Открыть &amp;свою базу</translation>
    </message>
    <message>
        <location filename="../table/table_window.cpp" line="165"/>
        <source>&amp;Save</source>
        <translation>&amp;Записать в файл</translation>
    </message>
    <message>
        <location filename="../table/table_window.cpp" line="168"/>
        <source>&amp;Revert to Saved…</source>
        <translation>&amp;Вернуть записанное…</translation>
    </message>
    <message>
        <location filename="../table/table_window.cpp" line="169"/>
        <source>&amp;Backups…</source>
        <translation>&amp;Резервные копии…</translation>
    </message>
    <message>
        <location filename="../table/table_window.cpp" line="173"/>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <location filename="../table/table_window.cpp" line="177"/>
        <source>&amp;Quit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <location filename="../table/table_window.cpp" line="180"/>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <location filename="../table/table_window.cpp" line="181"/>
        <location filename="../table/table_window.cpp" line="201"/>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <location filename="../table/table_window.cpp" line="184"/>
        <location filename="../table/table_window.cpp" line="204"/>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <location filename="../table/table_window.cpp" line="190"/>
        <source>&amp;Add Item</source>
        <translation>&amp;Добавить предмет</translation>
    </message>
    <message>
        <location filename="../table/table_window.cpp" line="193"/>
        <source>C&amp;lone Items</source>
        <translation>&amp;Клонировать предметы</translation>
    </message>
    <message>
        <location filename="../table/table_window.cpp" line="196"/>
        <source>&amp;Delete Items</source>
        <translation>&amp;Удалить предметы</translation>
    </message>
    <message>
        <location filename="../table/table_window.cpp" line="199"/>
        <source>Close &amp;Gaps</source>
        <translation>Убрать &amp;пропуски</translation>
    </message>
    <message>
        <location filename="../table/table_window.cpp" line="201"/>
        <source>&amp;Undo %1</source>
        <translation>&amp;Отменить: %1</translation>
    </message>
    <message>
        <location filename="../table/table_window.cpp" line="204"/>
        <source>&amp;Redo %1</source>
        <translation>&amp;Повторить: %1</translation>
    </message>
    <message>
        <location filename="../table/table_window.cpp" line="211"/>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <location filename="../table/table_window.cpp" line="212"/>
        <source>&amp;Re-sort and Re-filter</source>
        <translation>&amp;Пересортировать и отфильтровать</translation>
    </message>
    <message>
        <location filename="../table/table_window.cpp" line="214"/>
        <source>&amp;Filter This Column</source>
        <translation>&amp;Фильтр по этому столбцу</translation>
    </message>
    <message>
        <location filename="../table/table_window.cpp" line="217"/>
        <source>&amp;Next Changed Row</source>
        <translation>&amp;Следующая изменённая строка</translation>
    </message>
    <message>
        <location filename="../table/table_window.cpp" line="219"/>
        <source>&amp;Previous Changed Row</source>
        <translation>П&amp;редыдущая изменённая строка</translation>
    </message>
    <message>
        <location filename="../table/table_window.cpp" line="223"/>
        <source>&amp;Tools</source>
        <translation>&amp;Инструменты</translation>
    </message>
    <message>
        <location filename="../table/table_window.cpp" line="225"/>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <location filename="../table/table_window.cpp" line="226"/>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <location filename="../table/table_window.cpp" line="268"/>
        <source>%1 does not exist yet: the base is empty, and Save makes the file</source>
        <translation>%1 пока нет: база пуста, запись в файл создаст его</translation>
    </message>
    <message>
        <location filename="../table/table_window.cpp" line="270"/>
        <source>%1 could not be read: %2 Nothing is written to it unless you save.</source>
        <translation>Не удалось прочитать %1: %2 В файл ничего не пишется, пока вы его не запишете.</translation>
    </message>
    <message>
        <location filename="../table/table_window.cpp" line="273"/>
        <source>Read %1</source>
        <translation>Прочитан %1</translation>
    </message>
    <message>
        <location filename="../table/table_window.cpp" line="281"/>
        <source>The base has changes that are not saved. Save them?</source>
        <translation>Изменения не записаны в файл. Записать их?</translation>
    </message>
    <message>
        <location filename="../table/table_window.cpp" line="282"/>
        <source>Save</source>
        <translation>Записать</translation>
    </message>
    <message>
        <location filename="../table/table_window.cpp" line="282"/>
        <source>Discard</source>
        <translation>Не записывать</translation>
    </message>
    <message>
        <location filename="../table/table_window.cpp" line="282"/>
        <location filename="../table/table_window.cpp" line="372"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../table/table_window.cpp" line="304"/>
        <source>Open a Base</source>
        <translation>Открыть базу</translation>
    </message>
    <message>
        <location filename="../table/table_window.cpp" line="305"/>
        <source>Items files (*.dat);;All files (*)</source>
        <translation>Файлы предметов (*.dat);;Все файлы (*)</translation>
    </message>
    <message>
        <location filename="../table/table_window.cpp" line="314"/>
        <source>HOME is not set, so there is no base of your own.</source>
        <translation>Переменная HOME не задана, поэтому своей базы нет.</translation>
    </message>
    <message>
        <location filename="../table/table_window.cpp" line="318"/>
        <source>Your own base cannot be kept: %1.</source>
        <translation>Свою базу негде хранить: %1.</translation>
    </message>
    <message>
        <location filename="../table/table_window.cpp" line="330"/>
        <source>Not saved: %1 is left as the other program wrote it</source>
        <translation>Не записано: %1 оставлен таким, каким его записала другая программа</translation>
    </message>
    <message>
        <location filename="../table/table_window.cpp" line="337"/>
        <source>The base was saved, but the system could not confirm that it reached the disk: %1 Save again once the cause is mended.</source>
        <translation>База записана, но система не подтвердила, что данные дошли до диска: %1 Запишите ещё раз, когда причина будет устранена.</translation>
    </message>
    <message>
        <location filename="../table/table_window.cpp" line="342"/>
        <source>%1 was not saved, because its backup %2 could not be made: %3 The file is as it was.</source>
        <translation>%1 не записан: не удалось сделать его резервную копию %2: %3 Файл остался каким был.</translation>
    </message>
    <message>
        <location filename="../table/table_window.cpp" line="348"/>
        <location filename="../table/table_window.cpp" line="351"/>
        <source>%1 was not saved: %2</source>
        <translation>%1 не записан: %2</translation>
    </message>
    <message>
        <location filename="../table/table_window.cpp" line="357"/>
        <source>Saved %1</source>
        <translation>Записан %1</translation>
    </message>
    <message>
        <location filename="../table/table_window.cpp" line="367"/>
        <source>Nothing to revert: the base is as last read or saved</source>
        <translation>Нечего возвращать: база такая, какой была прочитана или записана</translation>
    </message>
    <message>
        <location filename="../table/table_window.cpp" line="371"/>
        <source>Undo every change since the base was last read or saved? Undo brings them back.</source>
        <translation>Отменить все изменения с тех пор, как база была прочитана или записана? Их можно вернуть отменой.</translation>
    </message>
    <message>
        <location filename="../table/table_window.cpp" line="372"/>
        <source>Revert</source>
        <translation>Вернуть</translation>
    </message>
    <message>
        <location filename="../table/table_window.cpp" line="374"/>
        <source>Revert to saved</source>
        <translation>Возврат к записанному</translation>
    </message>
    <message>
        <location filename="../table/table_window.cpp" line="375"/>
        <source>Reverted to the base as last read or saved</source>
        <translation>База возвращена к прочитанной или записанной</translation>
    </message>
    <message>
        <location filename="../table/table_window.cpp" line="383"/>
        <source>%1 has no numbered backups yet: each save keeps the file as it was</source>
        <translation>У файла %1 пока нет нумерованных резервных копий: каждая запись сохраняет файл, каким он был</translation>
    </message>
    <message>
        <location filename="../table/table_window.cpp" line="388"/>
        <source>Open backup %1</source>
        <translation>Открытие копии %1</translation>
    </message>
    <message>
        <location filename="../table/table_window.cpp" line="390"/>
        <source>Opened the backup %1 in the table; save to keep it</source>
        <translation>Копия %1 открыта в таблице; запишите в файл, чтобы оставить её</translation>
    </message>
    <message>
        <location filename="../table/table_window.cpp" line="392"/>
        <source>The backups of %1 cannot be listed: %2</source>
        <translation>Не удалось перечислить резервные копии %1: %2</translation>
    </message>
    <message>
        <location filename="../table/table_window.cpp" line="401"/>
        <location filename="../table/table_window.cpp" line="424"/>
        <source>The base is full: all 1001 slots are used</source>
        <translation>База заполнена: заняты все 1001 ячейки</translation>
    </message>
    <message>
        <location filename="../table/table_window.cpp" line="410"/>
        <source>A new item in slot %1: type its name; without one nothing is added</source>
        <translation>Новый предмет в ячейке %1: введите название; без него ничего не добавится</translation>
    </message>
    <message>
        <location filename="../table/table_window.cpp" line="418"/>
        <source>Select the items to clone</source>
        <translation>Выберите предметы для клонирования</translation>
    </message>
    <message numerus="yes">
        <location filename="../table/table_window.cpp" line="425"/>
        <source>Nothing cloned: %n item(s) selected, but only %1 slot(s) free</source>
        <translation>
            <numerusform>Ничего не клонировано: выбран %n предмет, а свободно ячеек: %1</numerusform>
            <numerusform>Ничего не клонировано: выбрано %n предмета, а свободно ячеек: %1</numerusform>
            <numerusform>Ничего не клонировано: выбрано %n предметов, а свободно ячеек: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../table/table_window.cpp" line="431"/>
        <source>Clone %n item(s)</source>
        <translation>
            <numerusform>Клонирование %n предмета</numerusform>
            <numerusform>Клонирование %n предметов</numerusform>
            <numerusform>Клонирование %n предметов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../table/table_window.cpp" line="434"/>
        <source>Cloned into slot(s) %1</source>
        <translation>
            <numerusform>Клонирован в ячейку %1</numerusform>
            <numerusform>Клонированы в ячейки %1</numerusform>
            <numerusform>Клонированы в ячейки %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../table/table_window.cpp" line="435"/>
        <source>; %n of them hidden by the filters</source>
        <translation>
            <numerusform>; %n из них скрыт фильтрами</numerusform>
            <numerusform>; %n из них скрыты фильтрами</numerusform>
            <numerusform>; %n из них скрыты фильтрами</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../table/table_window.cpp" line="444"/>
        <source>Select the items to delete</source>
        <translation>Выберите предметы для удаления</translation>
    </message>
    <message numerus="yes">
        <location filename="../table/table_window.cpp" line="449"/>
        <source>Delete %n item(s)</source>
        <translation>
            <numerusform>Удаление %n предмета</numerusform>
            <numerusform>Удаление %n предметов</numerusform>
            <numerusform>Удаление %n предметов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../table/table_window.cpp" line="452"/>
        <source>Deleted %n item(s)</source>
        <translation>
            <numerusform>Удалён %n предмет</numerusform>
            <numerusform>Удалено %n предмета</numerusform>
            <numerusform>Удалено %n предметов</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../table/table_window.cpp" line="453"/>
        <source>; moved: %1</source>
        <translation>; перемещены: %1</translation>
    </message>
    <message>
        <location filename="../table/table_window.cpp" line="461"/>
        <source>No gaps: the Items Base window lists every item</source>
        <translation>Пропусков нет: окно «База предметов» показывает все предметы</translation>
    </message>
    <message>
        <location filename="../table/table_window.cpp" line="464"/>
        <source>Close gaps</source>
        <translation>Удаление пропусков</translation>
    </message>
    <message>
        <location filename="../table/table_window.cpp" line="465"/>
        <source>Gaps closed; moved: %1</source>
        <translation>Пропуски убраны; перемещены: %1</translation>
    </message>
    <message>
        <location filename="../table/table_window.cpp" line="471"/>
        <source>slot %1 to %2</source>
        <translation>из ячейки %1 в %2</translation>
    </message>
    <message numerus="yes">
        <location filename="../table/table_window.cpp" line="481"/>
        <source>Undone: %1; %n row(s) back but hidden by the filters</source>
        <translation>
            <numerusform>Отменено: %1; вернулась %n строка, но она скрыта фильтрами</numerusform>
            <numerusform>Отменено: %1; вернулись %n строки, но они скрыты фильтрами</numerusform>
            <numerusform>Отменено: %1; вернулись %n строк, но они скрыты фильтрами</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../table/table_window.cpp" line="483"/>
        <source>Undone: %1</source>
        <translation>Отменено: %1</translation>
    </message>
    <message numerus="yes">
        <location filename="../table/table_window.cpp" line="492"/>
        <source>Redone: %1; %n row(s) back but hidden by the filters</source>
        <translation>
            <numerusform>Повторено: %1; вернулась %n строка, но она скрыта фильтрами</numerusform>
            <numerusform>Повторено: %1; вернулись %n строки, но они скрыты фильтрами</numerusform>
            <numerusform>Повторено: %1; вернулись %n строк, но они скрыты фильтрами</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../table/table_window.cpp" line="494"/>
        <source>Redone: %1</source>
        <translation>Повторено: %1</translation>
    </message>
    <message>
        <location filename="../table/table_window.cpp" line="525"/>
        <source>The changed rows are hidden by the filters</source>
        <translation>Изменённые строки скрыты фильтрами</translation>
    </message>
    <message>
        <location filename="../table/table_window.cpp" line="526"/>
        <source>No row is changed</source>
        <translation>Изменённых строк нет</translation>
    </message>
    <message>
        <location filename="../table/table_window.cpp" line="531"/>
        <source>About Items Base Table</source>
        <translation>О программе «Таблица базы предметов»</translation>
    </message>
    <message>
        <location filename="../table/table_window.cpp" line="532"/>
        <source>&lt;p&gt;&lt;b&gt;Items Base Table&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Find, sort and edit a base of game items in a table, with undo.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Таблица базы предметов&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Поиск, сортировка и правка базы игровых предметов в таблице, с отменой.&lt;/p&gt;</translation>
    </message>
    <message>
        <location filename="../table/table_window.cpp" line="553"/>
        <source>The %1 filter is not applied: %2</source>
        <translation>Фильтр «%1» не применён: %2</translation>
    </message>
    <message>
        <location filename="../table/table_window.cpp" line="577"/>
        <source>%1 of %2 slots used · shown %3 of %4 · %5 changed</source>
        <translation>занято %1 из %2 ячеек · показано %3 из %4 · изменено %5</translation>
    </message>
    <message>
        <location filename="../table/table_window.cpp" line="584"/>
        <source> · %1 not listed by the Items Base window</source>
        <translation> · не показаны в окне «База предметов»: %1</translation>
    </message>
    <message>
        <location filename="../table/table_window.cpp" line="589"/>
        <source>%1[*] — Items Base Table</source>
        <translation>%1[*] — Таблица базы предметов</translation>
    </message>
</context>
<context>
    <name>TWholeNumberValidator</name>
    <message>
        <location filename="../table/whole_number_validator.cpp" line="25"/>
        <source>A whole number from 0 to %1, in digits only</source>
        <translation>Целое число от 0 до %1, только цифры</translation>
    </message>
</context>
</TS>
