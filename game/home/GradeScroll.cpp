/*
 * Shows a grade number and name on a picture; both labels start empty, so updateValue has to run
 * before there is anything to read.
 */
#include "game/home/GradeScroll.h"

#include "game/app/UserDefaultUtil.h"
#include "game/data/DBDataAccess.h"
#include "game/ui/Fitting.h"

namespace cizora {
namespace {

enum Tag { kNumberTag = 13, kNameTag = 14 };
constexpr Colour kGradeInk{102, 51, 0};

}  // namespace

GradeScroll::GradeScroll() : Sprite("main_grade_bg.png") {
    number_ = add(tagged(kNumberTag, text("", 28, kGradeInk)), size().at(0.3, 0.68));
    name_ = add(tagged(kNameTag, boldText("", 36, kGradeInk)), size().at(0.51, 0.45));
}

void GradeScroll::updateValue() {
    const GradeInfo grade = DBDataAccess::getInstance()->getGradeInfo(UserDefaultUtil::getUserJLLevelID());
    // The widths are shares of the scroll, so a long text is fitted to the picture.
    setFittedText(*number_, "级别" + std::to_string(grade.grade), 0.35 * width());
    setFittedText(*name_, grade.grade_name, 0.7 * width());
}

}  // namespace cizora
