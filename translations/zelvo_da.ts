<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da" sourcelanguage="en">
<context>
    <name></name>
    <message id="commonAppName">
        <source>Zelvo</source>
        <translation>Zelvo</translation>
    </message>
    <message id="connectedDragFiles">
        <source>Drag and drop files here to send.</source>
        <translation>Træk og slip filer her for at sende dem.</translation>
    </message>
    <message id="connectedFiles">
        <source>Files</source>
        <translation>Filer</translation>
    </message>
    <message id="connectedHistory">
        <source>History</source>
        <translation>Historik</translation>
    </message>
    <message id="connectedPictures">
        <source>Pictures</source>
        <translation>Billeder</translation>
    </message>
    <message id="connectedSendToPhone">
        <source>Send to phone</source>
        <translation>Send til telefon</translation>
    </message>
    <message id="dialogAccept">
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message id="dialogAcceptThisDevice">
        <source>Set it as a trusted device, no need to remind me again.</source>
        <translation>Angiv som en betroet enhed, og spørg ikke igen.</translation>
    </message>
    <message id="dialogAppUpgradePrompt">
        <source>A new version of %s is available, Upgrade now? (Installation will be proceed at next run if click cancel)</source>
        <translation>Der er en ny version af %s. Vil du opdatere nu? (Hvis du klikker på Annuller, installeres den, næste gang programmet starter.)</translation>
    </message>
    <message id="dialogAppUpgradeTitle">
        <source>Upgrade %s</source>
        <translation>Opdater %s</translation>
    </message>
    <message id="dialogCancel">
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message id="dialogDecline">
        <source>Decline</source>
        <translation>Afvis</translation>
    </message>
    <message id="dialogOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="dialogExitPrompt">
        <source>Do you want to disconnect and exit?</source>
        <translation>Vil du afbryde forbindelsen og afslutte?</translation>
    </message>
    <message id="dialogExitPromptPC">
        <source>Disconnect from %s?</source>
        <translation>Vil du afbryde forbindelsen til %s?</translation>
    </message>
    <message id="dialogHistoryReceiveTitle">
        <source>Receive from %s, Time: %s</source>
        <translation>Modtaget fra %s, tidspunkt: %s</translation>
    </message>
    <message id="dialogHistorySendTitle">
        <source>Send to %s, Time: %s</source>
        <translation>Sendt til %s, tidspunkt: %s</translation>
    </message>
    <message id="dialogPeerRequestMessage">
        <source>Would you accept %s's connection request?</source>
        <translation>Vil du acceptere forbindelsesanmodningen fra %s?</translation>
    </message>
    <message id="myPhonePageOtherFoundDevices">
        <source>Other found devices:</source>
        <translation>Andre fundne enheder:</translation>
    </message>
    <message id="scanPCBack">
        <source>Back</source>
        <translation>Tilbage</translation>
    </message>
    <message id="scanPCCancel_Zip_Send">
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message id="scanPCClick_To_Open_NCPA">
        <source>Click here to open 'Network Connection</source>
        <translation>Klik her for at åbne "Netværksforbindelser"</translation>
    </message>
    <message id="scanPCConnPC">
        <source>Connect to PC</source>
        <translation>Opret forbindelse til pc</translation>
    </message>
    <message id="scanPCConnecting_Text">
        <source>Connecting to %s</source>
        <translation>Opretter forbindelse til %s</translation>
    </message>
    <message id="scanPCGet_Mobile">
        <source>Get Mobile Client</source>
        <translation>Hent mobilappen</translation>
    </message>
    <message id="scanPCGuide_Content1">
        <source>Any file format can be shared</source>
        <translation>Del filer i alle formater</translation>
    </message>
    <message id="scanPCGuide_Content2">
        <source>Remote View · PPT Control · Backup · Play To</source>
        <translation>Fjernvisning · PPT-styring · Sikkerhedskopi · Afspil på</translation>
    </message>
    <message id="scanPCGuide_Skip">
        <source>Skip</source>
        <translation>Spring over</translation>
    </message>
    <message id="scanPCGuide_Start">
        <source>Try now</source>
        <translation>Prøv nu</translation>
    </message>
    <message id="scanPCGuide_Title1">
        <source>TRANSFER FILES VIA ZELVO</source>
        <translation>OVERFØR FILER MED ZELVO</translation>
    </message>
    <message id="scanPCGuide_Title2">
        <source>MORE FEATURES PROVIDED</source>
        <translation>FLERE FUNKTIONER</translation>
    </message>
    <message id="scanPCGuide_Title3">
        <source>CROSS PLATFORM</source>
        <translation>PÅ TVÆRS AF PLATFORME</translation>
    </message>
    <message id="scanPCHotspot_Connect_Retry">
        <source>Time out, Please retry</source>
        <translation>Tidsgrænsen blev overskredet. Prøv igen.</translation>
    </message>
    <message id="scanPCHotspot_Name">
        <source>Hotspot name:</source>
        <translation>Hotspottets navn:</translation>
    </message>
    <message id="scanPCHotspot_PassWord">
        <source>Password:</source>
        <translation>Adgangskode:</translation>
    </message>
    <message id="scanPCInput_hotspot">
        <source>Enter hotspot password :</source>
        <translation>Angiv hotspottets adgangskode:</translation>
    </message>
    <message id="scanPCOk">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="scanPCRetry">
        <source>Retry</source>
        <translation>Prøv igen</translation>
    </message>
    <message id="scanPCRev_File">
        <source>File received</source>
        <translation>Fil modtaget</translation>
    </message>
    <message id="scanPCSearch_Hotspot">
        <source>Search Hotspot of Mobile</source>
        <translation>Søg efter telefonens hotspot</translation>
    </message>
    <message id="scanPCSearched_Devices">
        <source>Searched Devices</source>
        <translation>Fundne enheder</translation>
    </message>
    <message id="scanPCShow_QR">
        <source>Show QR Code</source>
        <translation>Vis QR-kode</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Rea1">
        <source>Reason 1: WLAN is disabled</source>
        <translation>Årsag 1: WLAN er deaktiveret</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Rea2">
        <source>Reason 2: This PC have no 'wireless network card</source>
        <translation>Årsag 2: Denne pc har intet trådløst netværkskort</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol">
        <source>Solution: </source>
        <translation>Løsning: </translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol_1">
        <source>Right click the disabled WLAN and choose to enable it. Restart Zelvo for PC and retry.</source>
        <translation>Højreklik på det deaktiverede WLAN, og vælg at aktivere det. Genstart Zelvo til pc, og prøv igen.</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol_2">
        <source>Please make sure your phone and PC are in the same network.</source>
        <translation>Sørg for, at telefonen og pc'en er på det samme netværk.</translation>
    </message>
    <message id="scanPCTipsPackage">
        <source>Files packaged, connect to transfer ...</source>
        <translation>Filerne er klar. Opret forbindelse for at overføre dem ...</translation>
    </message>
    <message id="scanPCTips_ConnPC2">
        <source>1. Open Zelvo on another PC</source>
        <translation>1. Åbn Zelvo på den anden pc</translation>
    </message>
    <message id="scanPCTips_ConnPC3">
        <source>2. Click the searched avatar to connect</source>
        <translation>2. Klik på den fundne avatar for at oprette forbindelse</translation>
    </message>
    <message id="scanPCTips_ConnPC4">
        <source>Requirement : Both PCs are either in the same LAN ( including WiFi ) or hotspot created by another PC.</source>
        <translation>Krav: Begge pc'er er på det samme lokalnetværk (inkl. Wi-Fi) eller på et hotspot, som den anden pc har oprettet.</translation>
    </message>
    <message id="scanPCTips_Find2">
        <source>Find the password in main page on another PC</source>
        <translation>Adgangskoden står på forsiden på den anden pc</translation>
    </message>
    <message id="scanPCTips_Hotspot1">
        <source>Open [ Connect to PC ] on another device</source>
        <translation>Åbn [ Opret forbindelse til pc ] på den anden enhed</translation>
    </message>
    <message id="scanPCTips_Hotspot_waiting">
        <source>Waiting to be connected …</source>
        <translation>Venter på forbindelse …</translation>
    </message>
    <message id="scanPCTips_Initialization_failed">
        <source>Initialization failed</source>
        <translation>Initialiseringen mislykkedes</translation>
    </message>
    <message id="scanPCTips_Initializing">
        <source>Initializing ...</source>
        <translation>Initialiserer ...</translation>
    </message>
    <message id="scanPCTips_Scan1">
        <source>Scan QR Code to Connect</source>
        <translation>Scan QR-koden for at oprette forbindelse</translation>
    </message>
    <message id="scanPCTips_Scan2">
        <source>1. Tap [ Scan QR Code ] in [ Connect to PC ] on mobile</source>
        <translation>1. Tryk på [ Scan QR-kode ] under [ Opret forbindelse til pc ] på mobilen</translation>
    </message>
    <message id="scanPCTips_Scan3">
        <source>2. Align QR code within frame on phone to scan</source>
        <translation>2. Placer QR-koden inden for rammen på telefonen for at scanne</translation>
    </message>
    <message id="scanPCTips_Search1">
        <source>Search Hotspot of Mobile</source>
        <translation>Søg efter telefonens hotspot</translation>
    </message>
    <message id="scanPCTips_Search2">
        <source>1. Tap [ PC Search Mobile ] in [ Connect to PC ] on mobile and wait</source>
        <translation>1. Tryk på [ Pc'en søger efter mobilen ] under [ Opret forbindelse til pc ] på mobilen, og vent</translation>
    </message>
    <message id="scanPCTips_hotspot_not_sup">
        <source>Hotspot creation not supported</source>
        <translation>Oprettelse af hotspot understøttes ikke</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips1">
        <source>For iOS or WP device, before scanning please:</source>
        <translation>På iOS- eller WP-enheder skal du før scanning:</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips2">
        <source>Join the same network with PC</source>
        <translation>Oprette forbindelse til samme netværk som pc'en</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips3">
        <source>Or join the hotspot created by PC :</source>
        <translation>Eller oprette forbindelse til pc'ens hotspot:</translation>
    </message>
    <message id="settingDisconnect">
        <source>Disconnect</source>
        <translation>Afbryd forbindelse</translation>
    </message>
    <message id="STRID_MENU_OPEN">
        <source>Open</source>
        <translation>Åbn</translation>
    </message>
    <message id="STRID_MENU_OPENLOCATION">
        <source>Show in folder</source>
        <translation>Vis i mappe</translation>
    </message>
    <message id="STRID_MENU_DELETE">
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message id="hostMenu">
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message id="hostMenuSettings">
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message id="hostMenuConnectPC">
        <source>Connect to PC</source>
        <translation>Opret forbindelse til pc</translation>
    </message>
    <message id="hostMenuCheckUpdates">
        <source>Check for updates</source>
        <translation>Søg efter opdateringer</translation>
    </message>
    <message id="hostMenuFeedback">
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message id="hostMenuAbout">
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message id="hostMenuQuit">
        <source>Quit</source>
        <translation>Afslut</translation>
    </message>
    <message id="hostSettingsTitle">
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message id="hostSettingsUserName">
        <source>User name</source>
        <translation>Brugernavn</translation>
    </message>
    <message id="hostSettingsAvatar">
        <source>Avatar</source>
        <translation>Avatar</translation>
    </message>
    <message id="hostSettingsLanguage">
        <source>Language</source>
        <translation>Sprog</translation>
    </message>
    <message id="hostSettingsLanguageSystem">
        <source>System default</source>
        <translation>Systemstandard</translation>
    </message>
    <message id="hostSettingsReceiveFolder">
        <source>Receive folder</source>
        <translation>Modtagelsesmappe</translation>
    </message>
    <message id="hostSettingsBrowse">
        <source>Browse…</source>
        <translation>Gennemse…</translation>
    </message>
    <message id="hostSettingsTrustedDevices">
        <source>Trusted devices</source>
        <translation>Betroede enheder</translation>
    </message>
    <message id="hostSettingsRemove">
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message id="hostSettingsNoTrusted">
        <source>No trusted devices yet</source>
        <translation>Ingen betroede enheder endnu</translation>
    </message>
    <message id="hostSettingsChooseFolder">
        <source>Choose the receive folder</source>
        <translation>Vælg modtagelsesmappen</translation>
    </message>
    <message id="hostFeedbackTitle">
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message id="hostFeedbackText">
        <source>What went wrong, or what would you like?</source>
        <translation>Hvad gik galt, eller hvad kunne du tænke dig?</translation>
    </message>
    <message id="hostFeedbackEmail">
        <source>E-mail (optional)</source>
        <translation>E-mail (valgfri)</translation>
    </message>
    <message id="hostFeedbackSend">
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message id="hostFeedbackThanks">
        <source>Thank you for your feedback.</source>
        <translation>Tak for din feedback.</translation>
    </message>
    <message id="hostAboutTitle">
        <source>About %s</source>
        <translation>Om %s</translation>
    </message>
    <message id="hostAboutVersion">
        <source>Version %s</source>
        <translation>Version %s</translation>
    </message>
    <message id="hostAboutText">
        <source>Move files between this PC and phones or other PCs.</source>
        <translation>Flyt filer mellem denne pc og telefoner eller andre pc'er.</translation>
    </message>
    <message id="hostFileDialogTitle">
        <source>Choose files to send</source>
        <translation>Vælg filer, der skal sendes</translation>
    </message>
    <message id="hostAllFiles">
        <source>All Files</source>
        <translation>Alle filer</translation>
    </message>
    <message id="hostMinimize">
        <source>Minimize</source>
        <translation>Minimer</translation>
    </message>
    <message id="hostClose">
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message id="hostInputHint">
        <source>Enter text</source>
        <translation>Indtast tekst</translation>
    </message>
    <message id="hostAlreadyRunning">
        <source>%s is already running.</source>
        <translation>%s kører allerede.</translation>
    </message>
    <message id="hotspotOff">
        <source>Off</source>
        <translation>Slået fra</translation>
    </message>
    <message id="hotspotOffOnNetwork">
        <source>Off while the Wi-Fi is on “%s”</source>
        <translation>Slået fra, mens Wi-Fi er forbundet til “%s”</translation>
    </message>
    <message id="hotspotStart">
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message id="hotspotStartButton">
        <source>Start hotspot</source>
        <translation>Start hotspot</translation>
    </message>
    <message id="hotspotLeaveNetworkPrompt">
        <source>Starting the hotspot takes this PC off the Wi-Fi network “%s” until the hotspot stops. Start it now?</source>
        <translation>Når hotspottet startes, afbrydes denne pc fra Wi-Fi-netværket “%s”, indtil hotspottet stoppes. Vil du starte det nu?</translation>
    </message>
    <message id="hostSettingsSectionYou">
        <source>You</source>
        <translation>Profil</translation>
    </message>
    <message id="hostSettingsSectionReceiving">
        <source>Receiving</source>
        <translation>Modtagelse</translation>
    </message>
    <message id="hostSettingsSectionPrivacy">
        <source>Privacy</source>
        <translation>Privatliv</translation>
    </message>
    <message id="hostSettingsStatistics">
        <source>Send anonymous usage statistics</source>
        <translation>Send anonym brugsstatistik</translation>
    </message>
    <message id="hostSettingsStatisticsNote">
        <source>Counts of connections and transfers go to the maker of Zelvo. Turning this off deletes what was collected.</source>
        <translation>Antallet af forbindelser og overførsler sendes til producenten af Zelvo. Slår du det fra, slettes det indsamlede.</translation>
    </message>
    <message id="hostFeedbackWhere">
        <source>Your text and e-mail address go to the maker of Zelvo with the usage statistics.</source>
        <translation>Din tekst og e-mailadresse sendes til producenten af Zelvo sammen med brugsstatistikken.</translation>
    </message>
    <message id="hostFeedbackOff">
        <source>Feedback travels with the usage statistics, which are off or not set up, so Zelvo cannot send it. Copy your text and reach the maker through their website:</source>
        <translation>Feedback sendes med brugsstatistikken, som er slået fra eller ikke sat op, så Zelvo kan ikke sende den. Kopiér din tekst, og kontakt producenten via deres websted:</translation>
    </message>
    <message id="hostFeedbackOpenWebsite">
        <source>Open website</source>
        <translation>Åbn websted</translation>
    </message>
    <message id="hostFeedbackCopy">
        <source>Copy text</source>
        <translation>Kopiér tekst</translation>
    </message>
    <message id="scanPCConnect_By_Address">
        <source>Connect by address</source>
        <translation>Forbind via adresse</translation>
    </message>
    <message id="scanPCAddress_Prompt">
        <source>Enter the IPv4 address of the other device, for example 192.168.1.20. Add a colon and the port if it does not use 55283.</source>
        <translation>Indtast den anden enheds IPv4-adresse, f.eks. 192.168.1.20. Tilføj et kolon og porten, hvis den ikke bruger 55283.</translation>
    </message>
    <message id="scanPCAddress_Invalid">
        <source>This is not an address Zelvo can connect to. Type four numbers from 0 to 255 separated by dots, for example 192.168.1.20.</source>
        <translation>Zelvo kan ikke forbinde til denne adresse. Skriv fire tal fra 0 til 255 adskilt af punktummer, f.eks. 192.168.1.20.</translation>
    </message>
    <message id="scanPCAddress_Bad_Port">
        <source>The port must be a number from 1 to 65535.</source>
        <translation>Porten skal være et tal fra 1 til 65535.</translation>
    </message>
    <message id="scanPCAddress_Connect">
        <source>Connect</source>
        <translation>Forbind</translation>
    </message>
    <message id="hotspotOffSharing">
        <source>Off until you allow it to share this PC's connection</source>
        <translation>Slået fra, indtil du tillader deling af denne pc’s forbindelse</translation>
    </message>
    <message id="hotspotSharingPrompt">
        <source>Phones and computers that join this PC's hotspot can also reach the networks this PC is on, and the internet through it. Anyone who knows how Zelvo names its hotspots can work out the password. Start the hotspot anyway?</source>
        <translation>Telefoner og computere, der forbinder til denne pc’s hotspot, kan også nå de netværk, pc’en er på, og internettet gennem den. Alle, der ved, hvordan Zelvo navngiver sine hotspots, kan regne adgangskoden ud. Vil du starte hotspottet alligevel?</translation>
    </message>
    <message id="desktopTrayReady">
        <source>Zelvo is ready</source>
        <translation>Zelvo er klar</translation>
    </message>
    <message id="desktopTrayConnected">
        <source>Connected to %s</source>
        <translation>Forbundet til %s</translation>
    </message>
    <message id="desktopTrayReceiving">
        <source>Receiving files: %s</source>
        <translation>Modtager filer: %s</translation>
    </message>
    <message id="desktopTrayOpen">
        <source>Open Zelvo</source>
        <translation>Åbn Zelvo</translation>
    </message>
    <message id="desktopTrayOpenReceived">
        <source>Open received files</source>
        <translation>Åbn modtagne filer</translation>
    </message>
    <message id="desktopNotifyReceived">
        <source>Files received</source>
        <translation>Filer modtaget</translation>
    </message>
    <message id="desktopNotifyFileCount">
        <source>Files: %s</source>
        <translation>Filer: %s</translation>
    </message>
    <message id="desktopNotifyFailed">
        <source>A transfer failed</source>
        <translation>En overførsel mislykkedes</translation>
    </message>
    <message id="hostSettingsSectionDesktop">
        <source>Desktop</source>
        <translation>Skrivebord</translation>
    </message>
    <message id="hostSettingsKeepRunning">
        <source>Keep Zelvo running when the window is closed</source>
        <translation>Lad Zelvo køre, når vinduet lukkes</translation>
    </message>
    <message id="hostSettingsNoTray">
        <source>This desktop has no tray, so closing the window quits Zelvo.</source>
        <translation>Dette skrivebord har intet statusområde, så Zelvo afsluttes, når vinduet lukkes.</translation>
    </message>
    <message id="hostSettingsStartAtLogin">
        <source>Start Zelvo when I log in</source>
        <translation>Start Zelvo, når jeg logger ind</translation>
    </message>
    <message id="hostSettingsNotifications">
        <source>Show desktop notifications</source>
        <translation>Vis skrivebordsnotifikationer</translation>
    </message>
</context>
</TS>
