#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tarvik"));
    QApplication::setApplicationName(QStringLiteral("Tarvik One"));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Tarvik One"));
    window.resize(1024, 700);
    window.show();
    return app.exec();
}
