<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv" sourcelanguage="en">
<context>
    <name></name>
    <message id="commonAppName">
        <source>Zelvo</source>
        <translation>Zelvo</translation>
    </message>
    <message id="connectedDragFiles">
        <source>Drag and drop files here to send.</source>
        <translation>Lai nosūtītu failus, velciet un nometiet tos šeit.</translation>
    </message>
    <message id="connectedFiles">
        <source>Files</source>
        <translation>Faili</translation>
    </message>
    <message id="connectedHistory">
        <source>History</source>
        <translation>Vēsture</translation>
    </message>
    <message id="connectedPictures">
        <source>Pictures</source>
        <translation>Attēli</translation>
    </message>
    <message id="connectedSendToPhone">
        <source>Send to phone</source>
        <translation>Sūtīt uz tālruni</translation>
    </message>
    <message id="dialogAccept">
        <source>Accept</source>
        <translation>Pieņemt</translation>
    </message>
    <message id="dialogAcceptThisDevice">
        <source>Set it as a trusted device, no need to remind me again.</source>
        <translation>Iestatīt kā uzticamu ierīci un vairs nejautāt.</translation>
    </message>
    <message id="dialogAppUpgradePrompt">
        <source>A new version of %s is available, Upgrade now? (Installation will be proceed at next run if click cancel)</source>
        <translation>Ir pieejama jauna %s versija. Vai atjaunināt tūlīt? (Ja noklikšķināsiet uz “Atcelt”, tā tiks instalēta nākamajā palaišanas reizē.)</translation>
    </message>
    <message id="dialogAppUpgradeTitle">
        <source>Upgrade %s</source>
        <translation>Atjaunināt %s</translation>
    </message>
    <message id="dialogCancel">
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
    <message id="dialogDecline">
        <source>Decline</source>
        <translation>Noraidīt</translation>
    </message>
    <message id="dialogOK">
        <source>OK</source>
        <translation>Labi</translation>
    </message>
    <message id="dialogExitPrompt">
        <source>Do you want to disconnect and exit?</source>
        <translation>Vai vēlaties atvienoties un iziet?</translation>
    </message>
    <message id="dialogExitPromptPC">
        <source>Disconnect from %s?</source>
        <translation>Vai atvienoties no %s?</translation>
    </message>
    <message id="dialogHistoryReceiveTitle">
        <source>Receive from %s, Time: %s</source>
        <translation>Saņemts no %s, laiks: %s</translation>
    </message>
    <message id="dialogHistorySendTitle">
        <source>Send to %s, Time: %s</source>
        <translation>Nosūtīts uz %s, laiks: %s</translation>
    </message>
    <message id="dialogPeerRequestMessage">
        <source>Would you accept %s's connection request?</source>
        <translation>Vai pieņemt %s savienojuma pieprasījumu?</translation>
    </message>
    <message id="myPhonePageOtherFoundDevices">
        <source>Other found devices:</source>
        <translation>Citas atrastās ierīces:</translation>
    </message>
    <message id="scanPCBack">
        <source>Back</source>
        <translation>Atpakaļ</translation>
    </message>
    <message id="scanPCCancel_Zip_Send">
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
    <message id="scanPCClick_To_Open_NCPA">
        <source>Click here to open 'Network Connection</source>
        <translation>Noklikšķiniet šeit, lai atvērtu “Tīkla savienojumi”</translation>
    </message>
    <message id="scanPCConnPC">
        <source>Connect to PC</source>
        <translation>Savienot ar datoru</translation>
    </message>
    <message id="scanPCConnecting_Text">
        <source>Connecting to %s</source>
        <translation>Notiek savienošana ar %s</translation>
    </message>
    <message id="scanPCGet_Mobile">
        <source>Get Mobile Client</source>
        <translation>Iegūt mobilo lietotni</translation>
    </message>
    <message id="scanPCGuide_Content1">
        <source>Any file format can be shared</source>
        <translation>Kopīgojiet jebkura formāta failus</translation>
    </message>
    <message id="scanPCGuide_Content2">
        <source>Remote View · PPT Control · Backup · Play To</source>
        <translation>Attālā skatīšana · PPT vadība · Dublēšana · Atskaņot ierīcē</translation>
    </message>
    <message id="scanPCGuide_Skip">
        <source>Skip</source>
        <translation>Izlaist</translation>
    </message>
    <message id="scanPCGuide_Start">
        <source>Try now</source>
        <translation>Izmēģināt tūlīt</translation>
    </message>
    <message id="scanPCGuide_Title1">
        <source>TRANSFER FILES VIA ZELVO</source>
        <translation>PĀRSŪTIET FAILUS AR ZELVO</translation>
    </message>
    <message id="scanPCGuide_Title2">
        <source>MORE FEATURES PROVIDED</source>
        <translation>VĒL VAIRĀK FUNKCIJU</translation>
    </message>
    <message id="scanPCGuide_Title3">
        <source>CROSS PLATFORM</source>
        <translation>STARPPLATFORMU</translation>
    </message>
    <message id="scanPCHotspot_Connect_Retry">
        <source>Time out, Please retry</source>
        <translation>Iestājās noildze. Lūdzu, mēģiniet vēlreiz.</translation>
    </message>
    <message id="scanPCHotspot_Name">
        <source>Hotspot name:</source>
        <translation>Tīklāja nosaukums:</translation>
    </message>
    <message id="scanPCHotspot_PassWord">
        <source>Password:</source>
        <translation>Parole:</translation>
    </message>
    <message id="scanPCInput_hotspot">
        <source>Enter hotspot password :</source>
        <translation>Ievadiet tīklāja paroli:</translation>
    </message>
    <message id="scanPCOk">
        <source>OK</source>
        <translation>Labi</translation>
    </message>
    <message id="scanPCRetry">
        <source>Retry</source>
        <translation>Mēģināt vēlreiz</translation>
    </message>
    <message id="scanPCRev_File">
        <source>File received</source>
        <translation>Fails saņemts</translation>
    </message>
    <message id="scanPCSearch_Hotspot">
        <source>Search Hotspot of Mobile</source>
        <translation>Meklēt tālruņa tīklāju</translation>
    </message>
    <message id="scanPCSearched_Devices">
        <source>Searched Devices</source>
        <translation>Atrastās ierīces</translation>
    </message>
    <message id="scanPCShow_QR">
        <source>Show QR Code</source>
        <translation>Rādīt QR kodu</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Rea1">
        <source>Reason 1: WLAN is disabled</source>
        <translation>1. iemesls: WLAN ir atspējots</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Rea2">
        <source>Reason 2: This PC have no 'wireless network card</source>
        <translation>2. iemesls: šim datoram nav bezvadu tīkla kartes</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol">
        <source>Solution: </source>
        <translation>Risinājums: </translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol_1">
        <source>Right click the disabled WLAN and choose to enable it. Restart Zelvo for PC and retry.</source>
        <translation>Ar peles labo pogu noklikšķiniet uz atspējotā WLAN un izvēlieties to iespējot. Restartējiet Zelvo datoram un mēģiniet vēlreiz.</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol_2">
        <source>Please make sure your phone and PC are in the same network.</source>
        <translation>Pārliecinieties, ka tālrunis un dators ir vienā tīklā.</translation>
    </message>
    <message id="scanPCTipsPackage">
        <source>Files packaged, connect to transfer ...</source>
        <translation>Faili ir sagatavoti, izveidojiet savienojumu, lai tos pārsūtītu...</translation>
    </message>
    <message id="scanPCTips_ConnPC2">
        <source>1. Open Zelvo on another PC</source>
        <translation>1. Atveriet Zelvo otrā datorā</translation>
    </message>
    <message id="scanPCTips_ConnPC3">
        <source>2. Click the searched avatar to connect</source>
        <translation>2. Lai izveidotu savienojumu, noklikšķiniet uz atrastā avatāra</translation>
    </message>
    <message id="scanPCTips_ConnPC4">
        <source>Requirement : Both PCs are either in the same LAN ( including WiFi ) or hotspot created by another PC.</source>
        <translation>Prasība: abiem datoriem jābūt vienā lokālajā tīklā (arī Wi-Fi) vai otra datora izveidotā tīklājā.</translation>
    </message>
    <message id="scanPCTips_Find2">
        <source>Find the password in main page on another PC</source>
        <translation>Parole ir redzama otra datora galvenajā lapā</translation>
    </message>
    <message id="scanPCTips_Hotspot1">
        <source>Open [ Connect to PC ] on another device</source>
        <translation>Otrā ierīcē atveriet [ Savienot ar datoru ]</translation>
    </message>
    <message id="scanPCTips_Hotspot_waiting">
        <source>Waiting to be connected …</source>
        <translation>Gaida savienojumu…</translation>
    </message>
    <message id="scanPCTips_Initialization_failed">
        <source>Initialization failed</source>
        <translation>Inicializācija neizdevās</translation>
    </message>
    <message id="scanPCTips_Initializing">
        <source>Initializing ...</source>
        <translation>Notiek inicializēšana...</translation>
    </message>
    <message id="scanPCTips_Scan1">
        <source>Scan QR Code to Connect</source>
        <translation>Skenējiet QR kodu, lai izveidotu savienojumu</translation>
    </message>
    <message id="scanPCTips_Scan2">
        <source>1. Tap [ Scan QR Code ] in [ Connect to PC ] on mobile</source>
        <translation>1. Tālrunī sadaļā [ Savienot ar datoru ] pieskarieties [ Skenēt QR kodu ]</translation>
    </message>
    <message id="scanPCTips_Scan3">
        <source>2. Align QR code within frame on phone to scan</source>
        <translation>2. Novietojiet QR kodu tālruņa rāmī, lai to noskenētu</translation>
    </message>
    <message id="scanPCTips_Search1">
        <source>Search Hotspot of Mobile</source>
        <translation>Meklēt tālruņa tīklāju</translation>
    </message>
    <message id="scanPCTips_Search2">
        <source>1. Tap [ PC Search Mobile ] in [ Connect to PC ] on mobile and wait</source>
        <translation>1. Tālrunī sadaļā [ Savienot ar datoru ] pieskarieties [ Dators meklē tālruni ] un uzgaidiet</translation>
    </message>
    <message id="scanPCTips_hotspot_not_sup">
        <source>Hotspot creation not supported</source>
        <translation>Tīklāja izveide netiek atbalstīta</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips1">
        <source>For iOS or WP device, before scanning please:</source>
        <translation>iOS vai WP ierīcēm pirms skenēšanas:</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips2">
        <source>Join the same network with PC</source>
        <translation>Pievienojieties tam pašam tīklam, kurā ir dators</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips3">
        <source>Or join the hotspot created by PC :</source>
        <translation>Vai pievienojieties datora izveidotajam tīklājam:</translation>
    </message>
    <message id="settingDisconnect">
        <source>Disconnect</source>
        <translation>Atvienot</translation>
    </message>
    <message id="STRID_MENU_OPEN">
        <source>Open</source>
        <translation>Atvērt</translation>
    </message>
    <message id="STRID_MENU_OPENLOCATION">
        <source>Show in folder</source>
        <translation>Rādīt mapē</translation>
    </message>
    <message id="STRID_MENU_DELETE">
        <source>Delete</source>
        <translation>Dzēst</translation>
    </message>
    <message id="hostMenu">
        <source>Menu</source>
        <translation>Izvēlne</translation>
    </message>
    <message id="hostMenuSettings">
        <source>Settings</source>
        <translation>Iestatījumi</translation>
    </message>
    <message id="hostMenuConnectPC">
        <source>Connect to PC</source>
        <translation>Savienot ar datoru</translation>
    </message>
    <message id="hostMenuCheckUpdates">
        <source>Check for updates</source>
        <translation>Meklēt atjauninājumus</translation>
    </message>
    <message id="hostMenuFeedback">
        <source>Feedback</source>
        <translation>Atsauksmes</translation>
    </message>
    <message id="hostMenuAbout">
        <source>About</source>
        <translation>Par</translation>
    </message>
    <message id="hostMenuQuit">
        <source>Quit</source>
        <translation>Iziet</translation>
    </message>
    <message id="hostSettingsTitle">
        <source>Settings</source>
        <translation>Iestatījumi</translation>
    </message>
    <message id="hostSettingsUserName">
        <source>User name</source>
        <translation>Lietotājvārds</translation>
    </message>
    <message id="hostSettingsAvatar">
        <source>Avatar</source>
        <translation>Avatārs</translation>
    </message>
    <message id="hostSettingsLanguage">
        <source>Language</source>
        <translation>Valoda</translation>
    </message>
    <message id="hostSettingsLanguageSystem">
        <source>System default</source>
        <translation>Sistēmas noklusējums</translation>
    </message>
    <message id="hostSettingsReceiveFolder">
        <source>Receive folder</source>
        <translation>Saņemšanas mape</translation>
    </message>
    <message id="hostSettingsBrowse">
        <source>Browse…</source>
        <translation>Pārlūkot…</translation>
    </message>
    <message id="hostSettingsTrustedDevices">
        <source>Trusted devices</source>
        <translation>Uzticamās ierīces</translation>
    </message>
    <message id="hostSettingsRemove">
        <source>Remove</source>
        <translation>Noņemt</translation>
    </message>
    <message id="hostSettingsNoTrusted">
        <source>No trusted devices yet</source>
        <translation>Vēl nav uzticamu ierīču</translation>
    </message>
    <message id="hostSettingsChooseFolder">
        <source>Choose the receive folder</source>
        <translation>Izvēlieties saņemšanas mapi</translation>
    </message>
    <message id="hostFeedbackTitle">
        <source>Feedback</source>
        <translation>Atsauksmes</translation>
    </message>
    <message id="hostFeedbackText">
        <source>What went wrong, or what would you like?</source>
        <translation>Kas nogāja greizi vai ko jūs vēlētos?</translation>
    </message>
    <message id="hostFeedbackEmail">
        <source>E-mail (optional)</source>
        <translation>E-pasts (nav obligāts)</translation>
    </message>
    <message id="hostFeedbackSend">
        <source>Send</source>
        <translation>Sūtīt</translation>
    </message>
    <message id="hostFeedbackThanks">
        <source>Thank you for your feedback.</source>
        <translation>Paldies par jūsu atsauksmi.</translation>
    </message>
    <message id="hostAboutTitle">
        <source>About %s</source>
        <translation>Par %s</translation>
    </message>
    <message id="hostAboutVersion">
        <source>Version %s</source>
        <translation>Versija %s</translation>
    </message>
    <message id="hostAboutText">
        <source>Move files between this PC and phones or other PCs.</source>
        <translation>Pārvietojiet failus starp šo datoru un tālruņiem vai citiem datoriem.</translation>
    </message>
    <message id="hostFileDialogTitle">
        <source>Choose files to send</source>
        <translation>Izvēlieties nosūtāmos failus</translation>
    </message>
    <message id="hostAllFiles">
        <source>All Files</source>
        <translation>Visi faili</translation>
    </message>
    <message id="hostMinimize">
        <source>Minimize</source>
        <translation>Minimizēt</translation>
    </message>
    <message id="hostClose">
        <source>Close</source>
        <translation>Aizvērt</translation>
    </message>
    <message id="hostInputHint">
        <source>Enter text</source>
        <translation>Ievadiet tekstu</translation>
    </message>
    <message id="hostAlreadyRunning">
        <source>%s is already running.</source>
        <translation>%s jau darbojas.</translation>
    </message>
    <message id="hotspotOff">
        <source>Off</source>
        <translation>Izslēgts</translation>
    </message>
    <message id="hotspotOffOnNetwork">
        <source>Off while the Wi-Fi is on “%s”</source>
        <translation>Izslēgts, kamēr Wi-Fi ir savienots ar “%s”</translation>
    </message>
    <message id="hotspotStart">
        <source>Start</source>
        <translation>Sākt</translation>
    </message>
    <message id="hotspotStartButton">
        <source>Start hotspot</source>
        <translation>Sākt tīklāju</translation>
    </message>
    <message id="hotspotLeaveNetworkPrompt">
        <source>Starting the hotspot takes this PC off the Wi-Fi network “%s” until the hotspot stops. Start it now?</source>
        <translation>Sākot tīklāju, šis dators atvienosies no Wi-Fi tīkla “%s”, līdz tīklājs tiks apturēts. Vai sākt tagad?</translation>
    </message>
    <message id="hostSettingsSectionYou">
        <source>You</source>
        <translation>Profils</translation>
    </message>
    <message id="hostSettingsSectionReceiving">
        <source>Receiving</source>
        <translation>Saņemšana</translation>
    </message>
    <message id="hostSettingsSectionPrivacy">
        <source>Privacy</source>
        <translation>Privātums</translation>
    </message>
    <message id="hostSettingsStatistics">
        <source>Send anonymous usage statistics</source>
        <translation>Sūtīt anonīmu lietojuma statistiku</translation>
    </message>
    <message id="hostSettingsStatisticsNote">
        <source>Counts of connections and transfers go to the maker of Zelvo. Turning this off deletes what was collected.</source>
        <translation>Savienojumu un pārsūtīšanu skaits tiek nosūtīts Zelvo izstrādātājam. Izslēdzot šo iespēju, savāktie dati tiek dzēsti.</translation>
    </message>
    <message id="hostFeedbackWhere">
        <source>Your text and e-mail address go to the maker of Zelvo with the usage statistics.</source>
        <translation>Jūsu teksts un e-pasta adrese tiek nosūtīti Zelvo izstrādātājam kopā ar lietojuma statistiku.</translation>
    </message>
    <message id="hostFeedbackOff">
        <source>Feedback travels with the usage statistics, which are off or not set up, so Zelvo cannot send it. Copy your text and reach the maker through their website:</source>
        <translation>Atsauksmes tiek sūtītas kopā ar lietojuma statistiku, kas ir izslēgta vai nav iestatīta, tāpēc Zelvo tās nevar nosūtīt. Nokopējiet tekstu un sazinieties ar izstrādātāju, izmantojot tā tīmekļa vietni:</translation>
    </message>
    <message id="hostFeedbackOpenWebsite">
        <source>Open website</source>
        <translation>Atvērt tīmekļa vietni</translation>
    </message>
    <message id="hostFeedbackCopy">
        <source>Copy text</source>
        <translation>Kopēt tekstu</translation>
    </message>
    <message id="scanPCConnect_By_Address">
        <source>Connect by address</source>
        <translation>Savienot pēc adreses</translation>
    </message>
    <message id="scanPCAddress_Prompt">
        <source>Enter the IPv4 address of the other device, for example 192.168.1.20. Add a colon and the port if it does not use 55283.</source>
        <translation>Ievadiet otras ierīces IPv4 adresi, piemēram, 192.168.1.20. Ja tā neizmanto portu 55283, pievienojiet kolu un portu.</translation>
    </message>
    <message id="scanPCAddress_Invalid">
        <source>This is not an address Zelvo can connect to. Type four numbers from 0 to 255 separated by dots, for example 192.168.1.20.</source>
        <translation>Zelvo nevar izveidot savienojumu ar šo adresi. Ierakstiet četrus skaitļus no 0 līdz 255, atdalītus ar punktiem, piemēram, 192.168.1.20.</translation>
    </message>
    <message id="scanPCAddress_Bad_Port">
        <source>The port must be a number from 1 to 65535.</source>
        <translation>Portam jābūt skaitlim no 1 līdz 65535.</translation>
    </message>
    <message id="scanPCAddress_Connect">
        <source>Connect</source>
        <translation>Savienot</translation>
    </message>
    <message id="hotspotOffSharing">
        <source>Off until you allow it to share this PC's connection</source>
        <translation>Izslēgts, līdz atļausiet koplietot šī datora savienojumu</translation>
    </message>
    <message id="hotspotSharingPrompt">
        <source>Phones and computers that join this PC's hotspot can also reach the networks this PC is on, and the internet through it. Anyone who knows how Zelvo names its hotspots can work out the password. Start the hotspot anyway?</source>
        <translation>Tālruņi un datori, kas pievienojas šī datora tīklājam, var piekļūt arī tīkliem, kuros ir šis dators, un caur to – internetam. Ikviens, kurš zina, kā Zelvo nosauc savus tīklājus, var atminēt paroli. Vai tomēr sākt tīklāju?</translation>
    </message>
    <message id="desktopTrayReady">
        <source>Zelvo is ready</source>
        <translation>Zelvo ir gatava</translation>
    </message>
    <message id="desktopTrayConnected">
        <source>Connected to %s</source>
        <translation>Savienots ar %s</translation>
    </message>
    <message id="desktopTrayReceiving">
        <source>Receiving files: %s</source>
        <translation>Saņem failus: %s</translation>
    </message>
    <message id="desktopTrayOpen">
        <source>Open Zelvo</source>
        <translation>Atvērt Zelvo</translation>
    </message>
    <message id="desktopTrayOpenReceived">
        <source>Open received files</source>
        <translation>Atvērt saņemtos failus</translation>
    </message>
    <message id="desktopNotifyReceived">
        <source>Files received</source>
        <translation>Faili saņemti</translation>
    </message>
    <message id="desktopNotifyFileCount">
        <source>Files: %s</source>
        <translation>Faili: %s</translation>
    </message>
    <message id="desktopNotifyFailed">
        <source>A transfer failed</source>
        <translation>Pārsūtīšana neizdevās</translation>
    </message>
    <message id="hostSettingsSectionDesktop">
        <source>Desktop</source>
        <translation>Darbvirsma</translation>
    </message>
    <message id="hostSettingsKeepRunning">
        <source>Keep Zelvo running when the window is closed</source>
        <translation>Turpināt darbināt Zelvo, kad logs ir aizvērts</translation>
    </message>
    <message id="hostSettingsNoTray">
        <source>This desktop has no tray, so closing the window quits Zelvo.</source>
        <translation>Šai darbvirsmai nav sistēmas teknes, tāpēc loga aizvēršana aizver Zelvo.</translation>
    </message>
    <message id="hostSettingsStartAtLogin">
        <source>Start Zelvo when I log in</source>
        <translation>Palaist Zelvo, kad piesakos</translation>
    </message>
    <message id="hostSettingsNotifications">
        <source>Show desktop notifications</source>
        <translation>Rādīt darbvirsmas paziņojumus</translation>
    </message>
</context>
</TS>
