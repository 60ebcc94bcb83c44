<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>StringTable</name>
    <message>
        <source>OLE initialization failed.  Make sure that the OLE libraries are the correct version.</source>
        <comment>100</comment>
        <translation>OLE-Initialisierung fehlgeschlagen. Stellen Sie sicher, dass die OLE-Bibliotheken die richtige Version haben.</translation>
    </message>
    <message>
        <source>Do you want to delete the selected data?</source>
        <comment>101</comment>
        <translation>Möchten Sie die ausgewählten Daten löschen?</translation>
    </message>
    <message>
        <source>Finished searching to the end. Do you want to continue searching from the beginning?</source>
        <comment>102</comment>
        <translation>Die Suche hat das Ende erreicht. Möchten Sie die Suche am Anfang fortsetzen?</translation>
    </message>
    <message>
        <source>https://www.korva.example/</source>
        <comment>103</comment>
        <translation>https://www.korva.example/</translation>
    </message>
    <message>
        <source>%s was automatically shared by Quick Setting Wizard, but it is not shared at this moment. Do you want to recover the folder sharing?</source>
        <comment>104</comment>
        <translation>%s wurde vom Schnelleinrichtungs-Assistenten automatisch freigegeben, ist zurzeit aber nicht freigegeben. Möchten Sie die Ordnerfreigabe wiederherstellen?</translation>
    </message>
    <message>
        <source>KORVA</source>
        <comment>105</comment>
        <translation>KORVA</translation>
    </message>
    <message>
        <source>Save In Folder</source>
        <comment>106</comment>
        <translation>Speicherordner</translation>
    </message>
    <message>
        <source>Item</source>
        <comment>107</comment>
        <translation>Element</translation>
    </message>
    <message>
        <source>Setting</source>
        <comment>108</comment>
        <translation>Einstellung</translation>
    </message>
    <message>
        <source>USB</source>
        <comment>109</comment>
        <translation>USB</translation>
    </message>
    <message>
        <source>Data.dat</source>
        <comment>110</comment>
        <translation>Data.dat</translation>
    </message>
    <message>
        <source>Ver1.0.0</source>
        <comment>111</comment>
        <translation>Ver1.0.0</translation>
    </message>
    <message>
        <source>%s is shared as %s. File(s) in this folder may be in use. Deleting the data will cancel folder sharing. Do you still want to disable folder sharing?</source>
        <comment>112</comment>
        <translation>%s ist als %s freigegeben. Dateien in diesem Ordner sind möglicherweise in Gebrauch. Durch das Löschen der Daten wird die Ordnerfreigabe aufgehoben. Möchten Sie die Ordnerfreigabe trotzdem deaktivieren?</translation>
    </message>
    <message>
        <source>Cannot set up Shared Name. Already exists.</source>
        <comment>114</comment>
        <translation>Freigabename kann nicht eingerichtet werden. Er ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>Communication failure. Please check the cable connection to Device.</source>
        <comment>115</comment>
        <translation>Kommunikationsfehler. Prüfen Sie die Kabelverbindung zum Gerät.</translation>
    </message>
    <message>
        <source>The members have not been selected.
Press OK button to register without selecting.</source>
        <comment>116</comment>
        <translation>Es wurden keine Mitglieder ausgewählt.
Klicken Sie auf OK, um ohne Auswahl zu registrieren.</translation>
    </message>
    <message>
        <source>Address book data on your PC is different from data on the device.
Do you want to overwrite the data on the device?</source>
        <comment>117</comment>
        <translation>Die Adressbuchdaten auf Ihrem PC unterscheiden sich von den Daten auf dem Gerät.
Möchten Sie die Daten auf dem Gerät überschreiben?</translation>
    </message>
    <message>
        <source>Cannot add. Maximum number of members exceeded.</source>
        <comment>118</comment>
        <translation>Hinzufügen nicht möglich. Maximale Anzahl an Mitgliedern überschritten.</translation>
    </message>
    <message>
        <source>Error: Maximum number of data exceeded. Delete unused data and try again.</source>
        <comment>119</comment>
        <translation>Fehler: Maximale Datenanzahl überschritten. Löschen Sie nicht benötigte Daten und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The same Name and Phone Number already exists.  Do you want to save them?</source>
        <comment>120</comment>
        <translation>Derselbe Name und dieselbe Telefonnummer sind bereits vorhanden. Möchten Sie sie trotzdem speichern?</translation>
    </message>
    <message>
        <source>The same Name and EMail Address already exists.  Do you want to save them?</source>
        <comment>121</comment>
        <translation>Derselbe Name und dieselbe E-Mail-Adresse sind bereits vorhanden. Möchten Sie sie trotzdem speichern?</translation>
    </message>
    <message>
        <source>The same Name and Server Name / IP Address already exists.  Do you want to save them?</source>
        <comment>122</comment>
        <translation>Derselbe Name und derselbe Servername / dieselbe IP-Adresse sind bereits vorhanden. Möchten Sie sie trotzdem speichern?</translation>
    </message>
    <message>
        <source>Fill in

</source>
        <comment>123</comment>
        <translation>Ausfüllen

</translation>
    </message>
    <message>
        <source>Address ID</source>
        <comment>124</comment>
        <translation>Adress-ID</translation>
    </message>
    <message>
        <source>Speed Dial</source>
        <comment>125</comment>
        <translation>Kurzwahl</translation>
    </message>
    <message>
        <source>Group ID</source>
        <comment>126</comment>
        <translation>Gruppen-ID</translation>
    </message>
    <message>
        <source>(%s)</source>
        <comment>127</comment>
        <translation>(%s)</translation>
    </message>
    <message>
        <source>Address Book Editor
</source>
        <comment>128</comment>
        <translation>Adressbuch-Editor
</translation>
    </message>
    <message>
        <source>Do you want to cancel changes and create new PC Fax Address Book file?</source>
        <comment>129</comment>
        <translation>Möchten Sie die Änderungen verwerfen und eine neue PC-Fax-Adressbuchdatei erstellen?</translation>
    </message>
    <message>
        <source>Do you want to cancel changes and open PC Fax Address Book file?</source>
        <comment>130</comment>
        <translation>Möchten Sie die Änderungen verwerfen und eine PC-Fax-Adressbuchdatei öffnen?</translation>
    </message>
    <message>
        <source>Subject Line</source>
        <comment>131</comment>
        <translation>Betreffzeile</translation>
    </message>
    <message>
        <source>Message Body</source>
        <comment>132</comment>
        <translation>Nachrichtentext</translation>
    </message>
    <message>
        <source>Save In (Server Name / IP Address)</source>
        <comment>133</comment>
        <translation>Speichern in (Servername / IP-Adresse)</translation>
    </message>
    <message>
        <source>Speed Dial Number</source>
        <comment>134</comment>
        <translation>Kurzwahlnummer</translation>
    </message>
    <message>
        <source>The Printer Address Book cannot be accessed when the scanner is being used.</source>
        <comment>135</comment>
        <translation>Auf das Drucker-Adressbuch kann nicht zugegriffen werden, während der Scanner verwendet wird.</translation>
    </message>
    <message>
        <source>Cannot save because Address Book is being used by the device.
Wait a while and then try again.</source>
        <comment>136</comment>
        <translation>Speichern nicht möglich, da das Adressbuch vom Gerät verwendet wird.
Warten Sie einen Moment und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>KORVA ZP-DN41</source>
        <comment>137</comment>
        <translation>KORVA ZP-DN41</translation>
    </message>
    <message>
        <source>DestType</source>
        <comment>142</comment>
        <translation>DestType</translation>
    </message>
    <message>
        <source>DeviceURI</source>
        <comment>144</comment>
        <translation>DeviceURI</translation>
    </message>
    <message>
        <source>Note:</source>
        <comment>145</comment>
        <translation>Hinweis:</translation>
    </message>
    <message>
        <source>001 - 008 can be used as Speed Dial IDs.</source>
        <comment>146</comment>
        <translation>001 - 008 können als Kurzwahl-IDs verwendet werden.</translation>
    </message>
    <message>
        <source>No response from the device.  Check the power supply or the cable of the device.  If the device is in use, please wait until it is released.</source>
        <comment>147</comment>
        <translation>Keine Antwort vom Gerät. Prüfen Sie die Stromversorgung oder das Kabel des Geräts. Wenn das Gerät in Gebrauch ist, warten Sie, bis es wieder frei ist.</translation>
    </message>
    <message>
        <source>Do you want to try connecting to the same device again with the same connection method?</source>
        <comment>148</comment>
        <translation>Möchten Sie erneut mit demselben Gerät und derselben Verbindungsart verbinden?</translation>
    </message>
    <message>
        <source>If you select No, you can change the connection method and try again.</source>
        <comment>149</comment>
        <translation>Wenn Sie Nein wählen, können Sie die Verbindungsart ändern und es erneut versuchen.</translation>
    </message>
    <message>
        <source>Address</source>
        <comment>150</comment>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Password</source>
        <comment>152</comment>
        <translation>Kennwort</translation>
    </message>
    <message>
        <source>Status</source>
        <comment>153</comment>
        <translation>Status</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>154</comment>
        <translation>Name</translation>
    </message>
    <message>
        <source>The address book will be sent to %d device(s).  Are you sure?</source>
        <comment>155</comment>
        <translation>Das Adressbuch wird an %d Gerät(e) gesendet. Sind Sie sicher?</translation>
    </message>
    <message>
        <source>Subnet</source>
        <comment>156</comment>
        <translation>Subnet</translation>
    </message>
    <message>
        <source>A device with the same IP Address already exists.</source>
        <comment>157</comment>
        <translation>Ein Gerät mit derselben IP-Adresse ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>Successful</source>
        <comment>158</comment>
        <translation>Erfolgreich</translation>
    </message>
    <message>
        <source>Password Authentication Error</source>
        <comment>159</comment>
        <translation>Kennwort-Authentifizierungsfehler</translation>
    </message>
    <message>
        <source>The Fax Address Book cannot be updated due to a fax waiting in the delay queue.</source>
        <comment>160</comment>
        <translation>Das Fax-Adressbuch kann nicht aktualisiert werden, da ein Fax in der Warteschlange für zeitversetztes Senden wartet.</translation>
    </message>
    <message>
        <source>Process canceled.</source>
        <comment>161</comment>
        <translation>Vorgang abgebrochen.</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <comment>162</comment>
        <translation>Verbindungsfehler</translation>
    </message>
    <message>
        <source>Failed</source>
        <comment>163</comment>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Data sent successfully.</source>
        <comment>164</comment>
        <translation>Daten erfolgreich gesendet.</translation>
    </message>
    <message>
        <source>Some printers cannot be updated. See Status column in the list.</source>
        <comment>165</comment>
        <translation>Einige Drucker können nicht aktualisiert werden. Siehe Spalte Status in der Liste.</translation>
    </message>
    <message>
        <source>Update New file. SMB Quick Setting file has defect.  
 Browse for Help about this constraint.</source>
        <comment>191</comment>
        <translation>Neue Datei aktualisieren. Die SMB-Schnelleinrichtungsdatei ist fehlerhaft.  
 Lesen Sie in der Hilfe mehr zu dieser Einschränkung.</translation>
    </message>
    <message>
        <source>Failed to save the fax changes
Of changed IDs, because some have been configured as Delayed Start. 
Reconfigure them after completing the Delayed Start.</source>
        <comment>192</comment>
        <translation>Die Faxänderungen konnten nicht gespeichert werden
für einige der geänderten IDs, da diese für zeitversetzten Start eingerichtet sind. 
Richten Sie sie nach Abschluss des zeitversetzten Starts erneut ein.</translation>
    </message>
    <message>
        <source>Data maybe corrupted or incorrect format.</source>
        <comment>193</comment>
        <translation>Die Daten sind möglicherweise beschädigt oder haben ein falsches Format.</translation>
    </message>
    <message>
        <source>CommunityName</source>
        <comment>198</comment>
        <translation>CommunityName</translation>
    </message>
    <message>
        <source>DiscoveryTimeOut</source>
        <comment>199</comment>
        <translation>DiscoveryTimeOut</translation>
    </message>
    <message>
        <source>Offline</source>
        <comment>201</comment>
        <translation>Offline</translation>
    </message>
    <message>
        <source>ConTypeSave</source>
        <comment>202</comment>
        <translation>ConTypeSave</translation>
    </message>
    <message>
        <source>Enter a 4-digit number.</source>
        <comment>206</comment>
        <translation>Geben Sie eine 4-stellige Zahl ein.</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>500</comment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Location</source>
        <comment>501</comment>
        <translation>Standort</translation>
    </message>
    <message>
        <source>IP Address</source>
        <comment>503</comment>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Invalid IP Address.Please re-enter.</source>
        <comment>522</comment>
        <translation>Ungültige IP-Adresse. Bitte erneut eingeben.</translation>
    </message>
    <message>
        <source>Enter a value within the range of 1 - 60 seconds for Search Time.</source>
        <comment>524</comment>
        <translation>Geben Sie für die Suchzeit einen Wert zwischen 1 und 60 Sekunden ein.</translation>
    </message>
    <message>
        <source>Nothing was imported: the address book has no free ID left for the entries of this file.
Delete entries to make room, then import again.</source>
        <comment>2000</comment>
        <translation>Es wurde nichts importiert: Das Adressbuch hat keine freie ID mehr für die Einträge dieser Datei.
Löschen Sie Einträge, um Platz zu schaffen, und importieren Sie dann erneut.</translation>
    </message>
    <message>
        <source>Changes to %s were not saved, so the window stays open.
%s
To close without them, close again and choose No.</source>
        <comment>2001</comment>
        <translation>Die Änderungen %s wurden nicht gespeichert, daher bleibt das Fenster geöffnet.
%s
Um ohne sie zu schließen, schließen Sie erneut und wählen Sie Nein.</translation>
    </message>
    <message>
        <source>the PC Fax Address Book</source>
        <comment>2002</comment>
        <translation>am PC-Fax-Adressbuch</translation>
    </message>
    <message>
        <source>the Printer Address Book</source>
        <comment>2003</comment>
        <translation>am Drucker-Adressbuch</translation>
    </message>
    <message>
        <source>the PC Fax Address Book and the Printer Address Book</source>
        <comment>2004</comment>
        <translation>am PC-Fax-Adressbuch und am Drucker-Adressbuch</translation>
    </message>
    <message>
        <source>Only the PC Fax Address Book is saved while it has no file; save the Printer Address Book with Save All.</source>
        <comment>2005</comment>
        <translation>Solange das PC-Fax-Adressbuch keine Datei hat, wird nur dieses gespeichert; speichern Sie das Drucker-Adressbuch mit Alle speichern.</translation>
    </message>
    <message>
        <source>No device is connected.</source>
        <comment>2006</comment>
        <translation>Es ist kein Gerät verbunden.</translation>
    </message>
    <message>
        <source>Access to the device is turned off in the Environmental Settings.</source>
        <comment>2007</comment>
        <translation>Der Zugriff auf das Gerät ist in den Umgebungseinstellungen ausgeschaltet.</translation>
    </message>
    <message>
        <source>The device could not be reached or did not take the changes.</source>
        <comment>2008</comment>
        <translation>Das Gerät war nicht erreichbar oder hat die Änderungen nicht übernommen.</translation>
    </message>
    <message>
        <source>The PC Fax Address Book could not be written, or saving it was cancelled.</source>
        <comment>2009</comment>
        <translation>Das PC-Fax-Adressbuch konnte nicht geschrieben werden, oder das Speichern wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The device at %s asks for its password.</source>
        <comment>2010</comment>
        <translation>Das Gerät unter %s fragt nach seinem Kennwort.</translation>
    </message>
    <message>
        <source>The device connected by USB asks for its password.</source>
        <comment>2011</comment>
        <translation>Das per USB verbundene Gerät fragt nach seinem Kennwort.</translation>
    </message>
    <message>
        <source>The password was not accepted. Enter the device's password again.</source>
        <comment>2012</comment>
        <translation>Das Kennwort wurde nicht akzeptiert. Geben Sie das Kennwort des Geräts erneut ein.</translation>
    </message>
    <message>
        <source>A share name may use only the letters A-Z and a-z, the digits 0-9, blanks and the characters _ . -, must begin with a letter, a digit or _, must not end with a blank, and may end with $ (a hidden share). At most 32 characters.</source>
        <comment>2100</comment>
        <translation>Ein Freigabename darf nur die Buchstaben A-Z und a-z, die Ziffern 0-9, Leerzeichen und die Zeichen _ . - enthalten, muss mit einem Buchstaben, einer Ziffer oder _ beginnen, darf nicht mit einem Leerzeichen enden und darf mit $ enden (versteckte Freigabe). Höchstens 32 Zeichen.</translation>
    </message>
    <message>
        <source>The path below the shared folder is longer than 96 characters. Choose a Save In folder closer to the shared folder.</source>
        <comment>2101</comment>
        <translation>Der Pfad unterhalb des freigegebenen Ordners ist länger als 96 Zeichen. Wählen Sie einen Speicherordner näher am freigegebenen Ordner.</translation>
    </message>
    <message>
        <source>Scanning to this computer needs Samba: install the samba package.</source>
        <comment>2102</comment>
        <translation>Scannen auf diesen Computer erfordert Samba: Installieren Sie das Paket samba.</translation>
    </message>
    <message>
        <source>Samba does not let users share folders on this computer (usershare path and usershare max shares in smb.conf).</source>
        <comment>2103</comment>
        <translation>Samba erlaubt Benutzern nicht, auf diesem Computer Ordner freizugeben (usershare path und usershare max shares in smb.conf).</translation>
    </message>
    <message>
        <source>The sharing helper (abe-scanshare-helper with pkexec) is not installed.</source>
        <comment>2104</comment>
        <translation>Das Freigabe-Hilfsprogramm (abe-scanshare-helper mit pkexec) ist nicht installiert.</translation>
    </message>
    <message>
        <source>The shares of this computer cannot be read. Install the sharing helper, or add yourself to the group sambashare (sudo usermod -aG sambashare $USER) and log in again.</source>
        <comment>2105</comment>
        <translation>Die Freigaben dieses Computers können nicht gelesen werden. Installieren Sie das Freigabe-Hilfsprogramm oder fügen Sie sich der Gruppe sambashare hinzu (sudo usermod -aG sambashare $USER) und melden Sie sich erneut an.</translation>
    </message>
    <message>
        <source>Samba gives every connection guest rights (guest only), so a share for the Scan Service User would not be protected.</source>
        <comment>2106</comment>
        <translation>Samba gibt jeder Verbindung Gastrechte (guest only), daher wäre eine Freigabe für den Scan-Dienstbenutzer nicht geschützt.</translation>
    </message>
    <message>
        <source>Row %d cannot be read: it holds a NUL character, text that is not UTF-8, or a quote that is not closed.</source>
        <comment>2200</comment>
        <translation>Zeile %d kann nicht gelesen werden: Sie enthält ein NUL-Zeichen, Text, der nicht UTF-8 ist, oder ein nicht geschlossenes Anführungszeichen.</translation>
    </message>
    <message>
        <source>The connection to the device was lost while saving, and the device cannot be read now.
Whether the address book was saved is not known. Use Check for Updated Information before saving again.</source>
        <comment>2201</comment>
        <translation>Die Verbindung zum Gerät wurde beim Speichern unterbrochen, und das Gerät kann jetzt nicht gelesen werden.
Ob das Adressbuch gespeichert wurde, ist nicht bekannt. Verwenden Sie Auf aktualisierte Informationen prüfen, bevor Sie erneut speichern.</translation>
    </message>
    <message>
        <source>The connection to the device was lost while saving, and the device has not saved the address book as sent.
The device now holds %d fax entries, %d e-mail entries and %d server entries. Your changes are kept on this PC; save again to write them to the device.</source>
        <comment>2202</comment>
        <translation>Die Verbindung zum Gerät wurde beim Speichern unterbrochen, und das Gerät hat das Adressbuch nicht wie gesendet gespeichert.
Das Gerät enthält jetzt %d Faxeinträge, %d E-Mail-Einträge und %d Servereinträge. Ihre Änderungen bleiben auf diesem PC erhalten; speichern Sie erneut, um sie auf das Gerät zu schreiben.</translation>
    </message>
    <message>
        <source>Usage: abe-cli COMMAND [OPTIONS] [ARGUMENTS]

The address books of ZP-DN41 devices from the command line and from scripts.

Commands:
  search      find devices on the network (SNMP)
  read        save a device's Printer Address Book to a backup file
  export      export fax, e-mail or PC fax entries to a CSV file
  diff        show what writing a book file to a device would change
  apply       make a device's book equal to a book file
  distribute  write a book file to every device of an inventory

Every command takes --help and --json. Exit status: 0 done and nothing changed,
2 done and something changed (or would change, or differs), 1 failed.
Passwords are read from a file only its owner can read or from an environment
variable, never from the command line.</source>
        <comment>2400</comment>
        <translation>Verwendung: abe-cli BEFEHL [OPTIONEN] [ARGUMENTE]

Die Adressbücher von ZP-DN41-Geräten von der Befehlszeile und aus Skripten.

Befehle:
  search      Geräte im Netzwerk suchen (SNMP)
  read        Drucker-Adressbuch eines Geräts in einer Sicherungsdatei speichern
  export      Fax-, E-Mail- oder PC-Fax-Einträge in eine CSV-Datei exportieren
  diff        zeigen, was das Schreiben einer Buchdatei auf ein Gerät ändern würde
  apply       das Buch eines Geräts einer Buchdatei angleichen
  distribute  eine Buchdatei auf jedes Gerät eines Inventars schreiben

Jeder Befehl akzeptiert --help und --json. Exit-Status: 0 fertig, nichts geändert,
2 fertig, etwas geändert (oder würde sich ändern, oder unterscheidet sich), 1 fehlgeschlagen.
Kennwörter werden aus einer Datei gelesen, die nur ihr Besitzer lesen kann, oder aus
einer Umgebungsvariablen, nie von der Befehlszeile.</translation>
    </message>
    <message>
        <source>Usage: abe-cli search [--subnet ADDRESS] [--time SECONDS] [--community NAME] [--snmp-port PORT] [--json]

Finds devices by an SNMP search and lists their address, name and location.

Options:
  --subnet ADDRESS    broadcast or device address to ask (IPv4 or IPv6);
                      without it the whole local network is asked
  --time SECONDS      search time, 1-60 (default 4)
  --community NAME    SNMP community (default public)
  --snmp-port PORT    UDP port of the devices' SNMP agents (default 161)
  --json              one JSON object on stdout
Exit status: 0, or 1 when the search cannot run.</source>
        <comment>2401</comment>
        <translation>Verwendung: abe-cli search [--subnet ADRESSE] [--time SEKUNDEN] [--community NAME] [--snmp-port PORT] [--json]

Sucht Geräte per SNMP-Suche und listet ihre Adresse, ihren Namen und Standort auf.

Optionen:
  --subnet ADRESSE    abzufragende Broadcast- oder Geräteadresse (IPv4 oder IPv6);
                      ohne sie wird das gesamte lokale Netzwerk abgefragt
  --time SEKUNDEN     Suchzeit, 1-60 (Standard 4)
  --community NAME    SNMP-Community (Standard public)
  --snmp-port PORT    UDP-Port der SNMP-Agenten der Geräte (Standard 161)
  --json              ein JSON-Objekt auf stdout
Exit-Status: 0, oder 1, wenn die Suche nicht ausgeführt werden kann.</translation>
    </message>
    <message>
        <source>Usage: abe-cli read DEVICE -o FILE [--password-file FILE | --password-env VAR] [--json]

Reads the Printer Address Book of DEVICE and saves it as a backup file (*.sbk),
which apply, diff and distribute take. The file is written only after the whole
book has been read.

DEVICE is an IPv4 address, an IPv6 address (in brackets with a port), a host
name, each optionally with :PORT, or &quot;usb&quot;.

Options:
  -o, --output FILE        the backup file to write
  --password-file FILE     device password: first line of FILE (mode 600)
  --password-env VAR       device password: environment variable VAR
  --json                   one JSON object on stdout
Exit status: 0 done, 1 failed.</source>
        <comment>2402</comment>
        <translation>Verwendung: abe-cli read GERÄT -o DATEI [--password-file DATEI | --password-env VAR] [--json]

Liest das Drucker-Adressbuch von GERÄT und speichert es als Sicherungsdatei (*.sbk),
die apply, diff und distribute verwenden. Die Datei wird erst geschrieben, nachdem
das ganze Buch gelesen wurde.

GERÄT ist eine IPv4-Adresse, eine IPv6-Adresse (in Klammern mit einem Port), ein
Hostname, jeweils optional mit :PORT, oder &quot;usb&quot;.

Optionen:
  -o, --output DATEI       die zu schreibende Sicherungsdatei
  --password-file DATEI    Gerätekennwort: erste Zeile von DATEI (Modus 600)
  --password-env VAR       Gerätekennwort: Umgebungsvariable VAR
  --json                   ein JSON-Objekt auf stdout
Exit-Status: 0 fertig, 1 fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Usage: abe-cli export SOURCE --kind fax|email|pcfax -o FILE.csv [--password-file FILE | --password-env VAR] [--json]

Exports the fax entries, e-mail entries or PC fax entries to a CSV file.
SOURCE is a device (as for read), a backup file (*.sbk) or, for pcfax, a PC Fax
Address Book file (*.sad).

Options:
  --kind fax|email|pcfax   what to export
  -o, --output FILE        the CSV file to write
  --password-file FILE     device password: first line of FILE (mode 600)
  --password-env VAR       device password: environment variable VAR
  --json                   one JSON object on stdout
Exit status: 0 done, 1 failed.</source>
        <comment>2403</comment>
        <translation>Verwendung: abe-cli export QUELLE --kind fax|email|pcfax -o DATEI.csv [--password-file DATEI | --password-env VAR] [--json]

Exportiert die Fax-, E-Mail- oder PC-Fax-Einträge in eine CSV-Datei.
QUELLE ist ein Gerät (wie bei read), eine Sicherungsdatei (*.sbk) oder, für pcfax,
eine PC-Fax-Adressbuchdatei (*.sad).

Optionen:
  --kind fax|email|pcfax   was exportiert wird
  -o, --output DATEI       die zu schreibende CSV-Datei
  --password-file DATEI    Gerätekennwort: erste Zeile von DATEI (Modus 600)
  --password-env VAR       Gerätekennwort: Umgebungsvariable VAR
  --json                   ein JSON-Objekt auf stdout
Exit-Status: 0 fertig, 1 fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Usage: abe-cli diff DEVICE FILE [--password-file FILE | --password-env VAR] [--json]

Shows what writing the backup FILE to DEVICE would change: the entries and groups
added, changed and removed, per kind. Nothing is written.

Options:
  --password-file FILE     device password: first line of FILE (mode 600)
  --password-env VAR       device password: environment variable VAR
  --json                   one JSON object on stdout
Exit status: 0 no difference, 2 differences, 1 failed.</source>
        <comment>2404</comment>
        <translation>Verwendung: abe-cli diff GERÄT DATEI [--password-file DATEI | --password-env VAR] [--json]

Zeigt, was das Schreiben der Sicherungsdatei DATEI auf GERÄT ändern würde: die
hinzugefügten, geänderten und entfernten Einträge und Gruppen, je Art. Es wird nichts geschrieben.

Optionen:
  --password-file DATEI    Gerätekennwort: erste Zeile von DATEI (Modus 600)
  --password-env VAR       Gerätekennwort: Umgebungsvariable VAR
  --json                   ein JSON-Objekt auf stdout
Exit-Status: 0 kein Unterschied, 2 Unterschiede, 1 fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Usage: abe-cli apply DEVICE FILE [--check] [--diff] [--backup-dir DIR] [--password-file FILE | --password-env VAR] [--json]

Makes the Printer Address Book of DEVICE equal to the backup FILE. A device that
already holds it is not written. Before a change the device's book is kept as a
backup file.

Options:
  --check                  change nothing; report what would change
  --diff                   show the entries before and after
  --backup-dir DIR         where the backup before a change goes (default: the
                           device backups of the editor, newest 10 per device)
  --password-file FILE     device password: first line of FILE (mode 600)
  --password-env VAR       device password: environment variable VAR
  --json                   one JSON object on stdout
Exit status: 0 unchanged, 2 changed (or would change with --check), 1 failed.</source>
        <comment>2405</comment>
        <translation>Verwendung: abe-cli apply GERÄT DATEI [--check] [--diff] [--backup-dir VERZ] [--password-file DATEI | --password-env VAR] [--json]

Gleicht das Drucker-Adressbuch von GERÄT der Sicherungsdatei DATEI an. Ein Gerät,
das es bereits enthält, wird nicht beschrieben. Vor einer Änderung wird das Buch
des Geräts als Sicherungsdatei aufbewahrt.

Optionen:
  --check                  nichts ändern; melden, was sich ändern würde
  --diff                   die Einträge vorher und nachher zeigen
  --backup-dir VERZ        Ziel der Sicherung vor einer Änderung (Standard: die
                           Gerätesicherungen des Editors, neueste 10 je Gerät)
  --password-file DATEI    Gerätekennwort: erste Zeile von DATEI (Modus 600)
  --password-env VAR       Gerätekennwort: Umgebungsvariable VAR
  --json                   ein JSON-Objekt auf stdout
Exit-Status: 0 unverändert, 2 geändert (oder würde mit --check geändert), 1 fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Usage: abe-cli distribute FILE --inventory INVENTORY [--forks N] [--retry-failed] [--state FILE] [--limit HOSTS] [--check] [--backup-dir DIR] [--no-progress] [--json]

Writes the backup FILE to every device of INVENTORY, side by side, and reports
per device: ok (already held the book), changed, or failed with the reason.
Each device is read first; a device that already holds the book is not written,
and the book of one that does not is kept as a backup before it is written.

INVENTORY is a file with one device address per line, or an Ansible inventory
(INI or YAML host list). Per host or group, the variables abe_password_file or
abe_password_env give the device password, abe_panel_lock_file or
abe_panel_lock_env the panel lock password (four digits); abe_address or
ansible_host the address when the host name is not. Password files must be
readable by their owner only.

Options:
  -i, --inventory FILE     the devices
  -f, --forks N            devices handled at once, 1-1024 (default 128)
  --retry-failed           write only to the devices that failed last time
  --state FILE             where the outcome of each run is kept
                           (default ~/.local/state/abe-cli/)
  --limit HOST[,HOST...]   only these hosts of the inventory
  --check                  change nothing; report which devices would change
  --backup-dir DIR         where the backups before a change go
  --no-progress            no progress bar on a terminal
  --json                   one JSON object on stdout
Exit status: 0 every device ok, 2 some changed and none failed, 1 a device failed
or the input was refused.</source>
        <comment>2406</comment>
        <translation>Verwendung: abe-cli distribute DATEI --inventory INVENTAR [--forks N] [--retry-failed] [--state DATEI] [--limit HOSTS] [--check] [--backup-dir VERZ] [--no-progress] [--json]

Schreibt die Sicherungsdatei DATEI parallel auf jedes Gerät von INVENTAR und meldet
je Gerät: ok (hatte das Buch bereits), geändert oder fehlgeschlagen mit Grund.
Jedes Gerät wird zuerst gelesen; ein Gerät, das das Buch bereits enthält, wird nicht
beschrieben, und das Buch eines anderen wird vor dem Schreiben als Sicherung aufbewahrt.

INVENTAR ist eine Datei mit einer Geräteadresse pro Zeile oder ein Ansible-Inventar
(INI- oder YAML-Hostliste). Pro Host oder Gruppe geben die Variablen abe_password_file oder
abe_password_env das Gerätekennwort an, abe_panel_lock_file oder
abe_panel_lock_env das Kennwort der Bedienfeldsperre (vier Ziffern); abe_address oder
ansible_host die Adresse, wenn der Hostname keine ist. Kennwortdateien dürfen nur
für ihren Besitzer lesbar sein.

Optionen:
  -i, --inventory DATEI    die Geräte
  -f, --forks N            gleichzeitig bearbeitete Geräte, 1-1024 (Standard 128)
  --retry-failed           nur auf die Geräte schreiben, die zuletzt fehlschlugen
  --state DATEI            wo das Ergebnis jedes Laufs aufbewahrt wird
                           (Standard ~/.local/state/abe-cli/)
  --limit HOST[,HOST...]   nur diese Hosts des Inventars
  --check                  nichts ändern; melden, welche Geräte sich ändern würden
  --backup-dir VERZ        Ziel der Sicherungen vor einer Änderung
  --no-progress            keine Fortschrittsanzeige im Terminal
  --json                   ein JSON-Objekt auf stdout
Exit-Status: 0 jedes Gerät ok, 2 einige geändert und keines fehlgeschlagen, 1 ein Gerät
fehlgeschlagen oder die Eingabe wurde abgelehnt.</translation>
    </message>
    <message>
        <source>unknown command: %s</source>
        <comment>2410</comment>
        <translation>unbekannter Befehl: %s</translation>
    </message>
    <message>
        <source>unknown option: %s</source>
        <comment>2411</comment>
        <translation>unbekannte Option: %s</translation>
    </message>
    <message>
        <source>option %s needs a value</source>
        <comment>2412</comment>
        <translation>Option %s benötigt einen Wert</translation>
    </message>
    <message>
        <source>missing argument: %s</source>
        <comment>2413</comment>
        <translation>fehlendes Argument: %s</translation>
    </message>
    <message>
        <source>unexpected argument: %s</source>
        <comment>2414</comment>
        <translation>unerwartetes Argument: %s</translation>
    </message>
    <message>
        <source>option %s takes no value</source>
        <comment>2415</comment>
        <translation>Option %s akzeptiert keinen Wert</translation>
    </message>
    <message>
        <source>--forks takes a number from 1 to 1024</source>
        <comment>2416</comment>
        <translation>--forks erwartet eine Zahl von 1 bis 1024</translation>
    </message>
    <message>
        <source>--time takes a number of seconds from 1 to 60</source>
        <comment>2417</comment>
        <translation>--time erwartet eine Anzahl Sekunden von 1 bis 60</translation>
    </message>
    <message>
        <source>--subnet is not a valid IPv4 or IPv6 address: %s</source>
        <comment>2418</comment>
        <translation>--subnet ist keine gültige IPv4- oder IPv6-Adresse: %s</translation>
    </message>
    <message>
        <source>--kind takes fax, email or pcfax</source>
        <comment>2419</comment>
        <translation>--kind erwartet fax, email oder pcfax</translation>
    </message>
    <message>
        <source>not a device address: %s</source>
        <comment>2420</comment>
        <translation>keine Geräteadresse: %s</translation>
    </message>
    <message>
        <source>%s: passwords are not taken from the command line; use --password-file or --password-env (or the inventory's abe_*_file / abe_*_env)</source>
        <comment>2421</comment>
        <translation>%s: Kennwörter werden nicht von der Befehlszeile übernommen; verwenden Sie --password-file oder --password-env (oder abe_*_file / abe_*_env des Inventars)</translation>
    </message>
    <message>
        <source>--snmp-port takes a port number from 1 to 65535</source>
        <comment>2422</comment>
        <translation>--snmp-port erwartet eine Portnummer von 1 bis 65535</translation>
    </message>
    <message>
        <source>Try 'abe-cli --help' or 'abe-cli COMMAND --help'.</source>
        <comment>2423</comment>
        <translation>Versuchen Sie 'abe-cli --help' oder 'abe-cli BEFEHL --help'.</translation>
    </message>
    <message>
        <source>password file %s does not exist</source>
        <comment>2430</comment>
        <translation>Kennwortdatei %s existiert nicht</translation>
    </message>
    <message>
        <source>password file %s is refused: other users can read or change it (mode %s); make it readable by its owner only (chmod 600)</source>
        <comment>2431</comment>
        <translation>Kennwortdatei %s wird abgelehnt: Andere Benutzer können sie lesen oder ändern (Modus %s); machen Sie sie nur für ihren Besitzer lesbar (chmod 600)</translation>
    </message>
    <message>
        <source>password file %s cannot be read</source>
        <comment>2432</comment>
        <translation>Kennwortdatei %s kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>password file %s is empty</source>
        <comment>2433</comment>
        <translation>Kennwortdatei %s ist leer</translation>
    </message>
    <message>
        <source>environment variable %s is not set or is empty</source>
        <comment>2434</comment>
        <translation>Umgebungsvariable %s ist nicht gesetzt oder leer</translation>
    </message>
    <message>
        <source>the panel lock password from %s is not four digits</source>
        <comment>2435</comment>
        <translation>das Kennwort der Bedienfeldsperre aus %s besteht nicht aus vier Ziffern</translation>
    </message>
    <message>
        <source>password file %s is not a regular file</source>
        <comment>2436</comment>
        <translation>Kennwortdatei %s ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>inventory %s cannot be read</source>
        <comment>2440</comment>
        <translation>Inventar %s kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>inventory %s, line %s: %s</source>
        <comment>2441</comment>
        <translation>Inventar %s, Zeile %s: %s</translation>
    </message>
    <message>
        <source>not a device address: %s</source>
        <comment>2442</comment>
        <translation>keine Geräteadresse: %s</translation>
    </message>
    <message>
        <source>not a variable (NAME=VALUE): %s</source>
        <comment>2443</comment>
        <translation>keine Variable (NAME=WERT): %s</translation>
    </message>
    <message>
        <source>unknown setting %s</source>
        <comment>2444</comment>
        <translation>unbekannte Einstellung %s</translation>
    </message>
    <message>
        <source>%s would keep a secret in the inventory; use %s_file or %s_env</source>
        <comment>2445</comment>
        <translation>%s würde ein Geheimnis im Inventar speichern; verwenden Sie %s_file oder %s_env</translation>
    </message>
    <message>
        <source>not understood in a host list: %s</source>
        <comment>2446</comment>
        <translation>in einer Hostliste nicht verstanden: %s</translation>
    </message>
    <message>
        <source>inventory %s lists no devices</source>
        <comment>2447</comment>
        <translation>Inventar %s enthält keine Geräte</translation>
    </message>
    <message>
        <source>a quote is not closed</source>
        <comment>2448</comment>
        <translation>ein Anführungszeichen ist nicht geschlossen</translation>
    </message>
    <message>
        <source>not a section header ([group], [group:vars], [group:children]): %s</source>
        <comment>2449</comment>
        <translation>kein Abschnittskopf ([group], [group:vars], [group:children]): %s</translation>
    </message>
    <message>
        <source>indentation: use spaces and nest mappings consistently</source>
        <comment>2450</comment>
        <translation>Einrückung: Leerzeichen verwenden und Zuordnungen einheitlich verschachteln</translation>
    </message>
    <message>
        <source>unknown device %s: it is not in the inventory %s</source>
        <comment>2451</comment>
        <translation>unbekanntes Gerät %s: Es ist nicht im Inventar %s</translation>
    </message>
    <message>
        <source>book file %s does not exist</source>
        <comment>2460</comment>
        <translation>Buchdatei %s existiert nicht</translation>
    </message>
    <message>
        <source>book file %s is damaged or is not an address book backup; nothing was written</source>
        <comment>2461</comment>
        <translation>Buchdatei %s ist beschädigt oder keine Adressbuchsicherung; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>cannot write %s</source>
        <comment>2462</comment>
        <translation>%s kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>PC Fax Address Book file %s cannot be read</source>
        <comment>2463</comment>
        <translation>PC-Fax-Adressbuchdatei %s kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>%s: PC fax entries are exported from a PC Fax Address Book file (*.sad)</source>
        <comment>2464</comment>
        <translation>%s: PC-Fax-Einträge werden aus einer PC-Fax-Adressbuchdatei (*.sad) exportiert</translation>
    </message>
    <message>
        <source>no answer from the device (check the address, the power and the network)</source>
        <comment>2470</comment>
        <translation>keine Antwort vom Gerät (Adresse, Stromversorgung und Netzwerk prüfen)</translation>
    </message>
    <message>
        <source>the device asks for its password; give it with --password-file or --password-env (inventory: abe_password_file or abe_password_env)</source>
        <comment>2471</comment>
        <translation>das Gerät fragt nach seinem Kennwort; geben Sie es mit --password-file oder --password-env an (Inventar: abe_password_file oder abe_password_env)</translation>
    </message>
    <message>
        <source>the device did not accept the password</source>
        <comment>2472</comment>
        <translation>das Gerät hat das Kennwort nicht akzeptiert</translation>
    </message>
    <message>
        <source>the scanner of the device is in use; try again later</source>
        <comment>2473</comment>
        <translation>der Scanner des Geräts ist in Gebrauch; versuchen Sie es später erneut</translation>
    </message>
    <message>
        <source>the address book is in use on the device; try again later</source>
        <comment>2474</comment>
        <translation>das Adressbuch ist auf dem Gerät in Gebrauch; versuchen Sie es später erneut</translation>
    </message>
    <message>
        <source>the device sent damaged data</source>
        <comment>2475</comment>
        <translation>das Gerät hat beschädigte Daten gesendet</translation>
    </message>
    <message>
        <source>saved, except fax entries held by delayed-start faxes; try again after they are sent</source>
        <comment>2476</comment>
        <translation>gespeichert, außer Faxeinträgen, die von zeitversetzten Faxen belegt sind; versuchen Sie es erneut, nachdem diese gesendet wurden</translation>
    </message>
    <message>
        <source>reading the device failed (%s)</source>
        <comment>2477</comment>
        <translation>Lesen vom Gerät fehlgeschlagen (%s)</translation>
    </message>
    <message>
        <source>writing the device failed (%s)</source>
        <comment>2478</comment>
        <translation>Schreiben auf das Gerät fehlgeschlagen (%s)</translation>
    </message>
    <message>
        <source>the device did not accept the panel lock password</source>
        <comment>2479</comment>
        <translation>das Gerät hat das Kennwort der Bedienfeldsperre nicht akzeptiert</translation>
    </message>
    <message>
        <source>the device cannot be reached</source>
        <comment>2480</comment>
        <translation>das Gerät ist nicht erreichbar</translation>
    </message>
    <message>
        <source>the book does not fit the device's limits; nothing was saved</source>
        <comment>2481</comment>
        <translation>das Buch passt nicht in die Grenzen des Geräts; es wurde nichts gespeichert</translation>
    </message>
    <message>
        <source>not written: its book could not be backed up in %s</source>
        <comment>2482</comment>
        <translation>nicht geschrieben: Sein Buch konnte nicht in %s gesichert werden</translation>
    </message>
    <message>
        <source>an entry of the book cannot be converted</source>
        <comment>2483</comment>
        <translation>ein Eintrag des Buchs kann nicht umgewandelt werden</translation>
    </message>
    <message>
        <source>%s: unchanged</source>
        <comment>2500</comment>
        <translation>%s: unverändert</translation>
    </message>
    <message>
        <source>%s: changed</source>
        <comment>2501</comment>
        <translation>%s: geändert</translation>
    </message>
    <message>
        <source>%s: would change</source>
        <comment>2502</comment>
        <translation>%s: würde sich ändern</translation>
    </message>
    <message>
        <source>saved %s (%s entries and groups)</source>
        <comment>2503</comment>
        <translation>%s gespeichert (%s Einträge und Gruppen)</translation>
    </message>
    <message>
        <source>exported %s entries to %s</source>
        <comment>2504</comment>
        <translation>%s Einträge nach %s exportiert</translation>
    </message>
    <message>
        <source>no difference</source>
        <comment>2505</comment>
        <translation>kein Unterschied</translation>
    </message>
    <message>
        <source>added</source>
        <comment>2506</comment>
        <translation>hinzugefügt</translation>
    </message>
    <message>
        <source>changed</source>
        <comment>2507</comment>
        <translation>geändert</translation>
    </message>
    <message>
        <source>removed</source>
        <comment>2508</comment>
        <translation>entfernt</translation>
    </message>
    <message>
        <source>fax entries</source>
        <comment>2510</comment>
        <translation>Faxeinträge</translation>
    </message>
    <message>
        <source>fax groups</source>
        <comment>2511</comment>
        <translation>Faxgruppen</translation>
    </message>
    <message>
        <source>e-mail entries</source>
        <comment>2512</comment>
        <translation>E-Mail-Einträge</translation>
    </message>
    <message>
        <source>e-mail groups</source>
        <comment>2513</comment>
        <translation>E-Mail-Gruppen</translation>
    </message>
    <message>
        <source>server entries</source>
        <comment>2514</comment>
        <translation>Servereinträge</translation>
    </message>
    <message>
        <source>e-mail message</source>
        <comment>2515</comment>
        <translation>E-Mail-Nachricht</translation>
    </message>
    <message>
        <source>%s ok, %s changed, %s failed</source>
        <comment>2516</comment>
        <translation>%s ok, %s geändert, %s fehlgeschlagen</translation>
    </message>
    <message>
        <source>backup of the earlier book: %s</source>
        <comment>2517</comment>
        <translation>Sicherung des vorherigen Buchs: %s</translation>
    </message>
    <message>
        <source>no device failed last time; nothing to retry</source>
        <comment>2518</comment>
        <translation>beim letzten Mal ist kein Gerät fehlgeschlagen; nichts zu wiederholen</translation>
    </message>
    <message>
        <source>no outcome of an earlier run in %s; run without --retry-failed first</source>
        <comment>2519</comment>
        <translation>kein Ergebnis eines früheren Laufs in %s; zuerst ohne --retry-failed ausführen</translation>
    </message>
    <message>
        <source>the last run (%s) sent another book; run without --retry-failed</source>
        <comment>2520</comment>
        <translation>der letzte Lauf (%s) hat ein anderes Buch gesendet; ohne --retry-failed ausführen</translation>
    </message>
    <message>
        <source>the state file %s is damaged; run without --retry-failed</source>
        <comment>2521</comment>
        <translation>die Statusdatei %s ist beschädigt; ohne --retry-failed ausführen</translation>
    </message>
    <message>
        <source>no devices found</source>
        <comment>2522</comment>
        <translation>keine Geräte gefunden</translation>
    </message>
    <message>
        <source>Address                                  Name                      Location</source>
        <comment>2523</comment>
        <translation>Adresse                                  Name                      Standort</translation>
    </message>
    <message>
        <source>cannot write the state file %s</source>
        <comment>2524</comment>
        <translation>die Statusdatei %s kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the discovery module cannot be loaded</source>
        <comment>2525</comment>
        <translation>das Suchmodul kann nicht geladen werden</translation>
    </message>
    <message>
        <source>%s: ok</source>
        <comment>2526</comment>
        <translation>%s: ok</translation>
    </message>
    <message>
        <source>%s: failed: %s</source>
        <comment>2527</comment>
        <translation>%s: fehlgeschlagen: %s</translation>
    </message>
    <message>
        <source>%s: changed</source>
        <comment>2528</comment>
        <translation>%s: geändert</translation>
    </message>
    <message>
        <source>%s/%s devices</source>
        <comment>2529</comment>
        <translation>%s/%s Geräte</translation>
    </message>
    <message>
        <source>abe-cli: %s</source>
        <comment>2530</comment>
        <translation>abe-cli: %s</translation>
    </message>
    <message>
        <source>%s device(s) found</source>
        <comment>2531</comment>
        <translation>%s Gerät(e) gefunden</translation>
    </message>
    <message>
        <source>%s: differs</source>
        <comment>2532</comment>
        <translation>%s: unterscheidet sich</translation>
    </message>
    <message>
        <source>%s/%s s</source>
        <comment>2533</comment>
        <translation>%s/%s s</translation>
    </message>
    <message>
        <source>Reading the address book from %s…</source>
        <comment>2600</comment>
        <translation>Adressbuch wird von %s gelesen…</translation>
    </message>
    <message>
        <source>Saving the address book to %s…</source>
        <comment>2601</comment>
        <translation>Adressbuch wird auf %s gespeichert…</translation>
    </message>
    <message>
        <source>ZP-DN41 at %s</source>
        <comment>2606</comment>
        <translation>ZP-DN41 unter %s</translation>
    </message>
    <message>
        <source>ZP-DN41 on the USB cable</source>
        <comment>2607</comment>
        <translation>ZP-DN41 am USB-Kabel</translation>
    </message>
    <message>
        <source>Read from %s, %s</source>
        <comment>2608</comment>
        <translation>Gelesen von %s, %s</translation>
    </message>
    <message>
        <source>Saved to %s, %s</source>
        <comment>2609</comment>
        <translation>Gespeichert auf %s, %s</translation>
    </message>
    <message>
        <source>Could not read from %s, %s</source>
        <comment>2610</comment>
        <translation>Lesen von %s nicht möglich, %s</translation>
    </message>
    <message>
        <source>Could not save to %s, %s</source>
        <comment>2611</comment>
        <translation>Speichern auf %s nicht möglich, %s</translation>
    </message>
    <message>
        <source>The address book was not saved to the device, because a backup of the address book the device holds now could not be kept in your data folder.
Check the free disk space, or turn off the backups before saving in Environmental Settings.</source>
        <comment>2613</comment>
        <translation>Das Adressbuch wurde nicht auf dem Gerät gespeichert, da keine Sicherung des aktuell auf dem Gerät befindlichen Adressbuchs in Ihrem Datenordner angelegt werden konnte.
Prüfen Sie den freien Speicherplatz oder schalten Sie die Sicherungen vor dem Speichern in den Umgebungseinstellungen aus.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>2614</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Changes to Save</source>
        <comment>2620</comment>
        <translation>Zu speichernde Änderungen</translation>
    </message>
    <message>
        <source>Saving changes the address book of %s as follows:</source>
        <comment>2621</comment>
        <translation>Durch das Speichern ändert sich das Adressbuch von %s wie folgt:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <comment>2622</comment>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Fax entries</source>
        <comment>2623</comment>
        <translation>Faxeinträge</translation>
    </message>
    <message>
        <source>Fax groups</source>
        <comment>2624</comment>
        <translation>Faxgruppen</translation>
    </message>
    <message>
        <source>E-mail entries</source>
        <comment>2625</comment>
        <translation>E-Mail-Einträge</translation>
    </message>
    <message>
        <source>E-mail groups</source>
        <comment>2626</comment>
        <translation>E-Mail-Gruppen</translation>
    </message>
    <message>
        <source>Server entries</source>
        <comment>2627</comment>
        <translation>Servereinträge</translation>
    </message>
    <message>
        <source>E-mail message settings</source>
        <comment>2628</comment>
        <translation>E-Mail-Nachrichteneinstellungen</translation>
    </message>
    <message>
        <source>PC fax entries</source>
        <comment>2629</comment>
        <translation>PC-Fax-Einträge</translation>
    </message>
    <message>
        <source>PC fax groups</source>
        <comment>2630</comment>
        <translation>PC-Fax-Gruppen</translation>
    </message>
    <message>
        <source>added</source>
        <comment>2631</comment>
        <translation>hinzugefügt</translation>
    </message>
    <message>
        <source>changed</source>
        <comment>2632</comment>
        <translation>geändert</translation>
    </message>
    <message>
        <source>removed</source>
        <comment>2633</comment>
        <translation>entfernt</translation>
    </message>
    <message>
        <source>%s: %d added, %d changed, %d removed</source>
        <comment>2634</comment>
        <translation>%s: %d hinzugefügt, %d geändert, %d entfernt</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>2640</comment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Fax number</source>
        <comment>2641</comment>
        <translation>Faxnummer</translation>
    </message>
    <message>
        <source>E-mail address</source>
        <comment>2642</comment>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Members</source>
        <comment>2643</comment>
        <translation>Mitglieder</translation>
    </message>
    <message>
        <source>Server type</source>
        <comment>2644</comment>
        <translation>Servertyp</translation>
    </message>
    <message>
        <source>Server name</source>
        <comment>2645</comment>
        <translation>Servername</translation>
    </message>
    <message>
        <source>Port</source>
        <comment>2646</comment>
        <translation>Port</translation>
    </message>
    <message>
        <source>Login name</source>
        <comment>2647</comment>
        <translation>Anmeldename</translation>
    </message>
    <message>
        <source>Login password</source>
        <comment>2648</comment>
        <translation>Anmeldekennwort</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>2649</comment>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Share name</source>
        <comment>2650</comment>
        <translation>Freigabename</translation>
    </message>
    <message>
        <source>Company</source>
        <comment>2651</comment>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Note</source>
        <comment>2652</comment>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Communication mode</source>
        <comment>2653</comment>
        <translation>Kommunikationsmodus</translation>
    </message>
    <message>
        <source>Updated</source>
        <comment>2654</comment>
        <translation>Aktualisiert</translation>
    </message>
    <message>
        <source>Subject</source>
        <comment>2655</comment>
        <translation>Betreff</translation>
    </message>
    <message>
        <source>Message</source>
        <comment>2656</comment>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Other data</source>
        <comment>2657</comment>
        <translation>Sonstige Daten</translation>
    </message>
    <message>
        <source>Restore from a Backup</source>
        <comment>2660</comment>
        <translation>Aus Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>Backups kept before each save to a device (newest first):</source>
        <comment>2661</comment>
        <translation>Vor jedem Speichern auf ein Gerät angelegte Sicherungen (neueste zuerst):</translation>
    </message>
    <message>
        <source>Device</source>
        <comment>2662</comment>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Kept on</source>
        <comment>2663</comment>
        <translation>Angelegt am</translation>
    </message>
    <message>
        <source>&amp;Other File...</source>
        <comment>2664</comment>
        <translation>&amp;Andere Datei...</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <comment>2665</comment>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Before saving to the device</source>
        <comment>2670</comment>
        <translation>Vor dem Speichern auf dem Gerät</translation>
    </message>
    <message>
        <source>&amp;Show the changes and ask before saving</source>
        <comment>2671</comment>
        <translation>&amp;Änderungen anzeigen und vor dem Speichern fragen</translation>
    </message>
    <message>
        <source>Show the changes and ask before &amp;distributing</source>
        <comment>2672</comment>
        <translation>Änderungen anzeigen und vor dem &amp;Verteilen fragen</translation>
    </message>
    <message>
        <source>&amp;Keep a backup of the device's address book</source>
        <comment>2673</comment>
        <translation>Sicherung des Geräte-Adressbuchs an&amp;legen</translation>
    </message>
    <message>
        <source>Backups kept per device:</source>
        <comment>2674</comment>
        <translation>Aufbewahrte Sicherungen je Gerät:</translation>
    </message>
    <message>
        <source>PreviewBeforeSave</source>
        <comment>2690</comment>
        <translation>PreviewBeforeSave</translation>
    </message>
    <message>
        <source>PreviewBeforeDistribute</source>
        <comment>2691</comment>
        <translation>PreviewBeforeDistribute</translation>
    </message>
    <message>
        <source>BackupBeforeSave</source>
        <comment>2692</comment>
        <translation>BackupBeforeSave</translation>
    </message>
    <message>
        <source>BackupsKept</source>
        <comment>2693</comment>
        <translation>BackupsKept</translation>
    </message>
    <message>
        <source>Not sent: the address book could not be read for its backup</source>
        <comment>2694</comment>
        <translation>Nicht gesendet: Das Adressbuch konnte für seine Sicherung nicht gelesen werden</translation>
    </message>
    <message>
        <source>Not sent: no backup could be kept in your data folder</source>
        <comment>2695</comment>
        <translation>Nicht gesendet: In Ihrem Datenordner konnte keine Sicherung angelegt werden</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <comment>2700</comment>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>The help page could not be opened: no web browser or program for web pages is set up.</source>
        <comment>2701</comment>
        <translation>Die Hilfeseite konnte nicht geöffnet werden: Es ist kein Webbrowser oder Programm für Webseiten eingerichtet.</translation>
    </message>
    <message>
        <source>%s: %s</source>
        <comment>2702</comment>
        <translation>%s: %s</translation>
    </message>
    <message>
        <source>not a PC Fax Address Book file</source>
        <comment>2703</comment>
        <translation>keine PC-Fax-Adressbuchdatei</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <comment>2704</comment>
        <translation>die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>no such file</source>
        <comment>2705</comment>
        <translation>Datei nicht vorhanden</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <comment>2706</comment>
        <translation>die Datei kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Add %s</source>
        <comment>2710</comment>
        <translation>%s hinzufügen</translation>
    </message>
    <message>
        <source>Delete %s</source>
        <comment>2711</comment>
        <translation>%s löschen</translation>
    </message>
    <message>
        <source>Change %s</source>
        <comment>2712</comment>
        <translation>%s ändern</translation>
    </message>
    <message>
        <source>1 Entry</source>
        <comment>2713</comment>
        <translation>1 Eintrag</translation>
    </message>
    <message>
        <source>%s Entries</source>
        <comment>2714</comment>
        <translation>%s Einträge</translation>
    </message>
    <message>
        <source>1 Group</source>
        <comment>2715</comment>
        <translation>1 Gruppe</translation>
    </message>
    <message>
        <source>%s Groups</source>
        <comment>2716</comment>
        <translation>%s Gruppen</translation>
    </message>
    <message>
        <source>%s Entries and Groups</source>
        <comment>2717</comment>
        <translation>%s Einträge und Gruppen</translation>
    </message>
    <message>
        <source>%s (%s)</source>
        <comment>2718</comment>
        <translation>%s (%s)</translation>
    </message>
    <message>
        <source>PC Fax</source>
        <comment>2719</comment>
        <translation>PC-Fax</translation>
    </message>
    <message>
        <source>Printer</source>
        <comment>2720</comment>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>PC Fax and Printer</source>
        <comment>2721</comment>
        <translation>PC-Fax und Drucker</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <comment>2800</comment>
        <translation>Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>Import finished.</source>
        <comment>2801</comment>
        <translation>Import abgeschlossen.</translation>
    </message>
    <message>
        <source>Added to the PC Fax Address Book: %d</source>
        <comment>2802</comment>
        <translation>Zum PC-Fax-Adressbuch hinzugefügt: %d</translation>
    </message>
    <message>
        <source>Added to the fax entries of the Printer Address Book: %d</source>
        <comment>2803</comment>
        <translation>Zu den Faxeinträgen des Drucker-Adressbuchs hinzugefügt: %d</translation>
    </message>
    <message>
        <source>Added to the e-mail entries of the Printer Address Book: %d</source>
        <comment>2804</comment>
        <translation>Zu den E-Mail-Einträgen des Drucker-Adressbuchs hinzugefügt: %d</translation>
    </message>
    <message>
        <source>Replaced (same name and number or address): %d</source>
        <comment>2805</comment>
        <translation>Ersetzt (gleicher Name und gleiche Nummer oder Adresse): %d</translation>
    </message>
    <message>
        <source>Not imported, already in the book (same name and number or address): %d</source>
        <comment>2806</comment>
        <translation>Nicht importiert, bereits im Buch (gleicher Name und gleiche Nummer oder Adresse): %d</translation>
    </message>
    <message>
        <source>Skipped: %d</source>
        <comment>2807</comment>
        <translation>Übersprungen: %d</translation>
    </message>
    <message>
        <source>Line %d, %s: %s</source>
        <comment>2808</comment>
        <translation>Zeile %d, %s: %s</translation>
    </message>
    <message>
        <source>... and %d more.</source>
        <comment>2809</comment>
        <translation>... und %d weitere.</translation>
    </message>
    <message>
        <source>the card has no END:VCARD line</source>
        <comment>2820</comment>
        <translation>die Karte hat keine END:VCARD-Zeile</translation>
    </message>
    <message>
        <source>it uses the unknown encoding %s</source>
        <comment>2821</comment>
        <translation>sie verwendet die unbekannte Kodierung %s</translation>
    </message>
    <message>
        <source>it uses the unknown character set %s</source>
        <comment>2822</comment>
        <translation>sie verwendet den unbekannten Zeichensatz %s</translation>
    </message>
    <message>
        <source>a quoted field is not closed</source>
        <comment>2823</comment>
        <translation>ein Feld in Anführungszeichen ist nicht geschlossen</translation>
    </message>
    <message>
        <source>the row has %s fields, more than its header</source>
        <comment>2824</comment>
        <translation>die Zeile hat %s Felder, mehr als ihre Kopfzeile</translation>
    </message>
    <message>
        <source>it has no name</source>
        <comment>2825</comment>
        <translation>sie hat keinen Namen</translation>
    </message>
    <message>
        <source>the name has characters the device cannot store</source>
        <comment>2826</comment>
        <translation>der Name enthält Zeichen, die das Gerät nicht speichern kann</translation>
    </message>
    <message>
        <source>it has no fax number</source>
        <comment>2827</comment>
        <translation>sie hat keine Faxnummer</translation>
    </message>
    <message>
        <source>the fax number %s has characters the device cannot store</source>
        <comment>2828</comment>
        <translation>die Faxnummer %s enthält Zeichen, die das Gerät nicht speichern kann</translation>
    </message>
    <message>
        <source>the fax number %s is longer than 50 characters</source>
        <comment>2829</comment>
        <translation>die Faxnummer %s ist länger als 50 Zeichen</translation>
    </message>
    <message>
        <source>it has no e-mail address</source>
        <comment>2830</comment>
        <translation>sie hat keine E-Mail-Adresse</translation>
    </message>
    <message>
        <source>the e-mail address %s is not valid</source>
        <comment>2831</comment>
        <translation>die E-Mail-Adresse %s ist ungültig</translation>
    </message>
    <message>
        <source>the e-mail address %s is longer than 64 characters</source>
        <comment>2832</comment>
        <translation>die E-Mail-Adresse %s ist länger als 64 Zeichen</translation>
    </message>
    <message>
        <source>it has neither a fax number nor an e-mail address</source>
        <comment>2833</comment>
        <translation>sie hat weder eine Faxnummer noch eine E-Mail-Adresse</translation>
    </message>
    <message>
        <source>the book is full</source>
        <comment>2834</comment>
        <translation>das Buch ist voll</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <comment>2840</comment>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>The file contains NUL bytes. It is not a text file, or it is UTF-16 text without a byte order mark.</source>
        <comment>2841</comment>
        <translation>Die Datei enthält NUL-Bytes. Sie ist keine Textdatei oder ist UTF-16-Text ohne Bytereihenfolge-Markierung.</translation>
    </message>
    <message>
        <source>The file is too large to import.</source>
        <comment>2842</comment>
        <translation>Die Datei ist zu groß für den Import.</translation>
    </message>
    <message>
        <source>The file is neither a vCard file nor a CSV file whose header row names contact fields.</source>
        <comment>2843</comment>
        <translation>Die Datei ist weder eine vCard-Datei noch eine CSV-Datei, deren Kopfzeile Kontaktfelder benennt.</translation>
    </message>
    <message>
        <source>The import was cancelled. Nothing was changed.</source>
        <comment>2844</comment>
        <translation>Der Import wurde abgebrochen. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>There are no fax or e-mail entries in the shown book or the selection.</source>
        <comment>2845</comment>
        <translation>Im angezeigten Buch oder in der Auswahl gibt es keine Fax- oder E-Mail-Einträge.</translation>
    </message>
    <message>
        <source>Import Contacts</source>
        <comment>2860</comment>
        <translation>Kontakte importieren</translation>
    </message>
    <message>
        <source>File:</source>
        <comment>2861</comment>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>Format:</source>
        <comment>2862</comment>
        <translation>Format:</translation>
    </message>
    <message>
        <source>vCard</source>
        <comment>2863</comment>
        <translation>vCard</translation>
    </message>
    <message>
        <source>Outlook CSV</source>
        <comment>2864</comment>
        <translation>Outlook-CSV</translation>
    </message>
    <message>
        <source>Google Contacts CSV</source>
        <comment>2865</comment>
        <translation>Google-Kontakte-CSV</translation>
    </message>
    <message>
        <source>Thunderbird CSV</source>
        <comment>2866</comment>
        <translation>Thunderbird-CSV</translation>
    </message>
    <message>
        <source>CSV</source>
        <comment>2867</comment>
        <translation>CSV</translation>
    </message>
    <message>
        <source>Columns of the file</source>
        <comment>2868</comment>
        <translation>Spalten der Datei</translation>
    </message>
    <message>
        <source>Column</source>
        <comment>2869</comment>
        <translation>Spalte</translation>
    </message>
    <message>
        <source>Imported as</source>
        <comment>2870</comment>
        <translation>Importiert als</translation>
    </message>
    <message>
        <source>Fax numbers go to:</source>
        <comment>2871</comment>
        <translation>Faxnummern gehen an:</translation>
    </message>
    <message>
        <source>Not imported</source>
        <comment>2872</comment>
        <translation>Nicht importiert</translation>
    </message>
    <message>
        <source>Fax entries of the Printer Address Book</source>
        <comment>2873</comment>
        <translation>Faxeinträge des Drucker-Adressbuchs</translation>
    </message>
    <message>
        <source>PC Fax Address Book</source>
        <comment>2874</comment>
        <translation>PC-Fax-Adressbuch</translation>
    </message>
    <message>
        <source>E-mail addresses go to the e-mail entries of the Printer Address Book</source>
        <comment>2875</comment>
        <translation>E-Mail-Adressen gehen an die E-Mail-Einträge des Drucker-Adressbuchs</translation>
    </message>
    <message>
        <source>Use another phone number when a contact has no fax number</source>
        <comment>2876</comment>
        <translation>Andere Telefonnummer verwenden, wenn ein Kontakt keine Faxnummer hat</translation>
    </message>
    <message>
        <source>Entries with the same name and number or address:</source>
        <comment>2877</comment>
        <translation>Einträge mit gleichem Namen und gleicher Nummer oder Adresse:</translation>
    </message>
    <message>
        <source>Skip</source>
        <comment>2878</comment>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Replace</source>
        <comment>2879</comment>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Preview: the first rows as they will be stored</source>
        <comment>2880</comment>
        <translation>Vorschau: die ersten Zeilen, wie sie gespeichert werden</translation>
    </message>
    <message>
        <source>Book</source>
        <comment>2881</comment>
        <translation>Buch</translation>
    </message>
    <message>
        <source>Number / Address</source>
        <comment>2882</comment>
        <translation>Nummer / Adresse</translation>
    </message>
    <message>
        <source>Result</source>
        <comment>2883</comment>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Added</source>
        <comment>2884</comment>
        <translation>Hinzugefügt</translation>
    </message>
    <message>
        <source>Replaced</source>
        <comment>2885</comment>
        <translation>Ersetzt</translation>
    </message>
    <message>
        <source>Already in the book</source>
        <comment>2886</comment>
        <translation>Bereits im Buch</translation>
    </message>
    <message>
        <source>Skipped: %s</source>
        <comment>2887</comment>
        <translation>Übersprungen: %s</translation>
    </message>
    <message>
        <source>Importing contacts...</source>
        <comment>2888</comment>
        <translation>Kontakte werden importiert...</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <comment>2889</comment>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <comment>2890</comment>
        <translation>Kodierung:</translation>
    </message>
    <message>
        <source>Contact files (*.vcf *.vcard *.csv *.txt);;vCard files (*.vcf *.vcard);;CSV files (*.csv *.txt);;All files (*)</source>
        <comment>2891</comment>
        <translation>Kontaktdateien (*.vcf *.vcard *.csv *.txt);;vCard-Dateien (*.vcf *.vcard);;CSV-Dateien (*.csv *.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>vCard files (*.vcf)</source>
        <comment>2892</comment>
        <translation>vCard-Dateien (*.vcf)</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <comment>2893</comment>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Entries to export or print</source>
        <comment>2894</comment>
        <translation>Zu exportierende oder zu druckende Einträge</translation>
    </message>
    <message>
        <source>The shown book (%d entries)</source>
        <comment>2895</comment>
        <translation>Das angezeigte Buch (%d Einträge)</translation>
    </message>
    <message>
        <source>The selected entries (%d)</source>
        <comment>2896</comment>
        <translation>Die ausgewählten Einträge (%d)</translation>
    </message>
    <message>
        <source>contacts</source>
        <comment>2897</comment>
        <translation>kontakte</translation>
    </message>
    <message>
        <source>address-book</source>
        <comment>2898</comment>
        <translation>adressbuch</translation>
    </message>
    <message>
        <source>Printed on %s</source>
        <comment>2899</comment>
        <translation>Gedruckt am %s</translation>
    </message>
    <message>
        <source>(not imported)</source>
        <comment>2900</comment>
        <translation>(nicht importiert)</translation>
    </message>
    <message>
        <source>Display name</source>
        <comment>2901</comment>
        <translation>Anzeigename</translation>
    </message>
    <message>
        <source>First name</source>
        <comment>2902</comment>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Middle name</source>
        <comment>2903</comment>
        <translation>Zweiter Vorname</translation>
    </message>
    <message>
        <source>Last name</source>
        <comment>2904</comment>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Title</source>
        <comment>2905</comment>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Suffix</source>
        <comment>2906</comment>
        <translation>Namenszusatz</translation>
    </message>
    <message>
        <source>Company</source>
        <comment>2907</comment>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Business fax</source>
        <comment>2908</comment>
        <translation>Fax geschäftlich</translation>
    </message>
    <message>
        <source>Home fax</source>
        <comment>2909</comment>
        <translation>Fax privat</translation>
    </message>
    <message>
        <source>Other fax</source>
        <comment>2910</comment>
        <translation>Weiteres Fax</translation>
    </message>
    <message>
        <source>Business phone</source>
        <comment>2911</comment>
        <translation>Telefon geschäftlich</translation>
    </message>
    <message>
        <source>Home phone</source>
        <comment>2912</comment>
        <translation>Telefon privat</translation>
    </message>
    <message>
        <source>Mobile phone</source>
        <comment>2913</comment>
        <translation>Mobiltelefon</translation>
    </message>
    <message>
        <source>Other phone</source>
        <comment>2914</comment>
        <translation>Weiteres Telefon</translation>
    </message>
    <message>
        <source>E-mail address</source>
        <comment>2915</comment>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Notes</source>
        <comment>2916</comment>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Categories</source>
        <comment>2917</comment>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>Phone (kind in another column)</source>
        <comment>2918</comment>
        <translation>Telefon (Art in anderer Spalte)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>2919</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>2920</comment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>UTF-8</source>
        <comment>2921</comment>
        <translation>UTF-8</translation>
    </message>
    <message>
        <source>UTF-8 with byte order mark</source>
        <comment>2922</comment>
        <translation>UTF-8 mit Bytereihenfolge-Markierung</translation>
    </message>
    <message>
        <source>UTF-16 little-endian</source>
        <comment>2923</comment>
        <translation>UTF-16 Little Endian</translation>
    </message>
    <message>
        <source>UTF-16 big-endian</source>
        <comment>2924</comment>
        <translation>UTF-16 Big Endian</translation>
    </message>
    <message>
        <source>Windows-1252</source>
        <comment>2925</comment>
        <translation>Windows-1252</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <comment>3150</comment>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the folder cannot be written to</source>
        <comment>3151</comment>
        <translation>in den Ordner kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>no such folder</source>
        <comment>3152</comment>
        <translation>der Ordner existiert nicht</translation>
    </message>
    <message>
        <source>not a backup file of the Printer Address Book</source>
        <comment>3153</comment>
        <translation>keine Sicherungsdatei des Drucker-Adressbuchs</translation>
    </message>
    <message>
        <source>and %d more devices</source>
        <comment>3200</comment>
        <translation>und %d weitere Geräte</translation>
    </message>
    <message>
        <source>Changes to Distribute</source>
        <comment>3201</comment>
        <translation>Zu verteilende Änderungen</translation>
    </message>
    <message>
        <source>The address book to distribute differs from the one in %s as follows:</source>
        <comment>3202</comment>
        <translation>Das zu verteilende Adressbuch unterscheidet sich von dem von %s wie folgt:</translation>
    </message>
    <message>
        <source>Unable to create the Scan Service User.</source>
        <comment>11318</comment>
        <translation>Der Scan-Dienstbenutzer kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Unable to share the folder.</source>
        <comment>11319</comment>
        <translation>Der Ordner kann nicht freigegeben werden.</translation>
    </message>
    <message>
        <source>Unable to disable folder sharing.</source>
        <comment>11332</comment>
        <translation>Die Ordnerfreigabe kann nicht deaktiviert werden.</translation>
    </message>
    <message>
        <source>The folder sharing has been disabled.</source>
        <comment>11409</comment>
        <translation>Die Ordnerfreigabe wurde deaktiviert.</translation>
    </message>
    <message>
        <source>Account for the scanner to save the scanned images to PC</source>
        <comment>11501</comment>
        <translation>Konto, mit dem der Scanner gescannte Bilder auf dem PC speichert</translation>
    </message>
    <message>
        <source>Sharing for the scanner to save the scanned images to PC</source>
        <comment>11502</comment>
        <translation>Freigabe, über die der Scanner gescannte Bilder auf dem PC speichert</translation>
    </message>
    <message>
        <source>
Save All</source>
        <comment>32777</comment>
        <translation>
Alle speichern</translation>
    </message>
    <message>
        <source>
Delete</source>
        <comment>32783</comment>
        <translation>
Löschen</translation>
    </message>
    <message>
        <source>
Edit</source>
        <comment>32806</comment>
        <translation>
Bearbeiten</translation>
    </message>
    <message>
        <source>
New (Printer Address Book)</source>
        <comment>32816</comment>
        <translation>
Neu (Drucker-Adressbuch)</translation>
    </message>
    <message>
        <source>
New (PC Fax Address Book)</source>
        <comment>32817</comment>
        <translation>
Neu (PC-Fax-Adressbuch)</translation>
    </message>
    <message>
        <source>
Import Contacts</source>
        <comment>33100</comment>
        <translation>
Kontakte importieren</translation>
    </message>
    <message>
        <source>
Export as vCard</source>
        <comment>33101</comment>
        <translation>
Als vCard exportieren</translation>
    </message>
    <message>
        <source>
Print</source>
        <comment>33102</comment>
        <translation>
Drucken</translation>
    </message>
    <message>
        <source>
Export as PDF</source>
        <comment>33103</comment>
        <translation>
Als PDF exportieren</translation>
    </message>
    <message>
        <source>Address Book Editor</source>
        <comment>57344</comment>
        <translation>Adressbuch-Editor</translation>
    </message>
    <message>
        <source>
Copy</source>
        <comment>57634</comment>
        <translation>
Kopieren</translation>
    </message>
    <message>
        <source>
Search</source>
        <comment>57636</comment>
        <translation>
Suchen</translation>
    </message>
    <message>
        <source>
Paste</source>
        <comment>57637</comment>
        <translation>
Einfügen</translation>
    </message>
    <message>
        <source>
Undo</source>
        <comment>57643</comment>
        <translation>
Rückgängig</translation>
    </message>
    <message>
        <source>
Redo</source>
        <comment>57644</comment>
        <translation>
Wiederholen</translation>
    </message>
    <message>
        <source>Address Books</source>
        <comment>61204</comment>
        <translation>Adressbücher</translation>
    </message>
    <message>
        <source>Printer Address Book</source>
        <comment>61205</comment>
        <translation>Drucker-Adressbuch</translation>
    </message>
    <message>
        <source>Fax</source>
        <comment>61206</comment>
        <translation>Fax</translation>
    </message>
    <message>
        <source>EMail</source>
        <comment>61207</comment>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Server</source>
        <comment>61208</comment>
        <translation>Server</translation>
    </message>
    <message>
        <source>PC Fax Address Book</source>
        <comment>61209</comment>
        <translation>PC-Fax-Adressbuch</translation>
    </message>
    <message>
        <source>KORVA_P2\ZP-DN41</source>
        <comment>61210</comment>
        <translation>KORVA_P2\ZP-DN41</translation>
    </message>
    <message>
        <source>WindowPosition</source>
        <comment>61211</comment>
        <translation>WindowPosition</translation>
    </message>
    <message>
        <source>ColumnData</source>
        <comment>61212</comment>
        <translation>ColumnData</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>61213</comment>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Register / Group</source>
        <comment>61214</comment>
        <translation>Eintrag / Gruppe</translation>
    </message>
    <message>
        <source>ID</source>
        <comment>61215</comment>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>61216</comment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Register / Group Information</source>
        <comment>61217</comment>
        <translation>Eintrags-/Gruppeninformationen</translation>
    </message>
    <message>
        <source>Updated On</source>
        <comment>61218</comment>
        <translation>Aktualisiert am</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <comment>61219</comment>
        <translation>Telefonnummer</translation>
    </message>
    <message>
        <source>EMail Address</source>
        <comment>61220</comment>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Server Type</source>
        <comment>61221</comment>
        <translation>Servertyp</translation>
    </message>
    <message>
        <source>Server Name / IP Address</source>
        <comment>61222</comment>
        <translation>Servername / IP-Adresse</translation>
    </message>
    <message>
        <source>Share Name</source>
        <comment>61223</comment>
        <translation>Freigabename</translation>
    </message>
    <message>
        <source>Path</source>
        <comment>61224</comment>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Login Name</source>
        <comment>61225</comment>
        <translation>Anmeldename</translation>
    </message>
    <message>
        <source>Port Number</source>
        <comment>61226</comment>
        <translation>Portnummer</translation>
    </message>
    <message>
        <source>Company</source>
        <comment>61227</comment>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Note</source>
        <comment>61228</comment>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>PC Fax Speed Dial - %s</source>
        <comment>61232</comment>
        <translation>PC-Fax-Kurzwahl - %s</translation>
    </message>
    <message>
        <source>PC Fax Group Dial - %s</source>
        <comment>61234</comment>
        <translation>PC-Fax-Gruppenwahl - %s</translation>
    </message>
    <message>
        <source>Speed Dial - %03d : %s</source>
        <comment>61236</comment>
        <translation>Kurzwahl - %03d : %s</translation>
    </message>
    <message>
        <source>Group Dial - %03d : %s</source>
        <comment>61238</comment>
        <translation>Gruppenwahl - %03d : %s</translation>
    </message>
    <message>
        <source>EMail Address - %03d : %s</source>
        <comment>61240</comment>
        <translation>E-Mail-Adresse - %03d : %s</translation>
    </message>
    <message>
        <source>Group Address - %03d : %s</source>
        <comment>61241</comment>
        <translation>Gruppenadresse - %03d : %s</translation>
    </message>
    <message>
        <source>Server Address - %03d : %s</source>
        <comment>61242</comment>
        <translation>Serveradresse - %03d : %s</translation>
    </message>
    <message>
        <source>Address Book has been updated. 
Do you want to save changes?</source>
        <comment>61243</comment>
        <translation>Das Adressbuch wurde geändert. 
Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <source>Version %s</source>
        <comment>61244</comment>
        <translation>Version %s</translation>
    </message>
    <message>
        <source>Config</source>
        <comment>61245</comment>
        <translation>Config</translation>
    </message>
    <message>
        <source>(%d)</source>
        <comment>61246</comment>
        <translation>(%d)</translation>
    </message>
    <message>
        <source>Group Name</source>
        <comment>61247</comment>
        <translation>Gruppenname</translation>
    </message>
    <message>
        <source>default</source>
        <comment>61248</comment>
        <translation>default</translation>
    </message>
    <message>
        <source>sad</source>
        <comment>61249</comment>
        <translation>sad</translation>
    </message>
    <message>
        <source>This Entry is a member of :</source>
        <comment>61263</comment>
        <translation>Dieser Eintrag ist Mitglied von:</translation>
    </message>
    <message>
        <source>Members in Group :</source>
        <comment>61264</comment>
        <translation>Mitglieder der Gruppe:</translation>
    </message>
    <message>
        <source>Computer (SMB)</source>
        <comment>61265</comment>
        <translation>Computer (SMB)</translation>
    </message>
    <message>
        <source>Server (FTP)</source>
        <comment>61266</comment>
        <translation>Server (FTP)</translation>
    </message>
    <message>
        <source>LastFileName</source>
        <comment>61268</comment>
        <translation>LastFileName</translation>
    </message>
    <message>
        <source>Current Membership</source>
        <comment>61269</comment>
        <translation>Aktuelle Mitgliedschaft</translation>
    </message>
    <message>
        <source>Address Book Data for KORVA MF(*.sad)|*.sad|All Files (*.*)|*.*||</source>
        <comment>61270</comment>
        <translation>Adressbuchdaten für KORVA MF(*.sad)|*.sad|Alle Dateien (*.*)|*.*||</translation>
    </message>
    <message>
        <source>Entry Data: %d</source>
        <comment>61271</comment>
        <translation>Einträge: %d</translation>
    </message>
    <message>
        <source>, SAD File Name %s</source>
        <comment>61272</comment>
        <translation>, SAD-Dateiname %s</translation>
    </message>
    <message>
        <source>New</source>
        <comment>61273</comment>
        <translation>Neu</translation>
    </message>
    <message>
        <source>CSV File (*.csv)|*.csv|All Files (*.*)|*.*||</source>
        <comment>61274</comment>
        <translation>CSV-Datei (*.csv)|*.csv|Alle Dateien (*.*)|*.*||</translation>
    </message>
    <message>
        <source>csv</source>
        <comment>61276</comment>
        <translation>csv</translation>
    </message>
    <message>
        <source>There are %d entries.</source>
        <comment>61278</comment>
        <translation>Es gibt %d Einträge.</translation>
    </message>
    <message>
        <source>Confirm members of %s and press OK to save.</source>
        <comment>61279</comment>
        <translation>Bestätigen Sie die Mitglieder von %s und klicken Sie zum Speichern auf OK.</translation>
    </message>
    <message>
        <source>Copy - %s</source>
        <comment>61280</comment>
        <translation>Kopie - %s</translation>
    </message>
    <message>
        <source>Copy (%d) - %s</source>
        <comment>61281</comment>
        <translation>Kopie (%d) - %s</translation>
    </message>
    <message>
        <source>Invalid characters in %s.</source>
        <comment>61282</comment>
        <translation>Ungültige Zeichen in %s.</translation>
    </message>
    <message>
        <source>You can only use alphanumeric(a-z A-Z 0-9) characters and symbols.</source>
        <comment>61283</comment>
        <translation>Sie können nur alphanumerische Zeichen (a-z A-Z 0-9) und Symbole verwenden.</translation>
    </message>
    <message>
        <source>You can only use alphanumeric characters(a-z A-Z 0-9) and symbols(@ . ! # $ % &amp; ' * + - / = ? ^ _ ` { | } ~).</source>
        <comment>61284</comment>
        <translation>Sie können nur alphanumerische Zeichen (a-z A-Z 0-9) und Symbole (@ . ! # $ % &amp; ' * + - / = ? ^ _ ` { | } ~) verwenden.</translation>
    </message>
    <message>
        <source>You can only use alphanumeric characters and symbols(- . :).</source>
        <comment>61285</comment>
        <translation>Sie können nur alphanumerische Zeichen und Symbole (- . :) verwenden.</translation>
    </message>
    <message>
        <source>Do you want to cancel changes and retrieve updated device information?</source>
        <comment>61286</comment>
        <translation>Möchten Sie die Änderungen verwerfen und aktualisierte Geräteinformationen abrufen?</translation>
    </message>
    <message>
        <source>&amp;List of Selectable Registers :</source>
        <comment>61290</comment>
        <translation>&amp;Liste der wählbaren Einträge:</translation>
    </message>
    <message>
        <source>&amp;Members in Group :</source>
        <comment>61291</comment>
        <translation>&amp;Mitglieder der Gruppe:</translation>
    </message>
    <message>
        <source>&amp;List of Selectable Groups :</source>
        <comment>61292</comment>
        <translation>&amp;Liste der wählbaren Gruppen:</translation>
    </message>
    <message>
        <source>Any of these words</source>
        <comment>61294</comment>
        <translation>Eines dieser Wörter</translation>
    </message>
    <message>
        <source>All of these words</source>
        <comment>61295</comment>
        <translation>Alle diese Wörter</translation>
    </message>
    <message>
        <source>None of these words</source>
        <comment>61296</comment>
        <translation>Keines dieser Wörter</translation>
    </message>
    <message>
        <source>Start with these words</source>
        <comment>61297</comment>
        <translation>Beginnt mit diesen Wörtern</translation>
    </message>
    <message>
        <source>End with these words</source>
        <comment>61298</comment>
        <translation>Endet mit diesen Wörtern</translation>
    </message>
    <message>
        <source>Invalid Login Password.
Please re-enter.</source>
        <comment>61299</comment>
        <translation>Ungültiges Anmeldekennwort.
Bitte erneut eingeben.</translation>
    </message>
    <message>
        <source>The specified ID already exists. Do you want to overwrite?</source>
        <comment>61300</comment>
        <translation>Die angegebene ID ist bereits vorhanden. Möchten Sie sie überschreiben?</translation>
    </message>
    <message>
        <source>This Entry is a member &amp;of :</source>
        <comment>61301</comment>
        <translation>Dieser Eintrag ist Mitglied &amp;von:</translation>
    </message>
    <message>
        <source>, Group Data: %d</source>
        <comment>61302</comment>
        <translation>, Gruppen: %d</translation>
    </message>
    <message>
        <source>Computer Folder Settings</source>
        <comment>61303</comment>
        <translation>Computerordner-Einstellungen</translation>
    </message>
    <message>
        <source>Enter information of the folder where scanned documents will be saved in.</source>
        <comment>61304</comment>
        <translation>Geben Sie die Informationen zu dem Ordner ein, in dem gescannte Dokumente gespeichert werden.</translation>
    </message>
    <message>
        <source>Computer Folder User Settings</source>
        <comment>61305</comment>
        <translation>Benutzereinstellungen für Computerordner</translation>
    </message>
    <message>
        <source>Set up Login Name and Login Password for the scanner to access to your PC to save the scanned documents in the selected folder.</source>
        <comment>61306</comment>
        <translation>Richten Sie Anmeldename und Anmeldekennwort ein, mit denen der Scanner auf Ihren PC zugreift, um die gescannten Dokumente im ausgewählten Ordner zu speichern.</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <comment>61307</comment>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>A new address will be created. Confirm below settings and press Finish.</source>
        <comment>61308</comment>
        <translation>Eine neue Adresse wird erstellt. Bestätigen Sie die folgenden Einstellungen und klicken Sie auf Fertig stellen.</translation>
    </message>
    <message>
        <source>Import has been completed.</source>
        <comment>61309</comment>
        <translation>Der Import ist abgeschlossen.</translation>
    </message>
    <message>
        <source>Backup File for KORVA MF(*.sbk)|*.sbk|All Files (*.*)|*.*||</source>
        <comment>61312</comment>
        <translation>Sicherungsdatei für KORVA MF(*.sbk)|*.sbk|Alle Dateien (*.*)|*.*||</translation>
    </message>
    <message>
        <source>sbk</source>
        <comment>61313</comment>
        <translation>sbk</translation>
    </message>
    <message>
        <source>Cannot read the file.</source>
        <comment>61314</comment>
        <translation>Die Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Cannot write in the file.</source>
        <comment>61315</comment>
        <translation>In die Datei kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Backup has been completed.</source>
        <comment>61316</comment>
        <translation>Die Sicherung ist abgeschlossen.</translation>
    </message>
    <message>
        <source>Shared Folder</source>
        <comment>61318</comment>
        <translation>Freigegebener Ordner</translation>
    </message>
    <message>
        <source>Login Password</source>
        <comment>61319</comment>
        <translation>Anmeldekennwort</translation>
    </message>
    <message>
        <source>Auto Share</source>
        <comment>61320</comment>
        <translation>Automatisch freigeben</translation>
    </message>
    <message>
        <source>Folder to Share</source>
        <comment>61321</comment>
        <translation>Freizugebender Ordner</translation>
    </message>
    <message>
        <source>Scan Service User</source>
        <comment>61322</comment>
        <translation>Scan-Dienstbenutzer</translation>
    </message>
    <message>
        <source>********</source>
        <comment>61324</comment>
        <translation>********</translation>
    </message>
    <message>
        <source>On</source>
        <comment>61326</comment>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>61327</comment>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Create and Use</source>
        <comment>61328</comment>
        <translation>Erstellen und verwenden</translation>
    </message>
    <message>
        <source>On</source>
        <comment>61329</comment>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>61330</comment>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Incorrect Login Password. 
Please re-enter.</source>
        <comment>61332</comment>
        <translation>Falsches Anmeldekennwort. 
Bitte erneut eingeben.</translation>
    </message>
    <message>
        <source>You cannot specify a shared folder when its Computer Shared Name exceeds 32 bytes.</source>
        <comment>61333</comment>
        <translation>Ein freigegebener Ordner kann nicht angegeben werden, wenn sein Computer-Freigabename 32 Byte überschreitet.</translation>
    </message>
    <message>
        <source>You can only use numeric characters(0-9) and symbols(* # : = -).</source>
        <comment>61341</comment>
        <translation>Sie können nur Ziffern (0-9) und Symbole (* # : = -) verwenden.</translation>
    </message>
    <message>
        <source>Please specify the number within the range from %d to %d.</source>
        <comment>61342</comment>
        <translation>Bitte geben Sie eine Zahl im Bereich von %d bis %d an.</translation>
    </message>
    <message>
        <source>The value of %s is illegal.</source>
        <comment>61343</comment>
        <translation>Der Wert von %s ist ungültig.</translation>
    </message>
    <message>
        <source>Please specify Port Number within the range from 139, 445 or 5000 to 65535 when you specify Computer (SMB) for Server Type.</source>
        <comment>61344</comment>
        <translation>Bitte geben Sie als Portnummer 139, 445 oder einen Wert von 5000 bis 65535 an, wenn Sie Computer (SMB) als Servertyp angeben.</translation>
    </message>
    <message>
        <source>Please specify Port Number within the range from 21 or 5000 to 65535 when you specify Server (FTP) for Server Type.</source>
        <comment>61345</comment>
        <translation>Bitte geben Sie als Portnummer 21 oder einen Wert von 5000 bis 65535 an, wenn Sie Server (FTP) als Servertyp angeben.</translation>
    </message>
    <message>
        <source>Export has been completed.</source>
        <comment>61347</comment>
        <translation>Der Export ist abgeschlossen.</translation>
    </message>
    <message>
        <source>Restore has been completed.</source>
        <comment>61348</comment>
        <translation>Die Wiederherstellung ist abgeschlossen.</translation>
    </message>
    <message>
        <source>Unable to connect to the device.
The cable may be disconnected, or the power may be off.</source>
        <comment>61349</comment>
        <translation>Verbindung zum Gerät nicht möglich.
Möglicherweise ist das Kabel getrennt oder das Gerät ausgeschaltet.</translation>
    </message>
    <message>
        <source>Group</source>
        <comment>61350</comment>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>   </source>
        <comment>61351</comment>
        <translation>   </translation>
    </message>
    <message>
        <source>&amp;File</source>
        <comment>12800001</comment>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <comment>12800002</comment>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>12800003</comment>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <comment>12800004</comment>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <comment>12800005</comment>
        <translation>S&amp;ymbolleiste</translation>
    </message>
    <message>
        <source>S&amp;ort</source>
        <comment>12800006</comment>
        <translation>So&amp;rtieren</translation>
    </message>
    <message>
        <source>&amp;Tool</source>
        <comment>12800007</comment>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>New (&amp;Printer Address Book)</source>
        <comment>12800008</comment>
        <translation>Neu (Dr&amp;ucker-Adressbuch)</translation>
    </message>
    <message>
        <source>&amp;Fax</source>
        <comment>12800009</comment>
        <translation>&amp;Fax</translation>
    </message>
    <message>
        <source>&amp;EMail</source>
        <comment>12800010</comment>
        <translation>&amp;E-Mail</translation>
    </message>
    <message>
        <source>New (P&amp;C Fax Address Book)</source>
        <comment>12800011</comment>
        <translation>Neu (&amp;PC-Fax-Adressbuch)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>12800012</comment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Check for Updated Information</source>
        <comment>12832771</comment>
        <translation>Auf aktualisierte Informationen &amp;prüfen</translation>
    </message>
    <message>
        <source>&amp;New PC Fax Address Book File...	Ctrl+N</source>
        <comment>12832772</comment>
        <translation>&amp;Neue PC-Fax-Adressbuchdatei...	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open PC Fax Address Book File...	Ctrl+O</source>
        <comment>12832773</comment>
        <translation>PC-Fax-Adressbuchdatei ö&amp;ffnen...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <comment>12832774</comment>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>Save &amp;All	Ctrl+S</source>
        <comment>12832777</comment>
        <translation>&amp;Alle speichern	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;PC Fax Address Book</source>
        <comment>12832778</comment>
        <translation>&amp;PC-Fax-Adressbuch speichern</translation>
    </message>
    <message>
        <source>Save P&amp;rinter Address Book</source>
        <comment>12832779</comment>
        <translation>&amp;Drucker-Adressbuch speichern</translation>
    </message>
    <message>
        <source>Save &amp;PC Fax Address Book as...</source>
        <comment>12832780</comment>
        <translation>PC-Fax-Adressbuch speichern &amp;unter...</translation>
    </message>
    <message>
        <source>En&amp;vironmental Settings...</source>
        <comment>12832781</comment>
        <translation>U&amp;mgebungseinstellungen...</translation>
    </message>
    <message>
        <source>&amp;Delete	Delete</source>
        <comment>12832783</comment>
        <translation>&amp;Löschen	Delete</translation>
    </message>
    <message>
        <source>&amp;Standard</source>
        <comment>12832785</comment>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>S&amp;earch</source>
        <comment>12832786</comment>
        <translation>S&amp;uche</translation>
    </message>
    <message>
        <source>&amp;Customize View...</source>
        <comment>12832788</comment>
        <translation>Ansicht &amp;anpassen...</translation>
    </message>
    <message>
        <source>T&amp;ype</source>
        <comment>12832789</comment>
        <translation>&amp;Typ</translation>
    </message>
    <message>
        <source>Register / Gro&amp;up</source>
        <comment>12832790</comment>
        <translation>Eintrag / &amp;Gruppe</translation>
    </message>
    <message>
        <source>&amp;ID</source>
        <comment>12832791</comment>
        <translation>&amp;ID</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <comment>12832792</comment>
        <translation>&amp;Name</translation>
    </message>
    <message>
        <source>Register / Group In&amp;formation</source>
        <comment>12832793</comment>
        <translation>Eintrags-/Gruppenin&amp;formationen</translation>
    </message>
    <message>
        <source>Co&amp;mpany</source>
        <comment>12832794</comment>
        <translation>Fi&amp;rma</translation>
    </message>
    <message>
        <source>No&amp;te</source>
        <comment>12832795</comment>
        <translation>Noti&amp;z</translation>
    </message>
    <message>
        <source>Se&amp;rver Type</source>
        <comment>12832796</comment>
        <translation>Ser&amp;vertyp</translation>
    </message>
    <message>
        <source>&amp;Share Name</source>
        <comment>12832797</comment>
        <translation>Freiga&amp;bename</translation>
    </message>
    <message>
        <source>Upd&amp;ated On</source>
        <comment>12832798</comment>
        <translation>Aktualisiert &amp;am</translation>
    </message>
    <message>
        <source>&amp;Phone Number</source>
        <comment>12832799</comment>
        <translation>Telefonnumm&amp;er</translation>
    </message>
    <message>
        <source>&amp;EMail Address</source>
        <comment>12832800</comment>
        <translation>E-&amp;Mail-Adresse</translation>
    </message>
    <message>
        <source>Ser&amp;ver Name / IP Address</source>
        <comment>12832801</comment>
        <translation>Servername / I&amp;P-Adresse</translation>
    </message>
    <message>
        <source>Pat&amp;h</source>
        <comment>12832802</comment>
        <translation>Pfa&amp;d</translation>
    </message>
    <message>
        <source>&amp;Login Name</source>
        <comment>12832803</comment>
        <translation>Anme&amp;ldename</translation>
    </message>
    <message>
        <source>P&amp;ort Number</source>
        <comment>12832804</comment>
        <translation>P&amp;ortnummer</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <comment>12832806</comment>
        <translation>&amp;Bearbeiten...</translation>
    </message>
    <message>
        <source>EMail &amp;Message Settings...</source>
        <comment>12832807</comment>
        <translation>E-Mail-&amp;Nachrichteneinstellungen...</translation>
    </message>
    <message>
        <source>&amp;Server...</source>
        <comment>12832808</comment>
        <translation>&amp;Server...</translation>
    </message>
    <message>
        <source>New &amp;Entry...</source>
        <comment>12832809</comment>
        <translation>Neuer &amp;Eintrag...</translation>
    </message>
    <message>
        <source>New &amp;Group...</source>
        <comment>12832810</comment>
        <translation>Neue &amp;Gruppe...</translation>
    </message>
    <message>
        <source>New &amp;Entry...</source>
        <comment>12832812</comment>
        <translation>Neuer &amp;Eintrag...</translation>
    </message>
    <message>
        <source>New &amp;Group...</source>
        <comment>12832813</comment>
        <translation>Neue &amp;Gruppe...</translation>
    </message>
    <message>
        <source>New &amp;Entry...</source>
        <comment>12832814</comment>
        <translation>Neuer &amp;Eintrag...</translation>
    </message>
    <message>
        <source>New &amp;Group...</source>
        <comment>12832815</comment>
        <translation>Neue &amp;Gruppe...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <comment>12832848</comment>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>&amp;Backup Printer Address Book...</source>
        <comment>12832861</comment>
        <translation>Drucker-Adressbuch si&amp;chern...</translation>
    </message>
    <message>
        <source>&amp;Restore Printer Address Book...</source>
        <comment>12832862</comment>
        <translation>Drucker-Adressbuch &amp;wiederherstellen...</translation>
    </message>
    <message>
        <source>Connect to Ano&amp;ther Device...</source>
        <comment>12832865</comment>
        <translation>Mit anderem &amp;Gerät verbinden...</translation>
    </message>
    <message>
        <source>Distrib&amp;ute Address Book...</source>
        <comment>12832867</comment>
        <translation>Adressbuch ver&amp;teilen...</translation>
    </message>
    <message>
        <source>I&amp;mport Contacts (vCard, CSV)...</source>
        <comment>12833100</comment>
        <translation>&amp;Kontakte importieren (vCard, CSV)...</translation>
    </message>
    <message>
        <source>Export as vCar&amp;d...</source>
        <comment>12833101</comment>
        <translation>Als &amp;vCard exportieren...</translation>
    </message>
    <message>
        <source>Print Address Boo&amp;k...	Ctrl+P</source>
        <comment>12833102</comment>
        <translation>Adressbuch &amp;drucken...	Ctrl+P</translation>
    </message>
    <message>
        <source>Export as PD&amp;F...</source>
        <comment>12833103</comment>
        <translation>Als PDF e&amp;xportieren...</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <comment>12857634</comment>
        <translation>&amp;Kopieren	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Search...	Ctrl+F</source>
        <comment>12857636</comment>
        <translation>&amp;Suchen...	Ctrl+F</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <comment>12857637</comment>
        <translation>&amp;Einfügen	Ctrl+V</translation>
    </message>
    <message>
        <source>Select &amp;All	Ctrl+A</source>
        <comment>12857642</comment>
        <translation>&amp;Alles auswählen	Ctrl+A</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <comment>12857643</comment>
        <translation>&amp;Rückgängig	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <comment>12857644</comment>
        <translation>&amp;Wiederholen	Ctrl+Y</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <comment>12857664</comment>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>12857665</comment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help	F1</source>
        <comment>12857670</comment>
        <translation>&amp;Hilfe	F1</translation>
    </message>
    <message>
        <source>Status &amp;Bar</source>
        <comment>12859393</comment>
        <translation>&amp;Statusleiste</translation>
    </message>
    <message>
        <source>Save All</source>
        <comment>13832777</comment>
        <translation>Alle speichern</translation>
    </message>
    <message>
        <source>Save PC Fax Address Book</source>
        <comment>13832778</comment>
        <translation>PC-Fax-Adressbuch speichern</translation>
    </message>
    <message>
        <source>Save Printer Address Book</source>
        <comment>13832779</comment>
        <translation>Drucker-Adressbuch speichern</translation>
    </message>
    <message>
        <source>New (Printer Address Book)</source>
        <comment>13900001</comment>
        <translation>Neu (Drucker-Adressbuch)</translation>
    </message>
    <message>
        <source>Fax</source>
        <comment>13900002</comment>
        <translation>Fax</translation>
    </message>
    <message>
        <source>EMail</source>
        <comment>13900003</comment>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Server...</source>
        <comment>13932808</comment>
        <translation>Server...</translation>
    </message>
    <message>
        <source>New Entry...</source>
        <comment>13932812</comment>
        <translation>Neuer Eintrag...</translation>
    </message>
    <message>
        <source>New Group...</source>
        <comment>13932813</comment>
        <translation>Neue Gruppe...</translation>
    </message>
    <message>
        <source>New Entry...</source>
        <comment>13932814</comment>
        <translation>Neuer Eintrag...</translation>
    </message>
    <message>
        <source>New Group...</source>
        <comment>13932815</comment>
        <translation>Neue Gruppe...</translation>
    </message>
    <message>
        <source>New (PC Fax Address Book)</source>
        <comment>14000001</comment>
        <translation>Neu (PC-Fax-Adressbuch)</translation>
    </message>
    <message>
        <source>New Entry...</source>
        <comment>14032809</comment>
        <translation>Neuer Eintrag...</translation>
    </message>
    <message>
        <source>New Group...</source>
        <comment>14032810</comment>
        <translation>Neue Gruppe...</translation>
    </message>
    <message>
        <source>Dummy</source>
        <comment>14365535</comment>
        <translation>Dummy</translation>
    </message>
    <message>
        <source>Search...</source>
        <comment>17157636</comment>
        <translation>Suchen...</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>17157637</comment>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Select All</source>
        <comment>17157642</comment>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>17232783</comment>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Edit...</source>
        <comment>17232806</comment>
        <translation>Bearbeiten...</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>17257634</comment>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Search...</source>
        <comment>17257636</comment>
        <translation>Suchen...</translation>
    </message>
    <message>
        <source>Select All</source>
        <comment>17257642</comment>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>New (Printer Address Book)</source>
        <comment>17400001</comment>
        <translation>Neu (Drucker-Adressbuch)</translation>
    </message>
    <message>
        <source>Fax</source>
        <comment>17400002</comment>
        <translation>Fax</translation>
    </message>
    <message>
        <source>EMail</source>
        <comment>17400003</comment>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Server...</source>
        <comment>17432808</comment>
        <translation>Server...</translation>
    </message>
    <message>
        <source>New Entry...</source>
        <comment>17432812</comment>
        <translation>Neuer Eintrag...</translation>
    </message>
    <message>
        <source>New Group...</source>
        <comment>17432813</comment>
        <translation>Neue Gruppe...</translation>
    </message>
    <message>
        <source>New Entry...</source>
        <comment>17432814</comment>
        <translation>Neuer Eintrag...</translation>
    </message>
    <message>
        <source>New Group...</source>
        <comment>17432815</comment>
        <translation>Neue Gruppe...</translation>
    </message>
    <message>
        <source>New</source>
        <comment>17500001</comment>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>17757637</comment>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>EMail Message Settings...</source>
        <comment>17832807</comment>
        <translation>E-Mail-Nachrichteneinstellungen...</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>17857637</comment>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>New...</source>
        <comment>17932808</comment>
        <translation>Neu...</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>17957637</comment>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>New (PC Fax Address Book)</source>
        <comment>18000001</comment>
        <translation>Neu (PC-Fax-Adressbuch)</translation>
    </message>
    <message>
        <source>New Entry...</source>
        <comment>18032809</comment>
        <translation>Neuer Eintrag...</translation>
    </message>
    <message>
        <source>New Group...</source>
        <comment>18032810</comment>
        <translation>Neue Gruppe...</translation>
    </message>
    <message>
        <source>About %s</source>
        <comment>1010000000</comment>
        <translation>Info über %s</translation>
    </message>
    <message>
        <source>KORVA Corporation</source>
        <comment>1010001017</comment>
        <translation>KORVA Corporation</translation>
    </message>
    <message>
        <source>Environmental Settings</source>
        <comment>1013000000</comment>
        <translation>Umgebungseinstellungen</translation>
    </message>
    <message>
        <source>Start from the next available &amp;smallest Speed Dial ID</source>
        <comment>1013001006</comment>
        <translation>Ab der nächsten freien &amp;kleinsten Kurzwahl-ID beginnen</translation>
    </message>
    <message>
        <source>Start from the next available &amp;largest Speed Dial ID</source>
        <comment>1013001007</comment>
        <translation>Ab der nächsten freien &amp;größten Kurzwahl-ID beginnen</translation>
    </message>
    <message>
        <source>Real-&amp;time</source>
        <comment>1013001026</comment>
        <translation>&amp;Echtzeit</translation>
    </message>
    <message>
        <source>Press &amp;Enter to Start</source>
        <comment>1013001027</comment>
        <translation>Start mit Ei&amp;ngabetaste</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <comment>1013001088</comment>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1013065531</comment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Show the connection dialog and the connection caution again at the next start.</source>
        <comment>1013065532</comment>
        <translation>Verbindungsdialog und Verbindungshinweis beim nächsten Start wieder anzeigen.</translation>
    </message>
    <message>
        <source>&amp;Do not show this message again</source>
        <comment>1013065533</comment>
        <translation>&amp;Diese Meldung nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>1013065534</comment>
        <translation>Suche</translation>
    </message>
    <message>
        <source>New Speed Dial Assignment</source>
        <comment>1013065535</comment>
        <translation>Neue Kurzwahlzuweisung</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>1013100000</comment>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>1013100002</comment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Index :</source>
        <comment>1013101008</comment>
        <translation>&amp;Index:</translation>
    </message>
    <message>
        <source>&amp;Search Options :</source>
        <comment>1013101010</comment>
        <translation>&amp;Suchoptionen:</translation>
    </message>
    <message>
        <source>Search from</source>
        <comment>1013101012</comment>
        <translation>Suchen ab</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <comment>1013101013</comment>
        <translation>&amp;Aufwärts</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <comment>1013101014</comment>
        <translation>A&amp;bwärts</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <comment>1013101015</comment>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <comment>1013101016</comment>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1013101080</comment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Customize View</source>
        <comment>1013200000</comment>
        <translation>Ansicht anpassen</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1013200001</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1013200002</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Select items</source>
        <comment>1013201017</comment>
        <translation>Elemente &amp;auswählen</translation>
    </message>
    <message>
        <source>&amp;Items to Display</source>
        <comment>1013201018</comment>
        <translation>Anzuzeigende &amp;Elemente</translation>
    </message>
    <message>
        <source>&amp;Add &gt;&gt;</source>
        <comment>1013201021</comment>
        <translation>Hin&amp;zufügen &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Delete</source>
        <comment>1013201022</comment>
        <translation>&lt;&lt; &amp;Löschen</translation>
    </message>
    <message>
        <source>Do&amp;wn</source>
        <comment>1013201023</comment>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <comment>1013201024</comment>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <comment>1013201025</comment>
        <translation>Zu&amp;rücksetzen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1013201080</comment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>EMail Message Settings</source>
        <comment>1013300000</comment>
        <translation>E-Mail-Nachrichteneinstellungen</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1013300001</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1013300002</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Default EMail subject line and message body.</source>
        <comment>1013301025</comment>
        <translation>Standard-Betreffzeile und -Nachrichtentext für E-Mails.</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1013301080</comment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Message :</source>
        <comment>1013365534</comment>
        <translation>&amp;Nachricht:</translation>
    </message>
    <message>
        <source>&amp;Subject :</source>
        <comment>1013365535</comment>
        <translation>&amp;Betreff:</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1013500001</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1013500002</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Speed Dial Number :</source>
        <comment>1013501030</comment>
        <translation>&amp;Kurzwahlnummer:</translation>
    </message>
    <message>
        <source>Spe&amp;cify an Address Number</source>
        <comment>1013501032</comment>
        <translation>Adressnummer an&amp;geben</translation>
    </message>
    <message>
        <source>This Entry is a member &amp;of :</source>
        <comment>1013501037</comment>
        <translation>Dieser Eintrag ist Mitglied &amp;von:</translation>
    </message>
    <message>
        <source>Group &amp;Membership...</source>
        <comment>1013501039</comment>
        <translation>Gruppen&amp;mitgliedschaft...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1013501080</comment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Phone Number :</source>
        <comment>1013565534</comment>
        <translation>&amp;Telefonnummer:</translation>
    </message>
    <message>
        <source>&amp;Name :</source>
        <comment>1013565535</comment>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1013800001</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1013800002</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Delete</source>
        <comment>1013801022</comment>
        <translation>&lt;&lt; &amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Add &gt;&gt;</source>
        <comment>1013801046</comment>
        <translation>Hin&amp;zufügen &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1013801080</comment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1013900001</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1013900002</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>A&amp;ddress ID :</source>
        <comment>1013901030</comment>
        <translation>A&amp;dress-ID:</translation>
    </message>
    <message>
        <source>Spe&amp;cify an Address Number</source>
        <comment>1013901032</comment>
        <translation>Adressnummer an&amp;geben</translation>
    </message>
    <message>
        <source>This Entry is a member &amp;of :</source>
        <comment>1013901037</comment>
        <translation>Dieser Eintrag ist Mitglied &amp;von:</translation>
    </message>
    <message>
        <source>Group &amp;Membership...</source>
        <comment>1013901039</comment>
        <translation>Gruppen&amp;mitgliedschaft...</translation>
    </message>
    <message>
        <source>&amp;EMail Address :</source>
        <comment>1013901056</comment>
        <translation>&amp;E-Mail-Adresse:</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1013901080</comment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Name :</source>
        <comment>1013965535</comment>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1014000001</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1014000002</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Address ID :</source>
        <comment>1014001030</comment>
        <translation>&amp;Adress-ID:</translation>
    </message>
    <message>
        <source>Spe&amp;cify an Address Number</source>
        <comment>1014001032</comment>
        <translation>Adressnummer an&amp;geben</translation>
    </message>
    <message>
        <source>Co&amp;mputer (SMB)</source>
        <comment>1014001060</comment>
        <translation>Co&amp;mputer (SMB)</translation>
    </message>
    <message>
        <source>Ser&amp;ver (FTP)</source>
        <comment>1014001061</comment>
        <translation>Ser&amp;ver (FTP)</translation>
    </message>
    <message>
        <source>Computer Settings &amp;wizard...</source>
        <comment>1014001062</comment>
        <translation>Computereinstellungs-Assis&amp;tent...</translation>
    </message>
    <message>
        <source>&amp;Use Default Port Number</source>
        <comment>1014001077</comment>
        <translation>&amp;Standard-Portnummer verwenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1014001080</comment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Po&amp;rt Number :</source>
        <comment>1014065527</comment>
        <translation>Po&amp;rtnummer:</translation>
    </message>
    <message>
        <source>Con&amp;firm Login Password :</source>
        <comment>1014065528</comment>
        <translation>Anmeldekennwort &amp;bestätigen:</translation>
    </message>
    <message>
        <source>Login Passw&amp;ord :</source>
        <comment>1014065529</comment>
        <translation>Anmelde&amp;kennwort:</translation>
    </message>
    <message>
        <source>&amp;Login Name :</source>
        <comment>1014065530</comment>
        <translation>Anme&amp;ldename:</translation>
    </message>
    <message>
        <source>&amp;Path :</source>
        <comment>1014065531</comment>
        <translation>&amp;Pfad:</translation>
    </message>
    <message>
        <source>S&amp;hare Name :</source>
        <comment>1014065532</comment>
        <translation>&amp;Freigabename:</translation>
    </message>
    <message>
        <source>Server Name / &amp;IP Address :</source>
        <comment>1014065533</comment>
        <translation>Servername / &amp;IP-Adresse:</translation>
    </message>
    <message>
        <source>Server Type :</source>
        <comment>1014065534</comment>
        <translation>Servertyp:</translation>
    </message>
    <message>
        <source>&amp;Name :</source>
        <comment>1014065535</comment>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1014100001</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1014100002</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>This Entry is a member &amp;of :</source>
        <comment>1014101037</comment>
        <translation>Dieser Eintrag ist Mitglied &amp;von:</translation>
    </message>
    <message>
        <source>Group &amp;Membership...</source>
        <comment>1014101039</comment>
        <translation>Gruppen&amp;mitgliedschaft...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1014101080</comment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>N&amp;ote :</source>
        <comment>1014165532</comment>
        <translation>N&amp;otiz:</translation>
    </message>
    <message>
        <source>&amp;Company :</source>
        <comment>1014165533</comment>
        <translation>F&amp;irma:</translation>
    </message>
    <message>
        <source>&amp;Fax Number :</source>
        <comment>1014165534</comment>
        <translation>&amp;Faxnummer:</translation>
    </message>
    <message>
        <source>&amp;Name :</source>
        <comment>1014165535</comment>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1016300001</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1016300002</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Group &amp;Membership...</source>
        <comment>1016301039</comment>
        <translation>Gruppen&amp;mitgliedschaft...</translation>
    </message>
    <message>
        <source>G&amp;roup Name :</source>
        <comment>1016301051</comment>
        <translation>&amp;Gruppenname:</translation>
    </message>
    <message>
        <source>M&amp;embers in Group :</source>
        <comment>1016301053</comment>
        <translation>Mitglie&amp;der der Gruppe:</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1016301080</comment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Unable to connect to the device</source>
        <comment>1016400000</comment>
        <translation>Verbindung zum Gerät nicht möglich</translation>
    </message>
    <message>
        <source>&amp;Do not show this message again.</source>
        <comment>1016401031</comment>
        <translation>&amp;Diese Meldung nicht mehr anzeigen.</translation>
    </message>
    <message>
        <source>Unable to retrieve address data from the device.
The cable may be disconnected, or the power may be off.
Only PC Fax Address Book will be shown.</source>
        <comment>1016465535</comment>
        <translation>Die Adressdaten konnten nicht vom Gerät abgerufen werden.
Möglicherweise ist das Kabel getrennt oder das Gerät ausgeschaltet.
Es wird nur das PC-Fax-Adressbuch angezeigt.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <comment>1016500000</comment>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1016500001</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1016500002</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1016501080</comment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1016600001</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1016600002</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Group ID :</source>
        <comment>1016601030</comment>
        <translation>Gruppen-&amp;ID:</translation>
    </message>
    <message>
        <source>Specify an Address &amp;Number</source>
        <comment>1016601032</comment>
        <translation>Adress&amp;nummer angeben</translation>
    </message>
    <message>
        <source>Group &amp;Membership...</source>
        <comment>1016601039</comment>
        <translation>Gruppen&amp;mitgliedschaft...</translation>
    </message>
    <message>
        <source>G&amp;roup Name :</source>
        <comment>1016601051</comment>
        <translation>&amp;Gruppenname:</translation>
    </message>
    <message>
        <source>M&amp;embers in Group :</source>
        <comment>1016601053</comment>
        <translation>Mitglie&amp;der der Gruppe:</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1016601080</comment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1016700001</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1016700002</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Group ID :</source>
        <comment>1016701030</comment>
        <translation>Gruppen-&amp;ID:</translation>
    </message>
    <message>
        <source>Specify an Address &amp;Number</source>
        <comment>1016701032</comment>
        <translation>Adress&amp;nummer angeben</translation>
    </message>
    <message>
        <source>Group &amp;Membership...</source>
        <comment>1016701039</comment>
        <translation>Gruppen&amp;mitgliedschaft...</translation>
    </message>
    <message>
        <source>G&amp;roup Name :</source>
        <comment>1016701051</comment>
        <translation>&amp;Gruppenname:</translation>
    </message>
    <message>
        <source>M&amp;embers in Group :</source>
        <comment>1016701053</comment>
        <translation>Mitglie&amp;der der Gruppe:</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1016701080</comment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Address Book to Export</source>
        <comment>1018300000</comment>
        <translation>Zu exportierendes Adressbuch</translation>
    </message>
    <message>
        <source>Start &amp;Exporting</source>
        <comment>1018300001</comment>
        <translation>&amp;Export starten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1018300002</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1018301080</comment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Address Book to Export</source>
        <comment>1018301098</comment>
        <translation>Zu exportierendes Adressbuch</translation>
    </message>
    <message>
        <source>Specify data to export and File Name.</source>
        <comment>1018301099</comment>
        <translation>Geben Sie die zu exportierenden Daten und den Dateinamen an.</translation>
    </message>
    <message>
        <source>&amp;Fax</source>
        <comment>1018301100</comment>
        <translation>&amp;Fax</translation>
    </message>
    <message>
        <source>E-&amp;Mail</source>
        <comment>1018301101</comment>
        <translation>E-&amp;Mail</translation>
    </message>
    <message>
        <source>&amp;PC Fax Address Book</source>
        <comment>1018301102</comment>
        <translation>&amp;PC-Fax-Adressbuch</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <comment>1018301104</comment>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>Select Export Source</source>
        <comment>1018301105</comment>
        <translation>Exportquelle auswählen</translation>
    </message>
    <message>
        <source>File &amp;Name :</source>
        <comment>1018301106</comment>
        <translation>Datei&amp;name:</translation>
    </message>
    <message>
        <source>Address Settings Wizard</source>
        <comment>1018400000</comment>
        <translation>Adresseinstellungs-Assistent</translation>
    </message>
    <message>
        <source>&amp;Use a network shared folder as the Save In folder.</source>
        <comment>1018401053</comment>
        <translation>&amp;Netzwerkfreigabeordner als Speicherordner verwenden.</translation>
    </message>
    <message>
        <source>Bro&amp;wse...</source>
        <comment>1018401055</comment>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <comment>1018401056</comment>
        <translation>Du&amp;rchsuchen...</translation>
    </message>
    <message>
        <source>&amp;Auto Share :</source>
        <comment>1018401057</comment>
        <translation>&amp;Automatisch freigeben:</translation>
    </message>
    <message>
        <source>S&amp;hare Name :</source>
        <comment>1018465533</comment>
        <translation>&amp;Freigabename:</translation>
    </message>
    <message>
        <source>Shared &amp;Folder :</source>
        <comment>1018465534</comment>
        <translation>Freigegebener &amp;Ordner:</translation>
    </message>
    <message>
        <source>&amp;Save In Folder :</source>
        <comment>1018465535</comment>
        <translation>&amp;Speicherordner:</translation>
    </message>
    <message>
        <source>Address Settings Wizard</source>
        <comment>1018500000</comment>
        <translation>Adresseinstellungs-Assistent</translation>
    </message>
    <message>
        <source>Use &amp;Scan Service User</source>
        <comment>1018501059</comment>
        <translation>&amp;Scan-Dienstbenutzer verwenden</translation>
    </message>
    <message>
        <source>Confirm Login P&amp;assword :</source>
        <comment>1018565533</comment>
        <translation>Anmeldekennwort &amp;bestätigen:</translation>
    </message>
    <message>
        <source>Login &amp;Password :</source>
        <comment>1018565534</comment>
        <translation>Anmelde&amp;kennwort:</translation>
    </message>
    <message>
        <source>&amp;Login Name :</source>
        <comment>1018565535</comment>
        <translation>&amp;Anmeldename:</translation>
    </message>
    <message>
        <source>Address Settings Wizard</source>
        <comment>1018600000</comment>
        <translation>Adresseinstellungs-Assistent</translation>
    </message>
    <message>
        <source>Settings :</source>
        <comment>1018665535</comment>
        <translation>Einstellungen:</translation>
    </message>
    <message>
        <source>Starting Address Book Editor</source>
        <comment>1019700000</comment>
        <translation>Adressbuch-Editor wird gestartet</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1019701080</comment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Select the connection method to your device.
Select Offline when you only want to edit the Fax Address Book without connecting to the device.</source>
        <comment>1019701109</comment>
        <translation>Wählen Sie die Verbindungsart zu Ihrem Gerät.
Wählen Sie Offline, wenn Sie nur das Fax-Adressbuch bearbeiten möchten, ohne eine Verbindung zum Gerät herzustellen.</translation>
    </message>
    <message>
        <source>Connect via &amp;USB Cable</source>
        <comment>1019701110</comment>
        <translation>Über &amp;USB-Kabel verbinden</translation>
    </message>
    <message>
        <source>Connect via &amp;Network</source>
        <comment>1019701111</comment>
        <translation>Über &amp;Netzwerk verbinden</translation>
    </message>
    <message>
        <source>&amp;Offline (Only PC Fax Address Book can be edited)</source>
        <comment>1019701112</comment>
        <translation>&amp;Offline (nur PC-Fax-Adressbuch bearbeitbar)</translation>
    </message>
    <message>
        <source>&amp;Save this device and do not show this dialog box again.</source>
        <comment>1019701113</comment>
        <translation>Dieses Gerät &amp;speichern und diesen Dialog nicht mehr anzeigen.</translation>
    </message>
    <message>
        <source>Distribute Address Book</source>
        <comment>1020300000</comment>
        <translation>Adressbuch verteilen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>1020300002</comment>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1020300204</comment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Search and add from &amp;network</source>
        <comment>1020301107</comment>
        <translation>Im &amp;Netzwerk suchen und hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Tick devices selected</source>
        <comment>1020301113</comment>
        <translation>Ausgewählte Geräte &amp;markieren</translation>
    </message>
    <message>
        <source>Send the Printer Address Book to several devices on the network. Add the devices by a search of the network or by their IP Address, tick the devices to send to, and give a device its Panel Lock Password when it has one.</source>
        <comment>1020301114</comment>
        <translation>Senden Sie das Drucker-Adressbuch an mehrere Geräte im Netzwerk. Fügen Sie die Geräte per Netzwerksuche oder über ihre IP-Adresse hinzu, markieren Sie die Zielgeräte und geben Sie für ein Gerät mit Bedienfeldsperre deren Kennwort an.</translation>
    </message>
    <message>
        <source>&amp;Manually add using IP Address...</source>
        <comment>1020301115</comment>
        <translation>Manuell über &amp;IP-Adresse hinzufügen...</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>1020301117</comment>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Panel Lock Password :</source>
        <comment>1020301118</comment>
        <translation>Kennwort der &amp;Bedienfeldsperre:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <comment>1020301119</comment>
        <translation>&amp;Übernehmen</translation>
    </message>
    <message>
        <source>Search Cr&amp;iteria...</source>
        <comment>1020301120</comment>
        <translation>Such&amp;kriterien...</translation>
    </message>
    <message>
        <source>&amp;Send Data to Checked Devices</source>
        <comment>1020301122</comment>
        <translation>Daten an markierte Geräte &amp;senden</translation>
    </message>
    <message>
        <source>Add Device by IP Address</source>
        <comment>1020500000</comment>
        <translation>Gerät über IP-Adresse hinzufügen</translation>
    </message>
    <message>
        <source>IP &amp;Address :</source>
        <comment>1020565535</comment>
        <translation>IP-&amp;Adresse:</translation>
    </message>
    <message>
        <source>IP Address Settings</source>
        <comment>1050500000</comment>
        <translation>IP-Adresseinstellungen</translation>
    </message>
    <message>
        <source>To select a printer, enter its IP Address or search one from the network.</source>
        <comment>1050500508</comment>
        <translation>Um einen Drucker auszuwählen, geben Sie seine IP-Adresse ein oder suchen Sie ihn im Netzwerk.</translation>
    </message>
    <message>
        <source>IP &amp;Address :</source>
        <comment>1050500509</comment>
        <translation>IP-&amp;Adresse:</translation>
    </message>
    <message>
        <source>&amp;Search all printers from the network</source>
        <comment>1050500510</comment>
        <translation>Alle Drucker im Netzwerk &amp;suchen</translation>
    </message>
    <message>
        <source>Sea&amp;rch again</source>
        <comment>1050500512</comment>
        <translation>E&amp;rneut suchen</translation>
    </message>
    <message>
        <source>Search &amp;Criteria...</source>
        <comment>1050500513</comment>
        <translation>Such&amp;kriterien...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1050501125</comment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Search Criteria</source>
        <comment>1050600000</comment>
        <translation>Suchkriterien</translation>
    </message>
    <message>
        <source>Subnet &amp;Address :</source>
        <comment>1050600515</comment>
        <translation>Subnetz&amp;adresse:</translation>
    </message>
    <message>
        <source>Search &amp;Time :</source>
        <comment>1050600516</comment>
        <translation>Such&amp;zeit:</translation>
    </message>
    <message>
        <source>&amp;Community Name :</source>
        <comment>1050600519</comment>
        <translation>&amp;Community-Name:</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1050600521</comment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Seconds</source>
        <comment>1050665535</comment>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>The device is protected by a password. Enter the device's password.</source>
        <comment>1090065535</comment>
        <translation>Das Gerät ist durch ein Kennwort geschützt. Geben Sie das Kennwort des Geräts ein.</translation>
    </message>
</context>
</TS>
