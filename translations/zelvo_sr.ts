<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr" sourcelanguage="en">
<context>
    <name></name>
    <message id="commonAppName">
        <source>Zelvo</source>
        <translation>Zelvo</translation>
    </message>
    <message id="connectedDragFiles">
        <source>Drag and drop files here to send.</source>
        <translation>Превуците и отпустите датотеке овде да бисте их послали.</translation>
    </message>
    <message id="connectedFiles">
        <source>Files</source>
        <translation>Датотеке</translation>
    </message>
    <message id="connectedHistory">
        <source>History</source>
        <translation>Историја</translation>
    </message>
    <message id="connectedPictures">
        <source>Pictures</source>
        <translation>Слике</translation>
    </message>
    <message id="connectedSendToPhone">
        <source>Send to phone</source>
        <translation>Пошаљи на телефон</translation>
    </message>
    <message id="dialogAccept">
        <source>Accept</source>
        <translation>Прихвати</translation>
    </message>
    <message id="dialogAcceptThisDevice">
        <source>Set it as a trusted device, no need to remind me again.</source>
        <translation>Постави као поуздан уређај и не питај ме поново.</translation>
    </message>
    <message id="dialogAppUpgradePrompt">
        <source>A new version of %s is available, Upgrade now? (Installation will be proceed at next run if click cancel)</source>
        <translation>Доступна је нова верзија апликације %s. Желите ли да је ажурирате сада? (Ако кликнете на „Откажи“, биће инсталирана при следећем покретању.)</translation>
    </message>
    <message id="dialogAppUpgradeTitle">
        <source>Upgrade %s</source>
        <translation>Ажурирање апликације %s</translation>
    </message>
    <message id="dialogCancel">
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
    <message id="dialogDecline">
        <source>Decline</source>
        <translation>Одбиј</translation>
    </message>
    <message id="dialogOK">
        <source>OK</source>
        <translation>У реду</translation>
    </message>
    <message id="dialogExitPrompt">
        <source>Do you want to disconnect and exit?</source>
        <translation>Желите ли да прекинете везу и изађете?</translation>
    </message>
    <message id="dialogExitPromptPC">
        <source>Disconnect from %s?</source>
        <translation>Прекинути везу са уређајем %s?</translation>
    </message>
    <message id="dialogHistoryReceiveTitle">
        <source>Receive from %s, Time: %s</source>
        <translation>Примљено од: %s, време: %s</translation>
    </message>
    <message id="dialogHistorySendTitle">
        <source>Send to %s, Time: %s</source>
        <translation>Послато на: %s, време: %s</translation>
    </message>
    <message id="dialogPeerRequestMessage">
        <source>Would you accept %s's connection request?</source>
        <translation>Прихватити захтев за повезивање уређаја %s?</translation>
    </message>
    <message id="myPhonePageOtherFoundDevices">
        <source>Other found devices:</source>
        <translation>Остали пронађени уређаји:</translation>
    </message>
    <message id="scanPCBack">
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message id="scanPCCancel_Zip_Send">
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
    <message id="scanPCClick_To_Open_NCPA">
        <source>Click here to open 'Network Connection</source>
        <translation>Кликните овде да бисте отворили „Мрежне везе“</translation>
    </message>
    <message id="scanPCConnPC">
        <source>Connect to PC</source>
        <translation>Повежи са рачунаром</translation>
    </message>
    <message id="scanPCConnecting_Text">
        <source>Connecting to %s</source>
        <translation>Повезивање са уређајем %s</translation>
    </message>
    <message id="scanPCGet_Mobile">
        <source>Get Mobile Client</source>
        <translation>Преузми мобилну апликацију</translation>
    </message>
    <message id="scanPCGuide_Content1">
        <source>Any file format can be shared</source>
        <translation>Делите датотеке било ког формата</translation>
    </message>
    <message id="scanPCGuide_Content2">
        <source>Remote View · PPT Control · Backup · Play To</source>
        <translation>Даљински приказ · Управљање PPT-ом · Резервна копија · Пусти на</translation>
    </message>
    <message id="scanPCGuide_Skip">
        <source>Skip</source>
        <translation>Прескочи</translation>
    </message>
    <message id="scanPCGuide_Start">
        <source>Try now</source>
        <translation>Испробај одмах</translation>
    </message>
    <message id="scanPCGuide_Title1">
        <source>TRANSFER FILES VIA ZELVO</source>
        <translation>ПРЕНОСИТЕ ДАТОТЕКЕ ПОМОЋУ ZELVO</translation>
    </message>
    <message id="scanPCGuide_Title2">
        <source>MORE FEATURES PROVIDED</source>
        <translation>ЈОШ ВИШЕ ФУНКЦИЈА</translation>
    </message>
    <message id="scanPCGuide_Title3">
        <source>CROSS PLATFORM</source>
        <translation>НА СВИМ ПЛАТФОРМАМА</translation>
    </message>
    <message id="scanPCHotspot_Connect_Retry">
        <source>Time out, Please retry</source>
        <translation>Време је истекло. Покушајте поново.</translation>
    </message>
    <message id="scanPCHotspot_Name">
        <source>Hotspot name:</source>
        <translation>Назив хотспота:</translation>
    </message>
    <message id="scanPCHotspot_PassWord">
        <source>Password:</source>
        <translation>Лозинка:</translation>
    </message>
    <message id="scanPCInput_hotspot">
        <source>Enter hotspot password :</source>
        <translation>Унесите лозинку хотспота:</translation>
    </message>
    <message id="scanPCOk">
        <source>OK</source>
        <translation>У реду</translation>
    </message>
    <message id="scanPCRetry">
        <source>Retry</source>
        <translation>Покушај поново</translation>
    </message>
    <message id="scanPCRev_File">
        <source>File received</source>
        <translation>Датотека је примљена</translation>
    </message>
    <message id="scanPCSearch_Hotspot">
        <source>Search Hotspot of Mobile</source>
        <translation>Потражи хотспот телефона</translation>
    </message>
    <message id="scanPCSearched_Devices">
        <source>Searched Devices</source>
        <translation>Пронађени уређаји</translation>
    </message>
    <message id="scanPCShow_QR">
        <source>Show QR Code</source>
        <translation>Прикажи QR кôд</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Rea1">
        <source>Reason 1: WLAN is disabled</source>
        <translation>Разлог 1: WLAN је онемогућен</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Rea2">
        <source>Reason 2: This PC have no 'wireless network card</source>
        <translation>Разлог 2: овај рачунар нема бежичну мрежну картицу</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol">
        <source>Solution: </source>
        <translation>Решење: </translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol_1">
        <source>Right click the disabled WLAN and choose to enable it. Restart Zelvo for PC and retry.</source>
        <translation>Кликните десним тастером миша на онемогућени WLAN и изаберите да га омогућите. Поново покрените Zelvo за PC и покушајте поново.</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol_2">
        <source>Please make sure your phone and PC are in the same network.</source>
        <translation>Проверите да ли су телефон и рачунар на истој мрежи.</translation>
    </message>
    <message id="scanPCTipsPackage">
        <source>Files packaged, connect to transfer ...</source>
        <translation>Датотеке су спремне, повежите се да бисте их пренели...</translation>
    </message>
    <message id="scanPCTips_ConnPC2">
        <source>1. Open Zelvo on another PC</source>
        <translation>1. Отворите Zelvo на другом рачунару</translation>
    </message>
    <message id="scanPCTips_ConnPC3">
        <source>2. Click the searched avatar to connect</source>
        <translation>2. Кликните на пронађени аватар да бисте се повезали</translation>
    </message>
    <message id="scanPCTips_ConnPC4">
        <source>Requirement : Both PCs are either in the same LAN ( including WiFi ) or hotspot created by another PC.</source>
        <translation>Услов: оба рачунара су на истој локалној мрежи (укључујући Wi-Fi) или на хотспоту који је направио други рачунар.</translation>
    </message>
    <message id="scanPCTips_Find2">
        <source>Find the password in main page on another PC</source>
        <translation>Лозинка се налази на главној страници другог рачунара</translation>
    </message>
    <message id="scanPCTips_Hotspot1">
        <source>Open [ Connect to PC ] on another device</source>
        <translation>На другом уређају отворите [ Повежи са рачунаром ]</translation>
    </message>
    <message id="scanPCTips_Hotspot_waiting">
        <source>Waiting to be connected …</source>
        <translation>Чека се повезивање…</translation>
    </message>
    <message id="scanPCTips_Initialization_failed">
        <source>Initialization failed</source>
        <translation>Иницијализација није успела</translation>
    </message>
    <message id="scanPCTips_Initializing">
        <source>Initializing ...</source>
        <translation>Иницијализација...</translation>
    </message>
    <message id="scanPCTips_Scan1">
        <source>Scan QR Code to Connect</source>
        <translation>Скенирајте QR кôд да бисте се повезали</translation>
    </message>
    <message id="scanPCTips_Scan2">
        <source>1. Tap [ Scan QR Code ] in [ Connect to PC ] on mobile</source>
        <translation>1. На телефону у одељку [ Повежи са рачунаром ] додирните [ Скенирај QR кôд ]</translation>
    </message>
    <message id="scanPCTips_Scan3">
        <source>2. Align QR code within frame on phone to scan</source>
        <translation>2. Поставите QR кôд унутар оквира на телефону да бисте га скенирали</translation>
    </message>
    <message id="scanPCTips_Search1">
        <source>Search Hotspot of Mobile</source>
        <translation>Потражи хотспот телефона</translation>
    </message>
    <message id="scanPCTips_Search2">
        <source>1. Tap [ PC Search Mobile ] in [ Connect to PC ] on mobile and wait</source>
        <translation>1. На телефону у одељку [ Повежи са рачунаром ] додирните [ Рачунар тражи телефон ] и сачекајте</translation>
    </message>
    <message id="scanPCTips_hotspot_not_sup">
        <source>Hotspot creation not supported</source>
        <translation>Прављење хотспота није подржано</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips1">
        <source>For iOS or WP device, before scanning please:</source>
        <translation>За iOS или WP уређаје, пре скенирања:</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips2">
        <source>Join the same network with PC</source>
        <translation>Повежите се на исту мрежу као рачунар</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips3">
        <source>Or join the hotspot created by PC :</source>
        <translation>Или се повежите на хотспот рачунара:</translation>
    </message>
    <message id="settingDisconnect">
        <source>Disconnect</source>
        <translation>Прекини везу</translation>
    </message>
    <message id="STRID_MENU_OPEN">
        <source>Open</source>
        <translation>Отвори</translation>
    </message>
    <message id="STRID_MENU_OPENLOCATION">
        <source>Show in folder</source>
        <translation>Прикажи у фасцикли</translation>
    </message>
    <message id="STRID_MENU_DELETE">
        <source>Delete</source>
        <translation>Избриши</translation>
    </message>
    <message id="hostMenu">
        <source>Menu</source>
        <translation>Мени</translation>
    </message>
    <message id="hostMenuSettings">
        <source>Settings</source>
        <translation>Подешавања</translation>
    </message>
    <message id="hostMenuConnectPC">
        <source>Connect to PC</source>
        <translation>Повежи са рачунаром</translation>
    </message>
    <message id="hostMenuCheckUpdates">
        <source>Check for updates</source>
        <translation>Провери ажурирања</translation>
    </message>
    <message id="hostMenuFeedback">
        <source>Feedback</source>
        <translation>Повратне информације</translation>
    </message>
    <message id="hostMenuAbout">
        <source>About</source>
        <translation>О апликацији</translation>
    </message>
    <message id="hostMenuQuit">
        <source>Quit</source>
        <translation>Изађи</translation>
    </message>
    <message id="hostSettingsTitle">
        <source>Settings</source>
        <translation>Подешавања</translation>
    </message>
    <message id="hostSettingsUserName">
        <source>User name</source>
        <translation>Корисничко име</translation>
    </message>
    <message id="hostSettingsAvatar">
        <source>Avatar</source>
        <translation>Аватар</translation>
    </message>
    <message id="hostSettingsLanguage">
        <source>Language</source>
        <translation>Језик</translation>
    </message>
    <message id="hostSettingsLanguageSystem">
        <source>System default</source>
        <translation>Подразумевано у систему</translation>
    </message>
    <message id="hostSettingsReceiveFolder">
        <source>Receive folder</source>
        <translation>Фасцикла за пријем</translation>
    </message>
    <message id="hostSettingsBrowse">
        <source>Browse…</source>
        <translation>Прегледај…</translation>
    </message>
    <message id="hostSettingsTrustedDevices">
        <source>Trusted devices</source>
        <translation>Поуздани уређаји</translation>
    </message>
    <message id="hostSettingsRemove">
        <source>Remove</source>
        <translation>Уклони</translation>
    </message>
    <message id="hostSettingsNoTrusted">
        <source>No trusted devices yet</source>
        <translation>Још нема поузданих уређаја</translation>
    </message>
    <message id="hostSettingsChooseFolder">
        <source>Choose the receive folder</source>
        <translation>Изаберите фасциклу за пријем</translation>
    </message>
    <message id="hostFeedbackTitle">
        <source>Feedback</source>
        <translation>Повратне информације</translation>
    </message>
    <message id="hostFeedbackText">
        <source>What went wrong, or what would you like?</source>
        <translation>Шта није у реду или шта бисте желели?</translation>
    </message>
    <message id="hostFeedbackEmail">
        <source>E-mail (optional)</source>
        <translation>Имејл (опционално)</translation>
    </message>
    <message id="hostFeedbackSend">
        <source>Send</source>
        <translation>Пошаљи</translation>
    </message>
    <message id="hostFeedbackThanks">
        <source>Thank you for your feedback.</source>
        <translation>Хвала на повратним информацијама.</translation>
    </message>
    <message id="hostAboutTitle">
        <source>About %s</source>
        <translation>О апликацији %s</translation>
    </message>
    <message id="hostAboutVersion">
        <source>Version %s</source>
        <translation>Верзија %s</translation>
    </message>
    <message id="hostAboutText">
        <source>Move files between this PC and phones or other PCs.</source>
        <translation>Преносите датотеке између овог рачунара и телефона или других рачунара.</translation>
    </message>
    <message id="hostFileDialogTitle">
        <source>Choose files to send</source>
        <translation>Изаберите датотеке за слање</translation>
    </message>
    <message id="hostAllFiles">
        <source>All Files</source>
        <translation>Све датотеке</translation>
    </message>
    <message id="hostMinimize">
        <source>Minimize</source>
        <translation>Умањи</translation>
    </message>
    <message id="hostClose">
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message id="hostInputHint">
        <source>Enter text</source>
        <translation>Унесите текст</translation>
    </message>
    <message id="hostAlreadyRunning">
        <source>%s is already running.</source>
        <translation>Апликација %s је већ покренута.</translation>
    </message>
    <message id="hotspotOff">
        <source>Off</source>
        <translation>Искључен</translation>
    </message>
    <message id="hotspotOffOnNetwork">
        <source>Off while the Wi-Fi is on “%s”</source>
        <translation>Искључен док је Wi-Fi повезан са „%s“</translation>
    </message>
    <message id="hotspotStart">
        <source>Start</source>
        <translation>Покрени</translation>
    </message>
    <message id="hotspotStartButton">
        <source>Start hotspot</source>
        <translation>Покрени хотспот</translation>
    </message>
    <message id="hotspotLeaveNetworkPrompt">
        <source>Starting the hotspot takes this PC off the Wi-Fi network “%s” until the hotspot stops. Start it now?</source>
        <translation>Покретањем хотспота овај рачунар ће се одвојити од Wi-Fi мреже „%s“ док се хотспот не заустави. Покренути га сада?</translation>
    </message>
    <message id="hostSettingsSectionYou">
        <source>You</source>
        <translation>Профил</translation>
    </message>
    <message id="hostSettingsSectionReceiving">
        <source>Receiving</source>
        <translation>Пријем</translation>
    </message>
    <message id="hostSettingsSectionPrivacy">
        <source>Privacy</source>
        <translation>Приватност</translation>
    </message>
    <message id="hostSettingsStatistics">
        <source>Send anonymous usage statistics</source>
        <translation>Шаљи анонимну статистику коришћења</translation>
    </message>
    <message id="hostSettingsStatisticsNote">
        <source>Counts of connections and transfers go to the maker of Zelvo. Turning this off deletes what was collected.</source>
        <translation>Број веза и преноса шаље се произвођачу апликације Zelvo. Искључивањем се брише оно што је прикупљено.</translation>
    </message>
    <message id="hostFeedbackWhere">
        <source>Your text and e-mail address go to the maker of Zelvo with the usage statistics.</source>
        <translation>Ваш текст и имејл адреса шаљу се произвођачу апликације Zelvo заједно са статистиком коришћења.</translation>
    </message>
    <message id="hostFeedbackOff">
        <source>Feedback travels with the usage statistics, which are off or not set up, so Zelvo cannot send it. Copy your text and reach the maker through their website:</source>
        <translation>Повратне информације шаљу се са статистиком коришћења, која је искључена или није подешена, па их Zelvo не може послати. Копирајте текст и обратите се произвођачу преко његовог веб-сајта:</translation>
    </message>
    <message id="hostFeedbackOpenWebsite">
        <source>Open website</source>
        <translation>Отвори веб-сајт</translation>
    </message>
    <message id="hostFeedbackCopy">
        <source>Copy text</source>
        <translation>Копирај текст</translation>
    </message>
    <message id="scanPCConnect_By_Address">
        <source>Connect by address</source>
        <translation>Повежи се преко адресе</translation>
    </message>
    <message id="scanPCAddress_Prompt">
        <source>Enter the IPv4 address of the other device, for example 192.168.1.20. Add a colon and the port if it does not use 55283.</source>
        <translation>Унесите IPv4 адресу другог уређаја, на пример 192.168.1.20. Додајте двотачку и порт ако не користи 55283.</translation>
    </message>
    <message id="scanPCAddress_Invalid">
        <source>This is not an address Zelvo can connect to. Type four numbers from 0 to 255 separated by dots, for example 192.168.1.20.</source>
        <translation>Zelvo не може да се повеже са овом адресом. Унесите четири броја од 0 до 255 одвојена тачкама, на пример 192.168.1.20.</translation>
    </message>
    <message id="scanPCAddress_Bad_Port">
        <source>The port must be a number from 1 to 65535.</source>
        <translation>Порт мора бити број од 1 до 65535.</translation>
    </message>
    <message id="scanPCAddress_Connect">
        <source>Connect</source>
        <translation>Повежи</translation>
    </message>
    <message id="hotspotOffSharing">
        <source>Off until you allow it to share this PC's connection</source>
        <translation>Искључен док не дозволите дељење везе овог рачунара</translation>
    </message>
    <message id="hotspotSharingPrompt">
        <source>Phones and computers that join this PC's hotspot can also reach the networks this PC is on, and the internet through it. Anyone who knows how Zelvo names its hotspots can work out the password. Start the hotspot anyway?</source>
        <translation>Телефони и рачунари који се повежу на хотспот овог рачунара могу да приступе и мрежама на које је овај рачунар повезан, као и интернету преко њега. Свако ко зна како Zelvo именује своје хотспотове може да открије лозинку. Ипак покренути хотспот?</translation>
    </message>
    <message id="desktopTrayReady">
        <source>Zelvo is ready</source>
        <translation>Zelvo је спреман</translation>
    </message>
    <message id="desktopTrayConnected">
        <source>Connected to %s</source>
        <translation>Повезано са %s</translation>
    </message>
    <message id="desktopTrayReceiving">
        <source>Receiving files: %s</source>
        <translation>Примање датотека: %s</translation>
    </message>
    <message id="desktopTrayOpen">
        <source>Open Zelvo</source>
        <translation>Отвори Zelvo</translation>
    </message>
    <message id="desktopTrayOpenReceived">
        <source>Open received files</source>
        <translation>Отвори примљене датотеке</translation>
    </message>
    <message id="desktopNotifyReceived">
        <source>Files received</source>
        <translation>Датотеке су примљене</translation>
    </message>
    <message id="desktopNotifyFileCount">
        <source>Files: %s</source>
        <translation>Датотеке: %s</translation>
    </message>
    <message id="desktopNotifyFailed">
        <source>A transfer failed</source>
        <translation>Пренос није успео</translation>
    </message>
    <message id="hostSettingsSectionDesktop">
        <source>Desktop</source>
        <translation>Радна површина</translation>
    </message>
    <message id="hostSettingsKeepRunning">
        <source>Keep Zelvo running when the window is closed</source>
        <translation>Нека Zelvo ради и када се прозор затвори</translation>
    </message>
    <message id="hostSettingsNoTray">
        <source>This desktop has no tray, so closing the window quits Zelvo.</source>
        <translation>Ова радна површина нема системску касету, па затварање прозора гаси Zelvo.</translation>
    </message>
    <message id="hostSettingsStartAtLogin">
        <source>Start Zelvo when I log in</source>
        <translation>Покрени Zelvo при пријави</translation>
    </message>
    <message id="hostSettingsNotifications">
        <source>Show desktop notifications</source>
        <translation>Прикажи обавештења на радној површини</translation>
    </message>
</context>
</TS>
