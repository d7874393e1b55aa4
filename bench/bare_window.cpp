// The baseline of bench/startup.sh: a bare Qt window. With "--text" it shows one line of Japanese
// text, so that the baseline also starts the font system, as any window with captions must.
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>
#include <memory>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool text = argc > 1 && std::strcmp(argv[1], "--text") == 0;
    std::unique_ptr<QWidget> window =
        text ? std::make_unique<QLabel>(QStringLiteral("名前　延べ長さ　仕上[表面]"))
             : std::make_unique<QWidget>();
    window->setWindowTitle(QStringLiteral("bare_window"));
    window->resize(792, 458);
    window->show();
    return QApplication::exec();
}
