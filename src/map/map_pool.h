// The level map is built once. Between visits to the hub it waits in a pool that outlives the scenes.
#pragma once

#include "engine/scene/component.h"

namespace orbwright {

class MapPool : public Component {
public:
    void Bind(Fields& fields) override;

    // Empty before the first visit to the hub.
    static Ref<MapPool> Instance();

    // The map, shown.
    Ref<Object> GetMap() const;
    // Hides the map and takes it back.
    void DesMap() const;

protected:
    void OnCreate() override;

private:
    // Born inactive, so that the spare copy in a scene that is loaded later never wakes.
    Ref<Object> go;
};

// Borrows the map for the hub's scroll view, on which it sits, and returns it when the hub goes.
class Maploader : public Component {
protected:
    void OnStart() override;
    void OnDestroy() override;
};

// Marks the map's object.
class LevelMap : public Component {};

}  // namespace orbwright
