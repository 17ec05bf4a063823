<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt" sourcelanguage="en">
<context>
    <name></name>
    <message id="commonAppName">
        <source>Zelvo</source>
        <translation>Zelvo</translation>
    </message>
    <message id="connectedDragFiles">
        <source>Drag and drop files here to send.</source>
        <translation>Norėdami išsiųsti failus, nuvilkite juos čia.</translation>
    </message>
    <message id="connectedFiles">
        <source>Files</source>
        <translation>Failai</translation>
    </message>
    <message id="connectedHistory">
        <source>History</source>
        <translation>Istorija</translation>
    </message>
    <message id="connectedPictures">
        <source>Pictures</source>
        <translation>Paveikslėliai</translation>
    </message>
    <message id="connectedSendToPhone">
        <source>Send to phone</source>
        <translation>Siųsti į telefoną</translation>
    </message>
    <message id="dialogAccept">
        <source>Accept</source>
        <translation>Priimti</translation>
    </message>
    <message id="dialogAcceptThisDevice">
        <source>Set it as a trusted device, no need to remind me again.</source>
        <translation>Nustatyti kaip patikimą įrenginį ir daugiau neklausti.</translation>
    </message>
    <message id="dialogAppUpgradePrompt">
        <source>A new version of %s is available, Upgrade now? (Installation will be proceed at next run if click cancel)</source>
        <translation>Yra nauja %s versija. Atnaujinti dabar? (Jei spustelėsite „Atšaukti“, ji bus įdiegta kitą kartą paleidus programą.)</translation>
    </message>
    <message id="dialogAppUpgradeTitle">
        <source>Upgrade %s</source>
        <translation>Atnaujinti %s</translation>
    </message>
    <message id="dialogCancel">
        <source>Cancel</source>
        <translation>Atšaukti</translation>
    </message>
    <message id="dialogDecline">
        <source>Decline</source>
        <translation>Atmesti</translation>
    </message>
    <message id="dialogOK">
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
    <message id="dialogExitPrompt">
        <source>Do you want to disconnect and exit?</source>
        <translation>Ar norite atsijungti ir išeiti?</translation>
    </message>
    <message id="dialogExitPromptPC">
        <source>Disconnect from %s?</source>
        <translation>Atsijungti nuo %s?</translation>
    </message>
    <message id="dialogHistoryReceiveTitle">
        <source>Receive from %s, Time: %s</source>
        <translation>Gauta iš %s, laikas: %s</translation>
    </message>
    <message id="dialogHistorySendTitle">
        <source>Send to %s, Time: %s</source>
        <translation>Išsiųsta į %s, laikas: %s</translation>
    </message>
    <message id="dialogPeerRequestMessage">
        <source>Would you accept %s's connection request?</source>
        <translation>Ar priimti %s ryšio užklausą?</translation>
    </message>
    <message id="myPhonePageOtherFoundDevices">
        <source>Other found devices:</source>
        <translation>Kiti rasti įrenginiai:</translation>
    </message>
    <message id="scanPCBack">
        <source>Back</source>
        <translation>Atgal</translation>
    </message>
    <message id="scanPCCancel_Zip_Send">
        <source>Cancel</source>
        <translation>Atšaukti</translation>
    </message>
    <message id="scanPCClick_To_Open_NCPA">
        <source>Click here to open 'Network Connection</source>
        <translation>Spustelėkite čia, kad atvertumėte „Tinklo ryšiai“</translation>
    </message>
    <message id="scanPCConnPC">
        <source>Connect to PC</source>
        <translation>Prisijungti prie kompiuterio</translation>
    </message>
    <message id="scanPCConnecting_Text">
        <source>Connecting to %s</source>
        <translation>Jungiamasi prie %s</translation>
    </message>
    <message id="scanPCGet_Mobile">
        <source>Get Mobile Client</source>
        <translation>Gauti mobiliąją programėlę</translation>
    </message>
    <message id="scanPCGuide_Content1">
        <source>Any file format can be shared</source>
        <translation>Bendrinkite bet kokio formato failus</translation>
    </message>
    <message id="scanPCGuide_Content2">
        <source>Remote View · PPT Control · Backup · Play To</source>
        <translation>Nuotolinė peržiūra · PPT valdymas · Atsarginė kopija · Leisti įrenginyje</translation>
    </message>
    <message id="scanPCGuide_Skip">
        <source>Skip</source>
        <translation>Praleisti</translation>
    </message>
    <message id="scanPCGuide_Start">
        <source>Try now</source>
        <translation>Išbandyti dabar</translation>
    </message>
    <message id="scanPCGuide_Title1">
        <source>TRANSFER FILES VIA ZELVO</source>
        <translation>PERDUOKITE FAILUS SU ZELVO</translation>
    </message>
    <message id="scanPCGuide_Title2">
        <source>MORE FEATURES PROVIDED</source>
        <translation>DAR DAUGIAU FUNKCIJŲ</translation>
    </message>
    <message id="scanPCGuide_Title3">
        <source>CROSS PLATFORM</source>
        <translation>VISOSE PLATFORMOSE</translation>
    </message>
    <message id="scanPCHotspot_Connect_Retry">
        <source>Time out, Please retry</source>
        <translation>Baigėsi laikas. Bandykite dar kartą.</translation>
    </message>
    <message id="scanPCHotspot_Name">
        <source>Hotspot name:</source>
        <translation>Interneto prieigos taško pavadinimas:</translation>
    </message>
    <message id="scanPCHotspot_PassWord">
        <source>Password:</source>
        <translation>Slaptažodis:</translation>
    </message>
    <message id="scanPCInput_hotspot">
        <source>Enter hotspot password :</source>
        <translation>Įveskite interneto prieigos taško slaptažodį:</translation>
    </message>
    <message id="scanPCOk">
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
    <message id="scanPCRetry">
        <source>Retry</source>
        <translation>Bandyti dar kartą</translation>
    </message>
    <message id="scanPCRev_File">
        <source>File received</source>
        <translation>Failas gautas</translation>
    </message>
    <message id="scanPCSearch_Hotspot">
        <source>Search Hotspot of Mobile</source>
        <translation>Ieškoti telefono interneto prieigos taško</translation>
    </message>
    <message id="scanPCSearched_Devices">
        <source>Searched Devices</source>
        <translation>Rasti įrenginiai</translation>
    </message>
    <message id="scanPCShow_QR">
        <source>Show QR Code</source>
        <translation>Rodyti QR kodą</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Rea1">
        <source>Reason 1: WLAN is disabled</source>
        <translation>1 priežastis: WLAN išjungtas</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Rea2">
        <source>Reason 2: This PC have no 'wireless network card</source>
        <translation>2 priežastis: šiame kompiuteryje nėra belaidžio tinklo plokštės</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol">
        <source>Solution: </source>
        <translation>Sprendimas: </translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol_1">
        <source>Right click the disabled WLAN and choose to enable it. Restart Zelvo for PC and retry.</source>
        <translation>Dešiniuoju pelės mygtuku spustelėkite išjungtą WLAN ir pasirinkite jį įjungti. Iš naujo paleiskite „Zelvo“ kompiuteriui ir bandykite dar kartą.</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol_2">
        <source>Please make sure your phone and PC are in the same network.</source>
        <translation>Įsitikinkite, kad telefonas ir kompiuteris prijungti prie to paties tinklo.</translation>
    </message>
    <message id="scanPCTipsPackage">
        <source>Files packaged, connect to transfer ...</source>
        <translation>Failai paruošti, prisijunkite, kad juos perduotumėte...</translation>
    </message>
    <message id="scanPCTips_ConnPC2">
        <source>1. Open Zelvo on another PC</source>
        <translation>1. Atverkite „Zelvo“ kitame kompiuteryje</translation>
    </message>
    <message id="scanPCTips_ConnPC3">
        <source>2. Click the searched avatar to connect</source>
        <translation>2. Norėdami prisijungti, spustelėkite rastą avatarą</translation>
    </message>
    <message id="scanPCTips_ConnPC4">
        <source>Requirement : Both PCs are either in the same LAN ( including WiFi ) or hotspot created by another PC.</source>
        <translation>Reikalavimas: abu kompiuteriai turi būti tame pačiame vietiniame tinkle (įskaitant „Wi-Fi“) arba kito kompiuterio sukurtame interneto prieigos taške.</translation>
    </message>
    <message id="scanPCTips_Find2">
        <source>Find the password in main page on another PC</source>
        <translation>Slaptažodis rodomas kito kompiuterio pagrindiniame puslapyje</translation>
    </message>
    <message id="scanPCTips_Hotspot1">
        <source>Open [ Connect to PC ] on another device</source>
        <translation>Kitame įrenginyje atverkite [ Prisijungti prie kompiuterio ]</translation>
    </message>
    <message id="scanPCTips_Hotspot_waiting">
        <source>Waiting to be connected …</source>
        <translation>Laukiama prisijungimo…</translation>
    </message>
    <message id="scanPCTips_Initialization_failed">
        <source>Initialization failed</source>
        <translation>Inicijuoti nepavyko</translation>
    </message>
    <message id="scanPCTips_Initializing">
        <source>Initializing ...</source>
        <translation>Inicijuojama...</translation>
    </message>
    <message id="scanPCTips_Scan1">
        <source>Scan QR Code to Connect</source>
        <translation>Nuskaitykite QR kodą, kad prisijungtumėte</translation>
    </message>
    <message id="scanPCTips_Scan2">
        <source>1. Tap [ Scan QR Code ] in [ Connect to PC ] on mobile</source>
        <translation>1. Telefone skiltyje [ Prisijungti prie kompiuterio ] palieskite [ Nuskaityti QR kodą ]</translation>
    </message>
    <message id="scanPCTips_Scan3">
        <source>2. Align QR code within frame on phone to scan</source>
        <translation>2. Telefone sulygiuokite QR kodą rėmelyje, kad jį nuskaitytumėte</translation>
    </message>
    <message id="scanPCTips_Search1">
        <source>Search Hotspot of Mobile</source>
        <translation>Ieškoti telefono interneto prieigos taško</translation>
    </message>
    <message id="scanPCTips_Search2">
        <source>1. Tap [ PC Search Mobile ] in [ Connect to PC ] on mobile and wait</source>
        <translation>1. Telefone skiltyje [ Prisijungti prie kompiuterio ] palieskite [ Kompiuteris ieško telefono ] ir palaukite</translation>
    </message>
    <message id="scanPCTips_hotspot_not_sup">
        <source>Hotspot creation not supported</source>
        <translation>Interneto prieigos taško kūrimas nepalaikomas</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips1">
        <source>For iOS or WP device, before scanning please:</source>
        <translation>Jei naudojate „iOS“ ar WP įrenginį, prieš nuskaitydami:</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips2">
        <source>Join the same network with PC</source>
        <translation>Prisijunkite prie to paties tinklo kaip kompiuteris</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips3">
        <source>Or join the hotspot created by PC :</source>
        <translation>Arba prisijunkite prie kompiuterio sukurto interneto prieigos taško:</translation>
    </message>
    <message id="settingDisconnect">
        <source>Disconnect</source>
        <translation>Atsijungti</translation>
    </message>
    <message id="STRID_MENU_OPEN">
        <source>Open</source>
        <translation>Atverti</translation>
    </message>
    <message id="STRID_MENU_OPENLOCATION">
        <source>Show in folder</source>
        <translation>Rodyti aplanke</translation>
    </message>
    <message id="STRID_MENU_DELETE">
        <source>Delete</source>
        <translation>Ištrinti</translation>
    </message>
    <message id="hostMenu">
        <source>Menu</source>
        <translation>Meniu</translation>
    </message>
    <message id="hostMenuSettings">
        <source>Settings</source>
        <translation>Nustatymai</translation>
    </message>
    <message id="hostMenuConnectPC">
        <source>Connect to PC</source>
        <translation>Prisijungti prie kompiuterio</translation>
    </message>
    <message id="hostMenuCheckUpdates">
        <source>Check for updates</source>
        <translation>Ieškoti naujinių</translation>
    </message>
    <message id="hostMenuFeedback">
        <source>Feedback</source>
        <translation>Atsiliepimai</translation>
    </message>
    <message id="hostMenuAbout">
        <source>About</source>
        <translation>Apie</translation>
    </message>
    <message id="hostMenuQuit">
        <source>Quit</source>
        <translation>Išeiti</translation>
    </message>
    <message id="hostSettingsTitle">
        <source>Settings</source>
        <translation>Nustatymai</translation>
    </message>
    <message id="hostSettingsUserName">
        <source>User name</source>
        <translation>Naudotojo vardas</translation>
    </message>
    <message id="hostSettingsAvatar">
        <source>Avatar</source>
        <translation>Avataras</translation>
    </message>
    <message id="hostSettingsLanguage">
        <source>Language</source>
        <translation>Kalba</translation>
    </message>
    <message id="hostSettingsLanguageSystem">
        <source>System default</source>
        <translation>Sistemos numatytoji</translation>
    </message>
    <message id="hostSettingsReceiveFolder">
        <source>Receive folder</source>
        <translation>Gautų failų aplankas</translation>
    </message>
    <message id="hostSettingsBrowse">
        <source>Browse…</source>
        <translation>Naršyti…</translation>
    </message>
    <message id="hostSettingsTrustedDevices">
        <source>Trusted devices</source>
        <translation>Patikimi įrenginiai</translation>
    </message>
    <message id="hostSettingsRemove">
        <source>Remove</source>
        <translation>Pašalinti</translation>
    </message>
    <message id="hostSettingsNoTrusted">
        <source>No trusted devices yet</source>
        <translation>Patikimų įrenginių dar nėra</translation>
    </message>
    <message id="hostSettingsChooseFolder">
        <source>Choose the receive folder</source>
        <translation>Pasirinkite gautų failų aplanką</translation>
    </message>
    <message id="hostFeedbackTitle">
        <source>Feedback</source>
        <translation>Atsiliepimai</translation>
    </message>
    <message id="hostFeedbackText">
        <source>What went wrong, or what would you like?</source>
        <translation>Kas nepavyko arba ko norėtumėte?</translation>
    </message>
    <message id="hostFeedbackEmail">
        <source>E-mail (optional)</source>
        <translation>El. paštas (neprivaloma)</translation>
    </message>
    <message id="hostFeedbackSend">
        <source>Send</source>
        <translation>Siųsti</translation>
    </message>
    <message id="hostFeedbackThanks">
        <source>Thank you for your feedback.</source>
        <translation>Dėkojame už atsiliepimą.</translation>
    </message>
    <message id="hostAboutTitle">
        <source>About %s</source>
        <translation>Apie %s</translation>
    </message>
    <message id="hostAboutVersion">
        <source>Version %s</source>
        <translation>Versija %s</translation>
    </message>
    <message id="hostAboutText">
        <source>Move files between this PC and phones or other PCs.</source>
        <translation>Perkelkite failus tarp šio kompiuterio ir telefonų ar kitų kompiuterių.</translation>
    </message>
    <message id="hostFileDialogTitle">
        <source>Choose files to send</source>
        <translation>Pasirinkite siunčiamus failus</translation>
    </message>
    <message id="hostAllFiles">
        <source>All Files</source>
        <translation>Visi failai</translation>
    </message>
    <message id="hostMinimize">
        <source>Minimize</source>
        <translation>Sumažinti</translation>
    </message>
    <message id="hostClose">
        <source>Close</source>
        <translation>Uždaryti</translation>
    </message>
    <message id="hostInputHint">
        <source>Enter text</source>
        <translation>Įveskite tekstą</translation>
    </message>
    <message id="hostAlreadyRunning">
        <source>%s is already running.</source>
        <translation>%s jau veikia.</translation>
    </message>
    <message id="hotspotOff">
        <source>Off</source>
        <translation>Išjungta</translation>
    </message>
    <message id="hotspotOffOnNetwork">
        <source>Off while the Wi-Fi is on “%s”</source>
        <translation>Išjungta, kol „Wi-Fi“ prijungtas prie „%s“</translation>
    </message>
    <message id="hotspotStart">
        <source>Start</source>
        <translation>Įjungti</translation>
    </message>
    <message id="hotspotStartButton">
        <source>Start hotspot</source>
        <translation>Įjungti interneto prieigos tašką</translation>
    </message>
    <message id="hotspotLeaveNetworkPrompt">
        <source>Starting the hotspot takes this PC off the Wi-Fi network “%s” until the hotspot stops. Start it now?</source>
        <translation>Įjungus interneto prieigos tašką, šis kompiuteris atsijungs nuo „Wi-Fi“ tinklo „%s“, kol prieigos taškas bus išjungtas. Įjungti dabar?</translation>
    </message>
    <message id="hostSettingsSectionYou">
        <source>You</source>
        <translation>Profilis</translation>
    </message>
    <message id="hostSettingsSectionReceiving">
        <source>Receiving</source>
        <translation>Gavimas</translation>
    </message>
    <message id="hostSettingsSectionPrivacy">
        <source>Privacy</source>
        <translation>Privatumas</translation>
    </message>
    <message id="hostSettingsStatistics">
        <source>Send anonymous usage statistics</source>
        <translation>Siųsti anoniminę naudojimo statistiką</translation>
    </message>
    <message id="hostSettingsStatisticsNote">
        <source>Counts of connections and transfers go to the maker of Zelvo. Turning this off deletes what was collected.</source>
        <translation>Ryšių ir perdavimų skaičius siunčiamas Zelvo kūrėjui. Išjungus ištrinama tai, kas surinkta.</translation>
    </message>
    <message id="hostFeedbackWhere">
        <source>Your text and e-mail address go to the maker of Zelvo with the usage statistics.</source>
        <translation>Jūsų tekstas ir el. pašto adresas siunčiami Zelvo kūrėjui kartu su naudojimo statistika.</translation>
    </message>
    <message id="hostFeedbackOff">
        <source>Feedback travels with the usage statistics, which are off or not set up, so Zelvo cannot send it. Copy your text and reach the maker through their website:</source>
        <translation>Atsiliepimai siunčiami kartu su naudojimo statistika, kuri išjungta arba nenustatyta, todėl Zelvo negali jų išsiųsti. Nukopijuokite tekstą ir susisiekite su kūrėju per jo svetainę:</translation>
    </message>
    <message id="hostFeedbackOpenWebsite">
        <source>Open website</source>
        <translation>Atidaryti svetainę</translation>
    </message>
    <message id="hostFeedbackCopy">
        <source>Copy text</source>
        <translation>Kopijuoti tekstą</translation>
    </message>
    <message id="scanPCConnect_By_Address">
        <source>Connect by address</source>
        <translation>Prisijungti pagal adresą</translation>
    </message>
    <message id="scanPCAddress_Prompt">
        <source>Enter the IPv4 address of the other device, for example 192.168.1.20. Add a colon and the port if it does not use 55283.</source>
        <translation>Įveskite kito įrenginio IPv4 adresą, pavyzdžiui, 192.168.1.20. Jei jis nenaudoja 55283 prievado, pridėkite dvitaškį ir prievadą.</translation>
    </message>
    <message id="scanPCAddress_Invalid">
        <source>This is not an address Zelvo can connect to. Type four numbers from 0 to 255 separated by dots, for example 192.168.1.20.</source>
        <translation>Zelvo negali prisijungti prie šio adreso. Įveskite keturis skaičius nuo 0 iki 255, atskirtus taškais, pavyzdžiui, 192.168.1.20.</translation>
    </message>
    <message id="scanPCAddress_Bad_Port">
        <source>The port must be a number from 1 to 65535.</source>
        <translation>Prievadas turi būti skaičius nuo 1 iki 65535.</translation>
    </message>
    <message id="scanPCAddress_Connect">
        <source>Connect</source>
        <translation>Prisijungti</translation>
    </message>
    <message id="hotspotOffSharing">
        <source>Off until you allow it to share this PC's connection</source>
        <translation>Išjungta, kol leisite bendrinti šio kompiuterio ryšį</translation>
    </message>
    <message id="hotspotSharingPrompt">
        <source>Phones and computers that join this PC's hotspot can also reach the networks this PC is on, and the internet through it. Anyone who knows how Zelvo names its hotspots can work out the password. Start the hotspot anyway?</source>
        <translation>Prie šio kompiuterio interneto prieigos taško prisijungę telefonai ir kompiuteriai taip pat pasiekia tinklus, prie kurių prijungtas šis kompiuteris, ir per jį – internetą. Kiekvienas, žinantis, kaip Zelvo pavadina savo prieigos taškus, gali atspėti slaptažodį. Vis tiek įjungti prieigos tašką?</translation>
    </message>
    <message id="desktopTrayReady">
        <source>Zelvo is ready</source>
        <translation>Zelvo paruošta</translation>
    </message>
    <message id="desktopTrayConnected">
        <source>Connected to %s</source>
        <translation>Prisijungta prie %s</translation>
    </message>
    <message id="desktopTrayReceiving">
        <source>Receiving files: %s</source>
        <translation>Gaunami failai: %s</translation>
    </message>
    <message id="desktopTrayOpen">
        <source>Open Zelvo</source>
        <translation>Atidaryti Zelvo</translation>
    </message>
    <message id="desktopTrayOpenReceived">
        <source>Open received files</source>
        <translation>Atidaryti gautus failus</translation>
    </message>
    <message id="desktopNotifyReceived">
        <source>Files received</source>
        <translation>Failai gauti</translation>
    </message>
    <message id="desktopNotifyFileCount">
        <source>Files: %s</source>
        <translation>Failai: %s</translation>
    </message>
    <message id="desktopNotifyFailed">
        <source>A transfer failed</source>
        <translation>Perdavimas nepavyko</translation>
    </message>
    <message id="hostSettingsSectionDesktop">
        <source>Desktop</source>
        <translation>Darbalaukis</translation>
    </message>
    <message id="hostSettingsKeepRunning">
        <source>Keep Zelvo running when the window is closed</source>
        <translation>Palikti Zelvo veikti uždarius langą</translation>
    </message>
    <message id="hostSettingsNoTray">
        <source>This desktop has no tray, so closing the window quits Zelvo.</source>
        <translation>Šiame darbalaukyje nėra sistemos dėklo, todėl uždarius langą Zelvo išsijungia.</translation>
    </message>
    <message id="hostSettingsStartAtLogin">
        <source>Start Zelvo when I log in</source>
        <translation>Paleisti Zelvo prisijungus</translation>
    </message>
    <message id="hostSettingsNotifications">
        <source>Show desktop notifications</source>
        <translation>Rodyti darbalaukio pranešimus</translation>
    </message>
</context>
</TS>
