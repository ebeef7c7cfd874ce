// What nearly every source file of the game needs of the engine.
#pragma once

#include <fmt/core.h>

#include "engine/core/device/store.h"
#include "engine/core/errors.h"
#include "engine/core/frame_clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/shared_state.h"
#include "engine/motion/animator.h"
#include "engine/motion/routine.h"
#include "engine/motion/tween.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text/text.h"
#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
