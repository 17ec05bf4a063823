#pragma once

#include <QDialog>
#include <QPointer>

#include <qcoro/qcorotask.h>

#include "base/one_shot.h"

namespace zelvo {

// Opens `dialog` window-modal without a nested event loop and completes with its result code
// once it is finished (0 when it is destroyed first). The caller owns the dialog.
inline QCoro::Task<int> awaitDialog(QDialog* dialog) {
  OneShot<int> result;
  QObject::connect(dialog, &QDialog::finished, dialog,
                   [result](int code) mutable { result.complete(code); });
  QObject::connect(dialog, &QObject::destroyed, [result]() mutable { result.complete(0); });
  dialog->open();
  const int code = co_await result;
  co_return code;
}

}  // namespace zelvo
