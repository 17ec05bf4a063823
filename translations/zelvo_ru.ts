<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name></name>
    <message id="commonAppName">
        <source>Zelvo</source>
        <translation>Zelvo</translation>
    </message>
    <message id="connectedDragFiles">
        <source>Drag and drop files here to send.</source>
        <translation>Перетащите сюда файлы, чтобы отправить их.</translation>
    </message>
    <message id="connectedFiles">
        <source>Files</source>
        <translation>Файлы</translation>
    </message>
    <message id="connectedHistory">
        <source>History</source>
        <translation>История</translation>
    </message>
    <message id="connectedPictures">
        <source>Pictures</source>
        <translation>Изображения</translation>
    </message>
    <message id="connectedSendToPhone">
        <source>Send to phone</source>
        <translation>Отправить на телефон</translation>
    </message>
    <message id="dialogAccept">
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
    <message id="dialogAcceptThisDevice">
        <source>Set it as a trusted device, no need to remind me again.</source>
        <translation>Сделать доверенным устройством и больше не спрашивать.</translation>
    </message>
    <message id="dialogAppUpgradePrompt">
        <source>A new version of %s is available, Upgrade now? (Installation will be proceed at next run if click cancel)</source>
        <translation>Доступна новая версия %s. Обновить сейчас? (Если нажать «Отмена», обновление будет установлено при следующем запуске.)</translation>
    </message>
    <message id="dialogAppUpgradeTitle">
        <source>Upgrade %s</source>
        <translation>Обновление %s</translation>
    </message>
    <message id="dialogCancel">
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message id="dialogDecline">
        <source>Decline</source>
        <translation>Отклонить</translation>
    </message>
    <message id="dialogOK">
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message id="dialogExitPrompt">
        <source>Do you want to disconnect and exit?</source>
        <translation>Отключиться и выйти?</translation>
    </message>
    <message id="dialogExitPromptPC">
        <source>Disconnect from %s?</source>
        <translation>Отключиться от %s?</translation>
    </message>
    <message id="dialogHistoryReceiveTitle">
        <source>Receive from %s, Time: %s</source>
        <translation>Получено от %s, время: %s</translation>
    </message>
    <message id="dialogHistorySendTitle">
        <source>Send to %s, Time: %s</source>
        <translation>Отправлено на %s, время: %s</translation>
    </message>
    <message id="dialogPeerRequestMessage">
        <source>Would you accept %s's connection request?</source>
        <translation>Принять запрос на подключение от %s?</translation>
    </message>
    <message id="myPhonePageOtherFoundDevices">
        <source>Other found devices:</source>
        <translation>Другие найденные устройства:</translation>
    </message>
    <message id="scanPCBack">
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message id="scanPCCancel_Zip_Send">
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message id="scanPCClick_To_Open_NCPA">
        <source>Click here to open 'Network Connection</source>
        <translation>Нажмите здесь, чтобы открыть «Сетевые подключения»</translation>
    </message>
    <message id="scanPCConnPC">
        <source>Connect to PC</source>
        <translation>Подключиться к ПК</translation>
    </message>
    <message id="scanPCConnecting_Text">
        <source>Connecting to %s</source>
        <translation>Подключение к %s</translation>
    </message>
    <message id="scanPCGet_Mobile">
        <source>Get Mobile Client</source>
        <translation>Скачать мобильное приложение</translation>
    </message>
    <message id="scanPCGuide_Content1">
        <source>Any file format can be shared</source>
        <translation>Передавайте файлы любых форматов</translation>
    </message>
    <message id="scanPCGuide_Content2">
        <source>Remote View · PPT Control · Backup · Play To</source>
        <translation>Удалённый просмотр · Управление PPT · Резервное копирование · Воспроизвести на</translation>
    </message>
    <message id="scanPCGuide_Skip">
        <source>Skip</source>
        <translation>Пропустить</translation>
    </message>
    <message id="scanPCGuide_Start">
        <source>Try now</source>
        <translation>Попробовать</translation>
    </message>
    <message id="scanPCGuide_Title1">
        <source>TRANSFER FILES VIA ZELVO</source>
        <translation>ПЕРЕДАВАЙТЕ ФАЙЛЫ С ПОМОЩЬЮ ZELVO</translation>
    </message>
    <message id="scanPCGuide_Title2">
        <source>MORE FEATURES PROVIDED</source>
        <translation>ЕЩЁ БОЛЬШЕ ВОЗМОЖНОСТЕЙ</translation>
    </message>
    <message id="scanPCGuide_Title3">
        <source>CROSS PLATFORM</source>
        <translation>КРОССПЛАТФОРМЕННОСТЬ</translation>
    </message>
    <message id="scanPCHotspot_Connect_Retry">
        <source>Time out, Please retry</source>
        <translation>Время ожидания истекло. Повторите попытку.</translation>
    </message>
    <message id="scanPCHotspot_Name">
        <source>Hotspot name:</source>
        <translation>Имя точки доступа:</translation>
    </message>
    <message id="scanPCHotspot_PassWord">
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message id="scanPCInput_hotspot">
        <source>Enter hotspot password :</source>
        <translation>Введите пароль точки доступа:</translation>
    </message>
    <message id="scanPCOk">
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message id="scanPCRetry">
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message id="scanPCRev_File">
        <source>File received</source>
        <translation>Файл получен</translation>
    </message>
    <message id="scanPCSearch_Hotspot">
        <source>Search Hotspot of Mobile</source>
        <translation>Найти точку доступа телефона</translation>
    </message>
    <message id="scanPCSearched_Devices">
        <source>Searched Devices</source>
        <translation>Найденные устройства</translation>
    </message>
    <message id="scanPCShow_QR">
        <source>Show QR Code</source>
        <translation>Показать QR-код</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Rea1">
        <source>Reason 1: WLAN is disabled</source>
        <translation>Причина 1: WLAN отключена</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Rea2">
        <source>Reason 2: This PC have no 'wireless network card</source>
        <translation>Причина 2: на этом ПК нет беспроводного сетевого адаптера</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol">
        <source>Solution: </source>
        <translation>Решение: </translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol_1">
        <source>Right click the disabled WLAN and choose to enable it. Restart Zelvo for PC and retry.</source>
        <translation>Щёлкните правой кнопкой мыши по отключённой WLAN и выберите «Включить». Перезапустите Zelvo для ПК и повторите попытку.</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol_2">
        <source>Please make sure your phone and PC are in the same network.</source>
        <translation>Убедитесь, что телефон и ПК подключены к одной сети.</translation>
    </message>
    <message id="scanPCTipsPackage">
        <source>Files packaged, connect to transfer ...</source>
        <translation>Файлы подготовлены, подключитесь для передачи...</translation>
    </message>
    <message id="scanPCTips_ConnPC2">
        <source>1. Open Zelvo on another PC</source>
        <translation>1. Откройте Zelvo на другом ПК</translation>
    </message>
    <message id="scanPCTips_ConnPC3">
        <source>2. Click the searched avatar to connect</source>
        <translation>2. Нажмите на найденный аватар, чтобы подключиться</translation>
    </message>
    <message id="scanPCTips_ConnPC4">
        <source>Requirement : Both PCs are either in the same LAN ( including WiFi ) or hotspot created by another PC.</source>
        <translation>Условие: оба ПК находятся в одной локальной сети (включая Wi-Fi) или подключены к точке доступа, созданной другим ПК.</translation>
    </message>
    <message id="scanPCTips_Find2">
        <source>Find the password in main page on another PC</source>
        <translation>Пароль указан на главной странице другого ПК</translation>
    </message>
    <message id="scanPCTips_Hotspot1">
        <source>Open [ Connect to PC ] on another device</source>
        <translation>Откройте [ Подключиться к ПК ] на другом устройстве</translation>
    </message>
    <message id="scanPCTips_Hotspot_waiting">
        <source>Waiting to be connected …</source>
        <translation>Ожидание подключения…</translation>
    </message>
    <message id="scanPCTips_Initialization_failed">
        <source>Initialization failed</source>
        <translation>Ошибка инициализации</translation>
    </message>
    <message id="scanPCTips_Initializing">
        <source>Initializing ...</source>
        <translation>Инициализация...</translation>
    </message>
    <message id="scanPCTips_Scan1">
        <source>Scan QR Code to Connect</source>
        <translation>Отсканируйте QR-код для подключения</translation>
    </message>
    <message id="scanPCTips_Scan2">
        <source>1. Tap [ Scan QR Code ] in [ Connect to PC ] on mobile</source>
        <translation>1. На телефоне нажмите [ Сканировать QR-код ] в разделе [ Подключиться к ПК ]</translation>
    </message>
    <message id="scanPCTips_Scan3">
        <source>2. Align QR code within frame on phone to scan</source>
        <translation>2. Наведите рамку на телефоне на QR-код, чтобы отсканировать его</translation>
    </message>
    <message id="scanPCTips_Search1">
        <source>Search Hotspot of Mobile</source>
        <translation>Найти точку доступа телефона</translation>
    </message>
    <message id="scanPCTips_Search2">
        <source>1. Tap [ PC Search Mobile ] in [ Connect to PC ] on mobile and wait</source>
        <translation>1. На телефоне нажмите [ ПК ищет телефон ] в разделе [ Подключиться к ПК ] и подождите</translation>
    </message>
    <message id="scanPCTips_hotspot_not_sup">
        <source>Hotspot creation not supported</source>
        <translation>Создание точки доступа не поддерживается</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips1">
        <source>For iOS or WP device, before scanning please:</source>
        <translation>На устройствах iOS или WP перед сканированием:</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips2">
        <source>Join the same network with PC</source>
        <translation>Подключитесь к той же сети, что и ПК</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips3">
        <source>Or join the hotspot created by PC :</source>
        <translation>Или подключитесь к точке доступа, созданной ПК:</translation>
    </message>
    <message id="settingDisconnect">
        <source>Disconnect</source>
        <translation>Отключиться</translation>
    </message>
    <message id="STRID_MENU_OPEN">
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message id="STRID_MENU_OPENLOCATION">
        <source>Show in folder</source>
        <translation>Показать в папке</translation>
    </message>
    <message id="STRID_MENU_DELETE">
        <source>Delete</source>
        <translation>Удалить</translation>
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
        <translation>Подключиться к ПК</translation>
    </message>
    <message id="hostMenuCheckUpdates">
        <source>Check for updates</source>
        <translation>Проверить обновления</translation>
    </message>
    <message id="hostMenuFeedback">
        <source>Feedback</source>
        <translation>Обратная связь</translation>
    </message>
    <message id="hostMenuAbout">
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message id="hostMenuQuit">
        <source>Quit</source>
        <translation>Выйти</translation>
    </message>
    <message id="hostSettingsTitle">
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message id="hostSettingsUserName">
        <source>User name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message id="hostSettingsAvatar">
        <source>Avatar</source>
        <translation>Аватар</translation>
    </message>
    <message id="hostSettingsLanguage">
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message id="hostSettingsLanguageSystem">
        <source>System default</source>
        <translation>Как в системе</translation>
    </message>
    <message id="hostSettingsReceiveFolder">
        <source>Receive folder</source>
        <translation>Папка для полученных файлов</translation>
    </message>
    <message id="hostSettingsBrowse">
        <source>Browse…</source>
        <translation>Обзор…</translation>
    </message>
    <message id="hostSettingsTrustedDevices">
        <source>Trusted devices</source>
        <translation>Доверенные устройства</translation>
    </message>
    <message id="hostSettingsRemove">
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message id="hostSettingsNoTrusted">
        <source>No trusted devices yet</source>
        <translation>Доверенных устройств пока нет</translation>
    </message>
    <message id="hostSettingsChooseFolder">
        <source>Choose the receive folder</source>
        <translation>Выберите папку для полученных файлов</translation>
    </message>
    <message id="hostFeedbackTitle">
        <source>Feedback</source>
        <translation>Обратная связь</translation>
    </message>
    <message id="hostFeedbackText">
        <source>What went wrong, or what would you like?</source>
        <translation>Что пошло не так или чего бы вам хотелось?</translation>
    </message>
    <message id="hostFeedbackEmail">
        <source>E-mail (optional)</source>
        <translation>Эл. почта (необязательно)</translation>
    </message>
    <message id="hostFeedbackSend">
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
    <message id="hostFeedbackThanks">
        <source>Thank you for your feedback.</source>
        <translation>Спасибо за ваш отзыв.</translation>
    </message>
    <message id="hostAboutTitle">
        <source>About %s</source>
        <translation>О программе %s</translation>
    </message>
    <message id="hostAboutVersion">
        <source>Version %s</source>
        <translation>Версия %s</translation>
    </message>
    <message id="hostAboutText">
        <source>Move files between this PC and phones or other PCs.</source>
        <translation>Перемещайте файлы между этим ПК и телефонами или другими ПК.</translation>
    </message>
    <message id="hostFileDialogTitle">
        <source>Choose files to send</source>
        <translation>Выберите файлы для отправки</translation>
    </message>
    <message id="hostAllFiles">
        <source>All Files</source>
        <translation>Все файлы</translation>
    </message>
    <message id="hostMinimize">
        <source>Minimize</source>
        <translation>Свернуть</translation>
    </message>
    <message id="hostClose">
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message id="hostInputHint">
        <source>Enter text</source>
        <translation>Введите текст</translation>
    </message>
    <message id="hostAlreadyRunning">
        <source>%s is already running.</source>
        <translation>%s уже запущен.</translation>
    </message>
    <message id="hotspotOff">
        <source>Off</source>
        <translation>Выключена</translation>
    </message>
    <message id="hotspotOffOnNetwork">
        <source>Off while the Wi-Fi is on “%s”</source>
        <translation>Выключена, пока Wi-Fi подключён к «%s»</translation>
    </message>
    <message id="hotspotStart">
        <source>Start</source>
        <translation>Запустить</translation>
    </message>
    <message id="hotspotStartButton">
        <source>Start hotspot</source>
        <translation>Запустить точку доступа</translation>
    </message>
    <message id="hotspotLeaveNetworkPrompt">
        <source>Starting the hotspot takes this PC off the Wi-Fi network “%s” until the hotspot stops. Start it now?</source>
        <translation>При запуске точки доступа этот компьютер отключится от сети Wi-Fi «%s», пока точка доступа не будет остановлена. Запустить сейчас?</translation>
    </message>
    <message id="hostSettingsSectionYou">
        <source>You</source>
        <translation>Профиль</translation>
    </message>
    <message id="hostSettingsSectionReceiving">
        <source>Receiving</source>
        <translation>Получение</translation>
    </message>
    <message id="hostSettingsSectionPrivacy">
        <source>Privacy</source>
        <translation>Конфиденциальность</translation>
    </message>
    <message id="hostSettingsStatistics">
        <source>Send anonymous usage statistics</source>
        <translation>Отправлять анонимную статистику использования</translation>
    </message>
    <message id="hostSettingsStatisticsNote">
        <source>Counts of connections and transfers go to the maker of Zelvo. Turning this off deletes what was collected.</source>
        <translation>Число подключений и передач отправляется разработчику Zelvo. При отключении собранные данные удаляются.</translation>
    </message>
    <message id="hostFeedbackWhere">
        <source>Your text and e-mail address go to the maker of Zelvo with the usage statistics.</source>
        <translation>Ваш текст и адрес электронной почты отправляются разработчику Zelvo вместе со статистикой использования.</translation>
    </message>
    <message id="hostFeedbackOff">
        <source>Feedback travels with the usage statistics, which are off or not set up, so Zelvo cannot send it. Copy your text and reach the maker through their website:</source>
        <translation>Отзывы передаются вместе со статистикой использования, которая отключена или не настроена, поэтому Zelvo не может их отправить. Скопируйте текст и свяжитесь с разработчиком через его сайт:</translation>
    </message>
    <message id="hostFeedbackOpenWebsite">
        <source>Open website</source>
        <translation>Открыть сайт</translation>
    </message>
    <message id="hostFeedbackCopy">
        <source>Copy text</source>
        <translation>Копировать текст</translation>
    </message>
    <message id="scanPCConnect_By_Address">
        <source>Connect by address</source>
        <translation>Подключиться по адресу</translation>
    </message>
    <message id="scanPCAddress_Prompt">
        <source>Enter the IPv4 address of the other device, for example 192.168.1.20. Add a colon and the port if it does not use 55283.</source>
        <translation>Введите IPv4-адрес другого устройства, например 192.168.1.20. Если оно использует не порт 55283, добавьте двоеточие и номер порта.</translation>
    </message>
    <message id="scanPCAddress_Invalid">
        <source>This is not an address Zelvo can connect to. Type four numbers from 0 to 255 separated by dots, for example 192.168.1.20.</source>
        <translation>Zelvo не может подключиться к этому адресу. Введите четыре числа от 0 до 255 через точку, например 192.168.1.20.</translation>
    </message>
    <message id="scanPCAddress_Bad_Port">
        <source>The port must be a number from 1 to 65535.</source>
        <translation>Порт должен быть числом от 1 до 65535.</translation>
    </message>
    <message id="scanPCAddress_Connect">
        <source>Connect</source>
        <translation>Подключиться</translation>
    </message>
    <message id="hotspotOffSharing">
        <source>Off until you allow it to share this PC's connection</source>
        <translation>Выключена, пока вы не разрешите общий доступ к подключению этого компьютера</translation>
    </message>
    <message id="hotspotSharingPrompt">
        <source>Phones and computers that join this PC's hotspot can also reach the networks this PC is on, and the internet through it. Anyone who knows how Zelvo names its hotspots can work out the password. Start the hotspot anyway?</source>
        <translation>Телефоны и компьютеры, подключившиеся к точке доступа этого компьютера, получат доступ и к сетям, к которым он подключён, и через него — к интернету. Любой, кто знает, как Zelvo называет свои точки доступа, может вычислить пароль. Всё равно запустить точку доступа?</translation>
    </message>
    <message id="desktopTrayReady">
        <source>Zelvo is ready</source>
        <translation>Zelvo готов</translation>
    </message>
    <message id="desktopTrayConnected">
        <source>Connected to %s</source>
        <translation>Подключено к %s</translation>
    </message>
    <message id="desktopTrayReceiving">
        <source>Receiving files: %s</source>
        <translation>Получение файлов: %s</translation>
    </message>
    <message id="desktopTrayOpen">
        <source>Open Zelvo</source>
        <translation>Открыть Zelvo</translation>
    </message>
    <message id="desktopTrayOpenReceived">
        <source>Open received files</source>
        <translation>Открыть полученные файлы</translation>
    </message>
    <message id="desktopNotifyReceived">
        <source>Files received</source>
        <translation>Файлы получены</translation>
    </message>
    <message id="desktopNotifyFileCount">
        <source>Files: %s</source>
        <translation>Файлы: %s</translation>
    </message>
    <message id="desktopNotifyFailed">
        <source>A transfer failed</source>
        <translation>Передача не удалась</translation>
    </message>
    <message id="hostSettingsSectionDesktop">
        <source>Desktop</source>
        <translation>Рабочий стол</translation>
    </message>
    <message id="hostSettingsKeepRunning">
        <source>Keep Zelvo running when the window is closed</source>
        <translation>Не закрывать Zelvo при закрытии окна</translation>
    </message>
    <message id="hostSettingsNoTray">
        <source>This desktop has no tray, so closing the window quits Zelvo.</source>
        <translation>На этом рабочем столе нет системного лотка, поэтому закрытие окна завершает Zelvo.</translation>
    </message>
    <message id="hostSettingsStartAtLogin">
        <source>Start Zelvo when I log in</source>
        <translation>Запускать Zelvo при входе в систему</translation>
    </message>
    <message id="hostSettingsNotifications">
        <source>Show desktop notifications</source>
        <translation>Показывать уведомления на рабочем столе</translation>
    </message>
</context>
</TS>
