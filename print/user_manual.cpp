#include "print/user_manual.h"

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

void OpenUserManual(vcl::Services& services) {
    const std::vector<std::string> places = ManualPlaces(services.ProgramFolder());
    for (const std::string& place : places) {
        if (!vcl::FileExists(place)) continue;
        if (!services.OpenDocument(place)) services.ShowMessage(kManualNotOpenedMessage + place);
        return;
    }
    std::string message = kManualMissingMessage;
    for (const std::string& place : places) message += "\n\r" + place;
    services.ShowMessage(message);
}
