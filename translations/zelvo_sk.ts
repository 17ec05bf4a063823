<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk" sourcelanguage="en">
<context>
    <name></name>
    <message id="commonAppName">
        <source>Zelvo</source>
        <translation>Zelvo</translation>
    </message>
    <message id="connectedDragFiles">
        <source>Drag and drop files here to send.</source>
        <translation>Súbory na odoslanie presuňte sem.</translation>
    </message>
    <message id="connectedFiles">
        <source>Files</source>
        <translation>Súbory</translation>
    </message>
    <message id="connectedHistory">
        <source>History</source>
        <translation>História</translation>
    </message>
    <message id="connectedPictures">
        <source>Pictures</source>
        <translation>Obrázky</translation>
    </message>
    <message id="connectedSendToPhone">
        <source>Send to phone</source>
        <translation>Odoslať do telefónu</translation>
    </message>
    <message id="dialogAccept">
        <source>Accept</source>
        <translation>Prijať</translation>
    </message>
    <message id="dialogAcceptThisDevice">
        <source>Set it as a trusted device, no need to remind me again.</source>
        <translation>Nastaviť ako dôveryhodné zariadenie a už sa nepýtať.</translation>
    </message>
    <message id="dialogAppUpgradePrompt">
        <source>A new version of %s is available, Upgrade now? (Installation will be proceed at next run if click cancel)</source>
        <translation>Je k dispozícii nová verzia aplikácie %s. Aktualizovať teraz? (Ak kliknete na Zrušiť, nainštaluje sa pri najbližšom spustení.)</translation>
    </message>
    <message id="dialogAppUpgradeTitle">
        <source>Upgrade %s</source>
        <translation>Aktualizácia aplikácie %s</translation>
    </message>
    <message id="dialogCancel">
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message id="dialogDecline">
        <source>Decline</source>
        <translation>Odmietnuť</translation>
    </message>
    <message id="dialogOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="dialogExitPrompt">
        <source>Do you want to disconnect and exit?</source>
        <translation>Chcete sa odpojiť a ukončiť aplikáciu?</translation>
    </message>
    <message id="dialogExitPromptPC">
        <source>Disconnect from %s?</source>
        <translation>Odpojiť od zariadenia %s?</translation>
    </message>
    <message id="dialogHistoryReceiveTitle">
        <source>Receive from %s, Time: %s</source>
        <translation>Prijaté od: %s, čas: %s</translation>
    </message>
    <message id="dialogHistorySendTitle">
        <source>Send to %s, Time: %s</source>
        <translation>Odoslané do: %s, čas: %s</translation>
    </message>
    <message id="dialogPeerRequestMessage">
        <source>Would you accept %s's connection request?</source>
        <translation>Prijať žiadosť o pripojenie od zariadenia %s?</translation>
    </message>
    <message id="myPhonePageOtherFoundDevices">
        <source>Other found devices:</source>
        <translation>Ďalšie nájdené zariadenia:</translation>
    </message>
    <message id="scanPCBack">
        <source>Back</source>
        <translation>Späť</translation>
    </message>
    <message id="scanPCCancel_Zip_Send">
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message id="scanPCClick_To_Open_NCPA">
        <source>Click here to open 'Network Connection</source>
        <translation>Kliknutím sem otvoríte „Sieťové pripojenia“</translation>
    </message>
    <message id="scanPCConnPC">
        <source>Connect to PC</source>
        <translation>Pripojiť k počítaču</translation>
    </message>
    <message id="scanPCConnecting_Text">
        <source>Connecting to %s</source>
        <translation>Pripája sa k zariadeniu %s</translation>
    </message>
    <message id="scanPCGet_Mobile">
        <source>Get Mobile Client</source>
        <translation>Získať mobilnú aplikáciu</translation>
    </message>
    <message id="scanPCGuide_Content1">
        <source>Any file format can be shared</source>
        <translation>Zdieľajte súbory v ľubovoľnom formáte</translation>
    </message>
    <message id="scanPCGuide_Content2">
        <source>Remote View · PPT Control · Backup · Play To</source>
        <translation>Vzdialené zobrazenie · Ovládanie PPT · Zálohovanie · Prehrať na</translation>
    </message>
    <message id="scanPCGuide_Skip">
        <source>Skip</source>
        <translation>Preskočiť</translation>
    </message>
    <message id="scanPCGuide_Start">
        <source>Try now</source>
        <translation>Vyskúšať</translation>
    </message>
    <message id="scanPCGuide_Title1">
        <source>TRANSFER FILES VIA ZELVO</source>
        <translation>PRENÁŠAJTE SÚBORY SO ZELVO</translation>
    </message>
    <message id="scanPCGuide_Title2">
        <source>MORE FEATURES PROVIDED</source>
        <translation>ĎALŠIE FUNKCIE</translation>
    </message>
    <message id="scanPCGuide_Title3">
        <source>CROSS PLATFORM</source>
        <translation>NAPRIEČ PLATFORMAMI</translation>
    </message>
    <message id="scanPCHotspot_Connect_Retry">
        <source>Time out, Please retry</source>
        <translation>Časový limit vypršal. Skúste to znova.</translation>
    </message>
    <message id="scanPCHotspot_Name">
        <source>Hotspot name:</source>
        <translation>Názov hotspotu:</translation>
    </message>
    <message id="scanPCHotspot_PassWord">
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message id="scanPCInput_hotspot">
        <source>Enter hotspot password :</source>
        <translation>Zadajte heslo hotspotu:</translation>
    </message>
    <message id="scanPCOk">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="scanPCRetry">
        <source>Retry</source>
        <translation>Skúsiť znova</translation>
    </message>
    <message id="scanPCRev_File">
        <source>File received</source>
        <translation>Súbor prijatý</translation>
    </message>
    <message id="scanPCSearch_Hotspot">
        <source>Search Hotspot of Mobile</source>
        <translation>Hľadať hotspot telefónu</translation>
    </message>
    <message id="scanPCSearched_Devices">
        <source>Searched Devices</source>
        <translation>Nájdené zariadenia</translation>
    </message>
    <message id="scanPCShow_QR">
        <source>Show QR Code</source>
        <translation>Zobraziť QR kód</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Rea1">
        <source>Reason 1: WLAN is disabled</source>
        <translation>Dôvod 1: WLAN je vypnutá</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Rea2">
        <source>Reason 2: This PC have no 'wireless network card</source>
        <translation>Dôvod 2: Tento počítač nemá bezdrôtovú sieťovú kartu</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol">
        <source>Solution: </source>
        <translation>Riešenie: </translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol_1">
        <source>Right click the disabled WLAN and choose to enable it. Restart Zelvo for PC and retry.</source>
        <translation>Kliknite pravým tlačidlom na vypnutú WLAN a zvoľte jej zapnutie. Reštartujte Zelvo pre PC a skúste to znova.</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol_2">
        <source>Please make sure your phone and PC are in the same network.</source>
        <translation>Uistite sa, že telefón a počítač sú v rovnakej sieti.</translation>
    </message>
    <message id="scanPCTipsPackage">
        <source>Files packaged, connect to transfer ...</source>
        <translation>Súbory sú pripravené, na prenos sa pripojte...</translation>
    </message>
    <message id="scanPCTips_ConnPC2">
        <source>1. Open Zelvo on another PC</source>
        <translation>1. Otvorte Zelvo na druhom počítači</translation>
    </message>
    <message id="scanPCTips_ConnPC3">
        <source>2. Click the searched avatar to connect</source>
        <translation>2. Kliknutím na nájdený avatar sa pripojte</translation>
    </message>
    <message id="scanPCTips_ConnPC4">
        <source>Requirement : Both PCs are either in the same LAN ( including WiFi ) or hotspot created by another PC.</source>
        <translation>Požiadavka: Oba počítače sú v rovnakej miestnej sieti (vrátane Wi-Fi) alebo v hotspote vytvorenom druhým počítačom.</translation>
    </message>
    <message id="scanPCTips_Find2">
        <source>Find the password in main page on another PC</source>
        <translation>Heslo nájdete na hlavnej stránke druhého počítača</translation>
    </message>
    <message id="scanPCTips_Hotspot1">
        <source>Open [ Connect to PC ] on another device</source>
        <translation>Na druhom zariadení otvorte [ Pripojiť k počítaču ]</translation>
    </message>
    <message id="scanPCTips_Hotspot_waiting">
        <source>Waiting to be connected …</source>
        <translation>Čaká sa na pripojenie…</translation>
    </message>
    <message id="scanPCTips_Initialization_failed">
        <source>Initialization failed</source>
        <translation>Inicializácia zlyhala</translation>
    </message>
    <message id="scanPCTips_Initializing">
        <source>Initializing ...</source>
        <translation>Inicializuje sa...</translation>
    </message>
    <message id="scanPCTips_Scan1">
        <source>Scan QR Code to Connect</source>
        <translation>Pripojte sa naskenovaním QR kódu</translation>
    </message>
    <message id="scanPCTips_Scan2">
        <source>1. Tap [ Scan QR Code ] in [ Connect to PC ] on mobile</source>
        <translation>1. V telefóne ťuknite v časti [ Pripojiť k počítaču ] na [ Naskenovať QR kód ]</translation>
    </message>
    <message id="scanPCTips_Scan3">
        <source>2. Align QR code within frame on phone to scan</source>
        <translation>2. Umiestnite QR kód do rámčeka v telefóne a naskenujte ho</translation>
    </message>
    <message id="scanPCTips_Search1">
        <source>Search Hotspot of Mobile</source>
        <translation>Hľadať hotspot telefónu</translation>
    </message>
    <message id="scanPCTips_Search2">
        <source>1. Tap [ PC Search Mobile ] in [ Connect to PC ] on mobile and wait</source>
        <translation>1. V telefóne ťuknite v časti [ Pripojiť k počítaču ] na [ Počítač hľadá telefón ] a počkajte</translation>
    </message>
    <message id="scanPCTips_hotspot_not_sup">
        <source>Hotspot creation not supported</source>
        <translation>Vytvorenie hotspotu nie je podporované</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips1">
        <source>For iOS or WP device, before scanning please:</source>
        <translation>Pri zariadeniach s iOS alebo WP pred skenovaním:</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips2">
        <source>Join the same network with PC</source>
        <translation>Pripojte sa k rovnakej sieti ako počítač</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips3">
        <source>Or join the hotspot created by PC :</source>
        <translation>Alebo sa pripojte k hotspotu vytvorenému počítačom:</translation>
    </message>
    <message id="settingDisconnect">
        <source>Disconnect</source>
        <translation>Odpojiť</translation>
    </message>
    <message id="STRID_MENU_OPEN">
        <source>Open</source>
        <translation>Otvoriť</translation>
    </message>
    <message id="STRID_MENU_OPENLOCATION">
        <source>Show in folder</source>
        <translation>Zobraziť v priečinku</translation>
    </message>
    <message id="STRID_MENU_DELETE">
        <source>Delete</source>
        <translation>Odstrániť</translation>
    </message>
    <message id="hostMenu">
        <source>Menu</source>
        <translation>Ponuka</translation>
    </message>
    <message id="hostMenuSettings">
        <source>Settings</source>
        <translation>Nastavenia</translation>
    </message>
    <message id="hostMenuConnectPC">
        <source>Connect to PC</source>
        <translation>Pripojiť k počítaču</translation>
    </message>
    <message id="hostMenuCheckUpdates">
        <source>Check for updates</source>
        <translation>Skontrolovať aktualizácie</translation>
    </message>
    <message id="hostMenuFeedback">
        <source>Feedback</source>
        <translation>Pripomienky</translation>
    </message>
    <message id="hostMenuAbout">
        <source>About</source>
        <translation>O aplikácii</translation>
    </message>
    <message id="hostMenuQuit">
        <source>Quit</source>
        <translation>Ukončiť</translation>
    </message>
    <message id="hostSettingsTitle">
        <source>Settings</source>
        <translation>Nastavenia</translation>
    </message>
    <message id="hostSettingsUserName">
        <source>User name</source>
        <translation>Používateľské meno</translation>
    </message>
    <message id="hostSettingsAvatar">
        <source>Avatar</source>
        <translation>Avatar</translation>
    </message>
    <message id="hostSettingsLanguage">
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message id="hostSettingsLanguageSystem">
        <source>System default</source>
        <translation>Podľa systému</translation>
    </message>
    <message id="hostSettingsReceiveFolder">
        <source>Receive folder</source>
        <translation>Priečinok na prijaté súbory</translation>
    </message>
    <message id="hostSettingsBrowse">
        <source>Browse…</source>
        <translation>Prehľadávať…</translation>
    </message>
    <message id="hostSettingsTrustedDevices">
        <source>Trusted devices</source>
        <translation>Dôveryhodné zariadenia</translation>
    </message>
    <message id="hostSettingsRemove">
        <source>Remove</source>
        <translation>Odstrániť</translation>
    </message>
    <message id="hostSettingsNoTrusted">
        <source>No trusted devices yet</source>
        <translation>Zatiaľ žiadne dôveryhodné zariadenia</translation>
    </message>
    <message id="hostSettingsChooseFolder">
        <source>Choose the receive folder</source>
        <translation>Vyberte priečinok na prijaté súbory</translation>
    </message>
    <message id="hostFeedbackTitle">
        <source>Feedback</source>
        <translation>Pripomienky</translation>
    </message>
    <message id="hostFeedbackText">
        <source>What went wrong, or what would you like?</source>
        <translation>Čo sa pokazilo alebo čo by ste si želali?</translation>
    </message>
    <message id="hostFeedbackEmail">
        <source>E-mail (optional)</source>
        <translation>E-mail (nepovinné)</translation>
    </message>
    <message id="hostFeedbackSend">
        <source>Send</source>
        <translation>Odoslať</translation>
    </message>
    <message id="hostFeedbackThanks">
        <source>Thank you for your feedback.</source>
        <translation>Ďakujeme za vaše pripomienky.</translation>
    </message>
    <message id="hostAboutTitle">
        <source>About %s</source>
        <translation>O aplikácii %s</translation>
    </message>
    <message id="hostAboutVersion">
        <source>Version %s</source>
        <translation>Verzia %s</translation>
    </message>
    <message id="hostAboutText">
        <source>Move files between this PC and phones or other PCs.</source>
        <translation>Presúvajte súbory medzi týmto počítačom a telefónmi alebo inými počítačmi.</translation>
    </message>
    <message id="hostFileDialogTitle">
        <source>Choose files to send</source>
        <translation>Vyberte súbory na odoslanie</translation>
    </message>
    <message id="hostAllFiles">
        <source>All Files</source>
        <translation>Všetky súbory</translation>
    </message>
    <message id="hostMinimize">
        <source>Minimize</source>
        <translation>Minimalizovať</translation>
    </message>
    <message id="hostClose">
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message id="hostInputHint">
        <source>Enter text</source>
        <translation>Zadajte text</translation>
    </message>
    <message id="hostAlreadyRunning">
        <source>%s is already running.</source>
        <translation>Aplikácia %s je už spustená.</translation>
    </message>
    <message id="hotspotOff">
        <source>Off</source>
        <translation>Vypnutý</translation>
    </message>
    <message id="hotspotOffOnNetwork">
        <source>Off while the Wi-Fi is on “%s”</source>
        <translation>Vypnutý, kým je Wi-Fi pripojené k sieti „%s“</translation>
    </message>
    <message id="hotspotStart">
        <source>Start</source>
        <translation>Spustiť</translation>
    </message>
    <message id="hotspotStartButton">
        <source>Start hotspot</source>
        <translation>Spustiť hotspot</translation>
    </message>
    <message id="hotspotLeaveNetworkPrompt">
        <source>Starting the hotspot takes this PC off the Wi-Fi network “%s” until the hotspot stops. Start it now?</source>
        <translation>Spustením hotspotu sa tento počítač odpojí od siete Wi-Fi „%s“, kým hotspot nezastavíte. Spustiť ho teraz?</translation>
    </message>
    <message id="hostSettingsSectionYou">
        <source>You</source>
        <translation>Profil</translation>
    </message>
    <message id="hostSettingsSectionReceiving">
        <source>Receiving</source>
        <translation>Prijímanie</translation>
    </message>
    <message id="hostSettingsSectionPrivacy">
        <source>Privacy</source>
        <translation>Súkromie</translation>
    </message>
    <message id="hostSettingsStatistics">
        <source>Send anonymous usage statistics</source>
        <translation>Odosielať anonymné štatistiky používania</translation>
    </message>
    <message id="hostSettingsStatisticsNote">
        <source>Counts of connections and transfers go to the maker of Zelvo. Turning this off deletes what was collected.</source>
        <translation>Počty pripojení a prenosov sa odosielajú výrobcovi aplikácie Zelvo. Vypnutím sa odstráni, čo sa zhromaždilo.</translation>
    </message>
    <message id="hostFeedbackWhere">
        <source>Your text and e-mail address go to the maker of Zelvo with the usage statistics.</source>
        <translation>Váš text a e-mailová adresa sa odošlú výrobcovi aplikácie Zelvo spolu so štatistikami používania.</translation>
    </message>
    <message id="hostFeedbackOff">
        <source>Feedback travels with the usage statistics, which are off or not set up, so Zelvo cannot send it. Copy your text and reach the maker through their website:</source>
        <translation>Spätná väzba sa odosiela so štatistikami používania, ktoré sú vypnuté alebo nenastavené, preto ju Zelvo nemôže odoslať. Skopírujte si text a kontaktujte výrobcu cez jeho webovú stránku:</translation>
    </message>
    <message id="hostFeedbackOpenWebsite">
        <source>Open website</source>
        <translation>Otvoriť webovú stránku</translation>
    </message>
    <message id="hostFeedbackCopy">
        <source>Copy text</source>
        <translation>Kopírovať text</translation>
    </message>
    <message id="scanPCConnect_By_Address">
        <source>Connect by address</source>
        <translation>Pripojiť podľa adresy</translation>
    </message>
    <message id="scanPCAddress_Prompt">
        <source>Enter the IPv4 address of the other device, for example 192.168.1.20. Add a colon and the port if it does not use 55283.</source>
        <translation>Zadajte IPv4 adresu druhého zariadenia, napríklad 192.168.1.20. Ak nepoužíva port 55283, pridajte dvojbodku a port.</translation>
    </message>
    <message id="scanPCAddress_Invalid">
        <source>This is not an address Zelvo can connect to. Type four numbers from 0 to 255 separated by dots, for example 192.168.1.20.</source>
        <translation>K tejto adrese sa Zelvo nemôže pripojiť. Zadajte štyri čísla od 0 do 255 oddelené bodkami, napríklad 192.168.1.20.</translation>
    </message>
    <message id="scanPCAddress_Bad_Port">
        <source>The port must be a number from 1 to 65535.</source>
        <translation>Port musí byť číslo od 1 do 65535.</translation>
    </message>
    <message id="scanPCAddress_Connect">
        <source>Connect</source>
        <translation>Pripojiť</translation>
    </message>
    <message id="hotspotOffSharing">
        <source>Off until you allow it to share this PC's connection</source>
        <translation>Vypnutý, kým nepovolíte zdieľanie pripojenia tohto počítača</translation>
    </message>
    <message id="hotspotSharingPrompt">
        <source>Phones and computers that join this PC's hotspot can also reach the networks this PC is on, and the internet through it. Anyone who knows how Zelvo names its hotspots can work out the password. Start the hotspot anyway?</source>
        <translation>Telefóny a počítače pripojené k hotspotu tohto počítača sa dostanú aj do sietí, ku ktorým je tento počítač pripojený, a cez neho na internet. Ktokoľvek, kto vie, ako Zelvo pomenúva svoje hotspoty, si heslo odvodí. Napriek tomu spustiť hotspot?</translation>
    </message>
    <message id="desktopTrayReady">
        <source>Zelvo is ready</source>
        <translation>Zelvo je pripravený</translation>
    </message>
    <message id="desktopTrayConnected">
        <source>Connected to %s</source>
        <translation>Pripojené k %s</translation>
    </message>
    <message id="desktopTrayReceiving">
        <source>Receiving files: %s</source>
        <translation>Prijímajú sa súbory: %s</translation>
    </message>
    <message id="desktopTrayOpen">
        <source>Open Zelvo</source>
        <translation>Otvoriť Zelvo</translation>
    </message>
    <message id="desktopTrayOpenReceived">
        <source>Open received files</source>
        <translation>Otvoriť prijaté súbory</translation>
    </message>
    <message id="desktopNotifyReceived">
        <source>Files received</source>
        <translation>Súbory prijaté</translation>
    </message>
    <message id="desktopNotifyFileCount">
        <source>Files: %s</source>
        <translation>Súbory: %s</translation>
    </message>
    <message id="desktopNotifyFailed">
        <source>A transfer failed</source>
        <translation>Prenos zlyhal</translation>
    </message>
    <message id="hostSettingsSectionDesktop">
        <source>Desktop</source>
        <translation>Pracovná plocha</translation>
    </message>
    <message id="hostSettingsKeepRunning">
        <source>Keep Zelvo running when the window is closed</source>
        <translation>Nechať Zelvo bežať aj po zatvorení okna</translation>
    </message>
    <message id="hostSettingsNoTray">
        <source>This desktop has no tray, so closing the window quits Zelvo.</source>
        <translation>Táto pracovná plocha nemá oznamovaciu oblasť, preto zatvorenie okna Zelvo ukončí.</translation>
    </message>
    <message id="hostSettingsStartAtLogin">
        <source>Start Zelvo when I log in</source>
        <translation>Spustiť Zelvo po prihlásení</translation>
    </message>
    <message id="hostSettingsNotifications">
        <source>Show desktop notifications</source>
        <translation>Zobrazovať oznámenia na pracovnej ploche</translation>
    </message>
</context>
</TS>
