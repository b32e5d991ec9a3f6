#pragma once

#include <string>

/// The ways out to the store, the documents and the share sheet. An address that the settings lack is not opened.
namespace hm::GlobalFunc {

/// The game's page in the store; empty when the settings name no store.
std::string GetAppUrl();
/// Remembers that the player has rated the game, and opens that page.
void RateUs();

void Privacy();
void TermOfService();

void DoNativeShare(const std::string& title, const std::string& text);
/// Shares the text with the install link right after it.
void DoShareAppStore(const std::string& shareText);

}  // namespace hm::GlobalFunc
