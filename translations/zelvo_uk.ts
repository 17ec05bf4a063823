<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name></name>
    <message id="commonAppName">
        <source>Zelvo</source>
        <translation>Zelvo</translation>
    </message>
    <message id="connectedDragFiles">
        <source>Drag and drop files here to send.</source>
        <translation>Перетягніть сюди файли, щоб надіслати їх.</translation>
    </message>
    <message id="connectedFiles">
        <source>Files</source>
        <translation>Файли</translation>
    </message>
    <message id="connectedHistory">
        <source>History</source>
        <translation>Історія</translation>
    </message>
    <message id="connectedPictures">
        <source>Pictures</source>
        <translation>Зображення</translation>
    </message>
    <message id="connectedSendToPhone">
        <source>Send to phone</source>
        <translation>Надіслати на телефон</translation>
    </message>
    <message id="dialogAccept">
        <source>Accept</source>
        <translation>Прийняти</translation>
    </message>
    <message id="dialogAcceptThisDevice">
        <source>Set it as a trusted device, no need to remind me again.</source>
        <translation>Зробити довіреним пристроєм і більше не питати.</translation>
    </message>
    <message id="dialogAppUpgradePrompt">
        <source>A new version of %s is available, Upgrade now? (Installation will be proceed at next run if click cancel)</source>
        <translation>Доступна нова версія %s. Оновити зараз? (Якщо натиснути «Скасувати», оновлення буде встановлено під час наступного запуску.)</translation>
    </message>
    <message id="dialogAppUpgradeTitle">
        <source>Upgrade %s</source>
        <translation>Оновлення %s</translation>
    </message>
    <message id="dialogCancel">
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message id="dialogDecline">
        <source>Decline</source>
        <translation>Відхилити</translation>
    </message>
    <message id="dialogOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="dialogExitPrompt">
        <source>Do you want to disconnect and exit?</source>
        <translation>Від’єднатися та вийти?</translation>
    </message>
    <message id="dialogExitPromptPC">
        <source>Disconnect from %s?</source>
        <translation>Від’єднатися від %s?</translation>
    </message>
    <message id="dialogHistoryReceiveTitle">
        <source>Receive from %s, Time: %s</source>
        <translation>Отримано від %s, час: %s</translation>
    </message>
    <message id="dialogHistorySendTitle">
        <source>Send to %s, Time: %s</source>
        <translation>Надіслано на %s, час: %s</translation>
    </message>
    <message id="dialogPeerRequestMessage">
        <source>Would you accept %s's connection request?</source>
        <translation>Прийняти запит на з’єднання від %s?</translation>
    </message>
    <message id="myPhonePageOtherFoundDevices">
        <source>Other found devices:</source>
        <translation>Інші знайдені пристрої:</translation>
    </message>
    <message id="scanPCBack">
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message id="scanPCCancel_Zip_Send">
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message id="scanPCClick_To_Open_NCPA">
        <source>Click here to open 'Network Connection</source>
        <translation>Натисніть тут, щоб відкрити «Мережні підключення»</translation>
    </message>
    <message id="scanPCConnPC">
        <source>Connect to PC</source>
        <translation>Під’єднатися до ПК</translation>
    </message>
    <message id="scanPCConnecting_Text">
        <source>Connecting to %s</source>
        <translation>Під’єднання до %s</translation>
    </message>
    <message id="scanPCGet_Mobile">
        <source>Get Mobile Client</source>
        <translation>Завантажити мобільний застосунок</translation>
    </message>
    <message id="scanPCGuide_Content1">
        <source>Any file format can be shared</source>
        <translation>Діліться файлами будь-якого формату</translation>
    </message>
    <message id="scanPCGuide_Content2">
        <source>Remote View · PPT Control · Backup · Play To</source>
        <translation>Віддалений перегляд · Керування PPT · Резервне копіювання · Відтворити на</translation>
    </message>
    <message id="scanPCGuide_Skip">
        <source>Skip</source>
        <translation>Пропустити</translation>
    </message>
    <message id="scanPCGuide_Start">
        <source>Try now</source>
        <translation>Спробувати</translation>
    </message>
    <message id="scanPCGuide_Title1">
        <source>TRANSFER FILES VIA ZELVO</source>
        <translation>ПЕРЕДАВАЙТЕ ФАЙЛИ ЗА ДОПОМОГОЮ ZELVO</translation>
    </message>
    <message id="scanPCGuide_Title2">
        <source>MORE FEATURES PROVIDED</source>
        <translation>ЩЕ БІЛЬШЕ МОЖЛИВОСТЕЙ</translation>
    </message>
    <message id="scanPCGuide_Title3">
        <source>CROSS PLATFORM</source>
        <translation>КРОСПЛАТФОРМНІСТЬ</translation>
    </message>
    <message id="scanPCHotspot_Connect_Retry">
        <source>Time out, Please retry</source>
        <translation>Час очікування минув. Спробуйте ще раз.</translation>
    </message>
    <message id="scanPCHotspot_Name">
        <source>Hotspot name:</source>
        <translation>Назва точки доступу:</translation>
    </message>
    <message id="scanPCHotspot_PassWord">
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message id="scanPCInput_hotspot">
        <source>Enter hotspot password :</source>
        <translation>Введіть пароль точки доступу:</translation>
    </message>
    <message id="scanPCOk">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="scanPCRetry">
        <source>Retry</source>
        <translation>Повторити</translation>
    </message>
    <message id="scanPCRev_File">
        <source>File received</source>
        <translation>Файл отримано</translation>
    </message>
    <message id="scanPCSearch_Hotspot">
        <source>Search Hotspot of Mobile</source>
        <translation>Знайти точку доступу телефона</translation>
    </message>
    <message id="scanPCSearched_Devices">
        <source>Searched Devices</source>
        <translation>Знайдені пристрої</translation>
    </message>
    <message id="scanPCShow_QR">
        <source>Show QR Code</source>
        <translation>Показати QR-код</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Rea1">
        <source>Reason 1: WLAN is disabled</source>
        <translation>Причина 1: WLAN вимкнено</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Rea2">
        <source>Reason 2: This PC have no 'wireless network card</source>
        <translation>Причина 2: на цьому ПК немає бездротового мережевого адаптера</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol">
        <source>Solution: </source>
        <translation>Рішення: </translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol_1">
        <source>Right click the disabled WLAN and choose to enable it. Restart Zelvo for PC and retry.</source>
        <translation>Клацніть правою кнопкою миші вимкнену WLAN і виберіть «Увімкнути». Перезапустіть Zelvo для ПК і спробуйте ще раз.</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol_2">
        <source>Please make sure your phone and PC are in the same network.</source>
        <translation>Переконайтеся, що телефон і ПК під’єднано до однієї мережі.</translation>
    </message>
    <message id="scanPCTipsPackage">
        <source>Files packaged, connect to transfer ...</source>
        <translation>Файли підготовлено, під’єднайтеся, щоб передати їх...</translation>
    </message>
    <message id="scanPCTips_ConnPC2">
        <source>1. Open Zelvo on another PC</source>
        <translation>1. Відкрийте Zelvo на іншому ПК</translation>
    </message>
    <message id="scanPCTips_ConnPC3">
        <source>2. Click the searched avatar to connect</source>
        <translation>2. Натисніть знайдений аватар, щоб під’єднатися</translation>
    </message>
    <message id="scanPCTips_ConnPC4">
        <source>Requirement : Both PCs are either in the same LAN ( including WiFi ) or hotspot created by another PC.</source>
        <translation>Умова: обидва ПК мають бути в одній локальній мережі (зокрема Wi-Fi) або під’єднані до точки доступу, створеної іншим ПК.</translation>
    </message>
    <message id="scanPCTips_Find2">
        <source>Find the password in main page on another PC</source>
        <translation>Пароль указано на головній сторінці іншого ПК</translation>
    </message>
    <message id="scanPCTips_Hotspot1">
        <source>Open [ Connect to PC ] on another device</source>
        <translation>Відкрийте [ Під’єднатися до ПК ] на іншому пристрої</translation>
    </message>
    <message id="scanPCTips_Hotspot_waiting">
        <source>Waiting to be connected …</source>
        <translation>Очікування з’єднання…</translation>
    </message>
    <message id="scanPCTips_Initialization_failed">
        <source>Initialization failed</source>
        <translation>Помилка ініціалізації</translation>
    </message>
    <message id="scanPCTips_Initializing">
        <source>Initializing ...</source>
        <translation>Ініціалізація...</translation>
    </message>
    <message id="scanPCTips_Scan1">
        <source>Scan QR Code to Connect</source>
        <translation>Відскануйте QR-код, щоб під’єднатися</translation>
    </message>
    <message id="scanPCTips_Scan2">
        <source>1. Tap [ Scan QR Code ] in [ Connect to PC ] on mobile</source>
        <translation>1. На телефоні торкніться [ Сканувати QR-код ] у розділі [ Під’єднатися до ПК ]</translation>
    </message>
    <message id="scanPCTips_Scan3">
        <source>2. Align QR code within frame on phone to scan</source>
        <translation>2. Наведіть рамку на телефоні на QR-код, щоб відсканувати його</translation>
    </message>
    <message id="scanPCTips_Search1">
        <source>Search Hotspot of Mobile</source>
        <translation>Знайти точку доступу телефона</translation>
    </message>
    <message id="scanPCTips_Search2">
        <source>1. Tap [ PC Search Mobile ] in [ Connect to PC ] on mobile and wait</source>
        <translation>1. На телефоні торкніться [ ПК шукає телефон ] у розділі [ Під’єднатися до ПК ] і зачекайте</translation>
    </message>
    <message id="scanPCTips_hotspot_not_sup">
        <source>Hotspot creation not supported</source>
        <translation>Створення точки доступу не підтримується</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips1">
        <source>For iOS or WP device, before scanning please:</source>
        <translation>На пристроях iOS або WP перед скануванням:</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips2">
        <source>Join the same network with PC</source>
        <translation>Під’єднайтеся до тієї ж мережі, що й ПК</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips3">
        <source>Or join the hotspot created by PC :</source>
        <translation>Або під’єднайтеся до точки доступу, створеної ПК:</translation>
    </message>
    <message id="settingDisconnect">
        <source>Disconnect</source>
        <translation>Від’єднатися</translation>
    </message>
    <message id="STRID_MENU_OPEN">
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message id="STRID_MENU_OPENLOCATION">
        <source>Show in folder</source>
        <translation>Показати в теці</translation>
    </message>
    <message id="STRID_MENU_DELETE">
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message id="hostMenu">
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message id="hostMenuSettings">
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message id="hostMenuConnectPC">
        <source>Connect to PC</source>
        <translation>Під’єднатися до ПК</translation>
    </message>
    <message id="hostMenuCheckUpdates">
        <source>Check for updates</source>
        <translation>Перевірити оновлення</translation>
    </message>
    <message id="hostMenuFeedback">
        <source>Feedback</source>
        <translation>Відгук</translation>
    </message>
    <message id="hostMenuAbout">
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message id="hostMenuQuit">
        <source>Quit</source>
        <translation>Вийти</translation>
    </message>
    <message id="hostSettingsTitle">
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message id="hostSettingsUserName">
        <source>User name</source>
        <translation>Ім’я користувача</translation>
    </message>
    <message id="hostSettingsAvatar">
        <source>Avatar</source>
        <translation>Аватар</translation>
    </message>
    <message id="hostSettingsLanguage">
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message id="hostSettingsLanguageSystem">
        <source>System default</source>
        <translation>Як у системі</translation>
    </message>
    <message id="hostSettingsReceiveFolder">
        <source>Receive folder</source>
        <translation>Тека для отриманих файлів</translation>
    </message>
    <message id="hostSettingsBrowse">
        <source>Browse…</source>
        <translation>Огляд…</translation>
    </message>
    <message id="hostSettingsTrustedDevices">
        <source>Trusted devices</source>
        <translation>Довірені пристрої</translation>
    </message>
    <message id="hostSettingsRemove">
        <source>Remove</source>
        <translation>Вилучити</translation>
    </message>
    <message id="hostSettingsNoTrusted">
        <source>No trusted devices yet</source>
        <translation>Довірених пристроїв ще немає</translation>
    </message>
    <message id="hostSettingsChooseFolder">
        <source>Choose the receive folder</source>
        <translation>Виберіть теку для отриманих файлів</translation>
    </message>
    <message id="hostFeedbackTitle">
        <source>Feedback</source>
        <translation>Відгук</translation>
    </message>
    <message id="hostFeedbackText">
        <source>What went wrong, or what would you like?</source>
        <translation>Що пішло не так або чого б вам хотілося?</translation>
    </message>
    <message id="hostFeedbackEmail">
        <source>E-mail (optional)</source>
        <translation>Ел. пошта (необов’язково)</translation>
    </message>
    <message id="hostFeedbackSend">
        <source>Send</source>
        <translation>Надіслати</translation>
    </message>
    <message id="hostFeedbackThanks">
        <source>Thank you for your feedback.</source>
        <translation>Дякуємо за ваш відгук.</translation>
    </message>
    <message id="hostAboutTitle">
        <source>About %s</source>
        <translation>Про %s</translation>
    </message>
    <message id="hostAboutVersion">
        <source>Version %s</source>
        <translation>Версія %s</translation>
    </message>
    <message id="hostAboutText">
        <source>Move files between this PC and phones or other PCs.</source>
        <translation>Переміщуйте файли між цим ПК і телефонами або іншими ПК.</translation>
    </message>
    <message id="hostFileDialogTitle">
        <source>Choose files to send</source>
        <translation>Виберіть файли для надсилання</translation>
    </message>
    <message id="hostAllFiles">
        <source>All Files</source>
        <translation>Усі файли</translation>
    </message>
    <message id="hostMinimize">
        <source>Minimize</source>
        <translation>Згорнути</translation>
    </message>
    <message id="hostClose">
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message id="hostInputHint">
        <source>Enter text</source>
        <translation>Введіть текст</translation>
    </message>
    <message id="hostAlreadyRunning">
        <source>%s is already running.</source>
        <translation>%s уже запущено.</translation>
    </message>
    <message id="hotspotOff">
        <source>Off</source>
        <translation>Вимкнено</translation>
    </message>
    <message id="hotspotOffOnNetwork">
        <source>Off while the Wi-Fi is on “%s”</source>
        <translation>Вимкнено, доки Wi-Fi підключено до «%s»</translation>
    </message>
    <message id="hotspotStart">
        <source>Start</source>
        <translation>Запустити</translation>
    </message>
    <message id="hotspotStartButton">
        <source>Start hotspot</source>
        <translation>Запустити точку доступу</translation>
    </message>
    <message id="hotspotLeaveNetworkPrompt">
        <source>Starting the hotspot takes this PC off the Wi-Fi network “%s” until the hotspot stops. Start it now?</source>
        <translation>Після запуску точки доступу цей комп’ютер від’єднається від мережі Wi-Fi «%s», доки точку доступу не буде зупинено. Запустити зараз?</translation>
    </message>
    <message id="hostSettingsSectionYou">
        <source>You</source>
        <translation>Профіль</translation>
    </message>
    <message id="hostSettingsSectionReceiving">
        <source>Receiving</source>
        <translation>Отримання</translation>
    </message>
    <message id="hostSettingsSectionPrivacy">
        <source>Privacy</source>
        <translation>Конфіденційність</translation>
    </message>
    <message id="hostSettingsStatistics">
        <source>Send anonymous usage statistics</source>
        <translation>Надсилати анонімну статистику використання</translation>
    </message>
    <message id="hostSettingsStatisticsNote">
        <source>Counts of connections and transfers go to the maker of Zelvo. Turning this off deletes what was collected.</source>
        <translation>Кількість підключень і передавань надсилається розробнику Zelvo. Якщо вимкнути цей параметр, зібрані дані буде видалено.</translation>
    </message>
    <message id="hostFeedbackWhere">
        <source>Your text and e-mail address go to the maker of Zelvo with the usage statistics.</source>
        <translation>Ваш текст і адресу електронної пошти буде надіслано розробнику Zelvo разом зі статистикою використання.</translation>
    </message>
    <message id="hostFeedbackOff">
        <source>Feedback travels with the usage statistics, which are off or not set up, so Zelvo cannot send it. Copy your text and reach the maker through their website:</source>
        <translation>Відгуки надсилаються разом зі статистикою використання, яку вимкнено або не налаштовано, тому Zelvo не може їх надіслати. Скопіюйте текст і зв’яжіться з розробником через його вебсайт:</translation>
    </message>
    <message id="hostFeedbackOpenWebsite">
        <source>Open website</source>
        <translation>Відкрити вебсайт</translation>
    </message>
    <message id="hostFeedbackCopy">
        <source>Copy text</source>
        <translation>Копіювати текст</translation>
    </message>
    <message id="scanPCConnect_By_Address">
        <source>Connect by address</source>
        <translation>Підключитися за адресою</translation>
    </message>
    <message id="scanPCAddress_Prompt">
        <source>Enter the IPv4 address of the other device, for example 192.168.1.20. Add a colon and the port if it does not use 55283.</source>
        <translation>Введіть IPv4-адресу іншого пристрою, наприклад 192.168.1.20. Якщо він використовує не порт 55283, додайте двокрапку й номер порту.</translation>
    </message>
    <message id="scanPCAddress_Invalid">
        <source>This is not an address Zelvo can connect to. Type four numbers from 0 to 255 separated by dots, for example 192.168.1.20.</source>
        <translation>Zelvo не може підключитися до цієї адреси. Введіть чотири числа від 0 до 255, розділені крапками, наприклад 192.168.1.20.</translation>
    </message>
    <message id="scanPCAddress_Bad_Port">
        <source>The port must be a number from 1 to 65535.</source>
        <translation>Порт має бути числом від 1 до 65535.</translation>
    </message>
    <message id="scanPCAddress_Connect">
        <source>Connect</source>
        <translation>Підключитися</translation>
    </message>
    <message id="hotspotOffSharing">
        <source>Off until you allow it to share this PC's connection</source>
        <translation>Вимкнено, доки ви не дозволите спільний доступ до з’єднання цього комп’ютера</translation>
    </message>
    <message id="hotspotSharingPrompt">
        <source>Phones and computers that join this PC's hotspot can also reach the networks this PC is on, and the internet through it. Anyone who knows how Zelvo names its hotspots can work out the password. Start the hotspot anyway?</source>
        <translation>Телефони й комп’ютери, що приєднаються до точки доступу цього комп’ютера, матимуть доступ і до мереж, до яких він підключений, і через нього — до інтернету. Будь-хто, хто знає, як Zelvo називає свої точки доступу, може вгадати пароль. Усе одно запустити точку доступу?</translation>
    </message>
    <message id="desktopTrayReady">
        <source>Zelvo is ready</source>
        <translation>Zelvo готовий</translation>
    </message>
    <message id="desktopTrayConnected">
        <source>Connected to %s</source>
        <translation>Під'єднано до %s</translation>
    </message>
    <message id="desktopTrayReceiving">
        <source>Receiving files: %s</source>
        <translation>Отримання файлів: %s</translation>
    </message>
    <message id="desktopTrayOpen">
        <source>Open Zelvo</source>
        <translation>Відкрити Zelvo</translation>
    </message>
    <message id="desktopTrayOpenReceived">
        <source>Open received files</source>
        <translation>Відкрити отримані файли</translation>
    </message>
    <message id="desktopNotifyReceived">
        <source>Files received</source>
        <translation>Файли отримано</translation>
    </message>
    <message id="desktopNotifyFileCount">
        <source>Files: %s</source>
        <translation>Файли: %s</translation>
    </message>
    <message id="desktopNotifyFailed">
        <source>A transfer failed</source>
        <translation>Передавання не вдалося</translation>
    </message>
    <message id="hostSettingsSectionDesktop">
        <source>Desktop</source>
        <translation>Робочий стіл</translation>
    </message>
    <message id="hostSettingsKeepRunning">
        <source>Keep Zelvo running when the window is closed</source>
        <translation>Не закривати Zelvo після закриття вікна</translation>
    </message>
    <message id="hostSettingsNoTray">
        <source>This desktop has no tray, so closing the window quits Zelvo.</source>
        <translation>На цьому робочому столі немає системного лотка, тож закриття вікна завершує Zelvo.</translation>
    </message>
    <message id="hostSettingsStartAtLogin">
        <source>Start Zelvo when I log in</source>
        <translation>Запускати Zelvo під час входу в систему</translation>
    </message>
    <message id="hostSettingsNotifications">
        <source>Show desktop notifications</source>
        <translation>Показувати сповіщення на робочому столі</translation>
    </message>
</context>
</TS>
