<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>StringTable</name>
    <message>
        <source>OLE initialization failed.  Make sure that the OLE libraries are the correct version.</source>
        <comment>100</comment>
        <translation>OLE 初始化失敗。請確認 OLE 程式庫的版本正確。</translation>
    </message>
    <message>
        <source>Do you want to delete the selected data?</source>
        <comment>101</comment>
        <translation>要刪除選取的資料嗎？</translation>
    </message>
    <message>
        <source>Finished searching to the end. Do you want to continue searching from the beginning?</source>
        <comment>102</comment>
        <translation>已搜尋到結尾。要從開頭繼續搜尋嗎？</translation>
    </message>
    <message>
        <source>https://www.korva.example/</source>
        <comment>103</comment>
        <translation>https://www.korva.example/</translation>
    </message>
    <message>
        <source>%s was automatically shared by Quick Setting Wizard, but it is not shared at this moment. Do you want to recover the folder sharing?</source>
        <comment>104</comment>
        <translation>%s 已由快速設定精靈自動共用，但目前並未共用。要恢復資料夾共用嗎？</translation>
    </message>
    <message>
        <source>KORVA</source>
        <comment>105</comment>
        <translation>KORVA</translation>
    </message>
    <message>
        <source>Save In Folder</source>
        <comment>106</comment>
        <translation>儲存位置資料夾</translation>
    </message>
    <message>
        <source>Item</source>
        <comment>107</comment>
        <translation>項目</translation>
    </message>
    <message>
        <source>Setting</source>
        <comment>108</comment>
        <translation>設定</translation>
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
        <translation>%s 已以 %s 名稱共用。此資料夾中的檔案可能正在使用中。刪除資料將取消資料夾共用。仍要停用資料夾共用嗎？</translation>
    </message>
    <message>
        <source>Cannot set up Shared Name. Already exists.</source>
        <comment>114</comment>
        <translation>無法設定共用名稱。名稱已存在。</translation>
    </message>
    <message>
        <source>Communication failure. Please check the cable connection to Device.</source>
        <comment>115</comment>
        <translation>通訊失敗。請檢查與裝置的纜線連接。</translation>
    </message>
    <message>
        <source>The members have not been selected.
Press OK button to register without selecting.</source>
        <comment>116</comment>
        <translation>尚未選取成員。
按下「確定」按鈕即可不選取成員直接登錄。</translation>
    </message>
    <message>
        <source>Address book data on your PC is different from data on the device.
Do you want to overwrite the data on the device?</source>
        <comment>117</comment>
        <translation>電腦上的通訊錄資料與裝置上的資料不同。
要覆寫裝置上的資料嗎？</translation>
    </message>
    <message>
        <source>Cannot add. Maximum number of members exceeded.</source>
        <comment>118</comment>
        <translation>無法新增。已超過成員數量上限。</translation>
    </message>
    <message>
        <source>Error: Maximum number of data exceeded. Delete unused data and try again.</source>
        <comment>119</comment>
        <translation>錯誤：已超過資料數量上限。請刪除不用的資料後再試一次。</translation>
    </message>
    <message>
        <source>The same Name and Phone Number already exists.  Do you want to save them?</source>
        <comment>120</comment>
        <translation>已存在相同的名稱與電話號碼。仍要儲存嗎？</translation>
    </message>
    <message>
        <source>The same Name and EMail Address already exists.  Do you want to save them?</source>
        <comment>121</comment>
        <translation>已存在相同的名稱與電子郵件地址。仍要儲存嗎？</translation>
    </message>
    <message>
        <source>The same Name and Server Name / IP Address already exists.  Do you want to save them?</source>
        <comment>122</comment>
        <translation>已存在相同的名稱與伺服器名稱 / IP 位址。仍要儲存嗎？</translation>
    </message>
    <message>
        <source>Fill in

</source>
        <comment>123</comment>
        <translation>請填寫

</translation>
    </message>
    <message>
        <source>Address ID</source>
        <comment>124</comment>
        <translation>地址 ID</translation>
    </message>
    <message>
        <source>Speed Dial</source>
        <comment>125</comment>
        <translation>快速撥號</translation>
    </message>
    <message>
        <source>Group ID</source>
        <comment>126</comment>
        <translation>群組 ID</translation>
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
        <translation>通訊錄編輯器
</translation>
    </message>
    <message>
        <source>Do you want to cancel changes and create new PC Fax Address Book file?</source>
        <comment>129</comment>
        <translation>要取消變更並建立新的 PC 傳真通訊錄檔案嗎？</translation>
    </message>
    <message>
        <source>Do you want to cancel changes and open PC Fax Address Book file?</source>
        <comment>130</comment>
        <translation>要取消變更並開啟 PC 傳真通訊錄檔案嗎？</translation>
    </message>
    <message>
        <source>Subject Line</source>
        <comment>131</comment>
        <translation>主旨</translation>
    </message>
    <message>
        <source>Message Body</source>
        <comment>132</comment>
        <translation>郵件內文</translation>
    </message>
    <message>
        <source>Save In (Server Name / IP Address)</source>
        <comment>133</comment>
        <translation>儲存位置（伺服器名稱 / IP 位址）</translation>
    </message>
    <message>
        <source>Speed Dial Number</source>
        <comment>134</comment>
        <translation>快速撥號號碼</translation>
    </message>
    <message>
        <source>The Printer Address Book cannot be accessed when the scanner is being used.</source>
        <comment>135</comment>
        <translation>掃描器使用中時無法存取印表機通訊錄。</translation>
    </message>
    <message>
        <source>Cannot save because Address Book is being used by the device.
Wait a while and then try again.</source>
        <comment>136</comment>
        <translation>裝置正在使用通訊錄，因此無法儲存。
請稍候再試一次。</translation>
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
        <translation>注意：</translation>
    </message>
    <message>
        <source>001 - 008 can be used as Speed Dial IDs.</source>
        <comment>146</comment>
        <translation>快速撥號 ID 可使用 001 - 008。</translation>
    </message>
    <message>
        <source>No response from the device.  Check the power supply or the cable of the device.  If the device is in use, please wait until it is released.</source>
        <comment>147</comment>
        <translation>裝置沒有回應。請檢查裝置的電源或纜線。如果裝置正在使用中，請等待其釋放。</translation>
    </message>
    <message>
        <source>Do you want to try connecting to the same device again with the same connection method?</source>
        <comment>148</comment>
        <translation>要以相同的連線方式再次嘗試連線到同一台裝置嗎？</translation>
    </message>
    <message>
        <source>If you select No, you can change the connection method and try again.</source>
        <comment>149</comment>
        <translation>如果選擇「否」，可以變更連線方式後再試一次。</translation>
    </message>
    <message>
        <source>Address</source>
        <comment>150</comment>
        <translation>位址</translation>
    </message>
    <message>
        <source>Password</source>
        <comment>152</comment>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Status</source>
        <comment>153</comment>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>154</comment>
        <translation>名稱</translation>
    </message>
    <message>
        <source>The address book will be sent to %d device(s).  Are you sure?</source>
        <comment>155</comment>
        <translation>通訊錄將傳送到 %d 台裝置。確定嗎？</translation>
    </message>
    <message>
        <source>Subnet</source>
        <comment>156</comment>
        <translation>Subnet</translation>
    </message>
    <message>
        <source>A device with the same IP Address already exists.</source>
        <comment>157</comment>
        <translation>已存在相同 IP 位址的裝置。</translation>
    </message>
    <message>
        <source>Successful</source>
        <comment>158</comment>
        <translation>成功</translation>
    </message>
    <message>
        <source>Password Authentication Error</source>
        <comment>159</comment>
        <translation>密碼驗證錯誤</translation>
    </message>
    <message>
        <source>The Fax Address Book cannot be updated due to a fax waiting in the delay queue.</source>
        <comment>160</comment>
        <translation>延遲傳送佇列中有等待中的傳真，因此無法更新傳真通訊錄。</translation>
    </message>
    <message>
        <source>Process canceled.</source>
        <comment>161</comment>
        <translation>已取消處理。</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <comment>162</comment>
        <translation>連線錯誤</translation>
    </message>
    <message>
        <source>Failed</source>
        <comment>163</comment>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Data sent successfully.</source>
        <comment>164</comment>
        <translation>資料已成功傳送。</translation>
    </message>
    <message>
        <source>Some printers cannot be updated. See Status column in the list.</source>
        <comment>165</comment>
        <translation>部分印表機無法更新。請參閱清單中的「狀態」欄。</translation>
    </message>
    <message>
        <source>Update New file. SMB Quick Setting file has defect.  
 Browse for Help about this constraint.</source>
        <comment>191</comment>
        <translation>請更新為新檔案。SMB 快速設定檔案有缺陷。
請在說明中查閱此限制。</translation>
    </message>
    <message>
        <source>Failed to save the fax changes
Of changed IDs, because some have been configured as Delayed Start. 
Reconfigure them after completing the Delayed Start.</source>
        <comment>192</comment>
        <translation>無法儲存傳真的變更
部分變更的 ID 已設定為延遲傳送。
請在延遲傳送完成後重新設定。</translation>
    </message>
    <message>
        <source>Data maybe corrupted or incorrect format.</source>
        <comment>193</comment>
        <translation>資料可能已損毀或格式不正確。</translation>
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
        <translation>離線</translation>
    </message>
    <message>
        <source>ConTypeSave</source>
        <comment>202</comment>
        <translation>ConTypeSave</translation>
    </message>
    <message>
        <source>Enter a 4-digit number.</source>
        <comment>206</comment>
        <translation>請輸入 4 位數字。</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>500</comment>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Location</source>
        <comment>501</comment>
        <translation>位置</translation>
    </message>
    <message>
        <source>IP Address</source>
        <comment>503</comment>
        <translation>IP 位址</translation>
    </message>
    <message>
        <source>Invalid IP Address.Please re-enter.</source>
        <comment>522</comment>
        <translation>IP 位址無效。請重新輸入。</translation>
    </message>
    <message>
        <source>Enter a value within the range of 1 - 60 seconds for Search Time.</source>
        <comment>524</comment>
        <translation>請在 1 - 60 秒範圍內輸入搜尋時間。</translation>
    </message>
    <message>
        <source>Nothing was imported: the address book has no free ID left for the entries of this file.
Delete entries to make room, then import again.</source>
        <comment>2000</comment>
        <translation>未匯入任何項目：通訊錄已沒有可供此檔案項目使用的 ID。
請刪除項目以騰出空間，然後再匯入一次。</translation>
    </message>
    <message>
        <source>Changes to %s were not saved, so the window stays open.
%s
To close without them, close again and choose No.</source>
        <comment>2001</comment>
        <translation>%s 的變更尚未儲存，因此視窗保持開啟。
%s
若要捨棄變更並關閉，請再次關閉並選擇「否」。</translation>
    </message>
    <message>
        <source>the PC Fax Address Book</source>
        <comment>2002</comment>
        <translation>PC 傳真通訊錄</translation>
    </message>
    <message>
        <source>the Printer Address Book</source>
        <comment>2003</comment>
        <translation>印表機通訊錄</translation>
    </message>
    <message>
        <source>the PC Fax Address Book and the Printer Address Book</source>
        <comment>2004</comment>
        <translation>PC 傳真通訊錄與印表機通訊錄</translation>
    </message>
    <message>
        <source>Only the PC Fax Address Book is saved while it has no file; save the Printer Address Book with Save All.</source>
        <comment>2005</comment>
        <translation>PC 傳真通訊錄沒有檔案時只會儲存它；請使用「全部儲存」儲存印表機通訊錄。</translation>
    </message>
    <message>
        <source>No device is connected.</source>
        <comment>2006</comment>
        <translation>未連接任何裝置。</translation>
    </message>
    <message>
        <source>Access to the device is turned off in the Environmental Settings.</source>
        <comment>2007</comment>
        <translation>環境設定中已關閉對裝置的存取。</translation>
    </message>
    <message>
        <source>The device could not be reached or did not take the changes.</source>
        <comment>2008</comment>
        <translation>無法連線到裝置，或裝置未接受變更。</translation>
    </message>
    <message>
        <source>The PC Fax Address Book could not be written, or saving it was cancelled.</source>
        <comment>2009</comment>
        <translation>無法寫入 PC 傳真通訊錄，或已取消儲存。</translation>
    </message>
    <message>
        <source>The device at %s asks for its password.</source>
        <comment>2010</comment>
        <translation>位於 %s 的裝置要求輸入密碼。</translation>
    </message>
    <message>
        <source>The device connected by USB asks for its password.</source>
        <comment>2011</comment>
        <translation>以 USB 連接的裝置要求輸入密碼。</translation>
    </message>
    <message>
        <source>The password was not accepted. Enter the device's password again.</source>
        <comment>2012</comment>
        <translation>密碼未被接受。請再次輸入裝置的密碼。</translation>
    </message>
    <message>
        <source>A share name may use only the letters A-Z and a-z, the digits 0-9, blanks and the characters _ . -, must begin with a letter, a digit or _, must not end with a blank, and may end with $ (a hidden share). At most 32 characters.</source>
        <comment>2100</comment>
        <translation>共用名稱只能使用字母 A-Z 和 a-z、數字 0-9、空格及字元 _ . -，必須以字母、數字或 _ 開頭，不能以空格結尾，並可以 $ 結尾（隱藏共用）。最多 32 個字元。</translation>
    </message>
    <message>
        <source>The path below the shared folder is longer than 96 characters. Choose a Save In folder closer to the shared folder.</source>
        <comment>2101</comment>
        <translation>共用資料夾下的路徑超過 96 個字元。請選擇較接近共用資料夾的儲存位置資料夾。</translation>
    </message>
    <message>
        <source>Scanning to this computer needs Samba: install the samba package.</source>
        <comment>2102</comment>
        <translation>掃描至此電腦需要 Samba：請安裝 samba 套件。</translation>
    </message>
    <message>
        <source>Samba does not let users share folders on this computer (usershare path and usershare max shares in smb.conf).</source>
        <comment>2103</comment>
        <translation>Samba 不允許使用者在此電腦上共用資料夾（smb.conf 中的 usershare path 和 usershare max shares）。</translation>
    </message>
    <message>
        <source>The sharing helper (abe-scanshare-helper with pkexec) is not installed.</source>
        <comment>2104</comment>
        <translation>未安裝共用輔助程式（abe-scanshare-helper 搭配 pkexec）。</translation>
    </message>
    <message>
        <source>The shares of this computer cannot be read. Install the sharing helper, or add yourself to the group sambashare (sudo usermod -aG sambashare $USER) and log in again.</source>
        <comment>2105</comment>
        <translation>無法讀取此電腦的共用。請安裝共用輔助程式，或將自己加入 sambashare 群組（sudo usermod -aG sambashare $USER）後重新登入。</translation>
    </message>
    <message>
        <source>Samba gives every connection guest rights (guest only), so a share for the Scan Service User would not be protected.</source>
        <comment>2106</comment>
        <translation>Samba 給予每個連線訪客權限（guest only），因此掃描服務使用者的共用將不受保護。</translation>
    </message>
    <message>
        <source>Row %d cannot be read: it holds a NUL character, text that is not UTF-8, or a quote that is not closed.</source>
        <comment>2200</comment>
        <translation>無法讀取第 %d 列：其中含有 NUL 字元、非 UTF-8 的文字，或未關閉的引號。</translation>
    </message>
    <message>
        <source>The connection to the device was lost while saving, and the device cannot be read now.
Whether the address book was saved is not known. Use Check for Updated Information before saving again.</source>
        <comment>2201</comment>
        <translation>儲存時與裝置的連線中斷，目前無法讀取裝置。
無法得知通訊錄是否已儲存。再次儲存前，請使用「檢查更新的資訊」。</translation>
    </message>
    <message>
        <source>The connection to the device was lost while saving, and the device has not saved the address book as sent.
The device now holds %d fax entries, %d e-mail entries and %d server entries. Your changes are kept on this PC; save again to write them to the device.</source>
        <comment>2202</comment>
        <translation>儲存時與裝置的連線中斷，裝置未儲存傳送的通訊錄。
裝置目前有 %d 筆傳真項目、%d 筆電子郵件項目和 %d 筆伺服器項目。您的變更保留在此電腦上；請再次儲存以寫入裝置。</translation>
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
        <translation>用法：abe-cli COMMAND [OPTIONS] [ARGUMENTS]

從命令列和指令碼操作 ZP-DN41 裝置的通訊錄。

命令：
  search      在網路上尋找裝置（SNMP）
  read        將裝置的印表機通訊錄儲存為備份檔案
  export      將傳真、電子郵件或 PC 傳真項目匯出為 CSV 檔案
  diff        顯示將通訊錄檔案寫入裝置會變更的內容
  apply       使裝置的通訊錄與通訊錄檔案相同
  distribute  將通訊錄檔案寫入清冊中的每台裝置

每個命令都接受 --help 和 --json。結束狀態：0 完成且未變更，
2 完成且有變更（或將會變更，或有差異），1 失敗。
密碼只從僅限擁有者讀取的檔案或環境變數讀取，
絕不從命令列讀取。</translation>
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
        <translation>用法：abe-cli search [--subnet ADDRESS] [--time SECONDS] [--community NAME] [--snmp-port PORT] [--json]

以 SNMP 搜尋尋找裝置，並列出其位址、名稱和位置。

選項：
  --subnet ADDRESS    要查詢的廣播或裝置位址（IPv4 或 IPv6）；
                      未指定時查詢整個本機網路
  --time SECONDS      搜尋時間，1-60（預設 4）
  --community NAME    SNMP 社群名稱（預設 public）
  --snmp-port PORT    裝置 SNMP 代理程式的 UDP 連接埠（預設 161）
  --json              在 stdout 輸出一個 JSON 物件
結束狀態：0，或無法執行搜尋時為 1。</translation>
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
        <translation>用法：abe-cli read DEVICE -o FILE [--password-file FILE | --password-env VAR] [--json]

讀取 DEVICE 的印表機通訊錄並儲存為備份檔案（*.sbk），
可供 apply、diff 和 distribute 使用。讀取完整個通訊錄後
才會寫入檔案。

DEVICE 為 IPv4 位址、IPv6 位址（以方括號括住並附連接埠）、主機
名稱（皆可附加 :PORT），或 &quot;usb&quot;。

選項：
  -o, --output FILE        要寫入的備份檔案
  --password-file FILE     裝置密碼：FILE 的第一行（模式 600）
  --password-env VAR       裝置密碼：環境變數 VAR
  --json                   在 stdout 輸出一個 JSON 物件
結束狀態：0 完成，1 失敗。</translation>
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
        <translation>用法：abe-cli export SOURCE --kind fax|email|pcfax -o FILE.csv [--password-file FILE | --password-env VAR] [--json]

將傳真項目、電子郵件項目或 PC 傳真項目匯出為 CSV 檔案。
SOURCE 為裝置（與 read 相同）、備份檔案（*.sbk），或 pcfax 時為 PC 傳真
通訊錄檔案（*.sad）。

選項：
  --kind fax|email|pcfax   要匯出的內容
  -o, --output FILE        要寫入的 CSV 檔案
  --password-file FILE     裝置密碼：FILE 的第一行（模式 600）
  --password-env VAR       裝置密碼：環境變數 VAR
  --json                   在 stdout 輸出一個 JSON 物件
結束狀態：0 完成，1 失敗。</translation>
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
        <translation>用法：abe-cli diff DEVICE FILE [--password-file FILE | --password-env VAR] [--json]

顯示將備份 FILE 寫入 DEVICE 會變更的內容：依類型列出新增、變更和
移除的項目與群組。不會寫入任何內容。

選項：
  --password-file FILE     裝置密碼：FILE 的第一行（模式 600）
  --password-env VAR       裝置密碼：環境變數 VAR
  --json                   在 stdout 輸出一個 JSON 物件
結束狀態：0 無差異，2 有差異，1 失敗。</translation>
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
        <translation>用法：abe-cli apply DEVICE FILE [--check] [--diff] [--backup-dir DIR] [--password-file FILE | --password-env VAR] [--json]

使 DEVICE 的印表機通訊錄與備份 FILE 相同。已保有該通訊錄的
裝置不會寫入。變更前會將裝置的通訊錄保留為
備份檔案。

選項：
  --check                  不變更任何內容；報告將會變更的內容
  --diff                   顯示變更前後的項目
  --backup-dir DIR         變更前備份的存放位置（預設：編輯器的
                           裝置備份，每台裝置保留最新 10 份）
  --password-file FILE     裝置密碼：FILE 的第一行（模式 600）
  --password-env VAR       裝置密碼：環境變數 VAR
  --json                   在 stdout 輸出一個 JSON 物件
結束狀態：0 未變更，2 已變更（或使用 --check 時將會變更），1 失敗。</translation>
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
        <translation>用法：abe-cli distribute FILE --inventory INVENTORY [--forks N] [--retry-failed] [--state FILE] [--limit HOSTS] [--check] [--backup-dir DIR] [--no-progress] [--json]

將備份 FILE 同時寫入 INVENTORY 中的每台裝置，並逐台報告：
ok（已保有該通訊錄）、changed（已變更）或 failed（失敗及原因）。
會先讀取每台裝置；已保有該通訊錄的裝置不會寫入，
未保有的裝置則在寫入前將其通訊錄保留為備份。

INVENTORY 為每行一個裝置位址的檔案，或 Ansible 清冊
（INI 或 YAML 主機清單）。每個主機或群組可用變數 abe_password_file 或
abe_password_env 提供裝置密碼，abe_panel_lock_file 或
abe_panel_lock_env 提供面板鎖定密碼（四位數字）；主機名稱不是位址時，
abe_address 或 ansible_host 提供位址。密碼檔案必須
僅限擁有者讀取。

選項：
  -i, --inventory FILE     裝置清冊
  -f, --forks N            同時處理的裝置數，1-1024（預設 128）
  --retry-failed           只寫入上次失敗的裝置
  --state FILE             每次執行結果的保存位置
                           （預設 ~/.local/state/abe-cli/）
  --limit HOST[,HOST...]   只處理清冊中的這些主機
  --check                  不變更任何內容；報告哪些裝置將會變更
  --backup-dir DIR         變更前備份的存放位置
  --no-progress            不在終端機顯示進度列
  --json                   在 stdout 輸出一個 JSON 物件
結束狀態：0 所有裝置正常，2 部分已變更且無失敗，1 有裝置失敗
或輸入遭拒。</translation>
    </message>
    <message>
        <source>unknown command: %s</source>
        <comment>2410</comment>
        <translation>未知的命令：%s</translation>
    </message>
    <message>
        <source>unknown option: %s</source>
        <comment>2411</comment>
        <translation>未知的選項：%s</translation>
    </message>
    <message>
        <source>option %s needs a value</source>
        <comment>2412</comment>
        <translation>選項 %s 需要一個值</translation>
    </message>
    <message>
        <source>missing argument: %s</source>
        <comment>2413</comment>
        <translation>缺少引數：%s</translation>
    </message>
    <message>
        <source>unexpected argument: %s</source>
        <comment>2414</comment>
        <translation>非預期的引數：%s</translation>
    </message>
    <message>
        <source>option %s takes no value</source>
        <comment>2415</comment>
        <translation>選項 %s 不接受值</translation>
    </message>
    <message>
        <source>--forks takes a number from 1 to 1024</source>
        <comment>2416</comment>
        <translation>--forks 需要 1 到 1024 的數字</translation>
    </message>
    <message>
        <source>--time takes a number of seconds from 1 to 60</source>
        <comment>2417</comment>
        <translation>--time 需要 1 到 60 的秒數</translation>
    </message>
    <message>
        <source>--subnet is not a valid IPv4 or IPv6 address: %s</source>
        <comment>2418</comment>
        <translation>--subnet 不是有效的 IPv4 或 IPv6 位址：%s</translation>
    </message>
    <message>
        <source>--kind takes fax, email or pcfax</source>
        <comment>2419</comment>
        <translation>--kind 只接受 fax、email 或 pcfax</translation>
    </message>
    <message>
        <source>not a device address: %s</source>
        <comment>2420</comment>
        <translation>不是裝置位址：%s</translation>
    </message>
    <message>
        <source>%s: passwords are not taken from the command line; use --password-file or --password-env (or the inventory's abe_*_file / abe_*_env)</source>
        <comment>2421</comment>
        <translation>%s：不接受從命令列提供密碼；請使用 --password-file 或 --password-env（或清冊的 abe_*_file / abe_*_env）</translation>
    </message>
    <message>
        <source>--snmp-port takes a port number from 1 to 65535</source>
        <comment>2422</comment>
        <translation>--snmp-port 需要 1 到 65535 的連接埠號碼</translation>
    </message>
    <message>
        <source>Try 'abe-cli --help' or 'abe-cli COMMAND --help'.</source>
        <comment>2423</comment>
        <translation>請執行 'abe-cli --help' 或 'abe-cli COMMAND --help'。</translation>
    </message>
    <message>
        <source>password file %s does not exist</source>
        <comment>2430</comment>
        <translation>密碼檔案 %s 不存在</translation>
    </message>
    <message>
        <source>password file %s is refused: other users can read or change it (mode %s); make it readable by its owner only (chmod 600)</source>
        <comment>2431</comment>
        <translation>密碼檔案 %s 遭拒：其他使用者可以讀取或變更它（模式 %s）；請設為僅限擁有者讀取（chmod 600）</translation>
    </message>
    <message>
        <source>password file %s cannot be read</source>
        <comment>2432</comment>
        <translation>無法讀取密碼檔案 %s</translation>
    </message>
    <message>
        <source>password file %s is empty</source>
        <comment>2433</comment>
        <translation>密碼檔案 %s 是空的</translation>
    </message>
    <message>
        <source>environment variable %s is not set or is empty</source>
        <comment>2434</comment>
        <translation>環境變數 %s 未設定或為空</translation>
    </message>
    <message>
        <source>the panel lock password from %s is not four digits</source>
        <comment>2435</comment>
        <translation>來自 %s 的面板鎖定密碼不是四位數字</translation>
    </message>
    <message>
        <source>password file %s is not a regular file</source>
        <comment>2436</comment>
        <translation>密碼檔案 %s 不是一般檔案</translation>
    </message>
    <message>
        <source>inventory %s cannot be read</source>
        <comment>2440</comment>
        <translation>無法讀取清冊 %s</translation>
    </message>
    <message>
        <source>inventory %s, line %s: %s</source>
        <comment>2441</comment>
        <translation>清冊 %s，第 %s 行：%s</translation>
    </message>
    <message>
        <source>not a device address: %s</source>
        <comment>2442</comment>
        <translation>不是裝置位址：%s</translation>
    </message>
    <message>
        <source>not a variable (NAME=VALUE): %s</source>
        <comment>2443</comment>
        <translation>不是變數（NAME=VALUE）：%s</translation>
    </message>
    <message>
        <source>unknown setting %s</source>
        <comment>2444</comment>
        <translation>未知的設定 %s</translation>
    </message>
    <message>
        <source>%s would keep a secret in the inventory; use %s_file or %s_env</source>
        <comment>2445</comment>
        <translation>%s 會將機密保存在清冊中；請使用 %s_file 或 %s_env</translation>
    </message>
    <message>
        <source>not understood in a host list: %s</source>
        <comment>2446</comment>
        <translation>主機清單中無法解讀：%s</translation>
    </message>
    <message>
        <source>inventory %s lists no devices</source>
        <comment>2447</comment>
        <translation>清冊 %s 未列出任何裝置</translation>
    </message>
    <message>
        <source>a quote is not closed</source>
        <comment>2448</comment>
        <translation>引號未關閉</translation>
    </message>
    <message>
        <source>not a section header ([group], [group:vars], [group:children]): %s</source>
        <comment>2449</comment>
        <translation>不是區段標頭（[group]、[group:vars]、[group:children]）：%s</translation>
    </message>
    <message>
        <source>indentation: use spaces and nest mappings consistently</source>
        <comment>2450</comment>
        <translation>縮排：請使用空格，並一致地巢狀對應</translation>
    </message>
    <message>
        <source>unknown device %s: it is not in the inventory %s</source>
        <comment>2451</comment>
        <translation>未知的裝置 %s：不在清冊 %s 中</translation>
    </message>
    <message>
        <source>book file %s does not exist</source>
        <comment>2460</comment>
        <translation>通訊錄檔案 %s 不存在</translation>
    </message>
    <message>
        <source>book file %s is damaged or is not an address book backup; nothing was written</source>
        <comment>2461</comment>
        <translation>通訊錄檔案 %s 已損毀或不是通訊錄備份；未寫入任何內容</translation>
    </message>
    <message>
        <source>cannot write %s</source>
        <comment>2462</comment>
        <translation>無法寫入 %s</translation>
    </message>
    <message>
        <source>PC Fax Address Book file %s cannot be read</source>
        <comment>2463</comment>
        <translation>無法讀取 PC 傳真通訊錄檔案 %s</translation>
    </message>
    <message>
        <source>%s: PC fax entries are exported from a PC Fax Address Book file (*.sad)</source>
        <comment>2464</comment>
        <translation>%s：PC 傳真項目需從 PC 傳真通訊錄檔案（*.sad）匯出</translation>
    </message>
    <message>
        <source>no answer from the device (check the address, the power and the network)</source>
        <comment>2470</comment>
        <translation>裝置沒有回應（請檢查位址、電源和網路）</translation>
    </message>
    <message>
        <source>the device asks for its password; give it with --password-file or --password-env (inventory: abe_password_file or abe_password_env)</source>
        <comment>2471</comment>
        <translation>裝置要求輸入密碼；請以 --password-file 或 --password-env 提供（清冊：abe_password_file 或 abe_password_env）</translation>
    </message>
    <message>
        <source>the device did not accept the password</source>
        <comment>2472</comment>
        <translation>裝置未接受密碼</translation>
    </message>
    <message>
        <source>the scanner of the device is in use; try again later</source>
        <comment>2473</comment>
        <translation>裝置的掃描器使用中；請稍後再試</translation>
    </message>
    <message>
        <source>the address book is in use on the device; try again later</source>
        <comment>2474</comment>
        <translation>裝置上的通訊錄使用中；請稍後再試</translation>
    </message>
    <message>
        <source>the device sent damaged data</source>
        <comment>2475</comment>
        <translation>裝置傳送了損毀的資料</translation>
    </message>
    <message>
        <source>saved, except fax entries held by delayed-start faxes; try again after they are sent</source>
        <comment>2476</comment>
        <translation>已儲存，但延遲傳送傳真所使用的傳真項目除外；請在傳真送出後再試</translation>
    </message>
    <message>
        <source>reading the device failed (%s)</source>
        <comment>2477</comment>
        <translation>讀取裝置失敗（%s）</translation>
    </message>
    <message>
        <source>writing the device failed (%s)</source>
        <comment>2478</comment>
        <translation>寫入裝置失敗（%s）</translation>
    </message>
    <message>
        <source>the device did not accept the panel lock password</source>
        <comment>2479</comment>
        <translation>裝置未接受面板鎖定密碼</translation>
    </message>
    <message>
        <source>the device cannot be reached</source>
        <comment>2480</comment>
        <translation>無法連線到裝置</translation>
    </message>
    <message>
        <source>the book does not fit the device's limits; nothing was saved</source>
        <comment>2481</comment>
        <translation>通訊錄超出裝置的限制；未儲存任何內容</translation>
    </message>
    <message>
        <source>not written: its book could not be backed up in %s</source>
        <comment>2482</comment>
        <translation>未寫入：無法將其通訊錄備份到 %s</translation>
    </message>
    <message>
        <source>an entry of the book cannot be converted</source>
        <comment>2483</comment>
        <translation>通訊錄中有項目無法轉換</translation>
    </message>
    <message>
        <source>%s: unchanged</source>
        <comment>2500</comment>
        <translation>%s：未變更</translation>
    </message>
    <message>
        <source>%s: changed</source>
        <comment>2501</comment>
        <translation>%s：已變更</translation>
    </message>
    <message>
        <source>%s: would change</source>
        <comment>2502</comment>
        <translation>%s：將會變更</translation>
    </message>
    <message>
        <source>saved %s (%s entries and groups)</source>
        <comment>2503</comment>
        <translation>已儲存 %s（%s 筆項目和群組）</translation>
    </message>
    <message>
        <source>exported %s entries to %s</source>
        <comment>2504</comment>
        <translation>已匯出 %s 筆項目至 %s</translation>
    </message>
    <message>
        <source>no difference</source>
        <comment>2505</comment>
        <translation>沒有差異</translation>
    </message>
    <message>
        <source>added</source>
        <comment>2506</comment>
        <translation>新增</translation>
    </message>
    <message>
        <source>changed</source>
        <comment>2507</comment>
        <translation>變更</translation>
    </message>
    <message>
        <source>removed</source>
        <comment>2508</comment>
        <translation>移除</translation>
    </message>
    <message>
        <source>fax entries</source>
        <comment>2510</comment>
        <translation>傳真項目</translation>
    </message>
    <message>
        <source>fax groups</source>
        <comment>2511</comment>
        <translation>傳真群組</translation>
    </message>
    <message>
        <source>e-mail entries</source>
        <comment>2512</comment>
        <translation>電子郵件項目</translation>
    </message>
    <message>
        <source>e-mail groups</source>
        <comment>2513</comment>
        <translation>電子郵件群組</translation>
    </message>
    <message>
        <source>server entries</source>
        <comment>2514</comment>
        <translation>伺服器項目</translation>
    </message>
    <message>
        <source>e-mail message</source>
        <comment>2515</comment>
        <translation>電子郵件訊息</translation>
    </message>
    <message>
        <source>%s ok, %s changed, %s failed</source>
        <comment>2516</comment>
        <translation>%s 正常，%s 已變更，%s 失敗</translation>
    </message>
    <message>
        <source>backup of the earlier book: %s</source>
        <comment>2517</comment>
        <translation>先前通訊錄的備份：%s</translation>
    </message>
    <message>
        <source>no device failed last time; nothing to retry</source>
        <comment>2518</comment>
        <translation>上次沒有失敗的裝置；無需重試</translation>
    </message>
    <message>
        <source>no outcome of an earlier run in %s; run without --retry-failed first</source>
        <comment>2519</comment>
        <translation>%s 中沒有先前執行的結果；請先在不使用 --retry-failed 的情況下執行</translation>
    </message>
    <message>
        <source>the last run (%s) sent another book; run without --retry-failed</source>
        <comment>2520</comment>
        <translation>上次執行（%s）傳送的是另一本通訊錄；請在不使用 --retry-failed 的情況下執行</translation>
    </message>
    <message>
        <source>the state file %s is damaged; run without --retry-failed</source>
        <comment>2521</comment>
        <translation>狀態檔案 %s 已損毀；請在不使用 --retry-failed 的情況下執行</translation>
    </message>
    <message>
        <source>no devices found</source>
        <comment>2522</comment>
        <translation>找不到裝置</translation>
    </message>
    <message>
        <source>Address                                  Name                      Location</source>
        <comment>2523</comment>
        <translation>位址                                     名稱                      位置</translation>
    </message>
    <message>
        <source>cannot write the state file %s</source>
        <comment>2524</comment>
        <translation>無法寫入狀態檔案 %s</translation>
    </message>
    <message>
        <source>the discovery module cannot be loaded</source>
        <comment>2525</comment>
        <translation>無法載入搜尋模組</translation>
    </message>
    <message>
        <source>%s: ok</source>
        <comment>2526</comment>
        <translation>%s：正常</translation>
    </message>
    <message>
        <source>%s: failed: %s</source>
        <comment>2527</comment>
        <translation>%s：失敗：%s</translation>
    </message>
    <message>
        <source>%s: changed</source>
        <comment>2528</comment>
        <translation>%s：已變更</translation>
    </message>
    <message>
        <source>%s/%s devices</source>
        <comment>2529</comment>
        <translation>%s/%s 台裝置</translation>
    </message>
    <message>
        <source>abe-cli: %s</source>
        <comment>2530</comment>
        <translation>abe-cli: %s</translation>
    </message>
    <message>
        <source>%s device(s) found</source>
        <comment>2531</comment>
        <translation>找到 %s 台裝置</translation>
    </message>
    <message>
        <source>%s: differs</source>
        <comment>2532</comment>
        <translation>%s：有差異</translation>
    </message>
    <message>
        <source>%s/%s s</source>
        <comment>2533</comment>
        <translation>%s/%s s</translation>
    </message>
    <message>
        <source>Reading the address book from %s…</source>
        <comment>2600</comment>
        <translation>正在從 %s 讀取通訊錄…</translation>
    </message>
    <message>
        <source>Saving the address book to %s…</source>
        <comment>2601</comment>
        <translation>正在將通訊錄儲存到 %s…</translation>
    </message>
    <message>
        <source>ZP-DN41 at %s</source>
        <comment>2606</comment>
        <translation>位於 %s 的 ZP-DN41</translation>
    </message>
    <message>
        <source>ZP-DN41 on the USB cable</source>
        <comment>2607</comment>
        <translation>以 USB 纜線連接的 ZP-DN41</translation>
    </message>
    <message>
        <source>Read from %s, %s</source>
        <comment>2608</comment>
        <translation>已從 %s 讀取，%s</translation>
    </message>
    <message>
        <source>Saved to %s, %s</source>
        <comment>2609</comment>
        <translation>已儲存到 %s，%s</translation>
    </message>
    <message>
        <source>Could not read from %s, %s</source>
        <comment>2610</comment>
        <translation>無法從 %s 讀取，%s</translation>
    </message>
    <message>
        <source>Could not save to %s, %s</source>
        <comment>2611</comment>
        <translation>無法儲存到 %s，%s</translation>
    </message>
    <message>
        <source>The address book was not saved to the device, because a backup of the address book the device holds now could not be kept in your data folder.
Check the free disk space, or turn off the backups before saving in Environmental Settings.</source>
        <comment>2613</comment>
        <translation>由於無法將裝置目前通訊錄的備份保存在您的資料資料夾中，通訊錄未儲存到裝置。
請檢查可用磁碟空間，或在環境設定中關閉儲存前備份。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>2614</comment>
        <translation>取消</translation>
    </message>
    <message>
        <source>Changes to Save</source>
        <comment>2620</comment>
        <translation>要儲存的變更</translation>
    </message>
    <message>
        <source>Saving changes the address book of %s as follows:</source>
        <comment>2621</comment>
        <translation>儲存後，%s 的通訊錄將變更如下：</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <comment>2622</comment>
        <translation>儲存(&amp;S)</translation>
    </message>
    <message>
        <source>Fax entries</source>
        <comment>2623</comment>
        <translation>傳真項目</translation>
    </message>
    <message>
        <source>Fax groups</source>
        <comment>2624</comment>
        <translation>傳真群組</translation>
    </message>
    <message>
        <source>E-mail entries</source>
        <comment>2625</comment>
        <translation>電子郵件項目</translation>
    </message>
    <message>
        <source>E-mail groups</source>
        <comment>2626</comment>
        <translation>電子郵件群組</translation>
    </message>
    <message>
        <source>Server entries</source>
        <comment>2627</comment>
        <translation>伺服器項目</translation>
    </message>
    <message>
        <source>E-mail message settings</source>
        <comment>2628</comment>
        <translation>電子郵件訊息設定</translation>
    </message>
    <message>
        <source>PC fax entries</source>
        <comment>2629</comment>
        <translation>PC 傳真項目</translation>
    </message>
    <message>
        <source>PC fax groups</source>
        <comment>2630</comment>
        <translation>PC 傳真群組</translation>
    </message>
    <message>
        <source>added</source>
        <comment>2631</comment>
        <translation>新增</translation>
    </message>
    <message>
        <source>changed</source>
        <comment>2632</comment>
        <translation>變更</translation>
    </message>
    <message>
        <source>removed</source>
        <comment>2633</comment>
        <translation>移除</translation>
    </message>
    <message>
        <source>%s: %d added, %d changed, %d removed</source>
        <comment>2634</comment>
        <translation>%s：新增 %d，變更 %d，移除 %d</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>2640</comment>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Fax number</source>
        <comment>2641</comment>
        <translation>傳真號碼</translation>
    </message>
    <message>
        <source>E-mail address</source>
        <comment>2642</comment>
        <translation>電子郵件地址</translation>
    </message>
    <message>
        <source>Members</source>
        <comment>2643</comment>
        <translation>成員</translation>
    </message>
    <message>
        <source>Server type</source>
        <comment>2644</comment>
        <translation>伺服器類型</translation>
    </message>
    <message>
        <source>Server name</source>
        <comment>2645</comment>
        <translation>伺服器名稱</translation>
    </message>
    <message>
        <source>Port</source>
        <comment>2646</comment>
        <translation>連接埠</translation>
    </message>
    <message>
        <source>Login name</source>
        <comment>2647</comment>
        <translation>登入名稱</translation>
    </message>
    <message>
        <source>Login password</source>
        <comment>2648</comment>
        <translation>登入密碼</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>2649</comment>
        <translation>資料夾</translation>
    </message>
    <message>
        <source>Share name</source>
        <comment>2650</comment>
        <translation>共用名稱</translation>
    </message>
    <message>
        <source>Company</source>
        <comment>2651</comment>
        <translation>公司</translation>
    </message>
    <message>
        <source>Note</source>
        <comment>2652</comment>
        <translation>備註</translation>
    </message>
    <message>
        <source>Communication mode</source>
        <comment>2653</comment>
        <translation>通訊模式</translation>
    </message>
    <message>
        <source>Updated</source>
        <comment>2654</comment>
        <translation>更新日期</translation>
    </message>
    <message>
        <source>Subject</source>
        <comment>2655</comment>
        <translation>主旨</translation>
    </message>
    <message>
        <source>Message</source>
        <comment>2656</comment>
        <translation>訊息</translation>
    </message>
    <message>
        <source>Other data</source>
        <comment>2657</comment>
        <translation>其他資料</translation>
    </message>
    <message>
        <source>Restore from a Backup</source>
        <comment>2660</comment>
        <translation>從備份還原</translation>
    </message>
    <message>
        <source>Backups kept before each save to a device (newest first):</source>
        <comment>2661</comment>
        <translation>每次儲存到裝置前保留的備份（最新的在前）：</translation>
    </message>
    <message>
        <source>Device</source>
        <comment>2662</comment>
        <translation>裝置</translation>
    </message>
    <message>
        <source>Kept on</source>
        <comment>2663</comment>
        <translation>保存日期</translation>
    </message>
    <message>
        <source>&amp;Other File...</source>
        <comment>2664</comment>
        <translation>其他檔案(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <comment>2665</comment>
        <translation>還原(&amp;R)</translation>
    </message>
    <message>
        <source>Before saving to the device</source>
        <comment>2670</comment>
        <translation>儲存到裝置之前</translation>
    </message>
    <message>
        <source>&amp;Show the changes and ask before saving</source>
        <comment>2671</comment>
        <translation>顯示變更並在儲存前詢問(&amp;A)</translation>
    </message>
    <message>
        <source>Show the changes and ask before &amp;distributing</source>
        <comment>2672</comment>
        <translation>顯示變更並在分送前詢問(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Keep a backup of the device's address book</source>
        <comment>2673</comment>
        <translation>保留裝置通訊錄的備份(&amp;K)</translation>
    </message>
    <message>
        <source>Backups kept per device:</source>
        <comment>2674</comment>
        <translation>每台裝置保留的備份數：</translation>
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
        <translation>未傳送：無法讀取通訊錄以進行備份</translation>
    </message>
    <message>
        <source>Not sent: no backup could be kept in your data folder</source>
        <comment>2695</comment>
        <translation>未傳送：無法在您的資料資料夾中保留備份</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <comment>2700</comment>
        <translation>搜尋(&amp;S)</translation>
    </message>
    <message>
        <source>The help page could not be opened: no web browser or program for web pages is set up.</source>
        <comment>2701</comment>
        <translation>無法開啟說明頁面：未設定網頁瀏覽器或開啟網頁的程式。</translation>
    </message>
    <message>
        <source>%s: %s</source>
        <comment>2702</comment>
        <translation>%s: %s</translation>
    </message>
    <message>
        <source>not a PC Fax Address Book file</source>
        <comment>2703</comment>
        <translation>不是 PC 傳真通訊錄檔案</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <comment>2704</comment>
        <translation>無法讀取檔案</translation>
    </message>
    <message>
        <source>no such file</source>
        <comment>2705</comment>
        <translation>檔案不存在</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <comment>2706</comment>
        <translation>無法寫入檔案</translation>
    </message>
    <message>
        <source>Add %s</source>
        <comment>2710</comment>
        <translation>新增 %s</translation>
    </message>
    <message>
        <source>Delete %s</source>
        <comment>2711</comment>
        <translation>刪除 %s</translation>
    </message>
    <message>
        <source>Change %s</source>
        <comment>2712</comment>
        <translation>變更 %s</translation>
    </message>
    <message>
        <source>1 Entry</source>
        <comment>2713</comment>
        <translation>1 筆項目</translation>
    </message>
    <message>
        <source>%s Entries</source>
        <comment>2714</comment>
        <translation>%s 筆項目</translation>
    </message>
    <message>
        <source>1 Group</source>
        <comment>2715</comment>
        <translation>1 個群組</translation>
    </message>
    <message>
        <source>%s Groups</source>
        <comment>2716</comment>
        <translation>%s 個群組</translation>
    </message>
    <message>
        <source>%s Entries and Groups</source>
        <comment>2717</comment>
        <translation>%s 筆項目和群組</translation>
    </message>
    <message>
        <source>%s (%s)</source>
        <comment>2718</comment>
        <translation>%s (%s)</translation>
    </message>
    <message>
        <source>PC Fax</source>
        <comment>2719</comment>
        <translation>PC 傳真</translation>
    </message>
    <message>
        <source>Printer</source>
        <comment>2720</comment>
        <translation>印表機</translation>
    </message>
    <message>
        <source>PC Fax and Printer</source>
        <comment>2721</comment>
        <translation>PC 傳真和印表機</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <comment>2800</comment>
        <translation>未匯入任何項目。</translation>
    </message>
    <message>
        <source>Import finished.</source>
        <comment>2801</comment>
        <translation>匯入完成。</translation>
    </message>
    <message>
        <source>Added to the PC Fax Address Book: %d</source>
        <comment>2802</comment>
        <translation>已新增至 PC 傳真通訊錄：%d</translation>
    </message>
    <message>
        <source>Added to the fax entries of the Printer Address Book: %d</source>
        <comment>2803</comment>
        <translation>已新增至印表機通訊錄的傳真項目：%d</translation>
    </message>
    <message>
        <source>Added to the e-mail entries of the Printer Address Book: %d</source>
        <comment>2804</comment>
        <translation>已新增至印表機通訊錄的電子郵件項目：%d</translation>
    </message>
    <message>
        <source>Replaced (same name and number or address): %d</source>
        <comment>2805</comment>
        <translation>已取代（名稱和號碼或地址相同）：%d</translation>
    </message>
    <message>
        <source>Not imported, already in the book (same name and number or address): %d</source>
        <comment>2806</comment>
        <translation>未匯入，通訊錄中已存在（名稱和號碼或地址相同）：%d</translation>
    </message>
    <message>
        <source>Skipped: %d</source>
        <comment>2807</comment>
        <translation>已略過：%d</translation>
    </message>
    <message>
        <source>Line %d, %s: %s</source>
        <comment>2808</comment>
        <translation>第 %d 行，%s：%s</translation>
    </message>
    <message>
        <source>... and %d more.</source>
        <comment>2809</comment>
        <translation>... 還有 %d 項。</translation>
    </message>
    <message>
        <source>the card has no END:VCARD line</source>
        <comment>2820</comment>
        <translation>名片沒有 END:VCARD 行</translation>
    </message>
    <message>
        <source>it uses the unknown encoding %s</source>
        <comment>2821</comment>
        <translation>使用了未知的編碼 %s</translation>
    </message>
    <message>
        <source>it uses the unknown character set %s</source>
        <comment>2822</comment>
        <translation>使用了未知的字元集 %s</translation>
    </message>
    <message>
        <source>a quoted field is not closed</source>
        <comment>2823</comment>
        <translation>加上引號的欄位未關閉</translation>
    </message>
    <message>
        <source>the row has %s fields, more than its header</source>
        <comment>2824</comment>
        <translation>該列有 %s 個欄位，多於標題列</translation>
    </message>
    <message>
        <source>it has no name</source>
        <comment>2825</comment>
        <translation>沒有名稱</translation>
    </message>
    <message>
        <source>the name has characters the device cannot store</source>
        <comment>2826</comment>
        <translation>名稱含有裝置無法儲存的字元</translation>
    </message>
    <message>
        <source>it has no fax number</source>
        <comment>2827</comment>
        <translation>沒有傳真號碼</translation>
    </message>
    <message>
        <source>the fax number %s has characters the device cannot store</source>
        <comment>2828</comment>
        <translation>傳真號碼 %s 含有裝置無法儲存的字元</translation>
    </message>
    <message>
        <source>the fax number %s is longer than 50 characters</source>
        <comment>2829</comment>
        <translation>傳真號碼 %s 超過 50 個字元</translation>
    </message>
    <message>
        <source>it has no e-mail address</source>
        <comment>2830</comment>
        <translation>沒有電子郵件地址</translation>
    </message>
    <message>
        <source>the e-mail address %s is not valid</source>
        <comment>2831</comment>
        <translation>電子郵件地址 %s 無效</translation>
    </message>
    <message>
        <source>the e-mail address %s is longer than 64 characters</source>
        <comment>2832</comment>
        <translation>電子郵件地址 %s 超過 64 個字元</translation>
    </message>
    <message>
        <source>it has neither a fax number nor an e-mail address</source>
        <comment>2833</comment>
        <translation>既沒有傳真號碼也沒有電子郵件地址</translation>
    </message>
    <message>
        <source>the book is full</source>
        <comment>2834</comment>
        <translation>通訊錄已滿</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <comment>2840</comment>
        <translation>檔案是空的。</translation>
    </message>
    <message>
        <source>The file contains NUL bytes. It is not a text file, or it is UTF-16 text without a byte order mark.</source>
        <comment>2841</comment>
        <translation>檔案含有 NUL 位元組。它不是文字檔，或是沒有位元組順序標記的 UTF-16 文字。</translation>
    </message>
    <message>
        <source>The file is too large to import.</source>
        <comment>2842</comment>
        <translation>檔案太大，無法匯入。</translation>
    </message>
    <message>
        <source>The file is neither a vCard file nor a CSV file whose header row names contact fields.</source>
        <comment>2843</comment>
        <translation>檔案既不是 vCard 檔案，也不是標題列為聯絡人欄位的 CSV 檔案。</translation>
    </message>
    <message>
        <source>The import was cancelled. Nothing was changed.</source>
        <comment>2844</comment>
        <translation>已取消匯入。未變更任何內容。</translation>
    </message>
    <message>
        <source>There are no fax or e-mail entries in the shown book or the selection.</source>
        <comment>2845</comment>
        <translation>顯示的通訊錄或選取範圍中沒有傳真或電子郵件項目。</translation>
    </message>
    <message>
        <source>Import Contacts</source>
        <comment>2860</comment>
        <translation>匯入聯絡人</translation>
    </message>
    <message>
        <source>File:</source>
        <comment>2861</comment>
        <translation>檔案：</translation>
    </message>
    <message>
        <source>Format:</source>
        <comment>2862</comment>
        <translation>格式：</translation>
    </message>
    <message>
        <source>vCard</source>
        <comment>2863</comment>
        <translation>vCard</translation>
    </message>
    <message>
        <source>Outlook CSV</source>
        <comment>2864</comment>
        <translation>Outlook CSV</translation>
    </message>
    <message>
        <source>Google Contacts CSV</source>
        <comment>2865</comment>
        <translation>Google 聯絡人 CSV</translation>
    </message>
    <message>
        <source>Thunderbird CSV</source>
        <comment>2866</comment>
        <translation>Thunderbird CSV</translation>
    </message>
    <message>
        <source>CSV</source>
        <comment>2867</comment>
        <translation>CSV</translation>
    </message>
    <message>
        <source>Columns of the file</source>
        <comment>2868</comment>
        <translation>檔案的欄位</translation>
    </message>
    <message>
        <source>Column</source>
        <comment>2869</comment>
        <translation>欄位</translation>
    </message>
    <message>
        <source>Imported as</source>
        <comment>2870</comment>
        <translation>匯入為</translation>
    </message>
    <message>
        <source>Fax numbers go to:</source>
        <comment>2871</comment>
        <translation>傳真號碼匯入至：</translation>
    </message>
    <message>
        <source>Not imported</source>
        <comment>2872</comment>
        <translation>不匯入</translation>
    </message>
    <message>
        <source>Fax entries of the Printer Address Book</source>
        <comment>2873</comment>
        <translation>印表機通訊錄的傳真項目</translation>
    </message>
    <message>
        <source>PC Fax Address Book</source>
        <comment>2874</comment>
        <translation>PC 傳真通訊錄</translation>
    </message>
    <message>
        <source>E-mail addresses go to the e-mail entries of the Printer Address Book</source>
        <comment>2875</comment>
        <translation>電子郵件地址匯入至印表機通訊錄的電子郵件項目</translation>
    </message>
    <message>
        <source>Use another phone number when a contact has no fax number</source>
        <comment>2876</comment>
        <translation>聯絡人沒有傳真號碼時使用其他電話號碼</translation>
    </message>
    <message>
        <source>Entries with the same name and number or address:</source>
        <comment>2877</comment>
        <translation>名稱和號碼或地址相同的項目：</translation>
    </message>
    <message>
        <source>Skip</source>
        <comment>2878</comment>
        <translation>略過</translation>
    </message>
    <message>
        <source>Replace</source>
        <comment>2879</comment>
        <translation>取代</translation>
    </message>
    <message>
        <source>Preview: the first rows as they will be stored</source>
        <comment>2880</comment>
        <translation>預覽：前幾列儲存後的樣子</translation>
    </message>
    <message>
        <source>Book</source>
        <comment>2881</comment>
        <translation>通訊錄</translation>
    </message>
    <message>
        <source>Number / Address</source>
        <comment>2882</comment>
        <translation>號碼 / 地址</translation>
    </message>
    <message>
        <source>Result</source>
        <comment>2883</comment>
        <translation>結果</translation>
    </message>
    <message>
        <source>Added</source>
        <comment>2884</comment>
        <translation>已新增</translation>
    </message>
    <message>
        <source>Replaced</source>
        <comment>2885</comment>
        <translation>已取代</translation>
    </message>
    <message>
        <source>Already in the book</source>
        <comment>2886</comment>
        <translation>已在通訊錄中</translation>
    </message>
    <message>
        <source>Skipped: %s</source>
        <comment>2887</comment>
        <translation>已略過：%s</translation>
    </message>
    <message>
        <source>Importing contacts...</source>
        <comment>2888</comment>
        <translation>正在匯入聯絡人...</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <comment>2889</comment>
        <translation>匯入(&amp;I)</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <comment>2890</comment>
        <translation>編碼：</translation>
    </message>
    <message>
        <source>Contact files (*.vcf *.vcard *.csv *.txt);;vCard files (*.vcf *.vcard);;CSV files (*.csv *.txt);;All files (*)</source>
        <comment>2891</comment>
        <translation>聯絡人檔案 (*.vcf *.vcard *.csv *.txt);;vCard 檔案 (*.vcf *.vcard);;CSV 檔案 (*.csv *.txt);;所有檔案 (*)</translation>
    </message>
    <message>
        <source>vCard files (*.vcf)</source>
        <comment>2892</comment>
        <translation>vCard 檔案 (*.vcf)</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <comment>2893</comment>
        <translation>PDF 檔案 (*.pdf)</translation>
    </message>
    <message>
        <source>Entries to export or print</source>
        <comment>2894</comment>
        <translation>要匯出或列印的項目</translation>
    </message>
    <message>
        <source>The shown book (%d entries)</source>
        <comment>2895</comment>
        <translation>顯示的通訊錄（%d 筆項目）</translation>
    </message>
    <message>
        <source>The selected entries (%d)</source>
        <comment>2896</comment>
        <translation>選取的項目（%d）</translation>
    </message>
    <message>
        <source>contacts</source>
        <comment>2897</comment>
        <translation>聯絡人</translation>
    </message>
    <message>
        <source>address-book</source>
        <comment>2898</comment>
        <translation>通訊錄</translation>
    </message>
    <message>
        <source>Printed on %s</source>
        <comment>2899</comment>
        <translation>列印於 %s</translation>
    </message>
    <message>
        <source>(not imported)</source>
        <comment>2900</comment>
        <translation>（不匯入）</translation>
    </message>
    <message>
        <source>Display name</source>
        <comment>2901</comment>
        <translation>顯示名稱</translation>
    </message>
    <message>
        <source>First name</source>
        <comment>2902</comment>
        <translation>名字</translation>
    </message>
    <message>
        <source>Middle name</source>
        <comment>2903</comment>
        <translation>中間名</translation>
    </message>
    <message>
        <source>Last name</source>
        <comment>2904</comment>
        <translation>姓氏</translation>
    </message>
    <message>
        <source>Title</source>
        <comment>2905</comment>
        <translation>稱謂</translation>
    </message>
    <message>
        <source>Suffix</source>
        <comment>2906</comment>
        <translation>字尾</translation>
    </message>
    <message>
        <source>Company</source>
        <comment>2907</comment>
        <translation>公司</translation>
    </message>
    <message>
        <source>Business fax</source>
        <comment>2908</comment>
        <translation>公司傳真</translation>
    </message>
    <message>
        <source>Home fax</source>
        <comment>2909</comment>
        <translation>住家傳真</translation>
    </message>
    <message>
        <source>Other fax</source>
        <comment>2910</comment>
        <translation>其他傳真</translation>
    </message>
    <message>
        <source>Business phone</source>
        <comment>2911</comment>
        <translation>公司電話</translation>
    </message>
    <message>
        <source>Home phone</source>
        <comment>2912</comment>
        <translation>住家電話</translation>
    </message>
    <message>
        <source>Mobile phone</source>
        <comment>2913</comment>
        <translation>行動電話</translation>
    </message>
    <message>
        <source>Other phone</source>
        <comment>2914</comment>
        <translation>其他電話</translation>
    </message>
    <message>
        <source>E-mail address</source>
        <comment>2915</comment>
        <translation>電子郵件地址</translation>
    </message>
    <message>
        <source>Notes</source>
        <comment>2916</comment>
        <translation>備註</translation>
    </message>
    <message>
        <source>Categories</source>
        <comment>2917</comment>
        <translation>類別</translation>
    </message>
    <message>
        <source>Phone (kind in another column)</source>
        <comment>2918</comment>
        <translation>電話（類型在另一欄）</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>2919</comment>
        <translation>取消</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>2920</comment>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>UTF-8</source>
        <comment>2921</comment>
        <translation>UTF-8</translation>
    </message>
    <message>
        <source>UTF-8 with byte order mark</source>
        <comment>2922</comment>
        <translation>UTF-8（含位元組順序標記）</translation>
    </message>
    <message>
        <source>UTF-16 little-endian</source>
        <comment>2923</comment>
        <translation>UTF-16 小端序</translation>
    </message>
    <message>
        <source>UTF-16 big-endian</source>
        <comment>2924</comment>
        <translation>UTF-16 大端序</translation>
    </message>
    <message>
        <source>Windows-1252</source>
        <comment>2925</comment>
        <translation>Windows-1252</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <comment>3150</comment>
        <translation>磁碟已滿</translation>
    </message>
    <message>
        <source>the folder cannot be written to</source>
        <comment>3151</comment>
        <translation>無法寫入資料夾</translation>
    </message>
    <message>
        <source>no such folder</source>
        <comment>3152</comment>
        <translation>資料夾不存在</translation>
    </message>
    <message>
        <source>not a backup file of the Printer Address Book</source>
        <comment>3153</comment>
        <translation>不是印表機通訊錄的備份檔案</translation>
    </message>
    <message>
        <source>and %d more devices</source>
        <comment>3200</comment>
        <translation>及其他 %d 台裝置</translation>
    </message>
    <message>
        <source>Changes to Distribute</source>
        <comment>3201</comment>
        <translation>要分送的變更</translation>
    </message>
    <message>
        <source>The address book to distribute differs from the one in %s as follows:</source>
        <comment>3202</comment>
        <translation>要分送的通訊錄與 %s 的通訊錄差異如下：</translation>
    </message>
    <message>
        <source>Unable to create the Scan Service User.</source>
        <comment>11318</comment>
        <translation>無法建立掃描服務使用者。</translation>
    </message>
    <message>
        <source>Unable to share the folder.</source>
        <comment>11319</comment>
        <translation>無法共用資料夾。</translation>
    </message>
    <message>
        <source>Unable to disable folder sharing.</source>
        <comment>11332</comment>
        <translation>無法停用資料夾共用。</translation>
    </message>
    <message>
        <source>The folder sharing has been disabled.</source>
        <comment>11409</comment>
        <translation>已停用資料夾共用。</translation>
    </message>
    <message>
        <source>Account for the scanner to save the scanned images to PC</source>
        <comment>11501</comment>
        <translation>供掃描器將掃描影像儲存到電腦的帳戶</translation>
    </message>
    <message>
        <source>Sharing for the scanner to save the scanned images to PC</source>
        <comment>11502</comment>
        <translation>供掃描器將掃描影像儲存到電腦的共用</translation>
    </message>
    <message>
        <source>
Save All</source>
        <comment>32777</comment>
        <translation>
全部儲存</translation>
    </message>
    <message>
        <source>
Delete</source>
        <comment>32783</comment>
        <translation>
刪除</translation>
    </message>
    <message>
        <source>
Edit</source>
        <comment>32806</comment>
        <translation>
編輯</translation>
    </message>
    <message>
        <source>
New (Printer Address Book)</source>
        <comment>32816</comment>
        <translation>
新增（印表機通訊錄）</translation>
    </message>
    <message>
        <source>
New (PC Fax Address Book)</source>
        <comment>32817</comment>
        <translation>
新增（PC 傳真通訊錄）</translation>
    </message>
    <message>
        <source>
Import Contacts</source>
        <comment>33100</comment>
        <translation>
匯入聯絡人</translation>
    </message>
    <message>
        <source>
Export as vCard</source>
        <comment>33101</comment>
        <translation>
匯出為 vCard</translation>
    </message>
    <message>
        <source>
Print</source>
        <comment>33102</comment>
        <translation>
列印</translation>
    </message>
    <message>
        <source>
Export as PDF</source>
        <comment>33103</comment>
        <translation>
匯出為 PDF</translation>
    </message>
    <message>
        <source>Address Book Editor</source>
        <comment>57344</comment>
        <translation>通訊錄編輯器</translation>
    </message>
    <message>
        <source>
Copy</source>
        <comment>57634</comment>
        <translation>
複製</translation>
    </message>
    <message>
        <source>
Search</source>
        <comment>57636</comment>
        <translation>
搜尋</translation>
    </message>
    <message>
        <source>
Paste</source>
        <comment>57637</comment>
        <translation>
貼上</translation>
    </message>
    <message>
        <source>
Undo</source>
        <comment>57643</comment>
        <translation>
復原</translation>
    </message>
    <message>
        <source>
Redo</source>
        <comment>57644</comment>
        <translation>
取消復原</translation>
    </message>
    <message>
        <source>Address Books</source>
        <comment>61204</comment>
        <translation>通訊錄</translation>
    </message>
    <message>
        <source>Printer Address Book</source>
        <comment>61205</comment>
        <translation>印表機通訊錄</translation>
    </message>
    <message>
        <source>Fax</source>
        <comment>61206</comment>
        <translation>傳真</translation>
    </message>
    <message>
        <source>EMail</source>
        <comment>61207</comment>
        <translation>電子郵件</translation>
    </message>
    <message>
        <source>Server</source>
        <comment>61208</comment>
        <translation>伺服器</translation>
    </message>
    <message>
        <source>PC Fax Address Book</source>
        <comment>61209</comment>
        <translation>PC 傳真通訊錄</translation>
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
        <translation>類型</translation>
    </message>
    <message>
        <source>Register / Group</source>
        <comment>61214</comment>
        <translation>項目 / 群組</translation>
    </message>
    <message>
        <source>ID</source>
        <comment>61215</comment>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>61216</comment>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Register / Group Information</source>
        <comment>61217</comment>
        <translation>項目 / 群組資訊</translation>
    </message>
    <message>
        <source>Updated On</source>
        <comment>61218</comment>
        <translation>更新日期</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <comment>61219</comment>
        <translation>電話號碼</translation>
    </message>
    <message>
        <source>EMail Address</source>
        <comment>61220</comment>
        <translation>電子郵件地址</translation>
    </message>
    <message>
        <source>Server Type</source>
        <comment>61221</comment>
        <translation>伺服器類型</translation>
    </message>
    <message>
        <source>Server Name / IP Address</source>
        <comment>61222</comment>
        <translation>伺服器名稱 / IP 位址</translation>
    </message>
    <message>
        <source>Share Name</source>
        <comment>61223</comment>
        <translation>共用名稱</translation>
    </message>
    <message>
        <source>Path</source>
        <comment>61224</comment>
        <translation>路徑</translation>
    </message>
    <message>
        <source>Login Name</source>
        <comment>61225</comment>
        <translation>登入名稱</translation>
    </message>
    <message>
        <source>Port Number</source>
        <comment>61226</comment>
        <translation>連接埠號碼</translation>
    </message>
    <message>
        <source>Company</source>
        <comment>61227</comment>
        <translation>公司</translation>
    </message>
    <message>
        <source>Note</source>
        <comment>61228</comment>
        <translation>備註</translation>
    </message>
    <message>
        <source>PC Fax Speed Dial - %s</source>
        <comment>61232</comment>
        <translation>PC 傳真快速撥號 - %s</translation>
    </message>
    <message>
        <source>PC Fax Group Dial - %s</source>
        <comment>61234</comment>
        <translation>PC 傳真群組撥號 - %s</translation>
    </message>
    <message>
        <source>Speed Dial - %03d : %s</source>
        <comment>61236</comment>
        <translation>快速撥號 - %03d : %s</translation>
    </message>
    <message>
        <source>Group Dial - %03d : %s</source>
        <comment>61238</comment>
        <translation>群組撥號 - %03d : %s</translation>
    </message>
    <message>
        <source>EMail Address - %03d : %s</source>
        <comment>61240</comment>
        <translation>電子郵件地址 - %03d : %s</translation>
    </message>
    <message>
        <source>Group Address - %03d : %s</source>
        <comment>61241</comment>
        <translation>群組地址 - %03d : %s</translation>
    </message>
    <message>
        <source>Server Address - %03d : %s</source>
        <comment>61242</comment>
        <translation>伺服器地址 - %03d : %s</translation>
    </message>
    <message>
        <source>Address Book has been updated. 
Do you want to save changes?</source>
        <comment>61243</comment>
        <translation>通訊錄已更新。
要儲存變更嗎？</translation>
    </message>
    <message>
        <source>Version %s</source>
        <comment>61244</comment>
        <translation>版本 %s</translation>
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
        <translation>群組名稱</translation>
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
        <translation>此項目所屬的群組：</translation>
    </message>
    <message>
        <source>Members in Group :</source>
        <comment>61264</comment>
        <translation>群組成員：</translation>
    </message>
    <message>
        <source>Computer (SMB)</source>
        <comment>61265</comment>
        <translation>電腦 (SMB)</translation>
    </message>
    <message>
        <source>Server (FTP)</source>
        <comment>61266</comment>
        <translation>伺服器 (FTP)</translation>
    </message>
    <message>
        <source>LastFileName</source>
        <comment>61268</comment>
        <translation>LastFileName</translation>
    </message>
    <message>
        <source>Current Membership</source>
        <comment>61269</comment>
        <translation>目前所屬群組</translation>
    </message>
    <message>
        <source>Address Book Data for KORVA MF(*.sad)|*.sad|All Files (*.*)|*.*||</source>
        <comment>61270</comment>
        <translation>KORVA MF 通訊錄資料(*.sad)|*.sad|所有檔案(*.*)|*.*||</translation>
    </message>
    <message>
        <source>Entry Data: %d</source>
        <comment>61271</comment>
        <translation>項目資料：%d</translation>
    </message>
    <message>
        <source>, SAD File Name %s</source>
        <comment>61272</comment>
        <translation>，SAD 檔案名稱 %s</translation>
    </message>
    <message>
        <source>New</source>
        <comment>61273</comment>
        <translation>新增</translation>
    </message>
    <message>
        <source>CSV File (*.csv)|*.csv|All Files (*.*)|*.*||</source>
        <comment>61274</comment>
        <translation>CSV 檔案(*.csv)|*.csv|所有檔案(*.*)|*.*||</translation>
    </message>
    <message>
        <source>csv</source>
        <comment>61276</comment>
        <translation>csv</translation>
    </message>
    <message>
        <source>There are %d entries.</source>
        <comment>61278</comment>
        <translation>共有 %d 筆項目。</translation>
    </message>
    <message>
        <source>Confirm members of %s and press OK to save.</source>
        <comment>61279</comment>
        <translation>請確認 %s 的成員，然後按「確定」儲存。</translation>
    </message>
    <message>
        <source>Copy - %s</source>
        <comment>61280</comment>
        <translation>複製 - %s</translation>
    </message>
    <message>
        <source>Copy (%d) - %s</source>
        <comment>61281</comment>
        <translation>複製 (%d) - %s</translation>
    </message>
    <message>
        <source>Invalid characters in %s.</source>
        <comment>61282</comment>
        <translation>%s 中有無效字元。</translation>
    </message>
    <message>
        <source>You can only use alphanumeric(a-z A-Z 0-9) characters and symbols.</source>
        <comment>61283</comment>
        <translation>只能使用英數字元（a-z A-Z 0-9）和符號。</translation>
    </message>
    <message>
        <source>You can only use alphanumeric characters(a-z A-Z 0-9) and symbols(@ . ! # $ % &amp; ' * + - / = ? ^ _ ` { | } ~).</source>
        <comment>61284</comment>
        <translation>只能使用英數字元（a-z A-Z 0-9）和符號（@ . ! # $ % &amp; ' * + - / = ? ^ _ ` { | } ~）。</translation>
    </message>
    <message>
        <source>You can only use alphanumeric characters and symbols(- . :).</source>
        <comment>61285</comment>
        <translation>只能使用英數字元和符號（- . :）。</translation>
    </message>
    <message>
        <source>Do you want to cancel changes and retrieve updated device information?</source>
        <comment>61286</comment>
        <translation>要取消變更並擷取更新的裝置資訊嗎？</translation>
    </message>
    <message>
        <source>&amp;List of Selectable Registers :</source>
        <comment>61290</comment>
        <translation>可選取的項目清單(&amp;L)：</translation>
    </message>
    <message>
        <source>&amp;Members in Group :</source>
        <comment>61291</comment>
        <translation>群組成員(&amp;M)：</translation>
    </message>
    <message>
        <source>&amp;List of Selectable Groups :</source>
        <comment>61292</comment>
        <translation>可選取的群組清單(&amp;L)：</translation>
    </message>
    <message>
        <source>Any of these words</source>
        <comment>61294</comment>
        <translation>包含任一字詞</translation>
    </message>
    <message>
        <source>All of these words</source>
        <comment>61295</comment>
        <translation>包含所有字詞</translation>
    </message>
    <message>
        <source>None of these words</source>
        <comment>61296</comment>
        <translation>不包含這些字詞</translation>
    </message>
    <message>
        <source>Start with these words</source>
        <comment>61297</comment>
        <translation>以這些字詞開頭</translation>
    </message>
    <message>
        <source>End with these words</source>
        <comment>61298</comment>
        <translation>以這些字詞結尾</translation>
    </message>
    <message>
        <source>Invalid Login Password.
Please re-enter.</source>
        <comment>61299</comment>
        <translation>登入密碼無效。
請重新輸入。</translation>
    </message>
    <message>
        <source>The specified ID already exists. Do you want to overwrite?</source>
        <comment>61300</comment>
        <translation>指定的 ID 已存在。要覆寫嗎？</translation>
    </message>
    <message>
        <source>This Entry is a member &amp;of :</source>
        <comment>61301</comment>
        <translation>此項目所屬的群組(&amp;O)：</translation>
    </message>
    <message>
        <source>, Group Data: %d</source>
        <comment>61302</comment>
        <translation>，群組資料：%d</translation>
    </message>
    <message>
        <source>Computer Folder Settings</source>
        <comment>61303</comment>
        <translation>電腦資料夾設定</translation>
    </message>
    <message>
        <source>Enter information of the folder where scanned documents will be saved in.</source>
        <comment>61304</comment>
        <translation>輸入要儲存掃描文件之資料夾的資訊。</translation>
    </message>
    <message>
        <source>Computer Folder User Settings</source>
        <comment>61305</comment>
        <translation>電腦資料夾使用者設定</translation>
    </message>
    <message>
        <source>Set up Login Name and Login Password for the scanner to access to your PC to save the scanned documents in the selected folder.</source>
        <comment>61306</comment>
        <translation>設定登入名稱和登入密碼，讓掃描器存取您的電腦，將掃描文件儲存在選取的資料夾中。</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <comment>61307</comment>
        <translation>確認</translation>
    </message>
    <message>
        <source>A new address will be created. Confirm below settings and press Finish.</source>
        <comment>61308</comment>
        <translation>將建立新的地址。請確認以下設定，然後按「完成」。</translation>
    </message>
    <message>
        <source>Import has been completed.</source>
        <comment>61309</comment>
        <translation>匯入已完成。</translation>
    </message>
    <message>
        <source>Backup File for KORVA MF(*.sbk)|*.sbk|All Files (*.*)|*.*||</source>
        <comment>61312</comment>
        <translation>KORVA MF 備份檔案(*.sbk)|*.sbk|所有檔案(*.*)|*.*||</translation>
    </message>
    <message>
        <source>sbk</source>
        <comment>61313</comment>
        <translation>sbk</translation>
    </message>
    <message>
        <source>Cannot read the file.</source>
        <comment>61314</comment>
        <translation>無法讀取檔案。</translation>
    </message>
    <message>
        <source>Cannot write in the file.</source>
        <comment>61315</comment>
        <translation>無法寫入檔案。</translation>
    </message>
    <message>
        <source>Backup has been completed.</source>
        <comment>61316</comment>
        <translation>備份已完成。</translation>
    </message>
    <message>
        <source>Shared Folder</source>
        <comment>61318</comment>
        <translation>共用資料夾</translation>
    </message>
    <message>
        <source>Login Password</source>
        <comment>61319</comment>
        <translation>登入密碼</translation>
    </message>
    <message>
        <source>Auto Share</source>
        <comment>61320</comment>
        <translation>自動共用</translation>
    </message>
    <message>
        <source>Folder to Share</source>
        <comment>61321</comment>
        <translation>要共用的資料夾</translation>
    </message>
    <message>
        <source>Scan Service User</source>
        <comment>61322</comment>
        <translation>掃描服務使用者</translation>
    </message>
    <message>
        <source>********</source>
        <comment>61324</comment>
        <translation>********</translation>
    </message>
    <message>
        <source>On</source>
        <comment>61326</comment>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>61327</comment>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Create and Use</source>
        <comment>61328</comment>
        <translation>建立並使用</translation>
    </message>
    <message>
        <source>On</source>
        <comment>61329</comment>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>61330</comment>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Incorrect Login Password. 
Please re-enter.</source>
        <comment>61332</comment>
        <translation>登入密碼不正確。
請重新輸入。</translation>
    </message>
    <message>
        <source>You cannot specify a shared folder when its Computer Shared Name exceeds 32 bytes.</source>
        <comment>61333</comment>
        <translation>電腦共用名稱超過 32 個位元組時，無法指定共用資料夾。</translation>
    </message>
    <message>
        <source>You can only use numeric characters(0-9) and symbols(* # : = -).</source>
        <comment>61341</comment>
        <translation>只能使用數字（0-9）和符號（* # : = -）。</translation>
    </message>
    <message>
        <source>Please specify the number within the range from %d to %d.</source>
        <comment>61342</comment>
        <translation>請指定 %d 到 %d 範圍內的數字。</translation>
    </message>
    <message>
        <source>The value of %s is illegal.</source>
        <comment>61343</comment>
        <translation>%s 的值不合法。</translation>
    </message>
    <message>
        <source>Please specify Port Number within the range from 139, 445 or 5000 to 65535 when you specify Computer (SMB) for Server Type.</source>
        <comment>61344</comment>
        <translation>伺服器類型指定為電腦 (SMB) 時，連接埠號碼請指定為 139、445 或 5000 到 65535。</translation>
    </message>
    <message>
        <source>Please specify Port Number within the range from 21 or 5000 to 65535 when you specify Server (FTP) for Server Type.</source>
        <comment>61345</comment>
        <translation>伺服器類型指定為伺服器 (FTP) 時，連接埠號碼請指定為 21 或 5000 到 65535。</translation>
    </message>
    <message>
        <source>Export has been completed.</source>
        <comment>61347</comment>
        <translation>匯出已完成。</translation>
    </message>
    <message>
        <source>Restore has been completed.</source>
        <comment>61348</comment>
        <translation>還原已完成。</translation>
    </message>
    <message>
        <source>Unable to connect to the device.
The cable may be disconnected, or the power may be off.</source>
        <comment>61349</comment>
        <translation>無法連線到裝置。
纜線可能已中斷，或電源可能已關閉。</translation>
    </message>
    <message>
        <source>Group</source>
        <comment>61350</comment>
        <translation>群組</translation>
    </message>
    <message>
        <source>   </source>
        <comment>61351</comment>
        <translation>   </translation>
    </message>
    <message>
        <source>&amp;File</source>
        <comment>12800001</comment>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <comment>12800002</comment>
        <translation>儲存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>12800003</comment>
        <translation>編輯(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <comment>12800004</comment>
        <translation>檢視(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <comment>12800005</comment>
        <translation>工具列(&amp;L)</translation>
    </message>
    <message>
        <source>S&amp;ort</source>
        <comment>12800006</comment>
        <translation>排序(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Tool</source>
        <comment>12800007</comment>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>New (&amp;Printer Address Book)</source>
        <comment>12800008</comment>
        <translation>新增（印表機通訊錄）(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Fax</source>
        <comment>12800009</comment>
        <translation>傳真(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;EMail</source>
        <comment>12800010</comment>
        <translation>電子郵件(&amp;M)</translation>
    </message>
    <message>
        <source>New (P&amp;C Fax Address Book)</source>
        <comment>12800011</comment>
        <translation>新增（PC 傳真通訊錄）(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>12800012</comment>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Check for Updated Information</source>
        <comment>12832771</comment>
        <translation>檢查更新的資訊(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;New PC Fax Address Book File...	Ctrl+N</source>
        <comment>12832772</comment>
        <translation>新增 PC 傳真通訊錄檔案(&amp;N)...	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open PC Fax Address Book File...	Ctrl+O</source>
        <comment>12832773</comment>
        <translation>開啟 PC 傳真通訊錄檔案(&amp;O)...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <comment>12832774</comment>
        <translation>匯入(&amp;I)...</translation>
    </message>
    <message>
        <source>Save &amp;All	Ctrl+S</source>
        <comment>12832777</comment>
        <translation>全部儲存(&amp;A)	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;PC Fax Address Book</source>
        <comment>12832778</comment>
        <translation>儲存 PC 傳真通訊錄(&amp;P)</translation>
    </message>
    <message>
        <source>Save P&amp;rinter Address Book</source>
        <comment>12832779</comment>
        <translation>儲存印表機通訊錄(&amp;R)</translation>
    </message>
    <message>
        <source>Save &amp;PC Fax Address Book as...</source>
        <comment>12832780</comment>
        <translation>另存 PC 傳真通訊錄(&amp;P)...</translation>
    </message>
    <message>
        <source>En&amp;vironmental Settings...</source>
        <comment>12832781</comment>
        <translation>環境設定(&amp;V)...</translation>
    </message>
    <message>
        <source>&amp;Delete	Delete</source>
        <comment>12832783</comment>
        <translation>刪除(&amp;D)	Delete</translation>
    </message>
    <message>
        <source>&amp;Standard</source>
        <comment>12832785</comment>
        <translation>標準(&amp;S)</translation>
    </message>
    <message>
        <source>S&amp;earch</source>
        <comment>12832786</comment>
        <translation>搜尋(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Customize View...</source>
        <comment>12832788</comment>
        <translation>自訂檢視(&amp;C)...</translation>
    </message>
    <message>
        <source>T&amp;ype</source>
        <comment>12832789</comment>
        <translation>類型(&amp;Y)</translation>
    </message>
    <message>
        <source>Register / Gro&amp;up</source>
        <comment>12832790</comment>
        <translation>項目 / 群組(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;ID</source>
        <comment>12832791</comment>
        <translation>ID(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <comment>12832792</comment>
        <translation>名稱(&amp;N)</translation>
    </message>
    <message>
        <source>Register / Group In&amp;formation</source>
        <comment>12832793</comment>
        <translation>項目 / 群組資訊(&amp;F)</translation>
    </message>
    <message>
        <source>Co&amp;mpany</source>
        <comment>12832794</comment>
        <translation>公司(&amp;M)</translation>
    </message>
    <message>
        <source>No&amp;te</source>
        <comment>12832795</comment>
        <translation>備註(&amp;T)</translation>
    </message>
    <message>
        <source>Se&amp;rver Type</source>
        <comment>12832796</comment>
        <translation>伺服器類型(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Share Name</source>
        <comment>12832797</comment>
        <translation>共用名稱(&amp;S)</translation>
    </message>
    <message>
        <source>Upd&amp;ated On</source>
        <comment>12832798</comment>
        <translation>更新日期(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Phone Number</source>
        <comment>12832799</comment>
        <translation>電話號碼(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;EMail Address</source>
        <comment>12832800</comment>
        <translation>電子郵件地址(&amp;E)</translation>
    </message>
    <message>
        <source>Ser&amp;ver Name / IP Address</source>
        <comment>12832801</comment>
        <translation>伺服器名稱 / IP 位址(&amp;V)</translation>
    </message>
    <message>
        <source>Pat&amp;h</source>
        <comment>12832802</comment>
        <translation>路徑(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Login Name</source>
        <comment>12832803</comment>
        <translation>登入名稱(&amp;L)</translation>
    </message>
    <message>
        <source>P&amp;ort Number</source>
        <comment>12832804</comment>
        <translation>連接埠號碼(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <comment>12832806</comment>
        <translation>編輯(&amp;E)...</translation>
    </message>
    <message>
        <source>EMail &amp;Message Settings...</source>
        <comment>12832807</comment>
        <translation>電子郵件訊息設定(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Server...</source>
        <comment>12832808</comment>
        <translation>伺服器(&amp;S)...</translation>
    </message>
    <message>
        <source>New &amp;Entry...</source>
        <comment>12832809</comment>
        <translation>新增項目(&amp;E)...</translation>
    </message>
    <message>
        <source>New &amp;Group...</source>
        <comment>12832810</comment>
        <translation>新增群組(&amp;G)...</translation>
    </message>
    <message>
        <source>New &amp;Entry...</source>
        <comment>12832812</comment>
        <translation>新增項目(&amp;E)...</translation>
    </message>
    <message>
        <source>New &amp;Group...</source>
        <comment>12832813</comment>
        <translation>新增群組(&amp;G)...</translation>
    </message>
    <message>
        <source>New &amp;Entry...</source>
        <comment>12832814</comment>
        <translation>新增項目(&amp;E)...</translation>
    </message>
    <message>
        <source>New &amp;Group...</source>
        <comment>12832815</comment>
        <translation>新增群組(&amp;G)...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <comment>12832848</comment>
        <translation>匯出(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Backup Printer Address Book...</source>
        <comment>12832861</comment>
        <translation>備份印表機通訊錄(&amp;B)...</translation>
    </message>
    <message>
        <source>&amp;Restore Printer Address Book...</source>
        <comment>12832862</comment>
        <translation>還原印表機通訊錄(&amp;R)...</translation>
    </message>
    <message>
        <source>Connect to Ano&amp;ther Device...</source>
        <comment>12832865</comment>
        <translation>連線到其他裝置(&amp;T)...</translation>
    </message>
    <message>
        <source>Distrib&amp;ute Address Book...</source>
        <comment>12832867</comment>
        <translation>分送通訊錄(&amp;U)...</translation>
    </message>
    <message>
        <source>I&amp;mport Contacts (vCard, CSV)...</source>
        <comment>12833100</comment>
        <translation>匯入聯絡人 (vCard, CSV)(&amp;M)...</translation>
    </message>
    <message>
        <source>Export as vCar&amp;d...</source>
        <comment>12833101</comment>
        <translation>匯出為 vCard(&amp;D)...</translation>
    </message>
    <message>
        <source>Print Address Boo&amp;k...	Ctrl+P</source>
        <comment>12833102</comment>
        <translation>列印通訊錄(&amp;K)...	Ctrl+P</translation>
    </message>
    <message>
        <source>Export as PD&amp;F...</source>
        <comment>12833103</comment>
        <translation>匯出為 PDF(&amp;F)...</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <comment>12857634</comment>
        <translation>複製(&amp;C)	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Search...	Ctrl+F</source>
        <comment>12857636</comment>
        <translation>搜尋(&amp;S)...	Ctrl+F</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <comment>12857637</comment>
        <translation>貼上(&amp;P)	Ctrl+V</translation>
    </message>
    <message>
        <source>Select &amp;All	Ctrl+A</source>
        <comment>12857642</comment>
        <translation>全選(&amp;A)	Ctrl+A</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <comment>12857643</comment>
        <translation>復原(&amp;U)	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <comment>12857644</comment>
        <translation>取消復原(&amp;R)	Ctrl+Y</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <comment>12857664</comment>
        <translation>關於(&amp;A)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>12857665</comment>
        <translation>結束(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Help	F1</source>
        <comment>12857670</comment>
        <translation>說明(&amp;H)	F1</translation>
    </message>
    <message>
        <source>Status &amp;Bar</source>
        <comment>12859393</comment>
        <translation>狀態列(&amp;B)</translation>
    </message>
    <message>
        <source>Save All</source>
        <comment>13832777</comment>
        <translation>全部儲存</translation>
    </message>
    <message>
        <source>Save PC Fax Address Book</source>
        <comment>13832778</comment>
        <translation>儲存 PC 傳真通訊錄</translation>
    </message>
    <message>
        <source>Save Printer Address Book</source>
        <comment>13832779</comment>
        <translation>儲存印表機通訊錄</translation>
    </message>
    <message>
        <source>New (Printer Address Book)</source>
        <comment>13900001</comment>
        <translation>新增（印表機通訊錄）</translation>
    </message>
    <message>
        <source>Fax</source>
        <comment>13900002</comment>
        <translation>傳真</translation>
    </message>
    <message>
        <source>EMail</source>
        <comment>13900003</comment>
        <translation>電子郵件</translation>
    </message>
    <message>
        <source>Server...</source>
        <comment>13932808</comment>
        <translation>伺服器...</translation>
    </message>
    <message>
        <source>New Entry...</source>
        <comment>13932812</comment>
        <translation>新增項目...</translation>
    </message>
    <message>
        <source>New Group...</source>
        <comment>13932813</comment>
        <translation>新增群組...</translation>
    </message>
    <message>
        <source>New Entry...</source>
        <comment>13932814</comment>
        <translation>新增項目...</translation>
    </message>
    <message>
        <source>New Group...</source>
        <comment>13932815</comment>
        <translation>新增群組...</translation>
    </message>
    <message>
        <source>New (PC Fax Address Book)</source>
        <comment>14000001</comment>
        <translation>新增（PC 傳真通訊錄）</translation>
    </message>
    <message>
        <source>New Entry...</source>
        <comment>14032809</comment>
        <translation>新增項目...</translation>
    </message>
    <message>
        <source>New Group...</source>
        <comment>14032810</comment>
        <translation>新增群組...</translation>
    </message>
    <message>
        <source>Dummy</source>
        <comment>14365535</comment>
        <translation>Dummy</translation>
    </message>
    <message>
        <source>Search...</source>
        <comment>17157636</comment>
        <translation>搜尋...</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>17157637</comment>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Select All</source>
        <comment>17157642</comment>
        <translation>全選</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>17232783</comment>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Edit...</source>
        <comment>17232806</comment>
        <translation>編輯...</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>17257634</comment>
        <translation>複製</translation>
    </message>
    <message>
        <source>Search...</source>
        <comment>17257636</comment>
        <translation>搜尋...</translation>
    </message>
    <message>
        <source>Select All</source>
        <comment>17257642</comment>
        <translation>全選</translation>
    </message>
    <message>
        <source>New (Printer Address Book)</source>
        <comment>17400001</comment>
        <translation>新增（印表機通訊錄）</translation>
    </message>
    <message>
        <source>Fax</source>
        <comment>17400002</comment>
        <translation>傳真</translation>
    </message>
    <message>
        <source>EMail</source>
        <comment>17400003</comment>
        <translation>電子郵件</translation>
    </message>
    <message>
        <source>Server...</source>
        <comment>17432808</comment>
        <translation>伺服器...</translation>
    </message>
    <message>
        <source>New Entry...</source>
        <comment>17432812</comment>
        <translation>新增項目...</translation>
    </message>
    <message>
        <source>New Group...</source>
        <comment>17432813</comment>
        <translation>新增群組...</translation>
    </message>
    <message>
        <source>New Entry...</source>
        <comment>17432814</comment>
        <translation>新增項目...</translation>
    </message>
    <message>
        <source>New Group...</source>
        <comment>17432815</comment>
        <translation>新增群組...</translation>
    </message>
    <message>
        <source>New</source>
        <comment>17500001</comment>
        <translation>新增</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>17757637</comment>
        <translation>貼上</translation>
    </message>
    <message>
        <source>EMail Message Settings...</source>
        <comment>17832807</comment>
        <translation>電子郵件訊息設定...</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>17857637</comment>
        <translation>貼上</translation>
    </message>
    <message>
        <source>New...</source>
        <comment>17932808</comment>
        <translation>新增...</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>17957637</comment>
        <translation>貼上</translation>
    </message>
    <message>
        <source>New (PC Fax Address Book)</source>
        <comment>18000001</comment>
        <translation>新增（PC 傳真通訊錄）</translation>
    </message>
    <message>
        <source>New Entry...</source>
        <comment>18032809</comment>
        <translation>新增項目...</translation>
    </message>
    <message>
        <source>New Group...</source>
        <comment>18032810</comment>
        <translation>新增群組...</translation>
    </message>
    <message>
        <source>About %s</source>
        <comment>1010000000</comment>
        <translation>關於 %s</translation>
    </message>
    <message>
        <source>KORVA Corporation</source>
        <comment>1010001017</comment>
        <translation>KORVA Corporation</translation>
    </message>
    <message>
        <source>Environmental Settings</source>
        <comment>1013000000</comment>
        <translation>環境設定</translation>
    </message>
    <message>
        <source>Start from the next available &amp;smallest Speed Dial ID</source>
        <comment>1013001006</comment>
        <translation>從下一個可用的最小快速撥號 ID 開始(&amp;S)</translation>
    </message>
    <message>
        <source>Start from the next available &amp;largest Speed Dial ID</source>
        <comment>1013001007</comment>
        <translation>從下一個可用的最大快速撥號 ID 開始(&amp;L)</translation>
    </message>
    <message>
        <source>Real-&amp;time</source>
        <comment>1013001026</comment>
        <translation>即時(&amp;T)</translation>
    </message>
    <message>
        <source>Press &amp;Enter to Start</source>
        <comment>1013001027</comment>
        <translation>按 Enter 鍵開始(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <comment>1013001088</comment>
        <translation>重設(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1013065531</comment>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>Show the connection dialog and the connection caution again at the next start.</source>
        <comment>1013065532</comment>
        <translation>下次啟動時再次顯示連線對話方塊和連線注意事項。</translation>
    </message>
    <message>
        <source>&amp;Do not show this message again</source>
        <comment>1013065533</comment>
        <translation>不再顯示此訊息(&amp;D)</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>1013065534</comment>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>New Speed Dial Assignment</source>
        <comment>1013065535</comment>
        <translation>新快速撥號的指派</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>1013100000</comment>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>1013100002</comment>
        <translation>關閉</translation>
    </message>
    <message>
        <source>&amp;Index :</source>
        <comment>1013101008</comment>
        <translation>索引(&amp;I)：</translation>
    </message>
    <message>
        <source>&amp;Search Options :</source>
        <comment>1013101010</comment>
        <translation>搜尋選項(&amp;S)：</translation>
    </message>
    <message>
        <source>Search from</source>
        <comment>1013101012</comment>
        <translation>搜尋方向</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <comment>1013101013</comment>
        <translation>向上(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <comment>1013101014</comment>
        <translation>向下(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <comment>1013101015</comment>
        <translation>清除(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <comment>1013101016</comment>
        <translation>下一個(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1013101080</comment>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>Customize View</source>
        <comment>1013200000</comment>
        <translation>自訂檢視</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1013200001</comment>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1013200002</comment>
        <translation>取消</translation>
    </message>
    <message>
        <source>&amp;Select items</source>
        <comment>1013201017</comment>
        <translation>選取項目(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Items to Display</source>
        <comment>1013201018</comment>
        <translation>要顯示的項目(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Add &gt;&gt;</source>
        <comment>1013201021</comment>
        <translation>新增(&amp;A) &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Delete</source>
        <comment>1013201022</comment>
        <translation>&lt;&lt; 刪除(&amp;D)</translation>
    </message>
    <message>
        <source>Do&amp;wn</source>
        <comment>1013201023</comment>
        <translation>下移(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <comment>1013201024</comment>
        <translation>上移(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <comment>1013201025</comment>
        <translation>重設(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1013201080</comment>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>EMail Message Settings</source>
        <comment>1013300000</comment>
        <translation>電子郵件訊息設定</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1013300001</comment>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1013300002</comment>
        <translation>取消</translation>
    </message>
    <message>
        <source>Default EMail subject line and message body.</source>
        <comment>1013301025</comment>
        <translation>預設的電子郵件主旨和郵件內文。</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1013301080</comment>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Message :</source>
        <comment>1013365534</comment>
        <translation>訊息(&amp;M)：</translation>
    </message>
    <message>
        <source>&amp;Subject :</source>
        <comment>1013365535</comment>
        <translation>主旨(&amp;S)：</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1013500001</comment>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1013500002</comment>
        <translation>取消</translation>
    </message>
    <message>
        <source>&amp;Speed Dial Number :</source>
        <comment>1013501030</comment>
        <translation>快速撥號號碼(&amp;S)：</translation>
    </message>
    <message>
        <source>Spe&amp;cify an Address Number</source>
        <comment>1013501032</comment>
        <translation>指定地址號碼(&amp;C)</translation>
    </message>
    <message>
        <source>This Entry is a member &amp;of :</source>
        <comment>1013501037</comment>
        <translation>此項目所屬的群組(&amp;O)：</translation>
    </message>
    <message>
        <source>Group &amp;Membership...</source>
        <comment>1013501039</comment>
        <translation>所屬群組(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1013501080</comment>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Phone Number :</source>
        <comment>1013565534</comment>
        <translation>電話號碼(&amp;P)：</translation>
    </message>
    <message>
        <source>&amp;Name :</source>
        <comment>1013565535</comment>
        <translation>名稱(&amp;N)：</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1013800001</comment>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1013800002</comment>
        <translation>取消</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Delete</source>
        <comment>1013801022</comment>
        <translation>&lt;&lt; 刪除(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Add &gt;&gt;</source>
        <comment>1013801046</comment>
        <translation>新增(&amp;A) &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1013801080</comment>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1013900001</comment>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1013900002</comment>
        <translation>取消</translation>
    </message>
    <message>
        <source>A&amp;ddress ID :</source>
        <comment>1013901030</comment>
        <translation>地址 ID(&amp;D)：</translation>
    </message>
    <message>
        <source>Spe&amp;cify an Address Number</source>
        <comment>1013901032</comment>
        <translation>指定地址號碼(&amp;C)</translation>
    </message>
    <message>
        <source>This Entry is a member &amp;of :</source>
        <comment>1013901037</comment>
        <translation>此項目所屬的群組(&amp;O)：</translation>
    </message>
    <message>
        <source>Group &amp;Membership...</source>
        <comment>1013901039</comment>
        <translation>所屬群組(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;EMail Address :</source>
        <comment>1013901056</comment>
        <translation>電子郵件地址(&amp;E)：</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1013901080</comment>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Name :</source>
        <comment>1013965535</comment>
        <translation>名稱(&amp;N)：</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1014000001</comment>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1014000002</comment>
        <translation>取消</translation>
    </message>
    <message>
        <source>&amp;Address ID :</source>
        <comment>1014001030</comment>
        <translation>地址 ID(&amp;A)：</translation>
    </message>
    <message>
        <source>Spe&amp;cify an Address Number</source>
        <comment>1014001032</comment>
        <translation>指定地址號碼(&amp;C)</translation>
    </message>
    <message>
        <source>Co&amp;mputer (SMB)</source>
        <comment>1014001060</comment>
        <translation>電腦 (SMB)(&amp;M)</translation>
    </message>
    <message>
        <source>Ser&amp;ver (FTP)</source>
        <comment>1014001061</comment>
        <translation>伺服器 (FTP)(&amp;V)</translation>
    </message>
    <message>
        <source>Computer Settings &amp;wizard...</source>
        <comment>1014001062</comment>
        <translation>電腦設定精靈(&amp;W)...</translation>
    </message>
    <message>
        <source>&amp;Use Default Port Number</source>
        <comment>1014001077</comment>
        <translation>使用預設連接埠號碼(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1014001080</comment>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>Po&amp;rt Number :</source>
        <comment>1014065527</comment>
        <translation>連接埠號碼(&amp;R)：</translation>
    </message>
    <message>
        <source>Con&amp;firm Login Password :</source>
        <comment>1014065528</comment>
        <translation>確認登入密碼(&amp;F)：</translation>
    </message>
    <message>
        <source>Login Passw&amp;ord :</source>
        <comment>1014065529</comment>
        <translation>登入密碼(&amp;O)：</translation>
    </message>
    <message>
        <source>&amp;Login Name :</source>
        <comment>1014065530</comment>
        <translation>登入名稱(&amp;L)：</translation>
    </message>
    <message>
        <source>&amp;Path :</source>
        <comment>1014065531</comment>
        <translation>路徑(&amp;P)：</translation>
    </message>
    <message>
        <source>S&amp;hare Name :</source>
        <comment>1014065532</comment>
        <translation>共用名稱(&amp;S)：</translation>
    </message>
    <message>
        <source>Server Name / &amp;IP Address :</source>
        <comment>1014065533</comment>
        <translation>伺服器名稱 / IP 位址(&amp;I)：</translation>
    </message>
    <message>
        <source>Server Type :</source>
        <comment>1014065534</comment>
        <translation>伺服器類型：</translation>
    </message>
    <message>
        <source>&amp;Name :</source>
        <comment>1014065535</comment>
        <translation>名稱(&amp;N)：</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1014100001</comment>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1014100002</comment>
        <translation>取消</translation>
    </message>
    <message>
        <source>This Entry is a member &amp;of :</source>
        <comment>1014101037</comment>
        <translation>此項目所屬的群組(&amp;O)：</translation>
    </message>
    <message>
        <source>Group &amp;Membership...</source>
        <comment>1014101039</comment>
        <translation>所屬群組(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1014101080</comment>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>N&amp;ote :</source>
        <comment>1014165532</comment>
        <translation>備註(&amp;T)：</translation>
    </message>
    <message>
        <source>&amp;Company :</source>
        <comment>1014165533</comment>
        <translation>公司(&amp;C)：</translation>
    </message>
    <message>
        <source>&amp;Fax Number :</source>
        <comment>1014165534</comment>
        <translation>傳真號碼(&amp;F)：</translation>
    </message>
    <message>
        <source>&amp;Name :</source>
        <comment>1014165535</comment>
        <translation>名稱(&amp;N)：</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1016300001</comment>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1016300002</comment>
        <translation>取消</translation>
    </message>
    <message>
        <source>Group &amp;Membership...</source>
        <comment>1016301039</comment>
        <translation>所屬群組(&amp;M)...</translation>
    </message>
    <message>
        <source>G&amp;roup Name :</source>
        <comment>1016301051</comment>
        <translation>群組名稱(&amp;R)：</translation>
    </message>
    <message>
        <source>M&amp;embers in Group :</source>
        <comment>1016301053</comment>
        <translation>群組成員(&amp;E)：</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1016301080</comment>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>Unable to connect to the device</source>
        <comment>1016400000</comment>
        <translation>無法連線到裝置</translation>
    </message>
    <message>
        <source>&amp;Do not show this message again.</source>
        <comment>1016401031</comment>
        <translation>不再顯示此訊息(&amp;D)。</translation>
    </message>
    <message>
        <source>Unable to retrieve address data from the device.
The cable may be disconnected, or the power may be off.
Only PC Fax Address Book will be shown.</source>
        <comment>1016465535</comment>
        <translation>無法從裝置擷取地址資料。
纜線可能已中斷，或電源可能已關閉。
將只顯示 PC 傳真通訊錄。</translation>
    </message>
    <message>
        <source>Confirm</source>
        <comment>1016500000</comment>
        <translation>確認</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1016500001</comment>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1016500002</comment>
        <translation>取消</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1016501080</comment>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1016600001</comment>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1016600002</comment>
        <translation>取消</translation>
    </message>
    <message>
        <source>&amp;Group ID :</source>
        <comment>1016601030</comment>
        <translation>群組 ID(&amp;G)：</translation>
    </message>
    <message>
        <source>Specify an Address &amp;Number</source>
        <comment>1016601032</comment>
        <translation>指定地址號碼(&amp;N)</translation>
    </message>
    <message>
        <source>Group &amp;Membership...</source>
        <comment>1016601039</comment>
        <translation>所屬群組(&amp;M)...</translation>
    </message>
    <message>
        <source>G&amp;roup Name :</source>
        <comment>1016601051</comment>
        <translation>群組名稱(&amp;R)：</translation>
    </message>
    <message>
        <source>M&amp;embers in Group :</source>
        <comment>1016601053</comment>
        <translation>群組成員(&amp;E)：</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1016601080</comment>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1016700001</comment>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1016700002</comment>
        <translation>取消</translation>
    </message>
    <message>
        <source>&amp;Group ID :</source>
        <comment>1016701030</comment>
        <translation>群組 ID(&amp;G)：</translation>
    </message>
    <message>
        <source>Specify an Address &amp;Number</source>
        <comment>1016701032</comment>
        <translation>指定地址號碼(&amp;N)</translation>
    </message>
    <message>
        <source>Group &amp;Membership...</source>
        <comment>1016701039</comment>
        <translation>所屬群組(&amp;M)...</translation>
    </message>
    <message>
        <source>G&amp;roup Name :</source>
        <comment>1016701051</comment>
        <translation>群組名稱(&amp;R)：</translation>
    </message>
    <message>
        <source>M&amp;embers in Group :</source>
        <comment>1016701053</comment>
        <translation>群組成員(&amp;E)：</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1016701080</comment>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>Address Book to Export</source>
        <comment>1018300000</comment>
        <translation>要匯出的通訊錄</translation>
    </message>
    <message>
        <source>Start &amp;Exporting</source>
        <comment>1018300001</comment>
        <translation>開始匯出(&amp;E)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1018300002</comment>
        <translation>取消</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1018301080</comment>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>Address Book to Export</source>
        <comment>1018301098</comment>
        <translation>要匯出的通訊錄</translation>
    </message>
    <message>
        <source>Specify data to export and File Name.</source>
        <comment>1018301099</comment>
        <translation>指定要匯出的資料和檔案名稱。</translation>
    </message>
    <message>
        <source>&amp;Fax</source>
        <comment>1018301100</comment>
        <translation>傳真(&amp;F)</translation>
    </message>
    <message>
        <source>E-&amp;Mail</source>
        <comment>1018301101</comment>
        <translation>電子郵件(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;PC Fax Address Book</source>
        <comment>1018301102</comment>
        <translation>PC 傳真通訊錄(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <comment>1018301104</comment>
        <translation>瀏覽(&amp;B)...</translation>
    </message>
    <message>
        <source>Select Export Source</source>
        <comment>1018301105</comment>
        <translation>選取匯出來源</translation>
    </message>
    <message>
        <source>File &amp;Name :</source>
        <comment>1018301106</comment>
        <translation>檔案名稱(&amp;N)：</translation>
    </message>
    <message>
        <source>Address Settings Wizard</source>
        <comment>1018400000</comment>
        <translation>地址設定精靈</translation>
    </message>
    <message>
        <source>&amp;Use a network shared folder as the Save In folder.</source>
        <comment>1018401053</comment>
        <translation>使用網路共用資料夾作為儲存位置資料夾(&amp;U)。</translation>
    </message>
    <message>
        <source>Bro&amp;wse...</source>
        <comment>1018401055</comment>
        <translation>瀏覽(&amp;W)...</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <comment>1018401056</comment>
        <translation>瀏覽(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;Auto Share :</source>
        <comment>1018401057</comment>
        <translation>自動共用(&amp;A)：</translation>
    </message>
    <message>
        <source>S&amp;hare Name :</source>
        <comment>1018465533</comment>
        <translation>共用名稱(&amp;H)：</translation>
    </message>
    <message>
        <source>Shared &amp;Folder :</source>
        <comment>1018465534</comment>
        <translation>共用資料夾(&amp;F)：</translation>
    </message>
    <message>
        <source>&amp;Save In Folder :</source>
        <comment>1018465535</comment>
        <translation>儲存位置資料夾(&amp;S)：</translation>
    </message>
    <message>
        <source>Address Settings Wizard</source>
        <comment>1018500000</comment>
        <translation>地址設定精靈</translation>
    </message>
    <message>
        <source>Use &amp;Scan Service User</source>
        <comment>1018501059</comment>
        <translation>使用掃描服務使用者(&amp;S)</translation>
    </message>
    <message>
        <source>Confirm Login P&amp;assword :</source>
        <comment>1018565533</comment>
        <translation>確認登入密碼(&amp;A)：</translation>
    </message>
    <message>
        <source>Login &amp;Password :</source>
        <comment>1018565534</comment>
        <translation>登入密碼(&amp;P)：</translation>
    </message>
    <message>
        <source>&amp;Login Name :</source>
        <comment>1018565535</comment>
        <translation>登入名稱(&amp;L)：</translation>
    </message>
    <message>
        <source>Address Settings Wizard</source>
        <comment>1018600000</comment>
        <translation>地址設定精靈</translation>
    </message>
    <message>
        <source>Settings :</source>
        <comment>1018665535</comment>
        <translation>設定：</translation>
    </message>
    <message>
        <source>Starting Address Book Editor</source>
        <comment>1019700000</comment>
        <translation>啟動通訊錄編輯器</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1019701080</comment>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>Select the connection method to your device.
Select Offline when you only want to edit the Fax Address Book without connecting to the device.</source>
        <comment>1019701109</comment>
        <translation>請選擇與裝置的連線方式。
如果只想編輯傳真通訊錄而不連線到裝置，請選擇「離線」。</translation>
    </message>
    <message>
        <source>Connect via &amp;USB Cable</source>
        <comment>1019701110</comment>
        <translation>透過 USB 纜線連線(&amp;U)</translation>
    </message>
    <message>
        <source>Connect via &amp;Network</source>
        <comment>1019701111</comment>
        <translation>透過網路連線(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Offline (Only PC Fax Address Book can be edited)</source>
        <comment>1019701112</comment>
        <translation>離線（只能編輯 PC 傳真通訊錄）(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save this device and do not show this dialog box again.</source>
        <comment>1019701113</comment>
        <translation>儲存此裝置，不再顯示此對話方塊(&amp;S)。</translation>
    </message>
    <message>
        <source>Distribute Address Book</source>
        <comment>1020300000</comment>
        <translation>分送通訊錄</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>1020300002</comment>
        <translation>關閉(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1020300204</comment>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>Search and add from &amp;network</source>
        <comment>1020301107</comment>
        <translation>從網路搜尋並新增(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Tick devices selected</source>
        <comment>1020301113</comment>
        <translation>勾選選取的裝置(&amp;T)</translation>
    </message>
    <message>
        <source>Send the Printer Address Book to several devices on the network. Add the devices by a search of the network or by their IP Address, tick the devices to send to, and give a device its Panel Lock Password when it has one.</source>
        <comment>1020301114</comment>
        <translation>將印表機通訊錄傳送到網路上的多台裝置。以網路搜尋或 IP 位址新增裝置，勾選要傳送的裝置，並為設有面板鎖定密碼的裝置輸入該密碼。</translation>
    </message>
    <message>
        <source>&amp;Manually add using IP Address...</source>
        <comment>1020301115</comment>
        <translation>使用 IP 位址手動新增(&amp;M)...</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>1020301117</comment>
        <translation>設定</translation>
    </message>
    <message>
        <source>&amp;Panel Lock Password :</source>
        <comment>1020301118</comment>
        <translation>面板鎖定密碼(&amp;P)：</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <comment>1020301119</comment>
        <translation>套用(&amp;A)</translation>
    </message>
    <message>
        <source>Search Cr&amp;iteria...</source>
        <comment>1020301120</comment>
        <translation>搜尋條件(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Send Data to Checked Devices</source>
        <comment>1020301122</comment>
        <translation>將資料傳送到勾選的裝置(&amp;S)</translation>
    </message>
    <message>
        <source>Add Device by IP Address</source>
        <comment>1020500000</comment>
        <translation>以 IP 位址新增裝置</translation>
    </message>
    <message>
        <source>IP &amp;Address :</source>
        <comment>1020565535</comment>
        <translation>IP 位址(&amp;A)：</translation>
    </message>
    <message>
        <source>IP Address Settings</source>
        <comment>1050500000</comment>
        <translation>IP 位址設定</translation>
    </message>
    <message>
        <source>To select a printer, enter its IP Address or search one from the network.</source>
        <comment>1050500508</comment>
        <translation>若要選取印表機，請輸入其 IP 位址，或從網路搜尋。</translation>
    </message>
    <message>
        <source>IP &amp;Address :</source>
        <comment>1050500509</comment>
        <translation>IP 位址(&amp;A)：</translation>
    </message>
    <message>
        <source>&amp;Search all printers from the network</source>
        <comment>1050500510</comment>
        <translation>從網路搜尋所有印表機(&amp;S)</translation>
    </message>
    <message>
        <source>Sea&amp;rch again</source>
        <comment>1050500512</comment>
        <translation>重新搜尋(&amp;R)</translation>
    </message>
    <message>
        <source>Search &amp;Criteria...</source>
        <comment>1050500513</comment>
        <translation>搜尋條件(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1050501125</comment>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>Search Criteria</source>
        <comment>1050600000</comment>
        <translation>搜尋條件</translation>
    </message>
    <message>
        <source>Subnet &amp;Address :</source>
        <comment>1050600515</comment>
        <translation>子網路位址(&amp;A)：</translation>
    </message>
    <message>
        <source>Search &amp;Time :</source>
        <comment>1050600516</comment>
        <translation>搜尋時間(&amp;T)：</translation>
    </message>
    <message>
        <source>&amp;Community Name :</source>
        <comment>1050600519</comment>
        <translation>社群名稱(&amp;C)：</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1050600521</comment>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>Seconds</source>
        <comment>1050665535</comment>
        <translation>秒</translation>
    </message>
    <message>
        <source>The device is protected by a password. Enter the device's password.</source>
        <comment>1090065535</comment>
        <translation>裝置受密碼保護。請輸入裝置的密碼。</translation>
    </message>
</context>
</TS>
