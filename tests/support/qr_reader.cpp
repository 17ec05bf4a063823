/*
 * Reads a QR picture by saving it to a temporary folder and running the zbarimg program on it,
 * then returning what that prints.
 */
#include "support/qr_reader.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace zelvo::test {

QByteArray readQrCode(const QImage& image) {
  QTemporaryDir dir;
  const QString png = dir.filePath(QStringLiteral("code.png"));
  EXPECT_TRUE(image.save(png));
  QProcess zbar;
  zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), QStringLiteral("--raw"), png});
  EXPECT_TRUE(zbar.waitForFinished(30000));
  QByteArray out = zbar.readAllStandardOutput();
  // Takes off one line end only, so a text that itself ends in a newline keeps its own.
  if (out.endsWith('\n')) out.chop(1);
  return out;
}

}  // namespace zelvo::test
