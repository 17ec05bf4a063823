<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name></name>
    <message id="commonAppName">
        <source>Zelvo</source>
        <translation>Zelvo</translation>
    </message>
    <message id="connectedDragFiles">
        <source>Drag and drop files here to send.</source>
        <translation>Trascina qui i file da inviare.</translation>
    </message>
    <message id="connectedFiles">
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message id="connectedHistory">
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message id="connectedPictures">
        <source>Pictures</source>
        <translation>Immagini</translation>
    </message>
    <message id="connectedSendToPhone">
        <source>Send to phone</source>
        <translation>Invia al telefono</translation>
    </message>
    <message id="dialogAccept">
        <source>Accept</source>
        <translation>Accetta</translation>
    </message>
    <message id="dialogAcceptThisDevice">
        <source>Set it as a trusted device, no need to remind me again.</source>
        <translation>Imposta come dispositivo attendibile e non chiedere più.</translation>
    </message>
    <message id="dialogAppUpgradePrompt">
        <source>A new version of %s is available, Upgrade now? (Installation will be proceed at next run if click cancel)</source>
        <translation>È disponibile una nuova versione di %s. Aggiornare ora? (Se fai clic su Annulla, verrà installata al prossimo avvio.)</translation>
    </message>
    <message id="dialogAppUpgradeTitle">
        <source>Upgrade %s</source>
        <translation>Aggiorna %s</translation>
    </message>
    <message id="dialogCancel">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="dialogDecline">
        <source>Decline</source>
        <translation>Rifiuta</translation>
    </message>
    <message id="dialogOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="dialogExitPrompt">
        <source>Do you want to disconnect and exit?</source>
        <translation>Vuoi disconnetterti e uscire?</translation>
    </message>
    <message id="dialogExitPromptPC">
        <source>Disconnect from %s?</source>
        <translation>Disconnettersi da %s?</translation>
    </message>
    <message id="dialogHistoryReceiveTitle">
        <source>Receive from %s, Time: %s</source>
        <translation>Ricevuto da %s, ora: %s</translation>
    </message>
    <message id="dialogHistorySendTitle">
        <source>Send to %s, Time: %s</source>
        <translation>Inviato a %s, ora: %s</translation>
    </message>
    <message id="dialogPeerRequestMessage">
        <source>Would you accept %s's connection request?</source>
        <translation>Accettare la richiesta di connessione di %s?</translation>
    </message>
    <message id="myPhonePageOtherFoundDevices">
        <source>Other found devices:</source>
        <translation>Altri dispositivi trovati:</translation>
    </message>
    <message id="scanPCBack">
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message id="scanPCCancel_Zip_Send">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="scanPCClick_To_Open_NCPA">
        <source>Click here to open 'Network Connection</source>
        <translation>Fai clic qui per aprire «Connessioni di rete»</translation>
    </message>
    <message id="scanPCConnPC">
        <source>Connect to PC</source>
        <translation>Connetti al PC</translation>
    </message>
    <message id="scanPCConnecting_Text">
        <source>Connecting to %s</source>
        <translation>Connessione a %s in corso</translation>
    </message>
    <message id="scanPCGet_Mobile">
        <source>Get Mobile Client</source>
        <translation>Scarica l'app per dispositivi mobili</translation>
    </message>
    <message id="scanPCGuide_Content1">
        <source>Any file format can be shared</source>
        <translation>Condividi file di qualsiasi formato</translation>
    </message>
    <message id="scanPCGuide_Content2">
        <source>Remote View · PPT Control · Backup · Play To</source>
        <translation>Visualizzazione remota · Controllo PPT · Backup · Riproduci su</translation>
    </message>
    <message id="scanPCGuide_Skip">
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message id="scanPCGuide_Start">
        <source>Try now</source>
        <translation>Prova ora</translation>
    </message>
    <message id="scanPCGuide_Title1">
        <source>TRANSFER FILES VIA ZELVO</source>
        <translation>TRASFERISCI FILE CON ZELVO</translation>
    </message>
    <message id="scanPCGuide_Title2">
        <source>MORE FEATURES PROVIDED</source>
        <translation>ANCORA PIÙ FUNZIONI</translation>
    </message>
    <message id="scanPCGuide_Title3">
        <source>CROSS PLATFORM</source>
        <translation>MULTIPIATTAFORMA</translation>
    </message>
    <message id="scanPCHotspot_Connect_Retry">
        <source>Time out, Please retry</source>
        <translation>Tempo scaduto. Riprova.</translation>
    </message>
    <message id="scanPCHotspot_Name">
        <source>Hotspot name:</source>
        <translation>Nome dell'hotspot:</translation>
    </message>
    <message id="scanPCHotspot_PassWord">
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message id="scanPCInput_hotspot">
        <source>Enter hotspot password :</source>
        <translation>Inserisci la password dell'hotspot:</translation>
    </message>
    <message id="scanPCOk">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="scanPCRetry">
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message id="scanPCRev_File">
        <source>File received</source>
        <translation>File ricevuto</translation>
    </message>
    <message id="scanPCSearch_Hotspot">
        <source>Search Hotspot of Mobile</source>
        <translation>Cerca l'hotspot del telefono</translation>
    </message>
    <message id="scanPCSearched_Devices">
        <source>Searched Devices</source>
        <translation>Dispositivi trovati</translation>
    </message>
    <message id="scanPCShow_QR">
        <source>Show QR Code</source>
        <translation>Mostra codice QR</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Rea1">
        <source>Reason 1: WLAN is disabled</source>
        <translation>Motivo 1: la WLAN è disattivata</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Rea2">
        <source>Reason 2: This PC have no 'wireless network card</source>
        <translation>Motivo 2: questo PC non ha una scheda di rete wireless</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol">
        <source>Solution: </source>
        <translation>Soluzione: </translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol_1">
        <source>Right click the disabled WLAN and choose to enable it. Restart Zelvo for PC and retry.</source>
        <translation>Fai clic con il pulsante destro sulla WLAN disattivata e scegli di attivarla. Riavvia Zelvo per PC e riprova.</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol_2">
        <source>Please make sure your phone and PC are in the same network.</source>
        <translation>Assicurati che il telefono e il PC siano sulla stessa rete.</translation>
    </message>
    <message id="scanPCTipsPackage">
        <source>Files packaged, connect to transfer ...</source>
        <translation>File pronti, connettiti per trasferirli...</translation>
    </message>
    <message id="scanPCTips_ConnPC2">
        <source>1. Open Zelvo on another PC</source>
        <translation>1. Apri Zelvo sull'altro PC</translation>
    </message>
    <message id="scanPCTips_ConnPC3">
        <source>2. Click the searched avatar to connect</source>
        <translation>2. Fai clic sull'avatar trovato per connetterti</translation>
    </message>
    <message id="scanPCTips_ConnPC4">
        <source>Requirement : Both PCs are either in the same LAN ( including WiFi ) or hotspot created by another PC.</source>
        <translation>Requisito: entrambi i PC devono essere sulla stessa LAN (Wi-Fi compreso) o sull'hotspot creato dall'altro PC.</translation>
    </message>
    <message id="scanPCTips_Find2">
        <source>Find the password in main page on another PC</source>
        <translation>La password si trova nella pagina principale dell'altro PC</translation>
    </message>
    <message id="scanPCTips_Hotspot1">
        <source>Open [ Connect to PC ] on another device</source>
        <translation>Apri [ Connetti al PC ] sull'altro dispositivo</translation>
    </message>
    <message id="scanPCTips_Hotspot_waiting">
        <source>Waiting to be connected …</source>
        <translation>In attesa di connessione…</translation>
    </message>
    <message id="scanPCTips_Initialization_failed">
        <source>Initialization failed</source>
        <translation>Inizializzazione non riuscita</translation>
    </message>
    <message id="scanPCTips_Initializing">
        <source>Initializing ...</source>
        <translation>Inizializzazione...</translation>
    </message>
    <message id="scanPCTips_Scan1">
        <source>Scan QR Code to Connect</source>
        <translation>Scansiona il codice QR per connetterti</translation>
    </message>
    <message id="scanPCTips_Scan2">
        <source>1. Tap [ Scan QR Code ] in [ Connect to PC ] on mobile</source>
        <translation>1. Sul telefono tocca [ Scansiona codice QR ] in [ Connetti al PC ]</translation>
    </message>
    <message id="scanPCTips_Scan3">
        <source>2. Align QR code within frame on phone to scan</source>
        <translation>2. Inquadra il codice QR nella cornice sul telefono</translation>
    </message>
    <message id="scanPCTips_Search1">
        <source>Search Hotspot of Mobile</source>
        <translation>Cerca l'hotspot del telefono</translation>
    </message>
    <message id="scanPCTips_Search2">
        <source>1. Tap [ PC Search Mobile ] in [ Connect to PC ] on mobile and wait</source>
        <translation>1. Sul telefono tocca [ Il PC cerca il telefono ] in [ Connetti al PC ] e attendi</translation>
    </message>
    <message id="scanPCTips_hotspot_not_sup">
        <source>Hotspot creation not supported</source>
        <translation>Creazione dell'hotspot non supportata</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips1">
        <source>For iOS or WP device, before scanning please:</source>
        <translation>Per i dispositivi iOS o WP, prima della scansione:</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips2">
        <source>Join the same network with PC</source>
        <translation>Connettiti alla stessa rete del PC</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips3">
        <source>Or join the hotspot created by PC :</source>
        <translation>Oppure connettiti all'hotspot creato dal PC:</translation>
    </message>
    <message id="settingDisconnect">
        <source>Disconnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message id="STRID_MENU_OPEN">
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message id="STRID_MENU_OPENLOCATION">
        <source>Show in folder</source>
        <translation>Mostra nella cartella</translation>
    </message>
    <message id="STRID_MENU_DELETE">
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message id="hostMenu">
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message id="hostMenuSettings">
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message id="hostMenuConnectPC">
        <source>Connect to PC</source>
        <translation>Connetti al PC</translation>
    </message>
    <message id="hostMenuCheckUpdates">
        <source>Check for updates</source>
        <translation>Verifica aggiornamenti</translation>
    </message>
    <message id="hostMenuFeedback">
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message id="hostMenuAbout">
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message id="hostMenuQuit">
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message id="hostSettingsTitle">
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message id="hostSettingsUserName">
        <source>User name</source>
        <translation>Nome utente</translation>
    </message>
    <message id="hostSettingsAvatar">
        <source>Avatar</source>
        <translation>Avatar</translation>
    </message>
    <message id="hostSettingsLanguage">
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message id="hostSettingsLanguageSystem">
        <source>System default</source>
        <translation>Predefinita di sistema</translation>
    </message>
    <message id="hostSettingsReceiveFolder">
        <source>Receive folder</source>
        <translation>Cartella di ricezione</translation>
    </message>
    <message id="hostSettingsBrowse">
        <source>Browse…</source>
        <translation>Sfoglia…</translation>
    </message>
    <message id="hostSettingsTrustedDevices">
        <source>Trusted devices</source>
        <translation>Dispositivi attendibili</translation>
    </message>
    <message id="hostSettingsRemove">
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message id="hostSettingsNoTrusted">
        <source>No trusted devices yet</source>
        <translation>Ancora nessun dispositivo attendibile</translation>
    </message>
    <message id="hostSettingsChooseFolder">
        <source>Choose the receive folder</source>
        <translation>Scegli la cartella di ricezione</translation>
    </message>
    <message id="hostFeedbackTitle">
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message id="hostFeedbackText">
        <source>What went wrong, or what would you like?</source>
        <translation>Che cosa non ha funzionato o che cosa vorresti?</translation>
    </message>
    <message id="hostFeedbackEmail">
        <source>E-mail (optional)</source>
        <translation>E-mail (facoltativa)</translation>
    </message>
    <message id="hostFeedbackSend">
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message id="hostFeedbackThanks">
        <source>Thank you for your feedback.</source>
        <translation>Grazie per il tuo feedback.</translation>
    </message>
    <message id="hostAboutTitle">
        <source>About %s</source>
        <translation>Informazioni su %s</translation>
    </message>
    <message id="hostAboutVersion">
        <source>Version %s</source>
        <translation>Versione %s</translation>
    </message>
    <message id="hostAboutText">
        <source>Move files between this PC and phones or other PCs.</source>
        <translation>Trasferisci file tra questo PC e telefoni o altri PC.</translation>
    </message>
    <message id="hostFileDialogTitle">
        <source>Choose files to send</source>
        <translation>Scegli i file da inviare</translation>
    </message>
    <message id="hostAllFiles">
        <source>All Files</source>
        <translation>Tutti i file</translation>
    </message>
    <message id="hostMinimize">
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message id="hostClose">
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message id="hostInputHint">
        <source>Enter text</source>
        <translation>Inserisci il testo</translation>
    </message>
    <message id="hostAlreadyRunning">
        <source>%s is already running.</source>
        <translation>%s è già in esecuzione.</translation>
    </message>
    <message id="hotspotOff">
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message id="hotspotOffOnNetwork">
        <source>Off while the Wi-Fi is on “%s”</source>
        <translation>Disattivato finché il Wi-Fi è connesso a “%s”</translation>
    </message>
    <message id="hotspotStart">
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message id="hotspotStartButton">
        <source>Start hotspot</source>
        <translation>Avvia hotspot</translation>
    </message>
    <message id="hotspotLeaveNetworkPrompt">
        <source>Starting the hotspot takes this PC off the Wi-Fi network “%s” until the hotspot stops. Start it now?</source>
        <translation>Avviando l’hotspot, questo PC si disconnetterà dalla rete Wi-Fi “%s” finché l’hotspot non verrà fermato. Avviarlo ora?</translation>
    </message>
    <message id="hostSettingsSectionYou">
        <source>You</source>
        <translation>Profilo</translation>
    </message>
    <message id="hostSettingsSectionReceiving">
        <source>Receiving</source>
        <translation>Ricezione</translation>
    </message>
    <message id="hostSettingsSectionPrivacy">
        <source>Privacy</source>
        <translation>Privacy</translation>
    </message>
    <message id="hostSettingsStatistics">
        <source>Send anonymous usage statistics</source>
        <translation>Invia statistiche di utilizzo anonime</translation>
    </message>
    <message id="hostSettingsStatisticsNote">
        <source>Counts of connections and transfers go to the maker of Zelvo. Turning this off deletes what was collected.</source>
        <translation>Il numero di connessioni e trasferimenti viene inviato al produttore di Zelvo. Disattivando l’opzione si elimina quanto raccolto.</translation>
    </message>
    <message id="hostFeedbackWhere">
        <source>Your text and e-mail address go to the maker of Zelvo with the usage statistics.</source>
        <translation>Il tuo testo e il tuo indirizzo email vengono inviati al produttore di Zelvo insieme alle statistiche di utilizzo.</translation>
    </message>
    <message id="hostFeedbackOff">
        <source>Feedback travels with the usage statistics, which are off or not set up, so Zelvo cannot send it. Copy your text and reach the maker through their website:</source>
        <translation>Il feedback viaggia con le statistiche di utilizzo, che sono disattivate o non configurate, quindi Zelvo non può inviarlo. Copia il testo e contatta il produttore tramite il suo sito web:</translation>
    </message>
    <message id="hostFeedbackOpenWebsite">
        <source>Open website</source>
        <translation>Apri sito web</translation>
    </message>
    <message id="hostFeedbackCopy">
        <source>Copy text</source>
        <translation>Copia testo</translation>
    </message>
    <message id="scanPCConnect_By_Address">
        <source>Connect by address</source>
        <translation>Connetti tramite indirizzo</translation>
    </message>
    <message id="scanPCAddress_Prompt">
        <source>Enter the IPv4 address of the other device, for example 192.168.1.20. Add a colon and the port if it does not use 55283.</source>
        <translation>Inserisci l’indirizzo IPv4 dell’altro dispositivo, ad esempio 192.168.1.20. Aggiungi i due punti e la porta se non usa la 55283.</translation>
    </message>
    <message id="scanPCAddress_Invalid">
        <source>This is not an address Zelvo can connect to. Type four numbers from 0 to 255 separated by dots, for example 192.168.1.20.</source>
        <translation>Zelvo non può connettersi a questo indirizzo. Digita quattro numeri da 0 a 255 separati da punti, ad esempio 192.168.1.20.</translation>
    </message>
    <message id="scanPCAddress_Bad_Port">
        <source>The port must be a number from 1 to 65535.</source>
        <translation>La porta deve essere un numero da 1 a 65535.</translation>
    </message>
    <message id="scanPCAddress_Connect">
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message id="hotspotOffSharing">
        <source>Off until you allow it to share this PC's connection</source>
        <translation>Disattivato finché non consenti di condividere la connessione di questo PC</translation>
    </message>
    <message id="hotspotSharingPrompt">
        <source>Phones and computers that join this PC's hotspot can also reach the networks this PC is on, and the internet through it. Anyone who knows how Zelvo names its hotspots can work out the password. Start the hotspot anyway?</source>
        <translation>Telefoni e computer che si collegano all’hotspot di questo PC possono raggiungere anche le reti a cui è connesso e, attraverso di esso, Internet. Chiunque sappia come Zelvo dà il nome ai suoi hotspot può ricavarne la password. Avviare comunque l’hotspot?</translation>
    </message>
    <message id="desktopTrayReady">
        <source>Zelvo is ready</source>
        <translation>Zelvo è pronto</translation>
    </message>
    <message id="desktopTrayConnected">
        <source>Connected to %s</source>
        <translation>Connesso a %s</translation>
    </message>
    <message id="desktopTrayReceiving">
        <source>Receiving files: %s</source>
        <translation>Ricezione file: %s</translation>
    </message>
    <message id="desktopTrayOpen">
        <source>Open Zelvo</source>
        <translation>Apri Zelvo</translation>
    </message>
    <message id="desktopTrayOpenReceived">
        <source>Open received files</source>
        <translation>Apri file ricevuti</translation>
    </message>
    <message id="desktopNotifyReceived">
        <source>Files received</source>
        <translation>File ricevuti</translation>
    </message>
    <message id="desktopNotifyFileCount">
        <source>Files: %s</source>
        <translation>File: %s</translation>
    </message>
    <message id="desktopNotifyFailed">
        <source>A transfer failed</source>
        <translation>Un trasferimento non è riuscito</translation>
    </message>
    <message id="hostSettingsSectionDesktop">
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message id="hostSettingsKeepRunning">
        <source>Keep Zelvo running when the window is closed</source>
        <translation>Mantieni Zelvo in esecuzione quando la finestra viene chiusa</translation>
    </message>
    <message id="hostSettingsNoTray">
        <source>This desktop has no tray, so closing the window quits Zelvo.</source>
        <translation>Questo desktop non ha un'area di notifica, quindi chiudere la finestra chiude Zelvo.</translation>
    </message>
    <message id="hostSettingsStartAtLogin">
        <source>Start Zelvo when I log in</source>
        <translation>Avvia Zelvo all'accesso</translation>
    </message>
    <message id="hostSettingsNotifications">
        <source>Show desktop notifications</source>
        <translation>Mostra notifiche sul desktop</translation>
    </message>
</context>
</TS>
