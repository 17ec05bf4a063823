#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("zelvo-cli"));
  QCoreApplication::setApplicationVersion(QStringLiteral(ZELVO_VERSION));
  QTextStream out(stdout);
  out << "zelvo-cli " << ZELVO_VERSION << "\n";
  return 0;
}
