/*
 * Turns analytics properties into plain texts or JSON. `ToTexts` flattens each value to a string,
 * while `ToJson` keeps flags and numbers as such; both `ToJsonText` overloads end in `ToLine`.
 */
#include "engine/host/analytics.h"

#include <fmt/format.h>

#include "engine/host/host_json.h"

namespace hm {
namespace {

std::string ToText(const AnalyticsValue& value) {
    // Handled apart because fmt would write "true" in lower case.
    if (const bool* flag = std::get_if<bool>(&value)) return *flag ? "True" : "False";
    return std::visit([](const auto& held) { return fmt::to_string(held); }, value);
}

}  // namespace

AnalyticsTexts ToTexts(const AnalyticsProperties& properties) {
    AnalyticsTexts texts;
    for (const auto& [key, value] : properties) texts[key] = ToText(value);
    return texts;
}

nlohmann::json ToJson(const AnalyticsProperties& properties) {
    auto json = nlohmann::json::object();
    for (const auto& [key, value] : properties) {
        json[key] = std::visit([](const auto& held) { return nlohmann::json(held); }, value);
        // Widened bit for bit, 0.3f would be written as 0.30000001192092896.
        if (std::holds_alternative<float>(value)) json[key] = std::strtod(ToText(value).c_str(), nullptr);
    }
    return json;
}

// An indent of -1 keeps everything on one line. Text that is not valid UTF-8 gets replacement
// characters, where the default handler would throw.
std::string ToLine(const nlohmann::json& json) {
    return json.dump(-1, ' ', /*ensure_ascii=*/false, nlohmann::json::error_handler_t::replace);
}

std::string ToJsonText(const AnalyticsProperties& properties) {
    return ToLine(ToJson(properties));
}

std::string ToJsonText(const AnalyticsTexts& texts) {
    return ToLine(texts);
}

}  // namespace hm
