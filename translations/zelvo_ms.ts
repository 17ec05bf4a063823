<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms" sourcelanguage="en">
<context>
    <name></name>
    <message id="commonAppName">
        <source>Zelvo</source>
        <translation>Zelvo</translation>
    </message>
    <message id="connectedDragFiles">
        <source>Drag and drop files here to send.</source>
        <translation>Seret dan lepaskan fail di sini untuk menghantarnya.</translation>
    </message>
    <message id="connectedFiles">
        <source>Files</source>
        <translation>Fail</translation>
    </message>
    <message id="connectedHistory">
        <source>History</source>
        <translation>Sejarah</translation>
    </message>
    <message id="connectedPictures">
        <source>Pictures</source>
        <translation>Gambar</translation>
    </message>
    <message id="connectedSendToPhone">
        <source>Send to phone</source>
        <translation>Hantar ke telefon</translation>
    </message>
    <message id="dialogAccept">
        <source>Accept</source>
        <translation>Terima</translation>
    </message>
    <message id="dialogAcceptThisDevice">
        <source>Set it as a trusted device, no need to remind me again.</source>
        <translation>Tetapkan sebagai peranti dipercayai dan jangan tanya lagi.</translation>
    </message>
    <message id="dialogAppUpgradePrompt">
        <source>A new version of %s is available, Upgrade now? (Installation will be proceed at next run if click cancel)</source>
        <translation>Versi baharu %s tersedia. Naik taraf sekarang? (Jika anda klik Batal, ia akan dipasang pada kali seterusnya aplikasi dimulakan.)</translation>
    </message>
    <message id="dialogAppUpgradeTitle">
        <source>Upgrade %s</source>
        <translation>Naik taraf %s</translation>
    </message>
    <message id="dialogCancel">
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message id="dialogDecline">
        <source>Decline</source>
        <translation>Tolak</translation>
    </message>
    <message id="dialogOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="dialogExitPrompt">
        <source>Do you want to disconnect and exit?</source>
        <translation>Adakah anda mahu memutuskan sambungan dan keluar?</translation>
    </message>
    <message id="dialogExitPromptPC">
        <source>Disconnect from %s?</source>
        <translation>Putuskan sambungan daripada %s?</translation>
    </message>
    <message id="dialogHistoryReceiveTitle">
        <source>Receive from %s, Time: %s</source>
        <translation>Diterima daripada %s, masa: %s</translation>
    </message>
    <message id="dialogHistorySendTitle">
        <source>Send to %s, Time: %s</source>
        <translation>Dihantar kepada %s, masa: %s</translation>
    </message>
    <message id="dialogPeerRequestMessage">
        <source>Would you accept %s's connection request?</source>
        <translation>Terima permintaan sambungan daripada %s?</translation>
    </message>
    <message id="myPhonePageOtherFoundDevices">
        <source>Other found devices:</source>
        <translation>Peranti lain yang ditemui:</translation>
    </message>
    <message id="scanPCBack">
        <source>Back</source>
        <translation>Kembali</translation>
    </message>
    <message id="scanPCCancel_Zip_Send">
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message id="scanPCClick_To_Open_NCPA">
        <source>Click here to open 'Network Connection</source>
        <translation>Klik di sini untuk membuka "Sambungan Rangkaian"</translation>
    </message>
    <message id="scanPCConnPC">
        <source>Connect to PC</source>
        <translation>Sambung ke PC</translation>
    </message>
    <message id="scanPCConnecting_Text">
        <source>Connecting to %s</source>
        <translation>Menyambung ke %s</translation>
    </message>
    <message id="scanPCGet_Mobile">
        <source>Get Mobile Client</source>
        <translation>Dapatkan aplikasi mudah alih</translation>
    </message>
    <message id="scanPCGuide_Content1">
        <source>Any file format can be shared</source>
        <translation>Kongsi fail dalam sebarang format</translation>
    </message>
    <message id="scanPCGuide_Content2">
        <source>Remote View · PPT Control · Backup · Play To</source>
        <translation>Paparan Jauh · Kawalan PPT · Sandaran · Main Ke</translation>
    </message>
    <message id="scanPCGuide_Skip">
        <source>Skip</source>
        <translation>Langkau</translation>
    </message>
    <message id="scanPCGuide_Start">
        <source>Try now</source>
        <translation>Cuba sekarang</translation>
    </message>
    <message id="scanPCGuide_Title1">
        <source>TRANSFER FILES VIA ZELVO</source>
        <translation>PINDAHKAN FAIL MELALUI ZELVO</translation>
    </message>
    <message id="scanPCGuide_Title2">
        <source>MORE FEATURES PROVIDED</source>
        <translation>LEBIH BANYAK CIRI</translation>
    </message>
    <message id="scanPCGuide_Title3">
        <source>CROSS PLATFORM</source>
        <translation>MERENTAS PLATFORM</translation>
    </message>
    <message id="scanPCHotspot_Connect_Retry">
        <source>Time out, Please retry</source>
        <translation>Tamat masa. Sila cuba lagi.</translation>
    </message>
    <message id="scanPCHotspot_Name">
        <source>Hotspot name:</source>
        <translation>Nama titik panas:</translation>
    </message>
    <message id="scanPCHotspot_PassWord">
        <source>Password:</source>
        <translation>Kata laluan:</translation>
    </message>
    <message id="scanPCInput_hotspot">
        <source>Enter hotspot password :</source>
        <translation>Masukkan kata laluan titik panas:</translation>
    </message>
    <message id="scanPCOk">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="scanPCRetry">
        <source>Retry</source>
        <translation>Cuba semula</translation>
    </message>
    <message id="scanPCRev_File">
        <source>File received</source>
        <translation>Fail diterima</translation>
    </message>
    <message id="scanPCSearch_Hotspot">
        <source>Search Hotspot of Mobile</source>
        <translation>Cari titik panas telefon</translation>
    </message>
    <message id="scanPCSearched_Devices">
        <source>Searched Devices</source>
        <translation>Peranti yang ditemui</translation>
    </message>
    <message id="scanPCShow_QR">
        <source>Show QR Code</source>
        <translation>Tunjukkan kod QR</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Rea1">
        <source>Reason 1: WLAN is disabled</source>
        <translation>Sebab 1: WLAN dilumpuhkan</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Rea2">
        <source>Reason 2: This PC have no 'wireless network card</source>
        <translation>Sebab 2: PC ini tiada kad rangkaian wayarles</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol">
        <source>Solution: </source>
        <translation>Penyelesaian: </translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol_1">
        <source>Right click the disabled WLAN and choose to enable it. Restart Zelvo for PC and retry.</source>
        <translation>Klik kanan WLAN yang dilumpuhkan dan pilih untuk mendayakannya. Mulakan semula Zelvo untuk PC dan cuba lagi.</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol_2">
        <source>Please make sure your phone and PC are in the same network.</source>
        <translation>Pastikan telefon dan PC anda berada dalam rangkaian yang sama.</translation>
    </message>
    <message id="scanPCTipsPackage">
        <source>Files packaged, connect to transfer ...</source>
        <translation>Fail telah disediakan, sambung untuk memindahkannya...</translation>
    </message>
    <message id="scanPCTips_ConnPC2">
        <source>1. Open Zelvo on another PC</source>
        <translation>1. Buka Zelvo pada PC yang satu lagi</translation>
    </message>
    <message id="scanPCTips_ConnPC3">
        <source>2. Click the searched avatar to connect</source>
        <translation>2. Klik avatar yang ditemui untuk menyambung</translation>
    </message>
    <message id="scanPCTips_ConnPC4">
        <source>Requirement : Both PCs are either in the same LAN ( including WiFi ) or hotspot created by another PC.</source>
        <translation>Keperluan: Kedua-dua PC berada dalam LAN yang sama (termasuk Wi-Fi) atau pada titik panas yang dicipta oleh PC yang satu lagi.</translation>
    </message>
    <message id="scanPCTips_Find2">
        <source>Find the password in main page on another PC</source>
        <translation>Kata laluan tertera pada halaman utama PC yang satu lagi</translation>
    </message>
    <message id="scanPCTips_Hotspot1">
        <source>Open [ Connect to PC ] on another device</source>
        <translation>Buka [ Sambung ke PC ] pada peranti yang satu lagi</translation>
    </message>
    <message id="scanPCTips_Hotspot_waiting">
        <source>Waiting to be connected …</source>
        <translation>Menunggu sambungan…</translation>
    </message>
    <message id="scanPCTips_Initialization_failed">
        <source>Initialization failed</source>
        <translation>Pengawalan gagal</translation>
    </message>
    <message id="scanPCTips_Initializing">
        <source>Initializing ...</source>
        <translation>Memulakan...</translation>
    </message>
    <message id="scanPCTips_Scan1">
        <source>Scan QR Code to Connect</source>
        <translation>Imbas kod QR untuk menyambung</translation>
    </message>
    <message id="scanPCTips_Scan2">
        <source>1. Tap [ Scan QR Code ] in [ Connect to PC ] on mobile</source>
        <translation>1. Pada telefon, ketik [ Imbas Kod QR ] dalam [ Sambung ke PC ]</translation>
    </message>
    <message id="scanPCTips_Scan3">
        <source>2. Align QR code within frame on phone to scan</source>
        <translation>2. Jajarkan kod QR dalam bingkai pada telefon untuk mengimbas</translation>
    </message>
    <message id="scanPCTips_Search1">
        <source>Search Hotspot of Mobile</source>
        <translation>Cari titik panas telefon</translation>
    </message>
    <message id="scanPCTips_Search2">
        <source>1. Tap [ PC Search Mobile ] in [ Connect to PC ] on mobile and wait</source>
        <translation>1. Pada telefon, ketik [ PC Cari Telefon ] dalam [ Sambung ke PC ] dan tunggu</translation>
    </message>
    <message id="scanPCTips_hotspot_not_sup">
        <source>Hotspot creation not supported</source>
        <translation>Penciptaan titik panas tidak disokong</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips1">
        <source>For iOS or WP device, before scanning please:</source>
        <translation>Untuk peranti iOS atau WP, sebelum mengimbas:</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips2">
        <source>Join the same network with PC</source>
        <translation>Sertai rangkaian yang sama dengan PC</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips3">
        <source>Or join the hotspot created by PC :</source>
        <translation>Atau sertai titik panas yang dicipta oleh PC:</translation>
    </message>
    <message id="settingDisconnect">
        <source>Disconnect</source>
        <translation>Putuskan sambungan</translation>
    </message>
    <message id="STRID_MENU_OPEN">
        <source>Open</source>
        <translation>Buka</translation>
    </message>
    <message id="STRID_MENU_OPENLOCATION">
        <source>Show in folder</source>
        <translation>Tunjukkan dalam folder</translation>
    </message>
    <message id="STRID_MENU_DELETE">
        <source>Delete</source>
        <translation>Padam</translation>
    </message>
    <message id="hostMenu">
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message id="hostMenuSettings">
        <source>Settings</source>
        <translation>Tetapan</translation>
    </message>
    <message id="hostMenuConnectPC">
        <source>Connect to PC</source>
        <translation>Sambung ke PC</translation>
    </message>
    <message id="hostMenuCheckUpdates">
        <source>Check for updates</source>
        <translation>Semak kemas kini</translation>
    </message>
    <message id="hostMenuFeedback">
        <source>Feedback</source>
        <translation>Maklum balas</translation>
    </message>
    <message id="hostMenuAbout">
        <source>About</source>
        <translation>Perihal</translation>
    </message>
    <message id="hostMenuQuit">
        <source>Quit</source>
        <translation>Keluar</translation>
    </message>
    <message id="hostSettingsTitle">
        <source>Settings</source>
        <translation>Tetapan</translation>
    </message>
    <message id="hostSettingsUserName">
        <source>User name</source>
        <translation>Nama pengguna</translation>
    </message>
    <message id="hostSettingsAvatar">
        <source>Avatar</source>
        <translation>Avatar</translation>
    </message>
    <message id="hostSettingsLanguage">
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message id="hostSettingsLanguageSystem">
        <source>System default</source>
        <translation>Lalai sistem</translation>
    </message>
    <message id="hostSettingsReceiveFolder">
        <source>Receive folder</source>
        <translation>Folder penerimaan</translation>
    </message>
    <message id="hostSettingsBrowse">
        <source>Browse…</source>
        <translation>Semak imbas…</translation>
    </message>
    <message id="hostSettingsTrustedDevices">
        <source>Trusted devices</source>
        <translation>Peranti dipercayai</translation>
    </message>
    <message id="hostSettingsRemove">
        <source>Remove</source>
        <translation>Alih keluar</translation>
    </message>
    <message id="hostSettingsNoTrusted">
        <source>No trusted devices yet</source>
        <translation>Belum ada peranti dipercayai</translation>
    </message>
    <message id="hostSettingsChooseFolder">
        <source>Choose the receive folder</source>
        <translation>Pilih folder penerimaan</translation>
    </message>
    <message id="hostFeedbackTitle">
        <source>Feedback</source>
        <translation>Maklum balas</translation>
    </message>
    <message id="hostFeedbackText">
        <source>What went wrong, or what would you like?</source>
        <translation>Apakah yang tidak kena, atau apakah yang anda mahukan?</translation>
    </message>
    <message id="hostFeedbackEmail">
        <source>E-mail (optional)</source>
        <translation>E-mel (pilihan)</translation>
    </message>
    <message id="hostFeedbackSend">
        <source>Send</source>
        <translation>Hantar</translation>
    </message>
    <message id="hostFeedbackThanks">
        <source>Thank you for your feedback.</source>
        <translation>Terima kasih atas maklum balas anda.</translation>
    </message>
    <message id="hostAboutTitle">
        <source>About %s</source>
        <translation>Perihal %s</translation>
    </message>
    <message id="hostAboutVersion">
        <source>Version %s</source>
        <translation>Versi %s</translation>
    </message>
    <message id="hostAboutText">
        <source>Move files between this PC and phones or other PCs.</source>
        <translation>Pindahkan fail antara PC ini dan telefon atau PC lain.</translation>
    </message>
    <message id="hostFileDialogTitle">
        <source>Choose files to send</source>
        <translation>Pilih fail untuk dihantar</translation>
    </message>
    <message id="hostAllFiles">
        <source>All Files</source>
        <translation>Semua Fail</translation>
    </message>
    <message id="hostMinimize">
        <source>Minimize</source>
        <translation>Minimumkan</translation>
    </message>
    <message id="hostClose">
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message id="hostInputHint">
        <source>Enter text</source>
        <translation>Masukkan teks</translation>
    </message>
    <message id="hostAlreadyRunning">
        <source>%s is already running.</source>
        <translation>%s sudah berjalan.</translation>
    </message>
    <message id="hotspotOff">
        <source>Off</source>
        <translation>Mati</translation>
    </message>
    <message id="hotspotOffOnNetwork">
        <source>Off while the Wi-Fi is on “%s”</source>
        <translation>Mati semasa Wi-Fi disambungkan ke “%s”</translation>
    </message>
    <message id="hotspotStart">
        <source>Start</source>
        <translation>Mula</translation>
    </message>
    <message id="hotspotStartButton">
        <source>Start hotspot</source>
        <translation>Mulakan titik panas</translation>
    </message>
    <message id="hotspotLeaveNetworkPrompt">
        <source>Starting the hotspot takes this PC off the Wi-Fi network “%s” until the hotspot stops. Start it now?</source>
        <translation>Memulakan titik panas akan memutuskan PC ini daripada rangkaian Wi-Fi “%s” sehingga titik panas dihentikan. Mulakan sekarang?</translation>
    </message>
    <message id="hostSettingsSectionYou">
        <source>You</source>
        <translation>Profil</translation>
    </message>
    <message id="hostSettingsSectionReceiving">
        <source>Receiving</source>
        <translation>Penerimaan</translation>
    </message>
    <message id="hostSettingsSectionPrivacy">
        <source>Privacy</source>
        <translation>Privasi</translation>
    </message>
    <message id="hostSettingsStatistics">
        <source>Send anonymous usage statistics</source>
        <translation>Hantar statistik penggunaan tanpa nama</translation>
    </message>
    <message id="hostSettingsStatisticsNote">
        <source>Counts of connections and transfers go to the maker of Zelvo. Turning this off deletes what was collected.</source>
        <translation>Bilangan sambungan dan pemindahan dihantar kepada pembuat Zelvo. Mematikan pilihan ini memadamkan data yang telah dikumpul.</translation>
    </message>
    <message id="hostFeedbackWhere">
        <source>Your text and e-mail address go to the maker of Zelvo with the usage statistics.</source>
        <translation>Teks dan alamat e-mel anda dihantar kepada pembuat Zelvo bersama statistik penggunaan.</translation>
    </message>
    <message id="hostFeedbackOff">
        <source>Feedback travels with the usage statistics, which are off or not set up, so Zelvo cannot send it. Copy your text and reach the maker through their website:</source>
        <translation>Maklum balas dihantar bersama statistik penggunaan, yang dimatikan atau belum disediakan, jadi Zelvo tidak dapat menghantarnya. Salin teks anda dan hubungi pembuatnya melalui laman web mereka:</translation>
    </message>
    <message id="hostFeedbackOpenWebsite">
        <source>Open website</source>
        <translation>Buka laman web</translation>
    </message>
    <message id="hostFeedbackCopy">
        <source>Copy text</source>
        <translation>Salin teks</translation>
    </message>
    <message id="scanPCConnect_By_Address">
        <source>Connect by address</source>
        <translation>Sambung melalui alamat</translation>
    </message>
    <message id="scanPCAddress_Prompt">
        <source>Enter the IPv4 address of the other device, for example 192.168.1.20. Add a colon and the port if it does not use 55283.</source>
        <translation>Masukkan alamat IPv4 peranti lain, contohnya 192.168.1.20. Tambahkan titik bertindih dan port jika peranti itu tidak menggunakan 55283.</translation>
    </message>
    <message id="scanPCAddress_Invalid">
        <source>This is not an address Zelvo can connect to. Type four numbers from 0 to 255 separated by dots, for example 192.168.1.20.</source>
        <translation>Zelvo tidak dapat menyambung ke alamat ini. Taip empat nombor dari 0 hingga 255 yang dipisahkan oleh titik, contohnya 192.168.1.20.</translation>
    </message>
    <message id="scanPCAddress_Bad_Port">
        <source>The port must be a number from 1 to 65535.</source>
        <translation>Port mestilah nombor dari 1 hingga 65535.</translation>
    </message>
    <message id="scanPCAddress_Connect">
        <source>Connect</source>
        <translation>Sambung</translation>
    </message>
    <message id="hotspotOffSharing">
        <source>Off until you allow it to share this PC's connection</source>
        <translation>Mati sehingga anda membenarkan sambungan PC ini dikongsi</translation>
    </message>
    <message id="hotspotSharingPrompt">
        <source>Phones and computers that join this PC's hotspot can also reach the networks this PC is on, and the internet through it. Anyone who knows how Zelvo names its hotspots can work out the password. Start the hotspot anyway?</source>
        <translation>Telefon dan komputer yang menyertai titik panas PC ini juga boleh mencapai rangkaian yang disambungkan oleh PC ini, dan internet melaluinya. Sesiapa yang tahu cara Zelvo menamakan titik panasnya boleh meneka kata laluan. Mulakan titik panas juga?</translation>
    </message>
    <message id="desktopTrayReady">
        <source>Zelvo is ready</source>
        <translation>Zelvo sedia</translation>
    </message>
    <message id="desktopTrayConnected">
        <source>Connected to %s</source>
        <translation>Disambungkan ke %s</translation>
    </message>
    <message id="desktopTrayReceiving">
        <source>Receiving files: %s</source>
        <translation>Menerima fail: %s</translation>
    </message>
    <message id="desktopTrayOpen">
        <source>Open Zelvo</source>
        <translation>Buka Zelvo</translation>
    </message>
    <message id="desktopTrayOpenReceived">
        <source>Open received files</source>
        <translation>Buka fail yang diterima</translation>
    </message>
    <message id="desktopNotifyReceived">
        <source>Files received</source>
        <translation>Fail diterima</translation>
    </message>
    <message id="desktopNotifyFileCount">
        <source>Files: %s</source>
        <translation>Fail: %s</translation>
    </message>
    <message id="desktopNotifyFailed">
        <source>A transfer failed</source>
        <translation>Satu pemindahan gagal</translation>
    </message>
    <message id="hostSettingsSectionDesktop">
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message id="hostSettingsKeepRunning">
        <source>Keep Zelvo running when the window is closed</source>
        <translation>Biarkan Zelvo terus berjalan apabila tetingkap ditutup</translation>
    </message>
    <message id="hostSettingsNoTray">
        <source>This desktop has no tray, so closing the window quits Zelvo.</source>
        <translation>Desktop ini tiada dulang sistem, jadi menutup tetingkap akan keluar daripada Zelvo.</translation>
    </message>
    <message id="hostSettingsStartAtLogin">
        <source>Start Zelvo when I log in</source>
        <translation>Mulakan Zelvo apabila saya log masuk</translation>
    </message>
    <message id="hostSettingsNotifications">
        <source>Show desktop notifications</source>
        <translation>Tunjukkan pemberitahuan desktop</translation>
    </message>
</context>
</TS>
