/*
 * Keeps one map alive across scenes and lends it to the hub: Maploader fetches it on start, and
 * hands it back on destruction before it can go down with the scene.
 */
#include "map/map_pool.h"

#include "engine/engine.h"
#include "framework/singletons.h"
#include "map/map_surroundings.h"
#include "map/map_system.h"

namespace orbwright {

void MapPool::Bind(Fields& fields) { fields.Required("go", go); }

Ref<MapPool> MapPool::Instance() { return InstanceSlot<MapPool>(); }

void MapPool::OnCreate() {
    // A later scene brings its own pool, which gives way to the first.
    if (Instance()) return Self().Destroy();
    InstanceSlot<MapPool>() = this;
    Self().KeepAcrossScenes();
}

Ref<Object> MapPool::GetMap() const {
    if (!go) return {};
    go->SetLocalPosition(Vec3(0));
    go->SetScale(1);
    go->SetActive(true);
    return go;
}

void MapPool::DesMap() const {
    if (!go) return;
    go->SetActive(false);
    go->SetParent(Self());
}

void Maploader::OnStart() {
    const Ref<Object> map = MapPool::Instance() ? MapPool::Instance()->GetMap() : nullptr;
    if (!map) return;
    map->SetParent(Self());
    // GetMap has already activated the map, so MapSystem is enabled before its visit begins here.
    map->Get<MapSystem>()->EnterHub(Get<MapSurroundings>());
}

void Maploader::OnDestroy() {
    if (const Ref<MapPool> pool = MapPool::Instance()) pool->DesMap();
}

}  // namespace orbwright
