<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en">
<context>
    <name>StringTable</name>
    <message>
        <source>OLE initialization failed.  Make sure that the OLE libraries are the correct version.</source>
        <comment>100</comment>
        <translation>OLE başlatılamadı. OLE kitaplıklarının doğru sürüm olduğundan emin olun.</translation>
    </message>
    <message>
        <source>Do you want to delete the selected data?</source>
        <comment>101</comment>
        <translation>Seçili verileri silmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Finished searching to the end. Do you want to continue searching from the beginning?</source>
        <comment>102</comment>
        <translation>Sona kadar arandı. Aramaya baştan devam etmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>https://www.korva.example/</source>
        <comment>103</comment>
        <translation>https://www.korva.example/</translation>
    </message>
    <message>
        <source>%s was automatically shared by Quick Setting Wizard, but it is not shared at this moment. Do you want to recover the folder sharing?</source>
        <comment>104</comment>
        <translation>%s, Hızlı Ayar Sihirbazı tarafından otomatik olarak paylaşılmıştı, ancak şu anda paylaşılmıyor. Klasör paylaşımını geri yüklemek istiyor musunuz?</translation>
    </message>
    <message>
        <source>KORVA</source>
        <comment>105</comment>
        <translation>KORVA</translation>
    </message>
    <message>
        <source>Save In Folder</source>
        <comment>106</comment>
        <translation>Kayıt Klasörü</translation>
    </message>
    <message>
        <source>Item</source>
        <comment>107</comment>
        <translation>Öğe</translation>
    </message>
    <message>
        <source>Setting</source>
        <comment>108</comment>
        <translation>Ayar</translation>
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
        <translation>%s, %s adıyla paylaşılıyor. Bu klasördeki dosyalar kullanımda olabilir. Verilerin silinmesi klasör paylaşımını iptal eder. Klasör paylaşımını yine de kapatmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Cannot set up Shared Name. Already exists.</source>
        <comment>114</comment>
        <translation>Paylaşım adı ayarlanamıyor. Bu ad zaten var.</translation>
    </message>
    <message>
        <source>Communication failure. Please check the cable connection to Device.</source>
        <comment>115</comment>
        <translation>İletişim hatası. Lütfen cihazın kablo bağlantısını denetleyin.</translation>
    </message>
    <message>
        <source>The members have not been selected.
Press OK button to register without selecting.</source>
        <comment>116</comment>
        <translation>Üye seçilmedi.
Seçim yapmadan kaydetmek için Tamam düğmesine basın.</translation>
    </message>
    <message>
        <source>Address book data on your PC is different from data on the device.
Do you want to overwrite the data on the device?</source>
        <comment>117</comment>
        <translation>Bilgisayarınızdaki adres defteri verileri cihazdaki verilerden farklı.
Cihazdaki verilerin üzerine yazmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Cannot add. Maximum number of members exceeded.</source>
        <comment>118</comment>
        <translation>Eklenemiyor. En fazla üye sayısı aşıldı.</translation>
    </message>
    <message>
        <source>Error: Maximum number of data exceeded. Delete unused data and try again.</source>
        <comment>119</comment>
        <translation>Hata: En fazla veri sayısı aşıldı. Kullanılmayan verileri silip yeniden deneyin.</translation>
    </message>
    <message>
        <source>The same Name and Phone Number already exists.  Do you want to save them?</source>
        <comment>120</comment>
        <translation>Aynı Ad ve Telefon Numarası zaten var. Kaydetmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>The same Name and EMail Address already exists.  Do you want to save them?</source>
        <comment>121</comment>
        <translation>Aynı Ad ve E-posta Adresi zaten var. Kaydetmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>The same Name and Server Name / IP Address already exists.  Do you want to save them?</source>
        <comment>122</comment>
        <translation>Aynı Ad ve Sunucu Adı / IP Adresi zaten var. Kaydetmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Fill in

</source>
        <comment>123</comment>
        <translation>Doldurun:

</translation>
    </message>
    <message>
        <source>Address ID</source>
        <comment>124</comment>
        <translation>Adres Kimliği</translation>
    </message>
    <message>
        <source>Speed Dial</source>
        <comment>125</comment>
        <translation>Hızlı Arama</translation>
    </message>
    <message>
        <source>Group ID</source>
        <comment>126</comment>
        <translation>Grup Kimliği</translation>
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
        <translation>Değişiklikler iptal edilip yeni PC Faks Adres Defteri dosyası oluşturulsun mu?</translation>
    </message>
    <message>
        <source>Do you want to cancel changes and open PC Fax Address Book file?</source>
        <comment>130</comment>
        <translation>Değişiklikler iptal edilip PC Faks Adres Defteri dosyası açılsın mı?</translation>
    </message>
    <message>
        <source>Subject Line</source>
        <comment>131</comment>
        <translation>Konu Satırı</translation>
    </message>
    <message>
        <source>Message Body</source>
        <comment>132</comment>
        <translation>Mesaj Metni</translation>
    </message>
    <message>
        <source>Save In (Server Name / IP Address)</source>
        <comment>133</comment>
        <translation>Kayıt Yeri (Sunucu Adı / IP Adresi)</translation>
    </message>
    <message>
        <source>Speed Dial Number</source>
        <comment>134</comment>
        <translation>Hızlı Arama Numarası</translation>
    </message>
    <message>
        <source>The Printer Address Book cannot be accessed when the scanner is being used.</source>
        <comment>135</comment>
        <translation>Tarayıcı kullanılırken Yazıcı Adres Defterine erişilemez.</translation>
    </message>
    <message>
        <source>Cannot save because Address Book is being used by the device.
Wait a while and then try again.</source>
        <comment>136</comment>
        <translation>Adres Defteri cihaz tarafından kullanıldığından kaydedilemiyor.
Bir süre bekleyip yeniden deneyin.</translation>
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
        <translation>Not:</translation>
    </message>
    <message>
        <source>001 - 008 can be used as Speed Dial IDs.</source>
        <comment>146</comment>
        <translation>Hızlı Arama Kimliği olarak 001 - 008 kullanılabilir.</translation>
    </message>
    <message>
        <source>No response from the device.  Check the power supply or the cable of the device.  If the device is in use, please wait until it is released.</source>
        <comment>147</comment>
        <translation>Cihazdan yanıt yok. Cihazın güç kaynağını veya kablosunu denetleyin. Cihaz kullanımdaysa serbest kalana kadar bekleyin.</translation>
    </message>
    <message>
        <source>Do you want to try connecting to the same device again with the same connection method?</source>
        <comment>148</comment>
        <translation>Aynı cihaza aynı bağlantı yöntemiyle yeniden bağlanmayı denemek istiyor musunuz?</translation>
    </message>
    <message>
        <source>If you select No, you can change the connection method and try again.</source>
        <comment>149</comment>
        <translation>Hayır'ı seçerseniz bağlantı yöntemini değiştirip yeniden deneyebilirsiniz.</translation>
    </message>
    <message>
        <source>Address</source>
        <comment>150</comment>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Password</source>
        <comment>152</comment>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Status</source>
        <comment>153</comment>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>154</comment>
        <translation>Ad</translation>
    </message>
    <message>
        <source>The address book will be sent to %d device(s).  Are you sure?</source>
        <comment>155</comment>
        <translation>Adres defteri %d cihaza gönderilecek. Emin misiniz?</translation>
    </message>
    <message>
        <source>Subnet</source>
        <comment>156</comment>
        <translation>Subnet</translation>
    </message>
    <message>
        <source>A device with the same IP Address already exists.</source>
        <comment>157</comment>
        <translation>Aynı IP Adresine sahip bir cihaz zaten var.</translation>
    </message>
    <message>
        <source>Successful</source>
        <comment>158</comment>
        <translation>Başarılı</translation>
    </message>
    <message>
        <source>Password Authentication Error</source>
        <comment>159</comment>
        <translation>Parola Doğrulama Hatası</translation>
    </message>
    <message>
        <source>The Fax Address Book cannot be updated due to a fax waiting in the delay queue.</source>
        <comment>160</comment>
        <translation>Gecikme kuyruğunda bekleyen bir faks olduğundan Faks Adres Defteri güncellenemiyor.</translation>
    </message>
    <message>
        <source>Process canceled.</source>
        <comment>161</comment>
        <translation>İşlem iptal edildi.</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <comment>162</comment>
        <translation>Bağlantı Hatası</translation>
    </message>
    <message>
        <source>Failed</source>
        <comment>163</comment>
        <translation>Başarısız</translation>
    </message>
    <message>
        <source>Data sent successfully.</source>
        <comment>164</comment>
        <translation>Veriler başarıyla gönderildi.</translation>
    </message>
    <message>
        <source>Some printers cannot be updated. See Status column in the list.</source>
        <comment>165</comment>
        <translation>Bazı yazıcılar güncellenemedi. Listedeki Durum sütununa bakın.</translation>
    </message>
    <message>
        <source>Update New file. SMB Quick Setting file has defect.  
 Browse for Help about this constraint.</source>
        <comment>191</comment>
        <translation>Yeni dosyayı güncelleyin. SMB Hızlı Ayar dosyası kusurlu.  
 Bu kısıtlama hakkında Yardım'a bakın.</translation>
    </message>
    <message>
        <source>Failed to save the fax changes
Of changed IDs, because some have been configured as Delayed Start. 
Reconfigure them after completing the Delayed Start.</source>
        <comment>192</comment>
        <translation>Faks değişiklikleri kaydedilemedi
Değiştirilen kimliklerin bazıları Gecikmeli Başlatma olarak yapılandırılmış. 
Gecikmeli Başlatma tamamlandıktan sonra bunları yeniden yapılandırın.</translation>
    </message>
    <message>
        <source>Data maybe corrupted or incorrect format.</source>
        <comment>193</comment>
        <translation>Veriler bozuk olabilir veya biçim hatalı.</translation>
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
        <translation>Çevrimdışı</translation>
    </message>
    <message>
        <source>ConTypeSave</source>
        <comment>202</comment>
        <translation>ConTypeSave</translation>
    </message>
    <message>
        <source>Enter a 4-digit number.</source>
        <comment>206</comment>
        <translation>4 basamaklı bir sayı girin.</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>500</comment>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Location</source>
        <comment>501</comment>
        <translation>Konum</translation>
    </message>
    <message>
        <source>IP Address</source>
        <comment>503</comment>
        <translation>IP Adresi</translation>
    </message>
    <message>
        <source>Invalid IP Address.Please re-enter.</source>
        <comment>522</comment>
        <translation>Geçersiz IP Adresi. Lütfen yeniden girin.</translation>
    </message>
    <message>
        <source>Enter a value within the range of 1 - 60 seconds for Search Time.</source>
        <comment>524</comment>
        <translation>Arama Süresi için 1 - 60 saniye aralığında bir değer girin.</translation>
    </message>
    <message>
        <source>Nothing was imported: the address book has no free ID left for the entries of this file.
Delete entries to make room, then import again.</source>
        <comment>2000</comment>
        <translation>Hiçbir şey içe aktarılmadı: adres defterinde bu dosyanın kayıtları için boş kimlik kalmadı.
Yer açmak için kayıt silin, sonra yeniden içe aktarın.</translation>
    </message>
    <message>
        <source>Changes to %s were not saved, so the window stays open.
%s
To close without them, close again and choose No.</source>
        <comment>2001</comment>
        <translation>%s değişiklikleri kaydedilmediği için pencere açık kalıyor.
%s
Değişiklikler olmadan kapatmak için yeniden kapatıp Hayır'ı seçin.</translation>
    </message>
    <message>
        <source>the PC Fax Address Book</source>
        <comment>2002</comment>
        <translation>PC Faks Adres Defteri</translation>
    </message>
    <message>
        <source>the Printer Address Book</source>
        <comment>2003</comment>
        <translation>Yazıcı Adres Defteri</translation>
    </message>
    <message>
        <source>the PC Fax Address Book and the Printer Address Book</source>
        <comment>2004</comment>
        <translation>PC Faks Adres Defteri ve Yazıcı Adres Defteri</translation>
    </message>
    <message>
        <source>Only the PC Fax Address Book is saved while it has no file; save the Printer Address Book with Save All.</source>
        <comment>2005</comment>
        <translation>Dosyası olmadığı sürece yalnızca PC Faks Adres Defteri kaydedilir; Yazıcı Adres Defterini Tümünü Kaydet ile kaydedin.</translation>
    </message>
    <message>
        <source>No device is connected.</source>
        <comment>2006</comment>
        <translation>Bağlı cihaz yok.</translation>
    </message>
    <message>
        <source>Access to the device is turned off in the Environmental Settings.</source>
        <comment>2007</comment>
        <translation>Cihaza erişim Ortam Ayarlarında kapatılmış.</translation>
    </message>
    <message>
        <source>The device could not be reached or did not take the changes.</source>
        <comment>2008</comment>
        <translation>Cihaza ulaşılamadı veya cihaz değişiklikleri kabul etmedi.</translation>
    </message>
    <message>
        <source>The PC Fax Address Book could not be written, or saving it was cancelled.</source>
        <comment>2009</comment>
        <translation>PC Faks Adres Defteri yazılamadı veya kaydetme iptal edildi.</translation>
    </message>
    <message>
        <source>The device at %s asks for its password.</source>
        <comment>2010</comment>
        <translation>%s adresindeki cihaz parolasını istiyor.</translation>
    </message>
    <message>
        <source>The device connected by USB asks for its password.</source>
        <comment>2011</comment>
        <translation>USB ile bağlı cihaz parolasını istiyor.</translation>
    </message>
    <message>
        <source>The password was not accepted. Enter the device's password again.</source>
        <comment>2012</comment>
        <translation>Parola kabul edilmedi. Cihazın parolasını yeniden girin.</translation>
    </message>
    <message>
        <source>A share name may use only the letters A-Z and a-z, the digits 0-9, blanks and the characters _ . -, must begin with a letter, a digit or _, must not end with a blank, and may end with $ (a hidden share). At most 32 characters.</source>
        <comment>2100</comment>
        <translation>Paylaşım adında yalnızca A-Z ve a-z harfleri, 0-9 rakamları, boşluk ve _ . - karakterleri kullanılabilir; ad bir harf, rakam veya _ ile başlamalı, boşlukla bitmemelidir ve $ ile bitebilir (gizli paylaşım). En fazla 32 karakter.</translation>
    </message>
    <message>
        <source>The path below the shared folder is longer than 96 characters. Choose a Save In folder closer to the shared folder.</source>
        <comment>2101</comment>
        <translation>Paylaşılan klasörün altındaki yol 96 karakterden uzun. Paylaşılan klasöre daha yakın bir Kayıt Klasörü seçin.</translation>
    </message>
    <message>
        <source>Scanning to this computer needs Samba: install the samba package.</source>
        <comment>2102</comment>
        <translation>Bu bilgisayara tarama için Samba gerekir: samba paketini yükleyin.</translation>
    </message>
    <message>
        <source>Samba does not let users share folders on this computer (usershare path and usershare max shares in smb.conf).</source>
        <comment>2103</comment>
        <translation>Samba bu bilgisayarda kullanıcıların klasör paylaşmasına izin vermiyor (smb.conf içinde usershare path ve usershare max shares).</translation>
    </message>
    <message>
        <source>The sharing helper (abe-scanshare-helper with pkexec) is not installed.</source>
        <comment>2104</comment>
        <translation>Paylaşım yardımcısı (pkexec ile abe-scanshare-helper) yüklü değil.</translation>
    </message>
    <message>
        <source>The shares of this computer cannot be read. Install the sharing helper, or add yourself to the group sambashare (sudo usermod -aG sambashare $USER) and log in again.</source>
        <comment>2105</comment>
        <translation>Bu bilgisayarın paylaşımları okunamıyor. Paylaşım yardımcısını yükleyin veya kendinizi sambashare grubuna ekleyip (sudo usermod -aG sambashare $USER) yeniden oturum açın.</translation>
    </message>
    <message>
        <source>Samba gives every connection guest rights (guest only), so a share for the Scan Service User would not be protected.</source>
        <comment>2106</comment>
        <translation>Samba her bağlantıya konuk hakları veriyor (guest only); bu nedenle Tarama Hizmeti Kullanıcısı için bir paylaşım korunmaz.</translation>
    </message>
    <message>
        <source>Row %d cannot be read: it holds a NUL character, text that is not UTF-8, or a quote that is not closed.</source>
        <comment>2200</comment>
        <translation>%d. satır okunamıyor: NUL karakteri, UTF-8 olmayan metin veya kapatılmamış bir tırnak içeriyor.</translation>
    </message>
    <message>
        <source>The connection to the device was lost while saving, and the device cannot be read now.
Whether the address book was saved is not known. Use Check for Updated Information before saving again.</source>
        <comment>2201</comment>
        <translation>Kaydetme sırasında cihazla bağlantı kesildi ve cihaz şu anda okunamıyor.
Adres defterinin kaydedilip kaydedilmediği bilinmiyor. Yeniden kaydetmeden önce Güncel Bilgileri Denetle'yi kullanın.</translation>
    </message>
    <message>
        <source>The connection to the device was lost while saving, and the device has not saved the address book as sent.
The device now holds %d fax entries, %d e-mail entries and %d server entries. Your changes are kept on this PC; save again to write them to the device.</source>
        <comment>2202</comment>
        <translation>Kaydetme sırasında cihazla bağlantı kesildi ve cihaz adres defterini gönderildiği gibi kaydetmedi.
Cihazda şu anda %d faks kaydı, %d e-posta kaydı ve %d sunucu kaydı var. Değişiklikleriniz bu bilgisayarda korunuyor; cihaza yazmak için yeniden kaydedin.</translation>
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
        <translation>Kullanım: abe-cli COMMAND [OPTIONS] [ARGUMENTS]

ZP-DN41 cihazlarının adres defterleri, komut satırından ve betiklerden.

Komutlar:
  search      ağdaki cihazları bul (SNMP)
  read        bir cihazın Yazıcı Adres Defterini yedek dosyasına kaydet
  export      faks, e-posta veya PC faks kayıtlarını CSV dosyasına aktar
  diff        bir defter dosyasını cihaza yazmanın neyi değiştireceğini göster
  apply       cihazın defterini bir defter dosyasıyla aynı yap
  distribute  bir defter dosyasını envanterdeki her cihaza yaz

Her komut --help ve --json alır. Çıkış durumu: 0 tamamlandı ve hiçbir şey değişmedi,
2 tamamlandı ve bir şey değişti (veya değişecek ya da farklı), 1 başarısız.
Parolalar yalnızca sahibinin okuyabildiği bir dosyadan veya bir ortam değişkeninden
okunur, asla komut satırından okunmaz.</translation>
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
        <translation>Kullanım: abe-cli search [--subnet ADDRESS] [--time SECONDS] [--community NAME] [--snmp-port PORT] [--json]

Cihazları SNMP aramasıyla bulur ve adreslerini, adlarını ve konumlarını listeler.

Seçenekler:
  --subnet ADDRESS    sorgulanacak yayın veya cihaz adresi (IPv4 veya IPv6);
                      verilmezse tüm yerel ağ sorgulanır
  --time SECONDS      arama süresi, 1-60 (varsayılan 4)
  --community NAME    SNMP topluluğu (varsayılan public)
  --snmp-port PORT    cihazların SNMP aracılarının UDP portu (varsayılan 161)
  --json              stdout'a tek bir JSON nesnesi
Çıkış durumu: 0 veya arama çalıştırılamazsa 1.</translation>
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
        <translation>Kullanım: abe-cli read DEVICE -o FILE [--password-file FILE | --password-env VAR] [--json]

DEVICE cihazının Yazıcı Adres Defterini okur ve apply, diff ve distribute komutlarının
aldığı bir yedek dosyası (*.sbk) olarak kaydeder. Dosya ancak defterin tamamı
okunduktan sonra yazılır.

DEVICE bir IPv4 adresi, bir IPv6 adresi (portla birlikte köşeli parantez içinde), bir ana
bilgisayar adı (her biri isteğe bağlı :PORT ile) veya &quot;usb&quot; olur.

Seçenekler:
  -o, --output FILE        yazılacak yedek dosyası
  --password-file FILE     cihaz parolası: FILE dosyasının ilk satırı (mod 600)
  --password-env VAR       cihaz parolası: VAR ortam değişkeni
  --json                   stdout'a tek bir JSON nesnesi
Çıkış durumu: 0 tamamlandı, 1 başarısız.</translation>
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
        <translation>Kullanım: abe-cli export SOURCE --kind fax|email|pcfax -o FILE.csv [--password-file FILE | --password-env VAR] [--json]

Faks kayıtlarını, e-posta kayıtlarını veya PC faks kayıtlarını bir CSV dosyasına aktarır.
SOURCE bir cihaz (read'deki gibi), bir yedek dosyası (*.sbk) veya pcfax için bir PC Faks
Adres Defteri dosyasıdır (*.sad).

Seçenekler:
  --kind fax|email|pcfax   neyin dışa aktarılacağı
  -o, --output FILE        yazılacak CSV dosyası
  --password-file FILE     cihaz parolası: FILE dosyasının ilk satırı (mod 600)
  --password-env VAR       cihaz parolası: VAR ortam değişkeni
  --json                   stdout'a tek bir JSON nesnesi
Çıkış durumu: 0 tamamlandı, 1 başarısız.</translation>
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
        <translation>Kullanım: abe-cli diff DEVICE FILE [--password-file FILE | --password-env VAR] [--json]

FILE yedeğini DEVICE cihazına yazmanın neyi değiştireceğini gösterir: türe göre eklenen,
değiştirilen ve kaldırılan kayıtlar ve gruplar. Hiçbir şey yazılmaz.

Seçenekler:
  --password-file FILE     cihaz parolası: FILE dosyasının ilk satırı (mod 600)
  --password-env VAR       cihaz parolası: VAR ortam değişkeni
  --json                   stdout'a tek bir JSON nesnesi
Çıkış durumu: 0 fark yok, 2 farklar var, 1 başarısız.</translation>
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
        <translation>Kullanım: abe-cli apply DEVICE FILE [--check] [--diff] [--backup-dir DIR] [--password-file FILE | --password-env VAR] [--json]

DEVICE cihazının Yazıcı Adres Defterini FILE yedeğiyle aynı yapar. Onu zaten içeren
bir cihaza yazılmaz. Değişiklikten önce cihazın defteri bir yedek dosyası olarak
saklanır.

Seçenekler:
  --check                  hiçbir şeyi değiştirme; neyin değişeceğini bildir
  --diff                   kayıtların önceki ve sonraki halini göster
  --backup-dir DIR         değişiklik öncesi yedeğin yeri (varsayılan: düzenleyicinin
                           cihaz yedekleri, cihaz başına en yeni 10 yedek)
  --password-file FILE     cihaz parolası: FILE dosyasının ilk satırı (mod 600)
  --password-env VAR       cihaz parolası: VAR ortam değişkeni
  --json                   stdout'a tek bir JSON nesnesi
Çıkış durumu: 0 değişmedi, 2 değişti (veya --check ile değişecek), 1 başarısız.</translation>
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
        <translation>Kullanım: abe-cli distribute FILE --inventory INVENTORY [--forks N] [--retry-failed] [--state FILE] [--limit HOSTS] [--check] [--backup-dir DIR] [--no-progress] [--json]

FILE yedeğini INVENTORY içindeki her cihaza paralel olarak yazar ve cihaz başına
bildirir: ok (defter zaten vardı), changed (değişti) veya nedeniyle birlikte failed (başarısız).
Her cihaz önce okunur; defteri zaten içeren bir cihaza yazılmaz, içermeyen
bir cihazın defteri ise yazılmadan önce yedek olarak saklanır.

INVENTORY, her satırında bir cihaz adresi olan bir dosya veya bir Ansible envanteridir
(INI veya YAML ana bilgisayar listesi). Ana bilgisayar veya grup başına abe_password_file ya da
abe_password_env değişkenleri cihaz parolasını, abe_panel_lock_file ya da
abe_panel_lock_env panel kilidi parolasını (dört rakam), abe_address ya da
ansible_host ise ana bilgisayar adı adres değilse adresi verir. Parola dosyaları
yalnızca sahipleri tarafından okunabilir olmalıdır.

Seçenekler:
  -i, --inventory FILE     cihazlar
  -f, --forks N            aynı anda işlenen cihaz sayısı, 1-1024 (varsayılan 128)
  --retry-failed           yalnızca geçen sefer başarısız olan cihazlara yaz
  --state FILE             her çalıştırmanın sonucunun saklandığı yer
                           (varsayılan ~/.local/state/abe-cli/)
  --limit HOST[,HOST...]   envanterdeki yalnızca bu ana bilgisayarlar
  --check                  hiçbir şeyi değiştirme; hangi cihazların değişeceğini bildir
  --backup-dir DIR         değişiklik öncesi yedeklerin yeri
  --no-progress            terminalde ilerleme çubuğu gösterme
  --json                   stdout'a tek bir JSON nesnesi
Çıkış durumu: 0 tüm cihazlar ok, 2 bazıları değişti ve hiçbiri başarısız olmadı, 1 bir cihaz
başarısız oldu veya girdi reddedildi.</translation>
    </message>
    <message>
        <source>unknown command: %s</source>
        <comment>2410</comment>
        <translation>bilinmeyen komut: %s</translation>
    </message>
    <message>
        <source>unknown option: %s</source>
        <comment>2411</comment>
        <translation>bilinmeyen seçenek: %s</translation>
    </message>
    <message>
        <source>option %s needs a value</source>
        <comment>2412</comment>
        <translation>%s seçeneği bir değer gerektirir</translation>
    </message>
    <message>
        <source>missing argument: %s</source>
        <comment>2413</comment>
        <translation>eksik bağımsız değişken: %s</translation>
    </message>
    <message>
        <source>unexpected argument: %s</source>
        <comment>2414</comment>
        <translation>beklenmeyen bağımsız değişken: %s</translation>
    </message>
    <message>
        <source>option %s takes no value</source>
        <comment>2415</comment>
        <translation>%s seçeneği değer almaz</translation>
    </message>
    <message>
        <source>--forks takes a number from 1 to 1024</source>
        <comment>2416</comment>
        <translation>--forks 1 ile 1024 arasında bir sayı alır</translation>
    </message>
    <message>
        <source>--time takes a number of seconds from 1 to 60</source>
        <comment>2417</comment>
        <translation>--time 1 ile 60 arasında bir saniye sayısı alır</translation>
    </message>
    <message>
        <source>--subnet is not a valid IPv4 or IPv6 address: %s</source>
        <comment>2418</comment>
        <translation>--subnet geçerli bir IPv4 veya IPv6 adresi değil: %s</translation>
    </message>
    <message>
        <source>--kind takes fax, email or pcfax</source>
        <comment>2419</comment>
        <translation>--kind fax, email veya pcfax alır</translation>
    </message>
    <message>
        <source>not a device address: %s</source>
        <comment>2420</comment>
        <translation>cihaz adresi değil: %s</translation>
    </message>
    <message>
        <source>%s: passwords are not taken from the command line; use --password-file or --password-env (or the inventory's abe_*_file / abe_*_env)</source>
        <comment>2421</comment>
        <translation>%s: parolalar komut satırından alınmaz; --password-file veya --password-env kullanın (ya da envanterin abe_*_file / abe_*_env değişkenlerini)</translation>
    </message>
    <message>
        <source>--snmp-port takes a port number from 1 to 65535</source>
        <comment>2422</comment>
        <translation>--snmp-port 1 ile 65535 arasında bir port numarası alır</translation>
    </message>
    <message>
        <source>Try 'abe-cli --help' or 'abe-cli COMMAND --help'.</source>
        <comment>2423</comment>
        <translation>'abe-cli --help' veya 'abe-cli COMMAND --help' komutunu deneyin.</translation>
    </message>
    <message>
        <source>password file %s does not exist</source>
        <comment>2430</comment>
        <translation>%s parola dosyası yok</translation>
    </message>
    <message>
        <source>password file %s is refused: other users can read or change it (mode %s); make it readable by its owner only (chmod 600)</source>
        <comment>2431</comment>
        <translation>%s parola dosyası reddedildi: diğer kullanıcılar onu okuyabilir veya değiştirebilir (mod %s); yalnızca sahibinin okuyabileceği hale getirin (chmod 600)</translation>
    </message>
    <message>
        <source>password file %s cannot be read</source>
        <comment>2432</comment>
        <translation>%s parola dosyası okunamıyor</translation>
    </message>
    <message>
        <source>password file %s is empty</source>
        <comment>2433</comment>
        <translation>%s parola dosyası boş</translation>
    </message>
    <message>
        <source>environment variable %s is not set or is empty</source>
        <comment>2434</comment>
        <translation>%s ortam değişkeni ayarlanmamış veya boş</translation>
    </message>
    <message>
        <source>the panel lock password from %s is not four digits</source>
        <comment>2435</comment>
        <translation>%s kaynağındaki panel kilidi parolası dört rakam değil</translation>
    </message>
    <message>
        <source>password file %s is not a regular file</source>
        <comment>2436</comment>
        <translation>%s parola dosyası normal bir dosya değil</translation>
    </message>
    <message>
        <source>inventory %s cannot be read</source>
        <comment>2440</comment>
        <translation>%s envanteri okunamıyor</translation>
    </message>
    <message>
        <source>inventory %s, line %s: %s</source>
        <comment>2441</comment>
        <translation>%s envanteri, %s. satır: %s</translation>
    </message>
    <message>
        <source>not a device address: %s</source>
        <comment>2442</comment>
        <translation>cihaz adresi değil: %s</translation>
    </message>
    <message>
        <source>not a variable (NAME=VALUE): %s</source>
        <comment>2443</comment>
        <translation>değişken değil (NAME=VALUE): %s</translation>
    </message>
    <message>
        <source>unknown setting %s</source>
        <comment>2444</comment>
        <translation>bilinmeyen ayar %s</translation>
    </message>
    <message>
        <source>%s would keep a secret in the inventory; use %s_file or %s_env</source>
        <comment>2445</comment>
        <translation>%s envanterde bir gizli bilgi tutardı; %s_file veya %s_env kullanın</translation>
    </message>
    <message>
        <source>not understood in a host list: %s</source>
        <comment>2446</comment>
        <translation>ana bilgisayar listesinde anlaşılamadı: %s</translation>
    </message>
    <message>
        <source>inventory %s lists no devices</source>
        <comment>2447</comment>
        <translation>%s envanterinde cihaz yok</translation>
    </message>
    <message>
        <source>a quote is not closed</source>
        <comment>2448</comment>
        <translation>bir tırnak kapatılmamış</translation>
    </message>
    <message>
        <source>not a section header ([group], [group:vars], [group:children]): %s</source>
        <comment>2449</comment>
        <translation>bölüm başlığı değil ([group], [group:vars], [group:children]): %s</translation>
    </message>
    <message>
        <source>indentation: use spaces and nest mappings consistently</source>
        <comment>2450</comment>
        <translation>girinti: boşluk kullanın ve eşlemeleri tutarlı biçimde iç içe yerleştirin</translation>
    </message>
    <message>
        <source>unknown device %s: it is not in the inventory %s</source>
        <comment>2451</comment>
        <translation>bilinmeyen cihaz %s: %s envanterinde yok</translation>
    </message>
    <message>
        <source>book file %s does not exist</source>
        <comment>2460</comment>
        <translation>%s defter dosyası yok</translation>
    </message>
    <message>
        <source>book file %s is damaged or is not an address book backup; nothing was written</source>
        <comment>2461</comment>
        <translation>%s defter dosyası bozuk veya bir adres defteri yedeği değil; hiçbir şey yazılmadı</translation>
    </message>
    <message>
        <source>cannot write %s</source>
        <comment>2462</comment>
        <translation>%s yazılamıyor</translation>
    </message>
    <message>
        <source>PC Fax Address Book file %s cannot be read</source>
        <comment>2463</comment>
        <translation>%s PC Faks Adres Defteri dosyası okunamıyor</translation>
    </message>
    <message>
        <source>%s: PC fax entries are exported from a PC Fax Address Book file (*.sad)</source>
        <comment>2464</comment>
        <translation>%s: PC faks kayıtları bir PC Faks Adres Defteri dosyasından (*.sad) dışa aktarılır</translation>
    </message>
    <message>
        <source>no answer from the device (check the address, the power and the network)</source>
        <comment>2470</comment>
        <translation>cihazdan yanıt yok (adresi, gücü ve ağı denetleyin)</translation>
    </message>
    <message>
        <source>the device asks for its password; give it with --password-file or --password-env (inventory: abe_password_file or abe_password_env)</source>
        <comment>2471</comment>
        <translation>cihaz parolasını istiyor; --password-file veya --password-env ile verin (envanter: abe_password_file veya abe_password_env)</translation>
    </message>
    <message>
        <source>the device did not accept the password</source>
        <comment>2472</comment>
        <translation>cihaz parolayı kabul etmedi</translation>
    </message>
    <message>
        <source>the scanner of the device is in use; try again later</source>
        <comment>2473</comment>
        <translation>cihazın tarayıcısı kullanımda; daha sonra yeniden deneyin</translation>
    </message>
    <message>
        <source>the address book is in use on the device; try again later</source>
        <comment>2474</comment>
        <translation>adres defteri cihazda kullanımda; daha sonra yeniden deneyin</translation>
    </message>
    <message>
        <source>the device sent damaged data</source>
        <comment>2475</comment>
        <translation>cihaz bozuk veri gönderdi</translation>
    </message>
    <message>
        <source>saved, except fax entries held by delayed-start faxes; try again after they are sent</source>
        <comment>2476</comment>
        <translation>gecikmeli başlatılan faksların tuttuğu faks kayıtları dışında kaydedildi; bu fakslar gönderildikten sonra yeniden deneyin</translation>
    </message>
    <message>
        <source>reading the device failed (%s)</source>
        <comment>2477</comment>
        <translation>cihazdan okuma başarısız (%s)</translation>
    </message>
    <message>
        <source>writing the device failed (%s)</source>
        <comment>2478</comment>
        <translation>cihaza yazma başarısız (%s)</translation>
    </message>
    <message>
        <source>the device did not accept the panel lock password</source>
        <comment>2479</comment>
        <translation>cihaz panel kilidi parolasını kabul etmedi</translation>
    </message>
    <message>
        <source>the device cannot be reached</source>
        <comment>2480</comment>
        <translation>cihaza ulaşılamıyor</translation>
    </message>
    <message>
        <source>the book does not fit the device's limits; nothing was saved</source>
        <comment>2481</comment>
        <translation>defter cihazın sınırlarına sığmıyor; hiçbir şey kaydedilmedi</translation>
    </message>
    <message>
        <source>not written: its book could not be backed up in %s</source>
        <comment>2482</comment>
        <translation>yazılmadı: defteri %s içine yedeklenemedi</translation>
    </message>
    <message>
        <source>an entry of the book cannot be converted</source>
        <comment>2483</comment>
        <translation>defterdeki bir kayıt dönüştürülemiyor</translation>
    </message>
    <message>
        <source>%s: unchanged</source>
        <comment>2500</comment>
        <translation>%s: değişmedi</translation>
    </message>
    <message>
        <source>%s: changed</source>
        <comment>2501</comment>
        <translation>%s: değişti</translation>
    </message>
    <message>
        <source>%s: would change</source>
        <comment>2502</comment>
        <translation>%s: değişecek</translation>
    </message>
    <message>
        <source>saved %s (%s entries and groups)</source>
        <comment>2503</comment>
        <translation>%s kaydedildi (%s kayıt ve grup)</translation>
    </message>
    <message>
        <source>exported %s entries to %s</source>
        <comment>2504</comment>
        <translation>%s kayıt %s dosyasına aktarıldı</translation>
    </message>
    <message>
        <source>no difference</source>
        <comment>2505</comment>
        <translation>fark yok</translation>
    </message>
    <message>
        <source>added</source>
        <comment>2506</comment>
        <translation>eklendi</translation>
    </message>
    <message>
        <source>changed</source>
        <comment>2507</comment>
        <translation>değişti</translation>
    </message>
    <message>
        <source>removed</source>
        <comment>2508</comment>
        <translation>kaldırıldı</translation>
    </message>
    <message>
        <source>fax entries</source>
        <comment>2510</comment>
        <translation>faks kayıtları</translation>
    </message>
    <message>
        <source>fax groups</source>
        <comment>2511</comment>
        <translation>faks grupları</translation>
    </message>
    <message>
        <source>e-mail entries</source>
        <comment>2512</comment>
        <translation>e-posta kayıtları</translation>
    </message>
    <message>
        <source>e-mail groups</source>
        <comment>2513</comment>
        <translation>e-posta grupları</translation>
    </message>
    <message>
        <source>server entries</source>
        <comment>2514</comment>
        <translation>sunucu kayıtları</translation>
    </message>
    <message>
        <source>e-mail message</source>
        <comment>2515</comment>
        <translation>e-posta mesajı</translation>
    </message>
    <message>
        <source>%s ok, %s changed, %s failed</source>
        <comment>2516</comment>
        <translation>%s ok, %s değişti, %s başarısız</translation>
    </message>
    <message>
        <source>backup of the earlier book: %s</source>
        <comment>2517</comment>
        <translation>önceki defterin yedeği: %s</translation>
    </message>
    <message>
        <source>no device failed last time; nothing to retry</source>
        <comment>2518</comment>
        <translation>geçen sefer başarısız olan cihaz yok; yeniden denenecek bir şey yok</translation>
    </message>
    <message>
        <source>no outcome of an earlier run in %s; run without --retry-failed first</source>
        <comment>2519</comment>
        <translation>%s içinde önceki bir çalıştırmanın sonucu yok; önce --retry-failed olmadan çalıştırın</translation>
    </message>
    <message>
        <source>the last run (%s) sent another book; run without --retry-failed</source>
        <comment>2520</comment>
        <translation>son çalıştırma (%s) başka bir defter gönderdi; --retry-failed olmadan çalıştırın</translation>
    </message>
    <message>
        <source>the state file %s is damaged; run without --retry-failed</source>
        <comment>2521</comment>
        <translation>%s durum dosyası bozuk; --retry-failed olmadan çalıştırın</translation>
    </message>
    <message>
        <source>no devices found</source>
        <comment>2522</comment>
        <translation>cihaz bulunamadı</translation>
    </message>
    <message>
        <source>Address                                  Name                      Location</source>
        <comment>2523</comment>
        <translation>Adres                                    Ad                        Konum</translation>
    </message>
    <message>
        <source>cannot write the state file %s</source>
        <comment>2524</comment>
        <translation>%s durum dosyası yazılamıyor</translation>
    </message>
    <message>
        <source>the discovery module cannot be loaded</source>
        <comment>2525</comment>
        <translation>bulma modülü yüklenemiyor</translation>
    </message>
    <message>
        <source>%s: ok</source>
        <comment>2526</comment>
        <translation>%s: ok</translation>
    </message>
    <message>
        <source>%s: failed: %s</source>
        <comment>2527</comment>
        <translation>%s: başarısız: %s</translation>
    </message>
    <message>
        <source>%s: changed</source>
        <comment>2528</comment>
        <translation>%s: değişti</translation>
    </message>
    <message>
        <source>%s/%s devices</source>
        <comment>2529</comment>
        <translation>%s/%s cihaz</translation>
    </message>
    <message>
        <source>abe-cli: %s</source>
        <comment>2530</comment>
        <translation>abe-cli: %s</translation>
    </message>
    <message>
        <source>%s device(s) found</source>
        <comment>2531</comment>
        <translation>%s cihaz bulundu</translation>
    </message>
    <message>
        <source>%s: differs</source>
        <comment>2532</comment>
        <translation>%s: farklı</translation>
    </message>
    <message>
        <source>%s/%s s</source>
        <comment>2533</comment>
        <translation>%s/%s sn</translation>
    </message>
    <message>
        <source>Reading the address book from %s…</source>
        <comment>2600</comment>
        <translation>Adres defteri okunuyor: %s…</translation>
    </message>
    <message>
        <source>Saving the address book to %s…</source>
        <comment>2601</comment>
        <translation>Adres defteri kaydediliyor: %s…</translation>
    </message>
    <message>
        <source>ZP-DN41 at %s</source>
        <comment>2606</comment>
        <translation>%s adresindeki ZP-DN41</translation>
    </message>
    <message>
        <source>ZP-DN41 on the USB cable</source>
        <comment>2607</comment>
        <translation>USB kablosundaki ZP-DN41</translation>
    </message>
    <message>
        <source>Read from %s, %s</source>
        <comment>2608</comment>
        <translation>Okundu: %s, %s</translation>
    </message>
    <message>
        <source>Saved to %s, %s</source>
        <comment>2609</comment>
        <translation>Kaydedildi: %s, %s</translation>
    </message>
    <message>
        <source>Could not read from %s, %s</source>
        <comment>2610</comment>
        <translation>Okunamadı: %s, %s</translation>
    </message>
    <message>
        <source>Could not save to %s, %s</source>
        <comment>2611</comment>
        <translation>Kaydedilemedi: %s, %s</translation>
    </message>
    <message>
        <source>The address book was not saved to the device, because a backup of the address book the device holds now could not be kept in your data folder.
Check the free disk space, or turn off the backups before saving in Environmental Settings.</source>
        <comment>2613</comment>
        <translation>Cihazdaki adres defterinin bir yedeği veri klasörünüzde saklanamadığı için adres defteri cihaza kaydedilmedi.
Boş disk alanını denetleyin veya Ortam Ayarlarında kaydetmeden önce yedeklemeyi kapatın.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>2614</comment>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Changes to Save</source>
        <comment>2620</comment>
        <translation>Kaydedilecek Değişiklikler</translation>
    </message>
    <message>
        <source>Saving changes the address book of %s as follows:</source>
        <comment>2621</comment>
        <translation>Kaydetme işlemi, %s cihazının adres defterini şu şekilde değiştirir:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <comment>2622</comment>
        <translation>&amp;Kaydet</translation>
    </message>
    <message>
        <source>Fax entries</source>
        <comment>2623</comment>
        <translation>Faks kayıtları</translation>
    </message>
    <message>
        <source>Fax groups</source>
        <comment>2624</comment>
        <translation>Faks grupları</translation>
    </message>
    <message>
        <source>E-mail entries</source>
        <comment>2625</comment>
        <translation>E-posta kayıtları</translation>
    </message>
    <message>
        <source>E-mail groups</source>
        <comment>2626</comment>
        <translation>E-posta grupları</translation>
    </message>
    <message>
        <source>Server entries</source>
        <comment>2627</comment>
        <translation>Sunucu kayıtları</translation>
    </message>
    <message>
        <source>E-mail message settings</source>
        <comment>2628</comment>
        <translation>E-posta mesajı ayarları</translation>
    </message>
    <message>
        <source>PC fax entries</source>
        <comment>2629</comment>
        <translation>PC faks kayıtları</translation>
    </message>
    <message>
        <source>PC fax groups</source>
        <comment>2630</comment>
        <translation>PC faks grupları</translation>
    </message>
    <message>
        <source>added</source>
        <comment>2631</comment>
        <translation>eklendi</translation>
    </message>
    <message>
        <source>changed</source>
        <comment>2632</comment>
        <translation>değişti</translation>
    </message>
    <message>
        <source>removed</source>
        <comment>2633</comment>
        <translation>kaldırıldı</translation>
    </message>
    <message>
        <source>%s: %d added, %d changed, %d removed</source>
        <comment>2634</comment>
        <translation>%s: %d eklendi, %d değişti, %d kaldırıldı</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>2640</comment>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Fax number</source>
        <comment>2641</comment>
        <translation>Faks numarası</translation>
    </message>
    <message>
        <source>E-mail address</source>
        <comment>2642</comment>
        <translation>E-posta adresi</translation>
    </message>
    <message>
        <source>Members</source>
        <comment>2643</comment>
        <translation>Üyeler</translation>
    </message>
    <message>
        <source>Server type</source>
        <comment>2644</comment>
        <translation>Sunucu türü</translation>
    </message>
    <message>
        <source>Server name</source>
        <comment>2645</comment>
        <translation>Sunucu adı</translation>
    </message>
    <message>
        <source>Port</source>
        <comment>2646</comment>
        <translation>Port</translation>
    </message>
    <message>
        <source>Login name</source>
        <comment>2647</comment>
        <translation>Oturum adı</translation>
    </message>
    <message>
        <source>Login password</source>
        <comment>2648</comment>
        <translation>Oturum parolası</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>2649</comment>
        <translation>Klasör</translation>
    </message>
    <message>
        <source>Share name</source>
        <comment>2650</comment>
        <translation>Paylaşım adı</translation>
    </message>
    <message>
        <source>Company</source>
        <comment>2651</comment>
        <translation>Şirket</translation>
    </message>
    <message>
        <source>Note</source>
        <comment>2652</comment>
        <translation>Not</translation>
    </message>
    <message>
        <source>Communication mode</source>
        <comment>2653</comment>
        <translation>İletişim modu</translation>
    </message>
    <message>
        <source>Updated</source>
        <comment>2654</comment>
        <translation>Güncellendi</translation>
    </message>
    <message>
        <source>Subject</source>
        <comment>2655</comment>
        <translation>Konu</translation>
    </message>
    <message>
        <source>Message</source>
        <comment>2656</comment>
        <translation>Mesaj</translation>
    </message>
    <message>
        <source>Other data</source>
        <comment>2657</comment>
        <translation>Diğer veriler</translation>
    </message>
    <message>
        <source>Restore from a Backup</source>
        <comment>2660</comment>
        <translation>Yedekten Geri Yükle</translation>
    </message>
    <message>
        <source>Backups kept before each save to a device (newest first):</source>
        <comment>2661</comment>
        <translation>Cihaza her kaydetmeden önce saklanan yedekler (en yenisi önce):</translation>
    </message>
    <message>
        <source>Device</source>
        <comment>2662</comment>
        <translation>Cihaz</translation>
    </message>
    <message>
        <source>Kept on</source>
        <comment>2663</comment>
        <translation>Saklanma tarihi</translation>
    </message>
    <message>
        <source>&amp;Other File...</source>
        <comment>2664</comment>
        <translation>&amp;Başka Dosya...</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <comment>2665</comment>
        <translation>&amp;Geri Yükle</translation>
    </message>
    <message>
        <source>Before saving to the device</source>
        <comment>2670</comment>
        <translation>Cihaza kaydetmeden önce</translation>
    </message>
    <message>
        <source>&amp;Show the changes and ask before saving</source>
        <comment>2671</comment>
        <translation>Kaydetmeden önce değişiklikleri göster ve s&amp;or</translation>
    </message>
    <message>
        <source>Show the changes and ask before &amp;distributing</source>
        <comment>2672</comment>
        <translation>Dağıtmadan önce değişiklikleri göster ve so&amp;r</translation>
    </message>
    <message>
        <source>&amp;Keep a backup of the device's address book</source>
        <comment>2673</comment>
        <translation>Cihazın adres defterinin yedeğini &amp;tut</translation>
    </message>
    <message>
        <source>Backups kept per device:</source>
        <comment>2674</comment>
        <translation>Cihaz başına saklanan yedek:</translation>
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
        <translation>Gönderilmedi: adres defteri yedeği için okunamadı</translation>
    </message>
    <message>
        <source>Not sent: no backup could be kept in your data folder</source>
        <comment>2695</comment>
        <translation>Gönderilmedi: veri klasörünüzde yedek saklanamadı</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <comment>2700</comment>
        <translation>&amp;Ara</translation>
    </message>
    <message>
        <source>The help page could not be opened: no web browser or program for web pages is set up.</source>
        <comment>2701</comment>
        <translation>Yardım sayfası açılamadı: web tarayıcısı veya web sayfaları için bir program ayarlanmamış.</translation>
    </message>
    <message>
        <source>%s: %s</source>
        <comment>2702</comment>
        <translation>%s: %s</translation>
    </message>
    <message>
        <source>not a PC Fax Address Book file</source>
        <comment>2703</comment>
        <translation>PC Faks Adres Defteri dosyası değil</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <comment>2704</comment>
        <translation>dosya okunamıyor</translation>
    </message>
    <message>
        <source>no such file</source>
        <comment>2705</comment>
        <translation>böyle bir dosya yok</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <comment>2706</comment>
        <translation>dosya yazılamıyor</translation>
    </message>
    <message>
        <source>Add %s</source>
        <comment>2710</comment>
        <translation>Ekle: %s</translation>
    </message>
    <message>
        <source>Delete %s</source>
        <comment>2711</comment>
        <translation>Sil: %s</translation>
    </message>
    <message>
        <source>Change %s</source>
        <comment>2712</comment>
        <translation>Değiştir: %s</translation>
    </message>
    <message>
        <source>1 Entry</source>
        <comment>2713</comment>
        <translation>1 Kayıt</translation>
    </message>
    <message>
        <source>%s Entries</source>
        <comment>2714</comment>
        <translation>%s Kayıt</translation>
    </message>
    <message>
        <source>1 Group</source>
        <comment>2715</comment>
        <translation>1 Grup</translation>
    </message>
    <message>
        <source>%s Groups</source>
        <comment>2716</comment>
        <translation>%s Grup</translation>
    </message>
    <message>
        <source>%s Entries and Groups</source>
        <comment>2717</comment>
        <translation>%s Kayıt ve Grup</translation>
    </message>
    <message>
        <source>%s (%s)</source>
        <comment>2718</comment>
        <translation>%s (%s)</translation>
    </message>
    <message>
        <source>PC Fax</source>
        <comment>2719</comment>
        <translation>PC Faks</translation>
    </message>
    <message>
        <source>Printer</source>
        <comment>2720</comment>
        <translation>Yazıcı</translation>
    </message>
    <message>
        <source>PC Fax and Printer</source>
        <comment>2721</comment>
        <translation>PC Faks ve Yazıcı</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <comment>2800</comment>
        <translation>Hiçbir şey içe aktarılmadı.</translation>
    </message>
    <message>
        <source>Import finished.</source>
        <comment>2801</comment>
        <translation>İçe aktarma tamamlandı.</translation>
    </message>
    <message>
        <source>Added to the PC Fax Address Book: %d</source>
        <comment>2802</comment>
        <translation>PC Faks Adres Defterine eklenen: %d</translation>
    </message>
    <message>
        <source>Added to the fax entries of the Printer Address Book: %d</source>
        <comment>2803</comment>
        <translation>Yazıcı Adres Defterinin faks kayıtlarına eklenen: %d</translation>
    </message>
    <message>
        <source>Added to the e-mail entries of the Printer Address Book: %d</source>
        <comment>2804</comment>
        <translation>Yazıcı Adres Defterinin e-posta kayıtlarına eklenen: %d</translation>
    </message>
    <message>
        <source>Replaced (same name and number or address): %d</source>
        <comment>2805</comment>
        <translation>Değiştirilen (aynı ad ve numara veya adres): %d</translation>
    </message>
    <message>
        <source>Not imported, already in the book (same name and number or address): %d</source>
        <comment>2806</comment>
        <translation>İçe aktarılmayan, defterde zaten var (aynı ad ve numara veya adres): %d</translation>
    </message>
    <message>
        <source>Skipped: %d</source>
        <comment>2807</comment>
        <translation>Atlanan: %d</translation>
    </message>
    <message>
        <source>Line %d, %s: %s</source>
        <comment>2808</comment>
        <translation>Satır %d, %s: %s</translation>
    </message>
    <message>
        <source>... and %d more.</source>
        <comment>2809</comment>
        <translation>... ve %d tane daha.</translation>
    </message>
    <message>
        <source>the card has no END:VCARD line</source>
        <comment>2820</comment>
        <translation>kartta END:VCARD satırı yok</translation>
    </message>
    <message>
        <source>it uses the unknown encoding %s</source>
        <comment>2821</comment>
        <translation>bilinmeyen %s kodlamasını kullanıyor</translation>
    </message>
    <message>
        <source>it uses the unknown character set %s</source>
        <comment>2822</comment>
        <translation>bilinmeyen %s karakter kümesini kullanıyor</translation>
    </message>
    <message>
        <source>a quoted field is not closed</source>
        <comment>2823</comment>
        <translation>tırnak içindeki bir alan kapatılmamış</translation>
    </message>
    <message>
        <source>the row has %s fields, more than its header</source>
        <comment>2824</comment>
        <translation>satırda %s alan var, başlıktakinden fazla</translation>
    </message>
    <message>
        <source>it has no name</source>
        <comment>2825</comment>
        <translation>adı yok</translation>
    </message>
    <message>
        <source>the name has characters the device cannot store</source>
        <comment>2826</comment>
        <translation>adda cihazın saklayamadığı karakterler var</translation>
    </message>
    <message>
        <source>it has no fax number</source>
        <comment>2827</comment>
        <translation>faks numarası yok</translation>
    </message>
    <message>
        <source>the fax number %s has characters the device cannot store</source>
        <comment>2828</comment>
        <translation>%s faks numarasında cihazın saklayamadığı karakterler var</translation>
    </message>
    <message>
        <source>the fax number %s is longer than 50 characters</source>
        <comment>2829</comment>
        <translation>%s faks numarası 50 karakterden uzun</translation>
    </message>
    <message>
        <source>it has no e-mail address</source>
        <comment>2830</comment>
        <translation>e-posta adresi yok</translation>
    </message>
    <message>
        <source>the e-mail address %s is not valid</source>
        <comment>2831</comment>
        <translation>%s e-posta adresi geçerli değil</translation>
    </message>
    <message>
        <source>the e-mail address %s is longer than 64 characters</source>
        <comment>2832</comment>
        <translation>%s e-posta adresi 64 karakterden uzun</translation>
    </message>
    <message>
        <source>it has neither a fax number nor an e-mail address</source>
        <comment>2833</comment>
        <translation>ne faks numarası ne de e-posta adresi var</translation>
    </message>
    <message>
        <source>the book is full</source>
        <comment>2834</comment>
        <translation>defter dolu</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <comment>2840</comment>
        <translation>Dosya boş.</translation>
    </message>
    <message>
        <source>The file contains NUL bytes. It is not a text file, or it is UTF-16 text without a byte order mark.</source>
        <comment>2841</comment>
        <translation>Dosya NUL baytları içeriyor. Bir metin dosyası değil veya bayt sırası işareti olmayan UTF-16 metni.</translation>
    </message>
    <message>
        <source>The file is too large to import.</source>
        <comment>2842</comment>
        <translation>Dosya içe aktarmak için çok büyük.</translation>
    </message>
    <message>
        <source>The file is neither a vCard file nor a CSV file whose header row names contact fields.</source>
        <comment>2843</comment>
        <translation>Dosya ne bir vCard dosyası ne de başlık satırında kişi alanlarını adlandıran bir CSV dosyası.</translation>
    </message>
    <message>
        <source>The import was cancelled. Nothing was changed.</source>
        <comment>2844</comment>
        <translation>İçe aktarma iptal edildi. Hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>There are no fax or e-mail entries in the shown book or the selection.</source>
        <comment>2845</comment>
        <translation>Gösterilen defterde veya seçimde faks ya da e-posta kaydı yok.</translation>
    </message>
    <message>
        <source>Import Contacts</source>
        <comment>2860</comment>
        <translation>Kişileri İçe Aktar</translation>
    </message>
    <message>
        <source>File:</source>
        <comment>2861</comment>
        <translation>Dosya:</translation>
    </message>
    <message>
        <source>Format:</source>
        <comment>2862</comment>
        <translation>Biçim:</translation>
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
        <translation>Google Kişiler CSV</translation>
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
        <translation>Dosyanın sütunları</translation>
    </message>
    <message>
        <source>Column</source>
        <comment>2869</comment>
        <translation>Sütun</translation>
    </message>
    <message>
        <source>Imported as</source>
        <comment>2870</comment>
        <translation>Aktarılacağı alan</translation>
    </message>
    <message>
        <source>Fax numbers go to:</source>
        <comment>2871</comment>
        <translation>Faks numaralarının gideceği yer:</translation>
    </message>
    <message>
        <source>Not imported</source>
        <comment>2872</comment>
        <translation>İçe aktarılmaz</translation>
    </message>
    <message>
        <source>Fax entries of the Printer Address Book</source>
        <comment>2873</comment>
        <translation>Yazıcı Adres Defterinin faks kayıtları</translation>
    </message>
    <message>
        <source>PC Fax Address Book</source>
        <comment>2874</comment>
        <translation>PC Faks Adres Defteri</translation>
    </message>
    <message>
        <source>E-mail addresses go to the e-mail entries of the Printer Address Book</source>
        <comment>2875</comment>
        <translation>E-posta adresleri Yazıcı Adres Defterinin e-posta kayıtlarına gider</translation>
    </message>
    <message>
        <source>Use another phone number when a contact has no fax number</source>
        <comment>2876</comment>
        <translation>Kişinin faks numarası yoksa başka bir telefon numarası kullan</translation>
    </message>
    <message>
        <source>Entries with the same name and number or address:</source>
        <comment>2877</comment>
        <translation>Aynı ad ve numara veya adrese sahip kayıtlar:</translation>
    </message>
    <message>
        <source>Skip</source>
        <comment>2878</comment>
        <translation>Atla</translation>
    </message>
    <message>
        <source>Replace</source>
        <comment>2879</comment>
        <translation>Değiştir</translation>
    </message>
    <message>
        <source>Preview: the first rows as they will be stored</source>
        <comment>2880</comment>
        <translation>Önizleme: ilk satırlar saklanacakları biçimde</translation>
    </message>
    <message>
        <source>Book</source>
        <comment>2881</comment>
        <translation>Defter</translation>
    </message>
    <message>
        <source>Number / Address</source>
        <comment>2882</comment>
        <translation>Numara / Adres</translation>
    </message>
    <message>
        <source>Result</source>
        <comment>2883</comment>
        <translation>Sonuç</translation>
    </message>
    <message>
        <source>Added</source>
        <comment>2884</comment>
        <translation>Eklendi</translation>
    </message>
    <message>
        <source>Replaced</source>
        <comment>2885</comment>
        <translation>Değiştirildi</translation>
    </message>
    <message>
        <source>Already in the book</source>
        <comment>2886</comment>
        <translation>Defterde zaten var</translation>
    </message>
    <message>
        <source>Skipped: %s</source>
        <comment>2887</comment>
        <translation>Atlandı: %s</translation>
    </message>
    <message>
        <source>Importing contacts...</source>
        <comment>2888</comment>
        <translation>Kişiler içe aktarılıyor...</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <comment>2889</comment>
        <translation>İçe &amp;Aktar</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <comment>2890</comment>
        <translation>Kodlama:</translation>
    </message>
    <message>
        <source>Contact files (*.vcf *.vcard *.csv *.txt);;vCard files (*.vcf *.vcard);;CSV files (*.csv *.txt);;All files (*)</source>
        <comment>2891</comment>
        <translation>Kişi dosyaları (*.vcf *.vcard *.csv *.txt);;vCard dosyaları (*.vcf *.vcard);;CSV dosyaları (*.csv *.txt);;Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>vCard files (*.vcf)</source>
        <comment>2892</comment>
        <translation>vCard dosyaları (*.vcf)</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <comment>2893</comment>
        <translation>PDF dosyaları (*.pdf)</translation>
    </message>
    <message>
        <source>Entries to export or print</source>
        <comment>2894</comment>
        <translation>Dışa aktarılacak veya yazdırılacak kayıtlar</translation>
    </message>
    <message>
        <source>The shown book (%d entries)</source>
        <comment>2895</comment>
        <translation>Gösterilen defter (%d kayıt)</translation>
    </message>
    <message>
        <source>The selected entries (%d)</source>
        <comment>2896</comment>
        <translation>Seçili kayıtlar (%d)</translation>
    </message>
    <message>
        <source>contacts</source>
        <comment>2897</comment>
        <translation>kişiler</translation>
    </message>
    <message>
        <source>address-book</source>
        <comment>2898</comment>
        <translation>adres-defteri</translation>
    </message>
    <message>
        <source>Printed on %s</source>
        <comment>2899</comment>
        <translation>Yazdırılma: %s</translation>
    </message>
    <message>
        <source>(not imported)</source>
        <comment>2900</comment>
        <translation>(içe aktarılmaz)</translation>
    </message>
    <message>
        <source>Display name</source>
        <comment>2901</comment>
        <translation>Görünen ad</translation>
    </message>
    <message>
        <source>First name</source>
        <comment>2902</comment>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Middle name</source>
        <comment>2903</comment>
        <translation>İkinci ad</translation>
    </message>
    <message>
        <source>Last name</source>
        <comment>2904</comment>
        <translation>Soyadı</translation>
    </message>
    <message>
        <source>Title</source>
        <comment>2905</comment>
        <translation>Unvan</translation>
    </message>
    <message>
        <source>Suffix</source>
        <comment>2906</comment>
        <translation>Sonek</translation>
    </message>
    <message>
        <source>Company</source>
        <comment>2907</comment>
        <translation>Şirket</translation>
    </message>
    <message>
        <source>Business fax</source>
        <comment>2908</comment>
        <translation>İş faksı</translation>
    </message>
    <message>
        <source>Home fax</source>
        <comment>2909</comment>
        <translation>Ev faksı</translation>
    </message>
    <message>
        <source>Other fax</source>
        <comment>2910</comment>
        <translation>Diğer faks</translation>
    </message>
    <message>
        <source>Business phone</source>
        <comment>2911</comment>
        <translation>İş telefonu</translation>
    </message>
    <message>
        <source>Home phone</source>
        <comment>2912</comment>
        <translation>Ev telefonu</translation>
    </message>
    <message>
        <source>Mobile phone</source>
        <comment>2913</comment>
        <translation>Cep telefonu</translation>
    </message>
    <message>
        <source>Other phone</source>
        <comment>2914</comment>
        <translation>Diğer telefon</translation>
    </message>
    <message>
        <source>E-mail address</source>
        <comment>2915</comment>
        <translation>E-posta adresi</translation>
    </message>
    <message>
        <source>Notes</source>
        <comment>2916</comment>
        <translation>Notlar</translation>
    </message>
    <message>
        <source>Categories</source>
        <comment>2917</comment>
        <translation>Kategoriler</translation>
    </message>
    <message>
        <source>Phone (kind in another column)</source>
        <comment>2918</comment>
        <translation>Telefon (türü başka bir sütunda)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>2919</comment>
        <translation>İptal</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>2920</comment>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>UTF-8</source>
        <comment>2921</comment>
        <translation>UTF-8</translation>
    </message>
    <message>
        <source>UTF-8 with byte order mark</source>
        <comment>2922</comment>
        <translation>Bayt sırası işaretli UTF-8</translation>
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
        <translation>disk dolu</translation>
    </message>
    <message>
        <source>the folder cannot be written to</source>
        <comment>3151</comment>
        <translation>klasöre yazılamıyor</translation>
    </message>
    <message>
        <source>no such folder</source>
        <comment>3152</comment>
        <translation>klasör yok</translation>
    </message>
    <message>
        <source>not a backup file of the Printer Address Book</source>
        <comment>3153</comment>
        <translation>Yazıcı Adres Defteri yedek dosyası değil</translation>
    </message>
    <message>
        <source>and %d more devices</source>
        <comment>3200</comment>
        <translation>ve %d cihaz daha</translation>
    </message>
    <message>
        <source>Changes to Distribute</source>
        <comment>3201</comment>
        <translation>Dağıtılacak Değişiklikler</translation>
    </message>
    <message>
        <source>The address book to distribute differs from the one in %s as follows:</source>
        <comment>3202</comment>
        <translation>Dağıtılacak adres defteri, %s cihazının adres defterinden şu şekilde farklıdır:</translation>
    </message>
    <message>
        <source>Unable to create the Scan Service User.</source>
        <comment>11318</comment>
        <translation>Tarama Hizmeti Kullanıcısı oluşturulamıyor.</translation>
    </message>
    <message>
        <source>Unable to share the folder.</source>
        <comment>11319</comment>
        <translation>Klasör paylaşılamıyor.</translation>
    </message>
    <message>
        <source>Unable to disable folder sharing.</source>
        <comment>11332</comment>
        <translation>Klasör paylaşımı kapatılamıyor.</translation>
    </message>
    <message>
        <source>The folder sharing has been disabled.</source>
        <comment>11409</comment>
        <translation>Klasör paylaşımı kapatıldı.</translation>
    </message>
    <message>
        <source>Account for the scanner to save the scanned images to PC</source>
        <comment>11501</comment>
        <translation>Tarayıcının taranan görüntüleri bilgisayara kaydetmesi için hesap</translation>
    </message>
    <message>
        <source>Sharing for the scanner to save the scanned images to PC</source>
        <comment>11502</comment>
        <translation>Tarayıcının taranan görüntüleri bilgisayara kaydetmesi için paylaşım</translation>
    </message>
    <message>
        <source>
Save All</source>
        <comment>32777</comment>
        <translation>
Tümünü Kaydet</translation>
    </message>
    <message>
        <source>
Delete</source>
        <comment>32783</comment>
        <translation>
Sil</translation>
    </message>
    <message>
        <source>
Edit</source>
        <comment>32806</comment>
        <translation>
Düzenle</translation>
    </message>
    <message>
        <source>
New (Printer Address Book)</source>
        <comment>32816</comment>
        <translation>
Yeni (Yazıcı Adres Defteri)</translation>
    </message>
    <message>
        <source>
New (PC Fax Address Book)</source>
        <comment>32817</comment>
        <translation>
Yeni (PC Faks Adres Defteri)</translation>
    </message>
    <message>
        <source>
Import Contacts</source>
        <comment>33100</comment>
        <translation>
Kişileri İçe Aktar</translation>
    </message>
    <message>
        <source>
Export as vCard</source>
        <comment>33101</comment>
        <translation>
vCard Olarak Dışa Aktar</translation>
    </message>
    <message>
        <source>
Print</source>
        <comment>33102</comment>
        <translation>
Yazdır</translation>
    </message>
    <message>
        <source>
Export as PDF</source>
        <comment>33103</comment>
        <translation>
PDF Olarak Dışa Aktar</translation>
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
Kopyala</translation>
    </message>
    <message>
        <source>
Search</source>
        <comment>57636</comment>
        <translation>
Ara</translation>
    </message>
    <message>
        <source>
Paste</source>
        <comment>57637</comment>
        <translation>
Yapıştır</translation>
    </message>
    <message>
        <source>
Undo</source>
        <comment>57643</comment>
        <translation>
Geri Al</translation>
    </message>
    <message>
        <source>
Redo</source>
        <comment>57644</comment>
        <translation>
Yinele</translation>
    </message>
    <message>
        <source>Address Books</source>
        <comment>61204</comment>
        <translation>Adres Defterleri</translation>
    </message>
    <message>
        <source>Printer Address Book</source>
        <comment>61205</comment>
        <translation>Yazıcı Adres Defteri</translation>
    </message>
    <message>
        <source>Fax</source>
        <comment>61206</comment>
        <translation>Faks</translation>
    </message>
    <message>
        <source>EMail</source>
        <comment>61207</comment>
        <translation>E-posta</translation>
    </message>
    <message>
        <source>Server</source>
        <comment>61208</comment>
        <translation>Sunucu</translation>
    </message>
    <message>
        <source>PC Fax Address Book</source>
        <comment>61209</comment>
        <translation>PC Faks Adres Defteri</translation>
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
        <translation>Tür</translation>
    </message>
    <message>
        <source>Register / Group</source>
        <comment>61214</comment>
        <translation>Kayıt / Grup</translation>
    </message>
    <message>
        <source>ID</source>
        <comment>61215</comment>
        <translation>Kimlik</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>61216</comment>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Register / Group Information</source>
        <comment>61217</comment>
        <translation>Kayıt / Grup Bilgileri</translation>
    </message>
    <message>
        <source>Updated On</source>
        <comment>61218</comment>
        <translation>Güncelleme Tarihi</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <comment>61219</comment>
        <translation>Telefon Numarası</translation>
    </message>
    <message>
        <source>EMail Address</source>
        <comment>61220</comment>
        <translation>E-posta Adresi</translation>
    </message>
    <message>
        <source>Server Type</source>
        <comment>61221</comment>
        <translation>Sunucu Türü</translation>
    </message>
    <message>
        <source>Server Name / IP Address</source>
        <comment>61222</comment>
        <translation>Sunucu Adı / IP Adresi</translation>
    </message>
    <message>
        <source>Share Name</source>
        <comment>61223</comment>
        <translation>Paylaşım Adı</translation>
    </message>
    <message>
        <source>Path</source>
        <comment>61224</comment>
        <translation>Yol</translation>
    </message>
    <message>
        <source>Login Name</source>
        <comment>61225</comment>
        <translation>Oturum Adı</translation>
    </message>
    <message>
        <source>Port Number</source>
        <comment>61226</comment>
        <translation>Port Numarası</translation>
    </message>
    <message>
        <source>Company</source>
        <comment>61227</comment>
        <translation>Şirket</translation>
    </message>
    <message>
        <source>Note</source>
        <comment>61228</comment>
        <translation>Not</translation>
    </message>
    <message>
        <source>PC Fax Speed Dial - %s</source>
        <comment>61232</comment>
        <translation>PC Faks Hızlı Arama - %s</translation>
    </message>
    <message>
        <source>PC Fax Group Dial - %s</source>
        <comment>61234</comment>
        <translation>PC Faks Grup Arama - %s</translation>
    </message>
    <message>
        <source>Speed Dial - %03d : %s</source>
        <comment>61236</comment>
        <translation>Hızlı Arama - %03d : %s</translation>
    </message>
    <message>
        <source>Group Dial - %03d : %s</source>
        <comment>61238</comment>
        <translation>Grup Arama - %03d : %s</translation>
    </message>
    <message>
        <source>EMail Address - %03d : %s</source>
        <comment>61240</comment>
        <translation>E-posta Adresi - %03d : %s</translation>
    </message>
    <message>
        <source>Group Address - %03d : %s</source>
        <comment>61241</comment>
        <translation>Grup Adresi - %03d : %s</translation>
    </message>
    <message>
        <source>Server Address - %03d : %s</source>
        <comment>61242</comment>
        <translation>Sunucu Adresi - %03d : %s</translation>
    </message>
    <message>
        <source>Address Book has been updated. 
Do you want to save changes?</source>
        <comment>61243</comment>
        <translation>Adres Defteri güncellendi. 
Değişiklikleri kaydetmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Version %s</source>
        <comment>61244</comment>
        <translation>Sürüm %s</translation>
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
        <translation>Grup Adı</translation>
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
        <translation>Bu kaydın üyesi olduğu gruplar:</translation>
    </message>
    <message>
        <source>Members in Group :</source>
        <comment>61264</comment>
        <translation>Gruptaki Üyeler:</translation>
    </message>
    <message>
        <source>Computer (SMB)</source>
        <comment>61265</comment>
        <translation>Bilgisayar (SMB)</translation>
    </message>
    <message>
        <source>Server (FTP)</source>
        <comment>61266</comment>
        <translation>Sunucu (FTP)</translation>
    </message>
    <message>
        <source>LastFileName</source>
        <comment>61268</comment>
        <translation>LastFileName</translation>
    </message>
    <message>
        <source>Current Membership</source>
        <comment>61269</comment>
        <translation>Geçerli Üyelik</translation>
    </message>
    <message>
        <source>Address Book Data for KORVA MF(*.sad)|*.sad|All Files (*.*)|*.*||</source>
        <comment>61270</comment>
        <translation>KORVA MF Adres Defteri Verileri (*.sad)|*.sad|Tüm Dosyalar (*.*)|*.*||</translation>
    </message>
    <message>
        <source>Entry Data: %d</source>
        <comment>61271</comment>
        <translation>Kayıt Verisi: %d</translation>
    </message>
    <message>
        <source>, SAD File Name %s</source>
        <comment>61272</comment>
        <translation>, SAD Dosya Adı %s</translation>
    </message>
    <message>
        <source>New</source>
        <comment>61273</comment>
        <translation>Yeni</translation>
    </message>
    <message>
        <source>CSV File (*.csv)|*.csv|All Files (*.*)|*.*||</source>
        <comment>61274</comment>
        <translation>CSV Dosyası (*.csv)|*.csv|Tüm Dosyalar (*.*)|*.*||</translation>
    </message>
    <message>
        <source>csv</source>
        <comment>61276</comment>
        <translation>csv</translation>
    </message>
    <message>
        <source>There are %d entries.</source>
        <comment>61278</comment>
        <translation>%d kayıt var.</translation>
    </message>
    <message>
        <source>Confirm members of %s and press OK to save.</source>
        <comment>61279</comment>
        <translation>%s üyelerini onaylayın ve kaydetmek için Tamam'a basın.</translation>
    </message>
    <message>
        <source>Copy - %s</source>
        <comment>61280</comment>
        <translation>Kopya - %s</translation>
    </message>
    <message>
        <source>Copy (%d) - %s</source>
        <comment>61281</comment>
        <translation>Kopya (%d) - %s</translation>
    </message>
    <message>
        <source>Invalid characters in %s.</source>
        <comment>61282</comment>
        <translation>%s içinde geçersiz karakterler var.</translation>
    </message>
    <message>
        <source>You can only use alphanumeric(a-z A-Z 0-9) characters and symbols.</source>
        <comment>61283</comment>
        <translation>Yalnızca alfanümerik (a-z A-Z 0-9) karakterler ve simgeler kullanılabilir.</translation>
    </message>
    <message>
        <source>You can only use alphanumeric characters(a-z A-Z 0-9) and symbols(@ . ! # $ % &amp; ' * + - / = ? ^ _ ` { | } ~).</source>
        <comment>61284</comment>
        <translation>Yalnızca alfanümerik karakterler (a-z A-Z 0-9) ve simgeler (@ . ! # $ % &amp; ' * + - / = ? ^ _ ` { | } ~) kullanılabilir.</translation>
    </message>
    <message>
        <source>You can only use alphanumeric characters and symbols(- . :).</source>
        <comment>61285</comment>
        <translation>Yalnızca alfanümerik karakterler ve simgeler (- . :) kullanılabilir.</translation>
    </message>
    <message>
        <source>Do you want to cancel changes and retrieve updated device information?</source>
        <comment>61286</comment>
        <translation>Değişiklikler iptal edilip güncel cihaz bilgileri alınsın mı?</translation>
    </message>
    <message>
        <source>&amp;List of Selectable Registers :</source>
        <comment>61290</comment>
        <translation>&amp;Seçilebilir Kayıtlar:</translation>
    </message>
    <message>
        <source>&amp;Members in Group :</source>
        <comment>61291</comment>
        <translation>&amp;Gruptaki Üyeler:</translation>
    </message>
    <message>
        <source>&amp;List of Selectable Groups :</source>
        <comment>61292</comment>
        <translation>&amp;Seçilebilir Gruplar:</translation>
    </message>
    <message>
        <source>Any of these words</source>
        <comment>61294</comment>
        <translation>Bu sözcüklerden herhangi biri</translation>
    </message>
    <message>
        <source>All of these words</source>
        <comment>61295</comment>
        <translation>Bu sözcüklerin tümü</translation>
    </message>
    <message>
        <source>None of these words</source>
        <comment>61296</comment>
        <translation>Bu sözcüklerin hiçbiri</translation>
    </message>
    <message>
        <source>Start with these words</source>
        <comment>61297</comment>
        <translation>Bu sözcüklerle başlayan</translation>
    </message>
    <message>
        <source>End with these words</source>
        <comment>61298</comment>
        <translation>Bu sözcüklerle biten</translation>
    </message>
    <message>
        <source>Invalid Login Password.
Please re-enter.</source>
        <comment>61299</comment>
        <translation>Geçersiz Oturum Parolası.
Lütfen yeniden girin.</translation>
    </message>
    <message>
        <source>The specified ID already exists. Do you want to overwrite?</source>
        <comment>61300</comment>
        <translation>Belirtilen kimlik zaten var. Üzerine yazmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>This Entry is a member &amp;of :</source>
        <comment>61301</comment>
        <translation>Üyesi olduğu gr&amp;uplar:</translation>
    </message>
    <message>
        <source>, Group Data: %d</source>
        <comment>61302</comment>
        <translation>, Grup Verisi: %d</translation>
    </message>
    <message>
        <source>Computer Folder Settings</source>
        <comment>61303</comment>
        <translation>Bilgisayar Klasörü Ayarları</translation>
    </message>
    <message>
        <source>Enter information of the folder where scanned documents will be saved in.</source>
        <comment>61304</comment>
        <translation>Taranan belgelerin kaydedileceği klasörün bilgilerini girin.</translation>
    </message>
    <message>
        <source>Computer Folder User Settings</source>
        <comment>61305</comment>
        <translation>Bilgisayar Klasörü Kullanıcı Ayarları</translation>
    </message>
    <message>
        <source>Set up Login Name and Login Password for the scanner to access to your PC to save the scanned documents in the selected folder.</source>
        <comment>61306</comment>
        <translation>Tarayıcının, taranan belgeleri seçili klasöre kaydetmek üzere bilgisayarınıza erişmesi için Oturum Adı ve Oturum Parolasını ayarlayın.</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <comment>61307</comment>
        <translation>Onay</translation>
    </message>
    <message>
        <source>A new address will be created. Confirm below settings and press Finish.</source>
        <comment>61308</comment>
        <translation>Yeni bir adres oluşturulacak. Aşağıdaki ayarları onaylayın ve Son'a basın.</translation>
    </message>
    <message>
        <source>Import has been completed.</source>
        <comment>61309</comment>
        <translation>İçe aktarma tamamlandı.</translation>
    </message>
    <message>
        <source>Backup File for KORVA MF(*.sbk)|*.sbk|All Files (*.*)|*.*||</source>
        <comment>61312</comment>
        <translation>KORVA MF Yedek Dosyası (*.sbk)|*.sbk|Tüm Dosyalar (*.*)|*.*||</translation>
    </message>
    <message>
        <source>sbk</source>
        <comment>61313</comment>
        <translation>sbk</translation>
    </message>
    <message>
        <source>Cannot read the file.</source>
        <comment>61314</comment>
        <translation>Dosya okunamıyor.</translation>
    </message>
    <message>
        <source>Cannot write in the file.</source>
        <comment>61315</comment>
        <translation>Dosyaya yazılamıyor.</translation>
    </message>
    <message>
        <source>Backup has been completed.</source>
        <comment>61316</comment>
        <translation>Yedekleme tamamlandı.</translation>
    </message>
    <message>
        <source>Shared Folder</source>
        <comment>61318</comment>
        <translation>Paylaşılan Klasör</translation>
    </message>
    <message>
        <source>Login Password</source>
        <comment>61319</comment>
        <translation>Oturum Parolası</translation>
    </message>
    <message>
        <source>Auto Share</source>
        <comment>61320</comment>
        <translation>Otomatik Paylaşım</translation>
    </message>
    <message>
        <source>Folder to Share</source>
        <comment>61321</comment>
        <translation>Paylaşılacak Klasör</translation>
    </message>
    <message>
        <source>Scan Service User</source>
        <comment>61322</comment>
        <translation>Tarama Hizmeti Kullanıcısı</translation>
    </message>
    <message>
        <source>********</source>
        <comment>61324</comment>
        <translation>********</translation>
    </message>
    <message>
        <source>On</source>
        <comment>61326</comment>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>61327</comment>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>Create and Use</source>
        <comment>61328</comment>
        <translation>Oluştur ve Kullan</translation>
    </message>
    <message>
        <source>On</source>
        <comment>61329</comment>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>61330</comment>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>Incorrect Login Password. 
Please re-enter.</source>
        <comment>61332</comment>
        <translation>Yanlış Oturum Parolası. 
Lütfen yeniden girin.</translation>
    </message>
    <message>
        <source>You cannot specify a shared folder when its Computer Shared Name exceeds 32 bytes.</source>
        <comment>61333</comment>
        <translation>Bilgisayar Paylaşım Adı 32 baytı aşan bir paylaşılan klasör belirtemezsiniz.</translation>
    </message>
    <message>
        <source>You can only use numeric characters(0-9) and symbols(* # : = -).</source>
        <comment>61341</comment>
        <translation>Yalnızca sayısal karakterler (0-9) ve simgeler (* # : = -) kullanılabilir.</translation>
    </message>
    <message>
        <source>Please specify the number within the range from %d to %d.</source>
        <comment>61342</comment>
        <translation>Lütfen %d ile %d aralığında bir sayı belirtin.</translation>
    </message>
    <message>
        <source>The value of %s is illegal.</source>
        <comment>61343</comment>
        <translation>%s değeri geçersiz.</translation>
    </message>
    <message>
        <source>Please specify Port Number within the range from 139, 445 or 5000 to 65535 when you specify Computer (SMB) for Server Type.</source>
        <comment>61344</comment>
        <translation>Sunucu Türü olarak Bilgisayar (SMB) seçildiğinde lütfen Port Numarası olarak 139, 445 veya 5000 - 65535 aralığında bir değer belirtin.</translation>
    </message>
    <message>
        <source>Please specify Port Number within the range from 21 or 5000 to 65535 when you specify Server (FTP) for Server Type.</source>
        <comment>61345</comment>
        <translation>Sunucu Türü olarak Sunucu (FTP) seçildiğinde lütfen Port Numarası olarak 21 veya 5000 - 65535 aralığında bir değer belirtin.</translation>
    </message>
    <message>
        <source>Export has been completed.</source>
        <comment>61347</comment>
        <translation>Dışa aktarma tamamlandı.</translation>
    </message>
    <message>
        <source>Restore has been completed.</source>
        <comment>61348</comment>
        <translation>Geri yükleme tamamlandı.</translation>
    </message>
    <message>
        <source>Unable to connect to the device.
The cable may be disconnected, or the power may be off.</source>
        <comment>61349</comment>
        <translation>Cihaza bağlanılamıyor.
Kablo çıkmış veya güç kapalı olabilir.</translation>
    </message>
    <message>
        <source>Group</source>
        <comment>61350</comment>
        <translation>Grup</translation>
    </message>
    <message>
        <source>   </source>
        <comment>61351</comment>
        <translation>   </translation>
    </message>
    <message>
        <source>&amp;File</source>
        <comment>12800001</comment>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <comment>12800002</comment>
        <translation>&amp;Kaydet</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>12800003</comment>
        <translation>Dü&amp;zen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <comment>12800004</comment>
        <translation>&amp;Görünüm</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <comment>12800005</comment>
        <translation>&amp;Araç Çubuğu</translation>
    </message>
    <message>
        <source>S&amp;ort</source>
        <comment>12800006</comment>
        <translation>&amp;Sırala</translation>
    </message>
    <message>
        <source>&amp;Tool</source>
        <comment>12800007</comment>
        <translation>A&amp;raçlar</translation>
    </message>
    <message>
        <source>New (&amp;Printer Address Book)</source>
        <comment>12800008</comment>
        <translation>Yeni (Yazıcı Adres Def&amp;teri)</translation>
    </message>
    <message>
        <source>&amp;Fax</source>
        <comment>12800009</comment>
        <translation>&amp;Faks</translation>
    </message>
    <message>
        <source>&amp;EMail</source>
        <comment>12800010</comment>
        <translation>&amp;E-posta</translation>
    </message>
    <message>
        <source>New (P&amp;C Fax Address Book)</source>
        <comment>12800011</comment>
        <translation>Yeni (&amp;PC Faks Adres Defteri)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>12800012</comment>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>&amp;Check for Updated Information</source>
        <comment>12832771</comment>
        <translation>&amp;Güncel Bilgileri Denetle</translation>
    </message>
    <message>
        <source>&amp;New PC Fax Address Book File...	Ctrl+N</source>
        <comment>12832772</comment>
        <translation>Ye&amp;ni PC Faks Adres Defteri Dosyası...	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open PC Fax Address Book File...	Ctrl+O</source>
        <comment>12832773</comment>
        <translation>PC Faks Adres Defteri Dosyası &amp;Aç...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <comment>12832774</comment>
        <translation>İç&amp;e Aktar...</translation>
    </message>
    <message>
        <source>Save &amp;All	Ctrl+S</source>
        <comment>12832777</comment>
        <translation>Tü&amp;münü Kaydet	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;PC Fax Address Book</source>
        <comment>12832778</comment>
        <translation>&amp;PC Faks Adres Defterini Kaydet</translation>
    </message>
    <message>
        <source>Save P&amp;rinter Address Book</source>
        <comment>12832779</comment>
        <translation>&amp;Yazıcı Adres Defterini Kaydet</translation>
    </message>
    <message>
        <source>Save &amp;PC Fax Address Book as...</source>
        <comment>12832780</comment>
        <translation>PC Faks Adres Defterini &amp;Farklı Kaydet...</translation>
    </message>
    <message>
        <source>En&amp;vironmental Settings...</source>
        <comment>12832781</comment>
        <translation>&amp;Ortam Ayarları...</translation>
    </message>
    <message>
        <source>&amp;Delete	Delete</source>
        <comment>12832783</comment>
        <translation>&amp;Sil	Delete</translation>
    </message>
    <message>
        <source>&amp;Standard</source>
        <comment>12832785</comment>
        <translation>&amp;Standart</translation>
    </message>
    <message>
        <source>S&amp;earch</source>
        <comment>12832786</comment>
        <translation>&amp;Arama</translation>
    </message>
    <message>
        <source>&amp;Customize View...</source>
        <comment>12832788</comment>
        <translation>&amp;Görünümü Özelleştir...</translation>
    </message>
    <message>
        <source>T&amp;ype</source>
        <comment>12832789</comment>
        <translation>&amp;Tür</translation>
    </message>
    <message>
        <source>Register / Gro&amp;up</source>
        <comment>12832790</comment>
        <translation>Kayıt / &amp;Grup</translation>
    </message>
    <message>
        <source>&amp;ID</source>
        <comment>12832791</comment>
        <translation>K&amp;imlik</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <comment>12832792</comment>
        <translation>&amp;Ad</translation>
    </message>
    <message>
        <source>Register / Group In&amp;formation</source>
        <comment>12832793</comment>
        <translation>Kayıt / Grup &amp;Bilgileri</translation>
    </message>
    <message>
        <source>Co&amp;mpany</source>
        <comment>12832794</comment>
        <translation>Şir&amp;ket</translation>
    </message>
    <message>
        <source>No&amp;te</source>
        <comment>12832795</comment>
        <translation>&amp;Not</translation>
    </message>
    <message>
        <source>Se&amp;rver Type</source>
        <comment>12832796</comment>
        <translation>&amp;Sunucu Türü</translation>
    </message>
    <message>
        <source>&amp;Share Name</source>
        <comment>12832797</comment>
        <translation>Pa&amp;ylaşım Adı</translation>
    </message>
    <message>
        <source>Upd&amp;ated On</source>
        <comment>12832798</comment>
        <translation>Güncelleme Tari&amp;hi</translation>
    </message>
    <message>
        <source>&amp;Phone Number</source>
        <comment>12832799</comment>
        <translation>Tele&amp;fon Numarası</translation>
    </message>
    <message>
        <source>&amp;EMail Address</source>
        <comment>12832800</comment>
        <translation>&amp;E-posta Adresi</translation>
    </message>
    <message>
        <source>Ser&amp;ver Name / IP Address</source>
        <comment>12832801</comment>
        <translation>Sunucu Adı / I&amp;P Adresi</translation>
    </message>
    <message>
        <source>Pat&amp;h</source>
        <comment>12832802</comment>
        <translation>Yo&amp;l</translation>
    </message>
    <message>
        <source>&amp;Login Name</source>
        <comment>12832803</comment>
        <translation>&amp;Oturum Adı</translation>
    </message>
    <message>
        <source>P&amp;ort Number</source>
        <comment>12832804</comment>
        <translation>Po&amp;rt Numarası</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <comment>12832806</comment>
        <translation>&amp;Düzenle...</translation>
    </message>
    <message>
        <source>EMail &amp;Message Settings...</source>
        <comment>12832807</comment>
        <translation>E-posta &amp;Mesajı Ayarları...</translation>
    </message>
    <message>
        <source>&amp;Server...</source>
        <comment>12832808</comment>
        <translation>&amp;Sunucu...</translation>
    </message>
    <message>
        <source>New &amp;Entry...</source>
        <comment>12832809</comment>
        <translation>Yeni &amp;Kayıt...</translation>
    </message>
    <message>
        <source>New &amp;Group...</source>
        <comment>12832810</comment>
        <translation>Yeni &amp;Grup...</translation>
    </message>
    <message>
        <source>New &amp;Entry...</source>
        <comment>12832812</comment>
        <translation>Yeni &amp;Kayıt...</translation>
    </message>
    <message>
        <source>New &amp;Group...</source>
        <comment>12832813</comment>
        <translation>Yeni &amp;Grup...</translation>
    </message>
    <message>
        <source>New &amp;Entry...</source>
        <comment>12832814</comment>
        <translation>Yeni &amp;Kayıt...</translation>
    </message>
    <message>
        <source>New &amp;Group...</source>
        <comment>12832815</comment>
        <translation>Yeni &amp;Grup...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <comment>12832848</comment>
        <translation>&amp;Dışa Aktar...</translation>
    </message>
    <message>
        <source>&amp;Backup Printer Address Book...</source>
        <comment>12832861</comment>
        <translation>Yazıcı Adres Defterini &amp;Yedekle...</translation>
    </message>
    <message>
        <source>&amp;Restore Printer Address Book...</source>
        <comment>12832862</comment>
        <translation>Yazıcı Adres Defterini Geri Yük&amp;le...</translation>
    </message>
    <message>
        <source>Connect to Ano&amp;ther Device...</source>
        <comment>12832865</comment>
        <translation>&amp;Başka Bir Cihaza Bağlan...</translation>
    </message>
    <message>
        <source>Distrib&amp;ute Address Book...</source>
        <comment>12832867</comment>
        <translation>Adres Defterini Dağı&amp;t...</translation>
    </message>
    <message>
        <source>I&amp;mport Contacts (vCard, CSV)...</source>
        <comment>12833100</comment>
        <translation>Kişileri İçe Aktar (v&amp;Card, CSV)...</translation>
    </message>
    <message>
        <source>Export as vCar&amp;d...</source>
        <comment>12833101</comment>
        <translation>&amp;vCard Olarak Dışa Aktar...</translation>
    </message>
    <message>
        <source>Print Address Boo&amp;k...	Ctrl+P</source>
        <comment>12833102</comment>
        <translation>Adres Defterini Ya&amp;zdır...	Ctrl+P</translation>
    </message>
    <message>
        <source>Export as PD&amp;F...</source>
        <comment>12833103</comment>
        <translation>&amp;PDF Olarak Dışa Aktar...</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <comment>12857634</comment>
        <translation>&amp;Kopyala	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Search...	Ctrl+F</source>
        <comment>12857636</comment>
        <translation>&amp;Ara...	Ctrl+F</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <comment>12857637</comment>
        <translation>Ya&amp;pıştır	Ctrl+V</translation>
    </message>
    <message>
        <source>Select &amp;All	Ctrl+A</source>
        <comment>12857642</comment>
        <translation>&amp;Tümünü Seç	Ctrl+A</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <comment>12857643</comment>
        <translation>&amp;Geri Al	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <comment>12857644</comment>
        <translation>&amp;Yinele	Ctrl+Y</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <comment>12857664</comment>
        <translation>&amp;Hakkında</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>12857665</comment>
        <translation>&amp;Çıkış</translation>
    </message>
    <message>
        <source>&amp;Help	F1</source>
        <comment>12857670</comment>
        <translation>&amp;Yardım	F1</translation>
    </message>
    <message>
        <source>Status &amp;Bar</source>
        <comment>12859393</comment>
        <translation>&amp;Durum Çubuğu</translation>
    </message>
    <message>
        <source>Save All</source>
        <comment>13832777</comment>
        <translation>Tümünü Kaydet</translation>
    </message>
    <message>
        <source>Save PC Fax Address Book</source>
        <comment>13832778</comment>
        <translation>PC Faks Adres Defterini Kaydet</translation>
    </message>
    <message>
        <source>Save Printer Address Book</source>
        <comment>13832779</comment>
        <translation>Yazıcı Adres Defterini Kaydet</translation>
    </message>
    <message>
        <source>New (Printer Address Book)</source>
        <comment>13900001</comment>
        <translation>Yeni (Yazıcı Adres Defteri)</translation>
    </message>
    <message>
        <source>Fax</source>
        <comment>13900002</comment>
        <translation>Faks</translation>
    </message>
    <message>
        <source>EMail</source>
        <comment>13900003</comment>
        <translation>E-posta</translation>
    </message>
    <message>
        <source>Server...</source>
        <comment>13932808</comment>
        <translation>Sunucu...</translation>
    </message>
    <message>
        <source>New Entry...</source>
        <comment>13932812</comment>
        <translation>Yeni Kayıt...</translation>
    </message>
    <message>
        <source>New Group...</source>
        <comment>13932813</comment>
        <translation>Yeni Grup...</translation>
    </message>
    <message>
        <source>New Entry...</source>
        <comment>13932814</comment>
        <translation>Yeni Kayıt...</translation>
    </message>
    <message>
        <source>New Group...</source>
        <comment>13932815</comment>
        <translation>Yeni Grup...</translation>
    </message>
    <message>
        <source>New (PC Fax Address Book)</source>
        <comment>14000001</comment>
        <translation>Yeni (PC Faks Adres Defteri)</translation>
    </message>
    <message>
        <source>New Entry...</source>
        <comment>14032809</comment>
        <translation>Yeni Kayıt...</translation>
    </message>
    <message>
        <source>New Group...</source>
        <comment>14032810</comment>
        <translation>Yeni Grup...</translation>
    </message>
    <message>
        <source>Dummy</source>
        <comment>14365535</comment>
        <translation>Dummy</translation>
    </message>
    <message>
        <source>Search...</source>
        <comment>17157636</comment>
        <translation>Ara...</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>17157637</comment>
        <translation>Yapıştır</translation>
    </message>
    <message>
        <source>Select All</source>
        <comment>17157642</comment>
        <translation>Tümünü Seç</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>17232783</comment>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Edit...</source>
        <comment>17232806</comment>
        <translation>Düzenle...</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>17257634</comment>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Search...</source>
        <comment>17257636</comment>
        <translation>Ara...</translation>
    </message>
    <message>
        <source>Select All</source>
        <comment>17257642</comment>
        <translation>Tümünü Seç</translation>
    </message>
    <message>
        <source>New (Printer Address Book)</source>
        <comment>17400001</comment>
        <translation>Yeni (Yazıcı Adres Defteri)</translation>
    </message>
    <message>
        <source>Fax</source>
        <comment>17400002</comment>
        <translation>Faks</translation>
    </message>
    <message>
        <source>EMail</source>
        <comment>17400003</comment>
        <translation>E-posta</translation>
    </message>
    <message>
        <source>Server...</source>
        <comment>17432808</comment>
        <translation>Sunucu...</translation>
    </message>
    <message>
        <source>New Entry...</source>
        <comment>17432812</comment>
        <translation>Yeni Kayıt...</translation>
    </message>
    <message>
        <source>New Group...</source>
        <comment>17432813</comment>
        <translation>Yeni Grup...</translation>
    </message>
    <message>
        <source>New Entry...</source>
        <comment>17432814</comment>
        <translation>Yeni Kayıt...</translation>
    </message>
    <message>
        <source>New Group...</source>
        <comment>17432815</comment>
        <translation>Yeni Grup...</translation>
    </message>
    <message>
        <source>New</source>
        <comment>17500001</comment>
        <translation>Yeni</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>17757637</comment>
        <translation>Yapıştır</translation>
    </message>
    <message>
        <source>EMail Message Settings...</source>
        <comment>17832807</comment>
        <translation>E-posta Mesajı Ayarları...</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>17857637</comment>
        <translation>Yapıştır</translation>
    </message>
    <message>
        <source>New...</source>
        <comment>17932808</comment>
        <translation>Yeni...</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>17957637</comment>
        <translation>Yapıştır</translation>
    </message>
    <message>
        <source>New (PC Fax Address Book)</source>
        <comment>18000001</comment>
        <translation>Yeni (PC Faks Adres Defteri)</translation>
    </message>
    <message>
        <source>New Entry...</source>
        <comment>18032809</comment>
        <translation>Yeni Kayıt...</translation>
    </message>
    <message>
        <source>New Group...</source>
        <comment>18032810</comment>
        <translation>Yeni Grup...</translation>
    </message>
    <message>
        <source>About %s</source>
        <comment>1010000000</comment>
        <translation>%s Hakkında</translation>
    </message>
    <message>
        <source>KORVA Corporation</source>
        <comment>1010001017</comment>
        <translation>KORVA Corporation</translation>
    </message>
    <message>
        <source>Environmental Settings</source>
        <comment>1013000000</comment>
        <translation>Ortam Ayarları</translation>
    </message>
    <message>
        <source>Start from the next available &amp;smallest Speed Dial ID</source>
        <comment>1013001006</comment>
        <translation>Sıradaki en &amp;küçük boş Hızlı Arama kimliğinden başla</translation>
    </message>
    <message>
        <source>Start from the next available &amp;largest Speed Dial ID</source>
        <comment>1013001007</comment>
        <translation>Sıradaki en &amp;büyük boş Hızlı Arama kimliğinden başla</translation>
    </message>
    <message>
        <source>Real-&amp;time</source>
        <comment>1013001026</comment>
        <translation>&amp;Gerçek zamanlı</translation>
    </message>
    <message>
        <source>Press &amp;Enter to Start</source>
        <comment>1013001027</comment>
        <translation>Başlatmak için &amp;Enter'a basın</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <comment>1013001088</comment>
        <translation>&amp;Sıfırla</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1013065531</comment>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>Show the connection dialog and the connection caution again at the next start.</source>
        <comment>1013065532</comment>
        <translation>Bir sonraki başlatmada bağlantı iletişim kutusunu ve bağlantı uyarısını yeniden göster.</translation>
    </message>
    <message>
        <source>&amp;Do not show this message again</source>
        <comment>1013065533</comment>
        <translation>Bu iletiyi bir &amp;daha gösterme</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>1013065534</comment>
        <translation>Arama</translation>
    </message>
    <message>
        <source>New Speed Dial Assignment</source>
        <comment>1013065535</comment>
        <translation>Yeni Hızlı Arama Ataması</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>1013100000</comment>
        <translation>Ara</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>1013100002</comment>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>&amp;Index :</source>
        <comment>1013101008</comment>
        <translation>Aranacak &amp;metin:</translation>
    </message>
    <message>
        <source>&amp;Search Options :</source>
        <comment>1013101010</comment>
        <translation>Arama &amp;Seçenekleri:</translation>
    </message>
    <message>
        <source>Search from</source>
        <comment>1013101012</comment>
        <translation>Arama yönü</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <comment>1013101013</comment>
        <translation>Yu&amp;karı</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <comment>1013101014</comment>
        <translation>&amp;Aşağı</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <comment>1013101015</comment>
        <translation>&amp;Temizle</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <comment>1013101016</comment>
        <translation>So&amp;nraki</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1013101080</comment>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>Customize View</source>
        <comment>1013200000</comment>
        <translation>Görünümü Özelleştir</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1013200001</comment>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1013200002</comment>
        <translation>İptal</translation>
    </message>
    <message>
        <source>&amp;Select items</source>
        <comment>1013201017</comment>
        <translation>&amp;Seçilebilir öğeler</translation>
    </message>
    <message>
        <source>&amp;Items to Display</source>
        <comment>1013201018</comment>
        <translation>&amp;Görüntülenecek öğeler</translation>
    </message>
    <message>
        <source>&amp;Add &gt;&gt;</source>
        <comment>1013201021</comment>
        <translation>&amp;Ekle &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Delete</source>
        <comment>1013201022</comment>
        <translation>&lt;&lt; S&amp;il</translation>
    </message>
    <message>
        <source>Do&amp;wn</source>
        <comment>1013201023</comment>
        <translation>&amp;Aşağı</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <comment>1013201024</comment>
        <translation>Yu&amp;karı</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <comment>1013201025</comment>
        <translation>Sı&amp;fırla</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1013201080</comment>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>EMail Message Settings</source>
        <comment>1013300000</comment>
        <translation>E-posta Mesajı Ayarları</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1013300001</comment>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1013300002</comment>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Default EMail subject line and message body.</source>
        <comment>1013301025</comment>
        <translation>Varsayılan e-posta konu satırı ve mesaj metni.</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1013301080</comment>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>&amp;Message :</source>
        <comment>1013365534</comment>
        <translation>&amp;Mesaj:</translation>
    </message>
    <message>
        <source>&amp;Subject :</source>
        <comment>1013365535</comment>
        <translation>&amp;Konu:</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1013500001</comment>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1013500002</comment>
        <translation>İptal</translation>
    </message>
    <message>
        <source>&amp;Speed Dial Number :</source>
        <comment>1013501030</comment>
        <translation>&amp;Hızlı Arama Numarası:</translation>
    </message>
    <message>
        <source>Spe&amp;cify an Address Number</source>
        <comment>1013501032</comment>
        <translation>Adres &amp;Numarası Belirt</translation>
    </message>
    <message>
        <source>This Entry is a member &amp;of :</source>
        <comment>1013501037</comment>
        <translation>Üyesi olduğu gr&amp;uplar:</translation>
    </message>
    <message>
        <source>Group &amp;Membership...</source>
        <comment>1013501039</comment>
        <translation>&amp;Grup Üyeliği...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1013501080</comment>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>&amp;Phone Number :</source>
        <comment>1013565534</comment>
        <translation>&amp;Telefon Numarası:</translation>
    </message>
    <message>
        <source>&amp;Name :</source>
        <comment>1013565535</comment>
        <translation>&amp;Ad:</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1013800001</comment>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1013800002</comment>
        <translation>İptal</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Delete</source>
        <comment>1013801022</comment>
        <translation>&lt;&lt; S&amp;il</translation>
    </message>
    <message>
        <source>&amp;Add &gt;&gt;</source>
        <comment>1013801046</comment>
        <translation>&amp;Ekle &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1013801080</comment>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1013900001</comment>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1013900002</comment>
        <translation>İptal</translation>
    </message>
    <message>
        <source>A&amp;ddress ID :</source>
        <comment>1013901030</comment>
        <translation>Adres &amp;Kimliği:</translation>
    </message>
    <message>
        <source>Spe&amp;cify an Address Number</source>
        <comment>1013901032</comment>
        <translation>Adres &amp;Numarası Belirt</translation>
    </message>
    <message>
        <source>This Entry is a member &amp;of :</source>
        <comment>1013901037</comment>
        <translation>Üyesi olduğu gr&amp;uplar:</translation>
    </message>
    <message>
        <source>Group &amp;Membership...</source>
        <comment>1013901039</comment>
        <translation>&amp;Grup Üyeliği...</translation>
    </message>
    <message>
        <source>&amp;EMail Address :</source>
        <comment>1013901056</comment>
        <translation>&amp;E-posta Adresi:</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1013901080</comment>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>&amp;Name :</source>
        <comment>1013965535</comment>
        <translation>&amp;Ad:</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1014000001</comment>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1014000002</comment>
        <translation>İptal</translation>
    </message>
    <message>
        <source>&amp;Address ID :</source>
        <comment>1014001030</comment>
        <translation>Adres &amp;Kimliği:</translation>
    </message>
    <message>
        <source>Spe&amp;cify an Address Number</source>
        <comment>1014001032</comment>
        <translation>Adres &amp;Numarası Belirt</translation>
    </message>
    <message>
        <source>Co&amp;mputer (SMB)</source>
        <comment>1014001060</comment>
        <translation>&amp;Bilgisayar (SMB)</translation>
    </message>
    <message>
        <source>Ser&amp;ver (FTP)</source>
        <comment>1014001061</comment>
        <translation>&amp;Sunucu (FTP)</translation>
    </message>
    <message>
        <source>Computer Settings &amp;wizard...</source>
        <comment>1014001062</comment>
        <translation>Bilgisayar Ayarları Si&amp;hirbazı...</translation>
    </message>
    <message>
        <source>&amp;Use Default Port Number</source>
        <comment>1014001077</comment>
        <translation>&amp;Varsayılan Port Numarasını Kullan</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1014001080</comment>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>Po&amp;rt Number :</source>
        <comment>1014065527</comment>
        <translation>Po&amp;rt Numarası:</translation>
    </message>
    <message>
        <source>Con&amp;firm Login Password :</source>
        <comment>1014065528</comment>
        <translation>Oturum Parolasını &amp;Doğrula:</translation>
    </message>
    <message>
        <source>Login Passw&amp;ord :</source>
        <comment>1014065529</comment>
        <translation>Oturum &amp;Parolası:</translation>
    </message>
    <message>
        <source>&amp;Login Name :</source>
        <comment>1014065530</comment>
        <translation>&amp;Oturum Adı:</translation>
    </message>
    <message>
        <source>&amp;Path :</source>
        <comment>1014065531</comment>
        <translation>Yo&amp;l:</translation>
    </message>
    <message>
        <source>S&amp;hare Name :</source>
        <comment>1014065532</comment>
        <translation>Paylaşı&amp;m Adı:</translation>
    </message>
    <message>
        <source>Server Name / &amp;IP Address :</source>
        <comment>1014065533</comment>
        <translation>Sunucu Adı / &amp;IP Adresi:</translation>
    </message>
    <message>
        <source>Server Type :</source>
        <comment>1014065534</comment>
        <translation>Sunucu Türü:</translation>
    </message>
    <message>
        <source>&amp;Name :</source>
        <comment>1014065535</comment>
        <translation>&amp;Ad:</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1014100001</comment>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1014100002</comment>
        <translation>İptal</translation>
    </message>
    <message>
        <source>This Entry is a member &amp;of :</source>
        <comment>1014101037</comment>
        <translation>Üyesi olduğu gr&amp;uplar:</translation>
    </message>
    <message>
        <source>Group &amp;Membership...</source>
        <comment>1014101039</comment>
        <translation>&amp;Grup Üyeliği...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1014101080</comment>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>N&amp;ote :</source>
        <comment>1014165532</comment>
        <translation>&amp;Not:</translation>
    </message>
    <message>
        <source>&amp;Company :</source>
        <comment>1014165533</comment>
        <translation>Şir&amp;ket:</translation>
    </message>
    <message>
        <source>&amp;Fax Number :</source>
        <comment>1014165534</comment>
        <translation>&amp;Faks Numarası:</translation>
    </message>
    <message>
        <source>&amp;Name :</source>
        <comment>1014165535</comment>
        <translation>&amp;Ad:</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1016300001</comment>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1016300002</comment>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Group &amp;Membership...</source>
        <comment>1016301039</comment>
        <translation>&amp;Grup Üyeliği...</translation>
    </message>
    <message>
        <source>G&amp;roup Name :</source>
        <comment>1016301051</comment>
        <translation>Grup A&amp;dı:</translation>
    </message>
    <message>
        <source>M&amp;embers in Group :</source>
        <comment>1016301053</comment>
        <translation>Grup Üye&amp;leri:</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1016301080</comment>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>Unable to connect to the device</source>
        <comment>1016400000</comment>
        <translation>Cihaza bağlanılamıyor</translation>
    </message>
    <message>
        <source>&amp;Do not show this message again.</source>
        <comment>1016401031</comment>
        <translation>Bu iletiyi bir &amp;daha gösterme.</translation>
    </message>
    <message>
        <source>Unable to retrieve address data from the device.
The cable may be disconnected, or the power may be off.
Only PC Fax Address Book will be shown.</source>
        <comment>1016465535</comment>
        <translation>Cihazdan adres verileri alınamıyor.
Kablo çıkmış veya güç kapalı olabilir.
Yalnızca PC Faks Adres Defteri gösterilecek.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <comment>1016500000</comment>
        <translation>Onay</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1016500001</comment>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1016500002</comment>
        <translation>İptal</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1016501080</comment>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1016600001</comment>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1016600002</comment>
        <translation>İptal</translation>
    </message>
    <message>
        <source>&amp;Group ID :</source>
        <comment>1016601030</comment>
        <translation>Grup &amp;Kimliği:</translation>
    </message>
    <message>
        <source>Specify an Address &amp;Number</source>
        <comment>1016601032</comment>
        <translation>Adres &amp;Numarası Belirt</translation>
    </message>
    <message>
        <source>Group &amp;Membership...</source>
        <comment>1016601039</comment>
        <translation>&amp;Grup Üyeliği...</translation>
    </message>
    <message>
        <source>G&amp;roup Name :</source>
        <comment>1016601051</comment>
        <translation>Grup A&amp;dı:</translation>
    </message>
    <message>
        <source>M&amp;embers in Group :</source>
        <comment>1016601053</comment>
        <translation>Grup Üye&amp;leri:</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1016601080</comment>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1016700001</comment>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1016700002</comment>
        <translation>İptal</translation>
    </message>
    <message>
        <source>&amp;Group ID :</source>
        <comment>1016701030</comment>
        <translation>Grup &amp;Kimliği:</translation>
    </message>
    <message>
        <source>Specify an Address &amp;Number</source>
        <comment>1016701032</comment>
        <translation>Adres &amp;Numarası Belirt</translation>
    </message>
    <message>
        <source>Group &amp;Membership...</source>
        <comment>1016701039</comment>
        <translation>&amp;Grup Üyeliği...</translation>
    </message>
    <message>
        <source>G&amp;roup Name :</source>
        <comment>1016701051</comment>
        <translation>Grup A&amp;dı:</translation>
    </message>
    <message>
        <source>M&amp;embers in Group :</source>
        <comment>1016701053</comment>
        <translation>Grup Üye&amp;leri:</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1016701080</comment>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>Address Book to Export</source>
        <comment>1018300000</comment>
        <translation>Dışa Aktarılacak Adres Defteri</translation>
    </message>
    <message>
        <source>Start &amp;Exporting</source>
        <comment>1018300001</comment>
        <translation>Dışa Aktarmayı &amp;Başlat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1018300002</comment>
        <translation>İptal</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1018301080</comment>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>Address Book to Export</source>
        <comment>1018301098</comment>
        <translation>Dışa Aktarılacak Adres Defteri</translation>
    </message>
    <message>
        <source>Specify data to export and File Name.</source>
        <comment>1018301099</comment>
        <translation>Dışa aktarılacak verileri ve Dosya Adını belirtin.</translation>
    </message>
    <message>
        <source>&amp;Fax</source>
        <comment>1018301100</comment>
        <translation>&amp;Faks</translation>
    </message>
    <message>
        <source>E-&amp;Mail</source>
        <comment>1018301101</comment>
        <translation>&amp;E-posta</translation>
    </message>
    <message>
        <source>&amp;PC Fax Address Book</source>
        <comment>1018301102</comment>
        <translation>&amp;PC Faks Adres Defteri</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <comment>1018301104</comment>
        <translation>&amp;Gözat...</translation>
    </message>
    <message>
        <source>Select Export Source</source>
        <comment>1018301105</comment>
        <translation>Dışa Aktarma Kaynağını Seçin</translation>
    </message>
    <message>
        <source>File &amp;Name :</source>
        <comment>1018301106</comment>
        <translation>Dosya &amp;Adı:</translation>
    </message>
    <message>
        <source>Address Settings Wizard</source>
        <comment>1018400000</comment>
        <translation>Adres Ayarları Sihirbazı</translation>
    </message>
    <message>
        <source>&amp;Use a network shared folder as the Save In folder.</source>
        <comment>1018401053</comment>
        <translation>Kayıt klasörü olarak ağdaki bir paylaşılan klasörü kulla&amp;n.</translation>
    </message>
    <message>
        <source>Bro&amp;wse...</source>
        <comment>1018401055</comment>
        <translation>&amp;Gözat...</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <comment>1018401056</comment>
        <translation>Gö&amp;zat...</translation>
    </message>
    <message>
        <source>&amp;Auto Share :</source>
        <comment>1018401057</comment>
        <translation>&amp;Otomatik Paylaşım:</translation>
    </message>
    <message>
        <source>S&amp;hare Name :</source>
        <comment>1018465533</comment>
        <translation>Paylaşı&amp;m Adı:</translation>
    </message>
    <message>
        <source>Shared &amp;Folder :</source>
        <comment>1018465534</comment>
        <translation>Paylaşılan Kla&amp;sör:</translation>
    </message>
    <message>
        <source>&amp;Save In Folder :</source>
        <comment>1018465535</comment>
        <translation>&amp;Kayıt Klasörü:</translation>
    </message>
    <message>
        <source>Address Settings Wizard</source>
        <comment>1018500000</comment>
        <translation>Adres Ayarları Sihirbazı</translation>
    </message>
    <message>
        <source>Use &amp;Scan Service User</source>
        <comment>1018501059</comment>
        <translation>&amp;Tarama Hizmeti Kullanıcısını Kullan</translation>
    </message>
    <message>
        <source>Confirm Login P&amp;assword :</source>
        <comment>1018565533</comment>
        <translation>Oturum Parolasını &amp;Doğrula:</translation>
    </message>
    <message>
        <source>Login &amp;Password :</source>
        <comment>1018565534</comment>
        <translation>Oturum &amp;Parolası:</translation>
    </message>
    <message>
        <source>&amp;Login Name :</source>
        <comment>1018565535</comment>
        <translation>&amp;Oturum Adı:</translation>
    </message>
    <message>
        <source>Address Settings Wizard</source>
        <comment>1018600000</comment>
        <translation>Adres Ayarları Sihirbazı</translation>
    </message>
    <message>
        <source>Settings :</source>
        <comment>1018665535</comment>
        <translation>Ayarlar:</translation>
    </message>
    <message>
        <source>Starting Address Book Editor</source>
        <comment>1019700000</comment>
        <translation>Address Book Editor Başlatılıyor</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1019701080</comment>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>Select the connection method to your device.
Select Offline when you only want to edit the Fax Address Book without connecting to the device.</source>
        <comment>1019701109</comment>
        <translation>Cihazınıza bağlantı yöntemini seçin.
Cihaza bağlanmadan yalnızca Faks Adres Defterini düzenlemek istiyorsanız Çevrimdışı'nı seçin.</translation>
    </message>
    <message>
        <source>Connect via &amp;USB Cable</source>
        <comment>1019701110</comment>
        <translation>&amp;USB Kablosuyla Bağlan</translation>
    </message>
    <message>
        <source>Connect via &amp;Network</source>
        <comment>1019701111</comment>
        <translation>&amp;Ağ Üzerinden Bağlan</translation>
    </message>
    <message>
        <source>&amp;Offline (Only PC Fax Address Book can be edited)</source>
        <comment>1019701112</comment>
        <translation>Çevrim&amp;dışı (Yalnızca PC Faks Adres Defteri düzenlenebilir)</translation>
    </message>
    <message>
        <source>&amp;Save this device and do not show this dialog box again.</source>
        <comment>1019701113</comment>
        <translation>Bu cihazı &amp;kaydet ve bu iletişim kutusunu bir daha gösterme.</translation>
    </message>
    <message>
        <source>Distribute Address Book</source>
        <comment>1020300000</comment>
        <translation>Adres Defterini Dağıt</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>1020300002</comment>
        <translation>&amp;Kapat</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1020300204</comment>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>Search and add from &amp;network</source>
        <comment>1020301107</comment>
        <translation>&amp;Ağda ara ve ekle</translation>
    </message>
    <message>
        <source>&amp;Tick devices selected</source>
        <comment>1020301113</comment>
        <translation>Seçili cihazları işa&amp;retle</translation>
    </message>
    <message>
        <source>Send the Printer Address Book to several devices on the network. Add the devices by a search of the network or by their IP Address, tick the devices to send to, and give a device its Panel Lock Password when it has one.</source>
        <comment>1020301114</comment>
        <translation>Yazıcı Adres Defterini ağdaki birden çok cihaza gönderin. Cihazları ağda arayarak veya IP Adresleriyle ekleyin, gönderilecek cihazları işaretleyin ve Panel Kilidi Parolası olan cihazlara parolasını girin.</translation>
    </message>
    <message>
        <source>&amp;Manually add using IP Address...</source>
        <comment>1020301115</comment>
        <translation>IP Adresiyle &amp;elle ekle...</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>1020301117</comment>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>&amp;Panel Lock Password :</source>
        <comment>1020301118</comment>
        <translation>&amp;Panel Kilidi Parolası:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <comment>1020301119</comment>
        <translation>&amp;Uygula</translation>
    </message>
    <message>
        <source>Search Cr&amp;iteria...</source>
        <comment>1020301120</comment>
        <translation>Ara&amp;ma Ölçütleri...</translation>
    </message>
    <message>
        <source>&amp;Send Data to Checked Devices</source>
        <comment>1020301122</comment>
        <translation>İşaretli Cihazlara &amp;Veri Gönder</translation>
    </message>
    <message>
        <source>Add Device by IP Address</source>
        <comment>1020500000</comment>
        <translation>IP Adresiyle Cihaz Ekle</translation>
    </message>
    <message>
        <source>IP &amp;Address :</source>
        <comment>1020565535</comment>
        <translation>&amp;IP Adresi:</translation>
    </message>
    <message>
        <source>IP Address Settings</source>
        <comment>1050500000</comment>
        <translation>IP Adresi Ayarları</translation>
    </message>
    <message>
        <source>To select a printer, enter its IP Address or search one from the network.</source>
        <comment>1050500508</comment>
        <translation>Bir yazıcı seçmek için IP Adresini girin veya ağda arayın.</translation>
    </message>
    <message>
        <source>IP &amp;Address :</source>
        <comment>1050500509</comment>
        <translation>&amp;IP Adresi:</translation>
    </message>
    <message>
        <source>&amp;Search all printers from the network</source>
        <comment>1050500510</comment>
        <translation>Ağdaki &amp;tüm yazıcıları ara</translation>
    </message>
    <message>
        <source>Sea&amp;rch again</source>
        <comment>1050500512</comment>
        <translation>Yeni&amp;den ara</translation>
    </message>
    <message>
        <source>Search &amp;Criteria...</source>
        <comment>1050500513</comment>
        <translation>Ara&amp;ma Ölçütleri...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1050501125</comment>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>Search Criteria</source>
        <comment>1050600000</comment>
        <translation>Arama Ölçütleri</translation>
    </message>
    <message>
        <source>Subnet &amp;Address :</source>
        <comment>1050600515</comment>
        <translation>Alt Ağ &amp;Adresi:</translation>
    </message>
    <message>
        <source>Search &amp;Time :</source>
        <comment>1050600516</comment>
        <translation>Arama &amp;Süresi:</translation>
    </message>
    <message>
        <source>&amp;Community Name :</source>
        <comment>1050600519</comment>
        <translation>&amp;Topluluk Adı:</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1050600521</comment>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>Seconds</source>
        <comment>1050665535</comment>
        <translation>Saniye</translation>
    </message>
    <message>
        <source>The device is protected by a password. Enter the device's password.</source>
        <comment>1090065535</comment>
        <translation>Cihaz bir parolayla korunuyor. Cihazın parolasını girin.</translation>
    </message>
</context>
</TS>
