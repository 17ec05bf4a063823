<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="en">
<context>
    <name></name>
    <message id="commonAppName">
        <source>Zelvo</source>
        <translation>Zelvo</translation>
    </message>
    <message id="connectedDragFiles">
        <source>Drag and drop files here to send.</source>
        <translation>Seret dan lepas file di sini untuk mengirimnya.</translation>
    </message>
    <message id="connectedFiles">
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message id="connectedHistory">
        <source>History</source>
        <translation>Riwayat</translation>
    </message>
    <message id="connectedPictures">
        <source>Pictures</source>
        <translation>Gambar</translation>
    </message>
    <message id="connectedSendToPhone">
        <source>Send to phone</source>
        <translation>Kirim ke ponsel</translation>
    </message>
    <message id="dialogAccept">
        <source>Accept</source>
        <translation>Terima</translation>
    </message>
    <message id="dialogAcceptThisDevice">
        <source>Set it as a trusted device, no need to remind me again.</source>
        <translation>Jadikan perangkat tepercaya dan jangan tanya lagi.</translation>
    </message>
    <message id="dialogAppUpgradePrompt">
        <source>A new version of %s is available, Upgrade now? (Installation will be proceed at next run if click cancel)</source>
        <translation>Versi baru %s tersedia. Perbarui sekarang? (Jika Anda mengeklik Batal, pembaruan akan dipasang saat aplikasi dijalankan berikutnya.)</translation>
    </message>
    <message id="dialogAppUpgradeTitle">
        <source>Upgrade %s</source>
        <translation>Perbarui %s</translation>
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
        <translation>Putuskan sambungan dan keluar?</translation>
    </message>
    <message id="dialogExitPromptPC">
        <source>Disconnect from %s?</source>
        <translation>Putuskan sambungan dari %s?</translation>
    </message>
    <message id="dialogHistoryReceiveTitle">
        <source>Receive from %s, Time: %s</source>
        <translation>Diterima dari %s, waktu: %s</translation>
    </message>
    <message id="dialogHistorySendTitle">
        <source>Send to %s, Time: %s</source>
        <translation>Dikirim ke %s, waktu: %s</translation>
    </message>
    <message id="dialogPeerRequestMessage">
        <source>Would you accept %s's connection request?</source>
        <translation>Terima permintaan sambungan dari %s?</translation>
    </message>
    <message id="myPhonePageOtherFoundDevices">
        <source>Other found devices:</source>
        <translation>Perangkat lain yang ditemukan:</translation>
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
        <translation>Klik di sini untuk membuka "Koneksi Jaringan"</translation>
    </message>
    <message id="scanPCConnPC">
        <source>Connect to PC</source>
        <translation>Sambungkan ke PC</translation>
    </message>
    <message id="scanPCConnecting_Text">
        <source>Connecting to %s</source>
        <translation>Menyambungkan ke %s</translation>
    </message>
    <message id="scanPCGet_Mobile">
        <source>Get Mobile Client</source>
        <translation>Dapatkan aplikasi seluler</translation>
    </message>
    <message id="scanPCGuide_Content1">
        <source>Any file format can be shared</source>
        <translation>Bagikan file dalam format apa pun</translation>
    </message>
    <message id="scanPCGuide_Content2">
        <source>Remote View · PPT Control · Backup · Play To</source>
        <translation>Tampilan Jarak Jauh · Kontrol PPT · Cadangan · Putar Di</translation>
    </message>
    <message id="scanPCGuide_Skip">
        <source>Skip</source>
        <translation>Lewati</translation>
    </message>
    <message id="scanPCGuide_Start">
        <source>Try now</source>
        <translation>Coba sekarang</translation>
    </message>
    <message id="scanPCGuide_Title1">
        <source>TRANSFER FILES VIA ZELVO</source>
        <translation>TRANSFER FILE DENGAN ZELVO</translation>
    </message>
    <message id="scanPCGuide_Title2">
        <source>MORE FEATURES PROVIDED</source>
        <translation>LEBIH BANYAK FITUR</translation>
    </message>
    <message id="scanPCGuide_Title3">
        <source>CROSS PLATFORM</source>
        <translation>LINTAS PLATFORM</translation>
    </message>
    <message id="scanPCHotspot_Connect_Retry">
        <source>Time out, Please retry</source>
        <translation>Waktu habis. Silakan coba lagi.</translation>
    </message>
    <message id="scanPCHotspot_Name">
        <source>Hotspot name:</source>
        <translation>Nama hotspot:</translation>
    </message>
    <message id="scanPCHotspot_PassWord">
        <source>Password:</source>
        <translation>Kata sandi:</translation>
    </message>
    <message id="scanPCInput_hotspot">
        <source>Enter hotspot password :</source>
        <translation>Masukkan kata sandi hotspot:</translation>
    </message>
    <message id="scanPCOk">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="scanPCRetry">
        <source>Retry</source>
        <translation>Coba lagi</translation>
    </message>
    <message id="scanPCRev_File">
        <source>File received</source>
        <translation>File diterima</translation>
    </message>
    <message id="scanPCSearch_Hotspot">
        <source>Search Hotspot of Mobile</source>
        <translation>Cari hotspot ponsel</translation>
    </message>
    <message id="scanPCSearched_Devices">
        <source>Searched Devices</source>
        <translation>Perangkat yang ditemukan</translation>
    </message>
    <message id="scanPCShow_QR">
        <source>Show QR Code</source>
        <translation>Tampilkan kode QR</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Rea1">
        <source>Reason 1: WLAN is disabled</source>
        <translation>Alasan 1: WLAN dinonaktifkan</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Rea2">
        <source>Reason 2: This PC have no 'wireless network card</source>
        <translation>Alasan 2: PC ini tidak memiliki kartu jaringan nirkabel</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol">
        <source>Solution: </source>
        <translation>Solusi: </translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol_1">
        <source>Right click the disabled WLAN and choose to enable it. Restart Zelvo for PC and retry.</source>
        <translation>Klik kanan WLAN yang dinonaktifkan, lalu pilih untuk mengaktifkannya. Mulai ulang Zelvo untuk PC dan coba lagi.</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol_2">
        <source>Please make sure your phone and PC are in the same network.</source>
        <translation>Pastikan ponsel dan PC Anda berada di jaringan yang sama.</translation>
    </message>
    <message id="scanPCTipsPackage">
        <source>Files packaged, connect to transfer ...</source>
        <translation>File sudah siap, sambungkan untuk mentransfer...</translation>
    </message>
    <message id="scanPCTips_ConnPC2">
        <source>1. Open Zelvo on another PC</source>
        <translation>1. Buka Zelvo di PC lain</translation>
    </message>
    <message id="scanPCTips_ConnPC3">
        <source>2. Click the searched avatar to connect</source>
        <translation>2. Klik avatar yang ditemukan untuk menyambungkan</translation>
    </message>
    <message id="scanPCTips_ConnPC4">
        <source>Requirement : Both PCs are either in the same LAN ( including WiFi ) or hotspot created by another PC.</source>
        <translation>Syarat: Kedua PC berada di LAN yang sama (termasuk Wi-Fi) atau di hotspot yang dibuat oleh PC lain.</translation>
    </message>
    <message id="scanPCTips_Find2">
        <source>Find the password in main page on another PC</source>
        <translation>Kata sandi tertera di halaman utama PC lain</translation>
    </message>
    <message id="scanPCTips_Hotspot1">
        <source>Open [ Connect to PC ] on another device</source>
        <translation>Buka [ Sambungkan ke PC ] di perangkat lain</translation>
    </message>
    <message id="scanPCTips_Hotspot_waiting">
        <source>Waiting to be connected …</source>
        <translation>Menunggu sambungan…</translation>
    </message>
    <message id="scanPCTips_Initialization_failed">
        <source>Initialization failed</source>
        <translation>Inisialisasi gagal</translation>
    </message>
    <message id="scanPCTips_Initializing">
        <source>Initializing ...</source>
        <translation>Menginisialisasi...</translation>
    </message>
    <message id="scanPCTips_Scan1">
        <source>Scan QR Code to Connect</source>
        <translation>Pindai kode QR untuk menyambungkan</translation>
    </message>
    <message id="scanPCTips_Scan2">
        <source>1. Tap [ Scan QR Code ] in [ Connect to PC ] on mobile</source>
        <translation>1. Di ponsel, ketuk [ Pindai Kode QR ] di [ Sambungkan ke PC ]</translation>
    </message>
    <message id="scanPCTips_Scan3">
        <source>2. Align QR code within frame on phone to scan</source>
        <translation>2. Posisikan kode QR di dalam bingkai pada ponsel untuk memindai</translation>
    </message>
    <message id="scanPCTips_Search1">
        <source>Search Hotspot of Mobile</source>
        <translation>Cari hotspot ponsel</translation>
    </message>
    <message id="scanPCTips_Search2">
        <source>1. Tap [ PC Search Mobile ] in [ Connect to PC ] on mobile and wait</source>
        <translation>1. Di ponsel, ketuk [ PC Mencari Ponsel ] di [ Sambungkan ke PC ], lalu tunggu</translation>
    </message>
    <message id="scanPCTips_hotspot_not_sup">
        <source>Hotspot creation not supported</source>
        <translation>Pembuatan hotspot tidak didukung</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips1">
        <source>For iOS or WP device, before scanning please:</source>
        <translation>Untuk perangkat iOS atau WP, sebelum memindai:</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips2">
        <source>Join the same network with PC</source>
        <translation>Bergabunglah ke jaringan yang sama dengan PC</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips3">
        <source>Or join the hotspot created by PC :</source>
        <translation>Atau bergabunglah ke hotspot yang dibuat oleh PC:</translation>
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
        <translation>Tampilkan di folder</translation>
    </message>
    <message id="STRID_MENU_DELETE">
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message id="hostMenu">
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message id="hostMenuSettings">
        <source>Settings</source>
        <translation>Pengaturan</translation>
    </message>
    <message id="hostMenuConnectPC">
        <source>Connect to PC</source>
        <translation>Sambungkan ke PC</translation>
    </message>
    <message id="hostMenuCheckUpdates">
        <source>Check for updates</source>
        <translation>Periksa pembaruan</translation>
    </message>
    <message id="hostMenuFeedback">
        <source>Feedback</source>
        <translation>Masukan</translation>
    </message>
    <message id="hostMenuAbout">
        <source>About</source>
        <translation>Tentang</translation>
    </message>
    <message id="hostMenuQuit">
        <source>Quit</source>
        <translation>Keluar</translation>
    </message>
    <message id="hostSettingsTitle">
        <source>Settings</source>
        <translation>Pengaturan</translation>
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
        <translation>Default sistem</translation>
    </message>
    <message id="hostSettingsReceiveFolder">
        <source>Receive folder</source>
        <translation>Folder penerimaan</translation>
    </message>
    <message id="hostSettingsBrowse">
        <source>Browse…</source>
        <translation>Telusuri…</translation>
    </message>
    <message id="hostSettingsTrustedDevices">
        <source>Trusted devices</source>
        <translation>Perangkat tepercaya</translation>
    </message>
    <message id="hostSettingsRemove">
        <source>Remove</source>
        <translation>Hapus</translation>
    </message>
    <message id="hostSettingsNoTrusted">
        <source>No trusted devices yet</source>
        <translation>Belum ada perangkat tepercaya</translation>
    </message>
    <message id="hostSettingsChooseFolder">
        <source>Choose the receive folder</source>
        <translation>Pilih folder penerimaan</translation>
    </message>
    <message id="hostFeedbackTitle">
        <source>Feedback</source>
        <translation>Masukan</translation>
    </message>
    <message id="hostFeedbackText">
        <source>What went wrong, or what would you like?</source>
        <translation>Apa yang salah, atau apa yang Anda inginkan?</translation>
    </message>
    <message id="hostFeedbackEmail">
        <source>E-mail (optional)</source>
        <translation>Email (opsional)</translation>
    </message>
    <message id="hostFeedbackSend">
        <source>Send</source>
        <translation>Kirim</translation>
    </message>
    <message id="hostFeedbackThanks">
        <source>Thank you for your feedback.</source>
        <translation>Terima kasih atas masukan Anda.</translation>
    </message>
    <message id="hostAboutTitle">
        <source>About %s</source>
        <translation>Tentang %s</translation>
    </message>
    <message id="hostAboutVersion">
        <source>Version %s</source>
        <translation>Versi %s</translation>
    </message>
    <message id="hostAboutText">
        <source>Move files between this PC and phones or other PCs.</source>
        <translation>Pindahkan file antara PC ini dan ponsel atau PC lain.</translation>
    </message>
    <message id="hostFileDialogTitle">
        <source>Choose files to send</source>
        <translation>Pilih file yang akan dikirim</translation>
    </message>
    <message id="hostAllFiles">
        <source>All Files</source>
        <translation>Semua File</translation>
    </message>
    <message id="hostMinimize">
        <source>Minimize</source>
        <translation>Perkecil</translation>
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
        <translation>Mati selama Wi-Fi terhubung ke “%s”</translation>
    </message>
    <message id="hotspotStart">
        <source>Start</source>
        <translation>Mulai</translation>
    </message>
    <message id="hotspotStartButton">
        <source>Start hotspot</source>
        <translation>Mulai hotspot</translation>
    </message>
    <message id="hotspotLeaveNetworkPrompt">
        <source>Starting the hotspot takes this PC off the Wi-Fi network “%s” until the hotspot stops. Start it now?</source>
        <translation>Memulai hotspot akan memutuskan PC ini dari jaringan Wi-Fi “%s” sampai hotspot dihentikan. Mulai sekarang?</translation>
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
        <translation>Kirim statistik penggunaan anonim</translation>
    </message>
    <message id="hostSettingsStatisticsNote">
        <source>Counts of connections and transfers go to the maker of Zelvo. Turning this off deletes what was collected.</source>
        <translation>Jumlah koneksi dan transfer dikirim ke pembuat Zelvo. Menonaktifkan opsi ini akan menghapus data yang telah dikumpulkan.</translation>
    </message>
    <message id="hostFeedbackWhere">
        <source>Your text and e-mail address go to the maker of Zelvo with the usage statistics.</source>
        <translation>Teks dan alamat email Anda dikirim ke pembuat Zelvo bersama statistik penggunaan.</translation>
    </message>
    <message id="hostFeedbackOff">
        <source>Feedback travels with the usage statistics, which are off or not set up, so Zelvo cannot send it. Copy your text and reach the maker through their website:</source>
        <translation>Masukan dikirim bersama statistik penggunaan, yang sedang nonaktif atau belum disiapkan, sehingga Zelvo tidak dapat mengirimnya. Salin teks Anda dan hubungi pembuatnya melalui situs web mereka:</translation>
    </message>
    <message id="hostFeedbackOpenWebsite">
        <source>Open website</source>
        <translation>Buka situs web</translation>
    </message>
    <message id="hostFeedbackCopy">
        <source>Copy text</source>
        <translation>Salin teks</translation>
    </message>
    <message id="scanPCConnect_By_Address">
        <source>Connect by address</source>
        <translation>Hubungkan lewat alamat</translation>
    </message>
    <message id="scanPCAddress_Prompt">
        <source>Enter the IPv4 address of the other device, for example 192.168.1.20. Add a colon and the port if it does not use 55283.</source>
        <translation>Masukkan alamat IPv4 perangkat lain, misalnya 192.168.1.20. Tambahkan titik dua dan port jika perangkat tidak memakai 55283.</translation>
    </message>
    <message id="scanPCAddress_Invalid">
        <source>This is not an address Zelvo can connect to. Type four numbers from 0 to 255 separated by dots, for example 192.168.1.20.</source>
        <translation>Zelvo tidak dapat terhubung ke alamat ini. Ketik empat angka dari 0 sampai 255 yang dipisahkan titik, misalnya 192.168.1.20.</translation>
    </message>
    <message id="scanPCAddress_Bad_Port">
        <source>The port must be a number from 1 to 65535.</source>
        <translation>Port harus berupa angka dari 1 sampai 65535.</translation>
    </message>
    <message id="scanPCAddress_Connect">
        <source>Connect</source>
        <translation>Hubungkan</translation>
    </message>
    <message id="hotspotOffSharing">
        <source>Off until you allow it to share this PC's connection</source>
        <translation>Mati sampai Anda mengizinkan berbagi koneksi PC ini</translation>
    </message>
    <message id="hotspotSharingPrompt">
        <source>Phones and computers that join this PC's hotspot can also reach the networks this PC is on, and the internet through it. Anyone who knows how Zelvo names its hotspots can work out the password. Start the hotspot anyway?</source>
        <translation>Ponsel dan komputer yang bergabung ke hotspot PC ini juga dapat menjangkau jaringan tempat PC ini terhubung, dan internet melaluinya. Siapa pun yang tahu cara Zelvo menamai hotspot-nya dapat menebak kata sandinya. Tetap mulai hotspot?</translation>
    </message>
    <message id="desktopTrayReady">
        <source>Zelvo is ready</source>
        <translation>Zelvo siap</translation>
    </message>
    <message id="desktopTrayConnected">
        <source>Connected to %s</source>
        <translation>Terhubung ke %s</translation>
    </message>
    <message id="desktopTrayReceiving">
        <source>Receiving files: %s</source>
        <translation>Menerima file: %s</translation>
    </message>
    <message id="desktopTrayOpen">
        <source>Open Zelvo</source>
        <translation>Buka Zelvo</translation>
    </message>
    <message id="desktopTrayOpenReceived">
        <source>Open received files</source>
        <translation>Buka file yang diterima</translation>
    </message>
    <message id="desktopNotifyReceived">
        <source>Files received</source>
        <translation>File diterima</translation>
    </message>
    <message id="desktopNotifyFileCount">
        <source>Files: %s</source>
        <translation>File: %s</translation>
    </message>
    <message id="desktopNotifyFailed">
        <source>A transfer failed</source>
        <translation>Sebuah transfer gagal</translation>
    </message>
    <message id="hostSettingsSectionDesktop">
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message id="hostSettingsKeepRunning">
        <source>Keep Zelvo running when the window is closed</source>
        <translation>Biarkan Zelvo tetap berjalan saat jendela ditutup</translation>
    </message>
    <message id="hostSettingsNoTray">
        <source>This desktop has no tray, so closing the window quits Zelvo.</source>
        <translation>Desktop ini tidak memiliki baki sistem, jadi menutup jendela akan keluar dari Zelvo.</translation>
    </message>
    <message id="hostSettingsStartAtLogin">
        <source>Start Zelvo when I log in</source>
        <translation>Jalankan Zelvo saat saya masuk</translation>
    </message>
    <message id="hostSettingsNotifications">
        <source>Show desktop notifications</source>
        <translation>Tampilkan notifikasi desktop</translation>
    </message>
</context>
</TS>
