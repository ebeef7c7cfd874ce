/*
 * Loads the designers' records from their JSON files and then checks references between files, so
 * that bad data fails at construction and not during play. The constructor keeps the Json of three
 * files because the later checks report against them. Config() gives read access to the shared
 * object, and CarryItems() opens the one part of it that may be changed.
 */
#include "framework/config/configuration.h"

#include <fmt/core.h>

#include "engine/core/device/audio.h"
#include "engine/core/shared_state.h"
#include "framework/config/read_fields.h"

namespace orbwright {
namespace {

// Returns the file, for the checks that need more than one record.
template <class Record>
Json Load(std::string_view name, Record& record) {
    const Json json = Json::LoadPatched(fmt::format("config/{}.json", name));
    ReadJson(json, record);
    return json;
}

}  // namespace

void UILayerConfig::UILayer::Read(const Json& json) { READ_FIELDS(json, PageName, Layer); }
void UILayerConfig::Read(const Json& json) { READ_FIELDS(json, Layers); }

int UILayerConfig::GetLayer(std::string_view pageName) const {
    const auto entry = std::ranges::find(Layers, pageName, &UILayer::PageName);
    return entry != Layers.end() ? entry->Layer : -1;
}

void BubbleData::Read(const Json& json) { READ_FIELDS(json, Title, Icon, Content); }
void BubbleConfiguration::Read(const Json& json) { READ_FIELDS(json, BubbleDataList); }

void SoundCfg::Read(const Json& json) {
    READ_FIELDS(json, Name, Desc, Audio, Overlay);
    // Filled in before the check, so a sound without Audio is looked up by its Name.
    if (Audio.empty()) Audio = Name;
    json.Expect(FindSoundClip(Audio) != nullptr, "Audio", "a sound of assets/sounds");
}

// The key in the file differs from the member's name, so it is given by hand.
void SoundCollection::Read(const Json& json) { json.Read("SoundCfg", sounds); }

Configuration::Configuration() {
    const Json gameFile = Load("GameConfiguration", game);
    Load("AwardConfiguration", awards);
    const Json boxFile = Load("LevelBoxConfiguration", levelBoxes);
    Load("BeatBossLevelConfiguration", beatBossLevelConfiguration);
    const Json passFile = Load("PassCardConfiguration", passCards);
    Load("SpinAward", spinAward);
    Load("SlotAwardInfo", slotAwards);
    Load("UILayerConfig", layers);
    Load("BubbleConfiguration", bubbles);
    Load("SoundCollection", sounds);

    // An id of 0 or below means no reward and passes. The lookup needs awards to be loaded
    // already.
    const auto expectAward = [this](const Json& file, std::string_view key, int id) {
        file.Expect(id <= 0 || awards.GetAwardCfg(id) != nullptr, key,
                    fmt::format("the id of a reward in awardItemList, found {}", id));
    };
    expectAward(gameFile, "NewcomerPackage.AwardId", game.NewcomerPackage.AwardId);
    expectAward(gameFile, "WeekendPackage.AwardId", game.WeekendPackage.AwardId);
    expectAward(gameFile, "ThanksgivingGiftBag.AwardId", game.ThanksgivingGiftBag.AwardId);
    for (const PassCard& card : passCards.PassCards) {
        for (const PassCardStage& stage : card.Stages) {
            for (const int id : {stage.CommonAwardId, stage.VipAwardId})
                expectAward(passFile, fmt::format("PassCards (ID {})", card.ID), id);
        }
    }
    // Goes from stage to stage, not level by level: with stages 7 to 26 and 27 to 350, it tests 7,
    // jumps to 26, and ++level makes that 27.
    for (int level = levelBoxes.goalBoxUnlockLevel; level <= game.maxLevel; ++level) {
        const BoxStageVo* stage = levelBoxes.StageOf(level);
        boxFile.Expect(stage != nullptr, "goalBoxStage", fmt::format("a stage that holds level {}", level));
        // Leaving before the assignment keeps level below maxLevel, so ++level cannot overflow.
        if (stage->endValue >= game.maxLevel) break;
        level = stage->endValue;
    }
}

const Configuration& Config() { return Shared<Configuration>(); }

std::span<CarryData> CarryItems() { return Shared<Configuration>().awards.CarryList; }

}  // namespace orbwright
