#include "sheet_test_support.h"

#include "platform/codec.h"

namespace st {

std::vector<std::string> SheetLines(const std::string& name, char kind, int count) {
    std::vector<std::string> lines{"【物件名：" + name + "】" + std::string(1, kind)};
    for (int i = 1; i < count; ++i) lines.push_back(name + " line " + std::to_string(i));
    return lines;
}

std::string FileBytes(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += vcl::EncodeCp932(line) + kCrLf;
    return bytes;
}

namespace {

// "text X Y TEXT" and "picture L T R B SOURCE": the part after the given number of blanks.
std::string After(const std::string& call, int blanks) {
    std::size_t at = 0;
    for (int i = 0; i < blanks && at != std::string::npos; ++i) at = call.find(' ', at + 1);
    return at == std::string::npos ? std::string() : call.substr(at + 1);
}

bool Starts(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

}  // namespace

std::vector<Job> JobsOf(const std::vector<std::string>& calls) {
    std::vector<Job> jobs;
    for (const std::string& call : calls) {
        if (Starts(call, "begin ")) {
            jobs.push_back({call.substr(6), {}, {}});
        } else if (jobs.empty()) {
            continue;
        } else if (Starts(call, "text ")) {
            jobs.back().texts.push_back(After(call, 3));
        } else if (Starts(call, "picture ")) {
            const std::string source = After(call, 5);
            jobs.back().picture = source.substr(source.rfind('/') + 1);
        }
    }
    return jobs;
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

std::vector<vcl::testing::Event::Type> TovelbraTest::EventTypes() const {
    std::vector<vcl::testing::Event::Type> types;
    for (const vcl::testing::Event& e : services.Events()) types.push_back(e.type);
    return types;
}

}  // namespace st
