// A loaded picture. The platform loads it (file or program resource); the system only holds it.
#pragma once

#include <memory>
#include <string>

namespace vcl {

struct Picture {
    std::string source;  // the file path, or a resource name beginning with ":/"
    int width = 0;
    int height = 0;
    std::shared_ptr<const void> native;  // the platform's own image object
};

}  // namespace vcl
