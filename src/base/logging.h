#pragma once

#include <QLoggingCategory>

// One logging category per subsystem; the texts are diagnostics only.
Q_DECLARE_LOGGING_CATEGORY(lcBase)        // zelvo.base: runners, batching, helpers
Q_DECLARE_LOGGING_CATEGORY(lcMessage)     // zelvo.message: framing and wire messages
Q_DECLARE_LOGGING_CATEGORY(lcTransfer)    // zelvo.transfer: connections, sessions, records
Q_DECLARE_LOGGING_CATEGORY(lcDiscovery)   // zelvo.discovery
Q_DECLARE_LOGGING_CATEGORY(lcWeb)         // zelvo.web: the file server and downloads
Q_DECLARE_LOGGING_CATEGORY(lcDatabase)    // zelvo.database
Q_DECLARE_LOGGING_CATEGORY(lcHost)        // zelvo.host
Q_DECLARE_LOGGING_CATEGORY(lcStatistics)  // zelvo.statistics
Q_DECLARE_LOGGING_CATEGORY(lcUpgrade)     // zelvo.upgrade: the update check
Q_DECLARE_LOGGING_CATEGORY(lcPages)       // zelvo.pages: page controllers and the window
