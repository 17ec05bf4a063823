<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
<context>
    <name></name>
    <message id="commonAppName">
        <source>Zelvo</source>
        <translation>Zelvo</translation>
    </message>
    <message id="connectedDragFiles">
        <source>Drag and drop files here to send.</source>
        <translation>Soubory k odeslání přetáhněte sem.</translation>
    </message>
    <message id="connectedFiles">
        <source>Files</source>
        <translation>Soubory</translation>
    </message>
    <message id="connectedHistory">
        <source>History</source>
        <translation>Historie</translation>
    </message>
    <message id="connectedPictures">
        <source>Pictures</source>
        <translation>Obrázky</translation>
    </message>
    <message id="connectedSendToPhone">
        <source>Send to phone</source>
        <translation>Odeslat do telefonu</translation>
    </message>
    <message id="dialogAccept">
        <source>Accept</source>
        <translation>Přijmout</translation>
    </message>
    <message id="dialogAcceptThisDevice">
        <source>Set it as a trusted device, no need to remind me again.</source>
        <translation>Nastavit jako důvěryhodné zařízení a už se neptat.</translation>
    </message>
    <message id="dialogAppUpgradePrompt">
        <source>A new version of %s is available, Upgrade now? (Installation will be proceed at next run if click cancel)</source>
        <translation>Je k dispozici nová verze aplikace %s. Aktualizovat nyní? (Pokud kliknete na Zrušit, nainstaluje se při příštím spuštění.)</translation>
    </message>
    <message id="dialogAppUpgradeTitle">
        <source>Upgrade %s</source>
        <translation>Aktualizace aplikace %s</translation>
    </message>
    <message id="dialogCancel">
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message id="dialogDecline">
        <source>Decline</source>
        <translation>Odmítnout</translation>
    </message>
    <message id="dialogOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="dialogExitPrompt">
        <source>Do you want to disconnect and exit?</source>
        <translation>Chcete se odpojit a ukončit aplikaci?</translation>
    </message>
    <message id="dialogExitPromptPC">
        <source>Disconnect from %s?</source>
        <translation>Odpojit od zařízení %s?</translation>
    </message>
    <message id="dialogHistoryReceiveTitle">
        <source>Receive from %s, Time: %s</source>
        <translation>Přijato od: %s, čas: %s</translation>
    </message>
    <message id="dialogHistorySendTitle">
        <source>Send to %s, Time: %s</source>
        <translation>Odesláno do: %s, čas: %s</translation>
    </message>
    <message id="dialogPeerRequestMessage">
        <source>Would you accept %s's connection request?</source>
        <translation>Přijmout žádost o připojení od zařízení %s?</translation>
    </message>
    <message id="myPhonePageOtherFoundDevices">
        <source>Other found devices:</source>
        <translation>Další nalezená zařízení:</translation>
    </message>
    <message id="scanPCBack">
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message id="scanPCCancel_Zip_Send">
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message id="scanPCClick_To_Open_NCPA">
        <source>Click here to open 'Network Connection</source>
        <translation>Kliknutím sem otevřete „Síťová připojení“</translation>
    </message>
    <message id="scanPCConnPC">
        <source>Connect to PC</source>
        <translation>Připojit k počítači</translation>
    </message>
    <message id="scanPCConnecting_Text">
        <source>Connecting to %s</source>
        <translation>Připojování k zařízení %s</translation>
    </message>
    <message id="scanPCGet_Mobile">
        <source>Get Mobile Client</source>
        <translation>Získat mobilní aplikaci</translation>
    </message>
    <message id="scanPCGuide_Content1">
        <source>Any file format can be shared</source>
        <translation>Sdílejte soubory v libovolném formátu</translation>
    </message>
    <message id="scanPCGuide_Content2">
        <source>Remote View · PPT Control · Backup · Play To</source>
        <translation>Vzdálené zobrazení · Ovládání PPT · Zálohování · Přehrát na</translation>
    </message>
    <message id="scanPCGuide_Skip">
        <source>Skip</source>
        <translation>Přeskočit</translation>
    </message>
    <message id="scanPCGuide_Start">
        <source>Try now</source>
        <translation>Vyzkoušet</translation>
    </message>
    <message id="scanPCGuide_Title1">
        <source>TRANSFER FILES VIA ZELVO</source>
        <translation>PŘENÁŠEJTE SOUBORY SE ZELVO</translation>
    </message>
    <message id="scanPCGuide_Title2">
        <source>MORE FEATURES PROVIDED</source>
        <translation>DALŠÍ FUNKCE</translation>
    </message>
    <message id="scanPCGuide_Title3">
        <source>CROSS PLATFORM</source>
        <translation>NAPŘÍČ PLATFORMAMI</translation>
    </message>
    <message id="scanPCHotspot_Connect_Retry">
        <source>Time out, Please retry</source>
        <translation>Časový limit vypršel. Zkuste to prosím znovu.</translation>
    </message>
    <message id="scanPCHotspot_Name">
        <source>Hotspot name:</source>
        <translation>Název hotspotu:</translation>
    </message>
    <message id="scanPCHotspot_PassWord">
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message id="scanPCInput_hotspot">
        <source>Enter hotspot password :</source>
        <translation>Zadejte heslo hotspotu:</translation>
    </message>
    <message id="scanPCOk">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="scanPCRetry">
        <source>Retry</source>
        <translation>Zkusit znovu</translation>
    </message>
    <message id="scanPCRev_File">
        <source>File received</source>
        <translation>Soubor přijat</translation>
    </message>
    <message id="scanPCSearch_Hotspot">
        <source>Search Hotspot of Mobile</source>
        <translation>Hledat hotspot telefonu</translation>
    </message>
    <message id="scanPCSearched_Devices">
        <source>Searched Devices</source>
        <translation>Nalezená zařízení</translation>
    </message>
    <message id="scanPCShow_QR">
        <source>Show QR Code</source>
        <translation>Zobrazit QR kód</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Rea1">
        <source>Reason 1: WLAN is disabled</source>
        <translation>Důvod 1: WLAN je vypnutá</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Rea2">
        <source>Reason 2: This PC have no 'wireless network card</source>
        <translation>Důvod 2: Tento počítač nemá bezdrátovou síťovou kartu</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol">
        <source>Solution: </source>
        <translation>Řešení: </translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol_1">
        <source>Right click the disabled WLAN and choose to enable it. Restart Zelvo for PC and retry.</source>
        <translation>Klikněte pravým tlačítkem na vypnutou WLAN a zvolte její zapnutí. Restartujte Zelvo pro PC a zkuste to znovu.</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol_2">
        <source>Please make sure your phone and PC are in the same network.</source>
        <translation>Ujistěte se, že telefon a počítač jsou ve stejné síti.</translation>
    </message>
    <message id="scanPCTipsPackage">
        <source>Files packaged, connect to transfer ...</source>
        <translation>Soubory jsou připraveny, k přenosu se připojte...</translation>
    </message>
    <message id="scanPCTips_ConnPC2">
        <source>1. Open Zelvo on another PC</source>
        <translation>1. Otevřete Zelvo na druhém počítači</translation>
    </message>
    <message id="scanPCTips_ConnPC3">
        <source>2. Click the searched avatar to connect</source>
        <translation>2. Kliknutím na nalezený avatar se připojte</translation>
    </message>
    <message id="scanPCTips_ConnPC4">
        <source>Requirement : Both PCs are either in the same LAN ( including WiFi ) or hotspot created by another PC.</source>
        <translation>Požadavek: Oba počítače jsou ve stejné místní síti (včetně Wi-Fi) nebo v hotspotu vytvořeném druhým počítačem.</translation>
    </message>
    <message id="scanPCTips_Find2">
        <source>Find the password in main page on another PC</source>
        <translation>Heslo najdete na hlavní stránce druhého počítače</translation>
    </message>
    <message id="scanPCTips_Hotspot1">
        <source>Open [ Connect to PC ] on another device</source>
        <translation>Na druhém zařízení otevřete [ Připojit k počítači ]</translation>
    </message>
    <message id="scanPCTips_Hotspot_waiting">
        <source>Waiting to be connected …</source>
        <translation>Čekání na připojení…</translation>
    </message>
    <message id="scanPCTips_Initialization_failed">
        <source>Initialization failed</source>
        <translation>Inicializace se nezdařila</translation>
    </message>
    <message id="scanPCTips_Initializing">
        <source>Initializing ...</source>
        <translation>Inicializace...</translation>
    </message>
    <message id="scanPCTips_Scan1">
        <source>Scan QR Code to Connect</source>
        <translation>Připojte se naskenováním QR kódu</translation>
    </message>
    <message id="scanPCTips_Scan2">
        <source>1. Tap [ Scan QR Code ] in [ Connect to PC ] on mobile</source>
        <translation>1. V telefonu klepněte v části [ Připojit k počítači ] na [ Naskenovat QR kód ]</translation>
    </message>
    <message id="scanPCTips_Scan3">
        <source>2. Align QR code within frame on phone to scan</source>
        <translation>2. Umístěte QR kód do rámečku na telefonu a naskenujte ho</translation>
    </message>
    <message id="scanPCTips_Search1">
        <source>Search Hotspot of Mobile</source>
        <translation>Hledat hotspot telefonu</translation>
    </message>
    <message id="scanPCTips_Search2">
        <source>1. Tap [ PC Search Mobile ] in [ Connect to PC ] on mobile and wait</source>
        <translation>1. V telefonu klepněte v části [ Připojit k počítači ] na [ Počítač hledá telefon ] a počkejte</translation>
    </message>
    <message id="scanPCTips_hotspot_not_sup">
        <source>Hotspot creation not supported</source>
        <translation>Vytvoření hotspotu není podporováno</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips1">
        <source>For iOS or WP device, before scanning please:</source>
        <translation>U zařízení s iOS nebo WP před skenováním:</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips2">
        <source>Join the same network with PC</source>
        <translation>Připojte se ke stejné síti jako počítač</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips3">
        <source>Or join the hotspot created by PC :</source>
        <translation>Nebo se připojte k hotspotu vytvořenému počítačem:</translation>
    </message>
    <message id="settingDisconnect">
        <source>Disconnect</source>
        <translation>Odpojit</translation>
    </message>
    <message id="STRID_MENU_OPEN">
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message id="STRID_MENU_OPENLOCATION">
        <source>Show in folder</source>
        <translation>Zobrazit ve složce</translation>
    </message>
    <message id="STRID_MENU_DELETE">
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message id="hostMenu">
        <source>Menu</source>
        <translation>Nabídka</translation>
    </message>
    <message id="hostMenuSettings">
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message id="hostMenuConnectPC">
        <source>Connect to PC</source>
        <translation>Připojit k počítači</translation>
    </message>
    <message id="hostMenuCheckUpdates">
        <source>Check for updates</source>
        <translation>Zkontrolovat aktualizace</translation>
    </message>
    <message id="hostMenuFeedback">
        <source>Feedback</source>
        <translation>Zpětná vazba</translation>
    </message>
    <message id="hostMenuAbout">
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
    <message id="hostMenuQuit">
        <source>Quit</source>
        <translation>Ukončit</translation>
    </message>
    <message id="hostSettingsTitle">
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message id="hostSettingsUserName">
        <source>User name</source>
        <translation>Uživatelské jméno</translation>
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
        <translation>Podle systému</translation>
    </message>
    <message id="hostSettingsReceiveFolder">
        <source>Receive folder</source>
        <translation>Složka pro přijaté soubory</translation>
    </message>
    <message id="hostSettingsBrowse">
        <source>Browse…</source>
        <translation>Procházet…</translation>
    </message>
    <message id="hostSettingsTrustedDevices">
        <source>Trusted devices</source>
        <translation>Důvěryhodná zařízení</translation>
    </message>
    <message id="hostSettingsRemove">
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message id="hostSettingsNoTrusted">
        <source>No trusted devices yet</source>
        <translation>Zatím žádná důvěryhodná zařízení</translation>
    </message>
    <message id="hostSettingsChooseFolder">
        <source>Choose the receive folder</source>
        <translation>Vyberte složku pro přijaté soubory</translation>
    </message>
    <message id="hostFeedbackTitle">
        <source>Feedback</source>
        <translation>Zpětná vazba</translation>
    </message>
    <message id="hostFeedbackText">
        <source>What went wrong, or what would you like?</source>
        <translation>Co se pokazilo nebo co byste si přáli?</translation>
    </message>
    <message id="hostFeedbackEmail">
        <source>E-mail (optional)</source>
        <translation>E-mail (nepovinné)</translation>
    </message>
    <message id="hostFeedbackSend">
        <source>Send</source>
        <translation>Odeslat</translation>
    </message>
    <message id="hostFeedbackThanks">
        <source>Thank you for your feedback.</source>
        <translation>Děkujeme za zpětnou vazbu.</translation>
    </message>
    <message id="hostAboutTitle">
        <source>About %s</source>
        <translation>O aplikaci %s</translation>
    </message>
    <message id="hostAboutVersion">
        <source>Version %s</source>
        <translation>Verze %s</translation>
    </message>
    <message id="hostAboutText">
        <source>Move files between this PC and phones or other PCs.</source>
        <translation>Přesouvejte soubory mezi tímto počítačem a telefony nebo jinými počítači.</translation>
    </message>
    <message id="hostFileDialogTitle">
        <source>Choose files to send</source>
        <translation>Vyberte soubory k odeslání</translation>
    </message>
    <message id="hostAllFiles">
        <source>All Files</source>
        <translation>Všechny soubory</translation>
    </message>
    <message id="hostMinimize">
        <source>Minimize</source>
        <translation>Minimalizovat</translation>
    </message>
    <message id="hostClose">
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message id="hostInputHint">
        <source>Enter text</source>
        <translation>Zadejte text</translation>
    </message>
    <message id="hostAlreadyRunning">
        <source>%s is already running.</source>
        <translation>Aplikace %s je již spuštěna.</translation>
    </message>
    <message id="hotspotOff">
        <source>Off</source>
        <translation>Vypnuto</translation>
    </message>
    <message id="hotspotOffOnNetwork">
        <source>Off while the Wi-Fi is on “%s”</source>
        <translation>Vypnuto, dokud je Wi-Fi připojena k síti „%s“</translation>
    </message>
    <message id="hotspotStart">
        <source>Start</source>
        <translation>Spustit</translation>
    </message>
    <message id="hotspotStartButton">
        <source>Start hotspot</source>
        <translation>Spustit hotspot</translation>
    </message>
    <message id="hotspotLeaveNetworkPrompt">
        <source>Starting the hotspot takes this PC off the Wi-Fi network “%s” until the hotspot stops. Start it now?</source>
        <translation>Spuštěním hotspotu se tento počítač odpojí od sítě Wi-Fi „%s“, dokud hotspot nevypnete. Spustit ho nyní?</translation>
    </message>
    <message id="hostSettingsSectionYou">
        <source>You</source>
        <translation>Profil</translation>
    </message>
    <message id="hostSettingsSectionReceiving">
        <source>Receiving</source>
        <translation>Příjem</translation>
    </message>
    <message id="hostSettingsSectionPrivacy">
        <source>Privacy</source>
        <translation>Soukromí</translation>
    </message>
    <message id="hostSettingsStatistics">
        <source>Send anonymous usage statistics</source>
        <translation>Odesílat anonymní statistiky používání</translation>
    </message>
    <message id="hostSettingsStatisticsNote">
        <source>Counts of connections and transfers go to the maker of Zelvo. Turning this off deletes what was collected.</source>
        <translation>Počty připojení a přenosů se odesílají výrobci aplikace Zelvo. Vypnutím se smaže, co bylo shromážděno.</translation>
    </message>
    <message id="hostFeedbackWhere">
        <source>Your text and e-mail address go to the maker of Zelvo with the usage statistics.</source>
        <translation>Váš text a e-mailová adresa se odešlou výrobci aplikace Zelvo spolu se statistikami používání.</translation>
    </message>
    <message id="hostFeedbackOff">
        <source>Feedback travels with the usage statistics, which are off or not set up, so Zelvo cannot send it. Copy your text and reach the maker through their website:</source>
        <translation>Zpětná vazba se odesílá se statistikami používání, které jsou vypnuté nebo nenastavené, takže ji Zelvo nemůže odeslat. Zkopírujte si text a kontaktujte výrobce přes jeho web:</translation>
    </message>
    <message id="hostFeedbackOpenWebsite">
        <source>Open website</source>
        <translation>Otevřít web</translation>
    </message>
    <message id="hostFeedbackCopy">
        <source>Copy text</source>
        <translation>Kopírovat text</translation>
    </message>
    <message id="scanPCConnect_By_Address">
        <source>Connect by address</source>
        <translation>Připojit podle adresy</translation>
    </message>
    <message id="scanPCAddress_Prompt">
        <source>Enter the IPv4 address of the other device, for example 192.168.1.20. Add a colon and the port if it does not use 55283.</source>
        <translation>Zadejte IPv4 adresu druhého zařízení, například 192.168.1.20. Pokud nepoužívá port 55283, přidejte dvojtečku a port.</translation>
    </message>
    <message id="scanPCAddress_Invalid">
        <source>This is not an address Zelvo can connect to. Type four numbers from 0 to 255 separated by dots, for example 192.168.1.20.</source>
        <translation>K této adrese se Zelvo nemůže připojit. Zadejte čtyři čísla od 0 do 255 oddělená tečkami, například 192.168.1.20.</translation>
    </message>
    <message id="scanPCAddress_Bad_Port">
        <source>The port must be a number from 1 to 65535.</source>
        <translation>Port musí být číslo od 1 do 65535.</translation>
    </message>
    <message id="scanPCAddress_Connect">
        <source>Connect</source>
        <translation>Připojit</translation>
    </message>
    <message id="hotspotOffSharing">
        <source>Off until you allow it to share this PC's connection</source>
        <translation>Vypnuto, dokud nepovolíte sdílení připojení tohoto počítače</translation>
    </message>
    <message id="hotspotSharingPrompt">
        <source>Phones and computers that join this PC's hotspot can also reach the networks this PC is on, and the internet through it. Anyone who knows how Zelvo names its hotspots can work out the password. Start the hotspot anyway?</source>
        <translation>Telefony a počítače připojené k hotspotu tohoto počítače se dostanou i do sítí, ke kterým je tento počítač připojen, a přes něj na internet. Kdo ví, jak Zelvo pojmenovává své hotspoty, si heslo odvodí. Přesto hotspot spustit?</translation>
    </message>
    <message id="desktopTrayReady">
        <source>Zelvo is ready</source>
        <translation>Zelvo je připraven</translation>
    </message>
    <message id="desktopTrayConnected">
        <source>Connected to %s</source>
        <translation>Připojeno k %s</translation>
    </message>
    <message id="desktopTrayReceiving">
        <source>Receiving files: %s</source>
        <translation>Přijímání souborů: %s</translation>
    </message>
    <message id="desktopTrayOpen">
        <source>Open Zelvo</source>
        <translation>Otevřít Zelvo</translation>
    </message>
    <message id="desktopTrayOpenReceived">
        <source>Open received files</source>
        <translation>Otevřít přijaté soubory</translation>
    </message>
    <message id="desktopNotifyReceived">
        <source>Files received</source>
        <translation>Soubory přijaty</translation>
    </message>
    <message id="desktopNotifyFileCount">
        <source>Files: %s</source>
        <translation>Soubory: %s</translation>
    </message>
    <message id="desktopNotifyFailed">
        <source>A transfer failed</source>
        <translation>Přenos se nezdařil</translation>
    </message>
    <message id="hostSettingsSectionDesktop">
        <source>Desktop</source>
        <translation>Plocha</translation>
    </message>
    <message id="hostSettingsKeepRunning">
        <source>Keep Zelvo running when the window is closed</source>
        <translation>Nechat Zelvo běžet i po zavření okna</translation>
    </message>
    <message id="hostSettingsNoTray">
        <source>This desktop has no tray, so closing the window quits Zelvo.</source>
        <translation>Tato plocha nemá oznamovací oblast, proto zavření okna Zelvo ukončí.</translation>
    </message>
    <message id="hostSettingsStartAtLogin">
        <source>Start Zelvo when I log in</source>
        <translation>Spustit Zelvo po přihlášení</translation>
    </message>
    <message id="hostSettingsNotifications">
        <source>Show desktop notifications</source>
        <translation>Zobrazovat oznámení na ploše</translation>
    </message>
</context>
</TS>
