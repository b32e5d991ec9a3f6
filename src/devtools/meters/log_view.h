#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace hm {

class Text;

/// Shows the beginnings of the latest log entries, which is where the tool scenes report.
class LogView final : public Component {
public:
    Ref<Text> text;
    std::size_t lineCount = 8;

    void Awake() override;

private:
    void Show(std::string_view entry);

    std::vector<std::string> lines_;
};

}  // namespace hm
