#pragma once

#include "engine/host/links.h"

namespace hm {

/// Opens links in the system browser, and shares by way of the clipboard.
class DesktopLinks final : public Links {
public:
    void OpenUrl(const std::string& url) override;
    void Share(const std::string& title, const std::string& text) override;
};

/// Shows a message through the desktop's notifier.
void NotifyDesktop(const std::string& title, const std::string& text);

}  // namespace hm
