#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

namespace zelvo {

class PcUtility {
 public:
  PcUtility() = delete;

  // The user's documents folder (from the host) + "/Zelvo": where incoming files are first
  // written. "/Zelvo" alone when the host names no documents folder.
  static QCoro::Task<QString> defaultPath();
};

}  // namespace zelvo
