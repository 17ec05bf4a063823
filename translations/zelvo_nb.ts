<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb" sourcelanguage="en">
<context>
    <name></name>
    <message id="commonAppName">
        <source>Zelvo</source>
        <translation>Zelvo</translation>
    </message>
    <message id="connectedDragFiles">
        <source>Drag and drop files here to send.</source>
        <translation>Dra og slipp filer her for å sende dem.</translation>
    </message>
    <message id="connectedFiles">
        <source>Files</source>
        <translation>Filer</translation>
    </message>
    <message id="connectedHistory">
        <source>History</source>
        <translation>Logg</translation>
    </message>
    <message id="connectedPictures">
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message id="connectedSendToPhone">
        <source>Send to phone</source>
        <translation>Send til telefonen</translation>
    </message>
    <message id="dialogAccept">
        <source>Accept</source>
        <translation>Godta</translation>
    </message>
    <message id="dialogAcceptThisDevice">
        <source>Set it as a trusted device, no need to remind me again.</source>
        <translation>Angi som klarert enhet, og ikke spør igjen.</translation>
    </message>
    <message id="dialogAppUpgradePrompt">
        <source>A new version of %s is available, Upgrade now? (Installation will be proceed at next run if click cancel)</source>
        <translation>En ny versjon av %s er tilgjengelig. Vil du oppdatere nå? (Hvis du klikker på Avbryt, installeres den neste gang programmet starter.)</translation>
    </message>
    <message id="dialogAppUpgradeTitle">
        <source>Upgrade %s</source>
        <translation>Oppdater %s</translation>
    </message>
    <message id="dialogCancel">
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message id="dialogDecline">
        <source>Decline</source>
        <translation>Avslå</translation>
    </message>
    <message id="dialogOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="dialogExitPrompt">
        <source>Do you want to disconnect and exit?</source>
        <translation>Vil du koble fra og avslutte?</translation>
    </message>
    <message id="dialogExitPromptPC">
        <source>Disconnect from %s?</source>
        <translation>Vil du koble fra %s?</translation>
    </message>
    <message id="dialogHistoryReceiveTitle">
        <source>Receive from %s, Time: %s</source>
        <translation>Mottatt fra %s, tidspunkt: %s</translation>
    </message>
    <message id="dialogHistorySendTitle">
        <source>Send to %s, Time: %s</source>
        <translation>Sendt til %s, tidspunkt: %s</translation>
    </message>
    <message id="dialogPeerRequestMessage">
        <source>Would you accept %s's connection request?</source>
        <translation>Vil du godta tilkoblingsforespørselen fra %s?</translation>
    </message>
    <message id="myPhonePageOtherFoundDevices">
        <source>Other found devices:</source>
        <translation>Andre enheter som ble funnet:</translation>
    </message>
    <message id="scanPCBack">
        <source>Back</source>
        <translation>Tilbake</translation>
    </message>
    <message id="scanPCCancel_Zip_Send">
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message id="scanPCClick_To_Open_NCPA">
        <source>Click here to open 'Network Connection</source>
        <translation>Klikk her for å åpne «Nettverkstilkoblinger»</translation>
    </message>
    <message id="scanPCConnPC">
        <source>Connect to PC</source>
        <translation>Koble til PC</translation>
    </message>
    <message id="scanPCConnecting_Text">
        <source>Connecting to %s</source>
        <translation>Kobler til %s</translation>
    </message>
    <message id="scanPCGet_Mobile">
        <source>Get Mobile Client</source>
        <translation>Last ned mobilappen</translation>
    </message>
    <message id="scanPCGuide_Content1">
        <source>Any file format can be shared</source>
        <translation>Del filer i alle formater</translation>
    </message>
    <message id="scanPCGuide_Content2">
        <source>Remote View · PPT Control · Backup · Play To</source>
        <translation>Fjernvisning · PPT-styring · Sikkerhetskopi · Spill av på</translation>
    </message>
    <message id="scanPCGuide_Skip">
        <source>Skip</source>
        <translation>Hopp over</translation>
    </message>
    <message id="scanPCGuide_Start">
        <source>Try now</source>
        <translation>Prøv nå</translation>
    </message>
    <message id="scanPCGuide_Title1">
        <source>TRANSFER FILES VIA ZELVO</source>
        <translation>OVERFØR FILER MED ZELVO</translation>
    </message>
    <message id="scanPCGuide_Title2">
        <source>MORE FEATURES PROVIDED</source>
        <translation>FLERE FUNKSJONER</translation>
    </message>
    <message id="scanPCGuide_Title3">
        <source>CROSS PLATFORM</source>
        <translation>PÅ TVERS AV PLATTFORMER</translation>
    </message>
    <message id="scanPCHotspot_Connect_Retry">
        <source>Time out, Please retry</source>
        <translation>Tidsavbrudd. Prøv på nytt.</translation>
    </message>
    <message id="scanPCHotspot_Name">
        <source>Hotspot name:</source>
        <translation>Navn på Wi-Fi-sone:</translation>
    </message>
    <message id="scanPCHotspot_PassWord">
        <source>Password:</source>
        <translation>Passord:</translation>
    </message>
    <message id="scanPCInput_hotspot">
        <source>Enter hotspot password :</source>
        <translation>Skriv inn passordet til Wi-Fi-sonen:</translation>
    </message>
    <message id="scanPCOk">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="scanPCRetry">
        <source>Retry</source>
        <translation>Prøv på nytt</translation>
    </message>
    <message id="scanPCRev_File">
        <source>File received</source>
        <translation>Fil mottatt</translation>
    </message>
    <message id="scanPCSearch_Hotspot">
        <source>Search Hotspot of Mobile</source>
        <translation>Søk etter telefonens Wi-Fi-sone</translation>
    </message>
    <message id="scanPCSearched_Devices">
        <source>Searched Devices</source>
        <translation>Enheter som ble funnet</translation>
    </message>
    <message id="scanPCShow_QR">
        <source>Show QR Code</source>
        <translation>Vis QR-kode</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Rea1">
        <source>Reason 1: WLAN is disabled</source>
        <translation>Årsak 1: WLAN er deaktivert</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Rea2">
        <source>Reason 2: This PC have no 'wireless network card</source>
        <translation>Årsak 2: Denne PC-en har ikke noe trådløst nettverkskort</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol">
        <source>Solution: </source>
        <translation>Løsning: </translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol_1">
        <source>Right click the disabled WLAN and choose to enable it. Restart Zelvo for PC and retry.</source>
        <translation>Høyreklikk på det deaktiverte WLAN-et og velg å aktivere det. Start Zelvo for PC på nytt og prøv igjen.</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol_2">
        <source>Please make sure your phone and PC are in the same network.</source>
        <translation>Sørg for at telefonen og PC-en er på samme nettverk.</translation>
    </message>
    <message id="scanPCTipsPackage">
        <source>Files packaged, connect to transfer ...</source>
        <translation>Filene er klare. Koble til for å overføre dem ...</translation>
    </message>
    <message id="scanPCTips_ConnPC2">
        <source>1. Open Zelvo on another PC</source>
        <translation>1. Åpne Zelvo på den andre PC-en</translation>
    </message>
    <message id="scanPCTips_ConnPC3">
        <source>2. Click the searched avatar to connect</source>
        <translation>2. Klikk på avataren som ble funnet, for å koble til</translation>
    </message>
    <message id="scanPCTips_ConnPC4">
        <source>Requirement : Both PCs are either in the same LAN ( including WiFi ) or hotspot created by another PC.</source>
        <translation>Krav: Begge PC-ene er på samme lokalnett (inkludert Wi-Fi) eller på en Wi-Fi-sone som den andre PC-en har opprettet.</translation>
    </message>
    <message id="scanPCTips_Find2">
        <source>Find the password in main page on another PC</source>
        <translation>Passordet står på hovedsiden på den andre PC-en</translation>
    </message>
    <message id="scanPCTips_Hotspot1">
        <source>Open [ Connect to PC ] on another device</source>
        <translation>Åpne [ Koble til PC ] på den andre enheten</translation>
    </message>
    <message id="scanPCTips_Hotspot_waiting">
        <source>Waiting to be connected …</source>
        <translation>Venter på tilkobling …</translation>
    </message>
    <message id="scanPCTips_Initialization_failed">
        <source>Initialization failed</source>
        <translation>Initialiseringen mislyktes</translation>
    </message>
    <message id="scanPCTips_Initializing">
        <source>Initializing ...</source>
        <translation>Initialiserer ...</translation>
    </message>
    <message id="scanPCTips_Scan1">
        <source>Scan QR Code to Connect</source>
        <translation>Skann QR-koden for å koble til</translation>
    </message>
    <message id="scanPCTips_Scan2">
        <source>1. Tap [ Scan QR Code ] in [ Connect to PC ] on mobile</source>
        <translation>1. Trykk på [ Skann QR-kode ] under [ Koble til PC ] på mobilen</translation>
    </message>
    <message id="scanPCTips_Scan3">
        <source>2. Align QR code within frame on phone to scan</source>
        <translation>2. Plasser QR-koden innenfor rammen på telefonen for å skanne</translation>
    </message>
    <message id="scanPCTips_Search1">
        <source>Search Hotspot of Mobile</source>
        <translation>Søk etter telefonens Wi-Fi-sone</translation>
    </message>
    <message id="scanPCTips_Search2">
        <source>1. Tap [ PC Search Mobile ] in [ Connect to PC ] on mobile and wait</source>
        <translation>1. Trykk på [ PC-en søker etter mobilen ] under [ Koble til PC ] på mobilen, og vent</translation>
    </message>
    <message id="scanPCTips_hotspot_not_sup">
        <source>Hotspot creation not supported</source>
        <translation>Oppretting av Wi-Fi-sone støttes ikke</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips1">
        <source>For iOS or WP device, before scanning please:</source>
        <translation>For iOS- eller WP-enheter må du før skanning:</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips2">
        <source>Join the same network with PC</source>
        <translation>Koble til samme nettverk som PC-en</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips3">
        <source>Or join the hotspot created by PC :</source>
        <translation>Eller koble til Wi-Fi-sonen som PC-en har opprettet:</translation>
    </message>
    <message id="settingDisconnect">
        <source>Disconnect</source>
        <translation>Koble fra</translation>
    </message>
    <message id="STRID_MENU_OPEN">
        <source>Open</source>
        <translation>Åpne</translation>
    </message>
    <message id="STRID_MENU_OPENLOCATION">
        <source>Show in folder</source>
        <translation>Vis i mappe</translation>
    </message>
    <message id="STRID_MENU_DELETE">
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message id="hostMenu">
        <source>Menu</source>
        <translation>Meny</translation>
    </message>
    <message id="hostMenuSettings">
        <source>Settings</source>
        <translation>Innstillinger</translation>
    </message>
    <message id="hostMenuConnectPC">
        <source>Connect to PC</source>
        <translation>Koble til PC</translation>
    </message>
    <message id="hostMenuCheckUpdates">
        <source>Check for updates</source>
        <translation>Se etter oppdateringer</translation>
    </message>
    <message id="hostMenuFeedback">
        <source>Feedback</source>
        <translation>Tilbakemelding</translation>
    </message>
    <message id="hostMenuAbout">
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message id="hostMenuQuit">
        <source>Quit</source>
        <translation>Avslutt</translation>
    </message>
    <message id="hostSettingsTitle">
        <source>Settings</source>
        <translation>Innstillinger</translation>
    </message>
    <message id="hostSettingsUserName">
        <source>User name</source>
        <translation>Brukernavn</translation>
    </message>
    <message id="hostSettingsAvatar">
        <source>Avatar</source>
        <translation>Avatar</translation>
    </message>
    <message id="hostSettingsLanguage">
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message id="hostSettingsLanguageSystem">
        <source>System default</source>
        <translation>Systemstandard</translation>
    </message>
    <message id="hostSettingsReceiveFolder">
        <source>Receive folder</source>
        <translation>Mappe for mottatte filer</translation>
    </message>
    <message id="hostSettingsBrowse">
        <source>Browse…</source>
        <translation>Bla gjennom…</translation>
    </message>
    <message id="hostSettingsTrustedDevices">
        <source>Trusted devices</source>
        <translation>Klarerte enheter</translation>
    </message>
    <message id="hostSettingsRemove">
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message id="hostSettingsNoTrusted">
        <source>No trusted devices yet</source>
        <translation>Ingen klarerte enheter ennå</translation>
    </message>
    <message id="hostSettingsChooseFolder">
        <source>Choose the receive folder</source>
        <translation>Velg mappe for mottatte filer</translation>
    </message>
    <message id="hostFeedbackTitle">
        <source>Feedback</source>
        <translation>Tilbakemelding</translation>
    </message>
    <message id="hostFeedbackText">
        <source>What went wrong, or what would you like?</source>
        <translation>Hva gikk galt, eller hva ønsker du deg?</translation>
    </message>
    <message id="hostFeedbackEmail">
        <source>E-mail (optional)</source>
        <translation>E-post (valgfritt)</translation>
    </message>
    <message id="hostFeedbackSend">
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message id="hostFeedbackThanks">
        <source>Thank you for your feedback.</source>
        <translation>Takk for tilbakemeldingen.</translation>
    </message>
    <message id="hostAboutTitle">
        <source>About %s</source>
        <translation>Om %s</translation>
    </message>
    <message id="hostAboutVersion">
        <source>Version %s</source>
        <translation>Versjon %s</translation>
    </message>
    <message id="hostAboutText">
        <source>Move files between this PC and phones or other PCs.</source>
        <translation>Flytt filer mellom denne PC-en og telefoner eller andre PC-er.</translation>
    </message>
    <message id="hostFileDialogTitle">
        <source>Choose files to send</source>
        <translation>Velg filer som skal sendes</translation>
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
        <translation>Lukk</translation>
    </message>
    <message id="hostInputHint">
        <source>Enter text</source>
        <translation>Skriv inn tekst</translation>
    </message>
    <message id="hostAlreadyRunning">
        <source>%s is already running.</source>
        <translation>%s kjører allerede.</translation>
    </message>
    <message id="hotspotOff">
        <source>Off</source>
        <translation>Av</translation>
    </message>
    <message id="hotspotOffOnNetwork">
        <source>Off while the Wi-Fi is on “%s”</source>
        <translation>Av mens Wi-Fi er koblet til «%s»</translation>
    </message>
    <message id="hotspotStart">
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message id="hotspotStartButton">
        <source>Start hotspot</source>
        <translation>Start Wi-Fi-sone</translation>
    </message>
    <message id="hotspotLeaveNetworkPrompt">
        <source>Starting the hotspot takes this PC off the Wi-Fi network “%s” until the hotspot stops. Start it now?</source>
        <translation>Når Wi-Fi-sonen startes, kobles denne PC-en fra Wi-Fi-nettverket «%s» til Wi-Fi-sonen stoppes. Vil du starte den nå?</translation>
    </message>
    <message id="hostSettingsSectionYou">
        <source>You</source>
        <translation>Profil</translation>
    </message>
    <message id="hostSettingsSectionReceiving">
        <source>Receiving</source>
        <translation>Mottak</translation>
    </message>
    <message id="hostSettingsSectionPrivacy">
        <source>Privacy</source>
        <translation>Personvern</translation>
    </message>
    <message id="hostSettingsStatistics">
        <source>Send anonymous usage statistics</source>
        <translation>Send anonym bruksstatistikk</translation>
    </message>
    <message id="hostSettingsStatisticsNote">
        <source>Counts of connections and transfers go to the maker of Zelvo. Turning this off deletes what was collected.</source>
        <translation>Antall tilkoblinger og overføringer sendes til produsenten av Zelvo. Slår du dette av, slettes det som er samlet inn.</translation>
    </message>
    <message id="hostFeedbackWhere">
        <source>Your text and e-mail address go to the maker of Zelvo with the usage statistics.</source>
        <translation>Teksten og e-postadressen din sendes til produsenten av Zelvo sammen med bruksstatistikken.</translation>
    </message>
    <message id="hostFeedbackOff">
        <source>Feedback travels with the usage statistics, which are off or not set up, so Zelvo cannot send it. Copy your text and reach the maker through their website:</source>
        <translation>Tilbakemeldinger sendes med bruksstatistikken, som er slått av eller ikke satt opp, så Zelvo kan ikke sende den. Kopier teksten din og kontakt produsenten via nettstedet deres:</translation>
    </message>
    <message id="hostFeedbackOpenWebsite">
        <source>Open website</source>
        <translation>Åpne nettsted</translation>
    </message>
    <message id="hostFeedbackCopy">
        <source>Copy text</source>
        <translation>Kopier tekst</translation>
    </message>
    <message id="scanPCConnect_By_Address">
        <source>Connect by address</source>
        <translation>Koble til med adresse</translation>
    </message>
    <message id="scanPCAddress_Prompt">
        <source>Enter the IPv4 address of the other device, for example 192.168.1.20. Add a colon and the port if it does not use 55283.</source>
        <translation>Skriv inn IPv4-adressen til den andre enheten, for eksempel 192.168.1.20. Legg til et kolon og porten hvis den ikke bruker 55283.</translation>
    </message>
    <message id="scanPCAddress_Invalid">
        <source>This is not an address Zelvo can connect to. Type four numbers from 0 to 255 separated by dots, for example 192.168.1.20.</source>
        <translation>Zelvo kan ikke koble til denne adressen. Skriv fire tall fra 0 til 255 atskilt med punktum, for eksempel 192.168.1.20.</translation>
    </message>
    <message id="scanPCAddress_Bad_Port">
        <source>The port must be a number from 1 to 65535.</source>
        <translation>Porten må være et tall fra 1 til 65535.</translation>
    </message>
    <message id="scanPCAddress_Connect">
        <source>Connect</source>
        <translation>Koble til</translation>
    </message>
    <message id="hotspotOffSharing">
        <source>Off until you allow it to share this PC's connection</source>
        <translation>Av til du tillater deling av denne PC-ens tilkobling</translation>
    </message>
    <message id="hotspotSharingPrompt">
        <source>Phones and computers that join this PC's hotspot can also reach the networks this PC is on, and the internet through it. Anyone who knows how Zelvo names its hotspots can work out the password. Start the hotspot anyway?</source>
        <translation>Telefoner og datamaskiner som kobler seg til denne PC-ens Wi-Fi-sone, når også nettverkene PC-en er koblet til, og internett gjennom den. Alle som vet hvordan Zelvo navngir Wi-Fi-sonene sine, kan regne ut passordet. Vil du starte Wi-Fi-sonen likevel?</translation>
    </message>
    <message id="desktopTrayReady">
        <source>Zelvo is ready</source>
        <translation>Zelvo er klar</translation>
    </message>
    <message id="desktopTrayConnected">
        <source>Connected to %s</source>
        <translation>Koblet til %s</translation>
    </message>
    <message id="desktopTrayReceiving">
        <source>Receiving files: %s</source>
        <translation>Mottar filer: %s</translation>
    </message>
    <message id="desktopTrayOpen">
        <source>Open Zelvo</source>
        <translation>Åpne Zelvo</translation>
    </message>
    <message id="desktopTrayOpenReceived">
        <source>Open received files</source>
        <translation>Åpne mottatte filer</translation>
    </message>
    <message id="desktopNotifyReceived">
        <source>Files received</source>
        <translation>Filer mottatt</translation>
    </message>
    <message id="desktopNotifyFileCount">
        <source>Files: %s</source>
        <translation>Filer: %s</translation>
    </message>
    <message id="desktopNotifyFailed">
        <source>A transfer failed</source>
        <translation>En overføring mislyktes</translation>
    </message>
    <message id="hostSettingsSectionDesktop">
        <source>Desktop</source>
        <translation>Skrivebord</translation>
    </message>
    <message id="hostSettingsKeepRunning">
        <source>Keep Zelvo running when the window is closed</source>
        <translation>La Zelvo kjøre når vinduet lukkes</translation>
    </message>
    <message id="hostSettingsNoTray">
        <source>This desktop has no tray, so closing the window quits Zelvo.</source>
        <translation>Dette skrivebordet har ikke noe systemstatusfelt, så Zelvo avsluttes når vinduet lukkes.</translation>
    </message>
    <message id="hostSettingsStartAtLogin">
        <source>Start Zelvo when I log in</source>
        <translation>Start Zelvo når jeg logger inn</translation>
    </message>
    <message id="hostSettingsNotifications">
        <source>Show desktop notifications</source>
        <translation>Vis skrivebordsvarsler</translation>
    </message>
</context>
</TS>
