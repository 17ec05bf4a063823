/*
 * Defines the category objects that the header declares, kept in one source file because a second
 * definition would break the link.
 */
#include "base/logging.h"

// With no severity argument, a category starts with debug messages enabled; Qt filter rules match
// the quoted text.
Q_LOGGING_CATEGORY(lcBase, "zelvo.base")
Q_LOGGING_CATEGORY(lcMessage, "zelvo.message")
Q_LOGGING_CATEGORY(lcTransfer, "zelvo.transfer")
Q_LOGGING_CATEGORY(lcDiscovery, "zelvo.discovery")
Q_LOGGING_CATEGORY(lcWeb, "zelvo.web")
Q_LOGGING_CATEGORY(lcDatabase, "zelvo.database")
Q_LOGGING_CATEGORY(lcHost, "zelvo.host")
Q_LOGGING_CATEGORY(lcStatistics, "zelvo.statistics")
Q_LOGGING_CATEGORY(lcUpgrade, "zelvo.upgrade")
Q_LOGGING_CATEGORY(lcPages, "zelvo.pages")
