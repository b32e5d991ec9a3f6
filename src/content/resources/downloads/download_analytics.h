#pragma once

#include "content/resources/downloads/down_task.h"

/// Words the analytics events about songs, charts and failed requests.
namespace hm::DownloadAnalytics {

void Requested(const DownTask& task);
void Succeeded(const DownTask& task);
void Failed(const DownTask& task, const std::string& error);

}  // namespace hm::DownloadAnalytics
