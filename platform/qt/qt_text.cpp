/*
 * Converts text typed into Qt to the model's UTF-8, passed through vcl::NormalizeCp932.
 */
#include "platform/qt/qt_text.h"

#include "platform/codec.h"

namespace vclqt {

std::string TypedText(const QString& s) { return vcl::NormalizeCp932(FromQ(s)); }

}  // namespace vclqt
