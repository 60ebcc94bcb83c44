<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en">
<context>
    <name>StringTable</name>
    <message>
        <source>OLE initialization failed.  Make sure that the OLE libraries are the correct version.</source>
        <comment>100</comment>
        <translation>OLE 초기화에 실패했습니다. OLE 라이브러리 버전이 올바른지 확인하십시오.</translation>
    </message>
    <message>
        <source>Do you want to delete the selected data?</source>
        <comment>101</comment>
        <translation>선택한 데이터를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Finished searching to the end. Do you want to continue searching from the beginning?</source>
        <comment>102</comment>
        <translation>끝까지 검색했습니다. 처음부터 계속 검색하시겠습니까?</translation>
    </message>
    <message>
        <source>https://www.korva.example/</source>
        <comment>103</comment>
        <translation>https://www.korva.example/</translation>
    </message>
    <message>
        <source>%s was automatically shared by Quick Setting Wizard, but it is not shared at this moment. Do you want to recover the folder sharing?</source>
        <comment>104</comment>
        <translation>%s은(는) 빠른 설정 마법사에서 자동으로 공유되었지만 현재 공유되어 있지 않습니다. 폴더 공유를 복구하시겠습니까?</translation>
    </message>
    <message>
        <source>KORVA</source>
        <comment>105</comment>
        <translation>KORVA</translation>
    </message>
    <message>
        <source>Save In Folder</source>
        <comment>106</comment>
        <translation>저장 폴더</translation>
    </message>
    <message>
        <source>Item</source>
        <comment>107</comment>
        <translation>항목</translation>
    </message>
    <message>
        <source>Setting</source>
        <comment>108</comment>
        <translation>설정</translation>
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
        <translation>%s은(는) %s(으)로 공유되어 있습니다. 이 폴더의 파일이 사용 중일 수 있습니다. 데이터를 삭제하면 폴더 공유가 취소됩니다. 그래도 폴더 공유를 해제하시겠습니까?</translation>
    </message>
    <message>
        <source>Cannot set up Shared Name. Already exists.</source>
        <comment>114</comment>
        <translation>공유 이름을 설정할 수 없습니다. 이미 있습니다.</translation>
    </message>
    <message>
        <source>Communication failure. Please check the cable connection to Device.</source>
        <comment>115</comment>
        <translation>통신에 실패했습니다. 장치와의 케이블 연결을 확인하십시오.</translation>
    </message>
    <message>
        <source>The members have not been selected.
Press OK button to register without selecting.</source>
        <comment>116</comment>
        <translation>멤버를 선택하지 않았습니다.
선택하지 않고 등록하려면 확인 버튼을 누르십시오.</translation>
    </message>
    <message>
        <source>Address book data on your PC is different from data on the device.
Do you want to overwrite the data on the device?</source>
        <comment>117</comment>
        <translation>PC의 주소록 데이터가 장치의 데이터와 다릅니다.
장치의 데이터를 덮어쓰시겠습니까?</translation>
    </message>
    <message>
        <source>Cannot add. Maximum number of members exceeded.</source>
        <comment>118</comment>
        <translation>추가할 수 없습니다. 최대 멤버 수를 초과했습니다.</translation>
    </message>
    <message>
        <source>Error: Maximum number of data exceeded. Delete unused data and try again.</source>
        <comment>119</comment>
        <translation>오류: 최대 데이터 수를 초과했습니다. 사용하지 않는 데이터를 삭제한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The same Name and Phone Number already exists.  Do you want to save them?</source>
        <comment>120</comment>
        <translation>같은 이름과 전화번호가 이미 있습니다. 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>The same Name and EMail Address already exists.  Do you want to save them?</source>
        <comment>121</comment>
        <translation>같은 이름과 이메일 주소가 이미 있습니다. 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>The same Name and Server Name / IP Address already exists.  Do you want to save them?</source>
        <comment>122</comment>
        <translation>같은 이름과 서버 이름 / IP 주소가 이미 있습니다. 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Fill in

</source>
        <comment>123</comment>
        <translation>입력하십시오

</translation>
    </message>
    <message>
        <source>Address ID</source>
        <comment>124</comment>
        <translation>주소 ID</translation>
    </message>
    <message>
        <source>Speed Dial</source>
        <comment>125</comment>
        <translation>단축 다이얼</translation>
    </message>
    <message>
        <source>Group ID</source>
        <comment>126</comment>
        <translation>그룹 ID</translation>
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
        <translation>주소록 편집기
</translation>
    </message>
    <message>
        <source>Do you want to cancel changes and create new PC Fax Address Book file?</source>
        <comment>129</comment>
        <translation>변경 내용을 취소하고 새 PC 팩스 주소록 파일을 만드시겠습니까?</translation>
    </message>
    <message>
        <source>Do you want to cancel changes and open PC Fax Address Book file?</source>
        <comment>130</comment>
        <translation>변경 내용을 취소하고 PC 팩스 주소록 파일을 여시겠습니까?</translation>
    </message>
    <message>
        <source>Subject Line</source>
        <comment>131</comment>
        <translation>제목</translation>
    </message>
    <message>
        <source>Message Body</source>
        <comment>132</comment>
        <translation>메시지 본문</translation>
    </message>
    <message>
        <source>Save In (Server Name / IP Address)</source>
        <comment>133</comment>
        <translation>저장 위치(서버 이름 / IP 주소)</translation>
    </message>
    <message>
        <source>Speed Dial Number</source>
        <comment>134</comment>
        <translation>단축 다이얼 번호</translation>
    </message>
    <message>
        <source>The Printer Address Book cannot be accessed when the scanner is being used.</source>
        <comment>135</comment>
        <translation>스캐너를 사용하는 동안에는 프린터 주소록에 액세스할 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot save because Address Book is being used by the device.
Wait a while and then try again.</source>
        <comment>136</comment>
        <translation>장치에서 주소록을 사용 중이므로 저장할 수 없습니다.
잠시 후 다시 시도하십시오.</translation>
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
        <translation>참고:</translation>
    </message>
    <message>
        <source>001 - 008 can be used as Speed Dial IDs.</source>
        <comment>146</comment>
        <translation>단축 다이얼 ID로 001 - 008을 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>No response from the device.  Check the power supply or the cable of the device.  If the device is in use, please wait until it is released.</source>
        <comment>147</comment>
        <translation>장치에서 응답이 없습니다. 장치의 전원 또는 케이블을 확인하십시오. 장치가 사용 중이면 사용이 끝날 때까지 기다리십시오.</translation>
    </message>
    <message>
        <source>Do you want to try connecting to the same device again with the same connection method?</source>
        <comment>148</comment>
        <translation>같은 연결 방법으로 같은 장치에 다시 연결하시겠습니까?</translation>
    </message>
    <message>
        <source>If you select No, you can change the connection method and try again.</source>
        <comment>149</comment>
        <translation>아니요를 선택하면 연결 방법을 변경하고 다시 시도할 수 있습니다.</translation>
    </message>
    <message>
        <source>Address</source>
        <comment>150</comment>
        <translation>주소</translation>
    </message>
    <message>
        <source>Password</source>
        <comment>152</comment>
        <translation>암호</translation>
    </message>
    <message>
        <source>Status</source>
        <comment>153</comment>
        <translation>상태</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>154</comment>
        <translation>이름</translation>
    </message>
    <message>
        <source>The address book will be sent to %d device(s).  Are you sure?</source>
        <comment>155</comment>
        <translation>주소록을 장치 %d대로 전송합니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Subnet</source>
        <comment>156</comment>
        <translation>Subnet</translation>
    </message>
    <message>
        <source>A device with the same IP Address already exists.</source>
        <comment>157</comment>
        <translation>같은 IP 주소의 장치가 이미 있습니다.</translation>
    </message>
    <message>
        <source>Successful</source>
        <comment>158</comment>
        <translation>성공</translation>
    </message>
    <message>
        <source>Password Authentication Error</source>
        <comment>159</comment>
        <translation>암호 인증 오류</translation>
    </message>
    <message>
        <source>The Fax Address Book cannot be updated due to a fax waiting in the delay queue.</source>
        <comment>160</comment>
        <translation>지연 전송 대기열에 대기 중인 팩스가 있으므로 팩스 주소록을 업데이트할 수 없습니다.</translation>
    </message>
    <message>
        <source>Process canceled.</source>
        <comment>161</comment>
        <translation>처리가 취소되었습니다.</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <comment>162</comment>
        <translation>연결 오류</translation>
    </message>
    <message>
        <source>Failed</source>
        <comment>163</comment>
        <translation>실패</translation>
    </message>
    <message>
        <source>Data sent successfully.</source>
        <comment>164</comment>
        <translation>데이터를 전송했습니다.</translation>
    </message>
    <message>
        <source>Some printers cannot be updated. See Status column in the list.</source>
        <comment>165</comment>
        <translation>일부 프린터를 업데이트할 수 없습니다. 목록의 상태 열을 참조하십시오.</translation>
    </message>
    <message>
        <source>Update New file. SMB Quick Setting file has defect.  
 Browse for Help about this constraint.</source>
        <comment>191</comment>
        <translation>새 파일로 업데이트하십시오. SMB 빠른 설정 파일에 결함이 있습니다.
이 제한에 대해서는 도움말을 참조하십시오.</translation>
    </message>
    <message>
        <source>Failed to save the fax changes
Of changed IDs, because some have been configured as Delayed Start. 
Reconfigure them after completing the Delayed Start.</source>
        <comment>192</comment>
        <translation>팩스 변경 내용을 저장하지 못했습니다
변경된 ID 중 일부가 지연 전송으로 설정되어 있습니다.
지연 전송이 완료된 후 다시 설정하십시오.</translation>
    </message>
    <message>
        <source>Data maybe corrupted or incorrect format.</source>
        <comment>193</comment>
        <translation>데이터가 손상되었거나 형식이 올바르지 않을 수 있습니다.</translation>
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
        <translation>오프라인</translation>
    </message>
    <message>
        <source>ConTypeSave</source>
        <comment>202</comment>
        <translation>ConTypeSave</translation>
    </message>
    <message>
        <source>Enter a 4-digit number.</source>
        <comment>206</comment>
        <translation>4자리 숫자를 입력하십시오.</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>500</comment>
        <translation>이름</translation>
    </message>
    <message>
        <source>Location</source>
        <comment>501</comment>
        <translation>위치</translation>
    </message>
    <message>
        <source>IP Address</source>
        <comment>503</comment>
        <translation>IP 주소</translation>
    </message>
    <message>
        <source>Invalid IP Address.Please re-enter.</source>
        <comment>522</comment>
        <translation>IP 주소가 올바르지 않습니다. 다시 입력하십시오.</translation>
    </message>
    <message>
        <source>Enter a value within the range of 1 - 60 seconds for Search Time.</source>
        <comment>524</comment>
        <translation>검색 시간은 1 - 60초 범위로 입력하십시오.</translation>
    </message>
    <message>
        <source>Nothing was imported: the address book has no free ID left for the entries of this file.
Delete entries to make room, then import again.</source>
        <comment>2000</comment>
        <translation>가져온 항목이 없습니다. 주소록에 이 파일의 항목에 사용할 빈 ID가 없습니다.
항목을 삭제하여 공간을 확보한 후 다시 가져오십시오.</translation>
    </message>
    <message>
        <source>Changes to %s were not saved, so the window stays open.
%s
To close without them, close again and choose No.</source>
        <comment>2001</comment>
        <translation>%s의 변경 내용이 저장되지 않았으므로 창이 열린 상태로 유지됩니다.
%s
변경 내용 없이 닫으려면 다시 닫고 아니요를 선택하십시오.</translation>
    </message>
    <message>
        <source>the PC Fax Address Book</source>
        <comment>2002</comment>
        <translation>PC 팩스 주소록</translation>
    </message>
    <message>
        <source>the Printer Address Book</source>
        <comment>2003</comment>
        <translation>프린터 주소록</translation>
    </message>
    <message>
        <source>the PC Fax Address Book and the Printer Address Book</source>
        <comment>2004</comment>
        <translation>PC 팩스 주소록과 프린터 주소록</translation>
    </message>
    <message>
        <source>Only the PC Fax Address Book is saved while it has no file; save the Printer Address Book with Save All.</source>
        <comment>2005</comment>
        <translation>PC 팩스 주소록에 파일이 없는 동안에는 PC 팩스 주소록만 저장됩니다. 프린터 주소록은 모두 저장으로 저장하십시오.</translation>
    </message>
    <message>
        <source>No device is connected.</source>
        <comment>2006</comment>
        <translation>연결된 장치가 없습니다.</translation>
    </message>
    <message>
        <source>Access to the device is turned off in the Environmental Settings.</source>
        <comment>2007</comment>
        <translation>환경 설정에서 장치 액세스가 꺼져 있습니다.</translation>
    </message>
    <message>
        <source>The device could not be reached or did not take the changes.</source>
        <comment>2008</comment>
        <translation>장치에 연결할 수 없거나 장치가 변경 내용을 받아들이지 않았습니다.</translation>
    </message>
    <message>
        <source>The PC Fax Address Book could not be written, or saving it was cancelled.</source>
        <comment>2009</comment>
        <translation>PC 팩스 주소록을 쓸 수 없거나 저장이 취소되었습니다.</translation>
    </message>
    <message>
        <source>The device at %s asks for its password.</source>
        <comment>2010</comment>
        <translation>%s의 장치에서 암호를 요구합니다.</translation>
    </message>
    <message>
        <source>The device connected by USB asks for its password.</source>
        <comment>2011</comment>
        <translation>USB로 연결된 장치에서 암호를 요구합니다.</translation>
    </message>
    <message>
        <source>The password was not accepted. Enter the device's password again.</source>
        <comment>2012</comment>
        <translation>암호가 받아들여지지 않았습니다. 장치의 암호를 다시 입력하십시오.</translation>
    </message>
    <message>
        <source>A share name may use only the letters A-Z and a-z, the digits 0-9, blanks and the characters _ . -, must begin with a letter, a digit or _, must not end with a blank, and may end with $ (a hidden share). At most 32 characters.</source>
        <comment>2100</comment>
        <translation>공유 이름에는 영문자 A-Z 및 a-z, 숫자 0-9, 공백, 문자 _ . -만 사용할 수 있으며, 영문자, 숫자 또는 _로 시작해야 하고, 공백으로 끝날 수 없으며, $(숨겨진 공유)로 끝날 수 있습니다. 최대 32자입니다.</translation>
    </message>
    <message>
        <source>The path below the shared folder is longer than 96 characters. Choose a Save In folder closer to the shared folder.</source>
        <comment>2101</comment>
        <translation>공유 폴더 아래의 경로가 96자를 넘습니다. 공유 폴더에 더 가까운 저장 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <source>Scanning to this computer needs Samba: install the samba package.</source>
        <comment>2102</comment>
        <translation>이 컴퓨터로 스캔하려면 Samba가 필요합니다. samba 패키지를 설치하십시오.</translation>
    </message>
    <message>
        <source>Samba does not let users share folders on this computer (usershare path and usershare max shares in smb.conf).</source>
        <comment>2103</comment>
        <translation>Samba에서 이 컴퓨터의 사용자 폴더 공유를 허용하지 않습니다(smb.conf의 usershare path 및 usershare max shares).</translation>
    </message>
    <message>
        <source>The sharing helper (abe-scanshare-helper with pkexec) is not installed.</source>
        <comment>2104</comment>
        <translation>공유 도우미(pkexec를 사용하는 abe-scanshare-helper)가 설치되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>The shares of this computer cannot be read. Install the sharing helper, or add yourself to the group sambashare (sudo usermod -aG sambashare $USER) and log in again.</source>
        <comment>2105</comment>
        <translation>이 컴퓨터의 공유를 읽을 수 없습니다. 공유 도우미를 설치하거나, 자신을 sambashare 그룹에 추가(sudo usermod -aG sambashare $USER)한 후 다시 로그인하십시오.</translation>
    </message>
    <message>
        <source>Samba gives every connection guest rights (guest only), so a share for the Scan Service User would not be protected.</source>
        <comment>2106</comment>
        <translation>Samba가 모든 연결에 게스트 권한(guest only)을 주므로 스캔 서비스 사용자용 공유가 보호되지 않습니다.</translation>
    </message>
    <message>
        <source>Row %d cannot be read: it holds a NUL character, text that is not UTF-8, or a quote that is not closed.</source>
        <comment>2200</comment>
        <translation>%d행을 읽을 수 없습니다. NUL 문자, UTF-8이 아닌 텍스트 또는 닫히지 않은 따옴표가 있습니다.</translation>
    </message>
    <message>
        <source>The connection to the device was lost while saving, and the device cannot be read now.
Whether the address book was saved is not known. Use Check for Updated Information before saving again.</source>
        <comment>2201</comment>
        <translation>저장하는 동안 장치와의 연결이 끊어졌으며 지금은 장치를 읽을 수 없습니다.
주소록이 저장되었는지 알 수 없습니다. 다시 저장하기 전에 업데이트된 정보 확인을 사용하십시오.</translation>
    </message>
    <message>
        <source>The connection to the device was lost while saving, and the device has not saved the address book as sent.
The device now holds %d fax entries, %d e-mail entries and %d server entries. Your changes are kept on this PC; save again to write them to the device.</source>
        <comment>2202</comment>
        <translation>저장하는 동안 장치와의 연결이 끊어졌으며 장치는 전송된 주소록을 저장하지 않았습니다.
현재 장치에는 팩스 항목 %d개, 이메일 항목 %d개, 서버 항목 %d개가 있습니다. 변경 내용은 이 PC에 보관되어 있으니 다시 저장하여 장치에 쓰십시오.</translation>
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
        <translation>사용법: abe-cli COMMAND [OPTIONS] [ARGUMENTS]

명령줄과 스크립트에서 ZP-DN41 장치의 주소록을 다룹니다.

명령:
  search      네트워크에서 장치 찾기(SNMP)
  read        장치의 프린터 주소록을 백업 파일로 저장
  export      팩스, 이메일 또는 PC 팩스 항목을 CSV 파일로 내보내기
  diff        주소록 파일을 장치에 쓰면 바뀔 내용 표시
  apply       장치의 주소록을 주소록 파일과 같게 만들기
  distribute  인벤토리의 모든 장치에 주소록 파일 쓰기

모든 명령은 --help와 --json을 받습니다. 종료 상태: 0 완료, 변경 없음,
2 완료, 변경 있음(또는 변경 예정이거나 차이 있음), 1 실패.
암호는 소유자만 읽을 수 있는 파일이나 환경 변수에서 읽으며,
명령줄에서는 절대 읽지 않습니다.</translation>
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
        <translation>사용법: abe-cli search [--subnet ADDRESS] [--time SECONDS] [--community NAME] [--snmp-port PORT] [--json]

SNMP 검색으로 장치를 찾고 주소, 이름, 위치를 나열합니다.

옵션:
  --subnet ADDRESS    질의할 브로드캐스트 또는 장치 주소(IPv4 또는 IPv6).
                      지정하지 않으면 로컬 네트워크 전체에 질의
  --time SECONDS      검색 시간, 1-60(기본값 4)
  --community NAME    SNMP 커뮤니티(기본값 public)
  --snmp-port PORT    장치 SNMP 에이전트의 UDP 포트(기본값 161)
  --json              stdout에 JSON 개체 하나 출력
종료 상태: 0, 검색을 실행할 수 없으면 1.</translation>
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
        <translation>사용법: abe-cli read DEVICE -o FILE [--password-file FILE | --password-env VAR] [--json]

DEVICE의 프린터 주소록을 읽어 백업 파일(*.sbk)로 저장합니다.
이 파일은 apply, diff, distribute에서 사용합니다. 파일은 주소록 전체를
읽은 후에만 씁니다.

DEVICE는 IPv4 주소, IPv6 주소(대괄호로 묶고 포트 포함), 호스트
이름(각각 :PORT 추가 가능) 또는 &quot;usb&quot;입니다.

옵션:
  -o, --output FILE        쓸 백업 파일
  --password-file FILE     장치 암호: FILE의 첫 줄(모드 600)
  --password-env VAR       장치 암호: 환경 변수 VAR
  --json                   stdout에 JSON 개체 하나 출력
종료 상태: 0 완료, 1 실패.</translation>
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
        <translation>사용법: abe-cli export SOURCE --kind fax|email|pcfax -o FILE.csv [--password-file FILE | --password-env VAR] [--json]

팩스 항목, 이메일 항목 또는 PC 팩스 항목을 CSV 파일로 내보냅니다.
SOURCE는 장치(read와 같음), 백업 파일(*.sbk) 또는 pcfax의 경우 PC 팩스
주소록 파일(*.sad)입니다.

옵션:
  --kind fax|email|pcfax   내보낼 항목
  -o, --output FILE        쓸 CSV 파일
  --password-file FILE     장치 암호: FILE의 첫 줄(모드 600)
  --password-env VAR       장치 암호: 환경 변수 VAR
  --json                   stdout에 JSON 개체 하나 출력
종료 상태: 0 완료, 1 실패.</translation>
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
        <translation>사용법: abe-cli diff DEVICE FILE [--password-file FILE | --password-env VAR] [--json]

백업 FILE을 DEVICE에 쓰면 바뀔 내용을 표시합니다. 종류별로 추가, 변경,
삭제되는 항목과 그룹을 보여 줍니다. 아무것도 쓰지 않습니다.

옵션:
  --password-file FILE     장치 암호: FILE의 첫 줄(모드 600)
  --password-env VAR       장치 암호: 환경 변수 VAR
  --json                   stdout에 JSON 개체 하나 출력
종료 상태: 0 차이 없음, 2 차이 있음, 1 실패.</translation>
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
        <translation>사용법: abe-cli apply DEVICE FILE [--check] [--diff] [--backup-dir DIR] [--password-file FILE | --password-env VAR] [--json]

DEVICE의 프린터 주소록을 백업 FILE과 같게 만듭니다. 이미 같은 주소록을
가진 장치에는 쓰지 않습니다. 변경하기 전에 장치의 주소록을
백업 파일로 보관합니다.

옵션:
  --check                  아무것도 변경하지 않고 바뀔 내용을 보고
  --diff                   변경 전후의 항목 표시
  --backup-dir DIR         변경 전 백업을 둘 위치(기본값: 편집기의
                           장치 백업, 장치당 최신 10개)
  --password-file FILE     장치 암호: FILE의 첫 줄(모드 600)
  --password-env VAR       장치 암호: 환경 변수 VAR
  --json                   stdout에 JSON 개체 하나 출력
종료 상태: 0 변경 없음, 2 변경됨(--check 사용 시 변경 예정), 1 실패.</translation>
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
        <translation>사용법: abe-cli distribute FILE --inventory INVENTORY [--forks N] [--retry-failed] [--state FILE] [--limit HOSTS] [--check] [--backup-dir DIR] [--no-progress] [--json]

백업 FILE을 INVENTORY의 모든 장치에 동시에 쓰고 장치별로 보고합니다.
ok(이미 같은 주소록 보유), changed(변경됨) 또는 failed(실패 및 이유).
각 장치를 먼저 읽으며, 이미 같은 주소록을 가진 장치에는 쓰지 않고,
그렇지 않은 장치의 주소록은 쓰기 전에 백업으로 보관합니다.

INVENTORY는 한 줄에 장치 주소 하나씩 적은 파일 또는 Ansible 인벤토리
(INI 또는 YAML 호스트 목록)입니다. 호스트나 그룹마다 변수 abe_password_file 또는
abe_password_env로 장치 암호를, abe_panel_lock_file 또는
abe_panel_lock_env로 패널 잠금 암호(4자리 숫자)를 지정하고, 호스트 이름이 주소가 아니면
abe_address 또는 ansible_host로 주소를 지정합니다. 암호 파일은
소유자만 읽을 수 있어야 합니다.

옵션:
  -i, --inventory FILE     장치 목록
  -f, --forks N            동시에 처리할 장치 수, 1-1024(기본값 128)
  --retry-failed           지난번에 실패한 장치에만 쓰기
  --state FILE             각 실행 결과를 보관할 위치
                           (기본값 ~/.local/state/abe-cli/)
  --limit HOST[,HOST...]   인벤토리에서 이 호스트만 처리
  --check                  아무것도 변경하지 않고 변경될 장치를 보고
  --backup-dir DIR         변경 전 백업을 둘 위치
  --no-progress            터미널에 진행률 표시줄을 표시하지 않음
  --json                   stdout에 JSON 개체 하나 출력
종료 상태: 0 모든 장치 정상, 2 일부 변경되고 실패 없음, 1 실패한 장치가 있거나
입력이 거부됨.</translation>
    </message>
    <message>
        <source>unknown command: %s</source>
        <comment>2410</comment>
        <translation>알 수 없는 명령: %s</translation>
    </message>
    <message>
        <source>unknown option: %s</source>
        <comment>2411</comment>
        <translation>알 수 없는 옵션: %s</translation>
    </message>
    <message>
        <source>option %s needs a value</source>
        <comment>2412</comment>
        <translation>옵션 %s에 값이 필요합니다</translation>
    </message>
    <message>
        <source>missing argument: %s</source>
        <comment>2413</comment>
        <translation>인수가 없습니다: %s</translation>
    </message>
    <message>
        <source>unexpected argument: %s</source>
        <comment>2414</comment>
        <translation>예기치 않은 인수: %s</translation>
    </message>
    <message>
        <source>option %s takes no value</source>
        <comment>2415</comment>
        <translation>옵션 %s은(는) 값을 받지 않습니다</translation>
    </message>
    <message>
        <source>--forks takes a number from 1 to 1024</source>
        <comment>2416</comment>
        <translation>--forks에는 1부터 1024까지의 숫자를 지정합니다</translation>
    </message>
    <message>
        <source>--time takes a number of seconds from 1 to 60</source>
        <comment>2417</comment>
        <translation>--time에는 1부터 60까지의 초를 지정합니다</translation>
    </message>
    <message>
        <source>--subnet is not a valid IPv4 or IPv6 address: %s</source>
        <comment>2418</comment>
        <translation>--subnet이 올바른 IPv4 또는 IPv6 주소가 아닙니다: %s</translation>
    </message>
    <message>
        <source>--kind takes fax, email or pcfax</source>
        <comment>2419</comment>
        <translation>--kind에는 fax, email 또는 pcfax를 지정합니다</translation>
    </message>
    <message>
        <source>not a device address: %s</source>
        <comment>2420</comment>
        <translation>장치 주소가 아닙니다: %s</translation>
    </message>
    <message>
        <source>%s: passwords are not taken from the command line; use --password-file or --password-env (or the inventory's abe_*_file / abe_*_env)</source>
        <comment>2421</comment>
        <translation>%s: 명령줄에서는 암호를 받지 않습니다. --password-file 또는 --password-env(또는 인벤토리의 abe_*_file / abe_*_env)를 사용하십시오</translation>
    </message>
    <message>
        <source>--snmp-port takes a port number from 1 to 65535</source>
        <comment>2422</comment>
        <translation>--snmp-port에는 1부터 65535까지의 포트 번호를 지정합니다</translation>
    </message>
    <message>
        <source>Try 'abe-cli --help' or 'abe-cli COMMAND --help'.</source>
        <comment>2423</comment>
        <translation>'abe-cli --help' 또는 'abe-cli COMMAND --help'를 실행해 보십시오.</translation>
    </message>
    <message>
        <source>password file %s does not exist</source>
        <comment>2430</comment>
        <translation>암호 파일 %s이(가) 없습니다</translation>
    </message>
    <message>
        <source>password file %s is refused: other users can read or change it (mode %s); make it readable by its owner only (chmod 600)</source>
        <comment>2431</comment>
        <translation>암호 파일 %s이(가) 거부되었습니다. 다른 사용자가 읽거나 변경할 수 있습니다(모드 %s). 소유자만 읽을 수 있게 하십시오(chmod 600)</translation>
    </message>
    <message>
        <source>password file %s cannot be read</source>
        <comment>2432</comment>
        <translation>암호 파일 %s을(를) 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>password file %s is empty</source>
        <comment>2433</comment>
        <translation>암호 파일 %s이(가) 비어 있습니다</translation>
    </message>
    <message>
        <source>environment variable %s is not set or is empty</source>
        <comment>2434</comment>
        <translation>환경 변수 %s이(가) 설정되지 않았거나 비어 있습니다</translation>
    </message>
    <message>
        <source>the panel lock password from %s is not four digits</source>
        <comment>2435</comment>
        <translation>%s의 패널 잠금 암호가 4자리 숫자가 아닙니다</translation>
    </message>
    <message>
        <source>password file %s is not a regular file</source>
        <comment>2436</comment>
        <translation>암호 파일 %s이(가) 일반 파일이 아닙니다</translation>
    </message>
    <message>
        <source>inventory %s cannot be read</source>
        <comment>2440</comment>
        <translation>인벤토리 %s을(를) 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>inventory %s, line %s: %s</source>
        <comment>2441</comment>
        <translation>인벤토리 %s, %s행: %s</translation>
    </message>
    <message>
        <source>not a device address: %s</source>
        <comment>2442</comment>
        <translation>장치 주소가 아닙니다: %s</translation>
    </message>
    <message>
        <source>not a variable (NAME=VALUE): %s</source>
        <comment>2443</comment>
        <translation>변수(NAME=VALUE)가 아닙니다: %s</translation>
    </message>
    <message>
        <source>unknown setting %s</source>
        <comment>2444</comment>
        <translation>알 수 없는 설정 %s</translation>
    </message>
    <message>
        <source>%s would keep a secret in the inventory; use %s_file or %s_env</source>
        <comment>2445</comment>
        <translation>%s은(는) 인벤토리에 비밀 정보를 보관하게 됩니다. %s_file 또는 %s_env를 사용하십시오</translation>
    </message>
    <message>
        <source>not understood in a host list: %s</source>
        <comment>2446</comment>
        <translation>호스트 목록에서 해석할 수 없습니다: %s</translation>
    </message>
    <message>
        <source>inventory %s lists no devices</source>
        <comment>2447</comment>
        <translation>인벤토리 %s에 장치가 없습니다</translation>
    </message>
    <message>
        <source>a quote is not closed</source>
        <comment>2448</comment>
        <translation>따옴표가 닫히지 않았습니다</translation>
    </message>
    <message>
        <source>not a section header ([group], [group:vars], [group:children]): %s</source>
        <comment>2449</comment>
        <translation>섹션 헤더([group], [group:vars], [group:children])가 아닙니다: %s</translation>
    </message>
    <message>
        <source>indentation: use spaces and nest mappings consistently</source>
        <comment>2450</comment>
        <translation>들여쓰기: 공백을 사용하고 매핑을 일관되게 중첩하십시오</translation>
    </message>
    <message>
        <source>unknown device %s: it is not in the inventory %s</source>
        <comment>2451</comment>
        <translation>알 수 없는 장치 %s: 인벤토리 %s에 없습니다</translation>
    </message>
    <message>
        <source>book file %s does not exist</source>
        <comment>2460</comment>
        <translation>주소록 파일 %s이(가) 없습니다</translation>
    </message>
    <message>
        <source>book file %s is damaged or is not an address book backup; nothing was written</source>
        <comment>2461</comment>
        <translation>주소록 파일 %s이(가) 손상되었거나 주소록 백업이 아닙니다. 아무것도 쓰지 않았습니다</translation>
    </message>
    <message>
        <source>cannot write %s</source>
        <comment>2462</comment>
        <translation>%s에 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>PC Fax Address Book file %s cannot be read</source>
        <comment>2463</comment>
        <translation>PC 팩스 주소록 파일 %s을(를) 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>%s: PC fax entries are exported from a PC Fax Address Book file (*.sad)</source>
        <comment>2464</comment>
        <translation>%s: PC 팩스 항목은 PC 팩스 주소록 파일(*.sad)에서 내보냅니다</translation>
    </message>
    <message>
        <source>no answer from the device (check the address, the power and the network)</source>
        <comment>2470</comment>
        <translation>장치에서 응답이 없습니다(주소, 전원, 네트워크를 확인하십시오)</translation>
    </message>
    <message>
        <source>the device asks for its password; give it with --password-file or --password-env (inventory: abe_password_file or abe_password_env)</source>
        <comment>2471</comment>
        <translation>장치에서 암호를 요구합니다. --password-file 또는 --password-env로 지정하십시오(인벤토리: abe_password_file 또는 abe_password_env)</translation>
    </message>
    <message>
        <source>the device did not accept the password</source>
        <comment>2472</comment>
        <translation>장치가 암호를 받아들이지 않았습니다</translation>
    </message>
    <message>
        <source>the scanner of the device is in use; try again later</source>
        <comment>2473</comment>
        <translation>장치의 스캐너가 사용 중입니다. 나중에 다시 시도하십시오</translation>
    </message>
    <message>
        <source>the address book is in use on the device; try again later</source>
        <comment>2474</comment>
        <translation>장치에서 주소록을 사용 중입니다. 나중에 다시 시도하십시오</translation>
    </message>
    <message>
        <source>the device sent damaged data</source>
        <comment>2475</comment>
        <translation>장치가 손상된 데이터를 보냈습니다</translation>
    </message>
    <message>
        <source>saved, except fax entries held by delayed-start faxes; try again after they are sent</source>
        <comment>2476</comment>
        <translation>저장했습니다. 단, 지연 전송 팩스가 사용 중인 팩스 항목은 제외되었습니다. 팩스가 전송된 후 다시 시도하십시오</translation>
    </message>
    <message>
        <source>reading the device failed (%s)</source>
        <comment>2477</comment>
        <translation>장치를 읽지 못했습니다(%s)</translation>
    </message>
    <message>
        <source>writing the device failed (%s)</source>
        <comment>2478</comment>
        <translation>장치에 쓰지 못했습니다(%s)</translation>
    </message>
    <message>
        <source>the device did not accept the panel lock password</source>
        <comment>2479</comment>
        <translation>장치가 패널 잠금 암호를 받아들이지 않았습니다</translation>
    </message>
    <message>
        <source>the device cannot be reached</source>
        <comment>2480</comment>
        <translation>장치에 연결할 수 없습니다</translation>
    </message>
    <message>
        <source>the book does not fit the device's limits; nothing was saved</source>
        <comment>2481</comment>
        <translation>주소록이 장치의 한도를 넘습니다. 아무것도 저장하지 않았습니다</translation>
    </message>
    <message>
        <source>not written: its book could not be backed up in %s</source>
        <comment>2482</comment>
        <translation>쓰지 않음: 주소록을 %s에 백업할 수 없습니다</translation>
    </message>
    <message>
        <source>an entry of the book cannot be converted</source>
        <comment>2483</comment>
        <translation>주소록의 항목 하나를 변환할 수 없습니다</translation>
    </message>
    <message>
        <source>%s: unchanged</source>
        <comment>2500</comment>
        <translation>%s: 변경 없음</translation>
    </message>
    <message>
        <source>%s: changed</source>
        <comment>2501</comment>
        <translation>%s: 변경됨</translation>
    </message>
    <message>
        <source>%s: would change</source>
        <comment>2502</comment>
        <translation>%s: 변경 예정</translation>
    </message>
    <message>
        <source>saved %s (%s entries and groups)</source>
        <comment>2503</comment>
        <translation>%s 저장함(항목 및 그룹 %s개)</translation>
    </message>
    <message>
        <source>exported %s entries to %s</source>
        <comment>2504</comment>
        <translation>항목 %s개를 %s(으)로 내보냄</translation>
    </message>
    <message>
        <source>no difference</source>
        <comment>2505</comment>
        <translation>차이 없음</translation>
    </message>
    <message>
        <source>added</source>
        <comment>2506</comment>
        <translation>추가됨</translation>
    </message>
    <message>
        <source>changed</source>
        <comment>2507</comment>
        <translation>변경됨</translation>
    </message>
    <message>
        <source>removed</source>
        <comment>2508</comment>
        <translation>삭제됨</translation>
    </message>
    <message>
        <source>fax entries</source>
        <comment>2510</comment>
        <translation>팩스 항목</translation>
    </message>
    <message>
        <source>fax groups</source>
        <comment>2511</comment>
        <translation>팩스 그룹</translation>
    </message>
    <message>
        <source>e-mail entries</source>
        <comment>2512</comment>
        <translation>이메일 항목</translation>
    </message>
    <message>
        <source>e-mail groups</source>
        <comment>2513</comment>
        <translation>이메일 그룹</translation>
    </message>
    <message>
        <source>server entries</source>
        <comment>2514</comment>
        <translation>서버 항목</translation>
    </message>
    <message>
        <source>e-mail message</source>
        <comment>2515</comment>
        <translation>이메일 메시지</translation>
    </message>
    <message>
        <source>%s ok, %s changed, %s failed</source>
        <comment>2516</comment>
        <translation>정상 %s, 변경 %s, 실패 %s</translation>
    </message>
    <message>
        <source>backup of the earlier book: %s</source>
        <comment>2517</comment>
        <translation>이전 주소록의 백업: %s</translation>
    </message>
    <message>
        <source>no device failed last time; nothing to retry</source>
        <comment>2518</comment>
        <translation>지난번에 실패한 장치가 없습니다. 다시 시도할 항목이 없습니다</translation>
    </message>
    <message>
        <source>no outcome of an earlier run in %s; run without --retry-failed first</source>
        <comment>2519</comment>
        <translation>%s에 이전 실행 결과가 없습니다. 먼저 --retry-failed 없이 실행하십시오</translation>
    </message>
    <message>
        <source>the last run (%s) sent another book; run without --retry-failed</source>
        <comment>2520</comment>
        <translation>지난번 실행(%s)에서 다른 주소록을 보냈습니다. --retry-failed 없이 실행하십시오</translation>
    </message>
    <message>
        <source>the state file %s is damaged; run without --retry-failed</source>
        <comment>2521</comment>
        <translation>상태 파일 %s이(가) 손상되었습니다. --retry-failed 없이 실행하십시오</translation>
    </message>
    <message>
        <source>no devices found</source>
        <comment>2522</comment>
        <translation>장치를 찾지 못했습니다</translation>
    </message>
    <message>
        <source>Address                                  Name                      Location</source>
        <comment>2523</comment>
        <translation>주소                                     이름                      위치</translation>
    </message>
    <message>
        <source>cannot write the state file %s</source>
        <comment>2524</comment>
        <translation>상태 파일 %s에 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>the discovery module cannot be loaded</source>
        <comment>2525</comment>
        <translation>검색 모듈을 불러올 수 없습니다</translation>
    </message>
    <message>
        <source>%s: ok</source>
        <comment>2526</comment>
        <translation>%s: 정상</translation>
    </message>
    <message>
        <source>%s: failed: %s</source>
        <comment>2527</comment>
        <translation>%s: 실패: %s</translation>
    </message>
    <message>
        <source>%s: changed</source>
        <comment>2528</comment>
        <translation>%s: 변경됨</translation>
    </message>
    <message>
        <source>%s/%s devices</source>
        <comment>2529</comment>
        <translation>장치 %s/%s대</translation>
    </message>
    <message>
        <source>abe-cli: %s</source>
        <comment>2530</comment>
        <translation>abe-cli: %s</translation>
    </message>
    <message>
        <source>%s device(s) found</source>
        <comment>2531</comment>
        <translation>장치 %s대를 찾았습니다</translation>
    </message>
    <message>
        <source>%s: differs</source>
        <comment>2532</comment>
        <translation>%s: 차이 있음</translation>
    </message>
    <message>
        <source>%s/%s s</source>
        <comment>2533</comment>
        <translation>%s/%s s</translation>
    </message>
    <message>
        <source>Reading the address book from %s…</source>
        <comment>2600</comment>
        <translation>%s에서 주소록을 읽는 중…</translation>
    </message>
    <message>
        <source>Saving the address book to %s…</source>
        <comment>2601</comment>
        <translation>%s에 주소록을 저장하는 중…</translation>
    </message>
    <message>
        <source>ZP-DN41 at %s</source>
        <comment>2606</comment>
        <translation>%s의 ZP-DN41</translation>
    </message>
    <message>
        <source>ZP-DN41 on the USB cable</source>
        <comment>2607</comment>
        <translation>USB 케이블로 연결된 ZP-DN41</translation>
    </message>
    <message>
        <source>Read from %s, %s</source>
        <comment>2608</comment>
        <translation>%s에서 읽음, %s</translation>
    </message>
    <message>
        <source>Saved to %s, %s</source>
        <comment>2609</comment>
        <translation>%s에 저장함, %s</translation>
    </message>
    <message>
        <source>Could not read from %s, %s</source>
        <comment>2610</comment>
        <translation>%s에서 읽을 수 없음, %s</translation>
    </message>
    <message>
        <source>Could not save to %s, %s</source>
        <comment>2611</comment>
        <translation>%s에 저장할 수 없음, %s</translation>
    </message>
    <message>
        <source>The address book was not saved to the device, because a backup of the address book the device holds now could not be kept in your data folder.
Check the free disk space, or turn off the backups before saving in Environmental Settings.</source>
        <comment>2613</comment>
        <translation>장치에 현재 있는 주소록의 백업을 데이터 폴더에 보관할 수 없어 주소록을 장치에 저장하지 않았습니다.
디스크 여유 공간을 확인하거나 환경 설정에서 저장 전 백업을 끄십시오.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>2614</comment>
        <translation>취소</translation>
    </message>
    <message>
        <source>Changes to Save</source>
        <comment>2620</comment>
        <translation>저장할 변경 내용</translation>
    </message>
    <message>
        <source>Saving changes the address book of %s as follows:</source>
        <comment>2621</comment>
        <translation>저장하면 %s의 주소록이 다음과 같이 변경됩니다:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <comment>2622</comment>
        <translation>저장(&amp;S)</translation>
    </message>
    <message>
        <source>Fax entries</source>
        <comment>2623</comment>
        <translation>팩스 항목</translation>
    </message>
    <message>
        <source>Fax groups</source>
        <comment>2624</comment>
        <translation>팩스 그룹</translation>
    </message>
    <message>
        <source>E-mail entries</source>
        <comment>2625</comment>
        <translation>이메일 항목</translation>
    </message>
    <message>
        <source>E-mail groups</source>
        <comment>2626</comment>
        <translation>이메일 그룹</translation>
    </message>
    <message>
        <source>Server entries</source>
        <comment>2627</comment>
        <translation>서버 항목</translation>
    </message>
    <message>
        <source>E-mail message settings</source>
        <comment>2628</comment>
        <translation>이메일 메시지 설정</translation>
    </message>
    <message>
        <source>PC fax entries</source>
        <comment>2629</comment>
        <translation>PC 팩스 항목</translation>
    </message>
    <message>
        <source>PC fax groups</source>
        <comment>2630</comment>
        <translation>PC 팩스 그룹</translation>
    </message>
    <message>
        <source>added</source>
        <comment>2631</comment>
        <translation>추가됨</translation>
    </message>
    <message>
        <source>changed</source>
        <comment>2632</comment>
        <translation>변경됨</translation>
    </message>
    <message>
        <source>removed</source>
        <comment>2633</comment>
        <translation>삭제됨</translation>
    </message>
    <message>
        <source>%s: %d added, %d changed, %d removed</source>
        <comment>2634</comment>
        <translation>%s: 추가 %d, 변경 %d, 삭제 %d</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>2640</comment>
        <translation>이름</translation>
    </message>
    <message>
        <source>Fax number</source>
        <comment>2641</comment>
        <translation>팩스 번호</translation>
    </message>
    <message>
        <source>E-mail address</source>
        <comment>2642</comment>
        <translation>이메일 주소</translation>
    </message>
    <message>
        <source>Members</source>
        <comment>2643</comment>
        <translation>멤버</translation>
    </message>
    <message>
        <source>Server type</source>
        <comment>2644</comment>
        <translation>서버 유형</translation>
    </message>
    <message>
        <source>Server name</source>
        <comment>2645</comment>
        <translation>서버 이름</translation>
    </message>
    <message>
        <source>Port</source>
        <comment>2646</comment>
        <translation>포트</translation>
    </message>
    <message>
        <source>Login name</source>
        <comment>2647</comment>
        <translation>로그인 이름</translation>
    </message>
    <message>
        <source>Login password</source>
        <comment>2648</comment>
        <translation>로그인 암호</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>2649</comment>
        <translation>폴더</translation>
    </message>
    <message>
        <source>Share name</source>
        <comment>2650</comment>
        <translation>공유 이름</translation>
    </message>
    <message>
        <source>Company</source>
        <comment>2651</comment>
        <translation>회사</translation>
    </message>
    <message>
        <source>Note</source>
        <comment>2652</comment>
        <translation>메모</translation>
    </message>
    <message>
        <source>Communication mode</source>
        <comment>2653</comment>
        <translation>통신 모드</translation>
    </message>
    <message>
        <source>Updated</source>
        <comment>2654</comment>
        <translation>업데이트 날짜</translation>
    </message>
    <message>
        <source>Subject</source>
        <comment>2655</comment>
        <translation>제목</translation>
    </message>
    <message>
        <source>Message</source>
        <comment>2656</comment>
        <translation>메시지</translation>
    </message>
    <message>
        <source>Other data</source>
        <comment>2657</comment>
        <translation>기타 데이터</translation>
    </message>
    <message>
        <source>Restore from a Backup</source>
        <comment>2660</comment>
        <translation>백업에서 복원</translation>
    </message>
    <message>
        <source>Backups kept before each save to a device (newest first):</source>
        <comment>2661</comment>
        <translation>장치에 저장하기 전마다 보관한 백업(최신 항목 먼저):</translation>
    </message>
    <message>
        <source>Device</source>
        <comment>2662</comment>
        <translation>장치</translation>
    </message>
    <message>
        <source>Kept on</source>
        <comment>2663</comment>
        <translation>보관 날짜</translation>
    </message>
    <message>
        <source>&amp;Other File...</source>
        <comment>2664</comment>
        <translation>다른 파일(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <comment>2665</comment>
        <translation>복원(&amp;R)</translation>
    </message>
    <message>
        <source>Before saving to the device</source>
        <comment>2670</comment>
        <translation>장치에 저장하기 전</translation>
    </message>
    <message>
        <source>&amp;Show the changes and ask before saving</source>
        <comment>2671</comment>
        <translation>변경 내용을 표시하고 저장 전에 확인(&amp;A)</translation>
    </message>
    <message>
        <source>Show the changes and ask before &amp;distributing</source>
        <comment>2672</comment>
        <translation>변경 내용을 표시하고 배포 전에 확인(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Keep a backup of the device's address book</source>
        <comment>2673</comment>
        <translation>장치 주소록의 백업 보관(&amp;K)</translation>
    </message>
    <message>
        <source>Backups kept per device:</source>
        <comment>2674</comment>
        <translation>장치당 보관할 백업 수:</translation>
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
        <translation>보내지 않음: 백업을 위해 주소록을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>Not sent: no backup could be kept in your data folder</source>
        <comment>2695</comment>
        <translation>보내지 않음: 데이터 폴더에 백업을 보관할 수 없습니다</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <comment>2700</comment>
        <translation>검색(&amp;S)</translation>
    </message>
    <message>
        <source>The help page could not be opened: no web browser or program for web pages is set up.</source>
        <comment>2701</comment>
        <translation>도움말 페이지를 열 수 없습니다. 웹 브라우저 또는 웹 페이지용 프로그램이 설정되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>%s: %s</source>
        <comment>2702</comment>
        <translation>%s: %s</translation>
    </message>
    <message>
        <source>not a PC Fax Address Book file</source>
        <comment>2703</comment>
        <translation>PC 팩스 주소록 파일이 아닙니다</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <comment>2704</comment>
        <translation>파일을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>no such file</source>
        <comment>2705</comment>
        <translation>파일이 없습니다</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <comment>2706</comment>
        <translation>파일에 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>Add %s</source>
        <comment>2710</comment>
        <translation>%s 추가</translation>
    </message>
    <message>
        <source>Delete %s</source>
        <comment>2711</comment>
        <translation>%s 삭제</translation>
    </message>
    <message>
        <source>Change %s</source>
        <comment>2712</comment>
        <translation>%s 변경</translation>
    </message>
    <message>
        <source>1 Entry</source>
        <comment>2713</comment>
        <translation>항목 1개</translation>
    </message>
    <message>
        <source>%s Entries</source>
        <comment>2714</comment>
        <translation>항목 %s개</translation>
    </message>
    <message>
        <source>1 Group</source>
        <comment>2715</comment>
        <translation>그룹 1개</translation>
    </message>
    <message>
        <source>%s Groups</source>
        <comment>2716</comment>
        <translation>그룹 %s개</translation>
    </message>
    <message>
        <source>%s Entries and Groups</source>
        <comment>2717</comment>
        <translation>항목 및 그룹 %s개</translation>
    </message>
    <message>
        <source>%s (%s)</source>
        <comment>2718</comment>
        <translation>%s (%s)</translation>
    </message>
    <message>
        <source>PC Fax</source>
        <comment>2719</comment>
        <translation>PC 팩스</translation>
    </message>
    <message>
        <source>Printer</source>
        <comment>2720</comment>
        <translation>프린터</translation>
    </message>
    <message>
        <source>PC Fax and Printer</source>
        <comment>2721</comment>
        <translation>PC 팩스 및 프린터</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <comment>2800</comment>
        <translation>가져온 항목이 없습니다.</translation>
    </message>
    <message>
        <source>Import finished.</source>
        <comment>2801</comment>
        <translation>가져오기를 마쳤습니다.</translation>
    </message>
    <message>
        <source>Added to the PC Fax Address Book: %d</source>
        <comment>2802</comment>
        <translation>PC 팩스 주소록에 추가됨: %d</translation>
    </message>
    <message>
        <source>Added to the fax entries of the Printer Address Book: %d</source>
        <comment>2803</comment>
        <translation>프린터 주소록의 팩스 항목에 추가됨: %d</translation>
    </message>
    <message>
        <source>Added to the e-mail entries of the Printer Address Book: %d</source>
        <comment>2804</comment>
        <translation>프린터 주소록의 이메일 항목에 추가됨: %d</translation>
    </message>
    <message>
        <source>Replaced (same name and number or address): %d</source>
        <comment>2805</comment>
        <translation>대체됨(같은 이름 및 번호 또는 주소): %d</translation>
    </message>
    <message>
        <source>Not imported, already in the book (same name and number or address): %d</source>
        <comment>2806</comment>
        <translation>가져오지 않음, 이미 주소록에 있음(같은 이름 및 번호 또는 주소): %d</translation>
    </message>
    <message>
        <source>Skipped: %d</source>
        <comment>2807</comment>
        <translation>건너뜀: %d</translation>
    </message>
    <message>
        <source>Line %d, %s: %s</source>
        <comment>2808</comment>
        <translation>%d행, %s: %s</translation>
    </message>
    <message>
        <source>... and %d more.</source>
        <comment>2809</comment>
        <translation>... 외 %d개.</translation>
    </message>
    <message>
        <source>the card has no END:VCARD line</source>
        <comment>2820</comment>
        <translation>카드에 END:VCARD 줄이 없습니다</translation>
    </message>
    <message>
        <source>it uses the unknown encoding %s</source>
        <comment>2821</comment>
        <translation>알 수 없는 인코딩 %s을(를) 사용합니다</translation>
    </message>
    <message>
        <source>it uses the unknown character set %s</source>
        <comment>2822</comment>
        <translation>알 수 없는 문자 집합 %s을(를) 사용합니다</translation>
    </message>
    <message>
        <source>a quoted field is not closed</source>
        <comment>2823</comment>
        <translation>따옴표로 묶은 필드가 닫히지 않았습니다</translation>
    </message>
    <message>
        <source>the row has %s fields, more than its header</source>
        <comment>2824</comment>
        <translation>행의 필드가 %s개로 헤더보다 많습니다</translation>
    </message>
    <message>
        <source>it has no name</source>
        <comment>2825</comment>
        <translation>이름이 없습니다</translation>
    </message>
    <message>
        <source>the name has characters the device cannot store</source>
        <comment>2826</comment>
        <translation>이름에 장치가 저장할 수 없는 문자가 있습니다</translation>
    </message>
    <message>
        <source>it has no fax number</source>
        <comment>2827</comment>
        <translation>팩스 번호가 없습니다</translation>
    </message>
    <message>
        <source>the fax number %s has characters the device cannot store</source>
        <comment>2828</comment>
        <translation>팩스 번호 %s에 장치가 저장할 수 없는 문자가 있습니다</translation>
    </message>
    <message>
        <source>the fax number %s is longer than 50 characters</source>
        <comment>2829</comment>
        <translation>팩스 번호 %s이(가) 50자를 넘습니다</translation>
    </message>
    <message>
        <source>it has no e-mail address</source>
        <comment>2830</comment>
        <translation>이메일 주소가 없습니다</translation>
    </message>
    <message>
        <source>the e-mail address %s is not valid</source>
        <comment>2831</comment>
        <translation>이메일 주소 %s이(가) 올바르지 않습니다</translation>
    </message>
    <message>
        <source>the e-mail address %s is longer than 64 characters</source>
        <comment>2832</comment>
        <translation>이메일 주소 %s이(가) 64자를 넘습니다</translation>
    </message>
    <message>
        <source>it has neither a fax number nor an e-mail address</source>
        <comment>2833</comment>
        <translation>팩스 번호도 이메일 주소도 없습니다</translation>
    </message>
    <message>
        <source>the book is full</source>
        <comment>2834</comment>
        <translation>주소록이 가득 찼습니다</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <comment>2840</comment>
        <translation>파일이 비어 있습니다.</translation>
    </message>
    <message>
        <source>The file contains NUL bytes. It is not a text file, or it is UTF-16 text without a byte order mark.</source>
        <comment>2841</comment>
        <translation>파일에 NUL 바이트가 있습니다. 텍스트 파일이 아니거나 바이트 순서 표시가 없는 UTF-16 텍스트입니다.</translation>
    </message>
    <message>
        <source>The file is too large to import.</source>
        <comment>2842</comment>
        <translation>파일이 너무 커서 가져올 수 없습니다.</translation>
    </message>
    <message>
        <source>The file is neither a vCard file nor a CSV file whose header row names contact fields.</source>
        <comment>2843</comment>
        <translation>파일이 vCard 파일도 아니고 헤더 행에 연락처 필드 이름이 있는 CSV 파일도 아닙니다.</translation>
    </message>
    <message>
        <source>The import was cancelled. Nothing was changed.</source>
        <comment>2844</comment>
        <translation>가져오기가 취소되었습니다. 아무것도 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>There are no fax or e-mail entries in the shown book or the selection.</source>
        <comment>2845</comment>
        <translation>표시된 주소록이나 선택 항목에 팩스 또는 이메일 항목이 없습니다.</translation>
    </message>
    <message>
        <source>Import Contacts</source>
        <comment>2860</comment>
        <translation>연락처 가져오기</translation>
    </message>
    <message>
        <source>File:</source>
        <comment>2861</comment>
        <translation>파일:</translation>
    </message>
    <message>
        <source>Format:</source>
        <comment>2862</comment>
        <translation>형식:</translation>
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
        <translation>Google 주소록 CSV</translation>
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
        <translation>파일의 열</translation>
    </message>
    <message>
        <source>Column</source>
        <comment>2869</comment>
        <translation>열</translation>
    </message>
    <message>
        <source>Imported as</source>
        <comment>2870</comment>
        <translation>가져올 항목</translation>
    </message>
    <message>
        <source>Fax numbers go to:</source>
        <comment>2871</comment>
        <translation>팩스 번호 저장 위치:</translation>
    </message>
    <message>
        <source>Not imported</source>
        <comment>2872</comment>
        <translation>가져오지 않음</translation>
    </message>
    <message>
        <source>Fax entries of the Printer Address Book</source>
        <comment>2873</comment>
        <translation>프린터 주소록의 팩스 항목</translation>
    </message>
    <message>
        <source>PC Fax Address Book</source>
        <comment>2874</comment>
        <translation>PC 팩스 주소록</translation>
    </message>
    <message>
        <source>E-mail addresses go to the e-mail entries of the Printer Address Book</source>
        <comment>2875</comment>
        <translation>이메일 주소는 프린터 주소록의 이메일 항목으로 가져옵니다</translation>
    </message>
    <message>
        <source>Use another phone number when a contact has no fax number</source>
        <comment>2876</comment>
        <translation>연락처에 팩스 번호가 없으면 다른 전화번호 사용</translation>
    </message>
    <message>
        <source>Entries with the same name and number or address:</source>
        <comment>2877</comment>
        <translation>이름 및 번호 또는 주소가 같은 항목:</translation>
    </message>
    <message>
        <source>Skip</source>
        <comment>2878</comment>
        <translation>건너뛰기</translation>
    </message>
    <message>
        <source>Replace</source>
        <comment>2879</comment>
        <translation>바꾸기</translation>
    </message>
    <message>
        <source>Preview: the first rows as they will be stored</source>
        <comment>2880</comment>
        <translation>미리 보기: 저장될 처음 몇 행</translation>
    </message>
    <message>
        <source>Book</source>
        <comment>2881</comment>
        <translation>주소록</translation>
    </message>
    <message>
        <source>Number / Address</source>
        <comment>2882</comment>
        <translation>번호 / 주소</translation>
    </message>
    <message>
        <source>Result</source>
        <comment>2883</comment>
        <translation>결과</translation>
    </message>
    <message>
        <source>Added</source>
        <comment>2884</comment>
        <translation>추가됨</translation>
    </message>
    <message>
        <source>Replaced</source>
        <comment>2885</comment>
        <translation>대체됨</translation>
    </message>
    <message>
        <source>Already in the book</source>
        <comment>2886</comment>
        <translation>이미 주소록에 있음</translation>
    </message>
    <message>
        <source>Skipped: %s</source>
        <comment>2887</comment>
        <translation>건너뜀: %s</translation>
    </message>
    <message>
        <source>Importing contacts...</source>
        <comment>2888</comment>
        <translation>연락처를 가져오는 중...</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <comment>2889</comment>
        <translation>가져오기(&amp;I)</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <comment>2890</comment>
        <translation>인코딩:</translation>
    </message>
    <message>
        <source>Contact files (*.vcf *.vcard *.csv *.txt);;vCard files (*.vcf *.vcard);;CSV files (*.csv *.txt);;All files (*)</source>
        <comment>2891</comment>
        <translation>연락처 파일 (*.vcf *.vcard *.csv *.txt);;vCard 파일 (*.vcf *.vcard);;CSV 파일 (*.csv *.txt);;모든 파일 (*)</translation>
    </message>
    <message>
        <source>vCard files (*.vcf)</source>
        <comment>2892</comment>
        <translation>vCard 파일 (*.vcf)</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <comment>2893</comment>
        <translation>PDF 파일 (*.pdf)</translation>
    </message>
    <message>
        <source>Entries to export or print</source>
        <comment>2894</comment>
        <translation>내보내거나 인쇄할 항목</translation>
    </message>
    <message>
        <source>The shown book (%d entries)</source>
        <comment>2895</comment>
        <translation>표시된 주소록(항목 %d개)</translation>
    </message>
    <message>
        <source>The selected entries (%d)</source>
        <comment>2896</comment>
        <translation>선택한 항목(%d)</translation>
    </message>
    <message>
        <source>contacts</source>
        <comment>2897</comment>
        <translation>연락처</translation>
    </message>
    <message>
        <source>address-book</source>
        <comment>2898</comment>
        <translation>주소록</translation>
    </message>
    <message>
        <source>Printed on %s</source>
        <comment>2899</comment>
        <translation>인쇄 날짜: %s</translation>
    </message>
    <message>
        <source>(not imported)</source>
        <comment>2900</comment>
        <translation>(가져오지 않음)</translation>
    </message>
    <message>
        <source>Display name</source>
        <comment>2901</comment>
        <translation>표시 이름</translation>
    </message>
    <message>
        <source>First name</source>
        <comment>2902</comment>
        <translation>이름</translation>
    </message>
    <message>
        <source>Middle name</source>
        <comment>2903</comment>
        <translation>중간 이름</translation>
    </message>
    <message>
        <source>Last name</source>
        <comment>2904</comment>
        <translation>성</translation>
    </message>
    <message>
        <source>Title</source>
        <comment>2905</comment>
        <translation>직함</translation>
    </message>
    <message>
        <source>Suffix</source>
        <comment>2906</comment>
        <translation>접미사</translation>
    </message>
    <message>
        <source>Company</source>
        <comment>2907</comment>
        <translation>회사</translation>
    </message>
    <message>
        <source>Business fax</source>
        <comment>2908</comment>
        <translation>회사 팩스</translation>
    </message>
    <message>
        <source>Home fax</source>
        <comment>2909</comment>
        <translation>집 팩스</translation>
    </message>
    <message>
        <source>Other fax</source>
        <comment>2910</comment>
        <translation>기타 팩스</translation>
    </message>
    <message>
        <source>Business phone</source>
        <comment>2911</comment>
        <translation>회사 전화</translation>
    </message>
    <message>
        <source>Home phone</source>
        <comment>2912</comment>
        <translation>집 전화</translation>
    </message>
    <message>
        <source>Mobile phone</source>
        <comment>2913</comment>
        <translation>휴대폰</translation>
    </message>
    <message>
        <source>Other phone</source>
        <comment>2914</comment>
        <translation>기타 전화</translation>
    </message>
    <message>
        <source>E-mail address</source>
        <comment>2915</comment>
        <translation>이메일 주소</translation>
    </message>
    <message>
        <source>Notes</source>
        <comment>2916</comment>
        <translation>메모</translation>
    </message>
    <message>
        <source>Categories</source>
        <comment>2917</comment>
        <translation>범주</translation>
    </message>
    <message>
        <source>Phone (kind in another column)</source>
        <comment>2918</comment>
        <translation>전화(종류는 다른 열에 있음)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>2919</comment>
        <translation>취소</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>2920</comment>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>UTF-8</source>
        <comment>2921</comment>
        <translation>UTF-8</translation>
    </message>
    <message>
        <source>UTF-8 with byte order mark</source>
        <comment>2922</comment>
        <translation>UTF-8(바이트 순서 표시 포함)</translation>
    </message>
    <message>
        <source>UTF-16 little-endian</source>
        <comment>2923</comment>
        <translation>UTF-16 리틀 엔디언</translation>
    </message>
    <message>
        <source>UTF-16 big-endian</source>
        <comment>2924</comment>
        <translation>UTF-16 빅 엔디언</translation>
    </message>
    <message>
        <source>Windows-1252</source>
        <comment>2925</comment>
        <translation>Windows-1252</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <comment>3150</comment>
        <translation>디스크가 가득 찼습니다</translation>
    </message>
    <message>
        <source>the folder cannot be written to</source>
        <comment>3151</comment>
        <translation>폴더에 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>no such folder</source>
        <comment>3152</comment>
        <translation>폴더가 없습니다</translation>
    </message>
    <message>
        <source>not a backup file of the Printer Address Book</source>
        <comment>3153</comment>
        <translation>프린터 주소록 백업 파일이 아닙니다</translation>
    </message>
    <message>
        <source>and %d more devices</source>
        <comment>3200</comment>
        <translation>그 외 장치 %d대</translation>
    </message>
    <message>
        <source>Changes to Distribute</source>
        <comment>3201</comment>
        <translation>배포할 변경 내용</translation>
    </message>
    <message>
        <source>The address book to distribute differs from the one in %s as follows:</source>
        <comment>3202</comment>
        <translation>배포할 주소록은 %s의 주소록과 다음과 같이 다릅니다:</translation>
    </message>
    <message>
        <source>Unable to create the Scan Service User.</source>
        <comment>11318</comment>
        <translation>스캔 서비스 사용자를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Unable to share the folder.</source>
        <comment>11319</comment>
        <translation>폴더를 공유할 수 없습니다.</translation>
    </message>
    <message>
        <source>Unable to disable folder sharing.</source>
        <comment>11332</comment>
        <translation>폴더 공유를 해제할 수 없습니다.</translation>
    </message>
    <message>
        <source>The folder sharing has been disabled.</source>
        <comment>11409</comment>
        <translation>폴더 공유가 해제되었습니다.</translation>
    </message>
    <message>
        <source>Account for the scanner to save the scanned images to PC</source>
        <comment>11501</comment>
        <translation>스캐너가 스캔한 이미지를 PC에 저장하기 위한 계정</translation>
    </message>
    <message>
        <source>Sharing for the scanner to save the scanned images to PC</source>
        <comment>11502</comment>
        <translation>스캐너가 스캔한 이미지를 PC에 저장하기 위한 공유</translation>
    </message>
    <message>
        <source>
Save All</source>
        <comment>32777</comment>
        <translation>
모두 저장</translation>
    </message>
    <message>
        <source>
Delete</source>
        <comment>32783</comment>
        <translation>
삭제</translation>
    </message>
    <message>
        <source>
Edit</source>
        <comment>32806</comment>
        <translation>
편집</translation>
    </message>
    <message>
        <source>
New (Printer Address Book)</source>
        <comment>32816</comment>
        <translation>
새로 만들기(프린터 주소록)</translation>
    </message>
    <message>
        <source>
New (PC Fax Address Book)</source>
        <comment>32817</comment>
        <translation>
새로 만들기(PC 팩스 주소록)</translation>
    </message>
    <message>
        <source>
Import Contacts</source>
        <comment>33100</comment>
        <translation>
연락처 가져오기</translation>
    </message>
    <message>
        <source>
Export as vCard</source>
        <comment>33101</comment>
        <translation>
vCard로 내보내기</translation>
    </message>
    <message>
        <source>
Print</source>
        <comment>33102</comment>
        <translation>
인쇄</translation>
    </message>
    <message>
        <source>
Export as PDF</source>
        <comment>33103</comment>
        <translation>
PDF로 내보내기</translation>
    </message>
    <message>
        <source>Address Book Editor</source>
        <comment>57344</comment>
        <translation>주소록 편집기</translation>
    </message>
    <message>
        <source>
Copy</source>
        <comment>57634</comment>
        <translation>
복사</translation>
    </message>
    <message>
        <source>
Search</source>
        <comment>57636</comment>
        <translation>
검색</translation>
    </message>
    <message>
        <source>
Paste</source>
        <comment>57637</comment>
        <translation>
붙여넣기</translation>
    </message>
    <message>
        <source>
Undo</source>
        <comment>57643</comment>
        <translation>
실행 취소</translation>
    </message>
    <message>
        <source>
Redo</source>
        <comment>57644</comment>
        <translation>
다시 실행</translation>
    </message>
    <message>
        <source>Address Books</source>
        <comment>61204</comment>
        <translation>주소록</translation>
    </message>
    <message>
        <source>Printer Address Book</source>
        <comment>61205</comment>
        <translation>프린터 주소록</translation>
    </message>
    <message>
        <source>Fax</source>
        <comment>61206</comment>
        <translation>팩스</translation>
    </message>
    <message>
        <source>EMail</source>
        <comment>61207</comment>
        <translation>이메일</translation>
    </message>
    <message>
        <source>Server</source>
        <comment>61208</comment>
        <translation>서버</translation>
    </message>
    <message>
        <source>PC Fax Address Book</source>
        <comment>61209</comment>
        <translation>PC 팩스 주소록</translation>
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
        <translation>유형</translation>
    </message>
    <message>
        <source>Register / Group</source>
        <comment>61214</comment>
        <translation>항목 / 그룹</translation>
    </message>
    <message>
        <source>ID</source>
        <comment>61215</comment>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>61216</comment>
        <translation>이름</translation>
    </message>
    <message>
        <source>Register / Group Information</source>
        <comment>61217</comment>
        <translation>항목 / 그룹 정보</translation>
    </message>
    <message>
        <source>Updated On</source>
        <comment>61218</comment>
        <translation>업데이트 날짜</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <comment>61219</comment>
        <translation>전화번호</translation>
    </message>
    <message>
        <source>EMail Address</source>
        <comment>61220</comment>
        <translation>이메일 주소</translation>
    </message>
    <message>
        <source>Server Type</source>
        <comment>61221</comment>
        <translation>서버 유형</translation>
    </message>
    <message>
        <source>Server Name / IP Address</source>
        <comment>61222</comment>
        <translation>서버 이름 / IP 주소</translation>
    </message>
    <message>
        <source>Share Name</source>
        <comment>61223</comment>
        <translation>공유 이름</translation>
    </message>
    <message>
        <source>Path</source>
        <comment>61224</comment>
        <translation>경로</translation>
    </message>
    <message>
        <source>Login Name</source>
        <comment>61225</comment>
        <translation>로그인 이름</translation>
    </message>
    <message>
        <source>Port Number</source>
        <comment>61226</comment>
        <translation>포트 번호</translation>
    </message>
    <message>
        <source>Company</source>
        <comment>61227</comment>
        <translation>회사</translation>
    </message>
    <message>
        <source>Note</source>
        <comment>61228</comment>
        <translation>메모</translation>
    </message>
    <message>
        <source>PC Fax Speed Dial - %s</source>
        <comment>61232</comment>
        <translation>PC 팩스 단축 다이얼 - %s</translation>
    </message>
    <message>
        <source>PC Fax Group Dial - %s</source>
        <comment>61234</comment>
        <translation>PC 팩스 그룹 다이얼 - %s</translation>
    </message>
    <message>
        <source>Speed Dial - %03d : %s</source>
        <comment>61236</comment>
        <translation>단축 다이얼 - %03d : %s</translation>
    </message>
    <message>
        <source>Group Dial - %03d : %s</source>
        <comment>61238</comment>
        <translation>그룹 다이얼 - %03d : %s</translation>
    </message>
    <message>
        <source>EMail Address - %03d : %s</source>
        <comment>61240</comment>
        <translation>이메일 주소 - %03d : %s</translation>
    </message>
    <message>
        <source>Group Address - %03d : %s</source>
        <comment>61241</comment>
        <translation>그룹 주소 - %03d : %s</translation>
    </message>
    <message>
        <source>Server Address - %03d : %s</source>
        <comment>61242</comment>
        <translation>서버 주소 - %03d : %s</translation>
    </message>
    <message>
        <source>Address Book has been updated. 
Do you want to save changes?</source>
        <comment>61243</comment>
        <translation>주소록이 업데이트되었습니다.
변경 내용을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Version %s</source>
        <comment>61244</comment>
        <translation>버전 %s</translation>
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
        <translation>그룹 이름</translation>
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
        <translation>이 항목이 속한 그룹:</translation>
    </message>
    <message>
        <source>Members in Group :</source>
        <comment>61264</comment>
        <translation>그룹의 멤버:</translation>
    </message>
    <message>
        <source>Computer (SMB)</source>
        <comment>61265</comment>
        <translation>컴퓨터(SMB)</translation>
    </message>
    <message>
        <source>Server (FTP)</source>
        <comment>61266</comment>
        <translation>서버(FTP)</translation>
    </message>
    <message>
        <source>LastFileName</source>
        <comment>61268</comment>
        <translation>LastFileName</translation>
    </message>
    <message>
        <source>Current Membership</source>
        <comment>61269</comment>
        <translation>현재 소속 그룹</translation>
    </message>
    <message>
        <source>Address Book Data for KORVA MF(*.sad)|*.sad|All Files (*.*)|*.*||</source>
        <comment>61270</comment>
        <translation>KORVA MF 주소록 데이터(*.sad)|*.sad|모든 파일(*.*)|*.*||</translation>
    </message>
    <message>
        <source>Entry Data: %d</source>
        <comment>61271</comment>
        <translation>항목 데이터: %d</translation>
    </message>
    <message>
        <source>, SAD File Name %s</source>
        <comment>61272</comment>
        <translation>, SAD 파일 이름 %s</translation>
    </message>
    <message>
        <source>New</source>
        <comment>61273</comment>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>CSV File (*.csv)|*.csv|All Files (*.*)|*.*||</source>
        <comment>61274</comment>
        <translation>CSV 파일(*.csv)|*.csv|모든 파일(*.*)|*.*||</translation>
    </message>
    <message>
        <source>csv</source>
        <comment>61276</comment>
        <translation>csv</translation>
    </message>
    <message>
        <source>There are %d entries.</source>
        <comment>61278</comment>
        <translation>항목이 %d개 있습니다.</translation>
    </message>
    <message>
        <source>Confirm members of %s and press OK to save.</source>
        <comment>61279</comment>
        <translation>%s의 멤버를 확인하고 확인을 눌러 저장하십시오.</translation>
    </message>
    <message>
        <source>Copy - %s</source>
        <comment>61280</comment>
        <translation>복사 - %s</translation>
    </message>
    <message>
        <source>Copy (%d) - %s</source>
        <comment>61281</comment>
        <translation>복사 (%d) - %s</translation>
    </message>
    <message>
        <source>Invalid characters in %s.</source>
        <comment>61282</comment>
        <translation>%s에 잘못된 문자가 있습니다.</translation>
    </message>
    <message>
        <source>You can only use alphanumeric(a-z A-Z 0-9) characters and symbols.</source>
        <comment>61283</comment>
        <translation>영숫자(a-z A-Z 0-9)와 기호만 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>You can only use alphanumeric characters(a-z A-Z 0-9) and symbols(@ . ! # $ % &amp; ' * + - / = ? ^ _ ` { | } ~).</source>
        <comment>61284</comment>
        <translation>영숫자(a-z A-Z 0-9)와 기호(@ . ! # $ % &amp; ' * + - / = ? ^ _ ` { | } ~)만 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>You can only use alphanumeric characters and symbols(- . :).</source>
        <comment>61285</comment>
        <translation>영숫자와 기호(- . :)만 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Do you want to cancel changes and retrieve updated device information?</source>
        <comment>61286</comment>
        <translation>변경 내용을 취소하고 업데이트된 장치 정보를 가져오시겠습니까?</translation>
    </message>
    <message>
        <source>&amp;List of Selectable Registers :</source>
        <comment>61290</comment>
        <translation>선택 가능한 항목 목록(&amp;L):</translation>
    </message>
    <message>
        <source>&amp;Members in Group :</source>
        <comment>61291</comment>
        <translation>그룹의 멤버(&amp;M):</translation>
    </message>
    <message>
        <source>&amp;List of Selectable Groups :</source>
        <comment>61292</comment>
        <translation>선택 가능한 그룹 목록(&amp;L):</translation>
    </message>
    <message>
        <source>Any of these words</source>
        <comment>61294</comment>
        <translation>다음 단어 중 하나</translation>
    </message>
    <message>
        <source>All of these words</source>
        <comment>61295</comment>
        <translation>다음 단어 모두</translation>
    </message>
    <message>
        <source>None of these words</source>
        <comment>61296</comment>
        <translation>다음 단어 제외</translation>
    </message>
    <message>
        <source>Start with these words</source>
        <comment>61297</comment>
        <translation>다음 단어로 시작</translation>
    </message>
    <message>
        <source>End with these words</source>
        <comment>61298</comment>
        <translation>다음 단어로 끝남</translation>
    </message>
    <message>
        <source>Invalid Login Password.
Please re-enter.</source>
        <comment>61299</comment>
        <translation>로그인 암호가 올바르지 않습니다.
다시 입력하십시오.</translation>
    </message>
    <message>
        <source>The specified ID already exists. Do you want to overwrite?</source>
        <comment>61300</comment>
        <translation>지정한 ID가 이미 있습니다. 덮어쓰시겠습니까?</translation>
    </message>
    <message>
        <source>This Entry is a member &amp;of :</source>
        <comment>61301</comment>
        <translation>이 항목이 속한 그룹(&amp;O):</translation>
    </message>
    <message>
        <source>, Group Data: %d</source>
        <comment>61302</comment>
        <translation>, 그룹 데이터: %d</translation>
    </message>
    <message>
        <source>Computer Folder Settings</source>
        <comment>61303</comment>
        <translation>컴퓨터 폴더 설정</translation>
    </message>
    <message>
        <source>Enter information of the folder where scanned documents will be saved in.</source>
        <comment>61304</comment>
        <translation>스캔한 문서를 저장할 폴더의 정보를 입력하십시오.</translation>
    </message>
    <message>
        <source>Computer Folder User Settings</source>
        <comment>61305</comment>
        <translation>컴퓨터 폴더 사용자 설정</translation>
    </message>
    <message>
        <source>Set up Login Name and Login Password for the scanner to access to your PC to save the scanned documents in the selected folder.</source>
        <comment>61306</comment>
        <translation>스캐너가 PC에 액세스하여 스캔한 문서를 선택한 폴더에 저장할 수 있도록 로그인 이름과 로그인 암호를 설정하십시오.</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <comment>61307</comment>
        <translation>확인</translation>
    </message>
    <message>
        <source>A new address will be created. Confirm below settings and press Finish.</source>
        <comment>61308</comment>
        <translation>새 주소를 만듭니다. 아래 설정을 확인하고 마침을 누르십시오.</translation>
    </message>
    <message>
        <source>Import has been completed.</source>
        <comment>61309</comment>
        <translation>가져오기가 완료되었습니다.</translation>
    </message>
    <message>
        <source>Backup File for KORVA MF(*.sbk)|*.sbk|All Files (*.*)|*.*||</source>
        <comment>61312</comment>
        <translation>KORVA MF 백업 파일(*.sbk)|*.sbk|모든 파일(*.*)|*.*||</translation>
    </message>
    <message>
        <source>sbk</source>
        <comment>61313</comment>
        <translation>sbk</translation>
    </message>
    <message>
        <source>Cannot read the file.</source>
        <comment>61314</comment>
        <translation>파일을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot write in the file.</source>
        <comment>61315</comment>
        <translation>파일에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Backup has been completed.</source>
        <comment>61316</comment>
        <translation>백업이 완료되었습니다.</translation>
    </message>
    <message>
        <source>Shared Folder</source>
        <comment>61318</comment>
        <translation>공유 폴더</translation>
    </message>
    <message>
        <source>Login Password</source>
        <comment>61319</comment>
        <translation>로그인 암호</translation>
    </message>
    <message>
        <source>Auto Share</source>
        <comment>61320</comment>
        <translation>자동 공유</translation>
    </message>
    <message>
        <source>Folder to Share</source>
        <comment>61321</comment>
        <translation>공유할 폴더</translation>
    </message>
    <message>
        <source>Scan Service User</source>
        <comment>61322</comment>
        <translation>스캔 서비스 사용자</translation>
    </message>
    <message>
        <source>********</source>
        <comment>61324</comment>
        <translation>********</translation>
    </message>
    <message>
        <source>On</source>
        <comment>61326</comment>
        <translation>켜기</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>61327</comment>
        <translation>끄기</translation>
    </message>
    <message>
        <source>Create and Use</source>
        <comment>61328</comment>
        <translation>만들어서 사용</translation>
    </message>
    <message>
        <source>On</source>
        <comment>61329</comment>
        <translation>켜기</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>61330</comment>
        <translation>끄기</translation>
    </message>
    <message>
        <source>Incorrect Login Password. 
Please re-enter.</source>
        <comment>61332</comment>
        <translation>로그인 암호가 틀립니다.
다시 입력하십시오.</translation>
    </message>
    <message>
        <source>You cannot specify a shared folder when its Computer Shared Name exceeds 32 bytes.</source>
        <comment>61333</comment>
        <translation>컴퓨터 공유 이름이 32바이트를 넘으면 공유 폴더를 지정할 수 없습니다.</translation>
    </message>
    <message>
        <source>You can only use numeric characters(0-9) and symbols(* # : = -).</source>
        <comment>61341</comment>
        <translation>숫자(0-9)와 기호(* # : = -)만 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Please specify the number within the range from %d to %d.</source>
        <comment>61342</comment>
        <translation>%d부터 %d까지의 범위에서 숫자를 지정하십시오.</translation>
    </message>
    <message>
        <source>The value of %s is illegal.</source>
        <comment>61343</comment>
        <translation>%s의 값이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Please specify Port Number within the range from 139, 445 or 5000 to 65535 when you specify Computer (SMB) for Server Type.</source>
        <comment>61344</comment>
        <translation>서버 유형으로 컴퓨터(SMB)를 지정한 경우 포트 번호는 139, 445 또는 5000부터 65535까지의 범위로 지정하십시오.</translation>
    </message>
    <message>
        <source>Please specify Port Number within the range from 21 or 5000 to 65535 when you specify Server (FTP) for Server Type.</source>
        <comment>61345</comment>
        <translation>서버 유형으로 서버(FTP)를 지정한 경우 포트 번호는 21 또는 5000부터 65535까지의 범위로 지정하십시오.</translation>
    </message>
    <message>
        <source>Export has been completed.</source>
        <comment>61347</comment>
        <translation>내보내기가 완료되었습니다.</translation>
    </message>
    <message>
        <source>Restore has been completed.</source>
        <comment>61348</comment>
        <translation>복원이 완료되었습니다.</translation>
    </message>
    <message>
        <source>Unable to connect to the device.
The cable may be disconnected, or the power may be off.</source>
        <comment>61349</comment>
        <translation>장치에 연결할 수 없습니다.
케이블이 분리되었거나 전원이 꺼져 있을 수 있습니다.</translation>
    </message>
    <message>
        <source>Group</source>
        <comment>61350</comment>
        <translation>그룹</translation>
    </message>
    <message>
        <source>   </source>
        <comment>61351</comment>
        <translation>   </translation>
    </message>
    <message>
        <source>&amp;File</source>
        <comment>12800001</comment>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <comment>12800002</comment>
        <translation>저장(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>12800003</comment>
        <translation>편집(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <comment>12800004</comment>
        <translation>보기(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <comment>12800005</comment>
        <translation>도구 모음(&amp;L)</translation>
    </message>
    <message>
        <source>S&amp;ort</source>
        <comment>12800006</comment>
        <translation>정렬(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Tool</source>
        <comment>12800007</comment>
        <translation>도구(&amp;T)</translation>
    </message>
    <message>
        <source>New (&amp;Printer Address Book)</source>
        <comment>12800008</comment>
        <translation>새로 만들기(프린터 주소록)(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Fax</source>
        <comment>12800009</comment>
        <translation>팩스(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;EMail</source>
        <comment>12800010</comment>
        <translation>이메일(&amp;M)</translation>
    </message>
    <message>
        <source>New (P&amp;C Fax Address Book)</source>
        <comment>12800011</comment>
        <translation>새로 만들기(PC 팩스 주소록)(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>12800012</comment>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Check for Updated Information</source>
        <comment>12832771</comment>
        <translation>업데이트된 정보 확인(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;New PC Fax Address Book File...	Ctrl+N</source>
        <comment>12832772</comment>
        <translation>새 PC 팩스 주소록 파일(&amp;N)...	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open PC Fax Address Book File...	Ctrl+O</source>
        <comment>12832773</comment>
        <translation>PC 팩스 주소록 파일 열기(&amp;O)...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <comment>12832774</comment>
        <translation>가져오기(&amp;I)...</translation>
    </message>
    <message>
        <source>Save &amp;All	Ctrl+S</source>
        <comment>12832777</comment>
        <translation>모두 저장(&amp;A)	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;PC Fax Address Book</source>
        <comment>12832778</comment>
        <translation>PC 팩스 주소록 저장(&amp;P)</translation>
    </message>
    <message>
        <source>Save P&amp;rinter Address Book</source>
        <comment>12832779</comment>
        <translation>프린터 주소록 저장(&amp;R)</translation>
    </message>
    <message>
        <source>Save &amp;PC Fax Address Book as...</source>
        <comment>12832780</comment>
        <translation>다른 이름으로 PC 팩스 주소록 저장(&amp;P)...</translation>
    </message>
    <message>
        <source>En&amp;vironmental Settings...</source>
        <comment>12832781</comment>
        <translation>환경 설정(&amp;V)...</translation>
    </message>
    <message>
        <source>&amp;Delete	Delete</source>
        <comment>12832783</comment>
        <translation>삭제(&amp;D)	Delete</translation>
    </message>
    <message>
        <source>&amp;Standard</source>
        <comment>12832785</comment>
        <translation>표준(&amp;S)</translation>
    </message>
    <message>
        <source>S&amp;earch</source>
        <comment>12832786</comment>
        <translation>검색(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Customize View...</source>
        <comment>12832788</comment>
        <translation>보기 사용자 지정(&amp;C)...</translation>
    </message>
    <message>
        <source>T&amp;ype</source>
        <comment>12832789</comment>
        <translation>유형(&amp;Y)</translation>
    </message>
    <message>
        <source>Register / Gro&amp;up</source>
        <comment>12832790</comment>
        <translation>항목 / 그룹(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;ID</source>
        <comment>12832791</comment>
        <translation>ID(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <comment>12832792</comment>
        <translation>이름(&amp;N)</translation>
    </message>
    <message>
        <source>Register / Group In&amp;formation</source>
        <comment>12832793</comment>
        <translation>항목 / 그룹 정보(&amp;F)</translation>
    </message>
    <message>
        <source>Co&amp;mpany</source>
        <comment>12832794</comment>
        <translation>회사(&amp;M)</translation>
    </message>
    <message>
        <source>No&amp;te</source>
        <comment>12832795</comment>
        <translation>메모(&amp;T)</translation>
    </message>
    <message>
        <source>Se&amp;rver Type</source>
        <comment>12832796</comment>
        <translation>서버 유형(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Share Name</source>
        <comment>12832797</comment>
        <translation>공유 이름(&amp;S)</translation>
    </message>
    <message>
        <source>Upd&amp;ated On</source>
        <comment>12832798</comment>
        <translation>업데이트 날짜(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Phone Number</source>
        <comment>12832799</comment>
        <translation>전화번호(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;EMail Address</source>
        <comment>12832800</comment>
        <translation>이메일 주소(&amp;E)</translation>
    </message>
    <message>
        <source>Ser&amp;ver Name / IP Address</source>
        <comment>12832801</comment>
        <translation>서버 이름 / IP 주소(&amp;V)</translation>
    </message>
    <message>
        <source>Pat&amp;h</source>
        <comment>12832802</comment>
        <translation>경로(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Login Name</source>
        <comment>12832803</comment>
        <translation>로그인 이름(&amp;L)</translation>
    </message>
    <message>
        <source>P&amp;ort Number</source>
        <comment>12832804</comment>
        <translation>포트 번호(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <comment>12832806</comment>
        <translation>편집(&amp;E)...</translation>
    </message>
    <message>
        <source>EMail &amp;Message Settings...</source>
        <comment>12832807</comment>
        <translation>이메일 메시지 설정(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Server...</source>
        <comment>12832808</comment>
        <translation>서버(&amp;S)...</translation>
    </message>
    <message>
        <source>New &amp;Entry...</source>
        <comment>12832809</comment>
        <translation>새 항목(&amp;E)...</translation>
    </message>
    <message>
        <source>New &amp;Group...</source>
        <comment>12832810</comment>
        <translation>새 그룹(&amp;G)...</translation>
    </message>
    <message>
        <source>New &amp;Entry...</source>
        <comment>12832812</comment>
        <translation>새 항목(&amp;E)...</translation>
    </message>
    <message>
        <source>New &amp;Group...</source>
        <comment>12832813</comment>
        <translation>새 그룹(&amp;G)...</translation>
    </message>
    <message>
        <source>New &amp;Entry...</source>
        <comment>12832814</comment>
        <translation>새 항목(&amp;E)...</translation>
    </message>
    <message>
        <source>New &amp;Group...</source>
        <comment>12832815</comment>
        <translation>새 그룹(&amp;G)...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <comment>12832848</comment>
        <translation>내보내기(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Backup Printer Address Book...</source>
        <comment>12832861</comment>
        <translation>프린터 주소록 백업(&amp;B)...</translation>
    </message>
    <message>
        <source>&amp;Restore Printer Address Book...</source>
        <comment>12832862</comment>
        <translation>프린터 주소록 복원(&amp;R)...</translation>
    </message>
    <message>
        <source>Connect to Ano&amp;ther Device...</source>
        <comment>12832865</comment>
        <translation>다른 장치에 연결(&amp;T)...</translation>
    </message>
    <message>
        <source>Distrib&amp;ute Address Book...</source>
        <comment>12832867</comment>
        <translation>주소록 배포(&amp;U)...</translation>
    </message>
    <message>
        <source>I&amp;mport Contacts (vCard, CSV)...</source>
        <comment>12833100</comment>
        <translation>연락처 가져오기(vCard, CSV)(&amp;M)...</translation>
    </message>
    <message>
        <source>Export as vCar&amp;d...</source>
        <comment>12833101</comment>
        <translation>vCard로 내보내기(&amp;D)...</translation>
    </message>
    <message>
        <source>Print Address Boo&amp;k...	Ctrl+P</source>
        <comment>12833102</comment>
        <translation>주소록 인쇄(&amp;K)...	Ctrl+P</translation>
    </message>
    <message>
        <source>Export as PD&amp;F...</source>
        <comment>12833103</comment>
        <translation>PDF로 내보내기(&amp;F)...</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <comment>12857634</comment>
        <translation>복사(&amp;C)	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Search...	Ctrl+F</source>
        <comment>12857636</comment>
        <translation>검색(&amp;S)...	Ctrl+F</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <comment>12857637</comment>
        <translation>붙여넣기(&amp;P)	Ctrl+V</translation>
    </message>
    <message>
        <source>Select &amp;All	Ctrl+A</source>
        <comment>12857642</comment>
        <translation>모두 선택(&amp;A)	Ctrl+A</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <comment>12857643</comment>
        <translation>실행 취소(&amp;U)	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <comment>12857644</comment>
        <translation>다시 실행(&amp;R)	Ctrl+Y</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <comment>12857664</comment>
        <translation>정보(&amp;A)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>12857665</comment>
        <translation>끝내기(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Help	F1</source>
        <comment>12857670</comment>
        <translation>도움말(&amp;H)	F1</translation>
    </message>
    <message>
        <source>Status &amp;Bar</source>
        <comment>12859393</comment>
        <translation>상태 표시줄(&amp;B)</translation>
    </message>
    <message>
        <source>Save All</source>
        <comment>13832777</comment>
        <translation>모두 저장</translation>
    </message>
    <message>
        <source>Save PC Fax Address Book</source>
        <comment>13832778</comment>
        <translation>PC 팩스 주소록 저장</translation>
    </message>
    <message>
        <source>Save Printer Address Book</source>
        <comment>13832779</comment>
        <translation>프린터 주소록 저장</translation>
    </message>
    <message>
        <source>New (Printer Address Book)</source>
        <comment>13900001</comment>
        <translation>새로 만들기(프린터 주소록)</translation>
    </message>
    <message>
        <source>Fax</source>
        <comment>13900002</comment>
        <translation>팩스</translation>
    </message>
    <message>
        <source>EMail</source>
        <comment>13900003</comment>
        <translation>이메일</translation>
    </message>
    <message>
        <source>Server...</source>
        <comment>13932808</comment>
        <translation>서버...</translation>
    </message>
    <message>
        <source>New Entry...</source>
        <comment>13932812</comment>
        <translation>새 항목...</translation>
    </message>
    <message>
        <source>New Group...</source>
        <comment>13932813</comment>
        <translation>새 그룹...</translation>
    </message>
    <message>
        <source>New Entry...</source>
        <comment>13932814</comment>
        <translation>새 항목...</translation>
    </message>
    <message>
        <source>New Group...</source>
        <comment>13932815</comment>
        <translation>새 그룹...</translation>
    </message>
    <message>
        <source>New (PC Fax Address Book)</source>
        <comment>14000001</comment>
        <translation>새로 만들기(PC 팩스 주소록)</translation>
    </message>
    <message>
        <source>New Entry...</source>
        <comment>14032809</comment>
        <translation>새 항목...</translation>
    </message>
    <message>
        <source>New Group...</source>
        <comment>14032810</comment>
        <translation>새 그룹...</translation>
    </message>
    <message>
        <source>Dummy</source>
        <comment>14365535</comment>
        <translation>Dummy</translation>
    </message>
    <message>
        <source>Search...</source>
        <comment>17157636</comment>
        <translation>검색...</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>17157637</comment>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Select All</source>
        <comment>17157642</comment>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>17232783</comment>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Edit...</source>
        <comment>17232806</comment>
        <translation>편집...</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>17257634</comment>
        <translation>복사</translation>
    </message>
    <message>
        <source>Search...</source>
        <comment>17257636</comment>
        <translation>검색...</translation>
    </message>
    <message>
        <source>Select All</source>
        <comment>17257642</comment>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>New (Printer Address Book)</source>
        <comment>17400001</comment>
        <translation>새로 만들기(프린터 주소록)</translation>
    </message>
    <message>
        <source>Fax</source>
        <comment>17400002</comment>
        <translation>팩스</translation>
    </message>
    <message>
        <source>EMail</source>
        <comment>17400003</comment>
        <translation>이메일</translation>
    </message>
    <message>
        <source>Server...</source>
        <comment>17432808</comment>
        <translation>서버...</translation>
    </message>
    <message>
        <source>New Entry...</source>
        <comment>17432812</comment>
        <translation>새 항목...</translation>
    </message>
    <message>
        <source>New Group...</source>
        <comment>17432813</comment>
        <translation>새 그룹...</translation>
    </message>
    <message>
        <source>New Entry...</source>
        <comment>17432814</comment>
        <translation>새 항목...</translation>
    </message>
    <message>
        <source>New Group...</source>
        <comment>17432815</comment>
        <translation>새 그룹...</translation>
    </message>
    <message>
        <source>New</source>
        <comment>17500001</comment>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>17757637</comment>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>EMail Message Settings...</source>
        <comment>17832807</comment>
        <translation>이메일 메시지 설정...</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>17857637</comment>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>New...</source>
        <comment>17932808</comment>
        <translation>새로 만들기...</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>17957637</comment>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>New (PC Fax Address Book)</source>
        <comment>18000001</comment>
        <translation>새로 만들기(PC 팩스 주소록)</translation>
    </message>
    <message>
        <source>New Entry...</source>
        <comment>18032809</comment>
        <translation>새 항목...</translation>
    </message>
    <message>
        <source>New Group...</source>
        <comment>18032810</comment>
        <translation>새 그룹...</translation>
    </message>
    <message>
        <source>About %s</source>
        <comment>1010000000</comment>
        <translation>%s 정보</translation>
    </message>
    <message>
        <source>KORVA Corporation</source>
        <comment>1010001017</comment>
        <translation>KORVA Corporation</translation>
    </message>
    <message>
        <source>Environmental Settings</source>
        <comment>1013000000</comment>
        <translation>환경 설정</translation>
    </message>
    <message>
        <source>Start from the next available &amp;smallest Speed Dial ID</source>
        <comment>1013001006</comment>
        <translation>사용 가능한 다음 가장 작은 단축 다이얼 ID부터 시작(&amp;S)</translation>
    </message>
    <message>
        <source>Start from the next available &amp;largest Speed Dial ID</source>
        <comment>1013001007</comment>
        <translation>사용 가능한 다음 가장 큰 단축 다이얼 ID부터 시작(&amp;L)</translation>
    </message>
    <message>
        <source>Real-&amp;time</source>
        <comment>1013001026</comment>
        <translation>실시간(&amp;T)</translation>
    </message>
    <message>
        <source>Press &amp;Enter to Start</source>
        <comment>1013001027</comment>
        <translation>Enter 키를 눌러 시작(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <comment>1013001088</comment>
        <translation>재설정(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1013065531</comment>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>Show the connection dialog and the connection caution again at the next start.</source>
        <comment>1013065532</comment>
        <translation>다음 시작 시 연결 대화 상자와 연결 주의 사항을 다시 표시합니다.</translation>
    </message>
    <message>
        <source>&amp;Do not show this message again</source>
        <comment>1013065533</comment>
        <translation>이 메시지를 다시 표시 안 함(&amp;D)</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>1013065534</comment>
        <translation>검색</translation>
    </message>
    <message>
        <source>New Speed Dial Assignment</source>
        <comment>1013065535</comment>
        <translation>새 단축 다이얼 할당</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>1013100000</comment>
        <translation>검색</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>1013100002</comment>
        <translation>닫기</translation>
    </message>
    <message>
        <source>&amp;Index :</source>
        <comment>1013101008</comment>
        <translation>색인(&amp;I):</translation>
    </message>
    <message>
        <source>&amp;Search Options :</source>
        <comment>1013101010</comment>
        <translation>검색 옵션(&amp;S):</translation>
    </message>
    <message>
        <source>Search from</source>
        <comment>1013101012</comment>
        <translation>검색 방향</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <comment>1013101013</comment>
        <translation>위로(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <comment>1013101014</comment>
        <translation>아래로(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <comment>1013101015</comment>
        <translation>지우기(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <comment>1013101016</comment>
        <translation>다음(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1013101080</comment>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>Customize View</source>
        <comment>1013200000</comment>
        <translation>보기 사용자 지정</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1013200001</comment>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1013200002</comment>
        <translation>취소</translation>
    </message>
    <message>
        <source>&amp;Select items</source>
        <comment>1013201017</comment>
        <translation>항목 선택(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Items to Display</source>
        <comment>1013201018</comment>
        <translation>표시할 항목(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Add &gt;&gt;</source>
        <comment>1013201021</comment>
        <translation>추가(&amp;A) &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Delete</source>
        <comment>1013201022</comment>
        <translation>&lt;&lt; 삭제(&amp;D)</translation>
    </message>
    <message>
        <source>Do&amp;wn</source>
        <comment>1013201023</comment>
        <translation>아래로(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <comment>1013201024</comment>
        <translation>위로(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <comment>1013201025</comment>
        <translation>재설정(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1013201080</comment>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>EMail Message Settings</source>
        <comment>1013300000</comment>
        <translation>이메일 메시지 설정</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1013300001</comment>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1013300002</comment>
        <translation>취소</translation>
    </message>
    <message>
        <source>Default EMail subject line and message body.</source>
        <comment>1013301025</comment>
        <translation>기본 이메일 제목과 메시지 본문입니다.</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1013301080</comment>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Message :</source>
        <comment>1013365534</comment>
        <translation>메시지(&amp;M):</translation>
    </message>
    <message>
        <source>&amp;Subject :</source>
        <comment>1013365535</comment>
        <translation>제목(&amp;S):</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1013500001</comment>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1013500002</comment>
        <translation>취소</translation>
    </message>
    <message>
        <source>&amp;Speed Dial Number :</source>
        <comment>1013501030</comment>
        <translation>단축 다이얼 번호(&amp;S):</translation>
    </message>
    <message>
        <source>Spe&amp;cify an Address Number</source>
        <comment>1013501032</comment>
        <translation>주소 번호 지정(&amp;C)</translation>
    </message>
    <message>
        <source>This Entry is a member &amp;of :</source>
        <comment>1013501037</comment>
        <translation>이 항목이 속한 그룹(&amp;O):</translation>
    </message>
    <message>
        <source>Group &amp;Membership...</source>
        <comment>1013501039</comment>
        <translation>그룹 소속(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1013501080</comment>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Phone Number :</source>
        <comment>1013565534</comment>
        <translation>전화번호(&amp;P):</translation>
    </message>
    <message>
        <source>&amp;Name :</source>
        <comment>1013565535</comment>
        <translation>이름(&amp;N):</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1013800001</comment>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1013800002</comment>
        <translation>취소</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Delete</source>
        <comment>1013801022</comment>
        <translation>&lt;&lt; 삭제(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Add &gt;&gt;</source>
        <comment>1013801046</comment>
        <translation>추가(&amp;A) &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1013801080</comment>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1013900001</comment>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1013900002</comment>
        <translation>취소</translation>
    </message>
    <message>
        <source>A&amp;ddress ID :</source>
        <comment>1013901030</comment>
        <translation>주소 ID(&amp;D):</translation>
    </message>
    <message>
        <source>Spe&amp;cify an Address Number</source>
        <comment>1013901032</comment>
        <translation>주소 번호 지정(&amp;C)</translation>
    </message>
    <message>
        <source>This Entry is a member &amp;of :</source>
        <comment>1013901037</comment>
        <translation>이 항목이 속한 그룹(&amp;O):</translation>
    </message>
    <message>
        <source>Group &amp;Membership...</source>
        <comment>1013901039</comment>
        <translation>그룹 소속(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;EMail Address :</source>
        <comment>1013901056</comment>
        <translation>이메일 주소(&amp;E):</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1013901080</comment>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Name :</source>
        <comment>1013965535</comment>
        <translation>이름(&amp;N):</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1014000001</comment>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1014000002</comment>
        <translation>취소</translation>
    </message>
    <message>
        <source>&amp;Address ID :</source>
        <comment>1014001030</comment>
        <translation>주소 ID(&amp;A):</translation>
    </message>
    <message>
        <source>Spe&amp;cify an Address Number</source>
        <comment>1014001032</comment>
        <translation>주소 번호 지정(&amp;C)</translation>
    </message>
    <message>
        <source>Co&amp;mputer (SMB)</source>
        <comment>1014001060</comment>
        <translation>컴퓨터(SMB)(&amp;M)</translation>
    </message>
    <message>
        <source>Ser&amp;ver (FTP)</source>
        <comment>1014001061</comment>
        <translation>서버(FTP)(&amp;V)</translation>
    </message>
    <message>
        <source>Computer Settings &amp;wizard...</source>
        <comment>1014001062</comment>
        <translation>컴퓨터 설정 마법사(&amp;W)...</translation>
    </message>
    <message>
        <source>&amp;Use Default Port Number</source>
        <comment>1014001077</comment>
        <translation>기본 포트 번호 사용(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1014001080</comment>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>Po&amp;rt Number :</source>
        <comment>1014065527</comment>
        <translation>포트 번호(&amp;R):</translation>
    </message>
    <message>
        <source>Con&amp;firm Login Password :</source>
        <comment>1014065528</comment>
        <translation>로그인 암호 확인(&amp;F):</translation>
    </message>
    <message>
        <source>Login Passw&amp;ord :</source>
        <comment>1014065529</comment>
        <translation>로그인 암호(&amp;O):</translation>
    </message>
    <message>
        <source>&amp;Login Name :</source>
        <comment>1014065530</comment>
        <translation>로그인 이름(&amp;L):</translation>
    </message>
    <message>
        <source>&amp;Path :</source>
        <comment>1014065531</comment>
        <translation>경로(&amp;P):</translation>
    </message>
    <message>
        <source>S&amp;hare Name :</source>
        <comment>1014065532</comment>
        <translation>공유 이름(&amp;S):</translation>
    </message>
    <message>
        <source>Server Name / &amp;IP Address :</source>
        <comment>1014065533</comment>
        <translation>서버 이름 / IP 주소(&amp;I):</translation>
    </message>
    <message>
        <source>Server Type :</source>
        <comment>1014065534</comment>
        <translation>서버 유형:</translation>
    </message>
    <message>
        <source>&amp;Name :</source>
        <comment>1014065535</comment>
        <translation>이름(&amp;N):</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1014100001</comment>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1014100002</comment>
        <translation>취소</translation>
    </message>
    <message>
        <source>This Entry is a member &amp;of :</source>
        <comment>1014101037</comment>
        <translation>이 항목이 속한 그룹(&amp;O):</translation>
    </message>
    <message>
        <source>Group &amp;Membership...</source>
        <comment>1014101039</comment>
        <translation>그룹 소속(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1014101080</comment>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>N&amp;ote :</source>
        <comment>1014165532</comment>
        <translation>메모(&amp;T):</translation>
    </message>
    <message>
        <source>&amp;Company :</source>
        <comment>1014165533</comment>
        <translation>회사(&amp;C):</translation>
    </message>
    <message>
        <source>&amp;Fax Number :</source>
        <comment>1014165534</comment>
        <translation>팩스 번호(&amp;F):</translation>
    </message>
    <message>
        <source>&amp;Name :</source>
        <comment>1014165535</comment>
        <translation>이름(&amp;N):</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1016300001</comment>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1016300002</comment>
        <translation>취소</translation>
    </message>
    <message>
        <source>Group &amp;Membership...</source>
        <comment>1016301039</comment>
        <translation>그룹 소속(&amp;M)...</translation>
    </message>
    <message>
        <source>G&amp;roup Name :</source>
        <comment>1016301051</comment>
        <translation>그룹 이름(&amp;R):</translation>
    </message>
    <message>
        <source>M&amp;embers in Group :</source>
        <comment>1016301053</comment>
        <translation>그룹의 멤버(&amp;E):</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1016301080</comment>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>Unable to connect to the device</source>
        <comment>1016400000</comment>
        <translation>장치에 연결할 수 없음</translation>
    </message>
    <message>
        <source>&amp;Do not show this message again.</source>
        <comment>1016401031</comment>
        <translation>이 메시지를 다시 표시 안 함(&amp;D).</translation>
    </message>
    <message>
        <source>Unable to retrieve address data from the device.
The cable may be disconnected, or the power may be off.
Only PC Fax Address Book will be shown.</source>
        <comment>1016465535</comment>
        <translation>장치에서 주소 데이터를 가져올 수 없습니다.
케이블이 분리되었거나 전원이 꺼져 있을 수 있습니다.
PC 팩스 주소록만 표시됩니다.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <comment>1016500000</comment>
        <translation>확인</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1016500001</comment>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1016500002</comment>
        <translation>취소</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1016501080</comment>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1016600001</comment>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1016600002</comment>
        <translation>취소</translation>
    </message>
    <message>
        <source>&amp;Group ID :</source>
        <comment>1016601030</comment>
        <translation>그룹 ID(&amp;G):</translation>
    </message>
    <message>
        <source>Specify an Address &amp;Number</source>
        <comment>1016601032</comment>
        <translation>주소 번호 지정(&amp;N)</translation>
    </message>
    <message>
        <source>Group &amp;Membership...</source>
        <comment>1016601039</comment>
        <translation>그룹 소속(&amp;M)...</translation>
    </message>
    <message>
        <source>G&amp;roup Name :</source>
        <comment>1016601051</comment>
        <translation>그룹 이름(&amp;R):</translation>
    </message>
    <message>
        <source>M&amp;embers in Group :</source>
        <comment>1016601053</comment>
        <translation>그룹의 멤버(&amp;E):</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1016601080</comment>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>1016700001</comment>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1016700002</comment>
        <translation>취소</translation>
    </message>
    <message>
        <source>&amp;Group ID :</source>
        <comment>1016701030</comment>
        <translation>그룹 ID(&amp;G):</translation>
    </message>
    <message>
        <source>Specify an Address &amp;Number</source>
        <comment>1016701032</comment>
        <translation>주소 번호 지정(&amp;N)</translation>
    </message>
    <message>
        <source>Group &amp;Membership...</source>
        <comment>1016701039</comment>
        <translation>그룹 소속(&amp;M)...</translation>
    </message>
    <message>
        <source>G&amp;roup Name :</source>
        <comment>1016701051</comment>
        <translation>그룹 이름(&amp;R):</translation>
    </message>
    <message>
        <source>M&amp;embers in Group :</source>
        <comment>1016701053</comment>
        <translation>그룹의 멤버(&amp;E):</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1016701080</comment>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>Address Book to Export</source>
        <comment>1018300000</comment>
        <translation>내보낼 주소록</translation>
    </message>
    <message>
        <source>Start &amp;Exporting</source>
        <comment>1018300001</comment>
        <translation>내보내기 시작(&amp;E)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>1018300002</comment>
        <translation>취소</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1018301080</comment>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>Address Book to Export</source>
        <comment>1018301098</comment>
        <translation>내보낼 주소록</translation>
    </message>
    <message>
        <source>Specify data to export and File Name.</source>
        <comment>1018301099</comment>
        <translation>내보낼 데이터와 파일 이름을 지정하십시오.</translation>
    </message>
    <message>
        <source>&amp;Fax</source>
        <comment>1018301100</comment>
        <translation>팩스(&amp;F)</translation>
    </message>
    <message>
        <source>E-&amp;Mail</source>
        <comment>1018301101</comment>
        <translation>이메일(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;PC Fax Address Book</source>
        <comment>1018301102</comment>
        <translation>PC 팩스 주소록(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <comment>1018301104</comment>
        <translation>찾아보기(&amp;B)...</translation>
    </message>
    <message>
        <source>Select Export Source</source>
        <comment>1018301105</comment>
        <translation>내보낼 원본 선택</translation>
    </message>
    <message>
        <source>File &amp;Name :</source>
        <comment>1018301106</comment>
        <translation>파일 이름(&amp;N):</translation>
    </message>
    <message>
        <source>Address Settings Wizard</source>
        <comment>1018400000</comment>
        <translation>주소 설정 마법사</translation>
    </message>
    <message>
        <source>&amp;Use a network shared folder as the Save In folder.</source>
        <comment>1018401053</comment>
        <translation>네트워크 공유 폴더를 저장 폴더로 사용(&amp;U).</translation>
    </message>
    <message>
        <source>Bro&amp;wse...</source>
        <comment>1018401055</comment>
        <translation>찾아보기(&amp;W)...</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <comment>1018401056</comment>
        <translation>찾아보기(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;Auto Share :</source>
        <comment>1018401057</comment>
        <translation>자동 공유(&amp;A):</translation>
    </message>
    <message>
        <source>S&amp;hare Name :</source>
        <comment>1018465533</comment>
        <translation>공유 이름(&amp;H):</translation>
    </message>
    <message>
        <source>Shared &amp;Folder :</source>
        <comment>1018465534</comment>
        <translation>공유 폴더(&amp;F):</translation>
    </message>
    <message>
        <source>&amp;Save In Folder :</source>
        <comment>1018465535</comment>
        <translation>저장 폴더(&amp;S):</translation>
    </message>
    <message>
        <source>Address Settings Wizard</source>
        <comment>1018500000</comment>
        <translation>주소 설정 마법사</translation>
    </message>
    <message>
        <source>Use &amp;Scan Service User</source>
        <comment>1018501059</comment>
        <translation>스캔 서비스 사용자 사용(&amp;S)</translation>
    </message>
    <message>
        <source>Confirm Login P&amp;assword :</source>
        <comment>1018565533</comment>
        <translation>로그인 암호 확인(&amp;A):</translation>
    </message>
    <message>
        <source>Login &amp;Password :</source>
        <comment>1018565534</comment>
        <translation>로그인 암호(&amp;P):</translation>
    </message>
    <message>
        <source>&amp;Login Name :</source>
        <comment>1018565535</comment>
        <translation>로그인 이름(&amp;L):</translation>
    </message>
    <message>
        <source>Address Settings Wizard</source>
        <comment>1018600000</comment>
        <translation>주소 설정 마법사</translation>
    </message>
    <message>
        <source>Settings :</source>
        <comment>1018665535</comment>
        <translation>설정:</translation>
    </message>
    <message>
        <source>Starting Address Book Editor</source>
        <comment>1019700000</comment>
        <translation>주소록 편집기 시작</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1019701080</comment>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>Select the connection method to your device.
Select Offline when you only want to edit the Fax Address Book without connecting to the device.</source>
        <comment>1019701109</comment>
        <translation>장치와의 연결 방법을 선택하십시오.
장치에 연결하지 않고 팩스 주소록만 편집하려면 오프라인을 선택하십시오.</translation>
    </message>
    <message>
        <source>Connect via &amp;USB Cable</source>
        <comment>1019701110</comment>
        <translation>USB 케이블로 연결(&amp;U)</translation>
    </message>
    <message>
        <source>Connect via &amp;Network</source>
        <comment>1019701111</comment>
        <translation>네트워크로 연결(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Offline (Only PC Fax Address Book can be edited)</source>
        <comment>1019701112</comment>
        <translation>오프라인(PC 팩스 주소록만 편집 가능)(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save this device and do not show this dialog box again.</source>
        <comment>1019701113</comment>
        <translation>이 장치를 저장하고 이 대화 상자를 다시 표시 안 함(&amp;S).</translation>
    </message>
    <message>
        <source>Distribute Address Book</source>
        <comment>1020300000</comment>
        <translation>주소록 배포</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>1020300002</comment>
        <translation>닫기(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1020300204</comment>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>Search and add from &amp;network</source>
        <comment>1020301107</comment>
        <translation>네트워크에서 검색하여 추가(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Tick devices selected</source>
        <comment>1020301113</comment>
        <translation>선택한 장치 체크(&amp;T)</translation>
    </message>
    <message>
        <source>Send the Printer Address Book to several devices on the network. Add the devices by a search of the network or by their IP Address, tick the devices to send to, and give a device its Panel Lock Password when it has one.</source>
        <comment>1020301114</comment>
        <translation>프린터 주소록을 네트워크의 여러 장치로 보냅니다. 네트워크 검색이나 IP 주소로 장치를 추가하고, 보낼 장치를 체크한 다음, 패널 잠금 암호가 설정된 장치에는 그 암호를 입력하십시오.</translation>
    </message>
    <message>
        <source>&amp;Manually add using IP Address...</source>
        <comment>1020301115</comment>
        <translation>IP 주소로 직접 추가(&amp;M)...</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>1020301117</comment>
        <translation>설정</translation>
    </message>
    <message>
        <source>&amp;Panel Lock Password :</source>
        <comment>1020301118</comment>
        <translation>패널 잠금 암호(&amp;P):</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <comment>1020301119</comment>
        <translation>적용(&amp;A)</translation>
    </message>
    <message>
        <source>Search Cr&amp;iteria...</source>
        <comment>1020301120</comment>
        <translation>검색 조건(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Send Data to Checked Devices</source>
        <comment>1020301122</comment>
        <translation>체크한 장치로 데이터 보내기(&amp;S)</translation>
    </message>
    <message>
        <source>Add Device by IP Address</source>
        <comment>1020500000</comment>
        <translation>IP 주소로 장치 추가</translation>
    </message>
    <message>
        <source>IP &amp;Address :</source>
        <comment>1020565535</comment>
        <translation>IP 주소(&amp;A):</translation>
    </message>
    <message>
        <source>IP Address Settings</source>
        <comment>1050500000</comment>
        <translation>IP 주소 설정</translation>
    </message>
    <message>
        <source>To select a printer, enter its IP Address or search one from the network.</source>
        <comment>1050500508</comment>
        <translation>프린터를 선택하려면 IP 주소를 입력하거나 네트워크에서 검색하십시오.</translation>
    </message>
    <message>
        <source>IP &amp;Address :</source>
        <comment>1050500509</comment>
        <translation>IP 주소(&amp;A):</translation>
    </message>
    <message>
        <source>&amp;Search all printers from the network</source>
        <comment>1050500510</comment>
        <translation>네트워크에서 모든 프린터 검색(&amp;S)</translation>
    </message>
    <message>
        <source>Sea&amp;rch again</source>
        <comment>1050500512</comment>
        <translation>다시 검색(&amp;R)</translation>
    </message>
    <message>
        <source>Search &amp;Criteria...</source>
        <comment>1050500513</comment>
        <translation>검색 조건(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1050501125</comment>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>Search Criteria</source>
        <comment>1050600000</comment>
        <translation>검색 조건</translation>
    </message>
    <message>
        <source>Subnet &amp;Address :</source>
        <comment>1050600515</comment>
        <translation>서브넷 주소(&amp;A):</translation>
    </message>
    <message>
        <source>Search &amp;Time :</source>
        <comment>1050600516</comment>
        <translation>검색 시간(&amp;T):</translation>
    </message>
    <message>
        <source>&amp;Community Name :</source>
        <comment>1050600519</comment>
        <translation>커뮤니티 이름(&amp;C):</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>1050600521</comment>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>Seconds</source>
        <comment>1050665535</comment>
        <translation>초</translation>
    </message>
    <message>
        <source>The device is protected by a password. Enter the device's password.</source>
        <comment>1090065535</comment>
        <translation>장치가 암호로 보호되어 있습니다. 장치의 암호를 입력하십시오.</translation>
    </message>
</context>
</TS>
