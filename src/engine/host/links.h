#pragma once

#include <string>

namespace hm {

/// The ways out to other apps, reached as `Global<Links>()`. This base does nothing.
class Links {
public:
    virtual ~Links() = default;

    /// Opens a web address in the system browser. An empty address is ignored.
    virtual void OpenUrl(const std::string& /*url*/) {}
    /// Offers a text through the system's share sheet.
    virtual void Share(const std::string& /*title*/, const std::string& /*text*/) {}
};

}  // namespace hm
