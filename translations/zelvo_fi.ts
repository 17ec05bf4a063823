<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi" sourcelanguage="en">
<context>
    <name></name>
    <message id="commonAppName">
        <source>Zelvo</source>
        <translation>Zelvo</translation>
    </message>
    <message id="connectedDragFiles">
        <source>Drag and drop files here to send.</source>
        <translation>Lähetä tiedostoja vetämällä ne tähän.</translation>
    </message>
    <message id="connectedFiles">
        <source>Files</source>
        <translation>Tiedostot</translation>
    </message>
    <message id="connectedHistory">
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message id="connectedPictures">
        <source>Pictures</source>
        <translation>Kuvat</translation>
    </message>
    <message id="connectedSendToPhone">
        <source>Send to phone</source>
        <translation>Lähetä puhelimeen</translation>
    </message>
    <message id="dialogAccept">
        <source>Accept</source>
        <translation>Hyväksy</translation>
    </message>
    <message id="dialogAcceptThisDevice">
        <source>Set it as a trusted device, no need to remind me again.</source>
        <translation>Merkitse luotetuksi laitteeksi, äläkä kysy uudelleen.</translation>
    </message>
    <message id="dialogAppUpgradePrompt">
        <source>A new version of %s is available, Upgrade now? (Installation will be proceed at next run if click cancel)</source>
        <translation>Sovelluksesta %s on saatavilla uusi versio. Päivitetäänkö nyt? (Jos valitset Peruuta, päivitys asennetaan seuraavalla käynnistyskerralla.)</translation>
    </message>
    <message id="dialogAppUpgradeTitle">
        <source>Upgrade %s</source>
        <translation>Päivitä %s</translation>
    </message>
    <message id="dialogCancel">
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message id="dialogDecline">
        <source>Decline</source>
        <translation>Hylkää</translation>
    </message>
    <message id="dialogOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="dialogExitPrompt">
        <source>Do you want to disconnect and exit?</source>
        <translation>Haluatko katkaista yhteyden ja lopettaa?</translation>
    </message>
    <message id="dialogExitPromptPC">
        <source>Disconnect from %s?</source>
        <translation>Katkaistaanko yhteys laitteeseen %s?</translation>
    </message>
    <message id="dialogHistoryReceiveTitle">
        <source>Receive from %s, Time: %s</source>
        <translation>Vastaanotettu laitteelta %s, aika: %s</translation>
    </message>
    <message id="dialogHistorySendTitle">
        <source>Send to %s, Time: %s</source>
        <translation>Lähetetty laitteeseen %s, aika: %s</translation>
    </message>
    <message id="dialogPeerRequestMessage">
        <source>Would you accept %s's connection request?</source>
        <translation>Hyväksytäänkö laitteen %s yhteyspyyntö?</translation>
    </message>
    <message id="myPhonePageOtherFoundDevices">
        <source>Other found devices:</source>
        <translation>Muut löydetyt laitteet:</translation>
    </message>
    <message id="scanPCBack">
        <source>Back</source>
        <translation>Takaisin</translation>
    </message>
    <message id="scanPCCancel_Zip_Send">
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message id="scanPCClick_To_Open_NCPA">
        <source>Click here to open 'Network Connection</source>
        <translation>Avaa ”Verkkoyhteydet” napsauttamalla tästä</translation>
    </message>
    <message id="scanPCConnPC">
        <source>Connect to PC</source>
        <translation>Yhdistä tietokoneeseen</translation>
    </message>
    <message id="scanPCConnecting_Text">
        <source>Connecting to %s</source>
        <translation>Yhdistetään laitteeseen %s</translation>
    </message>
    <message id="scanPCGet_Mobile">
        <source>Get Mobile Client</source>
        <translation>Hanki mobiilisovellus</translation>
    </message>
    <message id="scanPCGuide_Content1">
        <source>Any file format can be shared</source>
        <translation>Jaa tiedostoja missä tahansa muodossa</translation>
    </message>
    <message id="scanPCGuide_Content2">
        <source>Remote View · PPT Control · Backup · Play To</source>
        <translation>Etänäkymä · PPT-ohjaus · Varmuuskopiointi · Toista laitteessa</translation>
    </message>
    <message id="scanPCGuide_Skip">
        <source>Skip</source>
        <translation>Ohita</translation>
    </message>
    <message id="scanPCGuide_Start">
        <source>Try now</source>
        <translation>Kokeile nyt</translation>
    </message>
    <message id="scanPCGuide_Title1">
        <source>TRANSFER FILES VIA ZELVO</source>
        <translation>SIIRRÄ TIEDOSTOJA ZELVOLLA</translation>
    </message>
    <message id="scanPCGuide_Title2">
        <source>MORE FEATURES PROVIDED</source>
        <translation>LISÄÄ OMINAISUUKSIA</translation>
    </message>
    <message id="scanPCGuide_Title3">
        <source>CROSS PLATFORM</source>
        <translation>ALUSTARIIPPUMATON</translation>
    </message>
    <message id="scanPCHotspot_Connect_Retry">
        <source>Time out, Please retry</source>
        <translation>Aikakatkaisu. Yritä uudelleen.</translation>
    </message>
    <message id="scanPCHotspot_Name">
        <source>Hotspot name:</source>
        <translation>Yhteyspisteen nimi:</translation>
    </message>
    <message id="scanPCHotspot_PassWord">
        <source>Password:</source>
        <translation>Salasana:</translation>
    </message>
    <message id="scanPCInput_hotspot">
        <source>Enter hotspot password :</source>
        <translation>Anna yhteyspisteen salasana:</translation>
    </message>
    <message id="scanPCOk">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="scanPCRetry">
        <source>Retry</source>
        <translation>Yritä uudelleen</translation>
    </message>
    <message id="scanPCRev_File">
        <source>File received</source>
        <translation>Tiedosto vastaanotettu</translation>
    </message>
    <message id="scanPCSearch_Hotspot">
        <source>Search Hotspot of Mobile</source>
        <translation>Etsi puhelimen yhteyspiste</translation>
    </message>
    <message id="scanPCSearched_Devices">
        <source>Searched Devices</source>
        <translation>Löydetyt laitteet</translation>
    </message>
    <message id="scanPCShow_QR">
        <source>Show QR Code</source>
        <translation>Näytä QR-koodi</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Rea1">
        <source>Reason 1: WLAN is disabled</source>
        <translation>Syy 1: WLAN on poistettu käytöstä</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Rea2">
        <source>Reason 2: This PC have no 'wireless network card</source>
        <translation>Syy 2: Tietokoneessa ei ole langatonta verkkosovitinta</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol">
        <source>Solution: </source>
        <translation>Ratkaisu: </translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol_1">
        <source>Right click the disabled WLAN and choose to enable it. Restart Zelvo for PC and retry.</source>
        <translation>Napsauta käytöstä poistettua WLAN-yhteyttä hiiren kakkospainikkeella ja ota se käyttöön. Käynnistä Zelvo PC:lle uudelleen ja yritä uudelleen.</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol_2">
        <source>Please make sure your phone and PC are in the same network.</source>
        <translation>Varmista, että puhelin ja tietokone ovat samassa verkossa.</translation>
    </message>
    <message id="scanPCTipsPackage">
        <source>Files packaged, connect to transfer ...</source>
        <translation>Tiedostot ovat valmiina. Siirrä ne muodostamalla yhteys...</translation>
    </message>
    <message id="scanPCTips_ConnPC2">
        <source>1. Open Zelvo on another PC</source>
        <translation>1. Avaa Zelvo toisessa tietokoneessa</translation>
    </message>
    <message id="scanPCTips_ConnPC3">
        <source>2. Click the searched avatar to connect</source>
        <translation>2. Yhdistä napsauttamalla löydettyä avataria</translation>
    </message>
    <message id="scanPCTips_ConnPC4">
        <source>Requirement : Both PCs are either in the same LAN ( including WiFi ) or hotspot created by another PC.</source>
        <translation>Vaatimus: Molemmat tietokoneet ovat samassa lähiverkossa (myös Wi-Fi) tai toisen tietokoneen luomassa yhteyspisteessä.</translation>
    </message>
    <message id="scanPCTips_Find2">
        <source>Find the password in main page on another PC</source>
        <translation>Salasana näkyy toisen tietokoneen pääsivulla</translation>
    </message>
    <message id="scanPCTips_Hotspot1">
        <source>Open [ Connect to PC ] on another device</source>
        <translation>Avaa [ Yhdistä tietokoneeseen ] toisessa laitteessa</translation>
    </message>
    <message id="scanPCTips_Hotspot_waiting">
        <source>Waiting to be connected …</source>
        <translation>Odotetaan yhteyttä…</translation>
    </message>
    <message id="scanPCTips_Initialization_failed">
        <source>Initialization failed</source>
        <translation>Alustus epäonnistui</translation>
    </message>
    <message id="scanPCTips_Initializing">
        <source>Initializing ...</source>
        <translation>Alustetaan...</translation>
    </message>
    <message id="scanPCTips_Scan1">
        <source>Scan QR Code to Connect</source>
        <translation>Yhdistä skannaamalla QR-koodi</translation>
    </message>
    <message id="scanPCTips_Scan2">
        <source>1. Tap [ Scan QR Code ] in [ Connect to PC ] on mobile</source>
        <translation>1. Napauta puhelimessa [ Yhdistä tietokoneeseen ] -kohdasta [ Skannaa QR-koodi ]</translation>
    </message>
    <message id="scanPCTips_Scan3">
        <source>2. Align QR code within frame on phone to scan</source>
        <translation>2. Kohdista QR-koodi puhelimen kehykseen</translation>
    </message>
    <message id="scanPCTips_Search1">
        <source>Search Hotspot of Mobile</source>
        <translation>Etsi puhelimen yhteyspiste</translation>
    </message>
    <message id="scanPCTips_Search2">
        <source>1. Tap [ PC Search Mobile ] in [ Connect to PC ] on mobile and wait</source>
        <translation>1. Napauta puhelimessa [ Yhdistä tietokoneeseen ] -kohdasta [ Tietokone etsii puhelinta ] ja odota</translation>
    </message>
    <message id="scanPCTips_hotspot_not_sup">
        <source>Hotspot creation not supported</source>
        <translation>Yhteyspisteen luontia ei tueta</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips1">
        <source>For iOS or WP device, before scanning please:</source>
        <translation>iOS- tai WP-laitteella tee ennen skannausta näin:</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips2">
        <source>Join the same network with PC</source>
        <translation>Liity samaan verkkoon kuin tietokone</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips3">
        <source>Or join the hotspot created by PC :</source>
        <translation>Tai liity tietokoneen luomaan yhteyspisteeseen:</translation>
    </message>
    <message id="settingDisconnect">
        <source>Disconnect</source>
        <translation>Katkaise yhteys</translation>
    </message>
    <message id="STRID_MENU_OPEN">
        <source>Open</source>
        <translation>Avaa</translation>
    </message>
    <message id="STRID_MENU_OPENLOCATION">
        <source>Show in folder</source>
        <translation>Näytä kansiossa</translation>
    </message>
    <message id="STRID_MENU_DELETE">
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message id="hostMenu">
        <source>Menu</source>
        <translation>Valikko</translation>
    </message>
    <message id="hostMenuSettings">
        <source>Settings</source>
        <translation>Asetukset</translation>
    </message>
    <message id="hostMenuConnectPC">
        <source>Connect to PC</source>
        <translation>Yhdistä tietokoneeseen</translation>
    </message>
    <message id="hostMenuCheckUpdates">
        <source>Check for updates</source>
        <translation>Tarkista päivitykset</translation>
    </message>
    <message id="hostMenuFeedback">
        <source>Feedback</source>
        <translation>Palaute</translation>
    </message>
    <message id="hostMenuAbout">
        <source>About</source>
        <translation>Tietoja</translation>
    </message>
    <message id="hostMenuQuit">
        <source>Quit</source>
        <translation>Lopeta</translation>
    </message>
    <message id="hostSettingsTitle">
        <source>Settings</source>
        <translation>Asetukset</translation>
    </message>
    <message id="hostSettingsUserName">
        <source>User name</source>
        <translation>Käyttäjänimi</translation>
    </message>
    <message id="hostSettingsAvatar">
        <source>Avatar</source>
        <translation>Avatar</translation>
    </message>
    <message id="hostSettingsLanguage">
        <source>Language</source>
        <translation>Kieli</translation>
    </message>
    <message id="hostSettingsLanguageSystem">
        <source>System default</source>
        <translation>Järjestelmän oletus</translation>
    </message>
    <message id="hostSettingsReceiveFolder">
        <source>Receive folder</source>
        <translation>Vastaanottokansio</translation>
    </message>
    <message id="hostSettingsBrowse">
        <source>Browse…</source>
        <translation>Selaa…</translation>
    </message>
    <message id="hostSettingsTrustedDevices">
        <source>Trusted devices</source>
        <translation>Luotetut laitteet</translation>
    </message>
    <message id="hostSettingsRemove">
        <source>Remove</source>
        <translation>Poista</translation>
    </message>
    <message id="hostSettingsNoTrusted">
        <source>No trusted devices yet</source>
        <translation>Ei vielä luotettuja laitteita</translation>
    </message>
    <message id="hostSettingsChooseFolder">
        <source>Choose the receive folder</source>
        <translation>Valitse vastaanottokansio</translation>
    </message>
    <message id="hostFeedbackTitle">
        <source>Feedback</source>
        <translation>Palaute</translation>
    </message>
    <message id="hostFeedbackText">
        <source>What went wrong, or what would you like?</source>
        <translation>Mikä meni vikaan, tai mitä toivoisit?</translation>
    </message>
    <message id="hostFeedbackEmail">
        <source>E-mail (optional)</source>
        <translation>Sähköposti (valinnainen)</translation>
    </message>
    <message id="hostFeedbackSend">
        <source>Send</source>
        <translation>Lähetä</translation>
    </message>
    <message id="hostFeedbackThanks">
        <source>Thank you for your feedback.</source>
        <translation>Kiitos palautteestasi.</translation>
    </message>
    <message id="hostAboutTitle">
        <source>About %s</source>
        <translation>Tietoja: %s</translation>
    </message>
    <message id="hostAboutVersion">
        <source>Version %s</source>
        <translation>Versio %s</translation>
    </message>
    <message id="hostAboutText">
        <source>Move files between this PC and phones or other PCs.</source>
        <translation>Siirrä tiedostoja tämän tietokoneen ja puhelinten tai muiden tietokoneiden välillä.</translation>
    </message>
    <message id="hostFileDialogTitle">
        <source>Choose files to send</source>
        <translation>Valitse lähetettävät tiedostot</translation>
    </message>
    <message id="hostAllFiles">
        <source>All Files</source>
        <translation>Kaikki tiedostot</translation>
    </message>
    <message id="hostMinimize">
        <source>Minimize</source>
        <translation>Pienennä</translation>
    </message>
    <message id="hostClose">
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message id="hostInputHint">
        <source>Enter text</source>
        <translation>Kirjoita tekstiä</translation>
    </message>
    <message id="hostAlreadyRunning">
        <source>%s is already running.</source>
        <translation>%s on jo käynnissä.</translation>
    </message>
    <message id="hotspotOff">
        <source>Off</source>
        <translation>Pois päältä</translation>
    </message>
    <message id="hotspotOffOnNetwork">
        <source>Off while the Wi-Fi is on “%s”</source>
        <translation>Pois päältä, kun Wi-Fi on yhdistetty verkkoon ”%s”</translation>
    </message>
    <message id="hotspotStart">
        <source>Start</source>
        <translation>Käynnistä</translation>
    </message>
    <message id="hotspotStartButton">
        <source>Start hotspot</source>
        <translation>Käynnistä yhteyspiste</translation>
    </message>
    <message id="hotspotLeaveNetworkPrompt">
        <source>Starting the hotspot takes this PC off the Wi-Fi network “%s” until the hotspot stops. Start it now?</source>
        <translation>Kun yhteyspiste käynnistetään, tämä tietokone irtoaa Wi-Fi-verkosta ”%s”, kunnes yhteyspiste pysäytetään. Käynnistetäänkö nyt?</translation>
    </message>
    <message id="hostSettingsSectionYou">
        <source>You</source>
        <translation>Profiili</translation>
    </message>
    <message id="hostSettingsSectionReceiving">
        <source>Receiving</source>
        <translation>Vastaanotto</translation>
    </message>
    <message id="hostSettingsSectionPrivacy">
        <source>Privacy</source>
        <translation>Tietosuoja</translation>
    </message>
    <message id="hostSettingsStatistics">
        <source>Send anonymous usage statistics</source>
        <translation>Lähetä nimettömiä käyttötilastoja</translation>
    </message>
    <message id="hostSettingsStatisticsNote">
        <source>Counts of connections and transfers go to the maker of Zelvo. Turning this off deletes what was collected.</source>
        <translation>Yhteyksien ja siirtojen määrät lähetetään Zelvon valmistajalle. Kun poistat tämän käytöstä, kerätyt tiedot poistetaan.</translation>
    </message>
    <message id="hostFeedbackWhere">
        <source>Your text and e-mail address go to the maker of Zelvo with the usage statistics.</source>
        <translation>Tekstisi ja sähköpostiosoitteesi lähetetään Zelvon valmistajalle käyttötilastojen mukana.</translation>
    </message>
    <message id="hostFeedbackOff">
        <source>Feedback travels with the usage statistics, which are off or not set up, so Zelvo cannot send it. Copy your text and reach the maker through their website:</source>
        <translation>Palaute kulkee käyttötilastojen mukana, ja ne ovat pois käytöstä tai määrittämättä, joten Zelvo ei voi lähettää sitä. Kopioi tekstisi ja ota yhteyttä valmistajaan sen verkkosivuston kautta:</translation>
    </message>
    <message id="hostFeedbackOpenWebsite">
        <source>Open website</source>
        <translation>Avaa verkkosivusto</translation>
    </message>
    <message id="hostFeedbackCopy">
        <source>Copy text</source>
        <translation>Kopioi teksti</translation>
    </message>
    <message id="scanPCConnect_By_Address">
        <source>Connect by address</source>
        <translation>Yhdistä osoitteella</translation>
    </message>
    <message id="scanPCAddress_Prompt">
        <source>Enter the IPv4 address of the other device, for example 192.168.1.20. Add a colon and the port if it does not use 55283.</source>
        <translation>Anna toisen laitteen IPv4-osoite, esimerkiksi 192.168.1.20. Lisää kaksoispiste ja portti, jos laite ei käytä porttia 55283.</translation>
    </message>
    <message id="scanPCAddress_Invalid">
        <source>This is not an address Zelvo can connect to. Type four numbers from 0 to 255 separated by dots, for example 192.168.1.20.</source>
        <translation>Zelvo ei voi muodostaa yhteyttä tähän osoitteeseen. Kirjoita neljä pisteillä erotettua lukua väliltä 0–255, esimerkiksi 192.168.1.20.</translation>
    </message>
    <message id="scanPCAddress_Bad_Port">
        <source>The port must be a number from 1 to 65535.</source>
        <translation>Portin on oltava luku väliltä 1–65535.</translation>
    </message>
    <message id="scanPCAddress_Connect">
        <source>Connect</source>
        <translation>Yhdistä</translation>
    </message>
    <message id="hotspotOffSharing">
        <source>Off until you allow it to share this PC's connection</source>
        <translation>Pois päältä, kunnes sallit tämän tietokoneen yhteyden jakamisen</translation>
    </message>
    <message id="hotspotSharingPrompt">
        <source>Phones and computers that join this PC's hotspot can also reach the networks this PC is on, and the internet through it. Anyone who knows how Zelvo names its hotspots can work out the password. Start the hotspot anyway?</source>
        <translation>Tämän tietokoneen yhteyspisteeseen liittyvät puhelimet ja tietokoneet pääsevät myös verkkoihin, joissa tämä tietokone on, ja sen kautta internetiin. Jokainen, joka tietää, miten Zelvo nimeää yhteyspisteensä, voi päätellä salasanan. Käynnistetäänkö yhteyspiste silti?</translation>
    </message>
    <message id="desktopTrayReady">
        <source>Zelvo is ready</source>
        <translation>Zelvo on valmis</translation>
    </message>
    <message id="desktopTrayConnected">
        <source>Connected to %s</source>
        <translation>Yhdistetty: %s</translation>
    </message>
    <message id="desktopTrayReceiving">
        <source>Receiving files: %s</source>
        <translation>Vastaanotetaan tiedostoja: %s</translation>
    </message>
    <message id="desktopTrayOpen">
        <source>Open Zelvo</source>
        <translation>Avaa Zelvo</translation>
    </message>
    <message id="desktopTrayOpenReceived">
        <source>Open received files</source>
        <translation>Avaa vastaanotetut tiedostot</translation>
    </message>
    <message id="desktopNotifyReceived">
        <source>Files received</source>
        <translation>Tiedostot vastaanotettu</translation>
    </message>
    <message id="desktopNotifyFileCount">
        <source>Files: %s</source>
        <translation>Tiedostot: %s</translation>
    </message>
    <message id="desktopNotifyFailed">
        <source>A transfer failed</source>
        <translation>Siirto epäonnistui</translation>
    </message>
    <message id="hostSettingsSectionDesktop">
        <source>Desktop</source>
        <translation>Työpöytä</translation>
    </message>
    <message id="hostSettingsKeepRunning">
        <source>Keep Zelvo running when the window is closed</source>
        <translation>Pidä Zelvo käynnissä, kun ikkuna suljetaan</translation>
    </message>
    <message id="hostSettingsNoTray">
        <source>This desktop has no tray, so closing the window quits Zelvo.</source>
        <translation>Tällä työpöydällä ei ole ilmoitusaluetta, joten ikkunan sulkeminen lopettaa Zelvon.</translation>
    </message>
    <message id="hostSettingsStartAtLogin">
        <source>Start Zelvo when I log in</source>
        <translation>Käynnistä Zelvo kirjautuessani</translation>
    </message>
    <message id="hostSettingsNotifications">
        <source>Show desktop notifications</source>
        <translation>Näytä työpöytäilmoitukset</translation>
    </message>
</context>
</TS>
