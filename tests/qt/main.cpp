// The Qt view tests run on the offscreen platform with the program's platform settings.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/qt/application_runner.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    vclqt::InitQtPlatform(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
