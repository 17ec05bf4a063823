<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn" sourcelanguage="en">
<context>
    <name></name>
    <message id="commonAppName">
        <source>Zelvo</source>
        <translation>Zelvo</translation>
    </message>
    <message id="connectedDragFiles">
        <source>Drag and drop files here to send.</source>
        <translation>পাঠাতে ফাইলগুলো এখানে টেনে এনে ছেড়ে দিন।</translation>
    </message>
    <message id="connectedFiles">
        <source>Files</source>
        <translation>ফাইল</translation>
    </message>
    <message id="connectedHistory">
        <source>History</source>
        <translation>ইতিহাস</translation>
    </message>
    <message id="connectedPictures">
        <source>Pictures</source>
        <translation>ছবি</translation>
    </message>
    <message id="connectedSendToPhone">
        <source>Send to phone</source>
        <translation>ফোনে পাঠান</translation>
    </message>
    <message id="dialogAccept">
        <source>Accept</source>
        <translation>গ্রহণ করুন</translation>
    </message>
    <message id="dialogAcceptThisDevice">
        <source>Set it as a trusted device, no need to remind me again.</source>
        <translation>বিশ্বস্ত ডিভাইস হিসেবে সেট করুন, আর মনে করানোর দরকার নেই।</translation>
    </message>
    <message id="dialogAppUpgradePrompt">
        <source>A new version of %s is available, Upgrade now? (Installation will be proceed at next run if click cancel)</source>
        <translation>%s-এর নতুন সংস্করণ পাওয়া যাচ্ছে। এখনই আপগ্রেড করবেন? (বাতিল করলে পরের বার চালু করার সময় ইনস্টল হবে।)</translation>
    </message>
    <message id="dialogAppUpgradeTitle">
        <source>Upgrade %s</source>
        <translation>%s আপগ্রেড করুন</translation>
    </message>
    <message id="dialogCancel">
        <source>Cancel</source>
        <translation>বাতিল</translation>
    </message>
    <message id="dialogDecline">
        <source>Decline</source>
        <translation>প্রত্যাখ্যান করুন</translation>
    </message>
    <message id="dialogOK">
        <source>OK</source>
        <translation>ঠিক আছে</translation>
    </message>
    <message id="dialogExitPrompt">
        <source>Do you want to disconnect and exit?</source>
        <translation>আপনি কি সংযোগ বিচ্ছিন্ন করে বেরিয়ে যেতে চান?</translation>
    </message>
    <message id="dialogExitPromptPC">
        <source>Disconnect from %s?</source>
        <translation>%s থেকে সংযোগ বিচ্ছিন্ন করবেন?</translation>
    </message>
    <message id="dialogHistoryReceiveTitle">
        <source>Receive from %s, Time: %s</source>
        <translation>%s থেকে প্রাপ্ত, সময়: %s</translation>
    </message>
    <message id="dialogHistorySendTitle">
        <source>Send to %s, Time: %s</source>
        <translation>%s-এ পাঠানো হয়েছে, সময়: %s</translation>
    </message>
    <message id="dialogPeerRequestMessage">
        <source>Would you accept %s's connection request?</source>
        <translation>%s-এর সংযোগের অনুরোধ গ্রহণ করবেন?</translation>
    </message>
    <message id="myPhonePageOtherFoundDevices">
        <source>Other found devices:</source>
        <translation>পাওয়া অন্যান্য ডিভাইস:</translation>
    </message>
    <message id="scanPCBack">
        <source>Back</source>
        <translation>ফিরে যান</translation>
    </message>
    <message id="scanPCCancel_Zip_Send">
        <source>Cancel</source>
        <translation>বাতিল</translation>
    </message>
    <message id="scanPCClick_To_Open_NCPA">
        <source>Click here to open 'Network Connection</source>
        <translation>"নেটওয়ার্ক সংযোগ" খুলতে এখানে ক্লিক করুন</translation>
    </message>
    <message id="scanPCConnPC">
        <source>Connect to PC</source>
        <translation>পিসির সাথে সংযোগ করুন</translation>
    </message>
    <message id="scanPCConnecting_Text">
        <source>Connecting to %s</source>
        <translation>%s-এর সাথে সংযোগ করা হচ্ছে</translation>
    </message>
    <message id="scanPCGet_Mobile">
        <source>Get Mobile Client</source>
        <translation>মোবাইল অ্যাপ নিন</translation>
    </message>
    <message id="scanPCGuide_Content1">
        <source>Any file format can be shared</source>
        <translation>যেকোনো ফরম্যাটের ফাইল শেয়ার করা যায়</translation>
    </message>
    <message id="scanPCGuide_Content2">
        <source>Remote View · PPT Control · Backup · Play To</source>
        <translation>দূর থেকে দেখা · PPT নিয়ন্ত্রণ · ব্যাকআপ · অন্য ডিভাইসে চালান</translation>
    </message>
    <message id="scanPCGuide_Skip">
        <source>Skip</source>
        <translation>এড়িয়ে যান</translation>
    </message>
    <message id="scanPCGuide_Start">
        <source>Try now</source>
        <translation>এখনই চেষ্টা করুন</translation>
    </message>
    <message id="scanPCGuide_Title1">
        <source>TRANSFER FILES VIA ZELVO</source>
        <translation>ZELVO দিয়ে ফাইল স্থানান্তর করুন</translation>
    </message>
    <message id="scanPCGuide_Title2">
        <source>MORE FEATURES PROVIDED</source>
        <translation>আরও বৈশিষ্ট্য</translation>
    </message>
    <message id="scanPCGuide_Title3">
        <source>CROSS PLATFORM</source>
        <translation>ক্রস প্ল্যাটফর্ম</translation>
    </message>
    <message id="scanPCHotspot_Connect_Retry">
        <source>Time out, Please retry</source>
        <translation>সময় শেষ, অনুগ্রহ করে আবার চেষ্টা করুন</translation>
    </message>
    <message id="scanPCHotspot_Name">
        <source>Hotspot name:</source>
        <translation>হটস্পটের নাম:</translation>
    </message>
    <message id="scanPCHotspot_PassWord">
        <source>Password:</source>
        <translation>পাসওয়ার্ড:</translation>
    </message>
    <message id="scanPCInput_hotspot">
        <source>Enter hotspot password :</source>
        <translation>হটস্পটের পাসওয়ার্ড লিখুন:</translation>
    </message>
    <message id="scanPCOk">
        <source>OK</source>
        <translation>ঠিক আছে</translation>
    </message>
    <message id="scanPCRetry">
        <source>Retry</source>
        <translation>আবার চেষ্টা করুন</translation>
    </message>
    <message id="scanPCRev_File">
        <source>File received</source>
        <translation>ফাইল পাওয়া গেছে</translation>
    </message>
    <message id="scanPCSearch_Hotspot">
        <source>Search Hotspot of Mobile</source>
        <translation>ফোনের হটস্পট খুঁজুন</translation>
    </message>
    <message id="scanPCSearched_Devices">
        <source>Searched Devices</source>
        <translation>পাওয়া ডিভাইস</translation>
    </message>
    <message id="scanPCShow_QR">
        <source>Show QR Code</source>
        <translation>QR কোড দেখান</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Rea1">
        <source>Reason 1: WLAN is disabled</source>
        <translation>কারণ ১: WLAN নিষ্ক্রিয় করা আছে</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Rea2">
        <source>Reason 2: This PC have no 'wireless network card</source>
        <translation>কারণ ২: এই পিসিতে কোনো ওয়্যারলেস নেটওয়ার্ক কার্ড নেই</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol">
        <source>Solution: </source>
        <translation>সমাধান: </translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol_1">
        <source>Right click the disabled WLAN and choose to enable it. Restart Zelvo for PC and retry.</source>
        <translation>নিষ্ক্রিয় WLAN-এ রাইট-ক্লিক করে সেটি সক্রিয় করুন। তারপর পিসির জন্য Zelvo আবার চালু করে পুনরায় চেষ্টা করুন।</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol_2">
        <source>Please make sure your phone and PC are in the same network.</source>
        <translation>নিশ্চিত করুন যে আপনার ফোন ও পিসি একই নেটওয়ার্কে আছে।</translation>
    </message>
    <message id="scanPCTipsPackage">
        <source>Files packaged, connect to transfer ...</source>
        <translation>ফাইলগুলো প্রস্তুত, স্থানান্তরের জন্য সংযোগ করুন...</translation>
    </message>
    <message id="scanPCTips_ConnPC2">
        <source>1. Open Zelvo on another PC</source>
        <translation>১. অন্য পিসিতে Zelvo খুলুন</translation>
    </message>
    <message id="scanPCTips_ConnPC3">
        <source>2. Click the searched avatar to connect</source>
        <translation>২. সংযোগ করতে খুঁজে পাওয়া অবতারে ক্লিক করুন</translation>
    </message>
    <message id="scanPCTips_ConnPC4">
        <source>Requirement : Both PCs are either in the same LAN ( including WiFi ) or hotspot created by another PC.</source>
        <translation>শর্ত: দুটি পিসিই একই LAN-এ (Wi-Fi সহ) অথবা অন্য পিসির তৈরি হটস্পটে থাকতে হবে।</translation>
    </message>
    <message id="scanPCTips_Find2">
        <source>Find the password in main page on another PC</source>
        <translation>পাসওয়ার্ডটি অন্য পিসির মূল পাতায় পাবেন</translation>
    </message>
    <message id="scanPCTips_Hotspot1">
        <source>Open [ Connect to PC ] on another device</source>
        <translation>অন্য ডিভাইসে [ পিসির সাথে সংযোগ করুন ] খুলুন</translation>
    </message>
    <message id="scanPCTips_Hotspot_waiting">
        <source>Waiting to be connected …</source>
        <translation>সংযোগের অপেক্ষায়…</translation>
    </message>
    <message id="scanPCTips_Initialization_failed">
        <source>Initialization failed</source>
        <translation>আরম্ভ করা ব্যর্থ হয়েছে</translation>
    </message>
    <message id="scanPCTips_Initializing">
        <source>Initializing ...</source>
        <translation>আরম্ভ করা হচ্ছে...</translation>
    </message>
    <message id="scanPCTips_Scan1">
        <source>Scan QR Code to Connect</source>
        <translation>সংযোগ করতে QR কোড স্ক্যান করুন</translation>
    </message>
    <message id="scanPCTips_Scan2">
        <source>1. Tap [ Scan QR Code ] in [ Connect to PC ] on mobile</source>
        <translation>১. মোবাইলে [ পিসির সাথে সংযোগ করুন ]-এর মধ্যে [ QR কোড স্ক্যান করুন ]-এ ট্যাপ করুন</translation>
    </message>
    <message id="scanPCTips_Scan3">
        <source>2. Align QR code within frame on phone to scan</source>
        <translation>২. স্ক্যান করতে ফোনের ফ্রেমের ভিতরে QR কোডটি রাখুন</translation>
    </message>
    <message id="scanPCTips_Search1">
        <source>Search Hotspot of Mobile</source>
        <translation>ফোনের হটস্পট খুঁজুন</translation>
    </message>
    <message id="scanPCTips_Search2">
        <source>1. Tap [ PC Search Mobile ] in [ Connect to PC ] on mobile and wait</source>
        <translation>১. মোবাইলে [ পিসির সাথে সংযোগ করুন ]-এর মধ্যে [ পিসি মোবাইল খুঁজবে ]-এ ট্যাপ করে অপেক্ষা করুন</translation>
    </message>
    <message id="scanPCTips_hotspot_not_sup">
        <source>Hotspot creation not supported</source>
        <translation>হটস্পট তৈরি করা সমর্থিত নয়</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips1">
        <source>For iOS or WP device, before scanning please:</source>
        <translation>iOS বা WP ডিভাইসের ক্ষেত্রে, স্ক্যান করার আগে অনুগ্রহ করে:</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips2">
        <source>Join the same network with PC</source>
        <translation>পিসির সাথে একই নেটওয়ার্কে যোগ দিন</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips3">
        <source>Or join the hotspot created by PC :</source>
        <translation>অথবা পিসির তৈরি হটস্পটে যোগ দিন:</translation>
    </message>
    <message id="settingDisconnect">
        <source>Disconnect</source>
        <translation>সংযোগ বিচ্ছিন্ন করুন</translation>
    </message>
    <message id="STRID_MENU_OPEN">
        <source>Open</source>
        <translation>খুলুন</translation>
    </message>
    <message id="STRID_MENU_OPENLOCATION">
        <source>Show in folder</source>
        <translation>ফোল্ডারে দেখান</translation>
    </message>
    <message id="STRID_MENU_DELETE">
        <source>Delete</source>
        <translation>মুছুন</translation>
    </message>
    <message id="hostMenu">
        <source>Menu</source>
        <translation>মেনু</translation>
    </message>
    <message id="hostMenuSettings">
        <source>Settings</source>
        <translation>সেটিংস</translation>
    </message>
    <message id="hostMenuConnectPC">
        <source>Connect to PC</source>
        <translation>পিসির সাথে সংযোগ করুন</translation>
    </message>
    <message id="hostMenuCheckUpdates">
        <source>Check for updates</source>
        <translation>আপডেট দেখুন</translation>
    </message>
    <message id="hostMenuFeedback">
        <source>Feedback</source>
        <translation>মতামত</translation>
    </message>
    <message id="hostMenuAbout">
        <source>About</source>
        <translation>সম্পর্কে</translation>
    </message>
    <message id="hostMenuQuit">
        <source>Quit</source>
        <translation>প্রস্থান</translation>
    </message>
    <message id="hostSettingsTitle">
        <source>Settings</source>
        <translation>সেটিংস</translation>
    </message>
    <message id="hostSettingsUserName">
        <source>User name</source>
        <translation>ব্যবহারকারীর নাম</translation>
    </message>
    <message id="hostSettingsAvatar">
        <source>Avatar</source>
        <translation>অবতার</translation>
    </message>
    <message id="hostSettingsLanguage">
        <source>Language</source>
        <translation>ভাষা</translation>
    </message>
    <message id="hostSettingsLanguageSystem">
        <source>System default</source>
        <translation>সিস্টেম ডিফল্ট</translation>
    </message>
    <message id="hostSettingsReceiveFolder">
        <source>Receive folder</source>
        <translation>গ্রহণের ফোল্ডার</translation>
    </message>
    <message id="hostSettingsBrowse">
        <source>Browse…</source>
        <translation>ব্রাউজ করুন…</translation>
    </message>
    <message id="hostSettingsTrustedDevices">
        <source>Trusted devices</source>
        <translation>বিশ্বস্ত ডিভাইস</translation>
    </message>
    <message id="hostSettingsRemove">
        <source>Remove</source>
        <translation>সরান</translation>
    </message>
    <message id="hostSettingsNoTrusted">
        <source>No trusted devices yet</source>
        <translation>এখনও কোনো বিশ্বস্ত ডিভাইস নেই</translation>
    </message>
    <message id="hostSettingsChooseFolder">
        <source>Choose the receive folder</source>
        <translation>গ্রহণের ফোল্ডার বেছে নিন</translation>
    </message>
    <message id="hostFeedbackTitle">
        <source>Feedback</source>
        <translation>মতামত</translation>
    </message>
    <message id="hostFeedbackText">
        <source>What went wrong, or what would you like?</source>
        <translation>কী সমস্যা হয়েছে, বা আপনি কী চান?</translation>
    </message>
    <message id="hostFeedbackEmail">
        <source>E-mail (optional)</source>
        <translation>ইমেল (ঐচ্ছিক)</translation>
    </message>
    <message id="hostFeedbackSend">
        <source>Send</source>
        <translation>পাঠান</translation>
    </message>
    <message id="hostFeedbackThanks">
        <source>Thank you for your feedback.</source>
        <translation>আপনার মতামতের জন্য ধন্যবাদ।</translation>
    </message>
    <message id="hostAboutTitle">
        <source>About %s</source>
        <translation>%s সম্পর্কে</translation>
    </message>
    <message id="hostAboutVersion">
        <source>Version %s</source>
        <translation>সংস্করণ %s</translation>
    </message>
    <message id="hostAboutText">
        <source>Move files between this PC and phones or other PCs.</source>
        <translation>এই পিসি এবং ফোন বা অন্যান্য পিসির মধ্যে ফাইল সরান।</translation>
    </message>
    <message id="hostFileDialogTitle">
        <source>Choose files to send</source>
        <translation>পাঠানোর জন্য ফাইল বেছে নিন</translation>
    </message>
    <message id="hostAllFiles">
        <source>All Files</source>
        <translation>সব ফাইল</translation>
    </message>
    <message id="hostMinimize">
        <source>Minimize</source>
        <translation>ছোট করুন</translation>
    </message>
    <message id="hostClose">
        <source>Close</source>
        <translation>বন্ধ করুন</translation>
    </message>
    <message id="hostInputHint">
        <source>Enter text</source>
        <translation>লেখা লিখুন</translation>
    </message>
    <message id="hostAlreadyRunning">
        <source>%s is already running.</source>
        <translation>%s ইতিমধ্যে চলছে।</translation>
    </message>
    <message id="hotspotOff">
        <source>Off</source>
        <translation>বন্ধ</translation>
    </message>
    <message id="hotspotOffOnNetwork">
        <source>Off while the Wi-Fi is on “%s”</source>
        <translation>Wi-Fi “%s” নেটওয়ার্কে যুক্ত থাকায় বন্ধ</translation>
    </message>
    <message id="hotspotStart">
        <source>Start</source>
        <translation>চালু করুন</translation>
    </message>
    <message id="hotspotStartButton">
        <source>Start hotspot</source>
        <translation>হটস্পট চালু করুন</translation>
    </message>
    <message id="hotspotLeaveNetworkPrompt">
        <source>Starting the hotspot takes this PC off the Wi-Fi network “%s” until the hotspot stops. Start it now?</source>
        <translation>হটস্পট চালু করলে এই পিসি Wi-Fi নেটওয়ার্ক “%s” থেকে বিচ্ছিন্ন হবে, যতক্ষণ না হটস্পট বন্ধ হয়। এখনই চালু করবেন?</translation>
    </message>
    <message id="hostSettingsSectionYou">
        <source>You</source>
        <translation>প্রোফাইল</translation>
    </message>
    <message id="hostSettingsSectionReceiving">
        <source>Receiving</source>
        <translation>গ্রহণ</translation>
    </message>
    <message id="hostSettingsSectionPrivacy">
        <source>Privacy</source>
        <translation>গোপনীয়তা</translation>
    </message>
    <message id="hostSettingsStatistics">
        <source>Send anonymous usage statistics</source>
        <translation>বেনামী ব্যবহারের পরিসংখ্যান পাঠান</translation>
    </message>
    <message id="hostSettingsStatisticsNote">
        <source>Counts of connections and transfers go to the maker of Zelvo. Turning this off deletes what was collected.</source>
        <translation>সংযোগ ও স্থানান্তরের সংখ্যা Zelvo-এর নির্মাতার কাছে যায়। এটি বন্ধ করলে যা সংগ্রহ করা হয়েছে তা মুছে যায়।</translation>
    </message>
    <message id="hostFeedbackWhere">
        <source>Your text and e-mail address go to the maker of Zelvo with the usage statistics.</source>
        <translation>আপনার লেখা ও ই-মেইল ঠিকানা ব্যবহারের পরিসংখ্যানের সাথে Zelvo-এর নির্মাতার কাছে যায়।</translation>
    </message>
    <message id="hostFeedbackOff">
        <source>Feedback travels with the usage statistics, which are off or not set up, so Zelvo cannot send it. Copy your text and reach the maker through their website:</source>
        <translation>মতামত ব্যবহারের পরিসংখ্যানের সাথে যায়, যা বন্ধ আছে বা সেট আপ করা হয়নি, তাই Zelvo এটি পাঠাতে পারে না। আপনার লেখা কপি করুন এবং নির্মাতার ওয়েবসাইটের মাধ্যমে যোগাযোগ করুন:</translation>
    </message>
    <message id="hostFeedbackOpenWebsite">
        <source>Open website</source>
        <translation>ওয়েবসাইট খুলুন</translation>
    </message>
    <message id="hostFeedbackCopy">
        <source>Copy text</source>
        <translation>লেখা কপি করুন</translation>
    </message>
    <message id="scanPCConnect_By_Address">
        <source>Connect by address</source>
        <translation>ঠিকানা দিয়ে সংযোগ করুন</translation>
    </message>
    <message id="scanPCAddress_Prompt">
        <source>Enter the IPv4 address of the other device, for example 192.168.1.20. Add a colon and the port if it does not use 55283.</source>
        <translation>অন্য ডিভাইসের IPv4 ঠিকানা লিখুন, যেমন 192.168.1.20। ডিভাইসটি 55283 ব্যবহার না করলে একটি কোলন ও পোর্ট যোগ করুন।</translation>
    </message>
    <message id="scanPCAddress_Invalid">
        <source>This is not an address Zelvo can connect to. Type four numbers from 0 to 255 separated by dots, for example 192.168.1.20.</source>
        <translation>এই ঠিকানায় Zelvo সংযোগ করতে পারে না। বিন্দু দিয়ে আলাদা করে 0 থেকে 255-এর মধ্যে চারটি সংখ্যা লিখুন, যেমন 192.168.1.20।</translation>
    </message>
    <message id="scanPCAddress_Bad_Port">
        <source>The port must be a number from 1 to 65535.</source>
        <translation>পোর্ট অবশ্যই 1 থেকে 65535-এর মধ্যে একটি সংখ্যা হতে হবে।</translation>
    </message>
    <message id="scanPCAddress_Connect">
        <source>Connect</source>
        <translation>সংযোগ করুন</translation>
    </message>
    <message id="hotspotOffSharing">
        <source>Off until you allow it to share this PC's connection</source>
        <translation>এই পিসির সংযোগ শেয়ার করার অনুমতি না দেওয়া পর্যন্ত বন্ধ</translation>
    </message>
    <message id="hotspotSharingPrompt">
        <source>Phones and computers that join this PC's hotspot can also reach the networks this PC is on, and the internet through it. Anyone who knows how Zelvo names its hotspots can work out the password. Start the hotspot anyway?</source>
        <translation>এই পিসির হটস্পটে যুক্ত ফোন ও কম্পিউটার এই পিসি যে নেটওয়ার্কগুলোতে আছে সেগুলোতে এবং এর মাধ্যমে ইন্টারনেটেও পৌঁছাতে পারে। Zelvo কীভাবে হটস্পটের নাম দেয় তা যে জানে সে পাসওয়ার্ড বের করতে পারে। তবুও হটস্পট চালু করবেন?</translation>
    </message>
    <message id="desktopTrayReady">
        <source>Zelvo is ready</source>
        <translation>Zelvo প্রস্তুত</translation>
    </message>
    <message id="desktopTrayConnected">
        <source>Connected to %s</source>
        <translation>%s-এর সাথে সংযুক্ত</translation>
    </message>
    <message id="desktopTrayReceiving">
        <source>Receiving files: %s</source>
        <translation>ফাইল গ্রহণ করা হচ্ছে: %s</translation>
    </message>
    <message id="desktopTrayOpen">
        <source>Open Zelvo</source>
        <translation>Zelvo খুলুন</translation>
    </message>
    <message id="desktopTrayOpenReceived">
        <source>Open received files</source>
        <translation>প্রাপ্ত ফাইল খুলুন</translation>
    </message>
    <message id="desktopNotifyReceived">
        <source>Files received</source>
        <translation>ফাইল পাওয়া গেছে</translation>
    </message>
    <message id="desktopNotifyFileCount">
        <source>Files: %s</source>
        <translation>ফাইল: %s</translation>
    </message>
    <message id="desktopNotifyFailed">
        <source>A transfer failed</source>
        <translation>একটি স্থানান্তর ব্যর্থ হয়েছে</translation>
    </message>
    <message id="hostSettingsSectionDesktop">
        <source>Desktop</source>
        <translation>ডেস্কটপ</translation>
    </message>
    <message id="hostSettingsKeepRunning">
        <source>Keep Zelvo running when the window is closed</source>
        <translation>উইন্ডো বন্ধ করলেও Zelvo চালু রাখুন</translation>
    </message>
    <message id="hostSettingsNoTray">
        <source>This desktop has no tray, so closing the window quits Zelvo.</source>
        <translation>এই ডেস্কটপে কোনো ট্রে নেই, তাই উইন্ডো বন্ধ করলে Zelvo বন্ধ হয়ে যায়।</translation>
    </message>
    <message id="hostSettingsStartAtLogin">
        <source>Start Zelvo when I log in</source>
        <translation>লগ ইন করলে Zelvo চালু করুন</translation>
    </message>
    <message id="hostSettingsNotifications">
        <source>Show desktop notifications</source>
        <translation>ডেস্কটপ বিজ্ঞপ্তি দেখান</translation>
    </message>
</context>
</TS>
