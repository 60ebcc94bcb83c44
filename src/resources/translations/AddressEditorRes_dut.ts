<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en">
<context>
    <name>StringTable</name>
    <message>
        <source>OLE initialization failed.  Make sure that the OLE libraries are the correct version.</source>
        <comment>100</comment>
        <translation>OLE-initialisatie mislukt. Controleer of de OLE-bibliotheken de juiste versie hebben.</translation>
    </message>
    <message>
        <source>Do you want to delete the selected data?</source>
        <comment>101</comment>
        <translation>Wilt u de geselecteerde gegevens verwijderen?</translation>
    </message>
    <message>
        <source>Finished searching to the end. Do you want to continue searching from the beginning?</source>
        <comment>102</comment>
        <translation>Het einde is bereikt. Wilt u verder zoeken vanaf het begin?</translation>
    </message>
    <message>
        <source>https://www.korva.example/</source>
        <comment>103</comment>
        <translation>https://www.korva.example/</translation>
    </message>
    <message>
        <source>%s was automatically shared by Quick Setting Wizard, but it is not shared at this moment. Do you want to recover the folder sharing?</source>
        <comment>104</comment>
        <translation>%s is automatisch gedeeld door de Wizard Snelle instelling, maar wordt momenteel niet gedeeld. Wilt u het delen van de map herstellen?</translation>
    </message>
    <message>
        <source>KORVA</source>
        <comment>105</comment>
        <translation>KORVA</translation>
    </message>
    <message>
        <source>Save In Folder</source>
        <comment>106</comment>
        <translation>Opslagmap</translation>
    </message>
    <message>
        <source>Item</source>
        <comment>107</comment>
        <translation>Item</translation>
    </message>
    <message>
        <source>Setting</source>
        <comment>108</comment>
        <translation>Instelling</translation>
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
        <translation>%s is gedeeld als %s. Bestanden in deze map zijn mogelijk in gebruik. Als u de gegevens verwijdert, wordt het delen van de map opgeheven. Wilt u het delen van de map toch uitschakelen?</translation>
    </message>
    <message>
        <source>Cannot set up Shared Name. Already exists.</source>
        <comment>114</comment>
        <translation>Kan de sharenaam niet instellen. Deze bestaat al.</translation>
    </message>
    <message>
        <source>Communication failure. Please check the cable connection to Device.</source>
        <comment>115</comment>
        <translation>Communicatiefout. Controleer de kabelverbinding met het apparaat.</translation>
    </message>
    <message>
        <source>The members have not been selected.
Press OK button to register without selecting.</source>
        <comment>116</comment>
        <translation>Er zijn geen leden geselecteerd.
Klik op OK om zonder selectie te registreren.</translation>
    </message>
    <message>
        <source>Address book data on your PC is different from data on the device.
Do you want to overwrite the data on the device?</source>
        <comment>117</comment>
        <translation>De adresboekgegevens op uw pc verschillen van de gegevens op het apparaat.
Wilt u de gegevens op het apparaat overschrijven?</translation>
    </message>
    <message>
        <source>Cannot add. Maximum number of members exceeded.</source>
        <comment>118</comment>
        <translation>Kan niet toevoegen. Maximumaantal leden overschreden.</translation>
    </message>
    <message>
        <source>Error: Maximum number of data exceeded. Delete unused data and try again.</source>
        <comment>119</comment>
        <translation>Fout: maximumaantal gegevens overschreden. Verwijder ongebruikte gegevens en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The same Name and Phone Number already exists.  Do you want to save them?</source>
        <comment>120</comment>
        <translation>Dezelfde naam en hetzelfde telefoonnummer bestaan al. Wilt u ze toch opslaan?</translation>
    </message>
    <message>
        <source>The same Name and EMail Address already exists.  Do you want to save them?</source>
        <comment>121</comment>
        <translation>Dezelfde naam en hetzelfde e-mailadres bestaan al. Wilt u ze toch opslaan?</translation>
    </message>
    <message>
        <source>The same Name and Server Name / IP Address already exists.  Do you want to save them?</source>
        <comment>122</comment>
        <translation>Dezelfde naam en dezelfde servernaam / hetzelfde IP-adres bestaan al. Wilt u ze toch opslaan?</translation>
    </message>
    <message>
        <source>Fill in

</source>
        <comment>123</comment>
        <translation>Invullen

</translation>
    </message>
    <message>
        <source>Address ID</source>
        <comment>124</comment>
        <translation>Adres-ID</translation>
    </message>
    <message>
        <source>Speed Dial</source>
        <comment>125</comment>
        <translation>Snelkiezen</translation>
    </message>
    <message>
        <source>Group ID</source>
        <comment>126</comment>
        <translation>Groeps-ID</translation>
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
        <translation>Adresboekeditor
</translation>
    </message>
    <message>
        <source>Do you want to cancel changes and create new PC Fax Address Book file?</source>
        <comment>129</comment>
        <translation>Wilt u de wijzigingen annuleren en een nieuw PC-faxadresboekbestand maken?</translation>
    </message>
    <message>
        <source>Do you want to cancel changes and open PC Fax Address Book file?</source>
        <comment>130</comment>
        <translation>Wilt u de wijzigingen annuleren en een PC-faxadresboekbestand openen?</translation>
    </message>
    <message>
        <source>Subject Line</source>
        <comment>131</comment>
        <translation>Onderwerpregel</translation>
    </message>
    <message>
        <source>Message Body</source>
        <comment>132</comment>
        <translation>Berichttekst</translation>
    </message>
    <message>
        <source>Save In (Server Name / IP Address)</source>
        <comment>133</comment>
        <translation>Opslaan in (servernaam / IP-adres)</translation>
    </message>
    <message>
        <source>Speed Dial Number</source>
        <comment>134</comment>
        <translation>Snelkiesnummer</translation>
    </message>
    <message>
        <source>The Printer Address Book cannot be accessed when the scanner is being used.</source>
        <comment>135</comment>
        <translation>Het printeradresboek is niet toegankelijk terwijl de scanner in gebruik is.</translation>
    </message>
    <message>
        <source>Cannot save because Address Book is being used by the device.
Wait a while and then try again.</source>
        <comment>136</comment>
        <translation>Kan niet opslaan omdat het adresboek door het apparaat wordt gebruikt.
Wacht even en probeer het dan opnieuw.</translation>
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
        <translation>Opmerking:</translation>
    </message>
    <message>
        <source>001 - 008 can be used as Speed Dial IDs.</source>
        <comment>146</comment>
        <translation>001 - 008 kunnen als snelkies-ID's worden gebruikt.</translation>
    </message>
    <message>
        <source>No response from the device.  Check the power supply or the cable of the device.  If the device is in use, please wait until it is released.</source>
        <comment>147</comment>
        <translation>Geen antwoord van het apparaat. Controleer de stroomvoorziening of de kabel van het apparaat. Als het apparaat in gebruik is, wacht dan tot het vrij is.</translation>
    </message>
    <message>
        <source>Do you want to try connecting to the same device again with the same connection method?</source>
        <comment>148</comment>
        <translation>Wilt u opnieuw verbinding maken met hetzelfde apparaat via dezelfde verbindingsmethode?</translation>
    </message>
    <message>
        <source>If you select No, you can change the connection method and try again.</source>
        <comment>149</comment>
        <translation>Als u Nee kiest, kunt u de verbindingsmethode wijzigen en het opnieuw proberen.</translation>
    </message>
    <message>
        <source>Address</source>
        <comment>150</comment>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Password</source>
        <comment>152</comment>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Status</source>
        <comment>153</comment>
        <translation>Status</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>154</comment>
        <translation>Naam</translation>
    </message>
    <message>
        <source>The address book will be sent to %d device(s).  Are you sure?</source>
        <comment>155</comment>
        <translation>Het adresboek wordt naar %d apparaat/apparaten verzonden. Weet u het zeker?</translation>
    </message>
    <message>
        <source>Subnet</source>
        <comment>156</comment>
        <translation>Subnet</translation>
    </message>
    <message>
        <source>A device with the same IP Address already exists.</source>
        <comment>157</comment>
        <translation>Er bestaat al een apparaat met hetzelfde IP-adres.</translation>
    </message>
    <message>
        <source>Successful</source>
        <comment>158</comment>
        <translation>Geslaagd</translation>
    </message>
    <message>
        <source>Password Authentication Error</source>
        <comment>159</comment>
        <translation>Fout bij wachtwoordverificatie</translation>
    </message>
    <message>
        <source>The Fax Address Book cannot be updated due to a fax waiting in the delay queue.</source>
        <comment>160</comment>
        <translation>Het faxadresboek kan niet worden bijgewerkt omdat er een fax in de wachtrij voor uitgesteld verzenden staat.</translation>
    </message>
    <message>
        <source>Process canceled.</source>
        <comment>161</comment>
        <translation>Bewerking geannuleerd.</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <comment>162</comment>
        <translation>Verbindingsfout</translation>
    </message>
    <message>
        <source>Failed</source>
        <comment>163</comment>
        <translation>Mislukt</translation>
    </message>
    <message>
        <source>Data sent successfully.</source>
        <comment>164</comment>
        <translation>Gegevens verzonden.</translation>
    </message>
    <message>
        <source>Some printers cannot be updated. See Status column in the list.</source>
        <comment>165</comment>
        <translation>Sommige printers kunnen niet worden bijgewerkt. Zie de kolom Status in de lijst.</translation>
    </message>
    <message>
        <source>Update New file. SMB Quick Setting file has defect.  
 Browse for Help about this constraint.</source>
        <comment>191</comment>
        <translation>Nieuw bestand bijwerken. Het SMB-snelinstellingsbestand is defect.  
 Zie de Help voor meer over deze beperking.</translation>
    </message>
    <message>
        <source>Failed to save the fax changes
Of changed IDs, because some have been configured as Delayed Start. 
Reconfigure them after completing the Delayed Start.</source>
        <comment>192</comment>
        <translation>De faxwijzigingen konden niet worden opgeslagen
voor een deel van de gewijzigde ID's, omdat die zijn ingesteld voor uitgestelde start. 
Stel ze opnieuw in nadat de uitgestelde start is voltooid.</translation>
    </message>
    <message>
        <source>Data maybe corrupted or incorrect format.</source>
        <comment>193</comment>
        <translation>De gegevens zijn mogelijk beschadigd of hebben een onjuiste indeling.</translation>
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
        <translation>Voer een getal van 4 cijfers in.</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>500</comment>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Location</source>
        <comment>501</comment>
        <translation>Locatie</translation>
    </message>
    <message>
        <source>IP Address</source>
        <comment>503</comment>
        <translation>IP-adres</translation>
    </message>
    <message>
        <source>Invalid IP Address.Please re-enter.</source>
        <comment>522</comment>
        <translation>Ongeldig IP-adres. Voer het opnieuw in.</translation>
    </message>
    <message>
        <source>Enter a value within the range of 1 - 60 seconds for Search Time.</source>
        <comment>524</comment>
        <translation>Voer voor de zoektijd een waarde tussen 1 en 60 seconden in.</translation>
    </message>
    <message>
        <source>Nothing was imported: the address book has no free ID left for the entries of this file.
Delete entries to make room, then import again.</source>
        <comment>2000</comment>
        <translation>Er is niets geïmporteerd: het adresboek heeft geen vrije ID meer voor de vermeldingen in dit bestand.
Verwijder vermeldingen om ruimte te maken en importeer opnieuw.</translation>
    </message>
    <message>
        <source>Changes to %s were not saved, so the window stays open.
%s
To close without them, close again and choose No.</source>
        <comment>2001</comment>
        <translation>Wijzigingen in %s zijn niet opgeslagen, daarom blijft het venster open.
%s
Sluit opnieuw en kies Nee om zonder de wijzigingen te sluiten.</translation>
    </message>
    <message>
        <source>the PC Fax Address Book</source>
        <comment>2002</comment>
        <translation>het PC-faxadresboek</translation>
    </message>
    <message>
        <source>the Printer Address Book</source>
        <comment>2003</comment>
        <translation>het printeradresboek</translation>
    </message>
    <message>
        <source>the PC Fax Address Book and the Printer Address Book</source>
        <comment>2004</comment>
        <translation>het PC-faxadresboek en het printeradresboek</translation>
    </message>
    <message>
        <source>Only the PC Fax Address Book is saved while it has no file; save the Printer Address Book with Save All.</source>
        <comment>2005</comment>
        <translation>Zolang het PC-faxadresboek geen bestand heeft, wordt alleen dat opgeslagen; sla het printeradresboek op met Alles opslaan.</translation>
    </message>
    <message>
        <source>No device is connected.</source>
        <comment>2006</comment>
        <translation>Er is geen apparaat aangesloten.</translation>
    </message>
    <message>
        <source>Access to the device is turned off in the Environmental Settings.</source>
        <comment>2007</comment>
        <translation>Toegang tot het apparaat is uitgeschakeld in de Omgevingsinstellingen.</translation>
    </message>
    <message>
        <source>The device could not be reached or did not take the changes.</source>
        <comment>2008</comment>
        <translation>Het apparaat was niet bereikbaar of heeft de wijzigingen niet overgenomen.</translation>
    </message>
    <message>
        <source>The PC Fax Address Book could not be written, or saving it was cancelled.</source>
        <comment>2009</comment>
        <translation>Het PC-faxadresboek kon niet worden geschreven, of het opslaan is geannuleerd.</translation>
    </message>
    <message>
        <source>The device at %s asks for its password.</source>
        <comment>2010</comment>
        <translation>Het apparaat op %s vraagt om zijn wachtwoord.</translation>
    </message>
    <message>
        <source>The device connected by USB asks for its password.</source>
        <comment>2011</comment>
        <translation>Het via USB aangesloten apparaat vraagt om zijn wachtwoord.</translation>
    </message>
    <message>
        <source>The password was not accepted. Enter the device's password again.</source>
        <comment>2012</comment>
        <translation>Het wachtwoord is niet geaccepteerd. Voer het wachtwoord van het apparaat opnieuw in.</translation>
    </message>
    <message>
        <source>A share name may use only the letters A-Z and a-z, the digits 0-9, blanks and the characters _ . -, must begin with a letter, a digit or _, must not end with a blank, and may end with $ (a hidden share). At most 32 characters.</source>
        <comment>2100</comment>
        <translation>Een sharenaam mag alleen de letters A-Z en a-z, de cijfers 0-9, spaties en de tekens _ . - bevatten, moet beginnen met een letter, een cijfer of _, mag niet eindigen op een spatie en mag eindigen op $ (een verborgen share). Maximaal 32 tekens.</translation>
    </message>
    <message>
        <source>The path below the shared folder is longer than 96 characters. Choose a Save In folder closer to the shared folder.</source>
        <comment>2101</comment>
        <translation>Het pad onder de gedeelde map is langer dan 96 tekens. Kies een opslagmap dichter bij de gedeelde map.</translation>
    </message>
    <message>
        <source>Scanning to this computer needs Samba: install the samba package.</source>
        <comment>2102</comment>
        <translation>Scannen naar deze computer vereist Samba: installeer het pakket samba.</translation>
    </message>
    <message>
        <source>Samba does not let users share folders on this computer (usershare path and usershare max shares in smb.conf).</source>
        <comment>2103</comment>
        <translation>Samba staat gebruikers niet toe mappen op deze computer te delen (usershare path en usershare max shares in smb.conf).</translation>
    </message>
    <message>
        <source>The sharing helper (abe-scanshare-helper with pkexec) is not installed.</source>
        <comment>2104</comment>
        <translation>Het deelhulpprogramma (abe-scanshare-helper met pkexec) is niet geïnstalleerd.</translation>
    </message>
    <message>
        <source>The shares of this computer cannot be read. Install the sharing helper, or add yourself to the group sambashare (sudo usermod -aG sambashare $USER) and log in again.</source>
        <comment>2105</comment>
        <translation>De shares van deze computer kunnen niet worden gelezen. Installeer het deelhulpprogramma, of voeg uzelf toe aan de groep sambashare (sudo usermod -aG sambashare $USER) en meld u opnieuw aan.</translation>
    </message>
    <message>
        <source>Samba gives every connection guest rights (guest only), so a share for the Scan Service User would not be protected.</source>
        <comment>2106</comment>
        <translation>Samba geeft elke verbinding gastrechten (guest only), dus een share voor de scanservicegebruiker zou niet beschermd zijn.</translation>
    </message>
    <message>
        <source>Row %d cannot be read: it holds a NUL character, text that is not UTF-8, or a quote that is not closed.</source>
        <comment>2200</comment>
        <translation>Rij %d kan niet worden gelezen: deze bevat een NUL-teken, tekst die geen UTF-8 is of een aanhalingsteken dat niet is gesloten.</translation>
    </message>
    <message>
        <source>The connection to the device was lost while saving, and the device cannot be read now.
Whether the address book was saved is not known. Use Check for Updated Information before saving again.</source>
        <comment>2201</comment>
        <translation>De verbinding met het apparaat is tijdens het opslaan verbroken en het apparaat kan nu niet worden gelezen.
Of het adresboek is opgeslagen, is niet bekend. Gebruik Controleren op bijgewerkte informatie voordat u opnieuw opslaat.</translation>
    </message>
    <message>
        <source>The connection to the device was lost while saving, and the device has not saved the address book as sent.
The device now holds %d fax entries, %d e-mail entries and %d server entries. Your changes are kept on this PC; save again to write them to the device.</source>
        <comment>2202</comment>
        <translation>De verbinding met het apparaat is tijdens het opslaan verbroken en het apparaat heeft het adresboek niet opgeslagen zoals verzonden.
Het apparaat bevat nu %d faxvermeldingen, %d e-mailvermeldingen en %d serververmeldingen. Uw wijzigingen blijven op deze pc bewaard; sla opnieuw op om ze naar het apparaat te schrijven.</translation>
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
        <translation>Gebruik: abe-cli OPDRACHT [OPTIES] [ARGUMENTEN]

De adresboeken van ZP-DN41-apparaten vanaf de opdrachtregel en vanuit scripts.

Opdrachten:
  search      apparaten op het netwerk zoeken (SNMP)
  read        het printeradresboek van een apparaat in een back-upbestand opslaan
  export      fax-, e-mail- of PC-faxvermeldingen naar een CSV-bestand exporteren
  diff        tonen wat het schrijven van een boekbestand naar een apparaat zou wijzigen
  apply       het boek van een apparaat gelijk maken aan een boekbestand
  distribute  een boekbestand naar elk apparaat van een inventaris schrijven

Elke opdracht accepteert --help en --json. Afsluitstatus: 0 klaar en niets gewijzigd,
2 klaar en iets gewijzigd (of zou wijzigen, of verschilt), 1 mislukt.
Wachtwoorden worden gelezen uit een bestand dat alleen de eigenaar kan lezen of uit een
omgevingsvariabele, nooit van de opdrachtregel.</translation>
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
        <translation>Gebruik: abe-cli search [--subnet ADRES] [--time SECONDEN] [--community NAAM] [--snmp-port POORT] [--json]

Zoekt apparaten via SNMP en toont hun adres, naam en locatie.

Opties:
  --subnet ADRES      te bevragen broadcast- of apparaatadres (IPv4 of IPv6);
                      zonder deze optie wordt het hele lokale netwerk bevraagd
  --time SECONDEN     zoektijd, 1-60 (standaard 4)
  --community NAAM    SNMP-community (standaard public)
  --snmp-port POORT   UDP-poort van de SNMP-agents van de apparaten (standaard 161)
  --json              één JSON-object op stdout
Afsluitstatus: 0, of 1 als het zoeken niet kan worden uitgevoerd.</translation>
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
        <translation>Gebruik: abe-cli read APPARAAT -o BESTAND [--password-file BESTAND | --password-env VAR] [--json]

Leest het printeradresboek van APPARAAT en slaat het op als back-upbestand (*.sbk),
dat apply, diff en distribute gebruiken. Het bestand wordt pas geschreven nadat het
hele boek is gelezen.

APPARAAT is een IPv4-adres, een IPv6-adres (tussen haken met een poort), een
hostnaam, elk eventueel met :POORT, of &quot;usb&quot;.

Opties:
  -o, --output BESTAND     het te schrijven back-upbestand
  --password-file BESTAND  apparaatwachtwoord: eerste regel van BESTAND (modus 600)
  --password-env VAR       apparaatwachtwoord: omgevingsvariabele VAR
  --json                   één JSON-object op stdout
Afsluitstatus: 0 klaar, 1 mislukt.</translation>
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
        <translation>Gebruik: abe-cli export BRON --kind fax|email|pcfax -o BESTAND.csv [--password-file BESTAND | --password-env VAR] [--json]

Exporteert de fax-, e-mail- of PC-faxvermeldingen naar een CSV-bestand.
BRON is een apparaat (zoals bij read), een back-upbestand (*.sbk) of, voor pcfax, een
PC-faxadresboekbestand (*.sad).

Opties:
  --kind fax|email|pcfax   wat wordt geëxporteerd
  -o, --output BESTAND     het te schrijven CSV-bestand
  --password-file BESTAND  apparaatwachtwoord: eerste regel van BESTAND (modus 600)
  --password-env VAR       apparaatwachtwoord: omgevingsvariabele VAR
  --json                   één JSON-object op stdout
Afsluitstatus: 0 klaar, 1 mislukt.</translation>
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
        <translation>Gebruik: abe-cli diff APPARAAT BESTAND [--password-file BESTAND | --password-env VAR] [--json]

Toont wat het schrijven van het back-upbestand BESTAND naar APPARAAT zou wijzigen: de
toegevoegde, gewijzigde en verwijderde vermeldingen en groepen, per soort. Er wordt niets geschreven.

Opties:
  --password-file BESTAND  apparaatwachtwoord: eerste regel van BESTAND (modus 600)
  --password-env VAR       apparaatwachtwoord: omgevingsvariabele VAR
  --json                   één JSON-object op stdout
Afsluitstatus: 0 geen verschil, 2 verschillen, 1 mislukt.</translation>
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
        <translation>Gebruik: abe-cli apply APPARAAT BESTAND [--check] [--diff] [--backup-dir MAP] [--password-file BESTAND | --password-env VAR] [--json]

Maakt het printeradresboek van APPARAAT gelijk aan het back-upbestand BESTAND. Een apparaat
dat het al bevat, wordt niet beschreven. Voor een wijziging wordt het boek van het apparaat
als back-upbestand bewaard.

Opties:
  --check                  niets wijzigen; melden wat zou wijzigen
  --diff                   de vermeldingen ervoor en erna tonen
  --backup-dir MAP         waar de back-up voor een wijziging komt (standaard: de
                           apparaatback-ups van de editor, nieuwste 10 per apparaat)
  --password-file BESTAND  apparaatwachtwoord: eerste regel van BESTAND (modus 600)
  --password-env VAR       apparaatwachtwoord: omgevingsvariabele VAR
  --json                   één JSON-object op stdout
Afsluitstatus: 0 ongewijzigd, 2 gewijzigd (of zou wijzigen met --check), 1 mislukt.</translation>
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
        <translation>Gebruik: abe-cli distribute BESTAND --inventory INVENTARIS [--forks N] [--retry-failed] [--state BESTAND] [--limit HOSTS] [--check] [--backup-dir MAP] [--no-progress] [--json]

Schrijft het back-upbestand BESTAND parallel naar elk apparaat van INVENTARIS en meldt
per apparaat: ok (had het boek al), gewijzigd, of mislukt met de reden.
Elk apparaat wordt eerst gelezen; een apparaat dat het boek al bevat, wordt niet beschreven,
en het boek van een apparaat dat het niet bevat, wordt als back-up bewaard voordat het wordt beschreven.

INVENTARIS is een bestand met één apparaatadres per regel, of een Ansible-inventaris
(INI- of YAML-hostlijst). Per host of groep geven de variabelen abe_password_file of
abe_password_env het apparaatwachtwoord, abe_panel_lock_file of
abe_panel_lock_env het wachtwoord van de paneelvergrendeling (vier cijfers); abe_address of
ansible_host het adres als de hostnaam dat niet is. Wachtwoordbestanden mogen alleen
door hun eigenaar leesbaar zijn.

Opties:
  -i, --inventory BESTAND  de apparaten
  -f, --forks N            apparaten tegelijk verwerkt, 1-1024 (standaard 128)
  --retry-failed           alleen schrijven naar de apparaten die de vorige keer mislukten
  --state BESTAND          waar de uitkomst van elke run wordt bewaard
                           (standaard ~/.local/state/abe-cli/)
  --limit HOST[,HOST...]   alleen deze hosts van de inventaris
  --check                  niets wijzigen; melden welke apparaten zouden wijzigen
  --backup-dir MAP         waar de back-ups voor een wijziging komen
  --no-progress            geen voortgangsbalk in een terminal
  --json                   één JSON-object op stdout
Afsluitstatus: 0 elk apparaat ok, 2 enkele gewijzigd en geen mislukt, 1 een apparaat
mislukt of de invoer is geweigerd.</translation>
    </message>
    <message>
        <source>unknown command: %s</source>
        <comment>2410</comment>
        <translation>onbekende opdracht: %s</translation>
    </message>
    <message>
        <source>unknown option: %s</source>
        <comment>2411</comment>
        <translation>onbekende optie: %s</translation>
    </message>
    <message>
        <source>option %s needs a value</source>
        <comment>2412</comment>
        <translation>optie %s vereist een waarde</translation>
    </message>
    <message>
        <source>missing argument: %s</source>
        <comment>2413</comment>
        <translation>ontbrekend argument: %s</translation>
    </message>
    <message>
        <source>unexpected argument: %s</source>
        <comment>2414</comment>
        <translation>onverwacht argument: %s</translation>
    </message>
    <message>
        <source>option %s takes no value</source>
        <comment>2415</comment>
        <translation>optie %s accepteert geen waarde</translation>
    </message>
    <message>
        <source>--forks takes a number from 1 to 1024</source>
        <comment>2416</comment>
        <translation>--forks verwacht een getal van 1 tot 1024</translation>
    </message>
    <message>
        <source>--time takes a number of seconds from 1 to 60</source>
        <comment>2417</comment>
        <translation>--time verwacht een aantal seconden van 1 tot 60</translation>
    </message>
    <message>
        <source>--subnet is not a valid IPv4 or IPv6 address: %s</source>
        <comment>2418</comment>
        <translation>--subnet is geen geldig IPv4- of IPv6-adres: %s</translation>
    </message>
    <message>
        <source>--kind takes fax, email or pcfax</source>
        <comment>2419</comment>
        <translation>--kind verwacht fax, email of pcfax</translation>
    </message>
    <message>
        <source>not a device address: %s</source>
        <comment>2420</comment>
        <translation>geen apparaatadres: %s</translation>
    </message>
    <message>
        <source>%s: passwords are not taken from the command line; use --password-file or --password-env (or the inventory's abe_*_file / abe_*_env)</source>
        <comment>2421</comment>
        <translation>%s: wachtwoorden worden niet van de opdrachtregel overgenomen; gebruik --password-file of --password-env (of abe_*_file / abe_*_env van de inventaris)</translation>
    </message>
    <message>
        <source>--snmp-port takes a port number from 1 to 65535</source>
        <comment>2422</comment>
        <translation>--snmp-port verwacht een poortnummer van 1 tot 65535</translation>
    </message>
    <message>
        <source>Try 'abe-cli --help' or 'abe-cli COMMAND --help'.</source>
        <comment>2423</comment>
        <translation>Probeer 'abe-cli --help' of 'abe-cli OPDRACHT --help'.</translation>
    </message>
    <message>
        <source>password file %s does not exist</source>
        <comment>2430</comment>
        <translation>wachtwoordbestand %s bestaat niet</translation>
    </message>
    <message>
        <source>password file %s is refused: other users can read or change it (mode %s); make it readable by its owner only (chmod 600)</source>
        <comment>2431</comment>
        <translation>wachtwoordbestand %s wordt geweigerd: andere gebruikers kunnen het lezen of wijzigen (modus %s); maak het alleen leesbaar voor de eigenaar (chmod 600)</translation>
    </message>
    <message>
        <source>password file %s cannot be read</source>
        <comment>2432</comment>
        <translation>wachtwoordbestand %s kan niet worden gelezen</translation>
    </message>
    <message>
        <source>password file %s is empty</source>
        <comment>2433</comment>
        <translation>wachtwoordbestand %s is leeg</translation>
    </message>
    <message>
        <source>environment variable %s is not set or is empty</source>
        <comment>2434</comment>
        <translation>omgevingsvariabele %s is niet ingesteld of is leeg</translation>
    </message>
    <message>
        <source>the panel lock password from %s is not four digits</source>
        <comment>2435</comment>
        <translation>het wachtwoord van de paneelvergrendeling uit %s bestaat niet uit vier cijfers</translation>
    </message>
    <message>
        <source>password file %s is not a regular file</source>
        <comment>2436</comment>
        <translation>wachtwoordbestand %s is geen gewoon bestand</translation>
    </message>
    <message>
        <source>inventory %s cannot be read</source>
        <comment>2440</comment>
        <translation>inventaris %s kan niet worden gelezen</translation>
    </message>
    <message>
        <source>inventory %s, line %s: %s</source>
        <comment>2441</comment>
        <translation>inventaris %s, regel %s: %s</translation>
    </message>
    <message>
        <source>not a device address: %s</source>
        <comment>2442</comment>
        <translation>geen apparaatadres: %s</translation>
    </message>
    <message>
        <source>not a variable (NAME=VALUE): %s</source>
        <comment>2443</comment>
        <translation>geen variabele (NAAM=WAARDE): %s</translation>
    </message>
    <message>
        <source>unknown setting %s</source>
        <comment>2444</comment>
        <translation>onbekende instelling %s</translation>
    </message>
    <message>
        <source>%s would keep a secret in the inventory; use %s_file or %s_env</source>
        <comment>2445</comment>
        <translation>%s zou een geheim in de inventaris bewaren; gebruik %s_file of %s_env</translation>
    </message>
    <message>
        <source>not understood in a host list: %s</source>
        <comment>2446</comment>
        <translation>niet begrepen in een hostlijst: %s</translation>
    </message>
    <message>
        <source>inventory %s lists no devices</source>
        <comment>2447</comment>
        <translation>inventaris %s bevat geen apparaten</translation>
    </message>
    <message>
        <source>a quote is not closed</source>
        <comment>2448</comment>
        <translation>een aanhalingsteken is niet gesloten</translation>
    </message>
    <message>
        <source>not a section header ([group], [group:vars], [group:children]): %s</source>
        <comment>2449</comment>
        <translation>geen sectiekop ([group], [group:vars], [group:children]): %s</translation>
    </message>
    <message>
        <source>indentation: use spaces and nest mappings consistently</source>
        <comment>2450</comment>
        <translation>inspringing: gebruik spaties en nest mappings consequent</translation>
    </message>
    <message>
        <source>unknown device %s: it is not in the inventory %s</source>
        <comment>2451</comment>
        <translation>onbekend apparaat %s: het staat niet in de inventaris %s</translation>
    </message>
    <message>
        <source>book file %s does not exist</source>
        <comment>2460</comment>
        <translation>boekbestand %s bestaat niet</translation>
    </message>
    <message>
        <source>book file %s is damaged or is not an address book backup; nothing was written</source>
        <comment>2461</comment>
        <translation>boekbestand %s is beschadigd of is geen adresboekback-up; er is niets geschreven</translation>
    </message>
    <message>
        <source>cannot write %s</source>
        <comment>2462</comment>
        <translation>kan %s niet schrijven</translation>
    </message>
    <message>
        <source>PC Fax Address Book file %s cannot be read</source>
        <comment>2463</comment>
        <translation>PC-faxadresboekbestand %s kan niet worden gelezen</translation>
    </message>
    <message>
        <source>%s: PC fax entries are exported from a PC Fax Address Book file (*.sad)</source>
        <comment>2464</comment>
        <translation>%s: PC-faxvermeldingen worden geëxporteerd uit een PC-faxadresboekbestand (*.sad)</translation>
    </message>
    <message>
        <source>no answer from the device (check the address, the power and the network)</source>
        <comment>2470</comment>
        <translation>geen antwoord van het apparaat (controleer het adres, de stroom en het netwerk)</translation>
    </message>
    <message>
        <source>the device asks for its password; give it with --password-file or --password-env (inventory: abe_password_file or abe_password_env)</source>
        <comment>2471</comment>
        <translation>het apparaat vraagt om zijn wachtwoord; geef het op met --password-file of --password-env (inventaris: abe_password_file of abe_password_env)</translation>
    </message>
    <message>
        <source>the device did not accept the password</source>
        <comment>2472</comment>
        <translation>het apparaat heeft het wachtwoord niet geaccepteerd</translation>
    </message>
    <message>
        <source>the scanner of the device is in use; try again later</source>
        <comment>2473</comment>
        <translation>de scanner van het apparaat is in gebruik; probeer het later opnieuw</translation>
    </message>
    <message>
        <source>the address book is in use on the device; try again later</source>
        <comment>2474</comment>
        <translation>het adresboek is in gebruik op het apparaat; probeer het later opnieuw</translation>
    </message>
    <message>
        <source>the device sent damaged data</source>
        <comment>2475</comment>
        <translation>het apparaat heeft beschadigde gegevens verzonden</translation>
    </message>
    <message>
        <source>saved, except fax entries held by delayed-start faxes; try again after they are sent</source>
        <comment>2476</comment>
        <translation>opgeslagen, behalve faxvermeldingen die door faxen met uitgestelde start worden gebruikt; probeer het opnieuw nadat die zijn verzonden</translation>
    </message>
    <message>
        <source>reading the device failed (%s)</source>
        <comment>2477</comment>
        <translation>lezen van het apparaat mislukt (%s)</translation>
    </message>
    <message>
        <source>writing the device failed (%s)</source>
        <comment>2478</comment>
        <translation>schrijven naar het apparaat mislukt (%s)</translation>
    </message>
    <message>
        <source>the device did not accept the panel lock password</source>
        <comment>2479</comment>
        <translation>het apparaat heeft het wachtwoord van de paneelvergrendeling niet geaccepteerd</translation>
    </message>
    <message>
        <source>the device cannot be reached</source>
        <comment>2480</comment>
        <translation>het apparaat is niet bereikbaar</translation>
    </message>
    <message>
        <source>the book does not fit the device's limits; nothing was saved</source>
        <comment>2481</comment>
        <translation>het boek past niet binnen de limieten van het apparaat; er is niets opgeslagen</translation>
    </message>
    <message>
        <source>not written: its book could not be backed up in %s</source>
        <comment>2482</comment>
        <translation>niet geschreven: het boek ervan kon niet worden geback-upt in %s</translation>
    </message>
    <message>
        <source>an entry of the book cannot be converted</source>
        <comment>2483</comment>
        <translation>een vermelding van het boek kan niet worden geconverteerd</translation>
    </message>
    <message>
        <source>%s: unchanged</source>
        <comment>2500</comment>
        <translation>%s: ongewijzigd</translation>
    </message>
    <message>
        <source>%s: changed</source>
        <comment>2501</comment>
        <translation>%s: gewijzigd</translation>
    </message>
    <message>
        <source>%s: would change</source>
        <comment>2502</comment>
        <translation>%s: zou wijzigen</translation>
    </message>
    <message>
        <source>saved %s (%s entries and groups)</source>
        <comment>2503</comment>
        <translation>%s opgeslagen (%s vermeldingen en groepen)</translation>
    </message>
    <message>
        <source>exported %s entries to %s</source>
        <comment>2504</comment>
        <translation>%s vermeldingen geëxporteerd naar %s</translation>
    </message>
    <message>
        <source>no difference</source>
        <comment>2505</comment>
        <translation>geen verschil</translation>
    </message>
    <message>
        <source>added</source>
        <comment>2506</comment>
        <translation>toegevoegd</translation>
    </message>
    <message>
        <source>changed</source>
        <comment>2507</comment>
        <translation>gewijzigd</translation>
    </message>
    <message>
        <source>removed</source>
        <comment>2508</comment>
        <translation>verwijderd</translation>
    </message>
    <message>
        <source>fax entries</source>
        <comment>2510</comment>
        <translation>faxvermeldingen</translation>
    </message>
    <message>
        <source>fax groups</source>
        <comment>2511</comment>
        <translation>faxgroepen</translation>
    </message>
    <message>
        <source>e-mail entries</source>
        <comment>2512</comment>
        <translation>e-mailvermeldingen</translation>
    </message>
    <message>
        <source>e-mail groups</source>
        <comment>2513</comment>
        <translation>e-mailgroepen</translation>
    </message>
    <message>
        <source>server entries</source>
        <comment>2514</comment>
        <translation>serververmeldingen</translation>
    </message>
    <message>
        <source>e-mail message</source>
        <comment>2515</comment>
        <translation>e-mailbericht</translation>
    </message>
    <message>
        <source>%s ok, %s changed, %s failed</source>
        <comment>2516</comment>
        <translation>%s ok, %s gewijzigd, %s mislukt</translation>
    </message>
    <message>
        <source>backup of the earlier book: %s</source>
        <comment>2517</comment>
        <translation>back-up van het eerdere boek: %s</translation>
    </message>
    <message>
        <source>no device failed last time; nothing to retry</source>
        <comment>2518</comment>
        <translation>vorige keer is geen apparaat mislukt; niets opnieuw te proberen</translation>
    </message>
    <message>
        <source>no outcome of an earlier run in %s; run without --retry-failed first</source>
        <comment>2519</comment>
        <translation>geen uitkomst van een eerdere run in %s; voer eerst uit zonder --retry-failed</translation>
    </message>
    <message>
        <source>the last run (%s) sent another book; run without --retry-failed</source>
        <comment>2520</comment>
        <translation>de laatste run (%s) heeft een ander boek verzonden; voer uit zonder --retry-failed</translation>
    </message>
    <message>
        <source>the state file %s is damaged; run without --retry-failed</source>
        <comment>2521</comment>
        <translation>het statusbestand %s is beschadigd; voer uit zonder --retry-failed</translation>
    </message>
    <message>
        <source>no devices found</source>
        <comment>2522</comment>
        <translation>geen apparaten gevonden</translation>
    </message>
    <message>
        <source>Address                                  Name                      Location</source>
        <comment>2523</comment>
        <translation>Adres                                    Naam                      Locatie</translation>
    </message>
    <message>
        <source>cannot write the state file %s</source>
        <comment>2524</comment>
        <translation>kan het statusbestand %s niet schrijven</translation>
    </message>
    <message>
        <source>the discovery module cannot be loaded</source>
        <comment>2525</comment>
        <translation>de zoekmodule kan niet worden geladen</translation>
    </message>
    <message>
        <source>%s: ok</source>
        <comment>2526</comment>
        <translation>%s: ok</translation>
    </message>
    <message>
        <source>%s: failed: %s</source>
        <comment>2527</comment>
        <translation>%s: mislukt: %s</translation>
    </message>
    <message>
        <source>%s: changed</source>
        <comment>2528</comment>
        <translation>%s: gewijzigd</translation>
    </message>
    <message>
        <source>%s/%s devices</source>
        <comment>2529</comment>
        <translation>%s/%s apparaten</translation>
    </message>
    <message>
        <source>abe-cli: %s</source>
        <comment>2530</comment>
        <translation>abe-cli: %s</translation>
    </message>
    <message>
        <source>%s device(s) found</source>
        <comment>2531</comment>
        <translation>%s apparaat/apparaten gevonden</translation>
    </message>
    <message>
        <source>%s: differs</source>
        <comment>2532</comment>
        <translation>%s: verschilt</translation>
    </message>
    <message>
        <source>%s/%s s</source>
        <comment>2533</comment>
        <translation>%s/%s s</translation>
    </message>
    <message>
        <source>Reading the address book from %s…</source>
        <comment>2600</comment>
        <translation>Het adresboek wordt gelezen van %s…</translation>
    </message>
    <message>
        <source>Saving the address book to %s…</source>
        <comment>2601</comment>
        <translation>Het adresboek wordt opgeslagen op %s…</translation>
    </message>
    <message>
        <source>ZP-DN41 at %s</source>
        <comment>2606</comment>
        <translation>ZP-DN41 op %s</translation>
    </message>
    <message>
        <source>ZP-DN41 on the USB cable</source>
        <comment>2607</comment>
        <translation>ZP-DN41 via de USB-kabel</translation>
    </message>
    <message>
        <source>Read from %s, %s</source>
        <comment>2608</comment>
        <translation>Gelezen van %s, %s</translation>
    </message>
    <message>
        <source>Saved to %s, %s</source>
        <comment>2609</comment>
        <translation>Opgeslagen op %s, %s</translation>
    </message>
    <message>
        <source>Could not read from %s, %s</source>
        <comment>2610</comment>
        <translation>Kon niet lezen van %s, %s</translation>
    </message>
    <message>
        <source>Could not save to %s, %s</source>
        <comment>2611</comment>
        <translation>Kon niet opslaan op %s, %s</translation>
    </message>
    <message>
        <source>The address book was not saved to the device, because a backup of the address book the device holds now could not be kept in your data folder.
Check the free disk space, or turn off the backups before saving in Environmental Settings.</source>
        <comment>2613</comment>
        <translation>Het adresboek is niet op het apparaat opgeslagen, omdat er geen back-up van het adresboek dat nu op het apparaat staat in uw gegevensmap kon worden bewaard.
Controleer de vrije schijfruimte, of schakel de back-ups voor het opslaan uit in de Omgevingsinstellingen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>2614</comment>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Changes to Save</source>
        <comment>2620</comment>
        <translation>Op te slaan wijzigingen</translation>
    </message>
    <message>
        <source>Saving changes the address book of %s as follows:</source>
        <comment>2621</comment>
        <translation>Door het opslaan wijzigt het adresboek van %s als volgt:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <comment>2622</comment>
        <translation>&amp;Opslaan</translation>
    </message>
    <message>
        <source>Fax entries</source>
        <comment>2623</comment>
        <translation>Faxvermeldingen</translation>
    </message>
    <message>
        <source>Fax groups</source>
        <comment>2624</comment>
        <translation>Faxgroepen</translation>
    </message>
    <message>
        <source>E-mail entries</source>
        <comment>2625</comment>
        <translation>E-mailvermeldingen</translation>
    </message>
    <message>
        <source>E-mail groups</source>
        <comment>2626</comment>
        <translation>E-mailgroepen</translation>
    </message>
    <message>
        <source>Server entries</source>
        <comment>2627</comment>
        <translation>Serververmeldingen</translation>
    </message>
    <message>
        <source>E-mail message settings</source>
        <comment>2628</comment>
        <translation>Instellingen e-mailbericht</translation>
    </message>
    <message>
        <source>PC fax entries</source>
        <comment>2629</comment>
        <translation>PC-faxvermeldingen</translation>
    </message>
    <message>
        <source>PC fax groups</source>
        <comment>2630</comment>
        <translation>PC-faxgroepen</translation>
    </message>
    <message>
        <source>added</source>
        <comment>2631</comment>
        <translation>toegevoegd</translation>
    </message>
    <message>
        <source>changed</source>
        <comment>2632</comment>
        <translation>gewijzigd</translation>
    </message>
    <message>
        <source>removed</source>
        <comment>2633</comment>
        <translation>verwijderd</translation>
    </message>
    <message>
        <source>%s: %d added, %d changed, %d removed</source>
        <comment>2634</comment>
        <translation>%s: %d toegevoegd, %d gewijzigd, %d verwijderd</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>2640</comment>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Fax number</source>
        <comment>2641</comment>
        <translation>Faxnummer</translation>
    </message>
    <message>
        <source>E-mail address</source>
        <comment>2642</comment>
        <translation>E-mailadres</translation>
    </message>
    <message>
        <source>Members</source>
        <comment>2643</comment>
        <translation>Leden</translation>
    </message>
    <message>
        <source>Server type</source>
        <comment>2644</comment>
        <translation>Servertype</translation>
    </message>
    <message>
        <source>Server name</source>
        <comment>2645</comment>
        <translation>Servernaam</translation>
    </message>
    <message>
        <source>Port</source>
        <comment>2646</comment>
        <translation>Poort</translation>
    </message>
    <message>
        <source>Login name</source>
        <comment>2647</comment>
        <translation>Aanmeldnaam</translation>
    </message>
    <message>
        <source>Login password</source>
        <comment>2648</comment>
        <translation>Aanmeldwachtwoord</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>2649</comment>
        <translation>Map</translation>
    </message>
    <message>
        <source>Share name</source>
        <comment>2650</comment>
        <translation>Sharenaam</translation>
    </message>
    <message>
        <source>Company</source>
        <comment>2651</comment>
        <translation>Bedrijf</translation>
    </message>
    <message>
        <source>Note</source>
        <comment>2652</comment>
        <translation>Opmerking</translation>
    </message>
    <message>
        <source>Communication mode</source>
        <comment>2653</comment>
        <translation>Communicatiemodus</translation>
    </message>
    <message>
        <source>Updated</source>
        <comment>2654</comment>
        <translation>Bijgewerkt</translation>
    </message>
    <message>
        <source>Subject</source>
        <comment>2655</comment>
        <translation>Onderwerp</translation>
    </message>
    <message>
        <source>Message</source>
        <comment>2656</comment>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Other data</source>
        <comment>2657</comment>
        <translation>Overige gegevens</translation>
    </message>
    <message>
        <source>Restore from a Backup</source>
        <comment>2660</comment>
        <translation>Herstellen uit een back-up</translation>
    </message>
    <message>
        <source>Backups kept before each save to a device (newest first):</source>
        <comment>2661</comment>
        <translation>Back-ups gemaakt voor elke keer opslaan op een apparaat (nieuwste eerst):</translation>
    </message>
    <message>
        <source>Device</source>
        <comment>2662</comment>
        <translation>Apparaat</translation>
    </message>
    <message>
        <source>Kept on</source>
        <comment>2663</comment>
        <translation>Bewaard op</translation>
    </message>
    <message>
        <source>&amp;Other File...</source>
        <comment>2664</comment>
        <translation>&amp;Ander bestand...</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <comment>2665</comment>
        <translation>&amp;Herstellen</translation>
    </message>
    <message>
        <source>Before saving to the device</source>
        <comment>2670</comment>
        <translation>Voor het opslaan op het apparaat</translation>
    </message>
    <message>
        <source>&amp;Show the changes and ask before saving</source>
        <comment>2671</comment>
        <translation>De wijzigingen &amp;tonen en vragen voor het opslaan</translation>
    </message>
    <message>
        <source>Show the changes and ask before &amp;distributing</source>
        <comment>2672</comment>
        <translation>De wijzigingen tonen en vragen voor het distrib&amp;ueren</translation>
    </message>
    <message>
        <source>&amp;Keep a backup of the device's address book</source>
        <comment>2673</comment>
        <translation>Een back-up van het adresboek van het apparaat &amp;bewaren</translation>
    </message>
    <message>
        <source>Backups kept per device:</source>
        <comment>2674</comment>
        <translation>Bewaarde back-ups per apparaat:</translation>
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
        <translation>Niet verzonden: het adresboek kon niet worden gelezen voor de back-up</translation>
    </message>
    <message>
        <source>Not sent: no backup could be kept in your data folder</source>
        <comment>2695</comment>
        <translation>Niet verzonden: er kon geen back-up in uw gegevensmap worden bewaard</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <comment>2700</comment>
        <translation>&amp;Zoeken</translation>
    </message>
    <message>
        <source>The help page could not be opened: no web browser or program for web pages is set up.</source>
        <comment>2701</comment>
        <translation>De helppagina kon niet worden geopend: er is geen webbrowser of programma voor webpagina's ingesteld.</translation>
    </message>
    <message>
        <source>%s: %s</source>
        <comment>2702</comment>
        <translation>%s: %s</translation>
    </message>
    <message>
        <source>not a PC Fax Address Book file</source>
        <comment>2703</comment>
        <translation>geen PC-faxadresboekbestand</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <comment>2704</comment>
        <translation>het bestand kan niet worden gelezen</translation>
    </message>
    <message>
        <source>no such file</source>
        <comment>2705</comment>
        <translation>bestand bestaat niet</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <comment>2706</comment>
        <translation>het bestand kan niet worden geschreven</translation>
    </message>
    <message>
        <source>Add %s</source>
        <comment>2710</comment>
        <translation>%s toevoegen</translation>
    </message>
    <message>
        <source>Delete %s</source>
        <comment>2711</comment>
        <translation>%s verwijderen</translation>
    </message>
    <message>
        <source>Change %s</source>
        <comment>2712</comment>
        <translation>%s wijzigen</translation>
    </message>
    <message>
        <source>1 Entry</source>
        <comment>2713</comment>
        <translation>1 vermelding</translation>
    </message>
    <message>
        <source>%s Entries</source>
        <comment>2714</comment>
        <translation>%s vermeldingen</translation>
    </message>
    <message>
        <source>1 Group</source>
        <comment>2715</comment>
        <translation>1 groep</translation>
    </message>
    <message>
        <source>%s Groups</source>
        <comment>2716</comment>
        <translation>%s groepen</translation>
    </message>
    <message>
        <source>%s Entries and Groups</source>
        <comment>2717</comment>
        <translation>%s vermeldingen en groepen</translation>
    </message>
    <message>
        <source>%s (%s)</source>
        <comment>2718</comment>
        <translation>%s (%s)</translation>
    </message>
    <message>
        <source>PC Fax</source>
        <comment>2719</comment>
        <translation>PC-fax</translation>
    </message>
    <message>
        <source>Printer</source>
        <comment>2720</comment>
        <translation>Printer</translation>
    </message>
    <message>
        <source>PC Fax and Printer</source>
        <comment>2721</comment>
        <translation>PC-fax en printer</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <comment>2800</comment>
        <translation>Er is niets geïmporteerd.</translation>
    </message>
    <message>
        <source>Import finished.</source>
        <comment>2801</comment>
        <translation>Importeren voltooid.</translation>
    </message>
    <message>
        <source>Added to the PC Fax Address Book: %d</source>
        <comment>2802</comment>
        <translation>Toegevoegd aan het PC-faxadresboek: %d</translation>
    </message>
    <message>
        <source>Added to the fax entries of the Printer Address Book: %d</source>
        <comment>2803</comment>
        <translation>Toegevoegd aan de faxvermeldingen van het printeradresboek: %d</translation>
    </message>
    <message>
        <source>Added to the e-mail entries of the Printer Address Book: %d</source>
        <comment>2804</comment>
        <translation>Toegevoegd aan de e-mailvermeldingen van het printeradresboek: %d</translation>
    </message>
    <message>
        <source>Replaced (same name and number or address): %d</source>
        <comment>2805</comment>
        <translation>Vervangen (zelfde naam en nummer of adres): %d</translation>
    </message>
    <message>
        <source>Not imported, already in the book (same name and number or address): %d</source>
        <comment>2806</comment>
        <translation>Niet geïmporteerd, al in het boek (zelfde naam en nummer of adres): %d</translation>
    </message>
    <message>
        <source>Skipped: %d</source>
        <comment>2807</comment>
        <translation>Overgeslagen: %d</translation>
    </message>
    <message>
        <source>Line %d, %s: %s</source>
        <comment>2808</comment>
        <translation>Regel %d, %s: %s</translation>
    </message>
    <message>
        <source>... and %d more.</source>
        <comment>2809</comment>
        <translation>... en nog %d.</translation>
    </message>
    <message>
        <source>the card has no END:VCARD line</source>
        <comment>2820</comment>
        <translation>de kaart heeft geen END:VCARD-regel</translation>
    </message>
    <message>
        <source>it uses the unknown encoding %s</source>
        <comment>2821</comment>
        <translation>deze gebruikt de onbekende codering %s</translation>
    </message>
    <message>
        <source>it uses the unknown character set %s</source>
        <comment>2822</comment>
        <translation>deze gebruikt de onbekende tekenset %s</translation>
    </message>
    <message>
        <source>a quoted field is not closed</source>
        <comment>2823</comment>
        <translation>een veld tussen aanhalingstekens is niet gesloten</translation>
    </message>
    <message>
        <source>the row has %s fields, more than its header</source>
        <comment>2824</comment>
        <translation>de rij heeft %s velden, meer dan de kopregel</translation>
    </message>
    <message>
        <source>it has no name</source>
        <comment>2825</comment>
        <translation>deze heeft geen naam</translation>
    </message>
    <message>
        <source>the name has characters the device cannot store</source>
        <comment>2826</comment>
        <translation>de naam bevat tekens die het apparaat niet kan opslaan</translation>
    </message>
    <message>
        <source>it has no fax number</source>
        <comment>2827</comment>
        <translation>deze heeft geen faxnummer</translation>
    </message>
    <message>
        <source>the fax number %s has characters the device cannot store</source>
        <comment>2828</comment>
        <translation>het faxnummer %s bevat tekens die het apparaat niet kan opslaan</translation>
    </message>
    <message>
        <source>the fax number %s is longer than 50 characters</source>
        <comment>2829</comment>
        <translation>het faxnummer %s is langer dan 50 tekens</translation>
    </message>
    <message>
        <source>it has no e-mail address</source>
        <comment>2830</comment>
        <translation>deze heeft geen e-mailadres</translation>
    </message>
    <message>
        <source>the e-mail address %s is not valid</source>
        <comment>2831</comment>
        <translation>het e-mailadres %s is ongeldig</translation>
    </message>
    <message>
        <source>the e-mail address %s is longer than 64 characters</source>
        <comment>2832</comment>
        <translation>het e-mailadres %s is langer dan 64 tekens</translation>
    </message>
    <message>
        <source>it has neither a fax number nor an e-mail address</source>
        <comment>2833</comment>
        <translation>deze heeft geen faxnummer en geen e-mailadres</translation>
    </message>
    <message>
        <source>the book is full</source>
        <comment>2834</comment>
        <translation>het boek is vol</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <comment>2840</comment>
        <translation>Het bestand is leeg.</translation>
    </message>
    <message>
        <source>The file contains NUL bytes. It is not a text file, or it is UTF-16 text without a byte order mark.</source>
        <comment>2841</comment>
        <translation>Het bestand bevat NUL-bytes. Het is geen tekstbestand, of het is UTF-16-tekst zonder bytevolgordemarkering.</translation>
    </message>
    <message>
        <source>The file is too large to import.</source>
        <comment>2842</comment>
        <translation>Het bestand is te groot om te importeren.</translation>
    </message>
    <message>
        <source>The file is neither a vCard file nor a CSV file whose header row names contact fields.</source>
        <comment>2843</comment>
        <translation>Het bestand is geen vCard-bestand en ook geen CSV-bestand waarvan de kopregel contactvelden noemt.</translation>
    </message>
    <message>
        <source>The import was cancelled. Nothing was changed.</source>
        <comment>2844</comment>
        <translation>Het importeren is geannuleerd. Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>There are no fax or e-mail entries in the shown book or the selection.</source>
        <comment>2845</comment>
        <translation>Er zijn geen fax- of e-mailvermeldingen in het getoonde boek of de selectie.</translation>
    </message>
    <message>
        <source>Import Contacts</source>
        <comment>2860</comment>
        <translation>Contacten importeren</translation>
    </message>
    <message>
        <source>File:</source>
        <comment>2861</comment>
        <translation>Bestand:</translation>
    </message>
    <message>
        <source>Format:</source>
        <comment>2862</comment>
        <translation>Indeling:</translation>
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
        <translation>Google Contacten-CSV</translation>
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
        <translation>Kolommen van het bestand</translation>
    </message>
    <message>
        <source>Column</source>
        <comment>2869</comment>
        <translation>Kolom</translation>
    </message>
    <message>
        <source>Imported as</source>
        <comment>2870</comment>
        <translation>Geïmporteerd als</translation>
    </message>
    <message>
        <source>Fax numbers go to:</source>
        <comment>2871</comment>
        <translation>Faxnummers gaan naar:</translation>
    </message>
    <message>
        <source>Not imported</source>
        <comment>2872</comment>
        <translation>Niet geïmporteerd</translation>
    </message>
    <message>
        <source>Fax entries of the Printer Address Book</source>
        <comment>2873</comment>
        <translation>Faxvermeldingen van het printeradresboek</translation>
    </message>
    <message>
        <source>PC Fax Address Book</source>
        <comment>2874</comment>
        <translation>PC-faxadresboek</translation>
    </message>
    <message>
        <source>E-mail addresses go to the e-mail entries of the Printer Address Book</source>
        <comment>2875</comment>
        <translation>E-mailadressen gaan naar de e-mailvermeldingen van het printeradresboek</translation>
    </message>
    <message>
        <source>Use another phone number when a contact has no fax number</source>
        <comment>2876</comment>
        <translation>Een ander telefoonnummer gebruiken als een contact geen faxnummer heeft</translation>
    </message>
    <message>
        <source>Entries with the same name and number or address:</source>
        <comment>2877</comment>
        <translation>Vermeldingen met dezelfde naam en hetzelfde nummer of adres:</translation>
    </message>
    <message>
        <source>Skip</source>
        <comment>2878</comment>
        <translation>Overslaan</translation>
    </message>
    <message>
        <source>Replace</source>
        <comment>2879</comment>
        <translation>Vervangen</translation>
    </message>
    <message>
        <source>Preview: the first rows as they will be stored</source>
        <comment>2880</comment>
        <translation>Voorbeeld: de eerste rijen zoals ze worden opgeslagen</translation>
    </message>
    <message>
        <source>Book</source>
        <comment>2881</comment>
        <translation>Boek</translation>
    </message>
    <message>
        <source>Number / Address</source>
        <comment>2882</comment>
        <translation>Nummer / adres</translation>
    </message>
    <message>
        <source>Result</source>
        <comment>2883</comment>
        <translation>Resultaat</translation>
    </message>
    <message>
        <source>Added</source>
        <comment>2884</comment>
        <translation>Toegevoegd</translation>
    </message>
    <message>
        <source>Replaced</source>
        <comment>2885</comment>
        <translation>Vervangen</translation>
    </message>
    <message>
        <source>Already in the book</source>
        <comment>2886</comment>
        <translation>Al in het boek</translation>
    </message>
    <message>
        <source>Skipped: %s</source>
        <comment>2887</comment>
        <translation>Overgeslagen: %s</translation>
    </message>
    <message>
        <source>Importing contacts...</source>
        <comment>2888</comment>
        <translation>Contacten importeren...</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <comment>2889</comment>
        <translation>&amp;Importeren</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <comment>2890</comment>
        <translation>Codering:</translation>
    </message>
    <message>
        <source>Contact files (*.vcf *.vcard *.csv *.txt);;vCard files (*.vcf *.vcard);;CSV files (*.csv *.txt);;All files (*)</source>
        <comment>2891</comment>
        <translation>Contactbestanden (*.vcf *.vcard *.csv *.txt);;vCard-bestanden (*.vcf *.vcard);;CSV-bestanden (*.csv *.txt);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>vCard files (*.vcf)</source>
        <comment>2892</comment>
        <translation>vCard-bestanden (*.vcf)</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <comment>2893</comment>
        <translation>PDF-bestanden (*.pdf)</translation>
    </message>
    <message>
        <source>Entries to export or print</source>
        <comment>2894</comment>
        <translation>Te exporteren of af te drukken vermeldingen</translation>
    </message>
    <message>
        <source>The shown book (%d entries)</source>
        <comment>2895</comment>
        <translation>Het getoonde boek (%d vermeldingen)</translation>
    </message>
    <message>
        <source>The selected entries (%d)</source>
        <comment>2896</comment>
        <translation>De geselecteerde vermeldingen (%d)</translation>
    </message>
    <message>
        <source>contacts</source>
        <comment>2897</comment>
        <translation>contacten</translation>
    </message>
    <message>
        <source>address-book</source>
        <comment>2898</comment>
        <translation>adresboek</translation>
    </message>
    <message>
        <source>Printed on %s</source>
        <comment>2899</comment>
        <translation>Afgedrukt op %s</translation>
    </message>
    <message>
        <source>(not imported)</source>
        <comment>2900</comment>
        <translation>(niet geïmporteerd)</translation>
    </message>
    <message>
        <source>Display name</source>
        <comment>2901</comment>
        <translation>Weergavenaam</translation>
    </message>
    <message>
        <source>First name</source>
        <comment>2902</comment>
        <translation>Voornaam</translation>
    </message>
    <message>
        <source>Middle name</source>
        <comment>2903</comment>
        <translation>Tweede voornaam</translation>
    </message>
    <message>
        <source>Last name</source>
        <comment>2904</comment>
        <translation>Achternaam</translation>
    </message>
    <message>
        <source>Title</source>
        <comment>2905</comment>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Suffix</source>
        <comment>2906</comment>
        <translation>Achtervoegsel</translation>
    </message>
    <message>
        <source>Company</source>
        <comment>2907</comment>
        <translation>Bedrijf</translation>
    </message>
    <message>
        <source>Business fax</source>
        <comment>2908</comment>
        <translation>Fax werk</translation>
    </message>
    <message>
        <source>Home fax</source>
        <comment>2909</comment>
        <translation>Fax thuis</translation>
    </message>
    <message>
        <source>Other fax</source>
        <comment>2910</comment>
        <translation>Andere fax</translation>
    </message>
    <message>
        <source>Business phone</source>
        <comment>2911</comment>
        <translation>Telefoon werk</translation>
    </message>
    <message>
        <source>Home phone</source>
        <comment>2912</comment>
        <translation>Telefoon thuis</translation>
    </message>
    <message>
        <source>Mobile phone</source>
        <comment>2913</comment>
        <translation>Mobiele telefoon</translation>
    </message>
    <message>
        <source>Other phone</source>
        <comment>2914</comment>
        <translation>Andere telefoon</translation>
    </message>
    <message>
        <source>E-mail address</source>
        <comment>2915</comment>
        <translation>E-mailadres</translation>
    </message>
    <message>
        <source>Notes</source>
        <comment>2916</comment>
        <translation>Notities</translation>
    </message>
    <message>
        <source>Categories</source>
        <comment>2917</comment>
        <translation>Categorieën</translation>
    </message>
    <message>
        <source>Phone (kind in another column)</source>
        <comment>2918</comment>
        <translation>Telefoon (soort in andere kolom)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>2919</comment>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>2920</comment>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>UTF-8</source>
        <comment>2921</comment>
        <translation>UTF-8</translation>
    </message>
    <message>
        <source>UTF-8 with byte order mark</source>
        <comment>2922</comment>
        <translation>UTF-8 met bytevolgordemarkering</translation>
    </message>
    <message>
        <source>UTF-16 little-endian</source>
        <comment>2923</comment>
        <translation>UTF-16 little-endian</translation>
    </message>
    <message>
        <source>UTF-16 big-endian</source>
        <comment>2924</comment>
        <translation>UTF-16 big-endian</translation>
    </message>
    <message>
        <source>Windows-1252</source>
        <comment>2925</comment>
        <translation>Windows-1252</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <comment>3150</comment>
        <translation>de schijf is vol</translation>
    </message>
    <message>
        <source>the folder cannot be written to</source>
        <comment>3151</comment>
        <translation>er kan niet naar de map worden geschreven</translation>
    </message>
    <message>
        <source>no such folder</source>
        <comment>3152</comment>
        <translation>de map bestaat niet</translation>
    </message>
    <message>
        <source>not a backup file of the Printer Address Book</source>
        <comment>3153</comment>
        <translation>geen back-upbestand van het printeradresboek</translation>
    </message>
    <message>
        <source>and %d more devices</source>
        <comment>3200</comment>
        <translation>en nog %d apparaten</translation>
    </message>
    <message>
        <source>Changes to Distribute</source>
        <comment>3201</comment>
        <translation>Te distribueren wijzigingen</translation>
    </message>
    <message>
        <source>The address book to distribute differs from the one in %s as follows:</source>
        <comment>3202</comment>
        <translation>Het te distribueren adresboek verschilt als volgt van dat van %s:</translation>
    </message>
    <message>
        <source>Unable to create the Scan Service User.</source>
        <comment>11318</comment>
        <translation>Kan de scanservicegebruiker niet maken.</translation>
    </message>
    <message>
        <source>Unable to share the folder.</source>
        <comment>11319</comment>
        <translation>Kan de map niet delen.</translation>
    </message>
    <message>
        <source>Unable to disable folder sharing.</source>
        <comment>11332</comment>
        <translation>Kan het delen van de map niet uitschakelen.</translation>
    </message>
    <message>
        <source>The folder sharing has been disabled.</source>
        <comment>11409</comment>
        <translation>Het delen van de map is uitgeschakeld.</translation>
    </message>
    <message>
        <source>Account for the scanner to save the scanned images to PC</source>
        <comment>11501</comment>
        <translation>Account waarmee de scanner gescande afbeeldingen op de pc opslaat</translation>
    </message>
    <message>
        <source>Sharing for the scanner to save the scanned images to PC</source>
        <comment>11502</comment>
        <translation>Share waarmee de scanner gescande afbeeldingen op de pc opslaat</translation>
    </message>
    <message>
        <source>
Save All</source>
        <comment>32777</comment>
        <translation>
Alles opslaan</translation>
    </message>
    <message>
        <source>
Delete</source>
        <comment>32783</comment>
        <translation>
Verwijderen</translation>
    </message>
    <message>
        <source>
Edit</source>
        <comment>32806</comment>
        <translation>
Bewerken</translation>
    </message>
    <message>
        <source>
New (Printer Address Book)</source>
        <comment>32816</comment>
        <translation>
Nieuw (printeradresboek)</translation>
    </message>
    <message>
        <source>
New (PC Fax Address Book)</source>
        <comment>32817</comment>
        <translation>
Nieuw (PC-faxadresboek)</translation>
    </message>
    <message>
        <source>
Import Contacts</source>
        <comment>33100</comment>
        <translation>
Contacten importeren</translation>
    </message>
    <message>
        <source>
Export as vCard</source>
        <comment>33101</comment>
        <translation>
Exporteren als vCard</translation>
    </message>
    <message>
        <source>
Print</source>
        <comment>33102</comment>
        <translation>
Afdrukken</translation>
    </message>
    <message>
        <source>
Export as PDF</source>
        <comment>33103</comment>
        <translation>
Exporteren als PDF</translation>
    </message>
    <message>
        <source>Address Book Editor</source>
        <comment>57344</comment>
        <translation>Adresboekeditor</translation>
    </message>
    <message>
        <source>
Copy</source>
        <comment>57634</comment>
        <translation>
Kopiëren</translation>
    </message>
    <message>
        <source>
Search</source>
        <comment>57636</comment>
        <translation>
Zoeken</translation>
    </message>
    <message>
        <source>
Paste</source>
        <comment>57637</comment>
        <translation>
Plakken</translation>
    </message>
    <message>
        <source>
Undo</source>
        <comment>57643</comment>
        <translation>
Ongedaan maken</translation>
    </message>
    <message>
        <source>
Redo</source>
        <comment>57644</comment>
        <translation>
Opnieuw</translation>
    </message>
    <message>
        <source>Address Books</source>
        <comment>61204</comment>
        <translation>Adresboeken</translation>
    </message>
    <message>
        <source>Printer Address Book</source>
        <comment>61205</comment>
        <translation>Printeradresboek</translation>
    </message>
    <message>
        <source>Fax</source>
        <comment>61206</comment>
        <translation>Fax</translation>
    </message>
    <message>
        <source>EMail</source>
        <comment>61207</comment>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Server</source>
        <comment>61208</comment>
        <translation>Server</translation>
    </message>
    <message>
        <source>PC Fax Address Book</source>
        <comment>61209</comment>
        <translation>PC-faxadresboek</translation>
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
        <translation>Type</translation>
    </message>
    <message>
        <source>Register / Group</source>
        <comment>61214</comment>
        <translation>Vermelding / groep</translation>
    </message>
    <message>
        <source>ID</source>
        <comment>61215</comment>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>61216</comment>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Register / Group Information</source>
        <comment>61217</comment>
        <translation>Vermeldings-/groepsinformatie</translation>
    </message>
    <message>
        <source>Updated On</source>
        <comment>61218</comment>
        <translation>Bijgewerkt op</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <comment>61219</comment>
        <translation>Telefoonnummer</translation>
    </message>
    <message>
        <source>EMail Address</source>
        <comment>61220</comment>
        <translation>E-mailadres</translation>
    </message>
    <message>
        <source>Server Type</source>
        <comment>61221</comment>
        <translation>Servertype</translation>
    </message>
    <message>
        <source>Server Name / IP Address</source>
        <comment>61222</comment>
        <translation>Servernaam / IP-adres</translation>
    </message>
    <message>
        <source>Share Name</source>
        <comment>61223</comment>
        <translation>Sharenaam</translation>
    </message>
    <message>
        <source>Path</source>
        <comment>61224</comment>
        <translation>Pad</translation>
    </message>
    <message>
        <source>Login Name</source>
        <comment>61225</comment>
        <translation>Aanmeldnaam</translation>
    </message>
    <message>
        <source>Port Number</source>
        <comment>61226</comment>
        <translation>Poortnummer</translation>
    </message>
    <message>
        <source>Company</source>
        <comment>61227</comment>
        <translation>Bedrijf</translation>
    </message>
    <message>
        <source>Note</source>
        <comment>61228</comment>
        <translation>Opmerking</translation>
    </message>
    <message>
        <source>PC Fax Speed Dial - %s</source>
        <comment>61232</comment>
        <translation>PC-fax snelkiezen - %s</translation>
    </message>
    <message>
        <source>PC Fax Group Dial - %s</source>
        <comment>61234</comment>
        <translation>PC-fax groepskiezen - %s</translation>
    </message>
    <message>
        <source>Speed Dial - %03d : %s</source>
        <comment>61236</comment>
        <translation>Snelkiezen - %03d : %s</translation>
    </message>
    <message>
        <source>Group Dial - %03d : %s</source>
        <comment>61238</comment>
        <translation>Groepskiezen - %03d : %s</translation>
    </message>
    <message>
        <source>EMail Address - %03d : %s</source>
        <comment>61240</comment>
        <translation>E-mailadres - %03d : %s</translation>
    </message>
    <message>
        <source>Group Address - %03d : %s</source>
        <comment>61241</comment>
        <translation>Groepsadres - %03d : %s</translation>
    </message>
    <message>
        <source>Server Address - %03d : %s</source>
        <comment>61242</comment>
        <translation>Serveradres - %03d : %s</translation>
    </message>
    <message>
        <source>Address Book has been updated. 
Do you want to save changes?</source>
        <comment>61243</comment>
        <translation>Het adresboek is gewijzigd. 
Wilt u de wijzigingen opslaan?</translation>
    </message>
    <message>
        <source>Version %s</source>
        <comment>61244</comment>
        <translation>Versie %s</translation>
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
        <translation>Groepsnaam</translation>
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
        <translation>Deze vermelding is lid van:</translation>
    </message>
    <message>
        <source>Members in Group :</source>
        <comment>61264</comment>
        <translation>Leden van de groep:</translation>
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
        <translation>Huidig lidmaatschap</translation>
    </message>
    <message>
        <source>Address Book Data for KORVA MF(*.sad)|*.sad|All Files (*.*)|*.*||</source>
        <comment>61270</comment>
        <translation>Adresboekgegevens voor KORVA MF(*.sad)|*.sad|Alle bestanden (*.*)|*.*||</translation>
    </message>
    <message>
        <source>Entry Data: %d</source>
        <comment>61271</comment>
        <translation>Vermeldingen: %d</translation>
    </message>
    <message>
        <source>, SAD File Name %s</source>
        <comment>61272</comment>
        <translation>, SAD-bestandsnaam %s</translation>
    </message>
    <message>
        <source>New</source>
        <comment>61273</comment>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>CSV File (*.csv)|*.csv|All Files (*.*)|*.*||</source>
        <comment>61274</comment>
        <translation>CSV-bestand (*.csv)|*.csv|Alle bestanden (*.*)|*.*||</translation>
    </message>
    <message>
        <source>csv</source>
        <comment>61276</comment>
        <translation>csv</translation>
    </message>
    <message>
        <source>There are %d entries.</source>
        <comment>61278</comment>
        <translation>Er zijn %d vermeldingen.</translation>
    </message>
    <message>
        <source>Confirm members of %s and press OK to save.</source>
        <comment>61279</comment>
        <translation>Bevestig de leden van %s en klik op OK om op te slaan.</translation>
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
        <translation>Ongeldige tekens in %s.</translation>
    </message>
    <message>
        <source>You can only use alphanumeric(a-z A-Z 0-9) characters and symbols.</source>
        <comment>61283</comment>
        <translation>U kunt alleen alfanumerieke tekens (a-z A-Z 0-9) en symbolen gebruiken.</translation>
    </message>
    <message>
        <source>You can only use alphanumeric characters(a-z A-Z 0-9) and symbols(@ . ! # $ % &amp; ' * + - / = ? ^ _ ` { | } ~).</source>
        <comment>61284</comment>
        <translation>U kunt alleen alfanumerieke tekens (a-z A-Z 0-9) en symbolen (@ . ! # $ % &amp; ' * + - / = ? ^ _ ` { | } ~) gebruiken.</translation>
    </message>
    <message>
        <source>You can only use alphanumeric characters and symbols(- . :).</source>
        <comment>61285</comment>
        <translation>U kunt alleen alfanumerieke tekens en symbolen (- . :) gebruiken.</translation>
    </message>
    <message>
        <source>Do you want to cancel changes and retrieve updated device information?</source>
        <comment>61286</comment>
        <translation>Wilt u de wijzigingen annuleren en bijgewerkte apparaatinformatie ophalen?</translation>
    </message>
    <message>
        <source>&amp;List of Selectable Registers :</source>
        <comment>61290</comment>
        <translation>&amp;Lijst met selecteerbare vermeldingen:</translation>
    </message>
    <message>
        <source>&amp;Members in Group :</source>
        <comment>61291</comment>
        <translation>Le&amp;den van de groep:</translation>
    </message>
    <message>
        <source>&amp;List of Selectable Groups :</source>
        <comment>61292</comment>
        <translation>&amp;Lijst met selecteerbare groepen:</translation>
    </message>
    <message>
        <source>Any of these words</source>
        <comment>61294</comment>
        <translation>Een van deze woorden</translation>
    </message>
    <message>
        <source>All of these words</source>
        <comment>61295</comment>
        <translation>Al deze woorden</translation>
    </message>
    <message>
        <source>None of these words</source>
        <comment>61296</comment>
        <translation>Geen van deze woorden</translation>
    </message>
    <message>
        <source>Start with these words</source>
        <comment>61297</comment>
        <translation>Begint met deze woorden</translation>
    </message>
    <message>
        <source>End with these words</source>
        <comment>61298</comment>
        <translation>Eindigt met deze woorden</translation>
    </message>
    <message>
        <source>Invalid Login Password.
Please re-enter.</source>
        <comment>61299</comment>
        <translation>Ongeldig aanmeldwachtwoord.
Voer het opnieuw in.</translation>
    </message>
    <message>
        <source>The specified ID already exists. Do you want to overwrite?</source>
        <comment>61300</comment>
        <translation>De opgegeven ID bestaat al. Wilt u deze overschrijven?</translation>
    </message>
    <message>
        <source>This Entry is a member &amp;of :</source>
        <comment>61301</comment>
        <translation>Deze vermelding is lid &amp;van:</translation>
    </message>
    <message>
        <source>, Group Data: %d</source>
        <comment>61302</comment>
        <translation>, groepen: %d</translation>
    </message>
    <message>
        <source>Computer Folder Settings</source>
        <comment>61303</comment>
        <translation>Instellingen computermap</translation>
    </message>
    <message>
        <source>Enter information of the folder where scanned documents will be saved in.</source>
        <comment>61304</comment>
        <translation>Voer de gegevens in van de map waarin gescande documenten worden opgeslagen.</translation>
    </message>
    <message>
        <source>Computer Folder User Settings</source>
        <comment>61305</comment>
        <translation>Gebruikersinstellingen computermap</translation>
    </message>
    <message>
        <source>Set up Login Name and Login Password for the scanner to access to your PC to save the scanned documents in the selected folder.</source>
        <comment>61306</comment>
        <translation>Stel de aanmeldnaam en het aanmeldwachtwoord in waarmee de scanner toegang krijgt tot uw pc om de gescande documenten in de geselecteerde map op te slaan.</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <comment>61307</comment>
        <translation>Bevestiging</translation>
    </message>
    <message>
        <source>A new address will be created. Confirm below settings and press Finish.</source>
        <comment>61308</comment>
        <translation>Er wordt een nieuw adres gemaakt. Bevestig de onderstaande instellingen en klik op Voltooien.</translation>
    </message>
    <message>
        <source>Import has been completed.</source>
        <comment>61309</comment>
        <translation>Het importeren is voltooid.</translation>
    </message>
    <message>
        <source>Backup File for KORVA MF(*.sbk)|*.sbk|All Files (*.*)|*.*||</source>
        <comment>61312</comment>
        <translation>Back-upbestand voor KORVA MF(*.sbk)|*.sbk|Alle bestanden (*.*)|*.*||</translation>
    </message>
    <message>
        <source>sbk</source>
        <comment>61313</comment>
        <translation>sbk</translation>
    </message>
    <message>
        <source>Cannot read the file.</source>
        <comment>61314</comment>
        <translation>Kan het bestand niet lezen.</translation>
    </message>
    <message>
        <source>Cannot write in the file.</source>
        <comment>61315</comment>
        <translation>Kan niet naar het bestand schrijven.</translation>
    </message>
    <message>
        <source>Backup has been completed.</source>
        <comment>61316</comment>
        <translation>De back-up is voltooid.</translation>
    </message>
    <message>
        <source>Shared Folder</source>
        <comment>61318</comment>
        <translation>Gedeelde map</translation>
    </message>
    <message>
        <source>Login Password</source>
        <comment>61319</comment>
        <translation>Aanmeldwachtwoord</translation>
    </message>
    <message>
        <source>Auto Share</source>
        <comment>61320</comment>
        <translation>Automatisch delen</translation>
    </message>
    <message>
        <source>Folder to Share</source>
        <comment>61321</comment>
        <translation>Te delen map</translation>
    </message>
    <message>
        <source>Scan Service User</source>
        <comment>61322</comment>
        <translation>Scanservicegebruiker</translation>
    </message>
    <message>
        <source>********</source>
        <comment>61324</comment>
        <translation>********</translation>
    </message>
    <message>
        <source>On</source>
        <comment>61326</comment>
        <translation>Aan</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>61327</comment>
        <translation>Uit</translation>
    </message>
    <message>
        <source>Create and Use</source>
        <comment>61328</comment>
        <translation>Maken en gebruiken</translation>
    </message>
    <message>
        <source>On</source>
        <comment>61329</comment>
        <translation>Aan</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>61330</comment>
        <translation>Uit</translation>
    </message>
    <message>
        <source>Incorrect Login Password. 
Please re-enter.</source>
        <comment>61332</comment>
        <translation>Onjuist aanmeldwachtwoord. 
Voer het opnieuw in.</translation>
    </message>
    <message>
        <source>You cannot specify a shared folder when its Computer Shared Name exceeds 32 bytes.</source>
        <comment>61333</comment>
        <translation>U kunt geen gedeelde map opgeven als de sharenaam op de computer langer is dan 32 bytes.</translation>
    </message>
    <message>
        <source>You can only use numeric characters(0-9) and symbols(* # : = -).</source>
        <comment>61341</comment>
        <translation>U kunt alleen cijfers (0-9) en symbolen (* # : = -) gebruiken.</translation>
    </message>
    <message>
        <source>Please specify the number within the range from %d to %d.</source>
        <comment>61342</comment>
        <translation>Geef een getal op in het bereik van %d tot %d.</translation>
    </message>
    <message>
        <source>The value of %s is illegal.</source>
        <comment>61343</comment>
        <translation>De waarde van %s is ongeldig.</translation>
    </message>
    <message>
        <source>Please specify Port Number within the range from 139, 445 or 5000 to 65535 when you specify Computer (SMB) for Server Type.</source>
        <comment>61344</comment>
        <translation>Geef als poortnummer 139, 445 of een waarde van 5000 tot 65535 op wanneer u Computer (SMB) als servertype opgeeft.</translation>
    </message>
    <message>
        <source>Please specify Port Number within the range from 21 or 5000 to 65535 when you specify Server (FTP) for Server Type.</source>
        <comment>61345</comment>
        <translation>Geef als poortnummer 21 of een waarde van 5000 tot 65535 op wanneer u Server (FTP) als servertype opgeeft.</translation>
    </message>
    <message>
        <source>Export has been completed.</source>
        <comment>61347</comment>
        <translation>Het exporteren is voltooid.</translation>
    </message>
    <message>
        <source>Restore has been completed.</source>
        <comment>61348</comment>
        <translation>Het herstellen is voltooid.</translation>
    </message>
    <message>
        <source>Unable to connect to the device.
The cable may be disconnected, or the power may be off.</source>
        <comment>61349</comment>
        <translation>Kan geen verbinding maken met het apparaat.
Mogelijk is de kabel losgekoppeld of is het apparaat uitgeschakeld.</translation>
    </message>
    <message>
        <source>Group</source>
        <comment>61350</comment>
        <translation>Groep</translation>
    </message>
    <message>
        <source>   </source>
        <comment>61351</comment>
        <translation>   </translation>
    </message>
    <message>
        <source>&amp;File</source>
        <comment>12800001</comment>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <comment>12800002</comment>
        <translation>&amp;Opslaan</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>12800003</comment>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <comment>12800004</comment>
        <translation>Beel&amp;d</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <comment>12800005</comment>
        <translation>Wer&amp;kbalk</translation>
    </message>
    <message>
        <source>S&amp;ort</source>
        <comment>12800006</comment>
        <translation>Sor&amp;teren</translation>
    </message>
    <message>
        <source>&amp;Tool</source>
        <comment>12800007</comment>
        <translation>E&amp;xtra</translation>
    </message>
    <message>
        <source>New (&amp;Printer Address Book)</source>
        <comment>12800008</comment>
        <translation>Nieuw (&amp;Printeradresboek)</translation>
    </message>
    <message>
        <source>&amp;Fax</source>
        <comment>12800009</comment>
        <translation>&amp;Fax</translation>
    </message>
    <message>
        <source>&amp;EMail</source>
        <comment>12800010</comment>
        <translation>&amp;E-mail</translation>
    </message>
    <message>
        <source>New (P&amp;C Fax Address Book)</source>
        <comment>12800011</comment>
        <translation>Nieuw (P&amp;C-faxadresboek)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>12800012</comment>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Check for Updated Information</source>
        <comment>12832771</comment>
        <translation>Controleren op &amp;bijgewerkte informatie</translation>
    </message>
    <message>
        <source>&amp;New PC Fax Address Book File...	Ctrl+N</source>
        <comment>12832772</comment>
        <translation>&amp;Nieuw PC-faxadresboekbestand...	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open PC Fax Address Book File...	Ctrl+O</source>
        <comment>12832773</comment>
        <translation>PC-faxadresboekbes&amp;tand openen...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <comment>12832774</comment>
        <translation>&amp;Importeren...</translation>
    </message>
    <message>
        <source>Save &amp;All	Ctrl+S</source>
        <comment>12832777</comment>
        <translation>Alles op&amp;slaan	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;PC Fax Address Book</source>
        <comment>12832778</comment>
        <translation>P&amp;C-faxadresboek opslaan</translation>
    </message>
    <message>
        <source>Save P&amp;rinter Address Book</source>
        <comment>12832779</comment>
        <translation>&amp;Printeradresboek opslaan</translation>
    </message>
    <message>
        <source>Save &amp;PC Fax Address Book as...</source>
        <comment>12832780</comment>
        <translation>PC-faxadresboek opslaan a&amp;ls...</translation>
    </message>
    <message>
        <source>En&amp;vironmental Settings...</source>
        <comment>12832781</comment>
        <translation>O&amp;mgevingsinstellingen...</translation>
    </message>
    <message>
        <source>&amp;Delete	Delete</source>
        <comment>12832783</comment>
        <translation>&amp;Verwijderen	Delete</translation>
    </message>
    <message>
        <source>&amp;Standard</source>
        <comment>12832785</comment>
        <translation>&amp;Standaard</translation>
    </message>
    <message>
        <source>S&amp;earch</source>
        <comment>12832786</comment>
        <translation>&amp;Zoeken</translation>
    </message>
    <message>
        <source>&amp;Customize View...</source>
        <comment>12832788</comment>
        <translation>Weergave &amp;aanpassen...</translation>
    </message>
    <message>
        <source>T&amp;ype</source>
        <comment>12832789</comment>
        <translation>&amp;Type</translation>
    </message>
    <message>
        <source>Register / Gro&amp;up</source>
        <comment>12832790</comment>
        <translation>Vermelding / &amp;groep</translation>
    </message>
    <message>
        <source>&amp;ID</source>
        <comment>12832791</comment>
        <translation>&amp;ID</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <comment>12832792</comment>
        <translation>&amp;Naam</translation>
    </message>
    <message>
        <source>Register / Group In&amp;formation</source>
        <comment>12832793</comment>
        <translation>Vermeldings-/groepsin&amp;formatie</translation>
    </message>
    <message>
        <source>Co&amp;mpany</source>
        <comment>12832794</comment>
        <translation>&amp;Bedrijf</translation>
    </message>
    <message>
        <source>No&amp;te</source>
        <comment>12832795</comment>
        <translation>Opmer&amp;king</translation>
    </message>
    <message>
        <source>Se&amp;rver Type</source>
        <comment>12832796</comment>
        <translation>Ser&amp;vertype</translation>
    </message>
    <message>
        <source>&amp;Share Name</source>
        <comment>12832797</comment>
        <translation>S&amp;harenaam</translation>
    </message>
    <message>
        <source>Upd&amp;ated On</source>
        <comment>12832798</comment>
        <translation>Bijgewerkt &amp;op</translation>
    </message>
    <message>
        <source>&amp;Phone Number</source>
        <comment>12832799</comment>
        <translation>Telefoonnumme&amp;r</translation>
    </message>
    <message>
        <source>&amp;EMail Address</source>
        <comment>12832800</comment>
        <translation>&amp;E-mailadres</translation>
    </message>
    <message>
        <source>Ser&amp;ver Name / IP Address</source>
        <comment>12832801</comment>
        <translation>Servernaam / I&amp;P-adres</translation>
    </message>
    <message>
        <source>Pat&amp;h</source>
        <comment>12832802</comment>
        <translation>Pa&amp;d</translation>
    </message>
    <message>
        <source>&amp;Login Name</source>
        <comment>12832803</comment>
        <translation>Aanme&amp;ldnaam</translation>
    </message>
    <message>
        <source>P&amp;ort Number</source>
        <comment>12832804</comment>
        <translation>Poortnu&amp;mmer</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <comment>12832806</comment>
        <translation>&amp;Bewerken...</translation>
    </message>
    <message>
        <source>EMail &amp;Message Settings...</source>
        <comment>12832807</comment>
        <translation>Instellingen e-&amp;mailbericht...</translation>
    </message>
    <message>
        <source>&amp;Server...</source>
        <comment>12832808</comment>
        <translation>&amp;Server...</translation>
    </message>
    <message>
        <source>New &amp;Entry...</source>
        <comment>12832809</comment>
        <translation>Nieuwe &amp;vermelding...</translation>
    </message>
    <message>
        <source>New &amp;Group...</source>
        <comment>12832810</comment>
        <translation>Nieuwe &amp;groep...</translation>
    </message>
    <message>
        <source>New &amp;Entry...</source>
        <comment>12832812</comment>
        <translation>Nieuwe &amp;vermelding...</translation>
    </message>
    <message>
        <source>New &amp;Group...</source>
        <comment>12832813</comment>
        <translation>Nieuwe &amp;groep...</translation>
    </message>
    <message>
        <source>New &amp;Entry...</source>
        <comment>12832814</comment>
        <translation>Nieuwe &amp;vermelding...</translation>
    </message>
    <message>
        <source>New &amp;Group...</source>
        <comment>12832815</comment>
        <translation>Nieuwe &amp;groep...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <comment>12832848</comment>
        <translation>&amp;Exporteren...</translation>
    </message>
    <message>
        <source>&amp;Backup Printer Address Book...</source>
        <comment>12832861</comment>
        <translation>Back-&amp;up van printeradresboek maken...</translation>
    </message>
    <message>
        <source>&amp;Restore Printer Address Book...</source>
        <comment>12832862</comment>
        <translation>Printeradresboek &amp;herstellen...</translation>
    </message>
    <message>
        <source>Connect to Ano&amp;ther Device...</source>
        <comment>12832865</comment>
        <translation>&amp;Verbinden met een ander apparaat...</translation>
    </message>
    <message>
        <source>Distrib&amp;ute Address Book...</source>
        <comment>12832867</comment>
        <translation>Adresboek &amp;distribueren...</translation>
    </message>
    <message>
        <source>I&amp;mport Contacts (vCard, CSV)...</source>
        <comment>12833100</comment>
        <translation>&amp;Contacten importeren (vCard, CSV)...</translation>
    </message>
    <message>
        <source>Export as vCar&amp;d...</source>
        <comment>12833101</comment>
        <translation>Exporteren als vCa&amp;rd...</translation>
    </message>
    <message>
        <source>Print Address Boo&amp;k...	Ctrl+P</source>
        <comment>12833102</comment>
        <translation>Adresboek a&amp;fdrukken...	Ctrl+P</translation>
    </message>
    <message>
        <source>Export as PD&amp;F...</source>
        <comment>12833103</comment>
        <translation>Exporteren als &amp;PDF...</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <comment>12857634</comment>
        <translation>&amp;Kopiëren	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Search...	Ctrl+F</source>
        <comment>12857636</comment>
        <translation>&amp;Zoeken...	Ctrl+F</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <comment>12857637</comment>
        <translation>&amp;Plakken	Ctrl+V</translation>
    </message>
    <message>
        <source>Select &amp;All	Ctrl+A</source>
        <comment>12857642</comment>
        <translation>&amp;Alles selecteren	Ctrl+A</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <comment>12857643</comment>
        <translation>&amp;Ongedaan maken	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <comment>12857644</comment>
        <translation>Opnie&amp;uw	Ctrl+Y</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <comment>12857664</comment>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>12857665</comment>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Help	F1</source>
        <comment>12857670</comment>
        <translation>&amp;Help	F1</translation>
    </message>
    <message>
        <source>Status &amp;Bar</source>
        <comment>12859393</comment>
        <translation>&amp;Statusbalk</translation>
    </message>
    <message>
        <source>Save All</source>
        <comment>13832777</comment>
        <translation>Alles opslaan</translation>
    </message>
    <message>
        <source>Save PC Fax Address Book</source>
        <comment>13832778</comment>
        <translation>PC-faxadresboek opslaan</translation>
    </message>
    <message>
        <source>Save Printer Address Book</source>
        <comment>13832779</comment>
        <translation>Printeradresboek opslaan</translation>
    </message>
    <message>
        <source>New (Printer Address Book)</source>
        <comment>13900001</comment>
        <translation>Nieuw (printeradresboek)</translation>
    </message>
    <message>
        <source>Fax</source>
        <comment>13900002</comment>
        <translation>Fax</translation>
    </message>
    <message>
        <source>EMail</source>
        <comment>13900003</comment>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Server...</source>
        <comment>13932808</comment>
        <translation>Server...</translation>
    </message>
    <message>
        <source>New Entry...</source>
        <comment>13932812</comment>
        <translation>Nieuwe vermelding...</translation>
    </message>
    <message>
        <source>New Group...</source>
        <comment>13932813</comment>
        <translation>Nieuwe groep...</translation>
    </message>
    <message>
        <source>New Entry...</source>
        <comment>13932814</comment>
        <translation>Nieuwe vermelding...</translation>
    </message>
    <message>
        <source>New Group...</source>
        <comment>13932815</comment>
        <translation>Nieuwe groep...</translation>
    </message>
    <message>
        <source>New (PC Fax Address Book)</source>
        <comment>14000001</comment>
        <translation>Nieuw (PC-faxadresboek)</translation>
    </message>
    <message>
        <source>New Entry...</source>
        <comment>14032809</comment>
        <translation>Nieuwe vermelding...</translation>
    </message>
    <message>
        <source>New Group...</source>
        <comment>14032810</comment>
        <translation>Nieuwe groep...</translation>
    </message>
    <message>
        <source>Dummy</source>
        <comment>14365535</comment>
        <translation>Dummy</translation>
    </message>
    <message>
        <source>Search...</source>
        <comment>17157636</comment>
        <translation>Zoeken...</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>17157637</comment>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Select All</source>
        <comment>17157642</comment>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>17232783</comment>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Edit...</source>
        <comment>17232806</comment>
        <translation>Bewerken...</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>17257634</comment>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Search...</source>
        <comment>17257636</comment>
        <translation>Zoeken...</translation>
    </message>
    <message>
        <source>Select All</source>
        <comment>17257642</comment>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>New (Printer Address Book)</source>
        <comment>17400001</comment>
        <translation>Nieuw (printeradresboek)</translation>
    </message>
    <message>
        <source>Fax</source>
        <comment>17400002</comment>
        <translation>Fax</translation>
    </message>
    <message>
        <source>EMail</source>
        <comment>17400003</comment>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Server...</source>
        <comment>17432808</comment>
        <translation>Server...</translation>
    </message>
    <message>
        <source>New Entry...</source>
        <comment>17432812</comment>
        <translation>Nieuwe vermelding...</translation>
    </message>
    <message>
        <source>New Group...</source>
        <comment>17432813</comment>
        <translation>Nieuwe groep...</translation>
    </message>
    <message>
        <source>New Entry...</source>
        <comment>17432814</comment>
        <translation>Nieuwe vermelding...</translation>
    </message>
    <message>
        <source>New Group...</source>
        <comment>17432815</comment>
        <translation>Nieuwe groep...</translation>
    </message>
    <message>
        <source>New</source>
        <comment>17500001</comment>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>17757637</comment>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>EMail Message Settings...</source>
        <comment>17832807</comment>
        <translation>Instellingen e-mailbericht...</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>17857637</comment>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>New...</source>
        <comment>17932808</comment>
        <translation>Nieuw...</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>17957637</comment>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>New (PC Fax Address Book)</source>
        <comment>18000001</comment>
        <translation>Nieuw (PC-faxadresboek)</translation>
    </message>
    <message>
        <source>New Entry...</source>
        <comment>18032809</comment>
        <translation>Nieuwe vermelding...</translation>
    </message>
    <message>
        <source>New Group...</source>
        <comment>18032810</comment>
        <translation>Nieuwe groep...</translation>
    </message>
    <message>
        <source>About %s</source>
        <comment>1010000000</comment>
        <translation>Info over %s</translation>
    </message>
    <message>
        <source>KORVA Corporation</source>
        <comment>1010001017</comment>
        <translation>KORVA Corporation</translation>
    </message>
    <message>
        <source>Environmental Settings</source>
        <comment>1013000000</comment>
        <translation>Omgevingsinstellingen</translation>
    </message>
    <message>
        <source>Start from the next available &amp;smallest Speed Dial ID</source>
        <comment>1013001006</comment>
        <translation>Beginnen bij de eerstvolgende vrije &amp;kleinste snelkies-ID</translation>
    </message>
    <message>
        <source>Start from the next available &amp;largest Speed Dial ID</source>
        <comment>1013001007</comment>
        <translation>Beginnen bij de eerstvolgende vrije &amp;grootste snelkies-ID</translation>
    </message>
    <message>
        <source>Real-&amp;time</source>
        <comment>1013001026</comment>
        <translation>&amp;Realtime</translation>
    </message>
    <message>
        <source>Press &amp;Enter to Start</source>
        <comment>1013001027</comment>
        <translation>Starten met &amp;Enter</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <comment>1013001088</comment>
        <translation>&amp;Opnieuw instellen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1013065531</comment>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Show the connection dialog and the connection caution again at the next start.</source>
        <comment>1013065532</comment>
        <translation>Het verbindingsvenster en de verbindingswaarschuwing bij de volgende start opnieuw weergeven.</translation>
    </message>
    <message>
        <source>&amp;Do not show this message again</source>
        <comment>1013065533</comment>
        <translation>&amp;Dit bericht niet meer weergeven</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>1013065534</comment>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>New Speed Dial Assignment</source>
        <comment>1013065535</comment>
        <translation>Nieuwe snelkiestoewijzing</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>1013100000</comment>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>1013100002</comment>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>&amp;Index :</source>
        <comment>1013101008</comment>
        <translation>&amp;Index:</translation>
    </message>
    <message>
        <source>&amp;Search Options :</source>
        <comment>1013101010</comment>
        <translation>&amp;Zoekopties:</translation>
    </message>
    <message>
        <source>Search from</source>
        <comment>1013101012</comment>
        <translation>Zoeken vanaf</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <comment>1013101013</comment>
        <translation>&amp;Omhoog</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <comment>1013101014</comment>
        <translation>Om&amp;laag</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <comment>1013101015</comment>
        <translation>&amp;Wissen</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <comment>1013101016</comment>
        <translation>&amp;Volgende</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1013101080</comment>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Customize View</source>
        <comment>1013200000</comment>
        <translation>Weergave aanpassen</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1013200001</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1013200002</comment>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>&amp;Select items</source>
        <comment>1013201017</comment>
        <translation>Items &amp;selecteren</translation>
    </message>
    <message>
        <source>&amp;Items to Display</source>
        <comment>1013201018</comment>
        <translation>&amp;Weer te geven items</translation>
    </message>
    <message>
        <source>&amp;Add &gt;&gt;</source>
        <comment>1013201021</comment>
        <translation>&amp;Toevoegen &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Delete</source>
        <comment>1013201022</comment>
        <translation>&lt;&lt; &amp;Verwijderen</translation>
    </message>
    <message>
        <source>Do&amp;wn</source>
        <comment>1013201023</comment>
        <translation>Omlaa&amp;g</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <comment>1013201024</comment>
        <translation>&amp;Omhoog</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <comment>1013201025</comment>
        <translation>Opnieuw &amp;instellen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1013201080</comment>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>EMail Message Settings</source>
        <comment>1013300000</comment>
        <translation>Instellingen e-mailbericht</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1013300001</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1013300002</comment>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Default EMail subject line and message body.</source>
        <comment>1013301025</comment>
        <translation>Standaardonderwerpregel en -berichttekst voor e-mail.</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1013301080</comment>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Message :</source>
        <comment>1013365534</comment>
        <translation>&amp;Bericht:</translation>
    </message>
    <message>
        <source>&amp;Subject :</source>
        <comment>1013365535</comment>
        <translation>&amp;Onderwerp:</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1013500001</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1013500002</comment>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>&amp;Speed Dial Number :</source>
        <comment>1013501030</comment>
        <translation>&amp;Snelkiesnummer:</translation>
    </message>
    <message>
        <source>Spe&amp;cify an Address Number</source>
        <comment>1013501032</comment>
        <translation>&amp;Adresnummer opgeven</translation>
    </message>
    <message>
        <source>This Entry is a member &amp;of :</source>
        <comment>1013501037</comment>
        <translation>Deze vermelding is lid &amp;van:</translation>
    </message>
    <message>
        <source>Group &amp;Membership...</source>
        <comment>1013501039</comment>
        <translation>Groeps&amp;lidmaatschap...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1013501080</comment>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Phone Number :</source>
        <comment>1013565534</comment>
        <translation>&amp;Telefoonnummer:</translation>
    </message>
    <message>
        <source>&amp;Name :</source>
        <comment>1013565535</comment>
        <translation>&amp;Naam:</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1013800001</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1013800002</comment>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Delete</source>
        <comment>1013801022</comment>
        <translation>&lt;&lt; Ve&amp;rwijderen</translation>
    </message>
    <message>
        <source>&amp;Add &gt;&gt;</source>
        <comment>1013801046</comment>
        <translation>&amp;Toevoegen &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1013801080</comment>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1013900001</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1013900002</comment>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>A&amp;ddress ID :</source>
        <comment>1013901030</comment>
        <translation>A&amp;dres-ID:</translation>
    </message>
    <message>
        <source>Spe&amp;cify an Address Number</source>
        <comment>1013901032</comment>
        <translation>Adresnummer op&amp;geven</translation>
    </message>
    <message>
        <source>This Entry is a member &amp;of :</source>
        <comment>1013901037</comment>
        <translation>Deze vermelding is lid &amp;van:</translation>
    </message>
    <message>
        <source>Group &amp;Membership...</source>
        <comment>1013901039</comment>
        <translation>Groeps&amp;lidmaatschap...</translation>
    </message>
    <message>
        <source>&amp;EMail Address :</source>
        <comment>1013901056</comment>
        <translation>&amp;E-mailadres:</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1013901080</comment>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Name :</source>
        <comment>1013965535</comment>
        <translation>&amp;Naam:</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1014000001</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1014000002</comment>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>&amp;Address ID :</source>
        <comment>1014001030</comment>
        <translation>&amp;Adres-ID:</translation>
    </message>
    <message>
        <source>Spe&amp;cify an Address Number</source>
        <comment>1014001032</comment>
        <translation>Adresnummer op&amp;geven</translation>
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
        <translation>&amp;Wizard computerinstellingen...</translation>
    </message>
    <message>
        <source>&amp;Use Default Port Number</source>
        <comment>1014001077</comment>
        <translation>Standaardpoortnummer gebr&amp;uiken</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1014001080</comment>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Po&amp;rt Number :</source>
        <comment>1014065527</comment>
        <translation>Poo&amp;rtnummer:</translation>
    </message>
    <message>
        <source>Con&amp;firm Login Password :</source>
        <comment>1014065528</comment>
        <translation>Aanmeldwachtwoord &amp;bevestigen:</translation>
    </message>
    <message>
        <source>Login Passw&amp;ord :</source>
        <comment>1014065529</comment>
        <translation>Aanmeldwachtw&amp;oord:</translation>
    </message>
    <message>
        <source>&amp;Login Name :</source>
        <comment>1014065530</comment>
        <translation>Aanme&amp;ldnaam:</translation>
    </message>
    <message>
        <source>&amp;Path :</source>
        <comment>1014065531</comment>
        <translation>&amp;Pad:</translation>
    </message>
    <message>
        <source>S&amp;hare Name :</source>
        <comment>1014065532</comment>
        <translation>&amp;Sharenaam:</translation>
    </message>
    <message>
        <source>Server Name / &amp;IP Address :</source>
        <comment>1014065533</comment>
        <translation>Servernaam / &amp;IP-adres:</translation>
    </message>
    <message>
        <source>Server Type :</source>
        <comment>1014065534</comment>
        <translation>Servertype:</translation>
    </message>
    <message>
        <source>&amp;Name :</source>
        <comment>1014065535</comment>
        <translation>&amp;Naam:</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1014100001</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1014100002</comment>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>This Entry is a member &amp;of :</source>
        <comment>1014101037</comment>
        <translation>Deze vermelding is lid &amp;van:</translation>
    </message>
    <message>
        <source>Group &amp;Membership...</source>
        <comment>1014101039</comment>
        <translation>Groeps&amp;lidmaatschap...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1014101080</comment>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>N&amp;ote :</source>
        <comment>1014165532</comment>
        <translation>&amp;Opmerking:</translation>
    </message>
    <message>
        <source>&amp;Company :</source>
        <comment>1014165533</comment>
        <translation>&amp;Bedrijf:</translation>
    </message>
    <message>
        <source>&amp;Fax Number :</source>
        <comment>1014165534</comment>
        <translation>&amp;Faxnummer:</translation>
    </message>
    <message>
        <source>&amp;Name :</source>
        <comment>1014165535</comment>
        <translation>&amp;Naam:</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1016300001</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1016300002</comment>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Group &amp;Membership...</source>
        <comment>1016301039</comment>
        <translation>Groeps&amp;lidmaatschap...</translation>
    </message>
    <message>
        <source>G&amp;roup Name :</source>
        <comment>1016301051</comment>
        <translation>G&amp;roepsnaam:</translation>
    </message>
    <message>
        <source>M&amp;embers in Group :</source>
        <comment>1016301053</comment>
        <translation>L&amp;eden van de groep:</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1016301080</comment>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Unable to connect to the device</source>
        <comment>1016400000</comment>
        <translation>Kan geen verbinding maken met het apparaat</translation>
    </message>
    <message>
        <source>&amp;Do not show this message again.</source>
        <comment>1016401031</comment>
        <translation>&amp;Dit bericht niet meer weergeven.</translation>
    </message>
    <message>
        <source>Unable to retrieve address data from the device.
The cable may be disconnected, or the power may be off.
Only PC Fax Address Book will be shown.</source>
        <comment>1016465535</comment>
        <translation>Kan geen adresgegevens van het apparaat ophalen.
Mogelijk is de kabel losgekoppeld of is het apparaat uitgeschakeld.
Alleen het PC-faxadresboek wordt weergegeven.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <comment>1016500000</comment>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1016500001</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1016500002</comment>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1016501080</comment>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1016600001</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1016600002</comment>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>&amp;Group ID :</source>
        <comment>1016601030</comment>
        <translation>&amp;Groeps-ID:</translation>
    </message>
    <message>
        <source>Specify an Address &amp;Number</source>
        <comment>1016601032</comment>
        <translation>Adres&amp;nummer opgeven</translation>
    </message>
    <message>
        <source>Group &amp;Membership...</source>
        <comment>1016601039</comment>
        <translation>Groeps&amp;lidmaatschap...</translation>
    </message>
    <message>
        <source>G&amp;roup Name :</source>
        <comment>1016601051</comment>
        <translation>G&amp;roepsnaam:</translation>
    </message>
    <message>
        <source>M&amp;embers in Group :</source>
        <comment>1016601053</comment>
        <translation>L&amp;eden van de groep:</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1016601080</comment>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1016700001</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1016700002</comment>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>&amp;Group ID :</source>
        <comment>1016701030</comment>
        <translation>&amp;Groeps-ID:</translation>
    </message>
    <message>
        <source>Specify an Address &amp;Number</source>
        <comment>1016701032</comment>
        <translation>Adres&amp;nummer opgeven</translation>
    </message>
    <message>
        <source>Group &amp;Membership...</source>
        <comment>1016701039</comment>
        <translation>Groeps&amp;lidmaatschap...</translation>
    </message>
    <message>
        <source>G&amp;roup Name :</source>
        <comment>1016701051</comment>
        <translation>G&amp;roepsnaam:</translation>
    </message>
    <message>
        <source>M&amp;embers in Group :</source>
        <comment>1016701053</comment>
        <translation>L&amp;eden van de groep:</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1016701080</comment>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Address Book to Export</source>
        <comment>1018300000</comment>
        <translation>Te exporteren adresboek</translation>
    </message>
    <message>
        <source>Start &amp;Exporting</source>
        <comment>1018300001</comment>
        <translation>&amp;Exporteren starten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1018300002</comment>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1018301080</comment>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Address Book to Export</source>
        <comment>1018301098</comment>
        <translation>Te exporteren adresboek</translation>
    </message>
    <message>
        <source>Specify data to export and File Name.</source>
        <comment>1018301099</comment>
        <translation>Geef de te exporteren gegevens en de bestandsnaam op.</translation>
    </message>
    <message>
        <source>&amp;Fax</source>
        <comment>1018301100</comment>
        <translation>&amp;Fax</translation>
    </message>
    <message>
        <source>E-&amp;Mail</source>
        <comment>1018301101</comment>
        <translation>E-&amp;mail</translation>
    </message>
    <message>
        <source>&amp;PC Fax Address Book</source>
        <comment>1018301102</comment>
        <translation>&amp;PC-faxadresboek</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <comment>1018301104</comment>
        <translation>&amp;Bladeren...</translation>
    </message>
    <message>
        <source>Select Export Source</source>
        <comment>1018301105</comment>
        <translation>Exportbron selecteren</translation>
    </message>
    <message>
        <source>File &amp;Name :</source>
        <comment>1018301106</comment>
        <translation>Bestands&amp;naam:</translation>
    </message>
    <message>
        <source>Address Settings Wizard</source>
        <comment>1018400000</comment>
        <translation>Wizard Adresinstellingen</translation>
    </message>
    <message>
        <source>&amp;Use a network shared folder as the Save In folder.</source>
        <comment>1018401053</comment>
        <translation>&amp;Een gedeelde netwerkmap als opslagmap gebruiken.</translation>
    </message>
    <message>
        <source>Bro&amp;wse...</source>
        <comment>1018401055</comment>
        <translation>&amp;Bladeren...</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <comment>1018401056</comment>
        <translation>Bla&amp;deren...</translation>
    </message>
    <message>
        <source>&amp;Auto Share :</source>
        <comment>1018401057</comment>
        <translation>&amp;Automatisch delen:</translation>
    </message>
    <message>
        <source>S&amp;hare Name :</source>
        <comment>1018465533</comment>
        <translation>S&amp;harenaam:</translation>
    </message>
    <message>
        <source>Shared &amp;Folder :</source>
        <comment>1018465534</comment>
        <translation>Gedeelde &amp;map:</translation>
    </message>
    <message>
        <source>&amp;Save In Folder :</source>
        <comment>1018465535</comment>
        <translation>&amp;Opslagmap:</translation>
    </message>
    <message>
        <source>Address Settings Wizard</source>
        <comment>1018500000</comment>
        <translation>Wizard Adresinstellingen</translation>
    </message>
    <message>
        <source>Use &amp;Scan Service User</source>
        <comment>1018501059</comment>
        <translation>&amp;Scanservicegebruiker gebruiken</translation>
    </message>
    <message>
        <source>Confirm Login P&amp;assword :</source>
        <comment>1018565533</comment>
        <translation>Aanmeldwachtwoord &amp;bevestigen:</translation>
    </message>
    <message>
        <source>Login &amp;Password :</source>
        <comment>1018565534</comment>
        <translation>Aanmeld&amp;wachtwoord:</translation>
    </message>
    <message>
        <source>&amp;Login Name :</source>
        <comment>1018565535</comment>
        <translation>Aanmeld&amp;naam:</translation>
    </message>
    <message>
        <source>Address Settings Wizard</source>
        <comment>1018600000</comment>
        <translation>Wizard Adresinstellingen</translation>
    </message>
    <message>
        <source>Settings :</source>
        <comment>1018665535</comment>
        <translation>Instellingen:</translation>
    </message>
    <message>
        <source>Starting Address Book Editor</source>
        <comment>1019700000</comment>
        <translation>Adresboekeditor starten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1019701080</comment>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Select the connection method to your device.
Select Offline when you only want to edit the Fax Address Book without connecting to the device.</source>
        <comment>1019701109</comment>
        <translation>Selecteer de verbindingsmethode met uw apparaat.
Selecteer Offline als u alleen het faxadresboek wilt bewerken zonder verbinding met het apparaat te maken.</translation>
    </message>
    <message>
        <source>Connect via &amp;USB Cable</source>
        <comment>1019701110</comment>
        <translation>Verbinden via &amp;USB-kabel</translation>
    </message>
    <message>
        <source>Connect via &amp;Network</source>
        <comment>1019701111</comment>
        <translation>Verbinden via &amp;netwerk</translation>
    </message>
    <message>
        <source>&amp;Offline (Only PC Fax Address Book can be edited)</source>
        <comment>1019701112</comment>
        <translation>&amp;Offline (alleen PC-faxadresboek bewerkbaar)</translation>
    </message>
    <message>
        <source>&amp;Save this device and do not show this dialog box again.</source>
        <comment>1019701113</comment>
        <translation>Dit apparaat op&amp;slaan en dit venster niet meer weergeven.</translation>
    </message>
    <message>
        <source>Distribute Address Book</source>
        <comment>1020300000</comment>
        <translation>Adresboek distribueren</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>1020300002</comment>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1020300204</comment>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Search and add from &amp;network</source>
        <comment>1020301107</comment>
        <translation>Zoeken en toevoegen vanuit &amp;netwerk</translation>
    </message>
    <message>
        <source>&amp;Tick devices selected</source>
        <comment>1020301113</comment>
        <translation>Geselecteerde apparaten aan&amp;vinken</translation>
    </message>
    <message>
        <source>Send the Printer Address Book to several devices on the network. Add the devices by a search of the network or by their IP Address, tick the devices to send to, and give a device its Panel Lock Password when it has one.</source>
        <comment>1020301114</comment>
        <translation>Verzend het printeradresboek naar meerdere apparaten in het netwerk. Voeg de apparaten toe door het netwerk te doorzoeken of via hun IP-adres, vink de apparaten aan waarnaar u wilt verzenden en geef een apparaat met paneelvergrendeling het bijbehorende wachtwoord.</translation>
    </message>
    <message>
        <source>&amp;Manually add using IP Address...</source>
        <comment>1020301115</comment>
        <translation>Handmatig toevoegen via &amp;IP-adres...</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>1020301117</comment>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>&amp;Panel Lock Password :</source>
        <comment>1020301118</comment>
        <translation>Wachtwoord &amp;paneelvergrendeling:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <comment>1020301119</comment>
        <translation>&amp;Toepassen</translation>
    </message>
    <message>
        <source>Search Cr&amp;iteria...</source>
        <comment>1020301120</comment>
        <translation>Zoek&amp;criteria...</translation>
    </message>
    <message>
        <source>&amp;Send Data to Checked Devices</source>
        <comment>1020301122</comment>
        <translation>Gegevens naar aangevinkte apparaten verz&amp;enden</translation>
    </message>
    <message>
        <source>Add Device by IP Address</source>
        <comment>1020500000</comment>
        <translation>Apparaat toevoegen via IP-adres</translation>
    </message>
    <message>
        <source>IP &amp;Address :</source>
        <comment>1020565535</comment>
        <translation>IP-&amp;adres:</translation>
    </message>
    <message>
        <source>IP Address Settings</source>
        <comment>1050500000</comment>
        <translation>IP-adresinstellingen</translation>
    </message>
    <message>
        <source>To select a printer, enter its IP Address or search one from the network.</source>
        <comment>1050500508</comment>
        <translation>Voer het IP-adres van een printer in of zoek er een in het netwerk om een printer te selecteren.</translation>
    </message>
    <message>
        <source>IP &amp;Address :</source>
        <comment>1050500509</comment>
        <translation>IP-&amp;adres:</translation>
    </message>
    <message>
        <source>&amp;Search all printers from the network</source>
        <comment>1050500510</comment>
        <translation>Alle printers in het netwerk &amp;zoeken</translation>
    </message>
    <message>
        <source>Sea&amp;rch again</source>
        <comment>1050500512</comment>
        <translation>&amp;Opnieuw zoeken</translation>
    </message>
    <message>
        <source>Search &amp;Criteria...</source>
        <comment>1050500513</comment>
        <translation>Zoek&amp;criteria...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1050501125</comment>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Search Criteria</source>
        <comment>1050600000</comment>
        <translation>Zoekcriteria</translation>
    </message>
    <message>
        <source>Subnet &amp;Address :</source>
        <comment>1050600515</comment>
        <translation>Subnet&amp;adres:</translation>
    </message>
    <message>
        <source>Search &amp;Time :</source>
        <comment>1050600516</comment>
        <translation>Zoek&amp;tijd:</translation>
    </message>
    <message>
        <source>&amp;Community Name :</source>
        <comment>1050600519</comment>
        <translation>&amp;Communitynaam:</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1050600521</comment>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Seconds</source>
        <comment>1050665535</comment>
        <translation>Seconden</translation>
    </message>
    <message>
        <source>The device is protected by a password. Enter the device's password.</source>
        <comment>1090065535</comment>
        <translation>Het apparaat is beveiligd met een wachtwoord. Voer het wachtwoord van het apparaat in.</translation>
    </message>
</context>
</TS>
