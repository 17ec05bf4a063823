<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th" sourcelanguage="en">
<context>
    <name></name>
    <message id="commonAppName">
        <source>Zelvo</source>
        <translation>Zelvo</translation>
    </message>
    <message id="connectedDragFiles">
        <source>Drag and drop files here to send.</source>
        <translation>ลากและวางไฟล์ที่นี่เพื่อส่ง</translation>
    </message>
    <message id="connectedFiles">
        <source>Files</source>
        <translation>ไฟล์</translation>
    </message>
    <message id="connectedHistory">
        <source>History</source>
        <translation>ประวัติ</translation>
    </message>
    <message id="connectedPictures">
        <source>Pictures</source>
        <translation>รูปภาพ</translation>
    </message>
    <message id="connectedSendToPhone">
        <source>Send to phone</source>
        <translation>ส่งไปยังโทรศัพท์</translation>
    </message>
    <message id="dialogAccept">
        <source>Accept</source>
        <translation>ยอมรับ</translation>
    </message>
    <message id="dialogAcceptThisDevice">
        <source>Set it as a trusted device, no need to remind me again.</source>
        <translation>ตั้งเป็นอุปกรณ์ที่เชื่อถือได้ และไม่ต้องถามอีก</translation>
    </message>
    <message id="dialogAppUpgradePrompt">
        <source>A new version of %s is available, Upgrade now? (Installation will be proceed at next run if click cancel)</source>
        <translation>มี %s เวอร์ชันใหม่ อัปเกรดตอนนี้หรือไม่ (หากคลิกยกเลิก ระบบจะติดตั้งเมื่อเปิดโปรแกรมครั้งถัดไป)</translation>
    </message>
    <message id="dialogAppUpgradeTitle">
        <source>Upgrade %s</source>
        <translation>อัปเกรด %s</translation>
    </message>
    <message id="dialogCancel">
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message id="dialogDecline">
        <source>Decline</source>
        <translation>ปฏิเสธ</translation>
    </message>
    <message id="dialogOK">
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message id="dialogExitPrompt">
        <source>Do you want to disconnect and exit?</source>
        <translation>ต้องการยกเลิกการเชื่อมต่อและออกหรือไม่</translation>
    </message>
    <message id="dialogExitPromptPC">
        <source>Disconnect from %s?</source>
        <translation>ยกเลิกการเชื่อมต่อกับ %s หรือไม่</translation>
    </message>
    <message id="dialogHistoryReceiveTitle">
        <source>Receive from %s, Time: %s</source>
        <translation>ได้รับจาก %s เวลา: %s</translation>
    </message>
    <message id="dialogHistorySendTitle">
        <source>Send to %s, Time: %s</source>
        <translation>ส่งถึง %s เวลา: %s</translation>
    </message>
    <message id="dialogPeerRequestMessage">
        <source>Would you accept %s's connection request?</source>
        <translation>ยอมรับคำขอเชื่อมต่อจาก %s หรือไม่</translation>
    </message>
    <message id="myPhonePageOtherFoundDevices">
        <source>Other found devices:</source>
        <translation>อุปกรณ์อื่นที่พบ:</translation>
    </message>
    <message id="scanPCBack">
        <source>Back</source>
        <translation>กลับ</translation>
    </message>
    <message id="scanPCCancel_Zip_Send">
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message id="scanPCClick_To_Open_NCPA">
        <source>Click here to open 'Network Connection</source>
        <translation>คลิกที่นี่เพื่อเปิด "การเชื่อมต่อเครือข่าย"</translation>
    </message>
    <message id="scanPCConnPC">
        <source>Connect to PC</source>
        <translation>เชื่อมต่อกับพีซี</translation>
    </message>
    <message id="scanPCConnecting_Text">
        <source>Connecting to %s</source>
        <translation>กำลังเชื่อมต่อกับ %s</translation>
    </message>
    <message id="scanPCGet_Mobile">
        <source>Get Mobile Client</source>
        <translation>ดาวน์โหลดแอปมือถือ</translation>
    </message>
    <message id="scanPCGuide_Content1">
        <source>Any file format can be shared</source>
        <translation>แชร์ไฟล์ได้ทุกรูปแบบ</translation>
    </message>
    <message id="scanPCGuide_Content2">
        <source>Remote View · PPT Control · Backup · Play To</source>
        <translation>ดูจากระยะไกล · ควบคุม PPT · สำรองข้อมูล · เล่นบน</translation>
    </message>
    <message id="scanPCGuide_Skip">
        <source>Skip</source>
        <translation>ข้าม</translation>
    </message>
    <message id="scanPCGuide_Start">
        <source>Try now</source>
        <translation>ลองเลย</translation>
    </message>
    <message id="scanPCGuide_Title1">
        <source>TRANSFER FILES VIA ZELVO</source>
        <translation>ส่งไฟล์ด้วย ZELVO</translation>
    </message>
    <message id="scanPCGuide_Title2">
        <source>MORE FEATURES PROVIDED</source>
        <translation>ฟีเจอร์เพิ่มเติมอีกมากมาย</translation>
    </message>
    <message id="scanPCGuide_Title3">
        <source>CROSS PLATFORM</source>
        <translation>ใช้ได้ข้ามแพลตฟอร์ม</translation>
    </message>
    <message id="scanPCHotspot_Connect_Retry">
        <source>Time out, Please retry</source>
        <translation>หมดเวลา โปรดลองอีกครั้ง</translation>
    </message>
    <message id="scanPCHotspot_Name">
        <source>Hotspot name:</source>
        <translation>ชื่อฮอตสปอต:</translation>
    </message>
    <message id="scanPCHotspot_PassWord">
        <source>Password:</source>
        <translation>รหัสผ่าน:</translation>
    </message>
    <message id="scanPCInput_hotspot">
        <source>Enter hotspot password :</source>
        <translation>ป้อนรหัสผ่านฮอตสปอต:</translation>
    </message>
    <message id="scanPCOk">
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message id="scanPCRetry">
        <source>Retry</source>
        <translation>ลองอีกครั้ง</translation>
    </message>
    <message id="scanPCRev_File">
        <source>File received</source>
        <translation>ได้รับไฟล์แล้ว</translation>
    </message>
    <message id="scanPCSearch_Hotspot">
        <source>Search Hotspot of Mobile</source>
        <translation>ค้นหาฮอตสปอตของโทรศัพท์</translation>
    </message>
    <message id="scanPCSearched_Devices">
        <source>Searched Devices</source>
        <translation>อุปกรณ์ที่พบ</translation>
    </message>
    <message id="scanPCShow_QR">
        <source>Show QR Code</source>
        <translation>แสดงคิวอาร์โค้ด</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Rea1">
        <source>Reason 1: WLAN is disabled</source>
        <translation>สาเหตุที่ 1: WLAN ถูกปิดใช้งาน</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Rea2">
        <source>Reason 2: This PC have no 'wireless network card</source>
        <translation>สาเหตุที่ 2: พีซีเครื่องนี้ไม่มีการ์ดเครือข่ายไร้สาย</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol">
        <source>Solution: </source>
        <translation>วิธีแก้ไข: </translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol_1">
        <source>Right click the disabled WLAN and choose to enable it. Restart Zelvo for PC and retry.</source>
        <translation>คลิกขวาที่ WLAN ที่ปิดใช้งานอยู่แล้วเลือกเปิดใช้งาน จากนั้นรีสตาร์ต Zelvo สำหรับพีซีแล้วลองอีกครั้ง</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol_2">
        <source>Please make sure your phone and PC are in the same network.</source>
        <translation>โปรดตรวจสอบว่าโทรศัพท์และพีซีอยู่ในเครือข่ายเดียวกัน</translation>
    </message>
    <message id="scanPCTipsPackage">
        <source>Files packaged, connect to transfer ...</source>
        <translation>เตรียมไฟล์เรียบร้อยแล้ว เชื่อมต่อเพื่อส่ง...</translation>
    </message>
    <message id="scanPCTips_ConnPC2">
        <source>1. Open Zelvo on another PC</source>
        <translation>1. เปิด Zelvo บนพีซีอีกเครื่อง</translation>
    </message>
    <message id="scanPCTips_ConnPC3">
        <source>2. Click the searched avatar to connect</source>
        <translation>2. คลิกรูปโปรไฟล์ที่พบเพื่อเชื่อมต่อ</translation>
    </message>
    <message id="scanPCTips_ConnPC4">
        <source>Requirement : Both PCs are either in the same LAN ( including WiFi ) or hotspot created by another PC.</source>
        <translation>ข้อกำหนด: พีซีทั้งสองเครื่องต้องอยู่ใน LAN เดียวกัน (รวมถึง Wi-Fi) หรืออยู่ในฮอตสปอตที่พีซีอีกเครื่องสร้างขึ้น</translation>
    </message>
    <message id="scanPCTips_Find2">
        <source>Find the password in main page on another PC</source>
        <translation>ดูรหัสผ่านได้ที่หน้าหลักของพีซีอีกเครื่อง</translation>
    </message>
    <message id="scanPCTips_Hotspot1">
        <source>Open [ Connect to PC ] on another device</source>
        <translation>เปิด [ เชื่อมต่อกับพีซี ] บนอุปกรณ์อีกเครื่อง</translation>
    </message>
    <message id="scanPCTips_Hotspot_waiting">
        <source>Waiting to be connected …</source>
        <translation>กำลังรอการเชื่อมต่อ…</translation>
    </message>
    <message id="scanPCTips_Initialization_failed">
        <source>Initialization failed</source>
        <translation>การเริ่มต้นล้มเหลว</translation>
    </message>
    <message id="scanPCTips_Initializing">
        <source>Initializing ...</source>
        <translation>กำลังเริ่มต้น...</translation>
    </message>
    <message id="scanPCTips_Scan1">
        <source>Scan QR Code to Connect</source>
        <translation>สแกนคิวอาร์โค้ดเพื่อเชื่อมต่อ</translation>
    </message>
    <message id="scanPCTips_Scan2">
        <source>1. Tap [ Scan QR Code ] in [ Connect to PC ] on mobile</source>
        <translation>1. บนมือถือ แตะ [ สแกนคิวอาร์โค้ด ] ใน [ เชื่อมต่อกับพีซี ]</translation>
    </message>
    <message id="scanPCTips_Scan3">
        <source>2. Align QR code within frame on phone to scan</source>
        <translation>2. จัดคิวอาร์โค้ดให้อยู่ในกรอบบนโทรศัพท์เพื่อสแกน</translation>
    </message>
    <message id="scanPCTips_Search1">
        <source>Search Hotspot of Mobile</source>
        <translation>ค้นหาฮอตสปอตของโทรศัพท์</translation>
    </message>
    <message id="scanPCTips_Search2">
        <source>1. Tap [ PC Search Mobile ] in [ Connect to PC ] on mobile and wait</source>
        <translation>1. บนมือถือ แตะ [ พีซีค้นหามือถือ ] ใน [ เชื่อมต่อกับพีซี ] แล้วรอ</translation>
    </message>
    <message id="scanPCTips_hotspot_not_sup">
        <source>Hotspot creation not supported</source>
        <translation>ไม่รองรับการสร้างฮอตสปอต</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips1">
        <source>For iOS or WP device, before scanning please:</source>
        <translation>สำหรับอุปกรณ์ iOS หรือ WP ก่อนสแกน โปรด:</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips2">
        <source>Join the same network with PC</source>
        <translation>เชื่อมต่อเครือข่ายเดียวกับพีซี</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips3">
        <source>Or join the hotspot created by PC :</source>
        <translation>หรือเชื่อมต่อฮอตสปอตที่พีซีสร้างขึ้น:</translation>
    </message>
    <message id="settingDisconnect">
        <source>Disconnect</source>
        <translation>ยกเลิกการเชื่อมต่อ</translation>
    </message>
    <message id="STRID_MENU_OPEN">
        <source>Open</source>
        <translation>เปิด</translation>
    </message>
    <message id="STRID_MENU_OPENLOCATION">
        <source>Show in folder</source>
        <translation>แสดงในโฟลเดอร์</translation>
    </message>
    <message id="STRID_MENU_DELETE">
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message id="hostMenu">
        <source>Menu</source>
        <translation>เมนู</translation>
    </message>
    <message id="hostMenuSettings">
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message id="hostMenuConnectPC">
        <source>Connect to PC</source>
        <translation>เชื่อมต่อกับพีซี</translation>
    </message>
    <message id="hostMenuCheckUpdates">
        <source>Check for updates</source>
        <translation>ตรวจหาการอัปเดต</translation>
    </message>
    <message id="hostMenuFeedback">
        <source>Feedback</source>
        <translation>ข้อเสนอแนะ</translation>
    </message>
    <message id="hostMenuAbout">
        <source>About</source>
        <translation>เกี่ยวกับ</translation>
    </message>
    <message id="hostMenuQuit">
        <source>Quit</source>
        <translation>ออก</translation>
    </message>
    <message id="hostSettingsTitle">
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message id="hostSettingsUserName">
        <source>User name</source>
        <translation>ชื่อผู้ใช้</translation>
    </message>
    <message id="hostSettingsAvatar">
        <source>Avatar</source>
        <translation>รูปโปรไฟล์</translation>
    </message>
    <message id="hostSettingsLanguage">
        <source>Language</source>
        <translation>ภาษา</translation>
    </message>
    <message id="hostSettingsLanguageSystem">
        <source>System default</source>
        <translation>ค่าเริ่มต้นของระบบ</translation>
    </message>
    <message id="hostSettingsReceiveFolder">
        <source>Receive folder</source>
        <translation>โฟลเดอร์รับไฟล์</translation>
    </message>
    <message id="hostSettingsBrowse">
        <source>Browse…</source>
        <translation>เรียกดู…</translation>
    </message>
    <message id="hostSettingsTrustedDevices">
        <source>Trusted devices</source>
        <translation>อุปกรณ์ที่เชื่อถือได้</translation>
    </message>
    <message id="hostSettingsRemove">
        <source>Remove</source>
        <translation>นำออก</translation>
    </message>
    <message id="hostSettingsNoTrusted">
        <source>No trusted devices yet</source>
        <translation>ยังไม่มีอุปกรณ์ที่เชื่อถือได้</translation>
    </message>
    <message id="hostSettingsChooseFolder">
        <source>Choose the receive folder</source>
        <translation>เลือกโฟลเดอร์รับไฟล์</translation>
    </message>
    <message id="hostFeedbackTitle">
        <source>Feedback</source>
        <translation>ข้อเสนอแนะ</translation>
    </message>
    <message id="hostFeedbackText">
        <source>What went wrong, or what would you like?</source>
        <translation>พบปัญหาอะไร หรืออยากได้อะไรเพิ่มเติม</translation>
    </message>
    <message id="hostFeedbackEmail">
        <source>E-mail (optional)</source>
        <translation>อีเมล (ไม่บังคับ)</translation>
    </message>
    <message id="hostFeedbackSend">
        <source>Send</source>
        <translation>ส่ง</translation>
    </message>
    <message id="hostFeedbackThanks">
        <source>Thank you for your feedback.</source>
        <translation>ขอบคุณสำหรับข้อเสนอแนะ</translation>
    </message>
    <message id="hostAboutTitle">
        <source>About %s</source>
        <translation>เกี่ยวกับ %s</translation>
    </message>
    <message id="hostAboutVersion">
        <source>Version %s</source>
        <translation>เวอร์ชัน %s</translation>
    </message>
    <message id="hostAboutText">
        <source>Move files between this PC and phones or other PCs.</source>
        <translation>ย้ายไฟล์ระหว่างพีซีเครื่องนี้กับโทรศัพท์หรือพีซีเครื่องอื่น</translation>
    </message>
    <message id="hostFileDialogTitle">
        <source>Choose files to send</source>
        <translation>เลือกไฟล์ที่จะส่ง</translation>
    </message>
    <message id="hostAllFiles">
        <source>All Files</source>
        <translation>ไฟล์ทั้งหมด</translation>
    </message>
    <message id="hostMinimize">
        <source>Minimize</source>
        <translation>ย่อเล็กสุด</translation>
    </message>
    <message id="hostClose">
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message id="hostInputHint">
        <source>Enter text</source>
        <translation>ป้อนข้อความ</translation>
    </message>
    <message id="hostAlreadyRunning">
        <source>%s is already running.</source>
        <translation>%s กำลังทำงานอยู่แล้ว</translation>
    </message>
    <message id="hotspotOff">
        <source>Off</source>
        <translation>ปิด</translation>
    </message>
    <message id="hotspotOffOnNetwork">
        <source>Off while the Wi-Fi is on “%s”</source>
        <translation>ปิดอยู่ขณะที่ Wi-Fi เชื่อมต่อกับ “%s”</translation>
    </message>
    <message id="hotspotStart">
        <source>Start</source>
        <translation>เริ่ม</translation>
    </message>
    <message id="hotspotStartButton">
        <source>Start hotspot</source>
        <translation>เริ่มฮอตสปอต</translation>
    </message>
    <message id="hotspotLeaveNetworkPrompt">
        <source>Starting the hotspot takes this PC off the Wi-Fi network “%s” until the hotspot stops. Start it now?</source>
        <translation>การเริ่มฮอตสปอตจะทำให้พีซีเครื่องนี้ออกจากเครือข่าย Wi-Fi “%s” จนกว่าฮอตสปอตจะหยุด ต้องการเริ่มตอนนี้หรือไม่</translation>
    </message>
    <message id="hostSettingsSectionYou">
        <source>You</source>
        <translation>โปรไฟล์</translation>
    </message>
    <message id="hostSettingsSectionReceiving">
        <source>Receiving</source>
        <translation>การรับ</translation>
    </message>
    <message id="hostSettingsSectionPrivacy">
        <source>Privacy</source>
        <translation>ความเป็นส่วนตัว</translation>
    </message>
    <message id="hostSettingsStatistics">
        <source>Send anonymous usage statistics</source>
        <translation>ส่งสถิติการใช้งานแบบไม่ระบุตัวตน</translation>
    </message>
    <message id="hostSettingsStatisticsNote">
        <source>Counts of connections and transfers go to the maker of Zelvo. Turning this off deletes what was collected.</source>
        <translation>จำนวนการเชื่อมต่อและการโอนจะถูกส่งไปยังผู้พัฒนา Zelvo การปิดตัวเลือกนี้จะลบข้อมูลที่เก็บรวบรวมไว้</translation>
    </message>
    <message id="hostFeedbackWhere">
        <source>Your text and e-mail address go to the maker of Zelvo with the usage statistics.</source>
        <translation>ข้อความและที่อยู่อีเมลของคุณจะถูกส่งไปยังผู้พัฒนา Zelvo พร้อมกับสถิติการใช้งาน</translation>
    </message>
    <message id="hostFeedbackOff">
        <source>Feedback travels with the usage statistics, which are off or not set up, so Zelvo cannot send it. Copy your text and reach the maker through their website:</source>
        <translation>ความคิดเห็นจะถูกส่งไปพร้อมกับสถิติการใช้งาน ซึ่งปิดอยู่หรือยังไม่ได้ตั้งค่า Zelvo จึงส่งไม่ได้ โปรดคัดลอกข้อความของคุณแล้วติดต่อผู้พัฒนาผ่านเว็บไซต์:</translation>
    </message>
    <message id="hostFeedbackOpenWebsite">
        <source>Open website</source>
        <translation>เปิดเว็บไซต์</translation>
    </message>
    <message id="hostFeedbackCopy">
        <source>Copy text</source>
        <translation>คัดลอกข้อความ</translation>
    </message>
    <message id="scanPCConnect_By_Address">
        <source>Connect by address</source>
        <translation>เชื่อมต่อด้วยที่อยู่</translation>
    </message>
    <message id="scanPCAddress_Prompt">
        <source>Enter the IPv4 address of the other device, for example 192.168.1.20. Add a colon and the port if it does not use 55283.</source>
        <translation>ป้อนที่อยู่ IPv4 ของอุปกรณ์อีกเครื่อง เช่น 192.168.1.20 หากอุปกรณ์ไม่ได้ใช้พอร์ต 55283 ให้เติมเครื่องหมายทวิภาคและหมายเลขพอร์ต</translation>
    </message>
    <message id="scanPCAddress_Invalid">
        <source>This is not an address Zelvo can connect to. Type four numbers from 0 to 255 separated by dots, for example 192.168.1.20.</source>
        <translation>Zelvo เชื่อมต่อกับที่อยู่นี้ไม่ได้ โปรดพิมพ์ตัวเลข 0 ถึง 255 จำนวนสี่ชุดคั่นด้วยจุด เช่น 192.168.1.20</translation>
    </message>
    <message id="scanPCAddress_Bad_Port">
        <source>The port must be a number from 1 to 65535.</source>
        <translation>พอร์ตต้องเป็นตัวเลขตั้งแต่ 1 ถึง 65535</translation>
    </message>
    <message id="scanPCAddress_Connect">
        <source>Connect</source>
        <translation>เชื่อมต่อ</translation>
    </message>
    <message id="hotspotOffSharing">
        <source>Off until you allow it to share this PC's connection</source>
        <translation>ปิดอยู่จนกว่าคุณจะอนุญาตให้แชร์การเชื่อมต่อของพีซีเครื่องนี้</translation>
    </message>
    <message id="hotspotSharingPrompt">
        <source>Phones and computers that join this PC's hotspot can also reach the networks this PC is on, and the internet through it. Anyone who knows how Zelvo names its hotspots can work out the password. Start the hotspot anyway?</source>
        <translation>โทรศัพท์และคอมพิวเตอร์ที่เข้าร่วมฮอตสปอตของพีซีเครื่องนี้จะเข้าถึงเครือข่ายที่พีซีเครื่องนี้เชื่อมต่ออยู่ และอินเทอร์เน็ตผ่านพีซีเครื่องนี้ได้ด้วย ใครก็ตามที่รู้วิธีตั้งชื่อฮอตสปอตของ Zelvo จะสามารถหารหัสผ่านได้ ต้องการเริ่มฮอตสปอตต่อหรือไม่</translation>
    </message>
    <message id="desktopTrayReady">
        <source>Zelvo is ready</source>
        <translation>Zelvo พร้อมแล้ว</translation>
    </message>
    <message id="desktopTrayConnected">
        <source>Connected to %s</source>
        <translation>เชื่อมต่อกับ %s</translation>
    </message>
    <message id="desktopTrayReceiving">
        <source>Receiving files: %s</source>
        <translation>กำลังรับไฟล์: %s</translation>
    </message>
    <message id="desktopTrayOpen">
        <source>Open Zelvo</source>
        <translation>เปิด Zelvo</translation>
    </message>
    <message id="desktopTrayOpenReceived">
        <source>Open received files</source>
        <translation>เปิดไฟล์ที่ได้รับ</translation>
    </message>
    <message id="desktopNotifyReceived">
        <source>Files received</source>
        <translation>ได้รับไฟล์แล้ว</translation>
    </message>
    <message id="desktopNotifyFileCount">
        <source>Files: %s</source>
        <translation>ไฟล์: %s</translation>
    </message>
    <message id="desktopNotifyFailed">
        <source>A transfer failed</source>
        <translation>การโอนล้มเหลว</translation>
    </message>
    <message id="hostSettingsSectionDesktop">
        <source>Desktop</source>
        <translation>เดสก์ท็อป</translation>
    </message>
    <message id="hostSettingsKeepRunning">
        <source>Keep Zelvo running when the window is closed</source>
        <translation>ให้ Zelvo ทำงานต่อเมื่อปิดหน้าต่าง</translation>
    </message>
    <message id="hostSettingsNoTray">
        <source>This desktop has no tray, so closing the window quits Zelvo.</source>
        <translation>เดสก์ท็อปนี้ไม่มีถาดระบบ การปิดหน้าต่างจึงเป็นการออกจาก Zelvo</translation>
    </message>
    <message id="hostSettingsStartAtLogin">
        <source>Start Zelvo when I log in</source>
        <translation>เริ่ม Zelvo เมื่อฉันเข้าสู่ระบบ</translation>
    </message>
    <message id="hostSettingsNotifications">
        <source>Show desktop notifications</source>
        <translation>แสดงการแจ้งเตือนบนเดสก์ท็อป</translation>
    </message>
</context>
</TS>
