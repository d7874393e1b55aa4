// Text between the model (UTF-8 std::string) and Qt (QString). Every conversion names UTF-8.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace vclqt {

inline QString ToQ(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline std::string FromQ(const QString& s) {
    const QByteArray bytes = s.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// Text the user typed, as it will be stored: characters code page 932 cannot hold become "?".
std::string TypedText(const QString& s);

}  // namespace vclqt
