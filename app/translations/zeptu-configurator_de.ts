<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>QtFileChooser</name>
    <message>
        <source>JSON configuration (*.json)</source>
        <translation>JSON-Konfiguration (*.json)</translation>
    </message>
    <message>
        <source>Configuration image (*.bin)</source>
        <translation>Konfigurationsabbild (*.bin)</translation>
    </message>
    <message>
        <source>Configuration files (*.json *.bin)</source>
        <translation>Konfigurationsdateien (*.json *.bin)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Open configuration</source>
        <translation>Konfiguration öffnen</translation>
    </message>
    <message>
        <source>Save configuration</source>
        <translation>Konfiguration speichern</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Device setup</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Weather station:</source>
        <translation>Wetterstation:</translation>
    </message>
    <message>
        <source>Weather service:</source>
        <translation>Wetterdienst:</translation>
    </message>
    <message>
        <source>Device IP: octet 1</source>
        <translation>Geräte-IP: Oktett 1</translation>
    </message>
    <message>
        <source>Device IP: octet 2</source>
        <translation>Geräte-IP: Oktett 2</translation>
    </message>
    <message>
        <source>Device IP: octet 3</source>
        <translation>Geräte-IP: Oktett 3</translation>
    </message>
    <message>
        <source>Device IP: octet 4</source>
        <translation>Geräte-IP: Oktett 4</translation>
    </message>
    <message>
        <source>Device IP:</source>
        <translation>Geräte-IP:</translation>
    </message>
    <message>
        <source>Device netmask: octet 1</source>
        <translation>Geräte-Netzmaske: Oktett 1</translation>
    </message>
    <message>
        <source>Device netmask: octet 2</source>
        <translation>Geräte-Netzmaske: Oktett 2</translation>
    </message>
    <message>
        <source>Device netmask: octet 3</source>
        <translation>Geräte-Netzmaske: Oktett 3</translation>
    </message>
    <message>
        <source>Device netmask: octet 4</source>
        <translation>Geräte-Netzmaske: Oktett 4</translation>
    </message>
    <message>
        <source>Device netmask:</source>
        <translation>Geräte-Netzmaske:</translation>
    </message>
    <message>
        <source>Device gateway: octet 1</source>
        <translation>Geräte-Gateway: Oktett 1</translation>
    </message>
    <message>
        <source>Device gateway: octet 2</source>
        <translation>Geräte-Gateway: Oktett 2</translation>
    </message>
    <message>
        <source>Device gateway: octet 3</source>
        <translation>Geräte-Gateway: Oktett 3</translation>
    </message>
    <message>
        <source>Device gateway: octet 4</source>
        <translation>Geräte-Gateway: Oktett 4</translation>
    </message>
    <message>
        <source>Device gateway:</source>
        <translation>Geräte-Gateway:</translation>
    </message>
    <message>
        <source>Date/time setup</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Upload PC system time on config save</source>
        <translation>PC-Zeit beim Speichern übertragen</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Jahr:</translation>
    </message>
    <message>
        <source>Month:</source>
        <translation>Monat:</translation>
    </message>
    <message>
        <source>Day:</source>
        <translation>Tag:</translation>
    </message>
    <message>
        <source>Hour:</source>
        <translation>Stunde:</translation>
    </message>
    <message>
        <source>Min:</source>
        <translation>Minute:</translation>
    </message>
    <message>
        <source>Station ID:</source>
        <translation>Stations-ID:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Server IP: octet 1</source>
        <translation>Server-IP: Oktett 1</translation>
    </message>
    <message>
        <source>Server IP: octet 2</source>
        <translation>Server-IP: Oktett 2</translation>
    </message>
    <message>
        <source>Server IP: octet 3</source>
        <translation>Server-IP: Oktett 3</translation>
    </message>
    <message>
        <source>Server IP: octet 4</source>
        <translation>Server-IP: Oktett 4</translation>
    </message>
    <message>
        <source>Server IP:</source>
        <translation>Server-IP:</translation>
    </message>
    <message>
        <source>Weather send rate [min]:</source>
        <translation>Sendeintervall [min]:</translation>
    </message>
    <message>
        <source>You should be a licensed radio amateur to use APRS-IS service.</source>
        <translation>Für den Dienst APRS-IS sollten Sie lizenzierter Funkamateur sein.</translation>
    </message>
    <message>
        <source>APRS-IS username:</source>
        <translation>APRS-IS-Benutzer:</translation>
    </message>
    <message>
        <source>APRS-IS password:</source>
        <translation>APRS-IS-Passwort:</translation>
    </message>
    <message>
        <source>APRS-IS servers:</source>
        <translation>APRS-IS-Server:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>IP1: octet 1</source>
        <translation>IP1: Oktett 1</translation>
    </message>
    <message>
        <source>IP1: octet 2</source>
        <translation>IP1: Oktett 2</translation>
    </message>
    <message>
        <source>IP1: octet 3</source>
        <translation>IP1: Oktett 3</translation>
    </message>
    <message>
        <source>IP1: octet 4</source>
        <translation>IP1: Oktett 4</translation>
    </message>
    <message>
        <source>IP1:</source>
        <translation>IP1:</translation>
    </message>
    <message>
        <source>IP1: port</source>
        <translation>IP1: Port</translation>
    </message>
    <message>
        <source>IP2: octet 1</source>
        <translation>IP2: Oktett 1</translation>
    </message>
    <message>
        <source>IP2: octet 2</source>
        <translation>IP2: Oktett 2</translation>
    </message>
    <message>
        <source>IP2: octet 3</source>
        <translation>IP2: Oktett 3</translation>
    </message>
    <message>
        <source>IP2: octet 4</source>
        <translation>IP2: Oktett 4</translation>
    </message>
    <message>
        <source>IP2:</source>
        <translation>IP2:</translation>
    </message>
    <message>
        <source>IP2: port</source>
        <translation>IP2: Port</translation>
    </message>
    <message>
        <source>IP3: octet 1</source>
        <translation>IP3: Oktett 1</translation>
    </message>
    <message>
        <source>IP3: octet 2</source>
        <translation>IP3: Oktett 2</translation>
    </message>
    <message>
        <source>IP3: octet 3</source>
        <translation>IP3: Oktett 3</translation>
    </message>
    <message>
        <source>IP3: octet 4</source>
        <translation>IP3: Oktett 4</translation>
    </message>
    <message>
        <source>IP3:</source>
        <translation>IP3:</translation>
    </message>
    <message>
        <source>IP3: port</source>
        <translation>IP3: Port</translation>
    </message>
    <message>
        <source>Latitude:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Longitude:</source>
        <translation>Länge:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Kommentar:</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>If you know any other web service which accepts weather data from the internet and you want to use it with our device, please let us know at: %1.</source>
        <extracomment>%1 is the e-mail address to write to.</extracomment>
        <translation>Wenn Sie einen anderen Webdienst kennen, der Wetterdaten aus dem Internet annimmt, und ihn mit unserem Gerät nutzen möchten, schreiben Sie uns bitte an: %1.</translation>
    </message>
    <message>
        <source>Status log</source>
        <translation>Statusprotokoll</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Configuration</source>
        <translation>&amp;Konfiguration</translation>
    </message>
    <message>
        <source>F&amp;irmware</source>
        <translation>F&amp;irmware</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Open configuration…</source>
        <translation>Konfiguration öffnen…</translation>
    </message>
    <message>
        <source>Save configuration as…</source>
        <translation>Konfiguration speichern unter…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Write to device</source>
        <translation>Auf das Gerät schreiben</translation>
    </message>
    <message>
        <source>Read from device</source>
        <translation>Vom Gerät lesen</translation>
    </message>
    <message>
        <source>Upgrade firmware</source>
        <translation>Firmware aktualisieren</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>Über Qt</translation>
    </message>
    <message>
        <source>Zeptu configurator v%1</source>
        <extracomment>The window&apos;s title; %1 is the program&apos;s version.</extracomment>
        <translation>Zeptu-Konfigurator v%1</translation>
    </message>
    <message>
        <source>Zeptu configurator %1
Configures the Zeptu weather-station interface over USB.
Licence: %2
%3
%4</source>
        <extracomment>%1 is the program&apos;s version, %2 its licence&apos;s name, %3 the copyright line, %4 the home page&apos;s address.</extracomment>
        <translation>Zeptu-Konfigurator %1
Konfiguriert die Zeptu-Wetterstationsschnittstelle über USB.
Lizenz: %2
%3
%4</translation>
    </message>
    <message>
        <source>About Zeptu configurator</source>
        <translation>Über den Zeptu-Konfigurator</translation>
    </message>
</context>
</TS>
