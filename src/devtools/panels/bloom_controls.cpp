/*
 * Ties the sliders and toggles of a panel to the fields of one bloom effect. A slider starts from
 * the number stored under its key, with the effect's own field as the fallback, and moving it
 * writes both the field and the store. The toggles start from the effect and write only to it.
 */
#include "devtools/panels/bloom_controls.h"

#include "engine/format/number_text.h"
#include "engine/render/effects/bloom.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/text.h"

namespace hm {
namespace {

template <class Number>
void BindSlider(const BloomControls::Row& row, const char* key, Bloom& bloom, Number& target) {
    // The label shows the field after the cast: an integer field given 2.7 holds and shows 2,
    // while the store keeps 2.7.
    const auto apply = [text = row.text, &target](float value) {
        target = static_cast<Number>(value);
        text->SetText(ToText(target));
    };
    // Without this, a second `Bind` would leave the slider driving the earlier effect too.
    row.slider->onValueChanged.DisconnectAll();
    row.slider->onValueChanged.Connect(bloom, [apply, key](float value) {
        apply(value);
        PlainStore().SetFloat(key, value);
    });
    // Also when the slider stays where it is: the effect may be that of another scene by now.
    row.slider->SetValueWithoutNotify(PlainStore().GetFloat(key, static_cast<float>(target)));
    apply(row.slider->Value());
}

void BindToggle(Toggle& toggle, Bloom& bloom, bool& target) {
    toggle.onValueChanged.DisconnectAll();
    toggle.onValueChanged.Connect(bloom, [&target](bool on) { target = on; });
    toggle.SetIsOn(target);
}

}  // namespace

void BloomControls::Bind(Bloom& bloom) const {
    BindSlider(scaleView, "bloom_reso_scale", bloom, bloom.resolutionScale);
    BindSlider(thredhold, "bloom_threhold", bloom, bloom.threshold);
    BindSlider(intensity, "bloom_intensity", bloom, bloom.intensity);
    BindSlider(softknee, "bloom_soft_knee", bloom, bloom.softKnee);
    BindSlider(radius, "bloom_radius", bloom, bloom.radius);
    BindSlider(quality, "bloom_quality", bloom, bloom.qualityScale);
    BindToggle(*highQuality, bloom, bloom.highQuality);
    BindToggle(*antiFlicker, bloom, bloom.antiFlicker);
}

}  // namespace hm
