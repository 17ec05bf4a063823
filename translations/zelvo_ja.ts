<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name></name>
    <message id="commonAppName">
        <source>Zelvo</source>
        <translation>Zelvo</translation>
    </message>
    <message id="connectedDragFiles">
        <source>Drag and drop files here to send.</source>
        <translation>ここにファイルをドラッグ＆ドロップして送信します。</translation>
    </message>
    <message id="connectedFiles">
        <source>Files</source>
        <translation>ファイル</translation>
    </message>
    <message id="connectedHistory">
        <source>History</source>
        <translation>履歴</translation>
    </message>
    <message id="connectedPictures">
        <source>Pictures</source>
        <translation>画像</translation>
    </message>
    <message id="connectedSendToPhone">
        <source>Send to phone</source>
        <translation>スマートフォンに送信</translation>
    </message>
    <message id="dialogAccept">
        <source>Accept</source>
        <translation>許可</translation>
    </message>
    <message id="dialogAcceptThisDevice">
        <source>Set it as a trusted device, no need to remind me again.</source>
        <translation>信頼済みデバイスに設定し、今後は確認しない。</translation>
    </message>
    <message id="dialogAppUpgradePrompt">
        <source>A new version of %s is available, Upgrade now? (Installation will be proceed at next run if click cancel)</source>
        <translation>%s の新しいバージョンがあります。今すぐアップグレードしますか？（キャンセルした場合は、次回起動時にインストールされます）</translation>
    </message>
    <message id="dialogAppUpgradeTitle">
        <source>Upgrade %s</source>
        <translation>%s のアップグレード</translation>
    </message>
    <message id="dialogCancel">
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message id="dialogDecline">
        <source>Decline</source>
        <translation>拒否</translation>
    </message>
    <message id="dialogOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="dialogExitPrompt">
        <source>Do you want to disconnect and exit?</source>
        <translation>接続を切断して終了しますか？</translation>
    </message>
    <message id="dialogExitPromptPC">
        <source>Disconnect from %s?</source>
        <translation>%s との接続を切断しますか？</translation>
    </message>
    <message id="dialogHistoryReceiveTitle">
        <source>Receive from %s, Time: %s</source>
        <translation>%s から受信、時刻: %s</translation>
    </message>
    <message id="dialogHistorySendTitle">
        <source>Send to %s, Time: %s</source>
        <translation>%s へ送信、時刻: %s</translation>
    </message>
    <message id="dialogPeerRequestMessage">
        <source>Would you accept %s's connection request?</source>
        <translation>%s からの接続リクエストを許可しますか？</translation>
    </message>
    <message id="myPhonePageOtherFoundDevices">
        <source>Other found devices:</source>
        <translation>その他の検出されたデバイス:</translation>
    </message>
    <message id="scanPCBack">
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message id="scanPCCancel_Zip_Send">
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message id="scanPCClick_To_Open_NCPA">
        <source>Click here to open 'Network Connection</source>
        <translation>ここをクリックして「ネットワーク接続」を開く</translation>
    </message>
    <message id="scanPCConnPC">
        <source>Connect to PC</source>
        <translation>PC に接続</translation>
    </message>
    <message id="scanPCConnecting_Text">
        <source>Connecting to %s</source>
        <translation>%s に接続しています</translation>
    </message>
    <message id="scanPCGet_Mobile">
        <source>Get Mobile Client</source>
        <translation>モバイルアプリを入手</translation>
    </message>
    <message id="scanPCGuide_Content1">
        <source>Any file format can be shared</source>
        <translation>あらゆる形式のファイルを共有できます</translation>
    </message>
    <message id="scanPCGuide_Content2">
        <source>Remote View · PPT Control · Backup · Play To</source>
        <translation>リモートビュー · PPT 操作 · バックアップ · 他のデバイスで再生</translation>
    </message>
    <message id="scanPCGuide_Skip">
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message id="scanPCGuide_Start">
        <source>Try now</source>
        <translation>今すぐ試す</translation>
    </message>
    <message id="scanPCGuide_Title1">
        <source>TRANSFER FILES VIA ZELVO</source>
        <translation>ZELVO でファイルを転送</translation>
    </message>
    <message id="scanPCGuide_Title2">
        <source>MORE FEATURES PROVIDED</source>
        <translation>さらに多彩な機能</translation>
    </message>
    <message id="scanPCGuide_Title3">
        <source>CROSS PLATFORM</source>
        <translation>クロスプラットフォーム</translation>
    </message>
    <message id="scanPCHotspot_Connect_Retry">
        <source>Time out, Please retry</source>
        <translation>タイムアウトしました。もう一度お試しください。</translation>
    </message>
    <message id="scanPCHotspot_Name">
        <source>Hotspot name:</source>
        <translation>ホットスポット名:</translation>
    </message>
    <message id="scanPCHotspot_PassWord">
        <source>Password:</source>
        <translation>パスワード:</translation>
    </message>
    <message id="scanPCInput_hotspot">
        <source>Enter hotspot password :</source>
        <translation>ホットスポットのパスワードを入力:</translation>
    </message>
    <message id="scanPCOk">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="scanPCRetry">
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message id="scanPCRev_File">
        <source>File received</source>
        <translation>ファイルを受信しました</translation>
    </message>
    <message id="scanPCSearch_Hotspot">
        <source>Search Hotspot of Mobile</source>
        <translation>スマートフォンのホットスポットを検索</translation>
    </message>
    <message id="scanPCSearched_Devices">
        <source>Searched Devices</source>
        <translation>検出されたデバイス</translation>
    </message>
    <message id="scanPCShow_QR">
        <source>Show QR Code</source>
        <translation>QR コードを表示</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Rea1">
        <source>Reason 1: WLAN is disabled</source>
        <translation>原因 1: WLAN が無効になっています</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Rea2">
        <source>Reason 2: This PC have no 'wireless network card</source>
        <translation>原因 2: この PC にはワイヤレス ネットワーク アダプターがありません</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol">
        <source>Solution: </source>
        <translation>解決方法: </translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol_1">
        <source>Right click the disabled WLAN and choose to enable it. Restart Zelvo for PC and retry.</source>
        <translation>無効になっている WLAN を右クリックして有効にしてください。その後 Zelvo for PC を再起動して、もう一度お試しください。</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol_2">
        <source>Please make sure your phone and PC are in the same network.</source>
        <translation>スマートフォンと PC が同じネットワークに接続されていることを確認してください。</translation>
    </message>
    <message id="scanPCTipsPackage">
        <source>Files packaged, connect to transfer ...</source>
        <translation>ファイルの準備ができました。接続すると転送されます...</translation>
    </message>
    <message id="scanPCTips_ConnPC2">
        <source>1. Open Zelvo on another PC</source>
        <translation>1. もう一方の PC で Zelvo を開きます</translation>
    </message>
    <message id="scanPCTips_ConnPC3">
        <source>2. Click the searched avatar to connect</source>
        <translation>2. 検出されたアバターをクリックして接続します</translation>
    </message>
    <message id="scanPCTips_ConnPC4">
        <source>Requirement : Both PCs are either in the same LAN ( including WiFi ) or hotspot created by another PC.</source>
        <translation>条件: 両方の PC が同じ LAN（Wi-Fi を含む）に接続しているか、もう一方の PC が作成したホットスポットに接続していること。</translation>
    </message>
    <message id="scanPCTips_Find2">
        <source>Find the password in main page on another PC</source>
        <translation>パスワードはもう一方の PC のメイン画面に表示されています</translation>
    </message>
    <message id="scanPCTips_Hotspot1">
        <source>Open [ Connect to PC ] on another device</source>
        <translation>もう一方のデバイスで［PC に接続］を開きます</translation>
    </message>
    <message id="scanPCTips_Hotspot_waiting">
        <source>Waiting to be connected …</source>
        <translation>接続を待っています…</translation>
    </message>
    <message id="scanPCTips_Initialization_failed">
        <source>Initialization failed</source>
        <translation>初期化に失敗しました</translation>
    </message>
    <message id="scanPCTips_Initializing">
        <source>Initializing ...</source>
        <translation>初期化しています...</translation>
    </message>
    <message id="scanPCTips_Scan1">
        <source>Scan QR Code to Connect</source>
        <translation>QR コードをスキャンして接続</translation>
    </message>
    <message id="scanPCTips_Scan2">
        <source>1. Tap [ Scan QR Code ] in [ Connect to PC ] on mobile</source>
        <translation>1. スマートフォンで［PC に接続］の［QR コードをスキャン］をタップします</translation>
    </message>
    <message id="scanPCTips_Scan3">
        <source>2. Align QR code within frame on phone to scan</source>
        <translation>2. スマートフォンの枠内に QR コードを合わせてスキャンします</translation>
    </message>
    <message id="scanPCTips_Search1">
        <source>Search Hotspot of Mobile</source>
        <translation>スマートフォンのホットスポットを検索</translation>
    </message>
    <message id="scanPCTips_Search2">
        <source>1. Tap [ PC Search Mobile ] in [ Connect to PC ] on mobile and wait</source>
        <translation>1. スマートフォンで［PC に接続］の［PC からスマホを検索］をタップして待ちます</translation>
    </message>
    <message id="scanPCTips_hotspot_not_sup">
        <source>Hotspot creation not supported</source>
        <translation>ホットスポットの作成はサポートされていません</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips1">
        <source>For iOS or WP device, before scanning please:</source>
        <translation>iOS または WP デバイスの場合、スキャンする前に:</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips2">
        <source>Join the same network with PC</source>
        <translation>PC と同じネットワークに接続します</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips3">
        <source>Or join the hotspot created by PC :</source>
        <translation>または PC が作成したホットスポットに接続します:</translation>
    </message>
    <message id="settingDisconnect">
        <source>Disconnect</source>
        <translation>切断</translation>
    </message>
    <message id="STRID_MENU_OPEN">
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message id="STRID_MENU_OPENLOCATION">
        <source>Show in folder</source>
        <translation>フォルダーに表示</translation>
    </message>
    <message id="STRID_MENU_DELETE">
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message id="hostMenu">
        <source>Menu</source>
        <translation>メニュー</translation>
    </message>
    <message id="hostMenuSettings">
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message id="hostMenuConnectPC">
        <source>Connect to PC</source>
        <translation>PC に接続</translation>
    </message>
    <message id="hostMenuCheckUpdates">
        <source>Check for updates</source>
        <translation>アップデートを確認</translation>
    </message>
    <message id="hostMenuFeedback">
        <source>Feedback</source>
        <translation>フィードバック</translation>
    </message>
    <message id="hostMenuAbout">
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message id="hostMenuQuit">
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message id="hostSettingsTitle">
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message id="hostSettingsUserName">
        <source>User name</source>
        <translation>ユーザー名</translation>
    </message>
    <message id="hostSettingsAvatar">
        <source>Avatar</source>
        <translation>アバター</translation>
    </message>
    <message id="hostSettingsLanguage">
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message id="hostSettingsLanguageSystem">
        <source>System default</source>
        <translation>システムの既定</translation>
    </message>
    <message id="hostSettingsReceiveFolder">
        <source>Receive folder</source>
        <translation>受信フォルダー</translation>
    </message>
    <message id="hostSettingsBrowse">
        <source>Browse…</source>
        <translation>参照…</translation>
    </message>
    <message id="hostSettingsTrustedDevices">
        <source>Trusted devices</source>
        <translation>信頼済みデバイス</translation>
    </message>
    <message id="hostSettingsRemove">
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message id="hostSettingsNoTrusted">
        <source>No trusted devices yet</source>
        <translation>信頼済みデバイスはまだありません</translation>
    </message>
    <message id="hostSettingsChooseFolder">
        <source>Choose the receive folder</source>
        <translation>受信フォルダーを選択</translation>
    </message>
    <message id="hostFeedbackTitle">
        <source>Feedback</source>
        <translation>フィードバック</translation>
    </message>
    <message id="hostFeedbackText">
        <source>What went wrong, or what would you like?</source>
        <translation>どんな問題がありましたか？ご要望もお聞かせください。</translation>
    </message>
    <message id="hostFeedbackEmail">
        <source>E-mail (optional)</source>
        <translation>メールアドレス（任意）</translation>
    </message>
    <message id="hostFeedbackSend">
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message id="hostFeedbackThanks">
        <source>Thank you for your feedback.</source>
        <translation>フィードバックをお寄せいただきありがとうございます。</translation>
    </message>
    <message id="hostAboutTitle">
        <source>About %s</source>
        <translation>%s について</translation>
    </message>
    <message id="hostAboutVersion">
        <source>Version %s</source>
        <translation>バージョン %s</translation>
    </message>
    <message id="hostAboutText">
        <source>Move files between this PC and phones or other PCs.</source>
        <translation>この PC とスマートフォンや他の PC との間でファイルをやり取りします。</translation>
    </message>
    <message id="hostFileDialogTitle">
        <source>Choose files to send</source>
        <translation>送信するファイルを選択</translation>
    </message>
    <message id="hostAllFiles">
        <source>All Files</source>
        <translation>すべてのファイル</translation>
    </message>
    <message id="hostMinimize">
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message id="hostClose">
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message id="hostInputHint">
        <source>Enter text</source>
        <translation>テキストを入力</translation>
    </message>
    <message id="hostAlreadyRunning">
        <source>%s is already running.</source>
        <translation>%s はすでに実行中です。</translation>
    </message>
    <message id="hotspotOff">
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message id="hotspotOffOnNetwork">
        <source>Off while the Wi-Fi is on “%s”</source>
        <translation>Wi-Fi が「%s」に接続中のためオフ</translation>
    </message>
    <message id="hotspotStart">
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message id="hotspotStartButton">
        <source>Start hotspot</source>
        <translation>ホットスポットを開始</translation>
    </message>
    <message id="hotspotLeaveNetworkPrompt">
        <source>Starting the hotspot takes this PC off the Wi-Fi network “%s” until the hotspot stops. Start it now?</source>
        <translation>ホットスポットを開始すると、ホットスポットを停止するまでこの PC は Wi-Fi ネットワーク「%s」から切断されます。今すぐ開始しますか?</translation>
    </message>
    <message id="hostSettingsSectionYou">
        <source>You</source>
        <translation>プロフィール</translation>
    </message>
    <message id="hostSettingsSectionReceiving">
        <source>Receiving</source>
        <translation>受信</translation>
    </message>
    <message id="hostSettingsSectionPrivacy">
        <source>Privacy</source>
        <translation>プライバシー</translation>
    </message>
    <message id="hostSettingsStatistics">
        <source>Send anonymous usage statistics</source>
        <translation>匿名の使用統計を送信する</translation>
    </message>
    <message id="hostSettingsStatisticsNote">
        <source>Counts of connections and transfers go to the maker of Zelvo. Turning this off deletes what was collected.</source>
        <translation>接続数と転送数が Zelvo の開発元に送信されます。オフにすると、収集済みのデータは削除されます。</translation>
    </message>
    <message id="hostFeedbackWhere">
        <source>Your text and e-mail address go to the maker of Zelvo with the usage statistics.</source>
        <translation>入力したテキストとメールアドレスは、使用統計と一緒に Zelvo の開発元に送信されます。</translation>
    </message>
    <message id="hostFeedbackOff">
        <source>Feedback travels with the usage statistics, which are off or not set up, so Zelvo cannot send it. Copy your text and reach the maker through their website:</source>
        <translation>フィードバックは使用統計と一緒に送信されますが、使用統計がオフか未設定のため、Zelvo から送信できません。テキストをコピーし、開発元のウェブサイトからご連絡ください:</translation>
    </message>
    <message id="hostFeedbackOpenWebsite">
        <source>Open website</source>
        <translation>ウェブサイトを開く</translation>
    </message>
    <message id="hostFeedbackCopy">
        <source>Copy text</source>
        <translation>テキストをコピー</translation>
    </message>
    <message id="scanPCConnect_By_Address">
        <source>Connect by address</source>
        <translation>アドレスで接続</translation>
    </message>
    <message id="scanPCAddress_Prompt">
        <source>Enter the IPv4 address of the other device, for example 192.168.1.20. Add a colon and the port if it does not use 55283.</source>
        <translation>相手のデバイスの IPv4 アドレスを入力してください (例: 192.168.1.20)。ポートが 55283 以外の場合は、コロンに続けてポート番号を入力します。</translation>
    </message>
    <message id="scanPCAddress_Invalid">
        <source>This is not an address Zelvo can connect to. Type four numbers from 0 to 255 separated by dots, for example 192.168.1.20.</source>
        <translation>このアドレスには Zelvo から接続できません。0～255 の数字 4 つをドットで区切って入力してください (例: 192.168.1.20)。</translation>
    </message>
    <message id="scanPCAddress_Bad_Port">
        <source>The port must be a number from 1 to 65535.</source>
        <translation>ポートは 1～65535 の数字で指定してください。</translation>
    </message>
    <message id="scanPCAddress_Connect">
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message id="hotspotOffSharing">
        <source>Off until you allow it to share this PC's connection</source>
        <translation>この PC の接続の共有を許可するまでオフ</translation>
    </message>
    <message id="hotspotSharingPrompt">
        <source>Phones and computers that join this PC's hotspot can also reach the networks this PC is on, and the internet through it. Anyone who knows how Zelvo names its hotspots can work out the password. Start the hotspot anyway?</source>
        <translation>この PC のホットスポットに接続したスマートフォンやコンピューターは、この PC が接続しているネットワークや、この PC 経由でインターネットにもアクセスできます。Zelvo のホットスポットの命名方法を知っている人なら誰でもパスワードを推測できます。それでもホットスポットを開始しますか?</translation>
    </message>
    <message id="desktopTrayReady">
        <source>Zelvo is ready</source>
        <translation>Zelvo の準備ができました</translation>
    </message>
    <message id="desktopTrayConnected">
        <source>Connected to %s</source>
        <translation>%s に接続中</translation>
    </message>
    <message id="desktopTrayReceiving">
        <source>Receiving files: %s</source>
        <translation>ファイルを受信中: %s</translation>
    </message>
    <message id="desktopTrayOpen">
        <source>Open Zelvo</source>
        <translation>Zelvo を開く</translation>
    </message>
    <message id="desktopTrayOpenReceived">
        <source>Open received files</source>
        <translation>受信したファイルを開く</translation>
    </message>
    <message id="desktopNotifyReceived">
        <source>Files received</source>
        <translation>ファイルを受信しました</translation>
    </message>
    <message id="desktopNotifyFileCount">
        <source>Files: %s</source>
        <translation>ファイル: %s</translation>
    </message>
    <message id="desktopNotifyFailed">
        <source>A transfer failed</source>
        <translation>転送に失敗しました</translation>
    </message>
    <message id="hostSettingsSectionDesktop">
        <source>Desktop</source>
        <translation>デスクトップ</translation>
    </message>
    <message id="hostSettingsKeepRunning">
        <source>Keep Zelvo running when the window is closed</source>
        <translation>ウィンドウを閉じても Zelvo を実行し続ける</translation>
    </message>
    <message id="hostSettingsNoTray">
        <source>This desktop has no tray, so closing the window quits Zelvo.</source>
        <translation>このデスクトップにはシステムトレイがないため、ウィンドウを閉じると Zelvo は終了します。</translation>
    </message>
    <message id="hostSettingsStartAtLogin">
        <source>Start Zelvo when I log in</source>
        <translation>ログイン時に Zelvo を起動する</translation>
    </message>
    <message id="hostSettingsNotifications">
        <source>Show desktop notifications</source>
        <translation>デスクトップ通知を表示する</translation>
    </message>
</context>
</TS>
