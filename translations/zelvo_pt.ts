<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name></name>
    <message id="commonAppName">
        <source>Zelvo</source>
        <translation>Zelvo</translation>
    </message>
    <message id="connectedDragFiles">
        <source>Drag and drop files here to send.</source>
        <translation>Arraste e largue aqui os ficheiros para os enviar.</translation>
    </message>
    <message id="connectedFiles">
        <source>Files</source>
        <translation>Ficheiros</translation>
    </message>
    <message id="connectedHistory">
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message id="connectedPictures">
        <source>Pictures</source>
        <translation>Imagens</translation>
    </message>
    <message id="connectedSendToPhone">
        <source>Send to phone</source>
        <translation>Enviar para o telemóvel</translation>
    </message>
    <message id="dialogAccept">
        <source>Accept</source>
        <translation>Aceitar</translation>
    </message>
    <message id="dialogAcceptThisDevice">
        <source>Set it as a trusted device, no need to remind me again.</source>
        <translation>Definir como dispositivo fidedigno e não voltar a perguntar.</translation>
    </message>
    <message id="dialogAppUpgradePrompt">
        <source>A new version of %s is available, Upgrade now? (Installation will be proceed at next run if click cancel)</source>
        <translation>Está disponível uma nova versão do %s. Atualizar agora? (Se clicar em Cancelar, será instalada da próxima vez que o iniciar.)</translation>
    </message>
    <message id="dialogAppUpgradeTitle">
        <source>Upgrade %s</source>
        <translation>Atualizar o %s</translation>
    </message>
    <message id="dialogCancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="dialogDecline">
        <source>Decline</source>
        <translation>Recusar</translation>
    </message>
    <message id="dialogOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="dialogExitPrompt">
        <source>Do you want to disconnect and exit?</source>
        <translation>Pretende desligar e sair?</translation>
    </message>
    <message id="dialogExitPromptPC">
        <source>Disconnect from %s?</source>
        <translation>Desligar de %s?</translation>
    </message>
    <message id="dialogHistoryReceiveTitle">
        <source>Receive from %s, Time: %s</source>
        <translation>Recebido de %s, hora: %s</translation>
    </message>
    <message id="dialogHistorySendTitle">
        <source>Send to %s, Time: %s</source>
        <translation>Enviado para %s, hora: %s</translation>
    </message>
    <message id="dialogPeerRequestMessage">
        <source>Would you accept %s's connection request?</source>
        <translation>Aceitar o pedido de ligação de %s?</translation>
    </message>
    <message id="myPhonePageOtherFoundDevices">
        <source>Other found devices:</source>
        <translation>Outros dispositivos encontrados:</translation>
    </message>
    <message id="scanPCBack">
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message id="scanPCCancel_Zip_Send">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="scanPCClick_To_Open_NCPA">
        <source>Click here to open 'Network Connection</source>
        <translation>Clique aqui para abrir «Ligações de rede»</translation>
    </message>
    <message id="scanPCConnPC">
        <source>Connect to PC</source>
        <translation>Ligar ao PC</translation>
    </message>
    <message id="scanPCConnecting_Text">
        <source>Connecting to %s</source>
        <translation>A ligar a %s</translation>
    </message>
    <message id="scanPCGet_Mobile">
        <source>Get Mobile Client</source>
        <translation>Obter a aplicação móvel</translation>
    </message>
    <message id="scanPCGuide_Content1">
        <source>Any file format can be shared</source>
        <translation>Partilhe ficheiros de qualquer formato</translation>
    </message>
    <message id="scanPCGuide_Content2">
        <source>Remote View · PPT Control · Backup · Play To</source>
        <translation>Visualização remota · Controlo de PPT · Cópia de segurança · Reproduzir em</translation>
    </message>
    <message id="scanPCGuide_Skip">
        <source>Skip</source>
        <translation>Ignorar</translation>
    </message>
    <message id="scanPCGuide_Start">
        <source>Try now</source>
        <translation>Experimentar agora</translation>
    </message>
    <message id="scanPCGuide_Title1">
        <source>TRANSFER FILES VIA ZELVO</source>
        <translation>TRANSFIRA FICHEIROS COM O ZELVO</translation>
    </message>
    <message id="scanPCGuide_Title2">
        <source>MORE FEATURES PROVIDED</source>
        <translation>MAIS FUNCIONALIDADES</translation>
    </message>
    <message id="scanPCGuide_Title3">
        <source>CROSS PLATFORM</source>
        <translation>MULTIPLATAFORMA</translation>
    </message>
    <message id="scanPCHotspot_Connect_Retry">
        <source>Time out, Please retry</source>
        <translation>Tempo esgotado. Tente novamente.</translation>
    </message>
    <message id="scanPCHotspot_Name">
        <source>Hotspot name:</source>
        <translation>Nome do hotspot:</translation>
    </message>
    <message id="scanPCHotspot_PassWord">
        <source>Password:</source>
        <translation>Palavra-passe:</translation>
    </message>
    <message id="scanPCInput_hotspot">
        <source>Enter hotspot password :</source>
        <translation>Introduza a palavra-passe do hotspot:</translation>
    </message>
    <message id="scanPCOk">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="scanPCRetry">
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message id="scanPCRev_File">
        <source>File received</source>
        <translation>Ficheiro recebido</translation>
    </message>
    <message id="scanPCSearch_Hotspot">
        <source>Search Hotspot of Mobile</source>
        <translation>Procurar o hotspot do telemóvel</translation>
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
        <translation>Motivo 1: a rede Wi-Fi está desativada</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Rea2">
        <source>Reason 2: This PC have no 'wireless network card</source>
        <translation>Motivo 2: este PC não tem placa de rede sem fios</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol">
        <source>Solution: </source>
        <translation>Solução: </translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol_1">
        <source>Right click the disabled WLAN and choose to enable it. Restart Zelvo for PC and retry.</source>
        <translation>Clique com o botão direito na rede Wi-Fi desativada e escolha ativá-la. Reinicie o Zelvo para PC e tente novamente.</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol_2">
        <source>Please make sure your phone and PC are in the same network.</source>
        <translation>Certifique-se de que o telemóvel e o PC estão na mesma rede.</translation>
    </message>
    <message id="scanPCTipsPackage">
        <source>Files packaged, connect to transfer ...</source>
        <translation>Ficheiros preparados; ligue-se para os transferir...</translation>
    </message>
    <message id="scanPCTips_ConnPC2">
        <source>1. Open Zelvo on another PC</source>
        <translation>1. Abra o Zelvo no outro PC</translation>
    </message>
    <message id="scanPCTips_ConnPC3">
        <source>2. Click the searched avatar to connect</source>
        <translation>2. Clique no avatar encontrado para se ligar</translation>
    </message>
    <message id="scanPCTips_ConnPC4">
        <source>Requirement : Both PCs are either in the same LAN ( including WiFi ) or hotspot created by another PC.</source>
        <translation>Requisito: os dois PCs têm de estar na mesma rede local (incluindo Wi-Fi) ou no hotspot criado pelo outro PC.</translation>
    </message>
    <message id="scanPCTips_Find2">
        <source>Find the password in main page on another PC</source>
        <translation>A palavra-passe está na página principal do outro PC</translation>
    </message>
    <message id="scanPCTips_Hotspot1">
        <source>Open [ Connect to PC ] on another device</source>
        <translation>Abra [ Ligar ao PC ] no outro dispositivo</translation>
    </message>
    <message id="scanPCTips_Hotspot_waiting">
        <source>Waiting to be connected …</source>
        <translation>A aguardar ligação…</translation>
    </message>
    <message id="scanPCTips_Initialization_failed">
        <source>Initialization failed</source>
        <translation>Falha na inicialização</translation>
    </message>
    <message id="scanPCTips_Initializing">
        <source>Initializing ...</source>
        <translation>A inicializar...</translation>
    </message>
    <message id="scanPCTips_Scan1">
        <source>Scan QR Code to Connect</source>
        <translation>Leia o código QR para se ligar</translation>
    </message>
    <message id="scanPCTips_Scan2">
        <source>1. Tap [ Scan QR Code ] in [ Connect to PC ] on mobile</source>
        <translation>1. No telemóvel, toque em [ Ler código QR ] em [ Ligar ao PC ]</translation>
    </message>
    <message id="scanPCTips_Scan3">
        <source>2. Align QR code within frame on phone to scan</source>
        <translation>2. Enquadre o código QR na moldura do telemóvel para o ler</translation>
    </message>
    <message id="scanPCTips_Search1">
        <source>Search Hotspot of Mobile</source>
        <translation>Procurar o hotspot do telemóvel</translation>
    </message>
    <message id="scanPCTips_Search2">
        <source>1. Tap [ PC Search Mobile ] in [ Connect to PC ] on mobile and wait</source>
        <translation>1. No telemóvel, toque em [ O PC procura o telemóvel ] em [ Ligar ao PC ] e aguarde</translation>
    </message>
    <message id="scanPCTips_hotspot_not_sup">
        <source>Hotspot creation not supported</source>
        <translation>Criação de hotspot não suportada</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips1">
        <source>For iOS or WP device, before scanning please:</source>
        <translation>Em dispositivos iOS ou WP, antes de ler o código:</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips2">
        <source>Join the same network with PC</source>
        <translation>Ligue-se à mesma rede que o PC</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips3">
        <source>Or join the hotspot created by PC :</source>
        <translation>Ou ligue-se ao hotspot criado pelo PC:</translation>
    </message>
    <message id="settingDisconnect">
        <source>Disconnect</source>
        <translation>Desligar</translation>
    </message>
    <message id="STRID_MENU_OPEN">
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message id="STRID_MENU_OPENLOCATION">
        <source>Show in folder</source>
        <translation>Mostrar na pasta</translation>
    </message>
    <message id="STRID_MENU_DELETE">
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message id="hostMenu">
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message id="hostMenuSettings">
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message id="hostMenuConnectPC">
        <source>Connect to PC</source>
        <translation>Ligar ao PC</translation>
    </message>
    <message id="hostMenuCheckUpdates">
        <source>Check for updates</source>
        <translation>Procurar atualizações</translation>
    </message>
    <message id="hostMenuFeedback">
        <source>Feedback</source>
        <translation>Comentários</translation>
    </message>
    <message id="hostMenuAbout">
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message id="hostMenuQuit">
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message id="hostSettingsTitle">
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message id="hostSettingsUserName">
        <source>User name</source>
        <translation>Nome de utilizador</translation>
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
        <translation>Predefinição do sistema</translation>
    </message>
    <message id="hostSettingsReceiveFolder">
        <source>Receive folder</source>
        <translation>Pasta de receção</translation>
    </message>
    <message id="hostSettingsBrowse">
        <source>Browse…</source>
        <translation>Procurar…</translation>
    </message>
    <message id="hostSettingsTrustedDevices">
        <source>Trusted devices</source>
        <translation>Dispositivos fidedignos</translation>
    </message>
    <message id="hostSettingsRemove">
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message id="hostSettingsNoTrusted">
        <source>No trusted devices yet</source>
        <translation>Ainda não há dispositivos fidedignos</translation>
    </message>
    <message id="hostSettingsChooseFolder">
        <source>Choose the receive folder</source>
        <translation>Escolher a pasta de receção</translation>
    </message>
    <message id="hostFeedbackTitle">
        <source>Feedback</source>
        <translation>Comentários</translation>
    </message>
    <message id="hostFeedbackText">
        <source>What went wrong, or what would you like?</source>
        <translation>O que correu mal ou o que gostaria de ter?</translation>
    </message>
    <message id="hostFeedbackEmail">
        <source>E-mail (optional)</source>
        <translation>E-mail (opcional)</translation>
    </message>
    <message id="hostFeedbackSend">
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message id="hostFeedbackThanks">
        <source>Thank you for your feedback.</source>
        <translation>Obrigado pelos seus comentários.</translation>
    </message>
    <message id="hostAboutTitle">
        <source>About %s</source>
        <translation>Acerca do %s</translation>
    </message>
    <message id="hostAboutVersion">
        <source>Version %s</source>
        <translation>Versão %s</translation>
    </message>
    <message id="hostAboutText">
        <source>Move files between this PC and phones or other PCs.</source>
        <translation>Transfira ficheiros entre este PC e telemóveis ou outros PCs.</translation>
    </message>
    <message id="hostFileDialogTitle">
        <source>Choose files to send</source>
        <translation>Escolher ficheiros para enviar</translation>
    </message>
    <message id="hostAllFiles">
        <source>All Files</source>
        <translation>Todos os ficheiros</translation>
    </message>
    <message id="hostMinimize">
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message id="hostClose">
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message id="hostInputHint">
        <source>Enter text</source>
        <translation>Introduza texto</translation>
    </message>
    <message id="hostAlreadyRunning">
        <source>%s is already running.</source>
        <translation>O %s já está em execução.</translation>
    </message>
    <message id="hotspotOff">
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message id="hotspotOffOnNetwork">
        <source>Off while the Wi-Fi is on “%s”</source>
        <translation>Desligado enquanto o Wi-Fi está ligado a “%s”</translation>
    </message>
    <message id="hotspotStart">
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message id="hotspotStartButton">
        <source>Start hotspot</source>
        <translation>Iniciar hotspot</translation>
    </message>
    <message id="hotspotLeaveNetworkPrompt">
        <source>Starting the hotspot takes this PC off the Wi-Fi network “%s” until the hotspot stops. Start it now?</source>
        <translation>Ao iniciar o hotspot, este PC desliga-se da rede Wi-Fi “%s” até o hotspot parar. Iniciar agora?</translation>
    </message>
    <message id="hostSettingsSectionYou">
        <source>You</source>
        <translation>Perfil</translation>
    </message>
    <message id="hostSettingsSectionReceiving">
        <source>Receiving</source>
        <translation>Receção</translation>
    </message>
    <message id="hostSettingsSectionPrivacy">
        <source>Privacy</source>
        <translation>Privacidade</translation>
    </message>
    <message id="hostSettingsStatistics">
        <source>Send anonymous usage statistics</source>
        <translation>Enviar estatísticas de utilização anónimas</translation>
    </message>
    <message id="hostSettingsStatisticsNote">
        <source>Counts of connections and transfers go to the maker of Zelvo. Turning this off deletes what was collected.</source>
        <translation>O número de ligações e transferências é enviado ao fabricante do Zelvo. Desativar esta opção elimina o que foi recolhido.</translation>
    </message>
    <message id="hostFeedbackWhere">
        <source>Your text and e-mail address go to the maker of Zelvo with the usage statistics.</source>
        <translation>O seu texto e o seu endereço de e-mail são enviados ao fabricante do Zelvo juntamente com as estatísticas de utilização.</translation>
    </message>
    <message id="hostFeedbackOff">
        <source>Feedback travels with the usage statistics, which are off or not set up, so Zelvo cannot send it. Copy your text and reach the maker through their website:</source>
        <translation>O feedback é enviado com as estatísticas de utilização, que estão desativadas ou por configurar, pelo que o Zelvo não o pode enviar. Copie o seu texto e contacte o fabricante através do respetivo site:</translation>
    </message>
    <message id="hostFeedbackOpenWebsite">
        <source>Open website</source>
        <translation>Abrir site</translation>
    </message>
    <message id="hostFeedbackCopy">
        <source>Copy text</source>
        <translation>Copiar texto</translation>
    </message>
    <message id="scanPCConnect_By_Address">
        <source>Connect by address</source>
        <translation>Ligar por endereço</translation>
    </message>
    <message id="scanPCAddress_Prompt">
        <source>Enter the IPv4 address of the other device, for example 192.168.1.20. Add a colon and the port if it does not use 55283.</source>
        <translation>Introduza o endereço IPv4 do outro dispositivo, por exemplo 192.168.1.20. Acrescente dois pontos e a porta se não utilizar a 55283.</translation>
    </message>
    <message id="scanPCAddress_Invalid">
        <source>This is not an address Zelvo can connect to. Type four numbers from 0 to 255 separated by dots, for example 192.168.1.20.</source>
        <translation>O Zelvo não consegue ligar-se a este endereço. Escreva quatro números de 0 a 255 separados por pontos, por exemplo 192.168.1.20.</translation>
    </message>
    <message id="scanPCAddress_Bad_Port">
        <source>The port must be a number from 1 to 65535.</source>
        <translation>A porta tem de ser um número de 1 a 65535.</translation>
    </message>
    <message id="scanPCAddress_Connect">
        <source>Connect</source>
        <translation>Ligar</translation>
    </message>
    <message id="hotspotOffSharing">
        <source>Off until you allow it to share this PC's connection</source>
        <translation>Desligado até permitir a partilha da ligação deste PC</translation>
    </message>
    <message id="hotspotSharingPrompt">
        <source>Phones and computers that join this PC's hotspot can also reach the networks this PC is on, and the internet through it. Anyone who knows how Zelvo names its hotspots can work out the password. Start the hotspot anyway?</source>
        <translation>Os telemóveis e computadores que se ligarem ao hotspot deste PC também chegam às redes a que este PC está ligado e, através dele, à Internet. Quem souber como a Zelvo dá nome aos seus hotspots consegue deduzir a palavra-passe. Iniciar o hotspot mesmo assim?</translation>
    </message>
    <message id="desktopTrayReady">
        <source>Zelvo is ready</source>
        <translation>O Zelvo está pronto</translation>
    </message>
    <message id="desktopTrayConnected">
        <source>Connected to %s</source>
        <translation>Ligado a %s</translation>
    </message>
    <message id="desktopTrayReceiving">
        <source>Receiving files: %s</source>
        <translation>A receber ficheiros: %s</translation>
    </message>
    <message id="desktopTrayOpen">
        <source>Open Zelvo</source>
        <translation>Abrir o Zelvo</translation>
    </message>
    <message id="desktopTrayOpenReceived">
        <source>Open received files</source>
        <translation>Abrir ficheiros recebidos</translation>
    </message>
    <message id="desktopNotifyReceived">
        <source>Files received</source>
        <translation>Ficheiros recebidos</translation>
    </message>
    <message id="desktopNotifyFileCount">
        <source>Files: %s</source>
        <translation>Ficheiros: %s</translation>
    </message>
    <message id="desktopNotifyFailed">
        <source>A transfer failed</source>
        <translation>Uma transferência falhou</translation>
    </message>
    <message id="hostSettingsSectionDesktop">
        <source>Desktop</source>
        <translation>Ambiente de trabalho</translation>
    </message>
    <message id="hostSettingsKeepRunning">
        <source>Keep Zelvo running when the window is closed</source>
        <translation>Manter o Zelvo em execução quando a janela é fechada</translation>
    </message>
    <message id="hostSettingsNoTray">
        <source>This desktop has no tray, so closing the window quits Zelvo.</source>
        <translation>Este ambiente de trabalho não tem área de notificação, por isso fechar a janela encerra o Zelvo.</translation>
    </message>
    <message id="hostSettingsStartAtLogin">
        <source>Start Zelvo when I log in</source>
        <translation>Iniciar o Zelvo quando eu iniciar sessão</translation>
    </message>
    <message id="hostSettingsNotifications">
        <source>Show desktop notifications</source>
        <translation>Mostrar notificações no ambiente de trabalho</translation>
    </message>
</context>
</TS>
