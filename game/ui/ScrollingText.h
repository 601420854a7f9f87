#pragma once

#include "engine/widgets/ScrollView.h"
#include "game/app/Look.h"

namespace cizora {

/// Brown running text in a view of that size, placed by its lower-left corner. A long text opens at its first line;
/// one that fits is centred, and a very short one sits a little higher.
std::shared_ptr<engine::ScrollView> scrollingText(std::string words, Size view, double fontSize = 30,
                                                  double lineSpacing = 5);

}  // namespace cizora
