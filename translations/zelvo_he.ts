<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he" sourcelanguage="en">
<context>
    <name></name>
    <message id="commonAppName">
        <source>Zelvo</source>
        <translation>Zelvo</translation>
    </message>
    <message id="connectedDragFiles">
        <source>Drag and drop files here to send.</source>
        <translation>גררו ושחררו קבצים כאן כדי לשלוח אותם.</translation>
    </message>
    <message id="connectedFiles">
        <source>Files</source>
        <translation>קבצים</translation>
    </message>
    <message id="connectedHistory">
        <source>History</source>
        <translation>היסטוריה</translation>
    </message>
    <message id="connectedPictures">
        <source>Pictures</source>
        <translation>תמונות</translation>
    </message>
    <message id="connectedSendToPhone">
        <source>Send to phone</source>
        <translation>שליחה לטלפון</translation>
    </message>
    <message id="dialogAccept">
        <source>Accept</source>
        <translation>אישור</translation>
    </message>
    <message id="dialogAcceptThisDevice">
        <source>Set it as a trusted device, no need to remind me again.</source>
        <translation>להגדיר כמכשיר מהימן ולא לשאול שוב.</translation>
    </message>
    <message id="dialogAppUpgradePrompt">
        <source>A new version of %s is available, Upgrade now? (Installation will be proceed at next run if click cancel)</source>
        <translation>גרסה חדשה של %s זמינה. לשדרג עכשיו? (אם תלחצו על „ביטול”, היא תותקן בהפעלה הבאה.)</translation>
    </message>
    <message id="dialogAppUpgradeTitle">
        <source>Upgrade %s</source>
        <translation>שדרוג %s</translation>
    </message>
    <message id="dialogCancel">
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message id="dialogDecline">
        <source>Decline</source>
        <translation>דחייה</translation>
    </message>
    <message id="dialogOK">
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message id="dialogExitPrompt">
        <source>Do you want to disconnect and exit?</source>
        <translation>לנתק ולצאת?</translation>
    </message>
    <message id="dialogExitPromptPC">
        <source>Disconnect from %s?</source>
        <translation>להתנתק מ-%s?</translation>
    </message>
    <message id="dialogHistoryReceiveTitle">
        <source>Receive from %s, Time: %s</source>
        <translation>התקבל מ-%s, שעה: %s</translation>
    </message>
    <message id="dialogHistorySendTitle">
        <source>Send to %s, Time: %s</source>
        <translation>נשלח אל %s, שעה: %s</translation>
    </message>
    <message id="dialogPeerRequestMessage">
        <source>Would you accept %s's connection request?</source>
        <translation>לאשר את בקשת החיבור של %s?</translation>
    </message>
    <message id="myPhonePageOtherFoundDevices">
        <source>Other found devices:</source>
        <translation>מכשירים נוספים שנמצאו:</translation>
    </message>
    <message id="scanPCBack">
        <source>Back</source>
        <translation>חזרה</translation>
    </message>
    <message id="scanPCCancel_Zip_Send">
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message id="scanPCClick_To_Open_NCPA">
        <source>Click here to open 'Network Connection</source>
        <translation>לחצו כאן כדי לפתוח את „חיבורי רשת”</translation>
    </message>
    <message id="scanPCConnPC">
        <source>Connect to PC</source>
        <translation>חיבור למחשב</translation>
    </message>
    <message id="scanPCConnecting_Text">
        <source>Connecting to %s</source>
        <translation>מתחבר אל %s</translation>
    </message>
    <message id="scanPCGet_Mobile">
        <source>Get Mobile Client</source>
        <translation>הורדת האפליקציה לנייד</translation>
    </message>
    <message id="scanPCGuide_Content1">
        <source>Any file format can be shared</source>
        <translation>אפשר לשתף קבצים בכל פורמט</translation>
    </message>
    <message id="scanPCGuide_Content2">
        <source>Remote View · PPT Control · Backup · Play To</source>
        <translation>צפייה מרחוק · שליטה ב-PPT · גיבוי · הפעלה במכשיר אחר</translation>
    </message>
    <message id="scanPCGuide_Skip">
        <source>Skip</source>
        <translation>דילוג</translation>
    </message>
    <message id="scanPCGuide_Start">
        <source>Try now</source>
        <translation>לנסות עכשיו</translation>
    </message>
    <message id="scanPCGuide_Title1">
        <source>TRANSFER FILES VIA ZELVO</source>
        <translation>העברת קבצים עם ZELVO</translation>
    </message>
    <message id="scanPCGuide_Title2">
        <source>MORE FEATURES PROVIDED</source>
        <translation>עוד תכונות</translation>
    </message>
    <message id="scanPCGuide_Title3">
        <source>CROSS PLATFORM</source>
        <translation>חוצה פלטפורמות</translation>
    </message>
    <message id="scanPCHotspot_Connect_Retry">
        <source>Time out, Please retry</source>
        <translation>תם הזמן הקצוב. נסו שוב.</translation>
    </message>
    <message id="scanPCHotspot_Name">
        <source>Hotspot name:</source>
        <translation>שם הנקודה החמה:</translation>
    </message>
    <message id="scanPCHotspot_PassWord">
        <source>Password:</source>
        <translation>סיסמה:</translation>
    </message>
    <message id="scanPCInput_hotspot">
        <source>Enter hotspot password :</source>
        <translation>הזינו את סיסמת הנקודה החמה:</translation>
    </message>
    <message id="scanPCOk">
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message id="scanPCRetry">
        <source>Retry</source>
        <translation>ניסיון חוזר</translation>
    </message>
    <message id="scanPCRev_File">
        <source>File received</source>
        <translation>הקובץ התקבל</translation>
    </message>
    <message id="scanPCSearch_Hotspot">
        <source>Search Hotspot of Mobile</source>
        <translation>חיפוש הנקודה החמה של הטלפון</translation>
    </message>
    <message id="scanPCSearched_Devices">
        <source>Searched Devices</source>
        <translation>מכשירים שנמצאו</translation>
    </message>
    <message id="scanPCShow_QR">
        <source>Show QR Code</source>
        <translation>הצגת קוד QR</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Rea1">
        <source>Reason 1: WLAN is disabled</source>
        <translation>סיבה 1: רשת ה-WLAN מושבתת</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Rea2">
        <source>Reason 2: This PC have no 'wireless network card</source>
        <translation>סיבה 2: אין במחשב זה כרטיס רשת אלחוטית</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol">
        <source>Solution: </source>
        <translation>פתרון: </translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol_1">
        <source>Right click the disabled WLAN and choose to enable it. Restart Zelvo for PC and retry.</source>
        <translation>לחצו לחיצה ימנית על רשת ה-WLAN המושבתת ובחרו להפעיל אותה. הפעילו מחדש את Zelvo למחשב ונסו שוב.</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol_2">
        <source>Please make sure your phone and PC are in the same network.</source>
        <translation>ודאו שהטלפון והמחשב מחוברים לאותה רשת.</translation>
    </message>
    <message id="scanPCTipsPackage">
        <source>Files packaged, connect to transfer ...</source>
        <translation>הקבצים מוכנים, התחברו כדי להעביר אותם...</translation>
    </message>
    <message id="scanPCTips_ConnPC2">
        <source>1. Open Zelvo on another PC</source>
        <translation>1. פתחו את Zelvo במחשב השני</translation>
    </message>
    <message id="scanPCTips_ConnPC3">
        <source>2. Click the searched avatar to connect</source>
        <translation>2. לחצו על הדמות שנמצאה כדי להתחבר</translation>
    </message>
    <message id="scanPCTips_ConnPC4">
        <source>Requirement : Both PCs are either in the same LAN ( including WiFi ) or hotspot created by another PC.</source>
        <translation>דרישה: שני המחשבים נמצאים באותה רשת מקומית (כולל Wi-Fi) או בנקודה חמה שיצר המחשב השני.</translation>
    </message>
    <message id="scanPCTips_Find2">
        <source>Find the password in main page on another PC</source>
        <translation>הסיסמה מופיעה בעמוד הראשי של המחשב השני</translation>
    </message>
    <message id="scanPCTips_Hotspot1">
        <source>Open [ Connect to PC ] on another device</source>
        <translation>פתחו את [ חיבור למחשב ] במכשיר השני</translation>
    </message>
    <message id="scanPCTips_Hotspot_waiting">
        <source>Waiting to be connected …</source>
        <translation>ממתין לחיבור…</translation>
    </message>
    <message id="scanPCTips_Initialization_failed">
        <source>Initialization failed</source>
        <translation>האתחול נכשל</translation>
    </message>
    <message id="scanPCTips_Initializing">
        <source>Initializing ...</source>
        <translation>מאתחל...</translation>
    </message>
    <message id="scanPCTips_Scan1">
        <source>Scan QR Code to Connect</source>
        <translation>סרקו את קוד ה-QR כדי להתחבר</translation>
    </message>
    <message id="scanPCTips_Scan2">
        <source>1. Tap [ Scan QR Code ] in [ Connect to PC ] on mobile</source>
        <translation>1. בטלפון, הקישו על [ סריקת קוד QR ] תחת [ חיבור למחשב ]</translation>
    </message>
    <message id="scanPCTips_Scan3">
        <source>2. Align QR code within frame on phone to scan</source>
        <translation>2. כוונו את קוד ה-QR לתוך המסגרת בטלפון כדי לסרוק</translation>
    </message>
    <message id="scanPCTips_Search1">
        <source>Search Hotspot of Mobile</source>
        <translation>חיפוש הנקודה החמה של הטלפון</translation>
    </message>
    <message id="scanPCTips_Search2">
        <source>1. Tap [ PC Search Mobile ] in [ Connect to PC ] on mobile and wait</source>
        <translation>1. בטלפון, הקישו על [ המחשב מחפש את הטלפון ] תחת [ חיבור למחשב ] והמתינו</translation>
    </message>
    <message id="scanPCTips_hotspot_not_sup">
        <source>Hotspot creation not supported</source>
        <translation>אין תמיכה ביצירת נקודה חמה</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips1">
        <source>For iOS or WP device, before scanning please:</source>
        <translation>במכשירי iOS או WP, לפני הסריקה:</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips2">
        <source>Join the same network with PC</source>
        <translation>התחברו לאותה רשת שאליה מחובר המחשב</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips3">
        <source>Or join the hotspot created by PC :</source>
        <translation>או התחברו לנקודה החמה שיצר המחשב:</translation>
    </message>
    <message id="settingDisconnect">
        <source>Disconnect</source>
        <translation>ניתוק</translation>
    </message>
    <message id="STRID_MENU_OPEN">
        <source>Open</source>
        <translation>פתיחה</translation>
    </message>
    <message id="STRID_MENU_OPENLOCATION">
        <source>Show in folder</source>
        <translation>הצגה בתיקייה</translation>
    </message>
    <message id="STRID_MENU_DELETE">
        <source>Delete</source>
        <translation>מחיקה</translation>
    </message>
    <message id="hostMenu">
        <source>Menu</source>
        <translation>תפריט</translation>
    </message>
    <message id="hostMenuSettings">
        <source>Settings</source>
        <translation>הגדרות</translation>
    </message>
    <message id="hostMenuConnectPC">
        <source>Connect to PC</source>
        <translation>חיבור למחשב</translation>
    </message>
    <message id="hostMenuCheckUpdates">
        <source>Check for updates</source>
        <translation>בדיקת עדכונים</translation>
    </message>
    <message id="hostMenuFeedback">
        <source>Feedback</source>
        <translation>משוב</translation>
    </message>
    <message id="hostMenuAbout">
        <source>About</source>
        <translation>אודות</translation>
    </message>
    <message id="hostMenuQuit">
        <source>Quit</source>
        <translation>יציאה</translation>
    </message>
    <message id="hostSettingsTitle">
        <source>Settings</source>
        <translation>הגדרות</translation>
    </message>
    <message id="hostSettingsUserName">
        <source>User name</source>
        <translation>שם משתמש</translation>
    </message>
    <message id="hostSettingsAvatar">
        <source>Avatar</source>
        <translation>דמות</translation>
    </message>
    <message id="hostSettingsLanguage">
        <source>Language</source>
        <translation>שפה</translation>
    </message>
    <message id="hostSettingsLanguageSystem">
        <source>System default</source>
        <translation>ברירת המחדל של המערכת</translation>
    </message>
    <message id="hostSettingsReceiveFolder">
        <source>Receive folder</source>
        <translation>תיקיית קבלה</translation>
    </message>
    <message id="hostSettingsBrowse">
        <source>Browse…</source>
        <translation>עיון…</translation>
    </message>
    <message id="hostSettingsTrustedDevices">
        <source>Trusted devices</source>
        <translation>מכשירים מהימנים</translation>
    </message>
    <message id="hostSettingsRemove">
        <source>Remove</source>
        <translation>הסרה</translation>
    </message>
    <message id="hostSettingsNoTrusted">
        <source>No trusted devices yet</source>
        <translation>אין עדיין מכשירים מהימנים</translation>
    </message>
    <message id="hostSettingsChooseFolder">
        <source>Choose the receive folder</source>
        <translation>בחירת תיקיית הקבלה</translation>
    </message>
    <message id="hostFeedbackTitle">
        <source>Feedback</source>
        <translation>משוב</translation>
    </message>
    <message id="hostFeedbackText">
        <source>What went wrong, or what would you like?</source>
        <translation>מה השתבש, או מה הייתם רוצים?</translation>
    </message>
    <message id="hostFeedbackEmail">
        <source>E-mail (optional)</source>
        <translation>דוא״ל (לא חובה)</translation>
    </message>
    <message id="hostFeedbackSend">
        <source>Send</source>
        <translation>שליחה</translation>
    </message>
    <message id="hostFeedbackThanks">
        <source>Thank you for your feedback.</source>
        <translation>תודה על המשוב.</translation>
    </message>
    <message id="hostAboutTitle">
        <source>About %s</source>
        <translation>אודות %s</translation>
    </message>
    <message id="hostAboutVersion">
        <source>Version %s</source>
        <translation>גרסה %s</translation>
    </message>
    <message id="hostAboutText">
        <source>Move files between this PC and phones or other PCs.</source>
        <translation>העברת קבצים בין המחשב הזה לבין טלפונים או מחשבים אחרים.</translation>
    </message>
    <message id="hostFileDialogTitle">
        <source>Choose files to send</source>
        <translation>בחירת קבצים לשליחה</translation>
    </message>
    <message id="hostAllFiles">
        <source>All Files</source>
        <translation>כל הקבצים</translation>
    </message>
    <message id="hostMinimize">
        <source>Minimize</source>
        <translation>מזעור</translation>
    </message>
    <message id="hostClose">
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
    <message id="hostInputHint">
        <source>Enter text</source>
        <translation>הזינו טקסט</translation>
    </message>
    <message id="hostAlreadyRunning">
        <source>%s is already running.</source>
        <translation>%s כבר פועל.</translation>
    </message>
    <message id="hotspotOff">
        <source>Off</source>
        <translation>כבויה</translation>
    </message>
    <message id="hotspotOffOnNetwork">
        <source>Off while the Wi-Fi is on “%s”</source>
        <translation>כבויה כל עוד ה-Wi-Fi מחובר אל ”%s”</translation>
    </message>
    <message id="hotspotStart">
        <source>Start</source>
        <translation>הפעלה</translation>
    </message>
    <message id="hotspotStartButton">
        <source>Start hotspot</source>
        <translation>הפעלת הנקודה החמה</translation>
    </message>
    <message id="hotspotLeaveNetworkPrompt">
        <source>Starting the hotspot takes this PC off the Wi-Fi network “%s” until the hotspot stops. Start it now?</source>
        <translation>הפעלת הנקודה החמה תנתק את המחשב הזה מרשת ה-Wi-Fi ”%s” עד שהנקודה החמה תיעצר. להפעיל אותה עכשיו?</translation>
    </message>
    <message id="hostSettingsSectionYou">
        <source>You</source>
        <translation>פרופיל</translation>
    </message>
    <message id="hostSettingsSectionReceiving">
        <source>Receiving</source>
        <translation>קבלה</translation>
    </message>
    <message id="hostSettingsSectionPrivacy">
        <source>Privacy</source>
        <translation>פרטיות</translation>
    </message>
    <message id="hostSettingsStatistics">
        <source>Send anonymous usage statistics</source>
        <translation>שליחת נתוני שימוש אנונימיים</translation>
    </message>
    <message id="hostSettingsStatisticsNote">
        <source>Counts of connections and transfers go to the maker of Zelvo. Turning this off deletes what was collected.</source>
        <translation>מספרי החיבורים וההעברות נשלחים ליצרנית של Zelvo. כיבוי האפשרות מוחק את מה שנאסף.</translation>
    </message>
    <message id="hostFeedbackWhere">
        <source>Your text and e-mail address go to the maker of Zelvo with the usage statistics.</source>
        <translation>הטקסט וכתובת הדוא״ל שלכם נשלחים ליצרנית של Zelvo יחד עם נתוני השימוש.</translation>
    </message>
    <message id="hostFeedbackOff">
        <source>Feedback travels with the usage statistics, which are off or not set up, so Zelvo cannot send it. Copy your text and reach the maker through their website:</source>
        <translation>המשוב נשלח יחד עם נתוני השימוש, שכבויים או לא הוגדרו, ולכן Zelvo לא יכולה לשלוח אותו. העתיקו את הטקסט ופנו ליצרנית דרך האתר שלה:</translation>
    </message>
    <message id="hostFeedbackOpenWebsite">
        <source>Open website</source>
        <translation>פתיחת האתר</translation>
    </message>
    <message id="hostFeedbackCopy">
        <source>Copy text</source>
        <translation>העתקת הטקסט</translation>
    </message>
    <message id="scanPCConnect_By_Address">
        <source>Connect by address</source>
        <translation>התחברות לפי כתובת</translation>
    </message>
    <message id="scanPCAddress_Prompt">
        <source>Enter the IPv4 address of the other device, for example 192.168.1.20. Add a colon and the port if it does not use 55283.</source>
        <translation>הזינו את כתובת ה-IPv4 של המכשיר השני, לדוגמה 192.168.1.20. אם הוא לא משתמש ב-55283, הוסיפו נקודתיים ואת מספר הפורט.</translation>
    </message>
    <message id="scanPCAddress_Invalid">
        <source>This is not an address Zelvo can connect to. Type four numbers from 0 to 255 separated by dots, for example 192.168.1.20.</source>
        <translation>Zelvo לא יכולה להתחבר לכתובת הזו. הקלידו ארבעה מספרים מ-0 עד 255 מופרדים בנקודות, לדוגמה 192.168.1.20.</translation>
    </message>
    <message id="scanPCAddress_Bad_Port">
        <source>The port must be a number from 1 to 65535.</source>
        <translation>הפורט חייב להיות מספר מ-1 עד 65535.</translation>
    </message>
    <message id="scanPCAddress_Connect">
        <source>Connect</source>
        <translation>התחברות</translation>
    </message>
    <message id="hotspotOffSharing">
        <source>Off until you allow it to share this PC's connection</source>
        <translation>כבויה עד שתאפשרו לה לשתף את החיבור של המחשב הזה</translation>
    </message>
    <message id="hotspotSharingPrompt">
        <source>Phones and computers that join this PC's hotspot can also reach the networks this PC is on, and the internet through it. Anyone who knows how Zelvo names its hotspots can work out the password. Start the hotspot anyway?</source>
        <translation>טלפונים ומחשבים שמצטרפים לנקודה החמה של המחשב הזה יכולים להגיע גם לרשתות שהמחשב מחובר אליהן, ולאינטרנט דרכו. כל מי שיודע איך Zelvo נותנת שמות לנקודות החמות שלה יכול לגלות את הסיסמה. להפעיל את הנקודה החמה בכל זאת?</translation>
    </message>
    <message id="desktopTrayReady">
        <source>Zelvo is ready</source>
        <translation>Zelvo מוכן</translation>
    </message>
    <message id="desktopTrayConnected">
        <source>Connected to %s</source>
        <translation>מחובר אל %s</translation>
    </message>
    <message id="desktopTrayReceiving">
        <source>Receiving files: %s</source>
        <translation>מקבל קבצים: %s</translation>
    </message>
    <message id="desktopTrayOpen">
        <source>Open Zelvo</source>
        <translation>פתיחת Zelvo</translation>
    </message>
    <message id="desktopTrayOpenReceived">
        <source>Open received files</source>
        <translation>פתיחת הקבצים שהתקבלו</translation>
    </message>
    <message id="desktopNotifyReceived">
        <source>Files received</source>
        <translation>קבצים התקבלו</translation>
    </message>
    <message id="desktopNotifyFileCount">
        <source>Files: %s</source>
        <translation>קבצים: %s</translation>
    </message>
    <message id="desktopNotifyFailed">
        <source>A transfer failed</source>
        <translation>העברה נכשלה</translation>
    </message>
    <message id="hostSettingsSectionDesktop">
        <source>Desktop</source>
        <translation>שולחן העבודה</translation>
    </message>
    <message id="hostSettingsKeepRunning">
        <source>Keep Zelvo running when the window is closed</source>
        <translation>להשאיר את Zelvo פועל כשהחלון נסגר</translation>
    </message>
    <message id="hostSettingsNoTray">
        <source>This desktop has no tray, so closing the window quits Zelvo.</source>
        <translation>בשולחן עבודה זה אין מגש מערכת, ולכן סגירת החלון יוצאת מ־Zelvo.</translation>
    </message>
    <message id="hostSettingsStartAtLogin">
        <source>Start Zelvo when I log in</source>
        <translation>להפעיל את Zelvo בכניסה למערכת</translation>
    </message>
    <message id="hostSettingsNotifications">
        <source>Show desktop notifications</source>
        <translation>להציג התראות בשולחן העבודה</translation>
    </message>
</context>
</TS>
