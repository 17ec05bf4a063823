<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="commonAppName">
        <source>Zelvo</source>
        <translation>Zelvo</translation>
    </message>
    <message id="connectedDragFiles">
        <source>Drag and drop files here to send.</source>
        <translation>Glissez-déposez des fichiers ici pour les envoyer.</translation>
    </message>
    <message id="connectedFiles">
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message id="connectedHistory">
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message id="connectedPictures">
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message id="connectedSendToPhone">
        <source>Send to phone</source>
        <translation>Envoyer au téléphone</translation>
    </message>
    <message id="dialogAccept">
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message id="dialogAcceptThisDevice">
        <source>Set it as a trusted device, no need to remind me again.</source>
        <translation>Définir comme appareil de confiance et ne plus me le demander.</translation>
    </message>
    <message id="dialogAppUpgradePrompt">
        <source>A new version of %s is available, Upgrade now? (Installation will be proceed at next run if click cancel)</source>
        <translation>Une nouvelle version de %s est disponible. Mettre à jour maintenant ? (Si vous cliquez sur Annuler, elle sera installée au prochain démarrage.)</translation>
    </message>
    <message id="dialogAppUpgradeTitle">
        <source>Upgrade %s</source>
        <translation>Mettre à jour %s</translation>
    </message>
    <message id="dialogCancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="dialogDecline">
        <source>Decline</source>
        <translation>Refuser</translation>
    </message>
    <message id="dialogOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="dialogExitPrompt">
        <source>Do you want to disconnect and exit?</source>
        <translation>Voulez-vous vous déconnecter et quitter ?</translation>
    </message>
    <message id="dialogExitPromptPC">
        <source>Disconnect from %s?</source>
        <translation>Se déconnecter de %s ?</translation>
    </message>
    <message id="dialogHistoryReceiveTitle">
        <source>Receive from %s, Time: %s</source>
        <translation>Reçu de %s, heure : %s</translation>
    </message>
    <message id="dialogHistorySendTitle">
        <source>Send to %s, Time: %s</source>
        <translation>Envoyé à %s, heure : %s</translation>
    </message>
    <message id="dialogPeerRequestMessage">
        <source>Would you accept %s's connection request?</source>
        <translation>Accepter la demande de connexion de %s ?</translation>
    </message>
    <message id="myPhonePageOtherFoundDevices">
        <source>Other found devices:</source>
        <translation>Autres appareils trouvés :</translation>
    </message>
    <message id="scanPCBack">
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message id="scanPCCancel_Zip_Send">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="scanPCClick_To_Open_NCPA">
        <source>Click here to open 'Network Connection</source>
        <translation>Cliquez ici pour ouvrir « Connexions réseau »</translation>
    </message>
    <message id="scanPCConnPC">
        <source>Connect to PC</source>
        <translation>Se connecter à un PC</translation>
    </message>
    <message id="scanPCConnecting_Text">
        <source>Connecting to %s</source>
        <translation>Connexion à %s</translation>
    </message>
    <message id="scanPCGet_Mobile">
        <source>Get Mobile Client</source>
        <translation>Obtenir l’application mobile</translation>
    </message>
    <message id="scanPCGuide_Content1">
        <source>Any file format can be shared</source>
        <translation>Partagez des fichiers de tout format</translation>
    </message>
    <message id="scanPCGuide_Content2">
        <source>Remote View · PPT Control · Backup · Play To</source>
        <translation>Affichage à distance · Contrôle PPT · Sauvegarde · Lire sur</translation>
    </message>
    <message id="scanPCGuide_Skip">
        <source>Skip</source>
        <translation>Passer</translation>
    </message>
    <message id="scanPCGuide_Start">
        <source>Try now</source>
        <translation>Essayer maintenant</translation>
    </message>
    <message id="scanPCGuide_Title1">
        <source>TRANSFER FILES VIA ZELVO</source>
        <translation>TRANSFÉREZ DES FICHIERS AVEC ZELVO</translation>
    </message>
    <message id="scanPCGuide_Title2">
        <source>MORE FEATURES PROVIDED</source>
        <translation>ENCORE PLUS DE FONCTIONNALITÉS</translation>
    </message>
    <message id="scanPCGuide_Title3">
        <source>CROSS PLATFORM</source>
        <translation>MULTIPLATEFORME</translation>
    </message>
    <message id="scanPCHotspot_Connect_Retry">
        <source>Time out, Please retry</source>
        <translation>Délai dépassé. Veuillez réessayer.</translation>
    </message>
    <message id="scanPCHotspot_Name">
        <source>Hotspot name:</source>
        <translation>Nom du point d’accès :</translation>
    </message>
    <message id="scanPCHotspot_PassWord">
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message id="scanPCInput_hotspot">
        <source>Enter hotspot password :</source>
        <translation>Saisissez le mot de passe du point d’accès :</translation>
    </message>
    <message id="scanPCOk">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="scanPCRetry">
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message id="scanPCRev_File">
        <source>File received</source>
        <translation>Fichier reçu</translation>
    </message>
    <message id="scanPCSearch_Hotspot">
        <source>Search Hotspot of Mobile</source>
        <translation>Rechercher le point d’accès du téléphone</translation>
    </message>
    <message id="scanPCSearched_Devices">
        <source>Searched Devices</source>
        <translation>Appareils trouvés</translation>
    </message>
    <message id="scanPCShow_QR">
        <source>Show QR Code</source>
        <translation>Afficher le code QR</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Rea1">
        <source>Reason 1: WLAN is disabled</source>
        <translation>Raison 1 : le Wi-Fi est désactivé</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Rea2">
        <source>Reason 2: This PC have no 'wireless network card</source>
        <translation>Raison 2 : ce PC n’a pas de carte réseau sans fil</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol">
        <source>Solution: </source>
        <translation>Solution : </translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol_1">
        <source>Right click the disabled WLAN and choose to enable it. Restart Zelvo for PC and retry.</source>
        <translation>Faites un clic droit sur la connexion Wi-Fi désactivée et choisissez de l’activer. Redémarrez Zelvo pour PC et réessayez.</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol_2">
        <source>Please make sure your phone and PC are in the same network.</source>
        <translation>Vérifiez que votre téléphone et votre PC sont sur le même réseau.</translation>
    </message>
    <message id="scanPCTipsPackage">
        <source>Files packaged, connect to transfer ...</source>
        <translation>Fichiers prêts, connectez-vous pour les transférer...</translation>
    </message>
    <message id="scanPCTips_ConnPC2">
        <source>1. Open Zelvo on another PC</source>
        <translation>1. Ouvrez Zelvo sur l’autre PC</translation>
    </message>
    <message id="scanPCTips_ConnPC3">
        <source>2. Click the searched avatar to connect</source>
        <translation>2. Cliquez sur l’avatar trouvé pour vous connecter</translation>
    </message>
    <message id="scanPCTips_ConnPC4">
        <source>Requirement : Both PCs are either in the same LAN ( including WiFi ) or hotspot created by another PC.</source>
        <translation>Condition : les deux PC sont sur le même réseau local (Wi-Fi compris) ou sur le point d’accès créé par l’autre PC.</translation>
    </message>
    <message id="scanPCTips_Find2">
        <source>Find the password in main page on another PC</source>
        <translation>Le mot de passe figure sur la page principale de l’autre PC</translation>
    </message>
    <message id="scanPCTips_Hotspot1">
        <source>Open [ Connect to PC ] on another device</source>
        <translation>Ouvrez [ Se connecter à un PC ] sur l’autre appareil</translation>
    </message>
    <message id="scanPCTips_Hotspot_waiting">
        <source>Waiting to be connected …</source>
        <translation>En attente de connexion…</translation>
    </message>
    <message id="scanPCTips_Initialization_failed">
        <source>Initialization failed</source>
        <translation>Échec de l’initialisation</translation>
    </message>
    <message id="scanPCTips_Initializing">
        <source>Initializing ...</source>
        <translation>Initialisation...</translation>
    </message>
    <message id="scanPCTips_Scan1">
        <source>Scan QR Code to Connect</source>
        <translation>Scannez le code QR pour vous connecter</translation>
    </message>
    <message id="scanPCTips_Scan2">
        <source>1. Tap [ Scan QR Code ] in [ Connect to PC ] on mobile</source>
        <translation>1. Sur le téléphone, touchez [ Scanner le code QR ] dans [ Se connecter à un PC ]</translation>
    </message>
    <message id="scanPCTips_Scan3">
        <source>2. Align QR code within frame on phone to scan</source>
        <translation>2. Cadrez le code QR dans le viseur du téléphone</translation>
    </message>
    <message id="scanPCTips_Search1">
        <source>Search Hotspot of Mobile</source>
        <translation>Rechercher le point d’accès du téléphone</translation>
    </message>
    <message id="scanPCTips_Search2">
        <source>1. Tap [ PC Search Mobile ] in [ Connect to PC ] on mobile and wait</source>
        <translation>1. Sur le téléphone, touchez [ Le PC recherche le mobile ] dans [ Se connecter à un PC ] et patientez</translation>
    </message>
    <message id="scanPCTips_hotspot_not_sup">
        <source>Hotspot creation not supported</source>
        <translation>Création de point d’accès non prise en charge</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips1">
        <source>For iOS or WP device, before scanning please:</source>
        <translation>Sur un appareil iOS ou WP, avant de scanner :</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips2">
        <source>Join the same network with PC</source>
        <translation>Rejoignez le même réseau que le PC</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips3">
        <source>Or join the hotspot created by PC :</source>
        <translation>Ou rejoignez le point d’accès créé par le PC :</translation>
    </message>
    <message id="settingDisconnect">
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message id="STRID_MENU_OPEN">
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message id="STRID_MENU_OPENLOCATION">
        <source>Show in folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message id="STRID_MENU_DELETE">
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message id="hostMenu">
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message id="hostMenuSettings">
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message id="hostMenuConnectPC">
        <source>Connect to PC</source>
        <translation>Se connecter à un PC</translation>
    </message>
    <message id="hostMenuCheckUpdates">
        <source>Check for updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message id="hostMenuFeedback">
        <source>Feedback</source>
        <translation>Commentaires</translation>
    </message>
    <message id="hostMenuAbout">
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message id="hostMenuQuit">
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message id="hostSettingsTitle">
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message id="hostSettingsUserName">
        <source>User name</source>
        <translation>Nom d’utilisateur</translation>
    </message>
    <message id="hostSettingsAvatar">
        <source>Avatar</source>
        <translation>Avatar</translation>
    </message>
    <message id="hostSettingsLanguage">
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message id="hostSettingsLanguageSystem">
        <source>System default</source>
        <translation>Langue du système</translation>
    </message>
    <message id="hostSettingsReceiveFolder">
        <source>Receive folder</source>
        <translation>Dossier de réception</translation>
    </message>
    <message id="hostSettingsBrowse">
        <source>Browse…</source>
        <translation>Parcourir…</translation>
    </message>
    <message id="hostSettingsTrustedDevices">
        <source>Trusted devices</source>
        <translation>Appareils de confiance</translation>
    </message>
    <message id="hostSettingsRemove">
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message id="hostSettingsNoTrusted">
        <source>No trusted devices yet</source>
        <translation>Aucun appareil de confiance pour l’instant</translation>
    </message>
    <message id="hostSettingsChooseFolder">
        <source>Choose the receive folder</source>
        <translation>Choisir le dossier de réception</translation>
    </message>
    <message id="hostFeedbackTitle">
        <source>Feedback</source>
        <translation>Commentaires</translation>
    </message>
    <message id="hostFeedbackText">
        <source>What went wrong, or what would you like?</source>
        <translation>Qu’est-ce qui n’a pas fonctionné, ou que souhaiteriez-vous ?</translation>
    </message>
    <message id="hostFeedbackEmail">
        <source>E-mail (optional)</source>
        <translation>E-mail (facultatif)</translation>
    </message>
    <message id="hostFeedbackSend">
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message id="hostFeedbackThanks">
        <source>Thank you for your feedback.</source>
        <translation>Merci pour vos commentaires.</translation>
    </message>
    <message id="hostAboutTitle">
        <source>About %s</source>
        <translation>À propos de %s</translation>
    </message>
    <message id="hostAboutVersion">
        <source>Version %s</source>
        <translation>Version %s</translation>
    </message>
    <message id="hostAboutText">
        <source>Move files between this PC and phones or other PCs.</source>
        <translation>Transférez des fichiers entre ce PC et des téléphones ou d’autres PC.</translation>
    </message>
    <message id="hostFileDialogTitle">
        <source>Choose files to send</source>
        <translation>Choisir les fichiers à envoyer</translation>
    </message>
    <message id="hostAllFiles">
        <source>All Files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message id="hostMinimize">
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message id="hostClose">
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message id="hostInputHint">
        <source>Enter text</source>
        <translation>Saisissez du texte</translation>
    </message>
    <message id="hostAlreadyRunning">
        <source>%s is already running.</source>
        <translation>%s est déjà en cours d’exécution.</translation>
    </message>
    <message id="hotspotOff">
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message id="hotspotOffOnNetwork">
        <source>Off while the Wi-Fi is on “%s”</source>
        <translation>Désactivé tant que le Wi-Fi est connecté à « %s »</translation>
    </message>
    <message id="hotspotStart">
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message id="hotspotStartButton">
        <source>Start hotspot</source>
        <translation>Démarrer le point d’accès</translation>
    </message>
    <message id="hotspotLeaveNetworkPrompt">
        <source>Starting the hotspot takes this PC off the Wi-Fi network “%s” until the hotspot stops. Start it now?</source>
        <translation>Le démarrage du point d’accès déconnecte ce PC du réseau Wi-Fi « %s » jusqu’à l’arrêt du point d’accès. Le démarrer maintenant ?</translation>
    </message>
    <message id="hostSettingsSectionYou">
        <source>You</source>
        <translation>Profil</translation>
    </message>
    <message id="hostSettingsSectionReceiving">
        <source>Receiving</source>
        <translation>Réception</translation>
    </message>
    <message id="hostSettingsSectionPrivacy">
        <source>Privacy</source>
        <translation>Confidentialité</translation>
    </message>
    <message id="hostSettingsStatistics">
        <source>Send anonymous usage statistics</source>
        <translation>Envoyer des statistiques d’utilisation anonymes</translation>
    </message>
    <message id="hostSettingsStatisticsNote">
        <source>Counts of connections and transfers go to the maker of Zelvo. Turning this off deletes what was collected.</source>
        <translation>Le nombre de connexions et de transferts est envoyé à l’éditeur de Zelvo. Désactiver cette option supprime ce qui a été collecté.</translation>
    </message>
    <message id="hostFeedbackWhere">
        <source>Your text and e-mail address go to the maker of Zelvo with the usage statistics.</source>
        <translation>Votre texte et votre adresse e-mail sont envoyés à l’éditeur de Zelvo avec les statistiques d’utilisation.</translation>
    </message>
    <message id="hostFeedbackOff">
        <source>Feedback travels with the usage statistics, which are off or not set up, so Zelvo cannot send it. Copy your text and reach the maker through their website:</source>
        <translation>Les commentaires sont transmis avec les statistiques d’utilisation, qui sont désactivées ou non configurées : Zelvo ne peut donc pas les envoyer. Copiez votre texte et contactez l’éditeur via son site web :</translation>
    </message>
    <message id="hostFeedbackOpenWebsite">
        <source>Open website</source>
        <translation>Ouvrir le site web</translation>
    </message>
    <message id="hostFeedbackCopy">
        <source>Copy text</source>
        <translation>Copier le texte</translation>
    </message>
    <message id="scanPCConnect_By_Address">
        <source>Connect by address</source>
        <translation>Se connecter par adresse</translation>
    </message>
    <message id="scanPCAddress_Prompt">
        <source>Enter the IPv4 address of the other device, for example 192.168.1.20. Add a colon and the port if it does not use 55283.</source>
        <translation>Saisissez l’adresse IPv4 de l’autre appareil, par exemple 192.168.1.20. Ajoutez deux-points et le port s’il n’utilise pas le 55283.</translation>
    </message>
    <message id="scanPCAddress_Invalid">
        <source>This is not an address Zelvo can connect to. Type four numbers from 0 to 255 separated by dots, for example 192.168.1.20.</source>
        <translation>Zelvo ne peut pas se connecter à cette adresse. Saisissez quatre nombres de 0 à 255 séparés par des points, par exemple 192.168.1.20.</translation>
    </message>
    <message id="scanPCAddress_Bad_Port">
        <source>The port must be a number from 1 to 65535.</source>
        <translation>Le port doit être un nombre compris entre 1 et 65535.</translation>
    </message>
    <message id="scanPCAddress_Connect">
        <source>Connect</source>
        <translation>Se connecter</translation>
    </message>
    <message id="hotspotOffSharing">
        <source>Off until you allow it to share this PC's connection</source>
        <translation>Désactivé tant que vous n’autorisez pas le partage de la connexion de ce PC</translation>
    </message>
    <message id="hotspotSharingPrompt">
        <source>Phones and computers that join this PC's hotspot can also reach the networks this PC is on, and the internet through it. Anyone who knows how Zelvo names its hotspots can work out the password. Start the hotspot anyway?</source>
        <translation>Les téléphones et ordinateurs qui rejoignent le point d’accès de ce PC peuvent aussi atteindre les réseaux auxquels ce PC est connecté, et Internet à travers lui. Quiconque sait comment Zelvo nomme ses points d’accès peut en déduire le mot de passe. Démarrer le point d’accès quand même ?</translation>
    </message>
    <message id="desktopTrayReady">
        <source>Zelvo is ready</source>
        <translation>Zelvo est prêt</translation>
    </message>
    <message id="desktopTrayConnected">
        <source>Connected to %s</source>
        <translation>Connecté à %s</translation>
    </message>
    <message id="desktopTrayReceiving">
        <source>Receiving files: %s</source>
        <translation>Réception de fichiers : %s</translation>
    </message>
    <message id="desktopTrayOpen">
        <source>Open Zelvo</source>
        <translation>Ouvrir Zelvo</translation>
    </message>
    <message id="desktopTrayOpenReceived">
        <source>Open received files</source>
        <translation>Ouvrir les fichiers reçus</translation>
    </message>
    <message id="desktopNotifyReceived">
        <source>Files received</source>
        <translation>Fichiers reçus</translation>
    </message>
    <message id="desktopNotifyFileCount">
        <source>Files: %s</source>
        <translation>Fichiers : %s</translation>
    </message>
    <message id="desktopNotifyFailed">
        <source>A transfer failed</source>
        <translation>Un transfert a échoué</translation>
    </message>
    <message id="hostSettingsSectionDesktop">
        <source>Desktop</source>
        <translation>Bureau</translation>
    </message>
    <message id="hostSettingsKeepRunning">
        <source>Keep Zelvo running when the window is closed</source>
        <translation>Laisser Zelvo ouvert quand la fenêtre est fermée</translation>
    </message>
    <message id="hostSettingsNoTray">
        <source>This desktop has no tray, so closing the window quits Zelvo.</source>
        <translation>Ce bureau n’a pas de zone de notification : fermer la fenêtre quitte Zelvo.</translation>
    </message>
    <message id="hostSettingsStartAtLogin">
        <source>Start Zelvo when I log in</source>
        <translation>Lancer Zelvo à l’ouverture de session</translation>
    </message>
    <message id="hostSettingsNotifications">
        <source>Show desktop notifications</source>
        <translation>Afficher les notifications du bureau</translation>
    </message>
</context>
</TS>
