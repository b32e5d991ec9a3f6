#pragma once

#include "engine/core/ref.h"
#include "engine/net/transfer.h"

namespace hm {

inline constexpr std::string_view fileScheme = "file://";

/// Reads a whole file at the start of the next frame.
class FileTransfer final : public Transfer, public Tracked {
public:
    explicit FileTransfer(WebRequest& request);

private:
    void Read();
};

}  // namespace hm
