// A popup's picture of a level's goal. The general one can name any goal that counts things off.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace orbwright {

struct LevelInfo;

class GoalMark : public Component {
public:
    void Bind(Fields& fields) override;

    // Shows the first goal's picture and amount. A level without goals keeps what the template says.
    void ShowFirstGoal(const LevelInfo& level) const;

private:
    std::vector<Ref<Image>> pictures;
    Ref<Text> label;
};

}  // namespace orbwright
