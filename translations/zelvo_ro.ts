<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="en">
<context>
    <name></name>
    <message id="commonAppName">
        <source>Zelvo</source>
        <translation>Zelvo</translation>
    </message>
    <message id="connectedDragFiles">
        <source>Drag and drop files here to send.</source>
        <translation>Trageți și plasați fișierele aici pentru a le trimite.</translation>
    </message>
    <message id="connectedFiles">
        <source>Files</source>
        <translation>Fișiere</translation>
    </message>
    <message id="connectedHistory">
        <source>History</source>
        <translation>Istoric</translation>
    </message>
    <message id="connectedPictures">
        <source>Pictures</source>
        <translation>Imagini</translation>
    </message>
    <message id="connectedSendToPhone">
        <source>Send to phone</source>
        <translation>Trimite pe telefon</translation>
    </message>
    <message id="dialogAccept">
        <source>Accept</source>
        <translation>Acceptă</translation>
    </message>
    <message id="dialogAcceptThisDevice">
        <source>Set it as a trusted device, no need to remind me again.</source>
        <translation>Setează ca dispozitiv de încredere și nu mai întreba.</translation>
    </message>
    <message id="dialogAppUpgradePrompt">
        <source>A new version of %s is available, Upgrade now? (Installation will be proceed at next run if click cancel)</source>
        <translation>Este disponibilă o versiune nouă de %s. Actualizați acum? (Dacă faceți clic pe Anulare, aceasta va fi instalată la următoarea pornire.)</translation>
    </message>
    <message id="dialogAppUpgradeTitle">
        <source>Upgrade %s</source>
        <translation>Actualizare %s</translation>
    </message>
    <message id="dialogCancel">
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message id="dialogDecline">
        <source>Decline</source>
        <translation>Refuză</translation>
    </message>
    <message id="dialogOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="dialogExitPrompt">
        <source>Do you want to disconnect and exit?</source>
        <translation>Doriți să vă deconectați și să ieșiți?</translation>
    </message>
    <message id="dialogExitPromptPC">
        <source>Disconnect from %s?</source>
        <translation>Vă deconectați de la %s?</translation>
    </message>
    <message id="dialogHistoryReceiveTitle">
        <source>Receive from %s, Time: %s</source>
        <translation>Primit de la %s, ora: %s</translation>
    </message>
    <message id="dialogHistorySendTitle">
        <source>Send to %s, Time: %s</source>
        <translation>Trimis către %s, ora: %s</translation>
    </message>
    <message id="dialogPeerRequestMessage">
        <source>Would you accept %s's connection request?</source>
        <translation>Acceptați solicitarea de conectare de la %s?</translation>
    </message>
    <message id="myPhonePageOtherFoundDevices">
        <source>Other found devices:</source>
        <translation>Alte dispozitive găsite:</translation>
    </message>
    <message id="scanPCBack">
        <source>Back</source>
        <translation>Înapoi</translation>
    </message>
    <message id="scanPCCancel_Zip_Send">
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message id="scanPCClick_To_Open_NCPA">
        <source>Click here to open 'Network Connection</source>
        <translation>Faceți clic aici pentru a deschide „Conexiuni în rețea”</translation>
    </message>
    <message id="scanPCConnPC">
        <source>Connect to PC</source>
        <translation>Conectare la PC</translation>
    </message>
    <message id="scanPCConnecting_Text">
        <source>Connecting to %s</source>
        <translation>Se conectează la %s</translation>
    </message>
    <message id="scanPCGet_Mobile">
        <source>Get Mobile Client</source>
        <translation>Obțineți aplicația mobilă</translation>
    </message>
    <message id="scanPCGuide_Content1">
        <source>Any file format can be shared</source>
        <translation>Partajați fișiere în orice format</translation>
    </message>
    <message id="scanPCGuide_Content2">
        <source>Remote View · PPT Control · Backup · Play To</source>
        <translation>Vizualizare la distanță · Control PPT · Backup · Redare pe</translation>
    </message>
    <message id="scanPCGuide_Skip">
        <source>Skip</source>
        <translation>Omite</translation>
    </message>
    <message id="scanPCGuide_Start">
        <source>Try now</source>
        <translation>Încercați acum</translation>
    </message>
    <message id="scanPCGuide_Title1">
        <source>TRANSFER FILES VIA ZELVO</source>
        <translation>TRANSFERAȚI FIȘIERE CU ZELVO</translation>
    </message>
    <message id="scanPCGuide_Title2">
        <source>MORE FEATURES PROVIDED</source>
        <translation>MAI MULTE FUNCȚII</translation>
    </message>
    <message id="scanPCGuide_Title3">
        <source>CROSS PLATFORM</source>
        <translation>MULTIPLATFORMĂ</translation>
    </message>
    <message id="scanPCHotspot_Connect_Retry">
        <source>Time out, Please retry</source>
        <translation>Timpul a expirat. Încercați din nou.</translation>
    </message>
    <message id="scanPCHotspot_Name">
        <source>Hotspot name:</source>
        <translation>Numele hotspotului:</translation>
    </message>
    <message id="scanPCHotspot_PassWord">
        <source>Password:</source>
        <translation>Parolă:</translation>
    </message>
    <message id="scanPCInput_hotspot">
        <source>Enter hotspot password :</source>
        <translation>Introduceți parola hotspotului:</translation>
    </message>
    <message id="scanPCOk">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="scanPCRetry">
        <source>Retry</source>
        <translation>Reîncercați</translation>
    </message>
    <message id="scanPCRev_File">
        <source>File received</source>
        <translation>Fișier primit</translation>
    </message>
    <message id="scanPCSearch_Hotspot">
        <source>Search Hotspot of Mobile</source>
        <translation>Căutați hotspotul telefonului</translation>
    </message>
    <message id="scanPCSearched_Devices">
        <source>Searched Devices</source>
        <translation>Dispozitive găsite</translation>
    </message>
    <message id="scanPCShow_QR">
        <source>Show QR Code</source>
        <translation>Afișează codul QR</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Rea1">
        <source>Reason 1: WLAN is disabled</source>
        <translation>Motivul 1: WLAN este dezactivat</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Rea2">
        <source>Reason 2: This PC have no 'wireless network card</source>
        <translation>Motivul 2: acest PC nu are placă de rețea wireless</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol">
        <source>Solution: </source>
        <translation>Soluție: </translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol_1">
        <source>Right click the disabled WLAN and choose to enable it. Restart Zelvo for PC and retry.</source>
        <translation>Faceți clic dreapta pe rețeaua WLAN dezactivată și alegeți s-o activați. Reporniți Zelvo pentru PC și încercați din nou.</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol_2">
        <source>Please make sure your phone and PC are in the same network.</source>
        <translation>Asigurați-vă că telefonul și PC-ul sunt în aceeași rețea.</translation>
    </message>
    <message id="scanPCTipsPackage">
        <source>Files packaged, connect to transfer ...</source>
        <translation>Fișierele sunt pregătite, conectați-vă pentru a le transfera...</translation>
    </message>
    <message id="scanPCTips_ConnPC2">
        <source>1. Open Zelvo on another PC</source>
        <translation>1. Deschideți Zelvo pe celălalt PC</translation>
    </message>
    <message id="scanPCTips_ConnPC3">
        <source>2. Click the searched avatar to connect</source>
        <translation>2. Faceți clic pe avatarul găsit pentru a vă conecta</translation>
    </message>
    <message id="scanPCTips_ConnPC4">
        <source>Requirement : Both PCs are either in the same LAN ( including WiFi ) or hotspot created by another PC.</source>
        <translation>Cerință: ambele PC-uri sunt în aceeași rețea locală (inclusiv Wi-Fi) sau în hotspotul creat de celălalt PC.</translation>
    </message>
    <message id="scanPCTips_Find2">
        <source>Find the password in main page on another PC</source>
        <translation>Parola se află pe pagina principală a celuilalt PC</translation>
    </message>
    <message id="scanPCTips_Hotspot1">
        <source>Open [ Connect to PC ] on another device</source>
        <translation>Deschideți [ Conectare la PC ] pe celălalt dispozitiv</translation>
    </message>
    <message id="scanPCTips_Hotspot_waiting">
        <source>Waiting to be connected …</source>
        <translation>Se așteaptă conectarea…</translation>
    </message>
    <message id="scanPCTips_Initialization_failed">
        <source>Initialization failed</source>
        <translation>Inițializarea a eșuat</translation>
    </message>
    <message id="scanPCTips_Initializing">
        <source>Initializing ...</source>
        <translation>Se inițializează...</translation>
    </message>
    <message id="scanPCTips_Scan1">
        <source>Scan QR Code to Connect</source>
        <translation>Scanați codul QR pentru conectare</translation>
    </message>
    <message id="scanPCTips_Scan2">
        <source>1. Tap [ Scan QR Code ] in [ Connect to PC ] on mobile</source>
        <translation>1. Pe telefon, atingeți [ Scanează codul QR ] din [ Conectare la PC ]</translation>
    </message>
    <message id="scanPCTips_Scan3">
        <source>2. Align QR code within frame on phone to scan</source>
        <translation>2. Încadrați codul QR în chenarul de pe telefon pentru a-l scana</translation>
    </message>
    <message id="scanPCTips_Search1">
        <source>Search Hotspot of Mobile</source>
        <translation>Căutați hotspotul telefonului</translation>
    </message>
    <message id="scanPCTips_Search2">
        <source>1. Tap [ PC Search Mobile ] in [ Connect to PC ] on mobile and wait</source>
        <translation>1. Pe telefon, atingeți [ PC-ul caută telefonul ] din [ Conectare la PC ] și așteptați</translation>
    </message>
    <message id="scanPCTips_hotspot_not_sup">
        <source>Hotspot creation not supported</source>
        <translation>Crearea unui hotspot nu este acceptată</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips1">
        <source>For iOS or WP device, before scanning please:</source>
        <translation>Pentru dispozitive iOS sau WP, înainte de scanare:</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips2">
        <source>Join the same network with PC</source>
        <translation>Conectați-vă la aceeași rețea ca PC-ul</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips3">
        <source>Or join the hotspot created by PC :</source>
        <translation>Sau conectați-vă la hotspotul creat de PC:</translation>
    </message>
    <message id="settingDisconnect">
        <source>Disconnect</source>
        <translation>Deconectare</translation>
    </message>
    <message id="STRID_MENU_OPEN">
        <source>Open</source>
        <translation>Deschide</translation>
    </message>
    <message id="STRID_MENU_OPENLOCATION">
        <source>Show in folder</source>
        <translation>Afișează în dosar</translation>
    </message>
    <message id="STRID_MENU_DELETE">
        <source>Delete</source>
        <translation>Șterge</translation>
    </message>
    <message id="hostMenu">
        <source>Menu</source>
        <translation>Meniu</translation>
    </message>
    <message id="hostMenuSettings">
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
    <message id="hostMenuConnectPC">
        <source>Connect to PC</source>
        <translation>Conectare la PC</translation>
    </message>
    <message id="hostMenuCheckUpdates">
        <source>Check for updates</source>
        <translation>Caută actualizări</translation>
    </message>
    <message id="hostMenuFeedback">
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message id="hostMenuAbout">
        <source>About</source>
        <translation>Despre</translation>
    </message>
    <message id="hostMenuQuit">
        <source>Quit</source>
        <translation>Ieșire</translation>
    </message>
    <message id="hostSettingsTitle">
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
    <message id="hostSettingsUserName">
        <source>User name</source>
        <translation>Nume de utilizator</translation>
    </message>
    <message id="hostSettingsAvatar">
        <source>Avatar</source>
        <translation>Avatar</translation>
    </message>
    <message id="hostSettingsLanguage">
        <source>Language</source>
        <translation>Limbă</translation>
    </message>
    <message id="hostSettingsLanguageSystem">
        <source>System default</source>
        <translation>Implicită sistemului</translation>
    </message>
    <message id="hostSettingsReceiveFolder">
        <source>Receive folder</source>
        <translation>Dosar de primire</translation>
    </message>
    <message id="hostSettingsBrowse">
        <source>Browse…</source>
        <translation>Răsfoiește…</translation>
    </message>
    <message id="hostSettingsTrustedDevices">
        <source>Trusted devices</source>
        <translation>Dispozitive de încredere</translation>
    </message>
    <message id="hostSettingsRemove">
        <source>Remove</source>
        <translation>Elimină</translation>
    </message>
    <message id="hostSettingsNoTrusted">
        <source>No trusted devices yet</source>
        <translation>Niciun dispozitiv de încredere încă</translation>
    </message>
    <message id="hostSettingsChooseFolder">
        <source>Choose the receive folder</source>
        <translation>Alegeți dosarul de primire</translation>
    </message>
    <message id="hostFeedbackTitle">
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message id="hostFeedbackText">
        <source>What went wrong, or what would you like?</source>
        <translation>Ce nu a mers bine sau ce v-ați dori?</translation>
    </message>
    <message id="hostFeedbackEmail">
        <source>E-mail (optional)</source>
        <translation>E-mail (opțional)</translation>
    </message>
    <message id="hostFeedbackSend">
        <source>Send</source>
        <translation>Trimite</translation>
    </message>
    <message id="hostFeedbackThanks">
        <source>Thank you for your feedback.</source>
        <translation>Vă mulțumim pentru feedback.</translation>
    </message>
    <message id="hostAboutTitle">
        <source>About %s</source>
        <translation>Despre %s</translation>
    </message>
    <message id="hostAboutVersion">
        <source>Version %s</source>
        <translation>Versiunea %s</translation>
    </message>
    <message id="hostAboutText">
        <source>Move files between this PC and phones or other PCs.</source>
        <translation>Mutați fișiere între acest PC și telefoane sau alte PC-uri.</translation>
    </message>
    <message id="hostFileDialogTitle">
        <source>Choose files to send</source>
        <translation>Alegeți fișierele de trimis</translation>
    </message>
    <message id="hostAllFiles">
        <source>All Files</source>
        <translation>Toate fișierele</translation>
    </message>
    <message id="hostMinimize">
        <source>Minimize</source>
        <translation>Minimizează</translation>
    </message>
    <message id="hostClose">
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message id="hostInputHint">
        <source>Enter text</source>
        <translation>Introduceți text</translation>
    </message>
    <message id="hostAlreadyRunning">
        <source>%s is already running.</source>
        <translation>%s rulează deja.</translation>
    </message>
    <message id="hotspotOff">
        <source>Off</source>
        <translation>Oprit</translation>
    </message>
    <message id="hotspotOffOnNetwork">
        <source>Off while the Wi-Fi is on “%s”</source>
        <translation>Oprit cât timp Wi-Fi este conectat la „%s”</translation>
    </message>
    <message id="hotspotStart">
        <source>Start</source>
        <translation>Pornește</translation>
    </message>
    <message id="hotspotStartButton">
        <source>Start hotspot</source>
        <translation>Pornește hotspotul</translation>
    </message>
    <message id="hotspotLeaveNetworkPrompt">
        <source>Starting the hotspot takes this PC off the Wi-Fi network “%s” until the hotspot stops. Start it now?</source>
        <translation>Pornirea hotspotului deconectează acest PC de la rețeaua Wi-Fi „%s” până la oprirea hotspotului. Îl porniți acum?</translation>
    </message>
    <message id="hostSettingsSectionYou">
        <source>You</source>
        <translation>Profil</translation>
    </message>
    <message id="hostSettingsSectionReceiving">
        <source>Receiving</source>
        <translation>Primire</translation>
    </message>
    <message id="hostSettingsSectionPrivacy">
        <source>Privacy</source>
        <translation>Confidențialitate</translation>
    </message>
    <message id="hostSettingsStatistics">
        <source>Send anonymous usage statistics</source>
        <translation>Trimite statistici de utilizare anonime</translation>
    </message>
    <message id="hostSettingsStatisticsNote">
        <source>Counts of connections and transfers go to the maker of Zelvo. Turning this off deletes what was collected.</source>
        <translation>Numărul de conexiuni și transferuri este trimis producătorului Zelvo. Dezactivarea opțiunii șterge ce s-a colectat.</translation>
    </message>
    <message id="hostFeedbackWhere">
        <source>Your text and e-mail address go to the maker of Zelvo with the usage statistics.</source>
        <translation>Textul și adresa dvs. de e-mail sunt trimise producătorului Zelvo împreună cu statisticile de utilizare.</translation>
    </message>
    <message id="hostFeedbackOff">
        <source>Feedback travels with the usage statistics, which are off or not set up, so Zelvo cannot send it. Copy your text and reach the maker through their website:</source>
        <translation>Feedbackul este trimis împreună cu statisticile de utilizare, care sunt dezactivate sau neconfigurate, așa că Zelvo nu îl poate trimite. Copiați textul și contactați producătorul prin site-ul său web:</translation>
    </message>
    <message id="hostFeedbackOpenWebsite">
        <source>Open website</source>
        <translation>Deschide site-ul web</translation>
    </message>
    <message id="hostFeedbackCopy">
        <source>Copy text</source>
        <translation>Copiază textul</translation>
    </message>
    <message id="scanPCConnect_By_Address">
        <source>Connect by address</source>
        <translation>Conectare prin adresă</translation>
    </message>
    <message id="scanPCAddress_Prompt">
        <source>Enter the IPv4 address of the other device, for example 192.168.1.20. Add a colon and the port if it does not use 55283.</source>
        <translation>Introduceți adresa IPv4 a celuilalt dispozitiv, de exemplu 192.168.1.20. Adăugați două puncte și portul dacă nu folosește 55283.</translation>
    </message>
    <message id="scanPCAddress_Invalid">
        <source>This is not an address Zelvo can connect to. Type four numbers from 0 to 255 separated by dots, for example 192.168.1.20.</source>
        <translation>Zelvo nu se poate conecta la această adresă. Tastați patru numere de la 0 la 255 separate prin puncte, de exemplu 192.168.1.20.</translation>
    </message>
    <message id="scanPCAddress_Bad_Port">
        <source>The port must be a number from 1 to 65535.</source>
        <translation>Portul trebuie să fie un număr de la 1 la 65535.</translation>
    </message>
    <message id="scanPCAddress_Connect">
        <source>Connect</source>
        <translation>Conectare</translation>
    </message>
    <message id="hotspotOffSharing">
        <source>Off until you allow it to share this PC's connection</source>
        <translation>Oprit până când permiteți partajarea conexiunii acestui PC</translation>
    </message>
    <message id="hotspotSharingPrompt">
        <source>Phones and computers that join this PC's hotspot can also reach the networks this PC is on, and the internet through it. Anyone who knows how Zelvo names its hotspots can work out the password. Start the hotspot anyway?</source>
        <translation>Telefoanele și computerele care se conectează la hotspotul acestui PC pot ajunge și la rețelele la care este conectat acesta și, prin el, la internet. Oricine știe cum își denumește Zelvo hotspoturile poate deduce parola. Porniți totuși hotspotul?</translation>
    </message>
    <message id="desktopTrayReady">
        <source>Zelvo is ready</source>
        <translation>Zelvo este pregătit</translation>
    </message>
    <message id="desktopTrayConnected">
        <source>Connected to %s</source>
        <translation>Conectat la %s</translation>
    </message>
    <message id="desktopTrayReceiving">
        <source>Receiving files: %s</source>
        <translation>Se primesc fișiere: %s</translation>
    </message>
    <message id="desktopTrayOpen">
        <source>Open Zelvo</source>
        <translation>Deschide Zelvo</translation>
    </message>
    <message id="desktopTrayOpenReceived">
        <source>Open received files</source>
        <translation>Deschide fișierele primite</translation>
    </message>
    <message id="desktopNotifyReceived">
        <source>Files received</source>
        <translation>Fișiere primite</translation>
    </message>
    <message id="desktopNotifyFileCount">
        <source>Files: %s</source>
        <translation>Fișiere: %s</translation>
    </message>
    <message id="desktopNotifyFailed">
        <source>A transfer failed</source>
        <translation>Un transfer a eșuat</translation>
    </message>
    <message id="hostSettingsSectionDesktop">
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message id="hostSettingsKeepRunning">
        <source>Keep Zelvo running when the window is closed</source>
        <translation>Lasă Zelvo să ruleze când fereastra este închisă</translation>
    </message>
    <message id="hostSettingsNoTray">
        <source>This desktop has no tray, so closing the window quits Zelvo.</source>
        <translation>Acest desktop nu are zonă de notificare, așa că închiderea ferestrei închide Zelvo.</translation>
    </message>
    <message id="hostSettingsStartAtLogin">
        <source>Start Zelvo when I log in</source>
        <translation>Pornește Zelvo când mă autentific</translation>
    </message>
    <message id="hostSettingsNotifications">
        <source>Show desktop notifications</source>
        <translation>Afișează notificări pe desktop</translation>
    </message>
</context>
</TS>
