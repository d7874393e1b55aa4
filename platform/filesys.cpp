/*
 * Wraps std::filesystem and POSIX calls into queries on paths, folders and the running program,
 * and into two searches, one through a folder and one through PATH. Each passes a std::error_code,
 * so failure comes back as false or an empty string, not as an exception.
 */
#include "platform/filesys.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace vcl {

namespace fs = std::filesystem;

std::string GetCurrentDir() {
    std::error_code ec;
    auto p = fs::current_path(ec);
    return ec ? std::string() : p.string();
}

bool SetCurrentDir(const std::string& dir) {
    std::error_code ec;
    fs::current_path(dir, ec);
    return !ec;
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

bool NameTaken(const std::string& path) {
    std::error_code ec;
    // When the status cannot be read, fs::exists returns false and sets ec, so the || ec turns
    // that case into true.
    return !path.empty() && (fs::exists(path, ec) || ec);
}

bool DirectoryExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_directory(path, ec);
}

std::string UserHomeDir() {
    // An empty HOME is treated like an unset one and falls through to the password database.
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return {};
}

std::string ExecutablePath() {
    std::error_code ec;
    auto p = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : p.string();
}

namespace {

// Folds ASCII letters only; file names of other scripts are compared as they stand.
std::string FoldAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool IsExecutableFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec) && ::access(p.c_str(), X_OK) == 0;
}

}  // namespace

std::string FindFileNoCase(const std::string& dir, const std::string& name) {
    std::error_code ec;
    const fs::path exact = fs::path(dir) / name;
    if (fs::is_regular_file(exact, ec)) return exact.string();
    const std::string want = FoldAscii(name);
    // A folder that cannot be opened, or an error while stepping, sets ec and ends the loop, which
    // gives an empty result.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        // With several names that differ only in case, say Data.ini and DATA.INI, whichever the
        // iterator yields first is returned.
        if (FoldAscii(it->path().filename().string()) == want && it->is_regular_file(ec))
            return it->path().string();
    }
    return {};
}

std::string FindProgram(const std::string& name, const std::string& exe_dir) {
    if (!exe_dir.empty()) {
        const fs::path p = fs::path(exe_dir) / name;
        if (IsExecutableFile(p)) return p.string();
    }
    const char* path_env = std::getenv("PATH");
    std::string_view rest = path_env ? path_env : "";
    while (!rest.empty()) {
        // For PATH "/usr/bin::bin", "/usr/bin" is tried, while "" and "bin" are skipped as not
        // absolute.
        const auto colon = rest.find(':');
        const fs::path dir(rest.substr(0, colon));
        // An empty or relative entry names a place in the current folder.
        if (dir.is_absolute() && IsExecutableFile(dir / name)) return (dir / name).string();
        if (colon == std::string_view::npos) break;
        rest.remove_prefix(colon + 1);
    }
    return {};
}

}  // namespace vcl
