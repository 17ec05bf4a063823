<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el" sourcelanguage="en">
<context>
    <name></name>
    <message id="commonAppName">
        <source>Zelvo</source>
        <translation>Zelvo</translation>
    </message>
    <message id="connectedDragFiles">
        <source>Drag and drop files here to send.</source>
        <translation>Σύρετε και αφήστε αρχεία εδώ για να τα στείλετε.</translation>
    </message>
    <message id="connectedFiles">
        <source>Files</source>
        <translation>Αρχεία</translation>
    </message>
    <message id="connectedHistory">
        <source>History</source>
        <translation>Ιστορικό</translation>
    </message>
    <message id="connectedPictures">
        <source>Pictures</source>
        <translation>Εικόνες</translation>
    </message>
    <message id="connectedSendToPhone">
        <source>Send to phone</source>
        <translation>Αποστολή στο τηλέφωνο</translation>
    </message>
    <message id="dialogAccept">
        <source>Accept</source>
        <translation>Αποδοχή</translation>
    </message>
    <message id="dialogAcceptThisDevice">
        <source>Set it as a trusted device, no need to remind me again.</source>
        <translation>Ορισμός ως αξιόπιστης συσκευής χωρίς να ερωτηθώ ξανά.</translation>
    </message>
    <message id="dialogAppUpgradePrompt">
        <source>A new version of %s is available, Upgrade now? (Installation will be proceed at next run if click cancel)</source>
        <translation>Υπάρχει διαθέσιμη νέα έκδοση του %s. Ενημέρωση τώρα; (Αν πατήσετε «Άκυρο», θα εγκατασταθεί στην επόμενη εκκίνηση.)</translation>
    </message>
    <message id="dialogAppUpgradeTitle">
        <source>Upgrade %s</source>
        <translation>Ενημέρωση του %s</translation>
    </message>
    <message id="dialogCancel">
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message id="dialogDecline">
        <source>Decline</source>
        <translation>Απόρριψη</translation>
    </message>
    <message id="dialogOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="dialogExitPrompt">
        <source>Do you want to disconnect and exit?</source>
        <translation>Θέλετε να αποσυνδεθείτε και να κλείσετε την εφαρμογή;</translation>
    </message>
    <message id="dialogExitPromptPC">
        <source>Disconnect from %s?</source>
        <translation>Αποσύνδεση από %s;</translation>
    </message>
    <message id="dialogHistoryReceiveTitle">
        <source>Receive from %s, Time: %s</source>
        <translation>Λήψη από %s, ώρα: %s</translation>
    </message>
    <message id="dialogHistorySendTitle">
        <source>Send to %s, Time: %s</source>
        <translation>Αποστολή σε %s, ώρα: %s</translation>
    </message>
    <message id="dialogPeerRequestMessage">
        <source>Would you accept %s's connection request?</source>
        <translation>Αποδέχεστε το αίτημα σύνδεσης από %s;</translation>
    </message>
    <message id="myPhonePageOtherFoundDevices">
        <source>Other found devices:</source>
        <translation>Άλλες συσκευές που βρέθηκαν:</translation>
    </message>
    <message id="scanPCBack">
        <source>Back</source>
        <translation>Πίσω</translation>
    </message>
    <message id="scanPCCancel_Zip_Send">
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message id="scanPCClick_To_Open_NCPA">
        <source>Click here to open 'Network Connection</source>
        <translation>Κάντε κλικ εδώ για να ανοίξετε τις «Συνδέσεις δικτύου»</translation>
    </message>
    <message id="scanPCConnPC">
        <source>Connect to PC</source>
        <translation>Σύνδεση σε υπολογιστή</translation>
    </message>
    <message id="scanPCConnecting_Text">
        <source>Connecting to %s</source>
        <translation>Σύνδεση με %s</translation>
    </message>
    <message id="scanPCGet_Mobile">
        <source>Get Mobile Client</source>
        <translation>Λήψη της εφαρμογής για κινητά</translation>
    </message>
    <message id="scanPCGuide_Content1">
        <source>Any file format can be shared</source>
        <translation>Μοιραστείτε αρχεία κάθε μορφής</translation>
    </message>
    <message id="scanPCGuide_Content2">
        <source>Remote View · PPT Control · Backup · Play To</source>
        <translation>Απομακρυσμένη προβολή · Έλεγχος PPT · Αντίγραφα ασφαλείας · Αναπαραγωγή σε</translation>
    </message>
    <message id="scanPCGuide_Skip">
        <source>Skip</source>
        <translation>Παράλειψη</translation>
    </message>
    <message id="scanPCGuide_Start">
        <source>Try now</source>
        <translation>Δοκιμάστε τώρα</translation>
    </message>
    <message id="scanPCGuide_Title1">
        <source>TRANSFER FILES VIA ZELVO</source>
        <translation>ΜΕΤΑΦΟΡΑ ΑΡΧΕΙΩΝ ΜΕ ΤΟ ZELVO</translation>
    </message>
    <message id="scanPCGuide_Title2">
        <source>MORE FEATURES PROVIDED</source>
        <translation>ΠΕΡΙΣΣΟΤΕΡΕΣ ΛΕΙΤΟΥΡΓΙΕΣ</translation>
    </message>
    <message id="scanPCGuide_Title3">
        <source>CROSS PLATFORM</source>
        <translation>ΣΕ ΟΛΕΣ ΤΙΣ ΠΛΑΤΦΟΡΜΕΣ</translation>
    </message>
    <message id="scanPCHotspot_Connect_Retry">
        <source>Time out, Please retry</source>
        <translation>Λήξη χρονικού ορίου. Δοκιμάστε ξανά.</translation>
    </message>
    <message id="scanPCHotspot_Name">
        <source>Hotspot name:</source>
        <translation>Όνομα σημείου πρόσβασης:</translation>
    </message>
    <message id="scanPCHotspot_PassWord">
        <source>Password:</source>
        <translation>Κωδικός πρόσβασης:</translation>
    </message>
    <message id="scanPCInput_hotspot">
        <source>Enter hotspot password :</source>
        <translation>Εισαγάγετε τον κωδικό του σημείου πρόσβασης:</translation>
    </message>
    <message id="scanPCOk">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="scanPCRetry">
        <source>Retry</source>
        <translation>Επανάληψη</translation>
    </message>
    <message id="scanPCRev_File">
        <source>File received</source>
        <translation>Το αρχείο ελήφθη</translation>
    </message>
    <message id="scanPCSearch_Hotspot">
        <source>Search Hotspot of Mobile</source>
        <translation>Αναζήτηση σημείου πρόσβασης του τηλεφώνου</translation>
    </message>
    <message id="scanPCSearched_Devices">
        <source>Searched Devices</source>
        <translation>Συσκευές που βρέθηκαν</translation>
    </message>
    <message id="scanPCShow_QR">
        <source>Show QR Code</source>
        <translation>Εμφάνιση κωδικού QR</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Rea1">
        <source>Reason 1: WLAN is disabled</source>
        <translation>Αιτία 1: Το WLAN είναι απενεργοποιημένο</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Rea2">
        <source>Reason 2: This PC have no 'wireless network card</source>
        <translation>Αιτία 2: Αυτός ο υπολογιστής δεν έχει κάρτα ασύρματου δικτύου</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol">
        <source>Solution: </source>
        <translation>Λύση: </translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol_1">
        <source>Right click the disabled WLAN and choose to enable it. Restart Zelvo for PC and retry.</source>
        <translation>Κάντε δεξί κλικ στο απενεργοποιημένο WLAN και επιλέξτε να το ενεργοποιήσετε. Επανεκκινήστε το Zelvo για PC και δοκιμάστε ξανά.</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol_2">
        <source>Please make sure your phone and PC are in the same network.</source>
        <translation>Βεβαιωθείτε ότι το τηλέφωνο και ο υπολογιστής είναι στο ίδιο δίκτυο.</translation>
    </message>
    <message id="scanPCTipsPackage">
        <source>Files packaged, connect to transfer ...</source>
        <translation>Τα αρχεία είναι έτοιμα, συνδεθείτε για να τα μεταφέρετε...</translation>
    </message>
    <message id="scanPCTips_ConnPC2">
        <source>1. Open Zelvo on another PC</source>
        <translation>1. Ανοίξτε το Zelvo στον άλλο υπολογιστή</translation>
    </message>
    <message id="scanPCTips_ConnPC3">
        <source>2. Click the searched avatar to connect</source>
        <translation>2. Κάντε κλικ στο avatar που βρέθηκε για να συνδεθείτε</translation>
    </message>
    <message id="scanPCTips_ConnPC4">
        <source>Requirement : Both PCs are either in the same LAN ( including WiFi ) or hotspot created by another PC.</source>
        <translation>Προϋπόθεση: Και οι δύο υπολογιστές βρίσκονται στο ίδιο τοπικό δίκτυο (και μέσω Wi-Fi) ή στο σημείο πρόσβασης που δημιούργησε ο άλλος υπολογιστής.</translation>
    </message>
    <message id="scanPCTips_Find2">
        <source>Find the password in main page on another PC</source>
        <translation>Ο κωδικός εμφανίζεται στην κεντρική σελίδα του άλλου υπολογιστή</translation>
    </message>
    <message id="scanPCTips_Hotspot1">
        <source>Open [ Connect to PC ] on another device</source>
        <translation>Ανοίξτε το [ Σύνδεση σε υπολογιστή ] στην άλλη συσκευή</translation>
    </message>
    <message id="scanPCTips_Hotspot_waiting">
        <source>Waiting to be connected …</source>
        <translation>Αναμονή για σύνδεση…</translation>
    </message>
    <message id="scanPCTips_Initialization_failed">
        <source>Initialization failed</source>
        <translation>Η προετοιμασία απέτυχε</translation>
    </message>
    <message id="scanPCTips_Initializing">
        <source>Initializing ...</source>
        <translation>Προετοιμασία...</translation>
    </message>
    <message id="scanPCTips_Scan1">
        <source>Scan QR Code to Connect</source>
        <translation>Σαρώστε τον κωδικό QR για σύνδεση</translation>
    </message>
    <message id="scanPCTips_Scan2">
        <source>1. Tap [ Scan QR Code ] in [ Connect to PC ] on mobile</source>
        <translation>1. Στο κινητό, πατήστε [ Σάρωση κωδικού QR ] στο [ Σύνδεση σε υπολογιστή ]</translation>
    </message>
    <message id="scanPCTips_Scan3">
        <source>2. Align QR code within frame on phone to scan</source>
        <translation>2. Ευθυγραμμίστε τον κωδικό QR μέσα στο πλαίσιο του τηλεφώνου για σάρωση</translation>
    </message>
    <message id="scanPCTips_Search1">
        <source>Search Hotspot of Mobile</source>
        <translation>Αναζήτηση σημείου πρόσβασης του τηλεφώνου</translation>
    </message>
    <message id="scanPCTips_Search2">
        <source>1. Tap [ PC Search Mobile ] in [ Connect to PC ] on mobile and wait</source>
        <translation>1. Στο κινητό, πατήστε [ Ο υπολογιστής αναζητά το κινητό ] στο [ Σύνδεση σε υπολογιστή ] και περιμένετε</translation>
    </message>
    <message id="scanPCTips_hotspot_not_sup">
        <source>Hotspot creation not supported</source>
        <translation>Η δημιουργία σημείου πρόσβασης δεν υποστηρίζεται</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips1">
        <source>For iOS or WP device, before scanning please:</source>
        <translation>Για συσκευές iOS ή WP, πριν από τη σάρωση:</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips2">
        <source>Join the same network with PC</source>
        <translation>Συνδεθείτε στο ίδιο δίκτυο με τον υπολογιστή</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips3">
        <source>Or join the hotspot created by PC :</source>
        <translation>Ή συνδεθείτε στο σημείο πρόσβασης του υπολογιστή:</translation>
    </message>
    <message id="settingDisconnect">
        <source>Disconnect</source>
        <translation>Αποσύνδεση</translation>
    </message>
    <message id="STRID_MENU_OPEN">
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message id="STRID_MENU_OPENLOCATION">
        <source>Show in folder</source>
        <translation>Εμφάνιση στον φάκελο</translation>
    </message>
    <message id="STRID_MENU_DELETE">
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message id="hostMenu">
        <source>Menu</source>
        <translation>Μενού</translation>
    </message>
    <message id="hostMenuSettings">
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message id="hostMenuConnectPC">
        <source>Connect to PC</source>
        <translation>Σύνδεση σε υπολογιστή</translation>
    </message>
    <message id="hostMenuCheckUpdates">
        <source>Check for updates</source>
        <translation>Έλεγχος για ενημερώσεις</translation>
    </message>
    <message id="hostMenuFeedback">
        <source>Feedback</source>
        <translation>Σχόλια</translation>
    </message>
    <message id="hostMenuAbout">
        <source>About</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message id="hostMenuQuit">
        <source>Quit</source>
        <translation>Έξοδος</translation>
    </message>
    <message id="hostSettingsTitle">
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message id="hostSettingsUserName">
        <source>User name</source>
        <translation>Όνομα χρήστη</translation>
    </message>
    <message id="hostSettingsAvatar">
        <source>Avatar</source>
        <translation>Avatar</translation>
    </message>
    <message id="hostSettingsLanguage">
        <source>Language</source>
        <translation>Γλώσσα</translation>
    </message>
    <message id="hostSettingsLanguageSystem">
        <source>System default</source>
        <translation>Προεπιλογή συστήματος</translation>
    </message>
    <message id="hostSettingsReceiveFolder">
        <source>Receive folder</source>
        <translation>Φάκελος λήψης</translation>
    </message>
    <message id="hostSettingsBrowse">
        <source>Browse…</source>
        <translation>Αναζήτηση…</translation>
    </message>
    <message id="hostSettingsTrustedDevices">
        <source>Trusted devices</source>
        <translation>Αξιόπιστες συσκευές</translation>
    </message>
    <message id="hostSettingsRemove">
        <source>Remove</source>
        <translation>Κατάργηση</translation>
    </message>
    <message id="hostSettingsNoTrusted">
        <source>No trusted devices yet</source>
        <translation>Δεν υπάρχουν ακόμη αξιόπιστες συσκευές</translation>
    </message>
    <message id="hostSettingsChooseFolder">
        <source>Choose the receive folder</source>
        <translation>Επιλέξτε τον φάκελο λήψης</translation>
    </message>
    <message id="hostFeedbackTitle">
        <source>Feedback</source>
        <translation>Σχόλια</translation>
    </message>
    <message id="hostFeedbackText">
        <source>What went wrong, or what would you like?</source>
        <translation>Τι πήγε στραβά ή τι θα θέλατε;</translation>
    </message>
    <message id="hostFeedbackEmail">
        <source>E-mail (optional)</source>
        <translation>E-mail (προαιρετικό)</translation>
    </message>
    <message id="hostFeedbackSend">
        <source>Send</source>
        <translation>Αποστολή</translation>
    </message>
    <message id="hostFeedbackThanks">
        <source>Thank you for your feedback.</source>
        <translation>Σας ευχαριστούμε για τα σχόλιά σας.</translation>
    </message>
    <message id="hostAboutTitle">
        <source>About %s</source>
        <translation>Σχετικά με το %s</translation>
    </message>
    <message id="hostAboutVersion">
        <source>Version %s</source>
        <translation>Έκδοση %s</translation>
    </message>
    <message id="hostAboutText">
        <source>Move files between this PC and phones or other PCs.</source>
        <translation>Μεταφέρετε αρχεία ανάμεσα σε αυτόν τον υπολογιστή και τηλέφωνα ή άλλους υπολογιστές.</translation>
    </message>
    <message id="hostFileDialogTitle">
        <source>Choose files to send</source>
        <translation>Επιλέξτε αρχεία για αποστολή</translation>
    </message>
    <message id="hostAllFiles">
        <source>All Files</source>
        <translation>Όλα τα αρχεία</translation>
    </message>
    <message id="hostMinimize">
        <source>Minimize</source>
        <translation>Ελαχιστοποίηση</translation>
    </message>
    <message id="hostClose">
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message id="hostInputHint">
        <source>Enter text</source>
        <translation>Εισαγάγετε κείμενο</translation>
    </message>
    <message id="hostAlreadyRunning">
        <source>%s is already running.</source>
        <translation>Το %s εκτελείται ήδη.</translation>
    </message>
    <message id="hotspotOff">
        <source>Off</source>
        <translation>Ανενεργό</translation>
    </message>
    <message id="hotspotOffOnNetwork">
        <source>Off while the Wi-Fi is on “%s”</source>
        <translation>Ανενεργό όσο το Wi-Fi είναι συνδεδεμένο στο «%s»</translation>
    </message>
    <message id="hotspotStart">
        <source>Start</source>
        <translation>Έναρξη</translation>
    </message>
    <message id="hotspotStartButton">
        <source>Start hotspot</source>
        <translation>Έναρξη σημείου πρόσβασης</translation>
    </message>
    <message id="hotspotLeaveNetworkPrompt">
        <source>Starting the hotspot takes this PC off the Wi-Fi network “%s” until the hotspot stops. Start it now?</source>
        <translation>Με την έναρξη του σημείου πρόσβασης, αυτός ο υπολογιστής θα αποσυνδεθεί από το δίκτυο Wi-Fi «%s» μέχρι να σταματήσει το σημείο πρόσβασης. Να γίνει έναρξη τώρα;</translation>
    </message>
    <message id="hostSettingsSectionYou">
        <source>You</source>
        <translation>Προφίλ</translation>
    </message>
    <message id="hostSettingsSectionReceiving">
        <source>Receiving</source>
        <translation>Λήψη</translation>
    </message>
    <message id="hostSettingsSectionPrivacy">
        <source>Privacy</source>
        <translation>Απόρρητο</translation>
    </message>
    <message id="hostSettingsStatistics">
        <source>Send anonymous usage statistics</source>
        <translation>Αποστολή ανώνυμων στατιστικών χρήσης</translation>
    </message>
    <message id="hostSettingsStatisticsNote">
        <source>Counts of connections and transfers go to the maker of Zelvo. Turning this off deletes what was collected.</source>
        <translation>Το πλήθος των συνδέσεων και των μεταφορών αποστέλλεται στον κατασκευαστή του Zelvo. Η απενεργοποίηση διαγράφει ό,τι έχει συλλεχθεί.</translation>
    </message>
    <message id="hostFeedbackWhere">
        <source>Your text and e-mail address go to the maker of Zelvo with the usage statistics.</source>
        <translation>Το κείμενό σας και η διεύθυνση email σας αποστέλλονται στον κατασκευαστή του Zelvo μαζί με τα στατιστικά χρήσης.</translation>
    </message>
    <message id="hostFeedbackOff">
        <source>Feedback travels with the usage statistics, which are off or not set up, so Zelvo cannot send it. Copy your text and reach the maker through their website:</source>
        <translation>Τα σχόλια αποστέλλονται μαζί με τα στατιστικά χρήσης, τα οποία είναι απενεργοποιημένα ή δεν έχουν ρυθμιστεί, οπότε το Zelvo δεν μπορεί να τα στείλει. Αντιγράψτε το κείμενό σας και επικοινωνήστε με τον κατασκευαστή μέσω του ιστότοπού του:</translation>
    </message>
    <message id="hostFeedbackOpenWebsite">
        <source>Open website</source>
        <translation>Άνοιγμα ιστότοπου</translation>
    </message>
    <message id="hostFeedbackCopy">
        <source>Copy text</source>
        <translation>Αντιγραφή κειμένου</translation>
    </message>
    <message id="scanPCConnect_By_Address">
        <source>Connect by address</source>
        <translation>Σύνδεση μέσω διεύθυνσης</translation>
    </message>
    <message id="scanPCAddress_Prompt">
        <source>Enter the IPv4 address of the other device, for example 192.168.1.20. Add a colon and the port if it does not use 55283.</source>
        <translation>Εισαγάγετε τη διεύθυνση IPv4 της άλλης συσκευής, για παράδειγμα 192.168.1.20. Προσθέστε άνω και κάτω τελεία και τη θύρα, αν δεν χρησιμοποιεί τη 55283.</translation>
    </message>
    <message id="scanPCAddress_Invalid">
        <source>This is not an address Zelvo can connect to. Type four numbers from 0 to 255 separated by dots, for example 192.168.1.20.</source>
        <translation>Το Zelvo δεν μπορεί να συνδεθεί σε αυτή τη διεύθυνση. Πληκτρολογήστε τέσσερις αριθμούς από 0 έως 255 χωρισμένους με τελείες, για παράδειγμα 192.168.1.20.</translation>
    </message>
    <message id="scanPCAddress_Bad_Port">
        <source>The port must be a number from 1 to 65535.</source>
        <translation>Η θύρα πρέπει να είναι αριθμός από 1 έως 65535.</translation>
    </message>
    <message id="scanPCAddress_Connect">
        <source>Connect</source>
        <translation>Σύνδεση</translation>
    </message>
    <message id="hotspotOffSharing">
        <source>Off until you allow it to share this PC's connection</source>
        <translation>Ανενεργό μέχρι να επιτρέψετε την κοινή χρήση της σύνδεσης αυτού του υπολογιστή</translation>
    </message>
    <message id="hotspotSharingPrompt">
        <source>Phones and computers that join this PC's hotspot can also reach the networks this PC is on, and the internet through it. Anyone who knows how Zelvo names its hotspots can work out the password. Start the hotspot anyway?</source>
        <translation>Τα τηλέφωνα και οι υπολογιστές που συνδέονται στο σημείο πρόσβασης αυτού του υπολογιστή φτάνουν επίσης στα δίκτυα όπου είναι συνδεδεμένος και, μέσω αυτού, στο διαδίκτυο. Όποιος ξέρει πώς ονομάζει το Zelvo τα σημεία πρόσβασης μπορεί να βρει τον κωδικό. Να γίνει έναρξη του σημείου πρόσβασης παρ’ όλα αυτά;</translation>
    </message>
    <message id="desktopTrayReady">
        <source>Zelvo is ready</source>
        <translation>Το Zelvo είναι έτοιμο</translation>
    </message>
    <message id="desktopTrayConnected">
        <source>Connected to %s</source>
        <translation>Συνδέθηκε με %s</translation>
    </message>
    <message id="desktopTrayReceiving">
        <source>Receiving files: %s</source>
        <translation>Λήψη αρχείων: %s</translation>
    </message>
    <message id="desktopTrayOpen">
        <source>Open Zelvo</source>
        <translation>Άνοιγμα Zelvo</translation>
    </message>
    <message id="desktopTrayOpenReceived">
        <source>Open received files</source>
        <translation>Άνοιγμα ληφθέντων αρχείων</translation>
    </message>
    <message id="desktopNotifyReceived">
        <source>Files received</source>
        <translation>Τα αρχεία ελήφθησαν</translation>
    </message>
    <message id="desktopNotifyFileCount">
        <source>Files: %s</source>
        <translation>Αρχεία: %s</translation>
    </message>
    <message id="desktopNotifyFailed">
        <source>A transfer failed</source>
        <translation>Μια μεταφορά απέτυχε</translation>
    </message>
    <message id="hostSettingsSectionDesktop">
        <source>Desktop</source>
        <translation>Επιφάνεια εργασίας</translation>
    </message>
    <message id="hostSettingsKeepRunning">
        <source>Keep Zelvo running when the window is closed</source>
        <translation>Το Zelvo να συνεχίζει να εκτελείται όταν κλείνει το παράθυρο</translation>
    </message>
    <message id="hostSettingsNoTray">
        <source>This desktop has no tray, so closing the window quits Zelvo.</source>
        <translation>Αυτή η επιφάνεια εργασίας δεν έχει περιοχή ειδοποιήσεων, οπότε το κλείσιμο του παραθύρου τερματίζει το Zelvo.</translation>
    </message>
    <message id="hostSettingsStartAtLogin">
        <source>Start Zelvo when I log in</source>
        <translation>Εκκίνηση του Zelvo κατά τη σύνδεση</translation>
    </message>
    <message id="hostSettingsNotifications">
        <source>Show desktop notifications</source>
        <translation>Εμφάνιση ειδοποιήσεων επιφάνειας εργασίας</translation>
    </message>
</context>
</TS>
