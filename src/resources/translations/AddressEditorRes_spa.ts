<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>StringTable</name>
    <message>
        <source>OLE initialization failed.  Make sure that the OLE libraries are the correct version.</source>
        <comment>100</comment>
        <translation>Error al inicializar OLE. Compruebe que las bibliotecas OLE tengan la versión correcta.</translation>
    </message>
    <message>
        <source>Do you want to delete the selected data?</source>
        <comment>101</comment>
        <translation>¿Desea eliminar los datos seleccionados?</translation>
    </message>
    <message>
        <source>Finished searching to the end. Do you want to continue searching from the beginning?</source>
        <comment>102</comment>
        <translation>Se ha llegado al final de la búsqueda. ¿Desea continuar buscando desde el principio?</translation>
    </message>
    <message>
        <source>https://www.korva.example/</source>
        <comment>103</comment>
        <translation>https://www.korva.example/</translation>
    </message>
    <message>
        <source>%s was automatically shared by Quick Setting Wizard, but it is not shared at this moment. Do you want to recover the folder sharing?</source>
        <comment>104</comment>
        <translation>La carpeta %s se compartió automáticamente con el asistente de configuración rápida, pero ahora no está compartida. ¿Desea restablecer el uso compartido de la carpeta?</translation>
    </message>
    <message>
        <source>KORVA</source>
        <comment>105</comment>
        <translation>KORVA</translation>
    </message>
    <message>
        <source>Save In Folder</source>
        <comment>106</comment>
        <translation>Carpeta de destino</translation>
    </message>
    <message>
        <source>Item</source>
        <comment>107</comment>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Setting</source>
        <comment>108</comment>
        <translation>Configuración</translation>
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
        <translation>La carpeta %s está compartida como %s. Es posible que haya archivos de esta carpeta en uso. Al eliminar los datos se cancelará el uso compartido de la carpeta. ¿Desea desactivar igualmente el uso compartido de la carpeta?</translation>
    </message>
    <message>
        <source>Cannot set up Shared Name. Already exists.</source>
        <comment>114</comment>
        <translation>No se puede configurar el nombre del recurso compartido. Ya existe.</translation>
    </message>
    <message>
        <source>Communication failure. Please check the cable connection to Device.</source>
        <comment>115</comment>
        <translation>Error de comunicación. Compruebe la conexión del cable con el dispositivo.</translation>
    </message>
    <message>
        <source>The members have not been selected.
Press OK button to register without selecting.</source>
        <comment>116</comment>
        <translation>No se ha seleccionado ningún miembro.
Pulse Aceptar para registrar sin seleccionar.</translation>
    </message>
    <message>
        <source>Address book data on your PC is different from data on the device.
Do you want to overwrite the data on the device?</source>
        <comment>117</comment>
        <translation>La libreta de direcciones de su PC es distinta de la del dispositivo.
¿Desea sobrescribir los datos del dispositivo?</translation>
    </message>
    <message>
        <source>Cannot add. Maximum number of members exceeded.</source>
        <comment>118</comment>
        <translation>No se puede añadir. Se ha superado el número máximo de miembros.</translation>
    </message>
    <message>
        <source>Error: Maximum number of data exceeded. Delete unused data and try again.</source>
        <comment>119</comment>
        <translation>Error: se ha superado el número máximo de datos. Elimine los datos que no utilice e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The same Name and Phone Number already exists.  Do you want to save them?</source>
        <comment>120</comment>
        <translation>Ya existen el mismo nombre y el mismo número de teléfono. ¿Desea guardarlos?</translation>
    </message>
    <message>
        <source>The same Name and EMail Address already exists.  Do you want to save them?</source>
        <comment>121</comment>
        <translation>Ya existen el mismo nombre y la misma dirección de correo electrónico. ¿Desea guardarlos?</translation>
    </message>
    <message>
        <source>The same Name and Server Name / IP Address already exists.  Do you want to save them?</source>
        <comment>122</comment>
        <translation>Ya existen el mismo nombre y el mismo nombre de servidor / dirección IP. ¿Desea guardarlos?</translation>
    </message>
    <message>
        <source>Fill in

</source>
        <comment>123</comment>
        <translation>Rellene los campos:

</translation>
    </message>
    <message>
        <source>Address ID</source>
        <comment>124</comment>
        <translation>ID de dirección</translation>
    </message>
    <message>
        <source>Speed Dial</source>
        <comment>125</comment>
        <translation>Marcación rápida</translation>
    </message>
    <message>
        <source>Group ID</source>
        <comment>126</comment>
        <translation>ID de grupo</translation>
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
        <translation>Editor de libreta de direcciones
</translation>
    </message>
    <message>
        <source>Do you want to cancel changes and create new PC Fax Address Book file?</source>
        <comment>129</comment>
        <translation>¿Desea descartar los cambios y crear un nuevo archivo de libreta de direcciones de PC-Fax?</translation>
    </message>
    <message>
        <source>Do you want to cancel changes and open PC Fax Address Book file?</source>
        <comment>130</comment>
        <translation>¿Desea descartar los cambios y abrir un archivo de libreta de direcciones de PC-Fax?</translation>
    </message>
    <message>
        <source>Subject Line</source>
        <comment>131</comment>
        <translation>Asunto</translation>
    </message>
    <message>
        <source>Message Body</source>
        <comment>132</comment>
        <translation>Cuerpo del mensaje</translation>
    </message>
    <message>
        <source>Save In (Server Name / IP Address)</source>
        <comment>133</comment>
        <translation>Guardar en (nombre de servidor / dirección IP)</translation>
    </message>
    <message>
        <source>Speed Dial Number</source>
        <comment>134</comment>
        <translation>Número de marcación rápida</translation>
    </message>
    <message>
        <source>The Printer Address Book cannot be accessed when the scanner is being used.</source>
        <comment>135</comment>
        <translation>No se puede acceder a la libreta de direcciones de la impresora mientras se está utilizando el escáner.</translation>
    </message>
    <message>
        <source>Cannot save because Address Book is being used by the device.
Wait a while and then try again.</source>
        <comment>136</comment>
        <translation>No se puede guardar porque el dispositivo está utilizando la libreta de direcciones.
Espere un momento y vuelva a intentarlo.</translation>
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
        <translation>Como ID de marcación rápida se pueden utilizar los números 001 - 008.</translation>
    </message>
    <message>
        <source>No response from the device.  Check the power supply or the cable of the device.  If the device is in use, please wait until it is released.</source>
        <comment>147</comment>
        <translation>El dispositivo no responde. Compruebe la alimentación o el cable del dispositivo. Si el dispositivo está en uso, espere hasta que quede libre.</translation>
    </message>
    <message>
        <source>Do you want to try connecting to the same device again with the same connection method?</source>
        <comment>148</comment>
        <translation>¿Desea intentar conectarse de nuevo al mismo dispositivo con el mismo método de conexión?</translation>
    </message>
    <message>
        <source>If you select No, you can change the connection method and try again.</source>
        <comment>149</comment>
        <translation>Si selecciona No, podrá cambiar el método de conexión y volver a intentarlo.</translation>
    </message>
    <message>
        <source>Address</source>
        <comment>150</comment>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Password</source>
        <comment>152</comment>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Status</source>
        <comment>153</comment>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>154</comment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>The address book will be sent to %d device(s).  Are you sure?</source>
        <comment>155</comment>
        <translation>La libreta de direcciones se enviará a %d dispositivo(s). ¿Está seguro?</translation>
    </message>
    <message>
        <source>Subnet</source>
        <comment>156</comment>
        <translation>Subnet</translation>
    </message>
    <message>
        <source>A device with the same IP Address already exists.</source>
        <comment>157</comment>
        <translation>Ya existe un dispositivo con la misma dirección IP.</translation>
    </message>
    <message>
        <source>Successful</source>
        <comment>158</comment>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Password Authentication Error</source>
        <comment>159</comment>
        <translation>Error de autenticación de contraseña</translation>
    </message>
    <message>
        <source>The Fax Address Book cannot be updated due to a fax waiting in the delay queue.</source>
        <comment>160</comment>
        <translation>No se puede actualizar la libreta de direcciones de fax porque hay un fax en espera en la cola de envío diferido.</translation>
    </message>
    <message>
        <source>Process canceled.</source>
        <comment>161</comment>
        <translation>Proceso cancelado.</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <comment>162</comment>
        <translation>Error de conexión</translation>
    </message>
    <message>
        <source>Failed</source>
        <comment>163</comment>
        <translation>Error</translation>
    </message>
    <message>
        <source>Data sent successfully.</source>
        <comment>164</comment>
        <translation>Los datos se han enviado correctamente.</translation>
    </message>
    <message>
        <source>Some printers cannot be updated. See Status column in the list.</source>
        <comment>165</comment>
        <translation>No se han podido actualizar algunas impresoras. Consulte la columna Estado de la lista.</translation>
    </message>
    <message>
        <source>Update New file. SMB Quick Setting file has defect.  
 Browse for Help about this constraint.</source>
        <comment>191</comment>
        <translation>Actualice el archivo nuevo. El archivo de configuración rápida SMB es defectuoso.  
 Consulte la Ayuda sobre esta restricción.</translation>
    </message>
    <message>
        <source>Failed to save the fax changes
Of changed IDs, because some have been configured as Delayed Start. 
Reconfigure them after completing the Delayed Start.</source>
        <comment>192</comment>
        <translation>No se han podido guardar los cambios de fax
de los ID modificados, porque algunos están configurados como inicio diferido. 
Vuelva a configurarlos cuando finalice el inicio diferido.</translation>
    </message>
    <message>
        <source>Data maybe corrupted or incorrect format.</source>
        <comment>193</comment>
        <translation>Es posible que los datos estén dañados o que el formato sea incorrecto.</translation>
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
        <translation>Sin conexión</translation>
    </message>
    <message>
        <source>ConTypeSave</source>
        <comment>202</comment>
        <translation>ConTypeSave</translation>
    </message>
    <message>
        <source>Enter a 4-digit number.</source>
        <comment>206</comment>
        <translation>Introduzca un número de 4 dígitos.</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>500</comment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Location</source>
        <comment>501</comment>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>IP Address</source>
        <comment>503</comment>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>Invalid IP Address.Please re-enter.</source>
        <comment>522</comment>
        <translation>Dirección IP no válida. Vuelva a introducirla.</translation>
    </message>
    <message>
        <source>Enter a value within the range of 1 - 60 seconds for Search Time.</source>
        <comment>524</comment>
        <translation>Introduzca un valor entre 1 y 60 segundos para el tiempo de búsqueda.</translation>
    </message>
    <message>
        <source>Nothing was imported: the address book has no free ID left for the entries of this file.
Delete entries to make room, then import again.</source>
        <comment>2000</comment>
        <translation>No se ha importado nada: la libreta de direcciones no tiene ningún ID libre para las entradas de este archivo.
Elimine entradas para dejar espacio y vuelva a importar.</translation>
    </message>
    <message>
        <source>Changes to %s were not saved, so the window stays open.
%s
To close without them, close again and choose No.</source>
        <comment>2001</comment>
        <translation>Los cambios en %s no se han guardado, por lo que la ventana sigue abierta.
%s
Para cerrar sin guardarlos, vuelva a cerrar y elija No.</translation>
    </message>
    <message>
        <source>the PC Fax Address Book</source>
        <comment>2002</comment>
        <translation>la libreta de direcciones de PC-Fax</translation>
    </message>
    <message>
        <source>the Printer Address Book</source>
        <comment>2003</comment>
        <translation>la libreta de direcciones de la impresora</translation>
    </message>
    <message>
        <source>the PC Fax Address Book and the Printer Address Book</source>
        <comment>2004</comment>
        <translation>la libreta de direcciones de PC-Fax y la libreta de direcciones de la impresora</translation>
    </message>
    <message>
        <source>Only the PC Fax Address Book is saved while it has no file; save the Printer Address Book with Save All.</source>
        <comment>2005</comment>
        <translation>Mientras la libreta de direcciones de PC-Fax no tenga archivo, solo se guarda esa libreta; guarde la libreta de direcciones de la impresora con Guardar todo.</translation>
    </message>
    <message>
        <source>No device is connected.</source>
        <comment>2006</comment>
        <translation>No hay ningún dispositivo conectado.</translation>
    </message>
    <message>
        <source>Access to the device is turned off in the Environmental Settings.</source>
        <comment>2007</comment>
        <translation>El acceso al dispositivo está desactivado en la Configuración del entorno.</translation>
    </message>
    <message>
        <source>The device could not be reached or did not take the changes.</source>
        <comment>2008</comment>
        <translation>No se ha podido acceder al dispositivo o este no ha aceptado los cambios.</translation>
    </message>
    <message>
        <source>The PC Fax Address Book could not be written, or saving it was cancelled.</source>
        <comment>2009</comment>
        <translation>No se ha podido escribir la libreta de direcciones de PC-Fax, o se ha cancelado el guardado.</translation>
    </message>
    <message>
        <source>The device at %s asks for its password.</source>
        <comment>2010</comment>
        <translation>El dispositivo en %s solicita su contraseña.</translation>
    </message>
    <message>
        <source>The device connected by USB asks for its password.</source>
        <comment>2011</comment>
        <translation>El dispositivo conectado por USB solicita su contraseña.</translation>
    </message>
    <message>
        <source>The password was not accepted. Enter the device's password again.</source>
        <comment>2012</comment>
        <translation>No se ha aceptado la contraseña. Vuelva a introducir la contraseña del dispositivo.</translation>
    </message>
    <message>
        <source>A share name may use only the letters A-Z and a-z, the digits 0-9, blanks and the characters _ . -, must begin with a letter, a digit or _, must not end with a blank, and may end with $ (a hidden share). At most 32 characters.</source>
        <comment>2100</comment>
        <translation>Un nombre de recurso compartido solo puede contener las letras A-Z y a-z, los dígitos 0-9, espacios y los caracteres _ . -; debe empezar por una letra, un dígito o _, no puede terminar en espacio y puede terminar en $ (recurso oculto). Como máximo 32 caracteres.</translation>
    </message>
    <message>
        <source>The path below the shared folder is longer than 96 characters. Choose a Save In folder closer to the shared folder.</source>
        <comment>2101</comment>
        <translation>La ruta por debajo de la carpeta compartida supera los 96 caracteres. Elija una carpeta de destino más próxima a la carpeta compartida.</translation>
    </message>
    <message>
        <source>Scanning to this computer needs Samba: install the samba package.</source>
        <comment>2102</comment>
        <translation>Para escanear a este equipo se necesita Samba: instale el paquete samba.</translation>
    </message>
    <message>
        <source>Samba does not let users share folders on this computer (usershare path and usershare max shares in smb.conf).</source>
        <comment>2103</comment>
        <translation>Samba no permite que los usuarios compartan carpetas en este equipo (usershare path y usershare max shares en smb.conf).</translation>
    </message>
    <message>
        <source>The sharing helper (abe-scanshare-helper with pkexec) is not installed.</source>
        <comment>2104</comment>
        <translation>El asistente para compartir (abe-scanshare-helper con pkexec) no está instalado.</translation>
    </message>
    <message>
        <source>The shares of this computer cannot be read. Install the sharing helper, or add yourself to the group sambashare (sudo usermod -aG sambashare $USER) and log in again.</source>
        <comment>2105</comment>
        <translation>No se pueden leer los recursos compartidos de este equipo. Instale el asistente para compartir o añádase al grupo sambashare (sudo usermod -aG sambashare $USER) y vuelva a iniciar sesión.</translation>
    </message>
    <message>
        <source>Samba gives every connection guest rights (guest only), so a share for the Scan Service User would not be protected.</source>
        <comment>2106</comment>
        <translation>Samba concede derechos de invitado a todas las conexiones (guest only), por lo que un recurso compartido para el usuario del servicio de escaneo no estaría protegido.</translation>
    </message>
    <message>
        <source>Row %d cannot be read: it holds a NUL character, text that is not UTF-8, or a quote that is not closed.</source>
        <comment>2200</comment>
        <translation>No se puede leer la fila %d: contiene un carácter NUL, texto que no es UTF-8 o unas comillas sin cerrar.</translation>
    </message>
    <message>
        <source>The connection to the device was lost while saving, and the device cannot be read now.
Whether the address book was saved is not known. Use Check for Updated Information before saving again.</source>
        <comment>2201</comment>
        <translation>Se ha perdido la conexión con el dispositivo durante el guardado y ahora no se puede leer el dispositivo.
No se sabe si la libreta de direcciones se ha guardado. Utilice Comprobar información actualizada antes de volver a guardar.</translation>
    </message>
    <message>
        <source>The connection to the device was lost while saving, and the device has not saved the address book as sent.
The device now holds %d fax entries, %d e-mail entries and %d server entries. Your changes are kept on this PC; save again to write them to the device.</source>
        <comment>2202</comment>
        <translation>Se ha perdido la conexión con el dispositivo durante el guardado y el dispositivo no ha guardado la libreta de direcciones tal como se envió.
El dispositivo contiene ahora %d entradas de fax, %d entradas de correo electrónico y %d entradas de servidor. Sus cambios se conservan en este PC; vuelva a guardar para escribirlos en el dispositivo.</translation>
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
        <translation>Uso: abe-cli COMANDO [OPCIONES] [ARGUMENTOS]

Las libretas de direcciones de los dispositivos ZP-DN41 desde la línea de comandos y desde scripts.

Comandos:
  search      buscar dispositivos en la red (SNMP)
  read        guardar la libreta de la impresora de un dispositivo en una copia de seguridad
  export      exportar entradas de fax, correo electrónico o PC-Fax a un archivo CSV
  diff        mostrar qué cambiaría al escribir un archivo de libreta en un dispositivo
  apply       igualar la libreta de un dispositivo a un archivo de libreta
  distribute  escribir un archivo de libreta en todos los dispositivos de un inventario

Todos los comandos admiten --help y --json. Estado de salida: 0 hecho y nada cambiado,
2 hecho y algo cambiado (o cambiaría, o difiere), 1 error.
Las contraseñas se leen de un archivo que solo su propietario puede leer o de una variable
de entorno, nunca de la línea de comandos.</translation>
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
        <translation>Uso: abe-cli search [--subnet DIRECCIÓN] [--time SEGUNDOS] [--community NOMBRE] [--snmp-port PUERTO] [--json]

Busca dispositivos mediante una búsqueda SNMP y muestra su dirección, nombre y ubicación.

Opciones:
  --subnet DIRECCIÓN  dirección de difusión o del dispositivo a consultar (IPv4 o IPv6);
                      sin ella se consulta toda la red local
  --time SEGUNDOS     tiempo de búsqueda, 1-60 (predeterminado 4)
  --community NOMBRE  comunidad SNMP (predeterminada public)
  --snmp-port PUERTO  puerto UDP de los agentes SNMP de los dispositivos (predeterminado 161)
  --json              un objeto JSON en stdout
Estado de salida: 0, o 1 si la búsqueda no se puede realizar.</translation>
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
        <translation>Uso: abe-cli read DISPOSITIVO -o ARCHIVO [--password-file ARCHIVO | --password-env VAR] [--json]

Lee la libreta de direcciones de la impresora de DISPOSITIVO y la guarda como archivo de copia
de seguridad (*.sbk), que admiten apply, diff y distribute. El archivo solo se escribe después
de haber leído toda la libreta.

DISPOSITIVO es una dirección IPv4, una dirección IPv6 (entre corchetes si lleva puerto), un nombre
de host, cada uno opcionalmente con :PUERTO, o &quot;usb&quot;.

Opciones:
  -o, --output ARCHIVO     el archivo de copia de seguridad que se escribe
  --password-file ARCHIVO  contraseña del dispositivo: primera línea de ARCHIVO (modo 600)
  --password-env VAR       contraseña del dispositivo: variable de entorno VAR
  --json                   un objeto JSON en stdout
Estado de salida: 0 hecho, 1 error.</translation>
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
        <translation>Uso: abe-cli export ORIGEN --kind fax|email|pcfax -o ARCHIVO.csv [--password-file ARCHIVO | --password-env VAR] [--json]

Exporta las entradas de fax, de correo electrónico o de PC-Fax a un archivo CSV.
ORIGEN es un dispositivo (como en read), un archivo de copia de seguridad (*.sbk) o, para pcfax,
un archivo de libreta de direcciones de PC-Fax (*.sad).

Opciones:
  --kind fax|email|pcfax   qué se exporta
  -o, --output ARCHIVO     el archivo CSV que se escribe
  --password-file ARCHIVO  contraseña del dispositivo: primera línea de ARCHIVO (modo 600)
  --password-env VAR       contraseña del dispositivo: variable de entorno VAR
  --json                   un objeto JSON en stdout
Estado de salida: 0 hecho, 1 error.</translation>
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
        <translation>Uso: abe-cli diff DISPOSITIVO ARCHIVO [--password-file ARCHIVO | --password-env VAR] [--json]

Muestra qué cambiaría al escribir el ARCHIVO de copia de seguridad en DISPOSITIVO: las entradas
y grupos añadidos, modificados y eliminados, por tipo. No se escribe nada.

Opciones:
  --password-file ARCHIVO  contraseña del dispositivo: primera línea de ARCHIVO (modo 600)
  --password-env VAR       contraseña del dispositivo: variable de entorno VAR
  --json                   un objeto JSON en stdout
Estado de salida: 0 sin diferencias, 2 con diferencias, 1 error.</translation>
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
        <translation>Uso: abe-cli apply DISPOSITIVO ARCHIVO [--check] [--diff] [--backup-dir DIR] [--password-file ARCHIVO | --password-env VAR] [--json]

Iguala la libreta de direcciones de la impresora de DISPOSITIVO al ARCHIVO de copia de seguridad.
No se escribe en un dispositivo que ya la contiene. Antes de un cambio, la libreta del dispositivo
se conserva como archivo de copia de seguridad.

Opciones:
  --check                  no cambia nada; indica qué cambiaría
  --diff                   muestra las entradas antes y después
  --backup-dir DIR         dónde se guarda la copia previa a un cambio (predeterminado: las
                           copias de dispositivos del editor, las 10 más recientes por dispositivo)
  --password-file ARCHIVO  contraseña del dispositivo: primera línea de ARCHIVO (modo 600)
  --password-env VAR       contraseña del dispositivo: variable de entorno VAR
  --json                   un objeto JSON en stdout
Estado de salida: 0 sin cambios, 2 cambiado (o cambiaría con --check), 1 error.</translation>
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
        <translation>Uso: abe-cli distribute ARCHIVO --inventory INVENTARIO [--forks N] [--retry-failed] [--state ARCHIVO] [--limit HOSTS] [--check] [--backup-dir DIR] [--no-progress] [--json]

Escribe el ARCHIVO de copia de seguridad en todos los dispositivos de INVENTARIO, en paralelo,
e informa por dispositivo: ok (ya tenía la libreta), cambiado, o error con el motivo.
Primero se lee cada dispositivo; no se escribe en un dispositivo que ya tiene la libreta,
y la libreta de uno que no la tiene se conserva como copia de seguridad antes de escribirlo.

INVENTARIO es un archivo con una dirección de dispositivo por línea, o un inventario de Ansible
(lista de hosts INI o YAML). Por host o grupo, las variables abe_password_file o
abe_password_env indican la contraseña del dispositivo, abe_panel_lock_file o
abe_panel_lock_env la contraseña de bloqueo del panel (cuatro dígitos); abe_address o
ansible_host la dirección cuando no lo es el nombre de host. Los archivos de contraseña
solo deben poder ser leídos por su propietario.

Opciones:
  -i, --inventory ARCHIVO  los dispositivos
  -f, --forks N            dispositivos atendidos a la vez, 1-1024 (predeterminado 128)
  --retry-failed           escribe solo en los dispositivos que fallaron la última vez
  --state ARCHIVO          dónde se guarda el resultado de cada ejecución
                           (predeterminado ~/.local/state/abe-cli/)
  --limit HOST[,HOST...]   solo estos hosts del inventario
  --check                  no cambia nada; indica qué dispositivos cambiarían
  --backup-dir DIR         dónde se guardan las copias previas a un cambio
  --no-progress            sin barra de progreso en un terminal
  --json                   un objeto JSON en stdout
Estado de salida: 0 todos los dispositivos ok, 2 alguno cambiado y ninguno con error, 1 un dispositivo
falló o se rechazó la entrada.</translation>
    </message>
    <message>
        <source>unknown command: %s</source>
        <comment>2410</comment>
        <translation>comando desconocido: %s</translation>
    </message>
    <message>
        <source>unknown option: %s</source>
        <comment>2411</comment>
        <translation>opción desconocida: %s</translation>
    </message>
    <message>
        <source>option %s needs a value</source>
        <comment>2412</comment>
        <translation>la opción %s necesita un valor</translation>
    </message>
    <message>
        <source>missing argument: %s</source>
        <comment>2413</comment>
        <translation>falta un argumento: %s</translation>
    </message>
    <message>
        <source>unexpected argument: %s</source>
        <comment>2414</comment>
        <translation>argumento inesperado: %s</translation>
    </message>
    <message>
        <source>option %s takes no value</source>
        <comment>2415</comment>
        <translation>la opción %s no admite ningún valor</translation>
    </message>
    <message>
        <source>--forks takes a number from 1 to 1024</source>
        <comment>2416</comment>
        <translation>--forks admite un número de 1 a 1024</translation>
    </message>
    <message>
        <source>--time takes a number of seconds from 1 to 60</source>
        <comment>2417</comment>
        <translation>--time admite un número de segundos de 1 a 60</translation>
    </message>
    <message>
        <source>--subnet is not a valid IPv4 or IPv6 address: %s</source>
        <comment>2418</comment>
        <translation>--subnet no es una dirección IPv4 o IPv6 válida: %s</translation>
    </message>
    <message>
        <source>--kind takes fax, email or pcfax</source>
        <comment>2419</comment>
        <translation>--kind admite fax, email o pcfax</translation>
    </message>
    <message>
        <source>not a device address: %s</source>
        <comment>2420</comment>
        <translation>no es una dirección de dispositivo: %s</translation>
    </message>
    <message>
        <source>%s: passwords are not taken from the command line; use --password-file or --password-env (or the inventory's abe_*_file / abe_*_env)</source>
        <comment>2421</comment>
        <translation>%s: las contraseñas no se toman de la línea de comandos; utilice --password-file o --password-env (o abe_*_file / abe_*_env del inventario)</translation>
    </message>
    <message>
        <source>--snmp-port takes a port number from 1 to 65535</source>
        <comment>2422</comment>
        <translation>--snmp-port admite un número de puerto de 1 a 65535</translation>
    </message>
    <message>
        <source>Try 'abe-cli --help' or 'abe-cli COMMAND --help'.</source>
        <comment>2423</comment>
        <translation>Pruebe 'abe-cli --help' o 'abe-cli COMANDO --help'.</translation>
    </message>
    <message>
        <source>password file %s does not exist</source>
        <comment>2430</comment>
        <translation>el archivo de contraseña %s no existe</translation>
    </message>
    <message>
        <source>password file %s is refused: other users can read or change it (mode %s); make it readable by its owner only (chmod 600)</source>
        <comment>2431</comment>
        <translation>se rechaza el archivo de contraseña %s: otros usuarios pueden leerlo o modificarlo (modo %s); haga que solo su propietario pueda leerlo (chmod 600)</translation>
    </message>
    <message>
        <source>password file %s cannot be read</source>
        <comment>2432</comment>
        <translation>no se puede leer el archivo de contraseña %s</translation>
    </message>
    <message>
        <source>password file %s is empty</source>
        <comment>2433</comment>
        <translation>el archivo de contraseña %s está vacío</translation>
    </message>
    <message>
        <source>environment variable %s is not set or is empty</source>
        <comment>2434</comment>
        <translation>la variable de entorno %s no está definida o está vacía</translation>
    </message>
    <message>
        <source>the panel lock password from %s is not four digits</source>
        <comment>2435</comment>
        <translation>la contraseña de bloqueo del panel de %s no tiene cuatro dígitos</translation>
    </message>
    <message>
        <source>password file %s is not a regular file</source>
        <comment>2436</comment>
        <translation>el archivo de contraseña %s no es un archivo normal</translation>
    </message>
    <message>
        <source>inventory %s cannot be read</source>
        <comment>2440</comment>
        <translation>no se puede leer el inventario %s</translation>
    </message>
    <message>
        <source>inventory %s, line %s: %s</source>
        <comment>2441</comment>
        <translation>inventario %s, línea %s: %s</translation>
    </message>
    <message>
        <source>not a device address: %s</source>
        <comment>2442</comment>
        <translation>no es una dirección de dispositivo: %s</translation>
    </message>
    <message>
        <source>not a variable (NAME=VALUE): %s</source>
        <comment>2443</comment>
        <translation>no es una variable (NOMBRE=VALOR): %s</translation>
    </message>
    <message>
        <source>unknown setting %s</source>
        <comment>2444</comment>
        <translation>parámetro desconocido %s</translation>
    </message>
    <message>
        <source>%s would keep a secret in the inventory; use %s_file or %s_env</source>
        <comment>2445</comment>
        <translation>%s guardaría un secreto en el inventario; utilice %s_file o %s_env</translation>
    </message>
    <message>
        <source>not understood in a host list: %s</source>
        <comment>2446</comment>
        <translation>no se entiende en una lista de hosts: %s</translation>
    </message>
    <message>
        <source>inventory %s lists no devices</source>
        <comment>2447</comment>
        <translation>el inventario %s no contiene ningún dispositivo</translation>
    </message>
    <message>
        <source>a quote is not closed</source>
        <comment>2448</comment>
        <translation>hay unas comillas sin cerrar</translation>
    </message>
    <message>
        <source>not a section header ([group], [group:vars], [group:children]): %s</source>
        <comment>2449</comment>
        <translation>no es un encabezado de sección ([group], [group:vars], [group:children]): %s</translation>
    </message>
    <message>
        <source>indentation: use spaces and nest mappings consistently</source>
        <comment>2450</comment>
        <translation>sangría: utilice espacios y anide las asignaciones de forma coherente</translation>
    </message>
    <message>
        <source>unknown device %s: it is not in the inventory %s</source>
        <comment>2451</comment>
        <translation>dispositivo desconocido %s: no figura en el inventario %s</translation>
    </message>
    <message>
        <source>book file %s does not exist</source>
        <comment>2460</comment>
        <translation>el archivo de libreta %s no existe</translation>
    </message>
    <message>
        <source>book file %s is damaged or is not an address book backup; nothing was written</source>
        <comment>2461</comment>
        <translation>el archivo de libreta %s está dañado o no es una copia de seguridad de libreta de direcciones; no se ha escrito nada</translation>
    </message>
    <message>
        <source>cannot write %s</source>
        <comment>2462</comment>
        <translation>no se puede escribir %s</translation>
    </message>
    <message>
        <source>PC Fax Address Book file %s cannot be read</source>
        <comment>2463</comment>
        <translation>no se puede leer el archivo de libreta de direcciones de PC-Fax %s</translation>
    </message>
    <message>
        <source>%s: PC fax entries are exported from a PC Fax Address Book file (*.sad)</source>
        <comment>2464</comment>
        <translation>%s: las entradas de PC-Fax se exportan desde un archivo de libreta de direcciones de PC-Fax (*.sad)</translation>
    </message>
    <message>
        <source>no answer from the device (check the address, the power and the network)</source>
        <comment>2470</comment>
        <translation>el dispositivo no responde (compruebe la dirección, la alimentación y la red)</translation>
    </message>
    <message>
        <source>the device asks for its password; give it with --password-file or --password-env (inventory: abe_password_file or abe_password_env)</source>
        <comment>2471</comment>
        <translation>el dispositivo solicita su contraseña; indíquela con --password-file o --password-env (inventario: abe_password_file o abe_password_env)</translation>
    </message>
    <message>
        <source>the device did not accept the password</source>
        <comment>2472</comment>
        <translation>el dispositivo no ha aceptado la contraseña</translation>
    </message>
    <message>
        <source>the scanner of the device is in use; try again later</source>
        <comment>2473</comment>
        <translation>el escáner del dispositivo está en uso; inténtelo más tarde</translation>
    </message>
    <message>
        <source>the address book is in use on the device; try again later</source>
        <comment>2474</comment>
        <translation>la libreta de direcciones está en uso en el dispositivo; inténtelo más tarde</translation>
    </message>
    <message>
        <source>the device sent damaged data</source>
        <comment>2475</comment>
        <translation>el dispositivo ha enviado datos dañados</translation>
    </message>
    <message>
        <source>saved, except fax entries held by delayed-start faxes; try again after they are sent</source>
        <comment>2476</comment>
        <translation>guardado, salvo las entradas de fax retenidas por faxes de inicio diferido; vuelva a intentarlo cuando se hayan enviado</translation>
    </message>
    <message>
        <source>reading the device failed (%s)</source>
        <comment>2477</comment>
        <translation>error al leer el dispositivo (%s)</translation>
    </message>
    <message>
        <source>writing the device failed (%s)</source>
        <comment>2478</comment>
        <translation>error al escribir en el dispositivo (%s)</translation>
    </message>
    <message>
        <source>the device did not accept the panel lock password</source>
        <comment>2479</comment>
        <translation>el dispositivo no ha aceptado la contraseña de bloqueo del panel</translation>
    </message>
    <message>
        <source>the device cannot be reached</source>
        <comment>2480</comment>
        <translation>no se puede acceder al dispositivo</translation>
    </message>
    <message>
        <source>the book does not fit the device's limits; nothing was saved</source>
        <comment>2481</comment>
        <translation>la libreta supera los límites del dispositivo; no se ha guardado nada</translation>
    </message>
    <message>
        <source>not written: its book could not be backed up in %s</source>
        <comment>2482</comment>
        <translation>no escrito: no se ha podido hacer copia de seguridad de su libreta en %s</translation>
    </message>
    <message>
        <source>an entry of the book cannot be converted</source>
        <comment>2483</comment>
        <translation>no se puede convertir una entrada de la libreta</translation>
    </message>
    <message>
        <source>%s: unchanged</source>
        <comment>2500</comment>
        <translation>%s: sin cambios</translation>
    </message>
    <message>
        <source>%s: changed</source>
        <comment>2501</comment>
        <translation>%s: cambiado</translation>
    </message>
    <message>
        <source>%s: would change</source>
        <comment>2502</comment>
        <translation>%s: cambiaría</translation>
    </message>
    <message>
        <source>saved %s (%s entries and groups)</source>
        <comment>2503</comment>
        <translation>guardado %s (%s entradas y grupos)</translation>
    </message>
    <message>
        <source>exported %s entries to %s</source>
        <comment>2504</comment>
        <translation>exportadas %s entradas a %s</translation>
    </message>
    <message>
        <source>no difference</source>
        <comment>2505</comment>
        <translation>sin diferencias</translation>
    </message>
    <message>
        <source>added</source>
        <comment>2506</comment>
        <translation>añadido</translation>
    </message>
    <message>
        <source>changed</source>
        <comment>2507</comment>
        <translation>cambiado</translation>
    </message>
    <message>
        <source>removed</source>
        <comment>2508</comment>
        <translation>eliminado</translation>
    </message>
    <message>
        <source>fax entries</source>
        <comment>2510</comment>
        <translation>entradas de fax</translation>
    </message>
    <message>
        <source>fax groups</source>
        <comment>2511</comment>
        <translation>grupos de fax</translation>
    </message>
    <message>
        <source>e-mail entries</source>
        <comment>2512</comment>
        <translation>entradas de correo electrónico</translation>
    </message>
    <message>
        <source>e-mail groups</source>
        <comment>2513</comment>
        <translation>grupos de correo electrónico</translation>
    </message>
    <message>
        <source>server entries</source>
        <comment>2514</comment>
        <translation>entradas de servidor</translation>
    </message>
    <message>
        <source>e-mail message</source>
        <comment>2515</comment>
        <translation>mensaje de correo electrónico</translation>
    </message>
    <message>
        <source>%s ok, %s changed, %s failed</source>
        <comment>2516</comment>
        <translation>%s ok, %s cambiados, %s con error</translation>
    </message>
    <message>
        <source>backup of the earlier book: %s</source>
        <comment>2517</comment>
        <translation>copia de seguridad de la libreta anterior: %s</translation>
    </message>
    <message>
        <source>no device failed last time; nothing to retry</source>
        <comment>2518</comment>
        <translation>ningún dispositivo falló la última vez; no hay nada que reintentar</translation>
    </message>
    <message>
        <source>no outcome of an earlier run in %s; run without --retry-failed first</source>
        <comment>2519</comment>
        <translation>no hay resultado de una ejecución anterior en %s; ejecute primero sin --retry-failed</translation>
    </message>
    <message>
        <source>the last run (%s) sent another book; run without --retry-failed</source>
        <comment>2520</comment>
        <translation>la última ejecución (%s) envió otra libreta; ejecute sin --retry-failed</translation>
    </message>
    <message>
        <source>the state file %s is damaged; run without --retry-failed</source>
        <comment>2521</comment>
        <translation>el archivo de estado %s está dañado; ejecute sin --retry-failed</translation>
    </message>
    <message>
        <source>no devices found</source>
        <comment>2522</comment>
        <translation>no se han encontrado dispositivos</translation>
    </message>
    <message>
        <source>Address                                  Name                      Location</source>
        <comment>2523</comment>
        <translation>Dirección                                Nombre                    Ubicación</translation>
    </message>
    <message>
        <source>cannot write the state file %s</source>
        <comment>2524</comment>
        <translation>no se puede escribir el archivo de estado %s</translation>
    </message>
    <message>
        <source>the discovery module cannot be loaded</source>
        <comment>2525</comment>
        <translation>no se puede cargar el módulo de búsqueda</translation>
    </message>
    <message>
        <source>%s: ok</source>
        <comment>2526</comment>
        <translation>%s: ok</translation>
    </message>
    <message>
        <source>%s: failed: %s</source>
        <comment>2527</comment>
        <translation>%s: error: %s</translation>
    </message>
    <message>
        <source>%s: changed</source>
        <comment>2528</comment>
        <translation>%s: cambiado</translation>
    </message>
    <message>
        <source>%s/%s devices</source>
        <comment>2529</comment>
        <translation>%s/%s dispositivos</translation>
    </message>
    <message>
        <source>abe-cli: %s</source>
        <comment>2530</comment>
        <translation>abe-cli: %s</translation>
    </message>
    <message>
        <source>%s device(s) found</source>
        <comment>2531</comment>
        <translation>%s dispositivo(s) encontrado(s)</translation>
    </message>
    <message>
        <source>%s: differs</source>
        <comment>2532</comment>
        <translation>%s: difiere</translation>
    </message>
    <message>
        <source>%s/%s s</source>
        <comment>2533</comment>
        <translation>%s/%s s</translation>
    </message>
    <message>
        <source>Reading the address book from %s…</source>
        <comment>2600</comment>
        <translation>Leyendo la libreta de direcciones de %s…</translation>
    </message>
    <message>
        <source>Saving the address book to %s…</source>
        <comment>2601</comment>
        <translation>Guardando la libreta de direcciones en %s…</translation>
    </message>
    <message>
        <source>ZP-DN41 at %s</source>
        <comment>2606</comment>
        <translation>ZP-DN41 en %s</translation>
    </message>
    <message>
        <source>ZP-DN41 on the USB cable</source>
        <comment>2607</comment>
        <translation>ZP-DN41 por cable USB</translation>
    </message>
    <message>
        <source>Read from %s, %s</source>
        <comment>2608</comment>
        <translation>Leído de %s, %s</translation>
    </message>
    <message>
        <source>Saved to %s, %s</source>
        <comment>2609</comment>
        <translation>Guardado en %s, %s</translation>
    </message>
    <message>
        <source>Could not read from %s, %s</source>
        <comment>2610</comment>
        <translation>No se ha podido leer de %s, %s</translation>
    </message>
    <message>
        <source>Could not save to %s, %s</source>
        <comment>2611</comment>
        <translation>No se ha podido guardar en %s, %s</translation>
    </message>
    <message>
        <source>The address book was not saved to the device, because a backup of the address book the device holds now could not be kept in your data folder.
Check the free disk space, or turn off the backups before saving in Environmental Settings.</source>
        <comment>2613</comment>
        <translation>La libreta de direcciones no se ha guardado en el dispositivo porque no se ha podido conservar en su carpeta de datos una copia de seguridad de la libreta que contiene ahora el dispositivo.
Compruebe el espacio libre en disco o desactive las copias de seguridad antes de guardar en la Configuración del entorno.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>2614</comment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Changes to Save</source>
        <comment>2620</comment>
        <translation>Cambios que se guardarán</translation>
    </message>
    <message>
        <source>Saving changes the address book of %s as follows:</source>
        <comment>2621</comment>
        <translation>Al guardar, la libreta de direcciones de %s cambia de la siguiente manera:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <comment>2622</comment>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Fax entries</source>
        <comment>2623</comment>
        <translation>Entradas de fax</translation>
    </message>
    <message>
        <source>Fax groups</source>
        <comment>2624</comment>
        <translation>Grupos de fax</translation>
    </message>
    <message>
        <source>E-mail entries</source>
        <comment>2625</comment>
        <translation>Entradas de correo electrónico</translation>
    </message>
    <message>
        <source>E-mail groups</source>
        <comment>2626</comment>
        <translation>Grupos de correo electrónico</translation>
    </message>
    <message>
        <source>Server entries</source>
        <comment>2627</comment>
        <translation>Entradas de servidor</translation>
    </message>
    <message>
        <source>E-mail message settings</source>
        <comment>2628</comment>
        <translation>Configuración de mensajes de correo electrónico</translation>
    </message>
    <message>
        <source>PC fax entries</source>
        <comment>2629</comment>
        <translation>Entradas de PC-Fax</translation>
    </message>
    <message>
        <source>PC fax groups</source>
        <comment>2630</comment>
        <translation>Grupos de PC-Fax</translation>
    </message>
    <message>
        <source>added</source>
        <comment>2631</comment>
        <translation>añadido</translation>
    </message>
    <message>
        <source>changed</source>
        <comment>2632</comment>
        <translation>cambiado</translation>
    </message>
    <message>
        <source>removed</source>
        <comment>2633</comment>
        <translation>eliminado</translation>
    </message>
    <message>
        <source>%s: %d added, %d changed, %d removed</source>
        <comment>2634</comment>
        <translation>%s: %d añadidos, %d cambiados, %d eliminados</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>2640</comment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Fax number</source>
        <comment>2641</comment>
        <translation>Número de fax</translation>
    </message>
    <message>
        <source>E-mail address</source>
        <comment>2642</comment>
        <translation>Dirección de correo electrónico</translation>
    </message>
    <message>
        <source>Members</source>
        <comment>2643</comment>
        <translation>Miembros</translation>
    </message>
    <message>
        <source>Server type</source>
        <comment>2644</comment>
        <translation>Tipo de servidor</translation>
    </message>
    <message>
        <source>Server name</source>
        <comment>2645</comment>
        <translation>Nombre del servidor</translation>
    </message>
    <message>
        <source>Port</source>
        <comment>2646</comment>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Login name</source>
        <comment>2647</comment>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Login password</source>
        <comment>2648</comment>
        <translation>Contraseña de inicio de sesión</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>2649</comment>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Share name</source>
        <comment>2650</comment>
        <translation>Nombre del recurso compartido</translation>
    </message>
    <message>
        <source>Company</source>
        <comment>2651</comment>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Note</source>
        <comment>2652</comment>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Communication mode</source>
        <comment>2653</comment>
        <translation>Modo de comunicación</translation>
    </message>
    <message>
        <source>Updated</source>
        <comment>2654</comment>
        <translation>Actualizado</translation>
    </message>
    <message>
        <source>Subject</source>
        <comment>2655</comment>
        <translation>Asunto</translation>
    </message>
    <message>
        <source>Message</source>
        <comment>2656</comment>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Other data</source>
        <comment>2657</comment>
        <translation>Otros datos</translation>
    </message>
    <message>
        <source>Restore from a Backup</source>
        <comment>2660</comment>
        <translation>Restaurar desde una copia de seguridad</translation>
    </message>
    <message>
        <source>Backups kept before each save to a device (newest first):</source>
        <comment>2661</comment>
        <translation>Copias de seguridad guardadas antes de cada guardado en un dispositivo (la más reciente primero):</translation>
    </message>
    <message>
        <source>Device</source>
        <comment>2662</comment>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Kept on</source>
        <comment>2663</comment>
        <translation>Guardada el</translation>
    </message>
    <message>
        <source>&amp;Other File...</source>
        <comment>2664</comment>
        <translation>&amp;Otro archivo...</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <comment>2665</comment>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>Before saving to the device</source>
        <comment>2670</comment>
        <translation>Antes de guardar en el dispositivo</translation>
    </message>
    <message>
        <source>&amp;Show the changes and ask before saving</source>
        <comment>2671</comment>
        <translation>Mostrar los &amp;cambios y preguntar antes de guardar</translation>
    </message>
    <message>
        <source>Show the changes and ask before &amp;distributing</source>
        <comment>2672</comment>
        <translation>Mostrar los cambios y preguntar antes de &amp;distribuir</translation>
    </message>
    <message>
        <source>&amp;Keep a backup of the device's address book</source>
        <comment>2673</comment>
        <translation>&amp;Guardar una copia de seguridad de la libreta de direcciones del dispositivo</translation>
    </message>
    <message>
        <source>Backups kept per device:</source>
        <comment>2674</comment>
        <translation>Copias de seguridad por dispositivo:</translation>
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
        <translation>No enviado: no se ha podido leer la libreta de direcciones para su copia de seguridad</translation>
    </message>
    <message>
        <source>Not sent: no backup could be kept in your data folder</source>
        <comment>2695</comment>
        <translation>No enviado: no se ha podido guardar ninguna copia de seguridad en su carpeta de datos</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <comment>2700</comment>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>The help page could not be opened: no web browser or program for web pages is set up.</source>
        <comment>2701</comment>
        <translation>No se ha podido abrir la página de ayuda: no hay configurado ningún navegador web ni programa para páginas web.</translation>
    </message>
    <message>
        <source>%s: %s</source>
        <comment>2702</comment>
        <translation>%s: %s</translation>
    </message>
    <message>
        <source>not a PC Fax Address Book file</source>
        <comment>2703</comment>
        <translation>no es un archivo de libreta de direcciones de PC-Fax</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <comment>2704</comment>
        <translation>no se puede leer el archivo</translation>
    </message>
    <message>
        <source>no such file</source>
        <comment>2705</comment>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <comment>2706</comment>
        <translation>no se puede escribir el archivo</translation>
    </message>
    <message>
        <source>Add %s</source>
        <comment>2710</comment>
        <translation>Añadir %s</translation>
    </message>
    <message>
        <source>Delete %s</source>
        <comment>2711</comment>
        <translation>Eliminar %s</translation>
    </message>
    <message>
        <source>Change %s</source>
        <comment>2712</comment>
        <translation>Cambiar %s</translation>
    </message>
    <message>
        <source>1 Entry</source>
        <comment>2713</comment>
        <translation>1 entrada</translation>
    </message>
    <message>
        <source>%s Entries</source>
        <comment>2714</comment>
        <translation>%s entradas</translation>
    </message>
    <message>
        <source>1 Group</source>
        <comment>2715</comment>
        <translation>1 grupo</translation>
    </message>
    <message>
        <source>%s Groups</source>
        <comment>2716</comment>
        <translation>%s grupos</translation>
    </message>
    <message>
        <source>%s Entries and Groups</source>
        <comment>2717</comment>
        <translation>%s entradas y grupos</translation>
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
        <translation>Impresora</translation>
    </message>
    <message>
        <source>PC Fax and Printer</source>
        <comment>2721</comment>
        <translation>PC-Fax e impresora</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <comment>2800</comment>
        <translation>No se ha importado nada.</translation>
    </message>
    <message>
        <source>Import finished.</source>
        <comment>2801</comment>
        <translation>Importación finalizada.</translation>
    </message>
    <message>
        <source>Added to the PC Fax Address Book: %d</source>
        <comment>2802</comment>
        <translation>Añadidas a la libreta de direcciones de PC-Fax: %d</translation>
    </message>
    <message>
        <source>Added to the fax entries of the Printer Address Book: %d</source>
        <comment>2803</comment>
        <translation>Añadidas a las entradas de fax de la libreta de direcciones de la impresora: %d</translation>
    </message>
    <message>
        <source>Added to the e-mail entries of the Printer Address Book: %d</source>
        <comment>2804</comment>
        <translation>Añadidas a las entradas de correo electrónico de la libreta de direcciones de la impresora: %d</translation>
    </message>
    <message>
        <source>Replaced (same name and number or address): %d</source>
        <comment>2805</comment>
        <translation>Sustituidas (mismo nombre y número o dirección): %d</translation>
    </message>
    <message>
        <source>Not imported, already in the book (same name and number or address): %d</source>
        <comment>2806</comment>
        <translation>No importadas, ya están en la libreta (mismo nombre y número o dirección): %d</translation>
    </message>
    <message>
        <source>Skipped: %d</source>
        <comment>2807</comment>
        <translation>Omitidas: %d</translation>
    </message>
    <message>
        <source>Line %d, %s: %s</source>
        <comment>2808</comment>
        <translation>Línea %d, %s: %s</translation>
    </message>
    <message>
        <source>... and %d more.</source>
        <comment>2809</comment>
        <translation>... y %d más.</translation>
    </message>
    <message>
        <source>the card has no END:VCARD line</source>
        <comment>2820</comment>
        <translation>a la tarjeta le falta la línea END:VCARD</translation>
    </message>
    <message>
        <source>it uses the unknown encoding %s</source>
        <comment>2821</comment>
        <translation>utiliza la codificación desconocida %s</translation>
    </message>
    <message>
        <source>it uses the unknown character set %s</source>
        <comment>2822</comment>
        <translation>utiliza el juego de caracteres desconocido %s</translation>
    </message>
    <message>
        <source>a quoted field is not closed</source>
        <comment>2823</comment>
        <translation>hay un campo entre comillas sin cerrar</translation>
    </message>
    <message>
        <source>the row has %s fields, more than its header</source>
        <comment>2824</comment>
        <translation>la fila tiene %s campos, más que su encabezado</translation>
    </message>
    <message>
        <source>it has no name</source>
        <comment>2825</comment>
        <translation>no tiene nombre</translation>
    </message>
    <message>
        <source>the name has characters the device cannot store</source>
        <comment>2826</comment>
        <translation>el nombre contiene caracteres que el dispositivo no puede guardar</translation>
    </message>
    <message>
        <source>it has no fax number</source>
        <comment>2827</comment>
        <translation>no tiene número de fax</translation>
    </message>
    <message>
        <source>the fax number %s has characters the device cannot store</source>
        <comment>2828</comment>
        <translation>el número de fax %s contiene caracteres que el dispositivo no puede guardar</translation>
    </message>
    <message>
        <source>the fax number %s is longer than 50 characters</source>
        <comment>2829</comment>
        <translation>el número de fax %s tiene más de 50 caracteres</translation>
    </message>
    <message>
        <source>it has no e-mail address</source>
        <comment>2830</comment>
        <translation>no tiene dirección de correo electrónico</translation>
    </message>
    <message>
        <source>the e-mail address %s is not valid</source>
        <comment>2831</comment>
        <translation>la dirección de correo electrónico %s no es válida</translation>
    </message>
    <message>
        <source>the e-mail address %s is longer than 64 characters</source>
        <comment>2832</comment>
        <translation>la dirección de correo electrónico %s tiene más de 64 caracteres</translation>
    </message>
    <message>
        <source>it has neither a fax number nor an e-mail address</source>
        <comment>2833</comment>
        <translation>no tiene ni número de fax ni dirección de correo electrónico</translation>
    </message>
    <message>
        <source>the book is full</source>
        <comment>2834</comment>
        <translation>la libreta está llena</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <comment>2840</comment>
        <translation>El archivo está vacío.</translation>
    </message>
    <message>
        <source>The file contains NUL bytes. It is not a text file, or it is UTF-16 text without a byte order mark.</source>
        <comment>2841</comment>
        <translation>El archivo contiene bytes NUL. No es un archivo de texto, o es texto UTF-16 sin marca de orden de bytes.</translation>
    </message>
    <message>
        <source>The file is too large to import.</source>
        <comment>2842</comment>
        <translation>El archivo es demasiado grande para importarlo.</translation>
    </message>
    <message>
        <source>The file is neither a vCard file nor a CSV file whose header row names contact fields.</source>
        <comment>2843</comment>
        <translation>El archivo no es ni un archivo vCard ni un archivo CSV cuya fila de encabezado nombre campos de contacto.</translation>
    </message>
    <message>
        <source>The import was cancelled. Nothing was changed.</source>
        <comment>2844</comment>
        <translation>Se ha cancelado la importación. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>There are no fax or e-mail entries in the shown book or the selection.</source>
        <comment>2845</comment>
        <translation>No hay entradas de fax ni de correo electrónico en la libreta mostrada ni en la selección.</translation>
    </message>
    <message>
        <source>Import Contacts</source>
        <comment>2860</comment>
        <translation>Importar contactos</translation>
    </message>
    <message>
        <source>File:</source>
        <comment>2861</comment>
        <translation>Archivo:</translation>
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
        <translation>CSV de Outlook</translation>
    </message>
    <message>
        <source>Google Contacts CSV</source>
        <comment>2865</comment>
        <translation>CSV de Google Contacts</translation>
    </message>
    <message>
        <source>Thunderbird CSV</source>
        <comment>2866</comment>
        <translation>CSV de Thunderbird</translation>
    </message>
    <message>
        <source>CSV</source>
        <comment>2867</comment>
        <translation>CSV</translation>
    </message>
    <message>
        <source>Columns of the file</source>
        <comment>2868</comment>
        <translation>Columnas del archivo</translation>
    </message>
    <message>
        <source>Column</source>
        <comment>2869</comment>
        <translation>Columna</translation>
    </message>
    <message>
        <source>Imported as</source>
        <comment>2870</comment>
        <translation>Importada como</translation>
    </message>
    <message>
        <source>Fax numbers go to:</source>
        <comment>2871</comment>
        <translation>Los números de fax van a:</translation>
    </message>
    <message>
        <source>Not imported</source>
        <comment>2872</comment>
        <translation>No importar</translation>
    </message>
    <message>
        <source>Fax entries of the Printer Address Book</source>
        <comment>2873</comment>
        <translation>Entradas de fax de la libreta de direcciones de la impresora</translation>
    </message>
    <message>
        <source>PC Fax Address Book</source>
        <comment>2874</comment>
        <translation>Libreta de direcciones de PC-Fax</translation>
    </message>
    <message>
        <source>E-mail addresses go to the e-mail entries of the Printer Address Book</source>
        <comment>2875</comment>
        <translation>Las direcciones de correo electrónico van a las entradas de correo electrónico de la libreta de direcciones de la impresora</translation>
    </message>
    <message>
        <source>Use another phone number when a contact has no fax number</source>
        <comment>2876</comment>
        <translation>Usar otro número de teléfono si un contacto no tiene número de fax</translation>
    </message>
    <message>
        <source>Entries with the same name and number or address:</source>
        <comment>2877</comment>
        <translation>Entradas con el mismo nombre y número o dirección:</translation>
    </message>
    <message>
        <source>Skip</source>
        <comment>2878</comment>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Replace</source>
        <comment>2879</comment>
        <translation>Sustituir</translation>
    </message>
    <message>
        <source>Preview: the first rows as they will be stored</source>
        <comment>2880</comment>
        <translation>Vista previa: las primeras filas tal como se guardarán</translation>
    </message>
    <message>
        <source>Book</source>
        <comment>2881</comment>
        <translation>Libreta</translation>
    </message>
    <message>
        <source>Number / Address</source>
        <comment>2882</comment>
        <translation>Número / Dirección</translation>
    </message>
    <message>
        <source>Result</source>
        <comment>2883</comment>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Added</source>
        <comment>2884</comment>
        <translation>Añadida</translation>
    </message>
    <message>
        <source>Replaced</source>
        <comment>2885</comment>
        <translation>Sustituida</translation>
    </message>
    <message>
        <source>Already in the book</source>
        <comment>2886</comment>
        <translation>Ya está en la libreta</translation>
    </message>
    <message>
        <source>Skipped: %s</source>
        <comment>2887</comment>
        <translation>Omitida: %s</translation>
    </message>
    <message>
        <source>Importing contacts...</source>
        <comment>2888</comment>
        <translation>Importando contactos...</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <comment>2889</comment>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <comment>2890</comment>
        <translation>Codificación:</translation>
    </message>
    <message>
        <source>Contact files (*.vcf *.vcard *.csv *.txt);;vCard files (*.vcf *.vcard);;CSV files (*.csv *.txt);;All files (*)</source>
        <comment>2891</comment>
        <translation>Archivos de contactos (*.vcf *.vcard *.csv *.txt);;Archivos vCard (*.vcf *.vcard);;Archivos CSV (*.csv *.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>vCard files (*.vcf)</source>
        <comment>2892</comment>
        <translation>Archivos vCard (*.vcf)</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <comment>2893</comment>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Entries to export or print</source>
        <comment>2894</comment>
        <translation>Entradas que se exportarán o imprimirán</translation>
    </message>
    <message>
        <source>The shown book (%d entries)</source>
        <comment>2895</comment>
        <translation>La libreta mostrada (%d entradas)</translation>
    </message>
    <message>
        <source>The selected entries (%d)</source>
        <comment>2896</comment>
        <translation>Las entradas seleccionadas (%d)</translation>
    </message>
    <message>
        <source>contacts</source>
        <comment>2897</comment>
        <translation>contactos</translation>
    </message>
    <message>
        <source>address-book</source>
        <comment>2898</comment>
        <translation>libreta-direcciones</translation>
    </message>
    <message>
        <source>Printed on %s</source>
        <comment>2899</comment>
        <translation>Impreso el %s</translation>
    </message>
    <message>
        <source>(not imported)</source>
        <comment>2900</comment>
        <translation>(no importada)</translation>
    </message>
    <message>
        <source>Display name</source>
        <comment>2901</comment>
        <translation>Nombre para mostrar</translation>
    </message>
    <message>
        <source>First name</source>
        <comment>2902</comment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Middle name</source>
        <comment>2903</comment>
        <translation>Segundo nombre</translation>
    </message>
    <message>
        <source>Last name</source>
        <comment>2904</comment>
        <translation>Apellidos</translation>
    </message>
    <message>
        <source>Title</source>
        <comment>2905</comment>
        <translation>Tratamiento</translation>
    </message>
    <message>
        <source>Suffix</source>
        <comment>2906</comment>
        <translation>Sufijo</translation>
    </message>
    <message>
        <source>Company</source>
        <comment>2907</comment>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Business fax</source>
        <comment>2908</comment>
        <translation>Fax del trabajo</translation>
    </message>
    <message>
        <source>Home fax</source>
        <comment>2909</comment>
        <translation>Fax particular</translation>
    </message>
    <message>
        <source>Other fax</source>
        <comment>2910</comment>
        <translation>Otro fax</translation>
    </message>
    <message>
        <source>Business phone</source>
        <comment>2911</comment>
        <translation>Teléfono del trabajo</translation>
    </message>
    <message>
        <source>Home phone</source>
        <comment>2912</comment>
        <translation>Teléfono particular</translation>
    </message>
    <message>
        <source>Mobile phone</source>
        <comment>2913</comment>
        <translation>Teléfono móvil</translation>
    </message>
    <message>
        <source>Other phone</source>
        <comment>2914</comment>
        <translation>Otro teléfono</translation>
    </message>
    <message>
        <source>E-mail address</source>
        <comment>2915</comment>
        <translation>Dirección de correo electrónico</translation>
    </message>
    <message>
        <source>Notes</source>
        <comment>2916</comment>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Categories</source>
        <comment>2917</comment>
        <translation>Categorías</translation>
    </message>
    <message>
        <source>Phone (kind in another column)</source>
        <comment>2918</comment>
        <translation>Teléfono (tipo en otra columna)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>2919</comment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>2920</comment>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>UTF-8</source>
        <comment>2921</comment>
        <translation>UTF-8</translation>
    </message>
    <message>
        <source>UTF-8 with byte order mark</source>
        <comment>2922</comment>
        <translation>UTF-8 con marca de orden de bytes</translation>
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
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>the folder cannot be written to</source>
        <comment>3151</comment>
        <translation>no se puede escribir en la carpeta</translation>
    </message>
    <message>
        <source>no such folder</source>
        <comment>3152</comment>
        <translation>la carpeta no existe</translation>
    </message>
    <message>
        <source>not a backup file of the Printer Address Book</source>
        <comment>3153</comment>
        <translation>no es un archivo de copia de seguridad de la libreta de direcciones de la impresora</translation>
    </message>
    <message>
        <source>and %d more devices</source>
        <comment>3200</comment>
        <translation>y %d dispositivos más</translation>
    </message>
    <message>
        <source>Changes to Distribute</source>
        <comment>3201</comment>
        <translation>Cambios que se distribuirán</translation>
    </message>
    <message>
        <source>The address book to distribute differs from the one in %s as follows:</source>
        <comment>3202</comment>
        <translation>La libreta de direcciones que se distribuirá difiere de la de %s de la siguiente manera:</translation>
    </message>
    <message>
        <source>Unable to create the Scan Service User.</source>
        <comment>11318</comment>
        <translation>No se puede crear el usuario del servicio de escaneo.</translation>
    </message>
    <message>
        <source>Unable to share the folder.</source>
        <comment>11319</comment>
        <translation>No se puede compartir la carpeta.</translation>
    </message>
    <message>
        <source>Unable to disable folder sharing.</source>
        <comment>11332</comment>
        <translation>No se puede desactivar el uso compartido de la carpeta.</translation>
    </message>
    <message>
        <source>The folder sharing has been disabled.</source>
        <comment>11409</comment>
        <translation>Se ha desactivado el uso compartido de la carpeta.</translation>
    </message>
    <message>
        <source>Account for the scanner to save the scanned images to PC</source>
        <comment>11501</comment>
        <translation>Cuenta para que el escáner guarde las imágenes escaneadas en el PC</translation>
    </message>
    <message>
        <source>Sharing for the scanner to save the scanned images to PC</source>
        <comment>11502</comment>
        <translation>Recurso compartido para que el escáner guarde las imágenes escaneadas en el PC</translation>
    </message>
    <message>
        <source>
Save All</source>
        <comment>32777</comment>
        <translation>
Guardar todo</translation>
    </message>
    <message>
        <source>
Delete</source>
        <comment>32783</comment>
        <translation>
Eliminar</translation>
    </message>
    <message>
        <source>
Edit</source>
        <comment>32806</comment>
        <translation>
Editar</translation>
    </message>
    <message>
        <source>
New (Printer Address Book)</source>
        <comment>32816</comment>
        <translation>
Nuevo (libreta de direcciones de la impresora)</translation>
    </message>
    <message>
        <source>
New (PC Fax Address Book)</source>
        <comment>32817</comment>
        <translation>
Nuevo (libreta de direcciones de PC-Fax)</translation>
    </message>
    <message>
        <source>
Import Contacts</source>
        <comment>33100</comment>
        <translation>
Importar contactos</translation>
    </message>
    <message>
        <source>
Export as vCard</source>
        <comment>33101</comment>
        <translation>
Exportar como vCard</translation>
    </message>
    <message>
        <source>
Print</source>
        <comment>33102</comment>
        <translation>
Imprimir</translation>
    </message>
    <message>
        <source>
Export as PDF</source>
        <comment>33103</comment>
        <translation>
Exportar como PDF</translation>
    </message>
    <message>
        <source>Address Book Editor</source>
        <comment>57344</comment>
        <translation>Editor de libreta de direcciones</translation>
    </message>
    <message>
        <source>
Copy</source>
        <comment>57634</comment>
        <translation>
Copiar</translation>
    </message>
    <message>
        <source>
Search</source>
        <comment>57636</comment>
        <translation>
Buscar</translation>
    </message>
    <message>
        <source>
Paste</source>
        <comment>57637</comment>
        <translation>
Pegar</translation>
    </message>
    <message>
        <source>
Undo</source>
        <comment>57643</comment>
        <translation>
Deshacer</translation>
    </message>
    <message>
        <source>
Redo</source>
        <comment>57644</comment>
        <translation>
Rehacer</translation>
    </message>
    <message>
        <source>Address Books</source>
        <comment>61204</comment>
        <translation>Libretas de direcciones</translation>
    </message>
    <message>
        <source>Printer Address Book</source>
        <comment>61205</comment>
        <translation>Libreta de direcciones de la impresora</translation>
    </message>
    <message>
        <source>Fax</source>
        <comment>61206</comment>
        <translation>Fax</translation>
    </message>
    <message>
        <source>EMail</source>
        <comment>61207</comment>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Server</source>
        <comment>61208</comment>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>PC Fax Address Book</source>
        <comment>61209</comment>
        <translation>Libreta de direcciones de PC-Fax</translation>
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
        <translation>Registro / Grupo</translation>
    </message>
    <message>
        <source>ID</source>
        <comment>61215</comment>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>61216</comment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Register / Group Information</source>
        <comment>61217</comment>
        <translation>Información de registro / grupo</translation>
    </message>
    <message>
        <source>Updated On</source>
        <comment>61218</comment>
        <translation>Actualizado el</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <comment>61219</comment>
        <translation>Número de teléfono</translation>
    </message>
    <message>
        <source>EMail Address</source>
        <comment>61220</comment>
        <translation>Dirección de correo electrónico</translation>
    </message>
    <message>
        <source>Server Type</source>
        <comment>61221</comment>
        <translation>Tipo de servidor</translation>
    </message>
    <message>
        <source>Server Name / IP Address</source>
        <comment>61222</comment>
        <translation>Nombre de servidor / Dirección IP</translation>
    </message>
    <message>
        <source>Share Name</source>
        <comment>61223</comment>
        <translation>Nombre del recurso compartido</translation>
    </message>
    <message>
        <source>Path</source>
        <comment>61224</comment>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Login Name</source>
        <comment>61225</comment>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Port Number</source>
        <comment>61226</comment>
        <translation>Número de puerto</translation>
    </message>
    <message>
        <source>Company</source>
        <comment>61227</comment>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Note</source>
        <comment>61228</comment>
        <translation>Nota</translation>
    </message>
    <message>
        <source>PC Fax Speed Dial - %s</source>
        <comment>61232</comment>
        <translation>Marcación rápida de PC-Fax - %s</translation>
    </message>
    <message>
        <source>PC Fax Group Dial - %s</source>
        <comment>61234</comment>
        <translation>Marcación de grupo de PC-Fax - %s</translation>
    </message>
    <message>
        <source>Speed Dial - %03d : %s</source>
        <comment>61236</comment>
        <translation>Marcación rápida - %03d : %s</translation>
    </message>
    <message>
        <source>Group Dial - %03d : %s</source>
        <comment>61238</comment>
        <translation>Marcación de grupo - %03d : %s</translation>
    </message>
    <message>
        <source>EMail Address - %03d : %s</source>
        <comment>61240</comment>
        <translation>Dirección de correo electrónico - %03d : %s</translation>
    </message>
    <message>
        <source>Group Address - %03d : %s</source>
        <comment>61241</comment>
        <translation>Dirección de grupo - %03d : %s</translation>
    </message>
    <message>
        <source>Server Address - %03d : %s</source>
        <comment>61242</comment>
        <translation>Dirección de servidor - %03d : %s</translation>
    </message>
    <message>
        <source>Address Book has been updated. 
Do you want to save changes?</source>
        <comment>61243</comment>
        <translation>Se ha actualizado la libreta de direcciones. 
¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>Version %s</source>
        <comment>61244</comment>
        <translation>Versión %s</translation>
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
        <translation>Nombre del grupo</translation>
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
        <translation>Esta entrada es miembro de:</translation>
    </message>
    <message>
        <source>Members in Group :</source>
        <comment>61264</comment>
        <translation>Miembros del grupo:</translation>
    </message>
    <message>
        <source>Computer (SMB)</source>
        <comment>61265</comment>
        <translation>Equipo (SMB)</translation>
    </message>
    <message>
        <source>Server (FTP)</source>
        <comment>61266</comment>
        <translation>Servidor (FTP)</translation>
    </message>
    <message>
        <source>LastFileName</source>
        <comment>61268</comment>
        <translation>LastFileName</translation>
    </message>
    <message>
        <source>Current Membership</source>
        <comment>61269</comment>
        <translation>Pertenencia actual</translation>
    </message>
    <message>
        <source>Address Book Data for KORVA MF(*.sad)|*.sad|All Files (*.*)|*.*||</source>
        <comment>61270</comment>
        <translation>Datos de libreta de direcciones de KORVA MF(*.sad)|*.sad|Todos los archivos (*.*)|*.*||</translation>
    </message>
    <message>
        <source>Entry Data: %d</source>
        <comment>61271</comment>
        <translation>Datos de entradas: %d</translation>
    </message>
    <message>
        <source>, SAD File Name %s</source>
        <comment>61272</comment>
        <translation>, nombre de archivo SAD %s</translation>
    </message>
    <message>
        <source>New</source>
        <comment>61273</comment>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>CSV File (*.csv)|*.csv|All Files (*.*)|*.*||</source>
        <comment>61274</comment>
        <translation>Archivo CSV (*.csv)|*.csv|Todos los archivos (*.*)|*.*||</translation>
    </message>
    <message>
        <source>csv</source>
        <comment>61276</comment>
        <translation>csv</translation>
    </message>
    <message>
        <source>There are %d entries.</source>
        <comment>61278</comment>
        <translation>Hay %d entradas.</translation>
    </message>
    <message>
        <source>Confirm members of %s and press OK to save.</source>
        <comment>61279</comment>
        <translation>Confirme los miembros de %s y pulse Aceptar para guardar.</translation>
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
        <translation>Caracteres no válidos en %s.</translation>
    </message>
    <message>
        <source>You can only use alphanumeric(a-z A-Z 0-9) characters and symbols.</source>
        <comment>61283</comment>
        <translation>Solo puede utilizar caracteres alfanuméricos (a-z A-Z 0-9) y símbolos.</translation>
    </message>
    <message>
        <source>You can only use alphanumeric characters(a-z A-Z 0-9) and symbols(@ . ! # $ % &amp; ' * + - / = ? ^ _ ` { | } ~).</source>
        <comment>61284</comment>
        <translation>Solo puede utilizar caracteres alfanuméricos (a-z A-Z 0-9) y símbolos (@ . ! # $ % &amp; ' * + - / = ? ^ _ ` { | } ~).</translation>
    </message>
    <message>
        <source>You can only use alphanumeric characters and symbols(- . :).</source>
        <comment>61285</comment>
        <translation>Solo puede utilizar caracteres alfanuméricos y símbolos (- . :).</translation>
    </message>
    <message>
        <source>Do you want to cancel changes and retrieve updated device information?</source>
        <comment>61286</comment>
        <translation>¿Desea descartar los cambios y recuperar la información actualizada del dispositivo?</translation>
    </message>
    <message>
        <source>&amp;List of Selectable Registers :</source>
        <comment>61290</comment>
        <translation>&amp;Lista de registros seleccionables:</translation>
    </message>
    <message>
        <source>&amp;Members in Group :</source>
        <comment>61291</comment>
        <translation>&amp;Miembros del grupo:</translation>
    </message>
    <message>
        <source>&amp;List of Selectable Groups :</source>
        <comment>61292</comment>
        <translation>&amp;Lista de grupos seleccionables:</translation>
    </message>
    <message>
        <source>Any of these words</source>
        <comment>61294</comment>
        <translation>Cualquiera de estas palabras</translation>
    </message>
    <message>
        <source>All of these words</source>
        <comment>61295</comment>
        <translation>Todas estas palabras</translation>
    </message>
    <message>
        <source>None of these words</source>
        <comment>61296</comment>
        <translation>Ninguna de estas palabras</translation>
    </message>
    <message>
        <source>Start with these words</source>
        <comment>61297</comment>
        <translation>Empieza por estas palabras</translation>
    </message>
    <message>
        <source>End with these words</source>
        <comment>61298</comment>
        <translation>Termina en estas palabras</translation>
    </message>
    <message>
        <source>Invalid Login Password.
Please re-enter.</source>
        <comment>61299</comment>
        <translation>Contraseña de inicio de sesión no válida.
Vuelva a introducirla.</translation>
    </message>
    <message>
        <source>The specified ID already exists. Do you want to overwrite?</source>
        <comment>61300</comment>
        <translation>El ID especificado ya existe. ¿Desea sobrescribirlo?</translation>
    </message>
    <message>
        <source>This Entry is a member &amp;of :</source>
        <comment>61301</comment>
        <translation>Esta entrada es miembro &amp;de:</translation>
    </message>
    <message>
        <source>, Group Data: %d</source>
        <comment>61302</comment>
        <translation>, datos de grupos: %d</translation>
    </message>
    <message>
        <source>Computer Folder Settings</source>
        <comment>61303</comment>
        <translation>Configuración de la carpeta del equipo</translation>
    </message>
    <message>
        <source>Enter information of the folder where scanned documents will be saved in.</source>
        <comment>61304</comment>
        <translation>Introduzca los datos de la carpeta en la que se guardarán los documentos escaneados.</translation>
    </message>
    <message>
        <source>Computer Folder User Settings</source>
        <comment>61305</comment>
        <translation>Configuración de usuario de la carpeta del equipo</translation>
    </message>
    <message>
        <source>Set up Login Name and Login Password for the scanner to access to your PC to save the scanned documents in the selected folder.</source>
        <comment>61306</comment>
        <translation>Configure el nombre de usuario y la contraseña de inicio de sesión con los que el escáner accede a su PC para guardar los documentos escaneados en la carpeta seleccionada.</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <comment>61307</comment>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>A new address will be created. Confirm below settings and press Finish.</source>
        <comment>61308</comment>
        <translation>Se creará una dirección nueva. Confirme la configuración siguiente y pulse Finalizar.</translation>
    </message>
    <message>
        <source>Import has been completed.</source>
        <comment>61309</comment>
        <translation>Se ha completado la importación.</translation>
    </message>
    <message>
        <source>Backup File for KORVA MF(*.sbk)|*.sbk|All Files (*.*)|*.*||</source>
        <comment>61312</comment>
        <translation>Archivo de copia de seguridad de KORVA MF(*.sbk)|*.sbk|Todos los archivos (*.*)|*.*||</translation>
    </message>
    <message>
        <source>sbk</source>
        <comment>61313</comment>
        <translation>sbk</translation>
    </message>
    <message>
        <source>Cannot read the file.</source>
        <comment>61314</comment>
        <translation>No se puede leer el archivo.</translation>
    </message>
    <message>
        <source>Cannot write in the file.</source>
        <comment>61315</comment>
        <translation>No se puede escribir en el archivo.</translation>
    </message>
    <message>
        <source>Backup has been completed.</source>
        <comment>61316</comment>
        <translation>Se ha completado la copia de seguridad.</translation>
    </message>
    <message>
        <source>Shared Folder</source>
        <comment>61318</comment>
        <translation>Carpeta compartida</translation>
    </message>
    <message>
        <source>Login Password</source>
        <comment>61319</comment>
        <translation>Contraseña de inicio de sesión</translation>
    </message>
    <message>
        <source>Auto Share</source>
        <comment>61320</comment>
        <translation>Compartir automáticamente</translation>
    </message>
    <message>
        <source>Folder to Share</source>
        <comment>61321</comment>
        <translation>Carpeta que se compartirá</translation>
    </message>
    <message>
        <source>Scan Service User</source>
        <comment>61322</comment>
        <translation>Usuario del servicio de escaneo</translation>
    </message>
    <message>
        <source>********</source>
        <comment>61324</comment>
        <translation>********</translation>
    </message>
    <message>
        <source>On</source>
        <comment>61326</comment>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>61327</comment>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Create and Use</source>
        <comment>61328</comment>
        <translation>Crear y usar</translation>
    </message>
    <message>
        <source>On</source>
        <comment>61329</comment>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>61330</comment>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Incorrect Login Password. 
Please re-enter.</source>
        <comment>61332</comment>
        <translation>Contraseña de inicio de sesión incorrecta. 
Vuelva a introducirla.</translation>
    </message>
    <message>
        <source>You cannot specify a shared folder when its Computer Shared Name exceeds 32 bytes.</source>
        <comment>61333</comment>
        <translation>No se puede especificar una carpeta compartida cuyo nombre de recurso compartido del equipo supere los 32 bytes.</translation>
    </message>
    <message>
        <source>You can only use numeric characters(0-9) and symbols(* # : = -).</source>
        <comment>61341</comment>
        <translation>Solo puede utilizar caracteres numéricos (0-9) y símbolos (* # : = -).</translation>
    </message>
    <message>
        <source>Please specify the number within the range from %d to %d.</source>
        <comment>61342</comment>
        <translation>Especifique un número entre %d y %d.</translation>
    </message>
    <message>
        <source>The value of %s is illegal.</source>
        <comment>61343</comment>
        <translation>El valor de %s no es válido.</translation>
    </message>
    <message>
        <source>Please specify Port Number within the range from 139, 445 or 5000 to 65535 when you specify Computer (SMB) for Server Type.</source>
        <comment>61344</comment>
        <translation>Si especifica Equipo (SMB) como tipo de servidor, especifique un número de puerto 139, 445 o entre 5000 y 65535.</translation>
    </message>
    <message>
        <source>Please specify Port Number within the range from 21 or 5000 to 65535 when you specify Server (FTP) for Server Type.</source>
        <comment>61345</comment>
        <translation>Si especifica Servidor (FTP) como tipo de servidor, especifique un número de puerto 21 o entre 5000 y 65535.</translation>
    </message>
    <message>
        <source>Export has been completed.</source>
        <comment>61347</comment>
        <translation>Se ha completado la exportación.</translation>
    </message>
    <message>
        <source>Restore has been completed.</source>
        <comment>61348</comment>
        <translation>Se ha completado la restauración.</translation>
    </message>
    <message>
        <source>Unable to connect to the device.
The cable may be disconnected, or the power may be off.</source>
        <comment>61349</comment>
        <translation>No se puede conectar con el dispositivo.
Es posible que el cable esté desconectado o que el dispositivo esté apagado.</translation>
    </message>
    <message>
        <source>Group</source>
        <comment>61350</comment>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>   </source>
        <comment>61351</comment>
        <translation>   </translation>
    </message>
    <message>
        <source>&amp;File</source>
        <comment>12800001</comment>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <comment>12800002</comment>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>12800003</comment>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <comment>12800004</comment>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <comment>12800005</comment>
        <translation>&amp;Barra de herramientas</translation>
    </message>
    <message>
        <source>S&amp;ort</source>
        <comment>12800006</comment>
        <translation>&amp;Ordenar</translation>
    </message>
    <message>
        <source>&amp;Tool</source>
        <comment>12800007</comment>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>New (&amp;Printer Address Book)</source>
        <comment>12800008</comment>
        <translation>Nuevo (libreta de direcciones de la &amp;impresora)</translation>
    </message>
    <message>
        <source>&amp;Fax</source>
        <comment>12800009</comment>
        <translation>&amp;Fax</translation>
    </message>
    <message>
        <source>&amp;EMail</source>
        <comment>12800010</comment>
        <translation>&amp;Correo electrónico</translation>
    </message>
    <message>
        <source>New (P&amp;C Fax Address Book)</source>
        <comment>12800011</comment>
        <translation>Nuevo (libreta de direcciones de &amp;PC-Fax)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>12800012</comment>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Check for Updated Information</source>
        <comment>12832771</comment>
        <translation>&amp;Comprobar información actualizada</translation>
    </message>
    <message>
        <source>&amp;New PC Fax Address Book File...	Ctrl+N</source>
        <comment>12832772</comment>
        <translation>&amp;Nuevo archivo de libreta de PC-Fax...	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open PC Fax Address Book File...	Ctrl+O</source>
        <comment>12832773</comment>
        <translation>&amp;Abrir archivo de libreta de PC-Fax...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <comment>12832774</comment>
        <translation>&amp;Importar...</translation>
    </message>
    <message>
        <source>Save &amp;All	Ctrl+S</source>
        <comment>12832777</comment>
        <translation>Guardar &amp;todo	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;PC Fax Address Book</source>
        <comment>12832778</comment>
        <translation>Guardar libreta de &amp;PC-Fax</translation>
    </message>
    <message>
        <source>Save P&amp;rinter Address Book</source>
        <comment>12832779</comment>
        <translation>Guardar libreta de la &amp;impresora</translation>
    </message>
    <message>
        <source>Save &amp;PC Fax Address Book as...</source>
        <comment>12832780</comment>
        <translation>Guardar libreta de PC-&amp;Fax como...</translation>
    </message>
    <message>
        <source>En&amp;vironmental Settings...</source>
        <comment>12832781</comment>
        <translation>Config&amp;uración del entorno...</translation>
    </message>
    <message>
        <source>&amp;Delete	Delete</source>
        <comment>12832783</comment>
        <translation>&amp;Eliminar	Delete</translation>
    </message>
    <message>
        <source>&amp;Standard</source>
        <comment>12832785</comment>
        <translation>&amp;Estándar</translation>
    </message>
    <message>
        <source>S&amp;earch</source>
        <comment>12832786</comment>
        <translation>&amp;Búsqueda</translation>
    </message>
    <message>
        <source>&amp;Customize View...</source>
        <comment>12832788</comment>
        <translation>&amp;Personalizar vista...</translation>
    </message>
    <message>
        <source>T&amp;ype</source>
        <comment>12832789</comment>
        <translation>&amp;Tipo</translation>
    </message>
    <message>
        <source>Register / Gro&amp;up</source>
        <comment>12832790</comment>
        <translation>&amp;Registro / Grupo</translation>
    </message>
    <message>
        <source>&amp;ID</source>
        <comment>12832791</comment>
        <translation>&amp;ID</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <comment>12832792</comment>
        <translation>&amp;Nombre</translation>
    </message>
    <message>
        <source>Register / Group In&amp;formation</source>
        <comment>12832793</comment>
        <translation>In&amp;formación de registro / grupo</translation>
    </message>
    <message>
        <source>Co&amp;mpany</source>
        <comment>12832794</comment>
        <translation>E&amp;mpresa</translation>
    </message>
    <message>
        <source>No&amp;te</source>
        <comment>12832795</comment>
        <translation>Not&amp;a</translation>
    </message>
    <message>
        <source>Se&amp;rver Type</source>
        <comment>12832796</comment>
        <translation>Ti&amp;po de servidor</translation>
    </message>
    <message>
        <source>&amp;Share Name</source>
        <comment>12832797</comment>
        <translation>Nombre del re&amp;curso compartido</translation>
    </message>
    <message>
        <source>Upd&amp;ated On</source>
        <comment>12832798</comment>
        <translation>Actua&amp;lizado el</translation>
    </message>
    <message>
        <source>&amp;Phone Number</source>
        <comment>12832799</comment>
        <translation>Número de t&amp;eléfono</translation>
    </message>
    <message>
        <source>&amp;EMail Address</source>
        <comment>12832800</comment>
        <translation>&amp;Dirección de correo electrónico</translation>
    </message>
    <message>
        <source>Ser&amp;ver Name / IP Address</source>
        <comment>12832801</comment>
        <translation>Nombre de &amp;servidor / Dirección IP</translation>
    </message>
    <message>
        <source>Pat&amp;h</source>
        <comment>12832802</comment>
        <translation>R&amp;uta</translation>
    </message>
    <message>
        <source>&amp;Login Name</source>
        <comment>12832803</comment>
        <translation>Nom&amp;bre de usuario</translation>
    </message>
    <message>
        <source>P&amp;ort Number</source>
        <comment>12832804</comment>
        <translation>Número de puert&amp;o</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <comment>12832806</comment>
        <translation>&amp;Editar...</translation>
    </message>
    <message>
        <source>EMail &amp;Message Settings...</source>
        <comment>12832807</comment>
        <translation>Configuración de &amp;mensaje de correo electrónico...</translation>
    </message>
    <message>
        <source>&amp;Server...</source>
        <comment>12832808</comment>
        <translation>&amp;Servidor...</translation>
    </message>
    <message>
        <source>New &amp;Entry...</source>
        <comment>12832809</comment>
        <translation>Nueva &amp;entrada...</translation>
    </message>
    <message>
        <source>New &amp;Group...</source>
        <comment>12832810</comment>
        <translation>Nuevo &amp;grupo...</translation>
    </message>
    <message>
        <source>New &amp;Entry...</source>
        <comment>12832812</comment>
        <translation>Nueva &amp;entrada...</translation>
    </message>
    <message>
        <source>New &amp;Group...</source>
        <comment>12832813</comment>
        <translation>Nuevo &amp;grupo...</translation>
    </message>
    <message>
        <source>New &amp;Entry...</source>
        <comment>12832814</comment>
        <translation>Nueva &amp;entrada...</translation>
    </message>
    <message>
        <source>New &amp;Group...</source>
        <comment>12832815</comment>
        <translation>Nuevo &amp;grupo...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <comment>12832848</comment>
        <translation>&amp;Exportar...</translation>
    </message>
    <message>
        <source>&amp;Backup Printer Address Book...</source>
        <comment>12832861</comment>
        <translation>Copia de seguridad de la li&amp;breta de la impresora...</translation>
    </message>
    <message>
        <source>&amp;Restore Printer Address Book...</source>
        <comment>12832862</comment>
        <translation>&amp;Restaurar libreta de la impresora...</translation>
    </message>
    <message>
        <source>Connect to Ano&amp;ther Device...</source>
        <comment>12832865</comment>
        <translation>Conectar a &amp;otro dispositivo...</translation>
    </message>
    <message>
        <source>Distrib&amp;ute Address Book...</source>
        <comment>12832867</comment>
        <translation>&amp;Distribuir libreta de direcciones...</translation>
    </message>
    <message>
        <source>I&amp;mport Contacts (vCard, CSV)...</source>
        <comment>12833100</comment>
        <translation>I&amp;mportar contactos (vCard, CSV)...</translation>
    </message>
    <message>
        <source>Export as vCar&amp;d...</source>
        <comment>12833101</comment>
        <translation>Exportar como &amp;vCard...</translation>
    </message>
    <message>
        <source>Print Address Boo&amp;k...	Ctrl+P</source>
        <comment>12833102</comment>
        <translation>Imprimir &amp;libreta de direcciones...	Ctrl+P</translation>
    </message>
    <message>
        <source>Export as PD&amp;F...</source>
        <comment>12833103</comment>
        <translation>Exportar como &amp;PDF...</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <comment>12857634</comment>
        <translation>&amp;Copiar	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Search...	Ctrl+F</source>
        <comment>12857636</comment>
        <translation>&amp;Buscar...	Ctrl+F</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <comment>12857637</comment>
        <translation>&amp;Pegar	Ctrl+V</translation>
    </message>
    <message>
        <source>Select &amp;All	Ctrl+A</source>
        <comment>12857642</comment>
        <translation>&amp;Seleccionar todo	Ctrl+A</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <comment>12857643</comment>
        <translation>&amp;Deshacer	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <comment>12857644</comment>
        <translation>&amp;Rehacer	Ctrl+Y</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <comment>12857664</comment>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>12857665</comment>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Help	F1</source>
        <comment>12857670</comment>
        <translation>&amp;Ayuda	F1</translation>
    </message>
    <message>
        <source>Status &amp;Bar</source>
        <comment>12859393</comment>
        <translation>Barra de &amp;estado</translation>
    </message>
    <message>
        <source>Save All</source>
        <comment>13832777</comment>
        <translation>Guardar todo</translation>
    </message>
    <message>
        <source>Save PC Fax Address Book</source>
        <comment>13832778</comment>
        <translation>Guardar libreta de direcciones de PC-Fax</translation>
    </message>
    <message>
        <source>Save Printer Address Book</source>
        <comment>13832779</comment>
        <translation>Guardar libreta de direcciones de la impresora</translation>
    </message>
    <message>
        <source>New (Printer Address Book)</source>
        <comment>13900001</comment>
        <translation>Nuevo (libreta de direcciones de la impresora)</translation>
    </message>
    <message>
        <source>Fax</source>
        <comment>13900002</comment>
        <translation>Fax</translation>
    </message>
    <message>
        <source>EMail</source>
        <comment>13900003</comment>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Server...</source>
        <comment>13932808</comment>
        <translation>Servidor...</translation>
    </message>
    <message>
        <source>New Entry...</source>
        <comment>13932812</comment>
        <translation>Nueva entrada...</translation>
    </message>
    <message>
        <source>New Group...</source>
        <comment>13932813</comment>
        <translation>Nuevo grupo...</translation>
    </message>
    <message>
        <source>New Entry...</source>
        <comment>13932814</comment>
        <translation>Nueva entrada...</translation>
    </message>
    <message>
        <source>New Group...</source>
        <comment>13932815</comment>
        <translation>Nuevo grupo...</translation>
    </message>
    <message>
        <source>New (PC Fax Address Book)</source>
        <comment>14000001</comment>
        <translation>Nuevo (libreta de direcciones de PC-Fax)</translation>
    </message>
    <message>
        <source>New Entry...</source>
        <comment>14032809</comment>
        <translation>Nueva entrada...</translation>
    </message>
    <message>
        <source>New Group...</source>
        <comment>14032810</comment>
        <translation>Nuevo grupo...</translation>
    </message>
    <message>
        <source>Dummy</source>
        <comment>14365535</comment>
        <translation>Dummy</translation>
    </message>
    <message>
        <source>Search...</source>
        <comment>17157636</comment>
        <translation>Buscar...</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>17157637</comment>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Select All</source>
        <comment>17157642</comment>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>17232783</comment>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Edit...</source>
        <comment>17232806</comment>
        <translation>Editar...</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>17257634</comment>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Search...</source>
        <comment>17257636</comment>
        <translation>Buscar...</translation>
    </message>
    <message>
        <source>Select All</source>
        <comment>17257642</comment>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>New (Printer Address Book)</source>
        <comment>17400001</comment>
        <translation>Nuevo (libreta de direcciones de la impresora)</translation>
    </message>
    <message>
        <source>Fax</source>
        <comment>17400002</comment>
        <translation>Fax</translation>
    </message>
    <message>
        <source>EMail</source>
        <comment>17400003</comment>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Server...</source>
        <comment>17432808</comment>
        <translation>Servidor...</translation>
    </message>
    <message>
        <source>New Entry...</source>
        <comment>17432812</comment>
        <translation>Nueva entrada...</translation>
    </message>
    <message>
        <source>New Group...</source>
        <comment>17432813</comment>
        <translation>Nuevo grupo...</translation>
    </message>
    <message>
        <source>New Entry...</source>
        <comment>17432814</comment>
        <translation>Nueva entrada...</translation>
    </message>
    <message>
        <source>New Group...</source>
        <comment>17432815</comment>
        <translation>Nuevo grupo...</translation>
    </message>
    <message>
        <source>New</source>
        <comment>17500001</comment>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>17757637</comment>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>EMail Message Settings...</source>
        <comment>17832807</comment>
        <translation>Configuración de mensaje de correo electrónico...</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>17857637</comment>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>New...</source>
        <comment>17932808</comment>
        <translation>Nuevo...</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>17957637</comment>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>New (PC Fax Address Book)</source>
        <comment>18000001</comment>
        <translation>Nuevo (libreta de direcciones de PC-Fax)</translation>
    </message>
    <message>
        <source>New Entry...</source>
        <comment>18032809</comment>
        <translation>Nueva entrada...</translation>
    </message>
    <message>
        <source>New Group...</source>
        <comment>18032810</comment>
        <translation>Nuevo grupo...</translation>
    </message>
    <message>
        <source>About %s</source>
        <comment>1010000000</comment>
        <translation>Acerca de %s</translation>
    </message>
    <message>
        <source>KORVA Corporation</source>
        <comment>1010001017</comment>
        <translation>KORVA Corporation</translation>
    </message>
    <message>
        <source>Environmental Settings</source>
        <comment>1013000000</comment>
        <translation>Configuración del entorno</translation>
    </message>
    <message>
        <source>Start from the next available &amp;smallest Speed Dial ID</source>
        <comment>1013001006</comment>
        <translation>Empezar por el ID de marcación rápida libre &amp;más bajo</translation>
    </message>
    <message>
        <source>Start from the next available &amp;largest Speed Dial ID</source>
        <comment>1013001007</comment>
        <translation>Empezar por el ID de marcación rápida libre más &amp;alto</translation>
    </message>
    <message>
        <source>Real-&amp;time</source>
        <comment>1013001026</comment>
        <translation>En &amp;tiempo real</translation>
    </message>
    <message>
        <source>Press &amp;Enter to Start</source>
        <comment>1013001027</comment>
        <translation>Pulsar &amp;Intro para iniciar</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <comment>1013001088</comment>
        <translation>&amp;Restablecer</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1013065531</comment>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Show the connection dialog and the connection caution again at the next start.</source>
        <comment>1013065532</comment>
        <translation>Volver a mostrar el diálogo de conexión y el aviso de conexión en el próximo inicio.</translation>
    </message>
    <message>
        <source>&amp;Do not show this message again</source>
        <comment>1013065533</comment>
        <translation>&amp;No volver a mostrar este mensaje</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>1013065534</comment>
        <translation>Búsqueda</translation>
    </message>
    <message>
        <source>New Speed Dial Assignment</source>
        <comment>1013065535</comment>
        <translation>Asignación de nueva marcación rápida</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>1013100000</comment>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>1013100002</comment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>&amp;Index :</source>
        <comment>1013101008</comment>
        <translation>Í&amp;ndice:</translation>
    </message>
    <message>
        <source>&amp;Search Options :</source>
        <comment>1013101010</comment>
        <translation>&amp;Opciones de búsqueda:</translation>
    </message>
    <message>
        <source>Search from</source>
        <comment>1013101012</comment>
        <translation>Buscar desde</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <comment>1013101013</comment>
        <translation>&amp;Arriba</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <comment>1013101014</comment>
        <translation>A&amp;bajo</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <comment>1013101015</comment>
        <translation>&amp;Limpiar</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <comment>1013101016</comment>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1013101080</comment>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Customize View</source>
        <comment>1013200000</comment>
        <translation>Personalizar vista</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1013200001</comment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1013200002</comment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Select items</source>
        <comment>1013201017</comment>
        <translation>&amp;Seleccionar elementos</translation>
    </message>
    <message>
        <source>&amp;Items to Display</source>
        <comment>1013201018</comment>
        <translation>&amp;Elementos que se muestran</translation>
    </message>
    <message>
        <source>&amp;Add &gt;&gt;</source>
        <comment>1013201021</comment>
        <translation>&amp;Añadir &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Delete</source>
        <comment>1013201022</comment>
        <translation>&lt;&lt; &amp;Quitar</translation>
    </message>
    <message>
        <source>Do&amp;wn</source>
        <comment>1013201023</comment>
        <translation>Ba&amp;jar</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <comment>1013201024</comment>
        <translation>Su&amp;bir</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <comment>1013201025</comment>
        <translation>&amp;Restablecer</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1013201080</comment>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>EMail Message Settings</source>
        <comment>1013300000</comment>
        <translation>Configuración de mensaje de correo electrónico</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1013300001</comment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1013300002</comment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Default EMail subject line and message body.</source>
        <comment>1013301025</comment>
        <translation>Asunto y cuerpo predeterminados de los mensajes de correo electrónico.</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1013301080</comment>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Message :</source>
        <comment>1013365534</comment>
        <translation>&amp;Mensaje:</translation>
    </message>
    <message>
        <source>&amp;Subject :</source>
        <comment>1013365535</comment>
        <translation>&amp;Asunto:</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1013500001</comment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1013500002</comment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Speed Dial Number :</source>
        <comment>1013501030</comment>
        <translation>Número de &amp;marcación rápida:</translation>
    </message>
    <message>
        <source>Spe&amp;cify an Address Number</source>
        <comment>1013501032</comment>
        <translation>E&amp;specificar un número de dirección</translation>
    </message>
    <message>
        <source>This Entry is a member &amp;of :</source>
        <comment>1013501037</comment>
        <translation>Esta entrada es miembro &amp;de:</translation>
    </message>
    <message>
        <source>Group &amp;Membership...</source>
        <comment>1013501039</comment>
        <translation>&amp;Pertenencia a grupos...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1013501080</comment>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Phone Number :</source>
        <comment>1013565534</comment>
        <translation>Número de &amp;teléfono:</translation>
    </message>
    <message>
        <source>&amp;Name :</source>
        <comment>1013565535</comment>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1013800001</comment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1013800002</comment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Delete</source>
        <comment>1013801022</comment>
        <translation>&lt;&lt; &amp;Quitar</translation>
    </message>
    <message>
        <source>&amp;Add &gt;&gt;</source>
        <comment>1013801046</comment>
        <translation>&amp;Añadir &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1013801080</comment>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1013900001</comment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1013900002</comment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>A&amp;ddress ID :</source>
        <comment>1013901030</comment>
        <translation>&amp;ID de dirección:</translation>
    </message>
    <message>
        <source>Spe&amp;cify an Address Number</source>
        <comment>1013901032</comment>
        <translation>E&amp;specificar un número de dirección</translation>
    </message>
    <message>
        <source>This Entry is a member &amp;of :</source>
        <comment>1013901037</comment>
        <translation>Esta entrada es miembro &amp;de:</translation>
    </message>
    <message>
        <source>Group &amp;Membership...</source>
        <comment>1013901039</comment>
        <translation>&amp;Pertenencia a grupos...</translation>
    </message>
    <message>
        <source>&amp;EMail Address :</source>
        <comment>1013901056</comment>
        <translation>Dirección de &amp;correo electrónico:</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1013901080</comment>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Name :</source>
        <comment>1013965535</comment>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1014000001</comment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1014000002</comment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Address ID :</source>
        <comment>1014001030</comment>
        <translation>&amp;ID de dirección:</translation>
    </message>
    <message>
        <source>Spe&amp;cify an Address Number</source>
        <comment>1014001032</comment>
        <translation>E&amp;specificar un número de dirección</translation>
    </message>
    <message>
        <source>Co&amp;mputer (SMB)</source>
        <comment>1014001060</comment>
        <translation>&amp;Equipo (SMB)</translation>
    </message>
    <message>
        <source>Ser&amp;ver (FTP)</source>
        <comment>1014001061</comment>
        <translation>Ser&amp;vidor (FTP)</translation>
    </message>
    <message>
        <source>Computer Settings &amp;wizard...</source>
        <comment>1014001062</comment>
        <translation>&amp;Asistente de configuración del equipo...</translation>
    </message>
    <message>
        <source>&amp;Use Default Port Number</source>
        <comment>1014001077</comment>
        <translation>Usar número de puerto &amp;predeterminado</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1014001080</comment>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Po&amp;rt Number :</source>
        <comment>1014065527</comment>
        <translation>Número de pue&amp;rto:</translation>
    </message>
    <message>
        <source>Con&amp;firm Login Password :</source>
        <comment>1014065528</comment>
        <translation>Con&amp;firmar contraseña:</translation>
    </message>
    <message>
        <source>Login Passw&amp;ord :</source>
        <comment>1014065529</comment>
        <translation>Contraseña de inici&amp;o de sesión:</translation>
    </message>
    <message>
        <source>&amp;Login Name :</source>
        <comment>1014065530</comment>
        <translation>Nom&amp;bre de usuario:</translation>
    </message>
    <message>
        <source>&amp;Path :</source>
        <comment>1014065531</comment>
        <translation>Ru&amp;ta:</translation>
    </message>
    <message>
        <source>S&amp;hare Name :</source>
        <comment>1014065532</comment>
        <translation>Nombre del recurso &amp;compartido:</translation>
    </message>
    <message>
        <source>Server Name / &amp;IP Address :</source>
        <comment>1014065533</comment>
        <translation>Nombre de servidor / &amp;dirección IP:</translation>
    </message>
    <message>
        <source>Server Type :</source>
        <comment>1014065534</comment>
        <translation>Tipo de servidor:</translation>
    </message>
    <message>
        <source>&amp;Name :</source>
        <comment>1014065535</comment>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1014100001</comment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1014100002</comment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>This Entry is a member &amp;of :</source>
        <comment>1014101037</comment>
        <translation>Esta entrada es miembro &amp;de:</translation>
    </message>
    <message>
        <source>Group &amp;Membership...</source>
        <comment>1014101039</comment>
        <translation>&amp;Pertenencia a grupos...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1014101080</comment>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>N&amp;ote :</source>
        <comment>1014165532</comment>
        <translation>N&amp;ota:</translation>
    </message>
    <message>
        <source>&amp;Company :</source>
        <comment>1014165533</comment>
        <translation>&amp;Empresa:</translation>
    </message>
    <message>
        <source>&amp;Fax Number :</source>
        <comment>1014165534</comment>
        <translation>Número de &amp;fax:</translation>
    </message>
    <message>
        <source>&amp;Name :</source>
        <comment>1014165535</comment>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1016300001</comment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1016300002</comment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Group &amp;Membership...</source>
        <comment>1016301039</comment>
        <translation>&amp;Pertenencia a grupos...</translation>
    </message>
    <message>
        <source>G&amp;roup Name :</source>
        <comment>1016301051</comment>
        <translation>Nombre del &amp;grupo:</translation>
    </message>
    <message>
        <source>M&amp;embers in Group :</source>
        <comment>1016301053</comment>
        <translation>&amp;Miembros del grupo:</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1016301080</comment>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Unable to connect to the device</source>
        <comment>1016400000</comment>
        <translation>No se puede conectar con el dispositivo</translation>
    </message>
    <message>
        <source>&amp;Do not show this message again.</source>
        <comment>1016401031</comment>
        <translation>&amp;No volver a mostrar este mensaje.</translation>
    </message>
    <message>
        <source>Unable to retrieve address data from the device.
The cable may be disconnected, or the power may be off.
Only PC Fax Address Book will be shown.</source>
        <comment>1016465535</comment>
        <translation>No se pueden obtener los datos de direcciones del dispositivo.
Es posible que el cable esté desconectado o que el dispositivo esté apagado.
Solo se mostrará la libreta de direcciones de PC-Fax.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <comment>1016500000</comment>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1016500001</comment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1016500002</comment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1016501080</comment>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1016600001</comment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1016600002</comment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Group ID :</source>
        <comment>1016601030</comment>
        <translation>&amp;ID de grupo:</translation>
    </message>
    <message>
        <source>Specify an Address &amp;Number</source>
        <comment>1016601032</comment>
        <translation>Especificar un &amp;número de dirección</translation>
    </message>
    <message>
        <source>Group &amp;Membership...</source>
        <comment>1016601039</comment>
        <translation>&amp;Pertenencia a grupos...</translation>
    </message>
    <message>
        <source>G&amp;roup Name :</source>
        <comment>1016601051</comment>
        <translation>Nombre del &amp;grupo:</translation>
    </message>
    <message>
        <source>M&amp;embers in Group :</source>
        <comment>1016601053</comment>
        <translation>&amp;Miembros del grupo:</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1016601080</comment>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1016700001</comment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1016700002</comment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Group ID :</source>
        <comment>1016701030</comment>
        <translation>&amp;ID de grupo:</translation>
    </message>
    <message>
        <source>Specify an Address &amp;Number</source>
        <comment>1016701032</comment>
        <translation>Especificar un &amp;número de dirección</translation>
    </message>
    <message>
        <source>Group &amp;Membership...</source>
        <comment>1016701039</comment>
        <translation>&amp;Pertenencia a grupos...</translation>
    </message>
    <message>
        <source>G&amp;roup Name :</source>
        <comment>1016701051</comment>
        <translation>Nombre del &amp;grupo:</translation>
    </message>
    <message>
        <source>M&amp;embers in Group :</source>
        <comment>1016701053</comment>
        <translation>&amp;Miembros del grupo:</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1016701080</comment>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Address Book to Export</source>
        <comment>1018300000</comment>
        <translation>Libreta de direcciones que se exportará</translation>
    </message>
    <message>
        <source>Start &amp;Exporting</source>
        <comment>1018300001</comment>
        <translation>&amp;Iniciar exportación</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1018300002</comment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1018301080</comment>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Address Book to Export</source>
        <comment>1018301098</comment>
        <translation>Libreta de direcciones que se exportará</translation>
    </message>
    <message>
        <source>Specify data to export and File Name.</source>
        <comment>1018301099</comment>
        <translation>Especifique los datos que se exportarán y el nombre del archivo.</translation>
    </message>
    <message>
        <source>&amp;Fax</source>
        <comment>1018301100</comment>
        <translation>&amp;Fax</translation>
    </message>
    <message>
        <source>E-&amp;Mail</source>
        <comment>1018301101</comment>
        <translation>&amp;Correo electrónico</translation>
    </message>
    <message>
        <source>&amp;PC Fax Address Book</source>
        <comment>1018301102</comment>
        <translation>Libreta de direcciones de &amp;PC-Fax</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <comment>1018301104</comment>
        <translation>E&amp;xaminar...</translation>
    </message>
    <message>
        <source>Select Export Source</source>
        <comment>1018301105</comment>
        <translation>Seleccione el origen de la exportación</translation>
    </message>
    <message>
        <source>File &amp;Name :</source>
        <comment>1018301106</comment>
        <translation>&amp;Nombre del archivo:</translation>
    </message>
    <message>
        <source>Address Settings Wizard</source>
        <comment>1018400000</comment>
        <translation>Asistente de configuración de direcciones</translation>
    </message>
    <message>
        <source>&amp;Use a network shared folder as the Save In folder.</source>
        <comment>1018401053</comment>
        <translation>&amp;Usar una carpeta compartida de red como carpeta de destino.</translation>
    </message>
    <message>
        <source>Bro&amp;wse...</source>
        <comment>1018401055</comment>
        <translation>E&amp;xaminar...</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <comment>1018401056</comment>
        <translation>Exa&amp;minar...</translation>
    </message>
    <message>
        <source>&amp;Auto Share :</source>
        <comment>1018401057</comment>
        <translation>Compartir &amp;automáticamente:</translation>
    </message>
    <message>
        <source>S&amp;hare Name :</source>
        <comment>1018465533</comment>
        <translation>Nombre del &amp;recurso compartido:</translation>
    </message>
    <message>
        <source>Shared &amp;Folder :</source>
        <comment>1018465534</comment>
        <translation>Carpeta &amp;compartida:</translation>
    </message>
    <message>
        <source>&amp;Save In Folder :</source>
        <comment>1018465535</comment>
        <translation>Carpeta de &amp;destino:</translation>
    </message>
    <message>
        <source>Address Settings Wizard</source>
        <comment>1018500000</comment>
        <translation>Asistente de configuración de direcciones</translation>
    </message>
    <message>
        <source>Use &amp;Scan Service User</source>
        <comment>1018501059</comment>
        <translation>Usar el usuario del &amp;servicio de escaneo</translation>
    </message>
    <message>
        <source>Confirm Login P&amp;assword :</source>
        <comment>1018565533</comment>
        <translation>&amp;Confirmar contraseña:</translation>
    </message>
    <message>
        <source>Login &amp;Password :</source>
        <comment>1018565534</comment>
        <translation>Contraseña de &amp;inicio de sesión:</translation>
    </message>
    <message>
        <source>&amp;Login Name :</source>
        <comment>1018565535</comment>
        <translation>&amp;Nombre de usuario:</translation>
    </message>
    <message>
        <source>Address Settings Wizard</source>
        <comment>1018600000</comment>
        <translation>Asistente de configuración de direcciones</translation>
    </message>
    <message>
        <source>Settings :</source>
        <comment>1018665535</comment>
        <translation>Configuración:</translation>
    </message>
    <message>
        <source>Starting Address Book Editor</source>
        <comment>1019700000</comment>
        <translation>Inicio del Editor de libreta de direcciones</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1019701080</comment>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>Select the connection method to your device.
Select Offline when you only want to edit the Fax Address Book without connecting to the device.</source>
        <comment>1019701109</comment>
        <translation>Seleccione el método de conexión con el dispositivo.
Seleccione Sin conexión si solo desea editar la libreta de direcciones de fax sin conectarse al dispositivo.</translation>
    </message>
    <message>
        <source>Connect via &amp;USB Cable</source>
        <comment>1019701110</comment>
        <translation>Conectar mediante cable &amp;USB</translation>
    </message>
    <message>
        <source>Connect via &amp;Network</source>
        <comment>1019701111</comment>
        <translation>Conectar mediante &amp;red</translation>
    </message>
    <message>
        <source>&amp;Offline (Only PC Fax Address Book can be edited)</source>
        <comment>1019701112</comment>
        <translation>&amp;Sin conexión (solo se puede editar la libreta de direcciones de PC-Fax)</translation>
    </message>
    <message>
        <source>&amp;Save this device and do not show this dialog box again.</source>
        <comment>1019701113</comment>
        <translation>&amp;Guardar este dispositivo y no volver a mostrar este cuadro de diálogo.</translation>
    </message>
    <message>
        <source>Distribute Address Book</source>
        <comment>1020300000</comment>
        <translation>Distribuir libreta de direcciones</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>1020300002</comment>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1020300204</comment>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Search and add from &amp;network</source>
        <comment>1020301107</comment>
        <translation>Buscar y añadir desde la &amp;red</translation>
    </message>
    <message>
        <source>&amp;Tick devices selected</source>
        <comment>1020301113</comment>
        <translation>&amp;Marcar los dispositivos seleccionados</translation>
    </message>
    <message>
        <source>Send the Printer Address Book to several devices on the network. Add the devices by a search of the network or by their IP Address, tick the devices to send to, and give a device its Panel Lock Password when it has one.</source>
        <comment>1020301114</comment>
        <translation>Envíe la libreta de direcciones de la impresora a varios dispositivos de la red. Añada los dispositivos mediante una búsqueda en la red o por su dirección IP, marque los dispositivos a los que desea enviarla e indique la contraseña de bloqueo del panel de los dispositivos que la tengan.</translation>
    </message>
    <message>
        <source>&amp;Manually add using IP Address...</source>
        <comment>1020301115</comment>
        <translation>Añadir manualmente por &amp;dirección IP...</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>1020301117</comment>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>&amp;Panel Lock Password :</source>
        <comment>1020301118</comment>
        <translation>Contraseña de &amp;bloqueo del panel:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <comment>1020301119</comment>
        <translation>A&amp;plicar</translation>
    </message>
    <message>
        <source>Search Cr&amp;iteria...</source>
        <comment>1020301120</comment>
        <translation>Cr&amp;iterios de búsqueda...</translation>
    </message>
    <message>
        <source>&amp;Send Data to Checked Devices</source>
        <comment>1020301122</comment>
        <translation>&amp;Enviar datos a los dispositivos marcados</translation>
    </message>
    <message>
        <source>Add Device by IP Address</source>
        <comment>1020500000</comment>
        <translation>Añadir dispositivo por dirección IP</translation>
    </message>
    <message>
        <source>IP &amp;Address :</source>
        <comment>1020565535</comment>
        <translation>&amp;Dirección IP:</translation>
    </message>
    <message>
        <source>IP Address Settings</source>
        <comment>1050500000</comment>
        <translation>Configuración de la dirección IP</translation>
    </message>
    <message>
        <source>To select a printer, enter its IP Address or search one from the network.</source>
        <comment>1050500508</comment>
        <translation>Para seleccionar una impresora, introduzca su dirección IP o búsquela en la red.</translation>
    </message>
    <message>
        <source>IP &amp;Address :</source>
        <comment>1050500509</comment>
        <translation>&amp;Dirección IP:</translation>
    </message>
    <message>
        <source>&amp;Search all printers from the network</source>
        <comment>1050500510</comment>
        <translation>&amp;Buscar todas las impresoras de la red</translation>
    </message>
    <message>
        <source>Sea&amp;rch again</source>
        <comment>1050500512</comment>
        <translation>Buscar de &amp;nuevo</translation>
    </message>
    <message>
        <source>Search &amp;Criteria...</source>
        <comment>1050500513</comment>
        <translation>&amp;Criterios de búsqueda...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1050501125</comment>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Search Criteria</source>
        <comment>1050600000</comment>
        <translation>Criterios de búsqueda</translation>
    </message>
    <message>
        <source>Subnet &amp;Address :</source>
        <comment>1050600515</comment>
        <translation>Dirección de &amp;subred:</translation>
    </message>
    <message>
        <source>Search &amp;Time :</source>
        <comment>1050600516</comment>
        <translation>&amp;Tiempo de búsqueda:</translation>
    </message>
    <message>
        <source>&amp;Community Name :</source>
        <comment>1050600519</comment>
        <translation>Nombre de &amp;comunidad:</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1050600521</comment>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Seconds</source>
        <comment>1050665535</comment>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>The device is protected by a password. Enter the device's password.</source>
        <comment>1090065535</comment>
        <translation>El dispositivo está protegido con contraseña. Introduzca la contraseña del dispositivo.</translation>
    </message>
</context>
</TS>
