/*
 * One recorder serves five kinds of popup, so a test can open several in turn and check the order
 * of their answers in a single list. Answers with a value carry it in the text, such as "award
 * 80".
 */
#pragma once

#include "game/jielong/AnswerTipLayer.h"
#include "game/jielong/GradeAwardLayer.h"
#include "game/jielong/JLGradeLayer.h"
#include "game/jielong/JLSuccessLayer.h"

namespace cizora {

/// Stands in for whichever screen opens a popup, and writes down what it is told.
struct Opener : JLRainLayerDelegate,
                AnswerTipLayerDelegate,
                JLGradeLayerDelegate,
                GradeAwardLayerDelegate,
                JLSuccessLayerDelegate {
    void jlrainLayerGainRainSuccess() override { heard.emplace_back("rain"); }
    void answerTipLayerGainTipSuccess(int type) override { heard.push_back("tips " + std::to_string(type)); }
    void jlgradeLayerPlayagain() override { heard.emplace_back("again"); }
    void jlgradeLayerContine() override { heard.emplace_back("continue"); }
    // A grade award can answer twice: closed just after its video has ended, it reports "no award"
    // first and the award later.
    void gradeAwardLayerGainSuccess(int coins) override { heard.push_back("award " + std::to_string(coins)); }
    void gradeAwardLayerGainClose() override { heard.emplace_back("no award"); }
    void jlsuccessLayerNextLevel() override { heard.emplace_back("next"); }

    std::vector<std::string> heard;
};

}  // namespace cizora
