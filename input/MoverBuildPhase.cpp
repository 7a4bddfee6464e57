/*
 * Starting the phase starts its moves: an entry with both a moved object and an end point gets a
 * position and a rotation tween of equal length, and the position tween's completion calls
 * EndPhase.
 */
#include "input/MoverBuildPhase.h"

#include "platform/engine/Engine.h"
#include "platform/engine/tween/TransformTweens.h"

void MoverBuildPhase::Init(const PhaseCallback& onCompleteCallback) {
    BuildPhase::Init(onCompleteCallback);
    MoveToTarget();
}

void MoverBuildPhase::MoveToTarget() {
    // The moves belong to the moved objects; the phase is ended only while it exists.
    const auto self = HandleOf<MoverBuildPhase>();
    for (DataMover& data : _data) {
        engine::Transform* moved = data.moveObject;
        if (moved == nullptr || data.endPoint == nullptr) continue;
        // Read before the tweens start, so the entry keeps the pose the object left from.
        data.startPoint = moved->Position();
        data.startRotation = moved->Rotation();
        // The scale tween acts on targetobject, not on moveObject.
        if (data.targetobject != nullptr && data.refScale != nullptr) {
            engine::TweenLocalScale(data.targetobject->GetTransform(), data.refScale->Scale(),
                                    _timeMove);
        }
        engine::TweenPosition(*moved, data.endPoint->Position(), _timeMove).OnComplete([self] {
            if (MoverBuildPhase* phase = self.Get()) phase->EndPhase(phase);
        });
        engine::TweenRotation(*moved, data.endPoint->Rotation(), _timeMove);
    }
}
