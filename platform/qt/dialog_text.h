// Texts handed to Qt's dialogs in the forms Qt expects.
#pragma once

#include <QString>
#include <string>

namespace vclqt {

// A message as the program writes it: LF CR (and CR LF, or a lone CR) is one line break.
QString MessageText(const std::string& text);

// An open-dialog filter "説明|*.ext|説明|*.a;*.b" as Qt's "説明 (*.ext);;説明 (*.a *.b)". A
// description that already ends with its patterns in parentheses is kept as it is.
QString FileFilter(const std::string& filter);

}  // namespace vclqt
