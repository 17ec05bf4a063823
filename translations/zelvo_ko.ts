<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="commonAppName">
        <source>Zelvo</source>
        <translation>Zelvo</translation>
    </message>
    <message id="connectedDragFiles">
        <source>Drag and drop files here to send.</source>
        <translation>보낼 파일을 여기로 끌어다 놓으세요.</translation>
    </message>
    <message id="connectedFiles">
        <source>Files</source>
        <translation>파일</translation>
    </message>
    <message id="connectedHistory">
        <source>History</source>
        <translation>기록</translation>
    </message>
    <message id="connectedPictures">
        <source>Pictures</source>
        <translation>사진</translation>
    </message>
    <message id="connectedSendToPhone">
        <source>Send to phone</source>
        <translation>휴대폰으로 보내기</translation>
    </message>
    <message id="dialogAccept">
        <source>Accept</source>
        <translation>수락</translation>
    </message>
    <message id="dialogAcceptThisDevice">
        <source>Set it as a trusted device, no need to remind me again.</source>
        <translation>신뢰하는 기기로 설정하고 다시 묻지 않기</translation>
    </message>
    <message id="dialogAppUpgradePrompt">
        <source>A new version of %s is available, Upgrade now? (Installation will be proceed at next run if click cancel)</source>
        <translation>%s의 새 버전을 사용할 수 있습니다. 지금 업그레이드할까요? (취소를 누르면 다음 실행 시 설치됩니다.)</translation>
    </message>
    <message id="dialogAppUpgradeTitle">
        <source>Upgrade %s</source>
        <translation>%s 업그레이드</translation>
    </message>
    <message id="dialogCancel">
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message id="dialogDecline">
        <source>Decline</source>
        <translation>거절</translation>
    </message>
    <message id="dialogOK">
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message id="dialogExitPrompt">
        <source>Do you want to disconnect and exit?</source>
        <translation>연결을 끊고 종료할까요?</translation>
    </message>
    <message id="dialogExitPromptPC">
        <source>Disconnect from %s?</source>
        <translation>%s와(과)의 연결을 끊을까요?</translation>
    </message>
    <message id="dialogHistoryReceiveTitle">
        <source>Receive from %s, Time: %s</source>
        <translation>%s에서 받음, 시간: %s</translation>
    </message>
    <message id="dialogHistorySendTitle">
        <source>Send to %s, Time: %s</source>
        <translation>%s(으)로 보냄, 시간: %s</translation>
    </message>
    <message id="dialogPeerRequestMessage">
        <source>Would you accept %s's connection request?</source>
        <translation>%s의 연결 요청을 수락할까요?</translation>
    </message>
    <message id="myPhonePageOtherFoundDevices">
        <source>Other found devices:</source>
        <translation>발견된 다른 기기:</translation>
    </message>
    <message id="scanPCBack">
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message id="scanPCCancel_Zip_Send">
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message id="scanPCClick_To_Open_NCPA">
        <source>Click here to open 'Network Connection</source>
        <translation>여기를 클릭하여 '네트워크 연결' 열기</translation>
    </message>
    <message id="scanPCConnPC">
        <source>Connect to PC</source>
        <translation>PC에 연결</translation>
    </message>
    <message id="scanPCConnecting_Text">
        <source>Connecting to %s</source>
        <translation>%s에 연결하는 중</translation>
    </message>
    <message id="scanPCGet_Mobile">
        <source>Get Mobile Client</source>
        <translation>모바일 앱 받기</translation>
    </message>
    <message id="scanPCGuide_Content1">
        <source>Any file format can be shared</source>
        <translation>모든 형식의 파일을 공유할 수 있습니다</translation>
    </message>
    <message id="scanPCGuide_Content2">
        <source>Remote View · PPT Control · Backup · Play To</source>
        <translation>원격 보기 · PPT 제어 · 백업 · 다른 기기에서 재생</translation>
    </message>
    <message id="scanPCGuide_Skip">
        <source>Skip</source>
        <translation>건너뛰기</translation>
    </message>
    <message id="scanPCGuide_Start">
        <source>Try now</source>
        <translation>지금 사용해 보기</translation>
    </message>
    <message id="scanPCGuide_Title1">
        <source>TRANSFER FILES VIA ZELVO</source>
        <translation>ZELVO로 파일 전송</translation>
    </message>
    <message id="scanPCGuide_Title2">
        <source>MORE FEATURES PROVIDED</source>
        <translation>더 많은 기능</translation>
    </message>
    <message id="scanPCGuide_Title3">
        <source>CROSS PLATFORM</source>
        <translation>크로스 플랫폼</translation>
    </message>
    <message id="scanPCHotspot_Connect_Retry">
        <source>Time out, Please retry</source>
        <translation>시간이 초과되었습니다. 다시 시도하세요.</translation>
    </message>
    <message id="scanPCHotspot_Name">
        <source>Hotspot name:</source>
        <translation>핫스팟 이름:</translation>
    </message>
    <message id="scanPCHotspot_PassWord">
        <source>Password:</source>
        <translation>비밀번호:</translation>
    </message>
    <message id="scanPCInput_hotspot">
        <source>Enter hotspot password :</source>
        <translation>핫스팟 비밀번호 입력:</translation>
    </message>
    <message id="scanPCOk">
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message id="scanPCRetry">
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message id="scanPCRev_File">
        <source>File received</source>
        <translation>파일을 받았습니다</translation>
    </message>
    <message id="scanPCSearch_Hotspot">
        <source>Search Hotspot of Mobile</source>
        <translation>휴대폰 핫스팟 검색</translation>
    </message>
    <message id="scanPCSearched_Devices">
        <source>Searched Devices</source>
        <translation>발견된 기기</translation>
    </message>
    <message id="scanPCShow_QR">
        <source>Show QR Code</source>
        <translation>QR 코드 표시</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Rea1">
        <source>Reason 1: WLAN is disabled</source>
        <translation>원인 1: WLAN이 사용 중지되어 있습니다</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Rea2">
        <source>Reason 2: This PC have no 'wireless network card</source>
        <translation>원인 2: 이 PC에 무선 네트워크 카드가 없습니다</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol">
        <source>Solution: </source>
        <translation>해결 방법: </translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol_1">
        <source>Right click the disabled WLAN and choose to enable it. Restart Zelvo for PC and retry.</source>
        <translation>사용 중지된 WLAN을 마우스 오른쪽 버튼으로 클릭하고 사용을 선택하세요. 그런 다음 PC용 Zelvo를 다시 시작하고 다시 시도하세요.</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol_2">
        <source>Please make sure your phone and PC are in the same network.</source>
        <translation>휴대폰과 PC가 같은 네트워크에 연결되어 있는지 확인하세요.</translation>
    </message>
    <message id="scanPCTipsPackage">
        <source>Files packaged, connect to transfer ...</source>
        <translation>파일이 준비되었습니다. 연결하면 전송됩니다...</translation>
    </message>
    <message id="scanPCTips_ConnPC2">
        <source>1. Open Zelvo on another PC</source>
        <translation>1. 다른 PC에서 Zelvo를 엽니다</translation>
    </message>
    <message id="scanPCTips_ConnPC3">
        <source>2. Click the searched avatar to connect</source>
        <translation>2. 발견된 아바타를 클릭하여 연결합니다</translation>
    </message>
    <message id="scanPCTips_ConnPC4">
        <source>Requirement : Both PCs are either in the same LAN ( including WiFi ) or hotspot created by another PC.</source>
        <translation>요구 사항: 두 PC가 같은 LAN(Wi-Fi 포함)에 있거나 다른 PC가 만든 핫스팟에 연결되어 있어야 합니다.</translation>
    </message>
    <message id="scanPCTips_Find2">
        <source>Find the password in main page on another PC</source>
        <translation>비밀번호는 다른 PC의 메인 화면에서 확인할 수 있습니다</translation>
    </message>
    <message id="scanPCTips_Hotspot1">
        <source>Open [ Connect to PC ] on another device</source>
        <translation>다른 기기에서 [ PC에 연결 ]을 엽니다</translation>
    </message>
    <message id="scanPCTips_Hotspot_waiting">
        <source>Waiting to be connected …</source>
        <translation>연결 대기 중…</translation>
    </message>
    <message id="scanPCTips_Initialization_failed">
        <source>Initialization failed</source>
        <translation>초기화 실패</translation>
    </message>
    <message id="scanPCTips_Initializing">
        <source>Initializing ...</source>
        <translation>초기화하는 중...</translation>
    </message>
    <message id="scanPCTips_Scan1">
        <source>Scan QR Code to Connect</source>
        <translation>QR 코드를 스캔하여 연결</translation>
    </message>
    <message id="scanPCTips_Scan2">
        <source>1. Tap [ Scan QR Code ] in [ Connect to PC ] on mobile</source>
        <translation>1. 휴대폰의 [ PC에 연결 ]에서 [ QR 코드 스캔 ]을 탭합니다</translation>
    </message>
    <message id="scanPCTips_Scan3">
        <source>2. Align QR code within frame on phone to scan</source>
        <translation>2. 휴대폰 화면의 프레임 안에 QR 코드를 맞춰 스캔합니다</translation>
    </message>
    <message id="scanPCTips_Search1">
        <source>Search Hotspot of Mobile</source>
        <translation>휴대폰 핫스팟 검색</translation>
    </message>
    <message id="scanPCTips_Search2">
        <source>1. Tap [ PC Search Mobile ] in [ Connect to PC ] on mobile and wait</source>
        <translation>1. 휴대폰의 [ PC에 연결 ]에서 [ PC가 휴대폰 검색 ]을 탭하고 기다립니다</translation>
    </message>
    <message id="scanPCTips_hotspot_not_sup">
        <source>Hotspot creation not supported</source>
        <translation>핫스팟 만들기를 지원하지 않습니다</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips1">
        <source>For iOS or WP device, before scanning please:</source>
        <translation>iOS 또는 WP 기기는 스캔하기 전에 다음을 수행하세요:</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips2">
        <source>Join the same network with PC</source>
        <translation>PC와 같은 네트워크에 연결</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips3">
        <source>Or join the hotspot created by PC :</source>
        <translation>또는 PC가 만든 핫스팟에 연결:</translation>
    </message>
    <message id="settingDisconnect">
        <source>Disconnect</source>
        <translation>연결 끊기</translation>
    </message>
    <message id="STRID_MENU_OPEN">
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message id="STRID_MENU_OPENLOCATION">
        <source>Show in folder</source>
        <translation>폴더에서 보기</translation>
    </message>
    <message id="STRID_MENU_DELETE">
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message id="hostMenu">
        <source>Menu</source>
        <translation>메뉴</translation>
    </message>
    <message id="hostMenuSettings">
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message id="hostMenuConnectPC">
        <source>Connect to PC</source>
        <translation>PC에 연결</translation>
    </message>
    <message id="hostMenuCheckUpdates">
        <source>Check for updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message id="hostMenuFeedback">
        <source>Feedback</source>
        <translation>피드백</translation>
    </message>
    <message id="hostMenuAbout">
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message id="hostMenuQuit">
        <source>Quit</source>
        <translation>종료</translation>
    </message>
    <message id="hostSettingsTitle">
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message id="hostSettingsUserName">
        <source>User name</source>
        <translation>사용자 이름</translation>
    </message>
    <message id="hostSettingsAvatar">
        <source>Avatar</source>
        <translation>아바타</translation>
    </message>
    <message id="hostSettingsLanguage">
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message id="hostSettingsLanguageSystem">
        <source>System default</source>
        <translation>시스템 기본값</translation>
    </message>
    <message id="hostSettingsReceiveFolder">
        <source>Receive folder</source>
        <translation>받은 파일 폴더</translation>
    </message>
    <message id="hostSettingsBrowse">
        <source>Browse…</source>
        <translation>찾아보기…</translation>
    </message>
    <message id="hostSettingsTrustedDevices">
        <source>Trusted devices</source>
        <translation>신뢰하는 기기</translation>
    </message>
    <message id="hostSettingsRemove">
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message id="hostSettingsNoTrusted">
        <source>No trusted devices yet</source>
        <translation>아직 신뢰하는 기기가 없습니다</translation>
    </message>
    <message id="hostSettingsChooseFolder">
        <source>Choose the receive folder</source>
        <translation>받은 파일 폴더 선택</translation>
    </message>
    <message id="hostFeedbackTitle">
        <source>Feedback</source>
        <translation>피드백</translation>
    </message>
    <message id="hostFeedbackText">
        <source>What went wrong, or what would you like?</source>
        <translation>어떤 문제가 있었나요? 원하는 기능이 있나요?</translation>
    </message>
    <message id="hostFeedbackEmail">
        <source>E-mail (optional)</source>
        <translation>이메일(선택 사항)</translation>
    </message>
    <message id="hostFeedbackSend">
        <source>Send</source>
        <translation>보내기</translation>
    </message>
    <message id="hostFeedbackThanks">
        <source>Thank you for your feedback.</source>
        <translation>소중한 의견 감사합니다.</translation>
    </message>
    <message id="hostAboutTitle">
        <source>About %s</source>
        <translation>%s 정보</translation>
    </message>
    <message id="hostAboutVersion">
        <source>Version %s</source>
        <translation>버전 %s</translation>
    </message>
    <message id="hostAboutText">
        <source>Move files between this PC and phones or other PCs.</source>
        <translation>이 PC와 휴대폰 또는 다른 PC 간에 파일을 옮깁니다.</translation>
    </message>
    <message id="hostFileDialogTitle">
        <source>Choose files to send</source>
        <translation>보낼 파일 선택</translation>
    </message>
    <message id="hostAllFiles">
        <source>All Files</source>
        <translation>모든 파일</translation>
    </message>
    <message id="hostMinimize">
        <source>Minimize</source>
        <translation>최소화</translation>
    </message>
    <message id="hostClose">
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message id="hostInputHint">
        <source>Enter text</source>
        <translation>텍스트 입력</translation>
    </message>
    <message id="hostAlreadyRunning">
        <source>%s is already running.</source>
        <translation>%s이(가) 이미 실행 중입니다.</translation>
    </message>
    <message id="hotspotOff">
        <source>Off</source>
        <translation>꺼짐</translation>
    </message>
    <message id="hotspotOffOnNetwork">
        <source>Off while the Wi-Fi is on “%s”</source>
        <translation>Wi-Fi가 “%s”에 연결되어 있어 꺼짐</translation>
    </message>
    <message id="hotspotStart">
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message id="hotspotStartButton">
        <source>Start hotspot</source>
        <translation>핫스팟 시작</translation>
    </message>
    <message id="hotspotLeaveNetworkPrompt">
        <source>Starting the hotspot takes this PC off the Wi-Fi network “%s” until the hotspot stops. Start it now?</source>
        <translation>핫스팟을 시작하면 핫스팟을 중지할 때까지 이 PC가 Wi-Fi 네트워크 “%s”에서 연결 해제됩니다. 지금 시작하시겠습니까?</translation>
    </message>
    <message id="hostSettingsSectionYou">
        <source>You</source>
        <translation>프로필</translation>
    </message>
    <message id="hostSettingsSectionReceiving">
        <source>Receiving</source>
        <translation>받기</translation>
    </message>
    <message id="hostSettingsSectionPrivacy">
        <source>Privacy</source>
        <translation>개인정보 보호</translation>
    </message>
    <message id="hostSettingsStatistics">
        <source>Send anonymous usage statistics</source>
        <translation>익명 사용 통계 보내기</translation>
    </message>
    <message id="hostSettingsStatisticsNote">
        <source>Counts of connections and transfers go to the maker of Zelvo. Turning this off deletes what was collected.</source>
        <translation>연결 및 전송 횟수가 Zelvo 제작사로 전송됩니다. 이 옵션을 끄면 지금까지 수집된 내용이 삭제됩니다.</translation>
    </message>
    <message id="hostFeedbackWhere">
        <source>Your text and e-mail address go to the maker of Zelvo with the usage statistics.</source>
        <translation>입력한 텍스트와 이메일 주소는 사용 통계와 함께 Zelvo 제작사로 전송됩니다.</translation>
    </message>
    <message id="hostFeedbackOff">
        <source>Feedback travels with the usage statistics, which are off or not set up, so Zelvo cannot send it. Copy your text and reach the maker through their website:</source>
        <translation>피드백은 사용 통계와 함께 전송되는데, 사용 통계가 꺼져 있거나 설정되지 않아 Zelvo에서 보낼 수 없습니다. 텍스트를 복사한 후 제작사 웹사이트를 통해 연락하세요.</translation>
    </message>
    <message id="hostFeedbackOpenWebsite">
        <source>Open website</source>
        <translation>웹사이트 열기</translation>
    </message>
    <message id="hostFeedbackCopy">
        <source>Copy text</source>
        <translation>텍스트 복사</translation>
    </message>
    <message id="scanPCConnect_By_Address">
        <source>Connect by address</source>
        <translation>주소로 연결</translation>
    </message>
    <message id="scanPCAddress_Prompt">
        <source>Enter the IPv4 address of the other device, for example 192.168.1.20. Add a colon and the port if it does not use 55283.</source>
        <translation>다른 기기의 IPv4 주소를 입력하세요(예: 192.168.1.20). 55283 포트를 사용하지 않으면 콜론과 포트 번호를 덧붙이세요.</translation>
    </message>
    <message id="scanPCAddress_Invalid">
        <source>This is not an address Zelvo can connect to. Type four numbers from 0 to 255 separated by dots, for example 192.168.1.20.</source>
        <translation>Zelvo에서 연결할 수 없는 주소입니다. 0~255 사이의 숫자 네 개를 점으로 구분해 입력하세요(예: 192.168.1.20).</translation>
    </message>
    <message id="scanPCAddress_Bad_Port">
        <source>The port must be a number from 1 to 65535.</source>
        <translation>포트는 1~65535 사이의 숫자여야 합니다.</translation>
    </message>
    <message id="scanPCAddress_Connect">
        <source>Connect</source>
        <translation>연결</translation>
    </message>
    <message id="hotspotOffSharing">
        <source>Off until you allow it to share this PC's connection</source>
        <translation>이 PC의 연결 공유를 허용할 때까지 꺼짐</translation>
    </message>
    <message id="hotspotSharingPrompt">
        <source>Phones and computers that join this PC's hotspot can also reach the networks this PC is on, and the internet through it. Anyone who knows how Zelvo names its hotspots can work out the password. Start the hotspot anyway?</source>
        <translation>이 PC의 핫스팟에 연결한 휴대폰과 컴퓨터는 이 PC가 연결된 네트워크와 이 PC를 통한 인터넷에도 접근할 수 있습니다. Zelvo가 핫스팟 이름을 짓는 방식을 아는 사람은 누구나 암호를 알아낼 수 있습니다. 그래도 핫스팟을 시작하시겠습니까?</translation>
    </message>
    <message id="desktopTrayReady">
        <source>Zelvo is ready</source>
        <translation>Zelvo 준비 완료</translation>
    </message>
    <message id="desktopTrayConnected">
        <source>Connected to %s</source>
        <translation>%s에 연결됨</translation>
    </message>
    <message id="desktopTrayReceiving">
        <source>Receiving files: %s</source>
        <translation>파일 받는 중: %s</translation>
    </message>
    <message id="desktopTrayOpen">
        <source>Open Zelvo</source>
        <translation>Zelvo 열기</translation>
    </message>
    <message id="desktopTrayOpenReceived">
        <source>Open received files</source>
        <translation>받은 파일 열기</translation>
    </message>
    <message id="desktopNotifyReceived">
        <source>Files received</source>
        <translation>파일을 받았습니다</translation>
    </message>
    <message id="desktopNotifyFileCount">
        <source>Files: %s</source>
        <translation>파일: %s</translation>
    </message>
    <message id="desktopNotifyFailed">
        <source>A transfer failed</source>
        <translation>전송에 실패했습니다</translation>
    </message>
    <message id="hostSettingsSectionDesktop">
        <source>Desktop</source>
        <translation>데스크톱</translation>
    </message>
    <message id="hostSettingsKeepRunning">
        <source>Keep Zelvo running when the window is closed</source>
        <translation>창을 닫아도 Zelvo 계속 실행</translation>
    </message>
    <message id="hostSettingsNoTray">
        <source>This desktop has no tray, so closing the window quits Zelvo.</source>
        <translation>이 데스크톱에는 시스템 트레이가 없으므로 창을 닫으면 Zelvo가 종료됩니다.</translation>
    </message>
    <message id="hostSettingsStartAtLogin">
        <source>Start Zelvo when I log in</source>
        <translation>로그인할 때 Zelvo 시작</translation>
    </message>
    <message id="hostSettingsNotifications">
        <source>Show desktop notifications</source>
        <translation>데스크톱 알림 표시</translation>
    </message>
</context>
</TS>
