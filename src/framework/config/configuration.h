// All of the designers' records, each from its file in assets/config.
#pragma once

#include "framework/config/award_configuration.h"
#include "framework/config/beat_boss_level_configuration.h"
#include "framework/config/game_configuration.h"
#include "framework/config/level_box_configuration.h"
#include "framework/config/pass_card_configuration.h"
#include "framework/config/slot_award_info.h"
#include "framework/config/spin_award.h"

namespace orbwright {

// The drawing order of popups, by the name that they are opened with.
struct UILayerConfig {
    struct UILayer {
        std::string PageName;
        int Layer = 0;

        void Read(const Json& json);
    };

    std::vector<UILayer> Layers;

    // -1 when the popup is not listed.
    int GetLayer(std::string_view pageName) const;
    void Read(const Json& json);
};

// A card that introduces a bubble.
struct BubbleData {
    std::string Title;
    Sprite Icon;
    std::string Content;

    void Read(const Json& json);
};

struct BubbleConfiguration {
    std::vector<BubbleData> BubbleDataList;

    void Read(const Json& json);
};

struct SoundCfg {
    std::string Name;
    // For designers.
    std::string Desc;
    // The baked sound; the one called Name unless set.
    std::string Audio;
    // Above 0, the most copies that may sound at once.
    int Overlay = -1;

    void Read(const Json& json);
};

struct SoundCollection {
    std::vector<SoundCfg> sounds;

    void Read(const Json& json);
};

struct Configuration {
    // Throws DataError for whatever would break later.
    Configuration();

    GameConfiguration game;
    AwardConfiguration awards;
    LevelBoxConfiguration levelBoxes;
    BeatBossLevelConfiguration beatBossLevelConfiguration;
    PassCardConfiguration passCards;
    SpinAward spinAward;
    SlotAwardInfo slotAwards;
    UILayerConfig layers;
    BubbleConfiguration bubbles;
    SoundCollection sounds;
};

const Configuration& Config();
// The only part of it that play changes: which carry items are chosen, and how many are owned.
std::span<CarryData> CarryItems();

}  // namespace orbwright
