<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>StringTable</name>
    <message>
        <source>OLE initialization failed.  Make sure that the OLE libraries are the correct version.</source>
        <comment>100</comment>
        <translation>Inizializzazione OLE non riuscita. Verificare che le librerie OLE siano della versione corretta.</translation>
    </message>
    <message>
        <source>Do you want to delete the selected data?</source>
        <comment>101</comment>
        <translation>Eliminare i dati selezionati?</translation>
    </message>
    <message>
        <source>Finished searching to the end. Do you want to continue searching from the beginning?</source>
        <comment>102</comment>
        <translation>La ricerca è arrivata alla fine. Continuare la ricerca dall'inizio?</translation>
    </message>
    <message>
        <source>https://www.korva.example/</source>
        <comment>103</comment>
        <translation>https://www.korva.example/</translation>
    </message>
    <message>
        <source>%s was automatically shared by Quick Setting Wizard, but it is not shared at this moment. Do you want to recover the folder sharing?</source>
        <comment>104</comment>
        <translation>%s era stata condivisa automaticamente dalla procedura di configurazione rapida, ma al momento non è condivisa. Ripristinare la condivisione della cartella?</translation>
    </message>
    <message>
        <source>KORVA</source>
        <comment>105</comment>
        <translation>KORVA</translation>
    </message>
    <message>
        <source>Save In Folder</source>
        <comment>106</comment>
        <translation>Cartella di salvataggio</translation>
    </message>
    <message>
        <source>Item</source>
        <comment>107</comment>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Setting</source>
        <comment>108</comment>
        <translation>Impostazione</translation>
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
        <translation>%s è condivisa come %s. Alcuni file di questa cartella potrebbero essere in uso. L'eliminazione dei dati annullerà la condivisione della cartella. Disattivare comunque la condivisione della cartella?</translation>
    </message>
    <message>
        <source>Cannot set up Shared Name. Already exists.</source>
        <comment>114</comment>
        <translation>Impossibile impostare il nome di condivisione: esiste già.</translation>
    </message>
    <message>
        <source>Communication failure. Please check the cable connection to Device.</source>
        <comment>115</comment>
        <translation>Errore di comunicazione. Controllare il collegamento del cavo al dispositivo.</translation>
    </message>
    <message>
        <source>The members have not been selected.
Press OK button to register without selecting.</source>
        <comment>116</comment>
        <translation>Non è stato selezionato alcun membro.
Premere OK per registrare senza selezione.</translation>
    </message>
    <message>
        <source>Address book data on your PC is different from data on the device.
Do you want to overwrite the data on the device?</source>
        <comment>117</comment>
        <translation>I dati della rubrica sul PC sono diversi da quelli del dispositivo.
Sovrascrivere i dati del dispositivo?</translation>
    </message>
    <message>
        <source>Cannot add. Maximum number of members exceeded.</source>
        <comment>118</comment>
        <translation>Impossibile aggiungere. Superato il numero massimo di membri.</translation>
    </message>
    <message>
        <source>Error: Maximum number of data exceeded. Delete unused data and try again.</source>
        <comment>119</comment>
        <translation>Errore: superato il numero massimo di dati. Eliminare i dati inutilizzati e riprovare.</translation>
    </message>
    <message>
        <source>The same Name and Phone Number already exists.  Do you want to save them?</source>
        <comment>120</comment>
        <translation>Lo stesso nome e lo stesso numero di telefono esistono già. Salvarli comunque?</translation>
    </message>
    <message>
        <source>The same Name and EMail Address already exists.  Do you want to save them?</source>
        <comment>121</comment>
        <translation>Lo stesso nome e lo stesso indirizzo e-mail esistono già. Salvarli comunque?</translation>
    </message>
    <message>
        <source>The same Name and Server Name / IP Address already exists.  Do you want to save them?</source>
        <comment>122</comment>
        <translation>Lo stesso nome e lo stesso nome server / indirizzo IP esistono già. Salvarli comunque?</translation>
    </message>
    <message>
        <source>Fill in

</source>
        <comment>123</comment>
        <translation>Compilare:

</translation>
    </message>
    <message>
        <source>Address ID</source>
        <comment>124</comment>
        <translation>ID indirizzo</translation>
    </message>
    <message>
        <source>Speed Dial</source>
        <comment>125</comment>
        <translation>Selezione rapida</translation>
    </message>
    <message>
        <source>Group ID</source>
        <comment>126</comment>
        <translation>ID gruppo</translation>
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
        <translation>Editor della rubrica
</translation>
    </message>
    <message>
        <source>Do you want to cancel changes and create new PC Fax Address Book file?</source>
        <comment>129</comment>
        <translation>Annullare le modifiche e creare un nuovo file di rubrica fax PC?</translation>
    </message>
    <message>
        <source>Do you want to cancel changes and open PC Fax Address Book file?</source>
        <comment>130</comment>
        <translation>Annullare le modifiche e aprire un file di rubrica fax PC?</translation>
    </message>
    <message>
        <source>Subject Line</source>
        <comment>131</comment>
        <translation>Oggetto</translation>
    </message>
    <message>
        <source>Message Body</source>
        <comment>132</comment>
        <translation>Testo del messaggio</translation>
    </message>
    <message>
        <source>Save In (Server Name / IP Address)</source>
        <comment>133</comment>
        <translation>Salva in (nome server / indirizzo IP)</translation>
    </message>
    <message>
        <source>Speed Dial Number</source>
        <comment>134</comment>
        <translation>Numero di selezione rapida</translation>
    </message>
    <message>
        <source>The Printer Address Book cannot be accessed when the scanner is being used.</source>
        <comment>135</comment>
        <translation>Non è possibile accedere alla rubrica stampante mentre lo scanner è in uso.</translation>
    </message>
    <message>
        <source>Cannot save because Address Book is being used by the device.
Wait a while and then try again.</source>
        <comment>136</comment>
        <translation>Impossibile salvare: la rubrica è in uso sul dispositivo.
Attendere qualche istante e riprovare.</translation>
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
        <translation>Nota:</translation>
    </message>
    <message>
        <source>001 - 008 can be used as Speed Dial IDs.</source>
        <comment>146</comment>
        <translation>I numeri da 001 a 008 possono essere usati come ID di selezione rapida.</translation>
    </message>
    <message>
        <source>No response from the device.  Check the power supply or the cable of the device.  If the device is in use, please wait until it is released.</source>
        <comment>147</comment>
        <translation>Nessuna risposta dal dispositivo. Controllare l'alimentazione o il cavo del dispositivo. Se il dispositivo è in uso, attendere che venga rilasciato.</translation>
    </message>
    <message>
        <source>Do you want to try connecting to the same device again with the same connection method?</source>
        <comment>148</comment>
        <translation>Riprovare a connettersi allo stesso dispositivo con lo stesso metodo di connessione?</translation>
    </message>
    <message>
        <source>If you select No, you can change the connection method and try again.</source>
        <comment>149</comment>
        <translation>Se si sceglie No, è possibile cambiare il metodo di connessione e riprovare.</translation>
    </message>
    <message>
        <source>Address</source>
        <comment>150</comment>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Password</source>
        <comment>152</comment>
        <translation>Password</translation>
    </message>
    <message>
        <source>Status</source>
        <comment>153</comment>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>154</comment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>The address book will be sent to %d device(s).  Are you sure?</source>
        <comment>155</comment>
        <translation>La rubrica verrà inviata a %d dispositivo/i. Continuare?</translation>
    </message>
    <message>
        <source>Subnet</source>
        <comment>156</comment>
        <translation>Subnet</translation>
    </message>
    <message>
        <source>A device with the same IP Address already exists.</source>
        <comment>157</comment>
        <translation>Esiste già un dispositivo con lo stesso indirizzo IP.</translation>
    </message>
    <message>
        <source>Successful</source>
        <comment>158</comment>
        <translation>Riuscito</translation>
    </message>
    <message>
        <source>Password Authentication Error</source>
        <comment>159</comment>
        <translation>Errore di autenticazione della password</translation>
    </message>
    <message>
        <source>The Fax Address Book cannot be updated due to a fax waiting in the delay queue.</source>
        <comment>160</comment>
        <translation>Impossibile aggiornare la rubrica fax: c'è un fax in attesa di invio differito.</translation>
    </message>
    <message>
        <source>Process canceled.</source>
        <comment>161</comment>
        <translation>Operazione annullata.</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <comment>162</comment>
        <translation>Errore di connessione</translation>
    </message>
    <message>
        <source>Failed</source>
        <comment>163</comment>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>Data sent successfully.</source>
        <comment>164</comment>
        <translation>Dati inviati correttamente.</translation>
    </message>
    <message>
        <source>Some printers cannot be updated. See Status column in the list.</source>
        <comment>165</comment>
        <translation>Non è stato possibile aggiornare alcune stampanti. Vedere la colonna Stato dell'elenco.</translation>
    </message>
    <message>
        <source>Update New file. SMB Quick Setting file has defect.  
 Browse for Help about this constraint.</source>
        <comment>191</comment>
        <translation>Aggiornare il nuovo file. Il file di configurazione rapida SMB è difettoso.  
 Consultare la Guida per questa limitazione.</translation>
    </message>
    <message>
        <source>Failed to save the fax changes
Of changed IDs, because some have been configured as Delayed Start. 
Reconfigure them after completing the Delayed Start.</source>
        <comment>192</comment>
        <translation>Impossibile salvare le modifiche fax
di alcuni ID modificati, perché sono impostati per un invio differito. 
Riconfigurarli al termine dell'invio differito.</translation>
    </message>
    <message>
        <source>Data maybe corrupted or incorrect format.</source>
        <comment>193</comment>
        <translation>I dati potrebbero essere danneggiati o in un formato non corretto.</translation>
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
        <translation>Immettere un numero di 4 cifre.</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>500</comment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Location</source>
        <comment>501</comment>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>IP Address</source>
        <comment>503</comment>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>Invalid IP Address.Please re-enter.</source>
        <comment>522</comment>
        <translation>Indirizzo IP non valido. Immetterlo di nuovo.</translation>
    </message>
    <message>
        <source>Enter a value within the range of 1 - 60 seconds for Search Time.</source>
        <comment>524</comment>
        <translation>Immettere un tempo di ricerca compreso tra 1 e 60 secondi.</translation>
    </message>
    <message>
        <source>Nothing was imported: the address book has no free ID left for the entries of this file.
Delete entries to make room, then import again.</source>
        <comment>2000</comment>
        <translation>Non è stato importato nulla: la rubrica non ha più ID liberi per le voci di questo file.
Eliminare alcune voci per fare spazio, quindi importare di nuovo.</translation>
    </message>
    <message>
        <source>Changes to %s were not saved, so the window stays open.
%s
To close without them, close again and choose No.</source>
        <comment>2001</comment>
        <translation>Le modifiche a %s non sono state salvate, quindi la finestra resta aperta.
%s
Per chiudere senza salvarle, chiudere di nuovo e scegliere No.</translation>
    </message>
    <message>
        <source>the PC Fax Address Book</source>
        <comment>2002</comment>
        <translation>la rubrica fax PC</translation>
    </message>
    <message>
        <source>the Printer Address Book</source>
        <comment>2003</comment>
        <translation>la rubrica stampante</translation>
    </message>
    <message>
        <source>the PC Fax Address Book and the Printer Address Book</source>
        <comment>2004</comment>
        <translation>la rubrica fax PC e la rubrica stampante</translation>
    </message>
    <message>
        <source>Only the PC Fax Address Book is saved while it has no file; save the Printer Address Book with Save All.</source>
        <comment>2005</comment>
        <translation>Finché non ha un file viene salvata solo la rubrica fax PC; salvare la rubrica stampante con Salva tutto.</translation>
    </message>
    <message>
        <source>No device is connected.</source>
        <comment>2006</comment>
        <translation>Nessun dispositivo connesso.</translation>
    </message>
    <message>
        <source>Access to the device is turned off in the Environmental Settings.</source>
        <comment>2007</comment>
        <translation>L'accesso al dispositivo è disattivato nelle Impostazioni ambiente.</translation>
    </message>
    <message>
        <source>The device could not be reached or did not take the changes.</source>
        <comment>2008</comment>
        <translation>Il dispositivo non è raggiungibile o non ha accettato le modifiche.</translation>
    </message>
    <message>
        <source>The PC Fax Address Book could not be written, or saving it was cancelled.</source>
        <comment>2009</comment>
        <translation>Impossibile scrivere la rubrica fax PC, oppure il salvataggio è stato annullato.</translation>
    </message>
    <message>
        <source>The device at %s asks for its password.</source>
        <comment>2010</comment>
        <translation>Il dispositivo all'indirizzo %s richiede la password.</translation>
    </message>
    <message>
        <source>The device connected by USB asks for its password.</source>
        <comment>2011</comment>
        <translation>Il dispositivo collegato tramite USB richiede la password.</translation>
    </message>
    <message>
        <source>The password was not accepted. Enter the device's password again.</source>
        <comment>2012</comment>
        <translation>La password non è stata accettata. Immettere di nuovo la password del dispositivo.</translation>
    </message>
    <message>
        <source>A share name may use only the letters A-Z and a-z, the digits 0-9, blanks and the characters _ . -, must begin with a letter, a digit or _, must not end with a blank, and may end with $ (a hidden share). At most 32 characters.</source>
        <comment>2100</comment>
        <translation>Un nome di condivisione può contenere solo le lettere A-Z e a-z, le cifre 0-9, spazi e i caratteri _ . -, deve iniziare con una lettera, una cifra o _, non deve terminare con uno spazio e può terminare con $ (condivisione nascosta). Al massimo 32 caratteri.</translation>
    </message>
    <message>
        <source>The path below the shared folder is longer than 96 characters. Choose a Save In folder closer to the shared folder.</source>
        <comment>2101</comment>
        <translation>Il percorso sotto la cartella condivisa supera i 96 caratteri. Scegliere una cartella di salvataggio più vicina alla cartella condivisa.</translation>
    </message>
    <message>
        <source>Scanning to this computer needs Samba: install the samba package.</source>
        <comment>2102</comment>
        <translation>La scansione verso questo computer richiede Samba: installare il pacchetto samba.</translation>
    </message>
    <message>
        <source>Samba does not let users share folders on this computer (usershare path and usershare max shares in smb.conf).</source>
        <comment>2103</comment>
        <translation>Samba non consente agli utenti di condividere cartelle su questo computer (usershare path e usershare max shares in smb.conf).</translation>
    </message>
    <message>
        <source>The sharing helper (abe-scanshare-helper with pkexec) is not installed.</source>
        <comment>2104</comment>
        <translation>L'helper di condivisione (abe-scanshare-helper con pkexec) non è installato.</translation>
    </message>
    <message>
        <source>The shares of this computer cannot be read. Install the sharing helper, or add yourself to the group sambashare (sudo usermod -aG sambashare $USER) and log in again.</source>
        <comment>2105</comment>
        <translation>Impossibile leggere le condivisioni di questo computer. Installare l'helper di condivisione, oppure aggiungersi al gruppo sambashare (sudo usermod -aG sambashare $USER) e accedere di nuovo.</translation>
    </message>
    <message>
        <source>Samba gives every connection guest rights (guest only), so a share for the Scan Service User would not be protected.</source>
        <comment>2106</comment>
        <translation>Samba concede a ogni connessione i diritti di ospite (guest only), quindi una condivisione per l'utente del servizio di scansione non sarebbe protetta.</translation>
    </message>
    <message>
        <source>Row %d cannot be read: it holds a NUL character, text that is not UTF-8, or a quote that is not closed.</source>
        <comment>2200</comment>
        <translation>Impossibile leggere la riga %d: contiene un carattere NUL, testo non UTF-8 o virgolette non chiuse.</translation>
    </message>
    <message>
        <source>The connection to the device was lost while saving, and the device cannot be read now.
Whether the address book was saved is not known. Use Check for Updated Information before saving again.</source>
        <comment>2201</comment>
        <translation>La connessione al dispositivo si è interrotta durante il salvataggio e al momento il dispositivo non può essere letto.
Non è noto se la rubrica sia stata salvata. Usare Verifica informazioni aggiornate prima di salvare di nuovo.</translation>
    </message>
    <message>
        <source>The connection to the device was lost while saving, and the device has not saved the address book as sent.
The device now holds %d fax entries, %d e-mail entries and %d server entries. Your changes are kept on this PC; save again to write them to the device.</source>
        <comment>2202</comment>
        <translation>La connessione al dispositivo si è interrotta durante il salvataggio e il dispositivo non ha salvato la rubrica inviata.
Il dispositivo contiene ora %d voci fax, %d voci e-mail e %d voci server. Le modifiche restano su questo PC; salvare di nuovo per scriverle sul dispositivo.</translation>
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
        <translation>Uso: abe-cli COMANDO [OPZIONI] [ARGOMENTI]

Le rubriche dei dispositivi ZP-DN41 dalla riga di comando e dagli script.

Comandi:
  search      cerca i dispositivi in rete (SNMP)
  read        salva la rubrica stampante di un dispositivo in un file di backup
  export      esporta le voci fax, e-mail o fax PC in un file CSV
  diff        mostra cosa cambierebbe scrivendo un file rubrica su un dispositivo
  apply       rende la rubrica di un dispositivo uguale a un file rubrica
  distribute  scrive un file rubrica su ogni dispositivo di un inventario

Ogni comando accetta --help e --json. Codice di uscita: 0 eseguito senza modifiche,
2 eseguito con modifiche (o modifiche previste, o differenze), 1 non riuscito.
Le password si leggono da un file leggibile solo dal proprietario o da una variabile
d'ambiente, mai dalla riga di comando.</translation>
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
        <translation>Uso: abe-cli search [--subnet INDIRIZZO] [--time SECONDI] [--community NOME] [--snmp-port PORTA] [--json]

Cerca i dispositivi tramite SNMP ed elenca indirizzo, nome e posizione.

Opzioni:
  --subnet INDIRIZZO  indirizzo di broadcast o del dispositivo da interrogare (IPv4 o IPv6);
                      senza, viene interrogata l'intera rete locale
  --time SECONDI      tempo di ricerca, 1-60 (predefinito 4)
  --community NOME    community SNMP (predefinita public)
  --snmp-port PORTA   porta UDP degli agenti SNMP dei dispositivi (predefinita 161)
  --json              un oggetto JSON sullo standard output
Codice di uscita: 0, oppure 1 se la ricerca non può essere eseguita.</translation>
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
        <translation>Uso: abe-cli read DISPOSITIVO -o FILE [--password-file FILE | --password-env VAR] [--json]

Legge la rubrica stampante di DISPOSITIVO e la salva in un file di backup (*.sbk),
utilizzabile da apply, diff e distribute. Il file viene scritto solo dopo la lettura
completa della rubrica.

DISPOSITIVO è un indirizzo IPv4, un indirizzo IPv6 (tra parentesi quadre con una porta), un nome
host, ciascuno eventualmente seguito da :PORTA, oppure &quot;usb&quot;.

Opzioni:
  -o, --output FILE        il file di backup da scrivere
  --password-file FILE     password del dispositivo: prima riga di FILE (modo 600)
  --password-env VAR       password del dispositivo: variabile d'ambiente VAR
  --json                   un oggetto JSON sullo standard output
Codice di uscita: 0 eseguito, 1 non riuscito.</translation>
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
        <translation>Uso: abe-cli export ORIGINE --kind fax|email|pcfax -o FILE.csv [--password-file FILE | --password-env VAR] [--json]

Esporta le voci fax, e-mail o fax PC in un file CSV.
ORIGINE è un dispositivo (come per read), un file di backup (*.sbk) oppure, per pcfax, un file
di rubrica fax PC (*.sad).

Opzioni:
  --kind fax|email|pcfax   cosa esportare
  -o, --output FILE        il file CSV da scrivere
  --password-file FILE     password del dispositivo: prima riga di FILE (modo 600)
  --password-env VAR       password del dispositivo: variabile d'ambiente VAR
  --json                   un oggetto JSON sullo standard output
Codice di uscita: 0 eseguito, 1 non riuscito.</translation>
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
        <translation>Uso: abe-cli diff DISPOSITIVO FILE [--password-file FILE | --password-env VAR] [--json]

Mostra cosa cambierebbe scrivendo il FILE di backup su DISPOSITIVO: le voci e i gruppi
aggiunti, modificati e rimossi, per tipo. Non viene scritto nulla.

Opzioni:
  --password-file FILE     password del dispositivo: prima riga di FILE (modo 600)
  --password-env VAR       password del dispositivo: variabile d'ambiente VAR
  --json                   un oggetto JSON sullo standard output
Codice di uscita: 0 nessuna differenza, 2 differenze, 1 non riuscito.</translation>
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
        <translation>Uso: abe-cli apply DISPOSITIVO FILE [--check] [--diff] [--backup-dir DIR] [--password-file FILE | --password-env VAR] [--json]

Rende la rubrica stampante di DISPOSITIVO uguale al FILE di backup. Un dispositivo che
la contiene già non viene scritto. Prima di una modifica la rubrica del dispositivo viene
conservata in un file di backup.

Opzioni:
  --check                  non modifica nulla; indica cosa cambierebbe
  --diff                   mostra le voci prima e dopo
  --backup-dir DIR         dove va il backup precedente a una modifica (predefinito: i
                           backup dei dispositivi dell'editor, i 10 più recenti per dispositivo)
  --password-file FILE     password del dispositivo: prima riga di FILE (modo 600)
  --password-env VAR       password del dispositivo: variabile d'ambiente VAR
  --json                   un oggetto JSON sullo standard output
Codice di uscita: 0 invariato, 2 modificato (o da modificare con --check), 1 non riuscito.</translation>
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
        <translation>Uso: abe-cli distribute FILE --inventory INVENTARIO [--forks N] [--retry-failed] [--state FILE] [--limit HOST] [--check] [--backup-dir DIR] [--no-progress] [--json]

Scrive il FILE di backup su ogni dispositivo di INVENTARIO, in parallelo, e riporta
per dispositivo: ok (conteneva già la rubrica), modificato, oppure non riuscito con il motivo.
Ogni dispositivo viene prima letto; un dispositivo che contiene già la rubrica non viene scritto,
e la rubrica di uno che non la contiene viene salvata in un backup prima della scrittura.

INVENTARIO è un file con un indirizzo di dispositivo per riga, oppure un inventario Ansible
(elenco host INI o YAML). Per host o gruppo, le variabili abe_password_file o
abe_password_env forniscono la password del dispositivo, abe_panel_lock_file o
abe_panel_lock_env la password di blocco pannello (quattro cifre); abe_address o
ansible_host l'indirizzo quando non coincide con il nome host. I file di password devono essere
leggibili solo dal proprietario.

Opzioni:
  -i, --inventory FILE     i dispositivi
  -f, --forks N            dispositivi gestiti contemporaneamente, 1-1024 (predefinito 128)
  --retry-failed           scrive solo sui dispositivi non riusciti l'ultima volta
  --state FILE             dove viene conservato l'esito di ogni esecuzione
                           (predefinito ~/.local/state/abe-cli/)
  --limit HOST[,HOST...]   solo questi host dell'inventario
  --check                  non modifica nulla; indica quali dispositivi cambierebbero
  --backup-dir DIR         dove vanno i backup precedenti a una modifica
  --no-progress            nessuna barra di avanzamento nel terminale
  --json                   un oggetto JSON sullo standard output
Codice di uscita: 0 tutti i dispositivi ok, 2 alcuni modificati e nessuno non riuscito, 1 un dispositivo non riuscito
o input rifiutato.</translation>
    </message>
    <message>
        <source>unknown command: %s</source>
        <comment>2410</comment>
        <translation>comando sconosciuto: %s</translation>
    </message>
    <message>
        <source>unknown option: %s</source>
        <comment>2411</comment>
        <translation>opzione sconosciuta: %s</translation>
    </message>
    <message>
        <source>option %s needs a value</source>
        <comment>2412</comment>
        <translation>l'opzione %s richiede un valore</translation>
    </message>
    <message>
        <source>missing argument: %s</source>
        <comment>2413</comment>
        <translation>argomento mancante: %s</translation>
    </message>
    <message>
        <source>unexpected argument: %s</source>
        <comment>2414</comment>
        <translation>argomento inatteso: %s</translation>
    </message>
    <message>
        <source>option %s takes no value</source>
        <comment>2415</comment>
        <translation>l'opzione %s non accetta valori</translation>
    </message>
    <message>
        <source>--forks takes a number from 1 to 1024</source>
        <comment>2416</comment>
        <translation>--forks accetta un numero da 1 a 1024</translation>
    </message>
    <message>
        <source>--time takes a number of seconds from 1 to 60</source>
        <comment>2417</comment>
        <translation>--time accetta un numero di secondi da 1 a 60</translation>
    </message>
    <message>
        <source>--subnet is not a valid IPv4 or IPv6 address: %s</source>
        <comment>2418</comment>
        <translation>--subnet non è un indirizzo IPv4 o IPv6 valido: %s</translation>
    </message>
    <message>
        <source>--kind takes fax, email or pcfax</source>
        <comment>2419</comment>
        <translation>--kind accetta fax, email o pcfax</translation>
    </message>
    <message>
        <source>not a device address: %s</source>
        <comment>2420</comment>
        <translation>non è un indirizzo di dispositivo: %s</translation>
    </message>
    <message>
        <source>%s: passwords are not taken from the command line; use --password-file or --password-env (or the inventory's abe_*_file / abe_*_env)</source>
        <comment>2421</comment>
        <translation>%s: le password non vengono accettate dalla riga di comando; usare --password-file o --password-env (o abe_*_file / abe_*_env dell'inventario)</translation>
    </message>
    <message>
        <source>--snmp-port takes a port number from 1 to 65535</source>
        <comment>2422</comment>
        <translation>--snmp-port accetta un numero di porta da 1 a 65535</translation>
    </message>
    <message>
        <source>Try 'abe-cli --help' or 'abe-cli COMMAND --help'.</source>
        <comment>2423</comment>
        <translation>Provare 'abe-cli --help' o 'abe-cli COMANDO --help'.</translation>
    </message>
    <message>
        <source>password file %s does not exist</source>
        <comment>2430</comment>
        <translation>il file di password %s non esiste</translation>
    </message>
    <message>
        <source>password file %s is refused: other users can read or change it (mode %s); make it readable by its owner only (chmod 600)</source>
        <comment>2431</comment>
        <translation>il file di password %s è rifiutato: altri utenti possono leggerlo o modificarlo (modo %s); renderlo leggibile solo dal proprietario (chmod 600)</translation>
    </message>
    <message>
        <source>password file %s cannot be read</source>
        <comment>2432</comment>
        <translation>impossibile leggere il file di password %s</translation>
    </message>
    <message>
        <source>password file %s is empty</source>
        <comment>2433</comment>
        <translation>il file di password %s è vuoto</translation>
    </message>
    <message>
        <source>environment variable %s is not set or is empty</source>
        <comment>2434</comment>
        <translation>la variabile d'ambiente %s non è impostata o è vuota</translation>
    </message>
    <message>
        <source>the panel lock password from %s is not four digits</source>
        <comment>2435</comment>
        <translation>la password di blocco pannello da %s non è di quattro cifre</translation>
    </message>
    <message>
        <source>password file %s is not a regular file</source>
        <comment>2436</comment>
        <translation>il file di password %s non è un file normale</translation>
    </message>
    <message>
        <source>inventory %s cannot be read</source>
        <comment>2440</comment>
        <translation>impossibile leggere l'inventario %s</translation>
    </message>
    <message>
        <source>inventory %s, line %s: %s</source>
        <comment>2441</comment>
        <translation>inventario %s, riga %s: %s</translation>
    </message>
    <message>
        <source>not a device address: %s</source>
        <comment>2442</comment>
        <translation>non è un indirizzo di dispositivo: %s</translation>
    </message>
    <message>
        <source>not a variable (NAME=VALUE): %s</source>
        <comment>2443</comment>
        <translation>non è una variabile (NOME=VALORE): %s</translation>
    </message>
    <message>
        <source>unknown setting %s</source>
        <comment>2444</comment>
        <translation>impostazione sconosciuta %s</translation>
    </message>
    <message>
        <source>%s would keep a secret in the inventory; use %s_file or %s_env</source>
        <comment>2445</comment>
        <translation>%s conserverebbe un segreto nell'inventario; usare %s_file o %s_env</translation>
    </message>
    <message>
        <source>not understood in a host list: %s</source>
        <comment>2446</comment>
        <translation>non compreso in un elenco host: %s</translation>
    </message>
    <message>
        <source>inventory %s lists no devices</source>
        <comment>2447</comment>
        <translation>l'inventario %s non elenca alcun dispositivo</translation>
    </message>
    <message>
        <source>a quote is not closed</source>
        <comment>2448</comment>
        <translation>virgolette non chiuse</translation>
    </message>
    <message>
        <source>not a section header ([group], [group:vars], [group:children]): %s</source>
        <comment>2449</comment>
        <translation>non è un'intestazione di sezione ([group], [group:vars], [group:children]): %s</translation>
    </message>
    <message>
        <source>indentation: use spaces and nest mappings consistently</source>
        <comment>2450</comment>
        <translation>rientro: usare spazi e annidare le mappe in modo coerente</translation>
    </message>
    <message>
        <source>unknown device %s: it is not in the inventory %s</source>
        <comment>2451</comment>
        <translation>dispositivo sconosciuto %s: non è nell'inventario %s</translation>
    </message>
    <message>
        <source>book file %s does not exist</source>
        <comment>2460</comment>
        <translation>il file rubrica %s non esiste</translation>
    </message>
    <message>
        <source>book file %s is damaged or is not an address book backup; nothing was written</source>
        <comment>2461</comment>
        <translation>il file rubrica %s è danneggiato o non è un backup di rubrica; non è stato scritto nulla</translation>
    </message>
    <message>
        <source>cannot write %s</source>
        <comment>2462</comment>
        <translation>impossibile scrivere %s</translation>
    </message>
    <message>
        <source>PC Fax Address Book file %s cannot be read</source>
        <comment>2463</comment>
        <translation>impossibile leggere il file di rubrica fax PC %s</translation>
    </message>
    <message>
        <source>%s: PC fax entries are exported from a PC Fax Address Book file (*.sad)</source>
        <comment>2464</comment>
        <translation>%s: le voci fax PC si esportano da un file di rubrica fax PC (*.sad)</translation>
    </message>
    <message>
        <source>no answer from the device (check the address, the power and the network)</source>
        <comment>2470</comment>
        <translation>nessuna risposta dal dispositivo (controllare indirizzo, alimentazione e rete)</translation>
    </message>
    <message>
        <source>the device asks for its password; give it with --password-file or --password-env (inventory: abe_password_file or abe_password_env)</source>
        <comment>2471</comment>
        <translation>il dispositivo richiede la password; fornirla con --password-file o --password-env (inventario: abe_password_file o abe_password_env)</translation>
    </message>
    <message>
        <source>the device did not accept the password</source>
        <comment>2472</comment>
        <translation>il dispositivo non ha accettato la password</translation>
    </message>
    <message>
        <source>the scanner of the device is in use; try again later</source>
        <comment>2473</comment>
        <translation>lo scanner del dispositivo è in uso; riprovare più tardi</translation>
    </message>
    <message>
        <source>the address book is in use on the device; try again later</source>
        <comment>2474</comment>
        <translation>la rubrica è in uso sul dispositivo; riprovare più tardi</translation>
    </message>
    <message>
        <source>the device sent damaged data</source>
        <comment>2475</comment>
        <translation>il dispositivo ha inviato dati danneggiati</translation>
    </message>
    <message>
        <source>saved, except fax entries held by delayed-start faxes; try again after they are sent</source>
        <comment>2476</comment>
        <translation>salvato, tranne le voci fax usate da fax con invio differito; riprovare dopo il loro invio</translation>
    </message>
    <message>
        <source>reading the device failed (%s)</source>
        <comment>2477</comment>
        <translation>lettura del dispositivo non riuscita (%s)</translation>
    </message>
    <message>
        <source>writing the device failed (%s)</source>
        <comment>2478</comment>
        <translation>scrittura sul dispositivo non riuscita (%s)</translation>
    </message>
    <message>
        <source>the device did not accept the panel lock password</source>
        <comment>2479</comment>
        <translation>il dispositivo non ha accettato la password di blocco pannello</translation>
    </message>
    <message>
        <source>the device cannot be reached</source>
        <comment>2480</comment>
        <translation>il dispositivo non è raggiungibile</translation>
    </message>
    <message>
        <source>the book does not fit the device's limits; nothing was saved</source>
        <comment>2481</comment>
        <translation>la rubrica supera i limiti del dispositivo; non è stato salvato nulla</translation>
    </message>
    <message>
        <source>not written: its book could not be backed up in %s</source>
        <comment>2482</comment>
        <translation>non scritto: impossibile eseguire il backup della sua rubrica in %s</translation>
    </message>
    <message>
        <source>an entry of the book cannot be converted</source>
        <comment>2483</comment>
        <translation>impossibile convertire una voce della rubrica</translation>
    </message>
    <message>
        <source>%s: unchanged</source>
        <comment>2500</comment>
        <translation>%s: invariato</translation>
    </message>
    <message>
        <source>%s: changed</source>
        <comment>2501</comment>
        <translation>%s: modificato</translation>
    </message>
    <message>
        <source>%s: would change</source>
        <comment>2502</comment>
        <translation>%s: verrebbe modificato</translation>
    </message>
    <message>
        <source>saved %s (%s entries and groups)</source>
        <comment>2503</comment>
        <translation>salvato %s (%s voci e gruppi)</translation>
    </message>
    <message>
        <source>exported %s entries to %s</source>
        <comment>2504</comment>
        <translation>esportate %s voci in %s</translation>
    </message>
    <message>
        <source>no difference</source>
        <comment>2505</comment>
        <translation>nessuna differenza</translation>
    </message>
    <message>
        <source>added</source>
        <comment>2506</comment>
        <translation>aggiunto</translation>
    </message>
    <message>
        <source>changed</source>
        <comment>2507</comment>
        <translation>modificato</translation>
    </message>
    <message>
        <source>removed</source>
        <comment>2508</comment>
        <translation>rimosso</translation>
    </message>
    <message>
        <source>fax entries</source>
        <comment>2510</comment>
        <translation>voci fax</translation>
    </message>
    <message>
        <source>fax groups</source>
        <comment>2511</comment>
        <translation>gruppi fax</translation>
    </message>
    <message>
        <source>e-mail entries</source>
        <comment>2512</comment>
        <translation>voci e-mail</translation>
    </message>
    <message>
        <source>e-mail groups</source>
        <comment>2513</comment>
        <translation>gruppi e-mail</translation>
    </message>
    <message>
        <source>server entries</source>
        <comment>2514</comment>
        <translation>voci server</translation>
    </message>
    <message>
        <source>e-mail message</source>
        <comment>2515</comment>
        <translation>messaggio e-mail</translation>
    </message>
    <message>
        <source>%s ok, %s changed, %s failed</source>
        <comment>2516</comment>
        <translation>%s ok, %s modificati, %s non riusciti</translation>
    </message>
    <message>
        <source>backup of the earlier book: %s</source>
        <comment>2517</comment>
        <translation>backup della rubrica precedente: %s</translation>
    </message>
    <message>
        <source>no device failed last time; nothing to retry</source>
        <comment>2518</comment>
        <translation>nessun dispositivo non riuscito l'ultima volta; niente da riprovare</translation>
    </message>
    <message>
        <source>no outcome of an earlier run in %s; run without --retry-failed first</source>
        <comment>2519</comment>
        <translation>nessun esito di un'esecuzione precedente in %s; eseguire prima senza --retry-failed</translation>
    </message>
    <message>
        <source>the last run (%s) sent another book; run without --retry-failed</source>
        <comment>2520</comment>
        <translation>l'ultima esecuzione (%s) ha inviato un'altra rubrica; eseguire senza --retry-failed</translation>
    </message>
    <message>
        <source>the state file %s is damaged; run without --retry-failed</source>
        <comment>2521</comment>
        <translation>il file di stato %s è danneggiato; eseguire senza --retry-failed</translation>
    </message>
    <message>
        <source>no devices found</source>
        <comment>2522</comment>
        <translation>nessun dispositivo trovato</translation>
    </message>
    <message>
        <source>Address                                  Name                      Location</source>
        <comment>2523</comment>
        <translation>Indirizzo                                Nome                      Posizione</translation>
    </message>
    <message>
        <source>cannot write the state file %s</source>
        <comment>2524</comment>
        <translation>impossibile scrivere il file di stato %s</translation>
    </message>
    <message>
        <source>the discovery module cannot be loaded</source>
        <comment>2525</comment>
        <translation>impossibile caricare il modulo di ricerca</translation>
    </message>
    <message>
        <source>%s: ok</source>
        <comment>2526</comment>
        <translation>%s: ok</translation>
    </message>
    <message>
        <source>%s: failed: %s</source>
        <comment>2527</comment>
        <translation>%s: non riuscito: %s</translation>
    </message>
    <message>
        <source>%s: changed</source>
        <comment>2528</comment>
        <translation>%s: modificato</translation>
    </message>
    <message>
        <source>%s/%s devices</source>
        <comment>2529</comment>
        <translation>%s/%s dispositivi</translation>
    </message>
    <message>
        <source>abe-cli: %s</source>
        <comment>2530</comment>
        <translation>abe-cli: %s</translation>
    </message>
    <message>
        <source>%s device(s) found</source>
        <comment>2531</comment>
        <translation>%s dispositivo/i trovato/i</translation>
    </message>
    <message>
        <source>%s: differs</source>
        <comment>2532</comment>
        <translation>%s: diverso</translation>
    </message>
    <message>
        <source>%s/%s s</source>
        <comment>2533</comment>
        <translation>%s/%s s</translation>
    </message>
    <message>
        <source>Reading the address book from %s…</source>
        <comment>2600</comment>
        <translation>Lettura della rubrica da %s…</translation>
    </message>
    <message>
        <source>Saving the address book to %s…</source>
        <comment>2601</comment>
        <translation>Salvataggio della rubrica su %s…</translation>
    </message>
    <message>
        <source>ZP-DN41 at %s</source>
        <comment>2606</comment>
        <translation>ZP-DN41 all'indirizzo %s</translation>
    </message>
    <message>
        <source>ZP-DN41 on the USB cable</source>
        <comment>2607</comment>
        <translation>ZP-DN41 sul cavo USB</translation>
    </message>
    <message>
        <source>Read from %s, %s</source>
        <comment>2608</comment>
        <translation>Letto da %s, %s</translation>
    </message>
    <message>
        <source>Saved to %s, %s</source>
        <comment>2609</comment>
        <translation>Salvato su %s, %s</translation>
    </message>
    <message>
        <source>Could not read from %s, %s</source>
        <comment>2610</comment>
        <translation>Impossibile leggere da %s, %s</translation>
    </message>
    <message>
        <source>Could not save to %s, %s</source>
        <comment>2611</comment>
        <translation>Impossibile salvare su %s, %s</translation>
    </message>
    <message>
        <source>The address book was not saved to the device, because a backup of the address book the device holds now could not be kept in your data folder.
Check the free disk space, or turn off the backups before saving in Environmental Settings.</source>
        <comment>2613</comment>
        <translation>La rubrica non è stata salvata sul dispositivo perché non è stato possibile conservare nella cartella dati un backup della rubrica attualmente presente sul dispositivo.
Controllare lo spazio libero su disco, oppure disattivare i backup prima del salvataggio nelle Impostazioni ambiente.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>2614</comment>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Changes to Save</source>
        <comment>2620</comment>
        <translation>Modifiche da salvare</translation>
    </message>
    <message>
        <source>Saving changes the address book of %s as follows:</source>
        <comment>2621</comment>
        <translation>Il salvataggio modifica la rubrica di %s come segue:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <comment>2622</comment>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Fax entries</source>
        <comment>2623</comment>
        <translation>Voci fax</translation>
    </message>
    <message>
        <source>Fax groups</source>
        <comment>2624</comment>
        <translation>Gruppi fax</translation>
    </message>
    <message>
        <source>E-mail entries</source>
        <comment>2625</comment>
        <translation>Voci e-mail</translation>
    </message>
    <message>
        <source>E-mail groups</source>
        <comment>2626</comment>
        <translation>Gruppi e-mail</translation>
    </message>
    <message>
        <source>Server entries</source>
        <comment>2627</comment>
        <translation>Voci server</translation>
    </message>
    <message>
        <source>E-mail message settings</source>
        <comment>2628</comment>
        <translation>Impostazioni messaggio e-mail</translation>
    </message>
    <message>
        <source>PC fax entries</source>
        <comment>2629</comment>
        <translation>Voci fax PC</translation>
    </message>
    <message>
        <source>PC fax groups</source>
        <comment>2630</comment>
        <translation>Gruppi fax PC</translation>
    </message>
    <message>
        <source>added</source>
        <comment>2631</comment>
        <translation>aggiunti</translation>
    </message>
    <message>
        <source>changed</source>
        <comment>2632</comment>
        <translation>modificati</translation>
    </message>
    <message>
        <source>removed</source>
        <comment>2633</comment>
        <translation>rimossi</translation>
    </message>
    <message>
        <source>%s: %d added, %d changed, %d removed</source>
        <comment>2634</comment>
        <translation>%s: %d aggiunti, %d modificati, %d rimossi</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>2640</comment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Fax number</source>
        <comment>2641</comment>
        <translation>Numero di fax</translation>
    </message>
    <message>
        <source>E-mail address</source>
        <comment>2642</comment>
        <translation>Indirizzo e-mail</translation>
    </message>
    <message>
        <source>Members</source>
        <comment>2643</comment>
        <translation>Membri</translation>
    </message>
    <message>
        <source>Server type</source>
        <comment>2644</comment>
        <translation>Tipo di server</translation>
    </message>
    <message>
        <source>Server name</source>
        <comment>2645</comment>
        <translation>Nome server</translation>
    </message>
    <message>
        <source>Port</source>
        <comment>2646</comment>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Login name</source>
        <comment>2647</comment>
        <translation>Nome di accesso</translation>
    </message>
    <message>
        <source>Login password</source>
        <comment>2648</comment>
        <translation>Password di accesso</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>2649</comment>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Share name</source>
        <comment>2650</comment>
        <translation>Nome condivisione</translation>
    </message>
    <message>
        <source>Company</source>
        <comment>2651</comment>
        <translation>Azienda</translation>
    </message>
    <message>
        <source>Note</source>
        <comment>2652</comment>
        <translation>Note</translation>
    </message>
    <message>
        <source>Communication mode</source>
        <comment>2653</comment>
        <translation>Modalità di comunicazione</translation>
    </message>
    <message>
        <source>Updated</source>
        <comment>2654</comment>
        <translation>Aggiornato</translation>
    </message>
    <message>
        <source>Subject</source>
        <comment>2655</comment>
        <translation>Oggetto</translation>
    </message>
    <message>
        <source>Message</source>
        <comment>2656</comment>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>Other data</source>
        <comment>2657</comment>
        <translation>Altri dati</translation>
    </message>
    <message>
        <source>Restore from a Backup</source>
        <comment>2660</comment>
        <translation>Ripristina da un backup</translation>
    </message>
    <message>
        <source>Backups kept before each save to a device (newest first):</source>
        <comment>2661</comment>
        <translation>Backup conservati prima di ogni salvataggio su un dispositivo (prima i più recenti):</translation>
    </message>
    <message>
        <source>Device</source>
        <comment>2662</comment>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Kept on</source>
        <comment>2663</comment>
        <translation>Conservato il</translation>
    </message>
    <message>
        <source>&amp;Other File...</source>
        <comment>2664</comment>
        <translation>&amp;Altro file...</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <comment>2665</comment>
        <translation>&amp;Ripristina</translation>
    </message>
    <message>
        <source>Before saving to the device</source>
        <comment>2670</comment>
        <translation>Prima del salvataggio sul dispositivo</translation>
    </message>
    <message>
        <source>&amp;Show the changes and ask before saving</source>
        <comment>2671</comment>
        <translation>Mo&amp;stra le modifiche e chiedi prima di salvare</translation>
    </message>
    <message>
        <source>Show the changes and ask before &amp;distributing</source>
        <comment>2672</comment>
        <translation>Mostra le modifiche e chiedi prima di &amp;distribuire</translation>
    </message>
    <message>
        <source>&amp;Keep a backup of the device's address book</source>
        <comment>2673</comment>
        <translation>&amp;Conserva un backup della rubrica del dispositivo</translation>
    </message>
    <message>
        <source>Backups kept per device:</source>
        <comment>2674</comment>
        <translation>Backup conservati per dispositivo:</translation>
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
        <translation>Non inviato: impossibile leggere la rubrica per il backup</translation>
    </message>
    <message>
        <source>Not sent: no backup could be kept in your data folder</source>
        <comment>2695</comment>
        <translation>Non inviato: impossibile conservare un backup nella cartella dati</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <comment>2700</comment>
        <translation>&amp;Cerca</translation>
    </message>
    <message>
        <source>The help page could not be opened: no web browser or program for web pages is set up.</source>
        <comment>2701</comment>
        <translation>Impossibile aprire la pagina della guida: non è configurato alcun browser web o programma per pagine web.</translation>
    </message>
    <message>
        <source>%s: %s</source>
        <comment>2702</comment>
        <translation>%s: %s</translation>
    </message>
    <message>
        <source>not a PC Fax Address Book file</source>
        <comment>2703</comment>
        <translation>non è un file di rubrica fax PC</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <comment>2704</comment>
        <translation>impossibile leggere il file</translation>
    </message>
    <message>
        <source>no such file</source>
        <comment>2705</comment>
        <translation>file inesistente</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <comment>2706</comment>
        <translation>impossibile scrivere il file</translation>
    </message>
    <message>
        <source>Add %s</source>
        <comment>2710</comment>
        <translation>Aggiungi %s</translation>
    </message>
    <message>
        <source>Delete %s</source>
        <comment>2711</comment>
        <translation>Elimina %s</translation>
    </message>
    <message>
        <source>Change %s</source>
        <comment>2712</comment>
        <translation>Modifica %s</translation>
    </message>
    <message>
        <source>1 Entry</source>
        <comment>2713</comment>
        <translation>1 voce</translation>
    </message>
    <message>
        <source>%s Entries</source>
        <comment>2714</comment>
        <translation>%s voci</translation>
    </message>
    <message>
        <source>1 Group</source>
        <comment>2715</comment>
        <translation>1 gruppo</translation>
    </message>
    <message>
        <source>%s Groups</source>
        <comment>2716</comment>
        <translation>%s gruppi</translation>
    </message>
    <message>
        <source>%s Entries and Groups</source>
        <comment>2717</comment>
        <translation>%s voci e gruppi</translation>
    </message>
    <message>
        <source>%s (%s)</source>
        <comment>2718</comment>
        <translation>%s (%s)</translation>
    </message>
    <message>
        <source>PC Fax</source>
        <comment>2719</comment>
        <translation>Fax PC</translation>
    </message>
    <message>
        <source>Printer</source>
        <comment>2720</comment>
        <translation>Stampante</translation>
    </message>
    <message>
        <source>PC Fax and Printer</source>
        <comment>2721</comment>
        <translation>Fax PC e stampante</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <comment>2800</comment>
        <translation>Non è stato importato nulla.</translation>
    </message>
    <message>
        <source>Import finished.</source>
        <comment>2801</comment>
        <translation>Importazione completata.</translation>
    </message>
    <message>
        <source>Added to the PC Fax Address Book: %d</source>
        <comment>2802</comment>
        <translation>Aggiunte alla rubrica fax PC: %d</translation>
    </message>
    <message>
        <source>Added to the fax entries of the Printer Address Book: %d</source>
        <comment>2803</comment>
        <translation>Aggiunte alle voci fax della rubrica stampante: %d</translation>
    </message>
    <message>
        <source>Added to the e-mail entries of the Printer Address Book: %d</source>
        <comment>2804</comment>
        <translation>Aggiunte alle voci e-mail della rubrica stampante: %d</translation>
    </message>
    <message>
        <source>Replaced (same name and number or address): %d</source>
        <comment>2805</comment>
        <translation>Sostituite (stesso nome e stesso numero o indirizzo): %d</translation>
    </message>
    <message>
        <source>Not imported, already in the book (same name and number or address): %d</source>
        <comment>2806</comment>
        <translation>Non importate, già presenti nella rubrica (stesso nome e stesso numero o indirizzo): %d</translation>
    </message>
    <message>
        <source>Skipped: %d</source>
        <comment>2807</comment>
        <translation>Ignorate: %d</translation>
    </message>
    <message>
        <source>Line %d, %s: %s</source>
        <comment>2808</comment>
        <translation>Riga %d, %s: %s</translation>
    </message>
    <message>
        <source>... and %d more.</source>
        <comment>2809</comment>
        <translation>... e altre %d.</translation>
    </message>
    <message>
        <source>the card has no END:VCARD line</source>
        <comment>2820</comment>
        <translation>la scheda non ha una riga END:VCARD</translation>
    </message>
    <message>
        <source>it uses the unknown encoding %s</source>
        <comment>2821</comment>
        <translation>usa la codifica sconosciuta %s</translation>
    </message>
    <message>
        <source>it uses the unknown character set %s</source>
        <comment>2822</comment>
        <translation>usa il set di caratteri sconosciuto %s</translation>
    </message>
    <message>
        <source>a quoted field is not closed</source>
        <comment>2823</comment>
        <translation>un campo tra virgolette non è chiuso</translation>
    </message>
    <message>
        <source>the row has %s fields, more than its header</source>
        <comment>2824</comment>
        <translation>la riga ha %s campi, più della sua intestazione</translation>
    </message>
    <message>
        <source>it has no name</source>
        <comment>2825</comment>
        <translation>non ha un nome</translation>
    </message>
    <message>
        <source>the name has characters the device cannot store</source>
        <comment>2826</comment>
        <translation>il nome contiene caratteri che il dispositivo non può memorizzare</translation>
    </message>
    <message>
        <source>it has no fax number</source>
        <comment>2827</comment>
        <translation>non ha un numero di fax</translation>
    </message>
    <message>
        <source>the fax number %s has characters the device cannot store</source>
        <comment>2828</comment>
        <translation>il numero di fax %s contiene caratteri che il dispositivo non può memorizzare</translation>
    </message>
    <message>
        <source>the fax number %s is longer than 50 characters</source>
        <comment>2829</comment>
        <translation>il numero di fax %s supera i 50 caratteri</translation>
    </message>
    <message>
        <source>it has no e-mail address</source>
        <comment>2830</comment>
        <translation>non ha un indirizzo e-mail</translation>
    </message>
    <message>
        <source>the e-mail address %s is not valid</source>
        <comment>2831</comment>
        <translation>l'indirizzo e-mail %s non è valido</translation>
    </message>
    <message>
        <source>the e-mail address %s is longer than 64 characters</source>
        <comment>2832</comment>
        <translation>l'indirizzo e-mail %s supera i 64 caratteri</translation>
    </message>
    <message>
        <source>it has neither a fax number nor an e-mail address</source>
        <comment>2833</comment>
        <translation>non ha né un numero di fax né un indirizzo e-mail</translation>
    </message>
    <message>
        <source>the book is full</source>
        <comment>2834</comment>
        <translation>la rubrica è piena</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <comment>2840</comment>
        <translation>Il file è vuoto.</translation>
    </message>
    <message>
        <source>The file contains NUL bytes. It is not a text file, or it is UTF-16 text without a byte order mark.</source>
        <comment>2841</comment>
        <translation>Il file contiene byte NUL. Non è un file di testo, oppure è testo UTF-16 senza indicatore dell'ordine dei byte.</translation>
    </message>
    <message>
        <source>The file is too large to import.</source>
        <comment>2842</comment>
        <translation>Il file è troppo grande per essere importato.</translation>
    </message>
    <message>
        <source>The file is neither a vCard file nor a CSV file whose header row names contact fields.</source>
        <comment>2843</comment>
        <translation>Il file non è né un file vCard né un file CSV la cui riga di intestazione indichi campi di contatto.</translation>
    </message>
    <message>
        <source>The import was cancelled. Nothing was changed.</source>
        <comment>2844</comment>
        <translation>Importazione annullata. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>There are no fax or e-mail entries in the shown book or the selection.</source>
        <comment>2845</comment>
        <translation>Nella rubrica visualizzata o nella selezione non ci sono voci fax o e-mail.</translation>
    </message>
    <message>
        <source>Import Contacts</source>
        <comment>2860</comment>
        <translation>Importa contatti</translation>
    </message>
    <message>
        <source>File:</source>
        <comment>2861</comment>
        <translation>File:</translation>
    </message>
    <message>
        <source>Format:</source>
        <comment>2862</comment>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>vCard</source>
        <comment>2863</comment>
        <translation>vCard</translation>
    </message>
    <message>
        <source>Outlook CSV</source>
        <comment>2864</comment>
        <translation>CSV Outlook</translation>
    </message>
    <message>
        <source>Google Contacts CSV</source>
        <comment>2865</comment>
        <translation>CSV Google Contatti</translation>
    </message>
    <message>
        <source>Thunderbird CSV</source>
        <comment>2866</comment>
        <translation>CSV Thunderbird</translation>
    </message>
    <message>
        <source>CSV</source>
        <comment>2867</comment>
        <translation>CSV</translation>
    </message>
    <message>
        <source>Columns of the file</source>
        <comment>2868</comment>
        <translation>Colonne del file</translation>
    </message>
    <message>
        <source>Column</source>
        <comment>2869</comment>
        <translation>Colonna</translation>
    </message>
    <message>
        <source>Imported as</source>
        <comment>2870</comment>
        <translation>Importata come</translation>
    </message>
    <message>
        <source>Fax numbers go to:</source>
        <comment>2871</comment>
        <translation>I numeri di fax vanno in:</translation>
    </message>
    <message>
        <source>Not imported</source>
        <comment>2872</comment>
        <translation>Non importato</translation>
    </message>
    <message>
        <source>Fax entries of the Printer Address Book</source>
        <comment>2873</comment>
        <translation>Voci fax della rubrica stampante</translation>
    </message>
    <message>
        <source>PC Fax Address Book</source>
        <comment>2874</comment>
        <translation>Rubrica fax PC</translation>
    </message>
    <message>
        <source>E-mail addresses go to the e-mail entries of the Printer Address Book</source>
        <comment>2875</comment>
        <translation>Gli indirizzi e-mail vanno nelle voci e-mail della rubrica stampante</translation>
    </message>
    <message>
        <source>Use another phone number when a contact has no fax number</source>
        <comment>2876</comment>
        <translation>Usa un altro numero di telefono se un contatto non ha un numero di fax</translation>
    </message>
    <message>
        <source>Entries with the same name and number or address:</source>
        <comment>2877</comment>
        <translation>Voci con lo stesso nome e lo stesso numero o indirizzo:</translation>
    </message>
    <message>
        <source>Skip</source>
        <comment>2878</comment>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>Replace</source>
        <comment>2879</comment>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Preview: the first rows as they will be stored</source>
        <comment>2880</comment>
        <translation>Anteprima: le prime righe come verranno memorizzate</translation>
    </message>
    <message>
        <source>Book</source>
        <comment>2881</comment>
        <translation>Rubrica</translation>
    </message>
    <message>
        <source>Number / Address</source>
        <comment>2882</comment>
        <translation>Numero / indirizzo</translation>
    </message>
    <message>
        <source>Result</source>
        <comment>2883</comment>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>Added</source>
        <comment>2884</comment>
        <translation>Aggiunta</translation>
    </message>
    <message>
        <source>Replaced</source>
        <comment>2885</comment>
        <translation>Sostituita</translation>
    </message>
    <message>
        <source>Already in the book</source>
        <comment>2886</comment>
        <translation>Già nella rubrica</translation>
    </message>
    <message>
        <source>Skipped: %s</source>
        <comment>2887</comment>
        <translation>Ignorata: %s</translation>
    </message>
    <message>
        <source>Importing contacts...</source>
        <comment>2888</comment>
        <translation>Importazione dei contatti...</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <comment>2889</comment>
        <translation>&amp;Importa</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <comment>2890</comment>
        <translation>Codifica:</translation>
    </message>
    <message>
        <source>Contact files (*.vcf *.vcard *.csv *.txt);;vCard files (*.vcf *.vcard);;CSV files (*.csv *.txt);;All files (*)</source>
        <comment>2891</comment>
        <translation>File di contatti (*.vcf *.vcard *.csv *.txt);;File vCard (*.vcf *.vcard);;File CSV (*.csv *.txt);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>vCard files (*.vcf)</source>
        <comment>2892</comment>
        <translation>File vCard (*.vcf)</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <comment>2893</comment>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Entries to export or print</source>
        <comment>2894</comment>
        <translation>Voci da esportare o stampare</translation>
    </message>
    <message>
        <source>The shown book (%d entries)</source>
        <comment>2895</comment>
        <translation>La rubrica visualizzata (%d voci)</translation>
    </message>
    <message>
        <source>The selected entries (%d)</source>
        <comment>2896</comment>
        <translation>Le voci selezionate (%d)</translation>
    </message>
    <message>
        <source>contacts</source>
        <comment>2897</comment>
        <translation>contacts</translation>
    </message>
    <message>
        <source>address-book</source>
        <comment>2898</comment>
        <translation>address-book</translation>
    </message>
    <message>
        <source>Printed on %s</source>
        <comment>2899</comment>
        <translation>Stampato il %s</translation>
    </message>
    <message>
        <source>(not imported)</source>
        <comment>2900</comment>
        <translation>(non importato)</translation>
    </message>
    <message>
        <source>Display name</source>
        <comment>2901</comment>
        <translation>Nome visualizzato</translation>
    </message>
    <message>
        <source>First name</source>
        <comment>2902</comment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Middle name</source>
        <comment>2903</comment>
        <translation>Secondo nome</translation>
    </message>
    <message>
        <source>Last name</source>
        <comment>2904</comment>
        <translation>Cognome</translation>
    </message>
    <message>
        <source>Title</source>
        <comment>2905</comment>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Suffix</source>
        <comment>2906</comment>
        <translation>Suffisso</translation>
    </message>
    <message>
        <source>Company</source>
        <comment>2907</comment>
        <translation>Azienda</translation>
    </message>
    <message>
        <source>Business fax</source>
        <comment>2908</comment>
        <translation>Fax ufficio</translation>
    </message>
    <message>
        <source>Home fax</source>
        <comment>2909</comment>
        <translation>Fax abitazione</translation>
    </message>
    <message>
        <source>Other fax</source>
        <comment>2910</comment>
        <translation>Altro fax</translation>
    </message>
    <message>
        <source>Business phone</source>
        <comment>2911</comment>
        <translation>Telefono ufficio</translation>
    </message>
    <message>
        <source>Home phone</source>
        <comment>2912</comment>
        <translation>Telefono abitazione</translation>
    </message>
    <message>
        <source>Mobile phone</source>
        <comment>2913</comment>
        <translation>Cellulare</translation>
    </message>
    <message>
        <source>Other phone</source>
        <comment>2914</comment>
        <translation>Altro telefono</translation>
    </message>
    <message>
        <source>E-mail address</source>
        <comment>2915</comment>
        <translation>Indirizzo e-mail</translation>
    </message>
    <message>
        <source>Notes</source>
        <comment>2916</comment>
        <translation>Note</translation>
    </message>
    <message>
        <source>Categories</source>
        <comment>2917</comment>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Phone (kind in another column)</source>
        <comment>2918</comment>
        <translation>Telefono (tipo in un'altra colonna)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>2919</comment>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>2920</comment>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>UTF-8</source>
        <comment>2921</comment>
        <translation>UTF-8</translation>
    </message>
    <message>
        <source>UTF-8 with byte order mark</source>
        <comment>2922</comment>
        <translation>UTF-8 con indicatore dell'ordine dei byte</translation>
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
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <source>the folder cannot be written to</source>
        <comment>3151</comment>
        <translation>impossibile scrivere nella cartella</translation>
    </message>
    <message>
        <source>no such folder</source>
        <comment>3152</comment>
        <translation>la cartella non esiste</translation>
    </message>
    <message>
        <source>not a backup file of the Printer Address Book</source>
        <comment>3153</comment>
        <translation>non è un file di backup della rubrica stampante</translation>
    </message>
    <message>
        <source>and %d more devices</source>
        <comment>3200</comment>
        <translation>e altri %d dispositivi</translation>
    </message>
    <message>
        <source>Changes to Distribute</source>
        <comment>3201</comment>
        <translation>Modifiche da distribuire</translation>
    </message>
    <message>
        <source>The address book to distribute differs from the one in %s as follows:</source>
        <comment>3202</comment>
        <translation>La rubrica da distribuire differisce da quella di %s come segue:</translation>
    </message>
    <message>
        <source>Unable to create the Scan Service User.</source>
        <comment>11318</comment>
        <translation>Impossibile creare l'utente del servizio di scansione.</translation>
    </message>
    <message>
        <source>Unable to share the folder.</source>
        <comment>11319</comment>
        <translation>Impossibile condividere la cartella.</translation>
    </message>
    <message>
        <source>Unable to disable folder sharing.</source>
        <comment>11332</comment>
        <translation>Impossibile disattivare la condivisione della cartella.</translation>
    </message>
    <message>
        <source>The folder sharing has been disabled.</source>
        <comment>11409</comment>
        <translation>La condivisione della cartella è stata disattivata.</translation>
    </message>
    <message>
        <source>Account for the scanner to save the scanned images to PC</source>
        <comment>11501</comment>
        <translation>Account con cui lo scanner salva le immagini acquisite sul PC</translation>
    </message>
    <message>
        <source>Sharing for the scanner to save the scanned images to PC</source>
        <comment>11502</comment>
        <translation>Condivisione in cui lo scanner salva le immagini acquisite sul PC</translation>
    </message>
    <message>
        <source>
Save All</source>
        <comment>32777</comment>
        <translation>
Salva tutto</translation>
    </message>
    <message>
        <source>
Delete</source>
        <comment>32783</comment>
        <translation>
Elimina</translation>
    </message>
    <message>
        <source>
Edit</source>
        <comment>32806</comment>
        <translation>
Modifica</translation>
    </message>
    <message>
        <source>
New (Printer Address Book)</source>
        <comment>32816</comment>
        <translation>
Nuovo (rubrica stampante)</translation>
    </message>
    <message>
        <source>
New (PC Fax Address Book)</source>
        <comment>32817</comment>
        <translation>
Nuovo (rubrica fax PC)</translation>
    </message>
    <message>
        <source>
Import Contacts</source>
        <comment>33100</comment>
        <translation>
Importa contatti</translation>
    </message>
    <message>
        <source>
Export as vCard</source>
        <comment>33101</comment>
        <translation>
Esporta come vCard</translation>
    </message>
    <message>
        <source>
Print</source>
        <comment>33102</comment>
        <translation>
Stampa</translation>
    </message>
    <message>
        <source>
Export as PDF</source>
        <comment>33103</comment>
        <translation>
Esporta come PDF</translation>
    </message>
    <message>
        <source>Address Book Editor</source>
        <comment>57344</comment>
        <translation>Editor della rubrica</translation>
    </message>
    <message>
        <source>
Copy</source>
        <comment>57634</comment>
        <translation>
Copia</translation>
    </message>
    <message>
        <source>
Search</source>
        <comment>57636</comment>
        <translation>
Cerca</translation>
    </message>
    <message>
        <source>
Paste</source>
        <comment>57637</comment>
        <translation>
Incolla</translation>
    </message>
    <message>
        <source>
Undo</source>
        <comment>57643</comment>
        <translation>
Annulla</translation>
    </message>
    <message>
        <source>
Redo</source>
        <comment>57644</comment>
        <translation>
Ripeti</translation>
    </message>
    <message>
        <source>Address Books</source>
        <comment>61204</comment>
        <translation>Rubriche</translation>
    </message>
    <message>
        <source>Printer Address Book</source>
        <comment>61205</comment>
        <translation>Rubrica stampante</translation>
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
        <translation>Rubrica fax PC</translation>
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
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Register / Group</source>
        <comment>61214</comment>
        <translation>Voce / Gruppo</translation>
    </message>
    <message>
        <source>ID</source>
        <comment>61215</comment>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>61216</comment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Register / Group Information</source>
        <comment>61217</comment>
        <translation>Informazioni voce / gruppo</translation>
    </message>
    <message>
        <source>Updated On</source>
        <comment>61218</comment>
        <translation>Aggiornato il</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <comment>61219</comment>
        <translation>Numero di telefono</translation>
    </message>
    <message>
        <source>EMail Address</source>
        <comment>61220</comment>
        <translation>Indirizzo e-mail</translation>
    </message>
    <message>
        <source>Server Type</source>
        <comment>61221</comment>
        <translation>Tipo di server</translation>
    </message>
    <message>
        <source>Server Name / IP Address</source>
        <comment>61222</comment>
        <translation>Nome server / indirizzo IP</translation>
    </message>
    <message>
        <source>Share Name</source>
        <comment>61223</comment>
        <translation>Nome condivisione</translation>
    </message>
    <message>
        <source>Path</source>
        <comment>61224</comment>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>Login Name</source>
        <comment>61225</comment>
        <translation>Nome di accesso</translation>
    </message>
    <message>
        <source>Port Number</source>
        <comment>61226</comment>
        <translation>Numero di porta</translation>
    </message>
    <message>
        <source>Company</source>
        <comment>61227</comment>
        <translation>Azienda</translation>
    </message>
    <message>
        <source>Note</source>
        <comment>61228</comment>
        <translation>Note</translation>
    </message>
    <message>
        <source>PC Fax Speed Dial - %s</source>
        <comment>61232</comment>
        <translation>Selezione rapida fax PC - %s</translation>
    </message>
    <message>
        <source>PC Fax Group Dial - %s</source>
        <comment>61234</comment>
        <translation>Selezione di gruppo fax PC - %s</translation>
    </message>
    <message>
        <source>Speed Dial - %03d : %s</source>
        <comment>61236</comment>
        <translation>Selezione rapida - %03d : %s</translation>
    </message>
    <message>
        <source>Group Dial - %03d : %s</source>
        <comment>61238</comment>
        <translation>Selezione di gruppo - %03d : %s</translation>
    </message>
    <message>
        <source>EMail Address - %03d : %s</source>
        <comment>61240</comment>
        <translation>Indirizzo e-mail - %03d : %s</translation>
    </message>
    <message>
        <source>Group Address - %03d : %s</source>
        <comment>61241</comment>
        <translation>Indirizzo di gruppo - %03d : %s</translation>
    </message>
    <message>
        <source>Server Address - %03d : %s</source>
        <comment>61242</comment>
        <translation>Indirizzo server - %03d : %s</translation>
    </message>
    <message>
        <source>Address Book has been updated. 
Do you want to save changes?</source>
        <comment>61243</comment>
        <translation>La rubrica è stata modificata. 
Salvare le modifiche?</translation>
    </message>
    <message>
        <source>Version %s</source>
        <comment>61244</comment>
        <translation>Versione %s</translation>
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
        <translation>Nome del gruppo</translation>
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
        <translation>Questa voce è membro di:</translation>
    </message>
    <message>
        <source>Members in Group :</source>
        <comment>61264</comment>
        <translation>Membri del gruppo:</translation>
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
        <translation>Appartenenza attuale</translation>
    </message>
    <message>
        <source>Address Book Data for KORVA MF(*.sad)|*.sad|All Files (*.*)|*.*||</source>
        <comment>61270</comment>
        <translation>Dati rubrica per KORVA MF(*.sad)|*.sad|Tutti i file (*.*)|*.*||</translation>
    </message>
    <message>
        <source>Entry Data: %d</source>
        <comment>61271</comment>
        <translation>Dati voci: %d</translation>
    </message>
    <message>
        <source>, SAD File Name %s</source>
        <comment>61272</comment>
        <translation>, nome file SAD %s</translation>
    </message>
    <message>
        <source>New</source>
        <comment>61273</comment>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>CSV File (*.csv)|*.csv|All Files (*.*)|*.*||</source>
        <comment>61274</comment>
        <translation>File CSV (*.csv)|*.csv|Tutti i file (*.*)|*.*||</translation>
    </message>
    <message>
        <source>csv</source>
        <comment>61276</comment>
        <translation>csv</translation>
    </message>
    <message>
        <source>There are %d entries.</source>
        <comment>61278</comment>
        <translation>Sono presenti %d voci.</translation>
    </message>
    <message>
        <source>Confirm members of %s and press OK to save.</source>
        <comment>61279</comment>
        <translation>Verificare i membri di %s e premere OK per salvare.</translation>
    </message>
    <message>
        <source>Copy - %s</source>
        <comment>61280</comment>
        <translation>Copia - %s</translation>
    </message>
    <message>
        <source>Copy (%d) - %s</source>
        <comment>61281</comment>
        <translation>Copia (%d) - %s</translation>
    </message>
    <message>
        <source>Invalid characters in %s.</source>
        <comment>61282</comment>
        <translation>Caratteri non validi in %s.</translation>
    </message>
    <message>
        <source>You can only use alphanumeric(a-z A-Z 0-9) characters and symbols.</source>
        <comment>61283</comment>
        <translation>È possibile usare solo caratteri alfanumerici (a-z A-Z 0-9) e simboli.</translation>
    </message>
    <message>
        <source>You can only use alphanumeric characters(a-z A-Z 0-9) and symbols(@ . ! # $ % &amp; ' * + - / = ? ^ _ ` { | } ~).</source>
        <comment>61284</comment>
        <translation>È possibile usare solo caratteri alfanumerici (a-z A-Z 0-9) e i simboli (@ . ! # $ % &amp; ' * + - / = ? ^ _ ` { | } ~).</translation>
    </message>
    <message>
        <source>You can only use alphanumeric characters and symbols(- . :).</source>
        <comment>61285</comment>
        <translation>È possibile usare solo caratteri alfanumerici e i simboli (- . :).</translation>
    </message>
    <message>
        <source>Do you want to cancel changes and retrieve updated device information?</source>
        <comment>61286</comment>
        <translation>Annullare le modifiche e recuperare le informazioni aggiornate dal dispositivo?</translation>
    </message>
    <message>
        <source>&amp;List of Selectable Registers :</source>
        <comment>61290</comment>
        <translation>E&amp;lenco delle voci selezionabili:</translation>
    </message>
    <message>
        <source>&amp;Members in Group :</source>
        <comment>61291</comment>
        <translation>&amp;Membri del gruppo:</translation>
    </message>
    <message>
        <source>&amp;List of Selectable Groups :</source>
        <comment>61292</comment>
        <translation>E&amp;lenco dei gruppi selezionabili:</translation>
    </message>
    <message>
        <source>Any of these words</source>
        <comment>61294</comment>
        <translation>Una qualsiasi di queste parole</translation>
    </message>
    <message>
        <source>All of these words</source>
        <comment>61295</comment>
        <translation>Tutte queste parole</translation>
    </message>
    <message>
        <source>None of these words</source>
        <comment>61296</comment>
        <translation>Nessuna di queste parole</translation>
    </message>
    <message>
        <source>Start with these words</source>
        <comment>61297</comment>
        <translation>Inizia con queste parole</translation>
    </message>
    <message>
        <source>End with these words</source>
        <comment>61298</comment>
        <translation>Termina con queste parole</translation>
    </message>
    <message>
        <source>Invalid Login Password.
Please re-enter.</source>
        <comment>61299</comment>
        <translation>Password di accesso non valida.
Immetterla di nuovo.</translation>
    </message>
    <message>
        <source>The specified ID already exists. Do you want to overwrite?</source>
        <comment>61300</comment>
        <translation>L'ID specificato esiste già. Sovrascriverlo?</translation>
    </message>
    <message>
        <source>This Entry is a member &amp;of :</source>
        <comment>61301</comment>
        <translation>Questa voce è membro &amp;di:</translation>
    </message>
    <message>
        <source>, Group Data: %d</source>
        <comment>61302</comment>
        <translation>, dati gruppi: %d</translation>
    </message>
    <message>
        <source>Computer Folder Settings</source>
        <comment>61303</comment>
        <translation>Impostazioni cartella del computer</translation>
    </message>
    <message>
        <source>Enter information of the folder where scanned documents will be saved in.</source>
        <comment>61304</comment>
        <translation>Immettere le informazioni sulla cartella in cui verranno salvati i documenti acquisiti.</translation>
    </message>
    <message>
        <source>Computer Folder User Settings</source>
        <comment>61305</comment>
        <translation>Impostazioni utente cartella del computer</translation>
    </message>
    <message>
        <source>Set up Login Name and Login Password for the scanner to access to your PC to save the scanned documents in the selected folder.</source>
        <comment>61306</comment>
        <translation>Impostare il nome di accesso e la password di accesso con cui lo scanner accede al PC per salvare i documenti acquisiti nella cartella selezionata.</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <comment>61307</comment>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>A new address will be created. Confirm below settings and press Finish.</source>
        <comment>61308</comment>
        <translation>Verrà creato un nuovo indirizzo. Verificare le impostazioni seguenti e premere Fine.</translation>
    </message>
    <message>
        <source>Import has been completed.</source>
        <comment>61309</comment>
        <translation>Importazione completata.</translation>
    </message>
    <message>
        <source>Backup File for KORVA MF(*.sbk)|*.sbk|All Files (*.*)|*.*||</source>
        <comment>61312</comment>
        <translation>File di backup per KORVA MF(*.sbk)|*.sbk|Tutti i file (*.*)|*.*||</translation>
    </message>
    <message>
        <source>sbk</source>
        <comment>61313</comment>
        <translation>sbk</translation>
    </message>
    <message>
        <source>Cannot read the file.</source>
        <comment>61314</comment>
        <translation>Impossibile leggere il file.</translation>
    </message>
    <message>
        <source>Cannot write in the file.</source>
        <comment>61315</comment>
        <translation>Impossibile scrivere nel file.</translation>
    </message>
    <message>
        <source>Backup has been completed.</source>
        <comment>61316</comment>
        <translation>Backup completato.</translation>
    </message>
    <message>
        <source>Shared Folder</source>
        <comment>61318</comment>
        <translation>Cartella condivisa</translation>
    </message>
    <message>
        <source>Login Password</source>
        <comment>61319</comment>
        <translation>Password di accesso</translation>
    </message>
    <message>
        <source>Auto Share</source>
        <comment>61320</comment>
        <translation>Condivisione automatica</translation>
    </message>
    <message>
        <source>Folder to Share</source>
        <comment>61321</comment>
        <translation>Cartella da condividere</translation>
    </message>
    <message>
        <source>Scan Service User</source>
        <comment>61322</comment>
        <translation>Utente del servizio di scansione</translation>
    </message>
    <message>
        <source>********</source>
        <comment>61324</comment>
        <translation>********</translation>
    </message>
    <message>
        <source>On</source>
        <comment>61326</comment>
        <translation>Attivato</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>61327</comment>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Create and Use</source>
        <comment>61328</comment>
        <translation>Crea e usa</translation>
    </message>
    <message>
        <source>On</source>
        <comment>61329</comment>
        <translation>Attivato</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>61330</comment>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Incorrect Login Password. 
Please re-enter.</source>
        <comment>61332</comment>
        <translation>Password di accesso errata. 
Immetterla di nuovo.</translation>
    </message>
    <message>
        <source>You cannot specify a shared folder when its Computer Shared Name exceeds 32 bytes.</source>
        <comment>61333</comment>
        <translation>Non è possibile specificare una cartella condivisa il cui nome di condivisione sul computer supera i 32 byte.</translation>
    </message>
    <message>
        <source>You can only use numeric characters(0-9) and symbols(* # : = -).</source>
        <comment>61341</comment>
        <translation>È possibile usare solo cifre (0-9) e i simboli (* # : = -).</translation>
    </message>
    <message>
        <source>Please specify the number within the range from %d to %d.</source>
        <comment>61342</comment>
        <translation>Specificare un numero compreso tra %d e %d.</translation>
    </message>
    <message>
        <source>The value of %s is illegal.</source>
        <comment>61343</comment>
        <translation>Il valore di %s non è valido.</translation>
    </message>
    <message>
        <source>Please specify Port Number within the range from 139, 445 or 5000 to 65535 when you specify Computer (SMB) for Server Type.</source>
        <comment>61344</comment>
        <translation>Quando il tipo di server è Computer (SMB), specificare come numero di porta 139, 445 oppure un valore da 5000 a 65535.</translation>
    </message>
    <message>
        <source>Please specify Port Number within the range from 21 or 5000 to 65535 when you specify Server (FTP) for Server Type.</source>
        <comment>61345</comment>
        <translation>Quando il tipo di server è Server (FTP), specificare come numero di porta 21 oppure un valore da 5000 a 65535.</translation>
    </message>
    <message>
        <source>Export has been completed.</source>
        <comment>61347</comment>
        <translation>Esportazione completata.</translation>
    </message>
    <message>
        <source>Restore has been completed.</source>
        <comment>61348</comment>
        <translation>Ripristino completato.</translation>
    </message>
    <message>
        <source>Unable to connect to the device.
The cable may be disconnected, or the power may be off.</source>
        <comment>61349</comment>
        <translation>Impossibile connettersi al dispositivo.
Il cavo potrebbe essere scollegato o l'alimentazione potrebbe essere spenta.</translation>
    </message>
    <message>
        <source>Group</source>
        <comment>61350</comment>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>   </source>
        <comment>61351</comment>
        <translation>   </translation>
    </message>
    <message>
        <source>&amp;File</source>
        <comment>12800001</comment>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <comment>12800002</comment>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>12800003</comment>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <comment>12800004</comment>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <comment>12800005</comment>
        <translation>&amp;Barra degli strumenti</translation>
    </message>
    <message>
        <source>S&amp;ort</source>
        <comment>12800006</comment>
        <translation>&amp;Ordina</translation>
    </message>
    <message>
        <source>&amp;Tool</source>
        <comment>12800007</comment>
        <translation>S&amp;trumenti</translation>
    </message>
    <message>
        <source>New (&amp;Printer Address Book)</source>
        <comment>12800008</comment>
        <translation>Nuovo (&amp;rubrica stampante)</translation>
    </message>
    <message>
        <source>&amp;Fax</source>
        <comment>12800009</comment>
        <translation>Fa&amp;x</translation>
    </message>
    <message>
        <source>&amp;EMail</source>
        <comment>12800010</comment>
        <translation>&amp;E-mail</translation>
    </message>
    <message>
        <source>New (P&amp;C Fax Address Book)</source>
        <comment>12800011</comment>
        <translation>Nuovo (rubrica fax &amp;PC)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>12800012</comment>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>&amp;Check for Updated Information</source>
        <comment>12832771</comment>
        <translation>&amp;Verifica informazioni aggiornate</translation>
    </message>
    <message>
        <source>&amp;New PC Fax Address Book File...	Ctrl+N</source>
        <comment>12832772</comment>
        <translation>&amp;Nuovo file rubrica fax PC...	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open PC Fax Address Book File...	Ctrl+O</source>
        <comment>12832773</comment>
        <translation>&amp;Apri file rubrica fax PC...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <comment>12832774</comment>
        <translation>&amp;Importa...</translation>
    </message>
    <message>
        <source>Save &amp;All	Ctrl+S</source>
        <comment>12832777</comment>
        <translation>Salva tutt&amp;o	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;PC Fax Address Book</source>
        <comment>12832778</comment>
        <translation>Salva rubrica fax &amp;PC</translation>
    </message>
    <message>
        <source>Save P&amp;rinter Address Book</source>
        <comment>12832779</comment>
        <translation>Salva &amp;rubrica stampante</translation>
    </message>
    <message>
        <source>Save &amp;PC Fax Address Book as...</source>
        <comment>12832780</comment>
        <translation>Salva rubrica fax PC con no&amp;me...</translation>
    </message>
    <message>
        <source>En&amp;vironmental Settings...</source>
        <comment>12832781</comment>
        <translation>Imposta&amp;zioni ambiente...</translation>
    </message>
    <message>
        <source>&amp;Delete	Delete</source>
        <comment>12832783</comment>
        <translation>&amp;Elimina	Delete</translation>
    </message>
    <message>
        <source>&amp;Standard</source>
        <comment>12832785</comment>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>S&amp;earch</source>
        <comment>12832786</comment>
        <translation>&amp;Ricerca</translation>
    </message>
    <message>
        <source>&amp;Customize View...</source>
        <comment>12832788</comment>
        <translation>&amp;Personalizza visualizzazione...</translation>
    </message>
    <message>
        <source>T&amp;ype</source>
        <comment>12832789</comment>
        <translation>&amp;Tipo</translation>
    </message>
    <message>
        <source>Register / Gro&amp;up</source>
        <comment>12832790</comment>
        <translation>Voce / Gr&amp;uppo</translation>
    </message>
    <message>
        <source>&amp;ID</source>
        <comment>12832791</comment>
        <translation>&amp;ID</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <comment>12832792</comment>
        <translation>&amp;Nome</translation>
    </message>
    <message>
        <source>Register / Group In&amp;formation</source>
        <comment>12832793</comment>
        <translation>In&amp;formazioni voce / gruppo</translation>
    </message>
    <message>
        <source>Co&amp;mpany</source>
        <comment>12832794</comment>
        <translation>&amp;Azienda</translation>
    </message>
    <message>
        <source>No&amp;te</source>
        <comment>12832795</comment>
        <translation>N&amp;ote</translation>
    </message>
    <message>
        <source>Se&amp;rver Type</source>
        <comment>12832796</comment>
        <translation>Tipo &amp;di server</translation>
    </message>
    <message>
        <source>&amp;Share Name</source>
        <comment>12832797</comment>
        <translation>Nome &amp;condivisione</translation>
    </message>
    <message>
        <source>Upd&amp;ated On</source>
        <comment>12832798</comment>
        <translation>A&amp;ggiornato il</translation>
    </message>
    <message>
        <source>&amp;Phone Number</source>
        <comment>12832799</comment>
        <translation>Numero di te&amp;lefono</translation>
    </message>
    <message>
        <source>&amp;EMail Address</source>
        <comment>12832800</comment>
        <translation>Indirizzo &amp;e-mail</translation>
    </message>
    <message>
        <source>Ser&amp;ver Name / IP Address</source>
        <comment>12832801</comment>
        <translation>Nome ser&amp;ver / indirizzo IP</translation>
    </message>
    <message>
        <source>Pat&amp;h</source>
        <comment>12832802</comment>
        <translation>&amp;Percorso</translation>
    </message>
    <message>
        <source>&amp;Login Name</source>
        <comment>12832803</comment>
        <translation>Nome di acce&amp;sso</translation>
    </message>
    <message>
        <source>P&amp;ort Number</source>
        <comment>12832804</comment>
        <translation>Nu&amp;mero di porta</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <comment>12832806</comment>
        <translation>&amp;Modifica...</translation>
    </message>
    <message>
        <source>EMail &amp;Message Settings...</source>
        <comment>12832807</comment>
        <translation>Impostazioni messaggio &amp;e-mail...</translation>
    </message>
    <message>
        <source>&amp;Server...</source>
        <comment>12832808</comment>
        <translation>&amp;Server...</translation>
    </message>
    <message>
        <source>New &amp;Entry...</source>
        <comment>12832809</comment>
        <translation>Nuova &amp;voce...</translation>
    </message>
    <message>
        <source>New &amp;Group...</source>
        <comment>12832810</comment>
        <translation>Nuovo &amp;gruppo...</translation>
    </message>
    <message>
        <source>New &amp;Entry...</source>
        <comment>12832812</comment>
        <translation>Nuova &amp;voce...</translation>
    </message>
    <message>
        <source>New &amp;Group...</source>
        <comment>12832813</comment>
        <translation>Nuovo &amp;gruppo...</translation>
    </message>
    <message>
        <source>New &amp;Entry...</source>
        <comment>12832814</comment>
        <translation>Nuova &amp;voce...</translation>
    </message>
    <message>
        <source>New &amp;Group...</source>
        <comment>12832815</comment>
        <translation>Nuovo &amp;gruppo...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <comment>12832848</comment>
        <translation>Espo&amp;rta...</translation>
    </message>
    <message>
        <source>&amp;Backup Printer Address Book...</source>
        <comment>12832861</comment>
        <translation>&amp;Backup rubrica stampante...</translation>
    </message>
    <message>
        <source>&amp;Restore Printer Address Book...</source>
        <comment>12832862</comment>
        <translation>Ri&amp;pristina rubrica stampante...</translation>
    </message>
    <message>
        <source>Connect to Ano&amp;ther Device...</source>
        <comment>12832865</comment>
        <translation>Connetti a un a&amp;ltro dispositivo...</translation>
    </message>
    <message>
        <source>Distrib&amp;ute Address Book...</source>
        <comment>12832867</comment>
        <translation>Distrib&amp;uisci rubrica...</translation>
    </message>
    <message>
        <source>I&amp;mport Contacts (vCard, CSV)...</source>
        <comment>12833100</comment>
        <translation>Importa &amp;contatti (vCard, CSV)...</translation>
    </message>
    <message>
        <source>Export as vCar&amp;d...</source>
        <comment>12833101</comment>
        <translation>Esporta come vCar&amp;d...</translation>
    </message>
    <message>
        <source>Print Address Boo&amp;k...	Ctrl+P</source>
        <comment>12833102</comment>
        <translation>S&amp;tampa rubrica...	Ctrl+P</translation>
    </message>
    <message>
        <source>Export as PD&amp;F...</source>
        <comment>12833103</comment>
        <translation>Esporta come PD&amp;F...</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <comment>12857634</comment>
        <translation>C&amp;opia	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Search...	Ctrl+F</source>
        <comment>12857636</comment>
        <translation>&amp;Cerca...	Ctrl+F</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <comment>12857637</comment>
        <translation>&amp;Incolla	Ctrl+V</translation>
    </message>
    <message>
        <source>Select &amp;All	Ctrl+A</source>
        <comment>12857642</comment>
        <translation>&amp;Seleziona tutto	Ctrl+A</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <comment>12857643</comment>
        <translation>&amp;Annulla	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <comment>12857644</comment>
        <translation>&amp;Ripeti	Ctrl+Y</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <comment>12857664</comment>
        <translation>&amp;Informazioni su</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>12857665</comment>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Help	F1</source>
        <comment>12857670</comment>
        <translation>&amp;Guida	F1</translation>
    </message>
    <message>
        <source>Status &amp;Bar</source>
        <comment>12859393</comment>
        <translation>Barra di s&amp;tato</translation>
    </message>
    <message>
        <source>Save All</source>
        <comment>13832777</comment>
        <translation>Salva tutto</translation>
    </message>
    <message>
        <source>Save PC Fax Address Book</source>
        <comment>13832778</comment>
        <translation>Salva rubrica fax PC</translation>
    </message>
    <message>
        <source>Save Printer Address Book</source>
        <comment>13832779</comment>
        <translation>Salva rubrica stampante</translation>
    </message>
    <message>
        <source>New (Printer Address Book)</source>
        <comment>13900001</comment>
        <translation>Nuovo (rubrica stampante)</translation>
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
        <translation>Nuova voce...</translation>
    </message>
    <message>
        <source>New Group...</source>
        <comment>13932813</comment>
        <translation>Nuovo gruppo...</translation>
    </message>
    <message>
        <source>New Entry...</source>
        <comment>13932814</comment>
        <translation>Nuova voce...</translation>
    </message>
    <message>
        <source>New Group...</source>
        <comment>13932815</comment>
        <translation>Nuovo gruppo...</translation>
    </message>
    <message>
        <source>New (PC Fax Address Book)</source>
        <comment>14000001</comment>
        <translation>Nuovo (rubrica fax PC)</translation>
    </message>
    <message>
        <source>New Entry...</source>
        <comment>14032809</comment>
        <translation>Nuova voce...</translation>
    </message>
    <message>
        <source>New Group...</source>
        <comment>14032810</comment>
        <translation>Nuovo gruppo...</translation>
    </message>
    <message>
        <source>Dummy</source>
        <comment>14365535</comment>
        <translation>Dummy</translation>
    </message>
    <message>
        <source>Search...</source>
        <comment>17157636</comment>
        <translation>Cerca...</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>17157637</comment>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Select All</source>
        <comment>17157642</comment>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>17232783</comment>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Edit...</source>
        <comment>17232806</comment>
        <translation>Modifica...</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>17257634</comment>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Search...</source>
        <comment>17257636</comment>
        <translation>Cerca...</translation>
    </message>
    <message>
        <source>Select All</source>
        <comment>17257642</comment>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>New (Printer Address Book)</source>
        <comment>17400001</comment>
        <translation>Nuovo (rubrica stampante)</translation>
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
        <translation>Nuova voce...</translation>
    </message>
    <message>
        <source>New Group...</source>
        <comment>17432813</comment>
        <translation>Nuovo gruppo...</translation>
    </message>
    <message>
        <source>New Entry...</source>
        <comment>17432814</comment>
        <translation>Nuova voce...</translation>
    </message>
    <message>
        <source>New Group...</source>
        <comment>17432815</comment>
        <translation>Nuovo gruppo...</translation>
    </message>
    <message>
        <source>New</source>
        <comment>17500001</comment>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>17757637</comment>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>EMail Message Settings...</source>
        <comment>17832807</comment>
        <translation>Impostazioni messaggio e-mail...</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>17857637</comment>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>New...</source>
        <comment>17932808</comment>
        <translation>Nuovo...</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>17957637</comment>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>New (PC Fax Address Book)</source>
        <comment>18000001</comment>
        <translation>Nuovo (rubrica fax PC)</translation>
    </message>
    <message>
        <source>New Entry...</source>
        <comment>18032809</comment>
        <translation>Nuova voce...</translation>
    </message>
    <message>
        <source>New Group...</source>
        <comment>18032810</comment>
        <translation>Nuovo gruppo...</translation>
    </message>
    <message>
        <source>About %s</source>
        <comment>1010000000</comment>
        <translation>Informazioni su %s</translation>
    </message>
    <message>
        <source>KORVA Corporation</source>
        <comment>1010001017</comment>
        <translation>KORVA Corporation</translation>
    </message>
    <message>
        <source>Environmental Settings</source>
        <comment>1013000000</comment>
        <translation>Impostazioni ambiente</translation>
    </message>
    <message>
        <source>Start from the next available &amp;smallest Speed Dial ID</source>
        <comment>1013001006</comment>
        <translation>Inizia dal più &amp;piccolo ID di selezione rapida libero</translation>
    </message>
    <message>
        <source>Start from the next available &amp;largest Speed Dial ID</source>
        <comment>1013001007</comment>
        <translation>Inizia dal più gra&amp;nde ID di selezione rapida libero</translation>
    </message>
    <message>
        <source>Real-&amp;time</source>
        <comment>1013001026</comment>
        <translation>In &amp;tempo reale</translation>
    </message>
    <message>
        <source>Press &amp;Enter to Start</source>
        <comment>1013001027</comment>
        <translation>Premere &amp;Invio per avviare</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <comment>1013001088</comment>
        <translation>&amp;Reimposta</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1013065531</comment>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>Show the connection dialog and the connection caution again at the next start.</source>
        <comment>1013065532</comment>
        <translation>Mostra di nuovo la finestra di connessione e l'avviso di connessione al prossimo avvio.</translation>
    </message>
    <message>
        <source>&amp;Do not show this message again</source>
        <comment>1013065533</comment>
        <translation>Non &amp;mostrare più questo messaggio</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>1013065534</comment>
        <translation>Ricerca</translation>
    </message>
    <message>
        <source>New Speed Dial Assignment</source>
        <comment>1013065535</comment>
        <translation>Assegnazione nuove selezioni rapide</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>1013100000</comment>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>1013100002</comment>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>&amp;Index :</source>
        <comment>1013101008</comment>
        <translation>&amp;Indice:</translation>
    </message>
    <message>
        <source>&amp;Search Options :</source>
        <comment>1013101010</comment>
        <translation>&amp;Opzioni di ricerca:</translation>
    </message>
    <message>
        <source>Search from</source>
        <comment>1013101012</comment>
        <translation>Direzione di ricerca</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <comment>1013101013</comment>
        <translation>Verso l'&amp;alto</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <comment>1013101014</comment>
        <translation>Verso il &amp;basso</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <comment>1013101015</comment>
        <translation>&amp;Cancella</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <comment>1013101016</comment>
        <translation>&amp;Successivo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1013101080</comment>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>Customize View</source>
        <comment>1013200000</comment>
        <translation>Personalizza visualizzazione</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1013200001</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1013200002</comment>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;Select items</source>
        <comment>1013201017</comment>
        <translation>Sele&amp;ziona elementi</translation>
    </message>
    <message>
        <source>&amp;Items to Display</source>
        <comment>1013201018</comment>
        <translation>&amp;Elementi da visualizzare</translation>
    </message>
    <message>
        <source>&amp;Add &gt;&gt;</source>
        <comment>1013201021</comment>
        <translation>&amp;Aggiungi &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Delete</source>
        <comment>1013201022</comment>
        <translation>&lt;&lt; E&amp;limina</translation>
    </message>
    <message>
        <source>Do&amp;wn</source>
        <comment>1013201023</comment>
        <translation>Sposta in &amp;basso</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <comment>1013201024</comment>
        <translation>Sposta in al&amp;to</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <comment>1013201025</comment>
        <translation>&amp;Reimposta</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1013201080</comment>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>EMail Message Settings</source>
        <comment>1013300000</comment>
        <translation>Impostazioni messaggio e-mail</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1013300001</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1013300002</comment>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Default EMail subject line and message body.</source>
        <comment>1013301025</comment>
        <translation>Oggetto e testo predefiniti dei messaggi e-mail.</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1013301080</comment>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>&amp;Message :</source>
        <comment>1013365534</comment>
        <translation>&amp;Messaggio:</translation>
    </message>
    <message>
        <source>&amp;Subject :</source>
        <comment>1013365535</comment>
        <translation>&amp;Oggetto:</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1013500001</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1013500002</comment>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;Speed Dial Number :</source>
        <comment>1013501030</comment>
        <translation>Numero di selezione &amp;rapida:</translation>
    </message>
    <message>
        <source>Spe&amp;cify an Address Number</source>
        <comment>1013501032</comment>
        <translation>Spe&amp;cifica un numero di indirizzo</translation>
    </message>
    <message>
        <source>This Entry is a member &amp;of :</source>
        <comment>1013501037</comment>
        <translation>Questa voce è membro &amp;di:</translation>
    </message>
    <message>
        <source>Group &amp;Membership...</source>
        <comment>1013501039</comment>
        <translation>&amp;Appartenenza ai gruppi...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1013501080</comment>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>&amp;Phone Number :</source>
        <comment>1013565534</comment>
        <translation>Numero di &amp;telefono:</translation>
    </message>
    <message>
        <source>&amp;Name :</source>
        <comment>1013565535</comment>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1013800001</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1013800002</comment>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Delete</source>
        <comment>1013801022</comment>
        <translation>&lt;&lt; &amp;Elimina</translation>
    </message>
    <message>
        <source>&amp;Add &gt;&gt;</source>
        <comment>1013801046</comment>
        <translation>&amp;Aggiungi &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1013801080</comment>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1013900001</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1013900002</comment>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>A&amp;ddress ID :</source>
        <comment>1013901030</comment>
        <translation>&amp;ID indirizzo:</translation>
    </message>
    <message>
        <source>Spe&amp;cify an Address Number</source>
        <comment>1013901032</comment>
        <translation>Spe&amp;cifica un numero di indirizzo</translation>
    </message>
    <message>
        <source>This Entry is a member &amp;of :</source>
        <comment>1013901037</comment>
        <translation>Questa voce è membro &amp;di:</translation>
    </message>
    <message>
        <source>Group &amp;Membership...</source>
        <comment>1013901039</comment>
        <translation>&amp;Appartenenza ai gruppi...</translation>
    </message>
    <message>
        <source>&amp;EMail Address :</source>
        <comment>1013901056</comment>
        <translation>Indirizzo &amp;e-mail:</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1013901080</comment>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>&amp;Name :</source>
        <comment>1013965535</comment>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1014000001</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1014000002</comment>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;Address ID :</source>
        <comment>1014001030</comment>
        <translation>I&amp;D indirizzo:</translation>
    </message>
    <message>
        <source>Spe&amp;cify an Address Number</source>
        <comment>1014001032</comment>
        <translation>Spe&amp;cifica un numero di indirizzo</translation>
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
        <translation>Pr&amp;ocedura guidata computer...</translation>
    </message>
    <message>
        <source>&amp;Use Default Port Number</source>
        <comment>1014001077</comment>
        <translation>&amp;Usa il numero di porta predefinito</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1014001080</comment>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>Po&amp;rt Number :</source>
        <comment>1014065527</comment>
        <translation>Numero di po&amp;rta:</translation>
    </message>
    <message>
        <source>Con&amp;firm Login Password :</source>
        <comment>1014065528</comment>
        <translation>Con&amp;ferma password di accesso:</translation>
    </message>
    <message>
        <source>Login Passw&amp;ord :</source>
        <comment>1014065529</comment>
        <translation>&amp;Password di accesso:</translation>
    </message>
    <message>
        <source>&amp;Login Name :</source>
        <comment>1014065530</comment>
        <translation>Nome di &amp;accesso:</translation>
    </message>
    <message>
        <source>&amp;Path :</source>
        <comment>1014065531</comment>
        <translation>P&amp;ercorso:</translation>
    </message>
    <message>
        <source>S&amp;hare Name :</source>
        <comment>1014065532</comment>
        <translation>Nome condivi&amp;sione:</translation>
    </message>
    <message>
        <source>Server Name / &amp;IP Address :</source>
        <comment>1014065533</comment>
        <translation>Nome server / indirizzo &amp;IP:</translation>
    </message>
    <message>
        <source>Server Type :</source>
        <comment>1014065534</comment>
        <translation>Tipo di server:</translation>
    </message>
    <message>
        <source>&amp;Name :</source>
        <comment>1014065535</comment>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1014100001</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1014100002</comment>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>This Entry is a member &amp;of :</source>
        <comment>1014101037</comment>
        <translation>Questa voce è membro &amp;di:</translation>
    </message>
    <message>
        <source>Group &amp;Membership...</source>
        <comment>1014101039</comment>
        <translation>&amp;Appartenenza ai gruppi...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1014101080</comment>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>N&amp;ote :</source>
        <comment>1014165532</comment>
        <translation>N&amp;ote:</translation>
    </message>
    <message>
        <source>&amp;Company :</source>
        <comment>1014165533</comment>
        <translation>A&amp;zienda:</translation>
    </message>
    <message>
        <source>&amp;Fax Number :</source>
        <comment>1014165534</comment>
        <translation>Numero di &amp;fax:</translation>
    </message>
    <message>
        <source>&amp;Name :</source>
        <comment>1014165535</comment>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1016300001</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1016300002</comment>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Group &amp;Membership...</source>
        <comment>1016301039</comment>
        <translation>&amp;Appartenenza ai gruppi...</translation>
    </message>
    <message>
        <source>G&amp;roup Name :</source>
        <comment>1016301051</comment>
        <translation>Nome del g&amp;ruppo:</translation>
    </message>
    <message>
        <source>M&amp;embers in Group :</source>
        <comment>1016301053</comment>
        <translation>M&amp;embri del gruppo:</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1016301080</comment>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>Unable to connect to the device</source>
        <comment>1016400000</comment>
        <translation>Impossibile connettersi al dispositivo</translation>
    </message>
    <message>
        <source>&amp;Do not show this message again.</source>
        <comment>1016401031</comment>
        <translation>&amp;Non mostrare più questo messaggio.</translation>
    </message>
    <message>
        <source>Unable to retrieve address data from the device.
The cable may be disconnected, or the power may be off.
Only PC Fax Address Book will be shown.</source>
        <comment>1016465535</comment>
        <translation>Impossibile recuperare i dati degli indirizzi dal dispositivo.
Il cavo potrebbe essere scollegato o l'alimentazione potrebbe essere spenta.
Verrà visualizzata solo la rubrica fax PC.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <comment>1016500000</comment>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1016500001</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1016500002</comment>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1016501080</comment>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1016600001</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1016600002</comment>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;Group ID :</source>
        <comment>1016601030</comment>
        <translation>I&amp;D gruppo:</translation>
    </message>
    <message>
        <source>Specify an Address &amp;Number</source>
        <comment>1016601032</comment>
        <translation>Specifica un &amp;numero di indirizzo</translation>
    </message>
    <message>
        <source>Group &amp;Membership...</source>
        <comment>1016601039</comment>
        <translation>&amp;Appartenenza ai gruppi...</translation>
    </message>
    <message>
        <source>G&amp;roup Name :</source>
        <comment>1016601051</comment>
        <translation>Nome del g&amp;ruppo:</translation>
    </message>
    <message>
        <source>M&amp;embers in Group :</source>
        <comment>1016601053</comment>
        <translation>M&amp;embri del gruppo:</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1016601080</comment>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1016700001</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1016700002</comment>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;Group ID :</source>
        <comment>1016701030</comment>
        <translation>I&amp;D gruppo:</translation>
    </message>
    <message>
        <source>Specify an Address &amp;Number</source>
        <comment>1016701032</comment>
        <translation>Specifica un &amp;numero di indirizzo</translation>
    </message>
    <message>
        <source>Group &amp;Membership...</source>
        <comment>1016701039</comment>
        <translation>&amp;Appartenenza ai gruppi...</translation>
    </message>
    <message>
        <source>G&amp;roup Name :</source>
        <comment>1016701051</comment>
        <translation>Nome del g&amp;ruppo:</translation>
    </message>
    <message>
        <source>M&amp;embers in Group :</source>
        <comment>1016701053</comment>
        <translation>M&amp;embri del gruppo:</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1016701080</comment>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>Address Book to Export</source>
        <comment>1018300000</comment>
        <translation>Rubrica da esportare</translation>
    </message>
    <message>
        <source>Start &amp;Exporting</source>
        <comment>1018300001</comment>
        <translation>&amp;Avvia esportazione</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1018300002</comment>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1018301080</comment>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>Address Book to Export</source>
        <comment>1018301098</comment>
        <translation>Rubrica da esportare</translation>
    </message>
    <message>
        <source>Specify data to export and File Name.</source>
        <comment>1018301099</comment>
        <translation>Specificare i dati da esportare e il nome del file.</translation>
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
        <translation>Rubrica fax &amp;PC</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <comment>1018301104</comment>
        <translation>Sfogl&amp;ia...</translation>
    </message>
    <message>
        <source>Select Export Source</source>
        <comment>1018301105</comment>
        <translation>Seleziona l'origine dell'esportazione</translation>
    </message>
    <message>
        <source>File &amp;Name :</source>
        <comment>1018301106</comment>
        <translation>&amp;Nome file:</translation>
    </message>
    <message>
        <source>Address Settings Wizard</source>
        <comment>1018400000</comment>
        <translation>Procedura guidata impostazioni indirizzo</translation>
    </message>
    <message>
        <source>&amp;Use a network shared folder as the Save In folder.</source>
        <comment>1018401053</comment>
        <translation>&amp;Usa una cartella condivisa di rete come cartella di salvataggio.</translation>
    </message>
    <message>
        <source>Bro&amp;wse...</source>
        <comment>1018401055</comment>
        <translation>Sf&amp;oglia...</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <comment>1018401056</comment>
        <translation>Sfogl&amp;ia...</translation>
    </message>
    <message>
        <source>&amp;Auto Share :</source>
        <comment>1018401057</comment>
        <translation>Condivisione &amp;automatica:</translation>
    </message>
    <message>
        <source>S&amp;hare Name :</source>
        <comment>1018465533</comment>
        <translation>Nome condivi&amp;sione:</translation>
    </message>
    <message>
        <source>Shared &amp;Folder :</source>
        <comment>1018465534</comment>
        <translation>Cartella con&amp;divisa:</translation>
    </message>
    <message>
        <source>&amp;Save In Folder :</source>
        <comment>1018465535</comment>
        <translation>&amp;Cartella di salvataggio:</translation>
    </message>
    <message>
        <source>Address Settings Wizard</source>
        <comment>1018500000</comment>
        <translation>Procedura guidata impostazioni indirizzo</translation>
    </message>
    <message>
        <source>Use &amp;Scan Service User</source>
        <comment>1018501059</comment>
        <translation>Usa l'utente del &amp;servizio di scansione</translation>
    </message>
    <message>
        <source>Confirm Login P&amp;assword :</source>
        <comment>1018565533</comment>
        <translation>&amp;Conferma password di accesso:</translation>
    </message>
    <message>
        <source>Login &amp;Password :</source>
        <comment>1018565534</comment>
        <translation>&amp;Password di accesso:</translation>
    </message>
    <message>
        <source>&amp;Login Name :</source>
        <comment>1018565535</comment>
        <translation>Nome di &amp;accesso:</translation>
    </message>
    <message>
        <source>Address Settings Wizard</source>
        <comment>1018600000</comment>
        <translation>Procedura guidata impostazioni indirizzo</translation>
    </message>
    <message>
        <source>Settings :</source>
        <comment>1018665535</comment>
        <translation>Impostazioni:</translation>
    </message>
    <message>
        <source>Starting Address Book Editor</source>
        <comment>1019700000</comment>
        <translation>Avvio dell'Editor della rubrica</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1019701080</comment>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>Select the connection method to your device.
Select Offline when you only want to edit the Fax Address Book without connecting to the device.</source>
        <comment>1019701109</comment>
        <translation>Selezionare il metodo di connessione al dispositivo.
Selezionare Offline se si desidera solo modificare la rubrica fax senza connettersi al dispositivo.</translation>
    </message>
    <message>
        <source>Connect via &amp;USB Cable</source>
        <comment>1019701110</comment>
        <translation>Connessione tramite cavo &amp;USB</translation>
    </message>
    <message>
        <source>Connect via &amp;Network</source>
        <comment>1019701111</comment>
        <translation>Connessione tramite &amp;rete</translation>
    </message>
    <message>
        <source>&amp;Offline (Only PC Fax Address Book can be edited)</source>
        <comment>1019701112</comment>
        <translation>&amp;Offline (è modificabile solo la rubrica fax PC)</translation>
    </message>
    <message>
        <source>&amp;Save this device and do not show this dialog box again.</source>
        <comment>1019701113</comment>
        <translation>&amp;Memorizza questo dispositivo e non mostrare più questa finestra.</translation>
    </message>
    <message>
        <source>Distribute Address Book</source>
        <comment>1020300000</comment>
        <translation>Distribuisci rubrica</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>1020300002</comment>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1020300204</comment>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>Search and add from &amp;network</source>
        <comment>1020301107</comment>
        <translation>Cerca e aggiungi dalla &amp;rete</translation>
    </message>
    <message>
        <source>&amp;Tick devices selected</source>
        <comment>1020301113</comment>
        <translation>&amp;Spunta i dispositivi selezionati</translation>
    </message>
    <message>
        <source>Send the Printer Address Book to several devices on the network. Add the devices by a search of the network or by their IP Address, tick the devices to send to, and give a device its Panel Lock Password when it has one.</source>
        <comment>1020301114</comment>
        <translation>Inviare la rubrica stampante a più dispositivi in rete. Aggiungere i dispositivi con una ricerca in rete o tramite indirizzo IP, spuntare i dispositivi a cui inviare e indicare la password di blocco pannello per i dispositivi che ne hanno una.</translation>
    </message>
    <message>
        <source>&amp;Manually add using IP Address...</source>
        <comment>1020301115</comment>
        <translation>Aggiungi &amp;manualmente tramite indirizzo IP...</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>1020301117</comment>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>&amp;Panel Lock Password :</source>
        <comment>1020301118</comment>
        <translation>&amp;Password di blocco pannello:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <comment>1020301119</comment>
        <translation>&amp;Applica</translation>
    </message>
    <message>
        <source>Search Cr&amp;iteria...</source>
        <comment>1020301120</comment>
        <translation>Cri&amp;teri di ricerca...</translation>
    </message>
    <message>
        <source>&amp;Send Data to Checked Devices</source>
        <comment>1020301122</comment>
        <translation>&amp;Invia i dati ai dispositivi spuntati</translation>
    </message>
    <message>
        <source>Add Device by IP Address</source>
        <comment>1020500000</comment>
        <translation>Aggiungi dispositivo tramite indirizzo IP</translation>
    </message>
    <message>
        <source>IP &amp;Address :</source>
        <comment>1020565535</comment>
        <translation>&amp;Indirizzo IP:</translation>
    </message>
    <message>
        <source>IP Address Settings</source>
        <comment>1050500000</comment>
        <translation>Impostazioni indirizzo IP</translation>
    </message>
    <message>
        <source>To select a printer, enter its IP Address or search one from the network.</source>
        <comment>1050500508</comment>
        <translation>Per selezionare una stampante, immetterne l'indirizzo IP o cercarla in rete.</translation>
    </message>
    <message>
        <source>IP &amp;Address :</source>
        <comment>1050500509</comment>
        <translation>&amp;Indirizzo IP:</translation>
    </message>
    <message>
        <source>&amp;Search all printers from the network</source>
        <comment>1050500510</comment>
        <translation>&amp;Cerca tutte le stampanti in rete</translation>
    </message>
    <message>
        <source>Sea&amp;rch again</source>
        <comment>1050500512</comment>
        <translation>Cerca di &amp;nuovo</translation>
    </message>
    <message>
        <source>Search &amp;Criteria...</source>
        <comment>1050500513</comment>
        <translation>C&amp;riteri di ricerca...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1050501125</comment>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>Search Criteria</source>
        <comment>1050600000</comment>
        <translation>Criteri di ricerca</translation>
    </message>
    <message>
        <source>Subnet &amp;Address :</source>
        <comment>1050600515</comment>
        <translation>Indirizzo &amp;subnet:</translation>
    </message>
    <message>
        <source>Search &amp;Time :</source>
        <comment>1050600516</comment>
        <translation>&amp;Tempo di ricerca:</translation>
    </message>
    <message>
        <source>&amp;Community Name :</source>
        <comment>1050600519</comment>
        <translation>Nome &amp;community:</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1050600521</comment>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>Seconds</source>
        <comment>1050665535</comment>
        <translation>secondi</translation>
    </message>
    <message>
        <source>The device is protected by a password. Enter the device's password.</source>
        <comment>1090065535</comment>
        <translation>Il dispositivo è protetto da password. Immettere la password del dispositivo.</translation>
    </message>
</context>
</TS>
