#pragma once

#include <QString>
#include <QtGlobal>

#include "base/enumerated.h"

namespace zelvo {

// A failure code of a transfer item, as the phone sends it in "error_code". The defined codes are
// 0 to 9 and 11 to 18 (there is no 10); a TransferCode always holds one of them, which is why the
// only ways in are the default (0) and IntToTransferCode.
class TransferCode : public Enumerated<TransferCode, int> {
 public:
  constexpr TransferCode() : Enumerated(0) {}

  static constexpr bool isDefined(qint64 code) {
    return (code >= 0 && code <= 9) || (code >= 11 && code <= 18);
  }

  QString toString() const;

 private:
  friend struct IntToTransferCode;
  constexpr explicit TransferCode(int code) : Enumerated(code) {}
};

struct IntToTransferCode {
  // The code for `code`; anything that is not a defined code (10 included) gives code 0.
  static constexpr TransferCode transferCode(qint64 code) {
    return TransferCode::isDefined(code) ? TransferCode(static_cast<int>(code)) : TransferCode();
  }
};

}  // namespace zelvo
