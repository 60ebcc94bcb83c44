<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>StringTable</name>
    <message>
        <source>OLE initialization failed.  Make sure that the OLE libraries are the correct version.</source>
        <comment>100</comment>
        <translation>Не удалось инициализировать OLE. Убедитесь, что установлены библиотеки OLE нужной версии.</translation>
    </message>
    <message>
        <source>Do you want to delete the selected data?</source>
        <comment>101</comment>
        <translation>Удалить выбранные данные?</translation>
    </message>
    <message>
        <source>Finished searching to the end. Do you want to continue searching from the beginning?</source>
        <comment>102</comment>
        <translation>Поиск дошёл до конца. Продолжить поиск с начала?</translation>
    </message>
    <message>
        <source>https://www.korva.example/</source>
        <comment>103</comment>
        <translation>https://www.korva.example/</translation>
    </message>
    <message>
        <source>%s was automatically shared by Quick Setting Wizard, but it is not shared at this moment. Do you want to recover the folder sharing?</source>
        <comment>104</comment>
        <translation>Папка %s была открыта для общего доступа мастером быстрой настройки, но сейчас общий доступ к ней закрыт. Восстановить общий доступ к папке?</translation>
    </message>
    <message>
        <source>KORVA</source>
        <comment>105</comment>
        <translation>KORVA</translation>
    </message>
    <message>
        <source>Save In Folder</source>
        <comment>106</comment>
        <translation>Папка сохранения</translation>
    </message>
    <message>
        <source>Item</source>
        <comment>107</comment>
        <translation>Элемент</translation>
    </message>
    <message>
        <source>Setting</source>
        <comment>108</comment>
        <translation>Значение</translation>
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
        <translation>Папка %s открыта для общего доступа под именем %s. Файлы в этой папке могут использоваться. При удалении данных общий доступ к папке будет закрыт. Всё равно закрыть общий доступ?</translation>
    </message>
    <message>
        <source>Cannot set up Shared Name. Already exists.</source>
        <comment>114</comment>
        <translation>Не удалось задать имя общего ресурса: такое имя уже существует.</translation>
    </message>
    <message>
        <source>Communication failure. Please check the cable connection to Device.</source>
        <comment>115</comment>
        <translation>Ошибка связи. Проверьте подключение кабеля к устройству.</translation>
    </message>
    <message>
        <source>The members have not been selected.
Press OK button to register without selecting.</source>
        <comment>116</comment>
        <translation>Члены группы не выбраны.
Нажмите OK, чтобы сохранить без выбора.</translation>
    </message>
    <message>
        <source>Address book data on your PC is different from data on the device.
Do you want to overwrite the data on the device?</source>
        <comment>117</comment>
        <translation>Адресная книга на ПК отличается от данных на устройстве.
Перезаписать данные на устройстве?</translation>
    </message>
    <message>
        <source>Cannot add. Maximum number of members exceeded.</source>
        <comment>118</comment>
        <translation>Невозможно добавить: превышено максимальное число членов.</translation>
    </message>
    <message>
        <source>Error: Maximum number of data exceeded. Delete unused data and try again.</source>
        <comment>119</comment>
        <translation>Ошибка: превышено максимальное число записей. Удалите ненужные данные и повторите попытку.</translation>
    </message>
    <message>
        <source>The same Name and Phone Number already exists.  Do you want to save them?</source>
        <comment>120</comment>
        <translation>Запись с таким же именем и номером телефона уже существует. Сохранить?</translation>
    </message>
    <message>
        <source>The same Name and EMail Address already exists.  Do you want to save them?</source>
        <comment>121</comment>
        <translation>Запись с таким же именем и адресом эл. почты уже существует. Сохранить?</translation>
    </message>
    <message>
        <source>The same Name and Server Name / IP Address already exists.  Do you want to save them?</source>
        <comment>122</comment>
        <translation>Запись с таким же именем и именем сервера / IP-адресом уже существует. Сохранить?</translation>
    </message>
    <message>
        <source>Fill in

</source>
        <comment>123</comment>
        <translation>Заполните:

</translation>
    </message>
    <message>
        <source>Address ID</source>
        <comment>124</comment>
        <translation>ID адреса</translation>
    </message>
    <message>
        <source>Speed Dial</source>
        <comment>125</comment>
        <translation>Быстрый набор</translation>
    </message>
    <message>
        <source>Group ID</source>
        <comment>126</comment>
        <translation>ID группы</translation>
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
        <translation>Address Book Editor
</translation>
    </message>
    <message>
        <source>Do you want to cancel changes and create new PC Fax Address Book file?</source>
        <comment>129</comment>
        <translation>Отменить изменения и создать новый файл адресной книги ПК-факса?</translation>
    </message>
    <message>
        <source>Do you want to cancel changes and open PC Fax Address Book file?</source>
        <comment>130</comment>
        <translation>Отменить изменения и открыть файл адресной книги ПК-факса?</translation>
    </message>
    <message>
        <source>Subject Line</source>
        <comment>131</comment>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Message Body</source>
        <comment>132</comment>
        <translation>Текст сообщения</translation>
    </message>
    <message>
        <source>Save In (Server Name / IP Address)</source>
        <comment>133</comment>
        <translation>Папка сохранения (имя сервера / IP-адрес)</translation>
    </message>
    <message>
        <source>Speed Dial Number</source>
        <comment>134</comment>
        <translation>Номер быстрого набора</translation>
    </message>
    <message>
        <source>The Printer Address Book cannot be accessed when the scanner is being used.</source>
        <comment>135</comment>
        <translation>Адресная книга принтера недоступна, пока используется сканер.</translation>
    </message>
    <message>
        <source>Cannot save because Address Book is being used by the device.
Wait a while and then try again.</source>
        <comment>136</comment>
        <translation>Невозможно сохранить: адресная книга используется устройством.
Подождите немного и повторите попытку.</translation>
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
        <translation>Примечание:</translation>
    </message>
    <message>
        <source>001 - 008 can be used as Speed Dial IDs.</source>
        <comment>146</comment>
        <translation>В качестве ID быстрого набора можно использовать 001–008.</translation>
    </message>
    <message>
        <source>No response from the device.  Check the power supply or the cable of the device.  If the device is in use, please wait until it is released.</source>
        <comment>147</comment>
        <translation>Устройство не отвечает. Проверьте питание и кабель устройства. Если устройство занято, дождитесь его освобождения.</translation>
    </message>
    <message>
        <source>Do you want to try connecting to the same device again with the same connection method?</source>
        <comment>148</comment>
        <translation>Повторить подключение к тому же устройству тем же способом?</translation>
    </message>
    <message>
        <source>If you select No, you can change the connection method and try again.</source>
        <comment>149</comment>
        <translation>Если выбрать «Нет», можно изменить способ подключения и повторить попытку.</translation>
    </message>
    <message>
        <source>Address</source>
        <comment>150</comment>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Password</source>
        <comment>152</comment>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Status</source>
        <comment>153</comment>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>154</comment>
        <translation>Имя</translation>
    </message>
    <message>
        <source>The address book will be sent to %d device(s).  Are you sure?</source>
        <comment>155</comment>
        <translation>Адресная книга будет отправлена на устройства (%d). Продолжить?</translation>
    </message>
    <message>
        <source>Subnet</source>
        <comment>156</comment>
        <translation>Subnet</translation>
    </message>
    <message>
        <source>A device with the same IP Address already exists.</source>
        <comment>157</comment>
        <translation>Устройство с таким IP-адресом уже существует.</translation>
    </message>
    <message>
        <source>Successful</source>
        <comment>158</comment>
        <translation>Успешно</translation>
    </message>
    <message>
        <source>Password Authentication Error</source>
        <comment>159</comment>
        <translation>Ошибка проверки пароля</translation>
    </message>
    <message>
        <source>The Fax Address Book cannot be updated due to a fax waiting in the delay queue.</source>
        <comment>160</comment>
        <translation>Адресную книгу факса невозможно обновить: в очереди отложенной отправки есть факс.</translation>
    </message>
    <message>
        <source>Process canceled.</source>
        <comment>161</comment>
        <translation>Операция отменена.</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <comment>162</comment>
        <translation>Ошибка подключения</translation>
    </message>
    <message>
        <source>Failed</source>
        <comment>163</comment>
        <translation>Сбой</translation>
    </message>
    <message>
        <source>Data sent successfully.</source>
        <comment>164</comment>
        <translation>Данные успешно отправлены.</translation>
    </message>
    <message>
        <source>Some printers cannot be updated. See Status column in the list.</source>
        <comment>165</comment>
        <translation>Некоторые принтеры не удалось обновить. См. столбец «Состояние» в списке.</translation>
    </message>
    <message>
        <source>Update New file. SMB Quick Setting file has defect.  
 Browse for Help about this constraint.</source>
        <comment>191</comment>
        <translation>Обновите новый файл: файл быстрой настройки SMB повреждён.  
 Подробнее об этом ограничении см. справку.</translation>
    </message>
    <message>
        <source>Failed to save the fax changes
Of changed IDs, because some have been configured as Delayed Start. 
Reconfigure them after completing the Delayed Start.</source>
        <comment>192</comment>
        <translation>Не удалось сохранить изменения факса
для части изменённых ID: некоторые из них заданы для отложенной отправки. 
Настройте их заново после завершения отложенной отправки.</translation>
    </message>
    <message>
        <source>Data maybe corrupted or incorrect format.</source>
        <comment>193</comment>
        <translation>Данные повреждены или имеют неверный формат.</translation>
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
        <translation>Автономно</translation>
    </message>
    <message>
        <source>ConTypeSave</source>
        <comment>202</comment>
        <translation>ConTypeSave</translation>
    </message>
    <message>
        <source>Enter a 4-digit number.</source>
        <comment>206</comment>
        <translation>Введите 4-значное число.</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>500</comment>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Location</source>
        <comment>501</comment>
        <translation>Расположение</translation>
    </message>
    <message>
        <source>IP Address</source>
        <comment>503</comment>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>Invalid IP Address.Please re-enter.</source>
        <comment>522</comment>
        <translation>Неверный IP-адрес. Введите его заново.</translation>
    </message>
    <message>
        <source>Enter a value within the range of 1 - 60 seconds for Search Time.</source>
        <comment>524</comment>
        <translation>Введите время поиска в диапазоне 1–60 секунд.</translation>
    </message>
    <message>
        <source>Nothing was imported: the address book has no free ID left for the entries of this file.
Delete entries to make room, then import again.</source>
        <comment>2000</comment>
        <translation>Ничего не импортировано: в адресной книге не осталось свободных ID для записей этого файла.
Удалите записи, чтобы освободить место, и повторите импорт.</translation>
    </message>
    <message>
        <source>Changes to %s were not saved, so the window stays open.
%s
To close without them, close again and choose No.</source>
        <comment>2001</comment>
        <translation>Изменения в %s не сохранены, поэтому окно остаётся открытым.
%s
Чтобы закрыть окно без них, закройте его ещё раз и выберите «Нет».</translation>
    </message>
    <message>
        <source>the PC Fax Address Book</source>
        <comment>2002</comment>
        <translation>адресной книге ПК-факса</translation>
    </message>
    <message>
        <source>the Printer Address Book</source>
        <comment>2003</comment>
        <translation>адресной книге принтера</translation>
    </message>
    <message>
        <source>the PC Fax Address Book and the Printer Address Book</source>
        <comment>2004</comment>
        <translation>адресной книге ПК-факса и адресной книге принтера</translation>
    </message>
    <message>
        <source>Only the PC Fax Address Book is saved while it has no file; save the Printer Address Book with Save All.</source>
        <comment>2005</comment>
        <translation>Пока у адресной книги ПК-факса нет файла, сохраняется только она; адресную книгу принтера сохраните командой «Сохранить все».</translation>
    </message>
    <message>
        <source>No device is connected.</source>
        <comment>2006</comment>
        <translation>Устройство не подключено.</translation>
    </message>
    <message>
        <source>Access to the device is turned off in the Environmental Settings.</source>
        <comment>2007</comment>
        <translation>Доступ к устройству отключён в параметрах среды.</translation>
    </message>
    <message>
        <source>The device could not be reached or did not take the changes.</source>
        <comment>2008</comment>
        <translation>Не удалось связаться с устройством, или оно не приняло изменения.</translation>
    </message>
    <message>
        <source>The PC Fax Address Book could not be written, or saving it was cancelled.</source>
        <comment>2009</comment>
        <translation>Не удалось записать адресную книгу ПК-факса, или сохранение было отменено.</translation>
    </message>
    <message>
        <source>The device at %s asks for its password.</source>
        <comment>2010</comment>
        <translation>Устройство по адресу %s запрашивает пароль.</translation>
    </message>
    <message>
        <source>The device connected by USB asks for its password.</source>
        <comment>2011</comment>
        <translation>Устройство, подключённое по USB, запрашивает пароль.</translation>
    </message>
    <message>
        <source>The password was not accepted. Enter the device's password again.</source>
        <comment>2012</comment>
        <translation>Пароль не принят. Введите пароль устройства ещё раз.</translation>
    </message>
    <message>
        <source>A share name may use only the letters A-Z and a-z, the digits 0-9, blanks and the characters _ . -, must begin with a letter, a digit or _, must not end with a blank, and may end with $ (a hidden share). At most 32 characters.</source>
        <comment>2100</comment>
        <translation>Имя общего ресурса может содержать только буквы A–Z и a–z, цифры 0–9, пробелы и символы _ . -, должно начинаться с буквы, цифры или _, не может оканчиваться пробелом и может оканчиваться на $ (скрытый ресурс). Не более 32 символов.</translation>
    </message>
    <message>
        <source>The path below the shared folder is longer than 96 characters. Choose a Save In folder closer to the shared folder.</source>
        <comment>2101</comment>
        <translation>Путь внутри общей папки длиннее 96 символов. Выберите папку сохранения ближе к общей папке.</translation>
    </message>
    <message>
        <source>Scanning to this computer needs Samba: install the samba package.</source>
        <comment>2102</comment>
        <translation>Для сканирования на этот компьютер нужна Samba: установите пакет samba.</translation>
    </message>
    <message>
        <source>Samba does not let users share folders on this computer (usershare path and usershare max shares in smb.conf).</source>
        <comment>2103</comment>
        <translation>Samba не разрешает пользователям открывать общий доступ к папкам на этом компьютере (usershare path и usershare max shares в smb.conf).</translation>
    </message>
    <message>
        <source>The sharing helper (abe-scanshare-helper with pkexec) is not installed.</source>
        <comment>2104</comment>
        <translation>Вспомогательная программа общего доступа (abe-scanshare-helper с pkexec) не установлена.</translation>
    </message>
    <message>
        <source>The shares of this computer cannot be read. Install the sharing helper, or add yourself to the group sambashare (sudo usermod -aG sambashare $USER) and log in again.</source>
        <comment>2105</comment>
        <translation>Не удаётся прочитать общие ресурсы этого компьютера. Установите вспомогательную программу общего доступа или добавьте себя в группу sambashare (sudo usermod -aG sambashare $USER) и войдите в систему заново.</translation>
    </message>
    <message>
        <source>Samba gives every connection guest rights (guest only), so a share for the Scan Service User would not be protected.</source>
        <comment>2106</comment>
        <translation>Samba даёт всем подключениям гостевые права (guest only), поэтому общий ресурс для пользователя службы сканирования не был бы защищён.</translation>
    </message>
    <message>
        <source>Row %d cannot be read: it holds a NUL character, text that is not UTF-8, or a quote that is not closed.</source>
        <comment>2200</comment>
        <translation>Не удаётся прочитать строку %d: в ней есть символ NUL, текст не в UTF-8 или незакрытая кавычка.</translation>
    </message>
    <message>
        <source>The connection to the device was lost while saving, and the device cannot be read now.
Whether the address book was saved is not known. Use Check for Updated Information before saving again.</source>
        <comment>2201</comment>
        <translation>Связь с устройством прервалась во время сохранения, и сейчас устройство недоступно для чтения.
Неизвестно, сохранена ли адресная книга. Перед повторным сохранением выполните «Проверить обновление данных».</translation>
    </message>
    <message>
        <source>The connection to the device was lost while saving, and the device has not saved the address book as sent.
The device now holds %d fax entries, %d e-mail entries and %d server entries. Your changes are kept on this PC; save again to write them to the device.</source>
        <comment>2202</comment>
        <translation>Связь с устройством прервалась во время сохранения, и устройство не сохранило отправленную адресную книгу.
Сейчас на устройстве записей факса: %d, записей эл. почты: %d, записей серверов: %d. Ваши изменения сохранены на этом ПК; сохраните ещё раз, чтобы записать их на устройство.</translation>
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
        <translation>Использование: abe-cli COMMAND [OPTIONS] [ARGUMENTS]

Адресные книги устройств ZP-DN41 из командной строки и из сценариев.

Команды:
  search      найти устройства в сети (SNMP)
  read        сохранить адресную книгу принтера устройства в файл резервной копии
  export      экспортировать записи факса, эл. почты или ПК-факса в файл CSV
  diff        показать, что изменит запись файла книги на устройство
  apply       сделать книгу устройства равной файлу книги
  distribute  записать файл книги на все устройства из списка (inventory)

Каждая команда принимает --help и --json. Код выхода: 0 — выполнено, ничего не изменено,
2 — выполнено, что-то изменено (или было бы изменено, или есть различия), 1 — сбой.
Пароли читаются из файла, доступного для чтения только владельцу, или из переменной
среды, но никогда из командной строки.</translation>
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
        <translation>Использование: abe-cli search [--subnet ADDRESS] [--time SECONDS] [--community NAME] [--snmp-port PORT] [--json]

Ищет устройства через SNMP и выводит их адрес, имя и расположение.

Параметры:
  --subnet ADDRESS    широковещательный адрес или адрес устройства для запроса (IPv4 или IPv6);
                      без него опрашивается вся локальная сеть
  --time SECONDS      время поиска, 1–60 (по умолчанию 4)
  --community NAME    сообщество SNMP (по умолчанию public)
  --snmp-port PORT    UDP-порт SNMP-агентов устройств (по умолчанию 161)
  --json              один объект JSON в stdout
Код выхода: 0 или 1, если поиск невозможно выполнить.</translation>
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
        <translation>Использование: abe-cli read DEVICE -o FILE [--password-file FILE | --password-env VAR] [--json]

Читает адресную книгу принтера устройства DEVICE и сохраняет её в файл резервной копии (*.sbk),
который принимают apply, diff и distribute. Файл записывается только после того, как
прочитана вся книга.

DEVICE — адрес IPv4, адрес IPv6 (в квадратных скобках, если с портом), имя
хоста, каждый при необходимости с :PORT, или &quot;usb&quot;.

Параметры:
  -o, --output FILE        записываемый файл резервной копии
  --password-file FILE     пароль устройства: первая строка файла FILE (режим 600)
  --password-env VAR       пароль устройства: переменная среды VAR
  --json                   один объект JSON в stdout
Код выхода: 0 — выполнено, 1 — сбой.</translation>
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
        <translation>Использование: abe-cli export SOURCE --kind fax|email|pcfax -o FILE.csv [--password-file FILE | --password-env VAR] [--json]

Экспортирует записи факса, эл. почты или ПК-факса в файл CSV.
SOURCE — устройство (как для read), файл резервной копии (*.sbk) или, для pcfax, файл
адресной книги ПК-факса (*.sad).

Параметры:
  --kind fax|email|pcfax   что экспортировать
  -o, --output FILE        записываемый файл CSV
  --password-file FILE     пароль устройства: первая строка файла FILE (режим 600)
  --password-env VAR       пароль устройства: переменная среды VAR
  --json                   один объект JSON в stdout
Код выхода: 0 — выполнено, 1 — сбой.</translation>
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
        <translation>Использование: abe-cli diff DEVICE FILE [--password-file FILE | --password-env VAR] [--json]

Показывает, что изменит запись резервной копии FILE на устройство DEVICE: добавленные,
изменённые и удалённые записи и группы по видам. Ничего не записывается.

Параметры:
  --password-file FILE     пароль устройства: первая строка файла FILE (режим 600)
  --password-env VAR       пароль устройства: переменная среды VAR
  --json                   один объект JSON в stdout
Код выхода: 0 — различий нет, 2 — есть различия, 1 — сбой.</translation>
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
        <translation>Использование: abe-cli apply DEVICE FILE [--check] [--diff] [--backup-dir DIR] [--password-file FILE | --password-env VAR] [--json]

Делает адресную книгу принтера устройства DEVICE равной резервной копии FILE. Устройство,
на котором она уже есть, не перезаписывается. Перед изменением книга устройства сохраняется
в файл резервной копии.

Параметры:
  --check                  ничего не менять; сообщить, что изменилось бы
  --diff                   показать записи до и после
  --backup-dir DIR         куда сохраняется копия перед изменением (по умолчанию:
                           резервные копии устройств редактора, 10 новейших на устройство)
  --password-file FILE     пароль устройства: первая строка файла FILE (режим 600)
  --password-env VAR       пароль устройства: переменная среды VAR
  --json                   один объект JSON в stdout
Код выхода: 0 — без изменений, 2 — изменено (или изменилось бы с --check), 1 — сбой.</translation>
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
        <translation>Использование: abe-cli distribute FILE --inventory INVENTORY [--forks N] [--retry-failed] [--state FILE] [--limit HOSTS] [--check] [--backup-dir DIR] [--no-progress] [--json]

Записывает резервную копию FILE на все устройства из INVENTORY параллельно и сообщает
по каждому устройству: ok (книга уже была), changed (изменено) или failed (сбой) с причиной.
Сначала каждое устройство читается; устройство, на котором книга уже есть, не перезаписывается,
а книга устройства, где её нет, перед записью сохраняется в резервную копию.

INVENTORY — файл с одним адресом устройства в строке или инвентарь Ansible
(список хостов INI или YAML). Для хоста или группы переменные abe_password_file или
abe_password_env задают пароль устройства, abe_panel_lock_file или
abe_panel_lock_env — пароль блокировки панели (четыре цифры); abe_address или
ansible_host — адрес, если имя хоста им не является. Файлы паролей должны быть
доступны для чтения только владельцу.

Параметры:
  -i, --inventory FILE     устройства
  -f, --forks N            число устройств, обрабатываемых одновременно, 1–1024 (по умолчанию 128)
  --retry-failed           записать только на устройства, где в прошлый раз был сбой
  --state FILE             где хранится результат каждого запуска
                           (по умолчанию ~/.local/state/abe-cli/)
  --limit HOST[,HOST...]   только эти хосты из инвентаря
  --check                  ничего не менять; сообщить, какие устройства изменились бы
  --backup-dir DIR         куда сохраняются копии перед изменением
  --no-progress            без индикатора хода выполнения в терминале
  --json                   один объект JSON в stdout
Код выхода: 0 — все устройства ok, 2 — есть изменения и нет сбоев, 1 — сбой устройства
или входные данные отклонены.</translation>
    </message>
    <message>
        <source>unknown command: %s</source>
        <comment>2410</comment>
        <translation>неизвестная команда: %s</translation>
    </message>
    <message>
        <source>unknown option: %s</source>
        <comment>2411</comment>
        <translation>неизвестный параметр: %s</translation>
    </message>
    <message>
        <source>option %s needs a value</source>
        <comment>2412</comment>
        <translation>параметру %s нужно значение</translation>
    </message>
    <message>
        <source>missing argument: %s</source>
        <comment>2413</comment>
        <translation>не указан аргумент: %s</translation>
    </message>
    <message>
        <source>unexpected argument: %s</source>
        <comment>2414</comment>
        <translation>лишний аргумент: %s</translation>
    </message>
    <message>
        <source>option %s takes no value</source>
        <comment>2415</comment>
        <translation>параметр %s не принимает значения</translation>
    </message>
    <message>
        <source>--forks takes a number from 1 to 1024</source>
        <comment>2416</comment>
        <translation>--forks принимает число от 1 до 1024</translation>
    </message>
    <message>
        <source>--time takes a number of seconds from 1 to 60</source>
        <comment>2417</comment>
        <translation>--time принимает число секунд от 1 до 60</translation>
    </message>
    <message>
        <source>--subnet is not a valid IPv4 or IPv6 address: %s</source>
        <comment>2418</comment>
        <translation>--subnet не является допустимым адресом IPv4 или IPv6: %s</translation>
    </message>
    <message>
        <source>--kind takes fax, email or pcfax</source>
        <comment>2419</comment>
        <translation>--kind принимает fax, email или pcfax</translation>
    </message>
    <message>
        <source>not a device address: %s</source>
        <comment>2420</comment>
        <translation>не адрес устройства: %s</translation>
    </message>
    <message>
        <source>%s: passwords are not taken from the command line; use --password-file or --password-env (or the inventory's abe_*_file / abe_*_env)</source>
        <comment>2421</comment>
        <translation>%s: пароли не принимаются из командной строки; используйте --password-file или --password-env (или abe_*_file / abe_*_env в инвентаре)</translation>
    </message>
    <message>
        <source>--snmp-port takes a port number from 1 to 65535</source>
        <comment>2422</comment>
        <translation>--snmp-port принимает номер порта от 1 до 65535</translation>
    </message>
    <message>
        <source>Try 'abe-cli --help' or 'abe-cli COMMAND --help'.</source>
        <comment>2423</comment>
        <translation>Попробуйте 'abe-cli --help' или 'abe-cli COMMAND --help'.</translation>
    </message>
    <message>
        <source>password file %s does not exist</source>
        <comment>2430</comment>
        <translation>файл пароля %s не существует</translation>
    </message>
    <message>
        <source>password file %s is refused: other users can read or change it (mode %s); make it readable by its owner only (chmod 600)</source>
        <comment>2431</comment>
        <translation>файл пароля %s отклонён: другие пользователи могут читать или изменять его (режим %s); сделайте его доступным для чтения только владельцу (chmod 600)</translation>
    </message>
    <message>
        <source>password file %s cannot be read</source>
        <comment>2432</comment>
        <translation>не удаётся прочитать файл пароля %s</translation>
    </message>
    <message>
        <source>password file %s is empty</source>
        <comment>2433</comment>
        <translation>файл пароля %s пуст</translation>
    </message>
    <message>
        <source>environment variable %s is not set or is empty</source>
        <comment>2434</comment>
        <translation>переменная среды %s не задана или пуста</translation>
    </message>
    <message>
        <source>the panel lock password from %s is not four digits</source>
        <comment>2435</comment>
        <translation>пароль блокировки панели из %s не состоит из четырёх цифр</translation>
    </message>
    <message>
        <source>password file %s is not a regular file</source>
        <comment>2436</comment>
        <translation>файл пароля %s не является обычным файлом</translation>
    </message>
    <message>
        <source>inventory %s cannot be read</source>
        <comment>2440</comment>
        <translation>не удаётся прочитать инвентарь %s</translation>
    </message>
    <message>
        <source>inventory %s, line %s: %s</source>
        <comment>2441</comment>
        <translation>инвентарь %s, строка %s: %s</translation>
    </message>
    <message>
        <source>not a device address: %s</source>
        <comment>2442</comment>
        <translation>не адрес устройства: %s</translation>
    </message>
    <message>
        <source>not a variable (NAME=VALUE): %s</source>
        <comment>2443</comment>
        <translation>не переменная (NAME=VALUE): %s</translation>
    </message>
    <message>
        <source>unknown setting %s</source>
        <comment>2444</comment>
        <translation>неизвестный параметр %s</translation>
    </message>
    <message>
        <source>%s would keep a secret in the inventory; use %s_file or %s_env</source>
        <comment>2445</comment>
        <translation>%s: так секрет хранился бы в инвентаре; используйте %s_file или %s_env</translation>
    </message>
    <message>
        <source>not understood in a host list: %s</source>
        <comment>2446</comment>
        <translation>непонятно в списке хостов: %s</translation>
    </message>
    <message>
        <source>inventory %s lists no devices</source>
        <comment>2447</comment>
        <translation>в инвентаре %s нет устройств</translation>
    </message>
    <message>
        <source>a quote is not closed</source>
        <comment>2448</comment>
        <translation>кавычка не закрыта</translation>
    </message>
    <message>
        <source>not a section header ([group], [group:vars], [group:children]): %s</source>
        <comment>2449</comment>
        <translation>не заголовок раздела ([group], [group:vars], [group:children]): %s</translation>
    </message>
    <message>
        <source>indentation: use spaces and nest mappings consistently</source>
        <comment>2450</comment>
        <translation>отступы: используйте пробелы и единообразную вложенность</translation>
    </message>
    <message>
        <source>unknown device %s: it is not in the inventory %s</source>
        <comment>2451</comment>
        <translation>неизвестное устройство %s: его нет в инвентаре %s</translation>
    </message>
    <message>
        <source>book file %s does not exist</source>
        <comment>2460</comment>
        <translation>файл книги %s не существует</translation>
    </message>
    <message>
        <source>book file %s is damaged or is not an address book backup; nothing was written</source>
        <comment>2461</comment>
        <translation>файл книги %s повреждён или не является резервной копией адресной книги; ничего не записано</translation>
    </message>
    <message>
        <source>cannot write %s</source>
        <comment>2462</comment>
        <translation>не удаётся записать %s</translation>
    </message>
    <message>
        <source>PC Fax Address Book file %s cannot be read</source>
        <comment>2463</comment>
        <translation>не удаётся прочитать файл адресной книги ПК-факса %s</translation>
    </message>
    <message>
        <source>%s: PC fax entries are exported from a PC Fax Address Book file (*.sad)</source>
        <comment>2464</comment>
        <translation>%s: записи ПК-факса экспортируются из файла адресной книги ПК-факса (*.sad)</translation>
    </message>
    <message>
        <source>no answer from the device (check the address, the power and the network)</source>
        <comment>2470</comment>
        <translation>нет ответа от устройства (проверьте адрес, питание и сеть)</translation>
    </message>
    <message>
        <source>the device asks for its password; give it with --password-file or --password-env (inventory: abe_password_file or abe_password_env)</source>
        <comment>2471</comment>
        <translation>устройство запрашивает пароль; укажите его через --password-file или --password-env (в инвентаре: abe_password_file или abe_password_env)</translation>
    </message>
    <message>
        <source>the device did not accept the password</source>
        <comment>2472</comment>
        <translation>устройство не приняло пароль</translation>
    </message>
    <message>
        <source>the scanner of the device is in use; try again later</source>
        <comment>2473</comment>
        <translation>сканер устройства занят; повторите попытку позже</translation>
    </message>
    <message>
        <source>the address book is in use on the device; try again later</source>
        <comment>2474</comment>
        <translation>адресная книга на устройстве занята; повторите попытку позже</translation>
    </message>
    <message>
        <source>the device sent damaged data</source>
        <comment>2475</comment>
        <translation>устройство прислало повреждённые данные</translation>
    </message>
    <message>
        <source>saved, except fax entries held by delayed-start faxes; try again after they are sent</source>
        <comment>2476</comment>
        <translation>сохранено, кроме записей факса, занятых факсами с отложенной отправкой; повторите после их отправки</translation>
    </message>
    <message>
        <source>reading the device failed (%s)</source>
        <comment>2477</comment>
        <translation>ошибка чтения с устройства (%s)</translation>
    </message>
    <message>
        <source>writing the device failed (%s)</source>
        <comment>2478</comment>
        <translation>ошибка записи на устройство (%s)</translation>
    </message>
    <message>
        <source>the device did not accept the panel lock password</source>
        <comment>2479</comment>
        <translation>устройство не приняло пароль блокировки панели</translation>
    </message>
    <message>
        <source>the device cannot be reached</source>
        <comment>2480</comment>
        <translation>устройство недоступно</translation>
    </message>
    <message>
        <source>the book does not fit the device's limits; nothing was saved</source>
        <comment>2481</comment>
        <translation>книга не укладывается в ограничения устройства; ничего не сохранено</translation>
    </message>
    <message>
        <source>not written: its book could not be backed up in %s</source>
        <comment>2482</comment>
        <translation>не записано: не удалось сохранить резервную копию его книги в %s</translation>
    </message>
    <message>
        <source>an entry of the book cannot be converted</source>
        <comment>2483</comment>
        <translation>запись книги невозможно преобразовать</translation>
    </message>
    <message>
        <source>%s: unchanged</source>
        <comment>2500</comment>
        <translation>%s: без изменений</translation>
    </message>
    <message>
        <source>%s: changed</source>
        <comment>2501</comment>
        <translation>%s: изменено</translation>
    </message>
    <message>
        <source>%s: would change</source>
        <comment>2502</comment>
        <translation>%s: будет изменено</translation>
    </message>
    <message>
        <source>saved %s (%s entries and groups)</source>
        <comment>2503</comment>
        <translation>сохранено в %s (записей и групп: %s)</translation>
    </message>
    <message>
        <source>exported %s entries to %s</source>
        <comment>2504</comment>
        <translation>экспортировано записей: %s в %s</translation>
    </message>
    <message>
        <source>no difference</source>
        <comment>2505</comment>
        <translation>различий нет</translation>
    </message>
    <message>
        <source>added</source>
        <comment>2506</comment>
        <translation>добавлено</translation>
    </message>
    <message>
        <source>changed</source>
        <comment>2507</comment>
        <translation>изменено</translation>
    </message>
    <message>
        <source>removed</source>
        <comment>2508</comment>
        <translation>удалено</translation>
    </message>
    <message>
        <source>fax entries</source>
        <comment>2510</comment>
        <translation>записи факса</translation>
    </message>
    <message>
        <source>fax groups</source>
        <comment>2511</comment>
        <translation>группы факса</translation>
    </message>
    <message>
        <source>e-mail entries</source>
        <comment>2512</comment>
        <translation>записи эл. почты</translation>
    </message>
    <message>
        <source>e-mail groups</source>
        <comment>2513</comment>
        <translation>группы эл. почты</translation>
    </message>
    <message>
        <source>server entries</source>
        <comment>2514</comment>
        <translation>записи серверов</translation>
    </message>
    <message>
        <source>e-mail message</source>
        <comment>2515</comment>
        <translation>сообщение эл. почты</translation>
    </message>
    <message>
        <source>%s ok, %s changed, %s failed</source>
        <comment>2516</comment>
        <translation>ok: %s, изменено: %s, сбой: %s</translation>
    </message>
    <message>
        <source>backup of the earlier book: %s</source>
        <comment>2517</comment>
        <translation>резервная копия прежней книги: %s</translation>
    </message>
    <message>
        <source>no device failed last time; nothing to retry</source>
        <comment>2518</comment>
        <translation>в прошлый раз сбоев не было; повторять нечего</translation>
    </message>
    <message>
        <source>no outcome of an earlier run in %s; run without --retry-failed first</source>
        <comment>2519</comment>
        <translation>в %s нет результатов прошлого запуска; сначала запустите без --retry-failed</translation>
    </message>
    <message>
        <source>the last run (%s) sent another book; run without --retry-failed</source>
        <comment>2520</comment>
        <translation>прошлый запуск (%s) отправлял другую книгу; запустите без --retry-failed</translation>
    </message>
    <message>
        <source>the state file %s is damaged; run without --retry-failed</source>
        <comment>2521</comment>
        <translation>файл состояния %s повреждён; запустите без --retry-failed</translation>
    </message>
    <message>
        <source>no devices found</source>
        <comment>2522</comment>
        <translation>устройства не найдены</translation>
    </message>
    <message>
        <source>Address                                  Name                      Location</source>
        <comment>2523</comment>
        <translation>Адрес                                    Имя                       Расположение</translation>
    </message>
    <message>
        <source>cannot write the state file %s</source>
        <comment>2524</comment>
        <translation>не удаётся записать файл состояния %s</translation>
    </message>
    <message>
        <source>the discovery module cannot be loaded</source>
        <comment>2525</comment>
        <translation>не удаётся загрузить модуль обнаружения</translation>
    </message>
    <message>
        <source>%s: ok</source>
        <comment>2526</comment>
        <translation>%s: ok</translation>
    </message>
    <message>
        <source>%s: failed: %s</source>
        <comment>2527</comment>
        <translation>%s: сбой: %s</translation>
    </message>
    <message>
        <source>%s: changed</source>
        <comment>2528</comment>
        <translation>%s: изменено</translation>
    </message>
    <message>
        <source>%s/%s devices</source>
        <comment>2529</comment>
        <translation>устройств: %s/%s</translation>
    </message>
    <message>
        <source>abe-cli: %s</source>
        <comment>2530</comment>
        <translation>abe-cli: %s</translation>
    </message>
    <message>
        <source>%s device(s) found</source>
        <comment>2531</comment>
        <translation>найдено устройств: %s</translation>
    </message>
    <message>
        <source>%s: differs</source>
        <comment>2532</comment>
        <translation>%s: есть различия</translation>
    </message>
    <message>
        <source>%s/%s s</source>
        <comment>2533</comment>
        <translation>%s/%s с</translation>
    </message>
    <message>
        <source>Reading the address book from %s…</source>
        <comment>2600</comment>
        <translation>Чтение адресной книги: %s…</translation>
    </message>
    <message>
        <source>Saving the address book to %s…</source>
        <comment>2601</comment>
        <translation>Сохранение адресной книги: %s…</translation>
    </message>
    <message>
        <source>ZP-DN41 at %s</source>
        <comment>2606</comment>
        <translation>ZP-DN41 по адресу %s</translation>
    </message>
    <message>
        <source>ZP-DN41 on the USB cable</source>
        <comment>2607</comment>
        <translation>ZP-DN41 на USB-кабеле</translation>
    </message>
    <message>
        <source>Read from %s, %s</source>
        <comment>2608</comment>
        <translation>Прочитано: %s, %s</translation>
    </message>
    <message>
        <source>Saved to %s, %s</source>
        <comment>2609</comment>
        <translation>Сохранено: %s, %s</translation>
    </message>
    <message>
        <source>Could not read from %s, %s</source>
        <comment>2610</comment>
        <translation>Ошибка чтения: %s, %s</translation>
    </message>
    <message>
        <source>Could not save to %s, %s</source>
        <comment>2611</comment>
        <translation>Ошибка сохранения: %s, %s</translation>
    </message>
    <message>
        <source>The address book was not saved to the device, because a backup of the address book the device holds now could not be kept in your data folder.
Check the free disk space, or turn off the backups before saving in Environmental Settings.</source>
        <comment>2613</comment>
        <translation>Адресная книга не сохранена на устройство: не удалось сохранить в папке данных резервную копию адресной книги, которая сейчас на устройстве.
Проверьте свободное место на диске или отключите резервное копирование перед сохранением в параметрах среды.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>2614</comment>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Changes to Save</source>
        <comment>2620</comment>
        <translation>Сохраняемые изменения</translation>
    </message>
    <message>
        <source>Saving changes the address book of %s as follows:</source>
        <comment>2621</comment>
        <translation>Сохранение изменит адресную книгу (%s) следующим образом:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <comment>2622</comment>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>Fax entries</source>
        <comment>2623</comment>
        <translation>Записи факса</translation>
    </message>
    <message>
        <source>Fax groups</source>
        <comment>2624</comment>
        <translation>Группы факса</translation>
    </message>
    <message>
        <source>E-mail entries</source>
        <comment>2625</comment>
        <translation>Записи эл. почты</translation>
    </message>
    <message>
        <source>E-mail groups</source>
        <comment>2626</comment>
        <translation>Группы эл. почты</translation>
    </message>
    <message>
        <source>Server entries</source>
        <comment>2627</comment>
        <translation>Записи серверов</translation>
    </message>
    <message>
        <source>E-mail message settings</source>
        <comment>2628</comment>
        <translation>Параметры сообщения эл. почты</translation>
    </message>
    <message>
        <source>PC fax entries</source>
        <comment>2629</comment>
        <translation>Записи ПК-факса</translation>
    </message>
    <message>
        <source>PC fax groups</source>
        <comment>2630</comment>
        <translation>Группы ПК-факса</translation>
    </message>
    <message>
        <source>added</source>
        <comment>2631</comment>
        <translation>добавлено</translation>
    </message>
    <message>
        <source>changed</source>
        <comment>2632</comment>
        <translation>изменено</translation>
    </message>
    <message>
        <source>removed</source>
        <comment>2633</comment>
        <translation>удалено</translation>
    </message>
    <message>
        <source>%s: %d added, %d changed, %d removed</source>
        <comment>2634</comment>
        <translation>%s: добавлено %d, изменено %d, удалено %d</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>2640</comment>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Fax number</source>
        <comment>2641</comment>
        <translation>Номер факса</translation>
    </message>
    <message>
        <source>E-mail address</source>
        <comment>2642</comment>
        <translation>Адрес эл. почты</translation>
    </message>
    <message>
        <source>Members</source>
        <comment>2643</comment>
        <translation>Члены</translation>
    </message>
    <message>
        <source>Server type</source>
        <comment>2644</comment>
        <translation>Тип сервера</translation>
    </message>
    <message>
        <source>Server name</source>
        <comment>2645</comment>
        <translation>Имя сервера</translation>
    </message>
    <message>
        <source>Port</source>
        <comment>2646</comment>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Login name</source>
        <comment>2647</comment>
        <translation>Имя для входа</translation>
    </message>
    <message>
        <source>Login password</source>
        <comment>2648</comment>
        <translation>Пароль для входа</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>2649</comment>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Share name</source>
        <comment>2650</comment>
        <translation>Имя общего ресурса</translation>
    </message>
    <message>
        <source>Company</source>
        <comment>2651</comment>
        <translation>Компания</translation>
    </message>
    <message>
        <source>Note</source>
        <comment>2652</comment>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>Communication mode</source>
        <comment>2653</comment>
        <translation>Режим связи</translation>
    </message>
    <message>
        <source>Updated</source>
        <comment>2654</comment>
        <translation>Изменено</translation>
    </message>
    <message>
        <source>Subject</source>
        <comment>2655</comment>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Message</source>
        <comment>2656</comment>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>Other data</source>
        <comment>2657</comment>
        <translation>Прочие данные</translation>
    </message>
    <message>
        <source>Restore from a Backup</source>
        <comment>2660</comment>
        <translation>Восстановление из резервной копии</translation>
    </message>
    <message>
        <source>Backups kept before each save to a device (newest first):</source>
        <comment>2661</comment>
        <translation>Резервные копии, сохранённые перед каждой записью на устройство (сначала новые):</translation>
    </message>
    <message>
        <source>Device</source>
        <comment>2662</comment>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>Kept on</source>
        <comment>2663</comment>
        <translation>Дата сохранения</translation>
    </message>
    <message>
        <source>&amp;Other File...</source>
        <comment>2664</comment>
        <translation>&amp;Другой файл...</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <comment>2665</comment>
        <translation>&amp;Восстановить</translation>
    </message>
    <message>
        <source>Before saving to the device</source>
        <comment>2670</comment>
        <translation>Перед сохранением на устройство</translation>
    </message>
    <message>
        <source>&amp;Show the changes and ask before saving</source>
        <comment>2671</comment>
        <translation>&amp;Показывать изменения и спрашивать перед сохранением</translation>
    </message>
    <message>
        <source>Show the changes and ask before &amp;distributing</source>
        <comment>2672</comment>
        <translation>Показывать изменения и спрашивать перед &amp;рассылкой</translation>
    </message>
    <message>
        <source>&amp;Keep a backup of the device's address book</source>
        <comment>2673</comment>
        <translation>&amp;Хранить резервную копию адресной книги устройства</translation>
    </message>
    <message>
        <source>Backups kept per device:</source>
        <comment>2674</comment>
        <translation>Хранить копий на устройство:</translation>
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
        <translation>Не отправлено: не удалось прочитать адресную книгу для резервной копии</translation>
    </message>
    <message>
        <source>Not sent: no backup could be kept in your data folder</source>
        <comment>2695</comment>
        <translation>Не отправлено: не удалось сохранить резервную копию в папке данных</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <comment>2700</comment>
        <translation>П&amp;оиск</translation>
    </message>
    <message>
        <source>The help page could not be opened: no web browser or program for web pages is set up.</source>
        <comment>2701</comment>
        <translation>Не удалось открыть страницу справки: не настроен веб-браузер или программа для веб-страниц.</translation>
    </message>
    <message>
        <source>%s: %s</source>
        <comment>2702</comment>
        <translation>%s: %s</translation>
    </message>
    <message>
        <source>not a PC Fax Address Book file</source>
        <comment>2703</comment>
        <translation>не файл адресной книги ПК-факса</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <comment>2704</comment>
        <translation>не удаётся прочитать файл</translation>
    </message>
    <message>
        <source>no such file</source>
        <comment>2705</comment>
        <translation>файл не найден</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <comment>2706</comment>
        <translation>не удаётся записать файл</translation>
    </message>
    <message>
        <source>Add %s</source>
        <comment>2710</comment>
        <translation>Добавить %s</translation>
    </message>
    <message>
        <source>Delete %s</source>
        <comment>2711</comment>
        <translation>Удалить %s</translation>
    </message>
    <message>
        <source>Change %s</source>
        <comment>2712</comment>
        <translation>Изменить %s</translation>
    </message>
    <message>
        <source>1 Entry</source>
        <comment>2713</comment>
        <translation>1 запись</translation>
    </message>
    <message>
        <source>%s Entries</source>
        <comment>2714</comment>
        <translation>записи (%s)</translation>
    </message>
    <message>
        <source>1 Group</source>
        <comment>2715</comment>
        <translation>1 группу</translation>
    </message>
    <message>
        <source>%s Groups</source>
        <comment>2716</comment>
        <translation>группы (%s)</translation>
    </message>
    <message>
        <source>%s Entries and Groups</source>
        <comment>2717</comment>
        <translation>записи и группы (%s)</translation>
    </message>
    <message>
        <source>%s (%s)</source>
        <comment>2718</comment>
        <translation>%s (%s)</translation>
    </message>
    <message>
        <source>PC Fax</source>
        <comment>2719</comment>
        <translation>ПК-факс</translation>
    </message>
    <message>
        <source>Printer</source>
        <comment>2720</comment>
        <translation>Принтер</translation>
    </message>
    <message>
        <source>PC Fax and Printer</source>
        <comment>2721</comment>
        <translation>ПК-факс и принтер</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <comment>2800</comment>
        <translation>Ничего не импортировано.</translation>
    </message>
    <message>
        <source>Import finished.</source>
        <comment>2801</comment>
        <translation>Импорт завершён.</translation>
    </message>
    <message>
        <source>Added to the PC Fax Address Book: %d</source>
        <comment>2802</comment>
        <translation>Добавлено в адресную книгу ПК-факса: %d</translation>
    </message>
    <message>
        <source>Added to the fax entries of the Printer Address Book: %d</source>
        <comment>2803</comment>
        <translation>Добавлено в записи факса адресной книги принтера: %d</translation>
    </message>
    <message>
        <source>Added to the e-mail entries of the Printer Address Book: %d</source>
        <comment>2804</comment>
        <translation>Добавлено в записи эл. почты адресной книги принтера: %d</translation>
    </message>
    <message>
        <source>Replaced (same name and number or address): %d</source>
        <comment>2805</comment>
        <translation>Заменено (то же имя и номер или адрес): %d</translation>
    </message>
    <message>
        <source>Not imported, already in the book (same name and number or address): %d</source>
        <comment>2806</comment>
        <translation>Не импортировано, уже есть в книге (то же имя и номер или адрес): %d</translation>
    </message>
    <message>
        <source>Skipped: %d</source>
        <comment>2807</comment>
        <translation>Пропущено: %d</translation>
    </message>
    <message>
        <source>Line %d, %s: %s</source>
        <comment>2808</comment>
        <translation>Строка %d, %s: %s</translation>
    </message>
    <message>
        <source>... and %d more.</source>
        <comment>2809</comment>
        <translation>... и ещё %d.</translation>
    </message>
    <message>
        <source>the card has no END:VCARD line</source>
        <comment>2820</comment>
        <translation>в карточке нет строки END:VCARD</translation>
    </message>
    <message>
        <source>it uses the unknown encoding %s</source>
        <comment>2821</comment>
        <translation>используется неизвестная кодировка %s</translation>
    </message>
    <message>
        <source>it uses the unknown character set %s</source>
        <comment>2822</comment>
        <translation>используется неизвестный набор символов %s</translation>
    </message>
    <message>
        <source>a quoted field is not closed</source>
        <comment>2823</comment>
        <translation>поле в кавычках не закрыто</translation>
    </message>
    <message>
        <source>the row has %s fields, more than its header</source>
        <comment>2824</comment>
        <translation>в строке %s полей — больше, чем в заголовке</translation>
    </message>
    <message>
        <source>it has no name</source>
        <comment>2825</comment>
        <translation>нет имени</translation>
    </message>
    <message>
        <source>the name has characters the device cannot store</source>
        <comment>2826</comment>
        <translation>в имени есть символы, которые устройство не может сохранить</translation>
    </message>
    <message>
        <source>it has no fax number</source>
        <comment>2827</comment>
        <translation>нет номера факса</translation>
    </message>
    <message>
        <source>the fax number %s has characters the device cannot store</source>
        <comment>2828</comment>
        <translation>в номере факса %s есть символы, которые устройство не может сохранить</translation>
    </message>
    <message>
        <source>the fax number %s is longer than 50 characters</source>
        <comment>2829</comment>
        <translation>номер факса %s длиннее 50 символов</translation>
    </message>
    <message>
        <source>it has no e-mail address</source>
        <comment>2830</comment>
        <translation>нет адреса эл. почты</translation>
    </message>
    <message>
        <source>the e-mail address %s is not valid</source>
        <comment>2831</comment>
        <translation>адрес эл. почты %s недопустим</translation>
    </message>
    <message>
        <source>the e-mail address %s is longer than 64 characters</source>
        <comment>2832</comment>
        <translation>адрес эл. почты %s длиннее 64 символов</translation>
    </message>
    <message>
        <source>it has neither a fax number nor an e-mail address</source>
        <comment>2833</comment>
        <translation>нет ни номера факса, ни адреса эл. почты</translation>
    </message>
    <message>
        <source>the book is full</source>
        <comment>2834</comment>
        <translation>книга заполнена</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <comment>2840</comment>
        <translation>Файл пуст.</translation>
    </message>
    <message>
        <source>The file contains NUL bytes. It is not a text file, or it is UTF-16 text without a byte order mark.</source>
        <comment>2841</comment>
        <translation>Файл содержит байты NUL. Это не текстовый файл или текст UTF-16 без метки порядка байтов.</translation>
    </message>
    <message>
        <source>The file is too large to import.</source>
        <comment>2842</comment>
        <translation>Файл слишком велик для импорта.</translation>
    </message>
    <message>
        <source>The file is neither a vCard file nor a CSV file whose header row names contact fields.</source>
        <comment>2843</comment>
        <translation>Файл не является ни файлом vCard, ни файлом CSV, в строке заголовка которого указаны поля контактов.</translation>
    </message>
    <message>
        <source>The import was cancelled. Nothing was changed.</source>
        <comment>2844</comment>
        <translation>Импорт отменён. Ничего не изменено.</translation>
    </message>
    <message>
        <source>There are no fax or e-mail entries in the shown book or the selection.</source>
        <comment>2845</comment>
        <translation>В показанной книге или выделении нет записей факса или эл. почты.</translation>
    </message>
    <message>
        <source>Import Contacts</source>
        <comment>2860</comment>
        <translation>Импорт контактов</translation>
    </message>
    <message>
        <source>File:</source>
        <comment>2861</comment>
        <translation>Файл:</translation>
    </message>
    <message>
        <source>Format:</source>
        <comment>2862</comment>
        <translation>Формат:</translation>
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
        <translation>CSV Google Контактов</translation>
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
        <translation>Столбцы файла</translation>
    </message>
    <message>
        <source>Column</source>
        <comment>2869</comment>
        <translation>Столбец</translation>
    </message>
    <message>
        <source>Imported as</source>
        <comment>2870</comment>
        <translation>Импортируется как</translation>
    </message>
    <message>
        <source>Fax numbers go to:</source>
        <comment>2871</comment>
        <translation>Номера факса добавлять в:</translation>
    </message>
    <message>
        <source>Not imported</source>
        <comment>2872</comment>
        <translation>Не импортировать</translation>
    </message>
    <message>
        <source>Fax entries of the Printer Address Book</source>
        <comment>2873</comment>
        <translation>Записи факса адресной книги принтера</translation>
    </message>
    <message>
        <source>PC Fax Address Book</source>
        <comment>2874</comment>
        <translation>Адресная книга ПК-факса</translation>
    </message>
    <message>
        <source>E-mail addresses go to the e-mail entries of the Printer Address Book</source>
        <comment>2875</comment>
        <translation>Адреса эл. почты добавляются в записи эл. почты адресной книги принтера</translation>
    </message>
    <message>
        <source>Use another phone number when a contact has no fax number</source>
        <comment>2876</comment>
        <translation>Использовать другой номер телефона, если у контакта нет номера факса</translation>
    </message>
    <message>
        <source>Entries with the same name and number or address:</source>
        <comment>2877</comment>
        <translation>Записи с тем же именем и номером или адресом:</translation>
    </message>
    <message>
        <source>Skip</source>
        <comment>2878</comment>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Replace</source>
        <comment>2879</comment>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Preview: the first rows as they will be stored</source>
        <comment>2880</comment>
        <translation>Предпросмотр: первые строки в том виде, в каком они будут сохранены</translation>
    </message>
    <message>
        <source>Book</source>
        <comment>2881</comment>
        <translation>Книга</translation>
    </message>
    <message>
        <source>Number / Address</source>
        <comment>2882</comment>
        <translation>Номер / адрес</translation>
    </message>
    <message>
        <source>Result</source>
        <comment>2883</comment>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Added</source>
        <comment>2884</comment>
        <translation>Добавлено</translation>
    </message>
    <message>
        <source>Replaced</source>
        <comment>2885</comment>
        <translation>Заменено</translation>
    </message>
    <message>
        <source>Already in the book</source>
        <comment>2886</comment>
        <translation>Уже есть в книге</translation>
    </message>
    <message>
        <source>Skipped: %s</source>
        <comment>2887</comment>
        <translation>Пропущено: %s</translation>
    </message>
    <message>
        <source>Importing contacts...</source>
        <comment>2888</comment>
        <translation>Импорт контактов...</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <comment>2889</comment>
        <translation>&amp;Импортировать</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <comment>2890</comment>
        <translation>Кодировка:</translation>
    </message>
    <message>
        <source>Contact files (*.vcf *.vcard *.csv *.txt);;vCard files (*.vcf *.vcard);;CSV files (*.csv *.txt);;All files (*)</source>
        <comment>2891</comment>
        <translation>Файлы контактов (*.vcf *.vcard *.csv *.txt);;Файлы vCard (*.vcf *.vcard);;Файлы CSV (*.csv *.txt);;Все файлы (*)</translation>
    </message>
    <message>
        <source>vCard files (*.vcf)</source>
        <comment>2892</comment>
        <translation>Файлы vCard (*.vcf)</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <comment>2893</comment>
        <translation>Файлы PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Entries to export or print</source>
        <comment>2894</comment>
        <translation>Записи для экспорта или печати</translation>
    </message>
    <message>
        <source>The shown book (%d entries)</source>
        <comment>2895</comment>
        <translation>Показанная книга (записей: %d)</translation>
    </message>
    <message>
        <source>The selected entries (%d)</source>
        <comment>2896</comment>
        <translation>Выделенные записи (%d)</translation>
    </message>
    <message>
        <source>contacts</source>
        <comment>2897</comment>
        <translation>контакты</translation>
    </message>
    <message>
        <source>address-book</source>
        <comment>2898</comment>
        <translation>адресная-книга</translation>
    </message>
    <message>
        <source>Printed on %s</source>
        <comment>2899</comment>
        <translation>Напечатано %s</translation>
    </message>
    <message>
        <source>(not imported)</source>
        <comment>2900</comment>
        <translation>(не импортируется)</translation>
    </message>
    <message>
        <source>Display name</source>
        <comment>2901</comment>
        <translation>Отображаемое имя</translation>
    </message>
    <message>
        <source>First name</source>
        <comment>2902</comment>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Middle name</source>
        <comment>2903</comment>
        <translation>Отчество</translation>
    </message>
    <message>
        <source>Last name</source>
        <comment>2904</comment>
        <translation>Фамилия</translation>
    </message>
    <message>
        <source>Title</source>
        <comment>2905</comment>
        <translation>Обращение</translation>
    </message>
    <message>
        <source>Suffix</source>
        <comment>2906</comment>
        <translation>Суффикс</translation>
    </message>
    <message>
        <source>Company</source>
        <comment>2907</comment>
        <translation>Компания</translation>
    </message>
    <message>
        <source>Business fax</source>
        <comment>2908</comment>
        <translation>Рабочий факс</translation>
    </message>
    <message>
        <source>Home fax</source>
        <comment>2909</comment>
        <translation>Домашний факс</translation>
    </message>
    <message>
        <source>Other fax</source>
        <comment>2910</comment>
        <translation>Другой факс</translation>
    </message>
    <message>
        <source>Business phone</source>
        <comment>2911</comment>
        <translation>Рабочий телефон</translation>
    </message>
    <message>
        <source>Home phone</source>
        <comment>2912</comment>
        <translation>Домашний телефон</translation>
    </message>
    <message>
        <source>Mobile phone</source>
        <comment>2913</comment>
        <translation>Мобильный телефон</translation>
    </message>
    <message>
        <source>Other phone</source>
        <comment>2914</comment>
        <translation>Другой телефон</translation>
    </message>
    <message>
        <source>E-mail address</source>
        <comment>2915</comment>
        <translation>Адрес эл. почты</translation>
    </message>
    <message>
        <source>Notes</source>
        <comment>2916</comment>
        <translation>Заметки</translation>
    </message>
    <message>
        <source>Categories</source>
        <comment>2917</comment>
        <translation>Категории</translation>
    </message>
    <message>
        <source>Phone (kind in another column)</source>
        <comment>2918</comment>
        <translation>Телефон (тип в другом столбце)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>2919</comment>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>2920</comment>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>UTF-8</source>
        <comment>2921</comment>
        <translation>UTF-8</translation>
    </message>
    <message>
        <source>UTF-8 with byte order mark</source>
        <comment>2922</comment>
        <translation>UTF-8 с меткой порядка байтов</translation>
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
        <translation>диск заполнен</translation>
    </message>
    <message>
        <source>the folder cannot be written to</source>
        <comment>3151</comment>
        <translation>запись в папку невозможна</translation>
    </message>
    <message>
        <source>no such folder</source>
        <comment>3152</comment>
        <translation>папка не существует</translation>
    </message>
    <message>
        <source>not a backup file of the Printer Address Book</source>
        <comment>3153</comment>
        <translation>не является файлом резервной копии адресной книги принтера</translation>
    </message>
    <message>
        <source>and %d more devices</source>
        <comment>3200</comment>
        <translation>и ещё устройств: %d</translation>
    </message>
    <message>
        <source>Changes to Distribute</source>
        <comment>3201</comment>
        <translation>Рассылаемые изменения</translation>
    </message>
    <message>
        <source>The address book to distribute differs from the one in %s as follows:</source>
        <comment>3202</comment>
        <translation>Рассылаемая адресная книга отличается от адресной книги (%s) следующим образом:</translation>
    </message>
    <message>
        <source>Unable to create the Scan Service User.</source>
        <comment>11318</comment>
        <translation>Не удалось создать пользователя службы сканирования.</translation>
    </message>
    <message>
        <source>Unable to share the folder.</source>
        <comment>11319</comment>
        <translation>Не удалось открыть общий доступ к папке.</translation>
    </message>
    <message>
        <source>Unable to disable folder sharing.</source>
        <comment>11332</comment>
        <translation>Не удалось закрыть общий доступ к папке.</translation>
    </message>
    <message>
        <source>The folder sharing has been disabled.</source>
        <comment>11409</comment>
        <translation>Общий доступ к папке закрыт.</translation>
    </message>
    <message>
        <source>Account for the scanner to save the scanned images to PC</source>
        <comment>11501</comment>
        <translation>Учётная запись, с которой сканер сохраняет отсканированные изображения на ПК</translation>
    </message>
    <message>
        <source>Sharing for the scanner to save the scanned images to PC</source>
        <comment>11502</comment>
        <translation>Общий доступ, через который сканер сохраняет отсканированные изображения на ПК</translation>
    </message>
    <message>
        <source>
Save All</source>
        <comment>32777</comment>
        <translation>
Сохранить все</translation>
    </message>
    <message>
        <source>
Delete</source>
        <comment>32783</comment>
        <translation>
Удалить</translation>
    </message>
    <message>
        <source>
Edit</source>
        <comment>32806</comment>
        <translation>
Изменить</translation>
    </message>
    <message>
        <source>
New (Printer Address Book)</source>
        <comment>32816</comment>
        <translation>
Создать (адресная книга принтера)</translation>
    </message>
    <message>
        <source>
New (PC Fax Address Book)</source>
        <comment>32817</comment>
        <translation>
Создать (адресная книга ПК-факса)</translation>
    </message>
    <message>
        <source>
Import Contacts</source>
        <comment>33100</comment>
        <translation>
Импорт контактов</translation>
    </message>
    <message>
        <source>
Export as vCard</source>
        <comment>33101</comment>
        <translation>
Экспорт в vCard</translation>
    </message>
    <message>
        <source>
Print</source>
        <comment>33102</comment>
        <translation>
Печать</translation>
    </message>
    <message>
        <source>
Export as PDF</source>
        <comment>33103</comment>
        <translation>
Экспорт в PDF</translation>
    </message>
    <message>
        <source>Address Book Editor</source>
        <comment>57344</comment>
        <translation>Address Book Editor</translation>
    </message>
    <message>
        <source>
Copy</source>
        <comment>57634</comment>
        <translation>
Копировать</translation>
    </message>
    <message>
        <source>
Search</source>
        <comment>57636</comment>
        <translation>
Поиск</translation>
    </message>
    <message>
        <source>
Paste</source>
        <comment>57637</comment>
        <translation>
Вставить</translation>
    </message>
    <message>
        <source>
Undo</source>
        <comment>57643</comment>
        <translation>
Отменить</translation>
    </message>
    <message>
        <source>
Redo</source>
        <comment>57644</comment>
        <translation>
Повторить</translation>
    </message>
    <message>
        <source>Address Books</source>
        <comment>61204</comment>
        <translation>Адресные книги</translation>
    </message>
    <message>
        <source>Printer Address Book</source>
        <comment>61205</comment>
        <translation>Адресная книга принтера</translation>
    </message>
    <message>
        <source>Fax</source>
        <comment>61206</comment>
        <translation>Факс</translation>
    </message>
    <message>
        <source>EMail</source>
        <comment>61207</comment>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <source>Server</source>
        <comment>61208</comment>
        <translation>Сервер</translation>
    </message>
    <message>
        <source>PC Fax Address Book</source>
        <comment>61209</comment>
        <translation>Адресная книга ПК-факса</translation>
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
        <translation>Тип</translation>
    </message>
    <message>
        <source>Register / Group</source>
        <comment>61214</comment>
        <translation>Запись / группа</translation>
    </message>
    <message>
        <source>ID</source>
        <comment>61215</comment>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>61216</comment>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Register / Group Information</source>
        <comment>61217</comment>
        <translation>Сведения о записи / группе</translation>
    </message>
    <message>
        <source>Updated On</source>
        <comment>61218</comment>
        <translation>Дата изменения</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <comment>61219</comment>
        <translation>Номер телефона</translation>
    </message>
    <message>
        <source>EMail Address</source>
        <comment>61220</comment>
        <translation>Адрес эл. почты</translation>
    </message>
    <message>
        <source>Server Type</source>
        <comment>61221</comment>
        <translation>Тип сервера</translation>
    </message>
    <message>
        <source>Server Name / IP Address</source>
        <comment>61222</comment>
        <translation>Имя сервера / IP-адрес</translation>
    </message>
    <message>
        <source>Share Name</source>
        <comment>61223</comment>
        <translation>Имя общего ресурса</translation>
    </message>
    <message>
        <source>Path</source>
        <comment>61224</comment>
        <translation>Путь</translation>
    </message>
    <message>
        <source>Login Name</source>
        <comment>61225</comment>
        <translation>Имя для входа</translation>
    </message>
    <message>
        <source>Port Number</source>
        <comment>61226</comment>
        <translation>Номер порта</translation>
    </message>
    <message>
        <source>Company</source>
        <comment>61227</comment>
        <translation>Компания</translation>
    </message>
    <message>
        <source>Note</source>
        <comment>61228</comment>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>PC Fax Speed Dial - %s</source>
        <comment>61232</comment>
        <translation>Быстрый набор ПК-факса — %s</translation>
    </message>
    <message>
        <source>PC Fax Group Dial - %s</source>
        <comment>61234</comment>
        <translation>Групповой набор ПК-факса — %s</translation>
    </message>
    <message>
        <source>Speed Dial - %03d : %s</source>
        <comment>61236</comment>
        <translation>Быстрый набор — %03d : %s</translation>
    </message>
    <message>
        <source>Group Dial - %03d : %s</source>
        <comment>61238</comment>
        <translation>Групповой набор — %03d : %s</translation>
    </message>
    <message>
        <source>EMail Address - %03d : %s</source>
        <comment>61240</comment>
        <translation>Адрес эл. почты — %03d : %s</translation>
    </message>
    <message>
        <source>Group Address - %03d : %s</source>
        <comment>61241</comment>
        <translation>Групповой адрес — %03d : %s</translation>
    </message>
    <message>
        <source>Server Address - %03d : %s</source>
        <comment>61242</comment>
        <translation>Адрес сервера — %03d : %s</translation>
    </message>
    <message>
        <source>Address Book has been updated. 
Do you want to save changes?</source>
        <comment>61243</comment>
        <translation>Адресная книга изменена. 
Сохранить изменения?</translation>
    </message>
    <message>
        <source>Version %s</source>
        <comment>61244</comment>
        <translation>Версия %s</translation>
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
        <translation>Имя группы</translation>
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
        <translation>Эта запись входит в группы:</translation>
    </message>
    <message>
        <source>Members in Group :</source>
        <comment>61264</comment>
        <translation>Члены группы:</translation>
    </message>
    <message>
        <source>Computer (SMB)</source>
        <comment>61265</comment>
        <translation>Компьютер (SMB)</translation>
    </message>
    <message>
        <source>Server (FTP)</source>
        <comment>61266</comment>
        <translation>Сервер (FTP)</translation>
    </message>
    <message>
        <source>LastFileName</source>
        <comment>61268</comment>
        <translation>LastFileName</translation>
    </message>
    <message>
        <source>Current Membership</source>
        <comment>61269</comment>
        <translation>Текущее членство</translation>
    </message>
    <message>
        <source>Address Book Data for KORVA MF(*.sad)|*.sad|All Files (*.*)|*.*||</source>
        <comment>61270</comment>
        <translation>Данные адресной книги KORVA MF (*.sad)|*.sad|Все файлы (*.*)|*.*||</translation>
    </message>
    <message>
        <source>Entry Data: %d</source>
        <comment>61271</comment>
        <translation>Записей: %d</translation>
    </message>
    <message>
        <source>, SAD File Name %s</source>
        <comment>61272</comment>
        <translation>, файл SAD: %s</translation>
    </message>
    <message>
        <source>New</source>
        <comment>61273</comment>
        <translation>Создать</translation>
    </message>
    <message>
        <source>CSV File (*.csv)|*.csv|All Files (*.*)|*.*||</source>
        <comment>61274</comment>
        <translation>Файл CSV (*.csv)|*.csv|Все файлы (*.*)|*.*||</translation>
    </message>
    <message>
        <source>csv</source>
        <comment>61276</comment>
        <translation>csv</translation>
    </message>
    <message>
        <source>There are %d entries.</source>
        <comment>61278</comment>
        <translation>Записей: %d.</translation>
    </message>
    <message>
        <source>Confirm members of %s and press OK to save.</source>
        <comment>61279</comment>
        <translation>Проверьте членов группы %s и нажмите OK для сохранения.</translation>
    </message>
    <message>
        <source>Copy - %s</source>
        <comment>61280</comment>
        <translation>Копия — %s</translation>
    </message>
    <message>
        <source>Copy (%d) - %s</source>
        <comment>61281</comment>
        <translation>Копия (%d) — %s</translation>
    </message>
    <message>
        <source>Invalid characters in %s.</source>
        <comment>61282</comment>
        <translation>Недопустимые символы в поле «%s».</translation>
    </message>
    <message>
        <source>You can only use alphanumeric(a-z A-Z 0-9) characters and symbols.</source>
        <comment>61283</comment>
        <translation>Можно использовать только латинские буквы, цифры (a-z A-Z 0-9) и символы.</translation>
    </message>
    <message>
        <source>You can only use alphanumeric characters(a-z A-Z 0-9) and symbols(@ . ! # $ % &amp; ' * + - / = ? ^ _ ` { | } ~).</source>
        <comment>61284</comment>
        <translation>Можно использовать только латинские буквы, цифры (a-z A-Z 0-9) и символы (@ . ! # $ % &amp; ' * + - / = ? ^ _ ` { | } ~).</translation>
    </message>
    <message>
        <source>You can only use alphanumeric characters and symbols(- . :).</source>
        <comment>61285</comment>
        <translation>Можно использовать только латинские буквы, цифры и символы (- . :).</translation>
    </message>
    <message>
        <source>Do you want to cancel changes and retrieve updated device information?</source>
        <comment>61286</comment>
        <translation>Отменить изменения и получить обновлённые данные устройства?</translation>
    </message>
    <message>
        <source>&amp;List of Selectable Registers :</source>
        <comment>61290</comment>
        <translation>&amp;Доступные записи:</translation>
    </message>
    <message>
        <source>&amp;Members in Group :</source>
        <comment>61291</comment>
        <translation>&amp;Члены группы:</translation>
    </message>
    <message>
        <source>&amp;List of Selectable Groups :</source>
        <comment>61292</comment>
        <translation>Доступные &amp;группы:</translation>
    </message>
    <message>
        <source>Any of these words</source>
        <comment>61294</comment>
        <translation>Любое из этих слов</translation>
    </message>
    <message>
        <source>All of these words</source>
        <comment>61295</comment>
        <translation>Все эти слова</translation>
    </message>
    <message>
        <source>None of these words</source>
        <comment>61296</comment>
        <translation>Ни одного из этих слов</translation>
    </message>
    <message>
        <source>Start with these words</source>
        <comment>61297</comment>
        <translation>Начинается с этих слов</translation>
    </message>
    <message>
        <source>End with these words</source>
        <comment>61298</comment>
        <translation>Заканчивается этими словами</translation>
    </message>
    <message>
        <source>Invalid Login Password.
Please re-enter.</source>
        <comment>61299</comment>
        <translation>Неверный пароль для входа.
Введите его заново.</translation>
    </message>
    <message>
        <source>The specified ID already exists. Do you want to overwrite?</source>
        <comment>61300</comment>
        <translation>Указанный ID уже существует. Перезаписать?</translation>
    </message>
    <message>
        <source>This Entry is a member &amp;of :</source>
        <comment>61301</comment>
        <translation>&amp;Входит в группы:</translation>
    </message>
    <message>
        <source>, Group Data: %d</source>
        <comment>61302</comment>
        <translation>, групп: %d</translation>
    </message>
    <message>
        <source>Computer Folder Settings</source>
        <comment>61303</comment>
        <translation>Параметры папки компьютера</translation>
    </message>
    <message>
        <source>Enter information of the folder where scanned documents will be saved in.</source>
        <comment>61304</comment>
        <translation>Укажите папку, в которую будут сохраняться отсканированные документы.</translation>
    </message>
    <message>
        <source>Computer Folder User Settings</source>
        <comment>61305</comment>
        <translation>Пользователь папки компьютера</translation>
    </message>
    <message>
        <source>Set up Login Name and Login Password for the scanner to access to your PC to save the scanned documents in the selected folder.</source>
        <comment>61306</comment>
        <translation>Задайте имя и пароль для входа, с которыми сканер будет обращаться к вашему ПК, чтобы сохранять отсканированные документы в выбранную папку.</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <comment>61307</comment>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>A new address will be created. Confirm below settings and press Finish.</source>
        <comment>61308</comment>
        <translation>Будет создан новый адрес. Проверьте параметры ниже и нажмите «Готово».</translation>
    </message>
    <message>
        <source>Import has been completed.</source>
        <comment>61309</comment>
        <translation>Импорт завершён.</translation>
    </message>
    <message>
        <source>Backup File for KORVA MF(*.sbk)|*.sbk|All Files (*.*)|*.*||</source>
        <comment>61312</comment>
        <translation>Резервная копия KORVA MF (*.sbk)|*.sbk|Все файлы (*.*)|*.*||</translation>
    </message>
    <message>
        <source>sbk</source>
        <comment>61313</comment>
        <translation>sbk</translation>
    </message>
    <message>
        <source>Cannot read the file.</source>
        <comment>61314</comment>
        <translation>Не удаётся прочитать файл.</translation>
    </message>
    <message>
        <source>Cannot write in the file.</source>
        <comment>61315</comment>
        <translation>Не удаётся записать в файл.</translation>
    </message>
    <message>
        <source>Backup has been completed.</source>
        <comment>61316</comment>
        <translation>Резервное копирование завершено.</translation>
    </message>
    <message>
        <source>Shared Folder</source>
        <comment>61318</comment>
        <translation>Общая папка</translation>
    </message>
    <message>
        <source>Login Password</source>
        <comment>61319</comment>
        <translation>Пароль для входа</translation>
    </message>
    <message>
        <source>Auto Share</source>
        <comment>61320</comment>
        <translation>Автоматический общий доступ</translation>
    </message>
    <message>
        <source>Folder to Share</source>
        <comment>61321</comment>
        <translation>Папка для общего доступа</translation>
    </message>
    <message>
        <source>Scan Service User</source>
        <comment>61322</comment>
        <translation>Пользователь службы сканирования</translation>
    </message>
    <message>
        <source>********</source>
        <comment>61324</comment>
        <translation>********</translation>
    </message>
    <message>
        <source>On</source>
        <comment>61326</comment>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>61327</comment>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Create and Use</source>
        <comment>61328</comment>
        <translation>Создать и использовать</translation>
    </message>
    <message>
        <source>On</source>
        <comment>61329</comment>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>61330</comment>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Incorrect Login Password. 
Please re-enter.</source>
        <comment>61332</comment>
        <translation>Неверный пароль для входа. 
Введите его заново.</translation>
    </message>
    <message>
        <source>You cannot specify a shared folder when its Computer Shared Name exceeds 32 bytes.</source>
        <comment>61333</comment>
        <translation>Нельзя указать общую папку, если её имя общего ресурса на компьютере длиннее 32 байт.</translation>
    </message>
    <message>
        <source>You can only use numeric characters(0-9) and symbols(* # : = -).</source>
        <comment>61341</comment>
        <translation>Можно использовать только цифры (0-9) и символы (* # : = -).</translation>
    </message>
    <message>
        <source>Please specify the number within the range from %d to %d.</source>
        <comment>61342</comment>
        <translation>Укажите число в диапазоне от %d до %d.</translation>
    </message>
    <message>
        <source>The value of %s is illegal.</source>
        <comment>61343</comment>
        <translation>Недопустимое значение: %s.</translation>
    </message>
    <message>
        <source>Please specify Port Number within the range from 139, 445 or 5000 to 65535 when you specify Computer (SMB) for Server Type.</source>
        <comment>61344</comment>
        <translation>Если выбран тип сервера «Компьютер (SMB)», укажите номер порта 139, 445 или в диапазоне от 5000 до 65535.</translation>
    </message>
    <message>
        <source>Please specify Port Number within the range from 21 or 5000 to 65535 when you specify Server (FTP) for Server Type.</source>
        <comment>61345</comment>
        <translation>Если выбран тип сервера «Сервер (FTP)», укажите номер порта 21 или в диапазоне от 5000 до 65535.</translation>
    </message>
    <message>
        <source>Export has been completed.</source>
        <comment>61347</comment>
        <translation>Экспорт завершён.</translation>
    </message>
    <message>
        <source>Restore has been completed.</source>
        <comment>61348</comment>
        <translation>Восстановление завершено.</translation>
    </message>
    <message>
        <source>Unable to connect to the device.
The cable may be disconnected, or the power may be off.</source>
        <comment>61349</comment>
        <translation>Не удалось подключиться к устройству.
Возможно, отсоединён кабель или выключено питание.</translation>
    </message>
    <message>
        <source>Group</source>
        <comment>61350</comment>
        <translation>Группа</translation>
    </message>
    <message>
        <source>   </source>
        <comment>61351</comment>
        <translation>   </translation>
    </message>
    <message>
        <source>&amp;File</source>
        <comment>12800001</comment>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <comment>12800002</comment>
        <translation>Со&amp;хранить</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>12800003</comment>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <comment>12800004</comment>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <comment>12800005</comment>
        <translation>Панель &amp;инструментов</translation>
    </message>
    <message>
        <source>S&amp;ort</source>
        <comment>12800006</comment>
        <translation>Сор&amp;тировка</translation>
    </message>
    <message>
        <source>&amp;Tool</source>
        <comment>12800007</comment>
        <translation>С&amp;ервис</translation>
    </message>
    <message>
        <source>New (&amp;Printer Address Book)</source>
        <comment>12800008</comment>
        <translation>Создать (адресная книга при&amp;нтера)</translation>
    </message>
    <message>
        <source>&amp;Fax</source>
        <comment>12800009</comment>
        <translation>Ф&amp;акс</translation>
    </message>
    <message>
        <source>&amp;EMail</source>
        <comment>12800010</comment>
        <translation>&amp;Эл. почта</translation>
    </message>
    <message>
        <source>New (P&amp;C Fax Address Book)</source>
        <comment>12800011</comment>
        <translation>Создать (адресная книга П&amp;К-факса)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>12800012</comment>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Check for Updated Information</source>
        <comment>12832771</comment>
        <translation>&amp;Проверить обновление данных</translation>
    </message>
    <message>
        <source>&amp;New PC Fax Address Book File...	Ctrl+N</source>
        <comment>12832772</comment>
        <translation>&amp;Создать файл адресной книги ПК-факса...	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open PC Fax Address Book File...	Ctrl+O</source>
        <comment>12832773</comment>
        <translation>&amp;Открыть файл адресной книги ПК-факса...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <comment>12832774</comment>
        <translation>&amp;Импорт...</translation>
    </message>
    <message>
        <source>Save &amp;All	Ctrl+S</source>
        <comment>12832777</comment>
        <translation>Сохранить &amp;все	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;PC Fax Address Book</source>
        <comment>12832778</comment>
        <translation>Сохранить адресную книгу П&amp;К-факса</translation>
    </message>
    <message>
        <source>Save P&amp;rinter Address Book</source>
        <comment>12832779</comment>
        <translation>Сохранить адресную книгу &amp;принтера</translation>
    </message>
    <message>
        <source>Save &amp;PC Fax Address Book as...</source>
        <comment>12832780</comment>
        <translation>Сохранить адресную книгу ПК-факса &amp;как...</translation>
    </message>
    <message>
        <source>En&amp;vironmental Settings...</source>
        <comment>12832781</comment>
        <translation>Пара&amp;метры среды...</translation>
    </message>
    <message>
        <source>&amp;Delete	Delete</source>
        <comment>12832783</comment>
        <translation>&amp;Удалить	Delete</translation>
    </message>
    <message>
        <source>&amp;Standard</source>
        <comment>12832785</comment>
        <translation>&amp;Стандартная</translation>
    </message>
    <message>
        <source>S&amp;earch</source>
        <comment>12832786</comment>
        <translation>&amp;Поиск</translation>
    </message>
    <message>
        <source>&amp;Customize View...</source>
        <comment>12832788</comment>
        <translation>&amp;Настроить вид...</translation>
    </message>
    <message>
        <source>T&amp;ype</source>
        <comment>12832789</comment>
        <translation>Ти&amp;п</translation>
    </message>
    <message>
        <source>Register / Gro&amp;up</source>
        <comment>12832790</comment>
        <translation>Запись / &amp;группа</translation>
    </message>
    <message>
        <source>&amp;ID</source>
        <comment>12832791</comment>
        <translation>&amp;ID</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <comment>12832792</comment>
        <translation>&amp;Имя</translation>
    </message>
    <message>
        <source>Register / Group In&amp;formation</source>
        <comment>12832793</comment>
        <translation>&amp;Сведения о записи / группе</translation>
    </message>
    <message>
        <source>Co&amp;mpany</source>
        <comment>12832794</comment>
        <translation>&amp;Компания</translation>
    </message>
    <message>
        <source>No&amp;te</source>
        <comment>12832795</comment>
        <translation>При&amp;мечание</translation>
    </message>
    <message>
        <source>Se&amp;rver Type</source>
        <comment>12832796</comment>
        <translation>Тип с&amp;ервера</translation>
    </message>
    <message>
        <source>&amp;Share Name</source>
        <comment>12832797</comment>
        <translation>Имя &amp;общего ресурса</translation>
    </message>
    <message>
        <source>Upd&amp;ated On</source>
        <comment>12832798</comment>
        <translation>&amp;Дата изменения</translation>
    </message>
    <message>
        <source>&amp;Phone Number</source>
        <comment>12832799</comment>
        <translation>Номер &amp;телефона</translation>
    </message>
    <message>
        <source>&amp;EMail Address</source>
        <comment>12832800</comment>
        <translation>&amp;Адрес эл. почты</translation>
    </message>
    <message>
        <source>Ser&amp;ver Name / IP Address</source>
        <comment>12832801</comment>
        <translation>Имя се&amp;рвера / IP-адрес</translation>
    </message>
    <message>
        <source>Pat&amp;h</source>
        <comment>12832802</comment>
        <translation>П&amp;уть</translation>
    </message>
    <message>
        <source>&amp;Login Name</source>
        <comment>12832803</comment>
        <translation>Имя для &amp;входа</translation>
    </message>
    <message>
        <source>P&amp;ort Number</source>
        <comment>12832804</comment>
        <translation>&amp;Номер порта</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <comment>12832806</comment>
        <translation>&amp;Изменить...</translation>
    </message>
    <message>
        <source>EMail &amp;Message Settings...</source>
        <comment>12832807</comment>
        <translation>Параметры &amp;сообщения эл. почты...</translation>
    </message>
    <message>
        <source>&amp;Server...</source>
        <comment>12832808</comment>
        <translation>&amp;Сервер...</translation>
    </message>
    <message>
        <source>New &amp;Entry...</source>
        <comment>12832809</comment>
        <translation>Новая &amp;запись...</translation>
    </message>
    <message>
        <source>New &amp;Group...</source>
        <comment>12832810</comment>
        <translation>Новая &amp;группа...</translation>
    </message>
    <message>
        <source>New &amp;Entry...</source>
        <comment>12832812</comment>
        <translation>Новая &amp;запись...</translation>
    </message>
    <message>
        <source>New &amp;Group...</source>
        <comment>12832813</comment>
        <translation>Новая &amp;группа...</translation>
    </message>
    <message>
        <source>New &amp;Entry...</source>
        <comment>12832814</comment>
        <translation>Новая &amp;запись...</translation>
    </message>
    <message>
        <source>New &amp;Group...</source>
        <comment>12832815</comment>
        <translation>Новая &amp;группа...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <comment>12832848</comment>
        <translation>&amp;Экспорт...</translation>
    </message>
    <message>
        <source>&amp;Backup Printer Address Book...</source>
        <comment>12832861</comment>
        <translation>&amp;Резервная копия адресной книги принтера...</translation>
    </message>
    <message>
        <source>&amp;Restore Printer Address Book...</source>
        <comment>12832862</comment>
        <translation>Восс&amp;тановить адресную книгу принтера...</translation>
    </message>
    <message>
        <source>Connect to Ano&amp;ther Device...</source>
        <comment>12832865</comment>
        <translation>Подключиться к &amp;другому устройству...</translation>
    </message>
    <message>
        <source>Distrib&amp;ute Address Book...</source>
        <comment>12832867</comment>
        <translation>Р&amp;азослать адресную книгу...</translation>
    </message>
    <message>
        <source>I&amp;mport Contacts (vCard, CSV)...</source>
        <comment>12833100</comment>
        <translation>Импорт ко&amp;нтактов (vCard, CSV)...</translation>
    </message>
    <message>
        <source>Export as vCar&amp;d...</source>
        <comment>12833101</comment>
        <translation>Экспорт в &amp;vCard...</translation>
    </message>
    <message>
        <source>Print Address Boo&amp;k...	Ctrl+P</source>
        <comment>12833102</comment>
        <translation>Пе&amp;чать адресной книги...	Ctrl+P</translation>
    </message>
    <message>
        <source>Export as PD&amp;F...</source>
        <comment>12833103</comment>
        <translation>Экспорт в PD&amp;F...</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <comment>12857634</comment>
        <translation>&amp;Копировать	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Search...	Ctrl+F</source>
        <comment>12857636</comment>
        <translation>&amp;Найти...	Ctrl+F</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <comment>12857637</comment>
        <translation>&amp;Вставить	Ctrl+V</translation>
    </message>
    <message>
        <source>Select &amp;All	Ctrl+A</source>
        <comment>12857642</comment>
        <translation>В&amp;ыделить всё	Ctrl+A</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <comment>12857643</comment>
        <translation>&amp;Отменить	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <comment>12857644</comment>
        <translation>&amp;Повторить	Ctrl+Y</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <comment>12857664</comment>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>12857665</comment>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Help	F1</source>
        <comment>12857670</comment>
        <translation>&amp;Справка	F1</translation>
    </message>
    <message>
        <source>Status &amp;Bar</source>
        <comment>12859393</comment>
        <translation>&amp;Строка состояния</translation>
    </message>
    <message>
        <source>Save All</source>
        <comment>13832777</comment>
        <translation>Сохранить все</translation>
    </message>
    <message>
        <source>Save PC Fax Address Book</source>
        <comment>13832778</comment>
        <translation>Сохранить адресную книгу ПК-факса</translation>
    </message>
    <message>
        <source>Save Printer Address Book</source>
        <comment>13832779</comment>
        <translation>Сохранить адресную книгу принтера</translation>
    </message>
    <message>
        <source>New (Printer Address Book)</source>
        <comment>13900001</comment>
        <translation>Создать (адресная книга принтера)</translation>
    </message>
    <message>
        <source>Fax</source>
        <comment>13900002</comment>
        <translation>Факс</translation>
    </message>
    <message>
        <source>EMail</source>
        <comment>13900003</comment>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <source>Server...</source>
        <comment>13932808</comment>
        <translation>Сервер...</translation>
    </message>
    <message>
        <source>New Entry...</source>
        <comment>13932812</comment>
        <translation>Новая запись...</translation>
    </message>
    <message>
        <source>New Group...</source>
        <comment>13932813</comment>
        <translation>Новая группа...</translation>
    </message>
    <message>
        <source>New Entry...</source>
        <comment>13932814</comment>
        <translation>Новая запись...</translation>
    </message>
    <message>
        <source>New Group...</source>
        <comment>13932815</comment>
        <translation>Новая группа...</translation>
    </message>
    <message>
        <source>New (PC Fax Address Book)</source>
        <comment>14000001</comment>
        <translation>Создать (адресная книга ПК-факса)</translation>
    </message>
    <message>
        <source>New Entry...</source>
        <comment>14032809</comment>
        <translation>Новая запись...</translation>
    </message>
    <message>
        <source>New Group...</source>
        <comment>14032810</comment>
        <translation>Новая группа...</translation>
    </message>
    <message>
        <source>Dummy</source>
        <comment>14365535</comment>
        <translation>Dummy</translation>
    </message>
    <message>
        <source>Search...</source>
        <comment>17157636</comment>
        <translation>Найти...</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>17157637</comment>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Select All</source>
        <comment>17157642</comment>
        <translation>Выделить всё</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>17232783</comment>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Edit...</source>
        <comment>17232806</comment>
        <translation>Изменить...</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>17257634</comment>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Search...</source>
        <comment>17257636</comment>
        <translation>Найти...</translation>
    </message>
    <message>
        <source>Select All</source>
        <comment>17257642</comment>
        <translation>Выделить всё</translation>
    </message>
    <message>
        <source>New (Printer Address Book)</source>
        <comment>17400001</comment>
        <translation>Создать (адресная книга принтера)</translation>
    </message>
    <message>
        <source>Fax</source>
        <comment>17400002</comment>
        <translation>Факс</translation>
    </message>
    <message>
        <source>EMail</source>
        <comment>17400003</comment>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <source>Server...</source>
        <comment>17432808</comment>
        <translation>Сервер...</translation>
    </message>
    <message>
        <source>New Entry...</source>
        <comment>17432812</comment>
        <translation>Новая запись...</translation>
    </message>
    <message>
        <source>New Group...</source>
        <comment>17432813</comment>
        <translation>Новая группа...</translation>
    </message>
    <message>
        <source>New Entry...</source>
        <comment>17432814</comment>
        <translation>Новая запись...</translation>
    </message>
    <message>
        <source>New Group...</source>
        <comment>17432815</comment>
        <translation>Новая группа...</translation>
    </message>
    <message>
        <source>New</source>
        <comment>17500001</comment>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>17757637</comment>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>EMail Message Settings...</source>
        <comment>17832807</comment>
        <translation>Параметры сообщения эл. почты...</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>17857637</comment>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>New...</source>
        <comment>17932808</comment>
        <translation>Создать...</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>17957637</comment>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>New (PC Fax Address Book)</source>
        <comment>18000001</comment>
        <translation>Создать (адресная книга ПК-факса)</translation>
    </message>
    <message>
        <source>New Entry...</source>
        <comment>18032809</comment>
        <translation>Новая запись...</translation>
    </message>
    <message>
        <source>New Group...</source>
        <comment>18032810</comment>
        <translation>Новая группа...</translation>
    </message>
    <message>
        <source>About %s</source>
        <comment>1010000000</comment>
        <translation>О программе %s</translation>
    </message>
    <message>
        <source>KORVA Corporation</source>
        <comment>1010001017</comment>
        <translation>KORVA Corporation</translation>
    </message>
    <message>
        <source>Environmental Settings</source>
        <comment>1013000000</comment>
        <translation>Параметры среды</translation>
    </message>
    <message>
        <source>Start from the next available &amp;smallest Speed Dial ID</source>
        <comment>1013001006</comment>
        <translation>Начинать с ближайшего свободного &amp;наименьшего ID быстрого набора</translation>
    </message>
    <message>
        <source>Start from the next available &amp;largest Speed Dial ID</source>
        <comment>1013001007</comment>
        <translation>Начинать с ближайшего свободного на&amp;ибольшего ID быстрого набора</translation>
    </message>
    <message>
        <source>Real-&amp;time</source>
        <comment>1013001026</comment>
        <translation>&amp;В реальном времени</translation>
    </message>
    <message>
        <source>Press &amp;Enter to Start</source>
        <comment>1013001027</comment>
        <translation>Начинать по нажатию &amp;Enter</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <comment>1013001088</comment>
        <translation>С&amp;бросить</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1013065531</comment>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Show the connection dialog and the connection caution again at the next start.</source>
        <comment>1013065532</comment>
        <translation>Показать окно подключения и предупреждение о подключении при следующем запуске.</translation>
    </message>
    <message>
        <source>&amp;Do not show this message again</source>
        <comment>1013065533</comment>
        <translation>Бо&amp;льше не показывать это сообщение</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>1013065534</comment>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>New Speed Dial Assignment</source>
        <comment>1013065535</comment>
        <translation>Назначение новых ID быстрого набора</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>1013100000</comment>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>1013100002</comment>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>&amp;Index :</source>
        <comment>1013101008</comment>
        <translation>&amp;Искать:</translation>
    </message>
    <message>
        <source>&amp;Search Options :</source>
        <comment>1013101010</comment>
        <translation>П&amp;араметры поиска:</translation>
    </message>
    <message>
        <source>Search from</source>
        <comment>1013101012</comment>
        <translation>Направление поиска</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <comment>1013101013</comment>
        <translation>&amp;Вверх</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <comment>1013101014</comment>
        <translation>В&amp;низ</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <comment>1013101015</comment>
        <translation>&amp;Очистить</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <comment>1013101016</comment>
        <translation>Найти &amp;далее</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1013101080</comment>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Customize View</source>
        <comment>1013200000</comment>
        <translation>Настройка вида</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1013200001</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1013200002</comment>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>&amp;Select items</source>
        <comment>1013201017</comment>
        <translation>&amp;Доступные элементы</translation>
    </message>
    <message>
        <source>&amp;Items to Display</source>
        <comment>1013201018</comment>
        <translation>&amp;Отображаемые элементы</translation>
    </message>
    <message>
        <source>&amp;Add &gt;&gt;</source>
        <comment>1013201021</comment>
        <translation>Доб&amp;авить &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Delete</source>
        <comment>1013201022</comment>
        <translation>&lt;&lt; &amp;Удалить</translation>
    </message>
    <message>
        <source>Do&amp;wn</source>
        <comment>1013201023</comment>
        <translation>В&amp;низ</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <comment>1013201024</comment>
        <translation>&amp;Вверх</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <comment>1013201025</comment>
        <translation>С&amp;бросить</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1013201080</comment>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>EMail Message Settings</source>
        <comment>1013300000</comment>
        <translation>Параметры сообщения эл. почты</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1013300001</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1013300002</comment>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Default EMail subject line and message body.</source>
        <comment>1013301025</comment>
        <translation>Тема и текст сообщения эл. почты по умолчанию.</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1013301080</comment>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Message :</source>
        <comment>1013365534</comment>
        <translation>&amp;Текст сообщения:</translation>
    </message>
    <message>
        <source>&amp;Subject :</source>
        <comment>1013365535</comment>
        <translation>Т&amp;ема:</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1013500001</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1013500002</comment>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>&amp;Speed Dial Number :</source>
        <comment>1013501030</comment>
        <translation>&amp;Номер быстрого набора:</translation>
    </message>
    <message>
        <source>Spe&amp;cify an Address Number</source>
        <comment>1013501032</comment>
        <translation>&amp;Задать номер адреса</translation>
    </message>
    <message>
        <source>This Entry is a member &amp;of :</source>
        <comment>1013501037</comment>
        <translation>&amp;Входит в группы:</translation>
    </message>
    <message>
        <source>Group &amp;Membership...</source>
        <comment>1013501039</comment>
        <translation>&amp;Членство в группах...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1013501080</comment>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Phone Number :</source>
        <comment>1013565534</comment>
        <translation>Номер &amp;телефона:</translation>
    </message>
    <message>
        <source>&amp;Name :</source>
        <comment>1013565535</comment>
        <translation>&amp;Имя:</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1013800001</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1013800002</comment>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Delete</source>
        <comment>1013801022</comment>
        <translation>&lt;&lt; &amp;Удалить</translation>
    </message>
    <message>
        <source>&amp;Add &gt;&gt;</source>
        <comment>1013801046</comment>
        <translation>Доб&amp;авить &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1013801080</comment>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1013900001</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1013900002</comment>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>A&amp;ddress ID :</source>
        <comment>1013901030</comment>
        <translation>ID &amp;адреса:</translation>
    </message>
    <message>
        <source>Spe&amp;cify an Address Number</source>
        <comment>1013901032</comment>
        <translation>&amp;Задать номер адреса</translation>
    </message>
    <message>
        <source>This Entry is a member &amp;of :</source>
        <comment>1013901037</comment>
        <translation>&amp;Входит в группы:</translation>
    </message>
    <message>
        <source>Group &amp;Membership...</source>
        <comment>1013901039</comment>
        <translation>&amp;Членство в группах...</translation>
    </message>
    <message>
        <source>&amp;EMail Address :</source>
        <comment>1013901056</comment>
        <translation>Адрес &amp;эл. почты:</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1013901080</comment>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Name :</source>
        <comment>1013965535</comment>
        <translation>&amp;Имя:</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1014000001</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1014000002</comment>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>&amp;Address ID :</source>
        <comment>1014001030</comment>
        <translation>ID &amp;адреса:</translation>
    </message>
    <message>
        <source>Spe&amp;cify an Address Number</source>
        <comment>1014001032</comment>
        <translation>&amp;Задать номер адреса</translation>
    </message>
    <message>
        <source>Co&amp;mputer (SMB)</source>
        <comment>1014001060</comment>
        <translation>&amp;Компьютер (SMB)</translation>
    </message>
    <message>
        <source>Ser&amp;ver (FTP)</source>
        <comment>1014001061</comment>
        <translation>С&amp;ервер (FTP)</translation>
    </message>
    <message>
        <source>Computer Settings &amp;wizard...</source>
        <comment>1014001062</comment>
        <translation>&amp;Мастер настройки компьютера...</translation>
    </message>
    <message>
        <source>&amp;Use Default Port Number</source>
        <comment>1014001077</comment>
        <translation>&amp;Порт по умолчанию</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1014001080</comment>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Po&amp;rt Number :</source>
        <comment>1014065527</comment>
        <translation>Номер по&amp;рта:</translation>
    </message>
    <message>
        <source>Con&amp;firm Login Password :</source>
        <comment>1014065528</comment>
        <translation>П&amp;одтверждение пароля:</translation>
    </message>
    <message>
        <source>Login Passw&amp;ord :</source>
        <comment>1014065529</comment>
        <translation>Паро&amp;ль для входа:</translation>
    </message>
    <message>
        <source>&amp;Login Name :</source>
        <comment>1014065530</comment>
        <translation>Имя &amp;для входа:</translation>
    </message>
    <message>
        <source>&amp;Path :</source>
        <comment>1014065531</comment>
        <translation>П&amp;уть:</translation>
    </message>
    <message>
        <source>S&amp;hare Name :</source>
        <comment>1014065532</comment>
        <translation>Имя о&amp;бщего ресурса:</translation>
    </message>
    <message>
        <source>Server Name / &amp;IP Address :</source>
        <comment>1014065533</comment>
        <translation>Имя сервера / &amp;IP-адрес:</translation>
    </message>
    <message>
        <source>Server Type :</source>
        <comment>1014065534</comment>
        <translation>Тип сервера:</translation>
    </message>
    <message>
        <source>&amp;Name :</source>
        <comment>1014065535</comment>
        <translation>&amp;Имя:</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1014100001</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1014100002</comment>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>This Entry is a member &amp;of :</source>
        <comment>1014101037</comment>
        <translation>&amp;Входит в группы:</translation>
    </message>
    <message>
        <source>Group &amp;Membership...</source>
        <comment>1014101039</comment>
        <translation>&amp;Членство в группах...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1014101080</comment>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>N&amp;ote :</source>
        <comment>1014165532</comment>
        <translation>&amp;Примечание:</translation>
    </message>
    <message>
        <source>&amp;Company :</source>
        <comment>1014165533</comment>
        <translation>&amp;Компания:</translation>
    </message>
    <message>
        <source>&amp;Fax Number :</source>
        <comment>1014165534</comment>
        <translation>Номер &amp;факса:</translation>
    </message>
    <message>
        <source>&amp;Name :</source>
        <comment>1014165535</comment>
        <translation>&amp;Имя:</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1016300001</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1016300002</comment>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Group &amp;Membership...</source>
        <comment>1016301039</comment>
        <translation>&amp;Членство в группах...</translation>
    </message>
    <message>
        <source>G&amp;roup Name :</source>
        <comment>1016301051</comment>
        <translation>&amp;Имя группы:</translation>
    </message>
    <message>
        <source>M&amp;embers in Group :</source>
        <comment>1016301053</comment>
        <translation>Ч&amp;лены группы:</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1016301080</comment>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Unable to connect to the device</source>
        <comment>1016400000</comment>
        <translation>Не удалось подключиться к устройству</translation>
    </message>
    <message>
        <source>&amp;Do not show this message again.</source>
        <comment>1016401031</comment>
        <translation>&amp;Больше не показывать это сообщение.</translation>
    </message>
    <message>
        <source>Unable to retrieve address data from the device.
The cable may be disconnected, or the power may be off.
Only PC Fax Address Book will be shown.</source>
        <comment>1016465535</comment>
        <translation>Не удалось получить адресные данные с устройства.
Возможно, отсоединён кабель или выключено питание.
Будет показана только адресная книга ПК-факса.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <comment>1016500000</comment>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1016500001</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1016500002</comment>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1016501080</comment>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1016600001</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1016600002</comment>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>&amp;Group ID :</source>
        <comment>1016601030</comment>
        <translation>ID &amp;группы:</translation>
    </message>
    <message>
        <source>Specify an Address &amp;Number</source>
        <comment>1016601032</comment>
        <translation>&amp;Задать номер адреса</translation>
    </message>
    <message>
        <source>Group &amp;Membership...</source>
        <comment>1016601039</comment>
        <translation>&amp;Членство в группах...</translation>
    </message>
    <message>
        <source>G&amp;roup Name :</source>
        <comment>1016601051</comment>
        <translation>&amp;Имя группы:</translation>
    </message>
    <message>
        <source>M&amp;embers in Group :</source>
        <comment>1016601053</comment>
        <translation>Ч&amp;лены группы:</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1016601080</comment>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1016700001</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1016700002</comment>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>&amp;Group ID :</source>
        <comment>1016701030</comment>
        <translation>ID &amp;группы:</translation>
    </message>
    <message>
        <source>Specify an Address &amp;Number</source>
        <comment>1016701032</comment>
        <translation>&amp;Задать номер адреса</translation>
    </message>
    <message>
        <source>Group &amp;Membership...</source>
        <comment>1016701039</comment>
        <translation>&amp;Членство в группах...</translation>
    </message>
    <message>
        <source>G&amp;roup Name :</source>
        <comment>1016701051</comment>
        <translation>&amp;Имя группы:</translation>
    </message>
    <message>
        <source>M&amp;embers in Group :</source>
        <comment>1016701053</comment>
        <translation>Ч&amp;лены группы:</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1016701080</comment>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Address Book to Export</source>
        <comment>1018300000</comment>
        <translation>Адресная книга для экспорта</translation>
    </message>
    <message>
        <source>Start &amp;Exporting</source>
        <comment>1018300001</comment>
        <translation>&amp;Начать экспорт</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1018300002</comment>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1018301080</comment>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Address Book to Export</source>
        <comment>1018301098</comment>
        <translation>Адресная книга для экспорта</translation>
    </message>
    <message>
        <source>Specify data to export and File Name.</source>
        <comment>1018301099</comment>
        <translation>Укажите данные для экспорта и имя файла.</translation>
    </message>
    <message>
        <source>&amp;Fax</source>
        <comment>1018301100</comment>
        <translation>&amp;Факс</translation>
    </message>
    <message>
        <source>E-&amp;Mail</source>
        <comment>1018301101</comment>
        <translation>&amp;Эл. почта</translation>
    </message>
    <message>
        <source>&amp;PC Fax Address Book</source>
        <comment>1018301102</comment>
        <translation>&amp;Адресная книга ПК-факса</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <comment>1018301104</comment>
        <translation>&amp;Обзор...</translation>
    </message>
    <message>
        <source>Select Export Source</source>
        <comment>1018301105</comment>
        <translation>Источник экспорта</translation>
    </message>
    <message>
        <source>File &amp;Name :</source>
        <comment>1018301106</comment>
        <translation>&amp;Имя файла:</translation>
    </message>
    <message>
        <source>Address Settings Wizard</source>
        <comment>1018400000</comment>
        <translation>Мастер настройки адреса</translation>
    </message>
    <message>
        <source>&amp;Use a network shared folder as the Save In folder.</source>
        <comment>1018401053</comment>
        <translation>&amp;Использовать общую сетевую папку как папку сохранения.</translation>
    </message>
    <message>
        <source>Bro&amp;wse...</source>
        <comment>1018401055</comment>
        <translation>&amp;Обзор...</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <comment>1018401056</comment>
        <translation>Об&amp;зор...</translation>
    </message>
    <message>
        <source>&amp;Auto Share :</source>
        <comment>1018401057</comment>
        <translation>&amp;Автоматический общий доступ:</translation>
    </message>
    <message>
        <source>S&amp;hare Name :</source>
        <comment>1018465533</comment>
        <translation>Имя общего &amp;ресурса:</translation>
    </message>
    <message>
        <source>Shared &amp;Folder :</source>
        <comment>1018465534</comment>
        <translation>О&amp;бщая папка:</translation>
    </message>
    <message>
        <source>&amp;Save In Folder :</source>
        <comment>1018465535</comment>
        <translation>&amp;Папка сохранения:</translation>
    </message>
    <message>
        <source>Address Settings Wizard</source>
        <comment>1018500000</comment>
        <translation>Мастер настройки адреса</translation>
    </message>
    <message>
        <source>Use &amp;Scan Service User</source>
        <comment>1018501059</comment>
        <translation>Использовать &amp;пользователя службы сканирования</translation>
    </message>
    <message>
        <source>Confirm Login P&amp;assword :</source>
        <comment>1018565533</comment>
        <translation>П&amp;одтверждение пароля:</translation>
    </message>
    <message>
        <source>Login &amp;Password :</source>
        <comment>1018565534</comment>
        <translation>Паро&amp;ль для входа:</translation>
    </message>
    <message>
        <source>&amp;Login Name :</source>
        <comment>1018565535</comment>
        <translation>Имя &amp;для входа:</translation>
    </message>
    <message>
        <source>Address Settings Wizard</source>
        <comment>1018600000</comment>
        <translation>Мастер настройки адреса</translation>
    </message>
    <message>
        <source>Settings :</source>
        <comment>1018665535</comment>
        <translation>Параметры:</translation>
    </message>
    <message>
        <source>Starting Address Book Editor</source>
        <comment>1019700000</comment>
        <translation>Запуск Address Book Editor</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1019701080</comment>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Select the connection method to your device.
Select Offline when you only want to edit the Fax Address Book without connecting to the device.</source>
        <comment>1019701109</comment>
        <translation>Выберите способ подключения к устройству.
Выберите «Автономно», если нужно только изменить адресную книгу факса без подключения к устройству.</translation>
    </message>
    <message>
        <source>Connect via &amp;USB Cable</source>
        <comment>1019701110</comment>
        <translation>Подключение по &amp;USB-кабелю</translation>
    </message>
    <message>
        <source>Connect via &amp;Network</source>
        <comment>1019701111</comment>
        <translation>Подключение по с&amp;ети</translation>
    </message>
    <message>
        <source>&amp;Offline (Only PC Fax Address Book can be edited)</source>
        <comment>1019701112</comment>
        <translation>&amp;Автономно (можно изменять только адресную книгу ПК-факса)</translation>
    </message>
    <message>
        <source>&amp;Save this device and do not show this dialog box again.</source>
        <comment>1019701113</comment>
        <translation>&amp;Запомнить устройство и больше не показывать это окно.</translation>
    </message>
    <message>
        <source>Distribute Address Book</source>
        <comment>1020300000</comment>
        <translation>Рассылка адресной книги</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>1020300002</comment>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1020300204</comment>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Search and add from &amp;network</source>
        <comment>1020301107</comment>
        <translation>Найти и добавить из се&amp;ти</translation>
    </message>
    <message>
        <source>&amp;Tick devices selected</source>
        <comment>1020301113</comment>
        <translation>&amp;Отметить выбранные устройства</translation>
    </message>
    <message>
        <source>Send the Printer Address Book to several devices on the network. Add the devices by a search of the network or by their IP Address, tick the devices to send to, and give a device its Panel Lock Password when it has one.</source>
        <comment>1020301114</comment>
        <translation>Отправка адресной книги принтера на несколько устройств в сети. Добавьте устройства поиском в сети или по IP-адресу, отметьте устройства для отправки и укажите пароль блокировки панели для устройств, где он задан.</translation>
    </message>
    <message>
        <source>&amp;Manually add using IP Address...</source>
        <comment>1020301115</comment>
        <translation>&amp;Добавить вручную по IP-адресу...</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>1020301117</comment>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>&amp;Panel Lock Password :</source>
        <comment>1020301118</comment>
        <translation>&amp;Пароль блокировки панели:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <comment>1020301119</comment>
        <translation>Пр&amp;именить</translation>
    </message>
    <message>
        <source>Search Cr&amp;iteria...</source>
        <comment>1020301120</comment>
        <translation>&amp;Условия поиска...</translation>
    </message>
    <message>
        <source>&amp;Send Data to Checked Devices</source>
        <comment>1020301122</comment>
        <translation>Отп&amp;равить данные на отмеченные устройства</translation>
    </message>
    <message>
        <source>Add Device by IP Address</source>
        <comment>1020500000</comment>
        <translation>Добавление устройства по IP-адресу</translation>
    </message>
    <message>
        <source>IP &amp;Address :</source>
        <comment>1020565535</comment>
        <translation>&amp;IP-адрес:</translation>
    </message>
    <message>
        <source>IP Address Settings</source>
        <comment>1050500000</comment>
        <translation>Параметры IP-адреса</translation>
    </message>
    <message>
        <source>To select a printer, enter its IP Address or search one from the network.</source>
        <comment>1050500508</comment>
        <translation>Чтобы выбрать принтер, введите его IP-адрес или найдите его в сети.</translation>
    </message>
    <message>
        <source>IP &amp;Address :</source>
        <comment>1050500509</comment>
        <translation>&amp;IP-адрес:</translation>
    </message>
    <message>
        <source>&amp;Search all printers from the network</source>
        <comment>1050500510</comment>
        <translation>&amp;Найти все принтеры в сети</translation>
    </message>
    <message>
        <source>Sea&amp;rch again</source>
        <comment>1050500512</comment>
        <translation>&amp;Повторить поиск</translation>
    </message>
    <message>
        <source>Search &amp;Criteria...</source>
        <comment>1050500513</comment>
        <translation>&amp;Условия поиска...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1050501125</comment>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Search Criteria</source>
        <comment>1050600000</comment>
        <translation>Условия поиска</translation>
    </message>
    <message>
        <source>Subnet &amp;Address :</source>
        <comment>1050600515</comment>
        <translation>&amp;Адрес подсети:</translation>
    </message>
    <message>
        <source>Search &amp;Time :</source>
        <comment>1050600516</comment>
        <translation>&amp;Время поиска:</translation>
    </message>
    <message>
        <source>&amp;Community Name :</source>
        <comment>1050600519</comment>
        <translation>&amp;Имя сообщества:</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1050600521</comment>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Seconds</source>
        <comment>1050665535</comment>
        <translation>секунд</translation>
    </message>
    <message>
        <source>The device is protected by a password. Enter the device's password.</source>
        <comment>1090065535</comment>
        <translation>Устройство защищено паролем. Введите пароль устройства.</translation>
    </message>
</context>
</TS>
