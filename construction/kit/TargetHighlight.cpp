#include "construction/kit/TargetHighlight.h"

#include <glm/common.hpp>
#include <variant>

#include "platform/engine/Transform.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MeshRenderer.h"

void TargetHighlight::SetOverTarget(bool over) {
    if (over == _over) return;
    if (!_restTaken) TakeRestLook();
    _over = over;
    for (std::size_t i = 0; i < _renderers.size(); ++i) {
        if (_renderers[i] == nullptr) continue;
        const engine::Color rest = _restColors[i];
        // Written into the renderer's own values: its material, which others may share,
        // stays as it is. The tint keeps the tool's own alpha.
        const engine::Color shown =
            over
                ? engine::Color(glm::mix(glm::vec3(rest), glm::vec3(_overColor), _strength), rest.a)
                : rest;
        _renderers[i]->PropertyBlock().SetColor(engine::Material::kMainColor, shown);
    }
    if (_view != nullptr) _view->SetLocalScale(over ? _restScale * _overScale : _restScale);
}

// The tool's look as it was before its first highlight.
void TargetHighlight::TakeRestLook() {
    _restTaken = true;
    _restColors.clear();
    for (const engine::MeshRenderer* renderer : _renderers) {
        const engine::ShaderValue* value =
            renderer != nullptr ? renderer->FindValue(engine::Material::kMainColor) : nullptr;
        const auto* color = value != nullptr ? std::get_if<glm::vec4>(value) : nullptr;
        _restColors.push_back(color != nullptr ? engine::Color(*color)
                                               : engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    }
    if (_view != nullptr) _restScale = _view->LocalScale();
}
