/*
 * Builds a registry of the engine's own component classes, each under its class name without
 * namespaces. It is returned by value and made anew by each call, so a caller can add more classes
 * to its own. A class whose name is already taken makes Add throw a Fault.
 */
#include "engine/motion/animator.h"
#include "engine/motion/rig.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/lines.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text/text.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/collider.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"

namespace orbwright::engine {

ComponentRegistry EngineComponents() {
    ComponentRegistry registry;
    registry.Add<Animator, Rig>();
    registry.Add<Camera, Canvas, ClipArea, Line, Particles, Pixels, Sorting, SpriteRenderer, Text, Trail>();
    registry.Add<Button, Collider, Column, Grid, Group, HitArea, Image, Row, ScrollView, TextInput, Toggle>();
    return registry;
}

}  // namespace orbwright::engine
