/*
 * Builds each line key as "LSF" plus n, for example "LSF3", and reads list k's ten lines in key
 * order.
 */
#include "main/finish_lists.h"

std::string FinishKey(int n) { return "LSF" + std::to_string(n); }

std::vector<std::string> FinishEntries(const vcl::IniFile& data, int k) {
    std::vector<std::string> entries;
    for (int n = 1; n <= kFinishLines; ++n)
        entries.push_back(data.ReadString(kFinishSections[k], FinishKey(n), ""));
    return entries;
}
