<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>Boxes</name>
    <message>
        <source>Open configuration</source>
        <extracomment>The caption of the box that says why a configuration file was not opened.</extracomment>
        <translation>Otwórz konfigurację</translation>
    </message>
    <message>
        <source>Save configuration</source>
        <extracomment>The caption of the box that says why a configuration file was not saved.</extracomment>
        <translation>Zapisz konfigurację</translation>
    </message>
    <message>
        <source>File open error.</source>
        <extracomment>The text and the caption of the box for a firmware file that cannot be opened.</extracomment>
        <translation>Błąd otwarcia pliku.</translation>
    </message>
    <message>
        <source>File open error</source>
        <translation>Błąd otwarcia pliku</translation>
    </message>
    <message>
        <source>Firmware file error.</source>
        <extracomment>The box for a firmware file larger than the device takes; its caption says why.</extracomment>
        <translation>Błąd pliku firmware.</translation>
    </message>
    <message>
        <source>File to long.</source>
        <translation>Plik jest za długi.</translation>
    </message>
    <message>
        <source>File is empty.</source>
        <translation>Plik jest pusty.</translation>
    </message>
    <message>
        <source>File read error.</source>
        <translation>Błąd odczytu pliku.</translation>
    </message>
    <message>
        <source>File read error</source>
        <translation>Błąd odczytu pliku</translation>
    </message>
    <message>
        <source>This file is a Zeptu configuration (JSON), not firmware; nothing was sent.
To put it on the Zeptu, open it with File &gt; Open configuration and choose Configuration &gt; Write to device.</source>
        <extracomment>A configuration file chosen as firmware; the menu names are those of the window.</extracomment>
        <translation>Ten plik to konfiguracja Zeptu (JSON), a nie firmware; nic nie zostało wysłane.
Aby zapisać ją w Zeptu, otwórz ją poleceniem Plik &gt; Otwórz konfigurację i wybierz Konfiguracja &gt; Zapisz w urządzeniu.</translation>
    </message>
    <message>
        <source>This file is a Zeptu configuration image, not firmware; nothing was sent.
To put it on the Zeptu, open it with File &gt; Open configuration and choose Configuration &gt; Write to device.</source>
        <extracomment>A configuration image chosen as firmware; the menu names are those of the window.</extracomment>
        <translation>Ten plik to obraz konfiguracji Zeptu, a nie firmware; nic nie zostało wysłane.
Aby zapisać go w Zeptu, otwórz go poleceniem Plik &gt; Otwórz konfigurację i wybierz Konfiguracja &gt; Zapisz w urządzeniu.</translation>
    </message>
    <message>
        <source>Not a firmware file</source>
        <translation>To nie jest plik firmware</translation>
    </message>
    <message>
        <source>Information</source>
        <extracomment>The caption of the box that names a refused field.</extracomment>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Firmware version: %1</source>
        <extracomment>The version box; %1 is the version number, such as 1.03.</extracomment>
        <translation>Wersja firmware: %1</translation>
    </message>
</context>
<context>
    <name>ConfigurationFile</name>
    <message>
        <source>%1: unknown key (did you mean &apos;%2&apos;?)</source>
        <extracomment>%1 is the key as the file has it, %2 the key of this program&apos;s format nearest to it.</extracomment>
        <translation>%1: nieznany klucz (czy chodziło o &apos;%2&apos;?)</translation>
    </message>
    <message>
        <source>%1: unknown key</source>
        <extracomment>%1 is the key as the file has it.</extracomment>
        <translation>%1: nieznany klucz</translation>
    </message>
    <message>
        <source>%1: must be an object</source>
        <extracomment>%1 is a group&apos;s key, such as aprsIs.</extracomment>
        <translation>%1: musi być obiektem</translation>
    </message>
    <message>
        <source>%1: must be &quot;%2&quot;</source>
        <extracomment>%1 is the key &quot;format&quot;, %2 the name of this program&apos;s format; both stay as they are.</extracomment>
        <translation>%1: musi mieć wartość &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1: %2 is not supported (this program reads version %3)</source>
        <extracomment>%1 is the key &quot;version&quot;, %2 the file&apos;s version, %3 the version this program reads.</extracomment>
        <translation>%1: wersja %2 nie jest obsługiwana (ten program odczytuje wersję %3)</translation>
    </message>
    <message>
        <source>%1: only a password can be withheld</source>
        <extracomment>%1 is the key&apos;s path in the file. &quot;Withheld&quot; as in a file made without its passwords.</extracomment>
        <translation>%1: pominąć można tylko hasło</translation>
    </message>
    <message>
        <source>%1: must be an item text or null</source>
        <extracomment>%1 is the key&apos;s path in the file; null is the JSON word, as it is.</extracomment>
        <translation>%1: musi być tekstem pozycji z listy lub null</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not one of %3</source>
        <extracomment>%1 is the key&apos;s path in the file, %2 the file&apos;s text, %3 the texts it may have, each in quotes.</extracomment>
        <translation>%1: &quot;%2&quot; nie należy do %3</translation>
    </message>
    <message>
        <source>%1: must be true or false</source>
        <extracomment>%1 is the key&apos;s path in the file; true and false are JSON&apos;s words, as they are.</extracomment>
        <translation>%1: musi mieć wartość true lub false</translation>
    </message>
    <message>
        <source>%1: must be an address text</source>
        <extracomment>%1 is the key&apos;s path in the file.</extracomment>
        <translation>%1: musi być tekstem adresu</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not an address of four dotted numbers (e.g. 192.168.2.2)</source>
        <extracomment>%1 is the key&apos;s path in the file, %2 the file&apos;s text.</extracomment>
        <translation>%1: &quot;%2&quot; nie jest adresem z czterech liczb rozdzielonych kropkami (np. 192.168.2.2)</translation>
    </message>
    <message>
        <source>%1: must be a whole number or null</source>
        <extracomment>%1 is the key&apos;s path in the file; null is the JSON word, as it is.</extracomment>
        <translation>%1: musi być liczbą całkowitą lub null</translation>
    </message>
    <message>
        <source>%1: %2 is out of range</source>
        <extracomment>%1 is the key&apos;s path in the file, %2 the file&apos;s number.</extracomment>
        <translation>%1: %2 jest spoza zakresu</translation>
    </message>
    <message>
        <source>%1: the password was withheld when this file was made, so it cannot be written back; make a complete backup with &apos;zeptu read -o FILE&apos; (or print it with --show-secrets)</source>
        <extracomment>%1 is the password&apos;s key in the file. &apos;zeptu read -o FILE&apos; and --show-secrets are commands: keep them as they are.</extracomment>
        <translation>%1: hasło pominięto przy tworzeniu tego pliku, więc nie można go zapisać z powrotem; zrób pełną kopię poleceniem &apos;zeptu read -o FILE&apos; (albo wypisz ją z --show-secrets)</translation>
    </message>
    <message>
        <source>%1: must be a text</source>
        <extracomment>%1 is the key&apos;s path in the file.</extracomment>
        <translation>%1: musi być tekstem</translation>
    </message>
    <message>
        <source>%1: a server row needs both %2 and %3 (or neither)</source>
        <extracomment>%1 is the key&apos;s path in the file, %2 and %3 the keys of a server row&apos;s address and port.</extracomment>
        <translation>%1: wiersz serwera wymaga zarówno %2, jak i %3 (albo żadnego z nich)</translation>
    </message>
    <message>
        <source>%1: must be a whole number</source>
        <extracomment>%1 is the key&apos;s path in the file.</extracomment>
        <translation>%1: musi być liczbą całkowitą</translation>
    </message>
    <message>
        <source>%1: appears more than once</source>
        <extracomment>%1 is the key&apos;s path in the file, such as aprsIs.comment.</extracomment>
        <translation>%1: występuje więcej niż raz</translation>
    </message>
    <message>
        <source>%1: nested deeper than %2 levels</source>
        <extracomment>%1 is where in the file (a key&apos;s path, or &quot;configuration file&quot;), %2 the most levels of nesting a file may have.</extracomment>
        <translation>%1: zagnieżdżenie głębsze niż %2 poziomów</translation>
    </message>
    <message>
        <source>%1: not valid JSON (%2)</source>
        <extracomment>%1 is where in the file (a key&apos;s path, or &quot;configuration file&quot;), %2 the JSON reader&apos;s reason, in English.</extracomment>
        <translation>%1: niepoprawny JSON (%2)</translation>
    </message>
    <message>
        <source>%1: not valid JSON at line %2, column %3 (%4)</source>
        <extracomment>%1 is where in the file (a key&apos;s path, or &quot;configuration file&quot;), %2 and %3 the line and column, %4 the JSON reader&apos;s reason, in English.</extracomment>
        <translation>%1: niepoprawny JSON w wierszu %2, kolumnie %3 (%4)</translation>
    </message>
    <message>
        <source>%1: a number out of range at line %2, column %3</source>
        <extracomment>%1 is where in the file (a key&apos;s path, or &quot;configuration file&quot;), %2 and %3 the line and column where the number starts.</extracomment>
        <translation>%1: liczba spoza zakresu w wierszu %2, kolumnie %3</translation>
    </message>
    <message>
        <source>%1: a number out of range</source>
        <extracomment>%1 is where in the file (a key&apos;s path, or &quot;configuration file&quot;).</extracomment>
        <translation>%1: liczba spoza zakresu</translation>
    </message>
    <message>
        <source>%1: a value of the wrong type at line %2, column %3</source>
        <extracomment>%1 is where in the file (a key&apos;s path, or &quot;configuration file&quot;), %2 and %3 the line and column.</extracomment>
        <translation>%1: wartość niewłaściwego typu w wierszu %2, kolumnie %3</translation>
    </message>
    <message>
        <source>%1: a value of the wrong type</source>
        <extracomment>%1 is where in the file (a key&apos;s path, or &quot;configuration file&quot;).</extracomment>
        <translation>%1: wartość niewłaściwego typu</translation>
    </message>
    <message>
        <source>%1: a value this program cannot read at line %2, column %3</source>
        <extracomment>%1 is where in the file (a key&apos;s path, or &quot;configuration file&quot;), %2 and %3 the line and column.</extracomment>
        <translation>%1: wartość, której ten program nie potrafi odczytać, w wierszu %2, kolumnie %3</translation>
    </message>
    <message>
        <source>%1: a value this program cannot read</source>
        <extracomment>%1 is where in the file (a key&apos;s path, or &quot;configuration file&quot;).</extracomment>
        <translation>%1: wartość, której ten program nie potrafi odczytać</translation>
    </message>
    <message>
        <source>configuration file</source>
        <extracomment>Names the whole configuration file in a refusal that is about none of its keys, as in &quot;configuration file: not valid JSON at line 1, column 1 (...)&quot;.</extracomment>
        <translation>plik konfiguracji</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 names what is refused: a file&apos;s path, a key&apos;s path in the file (such as aprsIs.server1Port) or &quot;configuration file&quot;; %2 says why.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>not a configuration image: %1 bytes, an image has %2</source>
        <extracomment>%1 is the file&apos;s size, %2 the size of every image.</extracomment>
        <translation>to nie jest obraz konfiguracji: %1 bajtów, a obraz ma %2</translation>
    </message>
    <message>
        <source>the checksum does not match: the image is damaged</source>
        <translation>suma kontrolna się nie zgadza: obraz jest uszkodzony</translation>
    </message>
    <message>
        <source>%1: not a JSON object</source>
        <extracomment>%1 is &quot;configuration file&quot;.</extracomment>
        <translation>%1: to nie jest obiekt JSON</translation>
    </message>
    <message>
        <source>%1: a NUL byte at line %2, column %3; a configuration file is text</source>
        <extracomment>%1 is &quot;configuration file&quot;, %2 and %3 the line and column of the NUL byte.</extracomment>
        <translation>%1: bajt NUL w wierszu %2, kolumnie %3; plik konfiguracji jest plikiem tekstowym</translation>
    </message>
</context>
<context>
    <name>FieldMessages</name>
    <message>
        <source>(%1) %2 - range error (%3 - %4).</source>
        <extracomment>A number out of its range. %1 is the page, %2 the field, %3 and %4 the smallest and the largest value.</extracomment>
        <translation>(%1) %2 - wartość spoza zakresu (%3 - %4).</translation>
    </message>
    <message>
        <source>(%1) %2 - syntax error (ex. %3).</source>
        <extracomment>A latitude or longitude not in its pattern. %1 is the page, %2 the field, %3 a valid value such as 5005.70N.</extracomment>
        <translation>(%1) %2 - błędny format (np. %3).</translation>
    </message>
    <message>
        <source>(%1) %2 - forbidden characters.</source>
        <extracomment>A character the device cannot store. %1 is the page, %2 the field.</extracomment>
        <translation>(%1) %2 - niedozwolone znaki.</translation>
    </message>
    <message>
        <source>(%1) %2 - too long (max %3 characters).</source>
        <extracomment>%1 is the page, %2 the field, %3 the most characters it holds.</extracomment>
        <translation>(%1) %2 - za długi tekst (maks. %3 znaków).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is the text typed into a numeric field, as typed.</extracomment>
        <translation>&apos;%1&apos; nie jest poprawną liczbą całkowitą</translation>
    </message>
</context>
<context>
    <name>Fields</name>
    <message>
        <source>Device IP</source>
        <translation>Adres IP</translation>
    </message>
    <message>
        <source>Device netmask</source>
        <translation>Maska podsieci</translation>
    </message>
    <message>
        <source>Device gateway</source>
        <translation>Brama</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Rok</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Miesiąc</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dzień</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Godzina</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Minuta</translation>
    </message>
    <message>
        <source>Station ID</source>
        <translation>ID stacji</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Server IP</source>
        <translation>IP serwera</translation>
    </message>
    <message>
        <source>Weather send rate</source>
        <translation>Interwał wysyłania</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Użytkownik</translation>
    </message>
    <message>
        <source>Server IP1</source>
        <translation>IP serwera 1</translation>
    </message>
    <message>
        <source>Server Port 1</source>
        <translation>Port serwera 1</translation>
    </message>
    <message>
        <source>Server IP2</source>
        <translation>IP serwera 2</translation>
    </message>
    <message>
        <source>Server Port 2</source>
        <translation>Port serwera 2</translation>
    </message>
    <message>
        <source>Server IP3</source>
        <translation>IP serwera 3</translation>
    </message>
    <message>
        <source>Server Port 3</source>
        <translation>Port serwera 3</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Szerokość</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Długość</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Komentarz</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason it cannot be used.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: no temporary file could be made beside it</source>
        <extracomment>%1 is the path of the file being saved.</extracomment>
        <translation>%1: nie udało się utworzyć obok niego pliku tymczasowego</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <extracomment>%1 is the file&apos;s path; it names a folder, a device or the like.</extracomment>
        <translation>%1: to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>%1: cannot be opened</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>%1: nie można otworzyć pliku</translation>
    </message>
    <message>
        <source>%1: too large (more than %2 bytes)</source>
        <extracomment>%1 is the file&apos;s path, %2 the most bytes such a file may have.</extracomment>
        <translation>%1: plik jest za duży (ponad %2 bajtów)</translation>
    </message>
    <message>
        <source>%1: cannot be read</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>%1: nie można odczytać pliku</translation>
    </message>
    <message>
        <source>%1: a folder; give a file name</source>
        <extracomment>%1 is the path given to save to, which names a folder.</extracomment>
        <translation>%1: to folder; podaj nazwę pliku</translation>
    </message>
</context>
<context>
    <name>QtFileChooser</name>
    <message>
        <source>JSON configuration (*.json)</source>
        <translation>Konfiguracja JSON (*.json)</translation>
    </message>
    <message>
        <source>Configuration image (*.bin)</source>
        <translation>Obraz konfiguracji (*.bin)</translation>
    </message>
    <message>
        <source>Configuration files (*.json *.bin)</source>
        <translation>Pliki konfiguracji (*.json *.bin)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Open configuration</source>
        <translation>Otwórz konfigurację</translation>
    </message>
    <message>
        <source>Save configuration</source>
        <translation>Zapisz konfigurację</translation>
    </message>
</context>
<context>
    <name>StatusLog</name>
    <message>
        <source>Eeprom read success.</source>
        <translation>Odczyt pamięci EEPROM zakończony powodzeniem.</translation>
    </message>
    <message>
        <source>Eeprom checksum error. Please reload configuration.</source>
        <translation>Błąd sumy kontrolnej pamięci EEPROM. Zapisz konfigurację ponownie.</translation>
    </message>
    <message>
        <source>Eeprom read incomplete. Please reload configuration.</source>
        <extracomment>A read that stopped before every page holding the settings arrived.</extracomment>
        <translation>Odczyt pamięci EEPROM niepełny. Zapisz konfigurację ponownie.</translation>
    </message>
    <message>
        <source>Verify success</source>
        <translation>Weryfikacja zakończona powodzeniem</translation>
    </message>
    <message>
        <source>Verify error: page %1/%2 differs from what was written</source>
        <extracomment>%1 is the page&apos;s number, %2 the number of pages.</extracomment>
        <translation>Błąd weryfikacji: strona %1/%2 różni się od zapisanej</translation>
    </message>
    <message>
        <source>Configuration loaded from %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Wczytano konfigurację z %1</translation>
    </message>
    <message>
        <source>Configuration saved to %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Zapisano konfigurację w %1</translation>
    </message>
    <message>
        <source> - install the udev rule %1, see man zeptu-configurator</source>
        <extracomment>Follows &quot;Zeptu could not be opened: &lt;the system&apos;s reason&gt;&quot;; %1 is the rule&apos;s file.</extracomment>
        <translation> - zainstaluj regułę udev %1, zob. man zeptu-configurator</translation>
    </message>
    <message>
        <source>Zeptu found, vid: Vid_0483, pid: A049</source>
        <extracomment>The device&apos;s vendor and product numbers are its own: they stay as they are.</extracomment>
        <translation>Znaleziono Zeptu, vid: Vid_0483, pid: A049</translation>
    </message>
    <message>
        <source>The Zeptu is in use by another program.</source>
        <translation>Zeptu jest używane przez inny program.</translation>
    </message>
    <message>
        <source>Zeptu could not be opened: %1%2</source>
        <extracomment>%1 is the system&apos;s reason, %2 a hint on what to do, or nothing.</extracomment>
        <translation>Nie można otworzyć Zeptu: %1%2</translation>
    </message>
    <message>
        <source>Zeptu could not be opened: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Nie można otworzyć Zeptu: %1</translation>
    </message>
    <message>
        <source>HID layer error: %1</source>
        <extracomment>%1 is the reason the system&apos;s HID layer gave.</extracomment>
        <translation>Błąd warstwy HID: %1</translation>
    </message>
    <message>
        <source>Zeptu not found.</source>
        <translation>Nie znaleziono Zeptu.</translation>
    </message>
    <message>
        <source>Page written: %1/%2</source>
        <extracomment>%1 is the page&apos;s number, %2 the number of pages.</extracomment>
        <translation>Zapisano stronę: %1/%2</translation>
    </message>
    <message>
        <source>Page write error: %1/%2</source>
        <translation>Błąd zapisu strony: %1/%2</translation>
    </message>
    <message>
        <source>Eeprom write success</source>
        <translation>Zapis pamięci EEPROM zakończony powodzeniem</translation>
    </message>
    <message>
        <source>Page read: %1/%2</source>
        <translation>Odczytano stronę: %1/%2</translation>
    </message>
    <message>
        <source>Page read error: %1/%2</source>
        <translation>Błąd odczytu strony: %1/%2</translation>
    </message>
    <message>
        <source>Firmware upgrade success</source>
        <translation>Aktualizacja firmware zakończona powodzeniem</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Device setup</source>
        <translation>Urządzenie</translation>
    </message>
    <message>
        <source>Weather station:</source>
        <translation>Stacja pogodowa:</translation>
    </message>
    <message>
        <source>Weather service:</source>
        <translation>Serwis pogodowy:</translation>
    </message>
    <message>
        <source>Device IP: octet 1</source>
        <translation>Adres IP: oktet 1</translation>
    </message>
    <message>
        <source>Device IP: octet 2</source>
        <translation>Adres IP: oktet 2</translation>
    </message>
    <message>
        <source>Device IP: octet 3</source>
        <translation>Adres IP: oktet 3</translation>
    </message>
    <message>
        <source>Device IP: octet 4</source>
        <translation>Adres IP: oktet 4</translation>
    </message>
    <message>
        <source>Device IP:</source>
        <translation>Adres IP:</translation>
    </message>
    <message>
        <source>Device netmask: octet 1</source>
        <translation>Maska podsieci: oktet 1</translation>
    </message>
    <message>
        <source>Device netmask: octet 2</source>
        <translation>Maska podsieci: oktet 2</translation>
    </message>
    <message>
        <source>Device netmask: octet 3</source>
        <translation>Maska podsieci: oktet 3</translation>
    </message>
    <message>
        <source>Device netmask: octet 4</source>
        <translation>Maska podsieci: oktet 4</translation>
    </message>
    <message>
        <source>Device netmask:</source>
        <translation>Maska podsieci:</translation>
    </message>
    <message>
        <source>Device gateway: octet 1</source>
        <translation>Brama: oktet 1</translation>
    </message>
    <message>
        <source>Device gateway: octet 2</source>
        <translation>Brama: oktet 2</translation>
    </message>
    <message>
        <source>Device gateway: octet 3</source>
        <translation>Brama: oktet 3</translation>
    </message>
    <message>
        <source>Device gateway: octet 4</source>
        <translation>Brama: oktet 4</translation>
    </message>
    <message>
        <source>Device gateway:</source>
        <translation>Brama:</translation>
    </message>
    <message>
        <source>Date/time setup</source>
        <translation>Data i godzina</translation>
    </message>
    <message>
        <source>Upload PC system time on config save</source>
        <translation>Wyślij czas komputera przy zapisie</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Rok:</translation>
    </message>
    <message>
        <source>Month:</source>
        <translation>Miesiąc:</translation>
    </message>
    <message>
        <source>Day:</source>
        <translation>Dzień:</translation>
    </message>
    <message>
        <source>Hour:</source>
        <translation>Godzina:</translation>
    </message>
    <message>
        <source>Min:</source>
        <translation>Minuta:</translation>
    </message>
    <message>
        <source>Station ID:</source>
        <translation>ID stacji:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>Server IP: octet 1</source>
        <translation>IP serwera: oktet 1</translation>
    </message>
    <message>
        <source>Server IP: octet 2</source>
        <translation>IP serwera: oktet 2</translation>
    </message>
    <message>
        <source>Server IP: octet 3</source>
        <translation>IP serwera: oktet 3</translation>
    </message>
    <message>
        <source>Server IP: octet 4</source>
        <translation>IP serwera: oktet 4</translation>
    </message>
    <message>
        <source>Server IP:</source>
        <translation>IP serwera:</translation>
    </message>
    <message>
        <source>Weather send rate [min]:</source>
        <translation>Interwał wysyłania [min]:</translation>
    </message>
    <message>
        <source>You should be a licensed radio amateur to use APRS-IS service.</source>
        <translation>Do korzystania z usługi APRS-IS potrzebne są uprawnienia krótkofalowca.</translation>
    </message>
    <message>
        <source>APRS-IS username:</source>
        <translation>Użytkownik APRS-IS:</translation>
    </message>
    <message>
        <source>APRS-IS password:</source>
        <translation>Hasło APRS-IS:</translation>
    </message>
    <message>
        <source>APRS-IS servers:</source>
        <translation>Serwery APRS-IS:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>IP1: octet 1</source>
        <translation>IP1: oktet 1</translation>
    </message>
    <message>
        <source>IP1: octet 2</source>
        <translation>IP1: oktet 2</translation>
    </message>
    <message>
        <source>IP1: octet 3</source>
        <translation>IP1: oktet 3</translation>
    </message>
    <message>
        <source>IP1: octet 4</source>
        <translation>IP1: oktet 4</translation>
    </message>
    <message>
        <source>IP1:</source>
        <translation>IP1:</translation>
    </message>
    <message>
        <source>IP1: port</source>
        <translation>IP1: port</translation>
    </message>
    <message>
        <source>IP2: octet 1</source>
        <translation>IP2: oktet 1</translation>
    </message>
    <message>
        <source>IP2: octet 2</source>
        <translation>IP2: oktet 2</translation>
    </message>
    <message>
        <source>IP2: octet 3</source>
        <translation>IP2: oktet 3</translation>
    </message>
    <message>
        <source>IP2: octet 4</source>
        <translation>IP2: oktet 4</translation>
    </message>
    <message>
        <source>IP2:</source>
        <translation>IP2:</translation>
    </message>
    <message>
        <source>IP2: port</source>
        <translation>IP2: port</translation>
    </message>
    <message>
        <source>IP3: octet 1</source>
        <translation>IP3: oktet 1</translation>
    </message>
    <message>
        <source>IP3: octet 2</source>
        <translation>IP3: oktet 2</translation>
    </message>
    <message>
        <source>IP3: octet 3</source>
        <translation>IP3: oktet 3</translation>
    </message>
    <message>
        <source>IP3: octet 4</source>
        <translation>IP3: oktet 4</translation>
    </message>
    <message>
        <source>IP3:</source>
        <translation>IP3:</translation>
    </message>
    <message>
        <source>IP3: port</source>
        <translation>IP3: port</translation>
    </message>
    <message>
        <source>Latitude:</source>
        <translation>Szerokość:</translation>
    </message>
    <message>
        <source>Longitude:</source>
        <translation>Długość:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Komentarz:</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Inne</translation>
    </message>
    <message>
        <source>If you know any other web service which accepts weather data from the internet and you want to use it with our device, please let us know at: %1.</source>
        <extracomment>%1 is the e-mail address to write to.</extracomment>
        <translation>Jeśli znasz inny serwis internetowy, który przyjmuje dane pogodowe, i chcesz go używać z naszym urządzeniem, daj nam znać: %1.</translation>
    </message>
    <message>
        <source>Status log</source>
        <translation>Dziennik stanu</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Postęp</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Configuration</source>
        <translation>&amp;Konfiguracja</translation>
    </message>
    <message>
        <source>F&amp;irmware</source>
        <translation>&amp;Firmware</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Open configuration…</source>
        <translation>Otwórz konfigurację…</translation>
    </message>
    <message>
        <source>Save configuration as…</source>
        <translation>Zapisz konfigurację jako…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Write to device</source>
        <translation>Zapisz w urządzeniu</translation>
    </message>
    <message>
        <source>Read from device</source>
        <translation>Odczytaj z urządzenia</translation>
    </message>
    <message>
        <source>Upgrade firmware</source>
        <translation>Aktualizuj firmware</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>O Qt</translation>
    </message>
    <message>
        <source>Zeptu configurator v%1</source>
        <extracomment>The window&apos;s title; %1 is the program&apos;s version.</extracomment>
        <translation>Konfigurator Zeptu v%1</translation>
    </message>
    <message>
        <source>Zeptu configurator %1
Configures the Zeptu weather-station interface over USB.
Licence: %2
%3
%4</source>
        <extracomment>%1 is the program&apos;s version, %2 its licence&apos;s name, %3 the copyright line, %4 the home page&apos;s address.</extracomment>
        <translation>Konfigurator Zeptu %1
Konfiguruje interfejs stacji pogodowej Zeptu przez USB.
Licencja: %2
%3
%4</translation>
    </message>
    <message>
        <source>About Zeptu configurator</source>
        <translation>O konfiguratorze Zeptu</translation>
    </message>
</context>
</TS>
