<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg" sourcelanguage="en">
<context>
    <name></name>
    <message id="commonAppName">
        <source>Zelvo</source>
        <translation>Zelvo</translation>
    </message>
    <message id="connectedDragFiles">
        <source>Drag and drop files here to send.</source>
        <translation>Плъзнете и пуснете файлове тук, за да ги изпратите.</translation>
    </message>
    <message id="connectedFiles">
        <source>Files</source>
        <translation>Файлове</translation>
    </message>
    <message id="connectedHistory">
        <source>History</source>
        <translation>История</translation>
    </message>
    <message id="connectedPictures">
        <source>Pictures</source>
        <translation>Снимки</translation>
    </message>
    <message id="connectedSendToPhone">
        <source>Send to phone</source>
        <translation>Изпращане към телефона</translation>
    </message>
    <message id="dialogAccept">
        <source>Accept</source>
        <translation>Приемане</translation>
    </message>
    <message id="dialogAcceptThisDevice">
        <source>Set it as a trusted device, no need to remind me again.</source>
        <translation>Задаване като надеждно устройство, без повече да се пита.</translation>
    </message>
    <message id="dialogAppUpgradePrompt">
        <source>A new version of %s is available, Upgrade now? (Installation will be proceed at next run if click cancel)</source>
        <translation>Налична е нова версия на %s. Искате ли да актуализирате сега? (Ако щракнете върху „Отказ“, тя ще бъде инсталирана при следващото стартиране.)</translation>
    </message>
    <message id="dialogAppUpgradeTitle">
        <source>Upgrade %s</source>
        <translation>Актуализиране на %s</translation>
    </message>
    <message id="dialogCancel">
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message id="dialogDecline">
        <source>Decline</source>
        <translation>Отхвърляне</translation>
    </message>
    <message id="dialogOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="dialogExitPrompt">
        <source>Do you want to disconnect and exit?</source>
        <translation>Искате ли да прекъснете връзката и да излезете?</translation>
    </message>
    <message id="dialogExitPromptPC">
        <source>Disconnect from %s?</source>
        <translation>Прекъсване на връзката с %s?</translation>
    </message>
    <message id="dialogHistoryReceiveTitle">
        <source>Receive from %s, Time: %s</source>
        <translation>Получено от %s, час: %s</translation>
    </message>
    <message id="dialogHistorySendTitle">
        <source>Send to %s, Time: %s</source>
        <translation>Изпратено до %s, час: %s</translation>
    </message>
    <message id="dialogPeerRequestMessage">
        <source>Would you accept %s's connection request?</source>
        <translation>Приемате ли заявката за връзка от %s?</translation>
    </message>
    <message id="myPhonePageOtherFoundDevices">
        <source>Other found devices:</source>
        <translation>Други открити устройства:</translation>
    </message>
    <message id="scanPCBack">
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message id="scanPCCancel_Zip_Send">
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message id="scanPCClick_To_Open_NCPA">
        <source>Click here to open 'Network Connection</source>
        <translation>Щракнете тук, за да отворите „Мрежови връзки“</translation>
    </message>
    <message id="scanPCConnPC">
        <source>Connect to PC</source>
        <translation>Свързване с компютър</translation>
    </message>
    <message id="scanPCConnecting_Text">
        <source>Connecting to %s</source>
        <translation>Свързване с %s</translation>
    </message>
    <message id="scanPCGet_Mobile">
        <source>Get Mobile Client</source>
        <translation>Изтеглете мобилното приложение</translation>
    </message>
    <message id="scanPCGuide_Content1">
        <source>Any file format can be shared</source>
        <translation>Споделяйте файлове във всякакъв формат</translation>
    </message>
    <message id="scanPCGuide_Content2">
        <source>Remote View · PPT Control · Backup · Play To</source>
        <translation>Отдалечен преглед · Управление на PPT · Резервно копие · Възпроизвеждане на</translation>
    </message>
    <message id="scanPCGuide_Skip">
        <source>Skip</source>
        <translation>Пропускане</translation>
    </message>
    <message id="scanPCGuide_Start">
        <source>Try now</source>
        <translation>Опитайте сега</translation>
    </message>
    <message id="scanPCGuide_Title1">
        <source>TRANSFER FILES VIA ZELVO</source>
        <translation>ПРЕХВЪРЛЯЙТЕ ФАЙЛОВЕ СЪС ZELVO</translation>
    </message>
    <message id="scanPCGuide_Title2">
        <source>MORE FEATURES PROVIDED</source>
        <translation>ОЩЕ ПОВЕЧЕ ФУНКЦИИ</translation>
    </message>
    <message id="scanPCGuide_Title3">
        <source>CROSS PLATFORM</source>
        <translation>МЕЖДУПЛАТФОРМЕНО</translation>
    </message>
    <message id="scanPCHotspot_Connect_Retry">
        <source>Time out, Please retry</source>
        <translation>Времето за изчакване изтече. Опитайте отново.</translation>
    </message>
    <message id="scanPCHotspot_Name">
        <source>Hotspot name:</source>
        <translation>Име на точката за достъп:</translation>
    </message>
    <message id="scanPCHotspot_PassWord">
        <source>Password:</source>
        <translation>Парола:</translation>
    </message>
    <message id="scanPCInput_hotspot">
        <source>Enter hotspot password :</source>
        <translation>Въведете паролата на точката за достъп:</translation>
    </message>
    <message id="scanPCOk">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="scanPCRetry">
        <source>Retry</source>
        <translation>Нов опит</translation>
    </message>
    <message id="scanPCRev_File">
        <source>File received</source>
        <translation>Файлът е получен</translation>
    </message>
    <message id="scanPCSearch_Hotspot">
        <source>Search Hotspot of Mobile</source>
        <translation>Търсене на точката за достъп на телефона</translation>
    </message>
    <message id="scanPCSearched_Devices">
        <source>Searched Devices</source>
        <translation>Открити устройства</translation>
    </message>
    <message id="scanPCShow_QR">
        <source>Show QR Code</source>
        <translation>Показване на QR код</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Rea1">
        <source>Reason 1: WLAN is disabled</source>
        <translation>Причина 1: WLAN е изключена</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Rea2">
        <source>Reason 2: This PC have no 'wireless network card</source>
        <translation>Причина 2: този компютър няма безжична мрежова карта</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol">
        <source>Solution: </source>
        <translation>Решение: </translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol_1">
        <source>Right click the disabled WLAN and choose to enable it. Restart Zelvo for PC and retry.</source>
        <translation>Щракнете с десния бутон върху изключената WLAN и изберете да я включите. Рестартирайте Zelvo за компютър и опитайте отново.</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol_2">
        <source>Please make sure your phone and PC are in the same network.</source>
        <translation>Уверете се, че телефонът и компютърът са в една и съща мрежа.</translation>
    </message>
    <message id="scanPCTipsPackage">
        <source>Files packaged, connect to transfer ...</source>
        <translation>Файловете са подготвени, свържете се, за да ги прехвърлите...</translation>
    </message>
    <message id="scanPCTips_ConnPC2">
        <source>1. Open Zelvo on another PC</source>
        <translation>1. Отворете Zelvo на другия компютър</translation>
    </message>
    <message id="scanPCTips_ConnPC3">
        <source>2. Click the searched avatar to connect</source>
        <translation>2. Щракнете върху открития аватар, за да се свържете</translation>
    </message>
    <message id="scanPCTips_ConnPC4">
        <source>Requirement : Both PCs are either in the same LAN ( including WiFi ) or hotspot created by another PC.</source>
        <translation>Изискване: двата компютъра са в една и съща локална мрежа (включително Wi-Fi) или в точка за достъп, създадена от другия компютър.</translation>
    </message>
    <message id="scanPCTips_Find2">
        <source>Find the password in main page on another PC</source>
        <translation>Паролата е показана на главната страница на другия компютър</translation>
    </message>
    <message id="scanPCTips_Hotspot1">
        <source>Open [ Connect to PC ] on another device</source>
        <translation>Отворете [ Свързване с компютър ] на другото устройство</translation>
    </message>
    <message id="scanPCTips_Hotspot_waiting">
        <source>Waiting to be connected …</source>
        <translation>Изчакване на връзка…</translation>
    </message>
    <message id="scanPCTips_Initialization_failed">
        <source>Initialization failed</source>
        <translation>Инициализацията е неуспешна</translation>
    </message>
    <message id="scanPCTips_Initializing">
        <source>Initializing ...</source>
        <translation>Инициализиране...</translation>
    </message>
    <message id="scanPCTips_Scan1">
        <source>Scan QR Code to Connect</source>
        <translation>Сканирайте QR кода, за да се свържете</translation>
    </message>
    <message id="scanPCTips_Scan2">
        <source>1. Tap [ Scan QR Code ] in [ Connect to PC ] on mobile</source>
        <translation>1. На телефона докоснете [ Сканиране на QR код ] в [ Свързване с компютър ]</translation>
    </message>
    <message id="scanPCTips_Scan3">
        <source>2. Align QR code within frame on phone to scan</source>
        <translation>2. Поставете QR кода в рамката на телефона, за да го сканирате</translation>
    </message>
    <message id="scanPCTips_Search1">
        <source>Search Hotspot of Mobile</source>
        <translation>Търсене на точката за достъп на телефона</translation>
    </message>
    <message id="scanPCTips_Search2">
        <source>1. Tap [ PC Search Mobile ] in [ Connect to PC ] on mobile and wait</source>
        <translation>1. На телефона докоснете [ Компютърът търси телефона ] в [ Свързване с компютър ] и изчакайте</translation>
    </message>
    <message id="scanPCTips_hotspot_not_sup">
        <source>Hotspot creation not supported</source>
        <translation>Създаването на точка за достъп не се поддържа</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips1">
        <source>For iOS or WP device, before scanning please:</source>
        <translation>За устройства с iOS или WP преди сканиране:</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips2">
        <source>Join the same network with PC</source>
        <translation>Свържете се със същата мрежа като компютъра</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips3">
        <source>Or join the hotspot created by PC :</source>
        <translation>Или се свържете с точката за достъп на компютъра:</translation>
    </message>
    <message id="settingDisconnect">
        <source>Disconnect</source>
        <translation>Прекъсване на връзката</translation>
    </message>
    <message id="STRID_MENU_OPEN">
        <source>Open</source>
        <translation>Отваряне</translation>
    </message>
    <message id="STRID_MENU_OPENLOCATION">
        <source>Show in folder</source>
        <translation>Показване в папката</translation>
    </message>
    <message id="STRID_MENU_DELETE">
        <source>Delete</source>
        <translation>Изтриване</translation>
    </message>
    <message id="hostMenu">
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message id="hostMenuSettings">
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message id="hostMenuConnectPC">
        <source>Connect to PC</source>
        <translation>Свързване с компютър</translation>
    </message>
    <message id="hostMenuCheckUpdates">
        <source>Check for updates</source>
        <translation>Проверка за актуализации</translation>
    </message>
    <message id="hostMenuFeedback">
        <source>Feedback</source>
        <translation>Обратна връзка</translation>
    </message>
    <message id="hostMenuAbout">
        <source>About</source>
        <translation>Относно</translation>
    </message>
    <message id="hostMenuQuit">
        <source>Quit</source>
        <translation>Изход</translation>
    </message>
    <message id="hostSettingsTitle">
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message id="hostSettingsUserName">
        <source>User name</source>
        <translation>Потребителско име</translation>
    </message>
    <message id="hostSettingsAvatar">
        <source>Avatar</source>
        <translation>Аватар</translation>
    </message>
    <message id="hostSettingsLanguage">
        <source>Language</source>
        <translation>Език</translation>
    </message>
    <message id="hostSettingsLanguageSystem">
        <source>System default</source>
        <translation>По подразбиране за системата</translation>
    </message>
    <message id="hostSettingsReceiveFolder">
        <source>Receive folder</source>
        <translation>Папка за получени файлове</translation>
    </message>
    <message id="hostSettingsBrowse">
        <source>Browse…</source>
        <translation>Преглед…</translation>
    </message>
    <message id="hostSettingsTrustedDevices">
        <source>Trusted devices</source>
        <translation>Надеждни устройства</translation>
    </message>
    <message id="hostSettingsRemove">
        <source>Remove</source>
        <translation>Премахване</translation>
    </message>
    <message id="hostSettingsNoTrusted">
        <source>No trusted devices yet</source>
        <translation>Все още няма надеждни устройства</translation>
    </message>
    <message id="hostSettingsChooseFolder">
        <source>Choose the receive folder</source>
        <translation>Изберете папка за получени файлове</translation>
    </message>
    <message id="hostFeedbackTitle">
        <source>Feedback</source>
        <translation>Обратна връзка</translation>
    </message>
    <message id="hostFeedbackText">
        <source>What went wrong, or what would you like?</source>
        <translation>Какво се обърка или какво бихте искали?</translation>
    </message>
    <message id="hostFeedbackEmail">
        <source>E-mail (optional)</source>
        <translation>Имейл (по избор)</translation>
    </message>
    <message id="hostFeedbackSend">
        <source>Send</source>
        <translation>Изпращане</translation>
    </message>
    <message id="hostFeedbackThanks">
        <source>Thank you for your feedback.</source>
        <translation>Благодарим ви за обратната връзка.</translation>
    </message>
    <message id="hostAboutTitle">
        <source>About %s</source>
        <translation>Относно %s</translation>
    </message>
    <message id="hostAboutVersion">
        <source>Version %s</source>
        <translation>Версия %s</translation>
    </message>
    <message id="hostAboutText">
        <source>Move files between this PC and phones or other PCs.</source>
        <translation>Прехвърляйте файлове между този компютър и телефони или други компютри.</translation>
    </message>
    <message id="hostFileDialogTitle">
        <source>Choose files to send</source>
        <translation>Изберете файлове за изпращане</translation>
    </message>
    <message id="hostAllFiles">
        <source>All Files</source>
        <translation>Всички файлове</translation>
    </message>
    <message id="hostMinimize">
        <source>Minimize</source>
        <translation>Минимизиране</translation>
    </message>
    <message id="hostClose">
        <source>Close</source>
        <translation>Затваряне</translation>
    </message>
    <message id="hostInputHint">
        <source>Enter text</source>
        <translation>Въведете текст</translation>
    </message>
    <message id="hostAlreadyRunning">
        <source>%s is already running.</source>
        <translation>%s вече работи.</translation>
    </message>
    <message id="hotspotOff">
        <source>Off</source>
        <translation>Изключена</translation>
    </message>
    <message id="hotspotOffOnNetwork">
        <source>Off while the Wi-Fi is on “%s”</source>
        <translation>Изключена, докато Wi-Fi е свързан с „%s“</translation>
    </message>
    <message id="hotspotStart">
        <source>Start</source>
        <translation>Стартиране</translation>
    </message>
    <message id="hotspotStartButton">
        <source>Start hotspot</source>
        <translation>Стартиране на точката за достъп</translation>
    </message>
    <message id="hotspotLeaveNetworkPrompt">
        <source>Starting the hotspot takes this PC off the Wi-Fi network “%s” until the hotspot stops. Start it now?</source>
        <translation>Стартирането на точката за достъп ще изключи този компютър от Wi-Fi мрежата „%s“, докато точката за достъп не бъде спряна. Да се стартира ли сега?</translation>
    </message>
    <message id="hostSettingsSectionYou">
        <source>You</source>
        <translation>Профил</translation>
    </message>
    <message id="hostSettingsSectionReceiving">
        <source>Receiving</source>
        <translation>Получаване</translation>
    </message>
    <message id="hostSettingsSectionPrivacy">
        <source>Privacy</source>
        <translation>Поверителност</translation>
    </message>
    <message id="hostSettingsStatistics">
        <source>Send anonymous usage statistics</source>
        <translation>Изпращане на анонимна статистика за използването</translation>
    </message>
    <message id="hostSettingsStatisticsNote">
        <source>Counts of connections and transfers go to the maker of Zelvo. Turning this off deletes what was collected.</source>
        <translation>Броят на връзките и прехвърлянията се изпраща на производителя на Zelvo. Изключването изтрива събраното досега.</translation>
    </message>
    <message id="hostFeedbackWhere">
        <source>Your text and e-mail address go to the maker of Zelvo with the usage statistics.</source>
        <translation>Текстът и имейл адресът ви се изпращат на производителя на Zelvo заедно със статистиката за използването.</translation>
    </message>
    <message id="hostFeedbackOff">
        <source>Feedback travels with the usage statistics, which are off or not set up, so Zelvo cannot send it. Copy your text and reach the maker through their website:</source>
        <translation>Отзивите се изпращат със статистиката за използването, която е изключена или не е настроена, затова Zelvo не може да ги изпрати. Копирайте текста си и се свържете с производителя чрез уебсайта му:</translation>
    </message>
    <message id="hostFeedbackOpenWebsite">
        <source>Open website</source>
        <translation>Отваряне на уебсайта</translation>
    </message>
    <message id="hostFeedbackCopy">
        <source>Copy text</source>
        <translation>Копиране на текста</translation>
    </message>
    <message id="scanPCConnect_By_Address">
        <source>Connect by address</source>
        <translation>Свързване по адрес</translation>
    </message>
    <message id="scanPCAddress_Prompt">
        <source>Enter the IPv4 address of the other device, for example 192.168.1.20. Add a colon and the port if it does not use 55283.</source>
        <translation>Въведете IPv4 адреса на другото устройство, например 192.168.1.20. Добавете двоеточие и порта, ако то не използва 55283.</translation>
    </message>
    <message id="scanPCAddress_Invalid">
        <source>This is not an address Zelvo can connect to. Type four numbers from 0 to 255 separated by dots, for example 192.168.1.20.</source>
        <translation>Zelvo не може да се свърже с този адрес. Въведете четири числа от 0 до 255, разделени с точки, например 192.168.1.20.</translation>
    </message>
    <message id="scanPCAddress_Bad_Port">
        <source>The port must be a number from 1 to 65535.</source>
        <translation>Портът трябва да е число от 1 до 65535.</translation>
    </message>
    <message id="scanPCAddress_Connect">
        <source>Connect</source>
        <translation>Свързване</translation>
    </message>
    <message id="hotspotOffSharing">
        <source>Off until you allow it to share this PC's connection</source>
        <translation>Изключена, докато не разрешите споделяне на връзката на този компютър</translation>
    </message>
    <message id="hotspotSharingPrompt">
        <source>Phones and computers that join this PC's hotspot can also reach the networks this PC is on, and the internet through it. Anyone who knows how Zelvo names its hotspots can work out the password. Start the hotspot anyway?</source>
        <translation>Телефоните и компютрите, свързани към точката за достъп на този компютър, могат да достигнат и мрежите, към които е свързан той, както и интернет през него. Всеки, който знае как Zelvo именува точките си за достъп, може да отгатне паролата. Да се стартира ли точката за достъп въпреки това?</translation>
    </message>
    <message id="desktopTrayReady">
        <source>Zelvo is ready</source>
        <translation>Zelvo е готов</translation>
    </message>
    <message id="desktopTrayConnected">
        <source>Connected to %s</source>
        <translation>Свързан с %s</translation>
    </message>
    <message id="desktopTrayReceiving">
        <source>Receiving files: %s</source>
        <translation>Получаване на файлове: %s</translation>
    </message>
    <message id="desktopTrayOpen">
        <source>Open Zelvo</source>
        <translation>Отвори Zelvo</translation>
    </message>
    <message id="desktopTrayOpenReceived">
        <source>Open received files</source>
        <translation>Отвори получените файлове</translation>
    </message>
    <message id="desktopNotifyReceived">
        <source>Files received</source>
        <translation>Файловете са получени</translation>
    </message>
    <message id="desktopNotifyFileCount">
        <source>Files: %s</source>
        <translation>Файлове: %s</translation>
    </message>
    <message id="desktopNotifyFailed">
        <source>A transfer failed</source>
        <translation>Прехвърляне се провали</translation>
    </message>
    <message id="hostSettingsSectionDesktop">
        <source>Desktop</source>
        <translation>Работен плот</translation>
    </message>
    <message id="hostSettingsKeepRunning">
        <source>Keep Zelvo running when the window is closed</source>
        <translation>Zelvo да продължи да работи, когато прозорецът е затворен</translation>
    </message>
    <message id="hostSettingsNoTray">
        <source>This desktop has no tray, so closing the window quits Zelvo.</source>
        <translation>Този работен плот няма системна област, затова затварянето на прозореца спира Zelvo.</translation>
    </message>
    <message id="hostSettingsStartAtLogin">
        <source>Start Zelvo when I log in</source>
        <translation>Стартиране на Zelvo при влизане</translation>
    </message>
    <message id="hostSettingsNotifications">
        <source>Show desktop notifications</source>
        <translation>Показване на известия на работния плот</translation>
    </message>
</context>
</TS>
