<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="commonAppName">
        <source>Zelvo</source>
        <translation>Zelvo</translation>
    </message>
    <message id="connectedDragFiles">
        <source>Drag and drop files here to send.</source>
        <translation>Dateien zum Senden hierher ziehen und ablegen.</translation>
    </message>
    <message id="connectedFiles">
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message id="connectedHistory">
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message id="connectedPictures">
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message id="connectedSendToPhone">
        <source>Send to phone</source>
        <translation>An Telefon senden</translation>
    </message>
    <message id="dialogAccept">
        <source>Accept</source>
        <translation>Annehmen</translation>
    </message>
    <message id="dialogAcceptThisDevice">
        <source>Set it as a trusted device, no need to remind me again.</source>
        <translation>Als vertrauenswürdiges Gerät festlegen und nicht mehr nachfragen.</translation>
    </message>
    <message id="dialogAppUpgradePrompt">
        <source>A new version of %s is available, Upgrade now? (Installation will be proceed at next run if click cancel)</source>
        <translation>Eine neue Version von %s ist verfügbar. Jetzt aktualisieren? (Wenn Sie auf „Abbrechen“ klicken, wird sie beim nächsten Start installiert.)</translation>
    </message>
    <message id="dialogAppUpgradeTitle">
        <source>Upgrade %s</source>
        <translation>%s aktualisieren</translation>
    </message>
    <message id="dialogCancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="dialogDecline">
        <source>Decline</source>
        <translation>Ablehnen</translation>
    </message>
    <message id="dialogOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="dialogExitPrompt">
        <source>Do you want to disconnect and exit?</source>
        <translation>Möchten Sie die Verbindung trennen und beenden?</translation>
    </message>
    <message id="dialogExitPromptPC">
        <source>Disconnect from %s?</source>
        <translation>Verbindung mit %s trennen?</translation>
    </message>
    <message id="dialogHistoryReceiveTitle">
        <source>Receive from %s, Time: %s</source>
        <translation>Empfangen von %s, Zeit: %s</translation>
    </message>
    <message id="dialogHistorySendTitle">
        <source>Send to %s, Time: %s</source>
        <translation>Gesendet an %s, Zeit: %s</translation>
    </message>
    <message id="dialogPeerRequestMessage">
        <source>Would you accept %s's connection request?</source>
        <translation>Möchten Sie die Verbindungsanfrage von %s annehmen?</translation>
    </message>
    <message id="myPhonePageOtherFoundDevices">
        <source>Other found devices:</source>
        <translation>Weitere gefundene Geräte:</translation>
    </message>
    <message id="scanPCBack">
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message id="scanPCCancel_Zip_Send">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="scanPCClick_To_Open_NCPA">
        <source>Click here to open 'Network Connection</source>
        <translation>Hier klicken, um die „Netzwerkverbindungen“ zu öffnen</translation>
    </message>
    <message id="scanPCConnPC">
        <source>Connect to PC</source>
        <translation>Mit PC verbinden</translation>
    </message>
    <message id="scanPCConnecting_Text">
        <source>Connecting to %s</source>
        <translation>Verbindung mit %s wird hergestellt</translation>
    </message>
    <message id="scanPCGet_Mobile">
        <source>Get Mobile Client</source>
        <translation>Mobile App herunterladen</translation>
    </message>
    <message id="scanPCGuide_Content1">
        <source>Any file format can be shared</source>
        <translation>Dateien jedes Formats teilen</translation>
    </message>
    <message id="scanPCGuide_Content2">
        <source>Remote View · PPT Control · Backup · Play To</source>
        <translation>Fernansicht · PPT-Steuerung · Sicherung · Wiedergabe auf</translation>
    </message>
    <message id="scanPCGuide_Skip">
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message id="scanPCGuide_Start">
        <source>Try now</source>
        <translation>Jetzt ausprobieren</translation>
    </message>
    <message id="scanPCGuide_Title1">
        <source>TRANSFER FILES VIA ZELVO</source>
        <translation>DATEIEN MIT ZELVO ÜBERTRAGEN</translation>
    </message>
    <message id="scanPCGuide_Title2">
        <source>MORE FEATURES PROVIDED</source>
        <translation>NOCH MEHR FUNKTIONEN</translation>
    </message>
    <message id="scanPCGuide_Title3">
        <source>CROSS PLATFORM</source>
        <translation>PLATTFORMÜBERGREIFEND</translation>
    </message>
    <message id="scanPCHotspot_Connect_Retry">
        <source>Time out, Please retry</source>
        <translation>Zeitüberschreitung. Bitte erneut versuchen.</translation>
    </message>
    <message id="scanPCHotspot_Name">
        <source>Hotspot name:</source>
        <translation>Hotspot-Name:</translation>
    </message>
    <message id="scanPCHotspot_PassWord">
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message id="scanPCInput_hotspot">
        <source>Enter hotspot password :</source>
        <translation>Hotspot-Passwort eingeben:</translation>
    </message>
    <message id="scanPCOk">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="scanPCRetry">
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message id="scanPCRev_File">
        <source>File received</source>
        <translation>Datei empfangen</translation>
    </message>
    <message id="scanPCSearch_Hotspot">
        <source>Search Hotspot of Mobile</source>
        <translation>Hotspot des Telefons suchen</translation>
    </message>
    <message id="scanPCSearched_Devices">
        <source>Searched Devices</source>
        <translation>Gefundene Geräte</translation>
    </message>
    <message id="scanPCShow_QR">
        <source>Show QR Code</source>
        <translation>QR-Code anzeigen</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Rea1">
        <source>Reason 1: WLAN is disabled</source>
        <translation>Grund 1: WLAN ist deaktiviert</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Rea2">
        <source>Reason 2: This PC have no 'wireless network card</source>
        <translation>Grund 2: Dieser PC hat keinen WLAN-Adapter</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol">
        <source>Solution: </source>
        <translation>Lösung: </translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol_1">
        <source>Right click the disabled WLAN and choose to enable it. Restart Zelvo for PC and retry.</source>
        <translation>Klicken Sie mit der rechten Maustaste auf das deaktivierte WLAN und wählen Sie „Aktivieren“. Starten Sie Zelvo für PC neu und versuchen Sie es erneut.</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol_2">
        <source>Please make sure your phone and PC are in the same network.</source>
        <translation>Stellen Sie sicher, dass Telefon und PC im selben Netzwerk sind.</translation>
    </message>
    <message id="scanPCTipsPackage">
        <source>Files packaged, connect to transfer ...</source>
        <translation>Dateien sind bereit. Zum Übertragen verbinden ...</translation>
    </message>
    <message id="scanPCTips_ConnPC2">
        <source>1. Open Zelvo on another PC</source>
        <translation>1. Öffnen Sie Zelvo auf dem anderen PC</translation>
    </message>
    <message id="scanPCTips_ConnPC3">
        <source>2. Click the searched avatar to connect</source>
        <translation>2. Klicken Sie zum Verbinden auf den gefundenen Avatar</translation>
    </message>
    <message id="scanPCTips_ConnPC4">
        <source>Requirement : Both PCs are either in the same LAN ( including WiFi ) or hotspot created by another PC.</source>
        <translation>Voraussetzung: Beide PCs sind im selben LAN (auch WLAN) oder im Hotspot, den der andere PC erstellt hat.</translation>
    </message>
    <message id="scanPCTips_Find2">
        <source>Find the password in main page on another PC</source>
        <translation>Das Passwort steht auf der Startseite des anderen PCs</translation>
    </message>
    <message id="scanPCTips_Hotspot1">
        <source>Open [ Connect to PC ] on another device</source>
        <translation>Öffnen Sie [ Mit PC verbinden ] auf dem anderen Gerät</translation>
    </message>
    <message id="scanPCTips_Hotspot_waiting">
        <source>Waiting to be connected …</source>
        <translation>Warten auf Verbindung …</translation>
    </message>
    <message id="scanPCTips_Initialization_failed">
        <source>Initialization failed</source>
        <translation>Initialisierung fehlgeschlagen</translation>
    </message>
    <message id="scanPCTips_Initializing">
        <source>Initializing ...</source>
        <translation>Wird initialisiert ...</translation>
    </message>
    <message id="scanPCTips_Scan1">
        <source>Scan QR Code to Connect</source>
        <translation>Zum Verbinden QR-Code scannen</translation>
    </message>
    <message id="scanPCTips_Scan2">
        <source>1. Tap [ Scan QR Code ] in [ Connect to PC ] on mobile</source>
        <translation>1. Tippen Sie auf dem Telefon unter [ Mit PC verbinden ] auf [ QR-Code scannen ]</translation>
    </message>
    <message id="scanPCTips_Scan3">
        <source>2. Align QR code within frame on phone to scan</source>
        <translation>2. Richten Sie den QR-Code im Rahmen auf dem Telefon aus</translation>
    </message>
    <message id="scanPCTips_Search1">
        <source>Search Hotspot of Mobile</source>
        <translation>Hotspot des Telefons suchen</translation>
    </message>
    <message id="scanPCTips_Search2">
        <source>1. Tap [ PC Search Mobile ] in [ Connect to PC ] on mobile and wait</source>
        <translation>1. Tippen Sie auf dem Telefon unter [ Mit PC verbinden ] auf [ PC sucht Telefon ] und warten Sie</translation>
    </message>
    <message id="scanPCTips_hotspot_not_sup">
        <source>Hotspot creation not supported</source>
        <translation>Hotspot-Erstellung wird nicht unterstützt</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips1">
        <source>For iOS or WP device, before scanning please:</source>
        <translation>Bei iOS- oder WP-Geräten vor dem Scannen bitte:</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips2">
        <source>Join the same network with PC</source>
        <translation>Mit demselben Netzwerk wie der PC verbinden</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips3">
        <source>Or join the hotspot created by PC :</source>
        <translation>Oder mit dem Hotspot des PCs verbinden:</translation>
    </message>
    <message id="settingDisconnect">
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message id="STRID_MENU_OPEN">
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message id="STRID_MENU_OPENLOCATION">
        <source>Show in folder</source>
        <translation>Im Ordner anzeigen</translation>
    </message>
    <message id="STRID_MENU_DELETE">
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message id="hostMenu">
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message id="hostMenuSettings">
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="hostMenuConnectPC">
        <source>Connect to PC</source>
        <translation>Mit PC verbinden</translation>
    </message>
    <message id="hostMenuCheckUpdates">
        <source>Check for updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message id="hostMenuFeedback">
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message id="hostMenuAbout">
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message id="hostMenuQuit">
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message id="hostSettingsTitle">
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="hostSettingsUserName">
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message id="hostSettingsAvatar">
        <source>Avatar</source>
        <translation>Avatar</translation>
    </message>
    <message id="hostSettingsLanguage">
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message id="hostSettingsLanguageSystem">
        <source>System default</source>
        <translation>Systemstandard</translation>
    </message>
    <message id="hostSettingsReceiveFolder">
        <source>Receive folder</source>
        <translation>Empfangsordner</translation>
    </message>
    <message id="hostSettingsBrowse">
        <source>Browse…</source>
        <translation>Durchsuchen…</translation>
    </message>
    <message id="hostSettingsTrustedDevices">
        <source>Trusted devices</source>
        <translation>Vertrauenswürdige Geräte</translation>
    </message>
    <message id="hostSettingsRemove">
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message id="hostSettingsNoTrusted">
        <source>No trusted devices yet</source>
        <translation>Noch keine vertrauenswürdigen Geräte</translation>
    </message>
    <message id="hostSettingsChooseFolder">
        <source>Choose the receive folder</source>
        <translation>Empfangsordner auswählen</translation>
    </message>
    <message id="hostFeedbackTitle">
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message id="hostFeedbackText">
        <source>What went wrong, or what would you like?</source>
        <translation>Was ist schiefgelaufen oder was wünschen Sie sich?</translation>
    </message>
    <message id="hostFeedbackEmail">
        <source>E-mail (optional)</source>
        <translation>E-Mail (optional)</translation>
    </message>
    <message id="hostFeedbackSend">
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message id="hostFeedbackThanks">
        <source>Thank you for your feedback.</source>
        <translation>Vielen Dank für Ihr Feedback.</translation>
    </message>
    <message id="hostAboutTitle">
        <source>About %s</source>
        <translation>Über %s</translation>
    </message>
    <message id="hostAboutVersion">
        <source>Version %s</source>
        <translation>Version %s</translation>
    </message>
    <message id="hostAboutText">
        <source>Move files between this PC and phones or other PCs.</source>
        <translation>Dateien zwischen diesem PC und Telefonen oder anderen PCs übertragen.</translation>
    </message>
    <message id="hostFileDialogTitle">
        <source>Choose files to send</source>
        <translation>Dateien zum Senden auswählen</translation>
    </message>
    <message id="hostAllFiles">
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message id="hostMinimize">
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message id="hostClose">
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message id="hostInputHint">
        <source>Enter text</source>
        <translation>Text eingeben</translation>
    </message>
    <message id="hostAlreadyRunning">
        <source>%s is already running.</source>
        <translation>%s wird bereits ausgeführt.</translation>
    </message>
    <message id="hotspotOff">
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message id="hotspotOffOnNetwork">
        <source>Off while the Wi-Fi is on “%s”</source>
        <translation>Aus, solange das WLAN mit „%s“ verbunden ist</translation>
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
        <translation>Wenn der Hotspot startet, verlässt dieser PC das WLAN „%s“, bis der Hotspot beendet wird. Jetzt starten?</translation>
    </message>
    <message id="hostSettingsSectionYou">
        <source>You</source>
        <translation>Profil</translation>
    </message>
    <message id="hostSettingsSectionReceiving">
        <source>Receiving</source>
        <translation>Empfangen</translation>
    </message>
    <message id="hostSettingsSectionPrivacy">
        <source>Privacy</source>
        <translation>Datenschutz</translation>
    </message>
    <message id="hostSettingsStatistics">
        <source>Send anonymous usage statistics</source>
        <translation>Anonyme Nutzungsstatistiken senden</translation>
    </message>
    <message id="hostSettingsStatisticsNote">
        <source>Counts of connections and transfers go to the maker of Zelvo. Turning this off deletes what was collected.</source>
        <translation>Die Anzahl der Verbindungen und Übertragungen geht an den Hersteller von Zelvo. Beim Ausschalten wird das bisher Gesammelte gelöscht.</translation>
    </message>
    <message id="hostFeedbackWhere">
        <source>Your text and e-mail address go to the maker of Zelvo with the usage statistics.</source>
        <translation>Ihr Text und Ihre E-Mail-Adresse gehen mit den Nutzungsstatistiken an den Hersteller von Zelvo.</translation>
    </message>
    <message id="hostFeedbackOff">
        <source>Feedback travels with the usage statistics, which are off or not set up, so Zelvo cannot send it. Copy your text and reach the maker through their website:</source>
        <translation>Feedback wird mit den Nutzungsstatistiken übertragen. Diese sind ausgeschaltet oder nicht eingerichtet, daher kann Zelvo es nicht senden. Kopieren Sie Ihren Text und erreichen Sie den Hersteller über seine Website:</translation>
    </message>
    <message id="hostFeedbackOpenWebsite">
        <source>Open website</source>
        <translation>Website öffnen</translation>
    </message>
    <message id="hostFeedbackCopy">
        <source>Copy text</source>
        <translation>Text kopieren</translation>
    </message>
    <message id="scanPCConnect_By_Address">
        <source>Connect by address</source>
        <translation>Über Adresse verbinden</translation>
    </message>
    <message id="scanPCAddress_Prompt">
        <source>Enter the IPv4 address of the other device, for example 192.168.1.20. Add a colon and the port if it does not use 55283.</source>
        <translation>Geben Sie die IPv4-Adresse des anderen Geräts ein, zum Beispiel 192.168.1.20. Hängen Sie einen Doppelpunkt und den Port an, wenn es nicht 55283 verwendet.</translation>
    </message>
    <message id="scanPCAddress_Invalid">
        <source>This is not an address Zelvo can connect to. Type four numbers from 0 to 255 separated by dots, for example 192.168.1.20.</source>
        <translation>Mit dieser Adresse kann sich Zelvo nicht verbinden. Geben Sie vier Zahlen von 0 bis 255 ein, getrennt durch Punkte, zum Beispiel 192.168.1.20.</translation>
    </message>
    <message id="scanPCAddress_Bad_Port">
        <source>The port must be a number from 1 to 65535.</source>
        <translation>Der Port muss eine Zahl von 1 bis 65535 sein.</translation>
    </message>
    <message id="scanPCAddress_Connect">
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message id="hotspotOffSharing">
        <source>Off until you allow it to share this PC's connection</source>
        <translation>Aus, bis Sie erlauben, die Verbindung dieses PCs zu teilen</translation>
    </message>
    <message id="hotspotSharingPrompt">
        <source>Phones and computers that join this PC's hotspot can also reach the networks this PC is on, and the internet through it. Anyone who knows how Zelvo names its hotspots can work out the password. Start the hotspot anyway?</source>
        <translation>Telefone und Computer im Hotspot dieses PCs erreichen auch die Netzwerke, mit denen dieser PC verbunden ist, und über ihn das Internet. Wer weiß, wie Zelvo seine Hotspots benennt, kann das Passwort herleiten. Hotspot trotzdem starten?</translation>
    </message>
    <message id="desktopTrayReady">
        <source>Zelvo is ready</source>
        <translation>Zelvo ist bereit</translation>
    </message>
    <message id="desktopTrayConnected">
        <source>Connected to %s</source>
        <translation>Verbunden mit %s</translation>
    </message>
    <message id="desktopTrayReceiving">
        <source>Receiving files: %s</source>
        <translation>Dateien werden empfangen: %s</translation>
    </message>
    <message id="desktopTrayOpen">
        <source>Open Zelvo</source>
        <translation>Zelvo öffnen</translation>
    </message>
    <message id="desktopTrayOpenReceived">
        <source>Open received files</source>
        <translation>Empfangene Dateien öffnen</translation>
    </message>
    <message id="desktopNotifyReceived">
        <source>Files received</source>
        <translation>Dateien empfangen</translation>
    </message>
    <message id="desktopNotifyFileCount">
        <source>Files: %s</source>
        <translation>Dateien: %s</translation>
    </message>
    <message id="desktopNotifyFailed">
        <source>A transfer failed</source>
        <translation>Eine Übertragung ist fehlgeschlagen</translation>
    </message>
    <message id="hostSettingsSectionDesktop">
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message id="hostSettingsKeepRunning">
        <source>Keep Zelvo running when the window is closed</source>
        <translation>Zelvo weiterlaufen lassen, wenn das Fenster geschlossen wird</translation>
    </message>
    <message id="hostSettingsNoTray">
        <source>This desktop has no tray, so closing the window quits Zelvo.</source>
        <translation>Dieser Desktop hat keinen Infobereich, daher beendet das Schließen des Fensters Zelvo.</translation>
    </message>
    <message id="hostSettingsStartAtLogin">
        <source>Start Zelvo when I log in</source>
        <translation>Zelvo bei der Anmeldung starten</translation>
    </message>
    <message id="hostSettingsNotifications">
        <source>Show desktop notifications</source>
        <translation>Desktop-Benachrichtigungen anzeigen</translation>
    </message>
</context>
</TS>
