#include "input/MoverBuildPhase.h"

#include "platform/engine/Engine.h"

void MoverBuildPhase::Init(const PhaseCallback& onCompleteCallback) {
    BuildPhase::Init(onCompleteCallback);
    MoveToTarget();
}

void MoverBuildPhase::MoveToTarget() {
    engine::TweenRunner& tweens = GetEngine().Tweens();
    const auto owner = HandleOf<MoverBuildPhase>();
    for (DataMover& data : _data) {
        engine::Transform* moved = data.moveObject;
        if (moved == nullptr || data.endPoint == nullptr) continue;
        data.startPoint = moved->Position();
        data.startRotation = moved->Rotation();
        if (data.targetobject != nullptr && data.refScale != nullptr) {
            engine::Transform* scaled = &data.targetobject->GetTransform();
            tweens.To(
                owner, [scaled] { return scaled->LocalScale(); },
                [scaled](glm::vec3 s) { scaled->SetLocalScale(s); }, data.refScale->Scale(),
                _timeMove);
        }
        tweens
            .To(
                owner, [moved] { return moved->Position(); },
                [moved](glm::vec3 p) { moved->SetPosition(p); }, data.endPoint->Position(),
                _timeMove)
            .OnComplete([this] { EndPhase(this); });
        // Quaternion interpolation turns the shortest way.
        tweens.To(
            owner, [moved] { return moved->Rotation(); },
            [moved](glm::quat r) { moved->SetRotation(r); }, data.endPoint->Rotation(), _timeMove);
    }
}
