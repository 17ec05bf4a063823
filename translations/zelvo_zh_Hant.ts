<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant" sourcelanguage="en">
<context>
    <name></name>
    <message id="connectedDragFiles">
        <source>Drag and drop files here to send.</source>
        <translation>將檔案拖放到這裡即可傳送。</translation>
    </message>
    <message id="connectedFiles">
        <source>Files</source>
        <translation>檔案</translation>
    </message>
    <message id="connectedHistory">
        <source>History</source>
        <translation>歷史記錄</translation>
    </message>
    <message id="connectedPictures">
        <source>Pictures</source>
        <translation>圖片</translation>
    </message>
    <message id="connectedSendToPhone">
        <source>Send to phone</source>
        <translation>傳送到手機</translation>
    </message>
    <message id="dialogAcceptThisDevice">
        <source>Set it as a trusted device, no need to remind me again.</source>
        <translation>設為信任的裝置，不再提醒。</translation>
    </message>
    <message id="dialogAppUpgradePrompt">
        <source>A new version of %s is available, Upgrade now? (Installation will be proceed at next run if click cancel)</source>
        <translation>%s 有新版本可用，要立即更新嗎？（若按「取消」，將在下次啟動時安裝）</translation>
    </message>
    <message id="dialogAppUpgradeTitle">
        <source>Upgrade %s</source>
        <translation>更新 %s</translation>
    </message>
    <message id="dialogDecline">
        <source>Decline</source>
        <translation>拒絕</translation>
    </message>
    <message id="dialogOK">
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message id="dialogExitPrompt">
        <source>Do you want to disconnect and exit?</source>
        <translation>要中斷連線並結束嗎？</translation>
    </message>
    <message id="dialogExitPromptPC">
        <source>Disconnect from %s?</source>
        <translation>要中斷與 %s 的連線嗎？</translation>
    </message>
    <message id="dialogHistoryReceiveTitle">
        <source>Receive from %s, Time: %s</source>
        <translation>接收自 %s，時間：%s</translation>
    </message>
    <message id="dialogHistorySendTitle">
        <source>Send to %s, Time: %s</source>
        <translation>傳送到 %s，時間：%s</translation>
    </message>
    <message id="dialogPeerRequestMessage">
        <source>Would you accept %s's connection request?</source>
        <translation>要接受 %s 的連線要求嗎？</translation>
    </message>
    <message id="myPhonePageOtherFoundDevices">
        <source>Other found devices:</source>
        <translation>找到的其他裝置：</translation>
    </message>
    <message id="scanPCClick_To_Open_NCPA">
        <source>Click here to open 'Network Connection</source>
        <translation>按一下這裡開啟「網路連線」</translation>
    </message>
    <message id="scanPCConnPC">
        <source>Connect to PC</source>
        <translation>連線到電腦</translation>
    </message>
    <message id="scanPCConnecting_Text">
        <source>Connecting to %s</source>
        <translation>正在連線到 %s</translation>
    </message>
    <message id="scanPCGet_Mobile">
        <source>Get Mobile Client</source>
        <translation>取得手機版</translation>
    </message>
    <message id="scanPCGuide_Content1">
        <source>Any file format can be shared</source>
        <translation>任何格式的檔案都能分享</translation>
    </message>
    <message id="scanPCGuide_Content2">
        <source>Remote View · PPT Control · Backup · Play To</source>
        <translation>遠端檢視 · PPT 控制 · 備份 · 投放播放</translation>
    </message>
    <message id="scanPCGuide_Skip">
        <source>Skip</source>
        <translation>略過</translation>
    </message>
    <message id="scanPCGuide_Start">
        <source>Try now</source>
        <translation>立即體驗</translation>
    </message>
    <message id="scanPCGuide_Title1">
        <source>TRANSFER FILES VIA ZELVO</source>
        <translation>用 ZELVO 傳檔案</translation>
    </message>
    <message id="scanPCHotspot_Connect_Retry">
        <source>Time out, Please retry</source>
        <translation>連線逾時，請重試</translation>
    </message>
    <message id="scanPCHotspot_Name">
        <source>Hotspot name:</source>
        <translation>熱點名稱：</translation>
    </message>
    <message id="scanPCHotspot_PassWord">
        <source>Password:</source>
        <translation>密碼：</translation>
    </message>
    <message id="scanPCInput_hotspot">
        <source>Enter hotspot password :</source>
        <translation>請輸入熱點密碼：</translation>
    </message>
    <message id="scanPCOk">
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message id="scanPCRetry">
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message id="scanPCRev_File">
        <source>File received</source>
        <translation>已接收檔案</translation>
    </message>
    <message id="scanPCSearch_Hotspot">
        <source>Search Hotspot of Mobile</source>
        <translation>搜尋手機熱點</translation>
    </message>
    <message id="scanPCSearched_Devices">
        <source>Searched Devices</source>
        <translation>搜尋到的裝置</translation>
    </message>
    <message id="scanPCShow_QR">
        <source>Show QR Code</source>
        <translation>顯示 QR 碼</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Rea1">
        <source>Reason 1: WLAN is disabled</source>
        <translation>原因 1：WLAN 已停用</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Rea2">
        <source>Reason 2: This PC have no 'wireless network card</source>
        <translation>原因 2：這台電腦沒有無線網路卡</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol">
        <source>Solution: </source>
        <translation>解決方法：</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol_1">
        <source>Right click the disabled WLAN and choose to enable it. Restart Zelvo for PC and retry.</source>
        <translation>在已停用的 WLAN 上按右鍵，選擇啟用。然後重新啟動 Zelvo 電腦版並重試。</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol_2">
        <source>Please make sure your phone and PC are in the same network.</source>
        <translation>請確認手機和電腦位於同一個網路。</translation>
    </message>
    <message id="scanPCTipsPackage">
        <source>Files packaged, connect to transfer ...</source>
        <translation>檔案已封裝，連線後即可傳輸...</translation>
    </message>
    <message id="scanPCTips_ConnPC2">
        <source>1. Open Zelvo on another PC</source>
        <translation>1. 在另一台電腦上開啟 Zelvo</translation>
    </message>
    <message id="scanPCTips_ConnPC3">
        <source>2. Click the searched avatar to connect</source>
        <translation>2. 按一下搜尋到的頭像進行連線</translation>
    </message>
    <message id="scanPCTips_ConnPC4">
        <source>Requirement : Both PCs are either in the same LAN ( including WiFi ) or hotspot created by another PC.</source>
        <translation>需求：兩台電腦位於同一個區域網路（包括 Wi-Fi），或連上另一台電腦建立的熱點。</translation>
    </message>
    <message id="scanPCTips_Find2">
        <source>Find the password in main page on another PC</source>
        <translation>密碼顯示在另一台電腦的主頁面上</translation>
    </message>
    <message id="scanPCTips_Hotspot1">
        <source>Open [ Connect to PC ] on another device</source>
        <translation>在另一台裝置上開啟 [ 連線到電腦 ]</translation>
    </message>
    <message id="scanPCTips_Hotspot_waiting">
        <source>Waiting to be connected …</source>
        <translation>等待連線…</translation>
    </message>
    <message id="scanPCTips_Initialization_failed">
        <source>Initialization failed</source>
        <translation>初始化失敗</translation>
    </message>
    <message id="scanPCTips_Scan1">
        <source>Scan QR Code to Connect</source>
        <translation>掃描 QR 碼即可連線</translation>
    </message>
    <message id="scanPCTips_Scan2">
        <source>1. Tap [ Scan QR Code ] in [ Connect to PC ] on mobile</source>
        <translation>1. 在手機上點選 [ 連線到電腦 ] 中的 [ 掃描 QR 碼 ]</translation>
    </message>
    <message id="scanPCTips_Scan3">
        <source>2. Align QR code within frame on phone to scan</source>
        <translation>2. 將 QR 碼對準手機上的掃描框即可掃描</translation>
    </message>
    <message id="scanPCTips_Search1">
        <source>Search Hotspot of Mobile</source>
        <translation>搜尋手機熱點</translation>
    </message>
    <message id="scanPCTips_Search2">
        <source>1. Tap [ PC Search Mobile ] in [ Connect to PC ] on mobile and wait</source>
        <translation>1. 在手機上點選 [ 連線到電腦 ] 中的 [ 電腦搜尋手機 ] 並等候</translation>
    </message>
    <message id="scanPCTips_hotspot_not_sup">
        <source>Hotspot creation not supported</source>
        <translation>不支援建立熱點</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips1">
        <source>For iOS or WP device, before scanning please:</source>
        <translation>iOS 或 WP 裝置在掃描前，請先：</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips2">
        <source>Join the same network with PC</source>
        <translation>連上與電腦相同的網路</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips3">
        <source>Or join the hotspot created by PC :</source>
        <translation>或連上電腦建立的熱點：</translation>
    </message>
    <message id="settingDisconnect">
        <source>Disconnect</source>
        <translation>中斷連線</translation>
    </message>
    <message id="STRID_MENU_OPEN">
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message id="STRID_MENU_OPENLOCATION">
        <source>Show in folder</source>
        <translation>在資料夾中顯示</translation>
    </message>
    <message id="STRID_MENU_DELETE">
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message id="hostMenu">
        <source>Menu</source>
        <translation>選單</translation>
    </message>
    <message id="hostMenuSettings">
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message id="hostMenuConnectPC">
        <source>Connect to PC</source>
        <translation>連線到電腦</translation>
    </message>
    <message id="hostMenuCheckUpdates">
        <source>Check for updates</source>
        <translation>檢查更新</translation>
    </message>
    <message id="hostMenuFeedback">
        <source>Feedback</source>
        <translation>意見回饋</translation>
    </message>
    <message id="hostMenuAbout">
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message id="hostMenuQuit">
        <source>Quit</source>
        <translation>結束</translation>
    </message>
    <message id="hostSettingsTitle">
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message id="hostSettingsUserName">
        <source>User name</source>
        <translation>使用者名稱</translation>
    </message>
    <message id="hostSettingsAvatar">
        <source>Avatar</source>
        <translation>頭像</translation>
    </message>
    <message id="hostSettingsLanguage">
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message id="hostSettingsLanguageSystem">
        <source>System default</source>
        <translation>系統預設</translation>
    </message>
    <message id="hostSettingsReceiveFolder">
        <source>Receive folder</source>
        <translation>接收資料夾</translation>
    </message>
    <message id="hostSettingsBrowse">
        <source>Browse…</source>
        <translation>瀏覽…</translation>
    </message>
    <message id="hostSettingsTrustedDevices">
        <source>Trusted devices</source>
        <translation>信任的裝置</translation>
    </message>
    <message id="hostSettingsNoTrusted">
        <source>No trusted devices yet</source>
        <translation>尚無信任的裝置</translation>
    </message>
    <message id="hostSettingsChooseFolder">
        <source>Choose the receive folder</source>
        <translation>選擇接收資料夾</translation>
    </message>
    <message id="hostFeedbackTitle">
        <source>Feedback</source>
        <translation>意見回饋</translation>
    </message>
    <message id="hostFeedbackText">
        <source>What went wrong, or what would you like?</source>
        <translation>遇到了什麼問題，或希望新增什麼功能？</translation>
    </message>
    <message id="hostFeedbackEmail">
        <source>E-mail (optional)</source>
        <translation>電子郵件（選填）</translation>
    </message>
    <message id="hostFeedbackSend">
        <source>Send</source>
        <translation>傳送</translation>
    </message>
    <message id="hostFeedbackThanks">
        <source>Thank you for your feedback.</source>
        <translation>感謝你的意見回饋。</translation>
    </message>
    <message id="hostAboutTitle">
        <source>About %s</source>
        <translation>關於 %s</translation>
    </message>
    <message id="hostAboutText">
        <source>Move files between this PC and phones or other PCs.</source>
        <translation>在這台電腦與手機或其他電腦之間傳輸檔案。</translation>
    </message>
    <message id="hostFileDialogTitle">
        <source>Choose files to send</source>
        <translation>選擇要傳送的檔案</translation>
    </message>
    <message id="hostAllFiles">
        <source>All Files</source>
        <translation>所有檔案</translation>
    </message>
    <message id="hostClose">
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message id="hostInputHint">
        <source>Enter text</source>
        <translation>請輸入文字</translation>
    </message>
    <message id="hostAlreadyRunning">
        <source>%s is already running.</source>
        <translation>%s 已在執行中。</translation>
    </message>
    <message id="hotspotOff">
        <source>Off</source>
        <translation>已關閉</translation>
    </message>
    <message id="hotspotOffOnNetwork">
        <source>Off while the Wi-Fi is on “%s”</source>
        <translation>Wi-Fi 已連線至「%s」，熱點未開啟</translation>
    </message>
    <message id="hotspotStart">
        <source>Start</source>
        <translation>開啟</translation>
    </message>
    <message id="hotspotStartButton">
        <source>Start hotspot</source>
        <translation>開啟熱點</translation>
    </message>
    <message id="hotspotLeaveNetworkPrompt">
        <source>Starting the hotspot takes this PC off the Wi-Fi network “%s” until the hotspot stops. Start it now?</source>
        <translation>開啟熱點後，這台電腦會中斷 Wi-Fi 網路「%s」的連線，直到熱點關閉。要現在開啟嗎？</translation>
    </message>
    <message id="hostSettingsSectionYou">
        <source>You</source>
        <translation>個人資料</translation>
    </message>
    <message id="hostSettingsSectionReceiving">
        <source>Receiving</source>
        <translation>接收</translation>
    </message>
    <message id="hostSettingsSectionPrivacy">
        <source>Privacy</source>
        <translation>隱私權</translation>
    </message>
    <message id="hostSettingsStatistics">
        <source>Send anonymous usage statistics</source>
        <translation>傳送匿名使用統計資料</translation>
    </message>
    <message id="hostSettingsStatisticsNote">
        <source>Counts of connections and transfers go to the maker of Zelvo. Turning this off deletes what was collected.</source>
        <translation>連線和傳輸的次數會傳送給 Zelvo 的開發者。關閉此選項會刪除已收集的資料。</translation>
    </message>
    <message id="hostFeedbackWhere">
        <source>Your text and e-mail address go to the maker of Zelvo with the usage statistics.</source>
        <translation>你的文字和電子郵件地址會隨使用統計資料一起傳送給 Zelvo 的開發者。</translation>
    </message>
    <message id="hostFeedbackOff">
        <source>Feedback travels with the usage statistics, which are off or not set up, so Zelvo cannot send it. Copy your text and reach the maker through their website:</source>
        <translation>意見回饋會隨使用統計資料一起傳送，但使用統計資料已關閉或尚未設定，因此 Zelvo 無法傳送。請複製你的文字，並透過開發者的網站與其聯絡：</translation>
    </message>
    <message id="hostFeedbackOpenWebsite">
        <source>Open website</source>
        <translation>開啟網站</translation>
    </message>
    <message id="hostFeedbackCopy">
        <source>Copy text</source>
        <translation>複製文字</translation>
    </message>
    <message id="scanPCConnect_By_Address">
        <source>Connect by address</source>
        <translation>依位址連線</translation>
    </message>
    <message id="scanPCAddress_Prompt">
        <source>Enter the IPv4 address of the other device, for example 192.168.1.20. Add a colon and the port if it does not use 55283.</source>
        <translation>輸入另一台裝置的 IPv4 位址，例如 192.168.1.20。如果它不是使用 55283 連接埠，請加上冒號和連接埠號碼。</translation>
    </message>
    <message id="scanPCAddress_Invalid">
        <source>This is not an address Zelvo can connect to. Type four numbers from 0 to 255 separated by dots, for example 192.168.1.20.</source>
        <translation>Zelvo 無法連線到此位址。請輸入四個 0 到 255 之間的數字，以點分隔，例如 192.168.1.20。</translation>
    </message>
    <message id="scanPCAddress_Bad_Port">
        <source>The port must be a number from 1 to 65535.</source>
        <translation>連接埠必須是 1 到 65535 之間的數字。</translation>
    </message>
    <message id="scanPCAddress_Connect">
        <source>Connect</source>
        <translation>連線</translation>
    </message>
    <message id="hotspotOffSharing">
        <source>Off until you allow it to share this PC's connection</source>
        <translation>未開啟，需先允許分享這台電腦的網路連線</translation>
    </message>
    <message id="hotspotSharingPrompt">
        <source>Phones and computers that join this PC's hotspot can also reach the networks this PC is on, and the internet through it. Anyone who knows how Zelvo names its hotspots can work out the password. Start the hotspot anyway?</source>
        <translation>加入這台電腦熱點的手機和電腦，也能存取這台電腦所連線的網路，並透過它連上網際網路。任何了解 Zelvo 熱點命名方式的人都能推算出密碼。仍要開啟熱點嗎？</translation>
    </message>
    <message id="desktopTrayReady">
        <source>Zelvo is ready</source>
        <translation>Zelvo 已就緒</translation>
    </message>
    <message id="desktopTrayConnected">
        <source>Connected to %s</source>
        <translation>已連線到 %s</translation>
    </message>
    <message id="desktopTrayReceiving">
        <source>Receiving files: %s</source>
        <translation>正在接收檔案：%s</translation>
    </message>
    <message id="desktopTrayOpen">
        <source>Open Zelvo</source>
        <translation>開啟 Zelvo</translation>
    </message>
    <message id="desktopTrayOpenReceived">
        <source>Open received files</source>
        <translation>開啟已接收的檔案</translation>
    </message>
    <message id="desktopNotifyReceived">
        <source>Files received</source>
        <translation>檔案已接收</translation>
    </message>
    <message id="desktopNotifyFileCount">
        <source>Files: %s</source>
        <translation>檔案：%s</translation>
    </message>
    <message id="desktopNotifyFailed">
        <source>A transfer failed</source>
        <translation>傳輸失敗</translation>
    </message>
    <message id="hostSettingsSectionDesktop">
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
    <message id="hostSettingsKeepRunning">
        <source>Keep Zelvo running when the window is closed</source>
        <translation>關閉視窗後讓 Zelvo 繼續執行</translation>
    </message>
    <message id="hostSettingsNoTray">
        <source>This desktop has no tray, so closing the window quits Zelvo.</source>
        <translation>此桌面沒有系統匣，因此關閉視窗會結束 Zelvo。</translation>
    </message>
    <message id="hostSettingsStartAtLogin">
        <source>Start Zelvo when I log in</source>
        <translation>登入時啟動 Zelvo</translation>
    </message>
    <message id="hostSettingsNotifications">
        <source>Show desktop notifications</source>
        <translation>顯示桌面通知</translation>
    </message>
</context>
</TS>
