<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl" sourcelanguage="en">
<context>
    <name></name>
    <message id="commonAppName">
        <source>Zelvo</source>
        <translation>Zelvo</translation>
    </message>
    <message id="connectedDragFiles">
        <source>Drag and drop files here to send.</source>
        <translation>Datoteke za pošiljanje povlecite in spustite sem.</translation>
    </message>
    <message id="connectedFiles">
        <source>Files</source>
        <translation>Datoteke</translation>
    </message>
    <message id="connectedHistory">
        <source>History</source>
        <translation>Zgodovina</translation>
    </message>
    <message id="connectedPictures">
        <source>Pictures</source>
        <translation>Slike</translation>
    </message>
    <message id="connectedSendToPhone">
        <source>Send to phone</source>
        <translation>Pošlji v telefon</translation>
    </message>
    <message id="dialogAccept">
        <source>Accept</source>
        <translation>Sprejmi</translation>
    </message>
    <message id="dialogAcceptThisDevice">
        <source>Set it as a trusted device, no need to remind me again.</source>
        <translation>Nastavi kot zaupanja vredno napravo in ne sprašuj več.</translation>
    </message>
    <message id="dialogAppUpgradePrompt">
        <source>A new version of %s is available, Upgrade now? (Installation will be proceed at next run if click cancel)</source>
        <translation>Na voljo je nova različica aplikacije %s. Ali jo želite posodobiti zdaj? (Če kliknete Prekliči, bo nameščena ob naslednjem zagonu.)</translation>
    </message>
    <message id="dialogAppUpgradeTitle">
        <source>Upgrade %s</source>
        <translation>Posodobitev aplikacije %s</translation>
    </message>
    <message id="dialogCancel">
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message id="dialogDecline">
        <source>Decline</source>
        <translation>Zavrni</translation>
    </message>
    <message id="dialogOK">
        <source>OK</source>
        <translation>V redu</translation>
    </message>
    <message id="dialogExitPrompt">
        <source>Do you want to disconnect and exit?</source>
        <translation>Ali želite prekiniti povezavo in končati?</translation>
    </message>
    <message id="dialogExitPromptPC">
        <source>Disconnect from %s?</source>
        <translation>Želite prekiniti povezavo z napravo %s?</translation>
    </message>
    <message id="dialogHistoryReceiveTitle">
        <source>Receive from %s, Time: %s</source>
        <translation>Prejeto od: %s, čas: %s</translation>
    </message>
    <message id="dialogHistorySendTitle">
        <source>Send to %s, Time: %s</source>
        <translation>Poslano v: %s, čas: %s</translation>
    </message>
    <message id="dialogPeerRequestMessage">
        <source>Would you accept %s's connection request?</source>
        <translation>Ali želite sprejeti zahtevo za povezavo naprave %s?</translation>
    </message>
    <message id="myPhonePageOtherFoundDevices">
        <source>Other found devices:</source>
        <translation>Druge najdene naprave:</translation>
    </message>
    <message id="scanPCBack">
        <source>Back</source>
        <translation>Nazaj</translation>
    </message>
    <message id="scanPCCancel_Zip_Send">
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message id="scanPCClick_To_Open_NCPA">
        <source>Click here to open 'Network Connection</source>
        <translation>Kliknite tukaj, da odprete »Omrežne povezave«</translation>
    </message>
    <message id="scanPCConnPC">
        <source>Connect to PC</source>
        <translation>Poveži z računalnikom</translation>
    </message>
    <message id="scanPCConnecting_Text">
        <source>Connecting to %s</source>
        <translation>Povezovanje z napravo %s</translation>
    </message>
    <message id="scanPCGet_Mobile">
        <source>Get Mobile Client</source>
        <translation>Prenesi mobilno aplikacijo</translation>
    </message>
    <message id="scanPCGuide_Content1">
        <source>Any file format can be shared</source>
        <translation>Delite datoteke v kateri koli obliki</translation>
    </message>
    <message id="scanPCGuide_Content2">
        <source>Remote View · PPT Control · Backup · Play To</source>
        <translation>Oddaljeni ogled · Upravljanje PPT · Varnostno kopiranje · Predvajaj v</translation>
    </message>
    <message id="scanPCGuide_Skip">
        <source>Skip</source>
        <translation>Preskoči</translation>
    </message>
    <message id="scanPCGuide_Start">
        <source>Try now</source>
        <translation>Preizkusi zdaj</translation>
    </message>
    <message id="scanPCGuide_Title1">
        <source>TRANSFER FILES VIA ZELVO</source>
        <translation>PRENAŠAJTE DATOTEKE Z ZELVO</translation>
    </message>
    <message id="scanPCGuide_Title2">
        <source>MORE FEATURES PROVIDED</source>
        <translation>ŠE VEČ FUNKCIJ</translation>
    </message>
    <message id="scanPCGuide_Title3">
        <source>CROSS PLATFORM</source>
        <translation>VEČPLATFORMSKO</translation>
    </message>
    <message id="scanPCHotspot_Connect_Retry">
        <source>Time out, Please retry</source>
        <translation>Časovna omejitev je potekla. Poskusite znova.</translation>
    </message>
    <message id="scanPCHotspot_Name">
        <source>Hotspot name:</source>
        <translation>Ime dostopne točke:</translation>
    </message>
    <message id="scanPCHotspot_PassWord">
        <source>Password:</source>
        <translation>Geslo:</translation>
    </message>
    <message id="scanPCInput_hotspot">
        <source>Enter hotspot password :</source>
        <translation>Vnesite geslo dostopne točke:</translation>
    </message>
    <message id="scanPCOk">
        <source>OK</source>
        <translation>V redu</translation>
    </message>
    <message id="scanPCRetry">
        <source>Retry</source>
        <translation>Poskusi znova</translation>
    </message>
    <message id="scanPCRev_File">
        <source>File received</source>
        <translation>Datoteka prejeta</translation>
    </message>
    <message id="scanPCSearch_Hotspot">
        <source>Search Hotspot of Mobile</source>
        <translation>Poišči dostopno točko telefona</translation>
    </message>
    <message id="scanPCSearched_Devices">
        <source>Searched Devices</source>
        <translation>Najdene naprave</translation>
    </message>
    <message id="scanPCShow_QR">
        <source>Show QR Code</source>
        <translation>Pokaži kodo QR</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Rea1">
        <source>Reason 1: WLAN is disabled</source>
        <translation>Razlog 1: WLAN je onemogočen</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Rea2">
        <source>Reason 2: This PC have no 'wireless network card</source>
        <translation>Razlog 2: Ta računalnik nima brezžične omrežne kartice</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol">
        <source>Solution: </source>
        <translation>Rešitev: </translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol_1">
        <source>Right click the disabled WLAN and choose to enable it. Restart Zelvo for PC and retry.</source>
        <translation>Z desno tipko miške kliknite onemogočeni WLAN in ga omogočite. Znova zaženite Zelvo za računalnik in poskusite znova.</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol_2">
        <source>Please make sure your phone and PC are in the same network.</source>
        <translation>Prepričajte se, da sta telefon in računalnik v istem omrežju.</translation>
    </message>
    <message id="scanPCTipsPackage">
        <source>Files packaged, connect to transfer ...</source>
        <translation>Datoteke so pripravljene, za prenos vzpostavite povezavo ...</translation>
    </message>
    <message id="scanPCTips_ConnPC2">
        <source>1. Open Zelvo on another PC</source>
        <translation>1. Odprite Zelvo v drugem računalniku</translation>
    </message>
    <message id="scanPCTips_ConnPC3">
        <source>2. Click the searched avatar to connect</source>
        <translation>2. Za povezavo kliknite najdeni avatar</translation>
    </message>
    <message id="scanPCTips_ConnPC4">
        <source>Requirement : Both PCs are either in the same LAN ( including WiFi ) or hotspot created by another PC.</source>
        <translation>Pogoj: oba računalnika sta v istem lokalnem omrežju (vključno z Wi-Fi) ali na dostopni točki, ki jo je ustvaril drugi računalnik.</translation>
    </message>
    <message id="scanPCTips_Find2">
        <source>Find the password in main page on another PC</source>
        <translation>Geslo je prikazano na glavni strani drugega računalnika</translation>
    </message>
    <message id="scanPCTips_Hotspot1">
        <source>Open [ Connect to PC ] on another device</source>
        <translation>V drugi napravi odprite [ Poveži z računalnikom ]</translation>
    </message>
    <message id="scanPCTips_Hotspot_waiting">
        <source>Waiting to be connected …</source>
        <translation>Čakanje na povezavo …</translation>
    </message>
    <message id="scanPCTips_Initialization_failed">
        <source>Initialization failed</source>
        <translation>Inicializacija ni uspela</translation>
    </message>
    <message id="scanPCTips_Initializing">
        <source>Initializing ...</source>
        <translation>Inicializacija ...</translation>
    </message>
    <message id="scanPCTips_Scan1">
        <source>Scan QR Code to Connect</source>
        <translation>Za povezavo optično preberite kodo QR</translation>
    </message>
    <message id="scanPCTips_Scan2">
        <source>1. Tap [ Scan QR Code ] in [ Connect to PC ] on mobile</source>
        <translation>1. V telefonu se v razdelku [ Poveži z računalnikom ] dotaknite [ Optično preberi kodo QR ]</translation>
    </message>
    <message id="scanPCTips_Scan3">
        <source>2. Align QR code within frame on phone to scan</source>
        <translation>2. Kodo QR poravnajte z okvirjem na telefonu</translation>
    </message>
    <message id="scanPCTips_Search1">
        <source>Search Hotspot of Mobile</source>
        <translation>Poišči dostopno točko telefona</translation>
    </message>
    <message id="scanPCTips_Search2">
        <source>1. Tap [ PC Search Mobile ] in [ Connect to PC ] on mobile and wait</source>
        <translation>1. V telefonu se v razdelku [ Poveži z računalnikom ] dotaknite [ Računalnik išče telefon ] in počakajte</translation>
    </message>
    <message id="scanPCTips_hotspot_not_sup">
        <source>Hotspot creation not supported</source>
        <translation>Ustvarjanje dostopne točke ni podprto</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips1">
        <source>For iOS or WP device, before scanning please:</source>
        <translation>Pri napravah iOS ali WP pred optičnim branjem:</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips2">
        <source>Join the same network with PC</source>
        <translation>Povežite se v isto omrežje kot računalnik</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips3">
        <source>Or join the hotspot created by PC :</source>
        <translation>Ali se povežite z dostopno točko računalnika:</translation>
    </message>
    <message id="settingDisconnect">
        <source>Disconnect</source>
        <translation>Prekini povezavo</translation>
    </message>
    <message id="STRID_MENU_OPEN">
        <source>Open</source>
        <translation>Odpri</translation>
    </message>
    <message id="STRID_MENU_OPENLOCATION">
        <source>Show in folder</source>
        <translation>Pokaži v mapi</translation>
    </message>
    <message id="STRID_MENU_DELETE">
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message id="hostMenu">
        <source>Menu</source>
        <translation>Meni</translation>
    </message>
    <message id="hostMenuSettings">
        <source>Settings</source>
        <translation>Nastavitve</translation>
    </message>
    <message id="hostMenuConnectPC">
        <source>Connect to PC</source>
        <translation>Poveži z računalnikom</translation>
    </message>
    <message id="hostMenuCheckUpdates">
        <source>Check for updates</source>
        <translation>Preveri posodobitve</translation>
    </message>
    <message id="hostMenuFeedback">
        <source>Feedback</source>
        <translation>Povratne informacije</translation>
    </message>
    <message id="hostMenuAbout">
        <source>About</source>
        <translation>O programu</translation>
    </message>
    <message id="hostMenuQuit">
        <source>Quit</source>
        <translation>Končaj</translation>
    </message>
    <message id="hostSettingsTitle">
        <source>Settings</source>
        <translation>Nastavitve</translation>
    </message>
    <message id="hostSettingsUserName">
        <source>User name</source>
        <translation>Uporabniško ime</translation>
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
        <translation>Sistemski privzeti</translation>
    </message>
    <message id="hostSettingsReceiveFolder">
        <source>Receive folder</source>
        <translation>Mapa za prejete datoteke</translation>
    </message>
    <message id="hostSettingsBrowse">
        <source>Browse…</source>
        <translation>Prebrskaj …</translation>
    </message>
    <message id="hostSettingsTrustedDevices">
        <source>Trusted devices</source>
        <translation>Zaupanja vredne naprave</translation>
    </message>
    <message id="hostSettingsRemove">
        <source>Remove</source>
        <translation>Odstrani</translation>
    </message>
    <message id="hostSettingsNoTrusted">
        <source>No trusted devices yet</source>
        <translation>Zaupanja vrednih naprav še ni</translation>
    </message>
    <message id="hostSettingsChooseFolder">
        <source>Choose the receive folder</source>
        <translation>Izberite mapo za prejete datoteke</translation>
    </message>
    <message id="hostFeedbackTitle">
        <source>Feedback</source>
        <translation>Povratne informacije</translation>
    </message>
    <message id="hostFeedbackText">
        <source>What went wrong, or what would you like?</source>
        <translation>Kaj je šlo narobe ali kaj bi si želeli?</translation>
    </message>
    <message id="hostFeedbackEmail">
        <source>E-mail (optional)</source>
        <translation>E-pošta (izbirno)</translation>
    </message>
    <message id="hostFeedbackSend">
        <source>Send</source>
        <translation>Pošlji</translation>
    </message>
    <message id="hostFeedbackThanks">
        <source>Thank you for your feedback.</source>
        <translation>Hvala za vaše povratne informacije.</translation>
    </message>
    <message id="hostAboutTitle">
        <source>About %s</source>
        <translation>O aplikaciji %s</translation>
    </message>
    <message id="hostAboutVersion">
        <source>Version %s</source>
        <translation>Različica %s</translation>
    </message>
    <message id="hostAboutText">
        <source>Move files between this PC and phones or other PCs.</source>
        <translation>Prenašajte datoteke med tem računalnikom in telefoni ali drugimi računalniki.</translation>
    </message>
    <message id="hostFileDialogTitle">
        <source>Choose files to send</source>
        <translation>Izberite datoteke za pošiljanje</translation>
    </message>
    <message id="hostAllFiles">
        <source>All Files</source>
        <translation>Vse datoteke</translation>
    </message>
    <message id="hostMinimize">
        <source>Minimize</source>
        <translation>Pomanjšaj</translation>
    </message>
    <message id="hostClose">
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
    <message id="hostInputHint">
        <source>Enter text</source>
        <translation>Vnesite besedilo</translation>
    </message>
    <message id="hostAlreadyRunning">
        <source>%s is already running.</source>
        <translation>Aplikacija %s se že izvaja.</translation>
    </message>
    <message id="hotspotOff">
        <source>Off</source>
        <translation>Izklopljeno</translation>
    </message>
    <message id="hotspotOffOnNetwork">
        <source>Off while the Wi-Fi is on “%s”</source>
        <translation>Izklopljeno, dokler je Wi-Fi povezan z omrežjem »%s«</translation>
    </message>
    <message id="hotspotStart">
        <source>Start</source>
        <translation>Zaženi</translation>
    </message>
    <message id="hotspotStartButton">
        <source>Start hotspot</source>
        <translation>Zaženi dostopno točko</translation>
    </message>
    <message id="hotspotLeaveNetworkPrompt">
        <source>Starting the hotspot takes this PC off the Wi-Fi network “%s” until the hotspot stops. Start it now?</source>
        <translation>Z zagonom dostopne točke se bo ta računalnik odklopil od omrežja Wi-Fi »%s«, dokler dostopne točke ne ustavite. Jo želite zagnati zdaj?</translation>
    </message>
    <message id="hostSettingsSectionYou">
        <source>You</source>
        <translation>Profil</translation>
    </message>
    <message id="hostSettingsSectionReceiving">
        <source>Receiving</source>
        <translation>Prejemanje</translation>
    </message>
    <message id="hostSettingsSectionPrivacy">
        <source>Privacy</source>
        <translation>Zasebnost</translation>
    </message>
    <message id="hostSettingsStatistics">
        <source>Send anonymous usage statistics</source>
        <translation>Pošiljaj anonimno statistiko uporabe</translation>
    </message>
    <message id="hostSettingsStatisticsNote">
        <source>Counts of connections and transfers go to the maker of Zelvo. Turning this off deletes what was collected.</source>
        <translation>Število povezav in prenosov se pošlje izdelovalcu aplikacije Zelvo. Če to izklopite, se zbrani podatki izbrišejo.</translation>
    </message>
    <message id="hostFeedbackWhere">
        <source>Your text and e-mail address go to the maker of Zelvo with the usage statistics.</source>
        <translation>Vaše besedilo in e-poštni naslov se pošljeta izdelovalcu aplikacije Zelvo skupaj s statistiko uporabe.</translation>
    </message>
    <message id="hostFeedbackOff">
        <source>Feedback travels with the usage statistics, which are off or not set up, so Zelvo cannot send it. Copy your text and reach the maker through their website:</source>
        <translation>Povratne informacije se pošiljajo s statistiko uporabe, ki je izklopljena ali ni nastavljena, zato jih Zelvo ne more poslati. Kopirajte besedilo in se na izdelovalca obrnite prek njegovega spletnega mesta:</translation>
    </message>
    <message id="hostFeedbackOpenWebsite">
        <source>Open website</source>
        <translation>Odpri spletno mesto</translation>
    </message>
    <message id="hostFeedbackCopy">
        <source>Copy text</source>
        <translation>Kopiraj besedilo</translation>
    </message>
    <message id="scanPCConnect_By_Address">
        <source>Connect by address</source>
        <translation>Poveži se prek naslova</translation>
    </message>
    <message id="scanPCAddress_Prompt">
        <source>Enter the IPv4 address of the other device, for example 192.168.1.20. Add a colon and the port if it does not use 55283.</source>
        <translation>Vnesite naslov IPv4 druge naprave, na primer 192.168.1.20. Če ne uporablja vrat 55283, dodajte dvopičje in vrata.</translation>
    </message>
    <message id="scanPCAddress_Invalid">
        <source>This is not an address Zelvo can connect to. Type four numbers from 0 to 255 separated by dots, for example 192.168.1.20.</source>
        <translation>Zelvo se s tem naslovom ne more povezati. Vnesite štiri števila od 0 do 255, ločena s pikami, na primer 192.168.1.20.</translation>
    </message>
    <message id="scanPCAddress_Bad_Port">
        <source>The port must be a number from 1 to 65535.</source>
        <translation>Vrata morajo biti število od 1 do 65535.</translation>
    </message>
    <message id="scanPCAddress_Connect">
        <source>Connect</source>
        <translation>Poveži</translation>
    </message>
    <message id="hotspotOffSharing">
        <source>Off until you allow it to share this PC's connection</source>
        <translation>Izklopljeno, dokler ne dovolite skupne rabe povezave tega računalnika</translation>
    </message>
    <message id="hotspotSharingPrompt">
        <source>Phones and computers that join this PC's hotspot can also reach the networks this PC is on, and the internet through it. Anyone who knows how Zelvo names its hotspots can work out the password. Start the hotspot anyway?</source>
        <translation>Telefoni in računalniki, ki se povežejo z dostopno točko tega računalnika, dosežejo tudi omrežja, s katerimi je povezan ta računalnik, in prek njega internet. Kdor ve, kako Zelvo poimenuje svoje dostopne točke, lahko ugane geslo. Želite dostopno točko vseeno zagnati?</translation>
    </message>
    <message id="desktopTrayReady">
        <source>Zelvo is ready</source>
        <translation>Zelvo je pripravljen</translation>
    </message>
    <message id="desktopTrayConnected">
        <source>Connected to %s</source>
        <translation>Povezano z %s</translation>
    </message>
    <message id="desktopTrayReceiving">
        <source>Receiving files: %s</source>
        <translation>Prejemanje datotek: %s</translation>
    </message>
    <message id="desktopTrayOpen">
        <source>Open Zelvo</source>
        <translation>Odpri Zelvo</translation>
    </message>
    <message id="desktopTrayOpenReceived">
        <source>Open received files</source>
        <translation>Odpri prejete datoteke</translation>
    </message>
    <message id="desktopNotifyReceived">
        <source>Files received</source>
        <translation>Datoteke prejete</translation>
    </message>
    <message id="desktopNotifyFileCount">
        <source>Files: %s</source>
        <translation>Datoteke: %s</translation>
    </message>
    <message id="desktopNotifyFailed">
        <source>A transfer failed</source>
        <translation>Prenos ni uspel</translation>
    </message>
    <message id="hostSettingsSectionDesktop">
        <source>Desktop</source>
        <translation>Namizje</translation>
    </message>
    <message id="hostSettingsKeepRunning">
        <source>Keep Zelvo running when the window is closed</source>
        <translation>Naj Zelvo teče tudi, ko je okno zaprto</translation>
    </message>
    <message id="hostSettingsNoTray">
        <source>This desktop has no tray, so closing the window quits Zelvo.</source>
        <translation>To namizje nima sistemske vrstice, zato zaprtje okna konča Zelvo.</translation>
    </message>
    <message id="hostSettingsStartAtLogin">
        <source>Start Zelvo when I log in</source>
        <translation>Zaženi Zelvo ob prijavi</translation>
    </message>
    <message id="hostSettingsNotifications">
        <source>Show desktop notifications</source>
        <translation>Prikaži obvestila na namizju</translation>
    </message>
</context>
</TS>
