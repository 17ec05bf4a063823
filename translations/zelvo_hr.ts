<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr" sourcelanguage="en">
<context>
    <name></name>
    <message id="commonAppName">
        <source>Zelvo</source>
        <translation>Zelvo</translation>
    </message>
    <message id="connectedDragFiles">
        <source>Drag and drop files here to send.</source>
        <translation>Povucite i ispustite datoteke ovdje da biste ih poslali.</translation>
    </message>
    <message id="connectedFiles">
        <source>Files</source>
        <translation>Datoteke</translation>
    </message>
    <message id="connectedHistory">
        <source>History</source>
        <translation>Povijest</translation>
    </message>
    <message id="connectedPictures">
        <source>Pictures</source>
        <translation>Slike</translation>
    </message>
    <message id="connectedSendToPhone">
        <source>Send to phone</source>
        <translation>Pošalji na telefon</translation>
    </message>
    <message id="dialogAccept">
        <source>Accept</source>
        <translation>Prihvati</translation>
    </message>
    <message id="dialogAcceptThisDevice">
        <source>Set it as a trusted device, no need to remind me again.</source>
        <translation>Postavi kao pouzdani uređaj i više me ne pitaj.</translation>
    </message>
    <message id="dialogAppUpgradePrompt">
        <source>A new version of %s is available, Upgrade now? (Installation will be proceed at next run if click cancel)</source>
        <translation>Dostupna je nova verzija aplikacije %s. Ažurirati sada? (Ako kliknete Odustani, instalirat će se pri sljedećem pokretanju.)</translation>
    </message>
    <message id="dialogAppUpgradeTitle">
        <source>Upgrade %s</source>
        <translation>Ažuriranje aplikacije %s</translation>
    </message>
    <message id="dialogCancel">
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
    <message id="dialogDecline">
        <source>Decline</source>
        <translation>Odbij</translation>
    </message>
    <message id="dialogOK">
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message id="dialogExitPrompt">
        <source>Do you want to disconnect and exit?</source>
        <translation>Želite li prekinuti vezu i izaći?</translation>
    </message>
    <message id="dialogExitPromptPC">
        <source>Disconnect from %s?</source>
        <translation>Prekinuti vezu s uređajem %s?</translation>
    </message>
    <message id="dialogHistoryReceiveTitle">
        <source>Receive from %s, Time: %s</source>
        <translation>Primljeno od: %s, vrijeme: %s</translation>
    </message>
    <message id="dialogHistorySendTitle">
        <source>Send to %s, Time: %s</source>
        <translation>Poslano na: %s, vrijeme: %s</translation>
    </message>
    <message id="dialogPeerRequestMessage">
        <source>Would you accept %s's connection request?</source>
        <translation>Prihvatiti zahtjev za povezivanje uređaja %s?</translation>
    </message>
    <message id="myPhonePageOtherFoundDevices">
        <source>Other found devices:</source>
        <translation>Ostali pronađeni uređaji:</translation>
    </message>
    <message id="scanPCBack">
        <source>Back</source>
        <translation>Natrag</translation>
    </message>
    <message id="scanPCCancel_Zip_Send">
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
    <message id="scanPCClick_To_Open_NCPA">
        <source>Click here to open 'Network Connection</source>
        <translation>Kliknite ovdje da biste otvorili „Mrežne veze”</translation>
    </message>
    <message id="scanPCConnPC">
        <source>Connect to PC</source>
        <translation>Poveži s računalom</translation>
    </message>
    <message id="scanPCConnecting_Text">
        <source>Connecting to %s</source>
        <translation>Povezivanje s uređajem %s</translation>
    </message>
    <message id="scanPCGet_Mobile">
        <source>Get Mobile Client</source>
        <translation>Preuzmi mobilnu aplikaciju</translation>
    </message>
    <message id="scanPCGuide_Content1">
        <source>Any file format can be shared</source>
        <translation>Dijelite datoteke bilo kojeg formata</translation>
    </message>
    <message id="scanPCGuide_Content2">
        <source>Remote View · PPT Control · Backup · Play To</source>
        <translation>Udaljeni prikaz · Upravljanje PPT-om · Sigurnosna kopija · Reproduciraj na</translation>
    </message>
    <message id="scanPCGuide_Skip">
        <source>Skip</source>
        <translation>Preskoči</translation>
    </message>
    <message id="scanPCGuide_Start">
        <source>Try now</source>
        <translation>Isprobaj sada</translation>
    </message>
    <message id="scanPCGuide_Title1">
        <source>TRANSFER FILES VIA ZELVO</source>
        <translation>PRENOSITE DATOTEKE UZ ZELVO</translation>
    </message>
    <message id="scanPCGuide_Title2">
        <source>MORE FEATURES PROVIDED</source>
        <translation>JOŠ VIŠE ZNAČAJKI</translation>
    </message>
    <message id="scanPCGuide_Title3">
        <source>CROSS PLATFORM</source>
        <translation>NA SVIM PLATFORMAMA</translation>
    </message>
    <message id="scanPCHotspot_Connect_Retry">
        <source>Time out, Please retry</source>
        <translation>Isteklo je vrijeme. Pokušajte ponovno.</translation>
    </message>
    <message id="scanPCHotspot_Name">
        <source>Hotspot name:</source>
        <translation>Naziv žarišne točke:</translation>
    </message>
    <message id="scanPCHotspot_PassWord">
        <source>Password:</source>
        <translation>Lozinka:</translation>
    </message>
    <message id="scanPCInput_hotspot">
        <source>Enter hotspot password :</source>
        <translation>Unesite lozinku žarišne točke:</translation>
    </message>
    <message id="scanPCOk">
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message id="scanPCRetry">
        <source>Retry</source>
        <translation>Pokušaj ponovno</translation>
    </message>
    <message id="scanPCRev_File">
        <source>File received</source>
        <translation>Datoteka je primljena</translation>
    </message>
    <message id="scanPCSearch_Hotspot">
        <source>Search Hotspot of Mobile</source>
        <translation>Traži žarišnu točku telefona</translation>
    </message>
    <message id="scanPCSearched_Devices">
        <source>Searched Devices</source>
        <translation>Pronađeni uređaji</translation>
    </message>
    <message id="scanPCShow_QR">
        <source>Show QR Code</source>
        <translation>Prikaži QR kôd</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Rea1">
        <source>Reason 1: WLAN is disabled</source>
        <translation>Razlog 1: WLAN je onemogućen</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Rea2">
        <source>Reason 2: This PC have no 'wireless network card</source>
        <translation>Razlog 2: ovo računalo nema bežičnu mrežnu karticu</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol">
        <source>Solution: </source>
        <translation>Rješenje: </translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol_1">
        <source>Right click the disabled WLAN and choose to enable it. Restart Zelvo for PC and retry.</source>
        <translation>Desnom tipkom miša kliknite onemogućeni WLAN i odaberite da ga omogućite. Ponovno pokrenite Zelvo za PC i pokušajte ponovno.</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol_2">
        <source>Please make sure your phone and PC are in the same network.</source>
        <translation>Provjerite jesu li telefon i računalo u istoj mreži.</translation>
    </message>
    <message id="scanPCTipsPackage">
        <source>Files packaged, connect to transfer ...</source>
        <translation>Datoteke su spremne, povežite se da biste ih prenijeli...</translation>
    </message>
    <message id="scanPCTips_ConnPC2">
        <source>1. Open Zelvo on another PC</source>
        <translation>1. Otvorite Zelvo na drugom računalu</translation>
    </message>
    <message id="scanPCTips_ConnPC3">
        <source>2. Click the searched avatar to connect</source>
        <translation>2. Kliknite pronađeni avatar da biste se povezali</translation>
    </message>
    <message id="scanPCTips_ConnPC4">
        <source>Requirement : Both PCs are either in the same LAN ( including WiFi ) or hotspot created by another PC.</source>
        <translation>Uvjet: oba računala moraju biti u istoj lokalnoj mreži (uključujući Wi-Fi) ili na žarišnoj točki koju je stvorilo drugo računalo.</translation>
    </message>
    <message id="scanPCTips_Find2">
        <source>Find the password in main page on another PC</source>
        <translation>Lozinka se nalazi na glavnoj stranici drugog računala</translation>
    </message>
    <message id="scanPCTips_Hotspot1">
        <source>Open [ Connect to PC ] on another device</source>
        <translation>Na drugom uređaju otvorite [ Poveži s računalom ]</translation>
    </message>
    <message id="scanPCTips_Hotspot_waiting">
        <source>Waiting to be connected …</source>
        <translation>Čeka se povezivanje…</translation>
    </message>
    <message id="scanPCTips_Initialization_failed">
        <source>Initialization failed</source>
        <translation>Inicijalizacija nije uspjela</translation>
    </message>
    <message id="scanPCTips_Initializing">
        <source>Initializing ...</source>
        <translation>Inicijalizacija...</translation>
    </message>
    <message id="scanPCTips_Scan1">
        <source>Scan QR Code to Connect</source>
        <translation>Skenirajte QR kôd za povezivanje</translation>
    </message>
    <message id="scanPCTips_Scan2">
        <source>1. Tap [ Scan QR Code ] in [ Connect to PC ] on mobile</source>
        <translation>1. Na telefonu u odjeljku [ Poveži s računalom ] dodirnite [ Skeniraj QR kôd ]</translation>
    </message>
    <message id="scanPCTips_Scan3">
        <source>2. Align QR code within frame on phone to scan</source>
        <translation>2. Poravnajte QR kôd unutar okvira na telefonu da biste ga skenirali</translation>
    </message>
    <message id="scanPCTips_Search1">
        <source>Search Hotspot of Mobile</source>
        <translation>Traži žarišnu točku telefona</translation>
    </message>
    <message id="scanPCTips_Search2">
        <source>1. Tap [ PC Search Mobile ] in [ Connect to PC ] on mobile and wait</source>
        <translation>1. Na telefonu u odjeljku [ Poveži s računalom ] dodirnite [ Računalo traži telefon ] i pričekajte</translation>
    </message>
    <message id="scanPCTips_hotspot_not_sup">
        <source>Hotspot creation not supported</source>
        <translation>Stvaranje žarišne točke nije podržano</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips1">
        <source>For iOS or WP device, before scanning please:</source>
        <translation>Za iOS ili WP uređaje prije skeniranja:</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips2">
        <source>Join the same network with PC</source>
        <translation>Povežite se s istom mrežom kao i računalo</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips3">
        <source>Or join the hotspot created by PC :</source>
        <translation>Ili se povežite sa žarišnom točkom računala:</translation>
    </message>
    <message id="settingDisconnect">
        <source>Disconnect</source>
        <translation>Prekini vezu</translation>
    </message>
    <message id="STRID_MENU_OPEN">
        <source>Open</source>
        <translation>Otvori</translation>
    </message>
    <message id="STRID_MENU_OPENLOCATION">
        <source>Show in folder</source>
        <translation>Prikaži u mapi</translation>
    </message>
    <message id="STRID_MENU_DELETE">
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message id="hostMenu">
        <source>Menu</source>
        <translation>Izbornik</translation>
    </message>
    <message id="hostMenuSettings">
        <source>Settings</source>
        <translation>Postavke</translation>
    </message>
    <message id="hostMenuConnectPC">
        <source>Connect to PC</source>
        <translation>Poveži s računalom</translation>
    </message>
    <message id="hostMenuCheckUpdates">
        <source>Check for updates</source>
        <translation>Provjeri ažuriranja</translation>
    </message>
    <message id="hostMenuFeedback">
        <source>Feedback</source>
        <translation>Povratne informacije</translation>
    </message>
    <message id="hostMenuAbout">
        <source>About</source>
        <translation>O aplikaciji</translation>
    </message>
    <message id="hostMenuQuit">
        <source>Quit</source>
        <translation>Zatvori aplikaciju</translation>
    </message>
    <message id="hostSettingsTitle">
        <source>Settings</source>
        <translation>Postavke</translation>
    </message>
    <message id="hostSettingsUserName">
        <source>User name</source>
        <translation>Korisničko ime</translation>
    </message>
    <message id="hostSettingsAvatar">
        <source>Avatar</source>
        <translation>Avatar</translation>
    </message>
    <message id="hostSettingsLanguage">
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
    <message id="hostSettingsLanguageSystem">
        <source>System default</source>
        <translation>Zadano sustavom</translation>
    </message>
    <message id="hostSettingsReceiveFolder">
        <source>Receive folder</source>
        <translation>Mapa za primanje</translation>
    </message>
    <message id="hostSettingsBrowse">
        <source>Browse…</source>
        <translation>Pregledaj…</translation>
    </message>
    <message id="hostSettingsTrustedDevices">
        <source>Trusted devices</source>
        <translation>Pouzdani uređaji</translation>
    </message>
    <message id="hostSettingsRemove">
        <source>Remove</source>
        <translation>Ukloni</translation>
    </message>
    <message id="hostSettingsNoTrusted">
        <source>No trusted devices yet</source>
        <translation>Još nema pouzdanih uređaja</translation>
    </message>
    <message id="hostSettingsChooseFolder">
        <source>Choose the receive folder</source>
        <translation>Odaberite mapu za primanje</translation>
    </message>
    <message id="hostFeedbackTitle">
        <source>Feedback</source>
        <translation>Povratne informacije</translation>
    </message>
    <message id="hostFeedbackText">
        <source>What went wrong, or what would you like?</source>
        <translation>Što nije u redu ili što biste željeli?</translation>
    </message>
    <message id="hostFeedbackEmail">
        <source>E-mail (optional)</source>
        <translation>E-pošta (nije obavezno)</translation>
    </message>
    <message id="hostFeedbackSend">
        <source>Send</source>
        <translation>Pošalji</translation>
    </message>
    <message id="hostFeedbackThanks">
        <source>Thank you for your feedback.</source>
        <translation>Hvala na povratnim informacijama.</translation>
    </message>
    <message id="hostAboutTitle">
        <source>About %s</source>
        <translation>O aplikaciji %s</translation>
    </message>
    <message id="hostAboutVersion">
        <source>Version %s</source>
        <translation>Verzija %s</translation>
    </message>
    <message id="hostAboutText">
        <source>Move files between this PC and phones or other PCs.</source>
        <translation>Prenosite datoteke između ovog računala i telefona ili drugih računala.</translation>
    </message>
    <message id="hostFileDialogTitle">
        <source>Choose files to send</source>
        <translation>Odaberite datoteke za slanje</translation>
    </message>
    <message id="hostAllFiles">
        <source>All Files</source>
        <translation>Sve datoteke</translation>
    </message>
    <message id="hostMinimize">
        <source>Minimize</source>
        <translation>Minimiziraj</translation>
    </message>
    <message id="hostClose">
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
    <message id="hostInputHint">
        <source>Enter text</source>
        <translation>Unesite tekst</translation>
    </message>
    <message id="hostAlreadyRunning">
        <source>%s is already running.</source>
        <translation>Aplikacija %s već je pokrenuta.</translation>
    </message>
    <message id="hotspotOff">
        <source>Off</source>
        <translation>Isključeno</translation>
    </message>
    <message id="hotspotOffOnNetwork">
        <source>Off while the Wi-Fi is on “%s”</source>
        <translation>Isključeno dok je Wi-Fi povezan s mrežom „%s”</translation>
    </message>
    <message id="hotspotStart">
        <source>Start</source>
        <translation>Pokreni</translation>
    </message>
    <message id="hotspotStartButton">
        <source>Start hotspot</source>
        <translation>Pokreni žarišnu točku</translation>
    </message>
    <message id="hotspotLeaveNetworkPrompt">
        <source>Starting the hotspot takes this PC off the Wi-Fi network “%s” until the hotspot stops. Start it now?</source>
        <translation>Pokretanjem žarišne točke ovo će se računalo odspojiti s Wi-Fi mreže „%s” dok se žarišna točka ne zaustavi. Pokrenuti je sada?</translation>
    </message>
    <message id="hostSettingsSectionYou">
        <source>You</source>
        <translation>Profil</translation>
    </message>
    <message id="hostSettingsSectionReceiving">
        <source>Receiving</source>
        <translation>Primanje</translation>
    </message>
    <message id="hostSettingsSectionPrivacy">
        <source>Privacy</source>
        <translation>Privatnost</translation>
    </message>
    <message id="hostSettingsStatistics">
        <source>Send anonymous usage statistics</source>
        <translation>Šalji anonimnu statistiku korištenja</translation>
    </message>
    <message id="hostSettingsStatisticsNote">
        <source>Counts of connections and transfers go to the maker of Zelvo. Turning this off deletes what was collected.</source>
        <translation>Broj veza i prijenosa šalje se proizvođaču aplikacije Zelvo. Isključivanjem se briše ono što je prikupljeno.</translation>
    </message>
    <message id="hostFeedbackWhere">
        <source>Your text and e-mail address go to the maker of Zelvo with the usage statistics.</source>
        <translation>Vaš tekst i adresa e-pošte šalju se proizvođaču aplikacije Zelvo zajedno sa statistikom korištenja.</translation>
    </message>
    <message id="hostFeedbackOff">
        <source>Feedback travels with the usage statistics, which are off or not set up, so Zelvo cannot send it. Copy your text and reach the maker through their website:</source>
        <translation>Povratne informacije šalju se sa statistikom korištenja, koja je isključena ili nije postavljena, pa ih Zelvo ne može poslati. Kopirajte tekst i javite se proizvođaču putem njegove web-stranice:</translation>
    </message>
    <message id="hostFeedbackOpenWebsite">
        <source>Open website</source>
        <translation>Otvori web-stranicu</translation>
    </message>
    <message id="hostFeedbackCopy">
        <source>Copy text</source>
        <translation>Kopiraj tekst</translation>
    </message>
    <message id="scanPCConnect_By_Address">
        <source>Connect by address</source>
        <translation>Poveži se putem adrese</translation>
    </message>
    <message id="scanPCAddress_Prompt">
        <source>Enter the IPv4 address of the other device, for example 192.168.1.20. Add a colon and the port if it does not use 55283.</source>
        <translation>Unesite IPv4 adresu drugog uređaja, na primjer 192.168.1.20. Dodajte dvotočku i priključak ako ne koristi 55283.</translation>
    </message>
    <message id="scanPCAddress_Invalid">
        <source>This is not an address Zelvo can connect to. Type four numbers from 0 to 255 separated by dots, for example 192.168.1.20.</source>
        <translation>Zelvo se ne može povezati s ovom adresom. Upišite četiri broja od 0 do 255 odvojena točkama, na primjer 192.168.1.20.</translation>
    </message>
    <message id="scanPCAddress_Bad_Port">
        <source>The port must be a number from 1 to 65535.</source>
        <translation>Priključak mora biti broj od 1 do 65535.</translation>
    </message>
    <message id="scanPCAddress_Connect">
        <source>Connect</source>
        <translation>Poveži</translation>
    </message>
    <message id="hotspotOffSharing">
        <source>Off until you allow it to share this PC's connection</source>
        <translation>Isključeno dok ne dopustite dijeljenje veze ovog računala</translation>
    </message>
    <message id="hotspotSharingPrompt">
        <source>Phones and computers that join this PC's hotspot can also reach the networks this PC is on, and the internet through it. Anyone who knows how Zelvo names its hotspots can work out the password. Start the hotspot anyway?</source>
        <translation>Telefoni i računala koji se spoje na žarišnu točku ovog računala mogu doći i do mreža na kojima je ovo računalo te preko njega do interneta. Svatko tko zna kako Zelvo imenuje svoje žarišne točke može izvesti lozinku. Ipak pokrenuti žarišnu točku?</translation>
    </message>
    <message id="desktopTrayReady">
        <source>Zelvo is ready</source>
        <translation>Zelvo je spreman</translation>
    </message>
    <message id="desktopTrayConnected">
        <source>Connected to %s</source>
        <translation>Povezano s %s</translation>
    </message>
    <message id="desktopTrayReceiving">
        <source>Receiving files: %s</source>
        <translation>Primanje datoteka: %s</translation>
    </message>
    <message id="desktopTrayOpen">
        <source>Open Zelvo</source>
        <translation>Otvori Zelvo</translation>
    </message>
    <message id="desktopTrayOpenReceived">
        <source>Open received files</source>
        <translation>Otvori primljene datoteke</translation>
    </message>
    <message id="desktopNotifyReceived">
        <source>Files received</source>
        <translation>Datoteke primljene</translation>
    </message>
    <message id="desktopNotifyFileCount">
        <source>Files: %s</source>
        <translation>Datoteke: %s</translation>
    </message>
    <message id="desktopNotifyFailed">
        <source>A transfer failed</source>
        <translation>Prijenos nije uspio</translation>
    </message>
    <message id="hostSettingsSectionDesktop">
        <source>Desktop</source>
        <translation>Radna površina</translation>
    </message>
    <message id="hostSettingsKeepRunning">
        <source>Keep Zelvo running when the window is closed</source>
        <translation>Neka Zelvo radi i kad se prozor zatvori</translation>
    </message>
    <message id="hostSettingsNoTray">
        <source>This desktop has no tray, so closing the window quits Zelvo.</source>
        <translation>Ova radna površina nema područje obavijesti, pa zatvaranje prozora zatvara Zelvo.</translation>
    </message>
    <message id="hostSettingsStartAtLogin">
        <source>Start Zelvo when I log in</source>
        <translation>Pokreni Zelvo pri prijavi</translation>
    </message>
    <message id="hostSettingsNotifications">
        <source>Show desktop notifications</source>
        <translation>Prikaži obavijesti na radnoj površini</translation>
    </message>
</context>
</TS>
