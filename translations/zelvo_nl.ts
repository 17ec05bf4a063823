<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name></name>
    <message id="commonAppName">
        <source>Zelvo</source>
        <translation>Zelvo</translation>
    </message>
    <message id="connectedDragFiles">
        <source>Drag and drop files here to send.</source>
        <translation>Sleep bestanden hierheen om ze te verzenden.</translation>
    </message>
    <message id="connectedFiles">
        <source>Files</source>
        <translation>Bestanden</translation>
    </message>
    <message id="connectedHistory">
        <source>History</source>
        <translation>Geschiedenis</translation>
    </message>
    <message id="connectedPictures">
        <source>Pictures</source>
        <translation>Afbeeldingen</translation>
    </message>
    <message id="connectedSendToPhone">
        <source>Send to phone</source>
        <translation>Naar telefoon verzenden</translation>
    </message>
    <message id="dialogAccept">
        <source>Accept</source>
        <translation>Accepteren</translation>
    </message>
    <message id="dialogAcceptThisDevice">
        <source>Set it as a trusted device, no need to remind me again.</source>
        <translation>Instellen als vertrouwd apparaat en niet meer vragen.</translation>
    </message>
    <message id="dialogAppUpgradePrompt">
        <source>A new version of %s is available, Upgrade now? (Installation will be proceed at next run if click cancel)</source>
        <translation>Er is een nieuwe versie van %s beschikbaar. Nu bijwerken? (Als je op Annuleren klikt, wordt deze bij de volgende start geïnstalleerd.)</translation>
    </message>
    <message id="dialogAppUpgradeTitle">
        <source>Upgrade %s</source>
        <translation>%s bijwerken</translation>
    </message>
    <message id="dialogCancel">
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message id="dialogDecline">
        <source>Decline</source>
        <translation>Weigeren</translation>
    </message>
    <message id="dialogOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="dialogExitPrompt">
        <source>Do you want to disconnect and exit?</source>
        <translation>Wil je de verbinding verbreken en afsluiten?</translation>
    </message>
    <message id="dialogExitPromptPC">
        <source>Disconnect from %s?</source>
        <translation>Verbinding met %s verbreken?</translation>
    </message>
    <message id="dialogHistoryReceiveTitle">
        <source>Receive from %s, Time: %s</source>
        <translation>Ontvangen van %s, tijd: %s</translation>
    </message>
    <message id="dialogHistorySendTitle">
        <source>Send to %s, Time: %s</source>
        <translation>Verzonden naar %s, tijd: %s</translation>
    </message>
    <message id="dialogPeerRequestMessage">
        <source>Would you accept %s's connection request?</source>
        <translation>Wil je het verbindingsverzoek van %s accepteren?</translation>
    </message>
    <message id="myPhonePageOtherFoundDevices">
        <source>Other found devices:</source>
        <translation>Andere gevonden apparaten:</translation>
    </message>
    <message id="scanPCBack">
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message id="scanPCCancel_Zip_Send">
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message id="scanPCClick_To_Open_NCPA">
        <source>Click here to open 'Network Connection</source>
        <translation>Klik hier om ‘Netwerkverbindingen’ te openen</translation>
    </message>
    <message id="scanPCConnPC">
        <source>Connect to PC</source>
        <translation>Verbinden met pc</translation>
    </message>
    <message id="scanPCConnecting_Text">
        <source>Connecting to %s</source>
        <translation>Verbinden met %s</translation>
    </message>
    <message id="scanPCGet_Mobile">
        <source>Get Mobile Client</source>
        <translation>Mobiele app downloaden</translation>
    </message>
    <message id="scanPCGuide_Content1">
        <source>Any file format can be shared</source>
        <translation>Deel bestanden van elk formaat</translation>
    </message>
    <message id="scanPCGuide_Content2">
        <source>Remote View · PPT Control · Backup · Play To</source>
        <translation>Extern bekijken · PPT-bediening · Back-up · Afspelen op</translation>
    </message>
    <message id="scanPCGuide_Skip">
        <source>Skip</source>
        <translation>Overslaan</translation>
    </message>
    <message id="scanPCGuide_Start">
        <source>Try now</source>
        <translation>Nu proberen</translation>
    </message>
    <message id="scanPCGuide_Title1">
        <source>TRANSFER FILES VIA ZELVO</source>
        <translation>BESTANDEN OVERZETTEN MET ZELVO</translation>
    </message>
    <message id="scanPCGuide_Title2">
        <source>MORE FEATURES PROVIDED</source>
        <translation>NOG MEER FUNCTIES</translation>
    </message>
    <message id="scanPCGuide_Title3">
        <source>CROSS PLATFORM</source>
        <translation>PLATFORMONAFHANKELIJK</translation>
    </message>
    <message id="scanPCHotspot_Connect_Retry">
        <source>Time out, Please retry</source>
        <translation>Time-out. Probeer het opnieuw.</translation>
    </message>
    <message id="scanPCHotspot_Name">
        <source>Hotspot name:</source>
        <translation>Hotspotnaam:</translation>
    </message>
    <message id="scanPCHotspot_PassWord">
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message id="scanPCInput_hotspot">
        <source>Enter hotspot password :</source>
        <translation>Voer het wachtwoord van de hotspot in:</translation>
    </message>
    <message id="scanPCOk">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="scanPCRetry">
        <source>Retry</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message id="scanPCRev_File">
        <source>File received</source>
        <translation>Bestand ontvangen</translation>
    </message>
    <message id="scanPCSearch_Hotspot">
        <source>Search Hotspot of Mobile</source>
        <translation>Hotspot van telefoon zoeken</translation>
    </message>
    <message id="scanPCSearched_Devices">
        <source>Searched Devices</source>
        <translation>Gevonden apparaten</translation>
    </message>
    <message id="scanPCShow_QR">
        <source>Show QR Code</source>
        <translation>QR-code tonen</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Rea1">
        <source>Reason 1: WLAN is disabled</source>
        <translation>Reden 1: wifi is uitgeschakeld</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Rea2">
        <source>Reason 2: This PC have no 'wireless network card</source>
        <translation>Reden 2: deze pc heeft geen draadloze netwerkkaart</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol">
        <source>Solution: </source>
        <translation>Oplossing: </translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol_1">
        <source>Right click the disabled WLAN and choose to enable it. Restart Zelvo for PC and retry.</source>
        <translation>Klik met de rechtermuisknop op de uitgeschakelde wifi en kies Inschakelen. Start Zelvo voor pc opnieuw en probeer het nogmaals.</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol_2">
        <source>Please make sure your phone and PC are in the same network.</source>
        <translation>Zorg ervoor dat je telefoon en pc met hetzelfde netwerk zijn verbonden.</translation>
    </message>
    <message id="scanPCTipsPackage">
        <source>Files packaged, connect to transfer ...</source>
        <translation>Bestanden staan klaar, maak verbinding om ze over te zetten...</translation>
    </message>
    <message id="scanPCTips_ConnPC2">
        <source>1. Open Zelvo on another PC</source>
        <translation>1. Open Zelvo op de andere pc</translation>
    </message>
    <message id="scanPCTips_ConnPC3">
        <source>2. Click the searched avatar to connect</source>
        <translation>2. Klik op de gevonden avatar om verbinding te maken</translation>
    </message>
    <message id="scanPCTips_ConnPC4">
        <source>Requirement : Both PCs are either in the same LAN ( including WiFi ) or hotspot created by another PC.</source>
        <translation>Vereiste: beide pc's zitten in hetzelfde lokale netwerk (ook wifi) of op de hotspot die de andere pc heeft gemaakt.</translation>
    </message>
    <message id="scanPCTips_Find2">
        <source>Find the password in main page on another PC</source>
        <translation>Het wachtwoord staat op de hoofdpagina van de andere pc</translation>
    </message>
    <message id="scanPCTips_Hotspot1">
        <source>Open [ Connect to PC ] on another device</source>
        <translation>Open [ Verbinden met pc ] op het andere apparaat</translation>
    </message>
    <message id="scanPCTips_Hotspot_waiting">
        <source>Waiting to be connected …</source>
        <translation>Wachten op verbinding…</translation>
    </message>
    <message id="scanPCTips_Initialization_failed">
        <source>Initialization failed</source>
        <translation>Initialisatie mislukt</translation>
    </message>
    <message id="scanPCTips_Initializing">
        <source>Initializing ...</source>
        <translation>Initialiseren...</translation>
    </message>
    <message id="scanPCTips_Scan1">
        <source>Scan QR Code to Connect</source>
        <translation>Scan de QR-code om te verbinden</translation>
    </message>
    <message id="scanPCTips_Scan2">
        <source>1. Tap [ Scan QR Code ] in [ Connect to PC ] on mobile</source>
        <translation>1. Tik op de telefoon op [ QR-code scannen ] in [ Verbinden met pc ]</translation>
    </message>
    <message id="scanPCTips_Scan3">
        <source>2. Align QR code within frame on phone to scan</source>
        <translation>2. Houd de QR-code binnen het kader op de telefoon</translation>
    </message>
    <message id="scanPCTips_Search1">
        <source>Search Hotspot of Mobile</source>
        <translation>Hotspot van telefoon zoeken</translation>
    </message>
    <message id="scanPCTips_Search2">
        <source>1. Tap [ PC Search Mobile ] in [ Connect to PC ] on mobile and wait</source>
        <translation>1. Tik op de telefoon op [ Pc zoekt telefoon ] in [ Verbinden met pc ] en wacht</translation>
    </message>
    <message id="scanPCTips_hotspot_not_sup">
        <source>Hotspot creation not supported</source>
        <translation>Hotspot maken wordt niet ondersteund</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips1">
        <source>For iOS or WP device, before scanning please:</source>
        <translation>Voor iOS- of WP-apparaten, vóór het scannen:</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips2">
        <source>Join the same network with PC</source>
        <translation>Verbind met hetzelfde netwerk als de pc</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips3">
        <source>Or join the hotspot created by PC :</source>
        <translation>Of verbind met de hotspot van de pc:</translation>
    </message>
    <message id="settingDisconnect">
        <source>Disconnect</source>
        <translation>Verbinding verbreken</translation>
    </message>
    <message id="STRID_MENU_OPEN">
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message id="STRID_MENU_OPENLOCATION">
        <source>Show in folder</source>
        <translation>Tonen in map</translation>
    </message>
    <message id="STRID_MENU_DELETE">
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message id="hostMenu">
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message id="hostMenuSettings">
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message id="hostMenuConnectPC">
        <source>Connect to PC</source>
        <translation>Verbinden met pc</translation>
    </message>
    <message id="hostMenuCheckUpdates">
        <source>Check for updates</source>
        <translation>Controleren op updates</translation>
    </message>
    <message id="hostMenuFeedback">
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message id="hostMenuAbout">
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message id="hostMenuQuit">
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message id="hostSettingsTitle">
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message id="hostSettingsUserName">
        <source>User name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message id="hostSettingsAvatar">
        <source>Avatar</source>
        <translation>Avatar</translation>
    </message>
    <message id="hostSettingsLanguage">
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message id="hostSettingsLanguageSystem">
        <source>System default</source>
        <translation>Systeemstandaard</translation>
    </message>
    <message id="hostSettingsReceiveFolder">
        <source>Receive folder</source>
        <translation>Ontvangstmap</translation>
    </message>
    <message id="hostSettingsBrowse">
        <source>Browse…</source>
        <translation>Bladeren…</translation>
    </message>
    <message id="hostSettingsTrustedDevices">
        <source>Trusted devices</source>
        <translation>Vertrouwde apparaten</translation>
    </message>
    <message id="hostSettingsRemove">
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message id="hostSettingsNoTrusted">
        <source>No trusted devices yet</source>
        <translation>Nog geen vertrouwde apparaten</translation>
    </message>
    <message id="hostSettingsChooseFolder">
        <source>Choose the receive folder</source>
        <translation>Kies de ontvangstmap</translation>
    </message>
    <message id="hostFeedbackTitle">
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message id="hostFeedbackText">
        <source>What went wrong, or what would you like?</source>
        <translation>Wat ging er mis, of wat zou je graag willen?</translation>
    </message>
    <message id="hostFeedbackEmail">
        <source>E-mail (optional)</source>
        <translation>E-mail (optioneel)</translation>
    </message>
    <message id="hostFeedbackSend">
        <source>Send</source>
        <translation>Verzenden</translation>
    </message>
    <message id="hostFeedbackThanks">
        <source>Thank you for your feedback.</source>
        <translation>Bedankt voor je feedback.</translation>
    </message>
    <message id="hostAboutTitle">
        <source>About %s</source>
        <translation>Over %s</translation>
    </message>
    <message id="hostAboutVersion">
        <source>Version %s</source>
        <translation>Versie %s</translation>
    </message>
    <message id="hostAboutText">
        <source>Move files between this PC and phones or other PCs.</source>
        <translation>Zet bestanden over tussen deze pc en telefoons of andere pc's.</translation>
    </message>
    <message id="hostFileDialogTitle">
        <source>Choose files to send</source>
        <translation>Kies bestanden om te verzenden</translation>
    </message>
    <message id="hostAllFiles">
        <source>All Files</source>
        <translation>Alle bestanden</translation>
    </message>
    <message id="hostMinimize">
        <source>Minimize</source>
        <translation>Minimaliseren</translation>
    </message>
    <message id="hostClose">
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message id="hostInputHint">
        <source>Enter text</source>
        <translation>Voer tekst in</translation>
    </message>
    <message id="hostAlreadyRunning">
        <source>%s is already running.</source>
        <translation>%s is al actief.</translation>
    </message>
    <message id="hotspotOff">
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message id="hotspotOffOnNetwork">
        <source>Off while the Wi-Fi is on “%s”</source>
        <translation>Uit zolang de wifi verbonden is met ‘%s’</translation>
    </message>
    <message id="hotspotStart">
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message id="hotspotStartButton">
        <source>Start hotspot</source>
        <translation>Hotspot starten</translation>
    </message>
    <message id="hotspotLeaveNetworkPrompt">
        <source>Starting the hotspot takes this PC off the Wi-Fi network “%s” until the hotspot stops. Start it now?</source>
        <translation>Als de hotspot start, verlaat deze pc het wifi-netwerk ‘%s’ tot de hotspot stopt. Nu starten?</translation>
    </message>
    <message id="hostSettingsSectionYou">
        <source>You</source>
        <translation>Profiel</translation>
    </message>
    <message id="hostSettingsSectionReceiving">
        <source>Receiving</source>
        <translation>Ontvangen</translation>
    </message>
    <message id="hostSettingsSectionPrivacy">
        <source>Privacy</source>
        <translation>Privacy</translation>
    </message>
    <message id="hostSettingsStatistics">
        <source>Send anonymous usage statistics</source>
        <translation>Anonieme gebruiksstatistieken versturen</translation>
    </message>
    <message id="hostSettingsStatisticsNote">
        <source>Counts of connections and transfers go to the maker of Zelvo. Turning this off deletes what was collected.</source>
        <translation>Het aantal verbindingen en overdrachten gaat naar de maker van Zelvo. Als je dit uitzet, wordt wat is verzameld verwijderd.</translation>
    </message>
    <message id="hostFeedbackWhere">
        <source>Your text and e-mail address go to the maker of Zelvo with the usage statistics.</source>
        <translation>Je tekst en e-mailadres gaan samen met de gebruiksstatistieken naar de maker van Zelvo.</translation>
    </message>
    <message id="hostFeedbackOff">
        <source>Feedback travels with the usage statistics, which are off or not set up, so Zelvo cannot send it. Copy your text and reach the maker through their website:</source>
        <translation>Feedback gaat mee met de gebruiksstatistieken, die uitgeschakeld of niet ingesteld zijn, dus Zelvo kan hem niet versturen. Kopieer je tekst en neem contact op met de maker via hun website:</translation>
    </message>
    <message id="hostFeedbackOpenWebsite">
        <source>Open website</source>
        <translation>Website openen</translation>
    </message>
    <message id="hostFeedbackCopy">
        <source>Copy text</source>
        <translation>Tekst kopiëren</translation>
    </message>
    <message id="scanPCConnect_By_Address">
        <source>Connect by address</source>
        <translation>Verbinden via adres</translation>
    </message>
    <message id="scanPCAddress_Prompt">
        <source>Enter the IPv4 address of the other device, for example 192.168.1.20. Add a colon and the port if it does not use 55283.</source>
        <translation>Voer het IPv4-adres van het andere apparaat in, bijvoorbeeld 192.168.1.20. Voeg een dubbele punt en de poort toe als het niet 55283 gebruikt.</translation>
    </message>
    <message id="scanPCAddress_Invalid">
        <source>This is not an address Zelvo can connect to. Type four numbers from 0 to 255 separated by dots, for example 192.168.1.20.</source>
        <translation>Zelvo kan geen verbinding maken met dit adres. Typ vier getallen van 0 tot 255, gescheiden door punten, bijvoorbeeld 192.168.1.20.</translation>
    </message>
    <message id="scanPCAddress_Bad_Port">
        <source>The port must be a number from 1 to 65535.</source>
        <translation>De poort moet een getal van 1 tot 65535 zijn.</translation>
    </message>
    <message id="scanPCAddress_Connect">
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message id="hotspotOffSharing">
        <source>Off until you allow it to share this PC's connection</source>
        <translation>Uit tot je toestaat dat de verbinding van deze pc wordt gedeeld</translation>
    </message>
    <message id="hotspotSharingPrompt">
        <source>Phones and computers that join this PC's hotspot can also reach the networks this PC is on, and the internet through it. Anyone who knows how Zelvo names its hotspots can work out the password. Start the hotspot anyway?</source>
        <translation>Telefoons en computers die met de hotspot van deze pc verbinden, bereiken ook de netwerken waarop deze pc zit, en via hem het internet. Wie weet hoe Zelvo zijn hotspots noemt, kan het wachtwoord afleiden. Hotspot toch starten?</translation>
    </message>
    <message id="desktopTrayReady">
        <source>Zelvo is ready</source>
        <translation>Zelvo is klaar</translation>
    </message>
    <message id="desktopTrayConnected">
        <source>Connected to %s</source>
        <translation>Verbonden met %s</translation>
    </message>
    <message id="desktopTrayReceiving">
        <source>Receiving files: %s</source>
        <translation>Bestanden ontvangen: %s</translation>
    </message>
    <message id="desktopTrayOpen">
        <source>Open Zelvo</source>
        <translation>Zelvo openen</translation>
    </message>
    <message id="desktopTrayOpenReceived">
        <source>Open received files</source>
        <translation>Ontvangen bestanden openen</translation>
    </message>
    <message id="desktopNotifyReceived">
        <source>Files received</source>
        <translation>Bestanden ontvangen</translation>
    </message>
    <message id="desktopNotifyFileCount">
        <source>Files: %s</source>
        <translation>Bestanden: %s</translation>
    </message>
    <message id="desktopNotifyFailed">
        <source>A transfer failed</source>
        <translation>Een overdracht is mislukt</translation>
    </message>
    <message id="hostSettingsSectionDesktop">
        <source>Desktop</source>
        <translation>Bureaublad</translation>
    </message>
    <message id="hostSettingsKeepRunning">
        <source>Keep Zelvo running when the window is closed</source>
        <translation>Zelvo actief houden als het venster wordt gesloten</translation>
    </message>
    <message id="hostSettingsNoTray">
        <source>This desktop has no tray, so closing the window quits Zelvo.</source>
        <translation>Dit bureaublad heeft geen systeemvak, dus het sluiten van het venster sluit Zelvo af.</translation>
    </message>
    <message id="hostSettingsStartAtLogin">
        <source>Start Zelvo when I log in</source>
        <translation>Zelvo starten wanneer ik me aanmeld</translation>
    </message>
    <message id="hostSettingsNotifications">
        <source>Show desktop notifications</source>
        <translation>Bureaubladmeldingen tonen</translation>
    </message>
</context>
</TS>
