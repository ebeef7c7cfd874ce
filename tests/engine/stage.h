// A test of what is drawn and touched. Its points are design pixels from the middle of the screen, as on a canvas.
#pragma once

#include "engine/render/scene_drawing.h"
#include "engine/scene/scenes.h"
#include "engine/ui/input.h"
#include "support/engine_test.h"

namespace orbwright {

// The result carries the point, so a failed check shows where it was. The tolerance is a distance
// and not a limit per axis: 0.04 off both ways is about 0.057 and fails at 0.05.
inline testing::AssertionResult IsNear(Vec2 point, Vec2 expected, float tolerance = 0.05F) {
    return testing::AssertionResult(glm::distance(point, expected) <= tolerance)
           << "it is " << point.x << "," << point.y;
}

inline testing::AssertionResult IsNear(const Box& box, const Box& expected) {
    return testing::AssertionResult(IsNear(box.min, expected.min) && IsNear(box.max, expected.max))
           << "it is " << box.min.x << "," << box.min.y << " to " << box.max.x << "," << box.max.y;
}

class Stage : public EngineTest {
protected:
    // Each replaces what the last call has made.
    void ShowInWorld(const std::string& objects) {
        // The old stage gets a step to go before the new one is made. The step at the end lets the
        // new one settle, as tests read its layout right after this call.
        if (root) root->Destroy();
        Step();
        const std::string name = "Stage" + std::to_string(++shows);
        WriteAsset("templates/" + name + ".xml", "<Object name='Stage'>" + objects + "</Object>");
        root = Instantiate(name);
        Step();
    }
    void Show(const std::string& objects) { ShowInWorld("<Canvas name='Canvas'>" + objects + "</Canvas>"); }

    Ref<Object> Part(std::string_view name) const { return root->FindDescendant(name); }

    // Vertices count from the top left corner with y downwards: one at 0,0 becomes minus half the
    // width and plus half the height.
    static Vec2 PointOf(const DrawList::Vertex& vertex) { return (vertex.position - kDesignSize * 0.5F) * Vec2(1, -1); }
    // The box around everything that is drawn.
    static Box Drawn() {
        const auto& vertices = BuildDrawList().vertices;
        // Starts without size at the first vertex, so the box takes in no point that is not drawn.
        Box box = vertices.empty() ? Box() : Box::Around(PointOf(vertices.front()), Vec2(0));
        for (const auto& vertex : vertices) box = box.Including(PointOf(vertex));
        return box;
    }

    // Takes no step, unlike Press, Move and Release, so several events can fall into one frame.
    // The point is shifted but not flipped, as y grows upwards here too.
    static void Queue(InputEvent::Kind kind, Vec2 point) { Input().Queue({kind, point + kDesignSize * 0.5F}); }
    void Press(Vec2 point) { Send(InputEvent::Kind::Press, point); }
    void Move(Vec2 point) { Send(InputEvent::Kind::Move, point); }
    void Release(Vec2 point) { Send(InputEvent::Kind::Release, point); }
    void Tap(Vec2 point) {
        Press(point);
        Release(point);
    }

    Ref<Object> root;

private:
    void Send(InputEvent::Kind kind, Vec2 point) {
        Queue(kind, point);
        Step();
    }

    int shows = 0;
};

}  // namespace orbwright
