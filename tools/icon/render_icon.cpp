// zelvo-render-icon SVG SIZE OUT.png: the application icon at one of the sizes icon themes look
// for first, drawn by Qt Svg as the window draws its pictures.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: zelvo-render-icon SVG SIZE OUT.png\n", stderr);
    return 2;
  }
  // A build machine may have no display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  bool ok = false;
  const int size = QString::fromLocal8Bit(argv[2]).toInt(&ok);
  QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
  if (!ok || size < 1 || !svg.isValid()) {
    std::fprintf(stderr, "zelvo-render-icon: cannot draw %s at %s\n", argv[1], argv[2]);
    return 1;
  }
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  svg.render(&painter);
  painter.end();
  return image.save(QString::fromLocal8Bit(argv[3]), "PNG") ? 0 : 1;
}
