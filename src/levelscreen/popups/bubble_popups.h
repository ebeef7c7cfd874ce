// The popups that present bubbles: the banner of a level's new bubble, the banner of the first-try medal at stake,
// and the catalogue of every kind of bubble.
#pragma once

#include "engine/core/callback.h"
#include "framework/config/configuration.h"
#include "framework/popups/popup.h"

namespace orbwright {

// Tells the player, as a level begins, that winning it at the first try earns its medal. Closes by itself.
class HoodGoalsPopup : public Popup {
public:
    void Bind(Fields& fields) override;

    void SetLevel(int level) const;

    // Runs as the banner begins to leave.
    Callback<> CloseCB;

protected:
    void OnStart() override;

private:
    Routine AutoClose();

    Ref<Text> Num;
};

// Introduces the bubble that a level brings. Closes by itself.
class NewBubblePopup : public Popup {
public:
    void Bind(Fields& fields) override;

    // A card without an icon keeps the template's picture.
    void SetIcon(const BubbleData& data, Callback<> cb);

    Callback<> callback;

private:
    Routine AutoClose();

    Ref<Image> bubbleIcon;
    Ref<Text> bubbleName;
};

// One card of the catalogue.
class BubbleItem : public Component {
public:
    void Bind(Fields& fields) override;

    void InitItem(const BubbleData& data) const;

private:
    Ref<Image> icon;
    Ref<Text> title;
    Ref<Text> content;
};

// Every kind of bubble, a card each; the cards come in one a frame.
class BubbleBrochurePopup : public Popup {
public:
    void Bind(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Routine FillCatalogue();

    const BubbleConfiguration* configuration = nullptr;
    Ref<ScrollView> scrollView;
    Ref<Object> content;
    // Hidden in the template.
    Ref<Object> bubbleItemGo;
};

}  // namespace orbwright
