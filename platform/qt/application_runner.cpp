#include "platform/qt/application_runner.h"

#include <fontconfig/fontconfig.h>

#include <QAbstractEventDispatcher>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <thread>

#include "platform/qt/program_style.h"
#include "platform/qt/qt_fonts.h"

namespace vclqt {

void InitQtPlatform(QApplication& app) {
    InstallFontSubstitutions();
    QApplication::setFont(ToQFont({"ＭＳ Ｐゴシック", 12, false, 0}));
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(new ProgramStyle(style));
    // A window's menus are in its own menu bar, as the program draws them. This also spares every
    // start the question on the session bus whether the desktop shows menus of its own.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    // The program decides when it ends, not the last window.
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

QtApplicationRunner::QtApplicationRunner(int& argc, char** argv) {
    // The font configuration loads while the QApplication starts: the first text of a window
    // needs it, and loading it is a good part of a start that otherwise waits on the X server.
    const std::jthread font_configuration([] { FcInit(); });
    qapp_ = std::make_unique<QApplication>(argc, argv);
    InitQtPlatform(*qapp_);
}

QtApplicationRunner::~QtApplicationRunner() = default;

void QtApplicationRunner::SetDesktopIdentity(const char* desktop_file_name,
                                             std::initializer_list<const char*> icon_files) {
    QGuiApplication::setDesktopFileName(QString::fromUtf8(desktop_file_name));
    QIcon icon;
    for (const char* file : icon_files) icon.addFile(QString::fromUtf8(file));
    QApplication::setWindowIcon(icon);
}

int QtApplicationRunner::Run(const vcl::Application& app) {
    if (app.Terminated()) return 0;
    // Checked whenever the loop has nothing left to do: the program ends once it is terminated.
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     qapp_.get(), [&app] {
                         if (app.Terminated()) QCoreApplication::exit(0);
                     });
    return QApplication::exec();
}

}  // namespace vclqt
