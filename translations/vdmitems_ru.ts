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
        <translation>Показывает, проверяет, экспортирует, импортирует, сравнивает и сливает файл предметов редактора Items Base.</translation>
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
Для электронной таблицы используйте xlsx: открывая CSV, электронная таблица превращает
названия вроде 007, 3/4 или =SUM(A1) в числа, даты и формулы. CSV — для скриптов.

Import не записывает ничего, что удалило бы предмет базы или скрыло бы его за пустым
слотом: он сообщает об этом и завершается с кодом 1; --replace, --update и --renumber
говорят, что имеется в виду.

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
  vdmitems-tool import --backup=numbered items.csv   # сохраняет data/vdmitems.dat.~1~, ...
  vdmitems-tool diff backup/vdmitems.dat data/vdmitems.dat

Код выхода: 0 — успех; 1 — check нашел ошибки, import отклонил входные данные, diff нашел
различия или merge — конфликт; 2 — ошибка в командной строке или файл, который не удалось
прочитать или записать.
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
            <numerusform>%1 не записан: пропали бы %2 из его %n предмета, которых нет во входных данных (%3)</numerusform>
            <numerusform>%1 не записан: пропали бы %2 из его %n предметов, которых нет во входных данных (%3)</numerusform>
            <numerusform>%1 не записан: пропали бы %2 из его %n предметов, которых нет во входных данных (%3)</numerusform>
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
        <source>version %1 is not known; this tool reads version %2</source>
        <translation>версия %1 неизвестна; эта программа читает версию %2</translation>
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
