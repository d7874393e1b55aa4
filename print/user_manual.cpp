#include "print/user_manual.h"

#include <algorithm>
#include <filesystem>

#include "platform/filesys.h"

// The build gives both places relative to the programs' folder: where the package installs the
// manual, and where the build renders it.
#ifndef MIRVAK_MANUAL_FROM_PROGRAMS
#error "MIRVAK_MANUAL_FROM_PROGRAMS names the installed manual relative to the programs"
#endif
#ifndef MIRVAK_MANUAL_FROM_BUILD
#error "MIRVAK_MANUAL_FROM_BUILD names the build's manual relative to the built programs"
#endif

std::vector<std::string> ManualPlaces(const std::string& program_folder) {
    if (program_folder.empty()) return {};
    std::vector<std::string> places;
    for (const char* relative : {MIRVAK_MANUAL_FROM_PROGRAMS, MIRVAK_MANUAL_FROM_BUILD})
        places.push_back((std::filesystem::path(program_folder) / relative).lexically_normal());
    return places;
}

namespace {

// The places one a line, each after a line break.
std::string PlaceLines(const std::vector<std::string>& places) {
    std::string lines;
    for (const std::string& place : places) lines += "\n\r" + place;
    return lines;
}

}  // namespace

void OpenUserManual(vcl::Services& services) {
    const std::vector<std::string> places = ManualPlaces(services.ProgramFolder());
    const auto found = std::find_if(places.begin(), places.end(), [](const std::string& place) {
        return vcl::FileExists(place);
    });
    if (found == places.end()) {
        services.ShowMessage(kManualMissingMessage + PlaceLines(places));
        return;
    }
    if (!services.OpenDocument(*found)) services.ShowMessage(kManualNotOpenedMessage + *found);
}
