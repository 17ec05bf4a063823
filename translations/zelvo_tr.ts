<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name></name>
    <message id="commonAppName">
        <source>Zelvo</source>
        <translation>Zelvo</translation>
    </message>
    <message id="connectedDragFiles">
        <source>Drag and drop files here to send.</source>
        <translation>Göndermek için dosyaları buraya sürükleyip bırakın.</translation>
    </message>
    <message id="connectedFiles">
        <source>Files</source>
        <translation>Dosyalar</translation>
    </message>
    <message id="connectedHistory">
        <source>History</source>
        <translation>Geçmiş</translation>
    </message>
    <message id="connectedPictures">
        <source>Pictures</source>
        <translation>Resimler</translation>
    </message>
    <message id="connectedSendToPhone">
        <source>Send to phone</source>
        <translation>Telefona gönder</translation>
    </message>
    <message id="dialogAccept">
        <source>Accept</source>
        <translation>Kabul et</translation>
    </message>
    <message id="dialogAcceptThisDevice">
        <source>Set it as a trusted device, no need to remind me again.</source>
        <translation>Güvenilir cihaz olarak ayarla, bir daha sorma.</translation>
    </message>
    <message id="dialogAppUpgradePrompt">
        <source>A new version of %s is available, Upgrade now? (Installation will be proceed at next run if click cancel)</source>
        <translation>%s için yeni bir sürüm var. Şimdi güncellensin mi? (İptal'e tıklarsanız bir sonraki açılışta yüklenecek.)</translation>
    </message>
    <message id="dialogAppUpgradeTitle">
        <source>Upgrade %s</source>
        <translation>%s güncellemesi</translation>
    </message>
    <message id="dialogCancel">
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message id="dialogDecline">
        <source>Decline</source>
        <translation>Reddet</translation>
    </message>
    <message id="dialogOK">
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message id="dialogExitPrompt">
        <source>Do you want to disconnect and exit?</source>
        <translation>Bağlantıyı kesip çıkmak istiyor musunuz?</translation>
    </message>
    <message id="dialogExitPromptPC">
        <source>Disconnect from %s?</source>
        <translation>%s ile bağlantı kesilsin mi?</translation>
    </message>
    <message id="dialogHistoryReceiveTitle">
        <source>Receive from %s, Time: %s</source>
        <translation>Gönderen: %s, saat: %s</translation>
    </message>
    <message id="dialogHistorySendTitle">
        <source>Send to %s, Time: %s</source>
        <translation>Alıcı: %s, saat: %s</translation>
    </message>
    <message id="dialogPeerRequestMessage">
        <source>Would you accept %s's connection request?</source>
        <translation>%s bağlanmak istiyor. Kabul ediyor musunuz?</translation>
    </message>
    <message id="myPhonePageOtherFoundDevices">
        <source>Other found devices:</source>
        <translation>Bulunan diğer cihazlar:</translation>
    </message>
    <message id="scanPCBack">
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message id="scanPCCancel_Zip_Send">
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message id="scanPCClick_To_Open_NCPA">
        <source>Click here to open 'Network Connection</source>
        <translation>"Ağ Bağlantıları"nı açmak için buraya tıklayın</translation>
    </message>
    <message id="scanPCConnPC">
        <source>Connect to PC</source>
        <translation>Bilgisayara bağlan</translation>
    </message>
    <message id="scanPCConnecting_Text">
        <source>Connecting to %s</source>
        <translation>Bağlanılıyor: %s</translation>
    </message>
    <message id="scanPCGet_Mobile">
        <source>Get Mobile Client</source>
        <translation>Mobil uygulamayı edinin</translation>
    </message>
    <message id="scanPCGuide_Content1">
        <source>Any file format can be shared</source>
        <translation>Her biçimdeki dosyayı paylaşın</translation>
    </message>
    <message id="scanPCGuide_Content2">
        <source>Remote View · PPT Control · Backup · Play To</source>
        <translation>Uzaktan Görüntüleme · PPT Denetimi · Yedekleme · Şurada Oynat</translation>
    </message>
    <message id="scanPCGuide_Skip">
        <source>Skip</source>
        <translation>Atla</translation>
    </message>
    <message id="scanPCGuide_Start">
        <source>Try now</source>
        <translation>Hemen dene</translation>
    </message>
    <message id="scanPCGuide_Title1">
        <source>TRANSFER FILES VIA ZELVO</source>
        <translation>ZELVO İLE DOSYA AKTARIN</translation>
    </message>
    <message id="scanPCGuide_Title2">
        <source>MORE FEATURES PROVIDED</source>
        <translation>DAHA FAZLA ÖZELLİK</translation>
    </message>
    <message id="scanPCGuide_Title3">
        <source>CROSS PLATFORM</source>
        <translation>PLATFORMLAR ARASI</translation>
    </message>
    <message id="scanPCHotspot_Connect_Retry">
        <source>Time out, Please retry</source>
        <translation>Zaman aşımı. Lütfen yeniden deneyin.</translation>
    </message>
    <message id="scanPCHotspot_Name">
        <source>Hotspot name:</source>
        <translation>Erişim noktası adı:</translation>
    </message>
    <message id="scanPCHotspot_PassWord">
        <source>Password:</source>
        <translation>Parola:</translation>
    </message>
    <message id="scanPCInput_hotspot">
        <source>Enter hotspot password :</source>
        <translation>Erişim noktası parolasını girin:</translation>
    </message>
    <message id="scanPCOk">
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message id="scanPCRetry">
        <source>Retry</source>
        <translation>Yeniden dene</translation>
    </message>
    <message id="scanPCRev_File">
        <source>File received</source>
        <translation>Dosya alındı</translation>
    </message>
    <message id="scanPCSearch_Hotspot">
        <source>Search Hotspot of Mobile</source>
        <translation>Telefonun erişim noktasını ara</translation>
    </message>
    <message id="scanPCSearched_Devices">
        <source>Searched Devices</source>
        <translation>Bulunan cihazlar</translation>
    </message>
    <message id="scanPCShow_QR">
        <source>Show QR Code</source>
        <translation>QR kodunu göster</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Rea1">
        <source>Reason 1: WLAN is disabled</source>
        <translation>Neden 1: WLAN devre dışı</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Rea2">
        <source>Reason 2: This PC have no 'wireless network card</source>
        <translation>Neden 2: Bu bilgisayarda kablosuz ağ kartı yok</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol">
        <source>Solution: </source>
        <translation>Çözüm: </translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol_1">
        <source>Right click the disabled WLAN and choose to enable it. Restart Zelvo for PC and retry.</source>
        <translation>Devre dışı WLAN'a sağ tıklayıp etkinleştirmeyi seçin. Bilgisayar için Zelvo'yu yeniden başlatıp tekrar deneyin.</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol_2">
        <source>Please make sure your phone and PC are in the same network.</source>
        <translation>Telefonunuzun ve bilgisayarınızın aynı ağda olduğundan emin olun.</translation>
    </message>
    <message id="scanPCTipsPackage">
        <source>Files packaged, connect to transfer ...</source>
        <translation>Dosyalar hazır, aktarmak için bağlanın...</translation>
    </message>
    <message id="scanPCTips_ConnPC2">
        <source>1. Open Zelvo on another PC</source>
        <translation>1. Diğer bilgisayarda Zelvo'yu açın</translation>
    </message>
    <message id="scanPCTips_ConnPC3">
        <source>2. Click the searched avatar to connect</source>
        <translation>2. Bağlanmak için bulunan avatara tıklayın</translation>
    </message>
    <message id="scanPCTips_ConnPC4">
        <source>Requirement : Both PCs are either in the same LAN ( including WiFi ) or hotspot created by another PC.</source>
        <translation>Gereksinim: İki bilgisayar da aynı yerel ağda (Wi-Fi dahil) ya da diğer bilgisayarın oluşturduğu erişim noktasında olmalıdır.</translation>
    </message>
    <message id="scanPCTips_Find2">
        <source>Find the password in main page on another PC</source>
        <translation>Parola, diğer bilgisayarın ana sayfasında yazar</translation>
    </message>
    <message id="scanPCTips_Hotspot1">
        <source>Open [ Connect to PC ] on another device</source>
        <translation>Diğer cihazda [ Bilgisayara bağlan ] seçeneğini açın</translation>
    </message>
    <message id="scanPCTips_Hotspot_waiting">
        <source>Waiting to be connected …</source>
        <translation>Bağlantı bekleniyor…</translation>
    </message>
    <message id="scanPCTips_Initialization_failed">
        <source>Initialization failed</source>
        <translation>Başlatma başarısız oldu</translation>
    </message>
    <message id="scanPCTips_Initializing">
        <source>Initializing ...</source>
        <translation>Başlatılıyor...</translation>
    </message>
    <message id="scanPCTips_Scan1">
        <source>Scan QR Code to Connect</source>
        <translation>Bağlanmak için QR kodunu tarayın</translation>
    </message>
    <message id="scanPCTips_Scan2">
        <source>1. Tap [ Scan QR Code ] in [ Connect to PC ] on mobile</source>
        <translation>1. Telefonda [ Bilgisayara bağlan ] içindeki [ QR kodu tara ] seçeneğine dokunun</translation>
    </message>
    <message id="scanPCTips_Scan3">
        <source>2. Align QR code within frame on phone to scan</source>
        <translation>2. Taramak için QR kodunu telefondaki çerçeveye hizalayın</translation>
    </message>
    <message id="scanPCTips_Search1">
        <source>Search Hotspot of Mobile</source>
        <translation>Telefonun erişim noktasını ara</translation>
    </message>
    <message id="scanPCTips_Search2">
        <source>1. Tap [ PC Search Mobile ] in [ Connect to PC ] on mobile and wait</source>
        <translation>1. Telefonda [ Bilgisayara bağlan ] içindeki [ Bilgisayar telefonu arar ] seçeneğine dokunun ve bekleyin</translation>
    </message>
    <message id="scanPCTips_hotspot_not_sup">
        <source>Hotspot creation not supported</source>
        <translation>Erişim noktası oluşturma desteklenmiyor</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips1">
        <source>For iOS or WP device, before scanning please:</source>
        <translation>iOS veya WP cihazlarda taramadan önce:</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips2">
        <source>Join the same network with PC</source>
        <translation>Bilgisayarla aynı ağa katılın</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips3">
        <source>Or join the hotspot created by PC :</source>
        <translation>Ya da bilgisayarın oluşturduğu erişim noktasına katılın:</translation>
    </message>
    <message id="settingDisconnect">
        <source>Disconnect</source>
        <translation>Bağlantıyı kes</translation>
    </message>
    <message id="STRID_MENU_OPEN">
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message id="STRID_MENU_OPENLOCATION">
        <source>Show in folder</source>
        <translation>Klasörde göster</translation>
    </message>
    <message id="STRID_MENU_DELETE">
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message id="hostMenu">
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message id="hostMenuSettings">
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message id="hostMenuConnectPC">
        <source>Connect to PC</source>
        <translation>Bilgisayara bağlan</translation>
    </message>
    <message id="hostMenuCheckUpdates">
        <source>Check for updates</source>
        <translation>Güncellemeleri denetle</translation>
    </message>
    <message id="hostMenuFeedback">
        <source>Feedback</source>
        <translation>Geri bildirim</translation>
    </message>
    <message id="hostMenuAbout">
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message id="hostMenuQuit">
        <source>Quit</source>
        <translation>Çık</translation>
    </message>
    <message id="hostSettingsTitle">
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message id="hostSettingsUserName">
        <source>User name</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message id="hostSettingsAvatar">
        <source>Avatar</source>
        <translation>Avatar</translation>
    </message>
    <message id="hostSettingsLanguage">
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message id="hostSettingsLanguageSystem">
        <source>System default</source>
        <translation>Sistem varsayılanı</translation>
    </message>
    <message id="hostSettingsReceiveFolder">
        <source>Receive folder</source>
        <translation>Alınanlar klasörü</translation>
    </message>
    <message id="hostSettingsBrowse">
        <source>Browse…</source>
        <translation>Gözat…</translation>
    </message>
    <message id="hostSettingsTrustedDevices">
        <source>Trusted devices</source>
        <translation>Güvenilir cihazlar</translation>
    </message>
    <message id="hostSettingsRemove">
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message id="hostSettingsNoTrusted">
        <source>No trusted devices yet</source>
        <translation>Henüz güvenilir cihaz yok</translation>
    </message>
    <message id="hostSettingsChooseFolder">
        <source>Choose the receive folder</source>
        <translation>Alınanlar klasörünü seçin</translation>
    </message>
    <message id="hostFeedbackTitle">
        <source>Feedback</source>
        <translation>Geri bildirim</translation>
    </message>
    <message id="hostFeedbackText">
        <source>What went wrong, or what would you like?</source>
        <translation>Ne ters gitti ya da ne isterdiniz?</translation>
    </message>
    <message id="hostFeedbackEmail">
        <source>E-mail (optional)</source>
        <translation>E-posta (isteğe bağlı)</translation>
    </message>
    <message id="hostFeedbackSend">
        <source>Send</source>
        <translation>Gönder</translation>
    </message>
    <message id="hostFeedbackThanks">
        <source>Thank you for your feedback.</source>
        <translation>Geri bildiriminiz için teşekkür ederiz.</translation>
    </message>
    <message id="hostAboutTitle">
        <source>About %s</source>
        <translation>%s hakkında</translation>
    </message>
    <message id="hostAboutVersion">
        <source>Version %s</source>
        <translation>Sürüm %s</translation>
    </message>
    <message id="hostAboutText">
        <source>Move files between this PC and phones or other PCs.</source>
        <translation>Bu bilgisayar ile telefonlar veya diğer bilgisayarlar arasında dosya taşıyın.</translation>
    </message>
    <message id="hostFileDialogTitle">
        <source>Choose files to send</source>
        <translation>Gönderilecek dosyaları seçin</translation>
    </message>
    <message id="hostAllFiles">
        <source>All Files</source>
        <translation>Tüm Dosyalar</translation>
    </message>
    <message id="hostMinimize">
        <source>Minimize</source>
        <translation>Simge durumuna küçült</translation>
    </message>
    <message id="hostClose">
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message id="hostInputHint">
        <source>Enter text</source>
        <translation>Metin girin</translation>
    </message>
    <message id="hostAlreadyRunning">
        <source>%s is already running.</source>
        <translation>%s zaten çalışıyor.</translation>
    </message>
    <message id="hotspotOff">
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message id="hotspotOffOnNetwork">
        <source>Off while the Wi-Fi is on “%s”</source>
        <translation>Wi-Fi “%s” ağına bağlıyken kapalı</translation>
    </message>
    <message id="hotspotStart">
        <source>Start</source>
        <translation>Başlat</translation>
    </message>
    <message id="hotspotStartButton">
        <source>Start hotspot</source>
        <translation>Erişim noktasını başlat</translation>
    </message>
    <message id="hotspotLeaveNetworkPrompt">
        <source>Starting the hotspot takes this PC off the Wi-Fi network “%s” until the hotspot stops. Start it now?</source>
        <translation>Erişim noktası başlatıldığında bu bilgisayar, erişim noktası durdurulana kadar “%s” Wi-Fi ağından ayrılır. Şimdi başlatılsın mı?</translation>
    </message>
    <message id="hostSettingsSectionYou">
        <source>You</source>
        <translation>Profil</translation>
    </message>
    <message id="hostSettingsSectionReceiving">
        <source>Receiving</source>
        <translation>Alma</translation>
    </message>
    <message id="hostSettingsSectionPrivacy">
        <source>Privacy</source>
        <translation>Gizlilik</translation>
    </message>
    <message id="hostSettingsStatistics">
        <source>Send anonymous usage statistics</source>
        <translation>Anonim kullanım istatistikleri gönder</translation>
    </message>
    <message id="hostSettingsStatisticsNote">
        <source>Counts of connections and transfers go to the maker of Zelvo. Turning this off deletes what was collected.</source>
        <translation>Bağlantı ve aktarım sayıları Zelvo'nun yapımcısına gönderilir. Bu seçeneği kapatmak toplananları siler.</translation>
    </message>
    <message id="hostFeedbackWhere">
        <source>Your text and e-mail address go to the maker of Zelvo with the usage statistics.</source>
        <translation>Metniniz ve e-posta adresiniz kullanım istatistikleriyle birlikte Zelvo'nun yapımcısına gönderilir.</translation>
    </message>
    <message id="hostFeedbackOff">
        <source>Feedback travels with the usage statistics, which are off or not set up, so Zelvo cannot send it. Copy your text and reach the maker through their website:</source>
        <translation>Geri bildirim kullanım istatistikleriyle birlikte gönderilir; bunlar kapalı veya ayarlanmamış olduğundan Zelvo geri bildirimi gönderemez. Metninizi kopyalayın ve yapımcıya web sitesi üzerinden ulaşın:</translation>
    </message>
    <message id="hostFeedbackOpenWebsite">
        <source>Open website</source>
        <translation>Web sitesini aç</translation>
    </message>
    <message id="hostFeedbackCopy">
        <source>Copy text</source>
        <translation>Metni kopyala</translation>
    </message>
    <message id="scanPCConnect_By_Address">
        <source>Connect by address</source>
        <translation>Adresle bağlan</translation>
    </message>
    <message id="scanPCAddress_Prompt">
        <source>Enter the IPv4 address of the other device, for example 192.168.1.20. Add a colon and the port if it does not use 55283.</source>
        <translation>Diğer cihazın IPv4 adresini girin, örneğin 192.168.1.20. Cihaz 55283 numaralı bağlantı noktasını kullanmıyorsa iki nokta üst üste ve bağlantı noktasını ekleyin.</translation>
    </message>
    <message id="scanPCAddress_Invalid">
        <source>This is not an address Zelvo can connect to. Type four numbers from 0 to 255 separated by dots, for example 192.168.1.20.</source>
        <translation>Zelvo bu adrese bağlanamaz. Noktalarla ayrılmış, 0 ile 255 arasında dört sayı yazın, örneğin 192.168.1.20.</translation>
    </message>
    <message id="scanPCAddress_Bad_Port">
        <source>The port must be a number from 1 to 65535.</source>
        <translation>Bağlantı noktası 1 ile 65535 arasında bir sayı olmalıdır.</translation>
    </message>
    <message id="scanPCAddress_Connect">
        <source>Connect</source>
        <translation>Bağlan</translation>
    </message>
    <message id="hotspotOffSharing">
        <source>Off until you allow it to share this PC's connection</source>
        <translation>Bu bilgisayarın bağlantısını paylaşmaya izin verene kadar kapalı</translation>
    </message>
    <message id="hotspotSharingPrompt">
        <source>Phones and computers that join this PC's hotspot can also reach the networks this PC is on, and the internet through it. Anyone who knows how Zelvo names its hotspots can work out the password. Start the hotspot anyway?</source>
        <translation>Bu bilgisayarın erişim noktasına katılan telefonlar ve bilgisayarlar, bu bilgisayarın bağlı olduğu ağlara ve onun üzerinden internete de ulaşabilir. Zelvo’nun erişim noktalarını nasıl adlandırdığını bilen herkes parolayı bulabilir. Erişim noktası yine de başlatılsın mı?</translation>
    </message>
    <message id="desktopTrayReady">
        <source>Zelvo is ready</source>
        <translation>Zelvo hazır</translation>
    </message>
    <message id="desktopTrayConnected">
        <source>Connected to %s</source>
        <translation>%s ile bağlı</translation>
    </message>
    <message id="desktopTrayReceiving">
        <source>Receiving files: %s</source>
        <translation>Dosyalar alınıyor: %s</translation>
    </message>
    <message id="desktopTrayOpen">
        <source>Open Zelvo</source>
        <translation>Zelvo'yu aç</translation>
    </message>
    <message id="desktopTrayOpenReceived">
        <source>Open received files</source>
        <translation>Alınan dosyaları aç</translation>
    </message>
    <message id="desktopNotifyReceived">
        <source>Files received</source>
        <translation>Dosyalar alındı</translation>
    </message>
    <message id="desktopNotifyFileCount">
        <source>Files: %s</source>
        <translation>Dosyalar: %s</translation>
    </message>
    <message id="desktopNotifyFailed">
        <source>A transfer failed</source>
        <translation>Bir aktarım başarısız oldu</translation>
    </message>
    <message id="hostSettingsSectionDesktop">
        <source>Desktop</source>
        <translation>Masaüstü</translation>
    </message>
    <message id="hostSettingsKeepRunning">
        <source>Keep Zelvo running when the window is closed</source>
        <translation>Pencere kapatıldığında Zelvo çalışmaya devam etsin</translation>
    </message>
    <message id="hostSettingsNoTray">
        <source>This desktop has no tray, so closing the window quits Zelvo.</source>
        <translation>Bu masaüstünde sistem tepsisi yok, bu yüzden pencereyi kapatmak Zelvo'dan çıkar.</translation>
    </message>
    <message id="hostSettingsStartAtLogin">
        <source>Start Zelvo when I log in</source>
        <translation>Oturum açtığımda Zelvo'yu başlat</translation>
    </message>
    <message id="hostSettingsNotifications">
        <source>Show desktop notifications</source>
        <translation>Masaüstü bildirimlerini göster</translation>
    </message>
</context>
</TS>
