<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>StringTable</name>
    <message>
        <source>OLE initialization failed.  Make sure that the OLE libraries are the correct version.</source>
        <comment>100</comment>
        <translation>Échec de l'initialisation OLE. Vérifiez que les bibliothèques OLE sont de la bonne version.</translation>
    </message>
    <message>
        <source>Do you want to delete the selected data?</source>
        <comment>101</comment>
        <translation>Voulez-vous supprimer les données sélectionnées ?</translation>
    </message>
    <message>
        <source>Finished searching to the end. Do you want to continue searching from the beginning?</source>
        <comment>102</comment>
        <translation>La recherche a atteint la fin. Voulez-vous continuer la recherche depuis le début ?</translation>
    </message>
    <message>
        <source>https://www.korva.example/</source>
        <comment>103</comment>
        <translation>https://www.korva.example/</translation>
    </message>
    <message>
        <source>%s was automatically shared by Quick Setting Wizard, but it is not shared at this moment. Do you want to recover the folder sharing?</source>
        <comment>104</comment>
        <translation>%s a été partagé automatiquement par l'assistant de configuration rapide, mais il n'est pas partagé actuellement. Voulez-vous rétablir le partage du dossier ?</translation>
    </message>
    <message>
        <source>KORVA</source>
        <comment>105</comment>
        <translation>KORVA</translation>
    </message>
    <message>
        <source>Save In Folder</source>
        <comment>106</comment>
        <translation>Dossier d'enregistrement</translation>
    </message>
    <message>
        <source>Item</source>
        <comment>107</comment>
        <translation>Élément</translation>
    </message>
    <message>
        <source>Setting</source>
        <comment>108</comment>
        <translation>Paramètre</translation>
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
        <translation>%s est partagé sous le nom %s. Des fichiers de ce dossier sont peut-être en cours d'utilisation. La suppression des données annulera le partage du dossier. Voulez-vous quand même désactiver le partage du dossier ?</translation>
    </message>
    <message>
        <source>Cannot set up Shared Name. Already exists.</source>
        <comment>114</comment>
        <translation>Impossible de définir le nom de partage : il existe déjà.</translation>
    </message>
    <message>
        <source>Communication failure. Please check the cable connection to Device.</source>
        <comment>115</comment>
        <translation>Échec de la communication. Vérifiez le câble de connexion à l'appareil.</translation>
    </message>
    <message>
        <source>The members have not been selected.
Press OK button to register without selecting.</source>
        <comment>116</comment>
        <translation>Aucun membre n'a été sélectionné.
Cliquez sur OK pour enregistrer sans sélection.</translation>
    </message>
    <message>
        <source>Address book data on your PC is different from data on the device.
Do you want to overwrite the data on the device?</source>
        <comment>117</comment>
        <translation>Les données du carnet d'adresses de votre PC diffèrent de celles de l'appareil.
Voulez-vous écraser les données de l'appareil ?</translation>
    </message>
    <message>
        <source>Cannot add. Maximum number of members exceeded.</source>
        <comment>118</comment>
        <translation>Ajout impossible. Le nombre maximal de membres est dépassé.</translation>
    </message>
    <message>
        <source>Error: Maximum number of data exceeded. Delete unused data and try again.</source>
        <comment>119</comment>
        <translation>Erreur : le nombre maximal de données est dépassé. Supprimez les données inutilisées et réessayez.</translation>
    </message>
    <message>
        <source>The same Name and Phone Number already exists.  Do you want to save them?</source>
        <comment>120</comment>
        <translation>Le même nom et le même numéro de téléphone existent déjà. Voulez-vous les enregistrer ?</translation>
    </message>
    <message>
        <source>The same Name and EMail Address already exists.  Do you want to save them?</source>
        <comment>121</comment>
        <translation>Le même nom et la même adresse e-mail existent déjà. Voulez-vous les enregistrer ?</translation>
    </message>
    <message>
        <source>The same Name and Server Name / IP Address already exists.  Do you want to save them?</source>
        <comment>122</comment>
        <translation>Le même nom et le même nom de serveur / adresse IP existent déjà. Voulez-vous les enregistrer ?</translation>
    </message>
    <message>
        <source>Fill in

</source>
        <comment>123</comment>
        <translation>Veuillez renseigner :

</translation>
    </message>
    <message>
        <source>Address ID</source>
        <comment>124</comment>
        <translation>ID d'adresse</translation>
    </message>
    <message>
        <source>Speed Dial</source>
        <comment>125</comment>
        <translation>Numérotation rapide</translation>
    </message>
    <message>
        <source>Group ID</source>
        <comment>126</comment>
        <translation>ID de groupe</translation>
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
        <translation>Éditeur de carnet d'adresses
</translation>
    </message>
    <message>
        <source>Do you want to cancel changes and create new PC Fax Address Book file?</source>
        <comment>129</comment>
        <translation>Voulez-vous annuler les modifications et créer un nouveau fichier de carnet d'adresses fax PC ?</translation>
    </message>
    <message>
        <source>Do you want to cancel changes and open PC Fax Address Book file?</source>
        <comment>130</comment>
        <translation>Voulez-vous annuler les modifications et ouvrir un fichier de carnet d'adresses fax PC ?</translation>
    </message>
    <message>
        <source>Subject Line</source>
        <comment>131</comment>
        <translation>Objet</translation>
    </message>
    <message>
        <source>Message Body</source>
        <comment>132</comment>
        <translation>Corps du message</translation>
    </message>
    <message>
        <source>Save In (Server Name / IP Address)</source>
        <comment>133</comment>
        <translation>Enregistrer dans (nom du serveur / adresse IP)</translation>
    </message>
    <message>
        <source>Speed Dial Number</source>
        <comment>134</comment>
        <translation>N° de numérotation rapide</translation>
    </message>
    <message>
        <source>The Printer Address Book cannot be accessed when the scanner is being used.</source>
        <comment>135</comment>
        <translation>Le carnet d'adresses imprimante n'est pas accessible pendant l'utilisation du scanner.</translation>
    </message>
    <message>
        <source>Cannot save because Address Book is being used by the device.
Wait a while and then try again.</source>
        <comment>136</comment>
        <translation>Enregistrement impossible : le carnet d'adresses est en cours d'utilisation par l'appareil.
Patientez un moment, puis réessayez.</translation>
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
        <translation>Remarque :</translation>
    </message>
    <message>
        <source>001 - 008 can be used as Speed Dial IDs.</source>
        <comment>146</comment>
        <translation>Les numéros 001 à 008 peuvent servir d'ID de numérotation rapide.</translation>
    </message>
    <message>
        <source>No response from the device.  Check the power supply or the cable of the device.  If the device is in use, please wait until it is released.</source>
        <comment>147</comment>
        <translation>Aucune réponse de l'appareil. Vérifiez l'alimentation ou le câble de l'appareil. Si l'appareil est en cours d'utilisation, attendez qu'il soit libéré.</translation>
    </message>
    <message>
        <source>Do you want to try connecting to the same device again with the same connection method?</source>
        <comment>148</comment>
        <translation>Voulez-vous réessayer de vous connecter au même appareil avec la même méthode de connexion ?</translation>
    </message>
    <message>
        <source>If you select No, you can change the connection method and try again.</source>
        <comment>149</comment>
        <translation>Si vous choisissez Non, vous pouvez changer de méthode de connexion et réessayer.</translation>
    </message>
    <message>
        <source>Address</source>
        <comment>150</comment>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Password</source>
        <comment>152</comment>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Status</source>
        <comment>153</comment>
        <translation>État</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>154</comment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>The address book will be sent to %d device(s).  Are you sure?</source>
        <comment>155</comment>
        <translation>Le carnet d'adresses va être envoyé à %d appareil(s). Confirmez-vous ?</translation>
    </message>
    <message>
        <source>Subnet</source>
        <comment>156</comment>
        <translation>Subnet</translation>
    </message>
    <message>
        <source>A device with the same IP Address already exists.</source>
        <comment>157</comment>
        <translation>Un appareil avec la même adresse IP existe déjà.</translation>
    </message>
    <message>
        <source>Successful</source>
        <comment>158</comment>
        <translation>Réussi</translation>
    </message>
    <message>
        <source>Password Authentication Error</source>
        <comment>159</comment>
        <translation>Erreur d'authentification du mot de passe</translation>
    </message>
    <message>
        <source>The Fax Address Book cannot be updated due to a fax waiting in the delay queue.</source>
        <comment>160</comment>
        <translation>Le carnet d'adresses fax ne peut pas être mis à jour car un fax est en attente d'envoi différé.</translation>
    </message>
    <message>
        <source>Process canceled.</source>
        <comment>161</comment>
        <translation>Opération annulée.</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <comment>162</comment>
        <translation>Erreur de connexion</translation>
    </message>
    <message>
        <source>Failed</source>
        <comment>163</comment>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Data sent successfully.</source>
        <comment>164</comment>
        <translation>Données envoyées avec succès.</translation>
    </message>
    <message>
        <source>Some printers cannot be updated. See Status column in the list.</source>
        <comment>165</comment>
        <translation>Certaines imprimantes n'ont pas pu être mises à jour. Consultez la colonne État de la liste.</translation>
    </message>
    <message>
        <source>Update New file. SMB Quick Setting file has defect.  
 Browse for Help about this constraint.</source>
        <comment>191</comment>
        <translation>Mettez à jour le nouveau fichier. Le fichier de configuration rapide SMB est défectueux.  
 Consultez l'aide au sujet de cette restriction.</translation>
    </message>
    <message>
        <source>Failed to save the fax changes
Of changed IDs, because some have been configured as Delayed Start. 
Reconfigure them after completing the Delayed Start.</source>
        <comment>192</comment>
        <translation>Impossible d'enregistrer les modifications fax
de certains ID modifiés, car ils sont utilisés par un envoi différé. 
Reconfigurez-les une fois l'envoi différé terminé.</translation>
    </message>
    <message>
        <source>Data maybe corrupted or incorrect format.</source>
        <comment>193</comment>
        <translation>Les données sont peut-être endommagées ou dans un format incorrect.</translation>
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
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>ConTypeSave</source>
        <comment>202</comment>
        <translation>ConTypeSave</translation>
    </message>
    <message>
        <source>Enter a 4-digit number.</source>
        <comment>206</comment>
        <translation>Saisissez un nombre à 4 chiffres.</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>500</comment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Location</source>
        <comment>501</comment>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>IP Address</source>
        <comment>503</comment>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>Invalid IP Address.Please re-enter.</source>
        <comment>522</comment>
        <translation>Adresse IP non valide. Veuillez la saisir à nouveau.</translation>
    </message>
    <message>
        <source>Enter a value within the range of 1 - 60 seconds for Search Time.</source>
        <comment>524</comment>
        <translation>Saisissez une durée de recherche comprise entre 1 et 60 secondes.</translation>
    </message>
    <message>
        <source>Nothing was imported: the address book has no free ID left for the entries of this file.
Delete entries to make room, then import again.</source>
        <comment>2000</comment>
        <translation>Rien n'a été importé : le carnet d'adresses n'a plus d'ID libre pour les entrées de ce fichier.
Supprimez des entrées pour faire de la place, puis importez à nouveau.</translation>
    </message>
    <message>
        <source>Changes to %s were not saved, so the window stays open.
%s
To close without them, close again and choose No.</source>
        <comment>2001</comment>
        <translation>Les modifications de %s n'ont pas été enregistrées ; la fenêtre reste donc ouverte.
%s
Pour fermer sans les enregistrer, fermez à nouveau et choisissez Non.</translation>
    </message>
    <message>
        <source>the PC Fax Address Book</source>
        <comment>2002</comment>
        <translation>le carnet d'adresses fax PC</translation>
    </message>
    <message>
        <source>the Printer Address Book</source>
        <comment>2003</comment>
        <translation>le carnet d'adresses imprimante</translation>
    </message>
    <message>
        <source>the PC Fax Address Book and the Printer Address Book</source>
        <comment>2004</comment>
        <translation>le carnet d'adresses fax PC et le carnet d'adresses imprimante</translation>
    </message>
    <message>
        <source>Only the PC Fax Address Book is saved while it has no file; save the Printer Address Book with Save All.</source>
        <comment>2005</comment>
        <translation>Seul le carnet d'adresses fax PC est enregistré tant qu'il n'a pas de fichier ; enregistrez le carnet d'adresses imprimante avec Tout enregistrer.</translation>
    </message>
    <message>
        <source>No device is connected.</source>
        <comment>2006</comment>
        <translation>Aucun appareil n'est connecté.</translation>
    </message>
    <message>
        <source>Access to the device is turned off in the Environmental Settings.</source>
        <comment>2007</comment>
        <translation>L'accès à l'appareil est désactivé dans les paramètres d'environnement.</translation>
    </message>
    <message>
        <source>The device could not be reached or did not take the changes.</source>
        <comment>2008</comment>
        <translation>L'appareil est injoignable ou n'a pas accepté les modifications.</translation>
    </message>
    <message>
        <source>The PC Fax Address Book could not be written, or saving it was cancelled.</source>
        <comment>2009</comment>
        <translation>Le carnet d'adresses fax PC n'a pas pu être écrit, ou son enregistrement a été annulé.</translation>
    </message>
    <message>
        <source>The device at %s asks for its password.</source>
        <comment>2010</comment>
        <translation>L'appareil à l'adresse %s demande son mot de passe.</translation>
    </message>
    <message>
        <source>The device connected by USB asks for its password.</source>
        <comment>2011</comment>
        <translation>L'appareil connecté par USB demande son mot de passe.</translation>
    </message>
    <message>
        <source>The password was not accepted. Enter the device's password again.</source>
        <comment>2012</comment>
        <translation>Le mot de passe a été refusé. Saisissez à nouveau le mot de passe de l'appareil.</translation>
    </message>
    <message>
        <source>A share name may use only the letters A-Z and a-z, the digits 0-9, blanks and the characters _ . -, must begin with a letter, a digit or _, must not end with a blank, and may end with $ (a hidden share). At most 32 characters.</source>
        <comment>2100</comment>
        <translation>Un nom de partage ne peut contenir que les lettres A-Z et a-z, les chiffres 0-9, des espaces et les caractères _ . -, doit commencer par une lettre, un chiffre ou _, ne doit pas se terminer par un espace et peut se terminer par $ (partage masqué). 32 caractères au maximum.</translation>
    </message>
    <message>
        <source>The path below the shared folder is longer than 96 characters. Choose a Save In folder closer to the shared folder.</source>
        <comment>2101</comment>
        <translation>Le chemin sous le dossier partagé dépasse 96 caractères. Choisissez un dossier d'enregistrement plus proche du dossier partagé.</translation>
    </message>
    <message>
        <source>Scanning to this computer needs Samba: install the samba package.</source>
        <comment>2102</comment>
        <translation>La numérisation vers cet ordinateur nécessite Samba : installez le paquet samba.</translation>
    </message>
    <message>
        <source>Samba does not let users share folders on this computer (usershare path and usershare max shares in smb.conf).</source>
        <comment>2103</comment>
        <translation>Samba ne permet pas aux utilisateurs de partager des dossiers sur cet ordinateur (usershare path et usershare max shares dans smb.conf).</translation>
    </message>
    <message>
        <source>The sharing helper (abe-scanshare-helper with pkexec) is not installed.</source>
        <comment>2104</comment>
        <translation>L'assistant de partage (abe-scanshare-helper avec pkexec) n'est pas installé.</translation>
    </message>
    <message>
        <source>The shares of this computer cannot be read. Install the sharing helper, or add yourself to the group sambashare (sudo usermod -aG sambashare $USER) and log in again.</source>
        <comment>2105</comment>
        <translation>Les partages de cet ordinateur ne peuvent pas être lus. Installez l'assistant de partage, ou ajoutez-vous au groupe sambashare (sudo usermod -aG sambashare $USER) et reconnectez-vous.</translation>
    </message>
    <message>
        <source>Samba gives every connection guest rights (guest only), so a share for the Scan Service User would not be protected.</source>
        <comment>2106</comment>
        <translation>Samba accorde les droits invité à toute connexion (guest only) : un partage destiné à l'utilisateur du service de numérisation ne serait donc pas protégé.</translation>
    </message>
    <message>
        <source>Row %d cannot be read: it holds a NUL character, text that is not UTF-8, or a quote that is not closed.</source>
        <comment>2200</comment>
        <translation>La ligne %d est illisible : elle contient un caractère NUL, du texte qui n'est pas en UTF-8 ou un guillemet non fermé.</translation>
    </message>
    <message>
        <source>The connection to the device was lost while saving, and the device cannot be read now.
Whether the address book was saved is not known. Use Check for Updated Information before saving again.</source>
        <comment>2201</comment>
        <translation>La connexion à l'appareil a été perdue pendant l'enregistrement, et l'appareil ne peut pas être lu pour le moment.
On ne sait pas si le carnet d'adresses a été enregistré. Utilisez Vérifier les informations mises à jour avant d'enregistrer à nouveau.</translation>
    </message>
    <message>
        <source>The connection to the device was lost while saving, and the device has not saved the address book as sent.
The device now holds %d fax entries, %d e-mail entries and %d server entries. Your changes are kept on this PC; save again to write them to the device.</source>
        <comment>2202</comment>
        <translation>La connexion à l'appareil a été perdue pendant l'enregistrement, et l'appareil n'a pas enregistré le carnet d'adresses tel qu'il a été envoyé.
L'appareil contient maintenant %d entrées fax, %d entrées e-mail et %d entrées serveur. Vos modifications sont conservées sur ce PC ; enregistrez à nouveau pour les écrire sur l'appareil.</translation>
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
        <translation>Utilisation : abe-cli COMMANDE [OPTIONS] [ARGUMENTS]

Les carnets d'adresses des appareils ZP-DN41 depuis la ligne de commande et les scripts.

Commandes :
  search      rechercher les appareils du réseau (SNMP)
  read        enregistrer le carnet d'adresses imprimante d'un appareil dans un fichier de sauvegarde
  export      exporter les entrées fax, e-mail ou fax PC vers un fichier CSV
  diff        montrer ce que l'écriture d'un fichier carnet sur un appareil changerait
  apply       rendre le carnet d'un appareil identique à un fichier carnet
  distribute  écrire un fichier carnet sur chaque appareil d'un inventaire

Chaque commande accepte --help et --json. Code de sortie : 0 terminé sans changement,
2 terminé avec des changements (ou changements prévus, ou différences), 1 échec.
Les mots de passe sont lus dans un fichier lisible par son seul propriétaire ou dans une
variable d'environnement, jamais sur la ligne de commande.</translation>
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
        <translation>Utilisation : abe-cli search [--subnet ADRESSE] [--time SECONDES] [--community NOM] [--snmp-port PORT] [--json]

Recherche les appareils par SNMP et affiche leur adresse, leur nom et leur emplacement.

Options :
  --subnet ADRESSE    adresse de diffusion ou d'appareil à interroger (IPv4 ou IPv6) ;
                      sans elle, tout le réseau local est interrogé
  --time SECONDES     durée de recherche, 1-60 (4 par défaut)
  --community NOM     communauté SNMP (public par défaut)
  --snmp-port PORT    port UDP des agents SNMP des appareils (161 par défaut)
  --json              un objet JSON sur la sortie standard
Code de sortie : 0, ou 1 si la recherche ne peut pas être lancée.</translation>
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
        <translation>Utilisation : abe-cli read APPAREIL -o FICHIER [--password-file FICHIER | --password-env VAR] [--json]

Lit le carnet d'adresses imprimante d'APPAREIL et l'enregistre dans un fichier de sauvegarde (*.sbk),
utilisable par apply, diff et distribute. Le fichier n'est écrit qu'une fois le carnet
entièrement lu.

APPAREIL est une adresse IPv4, une adresse IPv6 (entre crochets avec un port), un nom
d'hôte, chacun suivi éventuellement de :PORT, ou &quot;usb&quot;.

Options :
  -o, --output FICHIER     le fichier de sauvegarde à écrire
  --password-file FICHIER  mot de passe de l'appareil : première ligne de FICHIER (mode 600)
  --password-env VAR       mot de passe de l'appareil : variable d'environnement VAR
  --json                   un objet JSON sur la sortie standard
Code de sortie : 0 terminé, 1 échec.</translation>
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
        <translation>Utilisation : abe-cli export SOURCE --kind fax|email|pcfax -o FICHIER.csv [--password-file FICHIER | --password-env VAR] [--json]

Exporte les entrées fax, e-mail ou fax PC vers un fichier CSV.
SOURCE est un appareil (comme pour read), un fichier de sauvegarde (*.sbk) ou, pour pcfax, un fichier
de carnet d'adresses fax PC (*.sad).

Options :
  --kind fax|email|pcfax   ce qu'il faut exporter
  -o, --output FICHIER     le fichier CSV à écrire
  --password-file FICHIER  mot de passe de l'appareil : première ligne de FICHIER (mode 600)
  --password-env VAR       mot de passe de l'appareil : variable d'environnement VAR
  --json                   un objet JSON sur la sortie standard
Code de sortie : 0 terminé, 1 échec.</translation>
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
        <translation>Utilisation : abe-cli diff APPAREIL FICHIER [--password-file FICHIER | --password-env VAR] [--json]

Montre ce que l'écriture du FICHIER de sauvegarde sur APPAREIL changerait : les entrées et groupes
ajoutés, modifiés et supprimés, par type. Rien n'est écrit.

Options :
  --password-file FICHIER  mot de passe de l'appareil : première ligne de FICHIER (mode 600)
  --password-env VAR       mot de passe de l'appareil : variable d'environnement VAR
  --json                   un objet JSON sur la sortie standard
Code de sortie : 0 aucune différence, 2 différences, 1 échec.</translation>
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
        <translation>Utilisation : abe-cli apply APPAREIL FICHIER [--check] [--diff] [--backup-dir RÉP] [--password-file FICHIER | --password-env VAR] [--json]

Rend le carnet d'adresses imprimante d'APPAREIL identique au FICHIER de sauvegarde. Un appareil qui
le contient déjà n'est pas écrit. Avant une modification, le carnet de l'appareil est conservé
dans un fichier de sauvegarde.

Options :
  --check                  ne rien modifier ; indiquer ce qui changerait
  --diff                   montrer les entrées avant et après
  --backup-dir RÉP         où va la sauvegarde faite avant une modification (par défaut : les
                           sauvegardes d'appareils de l'éditeur, les 10 plus récentes par appareil)
  --password-file FICHIER  mot de passe de l'appareil : première ligne de FICHIER (mode 600)
  --password-env VAR       mot de passe de l'appareil : variable d'environnement VAR
  --json                   un objet JSON sur la sortie standard
Code de sortie : 0 inchangé, 2 modifié (ou modification prévue avec --check), 1 échec.</translation>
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
        <translation>Utilisation : abe-cli distribute FICHIER --inventory INVENTAIRE [--forks N] [--retry-failed] [--state FICHIER] [--limit HÔTES] [--check] [--backup-dir RÉP] [--no-progress] [--json]

Écrit le FICHIER de sauvegarde sur chaque appareil d'INVENTAIRE, en parallèle, et indique
par appareil : ok (contenait déjà le carnet), modifié, ou échec avec la raison.
Chaque appareil est d'abord lu ; un appareil qui contient déjà le carnet n'est pas écrit,
et le carnet d'un appareil qui ne le contient pas est sauvegardé avant l'écriture.

INVENTAIRE est un fichier avec une adresse d'appareil par ligne, ou un inventaire Ansible
(liste d'hôtes INI ou YAML). Par hôte ou par groupe, les variables abe_password_file ou
abe_password_env donnent le mot de passe de l'appareil, abe_panel_lock_file ou
abe_panel_lock_env le mot de passe de verrouillage du panneau (quatre chiffres) ; abe_address ou
ansible_host l'adresse quand ce n'est pas le nom d'hôte. Les fichiers de mots de passe doivent
être lisibles par leur seul propriétaire.

Options :
  -i, --inventory FICHIER  les appareils
  -f, --forks N            appareils traités simultanément, 1-1024 (128 par défaut)
  --retry-failed           n'écrire que sur les appareils en échec la dernière fois
  --state FICHIER          où est conservé le résultat de chaque exécution
                           (par défaut ~/.local/state/abe-cli/)
  --limit HÔTE[,HÔTE...]   seulement ces hôtes de l'inventaire
  --check                  ne rien modifier ; indiquer quels appareils changeraient
  --backup-dir RÉP         où vont les sauvegardes faites avant une modification
  --no-progress            pas de barre de progression dans un terminal
  --json                   un objet JSON sur la sortie standard
Code de sortie : 0 tous les appareils ok, 2 certains modifiés et aucun échec, 1 un appareil en échec
ou l'entrée a été refusée.</translation>
    </message>
    <message>
        <source>unknown command: %s</source>
        <comment>2410</comment>
        <translation>commande inconnue : %s</translation>
    </message>
    <message>
        <source>unknown option: %s</source>
        <comment>2411</comment>
        <translation>option inconnue : %s</translation>
    </message>
    <message>
        <source>option %s needs a value</source>
        <comment>2412</comment>
        <translation>l'option %s nécessite une valeur</translation>
    </message>
    <message>
        <source>missing argument: %s</source>
        <comment>2413</comment>
        <translation>argument manquant : %s</translation>
    </message>
    <message>
        <source>unexpected argument: %s</source>
        <comment>2414</comment>
        <translation>argument inattendu : %s</translation>
    </message>
    <message>
        <source>option %s takes no value</source>
        <comment>2415</comment>
        <translation>l'option %s n'accepte pas de valeur</translation>
    </message>
    <message>
        <source>--forks takes a number from 1 to 1024</source>
        <comment>2416</comment>
        <translation>--forks accepte un nombre de 1 à 1024</translation>
    </message>
    <message>
        <source>--time takes a number of seconds from 1 to 60</source>
        <comment>2417</comment>
        <translation>--time accepte un nombre de secondes de 1 à 60</translation>
    </message>
    <message>
        <source>--subnet is not a valid IPv4 or IPv6 address: %s</source>
        <comment>2418</comment>
        <translation>--subnet n'est pas une adresse IPv4 ou IPv6 valide : %s</translation>
    </message>
    <message>
        <source>--kind takes fax, email or pcfax</source>
        <comment>2419</comment>
        <translation>--kind accepte fax, email ou pcfax</translation>
    </message>
    <message>
        <source>not a device address: %s</source>
        <comment>2420</comment>
        <translation>pas une adresse d'appareil : %s</translation>
    </message>
    <message>
        <source>%s: passwords are not taken from the command line; use --password-file or --password-env (or the inventory's abe_*_file / abe_*_env)</source>
        <comment>2421</comment>
        <translation>%s : les mots de passe ne sont pas acceptés sur la ligne de commande ; utilisez --password-file ou --password-env (ou les abe_*_file / abe_*_env de l'inventaire)</translation>
    </message>
    <message>
        <source>--snmp-port takes a port number from 1 to 65535</source>
        <comment>2422</comment>
        <translation>--snmp-port accepte un numéro de port de 1 à 65535</translation>
    </message>
    <message>
        <source>Try 'abe-cli --help' or 'abe-cli COMMAND --help'.</source>
        <comment>2423</comment>
        <translation>Essayez 'abe-cli --help' ou 'abe-cli COMMANDE --help'.</translation>
    </message>
    <message>
        <source>password file %s does not exist</source>
        <comment>2430</comment>
        <translation>le fichier de mot de passe %s n'existe pas</translation>
    </message>
    <message>
        <source>password file %s is refused: other users can read or change it (mode %s); make it readable by its owner only (chmod 600)</source>
        <comment>2431</comment>
        <translation>le fichier de mot de passe %s est refusé : d'autres utilisateurs peuvent le lire ou le modifier (mode %s) ; rendez-le lisible par son seul propriétaire (chmod 600)</translation>
    </message>
    <message>
        <source>password file %s cannot be read</source>
        <comment>2432</comment>
        <translation>le fichier de mot de passe %s ne peut pas être lu</translation>
    </message>
    <message>
        <source>password file %s is empty</source>
        <comment>2433</comment>
        <translation>le fichier de mot de passe %s est vide</translation>
    </message>
    <message>
        <source>environment variable %s is not set or is empty</source>
        <comment>2434</comment>
        <translation>la variable d'environnement %s n'est pas définie ou est vide</translation>
    </message>
    <message>
        <source>the panel lock password from %s is not four digits</source>
        <comment>2435</comment>
        <translation>le mot de passe de verrouillage du panneau provenant de %s n'est pas composé de quatre chiffres</translation>
    </message>
    <message>
        <source>password file %s is not a regular file</source>
        <comment>2436</comment>
        <translation>le fichier de mot de passe %s n'est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>inventory %s cannot be read</source>
        <comment>2440</comment>
        <translation>l'inventaire %s ne peut pas être lu</translation>
    </message>
    <message>
        <source>inventory %s, line %s: %s</source>
        <comment>2441</comment>
        <translation>inventaire %s, ligne %s : %s</translation>
    </message>
    <message>
        <source>not a device address: %s</source>
        <comment>2442</comment>
        <translation>pas une adresse d'appareil : %s</translation>
    </message>
    <message>
        <source>not a variable (NAME=VALUE): %s</source>
        <comment>2443</comment>
        <translation>pas une variable (NOM=VALEUR) : %s</translation>
    </message>
    <message>
        <source>unknown setting %s</source>
        <comment>2444</comment>
        <translation>paramètre inconnu %s</translation>
    </message>
    <message>
        <source>%s would keep a secret in the inventory; use %s_file or %s_env</source>
        <comment>2445</comment>
        <translation>%s conserverait un secret dans l'inventaire ; utilisez %s_file ou %s_env</translation>
    </message>
    <message>
        <source>not understood in a host list: %s</source>
        <comment>2446</comment>
        <translation>incompris dans une liste d'hôtes : %s</translation>
    </message>
    <message>
        <source>inventory %s lists no devices</source>
        <comment>2447</comment>
        <translation>l'inventaire %s ne contient aucun appareil</translation>
    </message>
    <message>
        <source>a quote is not closed</source>
        <comment>2448</comment>
        <translation>un guillemet n'est pas fermé</translation>
    </message>
    <message>
        <source>not a section header ([group], [group:vars], [group:children]): %s</source>
        <comment>2449</comment>
        <translation>pas un en-tête de section ([group], [group:vars], [group:children]) : %s</translation>
    </message>
    <message>
        <source>indentation: use spaces and nest mappings consistently</source>
        <comment>2450</comment>
        <translation>indentation : utilisez des espaces et imbriquez les mappages de façon cohérente</translation>
    </message>
    <message>
        <source>unknown device %s: it is not in the inventory %s</source>
        <comment>2451</comment>
        <translation>appareil inconnu %s : il ne figure pas dans l'inventaire %s</translation>
    </message>
    <message>
        <source>book file %s does not exist</source>
        <comment>2460</comment>
        <translation>le fichier carnet %s n'existe pas</translation>
    </message>
    <message>
        <source>book file %s is damaged or is not an address book backup; nothing was written</source>
        <comment>2461</comment>
        <translation>le fichier carnet %s est endommagé ou n'est pas une sauvegarde de carnet d'adresses ; rien n'a été écrit</translation>
    </message>
    <message>
        <source>cannot write %s</source>
        <comment>2462</comment>
        <translation>impossible d'écrire %s</translation>
    </message>
    <message>
        <source>PC Fax Address Book file %s cannot be read</source>
        <comment>2463</comment>
        <translation>le fichier de carnet d'adresses fax PC %s ne peut pas être lu</translation>
    </message>
    <message>
        <source>%s: PC fax entries are exported from a PC Fax Address Book file (*.sad)</source>
        <comment>2464</comment>
        <translation>%s : les entrées fax PC s'exportent depuis un fichier de carnet d'adresses fax PC (*.sad)</translation>
    </message>
    <message>
        <source>no answer from the device (check the address, the power and the network)</source>
        <comment>2470</comment>
        <translation>aucune réponse de l'appareil (vérifiez l'adresse, l'alimentation et le réseau)</translation>
    </message>
    <message>
        <source>the device asks for its password; give it with --password-file or --password-env (inventory: abe_password_file or abe_password_env)</source>
        <comment>2471</comment>
        <translation>l'appareil demande son mot de passe ; indiquez-le avec --password-file ou --password-env (inventaire : abe_password_file ou abe_password_env)</translation>
    </message>
    <message>
        <source>the device did not accept the password</source>
        <comment>2472</comment>
        <translation>l'appareil n'a pas accepté le mot de passe</translation>
    </message>
    <message>
        <source>the scanner of the device is in use; try again later</source>
        <comment>2473</comment>
        <translation>le scanner de l'appareil est en cours d'utilisation ; réessayez plus tard</translation>
    </message>
    <message>
        <source>the address book is in use on the device; try again later</source>
        <comment>2474</comment>
        <translation>le carnet d'adresses est en cours d'utilisation sur l'appareil ; réessayez plus tard</translation>
    </message>
    <message>
        <source>the device sent damaged data</source>
        <comment>2475</comment>
        <translation>l'appareil a envoyé des données endommagées</translation>
    </message>
    <message>
        <source>saved, except fax entries held by delayed-start faxes; try again after they are sent</source>
        <comment>2476</comment>
        <translation>enregistré, sauf les entrées fax utilisées par des fax en envoi différé ; réessayez après leur envoi</translation>
    </message>
    <message>
        <source>reading the device failed (%s)</source>
        <comment>2477</comment>
        <translation>échec de la lecture de l'appareil (%s)</translation>
    </message>
    <message>
        <source>writing the device failed (%s)</source>
        <comment>2478</comment>
        <translation>échec de l'écriture sur l'appareil (%s)</translation>
    </message>
    <message>
        <source>the device did not accept the panel lock password</source>
        <comment>2479</comment>
        <translation>l'appareil n'a pas accepté le mot de passe de verrouillage du panneau</translation>
    </message>
    <message>
        <source>the device cannot be reached</source>
        <comment>2480</comment>
        <translation>l'appareil est injoignable</translation>
    </message>
    <message>
        <source>the book does not fit the device's limits; nothing was saved</source>
        <comment>2481</comment>
        <translation>le carnet dépasse les limites de l'appareil ; rien n'a été enregistré</translation>
    </message>
    <message>
        <source>not written: its book could not be backed up in %s</source>
        <comment>2482</comment>
        <translation>non écrit : son carnet n'a pas pu être sauvegardé dans %s</translation>
    </message>
    <message>
        <source>an entry of the book cannot be converted</source>
        <comment>2483</comment>
        <translation>une entrée du carnet ne peut pas être convertie</translation>
    </message>
    <message>
        <source>%s: unchanged</source>
        <comment>2500</comment>
        <translation>%s : inchangé</translation>
    </message>
    <message>
        <source>%s: changed</source>
        <comment>2501</comment>
        <translation>%s : modifié</translation>
    </message>
    <message>
        <source>%s: would change</source>
        <comment>2502</comment>
        <translation>%s : serait modifié</translation>
    </message>
    <message>
        <source>saved %s (%s entries and groups)</source>
        <comment>2503</comment>
        <translation>%s enregistré (%s entrées et groupes)</translation>
    </message>
    <message>
        <source>exported %s entries to %s</source>
        <comment>2504</comment>
        <translation>%s entrées exportées vers %s</translation>
    </message>
    <message>
        <source>no difference</source>
        <comment>2505</comment>
        <translation>aucune différence</translation>
    </message>
    <message>
        <source>added</source>
        <comment>2506</comment>
        <translation>ajouté</translation>
    </message>
    <message>
        <source>changed</source>
        <comment>2507</comment>
        <translation>modifié</translation>
    </message>
    <message>
        <source>removed</source>
        <comment>2508</comment>
        <translation>supprimé</translation>
    </message>
    <message>
        <source>fax entries</source>
        <comment>2510</comment>
        <translation>entrées fax</translation>
    </message>
    <message>
        <source>fax groups</source>
        <comment>2511</comment>
        <translation>groupes fax</translation>
    </message>
    <message>
        <source>e-mail entries</source>
        <comment>2512</comment>
        <translation>entrées e-mail</translation>
    </message>
    <message>
        <source>e-mail groups</source>
        <comment>2513</comment>
        <translation>groupes e-mail</translation>
    </message>
    <message>
        <source>server entries</source>
        <comment>2514</comment>
        <translation>entrées serveur</translation>
    </message>
    <message>
        <source>e-mail message</source>
        <comment>2515</comment>
        <translation>message e-mail</translation>
    </message>
    <message>
        <source>%s ok, %s changed, %s failed</source>
        <comment>2516</comment>
        <translation>%s ok, %s modifié(s), %s en échec</translation>
    </message>
    <message>
        <source>backup of the earlier book: %s</source>
        <comment>2517</comment>
        <translation>sauvegarde du carnet précédent : %s</translation>
    </message>
    <message>
        <source>no device failed last time; nothing to retry</source>
        <comment>2518</comment>
        <translation>aucun appareil en échec la dernière fois ; rien à réessayer</translation>
    </message>
    <message>
        <source>no outcome of an earlier run in %s; run without --retry-failed first</source>
        <comment>2519</comment>
        <translation>aucun résultat d'exécution précédente dans %s ; lancez d'abord sans --retry-failed</translation>
    </message>
    <message>
        <source>the last run (%s) sent another book; run without --retry-failed</source>
        <comment>2520</comment>
        <translation>la dernière exécution (%s) a envoyé un autre carnet ; lancez sans --retry-failed</translation>
    </message>
    <message>
        <source>the state file %s is damaged; run without --retry-failed</source>
        <comment>2521</comment>
        <translation>le fichier d'état %s est endommagé ; lancez sans --retry-failed</translation>
    </message>
    <message>
        <source>no devices found</source>
        <comment>2522</comment>
        <translation>aucun appareil trouvé</translation>
    </message>
    <message>
        <source>Address                                  Name                      Location</source>
        <comment>2523</comment>
        <translation>Adresse                                  Nom                       Emplacement</translation>
    </message>
    <message>
        <source>cannot write the state file %s</source>
        <comment>2524</comment>
        <translation>impossible d'écrire le fichier d'état %s</translation>
    </message>
    <message>
        <source>the discovery module cannot be loaded</source>
        <comment>2525</comment>
        <translation>le module de recherche ne peut pas être chargé</translation>
    </message>
    <message>
        <source>%s: ok</source>
        <comment>2526</comment>
        <translation>%s : ok</translation>
    </message>
    <message>
        <source>%s: failed: %s</source>
        <comment>2527</comment>
        <translation>%s : échec : %s</translation>
    </message>
    <message>
        <source>%s: changed</source>
        <comment>2528</comment>
        <translation>%s : modifié</translation>
    </message>
    <message>
        <source>%s/%s devices</source>
        <comment>2529</comment>
        <translation>%s/%s appareils</translation>
    </message>
    <message>
        <source>abe-cli: %s</source>
        <comment>2530</comment>
        <translation>abe-cli : %s</translation>
    </message>
    <message>
        <source>%s device(s) found</source>
        <comment>2531</comment>
        <translation>%s appareil(s) trouvé(s)</translation>
    </message>
    <message>
        <source>%s: differs</source>
        <comment>2532</comment>
        <translation>%s : diffère</translation>
    </message>
    <message>
        <source>%s/%s s</source>
        <comment>2533</comment>
        <translation>%s/%s s</translation>
    </message>
    <message>
        <source>Reading the address book from %s…</source>
        <comment>2600</comment>
        <translation>Lecture du carnet d'adresses depuis %s…</translation>
    </message>
    <message>
        <source>Saving the address book to %s…</source>
        <comment>2601</comment>
        <translation>Enregistrement du carnet d'adresses sur %s…</translation>
    </message>
    <message>
        <source>ZP-DN41 at %s</source>
        <comment>2606</comment>
        <translation>ZP-DN41 à l'adresse %s</translation>
    </message>
    <message>
        <source>ZP-DN41 on the USB cable</source>
        <comment>2607</comment>
        <translation>ZP-DN41 sur le câble USB</translation>
    </message>
    <message>
        <source>Read from %s, %s</source>
        <comment>2608</comment>
        <translation>Lu depuis %s, %s</translation>
    </message>
    <message>
        <source>Saved to %s, %s</source>
        <comment>2609</comment>
        <translation>Enregistré sur %s, %s</translation>
    </message>
    <message>
        <source>Could not read from %s, %s</source>
        <comment>2610</comment>
        <translation>Impossible de lire depuis %s, %s</translation>
    </message>
    <message>
        <source>Could not save to %s, %s</source>
        <comment>2611</comment>
        <translation>Impossible d'enregistrer sur %s, %s</translation>
    </message>
    <message>
        <source>The address book was not saved to the device, because a backup of the address book the device holds now could not be kept in your data folder.
Check the free disk space, or turn off the backups before saving in Environmental Settings.</source>
        <comment>2613</comment>
        <translation>Le carnet d'adresses n'a pas été enregistré sur l'appareil, car une sauvegarde du carnet d'adresses actuel de l'appareil n'a pas pu être conservée dans votre dossier de données.
Vérifiez l'espace disque libre, ou désactivez les sauvegardes avant enregistrement dans les paramètres d'environnement.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>2614</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Changes to Save</source>
        <comment>2620</comment>
        <translation>Modifications à enregistrer</translation>
    </message>
    <message>
        <source>Saving changes the address book of %s as follows:</source>
        <comment>2621</comment>
        <translation>L'enregistrement modifie le carnet d'adresses de %s comme suit :</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <comment>2622</comment>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Fax entries</source>
        <comment>2623</comment>
        <translation>Entrées fax</translation>
    </message>
    <message>
        <source>Fax groups</source>
        <comment>2624</comment>
        <translation>Groupes fax</translation>
    </message>
    <message>
        <source>E-mail entries</source>
        <comment>2625</comment>
        <translation>Entrées e-mail</translation>
    </message>
    <message>
        <source>E-mail groups</source>
        <comment>2626</comment>
        <translation>Groupes e-mail</translation>
    </message>
    <message>
        <source>Server entries</source>
        <comment>2627</comment>
        <translation>Entrées serveur</translation>
    </message>
    <message>
        <source>E-mail message settings</source>
        <comment>2628</comment>
        <translation>Paramètres du message e-mail</translation>
    </message>
    <message>
        <source>PC fax entries</source>
        <comment>2629</comment>
        <translation>Entrées fax PC</translation>
    </message>
    <message>
        <source>PC fax groups</source>
        <comment>2630</comment>
        <translation>Groupes fax PC</translation>
    </message>
    <message>
        <source>added</source>
        <comment>2631</comment>
        <translation>ajouté(s)</translation>
    </message>
    <message>
        <source>changed</source>
        <comment>2632</comment>
        <translation>modifié(s)</translation>
    </message>
    <message>
        <source>removed</source>
        <comment>2633</comment>
        <translation>supprimé(s)</translation>
    </message>
    <message>
        <source>%s: %d added, %d changed, %d removed</source>
        <comment>2634</comment>
        <translation>%s : %d ajouté(s), %d modifié(s), %d supprimé(s)</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>2640</comment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Fax number</source>
        <comment>2641</comment>
        <translation>Numéro de fax</translation>
    </message>
    <message>
        <source>E-mail address</source>
        <comment>2642</comment>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <source>Members</source>
        <comment>2643</comment>
        <translation>Membres</translation>
    </message>
    <message>
        <source>Server type</source>
        <comment>2644</comment>
        <translation>Type de serveur</translation>
    </message>
    <message>
        <source>Server name</source>
        <comment>2645</comment>
        <translation>Nom du serveur</translation>
    </message>
    <message>
        <source>Port</source>
        <comment>2646</comment>
        <translation>Port</translation>
    </message>
    <message>
        <source>Login name</source>
        <comment>2647</comment>
        <translation>Nom d'utilisateur</translation>
    </message>
    <message>
        <source>Login password</source>
        <comment>2648</comment>
        <translation>Mot de passe de connexion</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>2649</comment>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Share name</source>
        <comment>2650</comment>
        <translation>Nom de partage</translation>
    </message>
    <message>
        <source>Company</source>
        <comment>2651</comment>
        <translation>Société</translation>
    </message>
    <message>
        <source>Note</source>
        <comment>2652</comment>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Communication mode</source>
        <comment>2653</comment>
        <translation>Mode de communication</translation>
    </message>
    <message>
        <source>Updated</source>
        <comment>2654</comment>
        <translation>Mis à jour</translation>
    </message>
    <message>
        <source>Subject</source>
        <comment>2655</comment>
        <translation>Objet</translation>
    </message>
    <message>
        <source>Message</source>
        <comment>2656</comment>
        <translation>Message</translation>
    </message>
    <message>
        <source>Other data</source>
        <comment>2657</comment>
        <translation>Autres données</translation>
    </message>
    <message>
        <source>Restore from a Backup</source>
        <comment>2660</comment>
        <translation>Restaurer depuis une sauvegarde</translation>
    </message>
    <message>
        <source>Backups kept before each save to a device (newest first):</source>
        <comment>2661</comment>
        <translation>Sauvegardes conservées avant chaque enregistrement sur un appareil (les plus récentes d'abord) :</translation>
    </message>
    <message>
        <source>Device</source>
        <comment>2662</comment>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Kept on</source>
        <comment>2663</comment>
        <translation>Conservée le</translation>
    </message>
    <message>
        <source>&amp;Other File...</source>
        <comment>2664</comment>
        <translation>&amp;Autre fichier...</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <comment>2665</comment>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>Before saving to the device</source>
        <comment>2670</comment>
        <translation>Avant l'enregistrement sur l'appareil</translation>
    </message>
    <message>
        <source>&amp;Show the changes and ask before saving</source>
        <comment>2671</comment>
        <translation>Affic&amp;her les modifications et demander avant l'enregistrement</translation>
    </message>
    <message>
        <source>Show the changes and ask before &amp;distributing</source>
        <comment>2672</comment>
        <translation>Afficher les modifications et demander avant la &amp;distribution</translation>
    </message>
    <message>
        <source>&amp;Keep a backup of the device's address book</source>
        <comment>2673</comment>
        <translation>&amp;Conserver une sauvegarde du carnet d'adresses de l'appareil</translation>
    </message>
    <message>
        <source>Backups kept per device:</source>
        <comment>2674</comment>
        <translation>Sauvegardes conservées par appareil :</translation>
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
        <translation>Non envoyé : le carnet d'adresses n'a pas pu être lu pour sa sauvegarde</translation>
    </message>
    <message>
        <source>Not sent: no backup could be kept in your data folder</source>
        <comment>2695</comment>
        <translation>Non envoyé : aucune sauvegarde n'a pu être conservée dans votre dossier de données</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <comment>2700</comment>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <source>The help page could not be opened: no web browser or program for web pages is set up.</source>
        <comment>2701</comment>
        <translation>La page d'aide n'a pas pu être ouverte : aucun navigateur web ni programme pour les pages web n'est configuré.</translation>
    </message>
    <message>
        <source>%s: %s</source>
        <comment>2702</comment>
        <translation>%s : %s</translation>
    </message>
    <message>
        <source>not a PC Fax Address Book file</source>
        <comment>2703</comment>
        <translation>pas un fichier de carnet d'adresses fax PC</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <comment>2704</comment>
        <translation>le fichier ne peut pas être lu</translation>
    </message>
    <message>
        <source>no such file</source>
        <comment>2705</comment>
        <translation>fichier introuvable</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <comment>2706</comment>
        <translation>le fichier ne peut pas être écrit</translation>
    </message>
    <message>
        <source>Add %s</source>
        <comment>2710</comment>
        <translation>Ajouter %s</translation>
    </message>
    <message>
        <source>Delete %s</source>
        <comment>2711</comment>
        <translation>Supprimer %s</translation>
    </message>
    <message>
        <source>Change %s</source>
        <comment>2712</comment>
        <translation>Modifier %s</translation>
    </message>
    <message>
        <source>1 Entry</source>
        <comment>2713</comment>
        <translation>1 entrée</translation>
    </message>
    <message>
        <source>%s Entries</source>
        <comment>2714</comment>
        <translation>%s entrées</translation>
    </message>
    <message>
        <source>1 Group</source>
        <comment>2715</comment>
        <translation>1 groupe</translation>
    </message>
    <message>
        <source>%s Groups</source>
        <comment>2716</comment>
        <translation>%s groupes</translation>
    </message>
    <message>
        <source>%s Entries and Groups</source>
        <comment>2717</comment>
        <translation>%s entrées et groupes</translation>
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
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>PC Fax and Printer</source>
        <comment>2721</comment>
        <translation>Fax PC et imprimante</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <comment>2800</comment>
        <translation>Rien n'a été importé.</translation>
    </message>
    <message>
        <source>Import finished.</source>
        <comment>2801</comment>
        <translation>Importation terminée.</translation>
    </message>
    <message>
        <source>Added to the PC Fax Address Book: %d</source>
        <comment>2802</comment>
        <translation>Ajoutées au carnet d'adresses fax PC : %d</translation>
    </message>
    <message>
        <source>Added to the fax entries of the Printer Address Book: %d</source>
        <comment>2803</comment>
        <translation>Ajoutées aux entrées fax du carnet d'adresses imprimante : %d</translation>
    </message>
    <message>
        <source>Added to the e-mail entries of the Printer Address Book: %d</source>
        <comment>2804</comment>
        <translation>Ajoutées aux entrées e-mail du carnet d'adresses imprimante : %d</translation>
    </message>
    <message>
        <source>Replaced (same name and number or address): %d</source>
        <comment>2805</comment>
        <translation>Remplacées (même nom et même numéro ou adresse) : %d</translation>
    </message>
    <message>
        <source>Not imported, already in the book (same name and number or address): %d</source>
        <comment>2806</comment>
        <translation>Non importées, déjà dans le carnet (même nom et même numéro ou adresse) : %d</translation>
    </message>
    <message>
        <source>Skipped: %d</source>
        <comment>2807</comment>
        <translation>Ignorées : %d</translation>
    </message>
    <message>
        <source>Line %d, %s: %s</source>
        <comment>2808</comment>
        <translation>Ligne %d, %s : %s</translation>
    </message>
    <message>
        <source>... and %d more.</source>
        <comment>2809</comment>
        <translation>... et %d de plus.</translation>
    </message>
    <message>
        <source>the card has no END:VCARD line</source>
        <comment>2820</comment>
        <translation>la fiche n'a pas de ligne END:VCARD</translation>
    </message>
    <message>
        <source>it uses the unknown encoding %s</source>
        <comment>2821</comment>
        <translation>elle utilise l'encodage inconnu %s</translation>
    </message>
    <message>
        <source>it uses the unknown character set %s</source>
        <comment>2822</comment>
        <translation>elle utilise le jeu de caractères inconnu %s</translation>
    </message>
    <message>
        <source>a quoted field is not closed</source>
        <comment>2823</comment>
        <translation>un champ entre guillemets n'est pas fermé</translation>
    </message>
    <message>
        <source>the row has %s fields, more than its header</source>
        <comment>2824</comment>
        <translation>la ligne a %s champs, plus que son en-tête</translation>
    </message>
    <message>
        <source>it has no name</source>
        <comment>2825</comment>
        <translation>elle n'a pas de nom</translation>
    </message>
    <message>
        <source>the name has characters the device cannot store</source>
        <comment>2826</comment>
        <translation>le nom contient des caractères que l'appareil ne peut pas enregistrer</translation>
    </message>
    <message>
        <source>it has no fax number</source>
        <comment>2827</comment>
        <translation>elle n'a pas de numéro de fax</translation>
    </message>
    <message>
        <source>the fax number %s has characters the device cannot store</source>
        <comment>2828</comment>
        <translation>le numéro de fax %s contient des caractères que l'appareil ne peut pas enregistrer</translation>
    </message>
    <message>
        <source>the fax number %s is longer than 50 characters</source>
        <comment>2829</comment>
        <translation>le numéro de fax %s dépasse 50 caractères</translation>
    </message>
    <message>
        <source>it has no e-mail address</source>
        <comment>2830</comment>
        <translation>elle n'a pas d'adresse e-mail</translation>
    </message>
    <message>
        <source>the e-mail address %s is not valid</source>
        <comment>2831</comment>
        <translation>l'adresse e-mail %s n'est pas valide</translation>
    </message>
    <message>
        <source>the e-mail address %s is longer than 64 characters</source>
        <comment>2832</comment>
        <translation>l'adresse e-mail %s dépasse 64 caractères</translation>
    </message>
    <message>
        <source>it has neither a fax number nor an e-mail address</source>
        <comment>2833</comment>
        <translation>elle n'a ni numéro de fax ni adresse e-mail</translation>
    </message>
    <message>
        <source>the book is full</source>
        <comment>2834</comment>
        <translation>le carnet est plein</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <comment>2840</comment>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <source>The file contains NUL bytes. It is not a text file, or it is UTF-16 text without a byte order mark.</source>
        <comment>2841</comment>
        <translation>Le fichier contient des octets NUL. Ce n'est pas un fichier texte, ou c'est du texte UTF-16 sans indicateur d'ordre des octets.</translation>
    </message>
    <message>
        <source>The file is too large to import.</source>
        <comment>2842</comment>
        <translation>Le fichier est trop volumineux pour être importé.</translation>
    </message>
    <message>
        <source>The file is neither a vCard file nor a CSV file whose header row names contact fields.</source>
        <comment>2843</comment>
        <translation>Le fichier n'est ni un fichier vCard ni un fichier CSV dont la ligne d'en-tête nomme des champs de contact.</translation>
    </message>
    <message>
        <source>The import was cancelled. Nothing was changed.</source>
        <comment>2844</comment>
        <translation>L'importation a été annulée. Rien n'a été modifié.</translation>
    </message>
    <message>
        <source>There are no fax or e-mail entries in the shown book or the selection.</source>
        <comment>2845</comment>
        <translation>Il n'y a aucune entrée fax ou e-mail dans le carnet affiché ou dans la sélection.</translation>
    </message>
    <message>
        <source>Import Contacts</source>
        <comment>2860</comment>
        <translation>Importer des contacts</translation>
    </message>
    <message>
        <source>File:</source>
        <comment>2861</comment>
        <translation>Fichier :</translation>
    </message>
    <message>
        <source>Format:</source>
        <comment>2862</comment>
        <translation>Format :</translation>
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
        <translation>CSV Google Contacts</translation>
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
        <translation>Colonnes du fichier</translation>
    </message>
    <message>
        <source>Column</source>
        <comment>2869</comment>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Imported as</source>
        <comment>2870</comment>
        <translation>Importée comme</translation>
    </message>
    <message>
        <source>Fax numbers go to:</source>
        <comment>2871</comment>
        <translation>Les numéros de fax vont dans :</translation>
    </message>
    <message>
        <source>Not imported</source>
        <comment>2872</comment>
        <translation>Non importé</translation>
    </message>
    <message>
        <source>Fax entries of the Printer Address Book</source>
        <comment>2873</comment>
        <translation>Entrées fax du carnet d'adresses imprimante</translation>
    </message>
    <message>
        <source>PC Fax Address Book</source>
        <comment>2874</comment>
        <translation>Carnet d'adresses fax PC</translation>
    </message>
    <message>
        <source>E-mail addresses go to the e-mail entries of the Printer Address Book</source>
        <comment>2875</comment>
        <translation>Les adresses e-mail vont dans les entrées e-mail du carnet d'adresses imprimante</translation>
    </message>
    <message>
        <source>Use another phone number when a contact has no fax number</source>
        <comment>2876</comment>
        <translation>Utiliser un autre numéro de téléphone quand un contact n'a pas de numéro de fax</translation>
    </message>
    <message>
        <source>Entries with the same name and number or address:</source>
        <comment>2877</comment>
        <translation>Entrées avec le même nom et le même numéro ou adresse :</translation>
    </message>
    <message>
        <source>Skip</source>
        <comment>2878</comment>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Replace</source>
        <comment>2879</comment>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Preview: the first rows as they will be stored</source>
        <comment>2880</comment>
        <translation>Aperçu : les premières lignes telles qu'elles seront enregistrées</translation>
    </message>
    <message>
        <source>Book</source>
        <comment>2881</comment>
        <translation>Carnet</translation>
    </message>
    <message>
        <source>Number / Address</source>
        <comment>2882</comment>
        <translation>Numéro / adresse</translation>
    </message>
    <message>
        <source>Result</source>
        <comment>2883</comment>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Added</source>
        <comment>2884</comment>
        <translation>Ajoutée</translation>
    </message>
    <message>
        <source>Replaced</source>
        <comment>2885</comment>
        <translation>Remplacée</translation>
    </message>
    <message>
        <source>Already in the book</source>
        <comment>2886</comment>
        <translation>Déjà dans le carnet</translation>
    </message>
    <message>
        <source>Skipped: %s</source>
        <comment>2887</comment>
        <translation>Ignorée : %s</translation>
    </message>
    <message>
        <source>Importing contacts...</source>
        <comment>2888</comment>
        <translation>Importation des contacts...</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <comment>2889</comment>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <comment>2890</comment>
        <translation>Encodage :</translation>
    </message>
    <message>
        <source>Contact files (*.vcf *.vcard *.csv *.txt);;vCard files (*.vcf *.vcard);;CSV files (*.csv *.txt);;All files (*)</source>
        <comment>2891</comment>
        <translation>Fichiers de contacts (*.vcf *.vcard *.csv *.txt);;Fichiers vCard (*.vcf *.vcard);;Fichiers CSV (*.csv *.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>vCard files (*.vcf)</source>
        <comment>2892</comment>
        <translation>Fichiers vCard (*.vcf)</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <comment>2893</comment>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Entries to export or print</source>
        <comment>2894</comment>
        <translation>Entrées à exporter ou à imprimer</translation>
    </message>
    <message>
        <source>The shown book (%d entries)</source>
        <comment>2895</comment>
        <translation>Le carnet affiché (%d entrées)</translation>
    </message>
    <message>
        <source>The selected entries (%d)</source>
        <comment>2896</comment>
        <translation>Les entrées sélectionnées (%d)</translation>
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
        <translation>Imprimé le %s</translation>
    </message>
    <message>
        <source>(not imported)</source>
        <comment>2900</comment>
        <translation>(non importé)</translation>
    </message>
    <message>
        <source>Display name</source>
        <comment>2901</comment>
        <translation>Nom affiché</translation>
    </message>
    <message>
        <source>First name</source>
        <comment>2902</comment>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Middle name</source>
        <comment>2903</comment>
        <translation>Deuxième prénom</translation>
    </message>
    <message>
        <source>Last name</source>
        <comment>2904</comment>
        <translation>Nom de famille</translation>
    </message>
    <message>
        <source>Title</source>
        <comment>2905</comment>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Suffix</source>
        <comment>2906</comment>
        <translation>Suffixe</translation>
    </message>
    <message>
        <source>Company</source>
        <comment>2907</comment>
        <translation>Société</translation>
    </message>
    <message>
        <source>Business fax</source>
        <comment>2908</comment>
        <translation>Fax professionnel</translation>
    </message>
    <message>
        <source>Home fax</source>
        <comment>2909</comment>
        <translation>Fax personnel</translation>
    </message>
    <message>
        <source>Other fax</source>
        <comment>2910</comment>
        <translation>Autre fax</translation>
    </message>
    <message>
        <source>Business phone</source>
        <comment>2911</comment>
        <translation>Téléphone professionnel</translation>
    </message>
    <message>
        <source>Home phone</source>
        <comment>2912</comment>
        <translation>Téléphone personnel</translation>
    </message>
    <message>
        <source>Mobile phone</source>
        <comment>2913</comment>
        <translation>Téléphone mobile</translation>
    </message>
    <message>
        <source>Other phone</source>
        <comment>2914</comment>
        <translation>Autre téléphone</translation>
    </message>
    <message>
        <source>E-mail address</source>
        <comment>2915</comment>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <source>Notes</source>
        <comment>2916</comment>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Categories</source>
        <comment>2917</comment>
        <translation>Catégories</translation>
    </message>
    <message>
        <source>Phone (kind in another column)</source>
        <comment>2918</comment>
        <translation>Téléphone (type dans une autre colonne)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>2919</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>2920</comment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>UTF-8</source>
        <comment>2921</comment>
        <translation>UTF-8</translation>
    </message>
    <message>
        <source>UTF-8 with byte order mark</source>
        <comment>2922</comment>
        <translation>UTF-8 avec indicateur d'ordre des octets</translation>
    </message>
    <message>
        <source>UTF-16 little-endian</source>
        <comment>2923</comment>
        <translation>UTF-16 petit-boutiste</translation>
    </message>
    <message>
        <source>UTF-16 big-endian</source>
        <comment>2924</comment>
        <translation>UTF-16 gros-boutiste</translation>
    </message>
    <message>
        <source>Windows-1252</source>
        <comment>2925</comment>
        <translation>Windows-1252</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <comment>3150</comment>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the folder cannot be written to</source>
        <comment>3151</comment>
        <translation>impossible d'écrire dans le dossier</translation>
    </message>
    <message>
        <source>no such folder</source>
        <comment>3152</comment>
        <translation>le dossier n'existe pas</translation>
    </message>
    <message>
        <source>not a backup file of the Printer Address Book</source>
        <comment>3153</comment>
        <translation>pas un fichier de sauvegarde du carnet d'adresses imprimante</translation>
    </message>
    <message>
        <source>and %d more devices</source>
        <comment>3200</comment>
        <translation>et %d autres appareils</translation>
    </message>
    <message>
        <source>Changes to Distribute</source>
        <comment>3201</comment>
        <translation>Modifications à distribuer</translation>
    </message>
    <message>
        <source>The address book to distribute differs from the one in %s as follows:</source>
        <comment>3202</comment>
        <translation>Le carnet d'adresses à distribuer diffère de celui de %s comme suit :</translation>
    </message>
    <message>
        <source>Unable to create the Scan Service User.</source>
        <comment>11318</comment>
        <translation>Impossible de créer l'utilisateur du service de numérisation.</translation>
    </message>
    <message>
        <source>Unable to share the folder.</source>
        <comment>11319</comment>
        <translation>Impossible de partager le dossier.</translation>
    </message>
    <message>
        <source>Unable to disable folder sharing.</source>
        <comment>11332</comment>
        <translation>Impossible de désactiver le partage du dossier.</translation>
    </message>
    <message>
        <source>The folder sharing has been disabled.</source>
        <comment>11409</comment>
        <translation>Le partage du dossier a été désactivé.</translation>
    </message>
    <message>
        <source>Account for the scanner to save the scanned images to PC</source>
        <comment>11501</comment>
        <translation>Compte permettant au scanner d'enregistrer les images numérisées sur le PC</translation>
    </message>
    <message>
        <source>Sharing for the scanner to save the scanned images to PC</source>
        <comment>11502</comment>
        <translation>Partage permettant au scanner d'enregistrer les images numérisées sur le PC</translation>
    </message>
    <message>
        <source>
Save All</source>
        <comment>32777</comment>
        <translation>
Tout enregistrer</translation>
    </message>
    <message>
        <source>
Delete</source>
        <comment>32783</comment>
        <translation>
Supprimer</translation>
    </message>
    <message>
        <source>
Edit</source>
        <comment>32806</comment>
        <translation>
Modifier</translation>
    </message>
    <message>
        <source>
New (Printer Address Book)</source>
        <comment>32816</comment>
        <translation>
Nouveau (carnet d'adresses imprimante)</translation>
    </message>
    <message>
        <source>
New (PC Fax Address Book)</source>
        <comment>32817</comment>
        <translation>
Nouveau (carnet d'adresses fax PC)</translation>
    </message>
    <message>
        <source>
Import Contacts</source>
        <comment>33100</comment>
        <translation>
Importer des contacts</translation>
    </message>
    <message>
        <source>
Export as vCard</source>
        <comment>33101</comment>
        <translation>
Exporter au format vCard</translation>
    </message>
    <message>
        <source>
Print</source>
        <comment>33102</comment>
        <translation>
Imprimer</translation>
    </message>
    <message>
        <source>
Export as PDF</source>
        <comment>33103</comment>
        <translation>
Exporter en PDF</translation>
    </message>
    <message>
        <source>Address Book Editor</source>
        <comment>57344</comment>
        <translation>Éditeur de carnet d'adresses</translation>
    </message>
    <message>
        <source>
Copy</source>
        <comment>57634</comment>
        <translation>
Copier</translation>
    </message>
    <message>
        <source>
Search</source>
        <comment>57636</comment>
        <translation>
Rechercher</translation>
    </message>
    <message>
        <source>
Paste</source>
        <comment>57637</comment>
        <translation>
Coller</translation>
    </message>
    <message>
        <source>
Undo</source>
        <comment>57643</comment>
        <translation>
Annuler</translation>
    </message>
    <message>
        <source>
Redo</source>
        <comment>57644</comment>
        <translation>
Rétablir</translation>
    </message>
    <message>
        <source>Address Books</source>
        <comment>61204</comment>
        <translation>Carnets d'adresses</translation>
    </message>
    <message>
        <source>Printer Address Book</source>
        <comment>61205</comment>
        <translation>Carnet d'adresses imprimante</translation>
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
        <translation>Serveur</translation>
    </message>
    <message>
        <source>PC Fax Address Book</source>
        <comment>61209</comment>
        <translation>Carnet d'adresses fax PC</translation>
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
        <translation>Entrée / Groupe</translation>
    </message>
    <message>
        <source>ID</source>
        <comment>61215</comment>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>61216</comment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Register / Group Information</source>
        <comment>61217</comment>
        <translation>Informations entrée / groupe</translation>
    </message>
    <message>
        <source>Updated On</source>
        <comment>61218</comment>
        <translation>Mis à jour le</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <comment>61219</comment>
        <translation>Numéro de téléphone</translation>
    </message>
    <message>
        <source>EMail Address</source>
        <comment>61220</comment>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <source>Server Type</source>
        <comment>61221</comment>
        <translation>Type de serveur</translation>
    </message>
    <message>
        <source>Server Name / IP Address</source>
        <comment>61222</comment>
        <translation>Nom du serveur / adresse IP</translation>
    </message>
    <message>
        <source>Share Name</source>
        <comment>61223</comment>
        <translation>Nom de partage</translation>
    </message>
    <message>
        <source>Path</source>
        <comment>61224</comment>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>Login Name</source>
        <comment>61225</comment>
        <translation>Nom d'utilisateur</translation>
    </message>
    <message>
        <source>Port Number</source>
        <comment>61226</comment>
        <translation>Numéro de port</translation>
    </message>
    <message>
        <source>Company</source>
        <comment>61227</comment>
        <translation>Société</translation>
    </message>
    <message>
        <source>Note</source>
        <comment>61228</comment>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>PC Fax Speed Dial - %s</source>
        <comment>61232</comment>
        <translation>Numérotation rapide fax PC - %s</translation>
    </message>
    <message>
        <source>PC Fax Group Dial - %s</source>
        <comment>61234</comment>
        <translation>Numérotation groupée fax PC - %s</translation>
    </message>
    <message>
        <source>Speed Dial - %03d : %s</source>
        <comment>61236</comment>
        <translation>Numérotation rapide - %03d : %s</translation>
    </message>
    <message>
        <source>Group Dial - %03d : %s</source>
        <comment>61238</comment>
        <translation>Numérotation groupée - %03d : %s</translation>
    </message>
    <message>
        <source>EMail Address - %03d : %s</source>
        <comment>61240</comment>
        <translation>Adresse e-mail - %03d : %s</translation>
    </message>
    <message>
        <source>Group Address - %03d : %s</source>
        <comment>61241</comment>
        <translation>Adresse de groupe - %03d : %s</translation>
    </message>
    <message>
        <source>Server Address - %03d : %s</source>
        <comment>61242</comment>
        <translation>Adresse serveur - %03d : %s</translation>
    </message>
    <message>
        <source>Address Book has been updated. 
Do you want to save changes?</source>
        <comment>61243</comment>
        <translation>Le carnet d'adresses a été modifié. 
Voulez-vous enregistrer les modifications ?</translation>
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
        <translation>Nom du groupe</translation>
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
        <translation>Cette entrée est membre de :</translation>
    </message>
    <message>
        <source>Members in Group :</source>
        <comment>61264</comment>
        <translation>Membres du groupe :</translation>
    </message>
    <message>
        <source>Computer (SMB)</source>
        <comment>61265</comment>
        <translation>Ordinateur (SMB)</translation>
    </message>
    <message>
        <source>Server (FTP)</source>
        <comment>61266</comment>
        <translation>Serveur (FTP)</translation>
    </message>
    <message>
        <source>LastFileName</source>
        <comment>61268</comment>
        <translation>LastFileName</translation>
    </message>
    <message>
        <source>Current Membership</source>
        <comment>61269</comment>
        <translation>Appartenance actuelle</translation>
    </message>
    <message>
        <source>Address Book Data for KORVA MF(*.sad)|*.sad|All Files (*.*)|*.*||</source>
        <comment>61270</comment>
        <translation>Données de carnet d'adresses KORVA MF(*.sad)|*.sad|Tous les fichiers (*.*)|*.*||</translation>
    </message>
    <message>
        <source>Entry Data: %d</source>
        <comment>61271</comment>
        <translation>Données d'entrées : %d</translation>
    </message>
    <message>
        <source>, SAD File Name %s</source>
        <comment>61272</comment>
        <translation>, nom du fichier SAD %s</translation>
    </message>
    <message>
        <source>New</source>
        <comment>61273</comment>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>CSV File (*.csv)|*.csv|All Files (*.*)|*.*||</source>
        <comment>61274</comment>
        <translation>Fichier CSV (*.csv)|*.csv|Tous les fichiers (*.*)|*.*||</translation>
    </message>
    <message>
        <source>csv</source>
        <comment>61276</comment>
        <translation>csv</translation>
    </message>
    <message>
        <source>There are %d entries.</source>
        <comment>61278</comment>
        <translation>Il y a %d entrées.</translation>
    </message>
    <message>
        <source>Confirm members of %s and press OK to save.</source>
        <comment>61279</comment>
        <translation>Vérifiez les membres de %s et cliquez sur OK pour enregistrer.</translation>
    </message>
    <message>
        <source>Copy - %s</source>
        <comment>61280</comment>
        <translation>Copie - %s</translation>
    </message>
    <message>
        <source>Copy (%d) - %s</source>
        <comment>61281</comment>
        <translation>Copie (%d) - %s</translation>
    </message>
    <message>
        <source>Invalid characters in %s.</source>
        <comment>61282</comment>
        <translation>Caractères non valides dans %s.</translation>
    </message>
    <message>
        <source>You can only use alphanumeric(a-z A-Z 0-9) characters and symbols.</source>
        <comment>61283</comment>
        <translation>Vous ne pouvez utiliser que des caractères alphanumériques (a-z A-Z 0-9) et des symboles.</translation>
    </message>
    <message>
        <source>You can only use alphanumeric characters(a-z A-Z 0-9) and symbols(@ . ! # $ % &amp; ' * + - / = ? ^ _ ` { | } ~).</source>
        <comment>61284</comment>
        <translation>Vous ne pouvez utiliser que des caractères alphanumériques (a-z A-Z 0-9) et les symboles (@ . ! # $ % &amp; ' * + - / = ? ^ _ ` { | } ~).</translation>
    </message>
    <message>
        <source>You can only use alphanumeric characters and symbols(- . :).</source>
        <comment>61285</comment>
        <translation>Vous ne pouvez utiliser que des caractères alphanumériques et les symboles (- . :).</translation>
    </message>
    <message>
        <source>Do you want to cancel changes and retrieve updated device information?</source>
        <comment>61286</comment>
        <translation>Voulez-vous annuler les modifications et récupérer les informations à jour de l'appareil ?</translation>
    </message>
    <message>
        <source>&amp;List of Selectable Registers :</source>
        <comment>61290</comment>
        <translation>&amp;Liste des entrées sélectionnables :</translation>
    </message>
    <message>
        <source>&amp;Members in Group :</source>
        <comment>61291</comment>
        <translation>&amp;Membres du groupe :</translation>
    </message>
    <message>
        <source>&amp;List of Selectable Groups :</source>
        <comment>61292</comment>
        <translation>&amp;Liste des groupes sélectionnables :</translation>
    </message>
    <message>
        <source>Any of these words</source>
        <comment>61294</comment>
        <translation>L'un de ces mots</translation>
    </message>
    <message>
        <source>All of these words</source>
        <comment>61295</comment>
        <translation>Tous ces mots</translation>
    </message>
    <message>
        <source>None of these words</source>
        <comment>61296</comment>
        <translation>Aucun de ces mots</translation>
    </message>
    <message>
        <source>Start with these words</source>
        <comment>61297</comment>
        <translation>Commence par ces mots</translation>
    </message>
    <message>
        <source>End with these words</source>
        <comment>61298</comment>
        <translation>Se termine par ces mots</translation>
    </message>
    <message>
        <source>Invalid Login Password.
Please re-enter.</source>
        <comment>61299</comment>
        <translation>Mot de passe de connexion non valide.
Veuillez le saisir à nouveau.</translation>
    </message>
    <message>
        <source>The specified ID already exists. Do you want to overwrite?</source>
        <comment>61300</comment>
        <translation>L'ID indiqué existe déjà. Voulez-vous l'écraser ?</translation>
    </message>
    <message>
        <source>This Entry is a member &amp;of :</source>
        <comment>61301</comment>
        <translation>Cette entrée est &amp;membre de :</translation>
    </message>
    <message>
        <source>, Group Data: %d</source>
        <comment>61302</comment>
        <translation>, données de groupes : %d</translation>
    </message>
    <message>
        <source>Computer Folder Settings</source>
        <comment>61303</comment>
        <translation>Paramètres du dossier de l'ordinateur</translation>
    </message>
    <message>
        <source>Enter information of the folder where scanned documents will be saved in.</source>
        <comment>61304</comment>
        <translation>Saisissez les informations du dossier dans lequel les documents numérisés seront enregistrés.</translation>
    </message>
    <message>
        <source>Computer Folder User Settings</source>
        <comment>61305</comment>
        <translation>Paramètres utilisateur du dossier de l'ordinateur</translation>
    </message>
    <message>
        <source>Set up Login Name and Login Password for the scanner to access to your PC to save the scanned documents in the selected folder.</source>
        <comment>61306</comment>
        <translation>Définissez le nom d'utilisateur et le mot de passe de connexion permettant au scanner d'accéder à votre PC pour enregistrer les documents numérisés dans le dossier sélectionné.</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <comment>61307</comment>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>A new address will be created. Confirm below settings and press Finish.</source>
        <comment>61308</comment>
        <translation>Une nouvelle adresse va être créée. Vérifiez les paramètres ci-dessous et cliquez sur Terminer.</translation>
    </message>
    <message>
        <source>Import has been completed.</source>
        <comment>61309</comment>
        <translation>L'importation est terminée.</translation>
    </message>
    <message>
        <source>Backup File for KORVA MF(*.sbk)|*.sbk|All Files (*.*)|*.*||</source>
        <comment>61312</comment>
        <translation>Fichier de sauvegarde KORVA MF(*.sbk)|*.sbk|Tous les fichiers (*.*)|*.*||</translation>
    </message>
    <message>
        <source>sbk</source>
        <comment>61313</comment>
        <translation>sbk</translation>
    </message>
    <message>
        <source>Cannot read the file.</source>
        <comment>61314</comment>
        <translation>Impossible de lire le fichier.</translation>
    </message>
    <message>
        <source>Cannot write in the file.</source>
        <comment>61315</comment>
        <translation>Impossible d'écrire dans le fichier.</translation>
    </message>
    <message>
        <source>Backup has been completed.</source>
        <comment>61316</comment>
        <translation>La sauvegarde est terminée.</translation>
    </message>
    <message>
        <source>Shared Folder</source>
        <comment>61318</comment>
        <translation>Dossier partagé</translation>
    </message>
    <message>
        <source>Login Password</source>
        <comment>61319</comment>
        <translation>Mot de passe de connexion</translation>
    </message>
    <message>
        <source>Auto Share</source>
        <comment>61320</comment>
        <translation>Partage automatique</translation>
    </message>
    <message>
        <source>Folder to Share</source>
        <comment>61321</comment>
        <translation>Dossier à partager</translation>
    </message>
    <message>
        <source>Scan Service User</source>
        <comment>61322</comment>
        <translation>Utilisateur du service de numérisation</translation>
    </message>
    <message>
        <source>********</source>
        <comment>61324</comment>
        <translation>********</translation>
    </message>
    <message>
        <source>On</source>
        <comment>61326</comment>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>61327</comment>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Create and Use</source>
        <comment>61328</comment>
        <translation>Créer et utiliser</translation>
    </message>
    <message>
        <source>On</source>
        <comment>61329</comment>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>61330</comment>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Incorrect Login Password. 
Please re-enter.</source>
        <comment>61332</comment>
        <translation>Mot de passe de connexion incorrect. 
Veuillez le saisir à nouveau.</translation>
    </message>
    <message>
        <source>You cannot specify a shared folder when its Computer Shared Name exceeds 32 bytes.</source>
        <comment>61333</comment>
        <translation>Impossible d'indiquer un dossier partagé dont le nom de partage sur l'ordinateur dépasse 32 octets.</translation>
    </message>
    <message>
        <source>You can only use numeric characters(0-9) and symbols(* # : = -).</source>
        <comment>61341</comment>
        <translation>Vous ne pouvez utiliser que des chiffres (0-9) et les symboles (* # : = -).</translation>
    </message>
    <message>
        <source>Please specify the number within the range from %d to %d.</source>
        <comment>61342</comment>
        <translation>Veuillez indiquer un nombre compris entre %d et %d.</translation>
    </message>
    <message>
        <source>The value of %s is illegal.</source>
        <comment>61343</comment>
        <translation>La valeur de %s n'est pas valide.</translation>
    </message>
    <message>
        <source>Please specify Port Number within the range from 139, 445 or 5000 to 65535 when you specify Computer (SMB) for Server Type.</source>
        <comment>61344</comment>
        <translation>Veuillez indiquer un numéro de port égal à 139 ou 445, ou compris entre 5000 et 65535, lorsque le type de serveur est Ordinateur (SMB).</translation>
    </message>
    <message>
        <source>Please specify Port Number within the range from 21 or 5000 to 65535 when you specify Server (FTP) for Server Type.</source>
        <comment>61345</comment>
        <translation>Veuillez indiquer un numéro de port égal à 21, ou compris entre 5000 et 65535, lorsque le type de serveur est Serveur (FTP).</translation>
    </message>
    <message>
        <source>Export has been completed.</source>
        <comment>61347</comment>
        <translation>L'exportation est terminée.</translation>
    </message>
    <message>
        <source>Restore has been completed.</source>
        <comment>61348</comment>
        <translation>La restauration est terminée.</translation>
    </message>
    <message>
        <source>Unable to connect to the device.
The cable may be disconnected, or the power may be off.</source>
        <comment>61349</comment>
        <translation>Impossible de se connecter à l'appareil.
Le câble est peut-être débranché, ou l'appareil est peut-être hors tension.</translation>
    </message>
    <message>
        <source>Group</source>
        <comment>61350</comment>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>   </source>
        <comment>61351</comment>
        <translation>   </translation>
    </message>
    <message>
        <source>&amp;File</source>
        <comment>12800001</comment>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <comment>12800002</comment>
        <translation>En&amp;registrer</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>12800003</comment>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <comment>12800004</comment>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <comment>12800005</comment>
        <translation>Barre d'outi&amp;ls</translation>
    </message>
    <message>
        <source>S&amp;ort</source>
        <comment>12800006</comment>
        <translation>&amp;Trier</translation>
    </message>
    <message>
        <source>&amp;Tool</source>
        <comment>12800007</comment>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>New (&amp;Printer Address Book)</source>
        <comment>12800008</comment>
        <translation>Nouveau (carnet d'adresses &amp;imprimante)</translation>
    </message>
    <message>
        <source>&amp;Fax</source>
        <comment>12800009</comment>
        <translation>Fa&amp;x</translation>
    </message>
    <message>
        <source>&amp;EMail</source>
        <comment>12800010</comment>
        <translation>E-&amp;mail</translation>
    </message>
    <message>
        <source>New (P&amp;C Fax Address Book)</source>
        <comment>12800011</comment>
        <translation>Nouveau (carnet d'adresses fax &amp;PC)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>12800012</comment>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>&amp;Check for Updated Information</source>
        <comment>12832771</comment>
        <translation>Vérifier les informations mises à &amp;jour</translation>
    </message>
    <message>
        <source>&amp;New PC Fax Address Book File...	Ctrl+N</source>
        <comment>12832772</comment>
        <translation>&amp;Nouveau fichier de carnet d'adresses fax PC...	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open PC Fax Address Book File...	Ctrl+O</source>
        <comment>12832773</comment>
        <translation>&amp;Ouvrir un fichier de carnet d'adresses fax PC...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <comment>12832774</comment>
        <translation>&amp;Importer...</translation>
    </message>
    <message>
        <source>Save &amp;All	Ctrl+S</source>
        <comment>12832777</comment>
        <translation>Tout enre&amp;gistrer	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;PC Fax Address Book</source>
        <comment>12832778</comment>
        <translation>Enregistrer le carnet d'adresses &amp;fax PC</translation>
    </message>
    <message>
        <source>Save P&amp;rinter Address Book</source>
        <comment>12832779</comment>
        <translation>Enregistrer le carnet d'adresses &amp;imprimante</translation>
    </message>
    <message>
        <source>Save &amp;PC Fax Address Book as...</source>
        <comment>12832780</comment>
        <translation>Enregistrer le carnet d'adresses fax PC so&amp;us...</translation>
    </message>
    <message>
        <source>En&amp;vironmental Settings...</source>
        <comment>12832781</comment>
        <translation>Paramètres d'en&amp;vironnement...</translation>
    </message>
    <message>
        <source>&amp;Delete	Delete</source>
        <comment>12832783</comment>
        <translation>&amp;Supprimer	Delete</translation>
    </message>
    <message>
        <source>&amp;Standard</source>
        <comment>12832785</comment>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>S&amp;earch</source>
        <comment>12832786</comment>
        <translation>Re&amp;cherche</translation>
    </message>
    <message>
        <source>&amp;Customize View...</source>
        <comment>12832788</comment>
        <translation>&amp;Personnaliser l'affichage...</translation>
    </message>
    <message>
        <source>T&amp;ype</source>
        <comment>12832789</comment>
        <translation>T&amp;ype</translation>
    </message>
    <message>
        <source>Register / Gro&amp;up</source>
        <comment>12832790</comment>
        <translation>Entrée / Gro&amp;upe</translation>
    </message>
    <message>
        <source>&amp;ID</source>
        <comment>12832791</comment>
        <translation>&amp;ID</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <comment>12832792</comment>
        <translation>&amp;Nom</translation>
    </message>
    <message>
        <source>Register / Group In&amp;formation</source>
        <comment>12832793</comment>
        <translation>In&amp;formations entrée / groupe</translation>
    </message>
    <message>
        <source>Co&amp;mpany</source>
        <comment>12832794</comment>
        <translation>&amp;Société</translation>
    </message>
    <message>
        <source>No&amp;te</source>
        <comment>12832795</comment>
        <translation>Remar&amp;que</translation>
    </message>
    <message>
        <source>Se&amp;rver Type</source>
        <comment>12832796</comment>
        <translation>Type de se&amp;rveur</translation>
    </message>
    <message>
        <source>&amp;Share Name</source>
        <comment>12832797</comment>
        <translation>Nom de p&amp;artage</translation>
    </message>
    <message>
        <source>Upd&amp;ated On</source>
        <comment>12832798</comment>
        <translation>Mis à jour &amp;le</translation>
    </message>
    <message>
        <source>&amp;Phone Number</source>
        <comment>12832799</comment>
        <translation>Numéro de &amp;téléphone</translation>
    </message>
    <message>
        <source>&amp;EMail Address</source>
        <comment>12832800</comment>
        <translation>Adresse &amp;e-mail</translation>
    </message>
    <message>
        <source>Ser&amp;ver Name / IP Address</source>
        <comment>12832801</comment>
        <translation>Nom du ser&amp;veur / adresse IP</translation>
    </message>
    <message>
        <source>Pat&amp;h</source>
        <comment>12832802</comment>
        <translation>&amp;Chemin</translation>
    </message>
    <message>
        <source>&amp;Login Name</source>
        <comment>12832803</comment>
        <translation>N&amp;om d'utilisateur</translation>
    </message>
    <message>
        <source>P&amp;ort Number</source>
        <comment>12832804</comment>
        <translation>Numéro de &amp;port</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <comment>12832806</comment>
        <translation>M&amp;odifier...</translation>
    </message>
    <message>
        <source>EMail &amp;Message Settings...</source>
        <comment>12832807</comment>
        <translation>Paramètres du &amp;message e-mail...</translation>
    </message>
    <message>
        <source>&amp;Server...</source>
        <comment>12832808</comment>
        <translation>&amp;Serveur...</translation>
    </message>
    <message>
        <source>New &amp;Entry...</source>
        <comment>12832809</comment>
        <translation>Nouvelle &amp;entrée...</translation>
    </message>
    <message>
        <source>New &amp;Group...</source>
        <comment>12832810</comment>
        <translation>Nouveau &amp;groupe...</translation>
    </message>
    <message>
        <source>New &amp;Entry...</source>
        <comment>12832812</comment>
        <translation>Nouvelle &amp;entrée...</translation>
    </message>
    <message>
        <source>New &amp;Group...</source>
        <comment>12832813</comment>
        <translation>Nouveau &amp;groupe...</translation>
    </message>
    <message>
        <source>New &amp;Entry...</source>
        <comment>12832814</comment>
        <translation>Nouvelle &amp;entrée...</translation>
    </message>
    <message>
        <source>New &amp;Group...</source>
        <comment>12832815</comment>
        <translation>Nouveau &amp;groupe...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <comment>12832848</comment>
        <translation>&amp;Exporter...</translation>
    </message>
    <message>
        <source>&amp;Backup Printer Address Book...</source>
        <comment>12832861</comment>
        <translation>&amp;Sauvegarder le carnet d'adresses imprimante...</translation>
    </message>
    <message>
        <source>&amp;Restore Printer Address Book...</source>
        <comment>12832862</comment>
        <translation>Res&amp;taurer le carnet d'adresses imprimante...</translation>
    </message>
    <message>
        <source>Connect to Ano&amp;ther Device...</source>
        <comment>12832865</comment>
        <translation>Se connecter à un &amp;autre appareil...</translation>
    </message>
    <message>
        <source>Distrib&amp;ute Address Book...</source>
        <comment>12832867</comment>
        <translation>Distri&amp;buer le carnet d'adresses...</translation>
    </message>
    <message>
        <source>I&amp;mport Contacts (vCard, CSV)...</source>
        <comment>12833100</comment>
        <translation>Importer des &amp;contacts (vCard, CSV)...</translation>
    </message>
    <message>
        <source>Export as vCar&amp;d...</source>
        <comment>12833101</comment>
        <translation>Exporter au format vCar&amp;d...</translation>
    </message>
    <message>
        <source>Print Address Boo&amp;k...	Ctrl+P</source>
        <comment>12833102</comment>
        <translation>Im&amp;primer le carnet d'adresses...	Ctrl+P</translation>
    </message>
    <message>
        <source>Export as PD&amp;F...</source>
        <comment>12833103</comment>
        <translation>Exporter en PD&amp;F...</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <comment>12857634</comment>
        <translation>&amp;Copier	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Search...	Ctrl+F</source>
        <comment>12857636</comment>
        <translation>Rec&amp;hercher...	Ctrl+F</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <comment>12857637</comment>
        <translation>C&amp;oller	Ctrl+V</translation>
    </message>
    <message>
        <source>Select &amp;All	Ctrl+A</source>
        <comment>12857642</comment>
        <translation>&amp;Tout sélectionner	Ctrl+A</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <comment>12857643</comment>
        <translation>&amp;Annuler	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <comment>12857644</comment>
        <translation>&amp;Rétablir	Ctrl+Y</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <comment>12857664</comment>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>12857665</comment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help	F1</source>
        <comment>12857670</comment>
        <translation>&amp;Aide	F1</translation>
    </message>
    <message>
        <source>Status &amp;Bar</source>
        <comment>12859393</comment>
        <translation>&amp;Barre d'état</translation>
    </message>
    <message>
        <source>Save All</source>
        <comment>13832777</comment>
        <translation>Tout enregistrer</translation>
    </message>
    <message>
        <source>Save PC Fax Address Book</source>
        <comment>13832778</comment>
        <translation>Enregistrer le carnet d'adresses fax PC</translation>
    </message>
    <message>
        <source>Save Printer Address Book</source>
        <comment>13832779</comment>
        <translation>Enregistrer le carnet d'adresses imprimante</translation>
    </message>
    <message>
        <source>New (Printer Address Book)</source>
        <comment>13900001</comment>
        <translation>Nouveau (carnet d'adresses imprimante)</translation>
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
        <translation>Serveur...</translation>
    </message>
    <message>
        <source>New Entry...</source>
        <comment>13932812</comment>
        <translation>Nouvelle entrée...</translation>
    </message>
    <message>
        <source>New Group...</source>
        <comment>13932813</comment>
        <translation>Nouveau groupe...</translation>
    </message>
    <message>
        <source>New Entry...</source>
        <comment>13932814</comment>
        <translation>Nouvelle entrée...</translation>
    </message>
    <message>
        <source>New Group...</source>
        <comment>13932815</comment>
        <translation>Nouveau groupe...</translation>
    </message>
    <message>
        <source>New (PC Fax Address Book)</source>
        <comment>14000001</comment>
        <translation>Nouveau (carnet d'adresses fax PC)</translation>
    </message>
    <message>
        <source>New Entry...</source>
        <comment>14032809</comment>
        <translation>Nouvelle entrée...</translation>
    </message>
    <message>
        <source>New Group...</source>
        <comment>14032810</comment>
        <translation>Nouveau groupe...</translation>
    </message>
    <message>
        <source>Dummy</source>
        <comment>14365535</comment>
        <translation>Dummy</translation>
    </message>
    <message>
        <source>Search...</source>
        <comment>17157636</comment>
        <translation>Rechercher...</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>17157637</comment>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Select All</source>
        <comment>17157642</comment>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>17232783</comment>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Edit...</source>
        <comment>17232806</comment>
        <translation>Modifier...</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>17257634</comment>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Search...</source>
        <comment>17257636</comment>
        <translation>Rechercher...</translation>
    </message>
    <message>
        <source>Select All</source>
        <comment>17257642</comment>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>New (Printer Address Book)</source>
        <comment>17400001</comment>
        <translation>Nouveau (carnet d'adresses imprimante)</translation>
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
        <translation>Serveur...</translation>
    </message>
    <message>
        <source>New Entry...</source>
        <comment>17432812</comment>
        <translation>Nouvelle entrée...</translation>
    </message>
    <message>
        <source>New Group...</source>
        <comment>17432813</comment>
        <translation>Nouveau groupe...</translation>
    </message>
    <message>
        <source>New Entry...</source>
        <comment>17432814</comment>
        <translation>Nouvelle entrée...</translation>
    </message>
    <message>
        <source>New Group...</source>
        <comment>17432815</comment>
        <translation>Nouveau groupe...</translation>
    </message>
    <message>
        <source>New</source>
        <comment>17500001</comment>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>17757637</comment>
        <translation>Coller</translation>
    </message>
    <message>
        <source>EMail Message Settings...</source>
        <comment>17832807</comment>
        <translation>Paramètres du message e-mail...</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>17857637</comment>
        <translation>Coller</translation>
    </message>
    <message>
        <source>New...</source>
        <comment>17932808</comment>
        <translation>Nouveau...</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>17957637</comment>
        <translation>Coller</translation>
    </message>
    <message>
        <source>New (PC Fax Address Book)</source>
        <comment>18000001</comment>
        <translation>Nouveau (carnet d'adresses fax PC)</translation>
    </message>
    <message>
        <source>New Entry...</source>
        <comment>18032809</comment>
        <translation>Nouvelle entrée...</translation>
    </message>
    <message>
        <source>New Group...</source>
        <comment>18032810</comment>
        <translation>Nouveau groupe...</translation>
    </message>
    <message>
        <source>About %s</source>
        <comment>1010000000</comment>
        <translation>À propos de %s</translation>
    </message>
    <message>
        <source>KORVA Corporation</source>
        <comment>1010001017</comment>
        <translation>KORVA Corporation</translation>
    </message>
    <message>
        <source>Environmental Settings</source>
        <comment>1013000000</comment>
        <translation>Paramètres d'environnement</translation>
    </message>
    <message>
        <source>Start from the next available &amp;smallest Speed Dial ID</source>
        <comment>1013001006</comment>
        <translation>Commencer au plus &amp;petit ID de numérotation rapide libre</translation>
    </message>
    <message>
        <source>Start from the next available &amp;largest Speed Dial ID</source>
        <comment>1013001007</comment>
        <translation>Commencer au plus &amp;grand ID de numérotation rapide libre</translation>
    </message>
    <message>
        <source>Real-&amp;time</source>
        <comment>1013001026</comment>
        <translation>En &amp;temps réel</translation>
    </message>
    <message>
        <source>Press &amp;Enter to Start</source>
        <comment>1013001027</comment>
        <translation>Appuyer sur &amp;Entrée pour lancer</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <comment>1013001088</comment>
        <translation>&amp;Réinitialiser</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1013065531</comment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Show the connection dialog and the connection caution again at the next start.</source>
        <comment>1013065532</comment>
        <translation>Afficher à nouveau la boîte de connexion et l'avertissement de connexion au prochain démarrage.</translation>
    </message>
    <message>
        <source>&amp;Do not show this message again</source>
        <comment>1013065533</comment>
        <translation>&amp;Ne plus afficher ce message</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>1013065534</comment>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>New Speed Dial Assignment</source>
        <comment>1013065535</comment>
        <translation>Attribution des nouveaux numéros rapides</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>1013100000</comment>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>1013100002</comment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>&amp;Index :</source>
        <comment>1013101008</comment>
        <translation>&amp;Index :</translation>
    </message>
    <message>
        <source>&amp;Search Options :</source>
        <comment>1013101010</comment>
        <translation>&amp;Options de recherche :</translation>
    </message>
    <message>
        <source>Search from</source>
        <comment>1013101012</comment>
        <translation>Rechercher vers</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <comment>1013101013</comment>
        <translation>Vers le &amp;haut</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <comment>1013101014</comment>
        <translation>Vers le &amp;bas</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <comment>1013101015</comment>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <comment>1013101016</comment>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1013101080</comment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Customize View</source>
        <comment>1013200000</comment>
        <translation>Personnaliser l'affichage</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1013200001</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1013200002</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Select items</source>
        <comment>1013201017</comment>
        <translation>&amp;Sélectionner les éléments</translation>
    </message>
    <message>
        <source>&amp;Items to Display</source>
        <comment>1013201018</comment>
        <translation>Éléments à a&amp;fficher</translation>
    </message>
    <message>
        <source>&amp;Add &gt;&gt;</source>
        <comment>1013201021</comment>
        <translation>A&amp;jouter &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Delete</source>
        <comment>1013201022</comment>
        <translation>&lt;&lt; S&amp;upprimer</translation>
    </message>
    <message>
        <source>Do&amp;wn</source>
        <comment>1013201023</comment>
        <translation>Desce&amp;ndre</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <comment>1013201024</comment>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <comment>1013201025</comment>
        <translation>&amp;Réinitialiser</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1013201080</comment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>EMail Message Settings</source>
        <comment>1013300000</comment>
        <translation>Paramètres du message e-mail</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1013300001</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1013300002</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Default EMail subject line and message body.</source>
        <comment>1013301025</comment>
        <translation>Objet et corps par défaut des messages e-mail.</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1013301080</comment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Message :</source>
        <comment>1013365534</comment>
        <translation>&amp;Message :</translation>
    </message>
    <message>
        <source>&amp;Subject :</source>
        <comment>1013365535</comment>
        <translation>&amp;Objet :</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1013500001</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1013500002</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Speed Dial Number :</source>
        <comment>1013501030</comment>
        <translation>N° de numérotation &amp;rapide :</translation>
    </message>
    <message>
        <source>Spe&amp;cify an Address Number</source>
        <comment>1013501032</comment>
        <translation>S&amp;pécifier un numéro d'adresse</translation>
    </message>
    <message>
        <source>This Entry is a member &amp;of :</source>
        <comment>1013501037</comment>
        <translation>Cette entrée est &amp;membre de :</translation>
    </message>
    <message>
        <source>Group &amp;Membership...</source>
        <comment>1013501039</comment>
        <translation>Appartenance aux &amp;groupes...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1013501080</comment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Phone Number :</source>
        <comment>1013565534</comment>
        <translation>Numéro de &amp;téléphone :</translation>
    </message>
    <message>
        <source>&amp;Name :</source>
        <comment>1013565535</comment>
        <translation>&amp;Nom :</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1013800001</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1013800002</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Delete</source>
        <comment>1013801022</comment>
        <translation>&lt;&lt; &amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Add &gt;&gt;</source>
        <comment>1013801046</comment>
        <translation>A&amp;jouter &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1013801080</comment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1013900001</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1013900002</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>A&amp;ddress ID :</source>
        <comment>1013901030</comment>
        <translation>&amp;ID d'adresse :</translation>
    </message>
    <message>
        <source>Spe&amp;cify an Address Number</source>
        <comment>1013901032</comment>
        <translation>S&amp;pécifier un numéro d'adresse</translation>
    </message>
    <message>
        <source>This Entry is a member &amp;of :</source>
        <comment>1013901037</comment>
        <translation>Cette entrée est &amp;membre de :</translation>
    </message>
    <message>
        <source>Group &amp;Membership...</source>
        <comment>1013901039</comment>
        <translation>Appartenance aux &amp;groupes...</translation>
    </message>
    <message>
        <source>&amp;EMail Address :</source>
        <comment>1013901056</comment>
        <translation>Adresse &amp;e-mail :</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1013901080</comment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Name :</source>
        <comment>1013965535</comment>
        <translation>&amp;Nom :</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1014000001</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1014000002</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Address ID :</source>
        <comment>1014001030</comment>
        <translation>I&amp;D d'adresse :</translation>
    </message>
    <message>
        <source>Spe&amp;cify an Address Number</source>
        <comment>1014001032</comment>
        <translation>S&amp;pécifier un numéro d'adresse</translation>
    </message>
    <message>
        <source>Co&amp;mputer (SMB)</source>
        <comment>1014001060</comment>
        <translation>&amp;Ordinateur (SMB)</translation>
    </message>
    <message>
        <source>Ser&amp;ver (FTP)</source>
        <comment>1014001061</comment>
        <translation>&amp;Serveur (FTP)</translation>
    </message>
    <message>
        <source>Computer Settings &amp;wizard...</source>
        <comment>1014001062</comment>
        <translation>Assis&amp;tant de configuration de l'ordinateur...</translation>
    </message>
    <message>
        <source>&amp;Use Default Port Number</source>
        <comment>1014001077</comment>
        <translation>&amp;Utiliser le numéro de port par défaut</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1014001080</comment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Po&amp;rt Number :</source>
        <comment>1014065527</comment>
        <translation>Numéro de po&amp;rt :</translation>
    </message>
    <message>
        <source>Con&amp;firm Login Password :</source>
        <comment>1014065528</comment>
        <translation>Con&amp;firmer le mot de passe :</translation>
    </message>
    <message>
        <source>Login Passw&amp;ord :</source>
        <comment>1014065529</comment>
        <translation>Mot de pass&amp;e de connexion :</translation>
    </message>
    <message>
        <source>&amp;Login Name :</source>
        <comment>1014065530</comment>
        <translation>Nom d'uti&amp;lisateur :</translation>
    </message>
    <message>
        <source>&amp;Path :</source>
        <comment>1014065531</comment>
        <translation>&amp;Chemin :</translation>
    </message>
    <message>
        <source>S&amp;hare Name :</source>
        <comment>1014065532</comment>
        <translation>Nom de parta&amp;ge :</translation>
    </message>
    <message>
        <source>Server Name / &amp;IP Address :</source>
        <comment>1014065533</comment>
        <translation>Nom du serveur / adresse &amp;IP :</translation>
    </message>
    <message>
        <source>Server Type :</source>
        <comment>1014065534</comment>
        <translation>Type de serveur :</translation>
    </message>
    <message>
        <source>&amp;Name :</source>
        <comment>1014065535</comment>
        <translation>&amp;Nom :</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1014100001</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1014100002</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>This Entry is a member &amp;of :</source>
        <comment>1014101037</comment>
        <translation>Cette entrée est &amp;membre de :</translation>
    </message>
    <message>
        <source>Group &amp;Membership...</source>
        <comment>1014101039</comment>
        <translation>Appartenance aux &amp;groupes...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1014101080</comment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>N&amp;ote :</source>
        <comment>1014165532</comment>
        <translation>&amp;Remarque :</translation>
    </message>
    <message>
        <source>&amp;Company :</source>
        <comment>1014165533</comment>
        <translation>&amp;Société :</translation>
    </message>
    <message>
        <source>&amp;Fax Number :</source>
        <comment>1014165534</comment>
        <translation>Numéro de &amp;fax :</translation>
    </message>
    <message>
        <source>&amp;Name :</source>
        <comment>1014165535</comment>
        <translation>&amp;Nom :</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1016300001</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1016300002</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Group &amp;Membership...</source>
        <comment>1016301039</comment>
        <translation>Appartenance aux &amp;groupes...</translation>
    </message>
    <message>
        <source>G&amp;roup Name :</source>
        <comment>1016301051</comment>
        <translation>Nom du g&amp;roupe :</translation>
    </message>
    <message>
        <source>M&amp;embers in Group :</source>
        <comment>1016301053</comment>
        <translation>M&amp;embres du groupe :</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1016301080</comment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Unable to connect to the device</source>
        <comment>1016400000</comment>
        <translation>Impossible de se connecter à l'appareil</translation>
    </message>
    <message>
        <source>&amp;Do not show this message again.</source>
        <comment>1016401031</comment>
        <translation>&amp;Ne plus afficher ce message.</translation>
    </message>
    <message>
        <source>Unable to retrieve address data from the device.
The cable may be disconnected, or the power may be off.
Only PC Fax Address Book will be shown.</source>
        <comment>1016465535</comment>
        <translation>Impossible de récupérer les données d'adresses de l'appareil.
Le câble est peut-être débranché, ou l'appareil est peut-être hors tension.
Seul le carnet d'adresses fax PC sera affiché.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <comment>1016500000</comment>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1016500001</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1016500002</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1016501080</comment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1016600001</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1016600002</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Group ID :</source>
        <comment>1016601030</comment>
        <translation>I&amp;D du groupe :</translation>
    </message>
    <message>
        <source>Specify an Address &amp;Number</source>
        <comment>1016601032</comment>
        <translation>Spécifier un &amp;numéro d'adresse</translation>
    </message>
    <message>
        <source>Group &amp;Membership...</source>
        <comment>1016601039</comment>
        <translation>Appartenance aux &amp;groupes...</translation>
    </message>
    <message>
        <source>G&amp;roup Name :</source>
        <comment>1016601051</comment>
        <translation>Nom du g&amp;roupe :</translation>
    </message>
    <message>
        <source>M&amp;embers in Group :</source>
        <comment>1016601053</comment>
        <translation>M&amp;embres du groupe :</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1016601080</comment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1016700001</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1016700002</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Group ID :</source>
        <comment>1016701030</comment>
        <translation>I&amp;D du groupe :</translation>
    </message>
    <message>
        <source>Specify an Address &amp;Number</source>
        <comment>1016701032</comment>
        <translation>Spécifier un &amp;numéro d'adresse</translation>
    </message>
    <message>
        <source>Group &amp;Membership...</source>
        <comment>1016701039</comment>
        <translation>Appartenance aux &amp;groupes...</translation>
    </message>
    <message>
        <source>G&amp;roup Name :</source>
        <comment>1016701051</comment>
        <translation>Nom du g&amp;roupe :</translation>
    </message>
    <message>
        <source>M&amp;embers in Group :</source>
        <comment>1016701053</comment>
        <translation>M&amp;embres du groupe :</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1016701080</comment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Address Book to Export</source>
        <comment>1018300000</comment>
        <translation>Carnet d'adresses à exporter</translation>
    </message>
    <message>
        <source>Start &amp;Exporting</source>
        <comment>1018300001</comment>
        <translation>&amp;Lancer l'exportation</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1018300002</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1018301080</comment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Address Book to Export</source>
        <comment>1018301098</comment>
        <translation>Carnet d'adresses à exporter</translation>
    </message>
    <message>
        <source>Specify data to export and File Name.</source>
        <comment>1018301099</comment>
        <translation>Indiquez les données à exporter et le nom du fichier.</translation>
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
        <translation>Carnet d'adresses fax &amp;PC</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <comment>1018301104</comment>
        <translation>Pa&amp;rcourir...</translation>
    </message>
    <message>
        <source>Select Export Source</source>
        <comment>1018301105</comment>
        <translation>Sélectionner la source d'exportation</translation>
    </message>
    <message>
        <source>File &amp;Name :</source>
        <comment>1018301106</comment>
        <translation>&amp;Nom du fichier :</translation>
    </message>
    <message>
        <source>Address Settings Wizard</source>
        <comment>1018400000</comment>
        <translation>Assistant de paramétrage d'adresse</translation>
    </message>
    <message>
        <source>&amp;Use a network shared folder as the Save In folder.</source>
        <comment>1018401053</comment>
        <translation>&amp;Utiliser un dossier partagé réseau comme dossier d'enregistrement.</translation>
    </message>
    <message>
        <source>Bro&amp;wse...</source>
        <comment>1018401055</comment>
        <translation>Parcour&amp;ir...</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <comment>1018401056</comment>
        <translation>Pa&amp;rcourir...</translation>
    </message>
    <message>
        <source>&amp;Auto Share :</source>
        <comment>1018401057</comment>
        <translation>P&amp;artage automatique :</translation>
    </message>
    <message>
        <source>S&amp;hare Name :</source>
        <comment>1018465533</comment>
        <translation>Nom de parta&amp;ge :</translation>
    </message>
    <message>
        <source>Shared &amp;Folder :</source>
        <comment>1018465534</comment>
        <translation>&amp;Dossier partagé :</translation>
    </message>
    <message>
        <source>&amp;Save In Folder :</source>
        <comment>1018465535</comment>
        <translation>Dossier d'&amp;enregistrement :</translation>
    </message>
    <message>
        <source>Address Settings Wizard</source>
        <comment>1018500000</comment>
        <translation>Assistant de paramétrage d'adresse</translation>
    </message>
    <message>
        <source>Use &amp;Scan Service User</source>
        <comment>1018501059</comment>
        <translation>Utiliser l'utili&amp;sateur du service de numérisation</translation>
    </message>
    <message>
        <source>Confirm Login P&amp;assword :</source>
        <comment>1018565533</comment>
        <translation>&amp;Confirmer le mot de passe :</translation>
    </message>
    <message>
        <source>Login &amp;Password :</source>
        <comment>1018565534</comment>
        <translation>&amp;Mot de passe de connexion :</translation>
    </message>
    <message>
        <source>&amp;Login Name :</source>
        <comment>1018565535</comment>
        <translation>Nom d'&amp;utilisateur :</translation>
    </message>
    <message>
        <source>Address Settings Wizard</source>
        <comment>1018600000</comment>
        <translation>Assistant de paramétrage d'adresse</translation>
    </message>
    <message>
        <source>Settings :</source>
        <comment>1018665535</comment>
        <translation>Paramètres :</translation>
    </message>
    <message>
        <source>Starting Address Book Editor</source>
        <comment>1019700000</comment>
        <translation>Démarrage de l'éditeur de carnet d'adresses</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1019701080</comment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Select the connection method to your device.
Select Offline when you only want to edit the Fax Address Book without connecting to the device.</source>
        <comment>1019701109</comment>
        <translation>Sélectionnez la méthode de connexion à votre appareil.
Sélectionnez Hors ligne si vous voulez seulement modifier le carnet d'adresses fax sans vous connecter à l'appareil.</translation>
    </message>
    <message>
        <source>Connect via &amp;USB Cable</source>
        <comment>1019701110</comment>
        <translation>Connexion par câble &amp;USB</translation>
    </message>
    <message>
        <source>Connect via &amp;Network</source>
        <comment>1019701111</comment>
        <translation>Connexion par &amp;réseau</translation>
    </message>
    <message>
        <source>&amp;Offline (Only PC Fax Address Book can be edited)</source>
        <comment>1019701112</comment>
        <translation>&amp;Hors ligne (seul le carnet d'adresses fax PC peut être modifié)</translation>
    </message>
    <message>
        <source>&amp;Save this device and do not show this dialog box again.</source>
        <comment>1019701113</comment>
        <translation>&amp;Mémoriser cet appareil et ne plus afficher cette boîte de dialogue.</translation>
    </message>
    <message>
        <source>Distribute Address Book</source>
        <comment>1020300000</comment>
        <translation>Distribuer le carnet d'adresses</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>1020300002</comment>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1020300204</comment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Search and add from &amp;network</source>
        <comment>1020301107</comment>
        <translation>Rechercher et ajouter depuis le &amp;réseau</translation>
    </message>
    <message>
        <source>&amp;Tick devices selected</source>
        <comment>1020301113</comment>
        <translation>&amp;Cocher les appareils sélectionnés</translation>
    </message>
    <message>
        <source>Send the Printer Address Book to several devices on the network. Add the devices by a search of the network or by their IP Address, tick the devices to send to, and give a device its Panel Lock Password when it has one.</source>
        <comment>1020301114</comment>
        <translation>Envoyez le carnet d'adresses imprimante à plusieurs appareils du réseau. Ajoutez les appareils par une recherche sur le réseau ou par leur adresse IP, cochez les appareils destinataires et indiquez le mot de passe de verrouillage du panneau des appareils qui en ont un.</translation>
    </message>
    <message>
        <source>&amp;Manually add using IP Address...</source>
        <comment>1020301115</comment>
        <translation>Ajouter &amp;manuellement par adresse IP...</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>1020301117</comment>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>&amp;Panel Lock Password :</source>
        <comment>1020301118</comment>
        <translation>Mot de passe de &amp;verrouillage du panneau :</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <comment>1020301119</comment>
        <translation>A&amp;ppliquer</translation>
    </message>
    <message>
        <source>Search Cr&amp;iteria...</source>
        <comment>1020301120</comment>
        <translation>Critères de recherc&amp;he...</translation>
    </message>
    <message>
        <source>&amp;Send Data to Checked Devices</source>
        <comment>1020301122</comment>
        <translation>&amp;Envoyer les données aux appareils cochés</translation>
    </message>
    <message>
        <source>Add Device by IP Address</source>
        <comment>1020500000</comment>
        <translation>Ajouter un appareil par adresse IP</translation>
    </message>
    <message>
        <source>IP &amp;Address :</source>
        <comment>1020565535</comment>
        <translation>&amp;Adresse IP :</translation>
    </message>
    <message>
        <source>IP Address Settings</source>
        <comment>1050500000</comment>
        <translation>Paramètres d'adresse IP</translation>
    </message>
    <message>
        <source>To select a printer, enter its IP Address or search one from the network.</source>
        <comment>1050500508</comment>
        <translation>Pour sélectionner une imprimante, saisissez son adresse IP ou recherchez-la sur le réseau.</translation>
    </message>
    <message>
        <source>IP &amp;Address :</source>
        <comment>1050500509</comment>
        <translation>Adresse &amp;IP :</translation>
    </message>
    <message>
        <source>&amp;Search all printers from the network</source>
        <comment>1050500510</comment>
        <translation>&amp;Rechercher toutes les imprimantes du réseau</translation>
    </message>
    <message>
        <source>Sea&amp;rch again</source>
        <comment>1050500512</comment>
        <translation>Rechercher à &amp;nouveau</translation>
    </message>
    <message>
        <source>Search &amp;Criteria...</source>
        <comment>1050500513</comment>
        <translation>&amp;Critères de recherche...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1050501125</comment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Search Criteria</source>
        <comment>1050600000</comment>
        <translation>Critères de recherche</translation>
    </message>
    <message>
        <source>Subnet &amp;Address :</source>
        <comment>1050600515</comment>
        <translation>Adresse de &amp;sous-réseau :</translation>
    </message>
    <message>
        <source>Search &amp;Time :</source>
        <comment>1050600516</comment>
        <translation>&amp;Durée de recherche :</translation>
    </message>
    <message>
        <source>&amp;Community Name :</source>
        <comment>1050600519</comment>
        <translation>Nom de &amp;communauté :</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1050600521</comment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Seconds</source>
        <comment>1050665535</comment>
        <translation>secondes</translation>
    </message>
    <message>
        <source>The device is protected by a password. Enter the device's password.</source>
        <comment>1090065535</comment>
        <translation>L'appareil est protégé par un mot de passe. Saisissez le mot de passe de l'appareil.</translation>
    </message>
</context>
</TS>
