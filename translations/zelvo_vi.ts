<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name></name>
    <message id="commonAppName">
        <source>Zelvo</source>
        <translation>Zelvo</translation>
    </message>
    <message id="connectedDragFiles">
        <source>Drag and drop files here to send.</source>
        <translation>Kéo và thả tệp vào đây để gửi.</translation>
    </message>
    <message id="connectedFiles">
        <source>Files</source>
        <translation>Tệp</translation>
    </message>
    <message id="connectedHistory">
        <source>History</source>
        <translation>Lịch sử</translation>
    </message>
    <message id="connectedPictures">
        <source>Pictures</source>
        <translation>Hình ảnh</translation>
    </message>
    <message id="connectedSendToPhone">
        <source>Send to phone</source>
        <translation>Gửi đến điện thoại</translation>
    </message>
    <message id="dialogAccept">
        <source>Accept</source>
        <translation>Chấp nhận</translation>
    </message>
    <message id="dialogAcceptThisDevice">
        <source>Set it as a trusted device, no need to remind me again.</source>
        <translation>Đặt làm thiết bị tin cậy, không cần nhắc lại.</translation>
    </message>
    <message id="dialogAppUpgradePrompt">
        <source>A new version of %s is available, Upgrade now? (Installation will be proceed at next run if click cancel)</source>
        <translation>Đã có phiên bản mới của %s. Nâng cấp ngay? (Nếu bấm Hủy, bản cập nhật sẽ được cài đặt vào lần chạy tiếp theo.)</translation>
    </message>
    <message id="dialogAppUpgradeTitle">
        <source>Upgrade %s</source>
        <translation>Nâng cấp %s</translation>
    </message>
    <message id="dialogCancel">
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message id="dialogDecline">
        <source>Decline</source>
        <translation>Từ chối</translation>
    </message>
    <message id="dialogOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="dialogExitPrompt">
        <source>Do you want to disconnect and exit?</source>
        <translation>Bạn có muốn ngắt kết nối và thoát không?</translation>
    </message>
    <message id="dialogExitPromptPC">
        <source>Disconnect from %s?</source>
        <translation>Ngắt kết nối với %s?</translation>
    </message>
    <message id="dialogHistoryReceiveTitle">
        <source>Receive from %s, Time: %s</source>
        <translation>Nhận từ %s, thời gian: %s</translation>
    </message>
    <message id="dialogHistorySendTitle">
        <source>Send to %s, Time: %s</source>
        <translation>Gửi đến %s, thời gian: %s</translation>
    </message>
    <message id="dialogPeerRequestMessage">
        <source>Would you accept %s's connection request?</source>
        <translation>Bạn có chấp nhận yêu cầu kết nối của %s không?</translation>
    </message>
    <message id="myPhonePageOtherFoundDevices">
        <source>Other found devices:</source>
        <translation>Các thiết bị khác tìm thấy:</translation>
    </message>
    <message id="scanPCBack">
        <source>Back</source>
        <translation>Quay lại</translation>
    </message>
    <message id="scanPCCancel_Zip_Send">
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message id="scanPCClick_To_Open_NCPA">
        <source>Click here to open 'Network Connection</source>
        <translation>Bấm vào đây để mở "Kết nối mạng"</translation>
    </message>
    <message id="scanPCConnPC">
        <source>Connect to PC</source>
        <translation>Kết nối với PC</translation>
    </message>
    <message id="scanPCConnecting_Text">
        <source>Connecting to %s</source>
        <translation>Đang kết nối với %s</translation>
    </message>
    <message id="scanPCGet_Mobile">
        <source>Get Mobile Client</source>
        <translation>Tải ứng dụng di động</translation>
    </message>
    <message id="scanPCGuide_Content1">
        <source>Any file format can be shared</source>
        <translation>Chia sẻ tệp ở mọi định dạng</translation>
    </message>
    <message id="scanPCGuide_Content2">
        <source>Remote View · PPT Control · Backup · Play To</source>
        <translation>Xem từ xa · Điều khiển PPT · Sao lưu · Phát tới</translation>
    </message>
    <message id="scanPCGuide_Skip">
        <source>Skip</source>
        <translation>Bỏ qua</translation>
    </message>
    <message id="scanPCGuide_Start">
        <source>Try now</source>
        <translation>Dùng thử ngay</translation>
    </message>
    <message id="scanPCGuide_Title1">
        <source>TRANSFER FILES VIA ZELVO</source>
        <translation>TRUYỀN TỆP QUA ZELVO</translation>
    </message>
    <message id="scanPCGuide_Title2">
        <source>MORE FEATURES PROVIDED</source>
        <translation>THÊM NHIỀU TÍNH NĂNG</translation>
    </message>
    <message id="scanPCGuide_Title3">
        <source>CROSS PLATFORM</source>
        <translation>ĐA NỀN TẢNG</translation>
    </message>
    <message id="scanPCHotspot_Connect_Retry">
        <source>Time out, Please retry</source>
        <translation>Hết thời gian chờ. Vui lòng thử lại.</translation>
    </message>
    <message id="scanPCHotspot_Name">
        <source>Hotspot name:</source>
        <translation>Tên điểm phát sóng:</translation>
    </message>
    <message id="scanPCHotspot_PassWord">
        <source>Password:</source>
        <translation>Mật khẩu:</translation>
    </message>
    <message id="scanPCInput_hotspot">
        <source>Enter hotspot password :</source>
        <translation>Nhập mật khẩu điểm phát sóng:</translation>
    </message>
    <message id="scanPCOk">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="scanPCRetry">
        <source>Retry</source>
        <translation>Thử lại</translation>
    </message>
    <message id="scanPCRev_File">
        <source>File received</source>
        <translation>Đã nhận tệp</translation>
    </message>
    <message id="scanPCSearch_Hotspot">
        <source>Search Hotspot of Mobile</source>
        <translation>Tìm điểm phát sóng của điện thoại</translation>
    </message>
    <message id="scanPCSearched_Devices">
        <source>Searched Devices</source>
        <translation>Thiết bị tìm thấy</translation>
    </message>
    <message id="scanPCShow_QR">
        <source>Show QR Code</source>
        <translation>Hiện mã QR</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Rea1">
        <source>Reason 1: WLAN is disabled</source>
        <translation>Lý do 1: WLAN đang bị tắt</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Rea2">
        <source>Reason 2: This PC have no 'wireless network card</source>
        <translation>Lý do 2: Máy tính này không có card mạng không dây</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol">
        <source>Solution: </source>
        <translation>Giải pháp: </translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol_1">
        <source>Right click the disabled WLAN and choose to enable it. Restart Zelvo for PC and retry.</source>
        <translation>Nhấp chuột phải vào WLAN đang bị tắt và chọn bật. Khởi động lại Zelvo cho PC rồi thử lại.</translation>
    </message>
    <message id="scanPCSoftAP_Not_Sup_Sol_2">
        <source>Please make sure your phone and PC are in the same network.</source>
        <translation>Hãy đảm bảo điện thoại và máy tính dùng chung một mạng.</translation>
    </message>
    <message id="scanPCTipsPackage">
        <source>Files packaged, connect to transfer ...</source>
        <translation>Tệp đã sẵn sàng, hãy kết nối để truyền...</translation>
    </message>
    <message id="scanPCTips_ConnPC2">
        <source>1. Open Zelvo on another PC</source>
        <translation>1. Mở Zelvo trên máy tính kia</translation>
    </message>
    <message id="scanPCTips_ConnPC3">
        <source>2. Click the searched avatar to connect</source>
        <translation>2. Bấm vào ảnh đại diện tìm thấy để kết nối</translation>
    </message>
    <message id="scanPCTips_ConnPC4">
        <source>Requirement : Both PCs are either in the same LAN ( including WiFi ) or hotspot created by another PC.</source>
        <translation>Yêu cầu: Hai máy tính cùng một mạng LAN (kể cả Wi-Fi) hoặc cùng điểm phát sóng do máy tính kia tạo.</translation>
    </message>
    <message id="scanPCTips_Find2">
        <source>Find the password in main page on another PC</source>
        <translation>Mật khẩu hiển thị trên trang chính của máy tính kia</translation>
    </message>
    <message id="scanPCTips_Hotspot1">
        <source>Open [ Connect to PC ] on another device</source>
        <translation>Mở [ Kết nối với PC ] trên thiết bị kia</translation>
    </message>
    <message id="scanPCTips_Hotspot_waiting">
        <source>Waiting to be connected …</source>
        <translation>Đang chờ kết nối…</translation>
    </message>
    <message id="scanPCTips_Initialization_failed">
        <source>Initialization failed</source>
        <translation>Khởi tạo thất bại</translation>
    </message>
    <message id="scanPCTips_Initializing">
        <source>Initializing ...</source>
        <translation>Đang khởi tạo...</translation>
    </message>
    <message id="scanPCTips_Scan1">
        <source>Scan QR Code to Connect</source>
        <translation>Quét mã QR để kết nối</translation>
    </message>
    <message id="scanPCTips_Scan2">
        <source>1. Tap [ Scan QR Code ] in [ Connect to PC ] on mobile</source>
        <translation>1. Trên điện thoại, chạm vào [ Quét mã QR ] trong [ Kết nối với PC ]</translation>
    </message>
    <message id="scanPCTips_Scan3">
        <source>2. Align QR code within frame on phone to scan</source>
        <translation>2. Căn mã QR vào khung trên điện thoại để quét</translation>
    </message>
    <message id="scanPCTips_Search1">
        <source>Search Hotspot of Mobile</source>
        <translation>Tìm điểm phát sóng của điện thoại</translation>
    </message>
    <message id="scanPCTips_Search2">
        <source>1. Tap [ PC Search Mobile ] in [ Connect to PC ] on mobile and wait</source>
        <translation>1. Trên điện thoại, chạm vào [ PC tìm điện thoại ] trong [ Kết nối với PC ] và chờ</translation>
    </message>
    <message id="scanPCTips_hotspot_not_sup">
        <source>Hotspot creation not supported</source>
        <translation>Không hỗ trợ tạo điểm phát sóng</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips1">
        <source>For iOS or WP device, before scanning please:</source>
        <translation>Với thiết bị iOS hoặc WP, trước khi quét, vui lòng:</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips2">
        <source>Join the same network with PC</source>
        <translation>Kết nối vào cùng mạng với máy tính</translation>
    </message>
    <message id="scanPCWaitScanQR_Tips3">
        <source>Or join the hotspot created by PC :</source>
        <translation>Hoặc kết nối vào điểm phát sóng do máy tính tạo:</translation>
    </message>
    <message id="settingDisconnect">
        <source>Disconnect</source>
        <translation>Ngắt kết nối</translation>
    </message>
    <message id="STRID_MENU_OPEN">
        <source>Open</source>
        <translation>Mở</translation>
    </message>
    <message id="STRID_MENU_OPENLOCATION">
        <source>Show in folder</source>
        <translation>Hiện trong thư mục</translation>
    </message>
    <message id="STRID_MENU_DELETE">
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message id="hostMenu">
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message id="hostMenuSettings">
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message id="hostMenuConnectPC">
        <source>Connect to PC</source>
        <translation>Kết nối với PC</translation>
    </message>
    <message id="hostMenuCheckUpdates">
        <source>Check for updates</source>
        <translation>Kiểm tra cập nhật</translation>
    </message>
    <message id="hostMenuFeedback">
        <source>Feedback</source>
        <translation>Góp ý</translation>
    </message>
    <message id="hostMenuAbout">
        <source>About</source>
        <translation>Giới thiệu</translation>
    </message>
    <message id="hostMenuQuit">
        <source>Quit</source>
        <translation>Thoát</translation>
    </message>
    <message id="hostSettingsTitle">
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message id="hostSettingsUserName">
        <source>User name</source>
        <translation>Tên người dùng</translation>
    </message>
    <message id="hostSettingsAvatar">
        <source>Avatar</source>
        <translation>Ảnh đại diện</translation>
    </message>
    <message id="hostSettingsLanguage">
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message id="hostSettingsLanguageSystem">
        <source>System default</source>
        <translation>Mặc định của hệ thống</translation>
    </message>
    <message id="hostSettingsReceiveFolder">
        <source>Receive folder</source>
        <translation>Thư mục nhận</translation>
    </message>
    <message id="hostSettingsBrowse">
        <source>Browse…</source>
        <translation>Duyệt…</translation>
    </message>
    <message id="hostSettingsTrustedDevices">
        <source>Trusted devices</source>
        <translation>Thiết bị tin cậy</translation>
    </message>
    <message id="hostSettingsRemove">
        <source>Remove</source>
        <translation>Gỡ bỏ</translation>
    </message>
    <message id="hostSettingsNoTrusted">
        <source>No trusted devices yet</source>
        <translation>Chưa có thiết bị tin cậy nào</translation>
    </message>
    <message id="hostSettingsChooseFolder">
        <source>Choose the receive folder</source>
        <translation>Chọn thư mục nhận</translation>
    </message>
    <message id="hostFeedbackTitle">
        <source>Feedback</source>
        <translation>Góp ý</translation>
    </message>
    <message id="hostFeedbackText">
        <source>What went wrong, or what would you like?</source>
        <translation>Đã xảy ra sự cố gì, hoặc bạn mong muốn điều gì?</translation>
    </message>
    <message id="hostFeedbackEmail">
        <source>E-mail (optional)</source>
        <translation>Email (không bắt buộc)</translation>
    </message>
    <message id="hostFeedbackSend">
        <source>Send</source>
        <translation>Gửi</translation>
    </message>
    <message id="hostFeedbackThanks">
        <source>Thank you for your feedback.</source>
        <translation>Cảm ơn bạn đã góp ý.</translation>
    </message>
    <message id="hostAboutTitle">
        <source>About %s</source>
        <translation>Giới thiệu về %s</translation>
    </message>
    <message id="hostAboutVersion">
        <source>Version %s</source>
        <translation>Phiên bản %s</translation>
    </message>
    <message id="hostAboutText">
        <source>Move files between this PC and phones or other PCs.</source>
        <translation>Chuyển tệp giữa máy tính này với điện thoại hoặc máy tính khác.</translation>
    </message>
    <message id="hostFileDialogTitle">
        <source>Choose files to send</source>
        <translation>Chọn tệp để gửi</translation>
    </message>
    <message id="hostAllFiles">
        <source>All Files</source>
        <translation>Tất cả tệp</translation>
    </message>
    <message id="hostMinimize">
        <source>Minimize</source>
        <translation>Thu nhỏ</translation>
    </message>
    <message id="hostClose">
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message id="hostInputHint">
        <source>Enter text</source>
        <translation>Nhập văn bản</translation>
    </message>
    <message id="hostAlreadyRunning">
        <source>%s is already running.</source>
        <translation>%s hiện đang chạy.</translation>
    </message>
    <message id="hotspotOff">
        <source>Off</source>
        <translation>Tắt</translation>
    </message>
    <message id="hotspotOffOnNetwork">
        <source>Off while the Wi-Fi is on “%s”</source>
        <translation>Tắt khi Wi-Fi đang kết nối với “%s”</translation>
    </message>
    <message id="hotspotStart">
        <source>Start</source>
        <translation>Bật</translation>
    </message>
    <message id="hotspotStartButton">
        <source>Start hotspot</source>
        <translation>Bật điểm phát sóng</translation>
    </message>
    <message id="hotspotLeaveNetworkPrompt">
        <source>Starting the hotspot takes this PC off the Wi-Fi network “%s” until the hotspot stops. Start it now?</source>
        <translation>Khi bật điểm phát sóng, máy tính này sẽ ngắt kết nối khỏi mạng Wi-Fi “%s” cho đến khi điểm phát sóng dừng. Bật ngay bây giờ?</translation>
    </message>
    <message id="hostSettingsSectionYou">
        <source>You</source>
        <translation>Hồ sơ</translation>
    </message>
    <message id="hostSettingsSectionReceiving">
        <source>Receiving</source>
        <translation>Nhận tệp</translation>
    </message>
    <message id="hostSettingsSectionPrivacy">
        <source>Privacy</source>
        <translation>Quyền riêng tư</translation>
    </message>
    <message id="hostSettingsStatistics">
        <source>Send anonymous usage statistics</source>
        <translation>Gửi thống kê sử dụng ẩn danh</translation>
    </message>
    <message id="hostSettingsStatisticsNote">
        <source>Counts of connections and transfers go to the maker of Zelvo. Turning this off deletes what was collected.</source>
        <translation>Số lần kết nối và truyền tệp được gửi đến nhà phát triển Zelvo. Tắt tùy chọn này sẽ xóa những gì đã thu thập.</translation>
    </message>
    <message id="hostFeedbackWhere">
        <source>Your text and e-mail address go to the maker of Zelvo with the usage statistics.</source>
        <translation>Nội dung và địa chỉ email của bạn được gửi đến nhà phát triển Zelvo cùng với thống kê sử dụng.</translation>
    </message>
    <message id="hostFeedbackOff">
        <source>Feedback travels with the usage statistics, which are off or not set up, so Zelvo cannot send it. Copy your text and reach the maker through their website:</source>
        <translation>Phản hồi được gửi kèm thống kê sử dụng, nhưng thống kê đang tắt hoặc chưa được thiết lập nên Zelvo không thể gửi. Hãy sao chép nội dung và liên hệ nhà phát triển qua trang web của họ:</translation>
    </message>
    <message id="hostFeedbackOpenWebsite">
        <source>Open website</source>
        <translation>Mở trang web</translation>
    </message>
    <message id="hostFeedbackCopy">
        <source>Copy text</source>
        <translation>Sao chép nội dung</translation>
    </message>
    <message id="scanPCConnect_By_Address">
        <source>Connect by address</source>
        <translation>Kết nối bằng địa chỉ</translation>
    </message>
    <message id="scanPCAddress_Prompt">
        <source>Enter the IPv4 address of the other device, for example 192.168.1.20. Add a colon and the port if it does not use 55283.</source>
        <translation>Nhập địa chỉ IPv4 của thiết bị kia, ví dụ 192.168.1.20. Thêm dấu hai chấm và cổng nếu thiết bị không dùng cổng 55283.</translation>
    </message>
    <message id="scanPCAddress_Invalid">
        <source>This is not an address Zelvo can connect to. Type four numbers from 0 to 255 separated by dots, for example 192.168.1.20.</source>
        <translation>Zelvo không thể kết nối đến địa chỉ này. Hãy nhập bốn số từ 0 đến 255, phân cách bằng dấu chấm, ví dụ 192.168.1.20.</translation>
    </message>
    <message id="scanPCAddress_Bad_Port">
        <source>The port must be a number from 1 to 65535.</source>
        <translation>Cổng phải là một số từ 1 đến 65535.</translation>
    </message>
    <message id="scanPCAddress_Connect">
        <source>Connect</source>
        <translation>Kết nối</translation>
    </message>
    <message id="hotspotOffSharing">
        <source>Off until you allow it to share this PC's connection</source>
        <translation>Tắt cho đến khi bạn cho phép chia sẻ kết nối của máy tính này</translation>
    </message>
    <message id="hotspotSharingPrompt">
        <source>Phones and computers that join this PC's hotspot can also reach the networks this PC is on, and the internet through it. Anyone who knows how Zelvo names its hotspots can work out the password. Start the hotspot anyway?</source>
        <translation>Điện thoại và máy tính kết nối vào điểm phát sóng của máy tính này cũng có thể truy cập các mạng mà máy tính này đang kết nối, và truy cập Internet qua nó. Bất kỳ ai biết cách Zelvo đặt tên điểm phát sóng đều có thể suy ra mật khẩu. Vẫn bật điểm phát sóng?</translation>
    </message>
    <message id="desktopTrayReady">
        <source>Zelvo is ready</source>
        <translation>Zelvo đã sẵn sàng</translation>
    </message>
    <message id="desktopTrayConnected">
        <source>Connected to %s</source>
        <translation>Đã kết nối với %s</translation>
    </message>
    <message id="desktopTrayReceiving">
        <source>Receiving files: %s</source>
        <translation>Đang nhận tệp: %s</translation>
    </message>
    <message id="desktopTrayOpen">
        <source>Open Zelvo</source>
        <translation>Mở Zelvo</translation>
    </message>
    <message id="desktopTrayOpenReceived">
        <source>Open received files</source>
        <translation>Mở các tệp đã nhận</translation>
    </message>
    <message id="desktopNotifyReceived">
        <source>Files received</source>
        <translation>Đã nhận tệp</translation>
    </message>
    <message id="desktopNotifyFileCount">
        <source>Files: %s</source>
        <translation>Tệp: %s</translation>
    </message>
    <message id="desktopNotifyFailed">
        <source>A transfer failed</source>
        <translation>Một lần truyền đã thất bại</translation>
    </message>
    <message id="hostSettingsSectionDesktop">
        <source>Desktop</source>
        <translation>Màn hình nền</translation>
    </message>
    <message id="hostSettingsKeepRunning">
        <source>Keep Zelvo running when the window is closed</source>
        <translation>Giữ Zelvo chạy khi đóng cửa sổ</translation>
    </message>
    <message id="hostSettingsNoTray">
        <source>This desktop has no tray, so closing the window quits Zelvo.</source>
        <translation>Màn hình nền này không có khay hệ thống, vì vậy đóng cửa sổ sẽ thoát Zelvo.</translation>
    </message>
    <message id="hostSettingsStartAtLogin">
        <source>Start Zelvo when I log in</source>
        <translation>Khởi động Zelvo khi tôi đăng nhập</translation>
    </message>
    <message id="hostSettingsNotifications">
        <source>Show desktop notifications</source>
        <translation>Hiển thị thông báo trên màn hình nền</translation>
    </message>
</context>
</TS>
