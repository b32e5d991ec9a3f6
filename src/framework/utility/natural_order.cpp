#include "framework/utility/natural_order.h"

#include <memory>

#include <unicode/coll.h>
#include <unicode/locid.h>

namespace hm {
namespace {

/// Made once, as a collator takes long to open; it holds no state of the game, and comparing never changes it. Accents
/// are weighed, case is not, and digits go by value.
struct NameCollator {
    std::unique_ptr<icu::Collator> collator;

    NameCollator() {
        UErrorCode status = U_ZERO_ERROR;
        collator.reset(icu::Collator::createInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status)) {
            collator.reset();
            return;
        }
        collator->setStrength(icu::Collator::SECONDARY);
        collator->setAttribute(UCOL_NUMERIC_COLLATION, UCOL_ON, status);
    }
};

}  // namespace

bool NaturalLess(std::string_view a, std::string_view b) {
    static const NameCollator names;
    const auto& collator = names.collator;
    if (!collator) return a < b;
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult order = collator->compareUTF8({a.data(), static_cast<int32_t>(a.size())},
                                                         {b.data(), static_cast<int32_t>(b.size())}, status);
    if (U_FAILURE(status) || order == UCOL_EQUAL) return a < b;
    return order == UCOL_LESS;
}

}  // namespace hm
