<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>BaseDiff</name>
    <message>
        <source>added %1</source>
        <translation>добавлен %1</translation>
    </message>
    <message>
        <source>removed %1</source>
        <translation>удален %1</translation>
    </message>
    <message>
        <source>unused bytes differ</source>
        <translation>различаются неиспользуемые байты</translation>
    </message>
</context>
<context>
    <name>BaseMerge</name>
    <message>
        <source>empty</source>
        <translation>пусто</translation>
    </message>
    <message>
        <source>ours %1; theirs %2</source>
        <translation>у нас %1; у них %2</translation>
    </message>
    <message>
        <source>ours %1 %2, theirs %1 %3</source>
        <translation>у нас %1 %2, у них %1 %3</translation>
    </message>
    <message>
        <source>ours and theirs differ in unused bytes</source>
        <translation>у нас и у них различаются неиспользуемые байты</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>[FILE]</source>
        <translation>[ФАЙЛ]</translation>
    </message>
    <message>
        <source>print the listed items as the window shows them</source>
        <translation>вывести предметы списка так, как их показывает окно</translation>
    </message>
    <message>
        <source>report every problem of the file; exit 1 if there is any</source>
        <translation>сообщить о каждой ошибке файла; код выхода 1, если они есть</translation>
    </message>
    <message>
        <source>write every used slot to standard output (or --output) as CSV (the default), as an xlsx workbook for a spreadsheet, or as JSON that keeps every byte of the file</source>
        <translation>записать каждый занятый слот в стандартный вывод (или в --output) как CSV (по умолчанию), как книгу xlsx для электронной таблицы или как JSON, сохраняющий каждый байт файла</translation>
    </message>
    <message>
        <source>[INPUT]</source>
        <translation>[ВХОД]</translation>
    </message>
    <message>
        <source>build a base from the rows of INPUT (standard input when it is left out or -) and save it over FILE only if every row is valid and no item of FILE would be lost or hidden</source>
        <translation>собрать базу из строк ВХОДА (стандартный ввод, если он не указан или указан как -) и записать ее поверх ФАЙЛА, только если все строки правильны и ни один предмет ФАЙЛА не пропадет и не окажется скрыт</translation>
    </message>
    <message>
        <source>A B</source>
        <translation>A B</translation>
    </message>
    <message>
        <source>show the slots in which two items files differ, field by field; exit 1 if they differ</source>
        <translation>показать слоты, в которых различаются два файла предметов, поле за полем; код выхода 1, если они различаются</translation>
    </message>
    <message>
        <source>BASE OURS THEIRS</source>
        <translation>BASE OURS THEIRS</translation>
    </message>
    <message>
        <source>merge the changes from BASE to THEIRS into OURS, slot by slot, as a git merge driver; exit 1 on a conflict</source>
        <translation>перенести изменения от BASE к THEIRS в OURS, слот за слотом, как драйвер слияния git; код выхода 1 при конфликте</translation>
    </message>
    <message>
        <source>unknown format &apos;%1&apos;: use csv, json or xlsx</source>
        <translation>неизвестный формат «%1»: укажите csv, json или xlsx</translation>
    </message>
    <message>
        <source>unknown separator &apos;%1&apos;: use &apos;,&apos;, &apos;;&apos; or tab</source>
        <translation>неизвестный разделитель «%1»: укажите «,», «;» или tab</translation>
    </message>
    <message>
        <source>unknown encoding &apos;%1&apos;: use utf-8, utf-16 or windows-1251</source>
        <translation>неизвестная кодировка «%1»: укажите utf-8, utf-16 или windows-1251</translation>
    </message>
    <message>
        <source>--replace and --update exclude each other</source>
        <translation>--replace и --update нельзя указывать вместе</translation>
    </message>
    <message>
        <source>the --output file name is empty</source>
        <translation>пустое имя файла в --output</translation>
    </message>
    <message>
        <source>ambiguous argument &apos;%1&apos; for &apos;%2&apos;</source>
        <translation>неоднозначный аргумент «%1» для «%2»</translation>
    </message>
    <message>
        <source>invalid argument &apos;%1&apos; for &apos;%2&apos;</source>
        <translation>недопустимый аргумент «%1» для «%2»</translation>
    </message>
    <message>
        <source>Valid arguments are:</source>
        <translation>Допустимые аргументы:</translation>
    </message>
    <message>
        <source>backup type</source>
        <translation>тип резервной копии</translation>
    </message>
    <message>
        <source>format</source>
        <translation>формат</translation>
    </message>
    <message>
        <source>The format of export&apos;s output and of import&apos;s input: csv, json or xlsx. Export writes CSV when it is left out; import then goes by INPUT&apos;s name (.csv, .json, .xlsx), else CSV.</source>
        <translation>Формат вывода export и ввода import: csv, json или xlsx. Без него export пишет CSV, а import выбирает формат по имени ВХОДА (.csv, .json, .xlsx), иначе CSV.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>файл</translation>
    </message>
    <message>
        <source>The items file that import writes (default data/vdmitems.dat); the file export writes instead of standard output.</source>
        <translation>Файл предметов, который записывает import (по умолчанию data/vdmitems.dat); файл, который export пишет вместо стандартного вывода.</translation>
    </message>
    <message>
        <source>char</source>
        <translation>символ</translation>
    </message>
    <message>
        <source>CSV only: the field separator, &apos;,&apos;, &apos;;&apos; or tab. Export writes &apos;,&apos;; import finds it in the header line.</source>
        <translation>Только для CSV: разделитель полей, «,», «;» или tab. Export пишет «,»; import находит его в строке заголовка.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>имя</translation>
    </message>
    <message>
        <source>CSV only: utf-8, utf-16 or windows-1251. Export writes UTF-8 with a byte order mark; import finds it from the bytes.</source>
        <translation>Только для CSV: utf-8, utf-16 или windows-1251. Export пишет UTF-8 с меткой порядка байтов; import определяет кодировку по байтам.</translation>
    </message>
    <message>
        <source>Make the base exactly the input: items the input lacks are removed.</source>
        <translation>Сделать базу в точности такой, как входные данные: предметы, которых в них нет, удаляются.</translation>
    </message>
    <message>
        <source>Change and add only the slots the input names; every other slot keeps its item.</source>
        <translation>Изменить и добавить только слоты, указанные во входных данных; в остальных слотах предметы остаются.</translation>
    </message>
    <message>
        <source>Take the rows as slots 0, 1, 2, ... in their order, whatever their slot column says (CSV and xlsx).</source>
        <translation>Взять строки как слоты 0, 1, 2, ... по порядку, что бы ни было в их столбце slot (CSV и xlsx).</translation>
    </message>
    <message>
        <source>Write nothing; print what the import would change, slot by slot.</source>
        <translation>Ничего не записывать; вывести, что изменил бы импорт, слот за слотом.</translation>
    </message>
    <message>
        <source>control</source>
        <translation>вид</translation>
    </message>
    <message>
        <source>Keep the items file as it was as a backup beside it before replacing it, as cp does. CONTROL: none or off, no backup; numbered or t, NAME.~N~, one above the highest there, the newest 10 kept; existing or nil, numbered if numbered backups are there, else simple; simple or never, NAME~ (or NAME and $SIMPLE_BACKUP_SUFFIX). Without CONTROL: $VERSION_CONTROL, else existing. -b takes no CONTROL.</source>
        <translation>Перед заменой сохранить файл предметов, каким он был, как резервную копию рядом с ним, как это делает cp. ВИД: none или off — без резервной копии; numbered или t — ИМЯ.~N~, на единицу больше наибольшего номера, хранятся 10 последних; existing или nil — нумерованная, если нумерованные копии уже есть, иначе простая; simple или never — ИМЯ~ (или ИМЯ и $SIMPLE_BACKUP_SUFFIX). Без ВИДА: $VERSION_CONTROL, иначе existing. -b не принимает ВИД.</translation>
    </message>
    <message>
        <source>Lists, checks, exports, imports, compares and merges the items file of the Items Base editor.</source>
        <translation>Показывает, проверяет, экспортирует, импортирует, сравнивает и сливает
файл предметов редактора Items Base.</translation>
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
        <translation>ФАЙЛ и --output у import по умолчанию — data/vdmitems.dat в текущей папке.
Для электронной таблицы используйте xlsx: открывая CSV, электронная таблица
превращает названия вроде 007, 3/4 или =SUM(A1) в числа, даты и формулы.
CSV — для скриптов.

Import не записывает ничего, что удалило бы предмет базы или скрыло бы его
за пустым слотом: он сообщает об этом и завершается с кодом 1; --replace,
--update и --renumber уточняют, что имеется в виду.

Примеры:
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
  vdmitems-tool import --update swords.csv   # только указанные в нем слоты
  vdmitems-tool import --backup=numbered items.csv   # копии data/vdmitems.dat.~1~, ...
  vdmitems-tool diff backup/vdmitems.dat data/vdmitems.dat

Код выхода: 0 — успех; 1 — check нашел ошибки, import отклонил входные данные,
diff нашел различия или merge — конфликт; 2 — ошибка в командной строке или
файл, который не удалось прочитать или записать.
</translation>
    </message>
    <message>
        <source>Usage: vdmitems-tool [options] command [file...]</source>
        <translation>Использование: vdmitems-tool [параметры] команда [файл...]</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Команды:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметры:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Показать справку по параметрам командной строки.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Показать версию.</translation>
    </message>
    <message>
        <source>Only %1.</source>
        <translation>Только для %1.</translation>
    </message>
    <message>
        <source>The lists (an entry in any case, or its number from 0 to 255):</source>
        <translation>Списки (значение в любом регистре или его номер от 0 до 255):</translation>
    </message>
    <message>
        <source>Try &apos;vdmitems-tool --help&apos; for more information.</source>
        <translation>По команде «vdmitems-tool --help» можно получить дополнительную информацию.</translation>
    </message>
    <message>
        <source>--separator and --encoding are for CSV only</source>
        <translation>--separator и --encoding — только для CSV</translation>
    </message>
    <message>
        <source>--renumber takes the rows of CSV or xlsx; JSON restores its slots as they are</source>
        <translation>--renumber нумерует строки CSV или xlsx; JSON восстанавливает свои слоты как есть</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>неизвестный параметр «%1»</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>параметр «%1» не принимает значения</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>параметру «%1» нужно значение</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>не указана команда</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>неизвестная команда «%1»</translation>
    </message>
    <message>
        <source>%1 takes %2 files, not %3</source>
        <translation>%1 принимает %2 файла, а не %3</translation>
    </message>
    <message>
        <source>%1 takes one file, not %2</source>
        <translation>%1 принимает один файл, а не %2</translation>
    </message>
    <message>
        <source>the file name is empty</source>
        <translation>пустое имя файла</translation>
    </message>
    <message>
        <source>%1 takes no --%2</source>
        <translation>%1 не принимает --%2</translation>
    </message>
    <message>
        <source>--%1 is given more than once</source>
        <translation>--%1 указан больше одного раза</translation>
    </message>
</context>
<context>
    <name>Console</name>
    <message>
        <source>standard output</source>
        <translation>стандартный вывод</translation>
    </message>
</context>
<context>
    <name>CsvFormat</name>
    <message>
        <source>the header row is missing</source>
        <translation>нет строки заголовка</translation>
    </message>
    <message>
        <source>the header names no known column; the first line is %1</source>
        <translation>в заголовке нет ни одного известного столбца; первая строка: %1</translation>
    </message>
    <message>
        <source>%1 fields, but the header row has %2</source>
        <translation>полей: %1, а в строке заголовка: %2</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text</source>
        <translation>%1 — не текст в UTF-8</translation>
    </message>
</context>
<context>
    <name>CsvReader</name>
    <message>
        <source>a quoted field is not closed</source>
        <translation>поле в кавычках не закрыто</translation>
    </message>
    <message>
        <source>text follows a closing quote</source>
        <translation>после закрывающей кавычки идет текст</translation>
    </message>
    <message>
        <source>a quote inside a field that does not start with one</source>
        <translation>кавычка внутри поля, которое начинается не с кавычки</translation>
    </message>
</context>
<context>
    <name>CsvText</name>
    <message>
        <source>UTF-16 text must start with its byte order mark</source>
        <translation>текст в UTF-16 должен начинаться с метки порядка байтов</translation>
    </message>
    <message>
        <source>the text is not valid UTF-16</source>
        <translation>текст — неправильный UTF-16</translation>
    </message>
</context>
<context>
    <name>ExportByFormat</name>
    <message>
        <source>the xlsx workbook could not be made: %1</source>
        <translation>не удалось создать книгу xlsx: %1</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>an xlsx workbook is not written to a terminal: give --output FILE, or redirect standard output to a file</source>
        <translation>книга xlsx не выводится на терминал: укажите --output ФАЙЛ или перенаправьте стандартный вывод в файл</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>The base was saved</source>
        <translation>База записана</translation>
    </message>
    <message>
        <source>The file was written</source>
        <translation>Файл записан</translation>
    </message>
    <message>
        <source>The process cannot access the file because it is being used by another process</source>
        <translation>Процесс не может получить доступ к файлу, так как он занят другим процессом</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Файл не найден</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Неправильное имя файла</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Слишком много открытых файлов</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Доступ к файлу запрещен</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Чтение за концом файла</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Диск заполнен</translation>
    </message>
    <message>
        <source>The file was replaced or moved by another program during the save; nothing was saved</source>
        <translation>Во время записи другая программа заменила или переместила файл; ничего не записано</translation>
    </message>
    <message>
        <source>The backup of the file could not be made; nothing was saved</source>
        <translation>Не удалось сделать резервную копию файла; ничего не записано</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Неправильный ввод числа</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Ошибка ввода-вывода %1</translation>
    </message>
    <message>
        <source>Cannot make the backup %1: %2; nothing was saved</source>
        <translation>Не удалось сделать резервную копию %1: %2; ничего не записано</translation>
    </message>
    <message>
        <source>%1, but the system could not confirm that it reached the disk: %2</source>
        <translation>%1, но система не смогла подтвердить, что данные попали на диск: %2</translation>
    </message>
    <message>
        <source>The file was made empty, but the system could not look at it afterwards: %1</source>
        <translation>Файл очищен, но затем система не смогла его проверить: %1</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Не удалось создать файл &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>The file was changed by another program since it was read</source>
        <translation>После чтения файл изменила другая программа</translation>
    </message>
</context>
<context>
    <name>FileProblems</name>
    <message>
        <source>%1: used, but behind the empty slot %2: it is stored and saved, but the window neither lists nor reaches it</source>
        <translation>%1: занят, но находится за пустым слотом %2: он хранится и записывается, но окно его не показывает и до него не доходит</translation>
    </message>
    <message>
        <source>%1: name length %2 is above 30; only 30 name bytes are read</source>
        <translation>%1: длина названия %2 больше 30; читаются только 30 байт названия</translation>
    </message>
    <message>
        <source>%1: class %2 is outside the class list (0 to %3)</source>
        <translation>%1: класс %2 вне списка «Класс» (от 0 до %3)</translation>
    </message>
    <message>
        <source>%1: grade %2 is outside the grade list (0 to %3)</source>
        <translation>%1: грейд %2 вне списка «Грейд» (от 0 до %3)</translation>
    </message>
    <message>
        <source>%1: sale status %2 is outside the sale status list (0 to %3)</source>
        <translation>%1: статус продажи %2 вне списка «Продажа» (от 0 до %3)</translation>
    </message>
    <message>
        <source>0x%1 at position %2</source>
        <translation>0x%1 в позиции %2</translation>
    </message>
    <message>
        <source>%1: name byte %2 has no character in Windows-1251</source>
        <translation>%1: байту названия %2 не соответствует ни один символ Windows-1251</translation>
    </message>
    <message>
        <source>%1: name bytes %2 have no character in Windows-1251</source>
        <translation>%1: байтам названия %2 не соответствуют символы Windows-1251</translation>
    </message>
    <message>
        <source>%1: name byte %2 is a control character</source>
        <translation>%1: байт названия %2 — управляющий символ</translation>
    </message>
    <message>
        <source>%1: name bytes %2 are control characters</source>
        <translation>%1: байты названия %2 — управляющие символы</translation>
    </message>
    <message>
        <source>%1 records, but the table has %2 slots: the last %3 are ignored</source>
        <translation>записей: %1, а слотов в таблице: %2; лишние записи (%3) не учитываются</translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes are not a whole number of 44-byte records: the trailing %n bytes are ignored</source>
        <translation>
            <numerusform>%1 байт — не целое число записей по 44 байта: последний %n байт не учитывается</numerusform>
            <numerusform>%1 байт — не целое число записей по 44 байта: последние %n байта не учитываются</numerusform>
            <numerusform>%1 байт — не целое число записей по 44 байта: последние %n байт не учитываются</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HeaderRow</name>
    <message>
        <source>column %1 is repeated</source>
        <translation>столбец %1 повторяется</translation>
    </message>
    <message>
        <source>unknown column %1</source>
        <translation>неизвестный столбец %1</translation>
    </message>
    <message>
        <source>column &quot;%1&quot; is missing</source>
        <translation>нет столбца &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>ImportCommand</name>
    <message numerus="yes">
        <source>%1 not saved: it would lose %2 of its %n items, which the input lacks (%3)</source>
        <translation>
            <numerusform>%1 не записан: из его %n предмета пропало бы %2 — во входных данных их нет (%3)</numerusform>
            <numerusform>%1 не записан: из его %n предметов пропало бы %2 — во входных данных их нет (%3)</numerusform>
            <numerusform>%1 не записан: из его %n предметов пропало бы %2 — во входных данных их нет (%3)</numerusform>
        </translation>
    </message>
    <message>
        <source>to remove them, import with --replace; to change and add only the input&apos;s slots and keep every other item, import with --update</source>
        <translation>чтобы удалить их, импортируйте с --replace; чтобы изменить и добавить только слоты из входных данных и оставить все остальные предметы, импортируйте с --update</translation>
    </message>
    <message numerus="yes">
        <source>%1: slot %2 would be empty, and the window lists no item behind an empty slot: %n items would be hidden (%3)</source>
        <translation>
            <numerusform>%1: слот %2 был бы пуст, а окно не показывает предметы за пустым слотом: %n предмет оказался бы скрыт (%3)</numerusform>
            <numerusform>%1: слот %2 был бы пуст, а окно не показывает предметы за пустым слотом: %n предмета оказались бы скрыты (%3)</numerusform>
            <numerusform>%1: слот %2 был бы пуст, а окно не показывает предметы за пустым слотом: %n предметов оказались бы скрыты (%3)</numerusform>
        </translation>
    </message>
    <message>
        <source>to number the rows 0, 1, 2, ... in their order and leave no gap, import with --renumber (with --replace to drop the rows you deleted)</source>
        <translation>чтобы пронумеровать строки 0, 1, 2, ... по порядку без пропусков, импортируйте с --renumber (и с --replace, чтобы убрать удаленные строки)</translation>
    </message>
    <message numerus="yes">
        <source>%1 not saved: the input has %n errors</source>
        <translation>
            <numerusform>%1 не записан: во входных данных %n ошибка</numerusform>
            <numerusform>%1 не записан: во входных данных %n ошибки</numerusform>
            <numerusform>%1 не записан: во входных данных %n ошибок</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (a dry run: nothing written)</source>
        <translation>%1 (пробный запуск: ничего не записано)</translation>
    </message>
</context>
<context>
    <name>ImportPlan</name>
    <message>
        <source> and %1 more</source>
        <translation> и еще %1</translation>
    </message>
    <message>
        <source>slot %1</source>
        <translation>слот %1</translation>
    </message>
    <message>
        <source>slots %1</source>
        <translation>слоты %1</translation>
    </message>
    <message>
        <source>%1: %2 changed, %3 added, %4 removed</source>
        <translation>%1: изменено %2, добавлено %3, удалено %4</translation>
    </message>
</context>
<context>
    <name>ImportResult</name>
    <message>
        <source>slot %1 is repeated (first at %2)</source>
        <translation>слот %1 повторяется (впервые в %2)</translation>
    </message>
    <message>
        <source>%1: warning: slot %2 lies behind the empty slot %3: saved, but the window neither lists nor reaches it</source>
        <translation>%1: предупреждение: слот %2 находится за пустым слотом %3: он записан, но окно его не показывает и до него не доходит</translation>
    </message>
    <message numerus="yes">
        <source>%1: warning: slot %2 and %n more lie behind the empty slot %3: saved, but the window neither lists nor reaches them</source>
        <translation>
            <numerusform>%1: предупреждение: слот %2 и еще %n слот находятся за пустым слотом %3: они записаны, но окно их не показывает и до них не доходит</numerusform>
            <numerusform>%1: предупреждение: слот %2 и еще %n слота находятся за пустым слотом %3: они записаны, но окно их не показывает и до них не доходит</numerusform>
            <numerusform>%1: предупреждение: слот %2 и еще %n слотов находятся за пустым слотом %3: они записаны, но окно их не показывает и до них не доходит</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InputFile</name>
    <message>
        <source>more than %1 MiB, far too much for a base of 1001 items</source>
        <translation>больше %1 МиБ — слишком много для базы из 1001 предмета</translation>
    </message>
</context>
<context>
    <name>ItemFields</name>
    <message>
        <source>class</source>
        <translation>Класс</translation>
    </message>
    <message>
        <source>grade</source>
        <translation>Грейд</translation>
    </message>
    <message>
        <source>sale status</source>
        <translation>Продажа</translation>
    </message>
    <message>
        <source>name is empty</source>
        <translation>пустое название (name)</translation>
    </message>
    <message>
        <source>name holds the control character U+%1</source>
        <translation>название (name) содержит управляющий символ U+%1</translation>
    </message>
    <message>
        <source>name %1 holds %2, which Windows-1251 lacks</source>
        <translation>название (name) %1 содержит символ %2, которого нет в Windows-1251</translation>
    </message>
    <message>
        <source>name %1 holds the characters %2, which Windows-1251 lacks</source>
        <translation>название (name) %1 содержит символы %2, которых нет в Windows-1251</translation>
    </message>
    <message>
        <source>name %1 is %2 characters long; at most %3 fit</source>
        <translation>название (name) %1 длиной %2 символов; помещается не больше %3</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>поле %1 не заполнено</translation>
    </message>
    <message>
        <source>%1 %2 is not a whole number from 0 to %3</source>
        <translation>%1 %2 — не целое число от 0 до %3</translation>
    </message>
</context>
<context>
    <name>JsonFormat</name>
    <message>
        <source>not a JSON object</source>
        <translation>не объект JSON</translation>
    </message>
    <message>
        <source>member %1 given twice</source>
        <translation>поле %1 задано дважды</translation>
    </message>
    <message>
        <source>unknown member %1</source>
        <translation>неизвестное поле %1</translation>
    </message>
    <message>
        <source>version %1 is not known; only version %2 is known</source>
        <translation>версия %1 неизвестна; известна только версия %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an array</source>
        <translation>&quot;%1&quot; — не массив</translation>
    </message>
    <message>
        <source>member &quot;items&quot; is missing</source>
        <translation>нет поля &quot;items&quot;</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 — не число</translation>
    </message>
    <message>
        <source>%1 is not a string</source>
        <translation>%1 — не строка</translation>
    </message>
    <message>
        <source>%1 is neither a string nor a number</source>
        <translation>%1 — не строка и не число</translation>
    </message>
    <message>
        <source>raw is not %1 hexadecimal digits</source>
        <translation>raw — не %1 шестнадцатеричных цифр</translation>
    </message>
    <message>
        <source>raw gives a name length, but the slot is empty</source>
        <translation>raw задает длину названия, но слот пуст</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>нет поля %1</translation>
    </message>
    <message>
        <source>length %1 is not a number from 31 to 255</source>
        <translation>length %1 — не число от 31 до 255</translation>
    </message>
    <message>
        <source>a length above 30 needs a name of 30 characters</source>
        <translation>для length больше 30 нужно название из 30 символов</translation>
    </message>
</context>
<context>
    <name>ListEntries</name>
    <message>
        <source>%1 %2 is not in the %3 list (%4) nor a number from 0 to 255</source>
        <translation>%1 %2 нет в списке «%3» (%4), и это не число от 0 до 255</translation>
    </message>
    <message>
        <source>; did you mean &quot;%1&quot;?</source>
        <translation>; может быть, имелось в виду &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>  class: %1
  grade: %2
  trade (sale status): %3
</source>
        <translation>  class (Класс): %1
  grade (Грейд): %2
  trade (Продажа): %3
</translation>
    </message>
</context>
<context>
    <name>PerUserBase</name>
    <message>
        <source>%1 belongs to another user; refusing to use it</source>
        <translation>%1 принадлежит другому пользователю, поэтому не используется</translation>
    </message>
    <message>
        <source>cannot make %1 private</source>
        <translation>не удалось закрыть доступ к %1 для других пользователей</translation>
    </message>
    <message>
        <source>%1 is not a folder, so the base cannot be kept there</source>
        <translation>%1 — не папка, поэтому хранить там базу нельзя</translation>
    </message>
    <message>
        <source>cannot make the base in %1</source>
        <translation>не удалось создать базу в %1</translation>
    </message>
    <message>
        <source>HOME is not set, so there is no per-user folder for the base</source>
        <translation>переменная HOME не задана, поэтому нет папки пользователя для базы</translation>
    </message>
</context>
<context>
    <name>Problems</name>
    <message numerus="yes">
        <source>... and %n more problems</source>
        <translation>
            <numerusform>... и еще %n ошибка</numerusform>
            <numerusform>... и еще %n ошибки</numerusform>
            <numerusform>... и еще %n ошибок</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TBackupsDialog</name>
    <message>
        <source>Backups</source>
        <translation>Резервные копии</translation>
    </message>
    <message>
        <source>The file as each save found it, newest first. Open loads one into the table as one step; the file changes only when you save.</source>
        <translation>Файл таким, каким его застало каждое сохранение, сначала самые новые. «Открыть» загружает копию в таблицу одним шагом; файл меняется, только когда вы его запишете.</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Копия</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Записана</translation>
    </message>
    <message>
        <source>Slots differing from the table</source>
        <translation>Ячеек отличается от таблицы</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>не читается: %1</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Открыть</translation>
    </message>
</context>
<context>
    <name>TBulkChangeDialog</name>
    <message>
        <source>Change Selected Items</source>
        <translation>Изменение выбранных предметов</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>&amp;Column:</source>
        <translation>&amp;Столбец:</translation>
    </message>
    <message>
        <source>C&amp;hange:</source>
        <translation>&amp;Действие:</translation>
    </message>
    <message>
        <source>&amp;Value:</source>
        <translation>&amp;Значение:</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>What the change does</source>
        <translation>Что сделает изменение</translation>
    </message>
    <message>
        <source>Set to one value</source>
        <translation>Задать одно значение</translation>
    </message>
    <message>
        <source>Change by a percentage</source>
        <translation>Изменить на процент</translation>
    </message>
    <message>
        <source>Change by an amount</source>
        <translation>Изменить на величину</translation>
    </message>
    <message>
        <source>A percentage such as 10, -5 or 12.5, at most four decimals</source>
        <translation>Процент, например 10, -5 или 12,5, не больше четырёх знаков после запятой</translation>
    </message>
    <message>
        <source>A whole amount such as 100 or -100, in digits only</source>
        <translation>Целая величина, например 100 или -100, только цифры</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) selected</source>
        <translation>
            <numerusform>Выбран %n предмет</numerusform>
            <numerusform>Выбрано %n предмета</numerusform>
            <numerusform>Выбрано %n предметов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) selected; %1</source>
        <translation>
            <numerusform>Выбран %n предмет; %1</numerusform>
            <numerusform>Выбрано %n предмета; %1</numerusform>
            <numerusform>Выбрано %n предметов; %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) selected: changed %1, limited %2</source>
        <translation>
            <numerusform>Выбран %n предмет: изменено %1, ограничено %2</numerusform>
            <numerusform>Выбрано %n предмета: изменено %1, ограничено %2</numerusform>
            <numerusform>Выбрано %n предметов: изменено %1, ограничено %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TCellValue</name>
    <message>
        <source>&quot;%1&quot; is not an entry of the list</source>
        <translation>«%1» нет в списке</translation>
    </message>
</context>
<context>
    <name>TChangedFileBar</name>
    <message>
        <source>The file changed</source>
        <translation>Файл изменён</translation>
    </message>
    <message>
        <source>Another program changed %1. Merge Now takes its changes into the table beside yours, asking where both changed a slot; nothing is saved.</source>
        <translation>Другая программа изменила %1. «Объединить сейчас» переносит её изменения в таблицу рядом с вашими и спрашивает там, где обе стороны изменили одну ячейку; ничего не записывается.</translation>
    </message>
    <message>
        <source>Another program changed %1. Reload shows it as it is now; Undo takes the reload back.</source>
        <translation>Другая программа изменила %1. «Перечитать» показывает файл таким, каков он сейчас; отмена возвращает прежнее.</translation>
    </message>
    <message>
        <source>&amp;Merge Now</source>
        <translation>&amp;Объединить сейчас</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>Пе&amp;речитать</translation>
    </message>
    <message>
        <source>Another program removed or renamed %1. Save makes it again from the table.</source>
        <translation>Другая программа удалила или переименовала %1. Запись в файл создаст его заново из таблицы.</translation>
    </message>
</context>
<context>
    <name>TExportDialog</name>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>CSV: comma, UTF-8 (for scripts)</source>
        <translation>CSV: запятая, UTF-8 (для скриптов)</translation>
    </message>
    <message>
        <source>CSV for Excel under a Russian locale: semicolon, Windows-1251</source>
        <translation>CSV для Excel с русскими региональными настройками: точка с запятой, Windows-1251</translation>
    </message>
    <message>
        <source>CSV with the separator and encoding below</source>
        <translation>CSV с разделителем и кодировкой, выбранными ниже</translation>
    </message>
    <message>
        <source>xlsx workbook (for a spreadsheet)</source>
        <translation>Книга xlsx (для электронной таблицы)</translation>
    </message>
    <message>
        <source>JSON (every byte, to restore as it is)</source>
        <translation>JSON (все байты, чтобы восстановить как есть)</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Табуляция</translation>
    </message>
    <message>
        <source>UTF-8 with a byte order mark</source>
        <translation>UTF-8 с меткой порядка байтов</translation>
    </message>
    <message>
        <source>UTF-16 with a byte order mark</source>
        <translation>UTF-16 с меткой порядка байтов</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Формат:</translation>
    </message>
    <message>
        <source>&amp;Separator:</source>
        <translation>&amp;Разделитель:</translation>
    </message>
    <message>
        <source>&amp;Encoding:</source>
        <translation>&amp;Кодировка:</translation>
    </message>
    <message>
        <source>E&amp;xport…</source>
        <translation>&amp;Экспортировать…</translation>
    </message>
    <message>
        <source>A spreadsheet keeps names such as 007 or 3/4 as they are in a workbook; CSV opened there may turn them into numbers.</source>
        <translation>В книге электронная таблица сохраняет названия вроде 007 или 3/4 как есть; открыв CSV, она может превратить их в числа.</translation>
    </message>
    <message>
        <source>JSON keeps every byte of each record, empty slots too.</source>
        <translation>JSON сохраняет все байты каждой записи, и пустых ячеек тоже.</translation>
    </message>
    <message>
        <source>Rows of the used slots in slot order, with a header row.</source>
        <translation>Строки занятых ячеек по порядку номеров, со строкой заголовка.</translation>
    </message>
</context>
<context>
    <name>TFileTools</name>
    <message>
        <source>Problems</source>
        <translation>Проблемы</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Различия</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Сравнение</translation>
    </message>
    <message>
        <source>That line names no row of the table</source>
        <translation>Эта строка не указывает на строку таблицы</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>Импорт %1</translation>
    </message>
    <message>
        <source>Nothing imported</source>
        <translation>Ничего не импортировано</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Импорт…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Экспорт…</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Проверить</translation>
    </message>
    <message>
        <source>C&amp;ompare with Another Base…</source>
        <translation>&amp;Сравнить с другой базой…</translation>
    </message>
    <message>
        <source>&amp;Next Problem</source>
        <translation>С&amp;ледующая проблема</translation>
    </message>
    <message>
        <source>&amp;Previous Problem</source>
        <translation>П&amp;редыдущая проблема</translation>
    </message>
    <message>
        <source>Import Items</source>
        <translation>Импорт предметов</translation>
    </message>
    <message>
        <source>Tables (*.csv *.xlsx *.json);;CSV (*.csv);;Workbooks (*.xlsx);;JSON (*.json);;All files (*)</source>
        <translation>Таблицы (*.csv *.xlsx *.json);;CSV (*.csv);;Книги (*.xlsx);;JSON (*.json);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Compare with Another Base</source>
        <translation>Сравнить с другой базой</translation>
    </message>
    <message>
        <source>Items files (*.dat);;All files (*)</source>
        <translation>Файлы предметов (*.dat);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Export Items</source>
        <translation>Экспорт предметов</translation>
    </message>
    <message>
        <source>%1 cannot be imported: %2</source>
        <translation>%1 нельзя импортировать: %2</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>Не удалось прочитать %1: %2</translation>
    </message>
    <message>
        <source>Import of %1: see what it changes, then Apply</source>
        <translation>Импорт %1: посмотрите, что он изменит, затем нажмите «Применить»</translation>
    </message>
    <message>
        <source>Nothing imported from %1: see why below</source>
        <translation>Из %1 ничего не импортировано: причины ниже</translation>
    </message>
    <message>
        <source>Nothing exported: %1</source>
        <translation>Ничего не экспортировано: %1</translation>
    </message>
    <message>
        <source>%1 was not written: %2</source>
        <translation>%1 не записан: %2</translation>
    </message>
    <message>
        <source>%1 was written, but the system could not confirm that it reached the disk: %2</source>
        <translation>%1 записан, но система не подтвердила, что данные дошли до диска: %2</translation>
    </message>
    <message>
        <source>%1 was not written: %2 A file there is as it was.</source>
        <translation>%1 не записан: %2 Прежний файл остался как был.</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n item(s) to %1</source>
        <translation>
            <numerusform>Экспортирован %n предмет в %1</numerusform>
            <numerusform>Экспортировано %n предмета в %1</numerusform>
            <numerusform>Экспортировано %n предметов в %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Check: no problems</source>
        <translation>Проверка: проблем нет</translation>
    </message>
    <message>
        <source>Check of %1 as the table holds it: no problems</source>
        <translation>Проверка %1 в том виде, в каком он в таблице: проблем нет</translation>
    </message>
    <message numerus="yes">
        <source>Check of %1 as the table holds it: %n problem(s); a double-click goes to the slot, F7 and Shift+F7 to the next and previous one</source>
        <translation>
            <numerusform>Проверка %1 в том виде, в каком он в таблице: %n проблема; двойной щелчок переходит к ячейке, F7 и Shift+F7 — к следующей и предыдущей</numerusform>
            <numerusform>Проверка %1 в том виде, в каком он в таблице: %n проблемы; двойной щелчок переходит к ячейке, F7 и Shift+F7 — к следующей и предыдущей</numerusform>
            <numerusform>Проверка %1 в том виде, в каком он в таблице: %n проблем; двойной щелчок переходит к ячейке, F7 и Shift+F7 — к следующей и предыдущей</numerusform>
        </translation>
    </message>
    <message>
        <source>The table and %1 hold the same bytes</source>
        <translation>В таблице и в %1 одни и те же байты</translation>
    </message>
    <message numerus="yes">
        <source>From the table to %1, as diff tells it: %n slot(s) differ; a double-click goes to the slot</source>
        <translation>
            <numerusform>От таблицы к %1, как показывает diff: различается %n ячейка; двойной щелчок переходит к ней</numerusform>
            <numerusform>От таблицы к %1, как показывает diff: различаются %n ячейки; двойной щелчок переходит к ячейке</numerusform>
            <numerusform>От таблицы к %1, как показывает diff: различаются %n ячеек; двойной щелчок переходит к ячейке</numerusform>
        </translation>
    </message>
    <message>
        <source>No problem to go to</source>
        <translation>Переходить не к чему: проблем нет</translation>
    </message>
    <message>
        <source>Slot %1 is not in the table as shown: it is empty, or the filters hide it</source>
        <translation>Ячейки %1 нет среди показанных строк: она пуста или скрыта фильтрами</translation>
    </message>
</context>
<context>
    <name>TFilterBar</name>
    <message>
        <source>Text: contains it (case ignored, ё as е); !text: does not contain it; =x: equals; !=x: does not equal; &gt;n, &gt;=n, &lt;n, &lt;=n: compared; a..b: from a to b. Escape clears it.</source>
        <translation>Текст: содержит его (регистр не важен, ё как е); !текст: не содержит; =x: равно; !=x: не равно; &gt;n, &gt;=n, &lt;n, &lt;=n: сравнение; a..b: от a до b. Escape очищает фильтр.</translation>
    </message>
    <message>
        <source>Filter by %1</source>
        <translation>Фильтр по столбцу «%1»</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Operators for %1</source>
        <translation>Операторы фильтра «%1»</translation>
    </message>
    <message>
        <source>Insert an operator into the filter</source>
        <translation>Вставить оператор в фильтр</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>равно</translation>
    </message>
    <message>
        <source>does not equal</source>
        <translation>не равно</translation>
    </message>
    <message>
        <source>does not contain</source>
        <translation>не содержит</translation>
    </message>
    <message>
        <source>greater than</source>
        <translation>больше</translation>
    </message>
    <message>
        <source>at least</source>
        <translation>не меньше</translation>
    </message>
    <message>
        <source>less than</source>
        <translation>меньше</translation>
    </message>
    <message>
        <source>at most</source>
        <translation>не больше</translation>
    </message>
    <message>
        <source>from .. to</source>
        <translation>от .. до</translation>
    </message>
    <message>
        <source>Clear the filter</source>
        <translation>Очистить фильтр</translation>
    </message>
    <message>
        <source>The entries shown; Escape shows all</source>
        <translation>Показываемые значения; Escape показывает все</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>%1 entries shown</source>
        <translation>Показано значений: %1</translation>
    </message>
    <message>
        <source>Other values</source>
        <translation>Другие значения</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ничего</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
</context>
<context>
    <name>TImportPanel</name>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 и ещё %n</numerusform>
            <numerusform>%1 и ещё %n</numerusform>
            <numerusform>%1 и ещё %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>slot(s) %1</source>
        <translation>
            <numerusform>ячейка %1</numerusform>
            <numerusform>ячейки %1</numerusform>
            <numerusform>ячейки %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Make the base the input, but remove &amp;no item it lacks</source>
        <translation>Сделать базу такой, как во входном файле, но &amp;не удалять предметы, которых в нём нет</translation>
    </message>
    <message>
        <source>&amp;Keep every item the input lacks (update)</source>
        <translation>&amp;Оставить все предметы, которых нет во входном файле (update)</translation>
    </message>
    <message>
        <source>Take the rows as slots 0, 1, 2, … in their &amp;order (renumber)</source>
        <translation>Взять строки как &amp;ячейки 0, 1, 2, … по порядку (renumber)</translation>
    </message>
    <message>
        <source>Found from the file</source>
        <translation>Определить по файлу</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Табуляция</translation>
    </message>
    <message>
        <source>&amp;Separator:</source>
        <translation>Раз&amp;делитель:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>При&amp;менить</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Отм&amp;ена</translation>
    </message>
    <message>
        <source>Import of %1</source>
        <translation>Импорт %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 cannot be imported: it has %n error(s), listed as the tool lists them; a double-click goes to the row&apos;s cell</source>
        <translation>
            <numerusform>%1 нельзя импортировать: в нём %n ошибка, она показана так, как её показывает утилита; двойной щелчок переходит к ячейке строки</numerusform>
            <numerusform>%1 нельзя импортировать: в нём %n ошибки, они показаны так, как их показывает утилита; двойной щелчок переходит к ячейке строки</numerusform>
            <numerusform>%1 нельзя импортировать: в нём %n ошибок, они показаны так, как их показывает утилита; двойной щелчок переходит к ячейке строки</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing is changed while any error remains: mend the input and import it again.</source>
        <translation>Пока остаётся хоть одна ошибка, ничего не меняется: исправьте входной файл и импортируйте его снова.</translation>
    </message>
    <message>
        <source>What importing %1 changes, slot by slot (as import --dry-run tells it):</source>
        <translation>Что изменит импорт %1, по ячейкам (как показывает import --dry-run):</translation>
    </message>
    <message>
        <source>%1 changed, %2 added, %3 removed</source>
        <translation>изменено %1, добавлено %2, удалено %3</translation>
    </message>
    <message>
        <source>The table would lose %1 of its %2 items, which the input lacks (%3): to remove them, choose “exactly the input”; to keep them, choose “Keep every item”.</source>
        <translation>Таблица потеряла бы %1 из своих %2 предметов, которых нет во входном файле (%3): чтобы удалить их, выберите «ровно такой, как во входном файле»; чтобы оставить, выберите «Оставить все предметы».</translation>
    </message>
    <message numerus="yes">
        <source>Slot %1 would be empty, and the Items Base window lists no item behind an empty slot: %n item(s) would be hidden (%2). To take the rows as slots 0, 1, 2, … and leave no gap, choose “renumber”.</source>
        <translation>
            <numerusform>Ячейка %1 осталась бы пустой, а окно «База предметов» не показывает предметы за пустой ячейкой: %n предмет был бы скрыт (%2). Чтобы взять строки как ячейки 0, 1, 2, … без пропусков, выберите «renumber».</numerusform>
            <numerusform>Ячейка %1 осталась бы пустой, а окно «База предметов» не показывает предметы за пустой ячейкой: %n предмета были бы скрыты (%2). Чтобы взять строки как ячейки 0, 1, 2, … без пропусков, выберите «renumber».</numerusform>
            <numerusform>Ячейка %1 осталась бы пустой, а окно «База предметов» не показывает предметы за пустой ячейкой: %n предметов были бы скрыты (%2). Чтобы взять строки как ячейки 0, 1, 2, … без пропусков, выберите «renumber».</numerusform>
        </translation>
    </message>
    <message>
        <source>The input changes nothing in the table.</source>
        <translation>Входной файл ничего не меняет в таблице.</translation>
    </message>
    <message>
        <source>Apply: %1; one step that Undo takes back, saved when you save.</source>
        <translation>«Применить»: %1; это один шаг, который снимается отменой, а в файл он попадёт, когда вы запишете базу.</translation>
    </message>
    <message>
        <source>Imported %1: %2</source>
        <translation>Импортирован %1: %2</translation>
    </message>
    <message>
        <source>Make the base exactly the input (&amp;replace)</source>
        <translation>Сделать базу &amp;ровно такой, как во входном файле (replace)</translation>
    </message>
    <message>
        <source>Enco&amp;ding:</source>
        <translation>&amp;Кодировка:</translation>
    </message>
</context>
<context>
    <name>TItemDelegate</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Editor of the cell; Enter or Tab takes it, Escape cancels</source>
        <translation>Правка ячейки; Enter или Tab принимает, Escape отменяет</translation>
    </message>
</context>
<context>
    <name>TItemTableModel</name>
    <message>
        <source>Edit name</source>
        <translation>Правка названия</translation>
    </message>
    <message>
        <source>Edit class</source>
        <translation>Правка класса</translation>
    </message>
    <message>
        <source>Edit grade</source>
        <translation>Правка грейда</translation>
    </message>
    <message>
        <source>Edit Cry</source>
        <translation>Правка Cry</translation>
    </message>
    <message>
        <source>Edit price</source>
        <translation>Правка цены</translation>
    </message>
    <message>
        <source>Edit sale status</source>
        <translation>Правка продажи</translation>
    </message>
    <message>
        <source>Add item</source>
        <translation>Добавление предмета</translation>
    </message>
    <message>
        <source>Changed since the file was last read or saved</source>
        <translation>Изменён после того, как файл был прочитан или записан</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>изменён</translation>
    </message>
    <message>
        <source>Not listed by the Items Base window: an empty slot comes before it</source>
        <translation>Не показан в окне «База предметов»: перед ним пустая ячейка</translation>
    </message>
    <message>
        <source>not listed by the Items Base window</source>
        <translation>не показан в окне «База предметов»</translation>
    </message>
    <message>
        <source>%1 is not an entry of the list</source>
        <translation>%1 нет в списке</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Класс</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Грейд</translation>
    </message>
    <message>
        <source>Cry</source>
        <translation>Cry</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Цена</translation>
    </message>
    <message>
        <source>Sale status</source>
        <translation>Продажа</translation>
    </message>
</context>
<context>
    <name>TMergeDialog</name>
    <message>
        <source>Empty slot</source>
        <translation>Пустая ячейка</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The same values; bytes without meaning differ</source>
        <translation>Значения те же; различаются байты без значения</translation>
    </message>
    <message>
        <source>Merge with the File</source>
        <translation>Объединение с файлом</translation>
    </message>
    <message>
        <source>Another program changed %1 since it was read.</source>
        <translation>Файл %1 изменила другая программа после того, как он был прочитан.</translation>
    </message>
    <message numerus="yes">
        <source>%n slot(s) changed only in the file are taken from it;</source>
        <translation>
            <numerusform>%n ячейка, изменённая только в файле, берётся из него;</numerusform>
            <numerusform>%n ячейки, изменённые только в файле, берутся из него;</numerusform>
            <numerusform>%n ячеек, изменённых только в файле, берутся из него;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n slot(s) changed only here are kept.</source>
        <translation>
            <numerusform>%n ячейка, изменённая только здесь, остаётся.</numerusform>
            <numerusform>%n ячейки, изменённые только здесь, остаются.</numerusform>
            <numerusform>%n ячеек, изменённых только здесь, остаются.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n slot(s) were changed on both sides differently: choose which to keep in each.</source>
        <translation>
            <numerusform>%n ячейка изменена с обеих сторон по-разному: выберите, что в ней оставить.</numerusform>
            <numerusform>%n ячейки изменены с обеих сторон по-разному: выберите, что оставить в каждой.</numerusform>
            <numerusform>%n ячеек изменены с обеих сторон по-разному: выберите, что оставить в каждой.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ours: this window</source>
        <translation>Наше: это окно</translation>
    </message>
    <message>
        <source>Theirs: the file now</source>
        <translation>Их: файл сейчас</translation>
    </message>
    <message>
        <source>Slot %1, ours: this window</source>
        <translation>Ячейка %1, наше: это окно</translation>
    </message>
    <message>
        <source>Slot %1, theirs: the file now</source>
        <translation>Ячейка %1, их: файл сейчас</translation>
    </message>
    <message>
        <source>All &amp;Ours</source>
        <translation>Все &amp;наши</translation>
    </message>
    <message>
        <source>All &amp;Theirs</source>
        <translation>Все &amp;их</translation>
    </message>
    <message>
        <source>&amp;Merge and Save</source>
        <translation>&amp;Объединить и записать</translation>
    </message>
    <message>
        <source>&amp;Merge</source>
        <translation>&amp;Объединить</translation>
    </message>
    <message numerus="yes">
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
        <source>A name cannot be empty; to remove an item, delete it</source>
        <translation>Название не может быть пустым; чтобы убрать предмет, удалите его</translation>
    </message>
    <message>
        <source>A name holds at most %1 characters</source>
        <translation>В названии не больше %1 символов</translation>
    </message>
    <message>
        <source>A name cannot hold the control character %1</source>
        <translation>В названии не может быть управляющего символа %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be stored: a name holds only characters of the Windows-1251 code page</source>
        <translation>«%1» нельзя записать: в названии только символы кодовой страницы Windows-1251</translation>
    </message>
</context>
<context>
    <name>TOtherChanges</name>
    <message>
        <source>The file was changed by another program since it was read. Merge its changes with the table&apos;s, or write over them?</source>
        <translation>После чтения файл изменила другая программа. Объединить её изменения с изменениями таблицы или записать поверх них?</translation>
    </message>
    <message>
        <source>Merge…</source>
        <translation>Объединить…</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Перезаписать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Merge with the file</source>
        <translation>Объединение с файлом</translation>
    </message>
    <message>
        <source>Merged with %1; nothing is saved yet</source>
        <translation>Объединено с %1; пока ничего не записано</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Перечитывание файла</translation>
    </message>
    <message>
        <source>Reloaded %1</source>
        <translation>Перечитан %1</translation>
    </message>
    <message>
        <source>%1 could not be read, so nothing was merged: %2</source>
        <translation>Не удалось прочитать %1, поэтому ничего не объединено: %2</translation>
    </message>
</context>
<context>
    <name>TTablePaste</name>
    <message>
        <source>Slot %1, %2</source>
        <translation>Ячейка %1, %2</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Строка %1: %2</translation>
    </message>
    <message>
        <source>%1: a paste moves no item to another slot; paste rows with their header to place them by slot</source>
        <translation>%1: вставка не переносит предмет в другую ячейку; чтобы разместить предметы по ячейкам, вставьте строки с заголовком</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: slot %2 would be empty, and the Items Base window lists no item behind an empty slot: %n item(s) would be hidden (%3)</source>
        <translation>
            <numerusform>%1: ячейка %2 окажется пустой, а окно «База предметов» не показывает предметы за пустой ячейкой: будет скрыт %n предмет (%3)</numerusform>
            <numerusform>%1: ячейка %2 окажется пустой, а окно «База предметов» не показывает предметы за пустой ячейкой: будут скрыты %n предмета (%3)</numerusform>
            <numerusform>%1: ячейка %2 окажется пустой, а окно «База предметов» не показывает предметы за пустой ячейкой: будут скрыты %n предметов (%3)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TTableWindow</name>
    <message>
        <source>Message</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Предметы</translation>
    </message>
    <message>
        <source>The used slots of the base; F2 or typing edits a cell, a header click sorts</source>
        <translation>Занятые ячейки базы; F2 или ввод текста правит ячейку, щелчок по заголовку сортирует</translation>
    </message>
    <message>
        <source>Not re-sorted or re-filtered since the last change: F5 does it</source>
        <translation>После последнего изменения не пересортировано и не отфильтровано заново: нажмите F5</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Открыть…</translation>
    </message>
    <message>
        <source>Open &amp;Your Own Base</source>
        <translation>Открыть &amp;свою базу</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Записать в файл</translation>
    </message>
    <message>
        <source>&amp;Revert to Saved…</source>
        <translation>&amp;Вернуть записанное…</translation>
    </message>
    <message>
        <source>&amp;Backups…</source>
        <translation>&amp;Резервные копии…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>&amp;Add Item</source>
        <translation>&amp;Добавить предмет</translation>
    </message>
    <message>
        <source>C&amp;lone Items</source>
        <translation>&amp;Клонировать предметы</translation>
    </message>
    <message>
        <source>&amp;Delete Items</source>
        <translation>&amp;Удалить предметы</translation>
    </message>
    <message>
        <source>Close &amp;Gaps</source>
        <translation>Убрать &amp;пропуски</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Отменить: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Повторить: %1</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Re-sort and Re-filter</source>
        <translation>&amp;Пересортировать и отфильтровать</translation>
    </message>
    <message>
        <source>&amp;Filter This Column</source>
        <translation>&amp;Фильтр по этому столбцу</translation>
    </message>
    <message>
        <source>&amp;Next Changed Row</source>
        <translation>&amp;Следующая изменённая строка</translation>
    </message>
    <message>
        <source>&amp;Previous Changed Row</source>
        <translation>П&amp;редыдущая изменённая строка</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Инструменты</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>%1 does not exist yet: the base is empty, and Save makes the file</source>
        <translation>%1 пока нет: база пуста, запись в файл создаст его</translation>
    </message>
    <message>
        <source>%1 could not be read: %2 Nothing is written to it unless you save.</source>
        <translation>Не удалось прочитать %1: %2 Файл не изменится, пока вы не запишете в него базу.</translation>
    </message>
    <message>
        <source>Read %1</source>
        <translation>Прочитан %1</translation>
    </message>
    <message>
        <source>The base has changes that are not saved. Save them?</source>
        <translation>Изменения не записаны в файл. Записать их?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Записать</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Не записывать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Open a Base</source>
        <translation>Открыть базу</translation>
    </message>
    <message>
        <source>Items files (*.dat);;All files (*)</source>
        <translation>Файлы предметов (*.dat);;Все файлы (*)</translation>
    </message>
    <message>
        <source>HOME is not set, so there is no base of your own.</source>
        <translation>Переменная HOME не задана, поэтому своей базы нет.</translation>
    </message>
    <message>
        <source>Your own base cannot be kept: %1.</source>
        <translation>Свою базу негде хранить: %1.</translation>
    </message>
    <message>
        <source>Not saved: %1 is left as the other program wrote it</source>
        <translation>Не записано: %1 оставлен таким, каким его записала другая программа</translation>
    </message>
    <message>
        <source>The base was saved, but the system could not confirm that it reached the disk: %1 Save again once the cause is mended.</source>
        <translation>База записана, но система не подтвердила, что данные дошли до диска: %1 Запишите ещё раз, когда причина будет устранена.</translation>
    </message>
    <message>
        <source>%1 was not saved, because its backup %2 could not be made: %3 The file is as it was.</source>
        <translation>%1 не записан: не удалось сделать его резервную копию %2: %3 Файл остался прежним.</translation>
    </message>
    <message>
        <source>%1 was not saved: %2</source>
        <translation>%1 не записан: %2</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Записан %1</translation>
    </message>
    <message>
        <source>Nothing to revert: the base is as last read or saved</source>
        <translation>Нечего возвращать: база такая, какой была прочитана или записана</translation>
    </message>
    <message>
        <source>Undo every change since the base was last read or saved? Undo brings them back.</source>
        <translation>Отменить все изменения с тех пор, как база была прочитана или записана? Их можно вернуть отменой.</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>Вернуть</translation>
    </message>
    <message>
        <source>Revert to saved</source>
        <translation>Возврат к записанному</translation>
    </message>
    <message>
        <source>Reverted to the base as last read or saved</source>
        <translation>База возвращена к прочитанной или записанной</translation>
    </message>
    <message>
        <source>%1 has no numbered backups yet: each save keeps the file as it was</source>
        <translation>У файла %1 пока нет нумерованных резервных копий: каждая запись сохраняет файл, каким он был</translation>
    </message>
    <message>
        <source>Open backup %1</source>
        <translation>Открытие копии %1</translation>
    </message>
    <message>
        <source>Opened the backup %1 in the table; save to keep it</source>
        <translation>Копия %1 открыта в таблице; запишите в файл, чтобы оставить её</translation>
    </message>
    <message>
        <source>The backups of %1 cannot be listed: %2</source>
        <translation>Не удалось перечислить резервные копии %1: %2</translation>
    </message>
    <message>
        <source>The base is full: all 1001 slots are used</source>
        <translation>База заполнена: занята каждая из 1001 ячейки</translation>
    </message>
    <message>
        <source>A new item in slot %1: type its name; without one nothing is added</source>
        <translation>Новый предмет в ячейке %1: введите название; без него ничего не добавится</translation>
    </message>
    <message>
        <source>Select the items to clone</source>
        <translation>Выберите предметы для клонирования</translation>
    </message>
    <message numerus="yes">
        <source>Nothing cloned: %1 items selected, but only %n slot(s) free</source>
        <translation>
            <numerusform>Ничего не клонировано: выбрано предметов: %1, а свободна только %n ячейка</numerusform>
            <numerusform>Ничего не клонировано: выбрано предметов: %1, а свободны только %n ячейки</numerusform>
            <numerusform>Ничего не клонировано: выбрано предметов: %1, а свободно только %n ячеек</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clone %n item(s)</source>
        <translation>
            <numerusform>Клонирование %n предмета</numerusform>
            <numerusform>Клонирование %n предметов</numerusform>
            <numerusform>Клонирование %n предметов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n of them hidden by the filters</source>
        <translation>
            <numerusform>; %n из них скрыт фильтрами</numerusform>
            <numerusform>; %n из них скрыты фильтрами</numerusform>
            <numerusform>; %n из них скрыты фильтрами</numerusform>
        </translation>
    </message>
    <message>
        <source>Select the items to delete</source>
        <translation>Выберите предметы для удаления</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n item(s)</source>
        <translation>
            <numerusform>Удаление %n предмета</numerusform>
            <numerusform>Удаление %n предметов</numerusform>
            <numerusform>Удаление %n предметов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleted %n item(s)</source>
        <translation>
            <numerusform>Удалён %n предмет</numerusform>
            <numerusform>Удалено %n предмета</numerusform>
            <numerusform>Удалено %n предметов</numerusform>
        </translation>
    </message>
    <message>
        <source>; moved: %1</source>
        <translation>; перемещены: %1</translation>
    </message>
    <message>
        <source>No gaps: the Items Base window lists every item</source>
        <translation>Пропусков нет: окно «База предметов» показывает все предметы</translation>
    </message>
    <message>
        <source>Close gaps</source>
        <translation>Удаление пропусков</translation>
    </message>
    <message>
        <source>Gaps closed; moved: %1</source>
        <translation>Пропуски убраны; перемещены: %1</translation>
    </message>
    <message>
        <source>slot %1 to %2</source>
        <translation>из ячейки %1 в %2</translation>
    </message>
    <message numerus="yes">
        <source>Undone: %1; %n row(s) back but hidden by the filters</source>
        <translation>
            <numerusform>Отменено: %1; вернулась %n строка, но скрыта фильтрами</numerusform>
            <numerusform>Отменено: %1; вернулись %n строки, но они скрыты фильтрами</numerusform>
            <numerusform>Отменено: %1; вернулись %n строк, но они скрыты фильтрами</numerusform>
        </translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Отменено: %1</translation>
    </message>
    <message numerus="yes">
        <source>Redone: %1; %n row(s) back but hidden by the filters</source>
        <translation>
            <numerusform>Повторено: %1; вернулась %n строка, но скрыта фильтрами</numerusform>
            <numerusform>Повторено: %1; вернулись %n строки, но они скрыты фильтрами</numerusform>
            <numerusform>Повторено: %1; вернулись %n строк, но они скрыты фильтрами</numerusform>
        </translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Повторено: %1</translation>
    </message>
    <message>
        <source>The changed rows are hidden by the filters</source>
        <translation>Изменённые строки скрыты фильтрами</translation>
    </message>
    <message>
        <source>No row is changed</source>
        <translation>Изменённых строк нет</translation>
    </message>
    <message>
        <source>About Items Base Table</source>
        <translation>О программе «Таблица базы предметов»</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Items Base Table&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Find, sort and edit a base of game items in a table, with undo.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Таблица базы предметов&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Поиск, сортировка и правка базы игровых предметов в таблице, с отменой.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The %1 filter is not applied: %2</source>
        <translation>Фильтр «%1» не применён: %2</translation>
    </message>
    <message>
        <source>%1 of %2 slots used · shown %3 of %4 · %5 changed</source>
        <translation>Занято ячеек: %1 из %2 · показано %3 из %4 · изменено %5</translation>
    </message>
    <message>
        <source> · %1 not listed by the Items Base window</source>
        <translation> · не показаны в окне «База предметов»: %1</translation>
    </message>
    <message>
        <source>%1[*] — Items Base Table</source>
        <translation>%1[*] — Таблица базы предметов</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Коп&amp;ировать</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Вставить</translation>
    </message>
    <message>
        <source>C&amp;hange Selected…</source>
        <translation>Изменить в&amp;ыбранные…</translation>
    </message>
    <message>
        <source>Values not pasted</source>
        <translation>Не вставленные значения</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставка</translation>
    </message>
    <message>
        <source>That line names no cell of the table</source>
        <translation>Эта строка не указывает на ячейку таблицы</translation>
    </message>
    <message>
        <source>Slot %1 is not shown: the filters hide it</source>
        <translation>Ячейка %1 не показана: её скрывают фильтры</translation>
    </message>
    <message>
        <source>Select the items to change</source>
        <translation>Выберите предметы для изменения</translation>
    </message>
    <message numerus="yes">
        <source>Change %1 of %n item(s)</source>
        <translation>
            <numerusform>Изменение «%1» у %n предмета</numerusform>
            <numerusform>Изменение «%1» у %n предметов</numerusform>
            <numerusform>Изменение «%1» у %n предметов</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: changed %2, limited %3</source>
        <translation>%1: изменено %2, ограничено %3</translation>
    </message>
    <message>
        <source>Nothing to copy: the table shows no rows</source>
        <translation>Нечего копировать: в таблице нет строк</translation>
    </message>
    <message numerus="yes">
        <source>Copied %n row(s) with their header</source>
        <translation>
            <numerusform>Скопирована %n строка с заголовком</numerusform>
            <numerusform>Скопированы %n строки с заголовком</numerusform>
            <numerusform>Скопировано %n строк с заголовком</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied %n cell(s)</source>
        <translation>
            <numerusform>Скопировано %n значение</numerusform>
            <numerusform>Скопировано %n значения</numerusform>
            <numerusform>Скопировано %n значений</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nothing pasted: %n value(s) cannot be taken; the table is as it was</source>
        <translation>
            <numerusform>Ничего не вставлено: %n значение нельзя принять; таблица не изменилась</numerusform>
            <numerusform>Ничего не вставлено: %n значения нельзя принять; таблица не изменилась</numerusform>
            <numerusform>Ничего не вставлено: %n значений нельзя принять; таблица не изменилась</numerusform>
        </translation>
    </message>
    <message>
        <source>The clipboard holds no text to paste</source>
        <translation>В буфере обмена нет текста для вставки</translation>
    </message>
    <message>
        <source>Nothing to paste into: the table shows no rows</source>
        <translation>Некуда вставлять: в таблице нет строк</translation>
    </message>
    <message>
        <source>Line %1 has %2 cells, but the first line has %3</source>
        <translation>В строке %1 значений: %2, а в первой строке: %3</translation>
    </message>
    <message>
        <source>The text is %1 rows by %2 columns of cells: from the cell chosen it reaches past the table&apos;s last row or column</source>
        <translation>В тексте строк: %1, столбцов: %2; от выбранного значения он выходит за последнюю строку или последний столбец таблицы</translation>
    </message>
    <message>
        <source>The text is %1 rows by %2 columns of cells, which does not fill the %3 rows by %4 columns selected: select one cell to paste from, or as many cells (or a multiple)</source>
        <translation>В тексте строк: %1, столбцов: %2, и он не заполняет выбранные строки (%3) и столбцы (%4): выберите одно значение, с которого вставлять, или столько же значений (или кратное число)</translation>
    </message>
    <message>
        <source>Pasted: the cells held those values already</source>
        <translation>Вставлено: в таблице уже были эти значения</translation>
    </message>
    <message numerus="yes">
        <source>Paste %n value(s)</source>
        <translation>
            <numerusform>Вставка %n значения</numerusform>
            <numerusform>Вставка %n значений</numerusform>
            <numerusform>Вставка %n значений</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pasted %n value(s) into %1 row(s)</source>
        <translation>
            <numerusform>Вставлено %n значение, строк: %1</numerusform>
            <numerusform>Вставлено %n значения, строк: %1</numerusform>
            <numerusform>Вставлено %n значений, строк: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>clipboard</source>
        <translation>буфер обмена</translation>
    </message>
    <message>
        <source>No rows under the header to paste</source>
        <translation>Под заголовком нет строк для вставки</translation>
    </message>
    <message>
        <source>Pasted: the base holds those rows already</source>
        <translation>Вставлено: в базе уже есть эти строки</translation>
    </message>
    <message numerus="yes">
        <source>Paste %n row(s)</source>
        <translation>
            <numerusform>Вставка %n строки</numerusform>
            <numerusform>Вставка %n строк</numerusform>
            <numerusform>Вставка %n строк</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pasted %n row(s): %1 changed, %2 added</source>
        <translation>
            <numerusform>Вставлена %n строка: изменено %1, добавлено %2</numerusform>
            <numerusform>Вставлены %n строки: изменено %1, добавлено %2</numerusform>
            <numerusform>Вставлено %n строк: изменено %1, добавлено %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Cloned into slot %1</source>
        <translation>Клонирован в ячейку %1</translation>
    </message>
    <message numerus="yes">
        <source>Cloned %n items into slots %1</source>
        <translation>
            <numerusform>Клонирован %n предмет в ячейки %1</numerusform>
            <numerusform>Клонированы %n предмета в ячейки %1</numerusform>
            <numerusform>Клонировано %n предметов в ячейки %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TWholeNumberValidator</name>
    <message>
        <source>A whole number from 0 to %1, in digits only</source>
        <translation>Целое число от 0 до %1, только цифры</translation>
    </message>
</context>
<context>
    <name>TableCommandLine</name>
    <message>
        <source>Usage: vdmitems-table [options] [FILE]
Find, sort and edit a base of game items in a table, with undo.
FILE is the items file; data/vdmitems.dat in the current folder when it is left out.

Options:
  -h, --help                Displays help on commandline options.
  -v, --version             Displays version information.
      --per-user            Opens the base of your own in $XDG_DATA_HOME/vdmitems
                            (~/.local/share/vdmitems), its folders made the first
                            time, in place of FILE.

See vdmitems-table(1) for more.
</source>
        <translation>Использование: vdmitems-table [параметры] [ФАЙЛ]
Поиск, сортировка и правка базы игровых предметов в таблице, с отменой.
ФАЙЛ — файл предметов; если он не указан, data/vdmitems.dat в текущей папке.

Параметры:
  -h, --help                Показать справку по параметрам командной строки.
  -v, --version             Показать версию.
      --per-user            Открыть свою базу в $XDG_DATA_HOME/vdmitems
                            (~/.local/share/vdmitems) вместо ФАЙЛА; ее папки
                            создаются при первом запуске.

Подробнее: vdmitems-table(1).
</translation>
    </message>
    <message>
        <source>Try &apos;vdmitems-table --help&apos; for more information.</source>
        <translation>По команде «vdmitems-table --help» можно получить дополнительную информацию.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>неизвестный параметр «%1»</translation>
    </message>
    <message>
        <source>one FILE at most</source>
        <translation>можно указать не больше одного ФАЙЛА</translation>
    </message>
    <message>
        <source>--per-user opens no FILE</source>
        <translation>с --per-user ФАЙЛ не указывают</translation>
    </message>
    <message>
        <source>the FILE is empty</source>
        <translation>имя ФАЙЛА пустое</translation>
    </message>
</context>
<context>
    <name>XlsxFormat</name>
    <message>
        <source>%1: the sheet %2 is empty: it has no header row</source>
        <translation>%1: лист %2 пуст: в нем нет строки заголовка</translation>
    </message>
    <message>
        <source>the header names no known column; the first row is %1</source>
        <translation>в заголовке нет ни одного известного столбца; первая строка: %1</translation>
    </message>
</context>
<context>
    <name>XlsxLibrary</name>
    <message>
        <source>the program&apos;s own place is unknown (/proc/self/exe: %1)</source>
        <translation>неизвестно, где находится сама программа (/proc/self/exe: %1)</translation>
    </message>
    <message>
        <source>the xlsx module could not be loaded: %1</source>
        <translation>не удалось загрузить модуль xlsx: %1</translation>
    </message>
    <message>
        <source>%1 is not the xlsx module this program was built with</source>
        <translation>%1 — не тот модуль xlsx, с которым собрана эта программа</translation>
    </message>
</context>
<context>
    <name>XlsxReader</name>
    <message>
        <source>not an xlsx workbook (%1)</source>
        <translation>не книга xlsx (%1)</translation>
    </message>
    <message>
        <source>%1 cannot be unpacked (%2)</source>
        <translation>не удается распаковать %1 (%2)</translation>
    </message>
    <message>
        <source>the workbook unpacks to more than %1 MiB, far too much for a base of 1001 items</source>
        <translation>книга распаковывается больше чем в %1 МиБ — слишком много для базы из 1001 предмета</translation>
    </message>
    <message>
        <source>%1: malformed XML at line %2: %3</source>
        <translation>%1: неправильный XML в строке %2: %3</translation>
    </message>
    <message>
        <source>not an xlsx workbook (it has no %1)</source>
        <translation>не книга xlsx (в ней нет %1)</translation>
    </message>
    <message>
        <source>the workbook has no sheet</source>
        <translation>в книге нет ни одного листа</translation>
    </message>
    <message>
        <source>the workbook names no part for its sheet %1</source>
        <translation>в книге не указана часть для ее листа %1</translation>
    </message>
    <message>
        <source>%1!%2: the cell names shared string %3, which the workbook lacks</source>
        <translation>%1!%2: ячейка ссылается на общую строку %3, которой в книге нет</translation>
    </message>
    <message>
        <source>elements nested more than %1 deep</source>
        <translation>элементы вложены более чем на %1 уровня</translation>
    </message>
</context>
<context>
    <name>XlsxWriter</name>
    <message>
        <source>cannot make a temporary file in %1</source>
        <translation>не удается создать временный файл в %1</translation>
    </message>
    <message>
        <source>libxlsxwriter could not start a workbook</source>
        <translation>libxlsxwriter не смог начать книгу</translation>
    </message>
</context>
</TS>
