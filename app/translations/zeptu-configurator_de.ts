<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Boxes</name>
    <message>
        <source>Open configuration</source>
        <extracomment>The caption of the box that says why a configuration file was not opened.</extracomment>
        <translation>Konfiguration öffnen</translation>
    </message>
    <message>
        <source>Save configuration</source>
        <extracomment>The caption of the box that says why a configuration file was not saved.</extracomment>
        <translation>Konfiguration speichern</translation>
    </message>
    <message>
        <source>File open error.</source>
        <extracomment>The text and the caption of the box for a firmware file that cannot be opened.</extracomment>
        <translation>Fehler beim Öffnen der Datei.</translation>
    </message>
    <message>
        <source>File open error</source>
        <translation>Fehler beim Öffnen der Datei</translation>
    </message>
    <message>
        <source>Firmware file error.</source>
        <extracomment>The box for a firmware file larger than the device takes; its caption says why.</extracomment>
        <translation>Fehler in der Firmware-Datei.</translation>
    </message>
    <message>
        <source>File to long.</source>
        <translation>Datei ist zu lang.</translation>
    </message>
    <message>
        <source>File is empty.</source>
        <translation>Datei ist leer.</translation>
    </message>
    <message>
        <source>File read error.</source>
        <translation>Fehler beim Lesen der Datei.</translation>
    </message>
    <message>
        <source>File read error</source>
        <translation>Fehler beim Lesen der Datei</translation>
    </message>
    <message>
        <source>This file is a Zeptu configuration (JSON), not firmware; nothing was sent.
To put it on the Zeptu, open it with File &gt; Open configuration and choose Configuration &gt; Write to device.</source>
        <extracomment>A configuration file chosen as firmware; the menu names are those of the window.</extracomment>
        <translation>Diese Datei ist eine Zeptu-Konfiguration (JSON), keine Firmware; es wurde nichts gesendet.
Um sie auf das Zeptu zu bringen, öffnen Sie sie mit Datei &gt; Konfiguration öffnen und wählen Sie Konfiguration &gt; Auf das Gerät schreiben.</translation>
    </message>
    <message>
        <source>This file is a Zeptu configuration image, not firmware; nothing was sent.
To put it on the Zeptu, open it with File &gt; Open configuration and choose Configuration &gt; Write to device.</source>
        <extracomment>A configuration image chosen as firmware; the menu names are those of the window.</extracomment>
        <translation>Diese Datei ist ein Zeptu-Konfigurationsabbild, keine Firmware; es wurde nichts gesendet.
Um es auf das Zeptu zu bringen, öffnen Sie es mit Datei &gt; Konfiguration öffnen und wählen Sie Konfiguration &gt; Auf das Gerät schreiben.</translation>
    </message>
    <message>
        <source>Not a firmware file</source>
        <translation>Keine Firmware-Datei</translation>
    </message>
    <message>
        <source>Information</source>
        <extracomment>The caption of the box that names a refused field.</extracomment>
        <translation>Information</translation>
    </message>
    <message>
        <source>Firmware version: %1</source>
        <extracomment>The version box; %1 is the version number, such as 1.03.</extracomment>
        <translation>Firmware-Version: %1</translation>
    </message>
</context>
<context>
    <name>ConfigurationFile</name>
    <message>
        <source>%1: unknown key (did you mean &apos;%2&apos;?)</source>
        <extracomment>%1 is the key as the file has it, %2 the key of this program&apos;s format nearest to it.</extracomment>
        <translation>%1: unbekannter Schlüssel (meinten Sie &apos;%2&apos;?)</translation>
    </message>
    <message>
        <source>%1: unknown key</source>
        <extracomment>%1 is the key as the file has it.</extracomment>
        <translation>%1: unbekannter Schlüssel</translation>
    </message>
    <message>
        <source>%1: must be an object</source>
        <extracomment>%1 is a group&apos;s key, such as aprsIs.</extracomment>
        <translation>%1: muss ein Objekt sein</translation>
    </message>
    <message>
        <source>%1: must be &quot;%2&quot;</source>
        <extracomment>%1 is the key &quot;format&quot;, %2 the name of this program&apos;s format; both stay as they are.</extracomment>
        <translation>%1: muss &quot;%2&quot; sein</translation>
    </message>
    <message>
        <source>%1: %2 is not supported (this program reads version %3)</source>
        <extracomment>%1 is the key &quot;version&quot;, %2 the file&apos;s version, %3 the version this program reads.</extracomment>
        <translation>%1: Version %2 wird nicht unterstützt (dieses Programm liest Version %3)</translation>
    </message>
    <message>
        <source>%1: only a password can be withheld</source>
        <extracomment>%1 is the key&apos;s path in the file. &quot;Withheld&quot; as in a file made without its passwords.</extracomment>
        <translation>%1: nur ein Passwort kann ausgelassen werden</translation>
    </message>
    <message>
        <source>%1: must be an item text or null</source>
        <extracomment>%1 is the key&apos;s path in the file; null is the JSON word, as it is.</extracomment>
        <translation>%1: muss der Text eines Listeneintrags oder null sein</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not one of %3</source>
        <extracomment>%1 is the key&apos;s path in the file, %2 the file&apos;s text, %3 the texts it may have, each in quotes.</extracomment>
        <translation>%1: &quot;%2&quot; ist keiner von %3</translation>
    </message>
    <message>
        <source>%1: must be true or false</source>
        <extracomment>%1 is the key&apos;s path in the file; true and false are JSON&apos;s words, as they are.</extracomment>
        <translation>%1: muss true oder false sein</translation>
    </message>
    <message>
        <source>%1: must be an address text</source>
        <extracomment>%1 is the key&apos;s path in the file.</extracomment>
        <translation>%1: muss eine Adresse als Text sein</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not an address of four dotted numbers (e.g. 192.168.2.2)</source>
        <extracomment>%1 is the key&apos;s path in the file, %2 the file&apos;s text.</extracomment>
        <translation>%1: &quot;%2&quot; ist keine Adresse aus vier durch Punkte getrennten Zahlen (z. B. 192.168.2.2)</translation>
    </message>
    <message>
        <source>%1: must be a whole number or null</source>
        <extracomment>%1 is the key&apos;s path in the file; null is the JSON word, as it is.</extracomment>
        <translation>%1: muss eine ganze Zahl oder null sein</translation>
    </message>
    <message>
        <source>%1: %2 is out of range</source>
        <extracomment>%1 is the key&apos;s path in the file, %2 the file&apos;s number.</extracomment>
        <translation>%1: %2 liegt außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>%1: the password was withheld when this file was made, so it cannot be written back; make a complete backup with &apos;zeptu read -o FILE&apos; (or print it with --show-secrets)</source>
        <extracomment>%1 is the password&apos;s key in the file. &apos;zeptu read -o FILE&apos; and --show-secrets are commands: keep them as they are.</extracomment>
        <translation>%1: das Passwort wurde beim Erstellen dieser Datei ausgelassen, daher kann sie nicht zurückgeschrieben werden; erstellen Sie eine vollständige Sicherung mit &apos;zeptu read -o FILE&apos; (oder geben Sie sie mit --show-secrets aus)</translation>
    </message>
    <message>
        <source>%1: must be a text</source>
        <extracomment>%1 is the key&apos;s path in the file.</extracomment>
        <translation>%1: muss ein Text sein</translation>
    </message>
    <message>
        <source>%1: a server row needs both %2 and %3 (or neither)</source>
        <extracomment>%1 is the key&apos;s path in the file, %2 and %3 the keys of a server row&apos;s address and port.</extracomment>
        <translation>%1: eine Serverzeile braucht sowohl %2 als auch %3 (oder keines von beiden)</translation>
    </message>
    <message>
        <source>%1: must be a whole number</source>
        <extracomment>%1 is the key&apos;s path in the file.</extracomment>
        <translation>%1: muss eine ganze Zahl sein</translation>
    </message>
    <message>
        <source>%1: appears more than once</source>
        <extracomment>%1 is the key&apos;s path in the file, such as aprsIs.comment.</extracomment>
        <translation>%1: kommt mehrfach vor</translation>
    </message>
    <message>
        <source>%1: nested deeper than %2 levels</source>
        <extracomment>%1 is where in the file (a key&apos;s path, or &quot;configuration file&quot;), %2 the most levels of nesting a file may have.</extracomment>
        <translation>%1: tiefer als %2 Ebenen verschachtelt</translation>
    </message>
    <message>
        <source>%1: not valid JSON (%2)</source>
        <extracomment>%1 is where in the file (a key&apos;s path, or &quot;configuration file&quot;), %2 the JSON reader&apos;s reason, in English.</extracomment>
        <translation>%1: kein gültiges JSON (%2)</translation>
    </message>
    <message>
        <source>%1: not valid JSON at line %2, column %3 (%4)</source>
        <extracomment>%1 is where in the file (a key&apos;s path, or &quot;configuration file&quot;), %2 and %3 the line and column, %4 the JSON reader&apos;s reason, in English.</extracomment>
        <translation>%1: kein gültiges JSON in Zeile %2, Spalte %3 (%4)</translation>
    </message>
    <message>
        <source>%1: a number out of range at line %2, column %3</source>
        <extracomment>%1 is where in the file (a key&apos;s path, or &quot;configuration file&quot;), %2 and %3 the line and column where the number starts.</extracomment>
        <translation>%1: eine Zahl außerhalb des Bereichs in Zeile %2, Spalte %3</translation>
    </message>
    <message>
        <source>%1: a number out of range</source>
        <extracomment>%1 is where in the file (a key&apos;s path, or &quot;configuration file&quot;).</extracomment>
        <translation>%1: eine Zahl außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>%1: a value of the wrong type at line %2, column %3</source>
        <extracomment>%1 is where in the file (a key&apos;s path, or &quot;configuration file&quot;), %2 and %3 the line and column.</extracomment>
        <translation>%1: ein Wert des falschen Typs in Zeile %2, Spalte %3</translation>
    </message>
    <message>
        <source>%1: a value of the wrong type</source>
        <extracomment>%1 is where in the file (a key&apos;s path, or &quot;configuration file&quot;).</extracomment>
        <translation>%1: ein Wert des falschen Typs</translation>
    </message>
    <message>
        <source>%1: a value this program cannot read at line %2, column %3</source>
        <extracomment>%1 is where in the file (a key&apos;s path, or &quot;configuration file&quot;), %2 and %3 the line and column.</extracomment>
        <translation>%1: ein Wert, den dieses Programm nicht lesen kann, in Zeile %2, Spalte %3</translation>
    </message>
    <message>
        <source>%1: a value this program cannot read</source>
        <extracomment>%1 is where in the file (a key&apos;s path, or &quot;configuration file&quot;).</extracomment>
        <translation>%1: ein Wert, den dieses Programm nicht lesen kann</translation>
    </message>
    <message>
        <source>configuration file</source>
        <extracomment>Names the whole configuration file in a refusal that is about none of its keys, as in &quot;configuration file: not valid JSON at line 1, column 1 (...)&quot;.</extracomment>
        <translation>Konfigurationsdatei</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 names what is refused: a file&apos;s path, a key&apos;s path in the file (such as aprsIs.server1Port) or &quot;configuration file&quot;; %2 says why.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>not a configuration image: %1 bytes, an image has %2</source>
        <extracomment>%1 is the file&apos;s size, %2 the size of every image.</extracomment>
        <translation>kein Konfigurationsabbild: %1 Bytes, ein Abbild hat %2</translation>
    </message>
    <message>
        <source>the checksum does not match: the image is damaged</source>
        <translation>die Prüfsumme stimmt nicht: das Abbild ist beschädigt</translation>
    </message>
    <message>
        <source>%1: not a JSON object</source>
        <extracomment>%1 is &quot;configuration file&quot;.</extracomment>
        <translation>%1: kein JSON-Objekt</translation>
    </message>
    <message>
        <source>%1: a NUL byte at line %2, column %3; a configuration file is text</source>
        <extracomment>%1 is &quot;configuration file&quot;, %2 and %3 the line and column of the NUL byte.</extracomment>
        <translation>%1: ein NUL-Byte in Zeile %2, Spalte %3; eine Konfigurationsdatei ist Text</translation>
    </message>
</context>
<context>
    <name>FieldMessages</name>
    <message>
        <source>(%1) %2 - range error (%3 - %4).</source>
        <extracomment>A number out of its range. %1 is the page, %2 the field, %3 and %4 the smallest and the largest value.</extracomment>
        <translation>(%1) %2 - außerhalb des Bereichs (%3 - %4).</translation>
    </message>
    <message>
        <source>(%1) %2 - syntax error (ex. %3).</source>
        <extracomment>A latitude or longitude not in its pattern. %1 is the page, %2 the field, %3 a valid value such as 5005.70N.</extracomment>
        <translation>(%1) %2 - ungültiges Format (z. B. %3).</translation>
    </message>
    <message>
        <source>(%1) %2 - forbidden characters.</source>
        <extracomment>A character the device cannot store. %1 is the page, %2 the field.</extracomment>
        <translation>(%1) %2 - unzulässige Zeichen.</translation>
    </message>
    <message>
        <source>(%1) %2 - too long (max %3 characters).</source>
        <extracomment>%1 is the page, %2 the field, %3 the most characters it holds.</extracomment>
        <translation>(%1) %2 - zu lang (höchstens %3 Zeichen).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is the text typed into a numeric field, as typed.</extracomment>
        <translation>&apos;%1&apos; ist keine gültige ganze Zahl</translation>
    </message>
</context>
<context>
    <name>Fields</name>
    <message>
        <source>Device IP</source>
        <translation>Geräte-IP</translation>
    </message>
    <message>
        <source>Device netmask</source>
        <translation>Geräte-Netzmaske</translation>
    </message>
    <message>
        <source>Device gateway</source>
        <translation>Geräte-Gateway</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Station ID</source>
        <translation>Stations-ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Server IP</source>
        <translation>Server-IP</translation>
    </message>
    <message>
        <source>Weather send rate</source>
        <translation>Sendeintervall</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Server IP1</source>
        <translation>Server-IP 1</translation>
    </message>
    <message>
        <source>Server Port 1</source>
        <translation>Server-Port 1</translation>
    </message>
    <message>
        <source>Server IP2</source>
        <translation>Server-IP 2</translation>
    </message>
    <message>
        <source>Server Port 2</source>
        <translation>Server-Port 2</translation>
    </message>
    <message>
        <source>Server IP3</source>
        <translation>Server-IP 3</translation>
    </message>
    <message>
        <source>Server Port 3</source>
        <translation>Server-Port 3</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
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
        <translation>%1: daneben konnte keine temporäre Datei angelegt werden</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <extracomment>%1 is the file&apos;s path; it names a folder, a device or the like.</extracomment>
        <translation>%1: keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1: cannot be opened</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>%1: kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>%1: too large (more than %2 bytes)</source>
        <extracomment>%1 is the file&apos;s path, %2 the most bytes such a file may have.</extracomment>
        <translation>%1: zu groß (mehr als %2 Bytes)</translation>
    </message>
    <message>
        <source>%1: cannot be read</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>%1: kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1: a folder; give a file name</source>
        <extracomment>%1 is the path given to save to, which names a folder.</extracomment>
        <translation>%1: ein Ordner; geben Sie einen Dateinamen an</translation>
    </message>
</context>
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
    <name>StatusLog</name>
    <message>
        <source>Eeprom read success.</source>
        <translation>EEPROM erfolgreich gelesen.</translation>
    </message>
    <message>
        <source>Eeprom checksum error. Please reload configuration.</source>
        <translation>EEPROM-Prüfsummenfehler. Bitte die Konfiguration erneut schreiben.</translation>
    </message>
    <message>
        <source>Eeprom read incomplete. Please reload configuration.</source>
        <extracomment>A read that stopped before every page holding the settings arrived.</extracomment>
        <translation>EEPROM unvollständig gelesen. Bitte die Konfiguration erneut schreiben.</translation>
    </message>
    <message>
        <source>Verify success</source>
        <translation>Prüfung erfolgreich</translation>
    </message>
    <message>
        <source>Verify error: page %1/%2 differs from what was written</source>
        <extracomment>%1 is the page&apos;s number, %2 the number of pages.</extracomment>
        <translation>Prüffehler: Seite %1/%2 weicht vom Geschriebenen ab</translation>
    </message>
    <message>
        <source>Configuration loaded from %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Konfiguration aus %1 geladen</translation>
    </message>
    <message>
        <source>Configuration saved to %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Konfiguration in %1 gespeichert</translation>
    </message>
    <message>
        <source> - install the udev rule %1, see man zeptu-configurator</source>
        <extracomment>Follows &quot;Zeptu could not be opened: &lt;the system&apos;s reason&gt;&quot;; %1 is the rule&apos;s file.</extracomment>
        <translation> - installieren Sie die udev-Regel %1, siehe man zeptu-configurator</translation>
    </message>
    <message>
        <source>Zeptu found, vid: Vid_0483, pid: A049</source>
        <extracomment>The device&apos;s vendor and product numbers are its own: they stay as they are.</extracomment>
        <translation>Zeptu gefunden, vid: Vid_0483, pid: A049</translation>
    </message>
    <message>
        <source>The Zeptu is in use by another program.</source>
        <translation>Das Zeptu wird von einem anderen Programm verwendet.</translation>
    </message>
    <message>
        <source>Zeptu could not be opened: %1%2</source>
        <extracomment>%1 is the system&apos;s reason, %2 a hint on what to do, or nothing.</extracomment>
        <translation>Das Zeptu konnte nicht geöffnet werden: %1%2</translation>
    </message>
    <message>
        <source>Zeptu could not be opened: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Das Zeptu konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>HID layer error: %1</source>
        <extracomment>%1 is the reason the system&apos;s HID layer gave.</extracomment>
        <translation>Fehler der HID-Schicht: %1</translation>
    </message>
    <message>
        <source>Zeptu not found.</source>
        <translation>Kein Zeptu gefunden.</translation>
    </message>
    <message>
        <source>Page written: %1/%2</source>
        <extracomment>%1 is the page&apos;s number, %2 the number of pages.</extracomment>
        <translation>Seite geschrieben: %1/%2</translation>
    </message>
    <message>
        <source>Page write error: %1/%2</source>
        <translation>Fehler beim Schreiben der Seite: %1/%2</translation>
    </message>
    <message>
        <source>Eeprom write success</source>
        <translation>EEPROM erfolgreich geschrieben</translation>
    </message>
    <message>
        <source>Page read: %1/%2</source>
        <translation>Seite gelesen: %1/%2</translation>
    </message>
    <message>
        <source>Page read error: %1/%2</source>
        <translation>Fehler beim Lesen der Seite: %1/%2</translation>
    </message>
    <message>
        <source>Firmware upgrade success</source>
        <translation>Firmware erfolgreich aktualisiert</translation>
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
