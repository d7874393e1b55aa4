#include <unistd.h>

#include <cerrno>
#include <utility>

#include "main/main1.h"
#include "platform/filesys.h"
#include "platform/posix_io.h"
#include "platform/text_file.h"

namespace {

constexpr const char* kDataFileName = "Qrtt.dat";
constexpr const char* kLineBreak = "\n\r";

// The platform's reason, naming the file when the reason does not.
std::string Reason(const std::string& path, const std::string& error) {
    const std::string file = "ファイル「" + path + "」";
    if (error.empty()) return file;
    if (error.find(path) == std::string::npos) return file + "：" + error;
    return error;
}

}  // namespace

std::string TForm1::DataFilePath() const {
    const std::string dir = HomeDir.empty() ? vcl::GetCurrentDir() : HomeDir;
    if (dir.empty()) return kDataFileName;
    if (dir.back() == vcl::kPathSeparator) return dir + kDataFileName;
    return dir + vcl::kPathSeparator + kDataFileName;
}

std::optional<vcl::IniFile> TForm1::LoadIni(const std::string& path) {
    // Only a file that is surely missing loads empty; one that cannot be looked at (a link
    // loop, a folder that may not be searched) or is no regular file is reported by the read.
    if (!vcl::NameTaken(path)) return vcl::IniFile::FromBytes({}, path);
    std::string bytes;
    std::string error;
    if (!vcl::ReadFileBytes(path, bytes, error)) {
        Services().ShowMessage(std::string("ファイルを読み込めませんでした") + kLineBreak +
                               Reason(path, error));
        return std::nullopt;
    }
    return vcl::IniFile::FromBytes(std::move(bytes), path);
}

bool TForm1::SaveIni(const vcl::IniFile& ini, bool report) {
    const bool exists = vcl::FileExists(ini.FileName());
    // Writing back the very bytes the file was loaded with keeps the same file, so nothing is
    // written: a load or an unchanged pick-up costs no synced write, and a read-only file can be
    // looked through.
    if (exists && ini.WritesLoadedBytes()) return true;
    vcl::SaveResult result;
    // Replacing a file by renaming would pass over its write protection: a read-only file stays.
    if (exists && ::access(ini.FileName().c_str(), W_OK) != 0) {
        const int err = errno;
        result.ok = false;
        result.error = vcl::posix::WriteError(ini.FileName(), err);
    } else {
        result = ini.UpdateFile();
    }
    if (result.ok) return true;
    if (!report) return false;
    Services().ShowMessage(
        std::string("ファイルを保存できませんでした（元のファイルはそのままです）") + kLineBreak +
        Reason(ini.FileName(), result.error));
    return false;
}
