<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="commonAppName">
        <source>Zelvo</source>
        <translation>Zelvo</translation>
    </message>
    <message id="connectedDragFiles">
        <source>Drag and drop files here to send.</source>
        <translation>Arrastra y suelta aquí los archivos para enviarlos.</translation>
    </message>
    <message id="connectedFiles">
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message id="connectedHistory">
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message id="connectedPictures">
        <source>Pictures</source>
        <translation>Imágenes</translation>
    </message>
    <message id="connectedSendToPhone">
        <source>Send to phone</source>
        <translation>Enviar al teléfono</translation>
    </message>
    <message id="dialogAccept">
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message id="dialogAcceptThisDevice">
        <source>Set it as a trusted device, no need to remind me again.</source>
        <translation>Marcar como dispositivo de confianza y no volver a preguntar.</translation>
    </message>
    <message id="dialogAppUpgradePrompt">
        <source>A new version of %s is available, Upgrade now? (Installation will be proceed at next run if click cancel)</source>
        <translation>Hay una nueva versión de %s disponible. ¿Actualizar ahora? (Si haces clic en Cancelar, se instalará la próxima vez que se inicie).</translation>
    </message>
    <message id="dialogAppUpgradeTitle">
        <source>Upgrade %s</source>
        <translation>Actualizar %s</translation>
    </message>
    <message id="dialogCancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="dialogDecline">
        <source>Decline</source>
        <translation>Rechazar</translation>
    </message>
    <message id="dialogOK">
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message id="dialogExitPrompt">
        <source>Do you want to disconnect and exit?</source>
        <translation>¿Quieres desconectarte y salir?</translation>
    </message>
    <message id="dialogExitPromptPC">
        <source>Disconnect from %s?</source>
        <translation>¿Desconectarse de %s?</translation>
    </message>
    <message id="dialogHistoryReceiveTitle">
        <source>Receive from %s, Time: %s</source>
        <translation>Recibido de %s, hora: %s</translation>
    </message>
    <message id="dialogHistorySendTitle">
        <source>Send to %s, Time: %s</source>
        <translation>Enviado a %s, hora: %s</translation>
    </message>
    <message id="dialogPeerRequestMessage">
        <source>Would you accept %s's connection request?</source>
        <translation>¿Aceptas la solicitud de conexión de %s?</translation>
    </message>
    <message id="myPhonePageOtherFoundDevices">
        <source>Other found devices:</source>
        <translation>Otros dispositivos encontrados:</translation>
    </message>
    <message id="scanPCBack">
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message id="scanPCCancel_Zip_Send">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="scanPCClick_To_Open_NCPA">
        <source>Click here to open 'Network Connection</source>
        <translation>Haz clic aquí para abrir «Conexiones de red»</translation>
    </message>
    <message id="scanPCConnPC">
        <source>Connect to PC</source>
        <translation>Conectar con PC</translation>
    </message>
    <message id="scanPCConnecting_Text">
        <source>Connecting to %s</source>
        <translation>Conectando con %s</translation>
    </message>
    <message id="scanPCGet_Mobile">
        <source>Get Mobile Client</source>
        <translation>Obtener la app móvil</translation>
    </message>
    <message id="scanPCGuide_Content1">
        <source>Any file format can be shared</source>
        <translation>Comparte archivos de cualquier formato</translation>
    </message>
    <message id="scanPCGuide_Content2">
        <source>Remote View · PPT Control · Backup · Play To</source>
        <translation>Vista remota · Control de PPT · Copia de seguridad · Reproducir en</translation>
    </message>
    <message id="scanPCGuide_Skip">
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message id="scanPCGuide_Start">
        <source>Try now</source>
        <translation>Probar ahora</translation>
    </message>
    <message id="scanPCGuide_Title1">
        <source>TRANSFER FILES VIA ZELVO</source>
        <translation>TRANSFIERE ARCHIVOS CON ZELVO</translation>
    </message>
    <message id="scanPCGuide_Title2">
        <source>MORE FEATURES PROVIDED</source>
        <translation>MÁS FUNCIONES</translation>
    </message>
    <message id="scanPCGuide_Title3">
        <source>CROSS PLATFORM</source>
        <translation>MULTIPLATAFORMA</translation>
    </message>
    <message id="scanPCHotspot_Connect_Retry">
        <source>Time out, Please retry</source>
        <translation>Se agotó el tiempo de espera. Inténtalo de nuevo.</translation>
    </message>
    <message id="scanPCHotspot_Name">
        <source>Hotspot name:</source>
        <translation>Nombre del punto de acceso:</translation>
    </message>
    <message id="scanPCHotspot_PassWord">
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message id="scanPCInput_hotspot">
        <source>Enter hotspot password :</source>
        <translation>Introduce la contraseña del punto de acceso:</translation>
    </message>
    <message id="scanPCOk">
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message id="scanPCRetry">
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message id="scanPCRev_File">
        <source>File received</source>
        <translation>Archivo recibido</translation>
    </message>
    <message id="scanPCSearch_Hotspot">
        <source>Search Hotspot of Mobile</source>
        <translation>Buscar el punto de acceso del móvil</translation>
    </message>
    <message id="scanPCSearched_Devices">
        <source>Searched Devices</source>
        <translation>Dispositivos encontrados</translation>
    </message>
    <message id="scanPCShow_QR">
        <source>Show QR Code</source>
        <translation>Mostrar código QR</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Rea1">
        <source>Reason 1: WLAN is disabled</source>
        <translation>Motivo 1: la red WLAN está desactivada</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Rea2">
        <source>Reason 2: This PC have no 'wireless network card</source>
        <translation>Motivo 2: este PC no tiene tarjeta de red inalámbrica</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol">
        <source>Solution: </source>
        <translation>Solución: </translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol_1">
        <source>Right click the disabled WLAN and choose to enable it. Restart Zelvo for PC and retry.</source>
        <translation>Haz clic con el botón derecho en la WLAN desactivada y elige activarla. Reinicia Zelvo para PC y vuelve a intentarlo.</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol_2">
        <source>Please make sure your phone and PC are in the same network.</source>
        <translation>Asegúrate de que el teléfono y el PC estén en la misma red.</translation>
    </message>
    <message id="scanPCTipsPackage">
        <source>Files packaged, connect to transfer ...</source>
        <translation>Archivos preparados; conéctate para transferirlos...</translation>
    </message>
    <message id="scanPCTips_ConnPC2">
        <source>1. Open Zelvo on another PC</source>
        <translation>1. Abre Zelvo en el otro PC</translation>
    </message>
    <message id="scanPCTips_ConnPC3">
        <source>2. Click the searched avatar to connect</source>
        <translation>2. Haz clic en el avatar encontrado para conectarte</translation>
    </message>
    <message id="scanPCTips_ConnPC4">
        <source>Requirement : Both PCs are either in the same LAN ( including WiFi ) or hotspot created by another PC.</source>
        <translation>Requisito: ambos PC deben estar en la misma red local (incluida la wifi) o en el punto de acceso creado por el otro PC.</translation>
    </message>
    <message id="scanPCTips_Find2">
        <source>Find the password in main page on another PC</source>
        <translation>La contraseña aparece en la página principal del otro PC</translation>
    </message>
    <message id="scanPCTips_Hotspot1">
        <source>Open [ Connect to PC ] on another device</source>
        <translation>Abre [ Conectar con PC ] en el otro dispositivo</translation>
    </message>
    <message id="scanPCTips_Hotspot_waiting">
        <source>Waiting to be connected …</source>
        <translation>Esperando la conexión…</translation>
    </message>
    <message id="scanPCTips_Initialization_failed">
        <source>Initialization failed</source>
        <translation>Error de inicialización</translation>
    </message>
    <message id="scanPCTips_Initializing">
        <source>Initializing ...</source>
        <translation>Inicializando...</translation>
    </message>
    <message id="scanPCTips_Scan1">
        <source>Scan QR Code to Connect</source>
        <translation>Escanea el código QR para conectarte</translation>
    </message>
    <message id="scanPCTips_Scan2">
        <source>1. Tap [ Scan QR Code ] in [ Connect to PC ] on mobile</source>
        <translation>1. En el móvil, toca [ Escanear código QR ] en [ Conectar con PC ]</translation>
    </message>
    <message id="scanPCTips_Scan3">
        <source>2. Align QR code within frame on phone to scan</source>
        <translation>2. Encuadra el código QR en el marco del teléfono para escanearlo</translation>
    </message>
    <message id="scanPCTips_Search1">
        <source>Search Hotspot of Mobile</source>
        <translation>Buscar el punto de acceso del móvil</translation>
    </message>
    <message id="scanPCTips_Search2">
        <source>1. Tap [ PC Search Mobile ] in [ Connect to PC ] on mobile and wait</source>
        <translation>1. En el móvil, toca [ El PC busca el móvil ] en [ Conectar con PC ] y espera</translation>
    </message>
    <message id="scanPCTips_hotspot_not_sup">
        <source>Hotspot creation not supported</source>
        <translation>No se admite la creación de puntos de acceso</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips1">
        <source>For iOS or WP device, before scanning please:</source>
        <translation>En dispositivos iOS o WP, antes de escanear:</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips2">
        <source>Join the same network with PC</source>
        <translation>Conéctate a la misma red que el PC</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips3">
        <source>Or join the hotspot created by PC :</source>
        <translation>O conéctate al punto de acceso creado por el PC:</translation>
    </message>
    <message id="settingDisconnect">
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message id="STRID_MENU_OPEN">
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message id="STRID_MENU_OPENLOCATION">
        <source>Show in folder</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message id="STRID_MENU_DELETE">
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message id="hostMenu">
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message id="hostMenuSettings">
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message id="hostMenuConnectPC">
        <source>Connect to PC</source>
        <translation>Conectar con PC</translation>
    </message>
    <message id="hostMenuCheckUpdates">
        <source>Check for updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message id="hostMenuFeedback">
        <source>Feedback</source>
        <translation>Comentarios</translation>
    </message>
    <message id="hostMenuAbout">
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message id="hostMenuQuit">
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message id="hostSettingsTitle">
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message id="hostSettingsUserName">
        <source>User name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message id="hostSettingsAvatar">
        <source>Avatar</source>
        <translation>Avatar</translation>
    </message>
    <message id="hostSettingsLanguage">
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message id="hostSettingsLanguageSystem">
        <source>System default</source>
        <translation>Predeterminado del sistema</translation>
    </message>
    <message id="hostSettingsReceiveFolder">
        <source>Receive folder</source>
        <translation>Carpeta de recepción</translation>
    </message>
    <message id="hostSettingsBrowse">
        <source>Browse…</source>
        <translation>Examinar…</translation>
    </message>
    <message id="hostSettingsTrustedDevices">
        <source>Trusted devices</source>
        <translation>Dispositivos de confianza</translation>
    </message>
    <message id="hostSettingsRemove">
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message id="hostSettingsNoTrusted">
        <source>No trusted devices yet</source>
        <translation>Todavía no hay dispositivos de confianza</translation>
    </message>
    <message id="hostSettingsChooseFolder">
        <source>Choose the receive folder</source>
        <translation>Elige la carpeta de recepción</translation>
    </message>
    <message id="hostFeedbackTitle">
        <source>Feedback</source>
        <translation>Comentarios</translation>
    </message>
    <message id="hostFeedbackText">
        <source>What went wrong, or what would you like?</source>
        <translation>¿Qué ha fallado o qué te gustaría tener?</translation>
    </message>
    <message id="hostFeedbackEmail">
        <source>E-mail (optional)</source>
        <translation>Correo electrónico (opcional)</translation>
    </message>
    <message id="hostFeedbackSend">
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message id="hostFeedbackThanks">
        <source>Thank you for your feedback.</source>
        <translation>Gracias por tus comentarios.</translation>
    </message>
    <message id="hostAboutTitle">
        <source>About %s</source>
        <translation>Acerca de %s</translation>
    </message>
    <message id="hostAboutVersion">
        <source>Version %s</source>
        <translation>Versión %s</translation>
    </message>
    <message id="hostAboutText">
        <source>Move files between this PC and phones or other PCs.</source>
        <translation>Transfiere archivos entre este PC y teléfonos u otros PC.</translation>
    </message>
    <message id="hostFileDialogTitle">
        <source>Choose files to send</source>
        <translation>Elige los archivos que quieres enviar</translation>
    </message>
    <message id="hostAllFiles">
        <source>All Files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message id="hostMinimize">
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message id="hostClose">
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message id="hostInputHint">
        <source>Enter text</source>
        <translation>Escribe un texto</translation>
    </message>
    <message id="hostAlreadyRunning">
        <source>%s is already running.</source>
        <translation>%s ya se está ejecutando.</translation>
    </message>
    <message id="hotspotOff">
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message id="hotspotOffOnNetwork">
        <source>Off while the Wi-Fi is on “%s”</source>
        <translation>Desactivado mientras el Wi-Fi está conectado a «%s»</translation>
    </message>
    <message id="hotspotStart">
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message id="hotspotStartButton">
        <source>Start hotspot</source>
        <translation>Iniciar punto de acceso</translation>
    </message>
    <message id="hotspotLeaveNetworkPrompt">
        <source>Starting the hotspot takes this PC off the Wi-Fi network “%s” until the hotspot stops. Start it now?</source>
        <translation>Al iniciar el punto de acceso, este PC se desconectará de la red Wi-Fi «%s» hasta que el punto de acceso se detenga. ¿Iniciarlo ahora?</translation>
    </message>
    <message id="hostSettingsSectionYou">
        <source>You</source>
        <translation>Perfil</translation>
    </message>
    <message id="hostSettingsSectionReceiving">
        <source>Receiving</source>
        <translation>Recepción</translation>
    </message>
    <message id="hostSettingsSectionPrivacy">
        <source>Privacy</source>
        <translation>Privacidad</translation>
    </message>
    <message id="hostSettingsStatistics">
        <source>Send anonymous usage statistics</source>
        <translation>Enviar estadísticas de uso anónimas</translation>
    </message>
    <message id="hostSettingsStatisticsNote">
        <source>Counts of connections and transfers go to the maker of Zelvo. Turning this off deletes what was collected.</source>
        <translation>El número de conexiones y transferencias se envía al fabricante de Zelvo. Al desactivarlo se borra lo recopilado.</translation>
    </message>
    <message id="hostFeedbackWhere">
        <source>Your text and e-mail address go to the maker of Zelvo with the usage statistics.</source>
        <translation>Tu texto y tu dirección de correo electrónico se envían al fabricante de Zelvo junto con las estadísticas de uso.</translation>
    </message>
    <message id="hostFeedbackOff">
        <source>Feedback travels with the usage statistics, which are off or not set up, so Zelvo cannot send it. Copy your text and reach the maker through their website:</source>
        <translation>Los comentarios viajan con las estadísticas de uso, que están desactivadas o sin configurar, así que Zelvo no puede enviarlos. Copia tu texto y contacta con el fabricante a través de su sitio web:</translation>
    </message>
    <message id="hostFeedbackOpenWebsite">
        <source>Open website</source>
        <translation>Abrir sitio web</translation>
    </message>
    <message id="hostFeedbackCopy">
        <source>Copy text</source>
        <translation>Copiar texto</translation>
    </message>
    <message id="scanPCConnect_By_Address">
        <source>Connect by address</source>
        <translation>Conectar por dirección</translation>
    </message>
    <message id="scanPCAddress_Prompt">
        <source>Enter the IPv4 address of the other device, for example 192.168.1.20. Add a colon and the port if it does not use 55283.</source>
        <translation>Introduce la dirección IPv4 del otro dispositivo, por ejemplo 192.168.1.20. Añade dos puntos y el puerto si no usa el 55283.</translation>
    </message>
    <message id="scanPCAddress_Invalid">
        <source>This is not an address Zelvo can connect to. Type four numbers from 0 to 255 separated by dots, for example 192.168.1.20.</source>
        <translation>Zelvo no puede conectarse a esta dirección. Escribe cuatro números del 0 al 255 separados por puntos, por ejemplo 192.168.1.20.</translation>
    </message>
    <message id="scanPCAddress_Bad_Port">
        <source>The port must be a number from 1 to 65535.</source>
        <translation>El puerto debe ser un número del 1 al 65535.</translation>
    </message>
    <message id="scanPCAddress_Connect">
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message id="hotspotOffSharing">
        <source>Off until you allow it to share this PC's connection</source>
        <translation>Desactivado hasta que permita compartir la conexión de este PC</translation>
    </message>
    <message id="hotspotSharingPrompt">
        <source>Phones and computers that join this PC's hotspot can also reach the networks this PC is on, and the internet through it. Anyone who knows how Zelvo names its hotspots can work out the password. Start the hotspot anyway?</source>
        <translation>Los teléfonos y ordenadores que se unan al punto de acceso de este PC también podrán llegar a las redes a las que está conectado y, a través de él, a internet. Quien sepa cómo nombra Zelvo sus puntos de acceso puede deducir la contraseña. ¿Iniciar el punto de acceso de todos modos?</translation>
    </message>
    <message id="desktopTrayReady">
        <source>Zelvo is ready</source>
        <translation>Zelvo está listo</translation>
    </message>
    <message id="desktopTrayConnected">
        <source>Connected to %s</source>
        <translation>Conectado a %s</translation>
    </message>
    <message id="desktopTrayReceiving">
        <source>Receiving files: %s</source>
        <translation>Recibiendo archivos: %s</translation>
    </message>
    <message id="desktopTrayOpen">
        <source>Open Zelvo</source>
        <translation>Abrir Zelvo</translation>
    </message>
    <message id="desktopTrayOpenReceived">
        <source>Open received files</source>
        <translation>Abrir archivos recibidos</translation>
    </message>
    <message id="desktopNotifyReceived">
        <source>Files received</source>
        <translation>Archivos recibidos</translation>
    </message>
    <message id="desktopNotifyFileCount">
        <source>Files: %s</source>
        <translation>Archivos: %s</translation>
    </message>
    <message id="desktopNotifyFailed">
        <source>A transfer failed</source>
        <translation>Falló una transferencia</translation>
    </message>
    <message id="hostSettingsSectionDesktop">
        <source>Desktop</source>
        <translation>Escritorio</translation>
    </message>
    <message id="hostSettingsKeepRunning">
        <source>Keep Zelvo running when the window is closed</source>
        <translation>Mantener Zelvo en ejecución al cerrar la ventana</translation>
    </message>
    <message id="hostSettingsNoTray">
        <source>This desktop has no tray, so closing the window quits Zelvo.</source>
        <translation>Este escritorio no tiene bandeja del sistema, así que al cerrar la ventana se cierra Zelvo.</translation>
    </message>
    <message id="hostSettingsStartAtLogin">
        <source>Start Zelvo when I log in</source>
        <translation>Iniciar Zelvo al iniciar sesión</translation>
    </message>
    <message id="hostSettingsNotifications">
        <source>Show desktop notifications</source>
        <translation>Mostrar notificaciones del escritorio</translation>
    </message>
</context>
</TS>
