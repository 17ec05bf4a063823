<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
<context>
    <name></name>
    <message id="commonAppName">
        <source>Zelvo</source>
        <translation>Zelvo</translation>
    </message>
    <message id="connectedDragFiles">
        <source>Drag and drop files here to send.</source>
        <translation>A küldéshez húzza ide a fájlokat.</translation>
    </message>
    <message id="connectedFiles">
        <source>Files</source>
        <translation>Fájlok</translation>
    </message>
    <message id="connectedHistory">
        <source>History</source>
        <translation>Előzmények</translation>
    </message>
    <message id="connectedPictures">
        <source>Pictures</source>
        <translation>Képek</translation>
    </message>
    <message id="connectedSendToPhone">
        <source>Send to phone</source>
        <translation>Küldés a telefonra</translation>
    </message>
    <message id="dialogAccept">
        <source>Accept</source>
        <translation>Elfogadás</translation>
    </message>
    <message id="dialogAcceptThisDevice">
        <source>Set it as a trusted device, no need to remind me again.</source>
        <translation>Beállítás megbízható eszközként, és ne kérdezzen rá újra.</translation>
    </message>
    <message id="dialogAppUpgradePrompt">
        <source>A new version of %s is available, Upgrade now? (Installation will be proceed at next run if click cancel)</source>
        <translation>Elérhető a(z) %s új verziója. Frissít most? (Ha a Mégse gombra kattint, a következő indításkor települ.)</translation>
    </message>
    <message id="dialogAppUpgradeTitle">
        <source>Upgrade %s</source>
        <translation>%s frissítése</translation>
    </message>
    <message id="dialogCancel">
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message id="dialogDecline">
        <source>Decline</source>
        <translation>Elutasítás</translation>
    </message>
    <message id="dialogOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="dialogExitPrompt">
        <source>Do you want to disconnect and exit?</source>
        <translation>Bontja a kapcsolatot, és kilép?</translation>
    </message>
    <message id="dialogExitPromptPC">
        <source>Disconnect from %s?</source>
        <translation>Bontja a kapcsolatot a következővel: %s?</translation>
    </message>
    <message id="dialogHistoryReceiveTitle">
        <source>Receive from %s, Time: %s</source>
        <translation>Fogadva innen: %s, időpont: %s</translation>
    </message>
    <message id="dialogHistorySendTitle">
        <source>Send to %s, Time: %s</source>
        <translation>Elküldve ide: %s, időpont: %s</translation>
    </message>
    <message id="dialogPeerRequestMessage">
        <source>Would you accept %s's connection request?</source>
        <translation>Elfogadja a(z) %s kapcsolódási kérését?</translation>
    </message>
    <message id="myPhonePageOtherFoundDevices">
        <source>Other found devices:</source>
        <translation>További talált eszközök:</translation>
    </message>
    <message id="scanPCBack">
        <source>Back</source>
        <translation>Vissza</translation>
    </message>
    <message id="scanPCCancel_Zip_Send">
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message id="scanPCClick_To_Open_NCPA">
        <source>Click here to open 'Network Connection</source>
        <translation>Kattintson ide a „Hálózati kapcsolatok” megnyitásához</translation>
    </message>
    <message id="scanPCConnPC">
        <source>Connect to PC</source>
        <translation>Csatlakozás számítógéphez</translation>
    </message>
    <message id="scanPCConnecting_Text">
        <source>Connecting to %s</source>
        <translation>Csatlakozás: %s</translation>
    </message>
    <message id="scanPCGet_Mobile">
        <source>Get Mobile Client</source>
        <translation>Mobilalkalmazás letöltése</translation>
    </message>
    <message id="scanPCGuide_Content1">
        <source>Any file format can be shared</source>
        <translation>Bármilyen formátumú fájlt megoszthat</translation>
    </message>
    <message id="scanPCGuide_Content2">
        <source>Remote View · PPT Control · Backup · Play To</source>
        <translation>Távoli nézet · PPT-vezérlés · Biztonsági mentés · Lejátszás ezen</translation>
    </message>
    <message id="scanPCGuide_Skip">
        <source>Skip</source>
        <translation>Kihagyás</translation>
    </message>
    <message id="scanPCGuide_Start">
        <source>Try now</source>
        <translation>Kipróbálom</translation>
    </message>
    <message id="scanPCGuide_Title1">
        <source>TRANSFER FILES VIA ZELVO</source>
        <translation>FÁJLÁTVITEL A ZELVO SEGÍTSÉGÉVEL</translation>
    </message>
    <message id="scanPCGuide_Title2">
        <source>MORE FEATURES PROVIDED</source>
        <translation>MÉG TÖBB FUNKCIÓ</translation>
    </message>
    <message id="scanPCGuide_Title3">
        <source>CROSS PLATFORM</source>
        <translation>PLATFORMFÜGGETLEN</translation>
    </message>
    <message id="scanPCHotspot_Connect_Retry">
        <source>Time out, Please retry</source>
        <translation>Időtúllépés. Próbálja újra.</translation>
    </message>
    <message id="scanPCHotspot_Name">
        <source>Hotspot name:</source>
        <translation>Hotspot neve:</translation>
    </message>
    <message id="scanPCHotspot_PassWord">
        <source>Password:</source>
        <translation>Jelszó:</translation>
    </message>
    <message id="scanPCInput_hotspot">
        <source>Enter hotspot password :</source>
        <translation>Adja meg a hotspot jelszavát:</translation>
    </message>
    <message id="scanPCOk">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="scanPCRetry">
        <source>Retry</source>
        <translation>Újra</translation>
    </message>
    <message id="scanPCRev_File">
        <source>File received</source>
        <translation>Fájl fogadva</translation>
    </message>
    <message id="scanPCSearch_Hotspot">
        <source>Search Hotspot of Mobile</source>
        <translation>A telefon hotspotjának keresése</translation>
    </message>
    <message id="scanPCSearched_Devices">
        <source>Searched Devices</source>
        <translation>Talált eszközök</translation>
    </message>
    <message id="scanPCShow_QR">
        <source>Show QR Code</source>
        <translation>QR-kód megjelenítése</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Rea1">
        <source>Reason 1: WLAN is disabled</source>
        <translation>1. ok: a WLAN ki van kapcsolva</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Rea2">
        <source>Reason 2: This PC have no 'wireless network card</source>
        <translation>2. ok: ebben a számítógépben nincs vezeték nélküli hálózati kártya</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol">
        <source>Solution: </source>
        <translation>Megoldás: </translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol_1">
        <source>Right click the disabled WLAN and choose to enable it. Restart Zelvo for PC and retry.</source>
        <translation>Kattintson a jobb gombbal a letiltott WLAN-ra, és engedélyezze. Indítsa újra a Zelvo PC-s verzióját, majd próbálja újra.</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol_2">
        <source>Please make sure your phone and PC are in the same network.</source>
        <translation>Győződjön meg arról, hogy a telefon és a számítógép ugyanazon a hálózaton van.</translation>
    </message>
    <message id="scanPCTipsPackage">
        <source>Files packaged, connect to transfer ...</source>
        <translation>A fájlok elkészültek, az átvitelhez csatlakozzon...</translation>
    </message>
    <message id="scanPCTips_ConnPC2">
        <source>1. Open Zelvo on another PC</source>
        <translation>1. Nyissa meg a Zelvo alkalmazást a másik számítógépen</translation>
    </message>
    <message id="scanPCTips_ConnPC3">
        <source>2. Click the searched avatar to connect</source>
        <translation>2. A csatlakozáshoz kattintson a talált avatarra</translation>
    </message>
    <message id="scanPCTips_ConnPC4">
        <source>Requirement : Both PCs are either in the same LAN ( including WiFi ) or hotspot created by another PC.</source>
        <translation>Feltétel: mindkét számítógép ugyanazon a helyi hálózaton van (Wi-Fit is beleértve), vagy a másik számítógép által létrehozott hotspoton.</translation>
    </message>
    <message id="scanPCTips_Find2">
        <source>Find the password in main page on another PC</source>
        <translation>A jelszó a másik számítógép főoldalán látható</translation>
    </message>
    <message id="scanPCTips_Hotspot1">
        <source>Open [ Connect to PC ] on another device</source>
        <translation>Nyissa meg a [ Csatlakozás számítógéphez ] menüpontot a másik eszközön</translation>
    </message>
    <message id="scanPCTips_Hotspot_waiting">
        <source>Waiting to be connected …</source>
        <translation>Várakozás a kapcsolatra…</translation>
    </message>
    <message id="scanPCTips_Initialization_failed">
        <source>Initialization failed</source>
        <translation>Az inicializálás sikertelen</translation>
    </message>
    <message id="scanPCTips_Initializing">
        <source>Initializing ...</source>
        <translation>Inicializálás...</translation>
    </message>
    <message id="scanPCTips_Scan1">
        <source>Scan QR Code to Connect</source>
        <translation>A csatlakozáshoz olvassa be a QR-kódot</translation>
    </message>
    <message id="scanPCTips_Scan2">
        <source>1. Tap [ Scan QR Code ] in [ Connect to PC ] on mobile</source>
        <translation>1. A telefonon a [ Csatlakozás számítógéphez ] menüben koppintson a [ QR-kód beolvasása ] lehetőségre</translation>
    </message>
    <message id="scanPCTips_Scan3">
        <source>2. Align QR code within frame on phone to scan</source>
        <translation>2. Igazítsa a QR-kódot a telefonon megjelenő keretbe</translation>
    </message>
    <message id="scanPCTips_Search1">
        <source>Search Hotspot of Mobile</source>
        <translation>A telefon hotspotjának keresése</translation>
    </message>
    <message id="scanPCTips_Search2">
        <source>1. Tap [ PC Search Mobile ] in [ Connect to PC ] on mobile and wait</source>
        <translation>1. A telefonon a [ Csatlakozás számítógéphez ] menüben koppintson a [ A számítógép keresi a telefont ] lehetőségre, és várjon</translation>
    </message>
    <message id="scanPCTips_hotspot_not_sup">
        <source>Hotspot creation not supported</source>
        <translation>A hotspot létrehozása nem támogatott</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips1">
        <source>For iOS or WP device, before scanning please:</source>
        <translation>iOS- vagy WP-eszközön beolvasás előtt:</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips2">
        <source>Join the same network with PC</source>
        <translation>Csatlakozzon ugyanarra a hálózatra, mint a számítógép</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips3">
        <source>Or join the hotspot created by PC :</source>
        <translation>Vagy csatlakozzon a számítógép által létrehozott hotspothoz:</translation>
    </message>
    <message id="settingDisconnect">
        <source>Disconnect</source>
        <translation>Kapcsolat bontása</translation>
    </message>
    <message id="STRID_MENU_OPEN">
        <source>Open</source>
        <translation>Megnyitás</translation>
    </message>
    <message id="STRID_MENU_OPENLOCATION">
        <source>Show in folder</source>
        <translation>Megjelenítés mappában</translation>
    </message>
    <message id="STRID_MENU_DELETE">
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message id="hostMenu">
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message id="hostMenuSettings">
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message id="hostMenuConnectPC">
        <source>Connect to PC</source>
        <translation>Csatlakozás számítógéphez</translation>
    </message>
    <message id="hostMenuCheckUpdates">
        <source>Check for updates</source>
        <translation>Frissítések keresése</translation>
    </message>
    <message id="hostMenuFeedback">
        <source>Feedback</source>
        <translation>Visszajelzés</translation>
    </message>
    <message id="hostMenuAbout">
        <source>About</source>
        <translation>Névjegy</translation>
    </message>
    <message id="hostMenuQuit">
        <source>Quit</source>
        <translation>Kilépés</translation>
    </message>
    <message id="hostSettingsTitle">
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message id="hostSettingsUserName">
        <source>User name</source>
        <translation>Felhasználónév</translation>
    </message>
    <message id="hostSettingsAvatar">
        <source>Avatar</source>
        <translation>Avatar</translation>
    </message>
    <message id="hostSettingsLanguage">
        <source>Language</source>
        <translation>Nyelv</translation>
    </message>
    <message id="hostSettingsLanguageSystem">
        <source>System default</source>
        <translation>Rendszer alapértelmezése</translation>
    </message>
    <message id="hostSettingsReceiveFolder">
        <source>Receive folder</source>
        <translation>Fogadási mappa</translation>
    </message>
    <message id="hostSettingsBrowse">
        <source>Browse…</source>
        <translation>Tallózás…</translation>
    </message>
    <message id="hostSettingsTrustedDevices">
        <source>Trusted devices</source>
        <translation>Megbízható eszközök</translation>
    </message>
    <message id="hostSettingsRemove">
        <source>Remove</source>
        <translation>Eltávolítás</translation>
    </message>
    <message id="hostSettingsNoTrusted">
        <source>No trusted devices yet</source>
        <translation>Még nincsenek megbízható eszközök</translation>
    </message>
    <message id="hostSettingsChooseFolder">
        <source>Choose the receive folder</source>
        <translation>Válassza ki a fogadási mappát</translation>
    </message>
    <message id="hostFeedbackTitle">
        <source>Feedback</source>
        <translation>Visszajelzés</translation>
    </message>
    <message id="hostFeedbackText">
        <source>What went wrong, or what would you like?</source>
        <translation>Mi ment rosszul, vagy mit szeretne?</translation>
    </message>
    <message id="hostFeedbackEmail">
        <source>E-mail (optional)</source>
        <translation>E-mail (nem kötelező)</translation>
    </message>
    <message id="hostFeedbackSend">
        <source>Send</source>
        <translation>Küldés</translation>
    </message>
    <message id="hostFeedbackThanks">
        <source>Thank you for your feedback.</source>
        <translation>Köszönjük a visszajelzést.</translation>
    </message>
    <message id="hostAboutTitle">
        <source>About %s</source>
        <translation>A(z) %s névjegye</translation>
    </message>
    <message id="hostAboutVersion">
        <source>Version %s</source>
        <translation>Verzió: %s</translation>
    </message>
    <message id="hostAboutText">
        <source>Move files between this PC and phones or other PCs.</source>
        <translation>Fájlok mozgatása e számítógép és telefonok vagy más számítógépek között.</translation>
    </message>
    <message id="hostFileDialogTitle">
        <source>Choose files to send</source>
        <translation>Válassza ki a küldendő fájlokat</translation>
    </message>
    <message id="hostAllFiles">
        <source>All Files</source>
        <translation>Minden fájl</translation>
    </message>
    <message id="hostMinimize">
        <source>Minimize</source>
        <translation>Kis méret</translation>
    </message>
    <message id="hostClose">
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message id="hostInputHint">
        <source>Enter text</source>
        <translation>Írjon be szöveget</translation>
    </message>
    <message id="hostAlreadyRunning">
        <source>%s is already running.</source>
        <translation>A(z) %s már fut.</translation>
    </message>
    <message id="hotspotOff">
        <source>Off</source>
        <translation>Kikapcsolva</translation>
    </message>
    <message id="hotspotOffOnNetwork">
        <source>Off while the Wi-Fi is on “%s”</source>
        <translation>Kikapcsolva, amíg a Wi-Fi a(z) „%s” hálózathoz csatlakozik</translation>
    </message>
    <message id="hotspotStart">
        <source>Start</source>
        <translation>Indítás</translation>
    </message>
    <message id="hotspotStartButton">
        <source>Start hotspot</source>
        <translation>Hotspot indítása</translation>
    </message>
    <message id="hotspotLeaveNetworkPrompt">
        <source>Starting the hotspot takes this PC off the Wi-Fi network “%s” until the hotspot stops. Start it now?</source>
        <translation>A hotspot indításakor ez a számítógép leválik a(z) „%s” Wi-Fi-hálózatról, amíg a hotspot le nem áll. Elindítja most?</translation>
    </message>
    <message id="hostSettingsSectionYou">
        <source>You</source>
        <translation>Profil</translation>
    </message>
    <message id="hostSettingsSectionReceiving">
        <source>Receiving</source>
        <translation>Fogadás</translation>
    </message>
    <message id="hostSettingsSectionPrivacy">
        <source>Privacy</source>
        <translation>Adatvédelem</translation>
    </message>
    <message id="hostSettingsStatistics">
        <source>Send anonymous usage statistics</source>
        <translation>Névtelen használati statisztikák küldése</translation>
    </message>
    <message id="hostSettingsStatisticsNote">
        <source>Counts of connections and transfers go to the maker of Zelvo. Turning this off deletes what was collected.</source>
        <translation>A kapcsolatok és átvitelek száma a Zelvo készítőjéhez kerül. Kikapcsoláskor a már összegyűjtött adatok törlődnek.</translation>
    </message>
    <message id="hostFeedbackWhere">
        <source>Your text and e-mail address go to the maker of Zelvo with the usage statistics.</source>
        <translation>A szöveg és az e-mail-cím a használati statisztikákkal együtt a Zelvo készítőjéhez kerül.</translation>
    </message>
    <message id="hostFeedbackOff">
        <source>Feedback travels with the usage statistics, which are off or not set up, so Zelvo cannot send it. Copy your text and reach the maker through their website:</source>
        <translation>A visszajelzés a használati statisztikákkal együtt utazik, ezek azonban ki vannak kapcsolva vagy nincsenek beállítva, így a Zelvo nem tudja elküldeni. Másolja ki a szöveget, és forduljon a készítőhöz a webhelyén keresztül:</translation>
    </message>
    <message id="hostFeedbackOpenWebsite">
        <source>Open website</source>
        <translation>Webhely megnyitása</translation>
    </message>
    <message id="hostFeedbackCopy">
        <source>Copy text</source>
        <translation>Szöveg másolása</translation>
    </message>
    <message id="scanPCConnect_By_Address">
        <source>Connect by address</source>
        <translation>Csatlakozás cím alapján</translation>
    </message>
    <message id="scanPCAddress_Prompt">
        <source>Enter the IPv4 address of the other device, for example 192.168.1.20. Add a colon and the port if it does not use 55283.</source>
        <translation>Adja meg a másik eszköz IPv4-címét, például 192.168.1.20. Ha az eszköz nem az 55283-as portot használja, írjon utána kettőspontot és a portot.</translation>
    </message>
    <message id="scanPCAddress_Invalid">
        <source>This is not an address Zelvo can connect to. Type four numbers from 0 to 255 separated by dots, for example 192.168.1.20.</source>
        <translation>Ehhez a címhez a Zelvo nem tud csatlakozni. Írjon be négy, pontokkal elválasztott számot 0 és 255 között, például 192.168.1.20.</translation>
    </message>
    <message id="scanPCAddress_Bad_Port">
        <source>The port must be a number from 1 to 65535.</source>
        <translation>A port 1 és 65535 közötti szám lehet.</translation>
    </message>
    <message id="scanPCAddress_Connect">
        <source>Connect</source>
        <translation>Csatlakozás</translation>
    </message>
    <message id="hotspotOffSharing">
        <source>Off until you allow it to share this PC's connection</source>
        <translation>Kikapcsolva, amíg nem engedélyezi a számítógép kapcsolatának megosztását</translation>
    </message>
    <message id="hotspotSharingPrompt">
        <source>Phones and computers that join this PC's hotspot can also reach the networks this PC is on, and the internet through it. Anyone who knows how Zelvo names its hotspots can work out the password. Start the hotspot anyway?</source>
        <translation>A számítógép hotspotjához csatlakozó telefonok és számítógépek elérik azokat a hálózatokat is, amelyekhez ez a számítógép kapcsolódik, és rajta keresztül az internetet is. Aki tudja, hogyan nevezi el a Zelvo a hotspotjait, kitalálhatja a jelszót. Mégis elindítja a hotspotot?</translation>
    </message>
    <message id="desktopTrayReady">
        <source>Zelvo is ready</source>
        <translation>A Zelvo készen áll</translation>
    </message>
    <message id="desktopTrayConnected">
        <source>Connected to %s</source>
        <translation>Kapcsolódva: %s</translation>
    </message>
    <message id="desktopTrayReceiving">
        <source>Receiving files: %s</source>
        <translation>Fájlok fogadása: %s</translation>
    </message>
    <message id="desktopTrayOpen">
        <source>Open Zelvo</source>
        <translation>A Zelvo megnyitása</translation>
    </message>
    <message id="desktopTrayOpenReceived">
        <source>Open received files</source>
        <translation>Fogadott fájlok megnyitása</translation>
    </message>
    <message id="desktopNotifyReceived">
        <source>Files received</source>
        <translation>Fájlok megérkeztek</translation>
    </message>
    <message id="desktopNotifyFileCount">
        <source>Files: %s</source>
        <translation>Fájlok: %s</translation>
    </message>
    <message id="desktopNotifyFailed">
        <source>A transfer failed</source>
        <translation>Egy átvitel sikertelen</translation>
    </message>
    <message id="hostSettingsSectionDesktop">
        <source>Desktop</source>
        <translation>Asztal</translation>
    </message>
    <message id="hostSettingsKeepRunning">
        <source>Keep Zelvo running when the window is closed</source>
        <translation>A Zelvo fusson tovább az ablak bezárása után</translation>
    </message>
    <message id="hostSettingsNoTray">
        <source>This desktop has no tray, so closing the window quits Zelvo.</source>
        <translation>Ezen az asztalon nincs értesítési terület, ezért az ablak bezárása kilép a Zelvo programból.</translation>
    </message>
    <message id="hostSettingsStartAtLogin">
        <source>Start Zelvo when I log in</source>
        <translation>A Zelvo indítása bejelentkezéskor</translation>
    </message>
    <message id="hostSettingsNotifications">
        <source>Show desktop notifications</source>
        <translation>Asztali értesítések megjelenítése</translation>
    </message>
</context>
</TS>
