// Opens a reward box: it flies in, springs open and shows what it holds, which Next then flies into a counter.
#pragma once

#include "framework/widgets/pop_rise.h"

#include <array>
#include <vector>

#include "engine/motion/routine.h"
#include "engine/motion/tween.h"
#include "framework/config/award_configuration.h"
#include "framework/popups/popup.h"

namespace orbwright {

class BuyCoinsWidget;
class ObjectPool;

enum class PlayBoxType { Default, Goal, Surprise };
// The dragons' treasure boxes.
enum class BoxType { None, WoodBox, SilverBox, GoldBox };

class GoalBoxPopup : public Popup {
public:
    static constexpr std::string_view kPath = "Popups/GoalBoxPopup";

    void Bind(Fields& fields) override;

    // Pays the whole award at once; all that follows is show. Call it from the opened-callback, in the frame that marks
    // the box as claimed, so that the two are saved together.
    void Grant(AwardCfg award);
    void OnNextBtn();

    // For the opener to set.
    PlayBoxType playBoxType = PlayBoxType::Default;
    BoxType boxType = BoxType::None;
    Vec3 flyStartPos{0};
    Callback<> OnCloseCall;

protected:
    // Neither runs the base's step: the popup opens silently and closes with no animation.
    void OnCreate() override;
    void OnStart() override;

private:
    // Where one look of box lays out its rewards.
    struct DisplaySet {
        std::vector<Ref<Object>> items;
        std::vector<Ref<Image>> images;
        Ref<Animator> animator;
        Ref<Image> flyObj;
    };

    struct Reward {
        // Into spriteList and spritsize.
        std::size_t key = 0;
        int count = 0;
    };

    SurproseBoxType ChooseLook() const;
    std::size_t Look() const { return static_cast<std::size_t>(_type); }
    void NoteReward(std::size_t key, int count);
    void LayOutRewards() const;
    void ShowBox(const Ref<Object>& box) const;
    Routine FlyInAndOpen();

    void Collect();
    Routine FlyItem();
    void LandItem();
    void FlyCoins();
    void DoOut();
    void Finish();

    AwardCfg cfg;
    SurproseBoxType _type = SurproseBoxType::yellow;
    // In the order in which they are shown.
    std::vector<Reward> _ItemGetDic;
    // The item that the counter shows.
    std::string itemid;
    int coinsBefore = 0;
    bool m_isClick = false;
    Tween m_tweener;

    // By SurproseBoxType.
    std::vector<Ref<Object>> flyGoList;
    std::vector<Ref<Object>> flySurpriseList;
    std::vector<Ref<Object>> openGoList;
    std::array<DisplaySet, 3> displays;
    // The state in which a surprise box flies.
    std::string surpriseAnimController;
    std::vector<Sprite> spriteList;
    std::vector<Vec2> spritsize;

    Ref<Image> bg;
    Ref<Object> nextBtn;
    Ref<BuyCoinsWidget> CoinWidget;
    Ref<Object> ItemWidget;
    Ref<Image> ItemWidgetIcon;
    Ref<Text> ItemWidgetNum;
    Ref<ObjectPool> Gold_coin_Fall_pool;

    // The "+40" that pops up, shrinks, holds, and rises away.
    Ref<Object> coinAdd;
    Ref<Text> coinAddNum;
    PopRise coinRise;
};

}  // namespace orbwright
