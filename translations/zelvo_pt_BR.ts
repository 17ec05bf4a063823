<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name></name>
    <message id="connectedDragFiles">
        <source>Drag and drop files here to send.</source>
        <translation>Arraste e solte os arquivos aqui para enviá-los.</translation>
    </message>
    <message id="connectedFiles">
        <source>Files</source>
        <translation>Arquivos</translation>
    </message>
    <message id="connectedSendToPhone">
        <source>Send to phone</source>
        <translation>Enviar para o celular</translation>
    </message>
    <message id="dialogAcceptThisDevice">
        <source>Set it as a trusted device, no need to remind me again.</source>
        <translation>Definir como dispositivo confiável e não perguntar de novo.</translation>
    </message>
    <message id="dialogAppUpgradePrompt">
        <source>A new version of %s is available, Upgrade now? (Installation will be proceed at next run if click cancel)</source>
        <translation>Uma nova versão do %s está disponível. Atualizar agora? (Se você clicar em Cancelar, ela será instalada na próxima vez que o app for iniciado.)</translation>
    </message>
    <message id="dialogExitPrompt">
        <source>Do you want to disconnect and exit?</source>
        <translation>Deseja desconectar e sair?</translation>
    </message>
    <message id="dialogExitPromptPC">
        <source>Disconnect from %s?</source>
        <translation>Desconectar de %s?</translation>
    </message>
    <message id="dialogPeerRequestMessage">
        <source>Would you accept %s's connection request?</source>
        <translation>Aceitar a solicitação de conexão de %s?</translation>
    </message>
    <message id="scanPCClick_To_Open_NCPA">
        <source>Click here to open 'Network Connection</source>
        <translation>Clique aqui para abrir "Conexões de Rede"</translation>
    </message>
    <message id="scanPCConnPC">
        <source>Connect to PC</source>
        <translation>Conectar ao PC</translation>
    </message>
    <message id="scanPCConnecting_Text">
        <source>Connecting to %s</source>
        <translation>Conectando a %s</translation>
    </message>
    <message id="scanPCGet_Mobile">
        <source>Get Mobile Client</source>
        <translation>Baixar o app para celular</translation>
    </message>
    <message id="scanPCGuide_Content1">
        <source>Any file format can be shared</source>
        <translation>Compartilhe arquivos de qualquer formato</translation>
    </message>
    <message id="scanPCGuide_Content2">
        <source>Remote View · PPT Control · Backup · Play To</source>
        <translation>Visualização remota · Controle de PPT · Backup · Reproduzir em</translation>
    </message>
    <message id="scanPCGuide_Skip">
        <source>Skip</source>
        <translation>Pular</translation>
    </message>
    <message id="scanPCGuide_Title1">
        <source>TRANSFER FILES VIA ZELVO</source>
        <translation>TRANSFIRA ARQUIVOS COM O ZELVO</translation>
    </message>
    <message id="scanPCGuide_Title2">
        <source>MORE FEATURES PROVIDED</source>
        <translation>MAIS RECURSOS</translation>
    </message>
    <message id="scanPCHotspot_Connect_Retry">
        <source>Time out, Please retry</source>
        <translation>O tempo esgotou. Tente novamente.</translation>
    </message>
    <message id="scanPCHotspot_PassWord">
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
    <message id="scanPCInput_hotspot">
        <source>Enter hotspot password :</source>
        <translation>Digite a senha do hotspot:</translation>
    </message>
    <message id="scanPCRev_File">
        <source>File received</source>
        <translation>Arquivo recebido</translation>
    </message>
    <message id="scanPCSearch_Hotspot">
        <source>Search Hotspot of Mobile</source>
        <translation>Procurar o hotspot do celular</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Rea1">
        <source>Reason 1: WLAN is disabled</source>
        <translation>Motivo 1: o Wi-Fi está desativado</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Rea2">
        <source>Reason 2: This PC have no 'wireless network card</source>
        <translation>Motivo 2: este PC não tem placa de rede sem fio</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol_1">
        <source>Right click the disabled WLAN and choose to enable it. Restart Zelvo for PC and retry.</source>
        <translation>Clique com o botão direito no Wi-Fi desativado e escolha ativá-lo. Reinicie o Zelvo para PC e tente novamente.</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol_2">
        <source>Please make sure your phone and PC are in the same network.</source>
        <translation>Verifique se o celular e o PC estão na mesma rede.</translation>
    </message>
    <message id="scanPCTipsPackage">
        <source>Files packaged, connect to transfer ...</source>
        <translation>Arquivos prontos; conecte-se para transferi-los...</translation>
    </message>
    <message id="scanPCTips_ConnPC3">
        <source>2. Click the searched avatar to connect</source>
        <translation>2. Clique no avatar encontrado para se conectar</translation>
    </message>
    <message id="scanPCTips_ConnPC4">
        <source>Requirement : Both PCs are either in the same LAN ( including WiFi ) or hotspot created by another PC.</source>
        <translation>Requisito: os dois PCs precisam estar na mesma rede local (incluindo Wi-Fi) ou no hotspot criado pelo outro PC.</translation>
    </message>
    <message id="scanPCTips_Find2">
        <source>Find the password in main page on another PC</source>
        <translation>A senha aparece na página principal do outro PC</translation>
    </message>
    <message id="scanPCTips_Hotspot1">
        <source>Open [ Connect to PC ] on another device</source>
        <translation>Abra [ Conectar ao PC ] no outro dispositivo</translation>
    </message>
    <message id="scanPCTips_Hotspot_waiting">
        <source>Waiting to be connected …</source>
        <translation>Aguardando conexão…</translation>
    </message>
    <message id="scanPCTips_Initializing">
        <source>Initializing ...</source>
        <translation>Inicializando...</translation>
    </message>
    <message id="scanPCTips_Scan1">
        <source>Scan QR Code to Connect</source>
        <translation>Escaneie o código QR para conectar</translation>
    </message>
    <message id="scanPCTips_Scan2">
        <source>1. Tap [ Scan QR Code ] in [ Connect to PC ] on mobile</source>
        <translation>1. No celular, toque em [ Escanear código QR ] em [ Conectar ao PC ]</translation>
    </message>
    <message id="scanPCTips_Scan3">
        <source>2. Align QR code within frame on phone to scan</source>
        <translation>2. Enquadre o código QR na moldura do celular para escanear</translation>
    </message>
    <message id="scanPCTips_Search1">
        <source>Search Hotspot of Mobile</source>
        <translation>Procurar o hotspot do celular</translation>
    </message>
    <message id="scanPCTips_Search2">
        <source>1. Tap [ PC Search Mobile ] in [ Connect to PC ] on mobile and wait</source>
        <translation>1. No celular, toque em [ O PC procura o celular ] em [ Conectar ao PC ] e aguarde</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips1">
        <source>For iOS or WP device, before scanning please:</source>
        <translation>Em dispositivos iOS ou WP, antes de escanear:</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips2">
        <source>Join the same network with PC</source>
        <translation>Conecte-se à mesma rede que o PC</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips3">
        <source>Or join the hotspot created by PC :</source>
        <translation>Ou conecte-se ao hotspot criado pelo PC:</translation>
    </message>
    <message id="settingDisconnect">
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message id="STRID_MENU_DELETE">
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message id="hostMenuSettings">
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message id="hostMenuConnectPC">
        <source>Connect to PC</source>
        <translation>Conectar ao PC</translation>
    </message>
    <message id="hostMenuCheckUpdates">
        <source>Check for updates</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message id="hostMenuFeedback">
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message id="hostMenuAbout">
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message id="hostSettingsTitle">
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message id="hostSettingsUserName">
        <source>User name</source>
        <translation>Nome de usuário</translation>
    </message>
    <message id="hostSettingsLanguageSystem">
        <source>System default</source>
        <translation>Padrão do sistema</translation>
    </message>
    <message id="hostSettingsReceiveFolder">
        <source>Receive folder</source>
        <translation>Pasta de recebimento</translation>
    </message>
    <message id="hostSettingsTrustedDevices">
        <source>Trusted devices</source>
        <translation>Dispositivos confiáveis</translation>
    </message>
    <message id="hostSettingsNoTrusted">
        <source>No trusted devices yet</source>
        <translation>Nenhum dispositivo confiável ainda</translation>
    </message>
    <message id="hostSettingsChooseFolder">
        <source>Choose the receive folder</source>
        <translation>Escolha a pasta de recebimento</translation>
    </message>
    <message id="hostFeedbackTitle">
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message id="hostFeedbackText">
        <source>What went wrong, or what would you like?</source>
        <translation>O que deu errado ou o que você gostaria de ter?</translation>
    </message>
    <message id="hostFeedbackThanks">
        <source>Thank you for your feedback.</source>
        <translation>Obrigado pelo seu feedback.</translation>
    </message>
    <message id="hostAboutTitle">
        <source>About %s</source>
        <translation>Sobre o %s</translation>
    </message>
    <message id="hostAboutText">
        <source>Move files between this PC and phones or other PCs.</source>
        <translation>Transfira arquivos entre este PC e celulares ou outros PCs.</translation>
    </message>
    <message id="hostFileDialogTitle">
        <source>Choose files to send</source>
        <translation>Escolha os arquivos para enviar</translation>
    </message>
    <message id="hostAllFiles">
        <source>All Files</source>
        <translation>Todos os arquivos</translation>
    </message>
    <message id="hostInputHint">
        <source>Enter text</source>
        <translation>Digite o texto</translation>
    </message>
    <message id="hotspotOffOnNetwork">
        <source>Off while the Wi-Fi is on “%s”</source>
        <translation>Desligado enquanto o Wi-Fi está conectado a “%s”</translation>
    </message>
    <message id="hotspotLeaveNetworkPrompt">
        <source>Starting the hotspot takes this PC off the Wi-Fi network “%s” until the hotspot stops. Start it now?</source>
        <translation>Ao iniciar o hotspot, este PC se desconecta da rede Wi-Fi “%s” até o hotspot parar. Iniciar agora?</translation>
    </message>
    <message id="hostSettingsSectionReceiving">
        <source>Receiving</source>
        <translation>Recebimento</translation>
    </message>
    <message id="hostSettingsStatistics">
        <source>Send anonymous usage statistics</source>
        <translation>Enviar estatísticas de uso anônimas</translation>
    </message>
    <message id="hostSettingsStatisticsNote">
        <source>Counts of connections and transfers go to the maker of Zelvo. Turning this off deletes what was collected.</source>
        <translation>O número de conexões e transferências é enviado ao fabricante do Zelvo. Desativar esta opção exclui o que foi coletado.</translation>
    </message>
    <message id="hostFeedbackWhere">
        <source>Your text and e-mail address go to the maker of Zelvo with the usage statistics.</source>
        <translation>Seu texto e seu endereço de e-mail são enviados ao fabricante do Zelvo junto com as estatísticas de uso.</translation>
    </message>
    <message id="hostFeedbackOff">
        <source>Feedback travels with the usage statistics, which are off or not set up, so Zelvo cannot send it. Copy your text and reach the maker through their website:</source>
        <translation>O feedback é enviado com as estatísticas de uso, que estão desativadas ou não configuradas, então o Zelvo não pode enviá-lo. Copie seu texto e entre em contato com o fabricante pelo site dele:</translation>
    </message>
    <message id="scanPCConnect_By_Address">
        <source>Connect by address</source>
        <translation>Conectar por endereço</translation>
    </message>
    <message id="scanPCAddress_Prompt">
        <source>Enter the IPv4 address of the other device, for example 192.168.1.20. Add a colon and the port if it does not use 55283.</source>
        <translation>Digite o endereço IPv4 do outro dispositivo, por exemplo 192.168.1.20. Adicione dois-pontos e a porta se ele não usar a 55283.</translation>
    </message>
    <message id="scanPCAddress_Invalid">
        <source>This is not an address Zelvo can connect to. Type four numbers from 0 to 255 separated by dots, for example 192.168.1.20.</source>
        <translation>O Zelvo não consegue se conectar a este endereço. Digite quatro números de 0 a 255 separados por pontos, por exemplo 192.168.1.20.</translation>
    </message>
    <message id="scanPCAddress_Bad_Port">
        <source>The port must be a number from 1 to 65535.</source>
        <translation>A porta precisa ser um número de 1 a 65535.</translation>
    </message>
    <message id="scanPCAddress_Connect">
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message id="hotspotOffSharing">
        <source>Off until you allow it to share this PC's connection</source>
        <translation>Desligado até você permitir o compartilhamento da conexão deste PC</translation>
    </message>
    <message id="hotspotSharingPrompt">
        <source>Phones and computers that join this PC's hotspot can also reach the networks this PC is on, and the internet through it. Anyone who knows how Zelvo names its hotspots can work out the password. Start the hotspot anyway?</source>
        <translation>Celulares e computadores que entrarem no hotspot deste PC também alcançam as redes em que este PC está conectado e, por meio dele, a internet. Quem souber como o Zelvo dá nome aos hotspots pode descobrir a senha. Iniciar o hotspot mesmo assim?</translation>
    </message>
    <message id="desktopTrayConnected">
        <source>Connected to %s</source>
        <translation>Conectado a %s</translation>
    </message>
    <message id="desktopTrayReceiving">
        <source>Receiving files: %s</source>
        <translation>Recebendo arquivos: %s</translation>
    </message>
    <message id="desktopTrayOpenReceived">
        <source>Open received files</source>
        <translation>Abrir arquivos recebidos</translation>
    </message>
    <message id="desktopNotifyReceived">
        <source>Files received</source>
        <translation>Arquivos recebidos</translation>
    </message>
    <message id="desktopNotifyFileCount">
        <source>Files: %s</source>
        <translation>Arquivos: %s</translation>
    </message>
    <message id="hostSettingsSectionDesktop">
        <source>Desktop</source>
        <translation>Área de trabalho</translation>
    </message>
    <message id="hostSettingsKeepRunning">
        <source>Keep Zelvo running when the window is closed</source>
        <translation>Manter o Zelvo em execução quando a janela for fechada</translation>
    </message>
    <message id="hostSettingsNoTray">
        <source>This desktop has no tray, so closing the window quits Zelvo.</source>
        <translation>Esta área de trabalho não tem bandeja do sistema, então fechar a janela encerra o Zelvo.</translation>
    </message>
    <message id="hostSettingsStartAtLogin">
        <source>Start Zelvo when I log in</source>
        <translation>Iniciar o Zelvo quando eu fizer login</translation>
    </message>
    <message id="hostSettingsNotifications">
        <source>Show desktop notifications</source>
        <translation>Mostrar notificações na área de trabalho</translation>
    </message>
</context>
</TS>
