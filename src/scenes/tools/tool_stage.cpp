/*
 * Sets up the frame shared by the tool scenes: a camera, a canvas with heading and explanation,
 * and a log at the bottom. AddButton then fills the column between them from the top down.
 */
#include "scenes/tools/tool_stage.h"

#include "devtools/meters/log_view.h"
#include "engine/render/mesh/mesh_builder.h"
#include "engine/render/mesh/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas/canvas.h"

namespace hm {

// The column is built on the canvas, so canvas has to stay declared before buttons_. It starts at
// 320, below the explanation, which ends at 160 + 130 = 290.
ToolStage::ToolStage(Scene& scene, std::string title, std::string explanation, Vec3 eye, Vec3 target)
    : canvas(scene.Create("Canvas")), camera(scene.Create("Main Camera")->Add<Camera>()), buttons_(canvas, 320) {
    camera->backgroundColor = Theme::ink;
    camera->Object().tag = "MainCamera";
    camera->Object().SetPosition(eye);
    camera->Object().LookAt(target);

    canvas->Add<Canvas>();
    canvas->Add<CanvasScaler>()->expand = true;
    Kit::Value(canvas, "title", At::TopBand(50, 100, Theme::margin), std::move(title), Texts::title);
    Kit::Value(canvas, "explanation", At::TopBand(160, 130, 60), std::move(explanation), Texts::caption)->wrap = true;

    const auto log = canvas->Add<LogView>();
    log->text =
        Kit::Value(canvas, "log", At::BottomBand(30, 400, Theme::margin), "", {28, Theme::dim, TextAnchor::LowerLeft});
    // Log lines are shown as they are, so that angle brackets in a message are not read as markup.
    log->text->SetRichText(false);
    log->text->wrap = true;
}

Ref<Button> ToolStage::AddButton(std::string name, std::string caption) {
    // With the gap of 14, the buttons start at 320, 434, 548 and so on.
    const Node row = buttons_.Next("row", 100);
    return ToolKit::Push(row, std::move(name), At::Centre({620, 100}), std::move(caption), ButtonLook::Primary);
}

Node MakeCube(Node object, Color color) {
    object->Add<MeshRenderer>(MeshBuilder().Box(Vec3(0), Vec3(1), color).Build(),
                              Material::Create("cube", Shader::Lit));
    return object;
}

}  // namespace hm
