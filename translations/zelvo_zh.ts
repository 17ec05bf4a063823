<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh" sourcelanguage="en">
<context>
    <name></name>
    <message id="commonAppName">
        <source>Zelvo</source>
        <translation>Zelvo</translation>
    </message>
    <message id="connectedDragFiles">
        <source>Drag and drop files here to send.</source>
        <translation>将文件拖放到此处即可发送。</translation>
    </message>
    <message id="connectedFiles">
        <source>Files</source>
        <translation>文件</translation>
    </message>
    <message id="connectedHistory">
        <source>History</source>
        <translation>历史记录</translation>
    </message>
    <message id="connectedPictures">
        <source>Pictures</source>
        <translation>图片</translation>
    </message>
    <message id="connectedSendToPhone">
        <source>Send to phone</source>
        <translation>发送到手机</translation>
    </message>
    <message id="dialogAccept">
        <source>Accept</source>
        <translation>接受</translation>
    </message>
    <message id="dialogAcceptThisDevice">
        <source>Set it as a trusted device, no need to remind me again.</source>
        <translation>设为受信任设备，不再提醒。</translation>
    </message>
    <message id="dialogAppUpgradePrompt">
        <source>A new version of %s is available, Upgrade now? (Installation will be proceed at next run if click cancel)</source>
        <translation>%s 有新版本可用，是否立即升级？（如点击“取消”，将在下次启动时安装）</translation>
    </message>
    <message id="dialogAppUpgradeTitle">
        <source>Upgrade %s</source>
        <translation>升级 %s</translation>
    </message>
    <message id="dialogCancel">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="dialogDecline">
        <source>Decline</source>
        <translation>拒绝</translation>
    </message>
    <message id="dialogOK">
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message id="dialogExitPrompt">
        <source>Do you want to disconnect and exit?</source>
        <translation>是否断开连接并退出？</translation>
    </message>
    <message id="dialogExitPromptPC">
        <source>Disconnect from %s?</source>
        <translation>是否断开与 %s 的连接？</translation>
    </message>
    <message id="dialogHistoryReceiveTitle">
        <source>Receive from %s, Time: %s</source>
        <translation>接收自 %s，时间：%s</translation>
    </message>
    <message id="dialogHistorySendTitle">
        <source>Send to %s, Time: %s</source>
        <translation>发送到 %s，时间：%s</translation>
    </message>
    <message id="dialogPeerRequestMessage">
        <source>Would you accept %s's connection request?</source>
        <translation>是否接受 %s 的连接请求？</translation>
    </message>
    <message id="myPhonePageOtherFoundDevices">
        <source>Other found devices:</source>
        <translation>发现的其他设备：</translation>
    </message>
    <message id="scanPCBack">
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message id="scanPCCancel_Zip_Send">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="scanPCClick_To_Open_NCPA">
        <source>Click here to open 'Network Connection</source>
        <translation>点击此处打开“网络连接”</translation>
    </message>
    <message id="scanPCConnPC">
        <source>Connect to PC</source>
        <translation>连接电脑</translation>
    </message>
    <message id="scanPCConnecting_Text">
        <source>Connecting to %s</source>
        <translation>正在连接 %s</translation>
    </message>
    <message id="scanPCGet_Mobile">
        <source>Get Mobile Client</source>
        <translation>获取手机客户端</translation>
    </message>
    <message id="scanPCGuide_Content1">
        <source>Any file format can be shared</source>
        <translation>任意格式的文件都能分享</translation>
    </message>
    <message id="scanPCGuide_Content2">
        <source>Remote View · PPT Control · Backup · Play To</source>
        <translation>远程查看 · PPT 控制 · 备份 · 投屏播放</translation>
    </message>
    <message id="scanPCGuide_Skip">
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message id="scanPCGuide_Start">
        <source>Try now</source>
        <translation>立即体验</translation>
    </message>
    <message id="scanPCGuide_Title1">
        <source>TRANSFER FILES VIA ZELVO</source>
        <translation>用 ZELVO 传文件</translation>
    </message>
    <message id="scanPCGuide_Title2">
        <source>MORE FEATURES PROVIDED</source>
        <translation>更多功能</translation>
    </message>
    <message id="scanPCGuide_Title3">
        <source>CROSS PLATFORM</source>
        <translation>跨平台</translation>
    </message>
    <message id="scanPCHotspot_Connect_Retry">
        <source>Time out, Please retry</source>
        <translation>连接超时，请重试</translation>
    </message>
    <message id="scanPCHotspot_Name">
        <source>Hotspot name:</source>
        <translation>热点名称：</translation>
    </message>
    <message id="scanPCHotspot_PassWord">
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message id="scanPCInput_hotspot">
        <source>Enter hotspot password :</source>
        <translation>请输入热点密码：</translation>
    </message>
    <message id="scanPCOk">
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message id="scanPCRetry">
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message id="scanPCRev_File">
        <source>File received</source>
        <translation>已接收文件</translation>
    </message>
    <message id="scanPCSearch_Hotspot">
        <source>Search Hotspot of Mobile</source>
        <translation>搜索手机热点</translation>
    </message>
    <message id="scanPCSearched_Devices">
        <source>Searched Devices</source>
        <translation>搜索到的设备</translation>
    </message>
    <message id="scanPCShow_QR">
        <source>Show QR Code</source>
        <translation>显示二维码</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Rea1">
        <source>Reason 1: WLAN is disabled</source>
        <translation>原因 1：WLAN 已禁用</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Rea2">
        <source>Reason 2: This PC have no 'wireless network card</source>
        <translation>原因 2：这台电脑没有无线网卡</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol">
        <source>Solution: </source>
        <translation>解决方法：</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol_1">
        <source>Right click the disabled WLAN and choose to enable it. Restart Zelvo for PC and retry.</source>
        <translation>右键点击已禁用的 WLAN，选择启用。然后重新启动 Zelvo 电脑版并重试。</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol_2">
        <source>Please make sure your phone and PC are in the same network.</source>
        <translation>请确保手机和电脑在同一网络中。</translation>
    </message>
    <message id="scanPCTipsPackage">
        <source>Files packaged, connect to transfer ...</source>
        <translation>文件已打包，连接后即可传输...</translation>
    </message>
    <message id="scanPCTips_ConnPC2">
        <source>1. Open Zelvo on another PC</source>
        <translation>1. 在另一台电脑上打开 Zelvo</translation>
    </message>
    <message id="scanPCTips_ConnPC3">
        <source>2. Click the searched avatar to connect</source>
        <translation>2. 点击搜索到的头像进行连接</translation>
    </message>
    <message id="scanPCTips_ConnPC4">
        <source>Requirement : Both PCs are either in the same LAN ( including WiFi ) or hotspot created by another PC.</source>
        <translation>要求：两台电脑处于同一局域网（包括 Wi-Fi）中，或连接到另一台电脑创建的热点。</translation>
    </message>
    <message id="scanPCTips_Find2">
        <source>Find the password in main page on another PC</source>
        <translation>密码可在另一台电脑的主页面上找到</translation>
    </message>
    <message id="scanPCTips_Hotspot1">
        <source>Open [ Connect to PC ] on another device</source>
        <translation>在另一台设备上打开 [ 连接电脑 ]</translation>
    </message>
    <message id="scanPCTips_Hotspot_waiting">
        <source>Waiting to be connected …</source>
        <translation>等待连接…</translation>
    </message>
    <message id="scanPCTips_Initialization_failed">
        <source>Initialization failed</source>
        <translation>初始化失败</translation>
    </message>
    <message id="scanPCTips_Initializing">
        <source>Initializing ...</source>
        <translation>正在初始化...</translation>
    </message>
    <message id="scanPCTips_Scan1">
        <source>Scan QR Code to Connect</source>
        <translation>扫描二维码连接</translation>
    </message>
    <message id="scanPCTips_Scan2">
        <source>1. Tap [ Scan QR Code ] in [ Connect to PC ] on mobile</source>
        <translation>1. 在手机上点击 [ 连接电脑 ] 中的 [ 扫描二维码 ]</translation>
    </message>
    <message id="scanPCTips_Scan3">
        <source>2. Align QR code within frame on phone to scan</source>
        <translation>2. 将二维码对准手机上的取景框即可扫描</translation>
    </message>
    <message id="scanPCTips_Search1">
        <source>Search Hotspot of Mobile</source>
        <translation>搜索手机热点</translation>
    </message>
    <message id="scanPCTips_Search2">
        <source>1. Tap [ PC Search Mobile ] in [ Connect to PC ] on mobile and wait</source>
        <translation>1. 在手机上点击 [ 连接电脑 ] 中的 [ 电脑搜索手机 ] 并等待</translation>
    </message>
    <message id="scanPCTips_hotspot_not_sup">
        <source>Hotspot creation not supported</source>
        <translation>不支持创建热点</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips1">
        <source>For iOS or WP device, before scanning please:</source>
        <translation>iOS 或 WP 设备扫描前，请先：</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips2">
        <source>Join the same network with PC</source>
        <translation>与电脑连接同一网络</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips3">
        <source>Or join the hotspot created by PC :</source>
        <translation>或连接电脑创建的热点：</translation>
    </message>
    <message id="settingDisconnect">
        <source>Disconnect</source>
        <translation>断开连接</translation>
    </message>
    <message id="STRID_MENU_OPEN">
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message id="STRID_MENU_OPENLOCATION">
        <source>Show in folder</source>
        <translation>在文件夹中显示</translation>
    </message>
    <message id="STRID_MENU_DELETE">
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message id="hostMenu">
        <source>Menu</source>
        <translation>菜单</translation>
    </message>
    <message id="hostMenuSettings">
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message id="hostMenuConnectPC">
        <source>Connect to PC</source>
        <translation>连接电脑</translation>
    </message>
    <message id="hostMenuCheckUpdates">
        <source>Check for updates</source>
        <translation>检查更新</translation>
    </message>
    <message id="hostMenuFeedback">
        <source>Feedback</source>
        <translation>意见反馈</translation>
    </message>
    <message id="hostMenuAbout">
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message id="hostMenuQuit">
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message id="hostSettingsTitle">
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message id="hostSettingsUserName">
        <source>User name</source>
        <translation>用户名</translation>
    </message>
    <message id="hostSettingsAvatar">
        <source>Avatar</source>
        <translation>头像</translation>
    </message>
    <message id="hostSettingsLanguage">
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message id="hostSettingsLanguageSystem">
        <source>System default</source>
        <translation>跟随系统</translation>
    </message>
    <message id="hostSettingsReceiveFolder">
        <source>Receive folder</source>
        <translation>接收文件夹</translation>
    </message>
    <message id="hostSettingsBrowse">
        <source>Browse…</source>
        <translation>浏览…</translation>
    </message>
    <message id="hostSettingsTrustedDevices">
        <source>Trusted devices</source>
        <translation>受信任的设备</translation>
    </message>
    <message id="hostSettingsRemove">
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message id="hostSettingsNoTrusted">
        <source>No trusted devices yet</source>
        <translation>暂无受信任的设备</translation>
    </message>
    <message id="hostSettingsChooseFolder">
        <source>Choose the receive folder</source>
        <translation>选择接收文件夹</translation>
    </message>
    <message id="hostFeedbackTitle">
        <source>Feedback</source>
        <translation>意见反馈</translation>
    </message>
    <message id="hostFeedbackText">
        <source>What went wrong, or what would you like?</source>
        <translation>遇到了什么问题，或者希望增加什么功能？</translation>
    </message>
    <message id="hostFeedbackEmail">
        <source>E-mail (optional)</source>
        <translation>电子邮箱（选填）</translation>
    </message>
    <message id="hostFeedbackSend">
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message id="hostFeedbackThanks">
        <source>Thank you for your feedback.</source>
        <translation>感谢你的反馈。</translation>
    </message>
    <message id="hostAboutTitle">
        <source>About %s</source>
        <translation>关于 %s</translation>
    </message>
    <message id="hostAboutVersion">
        <source>Version %s</source>
        <translation>版本 %s</translation>
    </message>
    <message id="hostAboutText">
        <source>Move files between this PC and phones or other PCs.</source>
        <translation>在这台电脑与手机或其他电脑之间传输文件。</translation>
    </message>
    <message id="hostFileDialogTitle">
        <source>Choose files to send</source>
        <translation>选择要发送的文件</translation>
    </message>
    <message id="hostAllFiles">
        <source>All Files</source>
        <translation>所有文件</translation>
    </message>
    <message id="hostMinimize">
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message id="hostClose">
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message id="hostInputHint">
        <source>Enter text</source>
        <translation>请输入文本</translation>
    </message>
    <message id="hostAlreadyRunning">
        <source>%s is already running.</source>
        <translation>%s 已在运行。</translation>
    </message>
    <message id="hotspotOff">
        <source>Off</source>
        <translation>已关闭</translation>
    </message>
    <message id="hotspotOffOnNetwork">
        <source>Off while the Wi-Fi is on “%s”</source>
        <translation>Wi-Fi 已连接“%s”，热点未开启</translation>
    </message>
    <message id="hotspotStart">
        <source>Start</source>
        <translation>开启</translation>
    </message>
    <message id="hotspotStartButton">
        <source>Start hotspot</source>
        <translation>开启热点</translation>
    </message>
    <message id="hotspotLeaveNetworkPrompt">
        <source>Starting the hotspot takes this PC off the Wi-Fi network “%s” until the hotspot stops. Start it now?</source>
        <translation>开启热点后，这台电脑将断开 Wi-Fi 网络“%s”，直到热点关闭。现在开启吗？</translation>
    </message>
    <message id="hostSettingsSectionYou">
        <source>You</source>
        <translation>个人资料</translation>
    </message>
    <message id="hostSettingsSectionReceiving">
        <source>Receiving</source>
        <translation>接收</translation>
    </message>
    <message id="hostSettingsSectionPrivacy">
        <source>Privacy</source>
        <translation>隐私</translation>
    </message>
    <message id="hostSettingsStatistics">
        <source>Send anonymous usage statistics</source>
        <translation>发送匿名使用统计</translation>
    </message>
    <message id="hostSettingsStatisticsNote">
        <source>Counts of connections and transfers go to the maker of Zelvo. Turning this off deletes what was collected.</source>
        <translation>连接和传输的次数会发送给 Zelvo 的开发者。关闭此项会删除已收集的数据。</translation>
    </message>
    <message id="hostFeedbackWhere">
        <source>Your text and e-mail address go to the maker of Zelvo with the usage statistics.</source>
        <translation>你的文字和电子邮件地址会随使用统计一起发送给 Zelvo 的开发者。</translation>
    </message>
    <message id="hostFeedbackOff">
        <source>Feedback travels with the usage statistics, which are off or not set up, so Zelvo cannot send it. Copy your text and reach the maker through their website:</source>
        <translation>反馈会随使用统计一起发送，而使用统计已关闭或尚未设置，因此 Zelvo 无法发送。请复制你的文字，并通过开发者的网站与其联系：</translation>
    </message>
    <message id="hostFeedbackOpenWebsite">
        <source>Open website</source>
        <translation>打开网站</translation>
    </message>
    <message id="hostFeedbackCopy">
        <source>Copy text</source>
        <translation>复制文字</translation>
    </message>
    <message id="scanPCConnect_By_Address">
        <source>Connect by address</source>
        <translation>按地址连接</translation>
    </message>
    <message id="scanPCAddress_Prompt">
        <source>Enter the IPv4 address of the other device, for example 192.168.1.20. Add a colon and the port if it does not use 55283.</source>
        <translation>输入另一台设备的 IPv4 地址，例如 192.168.1.20。如果它不使用 55283 端口，请加上冒号和端口号。</translation>
    </message>
    <message id="scanPCAddress_Invalid">
        <source>This is not an address Zelvo can connect to. Type four numbers from 0 to 255 separated by dots, for example 192.168.1.20.</source>
        <translation>Zelvo 无法连接到此地址。请输入四个 0 到 255 之间的数字，用点分隔，例如 192.168.1.20。</translation>
    </message>
    <message id="scanPCAddress_Bad_Port">
        <source>The port must be a number from 1 to 65535.</source>
        <translation>端口必须是 1 到 65535 之间的数字。</translation>
    </message>
    <message id="scanPCAddress_Connect">
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message id="hotspotOffSharing">
        <source>Off until you allow it to share this PC's connection</source>
        <translation>未开启，需先允许共享这台电脑的网络连接</translation>
    </message>
    <message id="hotspotSharingPrompt">
        <source>Phones and computers that join this PC's hotspot can also reach the networks this PC is on, and the internet through it. Anyone who knows how Zelvo names its hotspots can work out the password. Start the hotspot anyway?</source>
        <translation>加入这台电脑热点的手机和电脑，也能访问这台电脑所连接的网络，并通过它访问互联网。任何了解 Zelvo 热点命名方式的人都能推算出密码。仍要开启热点吗？</translation>
    </message>
    <message id="desktopTrayReady">
        <source>Zelvo is ready</source>
        <translation>Zelvo 已就绪</translation>
    </message>
    <message id="desktopTrayConnected">
        <source>Connected to %s</source>
        <translation>已连接到 %s</translation>
    </message>
    <message id="desktopTrayReceiving">
        <source>Receiving files: %s</source>
        <translation>正在接收文件：%s</translation>
    </message>
    <message id="desktopTrayOpen">
        <source>Open Zelvo</source>
        <translation>打开 Zelvo</translation>
    </message>
    <message id="desktopTrayOpenReceived">
        <source>Open received files</source>
        <translation>打开已接收的文件</translation>
    </message>
    <message id="desktopNotifyReceived">
        <source>Files received</source>
        <translation>文件已接收</translation>
    </message>
    <message id="desktopNotifyFileCount">
        <source>Files: %s</source>
        <translation>文件：%s</translation>
    </message>
    <message id="desktopNotifyFailed">
        <source>A transfer failed</source>
        <translation>传输失败</translation>
    </message>
    <message id="hostSettingsSectionDesktop">
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
    <message id="hostSettingsKeepRunning">
        <source>Keep Zelvo running when the window is closed</source>
        <translation>关闭窗口后保持 Zelvo 运行</translation>
    </message>
    <message id="hostSettingsNoTray">
        <source>This desktop has no tray, so closing the window quits Zelvo.</source>
        <translation>此桌面没有系统托盘，因此关闭窗口会退出 Zelvo。</translation>
    </message>
    <message id="hostSettingsStartAtLogin">
        <source>Start Zelvo when I log in</source>
        <translation>登录时启动 Zelvo</translation>
    </message>
    <message id="hostSettingsNotifications">
        <source>Show desktop notifications</source>
        <translation>显示桌面通知</translation>
    </message>
</context>
</TS>
