// The engine's classes by name only, for headers that just hold a Ref to one. It also lets game code use the engine's
// names without a prefix.
#pragma once

namespace orbwright::engine {

class Animator;
class Button;
class Camera;
class Canvas;
class Component;
class ComponentRegistry;
class Control;
class Fields;
class Graphic;
class Group;
class Image;
class Json;
class Line;
class Object;
class Particles;
class Rig;
class Routine;
class Runtime;
class Scope;
class ScrollView;
class SpriteRenderer;
class Text;
class TextInput;
class Toggle;
class Trail;

}  // namespace orbwright::engine

namespace orbwright {
using namespace engine;
}  // namespace orbwright
