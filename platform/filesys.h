// Files and folders of the run-time library, on the platform's separator "/".
#pragma once

#include <string>

namespace vcl {

std::string GetCurrentDir();
// False when the folder cannot be entered.
bool SetCurrentDir(const std::string& dir);
bool FileExists(const std::string& path);
// True when anything has that name (a file, a folder, a FIFO, a device...), or when that cannot
// be told: a read then says why it cannot be read. False only when surely nothing is there.
bool NameTaken(const std::string& path);
bool DirectoryExists(const std::string& path);
// The user's home folder ($HOME, else the account's), or empty when unknown.
std::string UserHomeDir();
// The path of the running executable, or empty when unknown.
std::string ExecutablePath();
// Finds a file in `dir` by name, whatever the letter case of the name on disk; returns the path
// as found, or empty.
std::string FindFileNoCase(const std::string& dir, const std::string& name);
// Looks a program up: beside `exe_dir`, then along the absolute entries of PATH; never in the
// current folder. Empty when none.
std::string FindProgram(const std::string& name, const std::string& exe_dir);

inline constexpr char kPathSeparator = '/';

}  // namespace vcl
