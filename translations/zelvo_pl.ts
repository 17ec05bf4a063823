<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name></name>
    <message id="commonAppName">
        <source>Zelvo</source>
        <translation>Zelvo</translation>
    </message>
    <message id="connectedDragFiles">
        <source>Drag and drop files here to send.</source>
        <translation>Przeciągnij i upuść tutaj pliki, aby je wysłać.</translation>
    </message>
    <message id="connectedFiles">
        <source>Files</source>
        <translation>Pliki</translation>
    </message>
    <message id="connectedHistory">
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message id="connectedPictures">
        <source>Pictures</source>
        <translation>Obrazy</translation>
    </message>
    <message id="connectedSendToPhone">
        <source>Send to phone</source>
        <translation>Wyślij na telefon</translation>
    </message>
    <message id="dialogAccept">
        <source>Accept</source>
        <translation>Akceptuj</translation>
    </message>
    <message id="dialogAcceptThisDevice">
        <source>Set it as a trusted device, no need to remind me again.</source>
        <translation>Ustaw jako zaufane urządzenie i nie pytaj ponownie.</translation>
    </message>
    <message id="dialogAppUpgradePrompt">
        <source>A new version of %s is available, Upgrade now? (Installation will be proceed at next run if click cancel)</source>
        <translation>Dostępna jest nowa wersja aplikacji %s. Zaktualizować teraz? (Jeśli klikniesz Anuluj, zostanie zainstalowana przy następnym uruchomieniu).</translation>
    </message>
    <message id="dialogAppUpgradeTitle">
        <source>Upgrade %s</source>
        <translation>Aktualizacja aplikacji %s</translation>
    </message>
    <message id="dialogCancel">
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message id="dialogDecline">
        <source>Decline</source>
        <translation>Odrzuć</translation>
    </message>
    <message id="dialogOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="dialogExitPrompt">
        <source>Do you want to disconnect and exit?</source>
        <translation>Czy chcesz się rozłączyć i zakończyć?</translation>
    </message>
    <message id="dialogExitPromptPC">
        <source>Disconnect from %s?</source>
        <translation>Rozłączyć z urządzeniem %s?</translation>
    </message>
    <message id="dialogHistoryReceiveTitle">
        <source>Receive from %s, Time: %s</source>
        <translation>Odebrano od: %s, czas: %s</translation>
    </message>
    <message id="dialogHistorySendTitle">
        <source>Send to %s, Time: %s</source>
        <translation>Wysłano do: %s, czas: %s</translation>
    </message>
    <message id="dialogPeerRequestMessage">
        <source>Would you accept %s's connection request?</source>
        <translation>Czy zaakceptować prośbę o połączenie od: %s?</translation>
    </message>
    <message id="myPhonePageOtherFoundDevices">
        <source>Other found devices:</source>
        <translation>Inne znalezione urządzenia:</translation>
    </message>
    <message id="scanPCBack">
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message id="scanPCCancel_Zip_Send">
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message id="scanPCClick_To_Open_NCPA">
        <source>Click here to open 'Network Connection</source>
        <translation>Kliknij tutaj, aby otworzyć „Połączenia sieciowe”</translation>
    </message>
    <message id="scanPCConnPC">
        <source>Connect to PC</source>
        <translation>Połącz z komputerem</translation>
    </message>
    <message id="scanPCConnecting_Text">
        <source>Connecting to %s</source>
        <translation>Łączenie z: %s</translation>
    </message>
    <message id="scanPCGet_Mobile">
        <source>Get Mobile Client</source>
        <translation>Pobierz aplikację mobilną</translation>
    </message>
    <message id="scanPCGuide_Content1">
        <source>Any file format can be shared</source>
        <translation>Udostępniaj pliki w dowolnym formacie</translation>
    </message>
    <message id="scanPCGuide_Content2">
        <source>Remote View · PPT Control · Backup · Play To</source>
        <translation>Zdalny podgląd · Sterowanie PPT · Kopia zapasowa · Odtwórz na</translation>
    </message>
    <message id="scanPCGuide_Skip">
        <source>Skip</source>
        <translation>Pomiń</translation>
    </message>
    <message id="scanPCGuide_Start">
        <source>Try now</source>
        <translation>Wypróbuj teraz</translation>
    </message>
    <message id="scanPCGuide_Title1">
        <source>TRANSFER FILES VIA ZELVO</source>
        <translation>PRZESYŁAJ PLIKI PRZEZ ZELVO</translation>
    </message>
    <message id="scanPCGuide_Title2">
        <source>MORE FEATURES PROVIDED</source>
        <translation>WIĘCEJ FUNKCJI</translation>
    </message>
    <message id="scanPCGuide_Title3">
        <source>CROSS PLATFORM</source>
        <translation>WIELOPLATFORMOWOŚĆ</translation>
    </message>
    <message id="scanPCHotspot_Connect_Retry">
        <source>Time out, Please retry</source>
        <translation>Upłynął limit czasu. Spróbuj ponownie.</translation>
    </message>
    <message id="scanPCHotspot_Name">
        <source>Hotspot name:</source>
        <translation>Nazwa hotspotu:</translation>
    </message>
    <message id="scanPCHotspot_PassWord">
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
    <message id="scanPCInput_hotspot">
        <source>Enter hotspot password :</source>
        <translation>Wprowadź hasło hotspotu:</translation>
    </message>
    <message id="scanPCOk">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="scanPCRetry">
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message id="scanPCRev_File">
        <source>File received</source>
        <translation>Odebrano plik</translation>
    </message>
    <message id="scanPCSearch_Hotspot">
        <source>Search Hotspot of Mobile</source>
        <translation>Wyszukaj hotspot telefonu</translation>
    </message>
    <message id="scanPCSearched_Devices">
        <source>Searched Devices</source>
        <translation>Znalezione urządzenia</translation>
    </message>
    <message id="scanPCShow_QR">
        <source>Show QR Code</source>
        <translation>Pokaż kod QR</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Rea1">
        <source>Reason 1: WLAN is disabled</source>
        <translation>Przyczyna 1: sieć WLAN jest wyłączona</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Rea2">
        <source>Reason 2: This PC have no 'wireless network card</source>
        <translation>Przyczyna 2: ten komputer nie ma karty sieci bezprzewodowej</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol">
        <source>Solution: </source>
        <translation>Rozwiązanie: </translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol_1">
        <source>Right click the disabled WLAN and choose to enable it. Restart Zelvo for PC and retry.</source>
        <translation>Kliknij prawym przyciskiem myszy wyłączoną sieć WLAN i wybierz opcję jej włączenia. Uruchom ponownie Zelvo na komputer i spróbuj jeszcze raz.</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol_2">
        <source>Please make sure your phone and PC are in the same network.</source>
        <translation>Upewnij się, że telefon i komputer są w tej samej sieci.</translation>
    </message>
    <message id="scanPCTipsPackage">
        <source>Files packaged, connect to transfer ...</source>
        <translation>Pliki są gotowe, połącz się, aby je przesłać...</translation>
    </message>
    <message id="scanPCTips_ConnPC2">
        <source>1. Open Zelvo on another PC</source>
        <translation>1. Otwórz Zelvo na drugim komputerze</translation>
    </message>
    <message id="scanPCTips_ConnPC3">
        <source>2. Click the searched avatar to connect</source>
        <translation>2. Kliknij znaleziony awatar, aby się połączyć</translation>
    </message>
    <message id="scanPCTips_ConnPC4">
        <source>Requirement : Both PCs are either in the same LAN ( including WiFi ) or hotspot created by another PC.</source>
        <translation>Wymaganie: oba komputery są w tej samej sieci lokalnej (także Wi-Fi) lub w hotspocie utworzonym przez drugi komputer.</translation>
    </message>
    <message id="scanPCTips_Find2">
        <source>Find the password in main page on another PC</source>
        <translation>Hasło znajdziesz na stronie głównej drugiego komputera</translation>
    </message>
    <message id="scanPCTips_Hotspot1">
        <source>Open [ Connect to PC ] on another device</source>
        <translation>Otwórz [ Połącz z komputerem ] na drugim urządzeniu</translation>
    </message>
    <message id="scanPCTips_Hotspot_waiting">
        <source>Waiting to be connected …</source>
        <translation>Oczekiwanie na połączenie…</translation>
    </message>
    <message id="scanPCTips_Initialization_failed">
        <source>Initialization failed</source>
        <translation>Inicjowanie nie powiodło się</translation>
    </message>
    <message id="scanPCTips_Initializing">
        <source>Initializing ...</source>
        <translation>Inicjowanie...</translation>
    </message>
    <message id="scanPCTips_Scan1">
        <source>Scan QR Code to Connect</source>
        <translation>Zeskanuj kod QR, aby się połączyć</translation>
    </message>
    <message id="scanPCTips_Scan2">
        <source>1. Tap [ Scan QR Code ] in [ Connect to PC ] on mobile</source>
        <translation>1. W telefonie dotknij [ Skanuj kod QR ] w sekcji [ Połącz z komputerem ]</translation>
    </message>
    <message id="scanPCTips_Scan3">
        <source>2. Align QR code within frame on phone to scan</source>
        <translation>2. Ustaw kod QR w ramce na ekranie telefonu, aby go zeskanować</translation>
    </message>
    <message id="scanPCTips_Search1">
        <source>Search Hotspot of Mobile</source>
        <translation>Wyszukaj hotspot telefonu</translation>
    </message>
    <message id="scanPCTips_Search2">
        <source>1. Tap [ PC Search Mobile ] in [ Connect to PC ] on mobile and wait</source>
        <translation>1. W telefonie dotknij [ Komputer szuka telefonu ] w sekcji [ Połącz z komputerem ] i poczekaj</translation>
    </message>
    <message id="scanPCTips_hotspot_not_sup">
        <source>Hotspot creation not supported</source>
        <translation>Tworzenie hotspotu nie jest obsługiwane</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips1">
        <source>For iOS or WP device, before scanning please:</source>
        <translation>Na urządzeniu z systemem iOS lub WP przed skanowaniem:</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips2">
        <source>Join the same network with PC</source>
        <translation>Połącz się z tą samą siecią co komputer</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips3">
        <source>Or join the hotspot created by PC :</source>
        <translation>Lub połącz się z hotspotem utworzonym przez komputer:</translation>
    </message>
    <message id="settingDisconnect">
        <source>Disconnect</source>
        <translation>Rozłącz</translation>
    </message>
    <message id="STRID_MENU_OPEN">
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message id="STRID_MENU_OPENLOCATION">
        <source>Show in folder</source>
        <translation>Pokaż w folderze</translation>
    </message>
    <message id="STRID_MENU_DELETE">
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message id="hostMenu">
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message id="hostMenuSettings">
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message id="hostMenuConnectPC">
        <source>Connect to PC</source>
        <translation>Połącz z komputerem</translation>
    </message>
    <message id="hostMenuCheckUpdates">
        <source>Check for updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message id="hostMenuFeedback">
        <source>Feedback</source>
        <translation>Opinie</translation>
    </message>
    <message id="hostMenuAbout">
        <source>About</source>
        <translation>Informacje</translation>
    </message>
    <message id="hostMenuQuit">
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message id="hostSettingsTitle">
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message id="hostSettingsUserName">
        <source>User name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message id="hostSettingsAvatar">
        <source>Avatar</source>
        <translation>Awatar</translation>
    </message>
    <message id="hostSettingsLanguage">
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message id="hostSettingsLanguageSystem">
        <source>System default</source>
        <translation>Domyślny systemowy</translation>
    </message>
    <message id="hostSettingsReceiveFolder">
        <source>Receive folder</source>
        <translation>Folder odbierania</translation>
    </message>
    <message id="hostSettingsBrowse">
        <source>Browse…</source>
        <translation>Przeglądaj…</translation>
    </message>
    <message id="hostSettingsTrustedDevices">
        <source>Trusted devices</source>
        <translation>Zaufane urządzenia</translation>
    </message>
    <message id="hostSettingsRemove">
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message id="hostSettingsNoTrusted">
        <source>No trusted devices yet</source>
        <translation>Brak zaufanych urządzeń</translation>
    </message>
    <message id="hostSettingsChooseFolder">
        <source>Choose the receive folder</source>
        <translation>Wybierz folder odbierania</translation>
    </message>
    <message id="hostFeedbackTitle">
        <source>Feedback</source>
        <translation>Opinie</translation>
    </message>
    <message id="hostFeedbackText">
        <source>What went wrong, or what would you like?</source>
        <translation>Co poszło nie tak lub czego potrzebujesz?</translation>
    </message>
    <message id="hostFeedbackEmail">
        <source>E-mail (optional)</source>
        <translation>E-mail (opcjonalnie)</translation>
    </message>
    <message id="hostFeedbackSend">
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
    <message id="hostFeedbackThanks">
        <source>Thank you for your feedback.</source>
        <translation>Dziękujemy za opinię.</translation>
    </message>
    <message id="hostAboutTitle">
        <source>About %s</source>
        <translation>%s – informacje</translation>
    </message>
    <message id="hostAboutVersion">
        <source>Version %s</source>
        <translation>Wersja %s</translation>
    </message>
    <message id="hostAboutText">
        <source>Move files between this PC and phones or other PCs.</source>
        <translation>Przenoś pliki między tym komputerem a telefonami lub innymi komputerami.</translation>
    </message>
    <message id="hostFileDialogTitle">
        <source>Choose files to send</source>
        <translation>Wybierz pliki do wysłania</translation>
    </message>
    <message id="hostAllFiles">
        <source>All Files</source>
        <translation>Wszystkie pliki</translation>
    </message>
    <message id="hostMinimize">
        <source>Minimize</source>
        <translation>Minimalizuj</translation>
    </message>
    <message id="hostClose">
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message id="hostInputHint">
        <source>Enter text</source>
        <translation>Wpisz tekst</translation>
    </message>
    <message id="hostAlreadyRunning">
        <source>%s is already running.</source>
        <translation>Aplikacja %s jest już uruchomiona.</translation>
    </message>
    <message id="hotspotOff">
        <source>Off</source>
        <translation>Wyłączony</translation>
    </message>
    <message id="hotspotOffOnNetwork">
        <source>Off while the Wi-Fi is on “%s”</source>
        <translation>Wyłączony, gdy Wi-Fi jest połączone z „%s”</translation>
    </message>
    <message id="hotspotStart">
        <source>Start</source>
        <translation>Uruchom</translation>
    </message>
    <message id="hotspotStartButton">
        <source>Start hotspot</source>
        <translation>Uruchom hotspot</translation>
    </message>
    <message id="hotspotLeaveNetworkPrompt">
        <source>Starting the hotspot takes this PC off the Wi-Fi network “%s” until the hotspot stops. Start it now?</source>
        <translation>Uruchomienie hotspotu odłączy ten komputer od sieci Wi-Fi „%s” do czasu zatrzymania hotspotu. Uruchomić go teraz?</translation>
    </message>
    <message id="hostSettingsSectionYou">
        <source>You</source>
        <translation>Profil</translation>
    </message>
    <message id="hostSettingsSectionReceiving">
        <source>Receiving</source>
        <translation>Odbieranie</translation>
    </message>
    <message id="hostSettingsSectionPrivacy">
        <source>Privacy</source>
        <translation>Prywatność</translation>
    </message>
    <message id="hostSettingsStatistics">
        <source>Send anonymous usage statistics</source>
        <translation>Wysyłaj anonimowe statystyki użytkowania</translation>
    </message>
    <message id="hostSettingsStatisticsNote">
        <source>Counts of connections and transfers go to the maker of Zelvo. Turning this off deletes what was collected.</source>
        <translation>Liczba połączeń i przesłań trafia do twórcy aplikacji Zelvo. Wyłączenie tej opcji usuwa zebrane dane.</translation>
    </message>
    <message id="hostFeedbackWhere">
        <source>Your text and e-mail address go to the maker of Zelvo with the usage statistics.</source>
        <translation>Twój tekst i adres e-mail trafią do twórcy aplikacji Zelvo razem ze statystykami użytkowania.</translation>
    </message>
    <message id="hostFeedbackOff">
        <source>Feedback travels with the usage statistics, which are off or not set up, so Zelvo cannot send it. Copy your text and reach the maker through their website:</source>
        <translation>Opinie są wysyłane razem ze statystykami użytkowania, które są wyłączone lub nieskonfigurowane, więc Zelvo nie może ich wysłać. Skopiuj tekst i skontaktuj się z twórcą przez jego stronę internetową:</translation>
    </message>
    <message id="hostFeedbackOpenWebsite">
        <source>Open website</source>
        <translation>Otwórz stronę</translation>
    </message>
    <message id="hostFeedbackCopy">
        <source>Copy text</source>
        <translation>Kopiuj tekst</translation>
    </message>
    <message id="scanPCConnect_By_Address">
        <source>Connect by address</source>
        <translation>Połącz przez adres</translation>
    </message>
    <message id="scanPCAddress_Prompt">
        <source>Enter the IPv4 address of the other device, for example 192.168.1.20. Add a colon and the port if it does not use 55283.</source>
        <translation>Wpisz adres IPv4 drugiego urządzenia, na przykład 192.168.1.20. Dodaj dwukropek i port, jeśli nie używa portu 55283.</translation>
    </message>
    <message id="scanPCAddress_Invalid">
        <source>This is not an address Zelvo can connect to. Type four numbers from 0 to 255 separated by dots, for example 192.168.1.20.</source>
        <translation>Zelvo nie może połączyć się z tym adresem. Wpisz cztery liczby od 0 do 255 oddzielone kropkami, na przykład 192.168.1.20.</translation>
    </message>
    <message id="scanPCAddress_Bad_Port">
        <source>The port must be a number from 1 to 65535.</source>
        <translation>Port musi być liczbą od 1 do 65535.</translation>
    </message>
    <message id="scanPCAddress_Connect">
        <source>Connect</source>
        <translation>Połącz</translation>
    </message>
    <message id="hotspotOffSharing">
        <source>Off until you allow it to share this PC's connection</source>
        <translation>Wyłączony, dopóki nie zezwolisz na udostępnianie połączenia tego komputera</translation>
    </message>
    <message id="hotspotSharingPrompt">
        <source>Phones and computers that join this PC's hotspot can also reach the networks this PC is on, and the internet through it. Anyone who knows how Zelvo names its hotspots can work out the password. Start the hotspot anyway?</source>
        <translation>Telefony i komputery, które połączą się z hotspotem tego komputera, mają też dostęp do sieci, z którymi jest on połączony, oraz przez niego do internetu. Każdy, kto wie, jak Zelvo nazywa swoje hotspoty, może odgadnąć hasło. Mimo to uruchomić hotspot?</translation>
    </message>
    <message id="desktopTrayReady">
        <source>Zelvo is ready</source>
        <translation>Zelvo jest gotowy</translation>
    </message>
    <message id="desktopTrayConnected">
        <source>Connected to %s</source>
        <translation>Połączono z %s</translation>
    </message>
    <message id="desktopTrayReceiving">
        <source>Receiving files: %s</source>
        <translation>Odbieranie plików: %s</translation>
    </message>
    <message id="desktopTrayOpen">
        <source>Open Zelvo</source>
        <translation>Otwórz Zelvo</translation>
    </message>
    <message id="desktopTrayOpenReceived">
        <source>Open received files</source>
        <translation>Otwórz odebrane pliki</translation>
    </message>
    <message id="desktopNotifyReceived">
        <source>Files received</source>
        <translation>Pliki odebrane</translation>
    </message>
    <message id="desktopNotifyFileCount">
        <source>Files: %s</source>
        <translation>Pliki: %s</translation>
    </message>
    <message id="desktopNotifyFailed">
        <source>A transfer failed</source>
        <translation>Przesyłanie nie powiodło się</translation>
    </message>
    <message id="hostSettingsSectionDesktop">
        <source>Desktop</source>
        <translation>Pulpit</translation>
    </message>
    <message id="hostSettingsKeepRunning">
        <source>Keep Zelvo running when the window is closed</source>
        <translation>Nie zamykaj Zelvo po zamknięciu okna</translation>
    </message>
    <message id="hostSettingsNoTray">
        <source>This desktop has no tray, so closing the window quits Zelvo.</source>
        <translation>Ten pulpit nie ma zasobnika systemowego, więc zamknięcie okna zamyka Zelvo.</translation>
    </message>
    <message id="hostSettingsStartAtLogin">
        <source>Start Zelvo when I log in</source>
        <translation>Uruchamiaj Zelvo po zalogowaniu</translation>
    </message>
    <message id="hostSettingsNotifications">
        <source>Show desktop notifications</source>
        <translation>Pokazuj powiadomienia na pulpicie</translation>
    </message>
</context>
</TS>
