// The user manual, opened from either program (F1, and mirvak's Help > 説明書): the installed
// manual beside the installed programs, else the build's manual beside the built programs.
#pragma once

#include <string>
#include <vector>

#include "platform/services.h"

inline constexpr const char* kManualMissingMessage =
    "説明書が見つかりません。次の場所を探しました：";
inline constexpr const char* kManualNotOpenedMessage = "説明書を開けませんでした：";

// The places the manual's page is looked for, in order, for programs in `program_folder`; none
// when that folder is unknown.
std::vector<std::string> ManualPlaces(const std::string& program_folder);

// Opens the first of the places that holds the manual in the desktop's browser, at its top. When
// none holds it the message lists the places (one a line); when the browser cannot be started it
// names the file.
void OpenUserManual(vcl::Services& services);
