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
