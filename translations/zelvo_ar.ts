<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name></name>
    <message id="commonAppName">
        <source>Zelvo</source>
        <translation>Zelvo</translation>
    </message>
    <message id="connectedDragFiles">
        <source>Drag and drop files here to send.</source>
        <translation>اسحب الملفات وأفلتها هنا لإرسالها.</translation>
    </message>
    <message id="connectedFiles">
        <source>Files</source>
        <translation>الملفات</translation>
    </message>
    <message id="connectedHistory">
        <source>History</source>
        <translation>السجل</translation>
    </message>
    <message id="connectedPictures">
        <source>Pictures</source>
        <translation>الصور</translation>
    </message>
    <message id="connectedSendToPhone">
        <source>Send to phone</source>
        <translation>إرسال إلى الهاتف</translation>
    </message>
    <message id="dialogAccept">
        <source>Accept</source>
        <translation>قبول</translation>
    </message>
    <message id="dialogAcceptThisDevice">
        <source>Set it as a trusted device, no need to remind me again.</source>
        <translation>تعيينه جهازًا موثوقًا وعدم السؤال مرة أخرى.</translation>
    </message>
    <message id="dialogAppUpgradePrompt">
        <source>A new version of %s is available, Upgrade now? (Installation will be proceed at next run if click cancel)</source>
        <translation>يتوفر إصدار جديد من %s. هل تريد الترقية الآن؟ (إذا نقرت على «إلغاء»، فسيُثبَّت في التشغيل التالي.)</translation>
    </message>
    <message id="dialogAppUpgradeTitle">
        <source>Upgrade %s</source>
        <translation>ترقية %s</translation>
    </message>
    <message id="dialogCancel">
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message id="dialogDecline">
        <source>Decline</source>
        <translation>رفض</translation>
    </message>
    <message id="dialogOK">
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message id="dialogExitPrompt">
        <source>Do you want to disconnect and exit?</source>
        <translation>هل تريد قطع الاتصال والخروج؟</translation>
    </message>
    <message id="dialogExitPromptPC">
        <source>Disconnect from %s?</source>
        <translation>هل تريد قطع الاتصال بـ %s؟</translation>
    </message>
    <message id="dialogHistoryReceiveTitle">
        <source>Receive from %s, Time: %s</source>
        <translation>مستلم من %s، الوقت: %s</translation>
    </message>
    <message id="dialogHistorySendTitle">
        <source>Send to %s, Time: %s</source>
        <translation>مرسل إلى %s، الوقت: %s</translation>
    </message>
    <message id="dialogPeerRequestMessage">
        <source>Would you accept %s's connection request?</source>
        <translation>هل تقبل طلب الاتصال من %s؟</translation>
    </message>
    <message id="myPhonePageOtherFoundDevices">
        <source>Other found devices:</source>
        <translation>أجهزة أخرى تم العثور عليها:</translation>
    </message>
    <message id="scanPCBack">
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message id="scanPCCancel_Zip_Send">
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message id="scanPCClick_To_Open_NCPA">
        <source>Click here to open 'Network Connection</source>
        <translation>انقر هنا لفتح «اتصالات الشبكة»</translation>
    </message>
    <message id="scanPCConnPC">
        <source>Connect to PC</source>
        <translation>الاتصال بالكمبيوتر</translation>
    </message>
    <message id="scanPCConnecting_Text">
        <source>Connecting to %s</source>
        <translation>جارٍ الاتصال بـ %s</translation>
    </message>
    <message id="scanPCGet_Mobile">
        <source>Get Mobile Client</source>
        <translation>احصل على تطبيق الهاتف</translation>
    </message>
    <message id="scanPCGuide_Content1">
        <source>Any file format can be shared</source>
        <translation>شارك الملفات بأي تنسيق</translation>
    </message>
    <message id="scanPCGuide_Content2">
        <source>Remote View · PPT Control · Backup · Play To</source>
        <translation>العرض عن بُعد · التحكم في PPT · النسخ الاحتياطي · التشغيل على</translation>
    </message>
    <message id="scanPCGuide_Skip">
        <source>Skip</source>
        <translation>تخطٍّ</translation>
    </message>
    <message id="scanPCGuide_Start">
        <source>Try now</source>
        <translation>جرّبه الآن</translation>
    </message>
    <message id="scanPCGuide_Title1">
        <source>TRANSFER FILES VIA ZELVO</source>
        <translation>انقل الملفات عبر ZELVO</translation>
    </message>
    <message id="scanPCGuide_Title2">
        <source>MORE FEATURES PROVIDED</source>
        <translation>مزيد من الميزات</translation>
    </message>
    <message id="scanPCGuide_Title3">
        <source>CROSS PLATFORM</source>
        <translation>متعدد المنصات</translation>
    </message>
    <message id="scanPCHotspot_Connect_Retry">
        <source>Time out, Please retry</source>
        <translation>انتهت المهلة، يُرجى إعادة المحاولة</translation>
    </message>
    <message id="scanPCHotspot_Name">
        <source>Hotspot name:</source>
        <translation>اسم نقطة الاتصال:</translation>
    </message>
    <message id="scanPCHotspot_PassWord">
        <source>Password:</source>
        <translation>كلمة المرور:</translation>
    </message>
    <message id="scanPCInput_hotspot">
        <source>Enter hotspot password :</source>
        <translation>أدخل كلمة مرور نقطة الاتصال:</translation>
    </message>
    <message id="scanPCOk">
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message id="scanPCRetry">
        <source>Retry</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message id="scanPCRev_File">
        <source>File received</source>
        <translation>تم استلام الملف</translation>
    </message>
    <message id="scanPCSearch_Hotspot">
        <source>Search Hotspot of Mobile</source>
        <translation>البحث عن نقطة اتصال الهاتف</translation>
    </message>
    <message id="scanPCSearched_Devices">
        <source>Searched Devices</source>
        <translation>الأجهزة التي تم العثور عليها</translation>
    </message>
    <message id="scanPCShow_QR">
        <source>Show QR Code</source>
        <translation>إظهار رمز QR</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Rea1">
        <source>Reason 1: WLAN is disabled</source>
        <translation>السبب 1: شبكة WLAN معطلة</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Rea2">
        <source>Reason 2: This PC have no 'wireless network card</source>
        <translation>السبب 2: لا توجد بطاقة شبكة لاسلكية في هذا الكمبيوتر</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol">
        <source>Solution: </source>
        <translation>الحل: </translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol_1">
        <source>Right click the disabled WLAN and choose to enable it. Restart Zelvo for PC and retry.</source>
        <translation>انقر بزر الماوس الأيمن على شبكة WLAN المعطلة واختر تمكينها. ثم أعد تشغيل Zelvo للكمبيوتر وحاول مرة أخرى.</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol_2">
        <source>Please make sure your phone and PC are in the same network.</source>
        <translation>تأكد من أن الهاتف والكمبيوتر على الشبكة نفسها.</translation>
    </message>
    <message id="scanPCTipsPackage">
        <source>Files packaged, connect to transfer ...</source>
        <translation>الملفات جاهزة، اتصل لنقلها...</translation>
    </message>
    <message id="scanPCTips_ConnPC2">
        <source>1. Open Zelvo on another PC</source>
        <translation>1. افتح Zelvo على الكمبيوتر الآخر</translation>
    </message>
    <message id="scanPCTips_ConnPC3">
        <source>2. Click the searched avatar to connect</source>
        <translation>2. انقر على الصورة الرمزية التي تم العثور عليها للاتصال</translation>
    </message>
    <message id="scanPCTips_ConnPC4">
        <source>Requirement : Both PCs are either in the same LAN ( including WiFi ) or hotspot created by another PC.</source>
        <translation>المتطلبات: أن يكون الكمبيوتران على الشبكة المحلية نفسها (بما فيها Wi-Fi) أو على نقطة اتصال أنشأها الكمبيوتر الآخر.</translation>
    </message>
    <message id="scanPCTips_Find2">
        <source>Find the password in main page on another PC</source>
        <translation>تجد كلمة المرور في الصفحة الرئيسية على الكمبيوتر الآخر</translation>
    </message>
    <message id="scanPCTips_Hotspot1">
        <source>Open [ Connect to PC ] on another device</source>
        <translation>افتح [ الاتصال بالكمبيوتر ] على الجهاز الآخر</translation>
    </message>
    <message id="scanPCTips_Hotspot_waiting">
        <source>Waiting to be connected …</source>
        <translation>في انتظار الاتصال…</translation>
    </message>
    <message id="scanPCTips_Initialization_failed">
        <source>Initialization failed</source>
        <translation>فشلت التهيئة</translation>
    </message>
    <message id="scanPCTips_Initializing">
        <source>Initializing ...</source>
        <translation>جارٍ التهيئة...</translation>
    </message>
    <message id="scanPCTips_Scan1">
        <source>Scan QR Code to Connect</source>
        <translation>امسح رمز QR للاتصال</translation>
    </message>
    <message id="scanPCTips_Scan2">
        <source>1. Tap [ Scan QR Code ] in [ Connect to PC ] on mobile</source>
        <translation>1. على الهاتف، انقر على [ مسح رمز QR ] في [ الاتصال بالكمبيوتر ]</translation>
    </message>
    <message id="scanPCTips_Scan3">
        <source>2. Align QR code within frame on phone to scan</source>
        <translation>2. ضع رمز QR داخل الإطار على الهاتف لمسحه</translation>
    </message>
    <message id="scanPCTips_Search1">
        <source>Search Hotspot of Mobile</source>
        <translation>البحث عن نقطة اتصال الهاتف</translation>
    </message>
    <message id="scanPCTips_Search2">
        <source>1. Tap [ PC Search Mobile ] in [ Connect to PC ] on mobile and wait</source>
        <translation>1. على الهاتف، انقر على [ الكمبيوتر يبحث عن الهاتف ] في [ الاتصال بالكمبيوتر ] وانتظر</translation>
    </message>
    <message id="scanPCTips_hotspot_not_sup">
        <source>Hotspot creation not supported</source>
        <translation>إنشاء نقطة اتصال غير مدعوم</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips1">
        <source>For iOS or WP device, before scanning please:</source>
        <translation>لأجهزة iOS أو WP، قبل المسح يُرجى:</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips2">
        <source>Join the same network with PC</source>
        <translation>الانضمام إلى الشبكة نفسها التي يتصل بها الكمبيوتر</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips3">
        <source>Or join the hotspot created by PC :</source>
        <translation>أو الانضمام إلى نقطة الاتصال التي أنشأها الكمبيوتر:</translation>
    </message>
    <message id="settingDisconnect">
        <source>Disconnect</source>
        <translation>قطع الاتصال</translation>
    </message>
    <message id="STRID_MENU_OPEN">
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message id="STRID_MENU_OPENLOCATION">
        <source>Show in folder</source>
        <translation>إظهار في المجلد</translation>
    </message>
    <message id="STRID_MENU_DELETE">
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message id="hostMenu">
        <source>Menu</source>
        <translation>القائمة</translation>
    </message>
    <message id="hostMenuSettings">
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message id="hostMenuConnectPC">
        <source>Connect to PC</source>
        <translation>الاتصال بالكمبيوتر</translation>
    </message>
    <message id="hostMenuCheckUpdates">
        <source>Check for updates</source>
        <translation>التحقق من وجود تحديثات</translation>
    </message>
    <message id="hostMenuFeedback">
        <source>Feedback</source>
        <translation>الملاحظات</translation>
    </message>
    <message id="hostMenuAbout">
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message id="hostMenuQuit">
        <source>Quit</source>
        <translation>إنهاء</translation>
    </message>
    <message id="hostSettingsTitle">
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message id="hostSettingsUserName">
        <source>User name</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message id="hostSettingsAvatar">
        <source>Avatar</source>
        <translation>الصورة الرمزية</translation>
    </message>
    <message id="hostSettingsLanguage">
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message id="hostSettingsLanguageSystem">
        <source>System default</source>
        <translation>افتراضي النظام</translation>
    </message>
    <message id="hostSettingsReceiveFolder">
        <source>Receive folder</source>
        <translation>مجلد الاستلام</translation>
    </message>
    <message id="hostSettingsBrowse">
        <source>Browse…</source>
        <translation>استعراض…</translation>
    </message>
    <message id="hostSettingsTrustedDevices">
        <source>Trusted devices</source>
        <translation>الأجهزة الموثوقة</translation>
    </message>
    <message id="hostSettingsRemove">
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message id="hostSettingsNoTrusted">
        <source>No trusted devices yet</source>
        <translation>لا توجد أجهزة موثوقة بعد</translation>
    </message>
    <message id="hostSettingsChooseFolder">
        <source>Choose the receive folder</source>
        <translation>اختر مجلد الاستلام</translation>
    </message>
    <message id="hostFeedbackTitle">
        <source>Feedback</source>
        <translation>الملاحظات</translation>
    </message>
    <message id="hostFeedbackText">
        <source>What went wrong, or what would you like?</source>
        <translation>ما المشكلة التي واجهتك، أو ما الذي تودّ إضافته؟</translation>
    </message>
    <message id="hostFeedbackEmail">
        <source>E-mail (optional)</source>
        <translation>البريد الإلكتروني (اختياري)</translation>
    </message>
    <message id="hostFeedbackSend">
        <source>Send</source>
        <translation>إرسال</translation>
    </message>
    <message id="hostFeedbackThanks">
        <source>Thank you for your feedback.</source>
        <translation>شكرًا لك على ملاحظاتك.</translation>
    </message>
    <message id="hostAboutTitle">
        <source>About %s</source>
        <translation>حول %s</translation>
    </message>
    <message id="hostAboutVersion">
        <source>Version %s</source>
        <translation>الإصدار %s</translation>
    </message>
    <message id="hostAboutText">
        <source>Move files between this PC and phones or other PCs.</source>
        <translation>انقل الملفات بين هذا الكمبيوتر والهواتف أو أجهزة الكمبيوتر الأخرى.</translation>
    </message>
    <message id="hostFileDialogTitle">
        <source>Choose files to send</source>
        <translation>اختر الملفات المراد إرسالها</translation>
    </message>
    <message id="hostAllFiles">
        <source>All Files</source>
        <translation>كل الملفات</translation>
    </message>
    <message id="hostMinimize">
        <source>Minimize</source>
        <translation>تصغير</translation>
    </message>
    <message id="hostClose">
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message id="hostInputHint">
        <source>Enter text</source>
        <translation>أدخل نصًا</translation>
    </message>
    <message id="hostAlreadyRunning">
        <source>%s is already running.</source>
        <translation>%s قيد التشغيل بالفعل.</translation>
    </message>
    <message id="hotspotOff">
        <source>Off</source>
        <translation>متوقفة</translation>
    </message>
    <message id="hotspotOffOnNetwork">
        <source>Off while the Wi-Fi is on “%s”</source>
        <translation>متوقفة أثناء اتصال Wi-Fi بالشبكة ”%s“</translation>
    </message>
    <message id="hotspotStart">
        <source>Start</source>
        <translation>تشغيل</translation>
    </message>
    <message id="hotspotStartButton">
        <source>Start hotspot</source>
        <translation>تشغيل نقطة الاتصال</translation>
    </message>
    <message id="hotspotLeaveNetworkPrompt">
        <source>Starting the hotspot takes this PC off the Wi-Fi network “%s” until the hotspot stops. Start it now?</source>
        <translation>سيؤدي تشغيل نقطة الاتصال إلى فصل هذا الكمبيوتر عن شبكة Wi-Fi ”%s“ حتى تتوقف نقطة الاتصال. هل تريد تشغيلها الآن؟</translation>
    </message>
    <message id="hostSettingsSectionYou">
        <source>You</source>
        <translation>الملف الشخصي</translation>
    </message>
    <message id="hostSettingsSectionReceiving">
        <source>Receiving</source>
        <translation>الاستلام</translation>
    </message>
    <message id="hostSettingsSectionPrivacy">
        <source>Privacy</source>
        <translation>الخصوصية</translation>
    </message>
    <message id="hostSettingsStatistics">
        <source>Send anonymous usage statistics</source>
        <translation>إرسال إحصاءات استخدام مجهولة الهوية</translation>
    </message>
    <message id="hostSettingsStatisticsNote">
        <source>Counts of connections and transfers go to the maker of Zelvo. Turning this off deletes what was collected.</source>
        <translation>تُرسَل أعداد الاتصالات وعمليات النقل إلى الجهة المطوِّرة لـ Zelvo. يؤدي إيقاف هذا الخيار إلى حذف ما جُمع.</translation>
    </message>
    <message id="hostFeedbackWhere">
        <source>Your text and e-mail address go to the maker of Zelvo with the usage statistics.</source>
        <translation>يُرسَل نصك وعنوان بريدك الإلكتروني إلى الجهة المطوِّرة لـ Zelvo مع إحصاءات الاستخدام.</translation>
    </message>
    <message id="hostFeedbackOff">
        <source>Feedback travels with the usage statistics, which are off or not set up, so Zelvo cannot send it. Copy your text and reach the maker through their website:</source>
        <translation>تُرسَل الملاحظات مع إحصاءات الاستخدام، وهي متوقفة أو غير مُعدّة، لذلك لا يستطيع Zelvo إرسالها. انسخ نصك وتواصل مع الجهة المطوِّرة عبر موقعها:</translation>
    </message>
    <message id="hostFeedbackOpenWebsite">
        <source>Open website</source>
        <translation>فتح الموقع</translation>
    </message>
    <message id="hostFeedbackCopy">
        <source>Copy text</source>
        <translation>نسخ النص</translation>
    </message>
    <message id="scanPCConnect_By_Address">
        <source>Connect by address</source>
        <translation>الاتصال عبر العنوان</translation>
    </message>
    <message id="scanPCAddress_Prompt">
        <source>Enter the IPv4 address of the other device, for example 192.168.1.20. Add a colon and the port if it does not use 55283.</source>
        <translation>أدخل عنوان IPv4 للجهاز الآخر، مثل 192.168.1.20. أضف نقطتين ثم رقم المنفذ إذا كان لا يستخدم 55283.</translation>
    </message>
    <message id="scanPCAddress_Invalid">
        <source>This is not an address Zelvo can connect to. Type four numbers from 0 to 255 separated by dots, for example 192.168.1.20.</source>
        <translation>لا يمكن لـ Zelvo الاتصال بهذا العنوان. اكتب أربعة أرقام من 0 إلى 255 تفصل بينها نقاط، مثل 192.168.1.20.</translation>
    </message>
    <message id="scanPCAddress_Bad_Port">
        <source>The port must be a number from 1 to 65535.</source>
        <translation>يجب أن يكون المنفذ رقمًا من 1 إلى 65535.</translation>
    </message>
    <message id="scanPCAddress_Connect">
        <source>Connect</source>
        <translation>اتصال</translation>
    </message>
    <message id="hotspotOffSharing">
        <source>Off until you allow it to share this PC's connection</source>
        <translation>متوقفة حتى تسمح لها بمشاركة اتصال هذا الكمبيوتر</translation>
    </message>
    <message id="hotspotSharingPrompt">
        <source>Phones and computers that join this PC's hotspot can also reach the networks this PC is on, and the internet through it. Anyone who knows how Zelvo names its hotspots can work out the password. Start the hotspot anyway?</source>
        <translation>يمكن للهواتف وأجهزة الكمبيوتر التي تنضم إلى نقطة الاتصال الخاصة بهذا الكمبيوتر الوصول أيضًا إلى الشبكات المتصل بها هذا الكمبيوتر، وإلى الإنترنت عبره. ويمكن لأي شخص يعرف طريقة تسمية Zelvo لنقاط الاتصال أن يستنتج كلمة المرور. هل تريد تشغيل نقطة الاتصال رغم ذلك؟</translation>
    </message>
    <message id="desktopTrayReady">
        <source>Zelvo is ready</source>
        <translation>Zelvo جاهز</translation>
    </message>
    <message id="desktopTrayConnected">
        <source>Connected to %s</source>
        <translation>متصل بـ %s</translation>
    </message>
    <message id="desktopTrayReceiving">
        <source>Receiving files: %s</source>
        <translation>جارٍ استلام الملفات: %s</translation>
    </message>
    <message id="desktopTrayOpen">
        <source>Open Zelvo</source>
        <translation>فتح Zelvo</translation>
    </message>
    <message id="desktopTrayOpenReceived">
        <source>Open received files</source>
        <translation>فتح الملفات المستلمة</translation>
    </message>
    <message id="desktopNotifyReceived">
        <source>Files received</source>
        <translation>تم استلام الملفات</translation>
    </message>
    <message id="desktopNotifyFileCount">
        <source>Files: %s</source>
        <translation>الملفات: %s</translation>
    </message>
    <message id="desktopNotifyFailed">
        <source>A transfer failed</source>
        <translation>فشل أحد التحويلات</translation>
    </message>
    <message id="hostSettingsSectionDesktop">
        <source>Desktop</source>
        <translation>سطح المكتب</translation>
    </message>
    <message id="hostSettingsKeepRunning">
        <source>Keep Zelvo running when the window is closed</source>
        <translation>إبقاء Zelvo قيد التشغيل عند إغلاق النافذة</translation>
    </message>
    <message id="hostSettingsNoTray">
        <source>This desktop has no tray, so closing the window quits Zelvo.</source>
        <translation>لا توجد في سطح المكتب هذا منطقة إشعارات، لذا يؤدي إغلاق النافذة إلى إنهاء Zelvo.</translation>
    </message>
    <message id="hostSettingsStartAtLogin">
        <source>Start Zelvo when I log in</source>
        <translation>تشغيل Zelvo عند تسجيل الدخول</translation>
    </message>
    <message id="hostSettingsNotifications">
        <source>Show desktop notifications</source>
        <translation>إظهار إشعارات سطح المكتب</translation>
    </message>
</context>
</TS>
