<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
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
