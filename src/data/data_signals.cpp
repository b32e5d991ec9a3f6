/*
 * Hands out the one `DataSignals` that senders and listeners share.
 */
#include "data/data_signals.h"

#include "engine/core/application.h"

namespace hm {

DataSignals& DataSignals::Instance() {
    return Global<DataSignals>();
}

}  // namespace hm
