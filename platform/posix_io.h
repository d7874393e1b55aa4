// Small helpers of the platform's file code on POSIX descriptors.
#pragma once

#include <string>
#include <string_view>

namespace vcl::posix {

// The system's text for an errno value.
std::string ErrorText(int err);
// "ファイル「path」に書き込めません：reason".
std::string WriteError(const std::string& path, int err);
// Writes every byte, going on after interruptions. False with errno set.
bool WriteAll(int fd, std::string_view bytes);

}  // namespace vcl::posix
