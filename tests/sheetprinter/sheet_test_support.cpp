/*
 * Builds continuous-form sheets and drives a started tovelbra: the constructor writes the three
 * pictures as empty files, starts the program and shows its main window, and Read writes a file
 * and chooses it through Button1.
 */
#include "sheet_test_support.h"

namespace st {

std::vector<std::string> SheetLines(const std::string& name, char kind, int count) {
    std::vector<std::string> lines{"【物件名：" + name + "】" + std::string(1, kind)};
    for (int i = 1; i < count; ++i) lines.push_back(name + " line " + std::to_string(i));
    return lines;
}

TovelbraTest::TovelbraTest() {
    for (const char* picture : {"擁壁１.bmp", "設備基礎.bmp", "Ｕ字側溝.bmp"})
        mt::WriteBytes(folder.File(picture), "");
    services.all_pictures_present = true;
    program.Start();
    f = &program.Form1();
    program.ShowMainForm();
}

void TovelbraTest::Read(const std::string& bytes) {
    mt::WriteBytes(file, bytes);
    services.AnswerOpenFile(file);
    f->Button1Click();
}

}  // namespace st
