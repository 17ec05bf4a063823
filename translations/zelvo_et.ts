<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="et" sourcelanguage="en">
<context>
    <name></name>
    <message id="commonAppName">
        <source>Zelvo</source>
        <translation>Zelvo</translation>
    </message>
    <message id="connectedDragFiles">
        <source>Drag and drop files here to send.</source>
        <translation>Saatmiseks lohistage failid siia.</translation>
    </message>
    <message id="connectedFiles">
        <source>Files</source>
        <translation>Failid</translation>
    </message>
    <message id="connectedHistory">
        <source>History</source>
        <translation>Ajalugu</translation>
    </message>
    <message id="connectedPictures">
        <source>Pictures</source>
        <translation>Pildid</translation>
    </message>
    <message id="connectedSendToPhone">
        <source>Send to phone</source>
        <translation>Saada telefoni</translation>
    </message>
    <message id="dialogAccept">
        <source>Accept</source>
        <translation>Nõustu</translation>
    </message>
    <message id="dialogAcceptThisDevice">
        <source>Set it as a trusted device, no need to remind me again.</source>
        <translation>Märgi usaldusväärseks seadmeks ja ära enam küsi.</translation>
    </message>
    <message id="dialogAppUpgradePrompt">
        <source>A new version of %s is available, Upgrade now? (Installation will be proceed at next run if click cancel)</source>
        <translation>Saadaval on rakenduse %s uus versioon. Kas värskendada kohe? (Kui klõpsate nupul Loobu, paigaldatakse see järgmisel käivitamisel.)</translation>
    </message>
    <message id="dialogAppUpgradeTitle">
        <source>Upgrade %s</source>
        <translation>Värskenda rakendust %s</translation>
    </message>
    <message id="dialogCancel">
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
    <message id="dialogDecline">
        <source>Decline</source>
        <translation>Keeldu</translation>
    </message>
    <message id="dialogOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="dialogExitPrompt">
        <source>Do you want to disconnect and exit?</source>
        <translation>Kas soovite ühenduse katkestada ja väljuda?</translation>
    </message>
    <message id="dialogExitPromptPC">
        <source>Disconnect from %s?</source>
        <translation>Kas katkestada ühendus seadmega %s?</translation>
    </message>
    <message id="dialogHistoryReceiveTitle">
        <source>Receive from %s, Time: %s</source>
        <translation>Vastu võetud seadmest %s, aeg: %s</translation>
    </message>
    <message id="dialogHistorySendTitle">
        <source>Send to %s, Time: %s</source>
        <translation>Saadetud seadmesse %s, aeg: %s</translation>
    </message>
    <message id="dialogPeerRequestMessage">
        <source>Would you accept %s's connection request?</source>
        <translation>Kas nõustute seadme %s ühendustaotlusega?</translation>
    </message>
    <message id="myPhonePageOtherFoundDevices">
        <source>Other found devices:</source>
        <translation>Muud leitud seadmed:</translation>
    </message>
    <message id="scanPCBack">
        <source>Back</source>
        <translation>Tagasi</translation>
    </message>
    <message id="scanPCCancel_Zip_Send">
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
    <message id="scanPCClick_To_Open_NCPA">
        <source>Click here to open 'Network Connection</source>
        <translation>Klõpsake siin, et avada „Võrguühendused”</translation>
    </message>
    <message id="scanPCConnPC">
        <source>Connect to PC</source>
        <translation>Ühenda arvutiga</translation>
    </message>
    <message id="scanPCConnecting_Text">
        <source>Connecting to %s</source>
        <translation>Ühendamine seadmega %s</translation>
    </message>
    <message id="scanPCGet_Mobile">
        <source>Get Mobile Client</source>
        <translation>Hangi mobiilirakendus</translation>
    </message>
    <message id="scanPCGuide_Content1">
        <source>Any file format can be shared</source>
        <translation>Jagage mis tahes vormingus faile</translation>
    </message>
    <message id="scanPCGuide_Content2">
        <source>Remote View · PPT Control · Backup · Play To</source>
        <translation>Kaugvaade · PPT juhtimine · Varundus · Esita seadmes</translation>
    </message>
    <message id="scanPCGuide_Skip">
        <source>Skip</source>
        <translation>Jäta vahele</translation>
    </message>
    <message id="scanPCGuide_Start">
        <source>Try now</source>
        <translation>Proovi kohe</translation>
    </message>
    <message id="scanPCGuide_Title1">
        <source>TRANSFER FILES VIA ZELVO</source>
        <translation>EDASTA FAILE ZELVOGA</translation>
    </message>
    <message id="scanPCGuide_Title2">
        <source>MORE FEATURES PROVIDED</source>
        <translation>VEEL ROHKEM FUNKTSIOONE</translation>
    </message>
    <message id="scanPCGuide_Title3">
        <source>CROSS PLATFORM</source>
        <translation>PLATVORMIÜLENE</translation>
    </message>
    <message id="scanPCHotspot_Connect_Retry">
        <source>Time out, Please retry</source>
        <translation>Ajalõpp. Proovige uuesti.</translation>
    </message>
    <message id="scanPCHotspot_Name">
        <source>Hotspot name:</source>
        <translation>Kuumkoha nimi:</translation>
    </message>
    <message id="scanPCHotspot_PassWord">
        <source>Password:</source>
        <translation>Parool:</translation>
    </message>
    <message id="scanPCInput_hotspot">
        <source>Enter hotspot password :</source>
        <translation>Sisestage kuumkoha parool:</translation>
    </message>
    <message id="scanPCOk">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="scanPCRetry">
        <source>Retry</source>
        <translation>Proovi uuesti</translation>
    </message>
    <message id="scanPCRev_File">
        <source>File received</source>
        <translation>Fail vastu võetud</translation>
    </message>
    <message id="scanPCSearch_Hotspot">
        <source>Search Hotspot of Mobile</source>
        <translation>Otsi telefoni kuumkohta</translation>
    </message>
    <message id="scanPCSearched_Devices">
        <source>Searched Devices</source>
        <translation>Leitud seadmed</translation>
    </message>
    <message id="scanPCShow_QR">
        <source>Show QR Code</source>
        <translation>Näita QR-koodi</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Rea1">
        <source>Reason 1: WLAN is disabled</source>
        <translation>Põhjus 1: WLAN on keelatud</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Rea2">
        <source>Reason 2: This PC have no 'wireless network card</source>
        <translation>Põhjus 2: Selles arvutis pole traadita võrgukaarti</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol">
        <source>Solution: </source>
        <translation>Lahendus: </translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol_1">
        <source>Right click the disabled WLAN and choose to enable it. Restart Zelvo for PC and retry.</source>
        <translation>Paremklõpsake keelatud WLAN-il ja valige lubamine. Taaskäivitage Zelvo arvutile ja proovige uuesti.</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol_2">
        <source>Please make sure your phone and PC are in the same network.</source>
        <translation>Veenduge, et telefon ja arvuti oleksid samas võrgus.</translation>
    </message>
    <message id="scanPCTipsPackage">
        <source>Files packaged, connect to transfer ...</source>
        <translation>Failid on valmis, edastamiseks looge ühendus ...</translation>
    </message>
    <message id="scanPCTips_ConnPC2">
        <source>1. Open Zelvo on another PC</source>
        <translation>1. Avage Zelvo teises arvutis</translation>
    </message>
    <message id="scanPCTips_ConnPC3">
        <source>2. Click the searched avatar to connect</source>
        <translation>2. Ühendamiseks klõpsake leitud avataril</translation>
    </message>
    <message id="scanPCTips_ConnPC4">
        <source>Requirement : Both PCs are either in the same LAN ( including WiFi ) or hotspot created by another PC.</source>
        <translation>Nõue: mõlemad arvutid on samas kohtvõrgus (sh WiFi) või teise arvuti loodud kuumkohas.</translation>
    </message>
    <message id="scanPCTips_Find2">
        <source>Find the password in main page on another PC</source>
        <translation>Parool on kirjas teise arvuti avalehel</translation>
    </message>
    <message id="scanPCTips_Hotspot1">
        <source>Open [ Connect to PC ] on another device</source>
        <translation>Avage teises seadmes [ Ühenda arvutiga ]</translation>
    </message>
    <message id="scanPCTips_Hotspot_waiting">
        <source>Waiting to be connected …</source>
        <translation>Ühenduse ootamine …</translation>
    </message>
    <message id="scanPCTips_Initialization_failed">
        <source>Initialization failed</source>
        <translation>Lähtestamine nurjus</translation>
    </message>
    <message id="scanPCTips_Initializing">
        <source>Initializing ...</source>
        <translation>Lähtestamine ...</translation>
    </message>
    <message id="scanPCTips_Scan1">
        <source>Scan QR Code to Connect</source>
        <translation>Ühendamiseks skannige QR-kood</translation>
    </message>
    <message id="scanPCTips_Scan2">
        <source>1. Tap [ Scan QR Code ] in [ Connect to PC ] on mobile</source>
        <translation>1. Puudutage telefonis jaotises [ Ühenda arvutiga ] valikut [ Skanni QR-kood ]</translation>
    </message>
    <message id="scanPCTips_Scan3">
        <source>2. Align QR code within frame on phone to scan</source>
        <translation>2. Seadke QR-kood telefoni ekraanil raami sisse</translation>
    </message>
    <message id="scanPCTips_Search1">
        <source>Search Hotspot of Mobile</source>
        <translation>Otsi telefoni kuumkohta</translation>
    </message>
    <message id="scanPCTips_Search2">
        <source>1. Tap [ PC Search Mobile ] in [ Connect to PC ] on mobile and wait</source>
        <translation>1. Puudutage telefonis jaotises [ Ühenda arvutiga ] valikut [ Arvuti otsib telefoni ] ja oodake</translation>
    </message>
    <message id="scanPCTips_hotspot_not_sup">
        <source>Hotspot creation not supported</source>
        <translation>Kuumkoha loomist ei toetata</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips1">
        <source>For iOS or WP device, before scanning please:</source>
        <translation>iOS- või WP-seadmes tehke enne skannimist järgmist:</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips2">
        <source>Join the same network with PC</source>
        <translation>Liituge arvutiga samasse võrku</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips3">
        <source>Or join the hotspot created by PC :</source>
        <translation>Või liituge arvuti loodud kuumkohaga:</translation>
    </message>
    <message id="settingDisconnect">
        <source>Disconnect</source>
        <translation>Katkesta ühendus</translation>
    </message>
    <message id="STRID_MENU_OPEN">
        <source>Open</source>
        <translation>Ava</translation>
    </message>
    <message id="STRID_MENU_OPENLOCATION">
        <source>Show in folder</source>
        <translation>Näita kaustas</translation>
    </message>
    <message id="STRID_MENU_DELETE">
        <source>Delete</source>
        <translation>Kustuta</translation>
    </message>
    <message id="hostMenu">
        <source>Menu</source>
        <translation>Menüü</translation>
    </message>
    <message id="hostMenuSettings">
        <source>Settings</source>
        <translation>Seaded</translation>
    </message>
    <message id="hostMenuConnectPC">
        <source>Connect to PC</source>
        <translation>Ühenda arvutiga</translation>
    </message>
    <message id="hostMenuCheckUpdates">
        <source>Check for updates</source>
        <translation>Otsi värskendusi</translation>
    </message>
    <message id="hostMenuFeedback">
        <source>Feedback</source>
        <translation>Tagasiside</translation>
    </message>
    <message id="hostMenuAbout">
        <source>About</source>
        <translation>Teave</translation>
    </message>
    <message id="hostMenuQuit">
        <source>Quit</source>
        <translation>Välju</translation>
    </message>
    <message id="hostSettingsTitle">
        <source>Settings</source>
        <translation>Seaded</translation>
    </message>
    <message id="hostSettingsUserName">
        <source>User name</source>
        <translation>Kasutajanimi</translation>
    </message>
    <message id="hostSettingsAvatar">
        <source>Avatar</source>
        <translation>Avatar</translation>
    </message>
    <message id="hostSettingsLanguage">
        <source>Language</source>
        <translation>Keel</translation>
    </message>
    <message id="hostSettingsLanguageSystem">
        <source>System default</source>
        <translation>Süsteemi vaikeväärtus</translation>
    </message>
    <message id="hostSettingsReceiveFolder">
        <source>Receive folder</source>
        <translation>Vastuvõtukaust</translation>
    </message>
    <message id="hostSettingsBrowse">
        <source>Browse…</source>
        <translation>Sirvi…</translation>
    </message>
    <message id="hostSettingsTrustedDevices">
        <source>Trusted devices</source>
        <translation>Usaldusväärsed seadmed</translation>
    </message>
    <message id="hostSettingsRemove">
        <source>Remove</source>
        <translation>Eemalda</translation>
    </message>
    <message id="hostSettingsNoTrusted">
        <source>No trusted devices yet</source>
        <translation>Usaldusväärseid seadmeid veel pole</translation>
    </message>
    <message id="hostSettingsChooseFolder">
        <source>Choose the receive folder</source>
        <translation>Valige vastuvõtukaust</translation>
    </message>
    <message id="hostFeedbackTitle">
        <source>Feedback</source>
        <translation>Tagasiside</translation>
    </message>
    <message id="hostFeedbackText">
        <source>What went wrong, or what would you like?</source>
        <translation>Mis läks valesti või mida te sooviksite?</translation>
    </message>
    <message id="hostFeedbackEmail">
        <source>E-mail (optional)</source>
        <translation>E-post (valikuline)</translation>
    </message>
    <message id="hostFeedbackSend">
        <source>Send</source>
        <translation>Saada</translation>
    </message>
    <message id="hostFeedbackThanks">
        <source>Thank you for your feedback.</source>
        <translation>Täname tagasiside eest.</translation>
    </message>
    <message id="hostAboutTitle">
        <source>About %s</source>
        <translation>Teave: %s</translation>
    </message>
    <message id="hostAboutVersion">
        <source>Version %s</source>
        <translation>Versioon %s</translation>
    </message>
    <message id="hostAboutText">
        <source>Move files between this PC and phones or other PCs.</source>
        <translation>Teisaldage faile selle arvuti ja telefonide või teiste arvutite vahel.</translation>
    </message>
    <message id="hostFileDialogTitle">
        <source>Choose files to send</source>
        <translation>Valige saadetavad failid</translation>
    </message>
    <message id="hostAllFiles">
        <source>All Files</source>
        <translation>Kõik failid</translation>
    </message>
    <message id="hostMinimize">
        <source>Minimize</source>
        <translation>Minimeeri</translation>
    </message>
    <message id="hostClose">
        <source>Close</source>
        <translation>Sulge</translation>
    </message>
    <message id="hostInputHint">
        <source>Enter text</source>
        <translation>Sisestage tekst</translation>
    </message>
    <message id="hostAlreadyRunning">
        <source>%s is already running.</source>
        <translation>%s juba töötab.</translation>
    </message>
    <message id="hotspotOff">
        <source>Off</source>
        <translation>Väljas</translation>
    </message>
    <message id="hotspotOffOnNetwork">
        <source>Off while the Wi-Fi is on “%s”</source>
        <translation>Väljas, kuni Wi-Fi on ühendatud võrguga „%s“</translation>
    </message>
    <message id="hotspotStart">
        <source>Start</source>
        <translation>Käivita</translation>
    </message>
    <message id="hotspotStartButton">
        <source>Start hotspot</source>
        <translation>Käivita kuumkoht</translation>
    </message>
    <message id="hotspotLeaveNetworkPrompt">
        <source>Starting the hotspot takes this PC off the Wi-Fi network “%s” until the hotspot stops. Start it now?</source>
        <translation>Kuumkoha käivitamisel katkestab see arvuti ühenduse Wi-Fi-võrguga „%s“, kuni kuumkoht peatatakse. Kas käivitada see kohe?</translation>
    </message>
    <message id="hostSettingsSectionYou">
        <source>You</source>
        <translation>Profiil</translation>
    </message>
    <message id="hostSettingsSectionReceiving">
        <source>Receiving</source>
        <translation>Vastuvõtmine</translation>
    </message>
    <message id="hostSettingsSectionPrivacy">
        <source>Privacy</source>
        <translation>Privaatsus</translation>
    </message>
    <message id="hostSettingsStatistics">
        <source>Send anonymous usage statistics</source>
        <translation>Saada anonüümset kasutusstatistikat</translation>
    </message>
    <message id="hostSettingsStatisticsNote">
        <source>Counts of connections and transfers go to the maker of Zelvo. Turning this off deletes what was collected.</source>
        <translation>Ühenduste ja ülekannete arv saadetakse Zelvo tootjale. Väljalülitamisel kustutatakse kogutud andmed.</translation>
    </message>
    <message id="hostFeedbackWhere">
        <source>Your text and e-mail address go to the maker of Zelvo with the usage statistics.</source>
        <translation>Teie tekst ja e-posti aadress saadetakse koos kasutusstatistikaga Zelvo tootjale.</translation>
    </message>
    <message id="hostFeedbackOff">
        <source>Feedback travels with the usage statistics, which are off or not set up, so Zelvo cannot send it. Copy your text and reach the maker through their website:</source>
        <translation>Tagasiside saadetakse koos kasutusstatistikaga, mis on välja lülitatud või seadistamata, seega ei saa Zelvo seda saata. Kopeerige oma tekst ja võtke tootjaga ühendust tema veebisaidi kaudu:</translation>
    </message>
    <message id="hostFeedbackOpenWebsite">
        <source>Open website</source>
        <translation>Ava veebisait</translation>
    </message>
    <message id="hostFeedbackCopy">
        <source>Copy text</source>
        <translation>Kopeeri tekst</translation>
    </message>
    <message id="scanPCConnect_By_Address">
        <source>Connect by address</source>
        <translation>Ühenda aadressi kaudu</translation>
    </message>
    <message id="scanPCAddress_Prompt">
        <source>Enter the IPv4 address of the other device, for example 192.168.1.20. Add a colon and the port if it does not use 55283.</source>
        <translation>Sisestage teise seadme IPv4-aadress, näiteks 192.168.1.20. Kui see ei kasuta porti 55283, lisage koolon ja port.</translation>
    </message>
    <message id="scanPCAddress_Invalid">
        <source>This is not an address Zelvo can connect to. Type four numbers from 0 to 255 separated by dots, for example 192.168.1.20.</source>
        <translation>Selle aadressiga ei saa Zelvo ühendust luua. Sisestage neli punktidega eraldatud arvu vahemikus 0 kuni 255, näiteks 192.168.1.20.</translation>
    </message>
    <message id="scanPCAddress_Bad_Port">
        <source>The port must be a number from 1 to 65535.</source>
        <translation>Port peab olema arv vahemikus 1 kuni 65535.</translation>
    </message>
    <message id="scanPCAddress_Connect">
        <source>Connect</source>
        <translation>Ühenda</translation>
    </message>
    <message id="hotspotOffSharing">
        <source>Off until you allow it to share this PC's connection</source>
        <translation>Väljas, kuni lubate selle arvuti ühendust jagada</translation>
    </message>
    <message id="hotspotSharingPrompt">
        <source>Phones and computers that join this PC's hotspot can also reach the networks this PC is on, and the internet through it. Anyone who knows how Zelvo names its hotspots can work out the password. Start the hotspot anyway?</source>
        <translation>Selle arvuti kuumkohaga liituvad telefonid ja arvutid pääsevad ka võrkudesse, millega see arvuti on ühendatud, ning selle kaudu internetti. Igaüks, kes teab, kuidas Zelvo oma kuumkohti nimetab, võib parooli tuletada. Kas käivitada kuumkoht siiski?</translation>
    </message>
    <message id="desktopTrayReady">
        <source>Zelvo is ready</source>
        <translation>Zelvo on valmis</translation>
    </message>
    <message id="desktopTrayConnected">
        <source>Connected to %s</source>
        <translation>Ühendatud: %s</translation>
    </message>
    <message id="desktopTrayReceiving">
        <source>Receiving files: %s</source>
        <translation>Failide vastuvõtmine: %s</translation>
    </message>
    <message id="desktopTrayOpen">
        <source>Open Zelvo</source>
        <translation>Ava Zelvo</translation>
    </message>
    <message id="desktopTrayOpenReceived">
        <source>Open received files</source>
        <translation>Ava vastuvõetud failid</translation>
    </message>
    <message id="desktopNotifyReceived">
        <source>Files received</source>
        <translation>Failid vastu võetud</translation>
    </message>
    <message id="desktopNotifyFileCount">
        <source>Files: %s</source>
        <translation>Failid: %s</translation>
    </message>
    <message id="desktopNotifyFailed">
        <source>A transfer failed</source>
        <translation>Ülekanne nurjus</translation>
    </message>
    <message id="hostSettingsSectionDesktop">
        <source>Desktop</source>
        <translation>Töölaud</translation>
    </message>
    <message id="hostSettingsKeepRunning">
        <source>Keep Zelvo running when the window is closed</source>
        <translation>Hoia Zelvo töös, kui aken suletakse</translation>
    </message>
    <message id="hostSettingsNoTray">
        <source>This desktop has no tray, so closing the window quits Zelvo.</source>
        <translation>Sellel töölaual pole süsteemisalve, seega akna sulgemine lõpetab Zelvo töö.</translation>
    </message>
    <message id="hostSettingsStartAtLogin">
        <source>Start Zelvo when I log in</source>
        <translation>Käivita Zelvo sisselogimisel</translation>
    </message>
    <message id="hostSettingsNotifications">
        <source>Show desktop notifications</source>
        <translation>Näita töölauateateid</translation>
    </message>
</context>
</TS>
